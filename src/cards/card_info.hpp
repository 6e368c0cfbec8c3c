// Page 1's Info menu and the clipboard texts of the cards: the menu's captions by set and kind,
// the record copy and the name copy of a recipe or finished medicine, the copy of page 2's and
// the disease card's long text; and the look-up of marked text in another database with its
// messages. The window puts the texts on the platform's clipboard; the look-up's switching is
// the record store's sequence C, which the caller hands in.
#pragma once

#include "cards/card_commands.hpp"
#include "cards/record_card.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velorin::store {
struct CardRecord;
struct Database;
} // namespace velorin::store

namespace velorin::cards {

// The captions of mInfo as it opens (UTF-8), by the kind and set of the record card's own record
// (store::kartenArt), whatever another step left in force.
struct InfoMenue {
    std::string mDatKopier;
    std::string mNurName;
    std::string mInfoLaden;
    std::string mSuchRez;
    std::string mSuchDrog;
    std::string mSuchArzn;
    bool operator==(const InfoMenue&) const = default;
};
InfoMenue INFO_MENUE(const store::Database& db);
// Whether the copy entries (mDatKopier, mNurName) are enabled as a box of page 1 is pressed:
// for every kind of the card's own record but drugs.
bool kopierEintraege(const store::Database& db);

// The record copy of a recipe (kind 2) or finished medicine (kind 3) from page 1's boxes as
// shown: the name, a rule of underscores as long as the longest trimmed line, an empty line,
// then each non-empty line of 8 to 18 (to 15 for finished medicines) untrimmed; every line ended
// by CR LF. Nothing for other kinds. Windows-1252.
std::optional<std::string> DATENSATZ_KOPIE(std::int16_t dbArt, const store::CardRecord& card);
// The name copy: the record card's field 1, trimmed, as read or filled, as last saved or as last
// taken from the screen by a print or a record copy; nothing for a drug card.
std::optional<std::string> NAMEN_KOPIE(const store::Database& db);
// "Kopieren" of a long text: page 2 copies a selection that is not blanks only, the disease
// card any selection that is not empty.
std::optional<std::string> LANGTEXT_KOPIE(Karte karte, const std::string& auswahl);

// The messages of the look-up for kind 1, 2 or 3 in the active set (UTF-8): nothing marked,
// and the name (the marked first line, Windows-1252) not found.
std::string vollinfoLeerMeldung(std::int16_t ziel, const store::Database& db);
std::string vollinfoNichtGefundenMeldung(std::int16_t ziel, const store::Database& db,
                                         const std::string& name);

// Sequence C: switches to kind ziel and shows the record of the marked text; true when found.
using VollinfoSequenz =
    std::function<bool(std::int16_t ziel, const std::string& markiert, const std::string& leer,
                       const std::string& nichtGefunden)>;

// What the look-up does around sequence C on the card's windows.
class VollinfoFenster {
  public:
    virtual ~VollinfoFenster() = default;
    virtual void text27Verbergen() = 0;
    virtual void fortschrittVerbergen() = 0;
    virtual void namensFokus() = 0; // page 1's box 1
    // Colours back to black on page 1, then page 2, and the search words coloured again.
    virtual void suchworteNeu() = 0;
    // The photos of both pages hidden.
    virtual void fotosAus() = 0;
    virtual void yield() = 0;
};

// A look-up of the marked text (LadeInfo, its first line) in kind ziel: sequence C with the
// messages of the target and set; after a hit the card is in name mode without count box and
// progress bar, and the search words are coloured again when it came from a search or the list.
// LadeInfo is emptied and the photos hidden after every look-up.
void VOLLINFO(std::int16_t ziel, RecordCardState& karte, const store::Database& db,
              const VollinfoSequenz& sequenzC, VollinfoFenster& fenster);

} // namespace velorin::cards
