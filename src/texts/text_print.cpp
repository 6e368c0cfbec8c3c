/*
 * Prints plain text word-wrapped by print::umbrechen through the shared zeilenDrucken loop.
 * TEXT_FORMAT and HILFE_DRUCKEN differ in width, line limit, font and header position, and
 * HILFE_DRUCKEN also drives the print button under a guard that restores it. The command functions
 * run these and the header test print inside druck.DRUCKLAUF; the test prints pass
 * RunEnd::NoRestore.
 */
#include "texts/text_print.hpp"

#include "print/record_print.hpp"
#include "print/text_wrap.hpp"
#include "store/print_form.hpp"
#include "store/text.hpp"

#include <cmath>
#include <string_view>
#include <vector>

namespace velorin::texts {

namespace {

// The page model both prints share: lines at the left margin, and before a line at the page's
// end a new page with the header and its page number at kopfX, 7 mm, the text going on at 20 mm.
void zeilenDrucken(print::Printer& p, const settings::Options& options, store::Clock& clock,
                   const std::vector<std::string>& zeilen, std::string_view kopf, double kopfX,
                   const std::function<void(std::size_t)>& jeZeile) {
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        clock.yield();
        // jeZeile gets the line number counted from 1.
        if (jeZeile) jeZeile(i + 1);
        // The break is checked before each line, so only a page started here gets a header; the
        // first page has none.
        if (static_cast<float>(p.currentY()) >= print::kSeitenende) {
            p.newPage();
            p.setCurrentX(kopfX);
            p.setCurrentY(print::kKopfzeileY);
            // The header text is followed by the page number, e.g. "   Seite 2".
            p.print(std::string(kopf) + store::printInteger(p.page()));
            p.setCurrentY(print::kTextNachKopfY);
        }
        p.setCurrentX(options.RAND_LINKS_KARTEI);
        // The line ending is removed and the Windows-1252 text converted to UTF-8.
        p.print(store::cp1252ToUtf8(print::ohneZeilenende(zeilen[i])));
    }
}

// Gives the button back its caption and colour however the output ends.
class KnopfZurueck {
  public:
    explicit KnopfZurueck(DruckKnopf& knopf) : knopf_(knopf) {}
    // The destructor restores the button on every exit, exceptions included.
    ~KnopfZurueck() { knopf_.knopfSetzen(kDruckenCaption, kDruckenFarbe); }
    KnopfZurueck(const KnopfZurueck&) = delete;
    KnopfZurueck& operator=(const KnopfZurueck&) = delete;

  private:
    DruckKnopf& knopf_;
};

} // namespace

std::size_t textFormatBreite(double rechterRand) {
    // 720 gives 90, 700 gives 87.5 rounded to 88, and 3 gives 0.375 rounded to 0, which becomes 1.
    const double w = std::round(rechterRand / 8);
    return w < 1 ? 1 : static_cast<std::size_t>(w);
}

void TEXT_FORMAT(print::Printer& p, const settings::Options& options, store::Clock& clock,
                 const std::string& text, double rechterRand) {
    // At most kTextMaxZeilen lines; the clock yields while the text is wrapped.
    const auto zeilen = print::umbrechen(text, textFormatBreite(rechterRand), kTextMaxZeilen,
                                         [&clock] { clock.yield(); });
    p.setScaleMode(print::kMillimetres);
    p.font.name = "Arial";
    p.font.size = 10;
    zeilenDrucken(p, options, clock, zeilen, "   Seite ", 75, {});
}

void HILFE_DRUCKEN(print::Printer& p, const settings::Options& options, store::Clock& clock,
                   DruckKnopf& knopf, const std::string& text) {
    // The guard is made before the first caption change, so every later exit restores the button.
    const KnopfZurueck zurueck(knopf);
    knopf.knopfSetzen("formatieren", kFormatierenFarbe);
    const auto zeilen =
        print::umbrechen(text, kHilfeBreite, kHilfeMaxZeilen, [&clock] { clock.yield(); });
    p.print("");
    p.setScaleMode(print::kMillimetres);
    p.font.name = "Courier New";
    p.font.size = 11;
    // The first page starts at the same height as the text after a header on later pages.
    p.setCurrentY(print::kTextNachKopfY);
    zeilenDrucken(
        p, options, clock, zeilen, "Velo_professional - Seite ", 64,
        [&knopf](std::size_t nr) { knopf.knopfSetzen(std::to_string(nr), kFormatierenFarbe); });
    // Leaves the print position at the origin for whatever prints next.
    p.setCurrentX(0);
    p.setCurrentY(0);
}

bool hilfeDruckbefehl(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                      DruckKnopf& knopf, const std::string& text) {
    return druck.DRUCKLAUF("Hilfe",
                           [&] { HILFE_DRUCKEN(druck.printer, options, clock, knopf, text); });
}

bool kopfTestDruck(print::Druck& druck, const store::RtfDocument& kopf, std::string_view titel) {
    return druck.DRUCKLAUF(
        titel,
        [&] {
            druck.DRUCK_RAND();
            druck.printer.setCurrentY(0);
            // The head is drawn from the printer's left offset, with zero for the other offsets.
            druck.RTF_DRUCK(kopf, druck.DRUCK_OFFSET_X, 0, 0, 0);
        },
        print::RunEnd::NoRestore);
}

bool serienbriefTestDruck(print::Druck& druck, const settings::Options& options,
                          store::Clock& clock, const std::string& text, double rechterRand) {
    return druck.DRUCKLAUF(
        "Serienbrief Probedruck",
        [&] { TEXT_FORMAT(druck.printer, options, clock, text, rechterRand); },
        print::RunEnd::NoRestore);
}

} // namespace velorin::texts
