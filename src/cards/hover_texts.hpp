// The hover texts of the record card's command bars, the disease card's bar and the picker's
// status line. Each is chosen from the card state alone; the windows pass them to the bubble
// (record and disease cards) or write them into the status line (picker).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velorin::store {
struct Database;
}

namespace velorin::cards {

// What the record card's texts read.
struct HoverLage {
    std::int16_t DB_ART = 0;
    std::int16_t TCM_OPTION = 0;
    std::int16_t NUT_OPTION = 0;
    std::int16_t DB_FAMILIE = 0;
    std::int16_t SUCH_MODUS = 0;
    std::int16_t VON_LISTE = 0;
    std::int16_t VON_KARTEI = 0;
    std::int16_t VON_VOLLINFO = 0;
    std::int16_t VORHER_DB = 0;
    std::int16_t IN_MERKLISTE = 0;
    std::int16_t FOTO = 0; // the photo flag of the page the button is on

    static HoverLage aus(const store::Database& db);
};

// The roles of the record card's bar buttons; page 1 and page 2 number them differently.
enum class BarKnopf {
    NeuwahlZurueck, // rule A
    Speichern,      // rule B
    Ueberschreiben, // rule C
    Loeschen,       // mark for deletion
    Seitenwechsel,  // switch the text pages
    Anlegen,        // clear for a new record
    Hauptmenue,     // close
    DruckenZurueck, // rule D
    SatzRezept,     // rule E
    Weiter,         // continue the search
    Vergessen,      // back into the note list
    AusMerkliste,   // rule F
    Namenswechsel,  // rule G, page 1 only
    Foto,           // rule H
};

// The role of button n on page 1 (seite 1) or page 2; none for a number outside the bar.
std::optional<BarKnopf> barRolle(int seite, int n);

// The text of a bar button. The note-list button's text (rule F) is built from the record's
// display name and the list word, which the caller has just set (MERK_NAME_SETZEN,
// MERKLISTE_TITEL_SETZEN). Every text ends in one blank; an empty text where no case holds.
std::string barText(BarKnopf knopf, const HoverLage& lage, const std::string& MERK_NAME = {},
                    const std::string& MERKLISTE_TITEL = {});

// The disease card's button n (1 to 10).
std::string krankheitText(int n, std::int16_t VON_KARTEI, std::int16_t FOTO_AN_FORM18);
// What the disease card's search-term box does around a button's hover call.
enum class SuchfeldSchritt { Keiner, VorherZeigen, NachherVerbergen };
SuchfeldSchritt krankheitSuchfeld(int n);

// The picker's controls and the texts they write into its status line; an empty text writes
// nothing.
enum class PickerSteuer { Command1, Command2, Command3, Command4, List1, Text1 };
std::string pickerText(PickerSteuer steuer, const store::Database& db, std::int16_t HINWEIS_HALTEN);

} // namespace velorin::cards
