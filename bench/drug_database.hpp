// The full drugs database of the benchmarks that scan a whole library: 2999 PHYTO drug
// records (records 2 to 3000) with 300 organ-by-complaint keywords spread over fields 2 to 25
// and field 27 and two marked passages in field 27, written once per run into a temporary
// folder and removed at exit; and the floors of the searches over it.
#pragma once

#include "bench_support.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velorin::bench {

using store::utf8ToCp1252;

// 300 keywords, organ by complaint, none inside another.
inline std::vector<std::string> stichworte() {
    static const char* const organe[] = {"Magen",  "Darm",   "Kopf",   "Herz",   "Leber",
                                         "Gallen", "Nieren", "Blasen", "Haut",   "Lungen",
                                         "Hals",   "Rücken", "Gelenk", "Muskel", "Nerven",
                                         "Augen",  "Ohren",  "Zahn",   "Bauch",  "Brust"};
    static const char* const beschwerden[] = {"schmerzen", "krämpfe", "entzündung", "beschwerden",
                                              "schwäche",  "reizung", "druck",      "stechen",
                                              "brennen",   "jucken",  "schwellung", "blutung",
                                              "katarrh",   "leiden",  "verstimmung"};
    std::vector<std::string> w;
    for (const char* o : organe) {
        for (const char* b : beschwerden)
            w.push_back(utf8ToCp1252(std::string(o) + b));
    }
    return w;
}

// The words around the keywords: none holds a keyword, some begin like one.
inline std::vector<std::string> fuellwoerter() {
    static const char* const woerter[] = {"und",
                                          "bei",
                                          "mit",
                                          "nach",
                                          "vor",
                                          "der",
                                          "die",
                                          "das",
                                          "Tee",
                                          "Aufguss",
                                          "Tinktur",
                                          "Pflanze",
                                          "Wurzel",
                                          "Blätter",
                                          "Blüten",
                                          "täglich",
                                          "dreimal",
                                          "Tasse",
                                          "heiß",
                                          "überbrühen",
                                          "ziehen",
                                          "lassen",
                                          "Minuten",
                                          "innerlich",
                                          "äußerlich",
                                          "Anwendung",
                                          "Wirkung",
                                          "beruhigend",
                                          "wärmend",
                                          "kühlend",
                                          "bitter",
                                          "süß",
                                          "scharf",
                                          "Öl",
                                          "Extrakt",
                                          "Droge",
                                          "Ernte",
                                          "Sommer",
                                          "Herbst",
                                          "Frühjahr",
                                          "getrocknet",
                                          "frisch",
                                          "zerkleinert",
                                          "Pulver",
                                          "Kapseln",
                                          "Tropfen",
                                          "Erwachsene",
                                          "Kinder",
                                          "Dosierung",
                                          "Gegenanzeigen",
                                          "Schwangerschaft",
                                          "Stillzeit",
                                          "Wechselwirkungen",
                                          "bekannt",
                                          "keine",
                                          "selten",
                                          "allergische",
                                          "Reaktionen",
                                          "Inhaltsstoffe",
                                          "ätherisches",
                                          "Gerbstoffe",
                                          "Flavonoide",
                                          "Schleimstoffe",
                                          "Bitterstoffe",
                                          "Saponine",
                                          "Volksmedizin",
                                          "traditionell",
                                          "verwendet",
                                          "Kraut",
                                          "Samen",
                                          "Rinde",
                                          "Frucht",
                                          "Sud",
                                          "Umschlag",
                                          "Bad",
                                          "Salbe",
                                          "Einreibung",
                                          "Gurgeln",
                                          "Spülung",
                                          "Inhalation",
                                          "Dampf",
                                          "Wasser",
                                          "Alkohol",
                                          "Honig",
                                          "Zucker",
                                          "Milch",
                                          "Abend",
                                          "Morgen",
                                          "Mahlzeit",
                                          "nüchtern",
                                          "Woche",
                                          "Kur",
                                          "Dauer",
                                          "längere",
                                          "Zeit",
                                          "nicht",
                                          "ohne",
                                          "Rücksprache",
                                          "Arzt",
                                          "Magen",
                                          "Darm",
                                          "Herz",
                                          "Haut",
                                          "Hals",
                                          "Leber",
                                          "Schmerz",
                                          "Krampf"};
    std::vector<std::string> w;
    for (const char* f : woerter)
        w.push_back(utf8ToCp1252(f));
    return w;
}

// A drugs database of 2999 records in a temporary folder, written once and removed at exit.
// Fields 2 to 26 are filled to about two thirds, field 27 holds 5,000 to 20,000 characters.
// Keyword i (0..299) stands in fields 2 to 25 of a record with the chance 1% + 18% x i / 299,
// and in field 27 with the chance 1%, as written or in upper or lower case.
class Datenbank {
  public:
    Datenbank() {
        const std::vector<std::string> fuell = fuellwoerter();
        for (const std::string& s : worte) {
            for (const std::string& f : fuell) {
                if (store::toUpper(f).find(store::toUpper(s)) != std::string::npos)
                    throw std::logic_error("a filler word holds a keyword");
            }
        }
        store::RandomAccessFile daten(ordner + "DATV1.MED", store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::Create);
        daten.writeCount(store::MAX_SATZ_NR);
        for (int n = 2; n <= store::MAX_SATZ_NR; ++n)
            daten.writeText(n, satz(n, fuell));
        for (std::size_t i = 0; i < worte.size(); ++i)
            markiert.push_back(i < 100 ? store::toUpper(worte[i]) : worte[i]);
    }

  private:
    TempOrdner temp{"velorin-repert"};

  public:
    const std::string ordner = temp.ordner;
    const std::vector<std::string> worte = stichworte();
    std::vector<std::string> markiert; // the first 100 upper case, as indications stand

  private:
    std::string satz(int n, const std::vector<std::string>& fuell) const {
        std::mt19937 rng(static_cast<unsigned>(n));
        auto zufall = [&rng](std::size_t bis) {
            return std::uniform_int_distribution<std::size_t>(0, bis - 1)(rng);
        };
        auto wort = [&](const std::string& w) {
            const std::size_t fall = zufall(7);
            return fall == 0 ? store::toUpper(w) : fall == 1 ? store::toLower(w) : w;
        };
        store::Felder feld;
        feld[1] = "Droge " + std::to_string(n);
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        for (std::size_t i = 0; i < worte.size(); ++i) {
            if (chance(rng) < 0.01 + 0.18 * static_cast<double>(i) / 299.0) {
                // Into a field of page 1 that has room left within two thirds of its width.
                for (int versuch = 0; versuch < 24; ++versuch) {
                    const int f = 2 + static_cast<int>(zufall(24));
                    if (feld[f].size() + worte[i].size() + 2 > store::bibFeld(f).width * 2 / 3)
                        continue;
                    feld[f] += (feld[f].empty() ? "" : ", ") + wort(worte[i]);
                    break;
                }
            }
            if (chance(rng) < 0.01) feld[27] += wort(worte[i]) + " ";
        }
        for (int f = 2; f <= 26; ++f) {
            const std::size_t ziel = store::bibFeld(f).width * 2 / 3;
            while (feld[f].size() < ziel)
                feld[f] += (feld[f].empty() ? "" : " ") + fuell[zufall(fuell.size())];
            feld[f].resize(ziel);
        }
        const std::size_t lang = 5000 + zufall(15001);
        std::size_t zeile = 0;
        int zeilen = 0;
        // Lines 2 and 41 of the long text are marked passages (">...<"), for the symptom files.
        const auto markiert = [&zeilen] { return zeilen == 1 || zeilen == 40; };
        while (feld[27].size() < lang) {
            if (feld[27].size() == zeile && markiert()) feld[27] += '>';
            feld[27] += fuell[zufall(fuell.size())];
            if (feld[27].size() - zeile > 80) {
                if (markiert()) feld[27] += '<';
                feld[27] += "\r\n";
                zeile = feld[27].size();
                ++zeilen;
            } else {
                feld[27] += ' ';
            }
        }
        for (int k = 1; k <= store::BIB_FELDER; ++k)
            feld[k] = store::padRight(feld[k], store::bibFeld(k).width);
        return store::bibSatzBilden(feld, "14.03.25 VELOR-HP");
    }
};

inline const Datenbank& datenbank() {
    static const Datenbank d;
    return d;
}

// The floors of the searches over the drugs: the reads a run makes of the data file, made with
// plain system calls, and the upper-casing of the record test done with a table of the
// benchmarks' own, so that no code of the program runs on a floor's side and a slow part of it
// cannot hide on both sides of a pair.

// A data file for plain reads.
class RoheDatei {
  public:
    explicit RoheDatei(const std::string& pfad) : fd(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC)) {
        pruefen(fd >= 0, "open");
    }
    ~RoheDatei() { ::close(fd); }
    RoheDatei(const RoheDatei&) = delete;
    RoheDatei& operator=(const RoheDatei&) = delete;

    // Up to count bytes of the file from record n on into the front of puffer, in as many
    // preads as the kernel needs; the bytes read (fewer at the end of the file).
    std::size_t lesen(long n, std::size_t count, std::string& puffer) const {
        if (puffer.size() < count) puffer.resize(count);
        const auto off = static_cast<std::uint64_t>(n - 1) * store::SATZ_LAENGE;
        std::size_t gelesen = 0;
        while (gelesen < count) {
            const ssize_t r = ::pread(fd, puffer.data() + gelesen, count - gelesen,
                                      static_cast<off_t>(off + gelesen));
            pruefen(r >= 0, "pread");
            if (r == 0) break;
            gelesen += static_cast<std::size_t>(r);
        }
        return gelesen;
    }

    // The text of the record that begins at byte at of the first gelesen bytes of puffer: as
    // many bytes as its length word gives, as far as they were read.
    static std::string_view text(const std::string& puffer, std::size_t gelesen, std::size_t at) {
        if (at + 2 > gelesen) return {};
        const std::size_t laenge =
            static_cast<unsigned char>(puffer[at]) |
            (static_cast<std::size_t>(static_cast<unsigned char>(puffer[at + 1])) << 8);
        return std::string_view(puffer).substr(at + 2, std::min(laenge, gelesen - at - 2));
    }

    // The first count bytes of record n's text (its length word read with them) in one read.
    std::string_view kopf(long n, std::size_t count, std::string& puffer) const {
        return text(puffer, lesen(n, count + 2, puffer), 0);
    }

  private:
    int fd;
};

// Whole records read one after the other, in reads of the sizes the program's data file makes
// (store::RandomAccessFile without a helper thread): a record that follows the one read last
// and lies outside the piece read last starts a piece of the 32 records that fit into 1 MiB;
// one that stands in that piece is taken from it; any other is read alone.
class GanzLeser {
  public:
    explicit GanzLeser(const RoheDatei& datei) : datei(datei) {}

    std::string_view text(long n) {
        const bool folgt = n == zuletzt + 1;
        zuletzt = n;
        if (!imStueck(n) && folgt) {
            erster = n;
            zahl = static_cast<long>(datei.lesen(n, kStueck, stueck) / store::SATZ_LAENGE);
        }
        if (!imStueck(n)) return datei.kopf(n, store::SATZ_LAENGE - 2, einzeln);
        const auto at = static_cast<std::size_t>(n - erster) * store::SATZ_LAENGE;
        return RoheDatei::text(stueck, at + store::SATZ_LAENGE, at);
    }

  private:
    static constexpr std::size_t kStueck = (1 << 20) / store::SATZ_LAENGE * store::SATZ_LAENGE;
    bool imStueck(long n) const { return n >= erster && n < erster + zahl; }

    const RoheDatei& datei;
    std::string stueck, einzeln;
    long erster = 0, zahl = 0, zuletzt = 0;
};

// Records read one after the other with a read-ahead thread of the floor's own, handing over as
// the program's data file does with its helper thread: pieces of 32 records, each whole (one
// read of the 32 records, 1 MiB) or only its first bytes (one read per record); the first
// piece read by the reader itself, and each next one read by the thread while the reader looks
// at the one before, the reader waiting for it when it gets there. Records from the first
// asked for on, each once.
class VorausLeser {
  public:
    // bytes: what is read of each record, the length word with it; store::SATZ_LAENGE: whole.
    VorausLeser(const RoheDatei& datei, std::size_t bytes)
        : datei(datei), bytes(bytes), faden([this] { laufen(); }) {}
    ~VorausLeser() {
        {
            const std::lock_guard sperre(m);
            ende = true;
        }
        cv.notify_all();
        faden.join();
    }
    VorausLeser(const VorausLeser&) = delete;
    VorausLeser& operator=(const VorausLeser&) = delete;

    // The text of record n as far as it was read.
    std::string_view text(long n) {
        if (n < erster || n >= erster + zahl) {
            if (gefragt == n) {
                std::unique_lock sperre(m);
                cv.wait(sperre, [this] { return fertig; });
                std::swap(stueck, puffer);
                zahl = gelesen;
                gefragt = 0;
            } else {
                zahl = stueckLesen(n, stueck);
            }
            erster = n;
            // A whole piece read: the thread reads the next.
            if (zahl == kSaetze) {
                {
                    const std::lock_guard sperre(m);
                    gefragt = n + kSaetze;
                    fertig = false;
                }
                cv.notify_all();
            }
        }
        const auto at = static_cast<std::size_t>(n - erster) * bytes;
        return RoheDatei::text(stueck, at + bytes, at);
    }

  private:
    static constexpr long kSaetze = 32;

    // The piece of records from n on into ziel; the number of records read whole (as far as
    // bytes goes).
    long stueckLesen(long n, std::string& ziel) {
        if (bytes == store::SATZ_LAENGE)
            return static_cast<long>(datei.lesen(n, kSaetze * bytes, ziel) / bytes);
        if (ziel.size() < kSaetze * bytes) ziel.resize(kSaetze * bytes);
        for (long i = 0; i < kSaetze; ++i) {
            const std::size_t got = datei.lesen(n + i, bytes, einzeln);
            std::memcpy(ziel.data() + static_cast<std::size_t>(i) * bytes, einzeln.data(), got);
            if (got < bytes) return i;
        }
        return kSaetze;
    }

    void laufen() {
        std::unique_lock sperre(m);
        for (;;) {
            cv.wait(sperre, [this] { return ende || (gefragt != 0 && !fertig); });
            if (ende) return;
            const long n = gefragt;
            sperre.unlock();
            const long z = stueckLesen(n, puffer);
            sperre.lock();
            gelesen = z;
            fertig = true;
            cv.notify_all();
        }
    }

    const RoheDatei& datei;
    const std::size_t bytes;
    std::string stueck;        // the piece the reader looks at
    long erster = 0, zahl = 0; // its first record and number of records
    std::mutex m;
    std::condition_variable cv;
    long gefragt = 0; // the first record of the piece the thread reads (0: none)
    bool fertig = false;
    bool ende = false;
    std::string puffer, einzeln; // the thread's
    long gelesen = 0;
    std::thread faden; // last: it starts at once and uses the members above
};

// repertorisationsBoden for the pass with its read-ahead thread: the same reads, those of the
// walk through VorausLeser.
inline std::size_t repertorisationsBodenVoraus(bool seite2, long letzterTreffer) {
    const RoheDatei datei(datenbank().ordner + "DATV1.MED");
    std::size_t bytes = 0;
    {
        VorausLeser voraus(datei, seite2 ? store::SATZ_LAENGE : store::BIB_KOPF_LAENGE + 2);
        for (long n = 2; n <= store::MAX_SATZ_NR; ++n)
            bytes += voraus.text(n).size();
    }
    GanzLeser ganz(datei);
    bytes += ganz.text(letzterTreffer).size();
    bytes += ganz.text(store::MAX_SATZ_NR).size();
    return bytes;
}

// Upper case in Windows-1252 as the searches compare (a to z, à to þ but ÷, š, œ, ž and ÿ):
// a table of the floors' own, checked once against the program's so that both do the same work.
inline const std::array<unsigned char, 256>& grossTabelle() {
    static const std::array<unsigned char, 256> tabelle = [] {
        std::array<unsigned char, 256> t{};
        for (std::size_t b = 0; b < t.size(); ++b)
            t[b] = static_cast<unsigned char>(b);
        for (std::size_t b = 'a'; b <= 'z'; ++b)
            t[b] = static_cast<unsigned char>(b - 0x20);
        for (std::size_t b = 0xE0; b <= 0xFE; ++b)
            t[b] = static_cast<unsigned char>(b == 0xF7 ? b : b - 0x20);
        t[0x9A] = 0x8A;
        t[0x9C] = 0x8C;
        t[0x9E] = 0x8E;
        t[0xFF] = 0x9F;
        if (t != store::upperTable()) throw std::logic_error("the floors' upper case differs");
        return t;
    }();
    return tabelle;
}

// The bytes of s without blanks at either end; the trailing ones, which fill most of a field,
// looked at eight at a time.
inline std::string_view ohneRaender(std::string_view s) {
    constexpr std::uint64_t kAchtLeer = 0x2020202020202020ULL;
    std::size_t ende = s.size();
    for (std::uint64_t acht = 0; ende >= 8; ende -= 8) {
        std::memcpy(&acht, s.data() + ende - 8, 8);
        if (acht != kAchtLeer) break;
    }
    while (ende > 0 && s[ende - 1] == ' ')
        --ende;
    std::size_t anfang = 0;
    while (anfang < ende && s[anfang] == ' ')
        ++anfang;
    return s.substr(anfang, ende - anfang);
}

// The record test's upper-casing: fields 2 to letztesFeld of a record's text, each without its
// blanks at either end, upper-cased into a buffer of its own (all of them, the Causa fields 6
// and 7 too, as the test does); the bytes upper-cased.
class FelderGross {
  public:
    explicit FelderGross(int letztesFeld) {
        grossTabelle();
        for (int f = 2; f <= letztesFeld; ++f) {
            const store::FieldSpan span = store::bibFeld(f);
            spannen.emplace_back(span.start, span.width);
            felder.emplace_back(span.width, '\0');
        }
    }

    std::size_t operator()(std::string_view text) {
        const std::array<unsigned char, 256>& tabelle = grossTabelle();
        std::size_t zeichen = 0;
        for (std::size_t i = 0; i < spannen.size(); ++i) {
            const auto [start, breite] = spannen[i];
            const std::string_view feld =
                ohneRaender(text.substr(std::min(start, text.size()), breite));
            char* ziel = felder[i].data();
            for (const char c : feld)
                *ziel++ = static_cast<char>(tabelle[static_cast<unsigned char>(c)]);
            zeichen += feld.size();
        }
        benchmark::DoNotOptimize(felder.data());
        benchmark::ClobberMemory();
        return zeichen;
    }

  private:
    std::vector<std::pair<std::size_t, std::size_t>> spannen; // per field: start, width
    std::vector<std::string> felder;
};

// The floor of the repertorisation's pass over the drugs: every record read as the pass reads
// it and nothing else (the pass searches the bytes as they stand, upper-casing the keywords
// alone). Without page 2 the first fields of each record (fields 1 to 26, 1904 bytes and the
// length word) in one pread each; with page 2 every record whole, in reads of the data file's
// sizes. Both on one thread, as the pass reads (hintergrund:0). Last,
// as the pass ends, the last hit (letzterTreffer) and the last record read whole. The bytes
// read.
inline std::size_t repertorisationsBoden(bool seite2, long letzterTreffer) {
    const RoheDatei datei(datenbank().ordner + "DATV1.MED");
    GanzLeser ganz(datei);
    std::string puffer;
    std::size_t bytes = 0;
    for (long n = 2; n <= store::MAX_SATZ_NR; ++n)
        bytes += (seite2 ? ganz.text(n) : datei.kopf(n, store::BIB_KOPF_LAENGE, puffer)).size();
    bytes += ganz.text(letzterTreffer).size();
    bytes += ganz.text(store::MAX_SATZ_NR).size();
    return bytes;
}

// The floor of a quick search over the drugs: every record read as the run reads it and its
// fields upper-cased as the record test upper-cases them, with nothing of the test's matching
// or of a hit's listing. With page 2 each record whole, in reads of the data file's sizes, and
// fields 2 to 27 upper-cased. Without page 2 fields 2 to 25: a record read as far as field 26
// (one pread of the first 1904 bytes) and, where a hit (marked in treffer by record number),
// again whole to be shown; but in a stretch of 32 records after a stretch that held 12 hits or
// more, each record whole through the pieces of 32 records, as the run reads them there. Last,
// the record tested last read whole, as the run leaves it in the record buffer, and where that
// is no hit, the last hit, which the run shows again. The bytes upper-cased.
inline std::size_t schnellsuchBoden(bool seite2, const std::vector<bool>& treffer) {
    const RoheDatei datei(datenbank().ordner + "DATV1.MED");
    GanzLeser ganz(datei);
    FelderGross gross(seite2 ? 27 : 25);
    constexpr int kStrecke = 32;
    constexpr int kVieleTreffer = 12;
    std::string puffer;
    std::size_t zeichen = 0;
    int inStrecke = 0;
    int trefferInStrecke = 0;
    bool vieleTreffer = false;
    for (long n = 2; n <= store::MAX_SATZ_NR; ++n) {
        if (seite2) {
            zeichen += gross(ganz.text(n));
            continue;
        }
        if (++inStrecke > kStrecke) {
            vieleTreffer = trefferInStrecke >= kVieleTreffer;
            inStrecke = 1;
            trefferInStrecke = 0;
        }
        const std::string_view text = vieleTreffer ? ganz.text(n).substr(0, store::BIB_KOPF_LAENGE)
                                                   : datei.kopf(n, store::BIB_KOPF_LAENGE, puffer);
        zeichen += gross(text);
        if (!treffer[static_cast<std::size_t>(n)]) continue;
        ++trefferInStrecke;
        if (!vieleTreffer)
            benchmark::DoNotOptimize(datei.kopf(n, store::SATZ_LAENGE - 2, puffer).size());
    }
    benchmark::DoNotOptimize(ganz.text(store::MAX_SATZ_NR).size());
    const auto letzter = std::find(treffer.rbegin(), treffer.rend(), true);
    if (letzter != treffer.rbegin() && letzter != treffer.rend())
        benchmark::DoNotOptimize(ganz.text(treffer.rend() - letzter - 1).size());
    return zeichen;
}

} // namespace velorin::bench
