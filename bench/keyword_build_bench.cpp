// Rebuilding the keyword files of the PHYTO set (SUCH_INDEX) from full databases of the three
// kinds it reads, each with marked passages, the pauses between the phases passing at once,
// against a baseline in the same rounds that reads each data file once with plain reads (no code
// of the program), searches the fields its builders read for what cuts them into keywords and
// writes six files of the keyword files' sizes as the rebuild replaces them. The rebuild as the
// program runs it, every read on its one thread (hintergrund:0), and with the data files read ahead
// on a helper thread (hintergrund:1), which it does not use (no gain with every core busy), against
// the same baseline.
#include "bench_support.hpp"
#include "drug_database.hpp"
#include "search/keyword_builder.hpp"
#include "search/keyword_files.hpp"
#include "search/sorting.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/records.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velorin;

using Stille = bench::StilleMitZeile;

// The drugs database with its records also as the recipes "DATV2.MED" and the finished
// medicines "DATV3.MED" (2999 records each, 96 MB), so that all six builders read a full file:
// the recipes' indications come from fields 19 to 21, the medicines' from 16 to 25, and every
// kind has two marked passages per record.
const std::string& dreiArten() {
    static const std::string ordner = [] {
        const std::string o = bench::datenbank().ordner;
        for (const char* name : {"DATV2.MED", "DATV3.MED"})
            std::filesystem::copy_file(o + "DATV1.MED", o + name,
                                       std::filesystem::copy_options::overwrite_existing);
        return o;
    }();
    return ordner;
}

// The keyword files of the PHYTO set a rebuild writes.
constexpr const char* kStichwortDateien[] = {"ARZ_INDK.MED",     "ARZ_SYMP.MED", "REZ_AYU_INDK.MED",
                                             "REZ_AYU_SYMP.MED", "AYU_INDK.MED", "AYU_SYMP.MED"};

// SUCH_INDEX in the PHYTO set on the options of a first start.
struct Aufbau {
    Stille stille;
    store::Common common{stille, stille, stille};
    store::Database db;
    const settings::Options optionen;
    search::WorkLines zeilen;
    search::StichwortlistenZustand zustand;
    search::Speicherstichwortlisten listen;
    search::KeywordBuilder builder{common, db, optionen, zeilen, {zustand, listen}, stille};

    Aufbau() {
        db.DATENPFAD_SETZEN(dreiArten());
        db.TCM_OPTION = 0;
        db.NUT_OPTION = 0;
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
    }
};

// The sizes of the six keyword files a rebuild writes, from a rebuild run outside the timing
// when they are not there yet.
const std::vector<bench::NeueDatei>& stichwortDateien() {
    static const std::vector<bench::NeueDatei> dateien = [] {
        std::vector<bench::NeueDatei> d;
        for (const char* name : kStichwortDateien) {
            if (!std::filesystem::exists(dreiArten() + name)) {
                Aufbau aufbau;
                aufbau.builder.SUCH_INDEX();
            }
            d.push_back(
                {std::string("GRUNDLINIE_") + name,
                 static_cast<std::int64_t>(std::filesystem::file_size(dreiArten() + name))});
        }
        return d;
    }();
    return dateien;
}

// The place of a field in a record's text.
struct Spanne {
    std::size_t start, breite;
};

// What the builders of one kind must read, with plain reads apart from the program's code:
// every record of its data file once, in the pieces the program's data file reads (the first
// record alone, then 32 records, 1 MiB, a read: bench::GanzLeser); the indication fields of the
// kind (spannen, taken before the clock starts) searched for the commas that cut them into
// keywords, and the long text for the marks ">" and "<" around its passages, as the symptom
// builder searches it. Returns the number of commas and marks.

std::size_t trennerSuchen(const char* dateiName, const std::vector<Spanne>& spannen, Spanne lang) {
    const bench::RoheDatei datei(dreiArten() + dateiName);
    bench::GanzLeser leser(datei);
    std::size_t gefunden = 0;
    const auto zaehlen = [&gefunden](std::string_view text, Spanne s, char zeichen) {
        text = text.substr(std::min(s.start, text.size()), s.breite);
        for (auto p = text.find(zeichen); p != std::string_view::npos;
             p = text.find(zeichen, p + 1))
            ++gefunden;
    };
    for (long n = 2; n <= store::MAX_SATZ_NR; ++n) {
        const std::string_view text = leser.text(n);
        for (const Spanne s : spannen)
            zaehlen(text, s, ',');
        zaehlen(text, lang, '>');
        zaehlen(text, lang, '<');
    }
    return gefunden;
}

// The places of fields von to bis in a record's text.
std::vector<Spanne> felder(int von, int bis) {
    std::vector<Spanne> spannen;
    for (int f = von; f <= bis; ++f)
        spannen.push_back({store::bibFeld(f).start, store::bibFeld(f).width});
    return spannen;
}

// The rebuild against the least it must do: each data file read once with plain reads and
// searched by trennerSuchen in the fields its builders read (the medicines' indications in fields
// 16 to 25, the recipes' in 19 to 21, the drugs' in 8 to 15), and six files of the keyword files'
// sizes written, each flushed and renamed over the one of the round before, the folder flushed
// once.
void BM_StichwortdateienAufbauen(benchmark::State& st) {
    const auto& dateien = stichwortDateien();
    std::int64_t groesste = 0;
    for (const auto& d : dateien)
        groesste = std::max(groesste, d.groesse);
    const std::vector<char> puffer(static_cast<std::size_t>(groesste), 'A');
    const std::vector<Spanne> arzneimittel = felder(16, 25), rezepturen = felder(19, 21),
                              drogen = felder(8, 15);
    const Spanne lang{store::bibFeld(27).start, store::bibFeld(27).width};
    Aufbau aufbau;
    aufbau.builder.hintergrundLesen = st.range(0) == 1;
    const auto& stille = aufbau.stille;
    const auto& listen = aufbau.listen;
    long laeufe = 0;
    bench::paarMessen(st, dreiArten(),
                      {{},
                       [&] {
                           aufbau.builder.SUCH_INDEX();
                           ++laeufe;
                       }},
                      {{}, [&] {
                           benchmark::DoNotOptimize(trennerSuchen("DATV3.MED", arzneimittel, lang));
                           benchmark::DoNotOptimize(trennerSuchen("DATV2.MED", rezepturen, lang));
                           benchmark::DoNotOptimize(trennerSuchen("DATV1.MED", drogen, lang));
                           bench::dateienErsetzen(dreiArten(), dateien, puffer);
                       }});
    if (stille.meldungen > 0 || listen.List1.empty() || listen.List2.empty())
        st.SkipWithError("the keyword files were not written");
    for (const char* datei : kStichwortDateien) {
        if (search::stichworteLesen(dreiArten() + datei, std::string(datei).ends_with("SYMP.MED")
                                                             ? search::Stichwortart::Symptom
                                                             : search::Stichwortart::Indikation)
                .empty())
            st.SkipWithError("a keyword file is empty");
    }
    st.counters["Indikationen"] = static_cast<double>(listen.List1.size());
    st.counters["Symptome"] = static_cast<double>(listen.List2.size());
    st.counters["Yields"] = static_cast<double>(stille.yields) / static_cast<double>(laeufe);
}
BENCHMARK(BM_StichwortdateienAufbauen)
    ->ArgName("hintergrund")
    ->Arg(0)
    ->Arg(1)
    ->Apply(bench::alsPaar);

} // namespace
