/*
 * Computes the colour stretches the record card applies to its boxes. Page 1 pairs box b with
 * field b for 2 to 25, and page 2 pairs box 2 with field 26 and box 1 with field 27. The reset
 * functions turn each listed box's whole text black. The colouring functions search upper-cased
 * copies of those texts for each term of the page's table and emit one blue stretch per box that
 * holds it.
 */
#include "search/hit_colouring.hpp"

#include "search/search_state.hpp"
#include "search/text_view.hpp"
#include "store/captions.hpp"
#include "store/card_record.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace velorin::search {

namespace {

// The boxes of each page that show searched fields, each with its text.
using Boxen = std::vector<std::pair<int, std::string>>;

Boxen seite1(const store::CardRecord& card) {
    Boxen boxen;
    for (int b = 2; b <= 25; ++b)
        boxen.emplace_back(b, card.feld(b));
    return boxen;
}

Boxen seite2(const store::CardRecord& card) {
    return {{2, card.feld(26)}, {1, card.feld(27)}};
}

std::vector<FarbSpanne> schwarz(store::Karte seite, const Boxen& boxen) {
    std::vector<FarbSpanne> spannen;
    // Each stretch runs from 0 over the text's full byte length.
    for (const auto& [box, text] : boxen)
        spannen.push_back({seite, box, 0, text.size(), store::kSchwarz});
    return spannen;
}

std::vector<FarbSpanne> faerben(const SearchState& state, store::Karte seite, Boxen boxen,
                                const std::array<std::string, kFarbEintraegeMax + 1>& begriffe) {
    std::vector<FarbSpanne> spannen;
    // Box texts and each term are upper-cased as copies, so the match ignores case while the
    // card's own fields stay as they are.
    for (auto& box : boxen)
        grossInPlace(box.second);
    // Clamping keeps the table index in range; a negative count colours nothing.
    const int zahl = std::clamp<int>(state.FARB_ZAHL, 0, kFarbEintraegeMax);
    for (int i = 1; i <= zahl; ++i) {
        std::string begriff(store::trimBlanksView(begriffe[static_cast<std::size_t>(i)]));
        if (begriff.empty()) continue;
        grossInPlace(begriff);
        // A negative start searches from 0; a start past a box's end finds nothing in that box.
        const auto start = static_cast<std::size_t>(
            std::max<int>(state.FARB_START[static_cast<std::size_t>(i)], 0));
        // Found as the box's find does it: from the start position on, without regard to case.
        for (const auto& [box, text] : boxen) {
            // Only the first hit per box per term is coloured, over the trimmed term's length,
            // e.g. "HERZ" found at 7 covers positions 7 to 10.
            const std::size_t p = std::string_view(text).find(begriff, start);
            if (p != std::string_view::npos)
                spannen.push_back({seite, box, p, begriff.size(), store::kBlau});
        }
    }
    return spannen;
}

} // namespace

std::vector<FarbSpanne> FARBE_ZURUECK_SEITE1(const store::CardRecord& card) {
    return schwarz(store::Karte::Seite1, seite1(card));
}

std::vector<FarbSpanne> FARBE_ZURUECK_SEITE2(const store::CardRecord& card) {
    return schwarz(store::Karte::Seite2, seite2(card));
}

std::vector<FarbSpanne> SUCHWORTE_FAERBEN_SEITE1(const SearchState& state,
                                                 const store::CardRecord& card) {
    return faerben(state, store::Karte::Seite1, seite1(card), state.FARB_BEGRIFF_SEITE1);
}

std::vector<FarbSpanne> SUCHWORTE_FAERBEN_SEITE2(const SearchState& state,
                                                 const store::CardRecord& card) {
    return faerben(state, store::Karte::Seite2, seite2(card), state.FARB_BEGRIFF_SEITE2);
}

} // namespace velorin::search
