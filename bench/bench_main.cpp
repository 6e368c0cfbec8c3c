// The benchmarks' main: Google Benchmark's own steps, then the Qt application ended while the
// process still runs, before the objects of static storage go (see qtAnwendungHalter).
#include "pdf_druck.hpp"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    velorin::bench::qtAnwendungHalter().reset();
    return 0;
}
