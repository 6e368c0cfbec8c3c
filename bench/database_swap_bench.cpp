// The swap of a library pair with its delivered update: six renames in a circle through the
// journal, each rename and its note flushed before the next (the folder cannot show how far a
// circle got), against the same journal and renames with one flush of the folder at the end, in
// the same rounds.
#include "bench_support.hpp"
#include "maintenance/file_operations.hpp"
#include "maintenance/file_replacement.hpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace velorin;

const std::vector<maintenance::JournalRename> kKreis = {
    {"DATV1.MED", "DATV1.XXX"}, {"DATV1.UPM", "DATV1.MED"}, {"DATV1.XXX", "DATV1.UPM"},
    {"DATV1.IND", "DATV1.XXX"}, {"DATV1.UPI", "DATV1.IND"}, {"DATV1.XXX", "DATV1.UPI"}};

// The two pairs, a megabyte each file: a swap renames and never copies.
struct Tauschordner {
    Tauschordner() {
        const std::string inhalt(1 << 20, 'x');
        for (const char* name : {"DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI"}) {
            const int fd = ::open((temp.ordner + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::write(fd, inhalt.data(), inhalt.size()) < 0 || ::fsync(fd) != 0)
                throw std::runtime_error(name);
            ::close(fd);
        }
    }
    bench::TempOrdner temp{"velorin-swap"};
};

// What the commit did before: the journal flushed and put in place, the renames and their
// notes unflushed, the journal removed, one flush of the folder.
void einmalGesichertTauschen(benchmark::State& state, const std::string& o,
                             const std::string& text) {
    const int entwurf = ::open((o + "JNL.NEU").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (::write(entwurf, text.data(), text.size()) < 0 || ::fsync(entwurf) != 0)
        state.SkipWithError("journal");
    ::close(entwurf);
    ::rename((o + "JNL.NEU").c_str(), (o + maintenance::kJournalName).c_str());
    const int journal = ::open((o + maintenance::kJournalName).c_str(), O_WRONLY | O_APPEND);
    for (std::size_t i = 0; i < kKreis.size(); ++i) {
        ::rename((o + kKreis[i].from).c_str(), (o + kKreis[i].to).c_str());
        const std::string notiz = "D " + std::to_string(i + 1) + ";\n";
        if (::write(journal, notiz.data(), notiz.size()) < 0) state.SkipWithError("note");
    }
    ::close(journal);
    ::unlink((o + maintenance::kJournalName).c_str());
    const int ordner = ::open(o.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(ordner);
    ::close(ordner);
}

// The swap through the journal against the same journal and renames with one flush of the
// folder, both turning the same two pairs in their circle.
void BM_Tauschen(benchmark::State& state) {
    Tauschordner t;
    const std::string& o = t.temp.ordner;
    const std::string text = maintenance::journalText(kKreis, {});
    bench::paarMessen(state, o,
                      {{},
                       [&] {
                           maintenance::FileReplacement ersetzung(o, maintenance::systemDateien(),
                                                                  "DATV1.MED");
                           for (const auto& [von, nach] : kKreis)
                               ersetzung.rename(von, nach);
                           if (ersetzung.commit()) state.SkipWithError("commit");
                       }},
                      {{}, [&] { einmalGesichertTauschen(state, o, text); }});
}

} // namespace

BENCHMARK(BM_Tauschen)->Apply(bench::alsPaar);
