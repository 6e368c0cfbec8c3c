// Converting a DAT-format drugs database of 2999 records into the current format (the pause
// after the index passing at once), against a baseline in the same rounds: reading the old file
// once and writing a pair of the new pair's sizes, flushed and renamed (bench_support.hpp).
#include "bench_support.hpp"
#include "maintenance/conversion.hpp"
#include "maintenance/file_operations.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace velorin;

constexpr std::size_t kDatLaenge = 8256;

// "DAT1.MED" with records 2 to 3000 (25 MB): a name in random letters, fields 2 to 26 and a
// text that fills the old record to between a quarter and all of its length.
class AlteDatenbank {
  public:
    AlteDatenbank() {
        std::mt19937 rng(4711);
        store::RandomAccessFile alt(ordner + "DAT1.MED", kDatLaenge,
                                    store::RandomAccessFile::Mode::Create);
        alt.writeCount(store::MAX_SATZ_NR);
        for (int n = 2; n <= store::MAX_SATZ_NR; ++n) {
            std::string name;
            for (int i = 0; i < 10; ++i)
                name += static_cast<char>('A' + std::uniform_int_distribution<int>(0, 25)(rng));
            std::string text = store::padRight(name, 32) + store::padRight("Matricaria", 32) +
                               store::padRight("Matricariae flos", 32);
            const std::size_t lang =
                std::uniform_int_distribution<std::size_t>(kDatLaenge / 4, kDatLaenge - 2)(rng);
            while (text.size() < lang)
                text += "Krampfartige Bauchschmerzen und Bl\xe4hungen nach dem Essen. ";
            text.resize(lang);
            alt.writeText(n, text);
        }
        // The old index is only tested for.
        ::close(::open((ordner + "DAT1.IND").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    }

  private:
    bench::TempOrdner temp{"velorin-convert"};

  public:
    const std::string ordner = temp.ordner;
};

const AlteDatenbank& alteDatenbank() {
    static const AlteDatenbank datenbank;
    return datenbank;
}

class StilleAnzeige : public maintenance::KonvertierungsAnzeige {
  public:
    void fortschrittSchrift() override {}
    void label2Text(const std::string&) override {}
    void label2Zentriert(bool) override {}
    void formatMarkieren(maintenance::AltFormat) override {}
};

// The conversion against its baseline: the old file read once, a pair of the new pair's sizes
// written, each file flushed, renamed to its name, the folder flushed once. Every conversion
// writes the new pair afresh.
void BM_Konvertieren(benchmark::State& st) {
    const std::string ordner = alteDatenbank().ordner;
    bench::StilleDienste stille;
    store::Common common{stille, stille, stille};
    store::Database db;
    db.DATENPFAD_SETZEN(ordner);
    db.TCM_OPTION = 0;
    db.DB_FAMILIE = 0;
    db.DATEINAMEN_SETZEN();
    maintenance::KonvertierungsZustand zustand;
    StilleAnzeige anzeige;
    maintenance::Konvertierung konvertierung(common, db, zustand, anzeige,
                                             maintenance::systemDateien());
    bench::PaarGrundlinie grundlinie(
        ordner, "DAT1.MED",
        {{"GRUNDLINIE.MED", static_cast<std::int64_t>(store::SATZ_LAENGE) * store::MAX_SATZ_NR},
         {"GRUNDLINIE.IND",
          static_cast<std::int64_t>(store::INDEX_SATZ_LAENGE) * store::MAX_SATZ_NR}});
    bench::paarMessen(st, ordner,
                      {[&ordner] {
                           for (const char* name : {"DATV1.MED", "DATV1.IND"})
                               std::filesystem::remove(ordner + name);
                       },
                       [&konvertierung] { konvertierung.PRUEFEN_0(); }},
                      grundlinie.seite());
    if (stille.fehler > 0 ||
        std::filesystem::file_size(ordner + "DATV1.MED") != store::MAX_SATZ_NR * store::SATZ_LAENGE)
        st.SkipWithError("the database was not converted");
}
BENCHMARK(BM_Konvertieren)->Apply(bench::alsPaar);

} // namespace
