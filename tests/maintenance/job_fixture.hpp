// What the update window's jobs work on besides the data folder of the maintenance fixture:
// the status, the window's state, the conversion's state, and lines, display and screens that
// only take what the jobs show, for the tests that look at the files.
#pragma once

#include "maintenance/conversion.hpp"
#include "maintenance/update_merge.hpp"
#include "maintenance/update_status.hpp"
#include "maintenance_fixture.hpp"
#include "support/program_fixture.hpp"

namespace velorin::test {

class StilleZeilen : public maintenance::UpdateLines {
  public:
    void jobSchrift() override {}
    void leseZeile(const std::string&) override {}
    void schreibZeile(const std::string&) override {}
    void leseZeileZentriert(bool) override {}
};

class StilleAnzeige : public maintenance::KonvertierungsAnzeige {
  public:
    void fortschrittSchrift() override {}
    void label2Text(const std::string&) override {}
    void label2Zentriert(bool) override {}
    void formatMarkieren(maintenance::AltFormat) override {}
};

struct JobFixture : MaintenanceFixture {
    RecordingScreens screens;
    maintenance::UpdateStatus status;
    maintenance::UpdateWindowState w;
    maintenance::KonvertierungsZustand z;
    StilleZeilen zeilen;
    StilleAnzeige anzeige;
};

} // namespace velorin::test
