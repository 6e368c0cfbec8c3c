// A long print run into a PDF file: serial letters of one page each, made through the print
// core's run (printer choice, one document per letter, the run's PDF file) on the Qt printer
// service, against a baseline that draws the same text runs at the same places with QPdfWriter
// directly. Both report the growth of the resident memory's peak during one run, so that runs
// of 100 and 1000 pages show whether the run is held whole.
#include "bench_support.hpp"
#include "pdf_druck.hpp"
#include "platform/qt_printer_service.hpp"
#include "print/print_run.hpp"
#include "store/common.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velorin;

constexpr int kZeilenJeBrief = 55;

// The lines of letter n: an address block, a salutation and body lines of the length a
// letter's lines have.
std::vector<std::string> brief(int n) {
    std::vector<std::string> z{"Herrn", "Jürgen Müller-" + std::to_string(n),
                               "Hauptstraße " + std::to_string(n), "", "80331 München"};
    z.insert(z.end(), 5, "");
    z.push_back("Sehr geehrter Herr Müller-" + std::to_string(n) + ",");
    z.push_back("");
    while (static_cast<int>(z.size()) < kZeilenJeBrief)
        z.push_back("wir möchten Sie herzlich zu unserem Tag der offenen Tür am Samstag, "
                    "Zeile " +
                    std::to_string(z.size()));
    return z;
}

// Resident memory in KiB: the peak since the last reset (VmHWM) or now (VmRSS).
long statusKiB(const char* feld) {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    const std::string name = std::string(feld) + ":";
    while (std::getline(status, zeile))
        if (zeile.rfind(name, 0) == 0) return std::atol(zeile.c_str() + name.size());
    return -1;
}

// Sets the peak back to the memory resident now; false when the system refuses.
bool spitzeZuruecksetzen() {
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
    reset.flush();
    return static_cast<bool>(reset);
}

// Measures the peak's growth over a run, from the memory resident at its start with the heap
// trimmed.
class Spitze {
  public:
    void vorher() {
        // Memory an earlier run freed goes back to the system first: a run that reused it
        // would not raise the peak, whatever it holds.
        malloc_trim(0);
        gueltig_ = spitzeZuruecksetzen();
        anfang_ = statusKiB("VmRSS");
    }
    void nachher() {
        if (gueltig_) groesste_ = std::max(groesste_, statusKiB("VmHWM") - anfang_);
    }
    void melden(benchmark::State& state) const {
        if (!gueltig_) state.SkipWithError("/proc/self/clear_refs cannot be written");
        state.counters["Spitze_KiB"] = static_cast<double>(groesste_);
    }

  private:
    bool gueltig_ = false;
    long anfang_ = 0;
    long groesste_ = 0;
};

std::vector<std::vector<std::string>> briefe(int zahl) {
    std::vector<std::vector<std::string>> texte;
    for (int n = 0; n < zahl; ++n)
        texte.push_back(brief(n));
    return texte;
}

// Lays one letter out on the page begun, as the serial letters do: Arial 10 from 20 mm down.
void briefSetzen(print::Printer& p, const std::vector<std::string>& zeilen) {
    p.print("");
    p.setScaleMode(print::kMillimetres);
    p.font = {"Arial", 10, false, false};
    p.setCurrentY(20);
    for (const std::string& z : zeilen) {
        p.setCurrentX(20);
        p.print(z);
    }
}

// Runs lauf once to load the fonts and set the output up, then measures its runs; their peak
// is taken from one more run after them, outside the timing: the heap trimmed before it would
// make each timed run pay for getting its memory back from the system. lauf answers whether
// the run went through.
template <class Lauf> void messen(benchmark::State& state, Lauf&& lauf) {
    lauf();
    for (auto _ : state)
        if (!lauf()) state.SkipWithError("the run failed");
    Spitze spitze;
    spitze.vorher();
    lauf();
    spitze.nachher();
    spitze.melden(state);
    state.counters["Seiten"] = static_cast<double>(state.range(0));
}

// The baseline runs first: a run after others finds the heap they grew and scattered, which
// costs it time the job before it did not pay.
void BM_DrucklaufGrundlinie(benchmark::State& state) {
    bench::qtAnwendung();
    std::vector<std::vector<QString>> texte;
    for (const auto& zeilen : briefe(static_cast<int>(state.range(0)))) {
        texte.emplace_back();
        for (const std::string& z : zeilen)
            texte.back().push_back(QString::fromStdString(z));
    }
    bench::TempOrdner temp("velorin-bench");
    const QString pdf = QString::fromStdString(temp.ordner + "briefe.pdf");
    // The font's measures at the writer's resolution, taken once and kept over the runs, as
    // the printer service keeps them: they also keep the font loaded for that resolution.
    QPdfWriter muster(QString::fromStdString(temp.ordner + "muster.pdf"));
    bench::pdfSeite(muster);
    QFont arial("Arial");
    arial.setPointSizeF(10);
    const QFontMetricsF fm(arial, &muster);
    const double ascent = fm.ascent();
    const double zeilenabstand = fm.lineSpacing();
    const double ppm = 1200 / 25.4;
    messen(state, [&] {
        QPdfWriter writer(pdf);
        bench::pdfSeite(writer);
        QPainter painter(&writer);
        bench::schrift(painter, "Arial");
        bool erste = true;
        for (const auto& zeilen : texte) {
            if (!erste) writer.newPage();
            erste = false;
            double y = 20 * ppm;
            for (const QString& z : zeilen) {
                if (!z.isEmpty()) painter.drawText(QPointF(20 * ppm, y + ascent), z);
                y += zeilenabstand;
            }
        }
        return true;
    });
}
BENCHMARK(BM_DrucklaufGrundlinie)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DrucklaufPdf(benchmark::State& state) {
    bench::qtAnwendung();
    const auto texte = briefe(static_cast<int>(state.range(0)));
    bench::TempOrdner temp("velorin-bench");
    const std::string pdf = temp.ordner + "briefe.pdf";
    bench::StilleDienste dienste;
    store::Common common(dienste, dienste, dienste);
    platform::QtPrinterService dienst;
    bench::Bestaetigen wahl;
    print::Druck druck(common, dienst, wahl, wahl);
    druck.printer.setPdfOutput(pdf);
    messen(state, [&] {
        const bool ok = druck.DRUCKLAUF("Serienbriefe", [&] {
            for (const auto& zeilen : texte) {
                briefSetzen(druck.printer, zeilen);
                druck.printer.endDoc();
            }
        });
        return ok && dienste.meldungen == 0;
    });
    if (std::filesystem::file_size(pdf) < texte.size() * 500)
        state.SkipWithError("the file is too small");
}
BENCHMARK(BM_DrucklaufPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The reference for the counter: the same pages as one document outside a run, which the
// printer collects whole and hands over at its end, so its peak grows with the pages.
void BM_DrucklaufGesammelt(benchmark::State& state) {
    bench::qtAnwendung();
    const auto texte = briefe(static_cast<int>(state.range(0)));
    bench::TempOrdner temp("velorin-bench");
    platform::QtPrinterService dienst;
    print::Printer p(dienst);
    p.setPdfOutput(temp.ordner + "briefe.pdf");
    messen(state, [&] {
        for (const auto& zeilen : texte) {
            if (&zeilen != &texte.front()) p.newPage();
            briefSetzen(p, zeilen);
        }
        p.endDoc();
        return true;
    });
}
BENCHMARK(BM_DrucklaufGesammelt)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);


} // namespace
