// The patient card window on the demo patients: "&Kartei   " opening it over the hidden main
// window, the list with its namesakes and the pick, the typing rule and the moves between the
// boxes, leaving with the save question, the balance colour, and a patient file held by
// another program. A picture of the window goes to artefacts/ beside the test program.
#include "cards/ui/demo_program.hpp"
#include "patients/ui/form9.hpp"
#include "platform/data_navigator.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/table_files.hpp"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <SQLiteCpp/SQLiteCpp.h>
#include <functional>
#include <memory>

using namespace velorin;

namespace {

// The program on the demo data, started as the user starts it, with the card window.
struct Demo : test::DemoProgramm {
    patients::ui::Form9& f = u.windows.form9();

    explicit Demo(const std::function<void(test::Umgebung&)>& vorStart = {})
        : DemoProgramm(vorStart) {}

    void kartei() { befehl("mKart"); }

    QListWidgetItem* eintrag(const QString& text, int n = 0) {
        for (int i = 0; i < f.List1->count(); ++i)
            if (f.List1->item(i)->text() == text && n-- == 0) return f.List1->item(i);
        return nullptr;
    }

    void klicken(QListWidgetItem* item) {
        QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, {},
                          f.List1->visualItemRect(item).center());
    }
};

} // namespace

class Form9Test : public QObject {
    Q_OBJECT
  private slots:
    void karteiZeigtDieKarteUndDieListe() {
        Demo d;
        QVERIFY(d.bereit);
        patients::ui::Form9& f = d.f;
        QCOMPARE(f.windowTitle().contains("PATIENTEN-KARTEI"), true);
        QCOMPARE(f.Label[9]->text(), QString("behandl. Arzt "));
        QCOMPARE(f.Data1->caption(), QString("    DATENBANK"));
        QCOMPARE(f.Text[1]->text(), QString("Meier")); // the first card
        QCOMPARE(f.Label[13]->text(), QString("Hans"));
        QCOMPARE(f.List1->count(), 0); // no list before a fill

        d.kartei();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(!d.u.form1().isVisible());
        QVERIFY(f.RichTextBox1->isVisible());
        QVERIFY(!f.RichTextBox2->isVisible());
        QTRY_VERIFY(f.Text[1]->hasFocus());
        // The first Meier owes 120.00: the balance box is red.
        QCOMPARE(f.Text[19]->palette().color(QPalette::Base), QColor(255, 0, 0));

        f.PATIENTENLISTE_FUELLEN();
        QCOMPARE(f.List1->count(), 12);
        QVERIFY(d.eintrag("Meier", 0) && d.eintrag("Meier", 1));
        QCOMPARE(f.Text[2]->text(), QString("Jonas")); // the fill ends on the last card

        d.klicken(d.eintrag("Meier", 1));
        QCOMPARE(f.Text[2]->text(), QString("Hans"));
        QCOMPARE(f.List1->currentRow(), f.List1->row(d.eintrag("Meier", 0)));
        QTest::mouseClick(f.SSCommand[4], Qt::LeftButton);
        QCOMPARE(f.Text[2]->text(), QString("Anna"));
        QTest::mouseClick(f.SSCommand[3], Qt::LeftButton);
        QCOMPARE(f.Text[2]->text(), QString("Hans"));
        d.klicken(d.eintrag("O'Brien"));
        QCOMPARE(f.Text[2]->text(), QString("Sean"));
        // A card with a credit: the balance box stays dark cyan when the card is opened.
        d.klicken(d.eintrag(QString::fromUtf8("Schäfer")));
        QTest::mouseClick(f.SSCommand[11], Qt::LeftButton);
        d.kartei();
        QCOMPARE(f.Text[19]->palette().color(QPalette::Base), QColor(0, 192, 192));
        QTest::qWait(50);
        QVERIFY(test::artefaktSpeichern(f, "form9.png"));
    }

    void tippenUndFeldwechsel() {
        Demo d;
        QVERIFY(d.bereit);
        patients::ui::Form9& f = d.f;
        d.u.program.options.SATZZEICHEN_LEER = 1;
        d.kartei();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Text[13]->setFocus();
        f.Text[13]->clear();
        QTest::keyClicks(f.Text[13], "Hallo,");
        QCOMPARE(f.Text[13]->text(), QString("Hallo, "));
        // Enter in the last diagnosis line goes to the notes and types no line there.
        const std::string notizen = f.RichTextBox1->text();
        f.Text[14]->setFocus();
        QTest::keyClick(f.Text[14], Qt::Key_Return);
        QVERIFY(f.RichTextBox1->hasFocus());
        QCOMPARE(f.RichTextBox1->text(), notizen);
        QTest::keyClick(f.RichTextBox1, Qt::Key_Escape);
        QVERIFY(f.Text[14]->hasFocus());
        // Up in the name box keeps the focus there; leaving it trims the name.
        f.Text[1]->setFocus();
        f.Text[1]->setText(" Meier ");
        QTest::keyClick(f.Text[1], Qt::Key_Up);
        QVERIFY(f.Text[1]->hasFocus());
        QTest::keyClick(f.Text[1], Qt::Key_Return);
        QVERIFY(f.Text[21]->hasFocus());
        QCOMPARE(f.Text[1]->text(), QString("Meier"));
        // F10 upper-cases the selection of the notes; in a plain box F12 does nothing.
        f.RichTextBox1->setFocus();
        f.RichTextBox1->select(0, 4);
        QTest::keyClick(f.RichTextBox1, Qt::Key_F10);
        QCOMPARE(f.RichTextBox1->text().substr(0, 4), std::string("BL\xc4H"));
        f.Text[3]->setFocus();
        f.Text[3]->selectAll();
        QTest::keyClick(f.Text[3], Qt::Key_F12);
        QCOMPARE(f.Text[3]->text(), QString::fromUtf8("Hauptstraße 5"));
        // A full name box takes no mark that would push its end out.
        f.Text[1]->setText("Abcdefghijklmnopqrstuvwxy");
        f.Text[1]->setCursorPosition(3);
        QTest::keyClicks(f.Text[1], ",");
        QCOMPARE(f.Text[1]->text(), QString("Abcdefghijklmnopqrstuvwxy"));
        QTest::mouseClick(f.Text[21], Qt::LeftButton); // a click empties the sex box
        QTest::keyClicks(f.Text[21], "w");
        QCOMPARE(f.Text[21]->text(), QString("W"));
    }

    void hauptmenueFragtUndNeinZeigtDieKarte() {
        Demo d;
        QVERIFY(d.bereit);
        patients::ui::Form9& f = d.f;
        d.kartei();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Text[3]->setText("Nebenweg 1");
        platform::MessageBoxResponder responder({store::kNo});
        QTest::mouseClick(f.SSCommand[11], Qt::LeftButton);
        QTRY_VERIFY(responder.done());
        QCOMPARE(responder.shown().at(0).text, QString("Daten vor Verlassen speichern?"));
        QCOMPARE(f.Text[3]->text(), QString::fromUtf8("Hauptstraße 5"));
        QVERIFY(!f.isVisible());
        QVERIFY(d.u.form1().isVisible());
    }

    void gesperrteDateiGibtIhreMeldungUndSperrtDieBoxen() {
        std::unique_ptr<SQLite::Database> andere;
        auto sperren = [&andere](test::Umgebung& u) {
            andere = std::make_unique<SQLite::Database>(
                u.datei(store::kPatientenDatei).toStdString(), SQLite::OPEN_READWRITE);
            andere->exec("PRAGMA locking_mode = EXCLUSIVE");
            andere->exec("BEGIN EXCLUSIVE");
        };
        platform::MessageBoxResponder responder({store::kOk});
        Demo d(sperren);
        QVERIFY(d.bereit);
        QTRY_VERIFY(responder.done());
        QVERIFY(responder.shown().at(0).text.startsWith("Fehler "));
        QVERIFY(!d.f.Text[1]->isEnabled());
        QVERIFY(!d.f.RichTextBox1->isEnabled());
        QVERIFY(!d.f.SSCommand[4]->isEnabled());
        QVERIFY(d.f.SSCommand[11]->isEnabled());
        d.f.PATIENTENLISTE_FUELLEN();
        QCOMPARE(d.f.List1->count(), 0);
    }
};

QTEST_MAIN(Form9Test)
#include "form9_test.moc"
