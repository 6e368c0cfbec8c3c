// Upper-casing and code-page conversion of a full record text, each against its floor in the
// same rounds (paarMessen): a table-driven byte conversion of the same text. Each side works
// through the text kMal times a round, so that a side takes some milliseconds a round.
#include "bench_support.hpp"
#include "store/text.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace {

constexpr int kMal = 500;

std::string recordText() {
    std::string s;
    while (s.size() < 32177)
        s += "Kamille, Entz\xfc"
             "ndung der Haut, Magenbeschwerden; \xdf ";
    s.resize(32177);
    return s;
}

// The floor: less than store::toUpper does: no new text, no copy of it; every byte of a copy of
// the text, made once, looked up in a table of 256 bytes (which swaps the two halves of the
// byte) and stored back in its place, as store::toUpper converts its copy.
class Tabellenpass {
  public:
    explicit Tabellenpass(const std::string& text) : puffer_(text) {}
    void operator()() {
        static const std::array<unsigned char, 256> tabelle = [] {
            std::array<unsigned char, 256> t{};
            for (int b = 0; b < 256; ++b)
                t[static_cast<std::size_t>(b)] =
                    static_cast<unsigned char>(((b & 15) << 4) | (b >> 4));
            return t;
        }();
        for (int mal = 0; mal < kMal; ++mal) {
            for (char& c : puffer_)
                c = static_cast<char>(tabelle[static_cast<unsigned char>(c)]);
            benchmark::DoNotOptimize(puffer_.data());
            benchmark::ClobberMemory();
        }
    }

  private:
    std::string puffer_;
};

// The job given (upper-casing or conversion, a new text each time) against the floor.
void textPaar(benchmark::State& state, const std::function<std::string(const std::string&)>& job) {
    const std::string text = recordText();
    const velorin::bench::TempOrdner ordner("velorin-bench");
    Tabellenpass grundlinie(text);
    // Each new text kept until the next is made, as a caller keeps what it asked for: freed at
    // once, the heap's top could be given back to the system and taken again, page by page,
    // at every call, or not, by what ran before.
    std::string ergebnis;
    velorin::bench::paarMessen(state, ordner.ordner,
                               {{},
                                [&] {
                                    for (int mal = 0; mal < kMal; ++mal) {
                                        ergebnis = job(text);
                                        benchmark::DoNotOptimize(ergebnis.data());
                                    }
                                }},
                               {{}, [&] { grundlinie(); }});
    state.counters["Mal"] = kMal;
}

void BM_ToUpper(benchmark::State& state) {
    textPaar(state, [](const std::string& t) { return velorin::store::toUpper(t); });
}
BENCHMARK(BM_ToUpper)->Apply(velorin::bench::alsPaar);

void BM_Cp1252ToUtf8(benchmark::State& state) {
    textPaar(state, [](const std::string& t) { return velorin::store::cp1252ToUtf8(t); });
}
BENCHMARK(BM_Cp1252ToUtf8)->Apply(velorin::bench::alsPaar);

} // namespace
