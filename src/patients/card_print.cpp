#include "patients/card_print.hpp"

#include "print/record_print.hpp"
#include "print/text_wrap.hpp"
#include "store/text.hpp"

#include <utility>
#include <vector>

namespace velorin::patients {

namespace {

// A row of the field section: label, value and the empty lines after it.
struct Zeile {
    std::string label; // Windows-1252
    const std::string* wert;
    int leerzeilen;
};

std::string utf8(std::string_view cp1252) {
    return store::cp1252ToUtf8(cp1252);
}

} // namespace

void DRUCK_KARTEI(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                  const std::string& programmTitel, const KartenInhalt& k) {
    print::Printer& p = druck.printer;
    const double links = options.RAND_LINKS_KARTEI;
    const std::string geschlecht =
        store::trimBlanks(k.geschlecht) == "W" ? "weiblich" : "m\xE4nnlich";

    // A blank line at the printer's initial position, unit and font begins the document.
    p.print(" ");
    p.setScaleMode(print::kMillimetres);
    p.font = {"Arial", 8, false, false};
    p.setCurrentX(links);
    p.setCurrentY(0);
    p.print(utf8(programmTitel));

    // The field section: every row, empty or not, and no page break inside it.
    const Zeile zeilen[] = {
        {"NAME", &k.name, 1},
        {"VORNAME", &k.vorname, 1},
        {"GESCHLECHT", &geschlecht, 1},
        {"STRASSE", &k.strasse, 1},
        {"WOHNORT", &k.wohnort, 1},
        {"KRANKENKASSE", &k.kasse, 1},
        {"GEBURTSDATUM", &k.gebdat, 1},
        {"TELEFON PRIVAT", &k.telefonp, 1},
        {"TELEFON DNSTL", &k.telefond, 1},
        {options.BERUF_FELD == 1 ? "BERUF" : "BEHANDL. ARZT", &k.bearzt, 1},
        {"PAT. NUMMER", &k.medikam, 2},
        {"CAVE", &k.cave1, 0},
        {std::string(4, ' '), &k.cave2, 1},
        {"DAUERDIAGNOSE", &k.diag1, 0},
        {std::string(13, ' '), &k.diag2, 2},
    };
    print::feldbereichBeginnen(p, options.RAND_OBEN_DATEN);
    for (const Zeile& z : zeilen) {
        p.setCurrentX(links);
        p.print(utf8(z.label), false);
        p.setCurrentX(links + kKarteiWertAbstand);
        p.print(utf8(*z.wert));
        for (int i = 0; i < z.leerzeilen; ++i)
            p.print("");
    }

    // The notes, wrapped, with the page rule and header of the record prints.
    const auto weiter = [&clock] { clock.yield(); };
    const std::vector<std::string> notizen =
        print::umbrechen(k.notizen, kKarteiBreite, kKarteiMaxZeilen, weiter);
    p.font = {"Courier New", 10, false, false};
    print::seitenweiseDrucken(
        p, notizen, links,
        utf8(store::trimBlanks(k.name) + ", " + store::trimBlanks(k.vorname) + " - Seite "),
        weiter);

    druck.DRUCKER_ZURUECK();
    p.endDoc();
}

bool karteDrucken(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                  const std::string& programmTitel, const KartenInhalt& karte) {
    return druck.DRUCKLAUF(
        utf8("Karteikarte " + store::trimBlanks(karte.name) + " " + store::trimBlanks(karte.vorname)),
        [&] { DRUCK_KARTEI(druck, options, clock, programmTitel, karte); });
}

} // namespace velorin::patients
