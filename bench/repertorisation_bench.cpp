// The repertorisation of 300 keywords over a full drugs database (2999 records): the program's
// single pass over the data file, measured as a pair against its floor, and the reference of one
// search run per keyword. The floor (boden:1, suchBoden) is the pass's own reads and one look-up
// of every byte it searches; beside it, for the notes, the bare reads (boden:0,
// bench::repertorisationsBoden). Each with page 2 (fields 26 and 27) searched and not; the
// single pass as the program runs it, every read on its one thread (hintergrund:0), and with the
// data file read ahead on a helper thread (hintergrund:1, which the program does not use: no
// gain with every core busy), against bare reads with a read-ahead thread of their own
// (bench::repertorisationsBodenVoraus); the single pass also as the reference with every record
// read whole, as it read them before (ganz:1).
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
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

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

    search::Repertorisation repert{{common, db, state}, records, stille, stille, stille, stille};
};

// The fields the pass searches in the benchmark's drugs (PHYTO, Causa fields not searched):
// 2 to 5 and 8 to 25, with page 2 also 26 and 27. Where each stands in a record's text.
std::vector<store::FieldSpan> gesuchteFelder(bool seite2) {
    std::vector<store::FieldSpan> felder;
    for (int f = 2; f <= (seite2 ? 27 : 25); ++f) {
        if (f != 6 && f != 7) felder.push_back(store::bibFeld(f));
    }
    return felder;
}

// The bytes of s without the blanks at its end taken 256 at a time: the long text's padding (10
// to 25 KB a record here) compared a block at once, as the pass trims it, before the floors'
// trimming looks at the rest eight bytes at a time.
std::string_view ohneFuellbloecke(std::string_view s) {
    static const std::string leer(256, ' ');
    std::size_t ende = s.size();
    while (ende >= leer.size() &&
           std::memcmp(s.data() + ende - leer.size(), leer.data(), leer.size()) == 0)
        ende -= leer.size();
    return s.substr(0, ende);
}

// The floor of the pass: its own reads, as bench::repertorisationsBoden makes them, and one
// look-up of every byte it searches: the searched fields of each record, each without its
// blanks at either end, every byte looked up in a table of 256 entries (the floors' upper
// case) and the entries summed, so that no byte can be left out. Any search for keywords must
// look at each of these bytes at least once. Shares no code with the program in its timing:
// plain preads, the fields cut by their places (taken from the record layout once), trimmed and
// looked up by the floors' own code; the long text's padding skipped in blocks, as the pass
// skips it (a field at a time of eight bytes took this floor above the pass with page 2). The
// sum.
std::uint64_t suchBoden(bool seite2, long letzterTreffer) {
    static const std::vector<store::FieldSpan> ohneSeite2 = gesuchteFelder(false);
    static const std::vector<store::FieldSpan> mitSeite2 = gesuchteFelder(true);
    const std::vector<store::FieldSpan>& felder = seite2 ? mitSeite2 : ohneSeite2;
    const std::array<unsigned char, 256>& tabelle = bench::grossTabelle();
    const bench::RoheDatei datei(datenbank().ordner + "DATV1.MED");
    bench::GanzLeser ganz(datei);
    std::string puffer;
    std::uint64_t summe = 0;
    for (long n = 2; n <= store::MAX_SATZ_NR; ++n) {
        const std::string_view text =
            seite2 ? ganz.text(n) : datei.kopf(n, store::BIB_KOPF_LAENGE, puffer);
        for (const store::FieldSpan& f : felder) {
            if (f.start >= text.size()) break;
            for (const char c : bench::ohneRaender(ohneFuellbloecke(text.substr(f.start, f.width))))
                summe += tabelle[static_cast<unsigned char>(c)];
        }
    }
    summe += ganz.text(letzterTreffer).size();
    summe += ganz.text(store::MAX_SATZ_NR).size();
    return summe;
}

void BM_RepertorisationEinDurchlauf(benchmark::State& st) {
    const bool seite2 = st.range(0) == 1;
    Programm p(seite2);
    p.repert.lesart = st.range(1) == 1 ? search::Lesart::Ganz : search::Lesart::Noetig;
    const bool hintergrund = st.range(2) == 1;
    const bool mitSuche = st.range(3) == 1;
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
                      {{}, [seite2, hintergrund, mitSuche, letzterTreffer] {
                           if (mitSuche) {
                               benchmark::DoNotOptimize(suchBoden(seite2, letzterTreffer));
                           } else {
                               benchmark::DoNotOptimize(
                                   hintergrund
                                       ? bench::repertorisationsBodenVoraus(seite2, letzterTreffer)
                                       : bench::repertorisationsBoden(seite2, letzterTreffer));
                           }
                       }});
    if (p.stille.fehler > 0) st.SkipWithError("a record did not read");
    st.counters["Liste"] = p.state.MERKLISTE_ANZAHL;
}
// The target: the pass against its floor (boden:1); for the notes, against the bare reads
// (boden:0), with the read-ahead thread and with every record read whole.
BENCHMARK(BM_RepertorisationEinDurchlauf)
    ->ArgNames({"seite2", "ganz", "hintergrund", "boden"})
    ->ArgsProduct({{0, 1}, {0}, {0}, {1, 0}})
    ->Args({0, 0, 1, 0})
    ->Args({1, 0, 1, 0})
    ->Args({0, 1, 0, 0})
    ->Args({1, 1, 0, 0})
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
