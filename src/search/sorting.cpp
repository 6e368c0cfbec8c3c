#include "search/sorting.hpp"

#include "store/text.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin::search {

namespace {

// A line's upper-cased text, made once per line so that each comparison is a plain one of
// bytes. Its first sixteen bytes, zero behind its end, also stand in two numbers, most
// significant first: where the numbers of two keys differ, they order the keys as the texts do
// (a text that ends there has a zero where the other, which it begins, has its next byte), and
// most comparisons end there; a keyword list holds many keys that agree in their first eight.
struct Schluessel {
    std::uint64_t anfang; // bytes 0 to 7
    std::uint64_t mitte;  // bytes 8 to 15
    std::string_view gross;
};

constexpr std::size_t kInZahlen = 16; // bytes of the key held in the two numbers

std::uint64_t achtAb(std::string_view gross, std::size_t ab) {
    std::uint64_t n = 0;
    for (std::size_t k = ab; k < ab + 8; ++k)
        n = n << 8 | (k < gross.size() ? static_cast<unsigned char>(gross[k]) : 0U);
    return n;
}

// Negative, zero or positive as a orders before, with or behind b: by unsigned bytes, a text
// that begins the other one first.
int vergleichen(const Schluessel& a, const Schluessel& b) {
    if (a.anfang != b.anfang) return a.anfang < b.anfang ? -1 : 1;
    if (a.mitte != b.mitte) return a.mitte < b.mitte ? -1 : 1;
    // The first sixteen bytes are the same: a text that ends within them begins the other one.
    if (a.gross.size() <= kInZahlen || b.gross.size() <= kInZahlen)
        return a.gross.size() == b.gross.size() ? 0 : a.gross.size() < b.gross.size() ? -1 : 1;
    return a.gross.substr(kInZahlen).compare(b.gross.substr(kInZahlen));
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

// Where no two lines with equal keys differ (a keyword list upper-cased as it is made, or a
// list of distinct keys), the sorted list is the same whatever order equal keys come out in:
// the lines are then laid out by their keys directly, each distinct key found once through a
// hash table and the distinct keys sorted. Returns false, the lines untouched, where a key
// stands in two spellings; the order of the exchanges then decides which comes first.
bool nachSchluesselnLegen(std::vector<std::string>& z, const std::vector<Schluessel>& s) {
    const std::size_t anzahl = s.size();
    thread_local std::vector<std::int32_t> tafel;      // per slot: a line holding a key, or -1
    thread_local std::vector<std::uint32_t> nummer;    // per line: the number of its key
    thread_local std::vector<std::uint32_t> vertreter; // per key: its first line
    std::size_t groesse = 16;
    while (groesse < 2 * anzahl)
        groesse *= 2;
    tafel.assign(groesse, -1);
    nummer.resize(anzahl);
    vertreter.clear();
    const std::hash<std::string_view> streuen;
    for (std::size_t k = 0; k < anzahl; ++k) {
        for (std::size_t platz = streuen(s[k].gross) & (groesse - 1);;
             platz = (platz + 1) & (groesse - 1)) {
            const std::int32_t da = tafel[platz];
            if (da < 0) {
                tafel[platz] = static_cast<std::int32_t>(k);
                nummer[k] = static_cast<std::uint32_t>(vertreter.size());
                vertreter.push_back(static_cast<std::uint32_t>(k));
                break;
            }
            const auto d = static_cast<std::size_t>(da);
            if (s[d].gross != s[k].gross) continue;
            if (z[d] != z[k]) return false;
            nummer[k] = nummer[d];
            break;
        }
    }
    // The keys in order, each with where its lines begin.
    thread_local std::vector<std::uint32_t> reihe;
    reihe.resize(vertreter.size());
    for (std::size_t d = 0; d < reihe.size(); ++d)
        reihe[d] = static_cast<std::uint32_t>(d);
    std::sort(reihe.begin(), reihe.end(), [&s](std::uint32_t a, std::uint32_t b) {
        return vergleichen(s[vertreter[a]], s[vertreter[b]]) < 0;
    });
    thread_local std::vector<std::uint32_t> stelle; // per key: its next place
    stelle.assign(vertreter.size(), 0);
    for (std::size_t k = 0; k < anzahl; ++k)
        ++stelle[nummer[k]];
    std::uint32_t ab = 0;
    for (const std::uint32_t d : reihe) {
        const std::uint32_t zahl = stelle[d];
        stelle[d] = ab;
        ab += zahl;
    }
    thread_local std::vector<std::string> neu;
    neu.resize(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k)
        neu[stelle[nummer[k]]++].swap(z[k]);
    for (std::size_t k = 0; k < anzahl; ++k)
        z[k].swap(neu[k]);
    return true;
}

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
    const auto anzahl = static_cast<std::size_t>(bis) + 1;
    // The upper-cased lines stand one behind the other in one buffer; their keys take the
    // same exchanges as the lines. Both buffers stay for the next sort, so that their memory
    // is not requested and touched anew each time.
    thread_local std::string puffer;
    thread_local std::vector<Schluessel> s;
    std::size_t laenge = 0;
    for (std::size_t k = 0; k < anzahl; ++k)
        laenge += z[k].size();
    puffer.resize(laenge);
    s.resize(anzahl);
    const auto& gross = store::upperTable();
    std::size_t ab = 0;
    for (std::size_t k = 0; k < anzahl; ++k) {
        const std::string& zeile = z[k];
        for (std::size_t m = 0; m < zeile.size(); ++m)
            puffer[ab + m] = static_cast<char>(gross[static_cast<unsigned char>(zeile[m])]);
        const std::string_view key = std::string_view(puffer).substr(ab, zeile.size());
        s[k] = {achtAb(key, 0), achtAb(key, 8), key};
        ab += zeile.size();
    }
    // Which of equal lines goes where is seen only in the places carried along.
    if (!mitlaufend && nachSchluesselnLegen(z, s)) return;

    std::vector<Range> stack;
    stack.push_back({0, bis});
    while (!stack.empty()) {
        auto [lo, hi] = stack.back();
        stack.pop_back();
        while (lo < hi) {
            // The pivot is taken once: its key may move during the pass.
            const Schluessel pivot = s[middle(lo, hi)];
            std::int32_t i = lo;
            std::int32_t j = hi;
            while (i <= j) {
                // No bound tests: the scans stop at the pivot value or at keys exchanged
                // before.
                while (vergleichen(s[i], pivot) < 0)
                    ++i;
                while (vergleichen(s[j], pivot) > 0)
                    --j;
                if (i > j) break;
                std::swap(s[i], s[j]);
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
