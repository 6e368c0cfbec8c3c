// The recipe list print: the program title and a rule, the heading of the kind, the numbered
// search terms, one row per entry with both names and the amount, sorted by name, and for a
// drug list the sum with the energetics of the whole list. Laid out as a page job on the
// printer model; the print core's run prints it.
#pragma once

#include <string>

namespace velorin::print {
class Printer;
}
namespace velorin::search {
struct SearchState;
struct WorkLines;
} // namespace velorin::search
namespace velorin::settings {
struct Options;
}
namespace velorin::store {
struct Database;
struct CalendarDate;
} // namespace velorin::store

namespace velorin::recipe {

struct RecipeState;

// Where the rows go on to a new page: with more than 29 entries at 282 mm, else at 250 mm.
inline constexpr double kSeitenGrenzeLang = 282;
inline constexpr double kSeitenGrenzeKurz = 250;
inline constexpr int kKurzeListe = 29;

// The heading line of the kind and set (without the empty line after it).
std::string rezdruckUeberschrift(const store::Database& db);
// The print's title for its PDF file (UTF-8), named as the other prints are: the kind of list,
// its search terms as names read (as many as fit in 60 characters, the first always) and the
// day, e.g. "Rezeptur Schlafstörung Unruhe 15.12.2026".
std::string rezdruckTitel(const store::Database& db, const search::SearchState& s,
                          const store::CalendarDate& heute);

// Prints the list into the printer's open document (the caller's print run ends it). The
// work lines serve the sort and are empty afterwards; the list and its amounts stay as they
// are. The sum and energetics block moves whole to a new page when it would end below the
// page limit.
// MENGE_SUMME and the energetics texts come from the recipe state as they stand.
void REZDRUCK(print::Printer& printer, const RecipeState& r, const search::SearchState& s,
              search::WorkLines& lines, const store::Database& db, const settings::Options& options,
              const std::string& programmTitel);

} // namespace velorin::recipe
