// Walking the patient table of 10,000 and of 50,000 cards through the table binding's read-only
// run (the pending edit stored, every row read from the first to the end, the first row shown
// again), as the reminders, statistics and letters walk it, against its floor in the same rounds
// (paarMessen): one plain SQLite query of the same columns and rows, each value read into a
// string.
#include "bench_support.hpp"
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

// Both sides read every column of every card, in id order: the job through the binding's read run,
// the floor through a plain query. The card and row counts of the last round are then checked
// against the table's card count.
void BM_KarteiDurchBindungLesen(benchmark::State& state) {
    const VolleKartei& daten = volleKartei(static_cast<int>(state.range(0)));
    velorin::bench::StilleDienste dienste;
    Common common(dienste, dienste, dienste);
    TableFileLog protokoll;
    TableBinding kartei(common, protokoll);
    // Each index of kKartei's columns, in order, so that the run reads every field of a row.
    std::vector<int> spalten(kKartei.columns.size());
    std::string namen;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        spalten[i] = static_cast<int>(i);
        // The names are joined with ", " in the same order, so the floor selects the same columns:
        // for columns a, b and c it gets "a, b, c".
        namen += std::string(namen.empty() ? "" : ", ") + kKartei.columns[i].name;
    }
    velorin::bench::KarteiImWechsel wechsel(daten, kartei,
                                            "SELECT " + namen + " FROM KARTEI ORDER BY id");
    // Kept outside the rounds, so that the checks after paarMessen see what the last round
    // counted.
    long karten = 0, zeilen = 0;
    std::int64_t bytes = 0, grundBytes = 0;
    velorin::bench::paarMessen(state, daten.ordner,
                               {[&] { wechsel.jobOeffnen(); },
                                [&] {
                                    // Reset at the start of every round; the counts of earlier
                                    // rounds are not added in.
                                    karten = 0;
                                    bytes = 0;
                                    Leselauf lauf(kartei);
                                    // If the run fails to begin, the benchmark is marked as
                                    // failed, but the round goes on to the walk below.
                                    if (!lauf.beginnen(spalten))
                                        state.SkipWithError("the run did not begin");
                                    for (; !kartei.readEof(); kartei.readNext()) {
                                        for (const int i : spalten)
                                            if (const auto& wert = kartei.readField(i))
                                                bytes += static_cast<std::int64_t>(wert->size());
                                        ++karten;
                                    }
                                    benchmark::DoNotOptimize(bytes);
                                }},
                               {[&] { wechsel.grundlinieOeffnen(); },
                                [&] {
                                    SQLite::Statement& abfrage = wechsel.abfrage();
                                    const int n = abfrage.getColumnCount();
                                    zeilen = 0;
                                    grundBytes = 0;
                                    while (abfrage.executeStep()) {
                                        for (int i = 0; i < n; ++i) {
                                            const SQLite::Column c = abfrage.getColumn(i);
                                            // A NULL column adds no bytes, just as an empty field
                                            // adds none on the binding side.
                                            if (c.isNull()) continue;
                                            const std::string wert = c.getString();
                                            grundBytes += static_cast<std::int64_t>(wert.size());
                                        }
                                        // Counted once per row, so it can be compared with the
                                        // card count below.
                                        ++zeilen;
                                    }
                                    benchmark::DoNotOptimize(grundBytes);
                                }});
    // A walk or query that stops short is reported as an error rather than as a faster time.
    if (karten != daten.karten) state.SkipWithError("the walk did not reach every card");
    if (zeilen != daten.karten) state.SkipWithError("the query did not return every card");
    // Any message shown through the silent services counts as an error reported by the binding.
    if (dienste.meldungen > 0) state.SkipWithError("the binding reported an error");
}
// Run at each table size, with the job and its floor measured as a pair.
BENCHMARK(BM_KarteiDurchBindungLesen)
    ->Apply(velorin::bench::kartenGroessen)
    ->Apply(velorin::bench::alsPaar);

} // namespace
