// The search window's jobs through its real progress path: the whole program offscreen on the
// demo library with the full drugs database, the search screen and record card page 1 on screen,
// the jobs run on them as their buttons run them, their progress bars set and the events let
// through by the desktop's services. Each job with its progress shown as the program shows it
// against the same job with its progress switched off (only its first and last record shown), in
// alternating rounds (paarMessen), three jobs a round on each side. The jobs: a one-term step
// search that no record matches (every record tested, then the message "erfolglos"), and the
// repertorisation of 300 keywords.
// jeder:1 shows the progress at every record, as the program did before. seite2:0 clicks
// "Extensivsuche" off first (page 2 not searched), as the click scripts run the search; the demo
// starts with it on (seite2:1).
#include "gui/cards/record_cards.hpp"
#include "gui/search/search_step_runner.hpp"
#include "gui/search/search_window.hpp"
#include "pdf_druck.hpp"
#include "search/repertorisation.hpp"
#include "search/search_screen.hpp"
#include "search_window_program.hpp"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>

namespace {

using namespace velorin;
using Fortschritt = bench::FensterDienste::Fortschritt;

// "&Suchen" with a term no record holds, typed into the first box: a step search through every
// record that ends with the message that nothing was found.
void suchen(bench::SuchfensterProgramm& p) {
    search::ui::Form5& form5 = p.windows->form5();
    p.program->search.SCHNELLSUCHE = 0;
    form5.setSuchfeld(1, "Zimtrinde");
    form5.maske().suchen();
}

// The repertorisation of the 300 keywords, as "&Repertorisation" runs it with them marked.
void repertorisieren(bench::SuchfensterProgramm& p) {
    search::ui::Form5& form5 = p.windows->form5();
    search::Repertorisation repertorisation(
        {p.program->common, p.program->db, p.program->search},
        p.windows->verbund().records(store::Herkunft::Suchmaske), form5, p.windows->karten(),
        p.windows->suchSchrittAusfuehrer(), form5);
    repertorisation.repertorisieren(bench::datenbank().markiert);
}

void BM_SuchfensterFortschritt(benchmark::State& st) {
    // A program of its own for each benchmark, ended before it returns.
    bench::qtAnwendung();
    const bench::GeraeteLoslassen ende;
    bench::SuchfensterProgramm p;
    const bool repertorisation = st.range(0) == 1;
    const std::int16_t seite2 = st.range(2) == 1 ? 1 : 0;
    if (p.program->search.SEITE2_SUCHE != seite2)
        p.windows->form5().maske().optionPanelKlick(search::OptionPanel::SSPanel4);
    if (p.program->search.SEITE2_SUCHE != seite2) throw std::runtime_error("page 2 not switched");
    const Fortschritt gezeigt = st.range(1) == 1 ? Fortschritt::JederSatz : Fortschritt::Gedrosselt;
    // Three jobs a round on each side, so that a burst of the machine's load within a round
    // weighs less.
    const auto lauf = [&p, repertorisation](Fortschritt fortschritt) {
        p.dienste.fortschritt = fortschritt;
        for (int mal = 0; mal < 3; ++mal) {
            const int vorher = p.dienste.meldungen;
            repertorisation ? repertorisieren(p) : suchen(p);
            // Each search ends with its message that nothing was found.
            if (p.dienste.meldungen == vorher && !repertorisation)
                throw std::runtime_error("the search ended without its message");
        }
        p.dienste.fortschritt = Fortschritt::Gedrosselt;
    };
    // Before each side, untimed, the events the side before left (its windows shown, raised
    // and focused at its end) are let through, so that neither side pays for the other's.
    const auto ruhe = [] { bench::abwarten([] { return false; }, 50); };
    bench::paarMessen(st, p.ordner(), {ruhe, [&lauf, gezeigt] { lauf(gezeigt); }},
                      {ruhe, [&lauf] { lauf(Fortschritt::Aus); }});
    if (repertorisation) {
        st.counters["Liste"] = p.program->search.MERKLISTE_ANZAHL;
    } else if (p.dienste.letzteMeldung.find("erfolglos") == std::string::npos) {
        st.SkipWithError(("the search ended with: " + p.dienste.letzteMeldung).c_str());
    }
}
BENCHMARK(BM_SuchfensterFortschritt)
    ->ArgNames({"repertorisation", "jeder", "seite2"})
    ->ArgsProduct({{0, 1}, {0}, {0, 1}})
    ->Args({0, 1, 1})
    ->Args({1, 1, 1})
    ->Apply(bench::alsPaar);

} // namespace
