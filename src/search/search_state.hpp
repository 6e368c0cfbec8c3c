// The search side's shared state: the sixteen term slots, the terms printed in list headings,
// the search switches, the start records and hit histories of both sides, the work fields of
// the record test, the colouring table and the result list MERKLISTE, with the operations that
// clear, fill, count, compact and query them and the record tests themselves.
// Arrays keep their fixed bounds and are indexed from 1; index 0 is never used.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace velorin::store {
struct Database;
class Clock;
} // namespace velorin::store

namespace velorin::search {

class SuchlaufFenster;

inline constexpr int BEGRIFF_SLOTS = 16;       // term slots in use, one per term box
inline constexpr int kBegriffFelder = 301;     // highest index of the term arrays
inline constexpr int kDruckBegriffeMax = 300;  // print terms kept
inline constexpr int kFarbEintraegeMax = 300;  // colouring-table entries per record
inline constexpr int kMerklisteMax = 2000;     // result-list entries
inline constexpr int kTrefferMax = 2000;       // stored hits per history
inline constexpr std::int16_t kErsterSatz = 2; // first data record of a database

using Begriffe = std::array<std::string, kBegriffFelder + 1>;
using TrefferListe = std::array<std::int16_t, kTrefferMax + 2>;

// The files a side's start record and hits are record numbers of: the data file its last run
// searched and the generation of its pair then. Empty while the side names no record (from the
// first record, no hits).
struct Verlaufsdateien {
    std::string daten;
    std::uint64_t generation = 0;
    bool operator==(const Verlaufsdateien&) const = default;
};

// The start record and hit history of one side, as references into the search state.
struct Verlauf {
    std::int16_t& START_SATZ;
    TrefferListe& TREFFER_LISTE;
    std::int16_t& TREFFER_POS;
    std::int16_t& TREFFER_ENDE;
    Verlaufsdateien& DATEIEN;

    // Stores a hit: the position grows up to 2000 (the end with it), the record number goes
    // to the position, and the next run starts behind it. From the 2001st hit on, position
    // 2000 is overwritten.
    void trefferSpeichern(std::int16_t satzNr);
};

struct SearchState {
    // Search terms and switches.
    Begriffe SUCH_BEGRIFF;       // slots 1..16: the term boxes' texts as typed
    Begriffe SUCH_BEGRIFF_GROSS; // their upper-case copies, made when a search starts
    std::int16_t BEGRIFF_ZAHL = 0;
    Begriffe DRUCK_BEGRIFF; // upper-cased terms for list-print headings
    std::int16_t DRUCK_BEGRIFF_ZAHL = 0;
    std::string VERGLEICH_TEXT; // the one text TEXT_VERGLEICH tests
    Begriffe UEBERNAHME_BEGRIFF;
    Begriffe REPERT_BEGRIFF;
    std::int16_t REPERT_ZAHL = 0;
    std::int16_t SEITE2_SUCHE = 0;    // fields 26 and 27 are searched too
    std::int16_t CAUSA_SUCHE = 0;     // fields 6 and 7 (HOM/TCM drugs also 8) are searched too
    std::int16_t SCHNELLSUCHE = 0;    // 0 step search, 1 quick search
    std::int16_t REPERT_LAEUFT = 0;   // a repertorisation executes its runs
    std::int16_t REPERT_LISTE = 0;    // the result list comes from a repertorisation
    std::int16_t LISTE_ERGAENZEN = 0; // the next search extends the result list
    std::int16_t LAUF_NR = 0;
    std::int16_t SUCHE_ERFOLGLOS = 0;
    std::int16_t HINWEIS_HALTEN = 0;
    // The term box that had the focus last (1..16), 0 before any: the target of the symptom
    // lists' take-over and of "&Entfernen".
    std::int16_t AKTIV_SUCHFELD = 0;

    // Step-search positions and hit histories: the _HOM set serves kind 1 of the second set
    // (HOM single remedies, TCM drugs), the other every other kind and set.
    std::int16_t START_SATZ = kErsterSatz;
    std::int16_t START_SATZ_HOM = kErsterSatz;
    TrefferListe TREFFER_LISTE{};
    TrefferListe TREFFER_LISTE_HOM{};
    std::int16_t TREFFER_POS = 0;
    std::int16_t TREFFER_POS_HOM = 0;
    std::int16_t TREFFER_ENDE = 0;
    std::int16_t TREFFER_ENDE_HOM = 0;
    Verlaufsdateien VERLAUF_DATEIEN;
    Verlaufsdateien VERLAUF_DATEIEN_HOM;

    // Work fields of the record test (the upper-cased fields are FELD_GROSS of the database).
    std::array<std::int16_t, kBegriffFelder + 1> BEGRIFF_GEFUNDEN{};
    std::int16_t ERSTES_FELD = 2;
    std::int16_t LETZTES_FELD = 25;
    std::int16_t FELD_NR = 0;
    std::int16_t BEGRIFF_NR = 0;
    std::int16_t BEGRIFF_LAENGE = 0;
    std::int16_t SATZ_TREFFER = 0;

    // Colouring table: one entry per occurrence of a term in the record tested last.
    std::array<std::string, kFarbEintraegeMax + 1> FARB_BEGRIFF_SEITE1; // fields 2..25
    std::array<std::string, kFarbEintraegeMax + 1> FARB_BEGRIFF_SEITE2; // fields 26, 27
    std::array<std::int16_t, kFarbEintraegeMax + 1> FARB_START{};       // zero-based
    std::int16_t FARB_BEGRIFF_NR = 0;
    std::int16_t FARB_ZAEHLER = 0;
    std::int16_t FARB_ZAHL = 0;

    // The result list MERKLISTE: entries 1..MERKLISTE_ANZAHL.
    std::int16_t MERKLISTE_ANZAHL = 0;
    std::int16_t MERKLISTE_ANZAHL_VORHER = 0;
    std::vector<std::string> LISTE_NAME1 = std::vector<std::string>(kMerklisteMax + 2);
    std::vector<std::string> LISTE_FELD2 = std::vector<std::string>(kMerklisteMax + 2);
    std::vector<std::string> LISTE_NAME3 = std::vector<std::string>(kMerklisteMax + 2);
    std::vector<std::string> LISTE_ENERGETIK = std::vector<std::string>(kMerklisteMax + 2);
    // Amounts in whole ten-thousandths (12.5 is 125000), exact; 0 for none.
    std::vector<std::int64_t> LISTE_MENGE = std::vector<std::int64_t>(kMerklisteMax + 2);
    std::vector<std::string> LISTE_ZEILE1 = std::vector<std::string>(kMerklisteMax + 2);
    std::vector<std::string> LISTE_ZEILE2 = std::vector<std::string>(kMerklisteMax + 2);
    std::int16_t IN_MERKLISTE = 0;

    // The result list.
    void MERKLISTE_LOESCHEN();
    // Appends fields 1, 2, 3 and 5 of FELD while the list holds fewer than 2000 entries.
    void MERKLISTE_ANHAENGEN(const store::Database& db);
    // The same with the four fields given.
    void MERKLISTE_ANHAENGEN(std::string_view name1, std::string_view feld2, std::string_view name3,
                             std::string_view energetik);
    // 1 when the record in FELD is listed (by field 3 for drugs listed by their Latin or
    // Chinese name, else by field 1; trimmed, exact); sets IN_MERKLISTE.
    std::int16_t MERKLISTE_PRUF(const store::Database& db);
    // 1 when the index name of record SATZ_NR is listed; reads no file.
    std::int16_t MERKLISTE_NAME_PRUF(const store::Database& db) const;

    // For the length of a search run, the two list tests above answer from sets of the listed
    // names instead of walking the list for every record: the sets are made at the run's
    // first test, take each entry MERKLISTE_ANHAENGEN appends, and are made again when the
    // list was cleared or changed by other means (its count or its last name differ). The
    // commands that edit the list in place (the recipe list, the card's note buttons) change
    // one of the two with each edit; an edit that kept both would be seen only by the next
    // run. Outside a run the tests walk the list. Runs may nest; the sets go with the
    // outermost.
    class LaufIndex {
      public:
        explicit LaufIndex(SearchState& s);
        ~LaufIndex();
        LaufIndex(const LaufIndex&) = delete;
        LaufIndex& operator=(const LaufIndex&) = delete;

      private:
        SearchState& s;
    };

    // The term slots.
    void DRUCK_BEGRIFF_LOESCHEN();
    void BEGRIFFE_ZAEHLEN();
    // Moves the non-empty slots to the front in their order.
    void BEGRIFFE_VERDICHTEN(store::Clock& clock);
    // Slots i..16 take slots i+1..17; limit falls by one while it is 2 or more.
    void BEGRIFF_NACHRUECKEN(int i, int& limit);
    // Upper-case copies, the count, and the terms appended to the print terms (up to 300).
    void BEGRIFFE_VORBEREITEN();
    // The term boxes show slots 1..16, resp. the entries taken over from the symptom lists.
    void SUCHFELDER_SETZEN(SuchlaufFenster& screen) const;
    void UEBERNAHME_ANZEIGEN(SuchlaufFenster& screen) const;

    // The hit histories and the start records from the first record again, of no files: a job
    // that rewrote a pair renumbered the records they name.
    void verlaeufeZuruecksetzen();
    // The search state's part of a search started from the search screen: slots compacted,
    // the result list kept (extending) or cleared with the print terms, hit histories and
    // start records reset, terms prepared.
    void neueSuche(store::Clock& clock);

    // The start record and hit history of the active kind and set.
    static bool homSeite(const store::Database& db);
    Verlauf verlauf(const store::Database& db);

    // The record tests: whether the record in FELD holds every term of slots
    // 1..BEGRIFF_ZAHL in its searched fields (SATZ_TREFFER), each occurrence noted in the
    // colouring table. Empty slots are no terms; with no term no record is a hit.
    void DATENSATZ_VERGLEICH(store::Database& db);
    void DATENSATZ_VERGLEICH_HOM(store::Database& db);
    // The same with VERGLEICH_TEXT as the only term, which also becomes the print term.
    void TEXT_VERGLEICH(store::Database& db);
    // DATENSATZ_VERGLEICH_HOM for kind 1 of the second set, DATENSATZ_VERGLEICH otherwise.
    void satzVergleich(store::Database& db);
    // The same test for a quick search, which shows no colours while it runs: each term is
    // looked for only up to its first occurrence, and the colouring table is left empty.
    // FELD_GROSS may be left as it was (a run tests the record it ends on in full).
    void satzPruefen(store::Database& db);

    // FELD_GROSS(f) := field f trimmed and upper-cased, for f = ERSTES_FELD..LETZTES_FELD.
    void FELDER_GROSS(store::Database& db) const;
    void FARB_TABELLE_LOESCHEN();

  private:
    // Which fields from 6 on a test passes over without the Causa switch: 6 and 7 up to
    // this one. Without stellenMerken only whether each term occurs is found out.
    void vergleichen(store::Database& db, int letztesCausaFeld, bool stellenMerken);
    void TEXT_SUCHEN(const store::Database& db);
    void FARBE_MERKEN(std::size_t position);

    // Without stellenMerken: whether each term occurs in a searched field of the record, one
    // look-up per term in the fields joined. False where the terms hold every byte that could
    // join them.
    bool begriffeImVerbund(const store::Database& db, int letztesCausaFeld);

    // Highest colouring-table entry written since the table was last cleared.
    std::int16_t farbBelegt = 0;
    // The searched fields of the record tested last, upper-cased and joined by a byte of no
    // term, at the front; its long text upper-cased, at the front. Kept from record to record.
    std::string verbund_;
    std::string langtext_;
    // The term the last record tested in the joined fields lacked: looked for first in the
    // next one, where it is missing again the others need no look.
    std::size_t fehlenderBegriff_ = 0;

    // The trimmed names of list entries 1..anzahl of one name column, while a run goes on.
    struct NamenIndex {
        struct Hash {
            using is_transparent = void;
            std::size_t operator()(std::string_view s) const noexcept {
                return std::hash<std::string_view>{}(s);
            }
        };
        std::unordered_set<std::string, Hash, std::equal_to<>> namen;
        int anzahl = -1;     // -1: not made
        std::string letzter; // the trimmed name of entry anzahl
    };
    std::int16_t gelistet(std::string_view name, const std::vector<std::string>& liste,
                          NamenIndex& index) const;
    void nachtragen(NamenIndex& index, int vorher, std::string_view name);
    mutable NamenIndex index1; // LISTE_NAME1
    mutable NamenIndex index3; // LISTE_NAME3
    int laeufe = 0;            // runs going on
};

} // namespace velorin::search
