// Walking the patient table through the table binding (first row, then field by position and
// next until the end, as the reminders, statistics and letters walk it) against one plain
// SQLite query of the same columns and rows as the baseline.
#include "bench_support.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

using namespace velorin::store;

constexpr int kKarten = 10000;

// 10,000 cards whose invoice texts hold 100,000 invoice lines in all (5 or 15 each) and whose
// notes run up to 2,000 characters, with umlauts, written once for all benchmarks of the run.
class VolleKartei {
  public:
    VolleKartei() {
        velorin::bench::StilleDienste dienste;
        Common common(dienste, dienste, dienste);
        TableFileLog protokoll;
        TableBinding kartei(common, protokoll);
        kartei.open(pfad, kKartei, TableBinding::Sharing::Exclusive);
        kartei.writeGroup([&] {
            for (int n = 0; n < kKarten; ++n) {
                kartei.addNew();
                const std::string nr = std::to_string(n);
                kartei.setValue(kartei::name, "M\xfcller-" + nr);
                kartei.setValue(kartei::vorname, "J\xfcrgen");
                kartei.setValue(kartei::strasse, "Hauptstra\xdf"
                                                 "e " +
                                                     nr);
                kartei.setValue(kartei::wohnort, "80331 M\xfcnchen");
                kartei.setValue(kartei::kasse, "AOK Bayern");
                kartei.setValue(kartei::gebdat, "12.04.61");
                kartei.setValue(kartei::telefonp, "089 1234567");
                kartei.setValue(kartei::bearzt, "Dr. Schulz");
                kartei.setValue(kartei::medikam, "P-" + nr);
                kartei.setValue(kartei::cave1, "Allergie gegen Korbbl\xfctler");
                kartei.setValue(kartei::diag1, "Reizdarm");
                kartei.setValue(kartei::schulden, "120.00");
                kartei.setValue(kartei::zusatz1, "M");
                kartei.setValue(kartei::zusatz2, "03.02.25");
                std::string rechnung = "Rechnung Nr. " + nr + " vom 03.02.25\r\n";
                for (int z = 0; z < (n % 2 ? 15 : 5); ++z) {
                    rechnung += "\r\n05        Beratung und Untersuchung, Anamnese"
                                "              30.00 ";
                    ++zeilen;
                }
                kartei.setValue(kartei::textrech, rechnung);
                std::string notizen;
                const std::size_t laenge = static_cast<std::size_t>(n) * 37 % 2001;
                while (notizen.size() < laenge)
                    notizen += "Bl\xe4hungen nach dem Essen; Pfefferminze und Fenchel als Tee.\r\n";
                notizen.resize(laenge);
                kartei.setValue(kartei::textkart, notizen);
                kartei.update();
            }
        });
        if (kartei.recordCount() != kKarten || zeilen != 100000 || dienste.meldungen > 0)
            throw std::runtime_error("the patient table was not written whole");
    }

  private:
    velorin::bench::TempOrdner temp{"velorin-bench"};

  public:
    const std::string pfad = temp.ordner + kPatientenDatei;
    long zeilen = 0;
};

const VolleKartei& volleKartei() {
    static const VolleKartei kartei;
    return kartei;
}

void BM_KarteiDurchBindungLesen(benchmark::State& state) {
    const VolleKartei& daten = volleKartei();
    velorin::bench::StilleDienste dienste;
    Common common(dienste, dienste, dienste);
    TableFileLog protokoll;
    TableBinding kartei(common, protokoll);
    kartei.open(daten.pfad, kKartei, TableBinding::Sharing::Exclusive);
    const int spalten = static_cast<int>(kKartei.columns.size());
    std::int64_t bytes = 0;
    for (auto _ : state) {
        long karten = 0;
        bytes = 0;
        for (kartei.moveFirst(); !kartei.eof(); kartei.moveNext()) {
            for (int i = 0; i < spalten; ++i)
                if (const auto& wert = kartei.field(i))
                    bytes += static_cast<std::int64_t>(wert->size());
            ++karten;
        }
        benchmark::DoNotOptimize(bytes);
        if (karten != kKarten) state.SkipWithError("the walk did not reach every card");
    }
    if (dienste.meldungen > 0) state.SkipWithError("the binding reported an error");
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_KarteiDurchBindungLesen)->Unit(benchmark::kMillisecond);

void BM_KarteiGrundlinie(benchmark::State& state) {
    const VolleKartei& daten = volleKartei();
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
        if (karten != kKarten) state.SkipWithError("the query did not return every card");
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_KarteiGrundlinie)->Unit(benchmark::kMillisecond);

} // namespace
