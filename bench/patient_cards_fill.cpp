// Fills a patient table up to a number of cards shaped as the benchmarks' (patient_table.hpp:
// full addresses, an invoice of two to six fee lines, notes of up to 2,000 characters), for the
// measurement of the patient list from the click in the real window (patient_list_click.sh):
//
//     velorin_kartei_fuellen <VELPAT.sqlite> <cards>
//
// The cards the table holds stay; new ones are typed in behind them through the table binding,
// in one transaction, until the table holds as many as asked for. Exit code 1 on an error.
#include "patient_table.hpp"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace velorin;
    if (argc != 3 || std::atoi(argv[2]) <= 0) {
        std::cerr << "usage: velorin_kartei_fuellen <VELPAT.sqlite> <cards>\n";
        return 2;
    }
    const std::string pfad = argv[1];
    const long ziel = std::atol(argv[2]);
    try {
        const long vorher = bench::karteiAuffuellen(pfad, ziel, bench::realistischeKarte);
        std::cout << pfad << ": " << vorher << " cards before, " << std::max(vorher, ziel)
                  << " now\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
