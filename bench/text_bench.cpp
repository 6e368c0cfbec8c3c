// Upper-casing and code-page conversion of a full record text, against a table-driven byte
// conversion of the same text as the baseline of the same run.
#include "store/text.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>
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
// can be written: the new text allocated without filling it, each byte looked up in a table
// of 256 bytes (which swaps the two halves of the byte) through plain pointers. store::toUpper
// does the same lookup and copies the text first.
void BM_TabellenBaseline(benchmark::State& state) {
    const std::string text = recordText();
    std::array<unsigned char, 256> tabelle{};
    for (int b = 0; b < 256; ++b)
        tabelle[static_cast<std::size_t>(b)] =
            static_cast<unsigned char>(((b & 15) << 4) | (b >> 4));
    const auto* quelle = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t laenge = text.size();
    for (auto _ : state) {
        // Stores through a char pointer may alias anything, the string's own length and
        // pointer too; through these locals the loop reloads neither.
        const std::unique_ptr<char[]> aus(new char[laenge]);
        char* ziel = aus.get();
        const unsigned char* t = tabelle.data();
        for (std::size_t i = 0; i < laenge; ++i)
            ziel[i] = static_cast<char>(t[quelle[i]]);
        benchmark::DoNotOptimize(ziel);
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
