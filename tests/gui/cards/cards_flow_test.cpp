// The picker and the record card together on the demo library: a name opened from the picker
// stands on page 1 under its mask; with an edited card behind the picker another name opened
// is shown whatever the answer to the save question, and Yes stores the edit; an edit refused
// once is not asked about again.
#include "gui/cards/card_test_support.hpp"
#include "gui/cards/record_picker_window.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/text.hpp"

#include <QAction>

using namespace velorin;

namespace {

struct Ablauf : test::Kartenumgebung {
    cards::ui::Form2& form2 = u.windows.form2();

    void befehl(const char* name) { u.form1().menuAction(name)->trigger(); }
    QString box(int k) const {
        return QString::fromStdString(store::cp1252ToUtf8(form3.box(k)->text()));
    }
    // The stored field k of the record found by the name, read anew from the files.
    std::string gespeichert(const char* name, int k) {
        u.program.db.SUCH_NAME = name;
        u.windows.verbund().ablauf().BEGRIFF_FINDEN();
        return u.program.db.NAME_GEFUNDEN == 1 ? store::trimBlanks(u.program.db.FELD[k])
                                               : std::string("?");
    }
};

} // namespace

class CardsFlowTest : public QObject {
    Q_OBJECT
  private slots:
    // "&Bearbeiten" of the drugs, "bal" and Enter: Baldrian on page 1 under the drug mask.
    void pickerOpensThePage() {
        Ablauf a;
        QVERIFY(a.bereit);
        a.befehl("mDrogBearb");
        QVERIFY(QTest::qWaitForWindowActive(&a.form2));
        QTest::keyClicks(a.form2.Text1, "bal");
        QTest::keyClick(a.form2.Text1, Qt::Key_Return);
        QTRY_VERIFY(a.form3.isVisible());
        QVERIFY(!a.form2.isVisible());
        QCOMPARE(a.box(1), QString("Baldrian"));
        QCOMPARE(a.box(4), QString("Valerianaceae"));
        QCOMPARE(a.form3.label(1)->text(), QString("    Drogenbez"));
        QCOMPARE(a.form3.box(5)->backColor(), cards::masks::kHellgelb);
        QCOMPARE(a.form3.knopf(1)->caption(), QString("&Neuwahl"));
        QTRY_COMPARE(a.form3.focusWidget(), a.form3.box(1));
        QVERIFY(!a.u.program.common.beschaeftigt());
    }

    // The picker over a drug, the drug then edited behind it without leaving the box, another
    // name typed and "&Öffnen": the save question comes, the typed record shows after No and
    // after Yes; Yes stored the edit, No did not.
    void editedCardBehindThePicker() {
        for (const int antwort : {store::kNo, store::kYes}) {
            Ablauf a;
            QVERIFY(a.bereit);
            QVERIFY(a.zeigen(store::kDrogen, "bal"));
            const std::string vorher = a.u.program.db.FELD[7];
            a.befehl("mDrogBearb");
            QVERIFY(QTest::qWaitForWindowActive(&a.form2));
            QVERIFY(a.form3.isVisible());
            a.form3.box(7)->setFocus();
            a.form3.box(7)->setSelStart(0);
            QTest::keyClicks(a.form3.box(7), "Neu ");
            QTest::keyClicks(a.form2.Text1, "mel");
            platform::MessageBoxResponder responder({antwort});
            QTest::mouseClick(a.form2.Command1, Qt::LeftButton);
            QTRY_VERIFY(responder.done());
            QCOMPARE(responder.shown().size(), std::size_t(1));
            QCOMPARE(responder.shown().at(0).text,
                     QString::fromUtf8("Text wurde geändert - Änderungen speichern?"));
            QTRY_VERIFY(!a.form2.isVisible());
            QVERIFY(a.form3.isVisible());
            QCOMPARE(a.box(1), QString("Melisse"));
            QCOMPARE(a.u.program.db.TEXT_GEAENDERT, std::int16_t(0));
            QVERIFY(!a.u.program.common.beschaeftigt());
            QCOMPARE(a.gespeichert("BALDRIAN", 7),
                     antwort == store::kYes ? store::trimBlanks("Neu " + vorher) : vorher);
        }
    }

    // Page 2's long text edited, "&Neuwahl" and No: the edit stays on the card behind the
    // picker but was taken once, so opening another name asks nothing more.
    void refusedEditStaysRefused() {
        Ablauf a;
        QVERIFY(a.bereit);
        QVERIFY(a.zeigen(store::kDrogen, "bal"));
        QTest::mouseClick(a.form3.knopf(5), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&a.form4));
        VELORIN_ABWARTEN(test::fokusSetzen(*a.form4.box(1)));
        QTest::keyClicks(a.form4.box(1), "Neu ");
        platform::MessageBoxResponder nein({store::kNo, store::kNo});
        QTest::mouseClick(a.form4.knopf(1), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&a.form2));
        QTRY_COMPARE(nein.shown().size(), std::size_t(1));
        QTest::keyClicks(a.form2.Text1, "mel");
        QTest::mouseClick(a.form2.Command1, Qt::LeftButton);
        QTRY_VERIFY(!a.form2.isVisible());
        QCOMPARE(a.box(1), QString("Melisse"));
        QCOMPARE(nein.shown().size(), std::size_t(1));
    }
};

QTEST_MAIN(CardsFlowTest)
#include "cards_flow_test.moc"
