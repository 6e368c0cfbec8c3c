// The statistics count (ZEIG_STATISTIK) over 20,000 patient cards, against a baseline in the
// same run that reads the patient number and balance columns of the same table with one plain
// query and sums the same cards.
#include "bench_support.hpp"
#include "patient_table.hpp"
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

constexpr int kStatistikKarten = 20000;

// 20,000 cards with addresses and short notes; every third patient number holds "A12-", the
// balances run from -50.00 to 1949.90.
class Kartei20000 {
  public:
    Kartei20000() {
        bench::karteiSchreiben(pfad, kStatistikKarten, [](TableBinding& kartei, int n) {
            const std::string nr = std::to_string(n);
            kartei.setValue(kartei::name, "M\xfcller-" + nr);
            kartei.setValue(kartei::vorname, "J\xfcrgen");
            kartei.setValue(kartei::strasse, "Hauptstra\xdf"
                                             "e " +
                                                 nr);
            kartei.setValue(kartei::wohnort, "80331 M\xfcnchen");
            kartei.setValue(kartei::gebdat, "12.04.61");
            kartei.setValue(kartei::medikam, (n % 3 == 0 ? "A12-" : "P-") + nr);
            kartei.setValue(kartei::schulden, zahlText(n * 10 - 5000, 2));
            kartei.setValue(kartei::zusatz1, n % 2 ? "M" : "W");
            kartei.setValue(kartei::textkart, "Pfefferminze und Fenchel als Tee.\r\n");
        });
    }

  private:
    bench::TempOrdner temp{"velorin-bench"};

  public:
    const std::string pfad = temp.ordner + kPatientenDatei;
};

const Kartei20000& kartei20000() {
    static const Kartei20000 kartei;
    return kartei;
}

class StillesFenster : public texts::StatistikFenster {
  public:
    std::string text1() const override { return "A12-"; }
    void setText1(const std::string&) override {}
    void setLabel3(const std::string& text) override { zahl = text; }
    void setLabel5(const std::string& text) override { summe = text; }
    void text1Fokus() override {}
    std::string zahl, summe;
};

void BM_Statistik(benchmark::State& state) {
    const Kartei20000& daten = kartei20000();
    bench::StilleDienste dienste;
    Common common(dienste, dienste, dienste);
    TableFileLog protokoll;
    TableBinding kartei(common, protokoll);
    kartei.open(daten.pfad, kKartei, TableBinding::Sharing::Exclusive);
    settings::Options optionen;
    StillesFenster fenster;
    texts::Statistik statistik(common, kartei, optionen, fenster);
    for (auto _ : state)
        statistik.ZEIG_STATISTIK();
    if (fenster.zahl != std::to_string((kStatistikKarten + 2) / 3) || dienste.meldungen > 0)
        state.SkipWithError("the count is wrong");
}
BENCHMARK(BM_Statistik)->Unit(benchmark::kMillisecond);

void BM_StatistikGrundlinie(benchmark::State& state) {
    const Kartei20000& daten = kartei20000();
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
    if (zahl != (kStatistikKarten + 2) / 3) state.SkipWithError("the query counted wrong");
}
BENCHMARK(BM_StatistikGrundlinie)->Unit(benchmark::kMillisecond);

} // namespace
