// Upper-casing and code-page conversion of a full record text, against a plain copy as the
// baseline of the same run.
#include "store/text.hpp"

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

void BM_CopyBaseline(benchmark::State& state) {
    const std::string text = recordText();
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyBaseline);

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
