// The Toolbox commands that sort a database by its index keys and rebuild an index from its
// data file. Both write their new files complete and put them in place in one replacement
// (file_replacement.hpp): an error, or a crash, leaves the old files as they were. Progress
// shows in the main window's Form1.Label2; neither run can be aborted.
//
// The sort orders the live index keys (trimmed, neither empty nor beginning with "*") as
// SORTING compares lines, equal keys by record number, and copies each live record once by its
// number into a dense new pair. The replacement drops the previous work pair, renames the
// current pair to the work names and the sorted pair to the current names.
//
// The rebuild writes record r of a new index with the key of data record r (deleted and empty
// slots keep theirs) and record 1 with the data file's count, and renames it over the index.
#pragma once

#include "search/keyword_builder.hpp"
#include "search/sorting.hpp"
#include "store/captions.hpp"
#include "store/records.hpp"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace velorin::store {
struct Common;
struct Database;
class RandomAccessFile;
} // namespace velorin::store

namespace velorin::maintenance {

class FileOperations;

// The work pair of a sort of kind 1, 2 or 3 in the active set: "DATV1.BAK" and "INDV1.BAK",
// with "_HO", "_TC" or "_NU" before the dot for kinds 1 and 2 of the HOM, TCM and NUTRIMENTE
// sets.
struct SortWorkFiles {
    std::string daten;
    std::string index;
};
SortWorkFiles sortWorkFiles(std::int16_t dbArt, const store::Database& db);

// The index key of a record: its fields 1, 2, 3 and 26 (a disease record: 1 to 4) at their
// full widths, as the record text padded with blanks to its full length holds them. The
// fields go into feld.
std::string indexSchluessel(std::string_view text, bool krankheit, store::Felder& feld);

// The progress line's text when a sort of the kind is written.
std::string sortClosingText(std::int16_t dbArt, store::DbSet set);

// The label of an index rebuild of the kind ("PHYTO-Drogen", "Krankheiten", ...); its progress
// prefix is " Index..." + label + "... ".
std::string indexLabel(std::int16_t dbArt, store::DbSet set);

class DatabaseSort {
  public:
    DatabaseSort(store::Common& common, store::Database& db, search::WorkLines& lines,
                 search::FortschrittszeilenFenster& label2, FileOperations& ops)
        : common(common), db(db), lines(lines), label2(label2), ops(ops) {}

    // mDrogenSort, mRezeptSort, mArzneiSort: clears the abort flag; while the busy guard is
    // set only beeps; else sorts kind 1, 2 or 3 of the active set. Any other kind is refused
    // before anything is touched.
    void sortieren(std::int16_t dbArt);
    // mIndexDrog, mIndexRez, mIndexArzn, mIndexKrank: while the busy guard is set only beeps;
    // else rebuilds the index of kind 1 to 4 of the active set.
    void indexReorganisieren(std::int16_t dbArt);

    // The rebuild of the index of DB_ART between DATEN_DATEI and INDEX_DATEI.
    void INDEX_REORG();

  private:
    // The sort of DB_ART under the busy guard: its tests before anything is written, then
    // the run.
    void sortierenGeprueft(std::int16_t dbArt);
    // Sorts the pair of the open files into a new pair and puts it in place.
    void DATENBANKEN_SORTIEREN(std::int16_t dbArt, const store::RandomAccessFile& daten,
                               const store::RandomAccessFile& index, std::int16_t indexZahl);
    // Shows an error of the run while the busy guard still holds.
    void fehler(const std::exception& e);

    store::Common& common;
    store::Database& db;
    search::WorkLines& lines;
    search::FortschrittszeilenFenster& label2;
    FileOperations& ops;
};

} // namespace velorin::maintenance
