// A quick search with all sixteen term boxes filled over the full drugs database (2999
// records), as "&Suchen" starts it, measured as a pair against its floor
// (bench::schnellsuchBoden): every record read as the run reads it, with plain preads, and the
// fields the record test upper-cases upper-cased once with a table of the benchmarks' own. Two
// term sets, typed in mixed case, neither held by every record at its first byte:
//   begriffe:0  pieces of words and common words that most records hold a few hundred
//               characters in, and words that a tenth of the records lack: nearly three
//               quarters of the records are hits, the result list fills up to its 2000
//               entries;
//   begriffe:1  the same kind of terms, then words that three quarters and half of the
//               records hold and a complaint that one record in six holds: about 150 hits,
//               most records searched to their end for one term.
// Each without and with page 2 searched (seite2:0,1), and as the reference with every record
// read whole, as every run read it before (ganz:1), against the same floor.
// Every hit goes through what the program does for it: the whole record read, the hit stored,
// the duplicate check of the result list, the entry appended, the record put on both card
// pages, the list count shown.
#include "drug_database.hpp"
#include "search/search_run.hpp"
#include "search_program.hpp"
#include "store/records.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace velorin;
using bench::datenbank;

using Begriffe = const char* const[search::BEGRIFF_SLOTS];

Begriffe kVieleTreffer = {"la",   "Schmerz", "ut", "me", "Zeit", "rz",  "pf",   "ti",
                          "Hals", "we",      "ru", "se", "lei",  "che", "schw", "gen"};
Begriffe kWenigeTreffer = {
    "ut",  "me",   "rz",  "pf",   "ti",   "we",      "ru",        "se",
    "che", "schw", "gen", "Zeit", "Hals", "Wirkung", "Anwendung", "Brustschmerzen"};

// The sixteen terms typed into the boxes of a quick search.
void begriffeSetzen(search::SearchState& state, Begriffe& begriffe) {
    for (int i = 0; i < search::BEGRIFF_SLOTS; ++i)
        state.SUCH_BEGRIFF[static_cast<std::size_t>(i + 1)] = store::utf8ToCp1252(begriffe[i]);
    state.SCHNELLSUCHE = 1;
}

// The record numbers of the hits of a term set's run, page 2 searched or not, found once by a
// run of the program that reads every record whole.
const std::vector<bool>& trefferSaetze(int menge, bool seite2) {
    static std::vector<bool> treffer[2][2];
    std::vector<bool>& t = treffer[menge][seite2 ? 1 : 0];
    if (t.empty()) {
        bench::SuchProgramm p;
        p.state.SEITE2_SUCHE = seite2 ? 1 : 0;
        std::vector<int> nummern;
        p.stille.trefferSaetze = &nummern;
        p.stille.db = &p.db;
        search::SearchRun run({p.common, p.db, p.state}, p.records, p.stille, p.stille, p.stille);
        run.lesart = search::Lesart::Ganz;
        begriffeSetzen(p.state, menge == 0 ? kVieleTreffer : kWenigeTreffer);
        p.state.neueSuche(*p.common.clock);
        run.SUCHLAUF();
        t.assign(store::MAX_SATZ_NR + 1, false);
        for (const int n : nummern)
            t[static_cast<std::size_t>(n)] = true;
    }
    return t;
}

void BM_Schnellsuche16Begriffe(benchmark::State& st) {
    const int menge = static_cast<int>(st.range(0));
    Begriffe& begriffe = menge == 0 ? kVieleTreffer : kWenigeTreffer;
    const bool seite2 = st.range(1) == 1;
    const std::vector<bool>& treffer = trefferSaetze(menge, seite2);
    bench::SuchProgramm p;
    search::SearchState& state = p.state;
    state.SEITE2_SUCHE = seite2 ? 1 : 0;
    bench::StilleSuche& stille = p.stille;
    search::SearchRun run({p.common, p.db, state}, p.records, stille, stille, stille);
    run.lesart = st.range(2) == 1 ? search::Lesart::Ganz : search::Lesart::Noetig;
    bench::paarMessen(st, datenbank().ordner,
                      {[&] {
                           begriffeSetzen(state, begriffe);
                           stille.treffer = 0;
                       },
                       [&] {
                           // As "&Suchen" starts it: the list cleared, the terms prepared, one
                           // run.
                           state.neueSuche(*p.common.clock);
                           run.SUCHLAUF();
                       }},
                      {{}, [seite2, &treffer] {
                           benchmark::DoNotOptimize(bench::schnellsuchBoden(seite2, treffer));
                       }});
    // The records' names differ: every hit up to the 2000th is listed; the floor read the hits
    // this run found.
    const auto gefunden = static_cast<long>(std::count(treffer.begin(), treffer.end(), true));
    if (stille.fehler > 0 || stille.treffer == 0 || stille.treffer != gefunden ||
        state.MERKLISTE_ANZAHL != std::min<long>(stille.treffer, search::kMerklisteMax))
        st.SkipWithError("the result list does not hold the hits");
    st.counters["Treffer"] = static_cast<double>(stille.treffer);
    st.counters["Liste"] = state.MERKLISTE_ANZAHL;
}
BENCHMARK(BM_Schnellsuche16Begriffe)
    ->ArgNames({"begriffe", "seite2", "ganz"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Apply(bench::alsPaar);

} // namespace
