// The statistics count (ZEIG_STATISTIK) over the patient table of 10,000 and of 50,000 cards,
// each with its invoice and notes, against its floor in the same rounds (paarMessen): the patient
// number and balance columns of the same table read with one plain query and the same cards
// counted and their balances summed, apart from the program's code.
#include "bench_support.hpp"
#include "patient_table.hpp"
#include "statistics_window.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "texts/statistics.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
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
    settings::Options optionen;
    bench::StillesStatistikFenster fenster("A12-");
    texts::Statistik statistik(common, kartei, optionen, fenster);
    bench::KarteiImWechsel wechsel(daten, kartei,
                                   "SELECT medikam, schulden FROM KARTEI ORDER BY id");
    long zahl = 0;
    bench::paarMessen(state, daten.ordner,
                      {[&] { wechsel.jobOeffnen(); }, [&] { statistik.ZEIG_STATISTIK(); }},
                      {[&] { wechsel.grundlinieOeffnen(); },
                       [&] {
                           SQLite::Statement& abfrage = wechsel.abfrage();
                           zahl = 0;
                           double summe = 0;
                           while (abfrage.executeStep()) {
                               if (std::strstr(abfrage.getColumn(0).getText(), "A12-") == nullptr)
                                   continue;
                               ++zahl;
                               summe += std::strtod(abfrage.getColumn(1).getText(), nullptr);
                           }
                           benchmark::DoNotOptimize(summe);
                       }});
    if (fenster.zahl != std::to_string(daten.mitA12()) || dienste.meldungen > 0)
        state.SkipWithError("the count is wrong");
    if (zahl != daten.mitA12()) state.SkipWithError("the query counted wrong");
}
BENCHMARK(BM_Statistik)->Apply(bench::kartenGroessen)->Apply(bench::alsPaar);

} // namespace
