// The backup at Quit, as the shut-down makes it after the user's Yes (the backup folder chosen,
// the sizes summed, the set copied into the data folder's own backup folder over the backup
// before it), of the demo library (voll:0) and of a large practice (voll:1: the full drugs
// database of drug_database.hpp, 96 MB, and 100,000 patient cards), against a floor that copies
// the same files' bytes with the same flushes and no code of the program. Both sides' peaks of
// resident memory over one run each are reported beside the pair: they must not grow with the
// data.
#include "app/backup.hpp"
#include "bench_support.hpp"
#include "full_drug_folder.hpp"
#include "patient_table.hpp"
#include "pdf_druck.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/table_files.hpp"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace velorin;

// The practice's data folder, and beside it the place of the backup folders and the floor's
// folder, in a temporary folder of their own.
struct Praxis {
    explicit Praxis(bool voll) {
        bench::qtAnwendung();
        const QString ordner = QString::fromStdString(daten);
        if (voll) {
            bench::demoMitVollenDrogen(ordner);
            std::filesystem::copy_file(bench::volleKartei(100000).pfad,
                                       daten + store::kPatientenDatei,
                                       std::filesystem::copy_options::overwrite_existing);
        } else {
            bench::demoBibliothek(ordner);
        }
        std::filesystem::create_directory(boden);
    }
    // The bytes of the set in the data folder.
    std::int64_t bytes() const {
        std::int64_t summe = 0;
        for (const char* name : app::kSicherungsDateien) {
            struct stat st {};
            if (::lstat((daten + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
                summe += st.st_size;
        }
        return summe;
    }

    bench::TempOrdner temp{"velorin-backup"};
    const std::string daten = temp.ordner + "Praxis/";
    const std::string ort = temp.ordner + "VEVOZER";
    const std::string boden = temp.ordner + "GRUNDLINIE/";
};

// The floor: the backup's file operations without the program. The mark of a set not whole
// written and flushed, then each file of the set that stands in the data folder read in 1 MiB
// pieces into a temporary name, flushed, renamed over its copy, the folder flushed; at the end
// the mark removed and the folder flushed.
void bodenKopieren(const std::string& daten, const std::string& ziel, std::vector<char>& puffer) {
    const auto ordnerSichern = [&ziel] {
        const int fd = ::open(ziel.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        bench::pruefen(fd >= 0 && ::fsync(fd) == 0, "fsync folder");
        ::close(fd);
    };
    const auto ersetzen = [&](const std::string& name, int quelle) {
        const std::string neu = ziel + "." + name + ".tmp";
        const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bench::pruefen(fd >= 0, "open");
        if (quelle < 0) {
            static constexpr char kText[] = "Diese Sicherung ist nicht vollständig.\n";
            bench::pruefen(::write(fd, kText, sizeof kText - 1) == sizeof kText - 1, "write");
        } else {
            for (ssize_t r; (r = ::read(quelle, puffer.data(), puffer.size())) > 0;)
                bench::pruefen(::write(fd, puffer.data(), static_cast<std::size_t>(r)) == r,
                               "write");
        }
        bench::pruefen(::fsync(fd) == 0, "fsync");
        ::close(fd);
        bench::pruefen(::rename(neu.c_str(), (ziel + name).c_str()) == 0, "rename");
        ordnerSichern();
    };
    ersetzen("VERMERK", -1);
    for (const char* name : app::kSicherungsDateien) {
        const int quelle = ::open((daten + name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (quelle < 0) continue;
        ersetzen(name, quelle);
        ::close(quelle);
    }
    bench::pruefen(::unlink((ziel + "VERMERK").c_str()) == 0, "unlink");
    ordnerSichern();
}

void BM_SicherungBeimBeenden(benchmark::State& state) {
    const Praxis praxis(state.range(0) == 1);
    bench::StilleDienste dienste;
    store::Common common(dienste, dienste, dienste);
    store::Database db;
    db.DATENPFAD_SETZEN(praxis.daten);
    app::MainWindowState hauptfenster;
    hauptfenster.sicherungsOrte = {praxis.ort};
    bool ganz = true;
    const auto sichern = [&] {
        app::Backup backup(common, db, hauptfenster);
        backup.sicherungsOrdnerWaehlen();
        backup.PLATZ_VB_BEDARF_PRUF();
        backup.PLATZ_VL_BEDARF_PRUF();
        backup.freienPlatzPruefen();
        const app::Backup::Sicherung ergebnis = backup.sichern();
        ganz = ganz && ergebnis.fehler.empty() && ergebnis.zurueckgehalten.empty();
    };
    std::vector<char> puffer(1 << 20);
    const auto boden = [&] { bodenKopieren(praxis.daten, praxis.boden, puffer); };
    bench::paarMessen(state, praxis.daten, {{}, sichern}, {{}, boden});
    if (!ganz || dienste.meldungen > 0) state.SkipWithError("the backup did not copy the set");

    // The peaks, each over one more run after the timed ones.
    bench::Spitze job, grundlinie;
    job.vorher();
    sichern();
    job.nachher();
    grundlinie.vorher();
    boden();
    grundlinie.nachher();
    job.melden(state);
    grundlinie.melden(state, "Grundlinie_Spitze_KiB");
    state.counters["Satz_MiB"] = static_cast<double>(praxis.bytes()) / (1 << 20);
}

} // namespace

BENCHMARK(BM_SicherungBeimBeenden)->ArgName("voll")->Arg(0)->Arg(1)->Apply(bench::alsPaar);
