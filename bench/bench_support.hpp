// What the benchmarks share besides their databases: a temporary folder to write them into,
// and the desktop services and progress line of a program that shows nothing.
#pragma once

#include "search/keyword_builder.hpp"
#include "store/records.hpp"
#include "store/services.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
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
    auto pruefen = [](bool gut, const char* was) {
        if (!gut) throw std::system_error(errno, std::generic_category(), was);
    };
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

// Removes the files a baseline wrote in its run before, outside the timing: the benchmarks of
// the jobs put their folders back outside the timing too, so that neither side pays for
// freeing the big files of the run before.
inline void dateienWegraeumen(benchmark::State& st, const std::string& ordner,
                              const std::vector<NeueDatei>& dateien) {
    st.PauseTiming();
    for (const NeueDatei& d : dateien)
        ::unlink((ordner + d.name).c_str());
    st.ResumeTiming();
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
    void sanduhr(bool) override {}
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
