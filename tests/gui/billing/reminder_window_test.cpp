// The reminder window on the demo patients: "&Mahnwesen" opening it, its controls and picture;
// the list of late payers printed into a PDF file with the amounts ending in column 40 and the
// card index left on its first card; the invoice of the card's invoice view printed over two
// pages into a PDF file and read back; the printer choice shown each time a print waits on it.
#include "gui/billing/reminder_window.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "gui/print/printer_choice_window.hpp"
#include "platform/label.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/table_files.hpp"
#include "support/demo_library_program.hpp"
#include "support/pdf_printer_choice.hpp"
#include "support/pdf_reading.hpp"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <utility>
#include <vector>

using namespace velorin;

namespace {

constexpr double kZeichen = 25.4 / 12; // Courier New 10: mm per character

bool nah(double a, double b, double toleranz = 1.0) {
    return std::abs(a - b) <= toleranz;
}

} // namespace

class Form14Test : public QObject {
    Q_OBJECT
  private slots:
    // "&Mahnwesen" shows the window with its controls; a picture goes to the artefacts.
    void oeffnet() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        billing::ui::Form14& f = d.u.windows.form14();
        QVERIFY(d.u.form1().menuAction("mMahn")->isEnabled());
        d.befehl("mMahn");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_VERIFY(f.Text1->hasFocus());
        QCOMPARE(f.windowTitle(), QString(16, ' ') + "Velorin    MAHNWESEN");
        QCOMPARE(f.SSCommand1->caption(), QString("&Zahlungserinnerungen"));
        QCOMPARE(f.SSCommand2->caption(), QString("&Liste offener Posten"));
        QCOMPARE(f.SSPanel1->caption(), QString(" Rechn.Mindestalter/Tage"));
        QCOMPARE(f.Text1->maxLength(), 3);
        QVERIFY(test::artefaktSpeichern(f, "form14.png"));

        // Hover texts with the interactive help.
        d.u.program.options.HILFE_ANZEIGEN = 1;
        const std::pair<QWidget*, const char*> hinweise[] = {
            {f.SSCommand1, "Drucken der Zahlungserinnerungen als Rechnungskopien"},
            {f.SSCommand2, "Drucken der Liste säumiger Zahler mit Rechnungsbetrag"}};
        for (const auto& [knopf, text] : hinweise) {
            const QPointF mitte(knopf->rect().center());
            QMouseEvent bewegung(QEvent::MouseMove, mitte, knopf->mapToGlobal(mitte), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(knopf, &bewegung);
            QCOMPARE(f.Label1->text(), QString::fromUtf8(text));
        }

        // Days typed and left: taken, halves to even.
        f.Text1->setText("3.5");
        VELORIN_ABWARTEN(test::fokusSetzen(*f.SSCommand3));
        QCOMPARE(f.mahnwesen().MahnLang, 4);
        // "&Abbrechen" hides it and brings the main window back.
        QTest::mouseClick(f.SSCommand3, Qt::LeftButton);
        QVERIFY(!f.isVisible());
    }

    // The list run on the demo data into a PDF file.
    void listeAlsPdf() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        d.u.program.options.RAND_LINKS_KARTEI = 25;
        billing::ui::Form14& f = d.u.windows.form14();
        d.befehl("mMahn");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto& kartei = d.u.program.kartei.Data1;
        kartei.moveNext();
        const QString pdf = d.u.daten.filePath("liste.pdf");
        test::pdfZeileWaehlen(d.u.windows.form11(), pdf);
        QTest::mouseClick(f.SSCommand2, Qt::LeftButton);
        QVERIFY(!d.u.program.common.beschaeftigt());
        QVERIFY(!f.Label2->text().isEmpty());

        // Back on the first card.
        QCOMPARE(kartei.field(store::karteiSpalten::name),
                 kartei.columnValues(store::karteiSpalten::name)[0]);

        const auto seiten = test::pdfWords(pdf);
        QVERIFY(!seiten.isEmpty());
        int betraege = 0;
        for (const auto& seite : seiten)
            for (qsizetype i = 1; i < seite.size(); ++i)
                if (seite[i].text == "EUR") {
                    const test::PdfWord& b = seite[i - 1];
                    ++betraege;
                    QVERIFY2(
                        nah(b.x + b.text.size() * kZeichen, store::kPdfRand + 25 + 40 * kZeichen),
                        qPrintable(b.text + " " + QString::number(b.x)));
                }
        QVERIFY(betraege >= 2);
        bool summe = false;
        for (const test::PdfWord& w : seiten.last())
            summe = summe || w.text == "GESAMTSUMME";
        QVERIFY(summe);
    }

    // The file choice of the reminders and of the list proposes the folder the last PDF file
    // went into, as every print's does.
    void dieDateiwahlSchlaegtDenZuletztBenutztenOrdnerVor() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        QTemporaryDir ablage;
        billing::ui::Form14& f = d.u.windows.form14();
        d.befehl("mMahn");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QString vorschlag;
        test::pdfZeileWaehlen(d.u.windows.form11(), ablage.filePath("liste.pdf"), &vorschlag);
        QTest::mouseClick(f.SSCommand2, Qt::LeftButton);
        QVERIFY(QFile::exists(ablage.filePath("liste.pdf")));
        for (platform::SSCommand* knopf : {f.SSCommand1, f.SSCommand2}) {
            vorschlag.clear();
            test::pdfZeileWaehlen(d.u.windows.form11(),
                                  ablage.filePath(knopf->objectName() + ".pdf"), &vorschlag);
            QTest::mouseClick(knopf, Qt::LeftButton);
            QVERIFY2(vorschlag.startsWith(ablage.path() + "/"), qPrintable(vorschlag));
        }
    }

    // The card's invoice view prints the invoice: two pages, the header on page 2.
    void rechnungAlsPdf() {
        VELORIN_PDF_WERKZEUG("pdftotext");
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        d.u.program.options.RAND_LINKS_KARTEI = 20;
        d.u.program.options.RAND_OBEN_RECHNUNG = 50;
        d.befehl("mKart");
        patients::ui::Form9& f = d.u.windows.form9();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::mouseClick(f.SSCommand[7], Qt::LeftButton);
        std::string text;
        for (int i = 1; i <= 60; ++i)
            text += "Posten" + std::to_string(i) + "\r\n";
        f.RichTextBox2->setText(text);
        const QString pdf = d.u.daten.filePath("rechnung.pdf");
        test::pdfZeileWaehlen(d.u.windows.form11(), pdf);
        QTest::mouseClick(f.SSCommand[12], Qt::LeftButton);
        QVERIFY(!d.u.program.common.beschaeftigt());

        const auto seiten = test::pdfWords(pdf);
        QCOMPARE(seiten.size(), 2);
        bool rechnung = false, posten60 = false;
        for (const test::PdfWord& w : seiten[1]) {
            if (w.text == "RECHNUNG:") {
                rechnung = true;
                QVERIFY2(nah(w.y, store::kPdfRand + 7, 1.5), qPrintable(QString::number(w.y)));
                QVERIFY(nah(w.x, store::kPdfRand + 20));
            }
            posten60 = posten60 || w.text == "Posten60";
        }
        QVERIFY(rechnung && posten60);
        bool posten1 = false;
        for (const test::PdfWord& w : seiten[0])
            if (w.text == "Posten1") posten1 = nah(w.x, store::kPdfRand + 20);
        QVERIFY(posten1);
    }

    // After the reminder run and its list, the patient card printed twice in a row: each time
    // the printer choice is on the screen, the active window and holds the focus before it is
    // answered, on the native window it had the first time (not one made anew), and each print
    // lands in its file.
    void printerChoiceShowsEachTimeItWaits() {
        test::DemoProgramm d;
        QVERIFY(d.bereit);
        QTemporaryDir ablage;
        billing::ui::Form14& f = d.u.windows.form14();
        print::ui::Form11& wahl = d.u.windows.form11();
        d.befehl("mMahn");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        std::vector<std::pair<QString, test::WahlGesehen>> drucke;
        drucke.reserve(4); // the answers hold on to their places
        const auto drucken = [&](platform::SSCommand* knopf, const QString& name) {
            drucke.push_back({ablage.filePath(name), {}});
            test::pdfZeileWaehlen(wahl, drucke.back().first, nullptr, &drucke.back().second);
            QTest::mouseClick(knopf, Qt::LeftButton);
        };
        drucken(f.SSCommand1, "erinnerungen.pdf");
        drucken(f.SSCommand2, "liste.pdf");
        QTest::mouseClick(f.SSCommand3, Qt::LeftButton);
        d.befehl("mKart");
        patients::ui::Form9& karte = d.u.windows.form9();
        QVERIFY(QTest::qWaitForWindowActive(&karte));
        drucken(karte.SSCommand[12], "karte1.pdf");
        karte.activateWindow(); // the user clicks the card again
        QVERIFY(QTest::qWaitForWindowActive(&karte));
        drucken(karte.SSCommand[12], "karte2.pdf");
        for (const auto& [pdf, gesehen] : drucke) {
            QVERIFY2(gesehen.beantwortet && gesehen.freigelegt && gesehen.aktiv && gesehen.fokus,
                     qPrintable(QString("%1: on the screen %2, active %3, focus %4")
                                    .arg(pdf)
                                    .arg(gesehen.freigelegt)
                                    .arg(gesehen.aktiv)
                                    .arg(gesehen.fokus)));
            QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
            QVERIFY2(gesehen.fenster == drucke.front().second.fenster, qPrintable(pdf));
        }
        QVERIFY(!wahl.isVisible());
    }
};

QTEST_MAIN(Form14Test)
#include "reminder_window_test.moc"
#include "store/print_job.hpp"
