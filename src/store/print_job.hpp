// Print jobs as data and the printer service the desktop implements: the core lays pages out
// as text runs, lines and rich-text blocks; the platform renders them on a printer or into a
// PDF file. Positions and sizes are millimetres from the top-left corner of the printable
// area.
#pragma once

#include "store/rtf.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::store {

// A font as requested; the job keeps the name even when the printer substitutes another.
struct PrintFont {
    std::string name = "Arial";
    double size = 10; // points
    bool bold = false;
    bool underline = false;
    bool operator==(const PrintFont&) const = default;
};

// A run of text whose line box has its top-left corner at x, y (the baseline lies the
// font's ascent below y).
struct PrintText {
    double x = 0;
    double y = 0;
    PrintFont font;
    std::string text; // UTF-8
    bool operator==(const PrintText&) const = default;
};

struct PrintLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double width = 0.2;
    bool operator==(const PrintLine&) const = default;
};

struct PrintRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool operator==(const PrintRect&) const = default;
};

// One page's share of a rich-text block: the characters from firstChar up to endChar
// (exclusive, -1 for the end of the text), laid out in rect as the service laid them out.
struct PrintRichText {
    std::shared_ptr<const RtfDocument> document;
    PrintRect rect;
    int blockPage = 0; // the page of the block, from 0
    int firstChar = 0;
    int endChar = -1;
};

struct PrintPage {
    std::vector<PrintText> texts;
    std::vector<PrintLine> lines;
    std::vector<PrintRichText> richTexts;
};

struct PrintJob {
    std::vector<PrintPage> pages;
};

// A printer of the system.
struct PrinterInfo {
    std::string device;
    std::string port;
    bool operator==(const PrinterInfo&) const = default;
};

// The current printer's paper in millimetres: the whole sheet, the printable area and the
// area's offset from the sheet's top-left corner.
struct PageGeometry {
    double sheetWidth = 210;
    double sheetHeight = 297;
    double areaWidth = 200;
    double areaHeight = 287;
    double offsetX = 5;
    double offsetY = 5;
};

// The PDF file's printable area lies this far (1/6 inch, in millimetres) inside every edge of
// its A4 sheet.
inline constexpr double kPdfRand = 25.4 / 6;

// Line metrics of a font on the current printer, in millimetres.
struct FontMetrics {
    double height = 0; // from one line's top to the next
    double ascent = 0; // from the line's top to the baseline
};

class PrinterService {
  public:
    virtual ~PrinterService() = default;
    // The system's printers in the system's order.
    virtual std::vector<PrinterInfo> printers() = 0;
    // Index of the current printer in printers(); -1 when there is none.
    virtual int currentPrinter() = 0;
    virtual void setCurrentPrinter(int index) = 0;
    // Whether the jobs go into a PDF file: the page geometry and the metrics are then those of
    // the PDF page, whatever printer is current.
    virtual void setPdfOutput(bool pdf) { (void)pdf; }
    virtual PageGeometry pageGeometry() = 0;
    virtual FontMetrics fontMetrics(const PrintFont& font) = 0;
    virtual double textWidth(const PrintFont& font, std::string_view text) = 0;
    // Lays the rich text out in pages of width x height millimetres and returns the first
    // character of each page: at least one page, first entry 0, strictly rising.
    virtual std::vector<int> richTextPages(const RtfDocument& document, double width,
                                           double height) = 0;
    // A document handed over page by page, so that no run is held whole: opened on the
    // current printer (pdfPath null) or into a PDF file at *pdfPath, each page rendered as it
    // comes, then ended. Each returns false when the printer or the file cannot be opened, a
    // page fails or the end fails; the document is then dropped. abortDocument() drops an
    // open document; a PDF file begun is removed, for a partly written file is no document.
    virtual bool beginDocument(const std::string* pdfPath) = 0;
    virtual bool addPage(const PrintPage& page) = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;

    // The whole job on the current printer, or into a PDF file at path.
    bool print(const PrintJob& job) { return render(job, nullptr); }
    bool writePdf(const PrintJob& job, const std::string& path) { return render(job, &path); }

  private:
    bool render(const PrintJob& job, const std::string* pdfPath) {
        if (!beginDocument(pdfPath)) return false;
        for (const PrintPage& page : job.pages)
            if (!addPage(page)) {
                abortDocument();
                return false;
            }
        return endDocument();
    }
};

} // namespace velorin::store
