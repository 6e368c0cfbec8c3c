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

// The baseline: less than store::toUpper does: no new text, no copy of it; every byte of the
// text looked up in a table of 256 bytes (which swaps the two halves of the byte) and stored
// into a buffer kept from one iteration to the next.
void BM_TabellenBaseline(benchmark::State& state) {
    const std::string text = recordText();
    static const std::array<unsigned char, 256> tabelle = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] =
                static_cast<unsigned char>(((b & 15) << 4) | (b >> 4));
        return t;
    }();
    std::string puffer(text.size(), '\0');
    for (auto _ : state) {
        const char* von = text.data();
        for (char& c : puffer)
            c = static_cast<char>(tabelle[static_cast<unsigned char>(*von++)]);
        benchmark::DoNotOptimize(puffer.data());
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
