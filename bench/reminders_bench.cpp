// The list of late payers printed into a PDF file (the print core's run around MAHN_WAHL: the
// walk, the selection, the pages rendered on the Qt printer service) over the patient table of
// 10,000 and of 50,000 cards, every other one with an open balance, against its floor in the
// same rounds (paarMessen), which reads the columns the walk reads of every card of the same
// table with one plain query and draws the same text runs with QPdfWriter directly. Both write
// their file as the printer service does: under a temporary name, flushed and synced, renamed over
// the file.
#include "bench_support.hpp"
#include "billing/reminders.hpp"
#include "patient_table.hpp"
#include "pdf_druck.hpp"
#include "platform/qt_printer_service.hpp"
#include "print/print_run.hpp"
#include "print/record_print.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace velorin;
using namespace velorin::store;

class StillesFenster : public billing::MahnFenster {
  public:
    void setLabel1(const std::string& text) override { l1 = text; }
    std::string label1() const override { return l1; }
    void setLabel2(const std::string& text) override { summe = text; }
    void text1Fokus() override {}
    std::string l1, summe;
};

// The floor: the columns the walk reads (MAHN_WAHL's, not the notes, which it leaves) of every
// card read with one plain query, in place (no string made of a column), each card's balance
// looked at, and for each owing card its four lines drawn with QPdfWriter directly at the list's
// places and page ends, the file written as the printer service writes it.
class Grundliste {
  public:
    explicit Grundliste(const QString& pdf) : pdf_(pdf) {}

    // The characters of the columns read; false where the file was not written.
    bool lauf(SQLite::Statement& abfrage, long& zeichen) {
        zeichen = 0;
        bench::PdfDatei datei(pdf_);
        QPdfWriter& writer = datei.writer();
        QPainter painter(&writer);
        const QFont font = bench::schrift(painter, "Courier New");
        const QFontMetricsF fm(font, &writer);
        const double ppm = 1200 / 25.4;
        const double ascent = fm.ascent();
        const double zeilenabstand = fm.lineSpacing();
        double y = zeilenabstand;
        QString text;
        // The table's texts are Windows-1252; these are in its Latin-1 part. The text is read
        // in place, without a string of its own.
        const auto spalte = [&](int s) {
            return QLatin1StringView(static_cast<const char*>(abfrage.getColumn(s).getBlob()),
                                     abfrage.getColumn(s).getBytes());
        };
        const auto zeile = [&](QLatin1StringView a, QLatin1StringView b = {}) {
            text = a;
            text += b;
            painter.drawText(QPointF(0, y + ascent), text);
            y += zeilenabstand;
        };
        // Per owing card its four lines and a blank one, a new page at the list's page end.
        const int name = abfrage.getColumnIndex("name");
        const int gebdat = abfrage.getColumnIndex("gebdat");
        const int strasse = abfrage.getColumnIndex("strasse");
        const int wohnort = abfrage.getColumnIndex("wohnort");
        const int schulden = abfrage.getColumnIndex("schulden");
        const int spalten = abfrage.getColumnCount();
        while (abfrage.executeStep()) {
            for (int s = 0; s < spalten; ++s)
                zeichen += abfrage.getColumn(s).getBytes();
            if (spalte(schulden) != QLatin1StringView("120.00")) continue;
            zeile(spalte(name), QLatin1StringView(", J\xfcrgen"));
            zeile(spalte(gebdat));
            zeile(spalte(strasse));
            zeile(spalte(wohnort), QLatin1StringView("    120.00 EUR  -  Rechnung vom 03.02.2025"));
            y += zeilenabstand;
            if (y / ppm >= print::kSeitenende) {
                writer.newPage();
                y = 0;
            }
        }
        return datei.abschliessen(painter);
    }

  private:
    QString pdf_;
};

// The list as the menu prints it against the floor, in the same rounds (paarMessen). The card
// index holds its file exclusively: each side opens the file before its round, untimed.
void BM_ListeOffenerPosten(benchmark::State& state) {
    bench::qtAnwendung();
    const bench::VolleKartei& daten = bench::volleKartei(static_cast<int>(state.range(0)));
    bench::StilleDienste dienste;
    Common common(dienste, dienste, dienste);
    common.WAEHRUNG = " EUR";
    TableFileLog protokoll;
    TableBinding kartei(common, protokoll);
    settings::Options optionen;
    StillesFenster fenster;
    platform::QtPrinterService drucker;
    bench::Bestaetigen wahl;
    print::Druck druck(common, drucker, wahl, wahl);
    bench::TempOrdner temp("velorin-bench");
    const std::string pdf = temp.ordner + "liste.pdf";
    druck.printer.setPdfOutput(pdf);
    billing::Mahnwesen mahn(common, kartei, optionen, fenster);
    // The walk's columns, as it asks for them (store::Leselauf over MAHN_WAHL's list).
    bench::KarteiImWechsel wechsel(daten, kartei,
                                   "SELECT id, name, vorname, strasse, wohnort, gebdat, schulden, "
                                   "zusatz1, zusatz2, textrech FROM KARTEI ORDER BY id");
    Grundliste grundliste(QString::fromStdString(temp.ordner + "grundliste.pdf"));
    long zeichen = 0;
    bool geschrieben = true;
    bench::paarMessen(state, temp.ordner,
                      {[&] { wechsel.jobOeffnen(); }, [&] { mahn.listeDrucken(druck); }},
                      {[&] { wechsel.grundlinieOeffnen(); },
                       [&] {
                           geschrieben = grundliste.lauf(wechsel.abfrage(), zeichen) && geschrieben;
                           benchmark::DoNotOptimize(zeichen);
                       }});
    if (mahn.summe() != Betrag{static_cast<std::int64_t>(daten.gemahnt()) * 120000} ||
        dienste.meldungen > 0 || std::filesystem::file_size(pdf) < 100000)
        state.SkipWithError("the list is wrong");
    if (!geschrieben || zeichen == 0) state.SkipWithError("the floor's list is wrong");
}
BENCHMARK(BM_ListeOffenerPosten)->Apply(bench::kartenGroessen)->Apply(bench::alsPaar);

} // namespace
