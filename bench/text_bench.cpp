// Upper-casing and code-page conversion of a full record text, against a table-driven byte
// conversion of the same text as the baseline of the same run.
#include "store/text.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string recordText() {
    std::string s;
    while (s.size() < 32177)
        s += "Kamille, Entz\xfc"
             "ndung der Haut, Magenbeschwerden; \xdf ";
    s.resize(32177);
    return s;
}

// The baseline: the table pass alone, as plain as it can be written: every byte of a text of
// the same length, kept from one iteration to the next, looked up in a table of 256 bytes
// (which swaps the two halves of the byte) and stored in place, through plain pointers.
// store::toUpper does the same pass after allocating and copying its new text.
void BM_TabellenBaseline(benchmark::State& state) {
    std::string text = recordText();
    std::array<unsigned char, 256> tabelle{};
    for (int b = 0; b < 256; ++b)
        tabelle[static_cast<std::size_t>(b)] =
            static_cast<unsigned char>(((b & 15) << 4) | (b >> 4));
    // A store through a char pointer may alias anything, a string's own pointer and length
    // too: indexing the string in the loop reloads them for every byte.
    char* const anfang = text.data();
    char* const ende = anfang + text.size();
    const unsigned char* const t = tabelle.data();
    for (auto _ : state) {
        for (char* c = anfang; c != ende; ++c)
            *c = static_cast<char>(t[static_cast<unsigned char>(*c)]);
        benchmark::DoNotOptimize(anfang);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TabellenBaseline);

void BM_ToUpper(benchmark::State& state) {
    const std::string text = recordText();
    for (auto _ : state)
        benchmark::DoNotOptimize(velorin::store::toUpper(text));
}
BENCHMARK(BM_ToUpper);

void BM_Cp1252ToUtf8(benchmark::State& state) {
    const std::string text = recordText();
    for (auto _ : state)
        benchmark::DoNotOptimize(velorin::store::cp1252ToUtf8(text));
}
BENCHMARK(BM_Cp1252ToUtf8);

} // namespace
