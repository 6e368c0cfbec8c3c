// The statistics count (ZEIG_STATISTIK) over the patient table of 10,000 and of 50,000 cards,
// each with its invoice and notes, against a baseline in the same run that reads the patient
// number and balance columns of the same table with one plain query and sums the same cards.
#include "bench_support.hpp"
#include "patient_table.hpp"
#include "statistics_window.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"
#include "texts/statistics.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace velorin;
using namespace velorin::store;

void BM_Statistik(benchmark::State& state) {
    const bench::VolleKartei& daten = bench::volleKartei(static_cast<int>(state.range(0)));
    bench::StilleDienste dienste;
    Common common(dienste, dienste, dienste);
    TableFileLog protokoll;
    TableBinding kartei(common, protokoll);
    kartei.open(daten.pfad, kKartei, TableBinding::Sharing::Exclusive);
    settings::Options optionen;
    bench::StillesStatistikFenster fenster("A12-");
    texts::Statistik statistik(common, kartei, optionen, fenster);
    for (auto _ : state)
        statistik.ZEIG_STATISTIK();
    if (fenster.zahl != std::to_string(daten.mitA12()) || dienste.meldungen > 0)
        state.SkipWithError("the count is wrong");
}
BENCHMARK(BM_Statistik)->Apply(bench::kartenGroessen)->Unit(benchmark::kMillisecond);

void BM_StatistikGrundlinie(benchmark::State& state) {
    const bench::VolleKartei& daten = bench::volleKartei(static_cast<int>(state.range(0)));
    SQLite::Database db(daten.pfad, SQLite::OPEN_READONLY);
    SQLite::Statement abfrage(db, "SELECT medikam, schulden FROM KARTEI ORDER BY id");
    long zahl = 0;
    for (auto _ : state) {
        abfrage.reset();
        zahl = 0;
        std::int64_t summe = 0;
        while (abfrage.executeStep()) {
            const std::string nummer = abfrage.getColumn(0).getString();
            if (nummer.find("A12-") == std::string::npos) continue;
            ++zahl;
            summe += ZAHL_WERT(abfrage.getColumn(1).getString(), 3).wert;
        }
        benchmark::DoNotOptimize(summe);
    }
    if (zahl != daten.mitA12()) state.SkipWithError("the query counted wrong");
}
BENCHMARK(BM_StatistikGrundlinie)->Apply(bench::kartenGroessen)->Unit(benchmark::kMillisecond);

} // namespace
