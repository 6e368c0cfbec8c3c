// Which database kind and set are active, the data folder, the file names of the active set,
// the paths of the current kind and the record numbers remembered per side.
#pragma once

#include "store/card_page.hpp"
#include "store/card_record.hpp"
#include "store/records.hpp"
#include "store/table_files.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velorin::store {

struct Common;

// Record lengths of the library data files and of their index files.
inline constexpr std::size_t SATZ_LAENGE = 32256;
inline constexpr std::size_t INDEX_SATZ_LAENGE = 160;

// Build switch of the NUTRIMENTE set: 0, so that set is never offered.
inline constexpr int NUT_AUSGABE = 0;

// Database kinds (DB_ART).
enum Kind : std::int16_t {
    kKeineArt = 0,
    kDrogen = 1,       // drugs, single remedies
    kRezepturen = 2,   // recipes, complexes
    kArzneimittel = 3, // finished medicines
    kKrankheiten = 4,  // diseases
};

struct SetFiles {
    const char* data1;
    const char* index1;
    const char* data2;
    const char* index2;
    const char* updData1;
    const char* updIndex1;
    const char* updData2;
    const char* updIndex2;
};

// The files of kinds 1 and 2 and the update pairs of the set chosen by the three flags.
SetFiles setFiles(std::int16_t tcmOption, std::int16_t nutOption, std::int16_t dbFamilie);

// The three flags that choose a database set: TCM_OPTION, NUT_OPTION and DB_FAMILIE.
struct SetFlags {
    std::int16_t tcmOption = 0;
    std::int16_t nutOption = 0;
    std::int16_t familie = 0;
    bool operator==(const SetFlags&) const = default;
};

// The bare data and index file names of a kind (1 to 4) in the given set.
std::pair<std::string, std::string> setDateiNamen(std::int16_t dbArt, SetFlags set);

// The family's update-status file name: "HOM_STAT.UPD", "TCM_STAT.UPD" or "NUT_STAT.UPD".
const char* statusFileName(std::int16_t tcmOption, std::int16_t nutOption);

struct Database {
    std::int16_t DB_ART = kKeineArt;
    std::int16_t TCM_OPTION = 1; // AYURVEDA/TCM until the family file says otherwise
    std::int16_t NUT_OPTION = 0;
    std::int16_t DB_FAMILIE = 0;
    // The active set: the three flags above.
    SetFlags aktiverSet() const { return {TCM_OPTION, NUT_OPTION, DB_FAMILIE}; }

    std::string DATENPFAD; // the program's folder, ending in "/"

    std::string DATEI_DB1, DATEI_DB2, DATEI_DB3, DATEI_DB4;
    std::string INDEX_DB1, INDEX_DB2, INDEX_DB3, INDEX_DB4;
    std::string UPD_DATEI_DB1, UPD_INDEX_DB1, UPD_DATEI_DB2, UPD_INDEX_DB2;

    std::string DATEN_DATEI; // full path of the current kind's data file
    std::string INDEX_DATEI; // and of its index file
    // The set those two files were put in force for: the active set where a step named them by
    // the active set's file names, a card's or a list's own set where its command put that
    // card's or list's files in force (the set may have changed since).
    SetFlags dateienSet{1, 0, 0};

    std::int16_t SATZ_NR = 0;        // the current record
    std::int16_t SATZ_ZAHL = 0;      // count of the open database (last record in use)
    std::int16_t SATZNR_AYUR = 0;    // last record shown on side 0 (PHYTO, AYURVEDA)
    std::int16_t SATZNR_TCM = 0;     // last record shown on side 1 (HOM, TCM)

    // The current record: its fields, its stored text and, after a read, the date of its
    // tail (during a save the whole 17-character tail).
    Felder FELD;
    std::string SATZ_TEXT;
    std::string SATZ_STEMPEL;
    // Upper-cased copies of the fields under test, and print lines of an archived recipe;
    // cleared together with FELD.
    std::array<std::string, 301> FELD_GROSS;
    std::array<std::int16_t, 301> FELD_GROSS_LAENGE{};
    std::array<std::string, 61> REZ_ZEILE, REZ_LINKS, REZ_RECHTS;

    // Edit state of the shown record.
    std::int16_t NEUER_SATZ = 0;
    std::int16_t NAME_GEAENDERT = 0;
    std::int16_t TEXT_GEAENDERT = 0;
    std::int16_t SCHREIBSCHUTZ = 0;
    std::string URHEBER_MARKE; // the maker's 8-character record tag
    std::int16_t URHEBER_MARKE_LAENGE = 0;

    // The in-memory name index of the open database: the four key parts by record number.
    std::vector<std::string> NAMEN1 = std::vector<std::string>(3002);
    std::vector<std::string> NAMEN2 = std::vector<std::string>(3002);
    std::vector<std::string> NAMEN3 = std::vector<std::string>(3002);
    std::vector<std::string> NAMEN4 = std::vector<std::string>(3002);
    std::string SUCH_NAME;
    std::int16_t SUCH_NAME_LAENGE = 0;
    std::string NAME_ERSTES_ZEICHEN;
    std::int16_t NAME_GEFUNDEN = 0;
    std::int16_t NAMEN_SPRACHE = 0;
    std::int16_t NAMENLISTE_NEU = 0;
    // The index file whose last load failed or found no file; empty after a load succeeded.
    // While it is the current kind's index, the name index is empty and nothing saves into
    // or looks up in that kind.
    std::string INDEX_UNBRAUCHBAR;

    // How the record card was opened (0 by name, 1 from a search) and the flags of the
    // switching sequences.
    std::int16_t SUCH_MODUS = 0;
    std::int16_t DB_WECHSEL_LAEUFT = 0; // a record screen runs a set switch
    Karte FOKUS_ZURUECK = Karte::Keine; // the card page to refocus when the picker closes
    std::int16_t LETZTE_DB = 0;         // the kind in use when the search screen was left
    // The kind the open search screen (and its list screen and hits) works on, in the active
    // set; none while it is closed.
    std::int16_t suchArt = kKeineArt;
    std::int16_t VON_VOLLINFO = 0; // the card shows a record looked up from the card
    std::int16_t VON_KARTEI = 0;   // the card shows a record opened from a patient card
    std::int16_t VON_LISTE = 0;    // the card shows a record opened from the list screen
    std::int16_t VORHER_DB = 0;    // kind, card mode, name and record number shown
    std::int16_t VORHER_MODUS = 0; // before a look-up
    std::string VORHER_NAME;
    std::int16_t VORHER_SATZ = 0;
    std::int16_t VORHER_NEU = 0; // that record had never been saved
    // The data and index file of that record: the way back finds it there by its name.
    std::string VORHER_DATEN, VORHER_INDEX;
    SetFlags VORHER_SET; // and the set they belong to

    // The record on each card: the record card's two pages, and the disease card. The card in
    // use is the one a record was last put on; the save question and the saves serve it.
    CardRecord datensatzkarte;
    CardRecord krankheitskarte;
    bool krankheitskarteInGebrauch = false;
    CardRecord& karteInGebrauch() {
        return krankheitskarteInGebrauch ? krankheitskarte : datensatzkarte;
    }
    const CardRecord& karteInGebrauch() const {
        return krankheitskarteInGebrauch ? krankheitskarte : datensatzkarte;
    }
    // Makes the disease card (or the record card) the card in use; the change flags of the
    // card left are kept with its record and those of the card taken are put in force.
    void setKarteInGebrauch(bool krankheit);

    // The files in force, of the active set, or of the given set.
    void setzeDateien(std::string daten, std::string index);
    void setzeDateien(std::string daten, std::string index, SetFlags set);
    void setzeAenderungen(std::int16_t name, std::int16_t text);
    // The look-up's way back: the kind, card mode, name, slot, "new" mark and files it left.
    struct Rueckweg {
        std::int16_t dbArt = 0;
        std::int16_t modus = 0;
        std::string name;
        std::int16_t satzNr = 0;
        std::int16_t neu = 0;
        std::string daten, index;
        SetFlags set; // the set those files were in force for
    };
    void setzeVorher(Rueckweg rueckweg);
    // The name index's four arrays (teil 1 to 4) handed to a reader that fills or swaps them.
    std::vector<std::string>& namenAendern(int teil);

    // The index file the name index (NAMEN1..4) was last read from and the generation of its
    // pair then; a use of the names at another file or a newer generation reads them again.
    std::string namesFile;
    std::uint64_t namesGeneration = 0;

    // What the picker's name list was last filled from: its kind, data and index file, their
    // generation then, and the three name-language options. namenlisteVeraltet: a record was
    // saved into those files since. A list whose files changed is filled again in its own kind
    // (RecordStore::namenlisteNachfuehren), whatever kind another step put in force.
    std::int16_t namenlisteArt = kKeineArt;
    SetFlags namenlisteSet; // the set of its files, whatever set is active since
    std::string namenlisteDaten;
    std::string namenlisteIndex;
    std::uint64_t namenlisteGeneration = 0;
    std::array<std::int16_t, 3> namenlisteSprachen{};
    std::int16_t namenlisteSprache = 0; // the name language (NAMEN_SPRACHE) it lists
    bool namenlisteVeraltet = false;

    // The patient, fee and head files the table bindings refused or created in this run.
    TableFileLog tabellenDateien;

    // DATENPFAD := the given folder with a trailing "/".
    void DATENPFAD_SETZEN(const std::string& programFolder);
    void DATEINAMEN_SETZEN();
    void DATEIPFADE_SETZEN();
    void SATZNR_MERKEN();
    void SATZNR_AYUR_HOLEN();
    void SATZNR_TCM_HOLEN();

    // The kind (1 to 4) whose data file of the active set is DATEN_DATEI; DB_ART when none is.
    std::int16_t artDerDateien() const;
    // The set of the files in force as their kind dbArt: the set they were put in force for
    // where that set names them so; else the set whose files of the kind they are by their
    // names (the active set first, then the active family's other side, then the other sets);
    // the active set where no set names them.
    SetFlags setDerDateien(std::int16_t dbArt) const;
    // Whether the kind in force is dbArt with its data and index file of the active set (a
    // card's command may have put another set's files of the kind in force).
    bool dateienDerArtInKraft(std::int16_t dbArt) const;
    // The full path of a file of the data folder, found as the folder spells it.
    std::string pfad(const std::string& name) const;
    // Data and index file names of a kind (1 to 4) in the active set.
    const std::string& datenDateiName(int dbArt) const;
    const std::string& indexDateiName(int dbArt) const;
};

// The kind and files in force, put back when a job that pointed the database state at a kind of
// its own ends (with the record and count, where those were another kind's): a picker or card
// shown over the job stays on its own kind, and the name index is read again at its next use
// where the job replaced its files.
class InKraftHalt {
  public:
    explicit InKraftHalt(Database& db)
        : db(db), dbArt_(db.DB_ART), daten(db.DATEN_DATEI), index(db.INDEX_DATEI),
          set(db.dateienSet), satzNr(db.SATZ_NR), satzZahl(db.SATZ_ZAHL) {}
    ~InKraftHalt();
    // The kind in force when the job began.
    std::int16_t dbArt() const { return dbArt_; }
    InKraftHalt(const InKraftHalt&) = delete;
    InKraftHalt& operator=(const InKraftHalt&) = delete;

  private:
    Database& db;
    std::int16_t dbArt_;
    std::string daten, index;
    SetFlags set;
    std::int16_t satzNr, satzZahl;
};

} // namespace velorin::store
