// The hover texts of the cards' command bars and of the picker's controls, as pure functions of
// the card state: the record card's 27 bar buttons (both pages), the disease card's ten buttons,
// and the picker's status-line texts. Texts are UTF-8; a record name in them is converted from
// Windows-1252. An empty text means the rule found no case.
#pragma once

#include "cards/record_card.hpp"

#include <cstdint>
#include <string>

namespace velorin::settings {
struct Options;
}
namespace velorin::store {
struct Database;
}

namespace velorin::cards {

// The role of a record-card bar button; page 1 and page 2 number them differently.
enum class Leistenknopf {
    Eins,           // SSCommand1 / SSCommand1: new choice or back (rule A)
    Speichern,      // SSCommand2 / SSCommand2 (rule B)
    Ueberschreiben, // SSCommand3 / SSCommand7 (rule C)
    Loeschen,       // SSCommand4 / SSCommand3
    Seite,          // SSCommand5 / SSCommand6
    Anlegen,        // SSCommand6 / SSCommand8
    Hauptmenue,     // SSCommand7 / SSCommand9
    Drucken,        // SSCommand8 / SSCommand4 (rule D)
    Umschalten,     // SSCommand9 / SSCommand5 (rule E)
    Weiter,         // SSCommand10 / SSCommand10
    Merken,         // SSCommand11 / SSCommand11
    Vergessen,      // SSCommand12 / SSCommand12 (rule F)
    Namen,          // SSCommand13 on page 1 only (rule G)
    Foto,           // SSCommand14 / SSCommand14 (rule H)
};

// The role of bar button k of a page; false when the page has no such button.
bool leistenknopf(Karte seite, int k, Leistenknopf& rolle);

// The text of a record-card bar button on a page, by the kind and set of the card's own record
// (store::kartenArt), whatever another step left in force. Rule F refreshes MERK_NAME,
// MERKLISTE_TITEL and, for a drug, NAMEN_SPRACHE, as MERK_NAME_SETZEN does.
std::string leistenText(Leistenknopf rolle, Karte seite, store::Database& db,
                        std::int16_t inMerkliste, const settings::Options& o,
                        RecordCardState& karte);

// The disease card's button k (1 to 10).
std::string krankheitText(int k, std::int16_t vonKartei, std::int16_t fotoAn);

// The picker's controls.
enum class Pickersteuer { Command1, Command2, Command3, Command4, List1, Text1 };
// The status-line text of a picker control; empty: the control writes nothing (Command1 while
// a look-up hint is held, Text1 for another kind).
std::string pickerText(Pickersteuer steuer, const store::Database& db, std::int16_t hinweisHalten);

} // namespace velorin::cards
