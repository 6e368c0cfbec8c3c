// Record-card page 2 on the demo library: synonyms, long text and name of the record read; the
// status line's texts by the mouse; the length counter while the long text is typed in; the
// close steps; resizing. A picture of the page goes to artefacts/.
#include "gui/cards/card_test_support.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_page2_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/layout/window_adapter.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"
#include "store/text.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>

#include <cmath>

using namespace velorin;

namespace {

struct Seite2 : test::Kartenumgebung {
    // Baldrian of the first start's set on both pages, page 2 in front.
    bool zeigen() {
        if (!Kartenumgebung::zeigen(store::kDrogen, "bal")) return false;
        form4.show();
        return test::fensterAktivieren(form4).isEmpty();
    }

    QString text(const platform::RichTextField* box) const {
        return QString::fromStdString(store::cp1252ToUtf8(box->text()));
    }
    QString status() const { return form4.text5()->text(); }
};

// The mouse moved over a control, no button held.
void bewegen(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

class Form4Test : public QObject {
    Q_OBJECT

  private slots:
    void synonymsLongTextAndName() {
        Seite2 s;
        QVERIFY(s.bereit);
        QVERIFY(s.zeigen());
        QCOMPARE(s.text(s.form4.box(2)), QString("Katzenkraut, Stinkwurz, Dreifuß"));
        QVERIFY(s.text(s.form4.box(1)).startsWith("Die Wirkung des Baldrians"));
        QCOMPARE(s.status(), QString("Baldrian"));
        QCOMPARE(s.form4.box(1)->maxLength(), 30256);
        QCOMPARE(s.form4.box(2)->maxLength(), 54);
        QCOMPARE(s.form4.text4()->text(), QString("Syn"));
        QVERIFY(s.form4.windowTitle().contains("Seite 2"));
        QVERIFY(!s.form4.findChild<platform::SSCommand*>("SSCommand13"));
        QVERIFY(!s.form4.blase()->isVisible());
        QVERIFY(test::artefaktSpeichern(s.form4, "form4.png"));
    }

    // The mouse over the status line shows field 3, a left press the revision date, the mouse
    // over "Syn" the length; over the window the name comes back.
    void statusLineByTheMouse() {
        Seite2 s;
        QVERIFY(s.bereit);
        QVERIFY(s.zeigen());
        bewegen(s.form4.text5());
        QCOMPARE(s.status(), QString("Valerianae radix"));
        QTest::mousePress(s.form4.text5(), Qt::RightButton);
        QCOMPARE(s.status(), QString("Valerianae radix"));
        QTest::mousePress(s.form4.text5(), Qt::LeftButton);
        const QString stempel = QString::fromStdString(s.u.program.db.SATZ_STEMPEL).left(8);
        QCOMPARE(s.status(), QString::fromUtf8("Text überarbeitet am ") + stempel);
        QTest::mouseRelease(s.form4.text5(), Qt::LeftButton);
        bewegen(s.form4.text4());
        QCOMPARE(
            s.status(),
            QString::fromUtf8("Die Textlänge beträgt %1 Zeichen").arg(s.form4.box(1)->length()));
        bewegen(&s.form4);
        QCOMPARE(s.status(), QString("Baldrian"));
    }

    // The counter runs while the long text is the page's active control: one beep at 25256,
    // the room left from 25757 on, the end at 30256, beyond which nothing is typed.
    void lengthCounter() {
        Seite2 s;
        QVERIFY(s.bereit);
        QVERIFY(s.zeigen());
        platform::RichTextField* langtext = s.form4.box(1);
        // Filled while the synonyms are the active control: the name stays.
        VELORIN_ABWARTEN(test::fokusSetzen(*s.form4.box(2)));
        langtext->setText(std::string(25255, 'a'));
        QCOMPARE(s.status(), QString("Baldrian"));

        VELORIN_ABWARTEN(test::fokusSetzen(*langtext));
        langtext->setSelStart(langtext->length());
        const int beeps = s.u.services.beeps;
        QTest::keyClicks(langtext, "b");
        QCOMPARE(s.status(), QString::fromUtf8("Noch Platz für 5000 Zeichen"));
        QCOMPARE(s.u.services.beeps, beeps + 1);
        langtext->setText(std::string(25756, 'a'));
        langtext->setSelStart(langtext->length());
        QTest::keyClicks(langtext, "b");
        QCOMPARE(s.status(), QString::fromUtf8("Noch Platz für  4499 Zeichen"));
        langtext->setText(std::string(30255, 'a'));
        langtext->setSelStart(langtext->length());
        QTest::keyClicks(langtext, "bc");
        QCOMPARE(s.status(), QString::fromUtf8("Maximale Textlänge erreicht!"));
        QCOMPARE(langtext->length(), 30256);
    }

    // Closing page 2 lands on the main window, page 1 hidden as well.
    void closeLandsOnTheMainWindow() {
        Seite2 s;
        QVERIFY(s.bereit);
        QVERIFY(s.zeigen());
        s.u.form1().hide();
        QTest::mouseClick(s.form4.knopf(9), Qt::LeftButton);
        QTRY_VERIFY(!s.form4.isVisible());
        QVERIFY(!s.form3.isVisible());
        QVERIFY(s.u.form1().isVisible());
    }

    // Page 2 dragged larger while active gives page 1 its size, and page 1's rows zoom with
    // its new height (1000 x 800 pixels).
    void resizeGivesPageOneItsSize() {
        Seite2 s;
        QVERIFY(s.bereit);
        QVERIFY(s.zeigen());
        QCOMPARE(s.u.program.layout.ZOOM_FAKTOR, 1.0f);
        test::ziehen(s.form4, 15000, 12000);
        QTRY_COMPARE(s.form3.frameGeometry().size(), s.form4.frameGeometry().size());
        QVERIFY(std::abs(s.u.windows.fenster().hoehe(layout::Fenster::KarteSeite1) - 12000) < 15);
        QVERIFY(std::abs(s.u.program.layout.ZOOM_FAKTOR - 1.3507f) < 1e-3f);
    }
};

QTEST_MAIN(Form4Test)
#include "card_page2_window_test.moc"
