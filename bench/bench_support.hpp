// What the benchmarks share besides their databases: a temporary folder to write them into,
// and the desktop services and progress line of a program that shows nothing.
#pragma once

#include "search/keyword_builder.hpp"
#include "store/records.hpp"
#include "store/services.hpp"
#include "store/text.hpp"

#include <algorithm>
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

// Writes a file of the given size from the buffer, flushes it and removes it again: the
// writing half of a baseline.
inline void dateiSchreiben(const std::string& pfad, std::int64_t groesse,
                           const std::vector<char>& puffer) {
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (std::int64_t geschrieben = 0; geschrieben < groesse;)
        geschrieben +=
            ::write(fd, puffer.data(),
                    static_cast<std::size_t>(std::min<std::int64_t>(
                        static_cast<std::int64_t>(puffer.size()), groesse - geschrieben)));
    ::fsync(fd);
    ::close(fd);
    ::unlink(pfad.c_str());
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
class StilleMitZeile : public StilleDienste, public search::ProgressLineView {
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
