// Print runs end to end into PDF files: the letterhead's rich text with the caller's line after
// it on the block's last page, an empty box that adds no page, the fonts embedded, and a PDF
// that cannot be written, which ends in the error and leaves the next print whole; the test
// prints of the letterhead and the serial-letter text.
#include "platform/font_substitutes.hpp"
#include "platform/pdf_tools.hpp"
#include "platform/qt_printer_service.hpp"
#include "print/print_run.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/services.hpp"
#include "texts/text_print.hpp"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace velorin;

namespace {

class Services : public store::MessageSink, public store::Sound, public store::Clock {
  public:
    int show(const std::string& text, int, const std::string&) override {
        messages.push_back(text);
        return store::kOk;
    }
    void beep() override {}
    void play(const std::string&) override {}
    double now() override { return 0; }
    store::CalendarDate today() override { return {}; }
    void yield() override {}
    std::vector<std::string> messages;
};

// Confirms every choice without a row: the output goes where the printer model was told.
class Confirm : public print::PrinterChoice {
  public:
    print::ChoiceAnswer choose(const std::string&, const std::vector<std::string>&) override {
        return {true, -1};
    }
};

class NoPointer : public print::BusyPointer {
  public:
    void setHourglass(bool) override {}
};

store::RtfDocument letterhead(int lines) {
    return test::numberedLines(lines, "Kopfzeile", {"Times New Roman", "roman", 0});
}

} // namespace

class PrintPdfTest : public QObject {
    Q_OBJECT

    Services services;
    store::Common common{services, services, services};
    platform::QtPrinterService service;
    Confirm choice;
    NoPointer pointer;
    QTemporaryDir dir;

    // A print run in the callers' order: the page offset, the rich text from the printable
    // area's left edge and the sheet's top, then the caller's own line.
    bool letterRun(print::Druck& druck, const store::RtfDocument& doc, const QString& pdf) {
        druck.printer.setPdfOutput(QFile::encodeName(pdf).toStdString());
        return druck.DRUCKLAUF([&] {
            druck.DRUCK_RAND();
            druck.printer.setCurrentY(0);
            druck.RTF_DRUCK(doc, druck.DRUCK_OFFSET_X, 0, 0, 0);
            druck.printer.setScaleMode(print::kMillimetres);
            druck.printer.setCurrentX(20);
            druck.printer.setCurrentY(280);
            druck.printer.print("Rechnungsende");
        });
    }

  private slots:
    void initTestCase() {
        platform::installFontSubstitutes();
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    // The caller's line follows on the rich text's last page: 1 page for a short text, 3 for
    // two and a half pages of it; an empty box adds no page.
    void callersLineFollowsOnTheLastPage_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        // A4 without margins holds about 58 lines of 12 points.
        QTest::newRow("one page") << 5 << 1;
        QTest::newRow("two and a half pages") << 145 << 3;
        QTest::newRow("empty box") << 0 << 1;
    }
    void callersLineFollowsOnTheLastPage() {
        QFETCH(int, lines);
        QFETCH(int, pages);
        print::Druck druck(common, service, choice, pointer);
        const QString pdf = dir.filePath(QString("brief%1.pdf").arg(lines));
        QVERIFY(letterRun(druck, letterhead(lines), pdf));
        QVERIFY(services.messages.empty());
        const QStringList text = test::pdfPages(pdf);
        QCOMPARE(text.size(), pages);
        QVERIFY(text.last().contains("Rechnungsende"));
        if (lines > 0) {
            QVERIFY(text.first().contains(QRegularExpression("\\bKopfzeile 1\\b")));
            QVERIFY(text.last().contains(QString("Kopfzeile %1").arg(lines)));
        }
        QCOMPARE(common.BESCHAEFTIGT, false);
    }

    // The fonts of the job are drawn by their substitutes, which the PDF embeds.
    void substitutesAreEmbedded() {
        const QString pdf = dir.filePath("brief5.pdf");
        if (!QFile::exists(pdf)) QSKIP("the one-page letter was not printed");
        const test::PdfFonts fonts = test::pdfFonts(pdf);
        if (fonts.listing.isEmpty()) QSKIP("pdffonts (poppler-utils) is not installed");
        QVERIFY2(fonts.listing.contains("LiberationSerif") || fonts.listing.contains("DejaVuSerif"),
                 qPrintable(fonts.listing));
        QVERIFY2(fonts.notEmbedded.isEmpty(), qPrintable(fonts.notEmbedded.join('\n')));
    }

    // A PDF that cannot be written: error 482 naming the file, no file, the guard cleared; the
    // next print is whole and holds nothing of the failed one.
    void unwritablePdfThenAGoodPrint() {
        print::Druck druck(common, service, choice, pointer);
        const QString bad = dir.filePath("fehlt/brief.pdf");
        services.messages.clear();
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        druck.printer.setPdfOutput(QFile::encodeName(bad).toStdString());
        QVERIFY(!druck.DRUCKLAUF([&] { druck.printer.print("Erster Auftrag"); }));
        QCOMPARE(services.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(services.messages[0]),
                 "Fehler 482 - Die PDF-Datei " + bad + " konnte nicht geschrieben werden");
        QVERIFY(!QFile::exists(bad));
        QCOMPARE(common.BESCHAEFTIGT, false);

        const QString good = dir.filePath("zweiter.pdf");
        druck.printer.setPdfOutput(QFile::encodeName(good).toStdString());
        QVERIFY(druck.DRUCKLAUF([&] { druck.printer.print("Zweiter Auftrag"); }));
        const QStringList text = test::pdfPages(good);
        QCOMPARE(text.size(), 1);
        QVERIFY(text[0].contains("Zweiter Auftrag"));
        QVERIFY(!text[0].contains("Erster"));
    }

    // The letterhead's test print: a letterhead of two and a half pages fills three.
    void letterheadTestPrintOfTwoAndAHalfPages() {
        print::Druck druck(common, service, choice, pointer);
        const QString pdf = dir.filePath("kopftest.pdf");
        druck.printer.setPdfOutput(QFile::encodeName(pdf).toStdString());
        QVERIFY(texts::kopfTestDruck(druck, letterhead(145)));
        const QStringList text = test::pdfPages(pdf);
        QCOMPARE(text.size(), 3);
        QVERIFY(text.last().contains("Kopfzeile 145"));
    }

    // The serial letter's test print: the page-2 header at 75 mm / 7 mm.
    void serialLetterTestPrintHeadsItsSecondPage() {
        print::Druck druck(common, service, choice, pointer);
        const QString pdf = dir.filePath("serienbrief.pdf");
        druck.printer.setPdfOutput(QFile::encodeName(pdf).toStdString());
        settings::Options optionen;
        optionen.RECHNUNG_BRIEFKOPF = 1;
        std::string brief;
        for (int i = 1; i <= 80; ++i)
            brief += "Briefzeile " + std::to_string(i) + "\r\n";
        QVERIFY(texts::serienbriefTestDruck(druck, optionen, services, brief, 720));
        const auto seiten = test::pdfWords(pdf);
        QCOMPARE(seiten.size(), 2);
        const auto seite = std::find_if(seiten[1].begin(), seiten[1].end(),
                                        [](const test::PdfWord& w) { return w.text == "Seite"; });
        QVERIFY(seite != seiten[1].end());
        // "   Seite" starts at 75 mm: the word itself stands three blanks to the right.
        QVERIFY2(seite->x > 75 && seite->x < 75 + 3 * 2.5, qPrintable(QString::number(seite->x)));
        QVERIFY2(std::abs(seite->y - 7) < 1, qPrintable(QString::number(seite->y)));
    }
};

QTEST_MAIN(PrintPdfTest)
#include "platform_print_pdf_test.moc"
