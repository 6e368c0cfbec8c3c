// The repertorisation of 300 keywords over a full drugs database (2999 records): the program's
// single pass over the data file, measured as a pair against its floor (the bytes the pass
// reads, read with plain preads: bench::repertorisationsBoden), and the reference of one search
// run per keyword. Each with page 2 (fields 26 and 27) searched and not; the single pass as the
// program runs it, every read on its one thread (hintergrund:0), against the floor on one
// thread, and with the data file read ahead on a helper thread (hintergrund:1, which the
// program does not use: no gain with every core busy), against a floor reading with a
// read-ahead thread of its own (bench::repertorisationsBodenVoraus); the single pass also as
// the reference with every record read whole, as it read them before (ganz:1).
#include "bench_support.hpp"
#include "drug_database.hpp"
#include "search/repertorisation.hpp"
#include "search/search_screen.hpp"
#include "search/search_state.hpp"
#include "search/search_views.hpp"
#include "search_program.hpp"
#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/record_store.hpp"
#include "store/records.hpp"
#include "store/services.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace velorin;
using bench::datenbank;

// The program's search side over the database, page 2 searched or not.
struct Programm : bench::SuchProgramm {
    explicit Programm(bool seite2) { state.SEITE2_SUCHE = seite2 ? 1 : 0; }

    void repertorisieren(search::Repertorisation::Maschine maschine) {
        repert.maschine = maschine;
        repert.HOM_Listen_Auswahl(datenbank().markiert);
    }

    search::Repertorisation repert{state, records, stille, stille, stille, stille};
};

void BM_RepertorisationEinDurchlauf(benchmark::State& st) {
    const bool seite2 = st.range(0) == 1;
    Programm p(seite2);
    p.repert.lesart = st.range(1) == 1 ? search::Lesart::Ganz : search::Lesart::Noetig;
    const bool hintergrund = st.range(2) == 1;
    p.repert.hintergrundLesen = hintergrund;
    // The last hit, which the pass reads again at its end to show it, for the floor.
    p.repertorisieren(search::Repertorisation::Maschine::EinDurchlauf);
    const search::Verlauf v = p.state.verlauf(p.db);
    const long letzterTreffer = v.TREFFER_LISTE[static_cast<std::size_t>(v.TREFFER_POS)];
    bench::paarMessen(st, datenbank().ordner,
                      {{},
                       [&p] {
                           p.repertorisieren(search::Repertorisation::Maschine::EinDurchlauf);
                           benchmark::DoNotOptimize(p.state.MERKLISTE_ANZAHL);
                       }},
                      {{}, [seite2, hintergrund, letzterTreffer] {
                           benchmark::DoNotOptimize(
                               hintergrund
                                   ? bench::repertorisationsBodenVoraus(seite2, letzterTreffer)
                                   : bench::repertorisationsBoden(seite2, letzterTreffer));
                       }});
    if (p.stille.fehler > 0) st.SkipWithError("a record did not read");
    st.counters["Liste"] = p.state.MERKLISTE_ANZAHL;
}
BENCHMARK(BM_RepertorisationEinDurchlauf)
    ->ArgNames({"seite2", "ganz", "hintergrund"})
    ->ArgsProduct({{0, 1}, {0}, {0, 1}})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Apply(bench::alsPaar);

void BM_RepertorisationJeBegriff(benchmark::State& st) {
    Programm p(st.range(0) == 1);
    for (auto _ : st)
        p.repertorisieren(search::Repertorisation::Maschine::JeBegriff);
    // The single pass must leave the same list and hit history.
    Programm q(st.range(0) == 1);
    q.repertorisieren(search::Repertorisation::Maschine::EinDurchlauf);
    if (p.stille.fehler > 0 || q.state.LISTE_NAME1 != p.state.LISTE_NAME1 ||
        q.state.TREFFER_LISTE != p.state.TREFFER_LISTE ||
        q.state.DRUCK_BEGRIFF != p.state.DRUCK_BEGRIFF || q.db.FELD != p.db.FELD)
        st.SkipWithError("the single pass differs from the runs one by one");
    st.counters["Liste"] = p.state.MERKLISTE_ANZAHL;
}
BENCHMARK(BM_RepertorisationJeBegriff)
    ->ArgName("seite2")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
