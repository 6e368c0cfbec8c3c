// A long print run into a PDF file: the serial letters as the statistics window prints them
// ("&Serienbriefe drucken": the print core's run, a letter of one page to every card selected,
// the run's one PDF file) on the Qt printer service, over a patient table of as many cards as
// letters, against a baseline that draws the same text runs at the same places with QPdfWriter
// directly, the two in alternating rounds, each writing its file under a temporary name, flushed
// and renamed over the file. The run on its own reports the growth of the resident memory's
// peak during one run, so that runs of 100 and 1000 pages show whether the run is held whole.
#include "bench_support.hpp"
#include "patient_table.hpp"
#include "pdf_druck.hpp"
#include "platform/qt_printer_service.hpp"
#include "print/print_run.hpp"
#include "statistics_window.hpp"
#include "store/common.hpp"
#include "store/print_job.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "texts/statistics.hpp"
#include "texts/text_editor.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velorin;

// A practice's serial-letter text (Windows-1252, CR LF): under the address and the salutation
// that each letter takes from its card, it fills the rest of one page.
constexpr const char* kBrieftext =
    "wir freuen uns, Ihnen mitteilen zu k\xf6nnen, dass unsere Praxis ab dem 1. April 2025 in "
    "neuen, gr\xf6\xdf"
    "eren R\xe4umen f\xfcr Sie da ist. Die neue Anschrift lautet "
    "Marienplatz 12, 80331 M\xfcnchen, im zweiten Stock; ein Aufzug ist vorhanden, und die "
    "Haltestelle der U-Bahn liegt direkt vor dem Haus.\r\n"
    "\r\n"
    "In den neuen R\xe4umen haben wir mehr Platz f\xfcr Behandlungen in Ruhe: zwei "
    "Behandlungsr\xe4ume, einen eigenen Raum f\xfcr Infusionen und ein Wartezimmer mit "
    "Blick in den Innenhof. Unsere Telefonnummer und unsere E-Mail-Adresse bleiben, wie sie "
    "sind.\r\n"
    "\r\n"
    "Unsere Sprechzeiten sind ab April:\r\n"
    "Montag bis Donnerstag 8.00 bis 12.00 Uhr und 15.00 bis 18.30 Uhr\r\n"
    "Freitag 8.00 bis 13.00 Uhr\r\n"
    "Termine au\xdf"
    "erhalb dieser Zeiten nach Vereinbarung.\r\n"
    "\r\n"
    "Vom 24. bis 31. M\xe4rz bleibt die Praxis wegen des Umzugs geschlossen. In dringenden "
    "F\xe4llen erreichen Sie in dieser Zeit unsere Vertretung, Frau Heilpraktikerin Anna "
    "Berger, Sendlinger Stra\xdf"
    "e 40, Telefon 089 7654321. Bereits vereinbarte Termine nach "
    "dem Umzug behalten ihre G\xfcltigkeit; Sie m\xfcssen nichts weiter tun.\r\n"
    "\r\n"
    "Bitte denken Sie daran, zu Ihrem n\xe4"
    "chsten Termin Ihre aktuellen Befunde und eine Liste "
    "der Mittel mitzubringen, die Sie zur Zeit einnehmen, auch der pflanzlichen und der "
    "frei verk\xe4uflichen. So k\xf6nnen wir Wechselwirkungen pr\xfc"
    "fen und Ihre Rezeptur "
    "wenn n\xf6tig anpassen. Wer eine Teemischung aus unserer Praxis bezieht, kann sie ab "
    "April wie gewohnt telefonisch bestellen und in der Praxis abholen.\r\n"
    "\r\n"
    "Am Samstag, dem 5. April 2025, laden wir Sie von 10.00 bis 14.00 Uhr herzlich zu einem "
    "Tag der offenen T\xfcr ein. Wir zeigen Ihnen die neuen R\xe4ume, beantworten Ihre Fragen "
    "zu unseren Behandlungen und stellen Ihnen die Heilpflanzen des Fr\xfchjahrs vor, von "
    "der Brennnessel bis zum L\xf6wenzahn. Bei einer Tasse Kr\xe4utertee freuen wir uns auf "
    "gute Gespr\xe4"
    "che. Angeh\xf6rige und Freunde sind ebenso willkommen.\r\n"
    "\r\n"
    "Die Kosten unserer Behandlungen erstatten viele private Krankenversicherungen und "
    "Zusatzversicherungen ganz oder zum Teil. Wenn Sie Fragen zu Ihrer Rechnung haben, "
    "sprechen Sie uns gerne an.\r\n"
    "\r\n"
    "Wir danken Ihnen f\xfcr Ihr Vertrauen und freuen uns darauf, Sie bald in den neuen "
    "R\xe4umen begr\xfc\xdf"
    "en zu d\xfcrfen.\r\n"
    "\r\n"
    "Mit freundlichen Gr\xfc\xdf"
    "en\r\n"
    "\r\n"
    "\r\n"
    "Maria Hofmann\r\n"
    "Heilpraktikerin\r\n";

// The editors' texts as the letters take them: the serial-letter text in its box's standard
// margin, no letterhead.
class Brieftexte : public texts::EditorTexte {
  public:
    store::RtfDocument briefkopf() const override { return {}; }
    store::RtfDocument rezeptkopf() const override { return {}; }
    std::string serienbrieftext() const override { return kBrieftext; }
    double serienbriefRand() const override { return texts::kSerienbriefRand; }
};

// "&Serienbriefe drucken" of the statistics window over the shared patient table of n cards,
// into a PDF file on the given printer service. Every patient number holds "-", so that every
// card gets its letter. The letters begin 20 mm from the left and 30 mm from the top.
class Serienbriefe {
  public:
    Serienbriefe(int n, store::PrinterService& dienst, const std::string& pdf)
        : n_(n), druck_(common_, dienst, wahl_, wahl_) {
        kartei_.open(bench::volleKartei(n).pfad, store::kKartei,
                     store::TableBinding::Sharing::Exclusive);
        optionen_.RAND_LINKS_KARTEI = 20;
        optionen_.RAND_OBEN_RECHNUNG = 30;
        druck_.printer.setPdfOutput(pdf);
    }
    // True when every card got its letter without a message.
    bool drucken() {
        statistik_.serienbriefeDrucken(druck_, texte_);
        return fenster_.zahl == std::to_string(n_) && dienste_.meldungen == 0;
    }

  private:
    int n_;
    bench::StilleDienste dienste_;
    store::Common common_{dienste_, dienste_, dienste_};
    store::TableFileLog protokoll_;
    store::TableBinding kartei_{common_, protokoll_};
    settings::Options optionen_;
    bench::StillesStatistikFenster fenster_{"-"};
    texts::Statistik statistik_{common_, kartei_, optionen_, fenster_};
    Brieftexte texte_;
    bench::Bestaetigen wahl_;
    print::Druck druck_;
};

// The metrics of the Qt printer service with the pages kept instead of rendered.
class Aufzeichnung : public store::PrinterService {
  public:
    std::vector<store::PrinterInfo> printers() override { return qt_.printers(); }
    int currentPrinter() override { return qt_.currentPrinter(); }
    void setCurrentPrinter(int index) override { qt_.setCurrentPrinter(index); }
    void setPdfOutput(bool pdf) override { qt_.setPdfOutput(pdf); }
    store::PageGeometry pageGeometry() override { return qt_.pageGeometry(); }
    store::FontMetrics fontMetrics(const store::PrintFont& font) override {
        return qt_.fontMetrics(font);
    }
    double textWidth(const store::PrintFont& font, std::string_view text) override {
        return qt_.textWidth(font, text);
    }
    std::vector<int> richTextPages(const store::RtfDocument& document, double width,
                                   double height) override {
        return qt_.richTextPages(document, width, height);
    }
    bool beginDocument(const std::string*) override { return true; }
    bool addPage(const store::PrintPage& page) override {
        seiten.pages.push_back(page);
        return true;
    }
    bool endDocument() override { return true; }
    void abortDocument() override {}

    store::PrintJob seiten;

  private:
    platform::QtPrinterService qt_;
};

// The pages the serial letters to n cards hand to the printer service, recorded from one run
// outside the timing; empty when the run failed or a letter took more than its page.
store::PrintJob briefseiten(int n) {
    bench::TempOrdner temp("velorin-bench");
    Aufzeichnung aufzeichnung;
    Serienbriefe briefe(n, aufzeichnung, temp.ordner + "briefe.pdf");
    if (!briefe.drucken() || aufzeichnung.seiten.pages.size() != static_cast<std::size_t>(n))
        return {};
    return std::move(aufzeichnung.seiten);
}

// Runs lauf once to load the fonts and set the output up, then measures its runs; their peak
// is taken from one more run after them, outside the timing: the heap trimmed before it would
// make each timed run pay for getting its memory back from the system. lauf answers whether
// the run went through.
template <class Lauf> void messen(benchmark::State& state, Lauf&& lauf) {
    lauf();
    for (auto _ : state)
        if (!lauf()) state.SkipWithError("the run failed");
    bench::Spitze spitze;
    spitze.vorher();
    lauf();
    spitze.nachher();
    spitze.melden(state);
    state.counters["Seiten"] = static_cast<double>(state.range(0));
}

// The baseline: the text runs of one run of n letters, recorded, drawn at their places with
// QPdfWriter directly, in the one font the letters print in.
class Grundlinie {
  public:
    Grundlinie(int n, const std::string& ordner)
        : pdf_(QString::fromStdString(ordner + "grundlinie.pdf")),
          muster_(QString::fromStdString(ordner + "muster.pdf")) {
        const store::PrintJob aufnahme = briefseiten(n);
        // The font's measures at the writer's resolution, taken once and kept over the runs,
        // as the printer service keeps them: they also keep the font loaded for that
        // resolution.
        bench::pdfSeite(muster_);
        QFont arial("Arial");
        arial.setPointSizeF(10);
        const QFontMetricsF fm(arial, &muster_);
        const double ascent = fm.ascent();
        const double ppm = 1200 / 25.4;
        // The runs of each page at their baselines in device pixels, made before the clock
        // starts.
        eineSchrift_ = !aufnahme.pages.empty();
        for (const store::PrintPage& seite : aufnahme.pages) {
            seiten_.emplace_back();
            eineSchrift_ = eineSchrift_ && seite.lines.empty() && seite.richTexts.empty();
            for (const store::PrintText& t : seite.texts) {
                eineSchrift_ =
                    eineSchrift_ && t.font == store::PrintFont{"Arial", 10, false, false};
                seiten_.back().push_back(
                    {QPointF(t.x * ppm, t.y * ppm + ascent), QString::fromStdString(t.text)});
            }
        }
    }
    // False where the letters could not be recorded as text runs in Arial 10.
    bool aufgezeichnet() const { return eineSchrift_; }
    // Written as the printer service writes a PDF file: under a temporary name, flushed and
    // synced, renamed over the file.
    bool lauf() {
        bench::PdfDatei datei(pdf_);
        QPdfWriter& writer = datei.writer();
        QPainter painter(&writer);
        bench::schrift(painter, "Arial");
        for (const auto& seite : seiten_) {
            if (&seite != &seiten_.front()) writer.newPage();
            for (const Textlauf& l : seite)
                painter.drawText(l.ort, l.text);
        }
        return datei.abschliessen(painter);
    }

  private:
    struct Textlauf {
        QPointF ort;
        QString text;
    };
    QString pdf_;
    QPdfWriter muster_;
    std::vector<std::vector<Textlauf>> seiten_;
    bool eineSchrift_ = false;
};

// The run against its baseline in the same rounds (bench::paarMessen): warmed up, job and
// baseline alternating, the medians compared. Run one after the other, each took its first
// iterations cold and a run of 1000 letters ran once.
void BM_DrucklaufPaar(benchmark::State& state) {
    bench::qtAnwendung();
    const int n = static_cast<int>(state.range(0));
    bench::TempOrdner temp("velorin-bench");
    Grundlinie grundlinie(n, temp.ordner);
    if (!grundlinie.aufgezeichnet()) {
        state.SkipWithError("the letters could not be recorded as text runs in Arial 10");
        return;
    }
    platform::QtPrinterService dienst;
    Serienbriefe briefe(n, dienst, temp.ordner + "briefe.pdf");
    bool gedruckt = true;
    bool geschrieben = true;
    bench::paarMessen(state, temp.ordner, {{}, [&] { gedruckt = briefe.drucken() && gedruckt; }},
                      {{}, [&] { geschrieben = grundlinie.lauf() && geschrieben; }});
    if (!gedruckt) state.SkipWithError("the run failed");
    if (!geschrieben) state.SkipWithError("the floor's file was not written");
    state.counters["Seiten"] = static_cast<double>(n);
}
BENCHMARK(BM_DrucklaufPaar)->Arg(100)->Arg(1000)->Apply(bench::alsPaar);

void BM_DrucklaufPdf(benchmark::State& state) {
    bench::qtAnwendung();
    const int n = static_cast<int>(state.range(0));
    bench::TempOrdner temp("velorin-bench");
    const std::string pdf = temp.ordner + "briefe.pdf";
    platform::QtPrinterService dienst;
    Serienbriefe briefe(n, dienst, pdf);
    messen(state, [&] { return briefe.drucken(); });
    if (std::filesystem::file_size(pdf) < static_cast<std::uintmax_t>(n) * 500)
        state.SkipWithError("the file is too small");
}
BENCHMARK(BM_DrucklaufPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The reference for the counter: the letters' pages as one document outside a run, which the
// printer collects whole and hands over at its end, so its peak grows with the pages.
void BM_DrucklaufGesammelt(benchmark::State& state) {
    bench::qtAnwendung();
    const store::PrintJob aufnahme = briefseiten(static_cast<int>(state.range(0)));
    if (aufnahme.pages.empty()) {
        state.SkipWithError("the letters could not be recorded");
        return;
    }
    bench::TempOrdner temp("velorin-bench");
    platform::QtPrinterService dienst;
    print::Printer p(dienst);
    p.setPdfOutput(temp.ordner + "briefe.pdf");
    p.setScaleMode(print::kMillimetres);
    messen(state, [&] {
        for (const store::PrintPage& seite : aufnahme.pages) {
            if (&seite != &aufnahme.pages.front()) p.newPage();
            for (const store::PrintText& t : seite.texts) {
                p.font = t.font;
                p.setCurrentX(t.x);
                p.setCurrentY(t.y);
                p.print(t.text);
            }
        }
        p.endDoc();
        return true;
    });
}
BENCHMARK(BM_DrucklaufGesammelt)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
