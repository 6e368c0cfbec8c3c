// DRUCK_KARTEI: the patient card on paper. A title line, the personal data as rows of a label
// and a value, then the notes word-wrapped over as many pages as they need, each page after
// the first headed with the patient's name and the page number.
#pragma once

#include "print/print_run.hpp"
#include "settings/settings.hpp"
#include "store/services.hpp"

#include <cstddef>
#include <string>

namespace velorin::patients {

inline constexpr std::size_t kKarteiBreite = 72;      // the notes' wrap width
inline constexpr std::size_t kKarteiMaxZeilen = 2000; // more notes lines are not printed
inline constexpr double kKarteiWertAbstand = 28;      // mm from the label to the value column

// The card's boxes exactly as they stand, stored or not (Windows-1252); the notes as plain
// text with CR LF.
struct KartenInhalt {
    std::string name, vorname, geschlecht, strasse, wohnort, kasse, gebdat, telefonp, telefond,
        bearzt, medikam, cave1, cave2, diag1, diag2;
    std::string notizen;
};

// Prints the card as one complete document: opening, title, the field section, the notes,
// the printer's settings restored and the document ended. Expects a confirmed printer choice;
// a failing print throws (the print core's run reports it). Yields to the window system after
// every wrapped line and before every printed line.
void DRUCK_KARTEI(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                  const std::string& programmTitel, const KartenInhalt& karte);

// "&Drucken" in the card view: the print core's run (busy guard, printer choice, hourglass,
// failure report) around DRUCK_KARTEI. True when the card was printed.
bool karteDrucken(print::Druck& druck, const settings::Options& options, store::Clock& clock,
                  const std::string& programmTitel, const KartenInhalt& karte);

} // namespace velorin::patients
