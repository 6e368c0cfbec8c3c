// Merging an update of 2,999 records, every one a namesake in upper case, into a full drugs
// database of 2,999 records in complete mode without the question, against a baseline in the
// same rounds: the update file read once and a pair of the own pair's sizes written and flushed.
#include "bench_support.hpp"
#include "maintenance/file_operations.hpp"
#include "maintenance/update_merge.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace velorin;

constexpr int kEigene = 2999;
constexpr int kUpdate = 2999;

void paarSchreiben(const std::string& daten, const std::string& index,
                   const std::vector<std::string>& namen, std::mt19937& rng, const char* stempel) {
    store::RandomAccessFile d(daten, store::SATZ_LAENGE, store::RandomAccessFile::Mode::Create);
    store::RandomAccessFile i(index, store::INDEX_SATZ_LAENGE,
                              store::RandomAccessFile::Mode::Create);
    const auto zahl = static_cast<std::int16_t>(namen.size() + 1);
    d.writeCount(zahl);
    i.writeCount(zahl);
    for (std::size_t n = 0; n < namen.size(); ++n) {
        store::Felder feld;
        d.writeText(static_cast<long>(n + 2), bench::kamillenSatz(namen[n], rng, stempel, feld));
        i.writeText(static_cast<long>(n + 2), store::bibSchluessel(feld));
    }
}

// The own pair kept as "ORIG.MED"/"ORIG.IND" and linked to the current names before each run;
// the update pair "DATV1.UPM"/"DATV1.UPI" holds the names of all own records, upper-cased, in
// another order: every record is overwritten, none appended to the full database.
class Datenbanken {
  public:
    Datenbanken() {
        std::mt19937 rng(36);
        std::vector<std::string> eigene, update;
        for (int n = 0; n < kEigene; ++n)
            eigene.push_back("Droge " + std::to_string(n));
        for (int n = 0; n < kUpdate; ++n)
            update.push_back("DROGE " + std::to_string(n));
        std::shuffle(update.begin(), update.end(), rng);
        paarSchreiben(ordner + "ORIG.MED", ordner + "ORIG.IND", eigene, rng, "14.03.25 VELOR-HP");
        paarSchreiben(ordner + "DATV1.UPM", ordner + "DATV1.UPI", update, rng, "01.12.26 UPDATE  ");
    }

  private:
    bench::TempOrdner temp{"velorin-merge"};

  public:
    const std::string ordner = temp.ordner;

    void bereitstellen() const { bench::originalPaarVerlinken(ordner); }
};

const Datenbanken& datenbanken() {
    static const Datenbanken d;
    return d;
}

class Still : public maintenance::UpdateFensterSchritte, public maintenance::UpdateLines {
  public:
    void ayurSeiteGruen() override {}
    void tcmSeiteGruen() override {}
    void statusZeigen() override {}
    void normalerZeiger() override {}
    void jobSchrift() override {}
    void leseZeile(const std::string&) override {}
    void schreibZeile(const std::string&) override {}
    void leseZeileZentriert(bool) override {}
};

// The merge against its baseline: the update file read once, a pair of the own pair's sizes
// written, each file flushed, renamed to its name, the folder flushed once. Every merge starts
// from the own pair.
void BM_UpdateKomplett(benchmark::State& st) {
    const Datenbanken& d = datenbanken();
    bench::StilleDienste dienste;
    store::Common common{dienste, dienste, dienste};
    store::Database db;
    db.DATENPFAD_SETZEN(d.ordner);
    db.TCM_OPTION = 0;
    db.DB_FAMILIE = 0;
    db.DATEINAMEN_SETZEN();
    maintenance::UpdateStatus status;
    maintenance::UpdateWindowState w;
    w.UPD_MODUS = 1;
    w.UPD_ABFRAGE = 0;
    Still still;
    bench::PaarGrundlinie grundlinie(d.ordner, "DATV1.UPM", bench::paarWieOriginal(d.ordner));
    bench::paarMessen(st, d.ordner,
                      {[&d] { d.bereitstellen(); },
                       [&] {
                           const store::BusyHold busy(common);
                           maintenance::UpdateMerge(common, db, status, w, {still, still},
                                                    maintenance::systemDateien())
                               .DATV_UPD(store::kDrogen);
                       }},
                      grundlinie.seite());
    const store::RandomAccessFile daten(d.ordner + "DATV1.MED", store::SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
    if (dienste.fehler > 0 || daten.readCount() != store::MAX_SATZ_NR)
        st.SkipWithError("the update was not merged");
}
BENCHMARK(BM_UpdateKomplett)->Apply(bench::alsPaar);

} // namespace
