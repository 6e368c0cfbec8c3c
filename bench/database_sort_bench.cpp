// Sorting a full drugs database and rebuilding its index (the Toolbox commands, the pauses
// between the phases passing at once), each against its baseline in the same rounds: reading
// the data file once and writing a pair of its sizes; reading the key bytes of every record and
// writing an index of the same size; each file flushed and renamed, the folder flushed once
// (bench_support.hpp).
#include "bench_support.hpp"
#include "maintenance/database_sort.hpp"
#include "maintenance/file_operations.hpp"
#include "search/keyword_builder.hpp"
#include "search/sorting.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace velorin;

using Stille = bench::StilleMitZeile;

// A PHYTO drugs database of 2999 records (records 2 to 3000, 96 MB) whose names stand in
// random order, with fields 2 to 26 and a long text of 2 to 20 KB filled; kept as
// "ORIG.MED"/"ORIG.IND" and linked to the current names before each sort.
class UnsortierteDatenbank {
  public:
    UnsortierteDatenbank() {
        std::mt19937 rng(4711);
        store::RandomAccessFile daten(ordner + "ORIG.MED", store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::Create);
        store::RandomAccessFile index(ordner + "ORIG.IND", store::INDEX_SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::Create);
        daten.writeCount(store::MAX_SATZ_NR);
        index.writeCount(store::MAX_SATZ_NR);
        auto buchstabe = [&rng](char erster) {
            return static_cast<char>(erster + std::uniform_int_distribution<int>(0, 25)(rng));
        };
        for (int n = 2; n <= store::MAX_SATZ_NR; ++n) {
            std::string name(1, buchstabe('A'));
            for (int i = 0; i < 9; ++i)
                name += buchstabe('a');
            store::Felder feld;
            daten.writeText(n, bench::kamillenSatz(name, rng, "14.03.25 VELOR-HP", feld));
            index.writeText(n, store::bibSchluessel(feld));
        }
    }

  private:
    bench::TempOrdner temp{"velorin-sort"};

  public:
    const std::string ordner = temp.ordner;

    // The unsorted pair under the current names, and no work pair.
    void bereitstellen() const { bench::originalPaarVerlinken(ordner, {"DATV1.BAK", "INDV1.BAK"}); }
};

const UnsortierteDatenbank& unsortierteDatenbank() {
    static const UnsortierteDatenbank datenbank;
    return datenbank;
}

struct Lauf {
    Stille stille;
    store::Common common{stille, stille, stille};
    store::Database db;
    search::WorkLines zeilen;
    maintenance::DatabaseSort sort{common, db, zeilen, stille, maintenance::systemDateien()};

    Lauf() {
        db.DATENPFAD_SETZEN(unsortierteDatenbank().ordner);
        db.TCM_OPTION = 0;
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
    }
};

// The sort against its baseline: the data file read once, a new pair of its size written, each
// file flushed, renamed to its name, the folder flushed once. Every sort starts from the
// unsorted pair.
void BM_DatenbankSortieren(benchmark::State& st) {
    const UnsortierteDatenbank& datenbank = unsortierteDatenbank();
    Lauf lauf;
    bench::PaarGrundlinie grundlinie(datenbank.ordner, "ORIG.MED",
                                     bench::paarWieOriginal(datenbank.ordner));
    bench::paarMessen(st, datenbank.ordner,
                      {[&datenbank] { datenbank.bereitstellen(); },
                       [&lauf] { lauf.sort.sortieren(store::kDrogen); }},
                      grundlinie.seite());
    if (lauf.stille.meldungen > 0 || lauf.db.SATZ_ZAHL != store::MAX_SATZ_NR)
        st.SkipWithError("the database was not sorted");
}
BENCHMARK(BM_DatenbankSortieren)->Apply(bench::alsPaar);

// The baseline of the index rebuild: a plain loop that reads the bytes the keys need of every
// record (the length word and fields 1 to 26, the first 1906 bytes) into one buffer, puts each
// key into an index of 160-byte records, which is written under a temporary name, flushed,
// renamed over the index of the run before and the folder flushed, as the rebuild replaces the
// index of the run before.
class IndexGrundlinie {
  public:
    explicit IndexGrundlinie(std::string ordner) : ordner(std::move(ordner)) {}

    void operator()() {
        const int fd = ::open((ordner + "ORIG.MED").c_str(), O_RDONLY | O_CLOEXEC);
        for (int r = 2; r <= store::MAX_SATZ_NR; ++r) {
            const auto an = static_cast<off_t>(r - 1) * static_cast<off_t>(store::SATZ_LAENGE);
            if (::pread(fd, satz.data(), kopf, an) != static_cast<ssize_t>(kopf)) break;
            char* ziel = index.data() + static_cast<std::size_t>(r - 1) * store::INDEX_SATZ_LAENGE;
            std::memcpy(ziel + 2, satz.data() + 2, 96);
            std::memcpy(ziel + 98, satz.data() + 2 + feld26.start, feld26.width);
        }
        ::close(fd);
        bench::dateienErsetzen(ordner, neu, index);
    }

  private:
    std::string ordner;
    const store::FieldSpan feld26 = store::bibFeld(26);
    const std::size_t kopf = 2 + feld26.start + feld26.width;
    std::vector<char> satz = std::vector<char>(kopf);
    std::vector<char> index =
        std::vector<char>(static_cast<std::size_t>(store::MAX_SATZ_NR) * store::INDEX_SATZ_LAENGE);
    const std::vector<bench::NeueDatei> neu = {
        {"GRUNDLINIE.IND", static_cast<std::int64_t>(index.size())}};
};

// The index rebuild against its baseline; each rebuild replaces the index of the one before.
void BM_IndexReorganisieren(benchmark::State& st) {
    unsortierteDatenbank().bereitstellen();
    Lauf lauf;
    long laeufe = 0;
    IndexGrundlinie grundlinie(unsortierteDatenbank().ordner);
    bench::paarMessen(st, unsortierteDatenbank().ordner,
                      {{},
                       [&] {
                           lauf.sort.indexReorganisieren(store::kDrogen);
                           ++laeufe;
                       }},
                      {{}, std::ref(grundlinie)});
    if (lauf.stille.meldungen != laeufe || lauf.stille.fehler > 0)
        st.SkipWithError("the index was not rebuilt");
}
BENCHMARK(BM_IndexReorganisieren)->Apply(bench::alsPaar);

} // namespace
