// Walking the patient table of 10,000 and of 50,000 cards through the table binding's read-only
// run (the pending edit stored, every row read from the first to the end, the first row shown
// again), as the reminders, statistics and letters walk it, against one plain SQLite query of
// the same columns and rows as the baseline.
#include "patient_table.hpp"
#include "store/common.hpp"
#include "store/read_run.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace velorin::store;
using velorin::bench::volleKartei;
using velorin::bench::VolleKartei;

void BM_KarteiDurchBindungLesen(benchmark::State& state) {
    const VolleKartei& daten = volleKartei(static_cast<int>(state.range(0)));
    velorin::bench::StilleDienste dienste;
    Common common(dienste, dienste, dienste);
    TableFileLog protokoll;
    TableBinding kartei(common, protokoll);
    kartei.open(daten.pfad, kKartei, TableBinding::Sharing::Exclusive);
    std::vector<int> spalten(kKartei.columns.size());
    for (std::size_t i = 0; i < spalten.size(); ++i)
        spalten[i] = static_cast<int>(i);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        long karten = 0;
        bytes = 0;
        Leselauf lauf(kartei);
        if (!lauf.beginnen(spalten)) state.SkipWithError("the run did not begin");
        for (; !kartei.readEof(); kartei.readNext()) {
            for (const int i : spalten)
                if (const auto& wert = kartei.readField(i))
                    bytes += static_cast<std::int64_t>(wert->size());
            ++karten;
        }
        benchmark::DoNotOptimize(bytes);
        if (karten != daten.karten) state.SkipWithError("the walk did not reach every card");
    }
    if (dienste.meldungen > 0) state.SkipWithError("the binding reported an error");
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_KarteiDurchBindungLesen)
    ->Apply(velorin::bench::kartenGroessen)
    ->Unit(benchmark::kMillisecond);

void BM_KarteiGrundlinie(benchmark::State& state) {
    const VolleKartei& daten = volleKartei(static_cast<int>(state.range(0)));
    SQLite::Database db(daten.pfad, SQLite::OPEN_READONLY);
    std::string spalten;
    for (const TableColumn& c : kKartei.columns)
        spalten += std::string(spalten.empty() ? "" : ", ") + c.name;
    SQLite::Statement abfrage(db, "SELECT " + spalten + " FROM KARTEI ORDER BY id");
    const int n = static_cast<int>(kKartei.columns.size());
    std::int64_t bytes = 0;
    for (auto _ : state) {
        abfrage.reset();
        long karten = 0;
        bytes = 0;
        while (abfrage.executeStep()) {
            for (int i = 0; i < n; ++i) {
                const SQLite::Column c = abfrage.getColumn(i);
                if (c.isNull()) continue;
                const std::string wert = c.getString();
                bytes += static_cast<std::int64_t>(wert.size());
            }
            ++karten;
        }
        benchmark::DoNotOptimize(bytes);
        if (karten != daten.karten) state.SkipWithError("the query did not return every card");
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_KarteiGrundlinie)
    ->Apply(velorin::bench::kartenGroessen)
    ->Unit(benchmark::kMillisecond);

} // namespace
