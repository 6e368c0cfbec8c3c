#include "search/sorting.hpp"

#include "store/text.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

namespace velorin::search {

namespace {

// Compares a line, upper-cased byte by byte on the fly, with an upper-cased key: negative,
// zero or positive. No copy of the line is made.
int compareUpper(std::string_view line, std::string_view upperKey) {
    const auto& gross = store::upperTable();
    const std::size_t n = std::min(line.size(), upperKey.size());
    for (std::size_t k = 0; k < n; ++k) {
        const unsigned char a = gross[static_cast<unsigned char>(line[k])];
        const auto b = static_cast<unsigned char>(upperKey[k]);
        if (a != b) return a < b ? -1 : 1;
    }
    if (line.size() == upperKey.size()) return 0;
    return line.size() < upperKey.size() ? -1 : 1;
}

// (lo + hi) / 2 rounded to the nearest integer, a half going to the even neighbour; the
// pivot position is part of the order that equal keys come out in.
std::int32_t middle(std::int32_t lo, std::int32_t hi) {
    const std::int32_t sum = lo + hi;
    const std::int32_t half = sum / 2;
    return (sum % 2 != 0 && half % 2 != 0) ? half + 1 : half;
}

struct Range {
    std::int32_t lo;
    std::int32_t hi;
};

} // namespace

void WorkLines::LISTENZEILEN_LOESCHEN() {
    // Lines already empty are not written to, so that their memory stays untouched.
    for (int k = 1; k <= MAX_ZEILEN; ++k) {
        if (!SORTIER_ZEILEN[k].empty()) SORTIER_ZEILEN[k].clear();
    }
}

void WorkLines::append(std::string line) {
    if (ZZ < MAX_ZEILEN) ++ZZ;
    SORTIER_ZEILEN[ZZ] = std::move(line);
}

// An iterative quicksort that works on the longer part at once and keeps the shorter one
// (when it holds two lines or more) on a stack. Ordinary lists keep the stack near a dozen
// entries, but inputs whose passes keep splitting off two or three lines (a rising run
// followed by a falling one, for instance) pile up hundreds, so the stack grows as needed.
void SORTING(WorkLines& lines) {
    SORTING(lines, lines.ZZ);
}

void SORTING(WorkLines& lines, std::int32_t bis, std::vector<std::int32_t>* mitlaufend) {
    auto& z = lines.SORTIER_ZEILEN;
    std::vector<Range> stack;
    stack.push_back({0, bis});
    while (!stack.empty()) {
        auto [lo, hi] = stack.back();
        stack.pop_back();
        while (lo < hi) {
            // The pivot is taken once: its line may move during the pass.
            const std::string pivot = store::toUpper(z[middle(lo, hi)]);
            std::int32_t i = lo;
            std::int32_t j = hi;
            while (i <= j) {
                // No bound tests: the scans stop at the pivot value or at lines exchanged
                // before.
                while (compareUpper(z[i], pivot) < 0)
                    ++i;
                while (compareUpper(z[j], pivot) > 0)
                    --j;
                if (i > j) break;
                std::swap(z[i], z[j]);
                if (mitlaufend) std::swap((*mitlaufend)[i], (*mitlaufend)[j]);
                ++i;
                --j;
            }
            if (hi - i > j - lo) {
                if (lo < j) stack.push_back({lo, j});
                lo = i;
            } else {
                if (i < hi) stack.push_back({i, hi});
                hi = j;
            }
        }
    }
}

} // namespace velorin::search
