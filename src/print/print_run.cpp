#include "print/print_run.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

namespace velorin::print {

std::string druckerZeile(const store::PrinterInfo& printer) {
    std::string row = printer.device;
    if (row.size() < 33)
        row.resize(33, ' ');
    else
        row += ' '; // a longer name stays whole, the port one blank behind it
    return row + printer.port;
}

std::string pdfDateiName(std::string_view titel) {
    std::string name;
    for (const char c : titel) {
        const auto u = static_cast<unsigned char>(c);
        // Path separators and what other systems refuse in a file name.
        const bool leer = u < 0x20 || u == 0x7F || c == ' ' ||
                          std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        if (!leer)
            name += c;
        else if (!name.empty() && name.back() != ' ')
            name += ' ';
    }
    // No hidden file, no name ending in a point or blank.
    const auto rand = [](char c) { return c == ' ' || c == '.'; };
    while (!name.empty() && rand(name.back()))
        name.pop_back();
    std::size_t anfang = 0;
    while (anfang < name.size() && rand(name[anfang]))
        ++anfang;
    name.erase(0, anfang);
    if (name.size() > 120) {
        // Cut between UTF-8 characters.
        std::size_t n = 120;
        while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
            --n;
        name.resize(n);
        while (!name.empty() && rand(name.back()))
            name.pop_back();
    }
    if (name.empty()) name = "Velorin";
    return name + ".pdf";
}

std::string titelDatum(const store::CalendarDate& datum) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", datum.day, datum.month, datum.year);
    return text;
}

void Druck::DRUCKER_WAHL() {
    DRUCK_OK = 0;
    auto& service = printer.service();
    const auto printers = service.printers();
    std::vector<std::string> rows;
    for (const auto& p : printers)
        rows.push_back(druckerZeile(p));
    const int current = service.currentPrinter();
    const std::string deviceLine =
        current >= 0 && current < static_cast<int>(rows.size()) ? rows[current] : std::string();
    const ChoiceAnswer answer = choice_->choose(deviceLine, rows, pdfDateiName(DRUCK_TITEL));
    if (!answer.confirmed) return;
    if (answer.row >= 0 && answer.row < static_cast<int>(rows.size()))
        service.setCurrentPrinter(answer.row);
    DRUCK_OK = 1;
    DRUCKER_MERKEN();
}

void Druck::DRUCKER_MERKEN() {
    DRUCKER_SKALA = printer.scaleMode();
    DRUCKER_GROESSE = static_cast<float>(printer.font.size);
    DRUCKER_SCHRIFT = printer.font.name;
}

void Druck::DRUCKER_ZURUECK() {
    printer.setScaleMode(DRUCKER_SKALA);
    printer.font.size = DRUCKER_GROESSE;
    printer.font.name = DRUCKER_SCHRIFT;
    printer.font.bold = false;
}

void Druck::SPOOLER_WARTEN(double seconds) {
    if (printer.pdfOutput()) {
        // Once a job: the run's own progress is not asked here, so that it is not used up
        // between two cards.
        common_->clock->yield();
    } else {
        common_->WARTEN(seconds);
    }
}

void Druck::DRUCK_RAND() {
    printer.print(" ");
    printer.setScaleMode(kTwips);
    const store::PageGeometry g = printer.service().pageGeometry();
    DRUCK_OFFSET_X = static_cast<std::int32_t>(std::lround(g.offsetX * kTwipsPerMillimetre));
}

namespace {

// The rich text's rectangle in millimetres from the printable area's top-left corner, for
// left, top (twips from the sheet's left and top edges) and right, bottom (twips from its
// right and bottom edges); the area's offsets are taken in whole twips. It ends at the
// printable area's right edge at the latest: a line set flush right or centred there stands
// whole on the paper, where the sheet's edge would put it under the printer's border.
store::PrintRect kopfRechteck(const store::PageGeometry& g, double left, double top, double right,
                              double bottom) {
    const double ox = std::round(g.offsetX * kTwipsPerMillimetre);
    const double oy = std::round(g.offsetY * kTwipsPerMillimetre);
    const double sheetWidth = g.sheetWidth * kTwipsPerMillimetre;
    const double sheetHeight = g.sheetHeight * kTwipsPerMillimetre;
    const double areaRight = ox + g.areaWidth * kTwipsPerMillimetre;
    return {(left - ox) / kTwipsPerMillimetre, (top - oy) / kTwipsPerMillimetre,
            (std::min(sheetWidth - right, areaRight) - ox) / kTwipsPerMillimetre,
            (sheetHeight - bottom - oy) / kTwipsPerMillimetre};
}

} // namespace

double Druck::kopfBreite() {
    const store::PageGeometry g = printer.service().pageGeometry();
    const double links = std::round(g.offsetX * kTwipsPerMillimetre);
    return kopfRechteck(g, links, 0, 0, 0).width();
}

void Druck::RTF_DRUCK(const store::RtfDocument& document, std::int32_t left, double top,
                      double right, double bottom) {
    printer.print(" ");
    printer.setScaleMode(kTwips);
    auto& service = printer.service();
    const store::PrintRect rect = kopfRechteck(service.pageGeometry(), left, top, right, bottom);

    const auto shared = std::make_shared<const store::RtfDocument>(document);
    std::vector<int> starts = service.richTextPages(document, rect.width(), rect.height());
    // A page that lays out no further character is dropped: the block cannot loop.
    std::vector<int> pages{0};
    for (int s : starts)
        if (s > pages.back()) pages.push_back(s);
    starts = std::move(pages);
    // One page per laid-out page: the count is fixed before printing, so the loop ends.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (i > 0) {
            printer.newPage();
            printer.print(" ");
        }
        const int end = i + 1 < starts.size() ? starts[i + 1] : -1;
        printer.richText({shared, rect, static_cast<int>(i), starts[i], end});
    }
}

bool Druck::DRUCKLAUF(std::string_view titel, const std::function<void()>& output, RunEnd end) {
    if (common_->beschaeftigt()) {
        common_->sound->beep();
        return false;
    }
    const store::BusyHold busy(*common_);
    DRUCK_TITEL = titel;
    DRUCKER_WAHL();
    if (DRUCK_OK != 1) return false;
    pointer_->setBusy(true);
    try {
        // A document left open by an earlier failure does not carry over into this one.
        printer.killDoc();
        // The documents of one run go into one PDF file.
        printer.sammelnBeginnen();
        output();
        if (end == RunEnd::Restore) DRUCKER_ZURUECK();
        printer.endDoc();
        printer.sammlungSchreiben();
    } catch (const std::exception& e) {
        printer.killDoc();
        printer.sammlungVerwerfen();
        pointer_->setBusy(false);
        common_->FEHLER_MELDUNG(e);
        return false;
    }
    pointer_->setBusy(false);
    return true;
}

} // namespace velorin::print
