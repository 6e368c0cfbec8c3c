// The work lines in which keyword lists, database name keys and list-screen lines are
// collected, and SORTING, which puts them in ascending order without regard to case.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velorin::search {

// Highest usable line.
inline constexpr std::int16_t MAX_ZEILEN = 30000;

struct WorkLines {
    // Positions 0 to 30001 of cp1252 text. Lines 1 to 30000 are usable; line 0 is never
    // written and, being empty, stays in front of every sort; line 30001 stays empty behind
    // the last usable line.
    std::vector<std::string> SORTIER_ZEILEN = std::vector<std::string>(MAX_ZEILEN + 2);
    // The last line in use; 0 for none.
    std::int16_t ZZ = 0;

    // Empties lines 1 to 30000 (ZZ is left as it is).
    void LISTENZEILEN_LOESCHEN();

    // Puts a line behind line ZZ and counts ZZ up; once all 30000 lines are in use, the new
    // line replaces line 30000.
    void append(std::string line);
};

// Sorts lines 0 to ZZ in place. Two lines compare by their upper-cased bytes, byte by byte
// as unsigned codes, a line that is the beginning of a longer one coming first: so the empty
// line leads, a blank comes before digits, digits before letters, and "Z" before "Ä".
// Lines equal once upper-cased keep the order that the exchanges of the quicksort give them,
// which the keyword files show through their case-sensitive removal of duplicates; the order
// is therefore part of the contract, not only the sortedness.
void SORTING(WorkLines& lines);
// The same on lines 0 to bis (bis at most 30001). When mitlaufend is given (positions 0 to
// bis), its values take the same exchanges as the lines, so that it tells where each sorted
// line stood before.
void SORTING(WorkLines& lines, std::int32_t bis, std::vector<std::int32_t>* mitlaufend = nullptr);

} // namespace velorin::search
