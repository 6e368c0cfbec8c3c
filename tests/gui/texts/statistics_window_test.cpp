// The statistics window on the demo patients: "&Statistik" opening it beside the main window,
// its controls, the count with the sum, the press on an empty entry, the keys and
// "&Abbrechen"; the list and the serial letters printed into PDF files and read back. A
// picture of the window and of a letter go to artefacts/ beside the test program.
#include "gui/patients/patient_card_window.hpp"
#include "gui/print/printer_choice_window.hpp"
#include "gui/texts/help_text_window.hpp"
#include "gui/texts/statistics_window.hpp"
#include "platform/label.hpp"
#include "platform/message_box.hpp"
#include "support/demo_library_program.hpp"
#include "support/pdf_printer_choice.hpp"
#include "support/pdf_reading.hpp"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace velorin;

namespace {

struct Demo : test::DemoProgramm {
    texts::ui::Form15& f = u.windows.form15();

    Demo() {
        u.program.options.RAND_LINKS_KARTEI = 25;
        u.program.options.RAND_OBEN_RECHNUNG = 60;
    }

    void oeffnen() {
        befehl("mStatistik");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
    }

    void eingeben(const QString& text) { f.Text1->setText(text); }

    // The next printer choice takes the PDF row and names the file.
    void pdfZeileWaehlen(const QString& pdf) { test::pdfZeileWaehlen(u.windows.form11(), pdf); }
};

bool nah(double a, double b) {
    return std::abs(a - b) <= 1.0;
}

} // namespace

class Form15Test : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            qWarning("pdftotext (poppler-utils) is not installed: the PDF checks are skipped");
    }

    // "&Statistik" shows the window beside the main window with the focus in the entry; a
    // count of the demo cards whose number holds "p-10"; the card window on its first card.
    void zaehltUndSummiert() {
        Demo d;
        QVERIFY(d.bereit);
        texts::ui::Form15& f = d.f;
        QVERIFY(d.u.form1().menuAction("mStatistik")->isEnabled());
        d.u.program.common.ESC_ABBRUCH = 1;
        d.oeffnen();
        QCOMPARE(d.u.program.common.ESC_ABBRUCH, 0);
        QVERIFY(d.u.form1().isVisible());
        QTRY_VERIFY(f.Text1->hasFocus());
        QCOMPARE(f.windowTitle(), QString(18, ' ') + "Velorin    STATISTIK");
        QCOMPARE(f.Label2->text(), QString("    Gesamtzahl"));
        QCOMPARE(f.Label4->text(), QString::fromUtf8("  Außenstände"));
        QCOMPARE(f.Text1->maxLength(), 32);

        // Standing on the fourth card with an unsaved edit: the count asks the card's leave
        // question, "Ja" stores it, and the card window shows the first card afterwards.
        patients::ui::Form9& karte = d.u.windows.form9();
        for (int i = 0; i < 3; ++i)
            d.u.program.kartei.Data1.moveNext();
        d.u.program.kartei.Data1.setValue(store::karteiSpalten::telefond, "0341 000");
        d.eingeben(" p-10 ");
        platform::MessageBoxResponder ja({store::kYes});
        QTest::mouseClick(f.SSCommand2, Qt::LeftButton);
        QVERIFY(ja.done());
        QCOMPARE(ja.shown().at(0).text, QString::fromUtf8(patients::kVerlassenFrage));
        QCOMPARE(f.Text1->text(), QString("P-10"));
        QCOMPARE(f.Label3->text(), QString("11"));
        QCOMPARE(f.Label5->text(), QString("198.50"));
        QCOMPARE(karte.Text[1]->text(), QString("Meier"));
        QVERIFY(!d.u.program.common.beschaeftigt());
        d.u.program.kartei.Data1.moveNext();
        d.u.program.kartei.Data1.moveNext();
        d.u.program.kartei.Data1.moveNext();
        QCOMPARE(d.u.program.kartei.Data1.value(store::karteiSpalten::telefond), "0341 000");
        QTest::qWait(50);
        QVERIFY(test::artefaktSpeichern(f, "form15.png"));
    }

    // A press on a run's button with an empty entry shows the message with a beep; the click
    // runs nothing. Leaving the entry trims and upper-cases it. Esc sets the abort flag, other
    // keys clear it, F1 shows the help. "&Abbrechen" empties the labels and hides the window.
    void leereEingabeTastenUndAbbrechen() {
        Demo d;
        QVERIFY(d.bereit);
        texts::ui::Form15& f = d.f;
        d.oeffnen();
        const int beeps = d.u.services.beeps;
        QTest::mouseClick(f.SSCommand4, Qt::LeftButton);
        QCOMPARE(f.Label1->text(),
                 QString::fromUtf8("Sie müssen zuerst die Patienten(teil)nummer eingeben!"));
        QCOMPARE(d.u.services.beeps, beeps + 1);
        QCOMPARE(f.Label3->text(), QString());
        QVERIFY(f.Text1->hasFocus());

        QTest::keyClicks(f.Text1, "  ab ");
        QTest::keyClick(f.Text1, Qt::Key_Escape);
        QCOMPARE(d.u.program.common.ESC_ABBRUCH, 1);
        QTest::keyClick(f.Text1, Qt::Key_End);
        QCOMPARE(d.u.program.common.ESC_ABBRUCH, 0);
        f.Text1->clearFocus();
        QCOMPARE(f.Text1->text(), QString("AB"));

        // Hover texts with the option on; the window's area and Label3 empty the line.
        const auto ueber = [&f](QWidget* w) {
            QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &bewegung);
            return f.Label1->text();
        };
        QCOMPARE(ueber(f.Label3), QString());
        d.u.program.options.HILFE_ANZEIGEN = 1;
        QStringList gesehen;
        for (QWidget* w : std::initializer_list<QWidget*>{f.Text1, f.SSCommand1, f.SSCommand2,
                                                          f.SSCommand4, f.SSCommand3, &f})
            gesehen << ueber(w);
        QCOMPARE(gesehen,
                 QString::fromUtf8("Hier bitte die zu suchende Patienten(teil)nummer eintragen!|"
                                   "Drucken der Namen mit identischer Patienten(teil)nummer|"
                                   "Zählen der Namen mit identischer Patienten(teil)nummer|"
                                   "Drucken der Serienbriefe für gleiche Patienten(teil)nummern|"
                                   "Zurück|")
                     .split('|'));

        QTest::keyClick(&f, Qt::Key_F1);
        QTRY_VERIFY(d.u.windows.form12().isVisible());

        d.eingeben("P-1001");
        QTest::mouseClick(f.SSCommand2, Qt::LeftButton);
        QCOMPARE(f.Label3->text(), QString("1"));
        QTest::mouseClick(f.SSCommand3, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.Label3->text(), QString());
        QCOMPARE(f.Label5->text(), QString());
        QCOMPARE(f.Text1->text(), QString("P-1001")); // kept while hidden
    }

    // The list in a PDF file: a number column, the total on the last page.
    void listeAlsPdf() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        Demo d;
        QVERIFY(d.bereit);
        d.oeffnen();
        const QString pdf = d.u.daten.filePath("statistik.pdf");
        d.eingeben("P-10");
        d.pdfZeileWaehlen(pdf);
        QTest::mouseClick(d.f.SSCommand1, Qt::LeftButton);
        QVERIFY(!d.u.program.common.beschaeftigt());
        const auto seiten = test::pdfWords(pdf);
        QVERIFY(!seiten.isEmpty());
        QList<double> spalte;
        for (const auto& seite : seiten)
            for (const test::PdfWord& w : seite)
                if (w.text.startsWith("P-10")) spalte << w.x;
        QCOMPARE(spalte.size(), 11);
        // Column 38 of Courier New 10 (2.117 mm a character) from the left margin.
        for (double x : spalte)
            QVERIFY2(nah(x, store::kPdfRand + 25 + 37 * 25.4 / 12), qPrintable(QString::number(x)));
        const auto& letzte = seiten.last();
        const auto total = std::find_if(letzte.begin(), letzte.end(), [](const test::PdfWord& w) {
            return w.text == "GESAMTZAHL";
        });
        QVERIFY(total != letzte.end());
        QVERIFY(nah(total->x, store::kPdfRand + 25));
        QCOMPARE(letzte.last().text, QString("11"));
        QVERIFY(nah(letzte.last().x, spalte.first()));
    }

    // The serial letters in one PDF file, with and without the letterhead: "Herrn" or "Frau"
    // at the margins, the letterhead above the address.
    void serienbriefeAlsPdf_data() {
        QTest::addColumn<int>("briefkopf");
        QTest::newRow("mit Briefkopf") << 1;
        QTest::newRow("ohne Briefkopf") << 0;
    }
    void serienbriefeAlsPdf() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        QFETCH(int, briefkopf);
        Demo d;
        QVERIFY(d.bereit);
        d.u.program.options.RECHNUNG_BRIEFKOPF = static_cast<std::int16_t>(briefkopf);
        d.oeffnen();
        const QString pdf = d.u.daten.filePath("briefe.pdf");
        d.eingeben("P-101"); // Krause, without a street, and Lehmann
        d.pdfZeileWaehlen(pdf);
        QTest::mouseClick(d.f.SSCommand4, Qt::LeftButton);
        QCOMPARE(d.f.Label3->text(), QString("2"));
        QVERIFY(!d.u.program.common.beschaeftigt());
        const auto seiten = test::pdfWords(pdf);
        QList<int> ersteSeiten;
        for (int s = 0; s < seiten.size(); ++s)
            for (const test::PdfWord& w : seiten[s])
                if ((w.text == "Herrn" || w.text == "Frau") && nah(w.x, store::kPdfRand + 25) &&
                    nah(w.y, store::kPdfRand + 60))
                    ersteSeiten << s;
        QCOMPARE(ersteSeiten.size(), 2); // both letters in the one file
        for (int s : ersteSeiten) {
            bool kopf = false;
            for (const test::PdfWord& w : seiten[s])
                kopf = kopf || (w.text == "Naturheilpraxis" && w.y < 60);
            QCOMPARE(kopf, briefkopf == 1);
        }
        const QStringList texte = test::pdfPages(pdf);
        QVERIFY(texte[ersteSeiten[0]].contains("Sehr geehrter Herr Krause,"));
        QVERIFY(texte[ersteSeiten[1]].contains("Sehr geehrte Frau Lehmann,"));
        if (briefkopf == 1 && !QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
            const QString ordner = QCoreApplication::applicationDirPath() + "/artefacts";
            QDir().mkpath(ordner);
            test::runTool("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf,
                                       ordner + "/serial_letter_page1"});
        }
    }
};

QTEST_MAIN(Form15Test)
#include "statistics_window_test.moc"
#include "store/print_job.hpp"
