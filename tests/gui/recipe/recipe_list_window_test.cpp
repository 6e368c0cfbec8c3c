// The list and recipe screen on the demo library: opened by the search screen's "&Bearbeiten"
// over a quick search; amounts typed, the keys of the amount box, F4 and F5, an add from the
// right list, the energetics; the full record on the card and the card's way back; the save
// question of an edited card before an add; archiving a drug list as a new recipe. A picture
// of the screen goes to artefacts/ beside the test program.
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/layout/window_adapter.hpp"
#include "gui/recipe/recipe_list_window.hpp"
#include "gui/search/search_window.hpp"
#include "platform/message_box.hpp"
#include "platform/threed_controls.hpp"
#include "recipe/composer.hpp"
#include "store/text.hpp"
#include "support/demo_library_program.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace velorin;
using platform::SSCommand;

namespace {

// The program on a fresh demo library with the AYURVEDA drugs of "Lamiaceae" in the result
// list (Melisse, Pfefferminze, Salbei, Thymian, Tulsi) and the list screen opened over them.
struct Liste {
    test::DemoProgramm demo;
    test::Umgebung& u = demo.u;
    search::ui::Form5& form5 = u.windows.form5();
    recipe::ui::Form6& form6 = u.windows.form6();
    bool bereit = demo.bereit;

    Liste() { u.program.options.HILFE_ANZEIGEN = 1; }

    bool oeffnen() {
        u.form1().menuAction("mEntw")->trigger();
        if (!QTest::qWaitForWindowActive(&form5)) return false;
        auto* box = form5.findChild<QLineEdit*>("Text1");
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, "Lamiaceae");
        QTest::mouseClick(form5.findChild<SSCommand*>("Command6"), Qt::LeftButton);
        klicken(form5.findChild<SSCommand*>("Command2"), {store::kOk});
        QTest::mouseClick(form5.findChild<SSCommand*>("Command3"), Qt::LeftButton);
        return QTest::qWaitForWindowActive(&form6);
    }

    template <typename T = QWidget> T* w(const char* name) const {
        return form6.findChild<T*>(name);
    }
    QListWidget* list(int n) const { return w<QListWidget>(n == 1 ? "List1" : "List2"); }
    QLineEdit* mengenfeld() const { return w<QLineEdit>("Text1"); }
    SSCommand* knopf(int n) const { return w<SSCommand>(("Command" + std::to_string(n)).c_str()); }
    QStringList namen() const {
        QStringList out;
        const auto& s = u.program.search;
        for (int i = 1; i <= s.MERKLISTE_ANZAHL; ++i)
            out << QString::fromStdString(
                store::cp1252ToUtf8(store::trimBlanks(s.LISTE_NAME1[static_cast<std::size_t>(i)])));
        return out;
    }
    std::vector<platform::ShownMessage> klicken(QWidget* c, std::vector<int> antworten) {
        platform::MessageBoxResponder responder(std::move(antworten));
        QTest::mouseClick(c, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return responder.done(); }, 10000))
            qWarning("a message was not answered");
        return responder.shown();
    }
    // Takes the row of List2 that holds the name into the list: by a double-click, or by Enter.
    void hinzufuegen(const QString& name, bool enter = false) {
        const auto items = list(2)->findItems(name, Qt::MatchStartsWith);
        QVERIFY(!items.isEmpty());
        list(2)->scrollToItem(items.front());
        const QPoint mitte = list(2)->visualItemRect(items.front()).center();
        QTest::mouseClick(list(2)->viewport(), Qt::LeftButton, {}, mitte);
        if (enter) {
            QTest::keyClick(list(2), Qt::Key_Return);
        } else {
            QTest::mouseDClick(list(2)->viewport(), Qt::LeftButton, {}, mitte);
        }
    }
    // Clicks a row of List1, which makes it the list "&Vollinformation" takes its name from.
    void waehlen(int row) {
        const QRect r = list(1)->visualItemRect(list(1)->item(row));
        QTest::mouseClick(list(1)->viewport(), Qt::LeftButton, {}, r.center());
    }
    QString karte(int k) const {
        return QString::fromStdString(
            store::cp1252ToUtf8(store::trimBlanks(u.program.db.datensatzkarte.feld(k))));
    }
};

} // namespace

class Form6Test : public QObject {
    Q_OBJECT
  private slots:
    // "&Bearbeiten" shows the sorted list with the box beside its first row; amounts typed,
    // the keys move the selection, F4 and F5 edit the list, a name of the right list joins it,
    // "&Energetik" fills the bottom line.
    void opensAndEdits() {
        Liste t;
        QVERIFY(t.bereit);
        QVERIFY(t.oeffnen());
        // The card of the search's last record stays behind it.
        QCOMPARE(test::sichtbareFenster().join(","), QString("Form3,Form6"));
        QCOMPARE(t.namen(), (QStringList{"Melisse", "Pfefferminze", "Salbei", "Thymian", "Tulsi"}));
        QCOMPARE(t.list(1)->count(), 5);
        QCOMPARE(t.list(1)->currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), t.mengenfeld());
        QVERIFY(t.form6.windowTitle().contains("REZEPTUR-BEARBEITUNG"));
        // The box level with the selected row.
        const auto zeileOben = [&t] {
            const QRect r = t.list(1)->visualItemRect(t.list(1)->currentItem());
            return t.list(1)->viewport()->mapTo(&t.form6, r.topLeft()).y();
        };
        // In the scalable face the box stands on the sum line; F3 gives the fixed face, and the
        // box stands level with the selected row.
        QCOMPARE(t.mengenfeld()->y(), t.w("Label1")->y());
        QTest::keyClick(t.mengenfeld(), Qt::Key_F3);
        QCOMPARE(t.u.windows.fenster().schrift(layout::Fenster::Listenmaske, "List1").name,
                 std::string("Fixedsys"));
        QCOMPARE(t.list(1)->currentRow(), 0);
        QCOMPARE(t.mengenfeld()->y(), zeileOben());
        QVERIFY(t.mengenfeld()->x() + t.mengenfeld()->width() <= t.list(1)->x() + 2);
        QCOMPARE(t.w<QLineEdit>("Text2")->text().trimmed(), QString("Melisse"));

        QTest::keyClicks(t.mengenfeld(), "12,5");
        QCOMPARE(t.mengenfeld()->text(), QString("12.5"));
        QCOMPARE(t.u.program.search.LISTE_MENGE[1], recipe::Menge(125000));
        QVERIFY(t.list(1)->item(0)->text().startsWith("  12.5"));
        QTest::keyClick(t.mengenfeld(), Qt::Key_Down);
        QCOMPARE(t.list(1)->currentRow(), 1);
        QCOMPARE(t.mengenfeld()->y(), zeileOben());
        QTest::keyClicks(t.mengenfeld(), "3");
        QTest::keyClick(t.mengenfeld(), Qt::Key_Up);
        QCOMPARE(t.list(1)->currentRow(), 0);
        QCOMPARE(t.mengenfeld()->text(), QString("12.5"));
        QCOMPARE(t.w<QLabel>("Label1")->text().trimmed(), QString("15.5"));
        QCOMPARE(t.w<QLabel>("Label7")->text(), QString("1 von 5"));

        QTest::keyClick(t.mengenfeld(), Qt::Key_F4); // no neighbours alike
        QCOMPARE(t.list(1)->count(), 5);
        QTest::keyClick(t.mengenfeld(), Qt::Key_F5);
        QCOMPARE(t.namen(), (QStringList{"Pfefferminze", "Salbei", "Thymian", "Tulsi"}));
        QCOMPARE(t.list(1)->count(), 4);
        QCOMPARE(t.list(1)->currentRow(), 0);

        QTest::mouseClick(t.knopf(3), Qt::LeftButton); // "&Ergänzen"
        QVERIFY(t.list(2)->count() > 5);
        t.hinzufuegen("Melisse");
        QCOMPARE(t.list(1)->count(), 5);
        QCOMPARE(t.namen().last(), QString("Melisse"));
        QCOMPARE(t.list(1)->currentRow(), 4);
        QVERIFY(t.list(1)->item(4)->text().startsWith("   0.0     Melisse"));

        QTest::mouseClick(t.knopf(7), Qt::LeftButton);
        QVERIFY(t.w<QLabel>("Label6")->text().startsWith(" ANZAHL  5"));

        QVERIFY(test::artefaktSpeichern(t.form6, "form6.png"));

        // "Adjuvantien" on, then back to the search screen, whose extend panel shows it; a kind
        // panel empties the right list, "&Suchen" the amount box.
        QTest::mouseClick(t.w("SSPanel1"), Qt::LeftButton);
        QCOMPARE(t.u.program.search.LISTE_ERGAENZEN, std::int16_t(1));
        QTest::mouseClick(t.knopf(1), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&t.form5));
        QVERIFY(!t.form6.isVisible());
        QCOMPARE(t.form5.findChild<platform::SSPanel*>("SSPanel5")->bevelOuter(), 1);
        QTest::mouseClick(t.form5.findChild<platform::SSPanel*>("SSPanel2"), Qt::LeftButton);
        QCOMPARE(t.list(2)->count(), 0);
        t.u.program.search.LISTE_ERGAENZEN = 0;
        t.mengenfeld()->setText("5");
        t.klicken(t.form5.findChild<SSCommand*>("Command2"), {store::kOk});
        QCOMPARE(t.mengenfeld()->text(), QString());
    }

    // A row clicked shows its own amount in the box and the counter, after the row left kept
    // what was typed for it; the box takes two decimals and amounts up to 9999.5 as typed.
    void amountBoxFollowsTheClickedRow() {
        Liste t;
        QVERIFY(t.oeffnen());
        const auto& menge = t.u.program.search.LISTE_MENGE;
        QTest::keyClicks(t.mengenfeld(), "12"); // Melisse
        t.waehlen(2);                           // Salbei
        QCOMPARE(QApplication::focusWidget(), t.mengenfeld());
        QCOMPARE(t.mengenfeld()->text(), QString());
        QCOMPARE(t.w<QLabel>("Label7")->text(), QString("3 von 5"));
        QTest::keyClicks(t.mengenfeld(), "5");
        QCOMPARE(menge[1], recipe::Menge(120000));
        QCOMPARE(menge[3], recipe::Menge(50000));
        t.waehlen(0);
        QCOMPARE(t.mengenfeld()->text(), QString("12"));
        QCOMPARE(t.w<QLabel>("Label7")->text(), QString("1 von 5"));

        QTest::keyClicks(t.mengenfeld(), ",125");
        QCOMPARE(t.mengenfeld()->text(), QString("12.12"));
        QCOMPARE(menge[1], recipe::Menge(121200));
        t.waehlen(1);
        QTest::keyClicks(t.mengenfeld(), "9999,5");
        QCOMPARE(menge[2], recipe::Menge(99995000));
        QVERIFY(t.list(1)->item(1)->text().startsWith("9999.5"));

        // A paste follows the same rule: a third decimal or a letter leaves the box as it was.
        const struct {
            const char* davor;
            const char* einfuegen;
            const char* danach;
        } faelle[] = {{"", "0,125", ""}, {"0.", "125", "0."}, {"", "2x", ""}, {"", "1,25", "1.25"}};
        for (const auto& f : faelle) {
            t.mengenfeld()->setText(f.davor);
            t.mengenfeld()->end(false);
            QApplication::clipboard()->setText(f.einfuegen);
            t.mengenfeld()->paste();
            QCOMPARE(t.mengenfeld()->text(), QString(f.danach));
        }
        QCOMPARE(menge[2], recipe::Menge(12500));
        // An amount of an older file with three places can still be edited.
        t.mengenfeld()->setText("10.125");
        t.mengenfeld()->home(false);
        QTest::keyClick(t.mengenfeld(), Qt::Key_Delete);
        QCOMPARE(t.mengenfeld()->text(), QString("0.125"));
    }

    // "&Vollinformation" shows the chosen entry on the card; the card's back command returns
    // to the list. With an edited card an add from the right list asks first; No keeps the file.
    void fullRecordAndBack() {
        Liste t;
        QVERIFY(t.oeffnen());
        t.waehlen(2); // Salbei
        QCOMPARE(t.list(1)->currentRow(), 2);
        QTest::mouseClick(t.knopf(6), Qt::LeftButton);
        QWidget* form3 = t.u.windows.form(app::ui::Fenster::KarteSeite1);
        QVERIFY(QTest::qWaitForWindowExposed(form3));
        QCOMPARE(t.karte(1), QString("Salbei"));
        QCOMPARE(t.u.program.db.VON_LISTE, std::int16_t(1));
        QVERIFY(t.form6.isVisible());

        const QByteArray vorher = [&] {
            QFile f(t.u.datei(QString::fromStdString(t.u.program.db.DATEI_DB1)));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // An edit on the card, then the right list filled and a name taken from it.
        platform::RichTextField* box = t.u.windows.karten().form3().box(7);
        VELORIN_ABWARTEN(test::fokusSetzen(*box));
        box->setSelStart(0);
        QTest::keyClicks(box, "Neu ");
        QTest::mouseClick(t.knopf(3), Qt::LeftButton);
        platform::MessageBoxResponder responder({store::kNo});
        t.hinzufuegen("Kurkuma", true);
        QVERIFY(QTest::qWaitFor([&] { return responder.done(); }, 10000));
        QCOMPARE(responder.shown().at(0).text,
                 QString::fromUtf8("Text wurde geändert - Änderungen speichern?"));
        QFile datei(t.u.datei(QString::fromStdString(t.u.program.db.DATEI_DB1)));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), vorher);
        QCOMPARE(t.namen().last(), QString("Kurkuma"));

        t.waehlen(2);
        QTest::mouseClick(t.knopf(6), Qt::LeftButton);
        QVERIFY(form3->isVisible());
        QCOMPARE(t.karte(1), QString("Salbei"));
        QTest::mouseClick(form3->findChild<SSCommand*>("SSCommand1"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !form3->isVisible(); }, 5000));
        QVERIFY(t.form6.isVisible());
        QCOMPARE(t.u.program.db.VON_LISTE, std::int16_t(0));
    }

    // "&Archivieren" turns the drug list into a new recipe on card page 1.
    void archives() {
        Liste t;
        QVERIFY(t.oeffnen());
        QTest::keyClicks(t.mengenfeld(), "10");
        QTest::keyClick(t.mengenfeld(), Qt::Key_Down);
        QTest::keyClicks(t.mengenfeld(), "20");
        QTest::mouseClick(t.knopf(4), Qt::LeftButton);
        QWidget* form3 = t.u.windows.form(app::ui::Fenster::KarteSeite1);
        QVERIFY(QTest::qWaitFor([&] { return form3->isVisible(); }, 5000));
        QVERIFY(!t.form6.isVisible());
        QCOMPARE(t.u.program.db.DB_ART, std::int16_t(2));
        QCOMPARE(t.u.program.db.NEUER_SATZ, std::int16_t(1));
        QVERIFY(QFile::exists(t.u.datei("REZEPT.USE")));
        QCOMPARE(t.karte(1), QString());
        QVERIFY(t.karte(8).contains("Melissa"));
        QVERIFY(t.karte(18).contains("M.f.spec."));
        QVERIFY(QTest::qWaitForWindowActive(form3));
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY2(fokus && form3->isAncestorOf(fokus),
                 fokus ? fokus->metaObject()->className() : "none");
    }
};

QTEST_MAIN(Form6Test)
#include "recipe_list_window_test.moc"
