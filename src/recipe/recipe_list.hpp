// The result list MERKLISTE as a recipe: which of an entry's two names is shown and which
// sorts it, the lines of the composer's two lists, the sort, the sums and the line operations
// of the list and recipe screen. Made for each call over the state it works on.
#pragma once

#include "recipe/amounts.hpp"

#include <cstdint>
#include <string>

namespace velorin::settings {
struct Options;
}
namespace velorin::store {
struct Database;
}
namespace velorin::search {
struct SearchState;
struct WorkLines;
} // namespace velorin::search

namespace velorin::recipe {

class RezeptlistenFenster;
struct RecipeState;

// MENGE_SUMME of all amounts and MENGE_SUMME22 of the amounts of entries 1 to 22.
void SUMMEN_BILDEN(RecipeState& r, const search::SearchState& s);

class Rezeptliste {
  public:
    Rezeptliste(RecipeState& r, search::SearchState& s, search::WorkLines& lines,
                store::Database& db, const settings::Options& options)
        : r(r), s(s), lines(lines), db(db), options(options) {}

    // The name language of the current kind from the stored languages: for drugs that of the
    // set, for diseases SPRACHE_KRANK; recipes and finished medicines keep theirs.
    void NAMEN_SPRACHE_AUFFRISCHEN();
    // Whether an entry shows its field 3 (else its field 1), by family, set, kind and name
    // language; and whether the recipe list sorts by field 3, by family, set and language.
    bool zeigtFeld3() const;
    bool sortiertNachFeld3() const;
    // The shown and the other name of entry i, as the list holds them.
    const std::string& gezeigterName(int i) const;
    const std::string& andererName(int i) const;

    // Pads the names to 32 characters, sorts the entries by name (then amount text, which
    // rounds each amount to thousandths) and fills List1 with their lines.
    void REZEPTLISTE_ZEIGEN(RezeptlistenFenster& view);
    // SORTING on the work lines 0 to MERKLISTE_ANZAHL.
    void LISTE_SORTIEREN();
    // List2 := the shown names of the list; after a repertorisation a name listed more than
    // once is selected on every row.
    void MERKLISTE_ZEIGEN(RezeptlistenFenster& view);
    // List2 := the shown names of every record of the open database, deleted ones too.
    void NAMENLISTE2_FUELLEN(RezeptlistenFenster& view);
    void SUMMEN_BILDEN();
    // The selected row becomes the current entry; the entry counter and the amount box show it
    // and its amount (empty for none).
    void mengeZeigen(RezeptlistenFenster& view);
    // mengeZeigen, then LIST1_FORMAT's steps.
    void ZADD(RezeptlistenFenster& view);
    // Rebuilds the selected line of List1 from the current entry's amount (ZXX holds the line
    // as it stood), then the sums.
    void LIST1_FORMAT(RezeptlistenFenster& view);
    // Removes every entry whose first name is empty; a single remaining entry stays.
    void ZRUCK();
    // Removes entry XZ: the entries behind it move forward by one.
    void ZETTAU(std::int16_t& ANF, std::int16_t& KAZ);

  private:
    // Steps 1 and 2 of LIST1_FORMAT: the current entry and the entry counter.
    void eintragZeigen(RezeptlistenFenster& view);
    // Steps 3 to 8.
    void zeileBilden(RezeptlistenFenster& view);
    std::string& feld(int i, bool feld3) const;

    RecipeState& r;
    search::SearchState& s;
    search::WorkLines& lines;
    store::Database& db;
    const settings::Options& options;
};

} // namespace velorin::recipe
