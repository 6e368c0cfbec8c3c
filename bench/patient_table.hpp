// The patient table of the benchmarks, as a practice's cards hold it, at the sizes they run at:
// written once per run and size through the table binding.
#pragma once

#include "bench_support.hpp"
#include "billing/fee_schedules.hpp"
#include "billing/invoice_booking.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velorin::bench {

using namespace velorin::store;

// The sizes of the patient benchmarks (their argument): a small practice's cards and a large
// one's.
inline void kartenGroessen(benchmark::internal::Benchmark* b) {
    b->ArgName("karten")->Arg(10000)->Arg(50000);
}

// Types cards in behind the cards the patient table at pfad holds (a new table at a new path),
// in one transaction, until it holds ziel, each card typed in at the end by karte(binding,
// number) and stored; how many it held before. Raises when the table does not open or a card
// is refused.
inline long karteiAuffuellen(const std::string& pfad, long ziel,
                             const std::function<void(TableBinding&, int)>& karte) {
    StilleDienste dienste;
    Common common(dienste, dienste, dienste);
    TableFileLog protokoll;
    TableBinding kartei(common, protokoll);
    if (!kartei.open(pfad, kKartei, TableBinding::Sharing::Exclusive))
        throw std::runtime_error("cannot open " + pfad);
    const long vorher = kartei.recordCount();
    kartei.writeGroup([&] {
        for (long n = vorher; n < ziel; ++n) {
            kartei.addNew();
            karte(kartei, static_cast<int>(n));
            kartei.update();
        }
    });
    if (kartei.recordCount() < ziel || dienste.meldungen > 0)
        throw std::runtime_error("the patient table was not filled up");
    return vorher;
}

// Writes a patient table of anzahl cards at pfad in one transaction, each card typed in at the
// end by karte(binding, number) and stored.
inline void karteiSchreiben(const std::string& pfad, int anzahl,
                            const std::function<void(TableBinding&, int)>& karte) {
    if (karteiAuffuellen(pfad, anzahl, karte) != 0)
        throw std::runtime_error("the patient table was not new");
}

// The invoice of card n as the booking writes it: the head with its number, two to six fee
// lines with their treatment dates, the closing rule and the total.
inline std::string rechnungstext(int n) {
    struct Gebuehr {
        const char *nummer, *text, *preis;
    };
    static constexpr Gebuehr kGebuehren[] = {
        {"01", "Erstanamnese ausf\xfchrlich", "60.00"},
        {"05", "Beratung", "30.00"},
        {"03", "Akupunktur", "30.00"},
        {"12", "Infusion", "15.50"},
        {"E2", "Pflanzliche Rezeptur", "28.00"},
        {"20", "Laboruntersuchung", "20.00"},
    };
    const std::string kopf =
        "Rechnung Nr. " + std::to_string(n) +
        "-25 vom 03.02.25\r\n\r\nF\xfcr meine Behandlung berechne ich Ihnen:\r\n";
    std::vector<std::string> zeilen;
    for (int z = 0; z < 2 + n % 5; ++z) {
        const Gebuehr& g = kGebuehren[(n + z) % std::size(kGebuehren)];
        zeilen.push_back(billing::gebuehrenZeile(g.nummer, g.text, g.preis) + "   " +
                         (z < 2 ? "13.01.25" : "27.01.25"));
    }
    return billing::rechnungZusammenstellen(kopf, zeilen, 1, "",
                                            [](const std::string&) { return false; })
        .text;
}

// Card n as a practice's cards hold it, typed into the binding's new row: a full address;
// every other card owes 120.00 since its invoice of 03.02.25, the others have paid it; its last
// invoice (rechnungstext) and notes of up to 2,000 characters with umlauts; every third patient
// number holds "A12-", the others "P-".
inline void realistischeKarte(TableBinding& kartei, int n) {
    static constexpr const char* kNamen[] = {
        "M\xfcller", "Schmidt", "Kr\xe4mer", "Wei\xdf", "Gro\xdf",  "Becker", "\xd6zdemir",
        "Lehmann",   "Krause",  "Meier",     "Fuchs",   "Hoffmann", "Koch",   "Richter"};
    const std::string nr = std::to_string(n);
    kartei.setValue(karteiSpalten::name, kNamen[n % std::size(kNamen)] + ("-" + nr));
    kartei.setValue(karteiSpalten::vorname, "J\xfcrgen");
    kartei.setValue(karteiSpalten::strasse, "Hauptstra\xdf"
                                            "e " +
                                                nr);
    kartei.setValue(karteiSpalten::wohnort, "80331 M\xfcnchen");
    kartei.setValue(karteiSpalten::kasse, "AOK Bayern");
    kartei.setValue(karteiSpalten::gebdat, "12.04.61");
    kartei.setValue(karteiSpalten::telefonp, "089 1234567");
    kartei.setValue(karteiSpalten::bearzt, "Dr. Schulz");
    kartei.setValue(karteiSpalten::medikam, (n % 3 == 0 ? "A12-" : "P-") + nr);
    kartei.setValue(karteiSpalten::cave1, "Allergie gegen Korbbl\xfctler");
    kartei.setValue(karteiSpalten::diag1, "Reizdarm");
    kartei.setValue(karteiSpalten::schulden, n % 2 == 0 ? "120.00" : "0.00");
    kartei.setValue(karteiSpalten::zusatz1, n % 2 ? "M" : "W");
    kartei.setValue(karteiSpalten::zusatz2, "03.02.25");
    kartei.setValue(karteiSpalten::textrech, rechnungstext(n));
    std::string notizen;
    const std::size_t laenge = static_cast<std::size_t>(n) * 37 % 2001;
    while (notizen.size() < laenge)
        notizen += "Bl\xe4hungen nach dem Essen; Pfefferminze und Fenchel als Tee.\r\n";
    notizen.resize(laenge);
    kartei.setValue(karteiSpalten::textkart, notizen);
}

// The cards of realistischeKarte, written at the first use into a temporary folder.
class VolleKartei {
  public:
    explicit VolleKartei(int karten) : karten(karten) {
        karteiSchreiben(pfad, karten, realistischeKarte);
    }

    const int karten;
    // The cards that owe (every other one, 120.00 each) and those whose number holds "A12-".
    int gemahnt() const { return (karten + 1) / 2; }
    int mitA12() const { return (karten + 2) / 3; }

  private:
    TempOrdner temp{"velorin-bench"};

  public:
    const std::string ordner = temp.ordner; // with a trailing "/"
    const std::string pfad = ordner + kPatientenDatei;
};

// The table of the given size, written at its first use.
inline const VolleKartei& volleKartei(int karten) {
    static std::map<int, std::unique_ptr<VolleKartei>> tabellen;
    std::unique_ptr<VolleKartei>& t = tabellen[karten];
    if (!t) t = std::make_unique<VolleKartei>(karten);
    return *t;
}

// The patient table for a pair whose job reads it through a table binding, which holds its file
// exclusively: before each round the side about to run opens the file, untimed, and the other
// side's connection is closed, so that both start with SQLite's cache empty and the system's
// warm. The floor reads with one plain query over SQLiteCpp.
class KarteiImWechsel {
  public:
    KarteiImWechsel(const VolleKartei& daten, TableBinding& kartei, std::string sql)
        : daten_(daten), kartei_(kartei), sql_(std::move(sql)) {}

    // The job's side: the floor's connection closed, the binding opened.
    void jobOeffnen() {
        abfrage_.reset();
        db_.reset();
        kartei_.close();
        if (!kartei_.open(daten_.pfad, kKartei, TableBinding::Sharing::Exclusive))
            throw std::runtime_error("the patient table did not open");
    }
    // The floor's side: the binding closed, the file opened read-only and the query prepared.
    void grundlinieOeffnen() {
        kartei_.close();
        abfrage_.reset();
        db_ = std::make_unique<SQLite::Database>(daten_.pfad, SQLite::OPEN_READONLY);
        abfrage_ = std::make_unique<SQLite::Statement>(*db_, sql_);
    }
    SQLite::Statement& abfrage() { return *abfrage_; }

  private:
    const VolleKartei& daten_;
    TableBinding& kartei_;
    std::string sql_;
    std::unique_ptr<SQLite::Database> db_;
    std::unique_ptr<SQLite::Statement> abfrage_;
};

} // namespace velorin::bench
