// The record card's buttons for search hits and the note list on both pages: "&Weiter >>",
// "<< &Zurück", "&Merken" and "&Vergessen", the removal of a record from the note list, the
// name and list word of the note-list messages, and the page switch with its note-list colours.
// The windows carry out what these decide through the card's window interfaces.
#pragma once

#include "cards/card_commands.hpp"
#include "cards/record_card.hpp"

#include <string>

namespace velorin::search {
class TrefferkartenFenster;
class SearchRun;
struct SearchState;
} // namespace velorin::search
namespace velorin::settings {
struct Options;
}
namespace velorin::store {
struct Common;
struct Database;
class RecordStore;
} // namespace velorin::store

namespace velorin::cards {

// What the buttons work on: the program's common state and database, the record store, the
// search with its run, the card's windows (photos, colours, bubble, focus), page 1's progress
// bar and count box, both pages' note-list colours, and the steps of the windows around the
// card (the hourglass).
struct Trefferkontext {
    store::Common& common;
    store::Database& db;
    store::RecordStore& records;
    search::SearchState& search;
    search::SearchRun& lauf;
    KartenFenster& fenster;
    search::TrefferkartenFenster& karte;
    KartenseitenFenster& seite1;
    KartenseitenFenster& seite2;
    KartenSchritte& schritte;

    KartenseitenFenster& seite(Karte s) const { return s == Karte::Seite1 ? seite1 : seite2; }
};

// "&Weiter >>": the next stored hit, or the search goes on from the last one. Both step in the
// files in force, a history of other files goes on from the card's record
// (SearchRun::kartenVerlauf).
void WEITER(Karte seite, Trefferkontext& u);
// "<< &Zurück" while the card shows search hits: the stored hit before the shown one; never
// below the first and never a search.
void TREFFER_ZURUECK(Karte seite, Trefferkontext& u);
// "&Merken" and "&Vergessen".
void MERKEN(Karte seite, Trefferkontext& u, RecordCardState& karte, const settings::Options& o);
void VERGESSEN(Karte seite, Trefferkontext& u, RecordCardState& karte, const settings::Options& o);

// Removes the first note-list entry that MERKLISTE_PRUF's key matches (field 3 against the
// third name for a drug in name language 1, else field 1 against the first name); the entries
// behind it move up one place with all their columns, amounts and display lines included.
void MERKLISTE_ENTFERNEN(search::SearchState& s, const store::Database& db);

// " Merkliste " for kinds 1 to 3; other kinds keep the word.
void MERKLISTE_TITEL_SETZEN(const store::Database& db, RecordCardState& karte);
// The shown record's name for the messages: for a drug NAMEN_SPRACHE is first set to the
// stored name language of the set's side, and in language 1 a non-empty field 3 names it;
// otherwise field 1. Trimmed.
void MERK_NAME_SETZEN(store::Database& db, const settings::Options& o, RecordCardState& karte);

// The messages of the note-list buttons (UTF-8; the name in Windows-1252 is converted).
enum class Merkmeldung { Erneut, Bereits, Voll, Entfernt, BereitsEntfernt };
std::string merkMeldung(Merkmeldung art, const RecordCardState& karte);

// The page switch towards page ziel: the abort flag cleared; while busy a beep and nothing else
// (false). Else, holding the busy flag: in search mode that page's note-list colours from a
// fresh check; the picker and the printer choice hidden; the page shown (the window gives it
// the focus).
bool SEITE_WECHSELN(Karte ziel, Trefferkontext& u);

} // namespace velorin::cards
