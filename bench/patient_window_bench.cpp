// The runs over the patient cards through their real windows: the whole program offscreen on the
// demo library whose patient table is filled up to 100,000 cards (patient_table.hpp), the
// statistics window or the reminder window shown as the main menu shows it, its labels set and
// the events let through by the desktop's services. Each run with its progress shown as the
// program shows it against the same run with its progress switched off (only its first card and
// its end shown), in alternating rounds (paarMessen). The runs: "&Nur zählen" for "A12-" (every
// third card), and the list of open items (every other card) into a PDF file; the serial letters
// for "A12-" and the payment reminders (every other card) into a PDF file over a smaller table
// (kBriefKarten), a letter taking longer than the whole count.
#include "billing/reminders.hpp"
#include "gui/billing/reminder_window.hpp"
#include "gui/texts/statistics_window.hpp"
#include "patient_table.hpp"
#include "pdf_druck.hpp"
#include "platform/label.hpp"
#include "platform/qt_printer_service.hpp"
#include "platform/threed_controls.hpp"
#include "print/print_run.hpp"
#include "search_window_program.hpp"

#include <QLineEdit>

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace velorin;
using Fortschritt = bench::FensterDienste::Fortschritt;

constexpr long kKarten = 100000;
constexpr long kBriefKarten = 3000;

enum Lauf { Zaehlen, Liste, Serienbriefe, Erinnerungen };

// The program on the demo library with its patient table filled up to kKarten cards, started,
// the window of the run shown from the main menu.
struct KarteiFensterProgramm : bench::FensterProgramm {
    long mitA12 = 0;  // the cards whose patient number holds "A12-"
    long gemahnt = 0; // the cards that owe 120.00

    KarteiFensterProgramm(const char* menue, long karten) {
        bench::demoBibliothek(daten.path());
        const std::string kartei = ordner() + store::kPatientenDatei;
        bench::karteiAuffuellen(kartei, karten, bench::realistischeKarte);
        {
            SQLite::Database db(kartei, SQLite::OPEN_READONLY);
            mitA12 = db.execAndGet("SELECT count(*) FROM KARTEI WHERE "
                                   "instr(upper(trim(medikam)), 'A12-') > 0")
                         .getInt64();
            gemahnt =
                db.execAndGet("SELECT count(*) FROM KARTEI WHERE schulden = '120.00'").getInt64();
        }
        starten();
        windows->form1().menuAction(menue)->trigger();
        bench::abwarten([] { return false; }, 200); // shown and painted
    }
};

void BM_KarteiFensterFortschritt(benchmark::State& st) {
    bench::qtAnwendung();
    const bench::GeraeteLoslassen ende;
    const auto lauf = static_cast<Lauf>(st.range(0));
    const bool mahnwesen = lauf == Liste || lauf == Erinnerungen;
    const bool briefe = lauf == Serienbriefe || lauf == Erinnerungen;
    const long karten = briefe ? kBriefKarten : kKarten;
    KarteiFensterProgramm p(mahnwesen ? "mMahn" : "mStatistik", karten);
    texts::ui::Form15& statistik = p.windows->form15();
    billing::ui::Form14& mahnung = p.windows->form14();
    if (!(mahnwesen ? mahnung.isVisible() : statistik.isVisible()))
        throw std::runtime_error("the window did not open");

    // The prints are made by the window's own runs into a PDF file, the printer chosen at once.
    platform::QtPrinterService drucker;
    bench::Bestaetigen wahl;
    print::Druck druck(p.program->common, drucker, wahl, wahl);
    const std::string pdf = p.ordner() + "lauf.pdf";
    druck.printer.setPdfOutput(pdf);
    statistik.Text1->setText("A12-");

    const auto laufen = [&](Fortschritt fortschritt) {
        p.dienste.fortschritt = fortschritt;
        switch (lauf) {
        case Zaehlen:
            emit statistik.SSCommand2->clicked(); // "&Nur zählen"
            break;
        case Liste:
            mahnung.mahnwesen().listeDrucken(druck);
            break;
        case Serienbriefe:
            statistik.statistik().serienbriefeDrucken(druck, p.windows->editorTexte());
            break;
        case Erinnerungen:
            mahnung.mahnwesen().erinnerungenDrucken(druck, {"", p.program->common.DATUM_HEUTE, {}});
            break;
        }
        p.dienste.fortschritt = Fortschritt::Gedrosselt;
    };
    // Before each side, untimed, the events the side before left are let through.
    const auto ruhe = [] { bench::abwarten([] { return false; }, 50); };
    bench::paarMessen(st, p.ordner(), {ruhe, [&laufen] { laufen(Fortschritt::Gedrosselt); }},
                      {ruhe, [&laufen] { laufen(Fortschritt::Aus); }});

    if (mahnwesen) {
        // The demo's own cards may owe too.
        const store::Betrag erwartet{static_cast<std::int64_t>(p.gemahnt) * 120000};
        if (p.gemahnt < karten / 3 || mahnung.mahnwesen().summe() < erwartet ||
            std::filesystem::file_size(pdf) < 100000 || mahnung.Label2->text().isEmpty())
            st.SkipWithError("the run is wrong");
    } else if (statistik.Label3->text() != QString::number(p.mitA12) || p.mitA12 < karten / 4) {
        st.SkipWithError(("the count shown is " + statistik.Label3->text().toStdString() +
                          ", not " + std::to_string(p.mitA12))
                             .c_str());
    }
    st.counters["Karten"] = static_cast<double>(p.program->kartei.Data1.recordCount());
    st.counters["Gewaehlt"] = static_cast<double>(mahnwesen ? p.gemahnt : p.mitA12);
    if (p.dienste.meldungen > 0)
        st.SkipWithError(("a message came: " + p.dienste.letzteMeldung).c_str());
}
BENCHMARK(BM_KarteiFensterFortschritt)
    ->ArgNames({"lauf"})
    ->DenseRange(Zaehlen, Erinnerungen)
    ->Apply(bench::alsPaar);

} // namespace
