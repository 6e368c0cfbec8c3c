#include "print/printer.hpp"

#include "store/error.hpp"
#include "store/print_form.hpp"

namespace velorin::print {

void Printer::setScaleMode(std::int16_t mode) {
    // Other modes are not in use; they keep the current unit.
    if (mode == kTwips || mode == kMillimetres) scaleMode_ = mode;
}

void Printer::begin() {
    if (open_) return;
    open_ = true;
    page_ = 1;
    job_.pages.assign(1, {});
}

void Printer::print(std::string_view text, bool lineEnd) {
    begin();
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
    x_ = toMm(x2);
    y_ = toMm(y2);
}

void Printer::richText(store::PrintRichText block) {
    begin();
    job_.pages.back().richTexts.push_back(std::move(block));
}

void Printer::newPage() {
    begin();
    job_.pages.emplace_back();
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

void Printer::pdfSchreiben(const store::PrintJob& job) {
    if (!service_->writePdf(job, *pdfPath_))
        throw store::Error(store::kPrinterError,
                           "Die PDF-Datei " + *pdfPath_ + " konnte nicht geschrieben werden");
    if (pdfGeschrieben_) pdfGeschrieben_(*pdfPath_);
}

void Printer::endDoc() {
    if (!open_) return;
    store::PrintJob job = std::move(job_);
    reset();
    if (pdfPath_ && sammeln_) {
        for (auto& page : job.pages)
            sammlung_.pages.push_back(std::move(page));
        return;
    }
    if (pdfPath_) {
        pdfSchreiben(job);
        return;
    }
    if (!service_->print(job)) {
        std::string device;
        const auto printers = service_->printers();
        const int i = service_->currentPrinter();
        if (i >= 0 && i < static_cast<int>(printers.size())) device = printers[i].device;
        throw store::Error(store::kPrinterError, "Der Druck auf " + device + " ist fehlgeschlagen");
    }
}

void Printer::killDoc() {
    reset();
}

void Printer::sammelnBeginnen() {
    sammeln_ = true;
    sammlung_ = {};
}

void Printer::sammlungSchreiben() {
    const store::PrintJob job = std::move(sammlung_);
    sammlungVerwerfen();
    if (pdfPath_ && !job.pages.empty()) pdfSchreiben(job);
}

void Printer::sammlungVerwerfen() {
    sammeln_ = false;
    sammlung_ = {};
}

} // namespace velorin::print
