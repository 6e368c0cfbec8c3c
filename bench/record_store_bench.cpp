// Reading a full library database through the record store (the index loaded into the name
// index, then every record read and cut into its trimmed fields, as a search run does) against
// its floor in the same rounds (paarMessen): the index file and the data file read once each in
// 1 MiB pieces with plain reads. And the save of a card with its guarantee against the same
// writes without it, in the same rounds.
#include "bench_support.hpp"
#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/record_store.hpp"
#include "store/records.hpp"
#include "store/services.hpp"
#include "store/text.hpp"
#include "store_access.hpp"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace velorin::store;

// A drugs database filled to the last record number (records 2 to 3000) in a temporary
// folder, written once for all benchmarks of the run and removed at exit.
class VolleDatenbank {
  public:
    VolleDatenbank() {
        RandomAccessFile daten(ordner + "DATV1.MED", SATZ_LAENGE, RandomAccessFile::Mode::Create);
        RandomAccessFile index(ordner + "DATV1.IND", INDEX_SATZ_LAENGE,
                               RandomAccessFile::Mode::Create);
        daten.writeCount(MAX_SATZ_NR);
        index.writeCount(MAX_SATZ_NR);
        for (int n = 2; n <= MAX_SATZ_NR; ++n) {
            const Felder feld = beispielFelder(n);
            daten.writeText(n, bibSatzBilden(feld, "14.03.25 VELOR-HP"));
            index.writeText(n, bibSchluessel(feld));
        }
        datenBytes = static_cast<std::int64_t>(MAX_SATZ_NR) * SATZ_LAENGE;
    }

  private:
    velorin::bench::TempOrdner temp{"velorin-bench"};

  public:
    const std::string ordner = temp.ordner;
    std::int64_t datenBytes = 0;

  private:
    // Record n with names, indication lines and a long text of 0.5 to 4.5 KB, each field
    // padded to its width as a saved record holds it.
    static Felder beispielFelder(int n) {
        Felder feld;
        const std::string nr = std::to_string(n);
        feld[1] = "Droge " + nr;
        feld[2] = "Matricaria recutita L. " + nr;
        feld[3] = "Matricariae flos";
        feld[4] = "Asteraceae";
        for (int k = 5; k <= 25; k += 2)
            feld[k] = "Magenbeschwerden, Bl\xe4hungen, Entz\xfcndung der Mundschleimhaut";
        feld[26] = "Echte Kamille, Feldkamille";
        while (feld[27].size() < 500 + static_cast<std::size_t>(n * 37 % 4000))
            feld[27] += ">krampfartige Bauchschmerzen< und Bl\xe4hungen nach dem Essen.\r\n";
        for (int k = 1; k <= BIB_FELDER; ++k)
            feld[k] = padRight(feld[k], bibFeld(k).width);
        return feld;
    }
};

const VolleDatenbank& volleDatenbank() {
    static const VolleDatenbank datenbank;
    return datenbank;
}

// A record store with the drugs of the full database open (PHYTO set).
struct OffeneDrogen {
    explicit OffeneDrogen(const std::string& ordner) {
        db.DATENPFAD_SETZEN(ordner);
        db.TCM_OPTION = 0;
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = kDrogen;
        db.DATEIPFADE_SETZEN();
    }
    velorin::bench::StilleDienste dienste;
    Common common{dienste, dienste, dienste};
    Database db;
    MemoryCard card;
    MemoryPicker picker;
    RecordStore store = velorin::werkzeuge::satzspeicher(common, db, card, picker);
};

void BM_IndexUndAlleDatensaetzeLesen(benchmark::State& state) {
    const VolleDatenbank& datenbank = volleDatenbank();
    OffeneDrogen offen(datenbank.ordner);
    Database& db = offen.db;
    RecordStore& store = offen.store;
    const velorin::bench::StilleDienste& dienste = offen.dienste;
    std::vector<char> puffer(1 << 20);
    std::int64_t gelesen = 0;
    velorin::bench::paarMessen(
        state, datenbank.ordner,
        {{},
         [&] {
             store.INDEX_LESEN();
             const RandomAccessFile datei(db.DATEN_DATEI, SATZ_LAENGE,
                                          RandomAccessFile::Mode::Read);
             for (int n = 2; n <= db.SATZ_ZAHL; ++n) {
                 db.SATZ_NR = static_cast<std::int16_t>(n);
                 store.DATENSATZ_LESEN(datei);
             }
             benchmark::DoNotOptimize(db.FELD[27].data());
         }},
        {{}, [&] {
             gelesen = velorin::bench::dateiLesen(datenbank.ordner + "DATV1.IND", puffer);
             gelesen += velorin::bench::dateiLesen(datenbank.ordner + "DATV1.MED", puffer);
             benchmark::DoNotOptimize(gelesen);
         }});
    if (db.SATZ_ZAHL != MAX_SATZ_NR || dienste.meldungen > 0)
        state.SkipWithError("the database did not read back whole");
    if (gelesen < datenbank.datenBytes) state.SkipWithError("short read");
}
BENCHMARK(BM_IndexUndAlleDatensaetzeLesen)->Apply(velorin::bench::alsPaar);

// "&Speichern" of a card showing record 1500 with a full long text (32 KB) in the full
// database, into its own slot, with its guarantee (the rollback file written and flushed, both
// writes flushed, the file removed, the folder flushed), against the same writes without it
// (the floor), in the same rounds: the cost of the guarantee. Each side saves the card
// nacheinander times in a row.
void BM_KarteSpeichern(benchmark::State& state) {
    OffeneDrogen offen(volleDatenbank().ordner);
    Database& db = offen.db;
    RecordStore& store = offen.store;
    const velorin::bench::StilleDienste& dienste = offen.dienste;
    store.INDEX_LESEN();
    db.SATZ_NR = 1500;
    store.DATENSATZ_LESEN_ZEIGEN();
    std::string langtext;
    while (langtext.size() + 70 < bibFeld(27).width)
        langtext += ">krampfartige Bauchschmerzen< und Bl\xe4hungen nach dem Essen.\r\n";
    db.datensatzkarte.feldSetzen(27, langtext);
    const long nacheinander = state.range(0);
    bool gespeichert = true;
    // The floor: the same store's saves without their guarantee.
    RecordStore ohne = velorin::werkzeuge::satzspeicher(offen.common, db, offen.card, offen.picker,
                                                        Speicherung::OhneRuecknahme);
    bool dauerhaft = true;
    const auto speichern = [&] {
        RecordStore& s = dauerhaft ? store : ohne;
        for (long i = 0; i < nacheinander; ++i) {
            db.SUCH_NAME = db.datensatzkarte.feld(1);
            gespeichert = s.SPEICHERPLATZ_FINDEN() && gespeichert;
        }
    };
    velorin::bench::paarMessen(state, volleDatenbank().ordner,
                               {[&] { dauerhaft = true; }, speichern},
                               {[&] { dauerhaft = false; }, speichern});
    if (!gespeichert) state.SkipWithError("the card was not saved");
    if (dienste.meldungen > 0) state.SkipWithError("a message came up");
}
BENCHMARK(BM_KarteSpeichern)
    ->ArgName("nacheinander")
    ->Arg(1)
    ->Arg(100)
    ->Apply(velorin::bench::alsPaar);

} // namespace
