// The statistics window of a program that shows nothing: the entry given, the count and the
// sum it is told kept, for the benchmarks that drive the statistics and the serial letters.
#pragma once

#include "texts/statistics.hpp"

#include <string>
#include <utility>

namespace velorin::bench {

class StillesStatistikFenster : public texts::StatistikFenster {
  public:
    explicit StillesStatistikFenster(std::string eintrag) : eintrag(std::move(eintrag)) {}
    std::string text1() const override { return eintrag; }
    void setText1(const std::string&) override {}
    void setLabel3(const std::string& text) override { zahl = text; }
    void setLabel5(const std::string& text) override { summe = text; }
    void text1Fokus() override {}

    std::string eintrag;
    std::string zahl, summe;
};

} // namespace velorin::bench
