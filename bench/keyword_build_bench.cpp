// Rebuilding the keyword files of the PHYTO set (SUCH_INDEX) from full databases of the three
// kinds it reads, each with marked passages, the pauses between the phases passing at once,
// against a baseline that reads each data file once, upper-cases the fields its builders read
// and writes six files of the keyword files' sizes as the rebuild replaces them.
#include "bench_support.hpp"
#include "drug_database.hpp"
#include "search/keyword_builder.hpp"
#include "search/keyword_files.hpp"
#include "search/sorting.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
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
    search::KeywordLists zustand;
    search::MemoryKeywordLists listen;
    search::KeywordBuilder builder{common, db, optionen, zeilen, {zustand, listen}, stille};

    Aufbau() {
        db.DATENPFAD_SETZEN(dreiArten());
        db.TCM_OPTION = 0;
        db.NUT_OPTION = 0;
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
    }
};

void BM_StichwortdateienAufbauen(benchmark::State& st) {
    Aufbau aufbau;
    const auto& stille = aufbau.stille;
    const auto& listen = aufbau.listen;
    for (auto _ : st)
        aufbau.builder.SUCH_INDEX();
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
    st.counters["Yields"] =
        benchmark::Counter(static_cast<double>(stille.yields), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StichwortdateienAufbauen)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// The least the builders must do: read each data file once and upper-case the fields its
// builders read (the indication fields of the kind and the long text 27) once, and write six
// files of the keyword files' sizes, each flushed and renamed over the one of the run before,
// the folder flushed once.
void BM_StichwortdateienGrundlinie(benchmark::State& st) {
    const auto& dateien = stichwortDateien();
    std::int64_t groesste = 0;
    for (const auto& d : dateien)
        groesste = std::max(groesste, d.groesse);
    const std::vector<char> puffer(static_cast<std::size_t>(groesste), 'A');
    for (auto _ : st) {
        benchmark::DoNotOptimize(
            bench::felderGrossLesen({16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27}, "DATV3.MED"));
        benchmark::DoNotOptimize(bench::felderGrossLesen({19, 20, 21, 27}, "DATV2.MED"));
        benchmark::DoNotOptimize(
            bench::felderGrossLesen({8, 9, 10, 11, 12, 13, 14, 15, 27}, "DATV1.MED"));
        bench::dateienErsetzen(dreiArten(), dateien, puffer);
    }
}
BENCHMARK(BM_StichwortdateienGrundlinie)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
