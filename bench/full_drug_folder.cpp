// Writes a program folder for timing a search from the click under an X server: the demo
// library, in the PHYTO set, whose PHYTO drugs are the benchmarks' full drugs database (2999
// records, 96 MB) with its name index. The program copied into the folder runs on it (see
// README.md, "The search window's progress").
// Usage: velorin_full_drug_folder <folder>
#include "full_drug_folder.hpp"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    try {
        velorin::bench::demoMitVollenDrogen(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
