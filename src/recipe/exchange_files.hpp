// The recipe exchange files of the data folder: "REZEPT.USE" with one 73-character line per
// drug (first name, second name, amount), an empty line and the closing line "M.f.spec." with
// the total; "REZEPT.SUM" with the sum of the first 22 amounts and six layout numbers (the
// name widths of both columns, the missing-second-name flag, the decimals flag). Written from
// the result list, read back into the recipe rows 8 to 18 of the field buffer in two columns
// of eleven rows. Windows-1252 text, lines ended by CR LF.
#pragma once

#include "maintenance/file_operations.hpp"

#include <cstdint>
#include <string>

namespace velorin::search {
struct SearchState;
}
namespace velorin::store {
struct Common;
struct Database;
class RecordStore;
} // namespace velorin::store

namespace velorin::recipe {

struct RecipeState;

inline constexpr const char* kRezeptUse = "REZEPT.USE";
inline constexpr const char* kRezeptSum = "REZEPT.SUM";

// The contents of both files for the list as it stands, with the sums of the state.
struct RezeptTexte {
    std::string use;
    std::string sum;
};
RezeptTexte rezeptTexte(const search::SearchState& s, const RecipeState& r);

class Rezeptdateien {
  public:
    Rezeptdateien(const RecipeState& r, const search::SearchState& s, store::Database& db,
                  store::Common& common,
                  maintenance::FileOperations& ops = maintenance::systemDateien())
        : r(r), s(s), db(db), common(common), ops(ops) {}

    // Writes both files from entries 1 to MERKLISTE_ANZAHL, MENGE_SUMME and MENGE_SUMME22 (the
    // caller forms the sums first). A repeat of the entry before it is left out and entries
    // without first name are skipped; both still count in the sums. The two files are replaced
    // as one through the journal of the data folder: when they cannot be, the error goes to
    // the common error exit, both old files stay as they were (or the next start restores
    // them), and the result is false.
    bool REZEPT_SCHREIBEN();
    // Reads both files into REZ_ZEILE, REZ_LINKS, REZ_RECHTS and FELD(8) to FELD(18): with
    // ARCHIV_MODUS 7 the second names (the first where an entry has none), else the first
    // names; FELD(18) ends with "M.f.spec." and the sum of the first 22 amounts, which a row
    // holding both columns takes only where they fit in its 82 characters. A missing,
    // short or foreign "REZEPT.SUM" counts as widths 0 without sum; a missing "REZEPT.USE" as
    // no lines. The work arrays are not emptied first.
    void REZEPT_LESEN();

  private:
    const RecipeState& r;
    const search::SearchState& s;
    store::Database& db;
    store::Common& common;
    maintenance::FileOperations& ops;
};

// "&Archivieren"'s file steps: the sums, the second names chosen (ARCHIV_MODUS 7,
// REZ_NAMEN_WECHSEL 0), both files written, the field buffer emptied and the recipe read back
// into FELD(8) to FELD(18). False when the files could not be written (the error shown): then
// the field buffer is as it was and no card may be filled.
bool rezeptArchivieren(RecipeState& r, const search::SearchState& s, store::Common& common,
                       store::Database& db, store::RecordStore& records);

// The recipe card's recipe-names command: its button "< dt-lat >" (SSCommand13) switches
// between the second and the first names, F6 shows the first, F7 the second names. Only on a
// new recipe not yet saved (kind 2, NEUER_SATZ 1); on any other record the button beeps and
// the keys do nothing. The files are read without emptying the work arrays, and FELD(8) to
// FELD(18) go into the card's boxes 8 to 18. True when the names were read.
enum class RezeptNamen { Knopf, F6, F7 };
bool REZ_NAMEN_WECHSELN(RezeptNamen befehl, RecipeState& r, const search::SearchState& s,
                        store::Common& common, store::Database& db, store::RecordStore& records);

} // namespace velorin::recipe
