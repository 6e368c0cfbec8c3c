// Filling the patient list (PATIENTENLISTE_FUELLEN) over the patient table of 10,000 and of
// 50,000 cards, against one plain query of all names, sorted as plain strings: the floor of the
// job, which a slow list order would leave far behind.
#include "patient_table.hpp"
#include "patients/patient_index.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace velorin;
using bench::volleKartei;

// A card window that shows nothing; the list is kept for the check.
class StillesFenster : public patients::KarteiFenster {
  public:
    std::string name() const override { return {}; }
    void setName(const std::string&) override {}
    std::string notizen() const override { return {}; }
    void listeZeigen(const std::vector<std::string>& e) override { eintraege = e.size(); }
    void listeMarkieren(int) override {}
    void nameFokus() override {}
    void sanduhr(bool) override {}
    void NULLSPRECH() override {}
    void verbergen() override {}
    void hauptfensterZeigen() override {}

    std::size_t eintraege = 0;
};

// The baseline runs first, so that it does not find the heap the job grew.
void BM_PatientenlisteGrundlinie(benchmark::State& state) {
    const bench::VolleKartei& daten = volleKartei(static_cast<int>(state.range(0)));
    SQLite::Database db(daten.pfad, SQLite::OPEN_READONLY);
    SQLite::Statement abfrage(db, "SELECT name FROM KARTEI ORDER BY id");
    // Kept over the runs, as the index keeps its list: no run pays for growing it.
    std::vector<std::string> namen;
    for (auto _ : state) {
        abfrage.reset();
        namen.clear();
        while (abfrage.executeStep())
            namen.push_back(abfrage.getColumn(0).getString());
        std::sort(namen.begin(), namen.end());
        benchmark::DoNotOptimize(namen.data());
        if (namen.size() != static_cast<std::size_t>(daten.karten))
            state.SkipWithError("the query did not return every name");
    }
}
BENCHMARK(BM_PatientenlisteGrundlinie)->Apply(bench::kartenGroessen)->Unit(benchmark::kMillisecond);

void BM_PatientenlisteFuellen(benchmark::State& state) {
    const bench::VolleKartei& daten = volleKartei(static_cast<int>(state.range(0)));
    bench::StilleDienste dienste;
    store::Common common(dienste, dienste, dienste);
    store::TableFileLog protokoll;
    patients::KarteiZustand zustand(common, protokoll);
    StillesFenster fenster;
    patients::Kartei::ereignisseSetzen(common, zustand, fenster);
    patients::Kartei kartei(common, zustand, fenster);
    kartei.laden(daten.pfad);
    for (auto _ : state) {
        // The callers hold the busy guard, so the moves do not mark the list.
        store::BusyHold busy(common);
        kartei.PATIENTENLISTE_FUELLEN();
        if (fenster.eintraege != static_cast<std::size_t>(daten.karten))
            state.SkipWithError("the list did not get every name");
    }
    if (dienste.meldungen > 0) state.SkipWithError("the binding reported an error");
    patients::Kartei::loslassen(zustand);
}
BENCHMARK(BM_PatientenlisteFuellen)->Apply(bench::kartenGroessen)->Unit(benchmark::kMillisecond);

} // namespace
