/*
 * Tests the print core: the Printer, which lays out text, numbers, lines and rich-text blocks into
 * the pages of a store::PrintJob, and the Druck wrapper, which chooses a printer, keeps and
 * restores its settings and drives whole print runs. The fixture wires Druck to a fake printer
 * service and fake windows that append their calls to one shared log. The tests therefore check
 * both the pages built and the order of choice, hourglass, output, print and cleanup. A run that
 * fails in the service or through a thrown store::Error must report the failure, drop its job and
 * leave the next run to start afresh. Helpers that format a printer row, a PDF file name and a
 * title date are checked from tables.
 */
#include "print/print_run.hpp"
#include "print/printer.hpp"
#include "support/fakes.hpp"
#include "support/print_fakes.hpp"

#include "store/error.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

using namespace velorin;
using namespace velorin::print;
using store::PrinterInfo;
using velorin::test::FakePrinterService;
using velorin::test::FakeWindows;
using velorin::test::RecordingServices;

namespace {

// Each test gets its own fake service, fake windows and Druck, and inherits `common` and
// `services` from the base for the busy state, messages and beeps.
struct PrintCoreTest : ::testing::Test, test::DiensteMitCommon {
    PrintCoreTest() {
        // Both fakes write into the one vector, so a test can compare the order of service and
        // window calls.
        service.log = &log;
        windows.log = &log;
    }
    std::vector<std::string> log;
    FakePrinterService service;
    FakeWindows windows;
    // Members are built in declaration order, so log, service and windows exist before druck takes
    // references to them; moving druck above them would hand it unbuilt objects.
    Druck druck{common, service, windows, windows};
    Printer& printer = druck.printer;
};

} // namespace

TEST_F(PrintCoreTest, PrinterMovesByLineEndsTextWidthsAndPages) {
    printer.setScaleMode(kMillimetres);
    printer.font = {"Courier New", 10, true, false};
    EXPECT_FALSE(printer.documentOpen());
    printer.setCurrentX(20);
    printer.setCurrentY(30);
    printer.print("Name:", false); // stays on the line, 5 characters to the right
    // Five characters moved x from 20 to 30, which is 2 mm a character for this font in the fake.
    EXPECT_DOUBLE_EQ(printer.currentX(), 30);
    EXPECT_DOUBLE_EQ(printer.currentY(), 30);
    printer.printNumber(3); // a number carries a blank before and after it
    // The number ends the line: x returns to 0 and y goes down one 5 mm line.
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_DOUBLE_EQ(printer.currentY(), 35); // one line of 10 points
    EXPECT_EQ(printer.page(), 1);

    printer.newPage();
    EXPECT_EQ(printer.page(), 2);
    EXPECT_DOUBLE_EQ(printer.currentY(), 0);
    printer.setScaleMode(kTwips); // the position keeps its place in the new unit
    printer.setCurrentY(1440);
    EXPECT_DOUBLE_EQ(printer.currentY(), 1440);
    printer.setScaleMode(kMillimetres);
    // 1440 twips are one inch, so the same spot reads as 25.4 mm.
    EXPECT_DOUBLE_EQ(printer.currentY(), 25.4);
    printer.line(10, 25.4, 190, 25.4);

    const store::PrintJob& job = printer.job();
    ASSERT_EQ(job.pages.size(), 2u);
    ASSERT_EQ(job.pages[0].texts.size(), 2u);
    EXPECT_EQ(job.pages[0].texts[0], (store::PrintText{20, 30, printer.font, "Name:"}));
    // The number text carries its blanks and starts where "Name:" left x.
    EXPECT_EQ(job.pages[0].texts[1].text, " 3 ");
    EXPECT_DOUBLE_EQ(job.pages[0].texts[1].x, 30);
    EXPECT_EQ(job.pages[1].lines, (std::vector<store::PrintLine>{{10, 25.4, 190, 25.4}}));

    // Ending the document hands the whole job to the service, closes it and resets the page
    // counter to 1.
    printer.endDoc();
    ASSERT_EQ(service.printed.size(), 1u);
    EXPECT_EQ(service.printed[0].pages.size(), 2u);
    EXPECT_FALSE(printer.documentOpen());
    EXPECT_EQ(printer.page(), 1);
}

TEST_F(PrintCoreTest, ChoiceListsPrintersAndRestoreGoesBackToTheKeptSettings) {
    service.list[1].device = "Fax 10 chr"; // ten characters: 23 blanks, then the port
    EXPECT_EQ(druckerZeile(service.list[1]), "Fax 10 chr" + std::string(23, ' ') + "FAX:");
    // A device name longer than the padded column still gets one blank before the port.
    EXPECT_EQ(druckerZeile({std::string(40, 'x'), "P"}), std::string(40, 'x') + " P");

    printer.setScaleMode(kMillimetres);
    printer.font = {"Times New Roman", 12, false, false};
    // Confirms the dialog and picks row 2 of the list.
    windows.answer = {true, 2};
    druck.DRUCKER_WAHL();
    EXPECT_EQ(druck.DRUCK_OK, 1);
    EXPECT_EQ(service.current, 2);
    // The dialog shows the printer current before the choice, row 0.
    EXPECT_EQ(windows.shownDeviceLine, druckerZeile(service.list[0]));
    EXPECT_EQ(windows.shownRows.size(), 3u);
    // The confirmed choice records the unit, font size and font name that DRUCKER_ZURUECK later
    // restores.
    EXPECT_EQ(druck.DRUCKER_SKALA, kMillimetres);
    EXPECT_EQ(druck.DRUCKER_GROESSE, 12.0f);
    EXPECT_EQ(druck.DRUCKER_SCHRIFT, "Times New Roman");

    printer.setScaleMode(kTwips);
    printer.font = {"Arial", 8, true, true};
    druck.DRUCKER_ZURUECK();
    EXPECT_EQ(printer.scaleMode(), kMillimetres);
    // The restore resets unit, name, size and bold; the fourth font field keeps the true set just
    // before.
    EXPECT_EQ(printer.font, (store::PrintFont{"Times New Roman", 12, false, true}));

    // The next choice shows the printer chosen; a cancel keeps printer and settings.
    windows.answer = {false, 0};
    druck.DRUCKER_WAHL();
    EXPECT_EQ(windows.shownDeviceLine, druckerZeile(service.list[2]));
    EXPECT_EQ(druck.DRUCK_OK, 0);
    EXPECT_EQ(service.current, 2);
    EXPECT_EQ(druck.DRUCKER_SCHRIFT, "Times New Roman");
}

TEST_F(PrintCoreTest, RichTextFillsItsRectanglesAndTheCallerGoesOnOnItsLastPage) {
    // The fake reports these first characters of the pages the block fills: 0, 120 and 260.
    service.pageStarts = {0, 120, 260};
    const auto document = store::readRtf("{\\rtf1 Praxis Dr. Muster\\par}").document;

    // Switches the printer to twips and sets the offset to 360 twips, which is 6.35 mm.
    druck.DRUCK_RAND();
    EXPECT_EQ(druck.DRUCK_OFFSET_X, 360);
    EXPECT_EQ(printer.scaleMode(), kTwips);
    printer.setCurrentY(0);
    druck.RTF_DRUCK(document, druck.DRUCK_OFFSET_X, 0, 0, 0);

    // From the printable area's left edge and the sheet's top edge to the area's right edge
    // (200 mm wide) and the sheet's bottom edge.
    const store::PrintRect expected{0, -240 / kTwipsPerMillimetre, 200,
                                    297 - 240 / kTwipsPerMillimetre};
    EXPECT_DOUBLE_EQ(druck.kopfBreite(), 200);
    EXPECT_DOUBLE_EQ(service.askedWidth, expected.width());
    EXPECT_DOUBLE_EQ(service.askedHeight, expected.height());
    // The block fills three pages, so the caller's next output lands on page 3.
    EXPECT_EQ(printer.page(), 3);
    printer.setScaleMode(kMillimetres);
    printer.setCurrentY(100);
    printer.print("Rezept");

    const store::PrintJob& job = printer.job();
    ASSERT_EQ(job.pages.size(), 3u);
    // Each page runs from its start to the next start; the last page has no next start and keeps
    // -1.
    const int ranges[3][2] = {{0, 120}, {120, 260}, {260, -1}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(job.pages[i].richTexts.size(), 1u) << i;
        const store::PrintRichText& block = job.pages[i].richTexts[0];
        EXPECT_EQ(*block.document, document);
        EXPECT_EQ(block.blockPage, i);
        EXPECT_EQ(block.firstChar, ranges[i][0]);
        EXPECT_EQ(block.endChar, ranges[i][1]);
        EXPECT_NEAR(block.rect.left, expected.left, 1e-9);
        EXPECT_NEAR(block.rect.top, expected.top, 1e-9);
        EXPECT_NEAR(block.rect.right, expected.right, 1e-9);
        EXPECT_NEAR(block.rect.bottom, expected.bottom, 1e-9);
    }
    // Each new page of the block begins with a blank line; the caller's line is on the last.
    EXPECT_EQ(job.pages[1].texts.size(), 1u);
    // A blank line opens the page, then "Rezept" at y 100.
    ASSERT_EQ(job.pages[2].texts.size(), 2u);
    EXPECT_EQ(job.pages[2].texts[1].text, "Rezept");
    EXPECT_DOUBLE_EQ(job.pages[2].texts[1].y, 100);

    // A right margin further in than the printer's border ends the rectangle there.
    druck.RTF_DRUCK(document, druck.DRUCK_OFFSET_X, 0, 1440, 0);
    // The sheet is 210 mm wide; less the 1440-twip (25.4 mm) margin and the 360-twip (6.35 mm)
    // offset, the rectangle ends at 178.25 mm.
    EXPECT_NEAR(printer.job().pages.back().richTexts.back().rect.right, 210 - 25.4 - 6.35, 1e-9);
}

TEST_F(PrintCoreTest, RichTextPagesWithoutProgressAreNotPrinted) {
    // Start 50 repeats and 40 goes back, so both are skipped: the pages become 0–50, 50–80 and 80
    // to the end.
    service.pageStarts = {0, 50, 50, 40, 80};
    druck.RTF_DRUCK({}, 0, 0, 0, 0);
    ASSERT_EQ(printer.job().pages.size(), 3u);
    EXPECT_EQ(printer.job().pages[1].richTexts[0].endChar, 80);
    EXPECT_EQ(printer.job().pages[2].richTexts[0].firstChar, 80);
}

TEST_F(PrintCoreTest, RunPrintsOnlyAfterAConfirmedChoice) {
    // The output changes bold and the unit, so the test can see whether the run restores them.
    const auto output = [&] {
        log.push_back("output");
        EXPECT_TRUE(common.beschaeftigt());
        printer.font.bold = true;
        printer.setScaleMode(kMillimetres);
        printer.print("Zeile");
    };

    windows.answer = {false, -1};
    EXPECT_FALSE(druck.DRUCKLAUF("Test", output));
    EXPECT_EQ(druck.DRUCK_OK, 0);
    // A cancelled choice ends the run at once: no hourglass, the output never runs, nothing is
    // printed.
    EXPECT_EQ(log, (std::vector<std::string>{"choice"}));
    EXPECT_FALSE(common.beschaeftigt());

    log.clear();
    windows.answer = {true, -1};
    EXPECT_TRUE(druck.DRUCKLAUF("Test", output));
    EXPECT_EQ(druck.DRUCK_OK, 1);
    // The hourglass shows before the output, and the normal cursor returns only after the job is
    // printed.
    EXPECT_EQ(log, (std::vector<std::string>{"choice", "hourglass", "output", "print", "normal"}));
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_FALSE(printer.font.bold); // restored before the end of the document
    EXPECT_EQ(printer.scaleMode(), kTwips);

    // The test prints end without the restore.
    EXPECT_TRUE(druck.DRUCKLAUF("Test", output, RunEnd::NoRestore));
    EXPECT_TRUE(printer.font.bold);

    // While busy, a print command only beeps.
    log.clear();
    // The hold keeps common busy to the end of the test, so any run started now only beeps.
    const store::BusyHold busy(common);
    EXPECT_FALSE(druck.DRUCKLAUF("Test", output));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PrintCoreTest, FailingPrintDropsItsJobAndTheNextStartsAfresh) {
    // The inner lambda copies text, because the caller's argument is a temporary that is gone by
    // the time the run calls the output.
    const auto output = [&](const std::string& text) {
        return [&, text] {
            printer.print(text);
            printer.newPage();
            printer.print(text);
        };
    };

    // The fake service now refuses the job.
    service.printOk = false;
    EXPECT_FALSE(druck.DRUCKLAUF("Test", output("erster")));
    // The service failure becomes error 482, with the printer's name in the text.
    EXPECT_EQ(services.texts(), (std::vector<std::string>{
                                    "Fehler 482 - Der Druck auf HP LaserJet ist fehlgeschlagen"}));
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_EQ(log.back(), "normal");
    EXPECT_FALSE(printer.documentOpen());

    // A failure half-way through the output: nothing of the job reaches the printer.
    service.printOk = true;
    service.printed.clear();
    // A store::Error thrown from the output is shown as "Fehler 53 - text", and the page already
    // begun is dropped.
    EXPECT_FALSE(druck.DRUCKLAUF("Test", [&] {
        printer.print("halb");
        throw store::Error(53, "Datei nicht gefunden");
    }));
    EXPECT_EQ(services.texts().back(), "Fehler 53 - Datei nicht gefunden");
    EXPECT_TRUE(service.printed.empty());
    EXPECT_FALSE(common.beschaeftigt());

    EXPECT_TRUE(druck.DRUCKLAUF("Test", output("zweiter")));
    ASSERT_EQ(service.printed.size(), 1u);
    ASSERT_EQ(service.printed[0].pages.size(), 2u);
    // Only "zweiter" is on the first page: the "halb" text of the failed run did not carry over.
    EXPECT_EQ(service.printed[0].pages[0].texts.size(), 1u);
    EXPECT_EQ(service.printed[0].pages[0].texts[0].text, "zweiter");
    // y 0 shows the failed run left no position behind.
    EXPECT_DOUBLE_EQ(service.printed[0].pages[0].texts[0].y, 0);

    // A PDF that cannot be written names its file.
    service.printOk = false;
    // From here on, runs write to this file instead of the printer.
    printer.setPdfOutput("/tmp/rezept.pdf");
    EXPECT_FALSE(druck.DRUCKLAUF("Test", output("dritter")));
    EXPECT_EQ(service.pdfPaths, (std::vector<std::string>{"/tmp/rezept.pdf"}));
    EXPECT_EQ(services.texts().back(),
              "Fehler 482 - Die PDF-Datei /tmp/rezept.pdf konnte nicht geschrieben werden");
    EXPECT_FALSE(common.beschaeftigt());
}

// Within a run every page goes to the service as soon as the next begins, so the printer holds
// one page whatever the run's length; the documents of a PDF run go into one file, a printer
// gets each document as a job of its own.
TEST_F(PrintCoreTest, RunHandsEachPageOnAsTheNextBegins) {
    for (const bool pdf : {true, false}) {
        SCOPED_TRACE(pdf ? "PDF" : "printer");
        service.printed.clear();
        service.pdfPaths.clear();
        log.clear();
        // The same loop body runs once with a file path and once without one.
        printer.setPdfOutput(pdf ? std::optional<std::string>("/tmp/briefe.pdf") : std::nullopt);
        EXPECT_TRUE(druck.DRUCKLAUF("Serienbriefe", [&] {
            for (const char* brief : {"erster", "zweiter"}) {
                printer.print(brief);
                printer.newPage();
                // newPage has already passed the finished page to the service.
                ASSERT_FALSE(service.printed.empty());
                EXPECT_EQ(service.printed.back().pages.back().texts[0].text, brief);
                EXPECT_EQ(printer.job().pages.size(), 1u);
                printer.print(std::string(brief) + " Seite 2");
                EXPECT_EQ(printer.page(), 2);
                printer.endDoc();
                EXPECT_EQ(service.open, pdf); // the run's file stays open
            }
        }));
        EXPECT_FALSE(service.open);
        if (pdf) {
            EXPECT_EQ(service.pdfPaths, (std::vector<std::string>{"/tmp/briefe.pdf"}));
            ASSERT_EQ(service.printed.size(), 1u);
            // Two documents of two pages each end up as four pages in one file, sent with a single
            // print.
            EXPECT_EQ(service.printed[0].pages.size(), 4u);
            EXPECT_EQ(std::count(log.begin(), log.end(), "print"), 1);
        } else {
            // Without a file, each endDoc sends a job of its own.
            ASSERT_EQ(service.printed.size(), 2u);
            EXPECT_EQ(service.printed[1].pages[1].texts[0].text, "zweiter Seite 2");
            EXPECT_EQ(std::count(log.begin(), log.end(), "print"), 2);
        }
        EXPECT_TRUE(services.messages.empty());
    }
}

// A PDF run whose file fails drops the rest of the run and reports the failure once; a run
// that fails on its way removes the file begun; a printer job dropped is cancelled.
TEST_F(PrintCoreTest, FailingRunsReportOnceAndDropWhatTheyBegan) {
    printer.setPdfOutput("/tmp/mahnungen.pdf");
    // The fake now fails on each page it is handed.
    service.pageOk = false;
    EXPECT_FALSE(druck.DRUCKLAUF("Mahnungen", [&] {
        for (int i = 0; i < 3; ++i) {
            printer.print("Mahnung");
            printer.endDoc();
        }
    }));
    EXPECT_EQ(
        services.texts(),
        (std::vector<std::string>{
            "Fehler 482 - Die PDF-Datei /tmp/mahnungen.pdf konnte nicht geschrieben werden"}));
    EXPECT_EQ(service.pdfPaths.size(), 1u); // not opened again for the later documents

    service.pageOk = true;
    log.clear();
    EXPECT_FALSE(druck.DRUCKLAUF("Mahnungen", [&] {
        printer.print("Mahnung");
        printer.endDoc();
        throw store::Error(53, "Datei nicht gefunden");
    }));
    // The document ended before the throw had opened the file, so the run aborts it exactly once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "abort"), 1);
    EXPECT_FALSE(service.open);

    printer.setPdfOutput(std::nullopt);
    log.clear();
    EXPECT_FALSE(druck.DRUCKLAUF("Liste", [&] {
        printer.print("Seite 1");
        // newPage has already passed page 1 to the service, so the failed run must cancel the job
        // begun.
        printer.newPage();
        throw store::Error(53, "Datei nicht gefunden");
    }));
    EXPECT_EQ(std::count(log.begin(), log.end(), "abort"), 1);
    EXPECT_FALSE(service.open);
}

TEST(PdfDateiName, MadeSafeForAFileName) {
    // Each case is a title and the expected file name: unsafe characters and control bytes become
    // blanks, runs of blanks collapse, blanks and dots are trimmed from the ends, and a title left
    // empty falls back to "Velorin.pdf".
    const std::pair<std::string, std::string> faelle[] = {
        {"Rechnung 125-26 Meier", "Rechnung 125-26 Meier.pdf"},
        {"Mahnungen 13.12.2026", "Mahnungen 13.12.2026.pdf"},
        {"Baldrian", "Baldrian.pdf"},
        {"Johanniskraut/Hypericum", "Johanniskraut Hypericum.pdf"},
        {"a\\b\tc\r\nd", "a b c d.pdf"},
        {"Tee: \"Nerven\" <1|2> *?", "Tee Nerven 1 2.pdf"},
        {"  ..versteckt.  ", "versteckt.pdf"},
        {"Müller  -  Lüdenscheid", "Müller - Lüdenscheid.pdf"},
        {"", "Velorin.pdf"},
        {"/\x01 . ", "Velorin.pdf"},
        {std::string(118, 'x') + "äö", std::string(118, 'x') + "ä.pdf"},
    };
    // In the last case, the 118 x's and ä are kept whole and ö is dropped.
    for (const auto& [titel, name] : faelle)
        EXPECT_EQ(pdfDateiName(titel), name) << titel;
    // A date prints as day.month.year, with two-digit day and month.
    EXPECT_EQ(titelDatum({2026, 12, 13}), "13.12.2026");
}

// The file name offered in the choice dialog comes from the run's title through pdfDateiName.
TEST_F(PrintCoreTest, RunProposesItsTitleToTheChoice) {
    EXPECT_TRUE(druck.DRUCKLAUF("Rechnung 125-26 Meier", [&] { printer.print("x"); }));
    EXPECT_EQ(windows.shownDateiName, "Rechnung 125-26 Meier.pdf");
    EXPECT_TRUE(druck.DRUCKLAUF("Baldrian", [&] { printer.print("x"); }));
    EXPECT_EQ(windows.shownDateiName, "Baldrian.pdf");
}
