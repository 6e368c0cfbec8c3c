// Rebuilding the keyword files of the PHYTO set (SUCH_INDEX) from the full drugs database, the
// pauses between the phases passing at once, against a baseline that reads the data file once
// and upper-cases the fields the drug builders read (8 to 15 and 27).
#include "bench_support.hpp"
#include "drug_database.hpp"
#include "search/keyword_builder.hpp"
#include "search/keyword_files.hpp"
#include "search/sorting.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace velorin;

using Stille = bench::StilleMitZeile;

// SUCH_INDEX in the PHYTO set on the options of a first start. Only the drugs database is
// there: the builders of kinds 2 and 3 report the missing file and end.
void BM_StichwortdateienAufbauen(benchmark::State& st) {
    Stille stille;
    store::Common common{stille, stille, stille};
    store::Database db;
    db.DATENPFAD_SETZEN(bench::datenbank().ordner);
    db.TCM_OPTION = 0;
    db.NUT_OPTION = 0;
    db.DB_FAMILIE = 0;
    db.DATEINAMEN_SETZEN();
    const settings::Options optionen;
    search::WorkLines zeilen;
    search::KeywordLists listen;
    search::KeywordBuilder builder(common, db, optionen, zeilen, listen, stille);
    for (auto _ : st)
        builder.SUCH_INDEX();
    if (stille.fehler > 0 || listen.memory.List1.empty())
        st.SkipWithError("the keyword files were not written");
    st.counters["Indikationen"] = static_cast<double>(listen.memory.List1.size());
    st.counters["Symptome"] = static_cast<double>(listen.memory.List2.size());
    st.counters["Yields"] =
        benchmark::Counter(static_cast<double>(stille.yields), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StichwortdateienAufbauen)->Unit(benchmark::kMillisecond);

// The least the drug builders must do: read every record once and upper-case the indication
// fields 8 to 15 and the long text 27 once.
void BM_StichwortdateienGrundlinie(benchmark::State& st) {
    for (auto _ : st)
        benchmark::DoNotOptimize(bench::felderGrossLesen({8, 9, 10, 11, 12, 13, 14, 15, 27}));
}
BENCHMARK(BM_StichwortdateienGrundlinie)->Unit(benchmark::kMillisecond);

} // namespace
