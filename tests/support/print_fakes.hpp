// Test doubles of the print core: a printer service with fixed metrics that keeps the jobs it
// was given, a printer choice and busy pointer that answer as told and log what they did, and
// a record store on a card in memory for the record prints.
#pragma once

#include "print/print_run.hpp"
#include "print/printer.hpp"
#include "settings/settings.hpp"
#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/print_job.hpp"
#include "store/record_store.hpp"
#include "support/fakes.hpp"
#include "support/store_access.hpp"

#include <functional>
#include <string>
#include <vector>

namespace velorin::test {

// Fixed metrics: a line is half the point size in millimetres (or fixedLineHeight when it is
// above 0), a character 2 mm wide; the printable area starts 360 twips right and 240 twips
// down.
class FakePrinterService : public store::PrinterService {
  public:
    std::vector<store::PrinterInfo> printers() override { return list; }
    int currentPrinter() override { return current; }
    void setCurrentPrinter(int index) override { current = index; }
    store::PageGeometry pageGeometry() override { return geometry; }
    store::FontMetrics fontMetrics(const store::PrintFont& font) override {
        const double height = fixedLineHeight > 0 ? fixedLineHeight : font.size * 0.5;
        return {height, height * 0.8};
    }
    double textWidth(const store::PrintFont&, std::string_view text) override {
        return 2.0 * static_cast<double>(text.size());
    }
    std::vector<int> richTextPages(const store::RtfDocument&, double width,
                                   double height) override {
        askedWidth = width;
        askedHeight = height;
        return pageStarts;
    }
    // Each document becomes a job of printed as its pages come; its end answers printOk.
    bool beginDocument(const std::string* pdfPath) override {
        if (pdfPath) pdfPaths.push_back(*pdfPath);
        printed.emplace_back();
        open = true;
        return true;
    }
    bool addPage(const store::PrintPage& page) override {
        if (beiSeite) beiSeite();
        if (!pageOk) {
            open = false;
            return false;
        }
        printed.back().pages.push_back(page);
        return true;
    }
    bool endDocument() override {
        if (log) log->push_back("print");
        open = false;
        return printOk;
    }
    void abortDocument() override {
        if (log) log->push_back("abort");
        open = false;
    }

    std::vector<store::PrinterInfo> list{
        {"HP LaserJet", "LPT1:"}, {"Fax", "FAX:"}, {"Etikettendrucker", "USB001"}};
    int current = 0;
    store::PageGeometry geometry{210, 297, 200, 290, 6.35, 240 / print::kTwipsPerMillimetre};
    double fixedLineHeight = 0;
    std::vector<int> pageStarts{0};
    double askedWidth = 0;
    double askedHeight = 0;
    bool printOk = true; // the answer of a document's end
    bool pageOk = true;  // the answer of each page
    std::vector<store::PrintJob> printed;
    std::vector<std::string> pdfPaths;
    bool open = false; // a document is open
    std::vector<std::string>* log = nullptr;
    std::function<void()> beiSeite; // runs at each page, as it comes
};

// The choice and the pointer record what they were asked into one log.
class FakeWindows : public print::PrinterChoice, public store::BusyPointer {
  public:
    print::ChoiceAnswer choose(const std::string& deviceLine, const std::vector<std::string>& rows,
                               const std::string& dateiName) override {
        if (log) log->push_back("choice");
        shownDateiName = dateiName;
        shownDeviceLine = deviceLine;
        shownRows = rows;
        return answer;
    }
    void setBusy(bool an) override {
        if (log) log->push_back(an ? "hourglass" : "normal");
    }

    print::ChoiceAnswer answer{true, -1};
    std::string shownDeviceLine;
    std::string shownDateiName;
    std::vector<std::string> shownRows;
    std::vector<std::string>* log = nullptr;
};

// What a record print reads: the record store on a card in memory, and the options.
struct RecordCardBench : DiensteMitCommon {
    store::Database db;
    store::MemoryCard card;
    store::MemoryPicker picker;
    settings::Options options;

    store::RecordStore records() { return test::satzspeicher(common, db, card, picker); }
};

} // namespace velorin::test
