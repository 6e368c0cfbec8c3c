// What the benchmarks share besides their databases: a temporary folder to write them into,
// the desktop services and progress line of a program that shows nothing, and the measurement
// of a job against its baseline, interleaved round by round.
#pragma once

#include "search/keyword_builder.hpp"
#include "store/records.hpp"
#include "store/services.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <malloc.h>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velorin::bench {

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TempOrdner {
  public:
    explicit TempOrdner(const std::string& vorsilbe) {
        std::string vorlage =
            (std::filesystem::temp_directory_path() / (vorsilbe + "-XXXXXX")).string();
        if (::mkdtemp(vorlage.data()) == nullptr) throw std::runtime_error("mkdtemp");
        ordner = vorlage + "/";
    }
    ~TempOrdner() {
        std::error_code ignoriert;
        std::filesystem::remove_all(ordner, ignoriert);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    std::string ordner; // with a trailing "/"
};

// Reads a file once in pieces of the buffer's size; the bytes read.
inline std::int64_t dateiLesen(const std::string& pfad, std::vector<char>& puffer) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    std::int64_t gelesen = 0;
    for (ssize_t r; (r = ::read(fd, puffer.data(), puffer.size())) > 0;)
        gelesen += r;
    ::close(fd);
    return gelesen;
}

// Raises the error of the last system call when a call failed.
inline void pruefen(bool gut, const char* was) {
    if (!gut) throw std::system_error(errno, std::generic_category(), was);
}

// Flushes every file of the folder and then the folder itself, so that what a set-up or a
// preparation wrote or removed is on the disk before a timed run starts and its write-back
// does not fall into one.
inline void ordnerSichern(const std::string& ordner) {
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        if (!eintrag.is_regular_file()) continue;
        const int fd = ::open(eintrag.path().c_str(), O_RDONLY | O_CLOEXEC);
        pruefen(fd >= 0 && ::fsync(fd) == 0, "fsync");
        ::close(fd);
    }
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    pruefen(fd >= 0 && ::fsync(fd) == 0, "fsync folder");
    ::close(fd);
}

// Resident memory in KiB: the peak since the last reset (VmHWM) or now (VmRSS).
inline long statusKiB(const char* feld) {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    const std::string name = std::string(feld) + ":";
    while (std::getline(status, zeile))
        if (zeile.rfind(name, 0) == 0) return std::atol(zeile.c_str() + name.size());
    return -1;
}

// Sets the peak back to the memory resident now; false when the system refuses.
inline bool spitzeZuruecksetzen() {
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
    // The growth as the counter of that name.
    void melden(benchmark::State& state, const std::string& zaehler = "Spitze_KiB") const {
        if (!gueltig_) state.SkipWithError("/proc/self/clear_refs cannot be written");
        state.counters[zaehler] = static_cast<double>(groesste_);
    }

  private:
    bool gueltig_ = false;
    long anfang_ = 0;
    long groesste_ = 0;
};

// One side of a measured pair: what puts its files in place, untimed, and the work timed.
struct Seite {
    std::function<void()> vorbereiten;
    std::function<void()> arbeit;
};

// Rounds of a pair: the first ones warm the caches and are not counted.
inline constexpr int kAufwaermRunden = 2;
inline constexpr int kGemesseneRunden = 9;

inline double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 == 1 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

// Measures a job against its baseline in one benchmark. Every round runs both, the job first in
// even rounds and the baseline first in odd ones, so that the load of the machine falls on both
// alike; before each side its preparation runs and the folder is flushed, then the work is
// timed with a steady clock. The benchmark's time is the median of the job; the counters hold
// the medians of both in milliseconds and their ratio. Register it with alsPaar.
inline void paarMessen(benchmark::State& st, const std::string& ordner, const Seite& job,
                       const Seite& grundlinie) {
    const auto messen = [&ordner](const Seite& seite) {
        if (seite.vorbereiten) seite.vorbereiten();
        ordnerSichern(ordner);
        const auto start = std::chrono::steady_clock::now();
        seite.arbeit();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> jobZeiten, grundZeiten;
    for (auto _ : st) {
        for (int runde = 0; runde < kAufwaermRunden + kGemesseneRunden; ++runde) {
            const bool jobZuerst = runde % 2 == 0;
            const double erste = messen(jobZuerst ? job : grundlinie);
            const double zweite = messen(jobZuerst ? grundlinie : job);
            if (runde < kAufwaermRunden) continue;
            jobZeiten.push_back(jobZuerst ? erste : zweite);
            grundZeiten.push_back(jobZuerst ? zweite : erste);
        }
        st.SetIterationTime(median(jobZeiten));
    }
    const double jobMs = median(jobZeiten) * 1000;
    const double grundMs = median(grundZeiten) * 1000;
    st.counters["Job_ms"] = jobMs;
    st.counters["Grundlinie_ms"] = grundMs;
    st.counters["Verhaeltnis"] = jobMs / grundMs;
}

// The registration of a benchmark that calls paarMessen: its rounds are one iteration, whose
// time is the job's median.
inline void alsPaar(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// A file a baseline writes: its bare name in the folder and its size.
struct NeueDatei {
    std::string name;
    std::int64_t groesse;
};

// The writing half of a baseline: the least a replacement of whole files does for its
// guarantee (after a crash each file old or new; once done, the new ones durable). Each file
// is written from the buffer under a temporary name and flushed (its bytes must be on the disk
// before a name points at them), renamed over its name, and the folder flushed once at the
// end (the renames durable). Raises when a call fails.
inline void dateienErsetzen(const std::string& ordner, const std::vector<NeueDatei>& dateien,
                            const std::vector<char>& puffer) {
    for (const NeueDatei& d : dateien) {
        const std::string neu = ordner + d.name + ".NEU";
        const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        pruefen(fd >= 0, "open");
        for (std::int64_t geschrieben = 0; geschrieben < d.groesse;) {
            const auto stueck = static_cast<std::size_t>(std::min<std::int64_t>(
                static_cast<std::int64_t>(puffer.size()), d.groesse - geschrieben));
            const ssize_t w = ::write(fd, puffer.data(), stueck);
            pruefen(w > 0, "write");
            geschrieben += w;
        }
        pruefen(::fsync(fd) == 0, "fsync");
        ::close(fd);
    }
    for (const NeueDatei& d : dateien)
        pruefen(::rename((ordner + d.name + ".NEU").c_str(), (ordner + d.name).c_str()) == 0,
                "rename");
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    pruefen(ordnerFd >= 0 && ::fsync(ordnerFd) == 0, "fsync folder");
    ::close(ordnerFd);
}

// The baseline of a job that replaces a pair: one file read once in 1 MiB pieces and a pair of
// the given sizes written by dateienErsetzen. Its preparation removes the pair of the round
// before, as the jobs' preparations put their folders back, so that neither side pays for
// freeing the big files of the round before.
class PaarGrundlinie {
  public:
    PaarGrundlinie(std::string ordner, std::string quelle, std::vector<NeueDatei> paar)
        : ordner(std::move(ordner)), quelle(std::move(quelle)), paar(std::move(paar)) {}

    void vorbereiten() const {
        for (const NeueDatei& d : paar)
            ::unlink((ordner + d.name).c_str());
    }
    void arbeit() {
        benchmark::DoNotOptimize(dateiLesen(ordner + quelle, puffer));
        dateienErsetzen(ordner, paar, puffer);
    }
    Seite seite() {
        return {[this] { vorbereiten(); }, [this] { arbeit(); }};
    }

  private:
    std::string ordner;
    std::string quelle;
    std::vector<NeueDatei> paar;
    std::vector<char> puffer = std::vector<char>(1 << 20);
};

// The pair "GRUNDLINIE.MED"/"GRUNDLINIE.IND" of the sizes of the pair "ORIG.MED"/"ORIG.IND" of
// the folder.
inline std::vector<NeueDatei> paarWieOriginal(const std::string& ordner) {
    return {{"GRUNDLINIE.MED",
             static_cast<std::int64_t>(std::filesystem::file_size(ordner + "ORIG.MED"))},
            {"GRUNDLINIE.IND",
             static_cast<std::int64_t>(std::filesystem::file_size(ordner + "ORIG.IND"))}};
}

// Messages, sounds and clock of a desktop that shows nothing. Messages are counted, error
// messages also on their own; a timed pause ends at its first step; yields are counted.
class StilleDienste : public store::MessageSink, public store::Sound, public store::Clock {
  public:
    int show(const std::string& text, int, const std::string&) override {
        ++meldungen;
        if (text.starts_with("Fehler")) ++fehler;
        return store::kOk;
    }
    void beep() override {}
    void play(const std::string&) override {}
    double now() override { return sekunden; }
    store::CalendarDate today() override { return {2025, 3, 14}; }
    void yield() override { ++yields; }
    void idle() override { sekunden += 3600; }

    int meldungen = 0;
    int fehler = 0;
    long yields = 0;
    double sekunden = 0;
};

// The same with a main-window progress line that shows nothing.
class StilleMitZeile : public StilleDienste, public search::FortschrittszeilenFenster {
  public:
    void label2Text(const std::string&) override {}
    void label2Sichtbar(bool) override {}
    void label2Zentriert(bool) override {}
    void setBusy(bool) override {}
};

// A camomile drug record under the given name: fields 2 to 26 filled, a long text of 2 to 20 KB
// drawn from rng, and the tail. Its fields, padded, go into feld.
inline std::string kamillenSatz(const std::string& name, std::mt19937& rng, const char* stempel,
                                store::Felder& feld) {
    feld = {};
    feld[1] = name;
    feld[2] = "Matricaria recutita L.";
    feld[3] = "Matricariae flos";
    for (int k = 5; k <= 25; ++k)
        feld[k] = "Magenbeschwerden, Bl\xe4hungen, Entz\xfcndung der Mundschleimhaut";
    feld[26] = "Echte Kamille";
    const std::size_t lang = std::uniform_int_distribution<std::size_t>(2000, 20000)(rng);
    while (feld[27].size() < lang)
        feld[27] += "Krampfartige Bauchschmerzen und Bl\xe4hungen nach dem Essen.\r\n";
    for (int k = 1; k <= store::BIB_FELDER; ++k)
        feld[k] = store::padRight(feld[k], store::bibFeld(k).width);
    return store::bibSatzBilden(feld, stempel);
}

// The pair kept as "ORIG.MED"/"ORIG.IND" in the folder linked to the current drug names
// "DATV1.MED"/"DATV1.IND", once the current pair and the files named are removed.
inline void originalPaarVerlinken(const std::string& ordner,
                                  std::initializer_list<const char*> weg = {}) {
    for (const char* name : {"DATV1.MED", "DATV1.IND"})
        std::filesystem::remove(ordner + name);
    for (const char* name : weg)
        std::filesystem::remove(ordner + name);
    std::filesystem::create_hard_link(ordner + "ORIG.MED", ordner + "DATV1.MED");
    std::filesystem::create_hard_link(ordner + "ORIG.IND", ordner + "DATV1.IND");
}

} // namespace velorin::bench
