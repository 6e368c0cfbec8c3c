// The list of late payers (MAHN_WAHL, list run: the walk, the selection and the page data, no
// rendering) over 10,000 patient cards whose invoice texts hold 100,000 invoice lines, 5,000 of
// them with an open balance, against a baseline in the same run that reads every column of
// every card of the same table with one plain query.
#include "bench_support.hpp"
#include "billing/reminders.hpp"
#include "patient_table.hpp"
#include "print/print_run.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace velorin;
using namespace velorin::store;

constexpr int kGemahnt = bench::kKarten / 2;

// Every other card owes 120.00, the others 0.00; ten invoice lines each.
class MahnKartei {
  public:
    MahnKartei() {
        bench::karteiSchreiben(pfad, bench::kKarten, [](TableBinding& kartei, int n) {
            const std::string nr = std::to_string(n);
            kartei.setValue(kartei::name, "M\xfcller-" + nr);
            kartei.setValue(kartei::vorname, "J\xfcrgen");
            kartei.setValue(kartei::strasse, "Hauptstra\xdf"
                                             "e " +
                                                 nr);
            kartei.setValue(kartei::wohnort, "80331 M\xfcnchen");
            kartei.setValue(kartei::gebdat, "12.04.61");
            kartei.setValue(kartei::schulden, n % 2 ? "0.00" : "120.00");
            kartei.setValue(kartei::zusatz1, "M");
            kartei.setValue(kartei::zusatz2, "03.02.25");
            std::string rechnung = "Rechnung Nr. " + nr + " vom 03.02.25\r\n";
            for (int z = 0; z < 10; ++z)
                rechnung += "05        Beratung und Untersuchung, Anamnese"
                            "              30.00 \r\n";
            kartei.setValue(kartei::textrech, rechnung);
        });
    }

  private:
    bench::TempOrdner temp{"velorin-bench"};

  public:
    const std::string pfad = temp.ordner + kPatientenDatei;
};

const MahnKartei& mahnKartei() {
    static const MahnKartei kartei;
    return kartei;
}

// A printer that keeps nothing: the page data are made, nothing is rendered.
class StillerDrucker : public PrinterService,
                       public print::PrinterChoice,
                       public store::BusyPointer {
  public:
    std::vector<PrinterInfo> printers() override { return {{"Bench", "LPT1:"}}; }
    int currentPrinter() override { return 0; }
    void setCurrentPrinter(int) override {}
    PageGeometry pageGeometry() override { return {}; }
    FontMetrics fontMetrics(const PrintFont&) override { return {4.5, 3.6}; }
    double textWidth(const PrintFont&, std::string_view text) override {
        return 2.1 * static_cast<double>(text.size());
    }
    std::vector<int> richTextPages(const RtfDocument&, double, double) override { return {0}; }
    bool print(const PrintJob& job) override {
        seiten += static_cast<long>(job.pages.size());
        return true;
    }
    bool writePdf(const PrintJob&, const std::string&) override { return true; }
    print::ChoiceAnswer choose(const std::string&, const std::vector<std::string>&) override {
        return {true, 0};
    }
    void sanduhr(bool) override {}
    long seiten = 0;
};

class StillesFenster : public billing::MahnFenster {
  public:
    void setLabel1(const std::string& text) override { l1 = text; }
    std::string label1() const override { return l1; }
    void setLabel2(const std::string& text) override { summe = text; }
    void text1Fokus() override {}
    std::string l1, summe;
};

void BM_ListeOffenerPosten(benchmark::State& state) {
    const MahnKartei& daten = mahnKartei();
    bench::StilleDienste dienste;
    Common common(dienste, dienste, dienste);
    common.WAEHRUNG = " EUR";
    TableFileLog protokoll;
    TableBinding kartei(common, protokoll);
    kartei.open(daten.pfad, kKartei, TableBinding::Sharing::Exclusive);
    settings::Options optionen;
    StillesFenster fenster;
    StillerDrucker drucker;
    print::Druck druck(common, drucker, drucker, drucker);
    billing::Mahnwesen mahn(common, kartei, optionen, fenster);
    mahn.MahnZeiger = 2;
    for (auto _ : state)
        mahn.MAHN_WAHL(druck, {});
    if (mahn.summe() != Betrag{static_cast<std::int64_t>(kGemahnt) * 120000} ||
        drucker.seiten == 0 || dienste.meldungen > 0)
        state.SkipWithError("the list is wrong");
}
BENCHMARK(BM_ListeOffenerPosten)->Unit(benchmark::kMillisecond);

void BM_ListeGrundlinie(benchmark::State& state) {
    const MahnKartei& daten = mahnKartei();
    SQLite::Database db(daten.pfad, SQLite::OPEN_READONLY);
    SQLite::Statement abfrage(db, "SELECT * FROM KARTEI ORDER BY id");
    long zeichen = 0;
    for (auto _ : state) {
        abfrage.reset();
        zeichen = 0;
        while (abfrage.executeStep())
            for (int s = 0; s < abfrage.getColumnCount(); ++s)
                zeichen += static_cast<long>(abfrage.getColumn(s).getString().size());
        benchmark::DoNotOptimize(zeichen);
    }
    if (zeichen == 0) state.SkipWithError("the query read nothing");
}
BENCHMARK(BM_ListeGrundlinie)->Unit(benchmark::kMillisecond);

} // namespace
