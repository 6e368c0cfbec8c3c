// Editing on the cards (page 1 Form3, page 2 Form4, the disease card Form18): the field moves
// of the move keys, the clean-up of a changed box, the typing rules (backslash, the blank after
// punctuation, Enter swallowed), the window keys and what they change in a selection, and the
// case clean-up of the whole record. The windows call these with what their boxes hold, hand
// the boxes a clean-up names to the record store and show what comes back. Texts are
// Windows-1252 bytes.
#pragma once

#include "cards/picker.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velorin::store {
struct Common;
struct Database;
class RecordStore;
} // namespace velorin::store

namespace velorin::cards {

// The record fields of page 2's boxes: box 1 the long text, box 2 the synonyms.
inline constexpr int kLangtextFeld = 27;
inline constexpr int kSynonymFeld = 26;

// The record fields the boxes of a card hold: page 1 and the disease card box k field k; page
// 2 box 1 the long text, box 2 the synonyms.
int feldNummer(Karte karte, int box);
// The boxes of a card: 25, 2 or 12.
int boxAnzahl(Karte karte);
// Whether a box holds a long text (page 2's box 1, the disease card's therapy box 12).
bool langtext(Karte karte, int box);

// --- Field moves ---

// What a move key does in a box: clean the changed box first, then move the focus to box
// ziel (0: no move); verbraucht: the key does nothing else.
struct FeldZug {
    bool bereinigen = false;
    int ziel = 0;
    bool verbraucht = false;
    bool operator==(const FeldZug&) const = default;
};
FeldZug FELD_ZUG(Karte karte, int box, int keyCode, std::int16_t geaendertFeld);

// --- Clean-up of a changed box ---

// The boxes of a card a leave or a move key hands over to the record store's change test
// (store::RecordStore::eingabenUebernehmen, which shows what it cleaned), and whether
// GEAENDERT_FELD goes back to 0 then, once the store has shown the cleaned text.
struct Uebergabe {
    std::vector<int> boxen;
    bool geaendertLoeschen = false;
    bool operator==(const Uebergabe&) const = default;
};

// The clean-up of the box that GEAENDERT_FELD names (page 2: the synonyms box, when it is the
// one changed): with the active-box test on page 1 and the disease card (aktiv: the box that is
// the card's active control, 0 for none), that box handed over with its text, whoever filled
// it; GEAENDERT_FELD := 0 after.
Uebergabe FELD_BEREINIGEN(Karte karte, int aktiv, std::int16_t geaendertFeld);

// Leaving box aktiv: page 1 and the disease card the clean-up when a box changed; page 2 the
// long text (tested at every leave, never cleaned) and the synonyms' clean-up.
Uebergabe FELD_VERLASSEN(Karte karte, int aktiv, std::int16_t geaendertFeld);

// --- Typing ---

// A box's text and selection, positions counted from 0 in stored characters.
struct Feldinhalt {
    std::string text;
    int selStart = 0;
    int selLength = 0;
};

// What a typed character does in a box after the typing rules: the character to type (0:
// consumed), or the text that replaces the selection, already cut to the room the maximum
// leaves (maxLength 0: none).
struct Tastendruck {
    int zeichen = 0;
    std::optional<std::string> ersatz;
    bool operator==(const Tastendruck&) const = default;
};
// The window's own key press first: Enter never reaches a box of page 1 or the disease card.
int FENSTER_TASTENDRUCK(Karte karte, int zeichen);
// Then the box's: Enter swallowed in the synonyms box, "\" typed as "ø", the short-field and
// the long-text punctuation rules.
Tastendruck FELD_TASTENDRUCK(Karte karte, int box, int zeichen, bool satzzeichenLeer,
                             const Feldinhalt& inhalt, int maxLength);

// The replacement cut to the room left when it takes the selection's place.
std::string passend(const std::string& ersatz, const Feldinhalt& inhalt, int maxLength);

// --- Window keys ---

enum class Tastenbefehl {
    Keiner,
    Hilfe,        // F1
    Symptomliste, // F4
    RezeptF6,
    RezeptF7,
    Grossklein, // F9 on page 1
    Schrift,    // F3
    Woerter,    // F12: capitalised words
    Klein,      // F11
    Gross,      // F10
    Symptom,    // F2 on page 2
};
// The window command of a key down (modifiers do not count); the keys that need a field
// box do nothing while the focus is elsewhere.
Tastenbefehl KARTEN_TASTE(Karte karte, int keyCode, bool feldFokus);
// The selection after F10, F11, F12 or F2.
std::string AUSWAHL_AENDERN(store::Common& common, Karte karte, Tastenbefehl befehl,
                            const std::string& auswahl);
// F9: the case clean-up of page 1 (box 5 lower case, boxes 21 to 23 untouched, the others and
// the synonyms of page 2 capitalised); a box whose text now differs from the field as read
// marks the record changed (box 1 the name), the field itself stays.
void F9_GROSS_KLEIN(store::Common& common, const store::Database& db, store::RecordStore& records);

} // namespace velorin::cards
