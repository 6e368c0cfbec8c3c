/*
 * Collects printed text, lines and rich-text blocks on pages in millimetres, converting positions
 * from the current unit, and opens a document lazily with the first output. Outside a run, endDoc
 * moves the collected pages out, resets, hands each page to the service and ends the service's
 * document. Within a run, newPage hands the finished page over at once and reuses its storage, and
 * for a PDF file the service's document stays open across endDoc calls until sammlungSchreiben
 * closes it. A PDF failure within a run only sets laufFehler_, which silences later pages, and is
 * thrown once at the run's end; every other failing service call throws from fehler() at once.
 */
#include "print/printer.hpp"

#include "store/error.hpp"
#include "store/print_form.hpp"

namespace velorin::print {

void Printer::setScaleMode(std::int16_t mode) {
    // Other modes are not in use; they keep the current unit.
    if (mode == kTwips || mode == kMillimetres) scaleMode_ = mode;
}

// Returns at once while a document is open, so print, line, richText and newPage can each call it;
// only the first output after reset sets page 1 with one empty page.
void Printer::begin() {
    if (open_) return;
    open_ = true;
    page_ = 1;
    job_.pages.assign(1, {});
}

void Printer::print(std::string_view text, bool lineEnd) {
    begin();
    // An empty text adds nothing to the page but still moves the position, so print("") makes an
    // empty line.
    if (!text.empty()) job_.pages.back().texts.push_back({x_, y_, font, std::string(text)});
    if (lineEnd) {
        x_ = 0;
        y_ += service_->fontMetrics(font).height;
    } else {
        x_ += service_->textWidth(font, text);
    }
}

void Printer::printNumber(long long value, bool lineEnd) {
    print(store::printInteger(value), lineEnd);
}

void Printer::line(double x1, double y1, double x2, double y2) {
    begin();
    job_.pages.back().lines.push_back({toMm(x1), toMm(y1), toMm(x2), toMm(y2)});
    // The line's end point becomes the print position.
    x_ = toMm(x2);
    y_ = toMm(y2);
}

void Printer::richText(store::PrintRichText block) {
    begin();
    job_.pages.back().richTexts.push_back(std::move(block));
}

void Printer::newPage() {
    begin();
    if (lauf_) {
        // The page goes out; the next one reuses its storage.
        store::PrintPage& page = job_.pages.back();
        seiteAbgeben(page);
        page.texts.clear();
        page.lines.clear();
        page.richTexts.clear();
    } else {
        job_.pages.emplace_back();
    }
    ++page_;
    x_ = 0;
    y_ = 0;
}

void Printer::reset() {
    open_ = false;
    page_ = 1;
    x_ = 0;
    y_ = 0;
    job_ = {};
}

void Printer::fehler() {
    if (pdfPath_)
        throw store::Error(store::kPrinterError,
                           "Die PDF-Datei " + *pdfPath_ + " konnte nicht geschrieben werden");
    std::string device;
    const auto printers = service_->printers();
    const int i = service_->currentPrinter();
    if (i >= 0 && i < static_cast<int>(printers.size())) device = printers[i].device;
    throw store::Error(store::kPrinterError, "Der Druck auf " + device + " ist fehlgeschlagen");
}

void Printer::seiteAbgeben(const store::PrintPage& page) {
    // A run whose PDF file failed drops the rest; the failure is reported once, at its end.
    if (laufFehler_) return;
    if (!dienstOffen_) {
        if (!service_->beginDocument(pdfPath_ ? &*pdfPath_ : nullptr)) {
            // Only within a run for a PDF file is the failure deferred; any other case throws
            // here.
            laufFehler_ = lauf_ && pdfPath_;
            if (!laufFehler_) fehler();
            return;
        }
        dienstOffen_ = true;
    }
    if (!service_->addPage(page)) {
        dienstOffen_ = false;
        laufFehler_ = lauf_ && pdfPath_;
        if (!laufFehler_) fehler();
    }
}

void Printer::dokumentBeenden() {
    if (!dienstOffen_) return;
    dienstOffen_ = false;
    if (!service_->endDocument()) fehler();
    // fehler() throws when endDocument fails, so the callback runs only for a file closed without
    // failure.
    if (pdfPath_ && pdfGeschrieben_) pdfGeschrieben_(*pdfPath_);
}

void Printer::endDoc() {
    if (!open_) return;
    // The job is moved out and the printer reset before any page is handed over, so a throw from
    // seiteAbgeben leaves no document open and the next output begins a new one.
    store::PrintJob job = std::move(job_);
    reset();
    for (const store::PrintPage& page : job.pages)
        seiteAbgeben(page);
    // The documents of a PDF run stay in the one file until the run ends.
    if (!(lauf_ && pdfPath_)) dokumentBeenden();
}

void Printer::killDoc() {
    reset();
    // Pages already in a run's PDF file stay there; a printer job begun is cancelled.
    if (dienstOffen_ && !(lauf_ && pdfPath_)) {
        service_->abortDocument();
        dienstOffen_ = false;
    }
}

void Printer::sammelnBeginnen() {
    // Any run left over is dropped first, aborting a service document still open.
    sammlungVerwerfen();
    lauf_ = true;
}

void Printer::sammlungSchreiben() {
    const bool fehlgeschlagen = laufFehler_;
    lauf_ = false;
    laufFehler_ = false;
    if (fehlgeschlagen) {
        if (pdfPath_) fehler();
        return;
    }
    dokumentBeenden();
}

void Printer::sammlungVerwerfen() {
    lauf_ = false;
    laufFehler_ = false;
    if (dienstOffen_) {
        service_->abortDocument();
        dienstOffen_ = false;
    }
}

} // namespace velorin::print
