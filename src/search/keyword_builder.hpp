// Rebuilding the keyword files of the active set from the databases ("&Indikationen
// aktualisieren"): six builders, each reading every live record of its database, cutting the
// keywords into the work lines, sorting them, removing duplicates and writing its file, which
// is then loaded into its list again. Progress shows in the main window's Form1.Label2.
//
// A keyword file is written complete as a new file and renamed into place: Esc or an error
// before that leaves the old file as it was, and the list is loaded from it again. Esc stops
// only the builder that runs; the next one starts with the abort flag cleared. The builders
// read the databases with their own record counter and buffer: the current record, its
// fields and the count of the open database stay as they are. While reading they yield to
// the window system once per live record, not within a record's extraction.
#pragma once

#include "search/keyword_files.hpp"
#include "search/sorting.hpp"
#include "store/common.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velorin::settings {
struct Options;
}
namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store

namespace velorin::search {

// The main window's progress line Form1.Label2 and its mouse pointer. Texts are UTF-8.
class FortschrittszeilenFenster : public store::BusyPointer {
  public:
    virtual ~FortschrittszeilenFenster() = default;
    virtual void label2Text(const std::string& caption) = 0;
    virtual void label2Sichtbar(bool visible) = 0;
    // Centred, or left-aligned.
    virtual void label2Zentriert(bool centred) = 0;
};

inline constexpr const char* kDateiNichtVorhanden = "Datei nicht vorhanden";
inline constexpr const char* kRoutineAbgebrochen = " Routine mit ESC abgebrochen ";

class KeywordBuilder {
  public:
    KeywordBuilder(store::Common& common, const store::Database& db,
                   const settings::Options& options, WorkLines& lines, Stichwortlisten lists,
                   FortschrittszeilenFenster& label2)
        : common(common), db(db), options(options), lines(lines), lists(lists), label2(label2) {}

    // The menu command mIndiAkt: clears the abort flag; while the busy guard is set it only
    // beeps, else it rebuilds the lists under the hourglass.
    void mIndiAkt();

    // All six keyword files of the active set, finished medicines, recipes and drugs, each
    // with its indications first; then the drug lists are loaded.
    void SUCH_INDEX();

    void SUCHINDEX_INDI_ARZ();
    void SUCHINDEX_SYMP_ARZ();
    void SUCHINDEX_INDI_REZ();
    void SUCHINDEX_SYMP_REZ();
    void SUCHINDEX_INDI();
    void SUCHINDEX_SYMP();

    // Whether the builders read each data file ahead on a thread of their own
    // (RandomAccessFile::readAheadInBackground). They do not: the reading is a small part of
    // the rebuild, the thread gained a tenth on an idle machine and lost a sixth with every
    // core busy. Kept to measure the two against each other.
    bool hintergrundLesen = false;

  private:
    struct Plan;
    // The symptom lines of a kind, cut in the same pass in which its indication builder read
    // the database during SUCH_INDEX, for the symptom builder that follows it: that builder
    // then shows its progress record by record as it would while reading, but reads nothing.
    struct Vorrat {
        std::int16_t dbArt = 0; // 0: nothing kept
        WorkLines lines;
        // Per live record: its name and the count of lines once its passages were cut.
        std::vector<std::pair<std::string, std::int16_t>> saetze;
    };

    void bauen(const Plan& plan);
    // Reads the live records into the work lines, showing each with the words of the
    // progress line; false when Esc stopped the reading. With vorrat given, the symptom lines
    // are cut into it as well.
    bool lesen(const Plan& plan, const std::string& lesewort, const std::string& objektwort,
               Vorrat* vorrat);
    // The symptom builder's reading from what its indication builder kept; false when Esc
    // stopped it.
    bool ausVorrat(const std::string& lesewort, const std::string& objektwort);
    // Writes lines 1 to ZZ as a new keyword file in place of the old one; nothing when Esc
    // comes while the records are put together.
    void schreiben(const Plan& plan, const std::string& pfad);
    void laden(const Plan& plan);

    store::Common& common;
    const store::Database& db;
    const settings::Options& options;
    WorkLines& lines;
    Stichwortlisten lists;
    FortschrittszeilenFenster& label2;
    bool vorratSammeln = false; // while SUCH_INDEX runs the builders in their order
    // The files written while SUCH_INDEX runs, whose folders it flushes once at its end.
    std::vector<std::string> ohneOrdnerSicherung;
    Vorrat vorrat;
};

// Duplicate removal and compaction of the sorted lines 1 to ZZ, for keywords of the given
// width: of equal neighbours (cut to the width, trimmed, case counting) only the last stays;
// then the empty lines go, the others keep their order, and ZZ becomes their number. The
// progress line shows " Prüfe von Satz <start>  bis <end>  " at the start, at every 33rd
// removal and when start comes just before end; each removal yields. Esc set before a line
// is looked at ends the work there, with ZZ as it was.
void SPACE_ANALYSE(WorkLines& lines, std::size_t breite, store::Common& common,
                   FortschrittszeilenFenster& label2);
void SPACE_ANALYSE_INDI(WorkLines& lines, store::Common& common, FortschrittszeilenFenster& label2);
void SPACE_ANALYSE_SYMP(WorkLines& lines, store::Common& common, FortschrittszeilenFenster& label2);

} // namespace velorin::search
