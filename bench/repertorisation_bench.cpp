// The repertorisation of 300 keywords over a full drugs database (2999 records): the program's
// single pass over the data file, the reference of one search run per keyword, and as the
// baseline a pass that only reads the file and upper-cases the searched fields once. Each
// with page 2 (fields 26 and 27) searched and not.
#include "search/repertorisation.hpp"
#include "search/search_screen.hpp"
#include "search/search_state.hpp"
#include "search/search_views.hpp"
#include "search/text_view.hpp"
#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/record_store.hpp"
#include "store/records.hpp"
#include "store/services.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace velorin;
using store::utf8ToCp1252;

// 300 keywords, organ by complaint, none inside another.
std::vector<std::string> stichworte() {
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
std::vector<std::string> fuellwoerter() {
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
        std::string vorlage =
            (std::filesystem::temp_directory_path() / "velorin-repert-XXXXXX").string();
        if (::mkdtemp(vorlage.data()) == nullptr) throw std::runtime_error("mkdtemp");
        ordner = vorlage + "/";
        const std::vector<std::string> fuell = fuellwoerter();
        for (const std::string& s : worte) {
            for (const std::string& f : fuell) {
                if (store::toUpper(f).find(store::toUpper(s)) != std::string::npos)
                    throw std::logic_error("a filler word holds a keyword");
            }
        }
        store::RandomAccessFile daten(ordner + "DATV1.MED", store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::ReadWrite);
        daten.writeCount(store::MAX_SATZ_NR);
        for (int n = 2; n <= store::MAX_SATZ_NR; ++n)
            daten.writeText(n, satz(n, fuell));
        for (std::size_t i = 0; i < worte.size(); ++i)
            markiert.push_back(i < 100 ? store::toUpper(worte[i]) : worte[i]);
    }
    ~Datenbank() {
        std::error_code ignoriert;
        std::filesystem::remove_all(ordner, ignoriert);
    }

    std::string ordner;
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
        while (feld[27].size() < lang) {
            feld[27] += fuell[zufall(fuell.size())];
            if (feld[27].size() - zeile > 80) {
                feld[27] += "\r\n";
                zeile = feld[27].size();
            } else {
                feld[27] += ' ';
            }
        }
        for (int k = 1; k <= store::BIB_FELDER; ++k)
            feld[k] = store::padRight(feld[k], store::bibFeld(k).width);
        return store::bibSatzBilden(feld, "14.03.25 VELOR-HP");
    }
};

const Datenbank& datenbank() {
    static const Datenbank d;
    return d;
}

// Desktop and windows that take everything and show nothing.
class Stille : public store::MessageSink,
               public store::Sound,
               public store::Clock,
               public search::SearchScreenView,
               public search::KeineKarte,
               public search::SearchWindowsView,
               public search::RepertorisationView {
  public:
    int show(const std::string& text, int, const std::string&) override {
        if (text.rfind("Fehler", 0) == 0) ++fehler;
        return store::kOk;
    }
    void beep() override {}
    void play(const std::string&) override {}
    double now() override { return 0.0; }
    store::CalendarDate today() override { return {2025, 3, 14}; }
    void yield() override {}

    void setSuchfeld(int, const std::string&) override {}
    void setStatusText(const std::string&) override {}
    void setStatusFett(bool) override {}
    void setStatusFarbe(std::uint32_t) override {}
    void setFortschrittMax(int) override {}
    void setFortschritt(int) override {}
    void setCommand2Caption(const std::string&) override {}
    void setCommand6Caption(const std::string&) override {}
    bool sichtbar() const override { return true; }
    void zeigen() override {}
    void text1Fokus() override {}

    bool form7Sichtbar() const override { return true; }
    void form7Zeigen() override {}
    void form7Verbergen() override {}
    bool form22Sichtbar() const override { return false; }
    void form22Verbergen() override {}
    void MERKLISTE_ZEIGEN() override {}

    void setSanduhr(bool) override {}
    void setFortschrittSichtbar(bool) override {}
    void setCommand3Farbe(std::uint32_t) override {}
    void listenPlatzLoeschen() override {}

    int fehler = 0;
};

// The program's search side over the database, page 2 searched or not.
struct Programm {
    explicit Programm(bool seite2) {
        db.DATENPFAD_SETZEN(datenbank().ordner);
        db.TCM_OPTION = 0;
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = store::kDrogen;
        db.DATEIPFADE_SETZEN();
        db.SATZ_ZAHL = store::MAX_SATZ_NR;
        state.SEITE2_SUCHE = seite2 ? 1 : 0;
    }

    void repertorisieren(search::Repertorisation::Maschine maschine) {
        repert.maschine = maschine;
        repert.HOM_Listen_Auswahl(datenbank().markiert);
    }

    Stille stille;
    store::Common common{stille, stille, stille};
    store::Database db;
    store::MemoryCard card;
    store::MemoryPicker picker;
    search::SearchState state;
    search::Repertorisation repert{
        state, store::RecordStore(common, db, card, picker), stille, stille, stille, stille};
};

void BM_RepertorisationEinDurchlauf(benchmark::State& st) {
    Programm p(st.range(0) == 1);
    for (auto _ : st) {
        p.repertorisieren(search::Repertorisation::Maschine::EinDurchlauf);
        benchmark::DoNotOptimize(p.state.MERKLISTE_ANZAHL);
    }
    if (p.stille.fehler > 0) st.SkipWithError("a record did not read");
    st.counters["Liste"] = p.state.MERKLISTE_ANZAHL;
}
BENCHMARK(BM_RepertorisationEinDurchlauf)
    ->ArgName("seite2")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_RepertorisationJeBegriff(benchmark::State& st) {
    Programm p(st.range(0) == 1);
    for (auto _ : st)
        p.repertorisieren(search::Repertorisation::Maschine::JeBegriff);
    // The single pass must leave the same list and hit history.
    Programm q(st.range(0) == 1);
    q.repertorisieren(search::Repertorisation::Maschine::EinDurchlauf);
    if (p.stille.fehler > 0 || q.state.LISTE_NAME1 != p.state.LISTE_NAME1 ||
        q.state.TREFFER_LISTE != p.state.TREFFER_LISTE ||
        q.state.DRUCK_BEGRIFF != p.state.DRUCK_BEGRIFF || q.db.FELD != p.db.FELD)
        st.SkipWithError("the single pass differs from the runs one by one");
    st.counters["Liste"] = p.state.MERKLISTE_ANZAHL;
}
BENCHMARK(BM_RepertorisationJeBegriff)
    ->ArgName("seite2")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The least a single pass must do: read every record once and upper-case its searched fields
// (2 to 25 without the Causa fields 6 and 7, with page 2 also 26 and 27) once.
void BM_RepertorisationGrundlinie(benchmark::State& st) {
    const int letztesFeld = st.range(0) == 1 ? 27 : 25;
    const std::string pfad = datenbank().ordner + "DATV1.MED";
    std::string text, gross;
    for (auto _ : st) {
        const store::RandomAccessFile datei(pfad, store::SATZ_LAENGE,
                                            store::RandomAccessFile::Mode::Read);
        std::size_t zeichen = 0;
        for (int n = 2; n <= store::MAX_SATZ_NR; ++n) {
            datei.readTextInto(n, text);
            for (int f = 2; f <= letztesFeld; ++f) {
                if (f == 6 || f == 7) continue;
                const store::FieldSpan span = store::bibFeld(f);
                gross.assign(store::trimBlanksView(
                    std::string_view(text).substr(std::min(span.start, text.size()), span.width)));
                search::grossInPlace(gross);
                zeichen += gross.size();
            }
        }
        benchmark::DoNotOptimize(zeichen);
    }
}
BENCHMARK(BM_RepertorisationGrundlinie)
    ->ArgName("seite2")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
