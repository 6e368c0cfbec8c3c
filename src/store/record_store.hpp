// Reading, finding, saving and delete-marking library and disease records, the in-memory
// name index, the field buffer with the card's edit state, and the save prompt. The state
// lives in Database; a RecordStore only ties it to the messages and to the card windows.
#pragma once

#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"

#include <cstdint>
#include <optional>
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

// The window a command was given in. A window's record store is handed out only for its origin
// (app's Verbund::records), which first puts that origin's own state in force, so that a
// command works on its own window's record whatever another step left in the program-wide
// state. App's own sequences (main menu, switching, look-ups, the patient card, start, setup,
// jobs) take a store of no origin (Verbund::ablauf) and put in force what they open; no window
// can name that.
enum class Herkunft {
    Datensatzkarte,    // a command of the record card's pages: its record, files, slot, "new" mark
    Krankheitskarte,   // a command of the disease card: the same of its record
    Eingabe,           // typing and leaving a box of the record card: that card in use, no more
    Krankheitseingabe, // the same on the disease card
    Picker,            // the picker: the kind and files its list was filled from
    Druck,             // a card's print or prescription: it reads the card's own record and kind
                       // (store::kartenArt) and leaves the kind in force to the windows of it
    Rezeptliste,       // the list screen: the search screen's kind in force, the record card in use
    Suchmaske,         // the search screen and its hits: its kind in force, the record card in use
};

// Whether a record save keeps what it overwrites in the rollback file and flushes its writes:
// always in the program; without only for a tool that writes a new library it can write again,
// and for the benchmark that measures what the guarantee costs.
enum class Speicherung { Dauerhaft, OhneRuecknahme };

// Whether the change test upper-cases the user's edits it cleans (the option GROSSSCHRIFT).
enum class Grossschrift { Aus, An };

// How a store saves and cleans: the two choices its maker hands in together.
struct Speicherweise {
    Speicherung speicherung = Speicherung::Dauerhaft;
    Grossschrift grossschrift = Grossschrift::Aus;
};

class RecordStore {
  public:
    // herkunft: the window whose command the store serves; none for a sequence of app's (or a
    // tool), which puts in force what it opens itself. weise.grossschrift: the option the
    // change test cleans the user's edits with, handed in by whoever joins the store to the
    // options. The store keeps the states and views it is handed to itself: whoever works on
    // them beside it is handed them by its own maker.
    RecordStore(std::optional<Herkunft> herkunft, Common& common, Database& db, CardView& card,
                PickerView& picker, Speicherweise weise = {});

    // The origin the store was handed out for; none for a sequence.
    std::optional<Herkunft> herkunft() const { return herkunft_; }

    // Reading.
    void DATENSATZ_HOLEN();
    // Read record SATZ_NR of the current kind and show it; false after an error (shown).
    bool DATENSATZ_LESEN_ZEIGEN();
    bool KRANKHEIT_LESEN_ZEIGEN();
    // Read record SATZ_NR of a data file a search run holds open, without showing it.
    bool DATENSATZ_LESEN(const RandomAccessFile& datei);
    // A record text a search run read itself (a view into the file's buffer, or only the first
    // fields) put into FELD as DATENSATZ_LESEN puts it: the change flags cleared, the recipe
    // mask checked. SATZ_TEXT stays as it is.
    void satzUebernehmen(std::string_view text);

    // Name index and lookup.
    void INDEX_LESEN();
    // Reads the name index again when it was read from another index file than the one in
    // force, or the pair was replaced since (a sort, an index rebuild, a swap, a merge, a
    // conversion); NAMENLISTE_NEU rises then, so a shown picker is filled again.
    void namenAktualisieren();
    void BEGRIFF_FINDEN();
    // The substring pass of the lookup for record n.
    bool NAMEN_TEILSUCHE(int n) const;
    // Fills the picker; the three name-language options choose the listed name part.
    void NAMENLISTE_FUELLEN(std::int16_t spracheDrogen, std::int16_t spracheHom,
                            std::int16_t spracheKrank);
    // Puts the kind and files the picker's list was filled from in force (the name index read
    // again where it is of other files), so that a name chosen in the picker opens that name's
    // record of its own kind, whatever kind a card or job left in force.
    void pickerInKraftSetzen();
    // Whether the picker lists the given kind of the set in force.
    bool namenlisteVon(std::int16_t dbArt) const;
    // Fills the picker's list again, in its own kind and with the languages it was filled
    // with, where a save, a delete mark or a job changed its files since.
    void namenlisteNachfuehren();

    // The record on the card in use (Database::karteInGebrauch).
    const CardRecord& karte() const { return db.karteInGebrauch(); }
    // Makes the record card's or the disease card's record the card in use and puts it in
    // force for the steps that read the program-wide state: its kind and files (the name
    // index read again where it is of other files or an older generation), its slot and its
    // "new" mark. A card no step has bound leaves the state as it is. Every command pressed on
    // a card runs this first, so that it works on the card's own record whatever another
    // window or job left in force.
    void karteInKraftSetzen(bool krankheit);
    // Puts the state of the store's own origin in force (see Herkunft): Verbund::records does
    // it as it hands the store out, unless a step holds the busy flag; a card's command runs it
    // again once it holds the flag itself. A store of no origin puts nothing in force.
    void herkunftInKraftSetzen();
    // The same for an event of the store's window: nothing while a step holds the busy flag,
    // so that no focus or text change a step causes turns the step's state under it.
    void ereignisInKraftSetzen() {
        if (!common.beschaeftigt()) herkunftInKraftSetzen();
    }
    // Field buffer and card. Putting a whole record on a card binds the card's record to the
    // kind and files in force (their kind by the files when DB_ART names none), its slot,
    // name and write protection as read, and drops the user's pending edits; karteZuordnen
    // binds a new, never saved record to the kind and files in force.
    void karteZuordnen();
    // A fill of one field by the program (record card field 1 to 27, disease card 1 to 12):
    // the user's pending edits are taken first, then the field is set in the record and shown.
    void feldZeigen(int feld, const std::string& text);
    void krankheitsfeldZeigen(int feld, const std::string& text);
    // Takes the user's edits: the card view hands over the boxes the user edited or a leave
    // marked (eingabenHolen), and the change test runs on every pending edit of both cards, so
    // the change flags stand (each card's its own) and the cleaned texts stand in the records
    // and the boxes. Leaving a box, the save commands, the save question and every fill of a
    // field by the program run it first: the one way an edit reaches a record.
    void eingabenUebernehmen();
    // The hand-over alone: each box handed over becomes a pending edit of its card's record,
    // which the next eingabenUebernehmen tests. A step that reads the record as the boxes show
    // it (a print, a copy, a find in a box) runs it first.
    void eingabenHolen();
    void FELDER_IN_MASKE();
    // The card view's command bars and photo button, for a step that left another record on
    // the card than the store put there itself.
    void knopfTexte() { card.KNOPF_TEXTE(); }
    void fotoKnopfPruefen() { card.FOTO_KNOPF_PRUF(); }
    void DATENSATZ_ZEIGEN();
    // The card's fields as the boxes show them, the user's edits included (eingabenHolen),
    // into FELD untrimmed.
    void FELDER_AUS_MASKE();
    void KRANKHEIT_IN_MASKE();
    void KRANKHEIT_AUS_MASKE();
    void FELDER_LOESCHEN();
    void SCHREIBSCHUTZ_PRUF();
    void URHEBER_MARKE_BILDEN();

    // Saving.
    // Saves the card under SUCH_NAME by the slot rule. The card keeps its own slot while it
    // bears the name it was read under; another live record of the name is written over only
    // after a Yes to the question. When nothing is written, SATZ_NR stays as it was. True
    // when the card was written.
    bool SPEICHERPLATZ_FINDEN();
    // Writes the card in place at its own slot (eigenenSatzFinden). A card without a slot of
    // its own in its files is refused with a notice: nothing is ever written at a slot another
    // step left in force. True when written.
    bool SPEICHERN_WAHL();
    // The card's own slot for a write in place: where its files were replaced or reordered
    // since it read them, the one live record of its name as read, and only while that record
    // holds the fields the card read or last saved. 0, after saying why, where it has none (a
    // record never saved, or one its files no longer hold, hold twice or hold changed).
    std::int16_t eigenenSatzFinden();
    void LOESCHMARKE_SETZEN();
    // Whether the card holds edits the save question offers: its pending input taken (and
    // its name into SUCH_NAME), a name, not write-protected, a change flag set.
    bool unsavedEdits();
    // Offers the card's edits for saving before a step leaves or replaces the record shown.
    Speicherantwort SPEICHERN_FRAGE();
    // The same for a step that goes on unless the card kept its edits: false then, and the
    // step stops with the card as it is.
    bool vorVerlassenFragen() { return SPEICHERN_FRAGE() != Speicherantwort::Behalten; }
    // The same for a step that hides or replaces the record card, the disease card or both,
    // whichever card is in use: each named card's edits are offered, the record card's first.
    // False when one kept its edits; it is the card in use then. Otherwise the card in use
    // stays the one it was.
    bool kartenFragen(bool datensatzkarte, bool krankheitskarte);

    // The label of the record's name in the save prompt, by kind and set.
    std::string namensBezeichnung() const;

    // Sets the change flag (name or text) of the store's own card: in force where that card is
    // in use, else kept with its record (typing into a card while a step has the other in use).
    void aenderungMelden(bool name);

  private:
    Common& common;
    Database& db;
    CardView& card;
    PickerView& picker;
    std::optional<Herkunft> herkunft_;
    bool dauerhaft_;    // see Speicherung
    bool grossschrift_; // see Grossschrift
    // The card the store's origin names: the disease card's origins, the record card's, or
    // for the others the card in use.
    bool eigeneKrankheitskarte() const;
    // The change test of the pending edit of field feld of the disease card's or the record
    // card's record (FELD_AENDERUNG_PRUF): where it differs from the field as read or last
    // saved, both trimmed, the card's change flag rises (field 1 the name); then, but for the
    // long text of a library record, a non-empty text is trimmed and, with the upper-case
    // option, upper-cased in the record. The edit is taken; true when the text was cleaned.
    bool aenderungPruefen(bool krankheit, int feld);
    void aenderungMelden(bool name, bool krankheit);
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
    // A kind and its data and index file put in force, the name index read again where it is
    // of other files or an older generation.
    void dateienInKraftSetzen(std::int16_t dbArt, const std::string& daten,
                              const std::string& index, SetFlags set);
    // The kind in force: DB_ART, or the kind of the files in force where DB_ART names none.
    std::int16_t artInKraft() const;
    // What binds the record card's or the disease card's record to the kind and files in
    // force; gelesen: it was read from them at SATZ_NR (else a new record, no slot).
    CardRecord::Bindung bindungInKraft(bool gelesen, bool krankheit) const;
    // The names of the card's own index file (its count into zahl): the name index when it is
    // of those files, else read from the file. False after an error (shown).
    bool kartenNamen(std::vector<std::string>& namen, std::int16_t& zahl);
    // The card's own slot in its files: where their generation changed since the card was
    // read, found again by its name as read, and only where that record's fields are still
    // the ones the card read or last saved. 0 when the card holds no slot (a new record); -1,
    // after saying why, when its record cannot be found again or was changed meanwhile.
    int eigenerPlatz(const std::vector<std::string>& namen, std::int16_t zahl);
    // The user chose to drop the edits of the card in use: it shows its record as read or last
    // saved again, or nothing where it was never saved.
    void eingabenVerwerfen();
    // Whether field 3 holds the maker's tag.
    bool urheberMarkeIn(const std::string& feld3) const;
    // The name on the card: field 1 of its record.
    std::string kartenName() const;
    // The count and the record at satzNr written into both files of the pair, kept in the
    // rollback file until both are on the disk; a failed write is turned back.
    void schreibenMitRuecknahme(RandomAccessFile& daten, RandomAccessFile& index,
                                std::int16_t satzNr, std::int16_t zahl, const std::string& text,
                                const std::string& key);
    // Writes the card at the given slot of its own files and makes that SATZ_NR where they are
    // in force; a slot above the count plus one is refused. False when nothing was written
    // (refused, or an error shown).
    bool speichern(bool krankheit, std::int16_t satzNr);
    // Whether the card's files may be written: a rollback owed to them is put back first.
    bool ruecknahmeGeklaert();
    // Field feld of the record card's or the disease card's record shown in its box and set
    // in the record as the box then holds it (line breaks as CR LF).
    void feldAnzeigen(bool krankheit, int feld, const std::string& text);
    // A whole record onto the record card or the disease card; gelesen: read from its files.
    void zeigen(bool titel, bool gelesen);
    void krankheitZeigen(bool gelesen);
};

// The revision date of the record on a card as its file holds it now (the first 8 characters
// of the record's tail); empty for a card never saved, or where its slot no longer holds the
// record's name as read or cannot be read.
std::string satzStempel(const CardRecord& karte);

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
