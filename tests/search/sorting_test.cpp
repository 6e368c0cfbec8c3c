#include "search/sorting.hpp"

#include "store/text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace velorin;
using velorin::search::WorkLines;

namespace {

// The sort exactly as first written: a stack of 161 ranges, every compared line upper-cased
// anew. Returns false where a push would go beyond the stack; the lines are then left partly
// sorted.
bool sortingAsWritten(std::vector<std::string>& z, std::int32_t zz) {
    struct Range {
        std::int32_t lo, hi;
    };
    std::array<Range, 161> stack{};
    int top = 0;
    stack[0] = {0, zz};
    while (top != -1) {
        std::int32_t lo = stack[top].lo;
        std::int32_t hi = stack[top].hi;
        --top;
        while (lo < hi) {
            // Round to nearest, a half to the even neighbour.
            const auto mid = static_cast<std::int32_t>(std::nearbyint((lo + hi) / 2.0));
            const std::string pivot = store::toUpper(z.at(mid));
            std::int32_t i = lo;
            std::int32_t j = hi;
            while (i <= j) {
                while (store::toUpper(z.at(i)) < pivot)
                    ++i;
                while (store::toUpper(z.at(j)) > pivot)
                    --j;
                if (i > j) break;
                std::swap(z.at(i), z.at(j));
                ++i;
                --j;
            }
            if (hi - i > j - lo) {
                if (lo < j) {
                    if (++top > 160) return false;
                    stack[top] = {lo, j};
                }
                lo = i;
            } else {
                if (i < hi) {
                    if (++top > 160) return false;
                    stack[top] = {i, hi};
                }
                hi = j;
            }
        }
    }
    return true;
}

// Work lines holding the given texts as lines 1 to n.
WorkLines linesOf(const std::vector<std::string>& texts) {
    WorkLines w;
    for (const auto& t : texts)
        w.append(t);
    return w;
}

// Lines 1 to ZZ.
std::vector<std::string> inUse(const WorkLines& w) {
    return {w.SORTIER_ZEILEN.begin() + 1, w.SORTIER_ZEILEN.begin() + w.ZZ + 1};
}

std::vector<std::string> sorted(const std::vector<std::string>& texts) {
    WorkLines w = linesOf(texts);
    search::SORTING(w);
    EXPECT_EQ(w.SORTIER_ZEILEN[0], "");
    return inUse(w);
}

std::vector<std::string> cp(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8)
        out.push_back(store::utf8ToCp1252(s));
    return out;
}

bool upperLess(const std::string& a, const std::string& b) {
    return store::toUpper(a) < store::toUpper(b);
}

// Sorts lines 0 to n of texts both ways, and once more carrying their places along; true when
// the first version got through, and then all must agree line by line. The places carried
// along must tell where each line stood.
bool agreesWithFirstVersion(const std::vector<std::string>& texts) {
    WorkLines w = linesOf(texts);
    WorkLines mitPlaetzen = w;
    std::vector<std::string> reference(w.SORTIER_ZEILEN.begin(),
                                       w.SORTIER_ZEILEN.begin() + w.ZZ + 1);
    const std::vector<std::string> before = reference;
    search::SORTING(w);
    std::vector<std::int32_t> von(before.size());
    std::iota(von.begin(), von.end(), 0);
    search::SORTING(mitPlaetzen, mitPlaetzen.ZZ, &von);
    const std::vector<std::string> result(w.SORTIER_ZEILEN.begin(),
                                          w.SORTIER_ZEILEN.begin() + w.ZZ + 1);
    const std::vector<std::string> resultMitPlaetzen(mitPlaetzen.SORTIER_ZEILEN.begin(),
                                                     mitPlaetzen.SORTIER_ZEILEN.begin() + w.ZZ + 1);
    EXPECT_TRUE(std::is_sorted(result.begin(), result.end(), upperLess));
    for (std::size_t k = 0; k < result.size(); ++k)
        EXPECT_EQ(resultMitPlaetzen[k], before[static_cast<std::size_t>(von[k])]);
    if (!sortingAsWritten(reference, w.ZZ)) return false;
    EXPECT_EQ(result, reference);
    EXPECT_EQ(resultMitPlaetzen, reference);
    return true;
}

std::string key(int k) {
    char b[8];
    std::snprintf(b, sizeof b, "%05d", k);
    return b;
}

} // namespace

TEST(Sorting, EqualKeysComeOutInTheOrderOfTheExchanges) {
    struct Case {
        std::vector<std::string> before, after;
    };
    const std::vector<Case> cases = {
        {{"b", "B"}, {"B", "b"}},
        {{"B", "b"}, {"b", "B"}},
        {{"a", "A", "a"}, {"a", "A", "a"}},
        {{"x", "X", "x", "X"}, {"x", "X", "x", "X"}},
        {{}, {}},
        {{"z"}, {"z"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sorted(c.before), c.after) << ::testing::PrintToString(c.before);
}

TEST(Sorting, OrdersByUpperCasedCodePageBytes) {
    // A leading blank before digits, digits before letters, "10" before "9", a beginning
    // before the longer text, ss before ß, Z before the umlauts, empty lines in front.
    const auto expected = cp({"", "", " Zebra", "10", "9", "Apfel", "Fuss", "Fuß", "Kopf",
                              "Kopfweh", "Zebra", "äpfel", "Öl", "Übel"});
    std::vector<std::string> input = expected;
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(input.begin(), input.end(), rng);
        EXPECT_EQ(sorted(input), expected);
    }
}

TEST(Sorting, CaseVariantsAreEqualKeys) {
    const auto input = cp({"Zebra", "apfel", "Äpfel", "APFEL", "zebra", "äPFEL", "Apfel"});
    std::vector<std::string> keys;
    for (const auto& line : sorted(input))
        keys.push_back(store::toUpper(line));
    EXPECT_EQ(keys, cp({"APFEL", "APFEL", "APFEL", "ZEBRA", "ZEBRA", "ÄPFEL", "ÄPFEL"}));
    EXPECT_TRUE(agreesWithFirstVersion(input));
}

TEST(Sorting, ThirtyThousandLinesKeepTheStackShallow) {
    std::vector<std::string> ascending;
    for (int k = 1; k <= search::MAX_ZEILEN; ++k)
        ascending.push_back(key(k));
    std::vector<std::string> descending(ascending.rbegin(), ascending.rend());
    std::vector<std::string> variants;
    for (int k = 1; k <= search::MAX_ZEILEN; ++k)
        variants.push_back(k % 3 == 0 ? "\xc4pfel" : k % 3 == 1 ? "\xe4PFEL" : "\xc4PFEL");

    for (const auto* input : {&ascending, &descending, &variants}) {
        EXPECT_TRUE(agreesWithFirstVersion(*input));
    }
    EXPECT_EQ(sorted(descending), ascending);
}

TEST(Sorting, OrganPipeBeyondTheFirstVersionsStackSorts) {
    // Rising then falling: nearly every pass splits off two or three lines, so the pending
    // ranges pile up beyond 161.
    std::vector<std::string> pipe;
    for (int k = 1; k <= 200; ++k)
        pipe.push_back(key(k));
    for (int k = 200; k >= 1; --k)
        pipe.push_back(key(k));
    EXPECT_FALSE(agreesWithFirstVersion(pipe));

    std::vector<std::string> expected = pipe;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted(pipe), expected);

    // At full size, too.
    std::vector<std::string> big;
    for (int k = 1; k <= search::MAX_ZEILEN / 2; ++k)
        big.push_back(key(k));
    for (int k = search::MAX_ZEILEN / 2; k >= 1; --k)
        big.push_back(key(k));
    const auto out = sorted(big);
    EXPECT_TRUE(std::is_sorted(out.begin(), out.end()));
    EXPECT_EQ(out.size(), big.size());
}

TEST(Sorting, AgreesWithTheFirstVersionOnRandomLines) {
    // Short texts over few letters with their case variants, umlauts, ß, blanks and digits,
    // so that most keys occur many times in several spellings; in every other round behind a
    // stem of six letters in three spellings, so that the texts end and differ around their
    // eighth byte.
    const std::vector<std::string> alphabet = cp(
        {"a", "A", "ä", "Ä", "o", "Ö", "ö", "u", "Ü", "ß", "s", "S", "z", "Z", " ", "1", "9", "ÿ"});
    std::mt19937 rng(20240611);
    int compared = 0;
    for (int round = 0; round < 400; ++round) {
        const int n = round < 300 ? static_cast<int>(rng() % 60) : static_cast<int>(rng() % 3000);
        const int maxLength = 1 + static_cast<int>(rng() % 4);
        std::vector<std::string> texts;
        const char* stems[] = {"kopfwe", "KOPFWE", "Kopfwe"};
        for (int k = 0; k < n; ++k) {
            std::string t = round % 2 == 1 ? stems[rng() % 3] : "";
            const int length = static_cast<int>(rng() % (maxLength + 1));
            for (int c = 0; c < length; ++c)
                t += alphabet[rng() % alphabet.size()];
            texts.push_back(t);
        }
        // Every third round in one spelling each, as keyword lists are made: equal keys
        // are then equal lines.
        if (round % 3 == 0) {
            for (std::string& t : texts)
                t = store::toUpper(t);
        }
        if (round % 5 == 0) std::sort(texts.begin(), texts.end(), upperLess);
        if (round % 7 == 0) std::reverse(texts.begin(), texts.end());
        if (agreesWithFirstVersion(texts)) ++compared;
    }
    EXPECT_GT(compared, 390);
}

TEST(Sorting, SortsOnlyUpToZz) {
    WorkLines w = linesOf({"c", "b", "a"});
    w.ZZ = 2;
    search::SORTING(w);
    EXPECT_EQ(w.SORTIER_ZEILEN[1], "b");
    EXPECT_EQ(w.SORTIER_ZEILEN[2], "c");
    EXPECT_EQ(w.SORTIER_ZEILEN[3], "a");
}

TEST(WorkLines, AppendStopsGrowingAtTheLastLine) {
    WorkLines w;
    w.ZZ = search::MAX_ZEILEN - 1;
    w.append("x");
    w.append("y");
    w.append("z");
    EXPECT_EQ(w.ZZ, search::MAX_ZEILEN);
    EXPECT_EQ(w.SORTIER_ZEILEN[search::MAX_ZEILEN - 1], "");
    EXPECT_EQ(w.SORTIER_ZEILEN[search::MAX_ZEILEN], "z");
    EXPECT_EQ(w.SORTIER_ZEILEN[search::MAX_ZEILEN + 1], "");

    w.SORTIER_ZEILEN[1] = "a";
    w.LISTENZEILEN_LOESCHEN();
    EXPECT_TRUE(std::all_of(w.SORTIER_ZEILEN.begin(), w.SORTIER_ZEILEN.end(),
                            [](const std::string& s) { return s.empty(); }));
    EXPECT_EQ(w.ZZ, search::MAX_ZEILEN);
}
