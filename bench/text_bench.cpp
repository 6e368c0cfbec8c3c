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

// The baseline: a table-driven conversion of every byte into a new text, as plain as it
// can be written; the table swaps the two halves of the byte.
void BM_TabellenBaseline(benchmark::State& state) {
    const std::string text = recordText();
    std::array<char, 256> tabelle{};
    for (int b = 0; b < 256; ++b)
        tabelle[static_cast<std::size_t>(b)] = static_cast<char>(((b & 15) << 4) | (b >> 4));
    for (auto _ : state) {
        std::string aus(text.size(), '\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            aus[i] = tabelle[static_cast<unsigned char>(text[i])];
        benchmark::DoNotOptimize(aus);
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
