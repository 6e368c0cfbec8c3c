// Filling the patient list (PATIENTENLISTE_FUELLEN) over the patient table of 10,000 and of
// 50,000 cards, against one plain query of all names, sorted as plain strings: the floor of the
// job, which a slow list order would leave far behind. The fill runs once into a window that
// shows nothing and once into the card window's list box, shown offscreen, laid out and painted
// as after the click.
#include "patient_table.hpp"
#include "patients/patient_index.hpp"
#include "pdf_druck.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/list_box.hpp"

#include <QApplication>

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace velorin;
using bench::volleKartei;

// A card window that shows nothing; the list's length is kept for the check.
class StillesFenster : public patients::KarteiFenster {
  public:
    void listeZeigen(const std::vector<std::string>& e) override { eintraege = e.size(); }
    void listeMarkieren(int) override {}
    void nameFokus() override {}
    void setBusy(bool) override {}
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

// The same window with the card window's list box, in its place, size and font.
class ListenFenster : public StillesFenster {
  public:
    ListenFenster() {
        platform::installFontSubstitutes();
        QFont schrift("Microsoft Sans Serif");
        schrift.setPointSizeF(8.25);
        liste.setFont(schrift);
        platform::placeTwips(&liste, 120, 4950, 2565, 3360);
        liste.show();
    }
    void listeZeigen(const std::vector<std::string>& e) override {
        liste.setEntries(e);
        eintraege = static_cast<std::size_t>(liste.count());
    }

    platform::LongListBox liste;
};

// The fill as "&PatientenListe" runs it, into the given window; zeichnen: the events that
// follow it run too (the list laid out and painted).
template <class Fenster> void fuellen(benchmark::State& state, bool zeichnen) {
    const bench::VolleKartei& daten = volleKartei(static_cast<int>(state.range(0)));
    bench::StilleDienste dienste;
    store::Common common(dienste, dienste, dienste);
    store::TableFileLog protokoll;
    patients::KarteiZustand zustand(common, protokoll);
    Fenster fenster;
    patients::KarteiEreignisse ereignisse(common, zustand, fenster);
    patients::Kartei kartei(common, zustand, fenster);
    kartei.laden(daten.pfad);
    for (auto _ : state) {
        {
            // The callers hold the busy guard, so the moves do not mark the list.
            store::BusyHold busy(common);
            kartei.PATIENTENLISTE_FUELLEN();
        }
        if (zeichnen) QCoreApplication::processEvents();
        if (fenster.eintraege != static_cast<std::size_t>(daten.karten))
            state.SkipWithError("the list did not get every name");
    }
    if (dienste.meldungen > 0) state.SkipWithError("the binding reported an error");
}

void BM_PatientenlisteFuellen(benchmark::State& state) {
    fuellen<StillesFenster>(state, false);
}
BENCHMARK(BM_PatientenlisteFuellen)->Apply(bench::kartenGroessen)->Unit(benchmark::kMillisecond);

void BM_PatientenlisteImListenfeld(benchmark::State& state) {
    bench::qtAnwendung();
    fuellen<ListenFenster>(state, true);
}
BENCHMARK(BM_PatientenlisteImListenfeld)
    ->Apply(bench::kartenGroessen)
    ->Unit(benchmark::kMillisecond);

} // namespace
