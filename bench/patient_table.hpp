// The patient table of the benchmarks: 10,000 cards written once per run through the table
// binding, with full addresses, invoice texts and notes.
#pragma once

#include "bench_support.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"

#include <functional>
#include <stdexcept>
#include <string>

namespace velorin::bench {

using namespace velorin::store;

inline constexpr int kKarten = 10000;

// Writes a patient table of anzahl cards at pfad in one transaction, each card typed in at the
// end by karte(binding, number) and stored.
inline void karteiSchreiben(const std::string& pfad, int anzahl,
                            const std::function<void(TableBinding&, int)>& karte) {
    StilleDienste dienste;
    Common common(dienste, dienste, dienste);
    TableFileLog protokoll;
    TableBinding kartei(common, protokoll);
    kartei.open(pfad, kKartei, TableBinding::Sharing::Exclusive);
    kartei.writeGroup([&] {
        for (int n = 0; n < anzahl; ++n) {
            kartei.addNew();
            karte(kartei, n);
            kartei.update();
        }
    });
    if (kartei.recordCount() != anzahl || dienste.meldungen > 0)
        throw std::runtime_error("the patient table was not written whole");
}

// 10,000 cards whose invoice texts hold 100,000 invoice lines in all (5 or 15 each) and whose
// notes run up to 2,000 characters, with umlauts, written once for all benchmarks of the run.
class VolleKartei {
  public:
    VolleKartei() {
        karteiSchreiben(pfad, kKarten, [this](TableBinding& kartei, int n) {
            const std::string nr = std::to_string(n);
            kartei.setValue(kartei::name, "M\xfcller-" + nr);
            kartei.setValue(kartei::vorname, "J\xfcrgen");
            kartei.setValue(kartei::strasse, "Hauptstra\xdf"
                                             "e " +
                                                 nr);
            kartei.setValue(kartei::wohnort, "80331 M\xfcnchen");
            kartei.setValue(kartei::kasse, "AOK Bayern");
            kartei.setValue(kartei::gebdat, "12.04.61");
            kartei.setValue(kartei::telefonp, "089 1234567");
            kartei.setValue(kartei::bearzt, "Dr. Schulz");
            kartei.setValue(kartei::medikam, "P-" + nr);
            kartei.setValue(kartei::cave1, "Allergie gegen Korbbl\xfctler");
            kartei.setValue(kartei::diag1, "Reizdarm");
            kartei.setValue(kartei::schulden, "120.00");
            kartei.setValue(kartei::zusatz1, "M");
            kartei.setValue(kartei::zusatz2, "03.02.25");
            std::string rechnung = "Rechnung Nr. " + nr + " vom 03.02.25\r\n";
            for (int z = 0; z < (n % 2 ? 15 : 5); ++z) {
                rechnung += "\r\n05        Beratung und Untersuchung, Anamnese"
                            "              30.00 ";
                ++zeilen;
            }
            kartei.setValue(kartei::textrech, rechnung);
            std::string notizen;
            const std::size_t laenge = static_cast<std::size_t>(n) * 37 % 2001;
            while (notizen.size() < laenge)
                notizen += "Bl\xe4hungen nach dem Essen; Pfefferminze und Fenchel als Tee.\r\n";
            notizen.resize(laenge);
            kartei.setValue(kartei::textkart, notizen);
        });
        if (zeilen != 100000) throw std::runtime_error("the patient table was not written whole");
    }

  private:
    TempOrdner temp{"velorin-bench"};

  public:
    const std::string pfad = temp.ordner + kPatientenDatei;
    long zeilen = 0;
};

inline const VolleKartei& volleKartei() {
    static const VolleKartei kartei;
    return kartei;
}

} // namespace velorin::bench
