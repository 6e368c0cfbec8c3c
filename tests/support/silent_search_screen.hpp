// The search screen's controls as a search run sets them, each call doing nothing: a stand-in
// overrides only those it looks at. Basis is search::SuchlaufFenster or an interface built on
// it (search::SuchmaskenFenster).
#pragma once

#include "search/search_views.hpp"

#include <cstdint>
#include <string>

namespace velorin::test {

template <class Basis = search::SuchlaufFenster> class SilentSearchScreen : public Basis {
  public:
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
};

} // namespace velorin::test
