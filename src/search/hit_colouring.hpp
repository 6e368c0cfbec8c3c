// The hit colouring of the record card: which stretches of which boxes turn blue for the
// occurrences in the colouring table, and the stretches that set the boxes back to black.
// The functions only compute; the card applies the stretches.
#pragma once

#include "search/search_views.hpp"

#include <vector>

namespace velorin::store {
struct CardRecord;
}

namespace velorin::search {

struct SearchState;

// Hits are coloured blue (store::kBlau), normal text is black (store::kSchwarz).

// The whole text of boxes 2..25 of page 1, resp. boxes 1 and 2 of page 2, black.
std::vector<FarbSpanne> FARBE_ZURUECK_SEITE1(const store::CardRecord& card);
std::vector<FarbSpanne> FARBE_ZURUECK_SEITE2(const store::CardRecord& card);

// For each page-1 entry of the colouring table, in every box 2..25 the first occurrence of
// its term (trimmed, any case) at or after its start position, blue.
std::vector<FarbSpanne> SUCHWORTE_FAERBEN_SEITE1(const SearchState& state,
                                                 const store::CardRecord& card);
// The same for the page-2 entries in box 2 (field 26), then box 1 (field 27).
std::vector<FarbSpanne> SUCHWORTE_FAERBEN_SEITE2(const SearchState& state,
                                                 const store::CardRecord& card);

} // namespace velorin::search
