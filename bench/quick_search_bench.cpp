// A quick search with all sixteen term boxes filled, each term found in every record of the
// full drugs database (2999 records), against a baseline in the same run that reads every
// record once and upper-cases its searched fields once.
#include "drug_database.hpp"
#include "search/search_run.hpp"
#include "search_program.hpp"
#include "store/records.hpp"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace velorin;
using bench::datenbank;

// Sixteen letters, each standing in the searched fields of every record.
const char* const kBegriffe[search::BEGRIFF_SLOTS] = {"e", "n", "r", "i", "t", "s", "a", "h",
                                                      "u", "l", "g", "d", "c", "m", "b", "k"};

void BM_Schnellsuche16Begriffe(benchmark::State& st) {
    bench::SuchProgramm p;
    search::SearchState& state = p.state;
    bench::StilleSuche& stille = p.stille;
    search::SearchRun run(state, p.records, stille, stille, stille);
    for (auto _ : st) {
        st.PauseTiming();
        for (int i = 0; i < search::BEGRIFF_SLOTS; ++i)
            state.SUCH_BEGRIFF[static_cast<std::size_t>(i + 1)] = kBegriffe[i];
        state.SCHNELLSUCHE = 1;
        stille.treffer = 0;
        st.ResumeTiming();
        // As "&Suchen" starts it: the list cleared, the terms prepared, one run.
        state.neueSuche(*p.common.clock);
        run.SUCHLAUF();
    }
    if (stille.fehler > 0 || stille.treffer != store::MAX_SATZ_NR - 1)
        st.SkipWithError("not every record was a hit");
    st.counters["Treffer"] = static_cast<double>(stille.treffer);
    st.counters["Liste"] = state.MERKLISTE_ANZAHL;
}
BENCHMARK(BM_Schnellsuche16Begriffe)->Unit(benchmark::kMillisecond);

// The least a search run must do: read every record once and trim and upper-case its searched
// fields (2 to 25 without the Causa fields 6 and 7) once.
void BM_SchnellsucheGrundlinie(benchmark::State& st) {
    for (auto _ : st)
        benchmark::DoNotOptimize(bench::felderGrossLesen(
            {2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
}
BENCHMARK(BM_SchnellsucheGrundlinie)->Unit(benchmark::kMillisecond);

} // namespace
