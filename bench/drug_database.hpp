// The full drugs database of the benchmarks that scan a whole library: 2999 PHYTO drug
// records (records 2 to 3000) with 300 organ-by-complaint keywords spread over fields 2 to 25
// and field 27 and two marked passages in field 27, written once per run into a temporary
// folder and removed at exit.
#pragma once

#include "bench_support.hpp"
#include "search/text_view.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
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

// How a baseline reads the text of each record.
enum class Lesen {
    Kopie,   // whole, copied out of the file's read-ahead
    Ansicht, // whole, in place in the read-ahead: what a job that reads every byte must do
    Kopf,    // fields 1 to 26 alone, the first 1904 characters
};

// The baselines' pass: reads every record of a data file of the database's folder (the drugs
// unless named) once and trims and upper-cases the given fields once; returns the number of
// characters upper-cased.
// Where ganz is given, a record marked in it is also read whole after its fields, as a search
// run reads a hit to show it.
inline std::size_t felderGrossLesen(std::span<const int> felder,
                                    const char* dateiName = "DATV1.MED", Lesen lesen = Lesen::Kopie,
                                    const std::vector<bool>* ganz = nullptr) {
    const store::RandomAccessFile datei(datenbank().ordner + dateiName, store::SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
    std::string puffer, gross;
    std::size_t zeichen = 0;
    for (int n = 2; n <= store::MAX_SATZ_NR; ++n) {
        std::string_view text;
        if (lesen == Lesen::Kopie) {
            datei.readTextInto(n, puffer);
            text = puffer;
        } else if (lesen == Lesen::Ansicht) {
            text = datei.readTextView(n);
        } else {
            text = datei.readTextHead(n, store::BIB_KOPF_LAENGE, puffer);
        }
        for (const int f : felder) {
            const store::FieldSpan span = store::bibFeld(f);
            gross.assign(
                store::trimBlanksView(text.substr(std::min(span.start, text.size()), span.width)));
            search::grossInPlace(gross);
            zeichen += gross.size();
        }
        if (ganz != nullptr && (*ganz)[static_cast<std::size_t>(n)])
            zeichen += datei.readTextHead(n, store::SATZ_LAENGE, puffer).size();
    }
    return zeichen;
}

// The floor of a search run over the drugs: every record read as far as the record test needs
// it (without page 2 fields 1 to 26, with page 2 the whole text, in place) and its searched
// fields (2 to 25 without the Causa fields 6 and 7, with page 2 also 26 and 27) trimmed and
// upper-cased once.
// Without page 2 the hits given (marked by record number) are also read whole, as the run reads
// each hit it shows.
inline std::size_t suchfelderGrossLesen(bool seite2, const std::vector<bool>* treffer = nullptr) {
    static constexpr int kFelder[] = {2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15,
                                      16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    return felderGrossLesen(std::span<const int>(kFelder).first(seite2 ? 24 : 22), "DATV1.MED",
                            seite2 ? Lesen::Ansicht : Lesen::Kopf, seite2 ? nullptr : treffer);
}

// That floor as the baseline of a search benchmark, registered under its name without (seite2:0)
// and with page 2 (seite2:1).
inline void suchGrundlinieMessen(benchmark::State& st) {
    for (auto _ : st)
        benchmark::DoNotOptimize(suchfelderGrossLesen(st.range(0) == 1));
}
inline benchmark::internal::Benchmark* suchGrundlinie(const char* name) {
    return benchmark::RegisterBenchmark(name, suchGrundlinieMessen)
        ->ArgName("seite2")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace velorin::bench
