// Reading, finding, saving and delete-marking library and disease records, the in-memory
// name index, the field buffer with the card's edit state, and the save prompt. The state
// lives in Database; a RecordStore only ties it to the messages and to the card windows.
#pragma once

#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::store {

// What the save question did with the card's edits. Kept: the user wanted them saved and
// they were not (a "No" to overwriting another record, a full database, a failed write), so
// the step that asked must not go on: the card stays as it is, edits and change flags too.
enum class [[nodiscard]] Speicherantwort{
    Gespeichert, // saved
    Verworfen,   // "No" to the question, or nothing to save
    Behalten,    // kept unsaved on the card
};

class RecordStore {
  public:
    RecordStore(Common& common, Database& db, CardView& card, PickerView& picker)
        : common(common), db(db), card(card), picker(picker) {}

    // Reading.
    void DATENSATZ_HOLEN();
    // Read record SATZ_NR of the current kind and show it; false after an error (shown).
    bool DATENSATZ_LESEN_ZEIGEN();
    bool KRANKHEIT_LESEN_ZEIGEN();
    // Read record SATZ_NR of a data file a search run holds open, without showing it.
    bool DATENSATZ_LESEN(const RandomAccessFile& datei);

    // Name index and lookup.
    void INDEX_LESEN();
    void BEGRIFF_FINDEN();
    // The substring pass of the lookup for record n.
    bool NAMEN_TEILSUCHE(int n) const;
    // Fills the picker; the three name-language options choose the listed name part.
    void NAMENLISTE_FUELLEN(std::int16_t spracheDrogen, std::int16_t spracheHom,
                            std::int16_t spracheKrank);

    // Field buffer and card. Putting a whole record on a card binds the card to the kind and
    // files in force (Database::KARTE); karteZuordnen does the same for a card filled before
    // its kind was opened.
    void karteZuordnen();
    void FELDER_IN_MASKE();
    void DATENSATZ_ZEIGEN();
    void FELDER_AUS_MASKE();
    void KRANKHEIT_IN_MASKE();
    void KRANKHEIT_AUS_MASKE();
    void FELDER_LOESCHEN();
    void SCHREIBSCHUTZ_PRUF();
    void URHEBER_MARKE_BILDEN();
    // The change test of a box being left (FELD_TEXT, FELD_NUMMER); grossschrift: the
    // option that upper-cases the first record page.
    void FELD_AENDERUNG_PRUF(bool grossschrift);

    // Saving.
    // Saves the card under SUCH_NAME by the slot rule. The card keeps its own slot while it
    // bears the name it was read under; another live record of the name is written over only
    // after a Yes to the question. When nothing is written, SATZ_NR stays as it was. True
    // when the card was written.
    bool SPEICHERPLATZ_FINDEN();
    void SPEICHERN_WAHL();
    void DATENSATZ_SPEICHERN();
    void KRANKHEIT_SPEICHERN();
    void LOESCHMARKE_SETZEN();
    // Whether the card holds edits the save question offers: its pending input taken (and
    // its name into SUCH_NAME), a name, not write-protected, a change flag set.
    bool unsavedEdits();
    // Offers the card's edits for saving before a step leaves or replaces the record shown.
    Speicherantwort SPEICHERN_FRAGE();
    // The same for a step that goes on unless the card kept its edits: false then, and the
    // step stops with the card as it is.
    bool vorVerlassenFragen() { return SPEICHERN_FRAGE() != Speicherantwort::Behalten; }

    // The label of the record's name in the save prompt, by kind and set.
    std::string namensBezeichnung() const;

    Common& common;
    Database& db;
    CardView& card;
    PickerView& picker;

  private:
    // The count in record 1 of the index file, checked to lie within 0..3000; refused while
    // the index could not be loaded.
    std::int16_t indexZahl() const;
    // Whether the current kind's index could not be loaded last time.
    bool indexUnbrauchbar() const;
    // After a failed load: an empty name index and the data file's own count.
    void indexVerwerfen();
    // Whether record n of the name index carries the delete mark (a leading "*" in field 1).
    bool geloescht(int n) const;
    // Entry n of a name array as the picker lists it: a deleted record with its "*" whichever
    // field the list shows.
    std::string listenName(int n, const std::vector<std::string>& namen) const;
    // The kind of the record on the card: the kind it is bound to, else the kind in force.
    std::int16_t kartenArt() const;
    // False, after saying so, when the files in force are not those the card is bound to.
    bool herkunftPruefen();
    std::string nameBox() const;
    void setNameBox(const std::string& text);
    // Writes the card at SATZ_NR; false when nothing was written (refused, or an error shown).
    bool speichern(bool krankheit);
    void zeigen(bool titel);
};

// Cuts SATZ_TEXT into fields 1-4 and 8-27 with their padding; fields 5-7 stay as they are.
void SATZ_ZERLEGEN(Database& db);

// The slot rule of saving a record by name, shared by the record cards and the update merge.
enum class Platz {
    Namensgleich, // a live record of the same name
    Wiederbelebt, // a deleted record whose old name begins with the name
    FreierPlatz,  // the first deleted record
    Anhaengen,    // after the last record
    ErsterSatz,   // record 2 of an empty database (count 0)
    Voll,         // no slot: the database holds MAX_SATZ_NR records
};
struct Speicherplatz {
    std::int16_t satzNr = 0; // 0 when full
    Platz fall = Platz::Voll;
};

// A name as the slot rule compares it: trimmed and upper-cased.
std::string platzName(std::string_view name);
// The sought name: platzName without a leading "*" (not trimmed again).
std::string suchName(std::string_view name);

// The slot for the sought name (suchName) in a database of satzZahl records, whose entry r
// reads namen[r] (platzName of NAMEN1(r)). A live namesake wins wherever it stands; then a
// deleted entry whose name after the "*" begins with the name; then the first deleted entry;
// then the end while the count is below MAX_SATZ_NR.
Speicherplatz SPEICHERPLATZ_WAEHLEN(std::string_view name, int satzZahl,
                                    const std::vector<std::string>& namen);

} // namespace velorin::store
