// The printer as the print commands use it: a print position in the current unit, a font,
// printing with or without a line end, new pages and the end of the document. Outside a run it
// collects the document and hands it to the printer service at its end; within a run each page
// goes to the service as soon as the next one begins, so a run of any length holds one page.
#pragma once

#include "store/print_job.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::print {

// Units of positions, numbered as the classic scale modes.
enum ScaleMode : std::int16_t { kTwips = 1, kMillimetres = 6 };

inline constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;

class Printer {
  public:
    explicit Printer(store::PrinterService& service) : service_(&service) {}

    store::PrinterService& service() { return *service_; }

    std::int16_t scaleMode() const { return scaleMode_; }
    void setScaleMode(std::int16_t mode);

    // The print position in the current unit.
    double currentX() const { return fromMm(x_); }
    double currentY() const { return fromMm(y_); }
    void setCurrentX(double x) { x_ = toMm(x); }
    void setCurrentY(double y) { y_ = toMm(y); }

    store::PrintFont font;

    // Prints text at the print position. With a line end the position goes to the start of
    // the next line (one line height of the font down); without, it moves right by the
    // text's width. The first output begins the document and its first page.
    void print(std::string_view text, bool lineEnd = true);
    // A number as a number prints with a blank in the sign's place and a blank after it.
    void printNumber(long long value, bool lineEnd = true);
    // A line from x1, y1 to x2, y2 in the current unit.
    void line(double x1, double y1, double x2, double y2);
    // Adds a page's share of a rich-text block (rectangle in millimetres) to the current page.
    void richText(store::PrintRichText block);

    // Ends the current page and begins the next; the print position goes to 0, 0.
    void newPage();
    // The number of the current page, from 1.
    int page() const { return page_; }
    bool documentOpen() const { return open_; }

    // Where the next document goes: the current printer, or a PDF file; the service lays it
    // out for that page.
    void setPdfOutput(std::optional<std::string> path) {
        service_->setPdfOutput(path.has_value());
        pdfPath_ = std::move(path);
    }

    // Runs with the path of every PDF file written whole.
    void setPdfGeschrieben(std::function<void(const std::string& path)> geschrieben) {
        pdfGeschrieben_ = std::move(geschrieben);
    }
    bool pdfOutput() const { return pdfPath_.has_value(); }

    // Ends the document and hands it to the service. A failing output throws error 482; the
    // document is dropped either way, and the next output begins a new one.
    void endDoc();
    // Drops the document, or within a run the part not yet handed to the service; a printer
    // job begun is cancelled.
    void killDoc();

    // A run that makes one document after another (a letter per patient): between
    // sammelnBeginnen() and sammlungSchreiben() every page goes to the service as it is
    // finished. The documents of a run for a PDF file go into that one file, one after the
    // other; it is opened with the run's first page and closed by sammlungSchreiben(), which
    // throws error 482 when it could not be written (once for the run: after a failure the
    // rest of the run is dropped) and writes nothing when no page was made. A printer gets
    // each document as a job of its own, and a failing job throws as it fails.
    // sammlungVerwerfen() drops the run; a PDF file begun is removed.
    void sammelnBeginnen();
    void sammlungSchreiben();
    void sammlungVerwerfen();

    // The pages of the document not yet handed to the service (within a run the current one).
    const store::PrintJob& job() const { return job_; }

  private:
    double toMm(double v) const { return scaleMode_ == kTwips ? v / kTwipsPerMillimetre : v; }
    double fromMm(double v) const { return scaleMode_ == kTwips ? v * kTwipsPerMillimetre : v; }
    void begin();
    void reset();
    // Hands one page to the service, opening its document first.
    void seiteAbgeben(const store::PrintPage& page);
    // Ends the service's document.
    void dokumentBeenden();
    [[noreturn]] void fehler();

    store::PrinterService* service_;
    std::int16_t scaleMode_ = kTwips;
    double x_ = 0; // millimetres
    double y_ = 0;
    bool open_ = false;
    int page_ = 1;
    store::PrintJob job_;
    std::optional<std::string> pdfPath_;
    std::function<void(const std::string&)> pdfGeschrieben_;
    bool lauf_ = false;         // within a run
    bool dienstOffen_ = false;  // the service holds an open document
    bool laufFehler_ = false;   // the run's PDF file failed; the rest of the run is dropped
};

} // namespace velorin::print
