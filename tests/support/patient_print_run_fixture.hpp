// The runs that print over the patient cards (reminders, statistics, serial letters): a patient
// table in a temporary folder under the card index with its events set, the options, and a
// print run on the fake printer service and printer choice, on a clock whose waits pass at once.
#pragma once

#include "patients/patient_index.hpp"
#include "print/print_run.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/table_files.hpp"
#include "support/fakes.hpp"
#include "support/patient_index_fixture.hpp"
#include "support/print_fakes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velorin::test {

// Timed waits count, and each one passes at once: the clock moves on by the runs' wait of two
// seconds. A hook runs at every wait and every yield.
class WarteUhr : public RecordingServices {
  public:
    void idle() override {
        ++waits;
        seconds += 2;
        if (beimWarten) beimWarten();
    }
    void yield() override {
        RecordingServices::yield();
        if (beimYield) beimYield();
    }
    int waits = 0;
    std::function<void()> beimWarten;
    std::function<void()> beimYield;
};

struct PatientPrintRunFixture : ::testing::Test {
    using Wert = std::optional<std::string>;
    // A card's fields by their column; a field without a value stays empty (null).
    using Felder = std::vector<std::pair<int, Wert>>;

    TempDir dir;
    WarteUhr uhr;
    store::Common common{uhr, uhr, uhr};
    store::TableFileLog log;
    patients::KarteiZustand z{common, log};
    FakeKarteiFenster karteiFenster;
    patients::KarteiEreignisse ereignisse{common, z, karteiFenster};
    settings::Options options;
    FakePrinterService service;
    FakeWindows wahl;
    print::Druck druck{common, service, wahl, wahl};

    PatientPrintRunFixture() {
        options.RAND_LINKS_KARTEI = 20;
        service.fixedLineHeight = 5;
    }

    std::string pfad() const { return dir.file(store::kPatientenDatei); }

    // Adds the cards to the patient table and opens it under the card index, as the load step
    // opens it.
    void kartenSchreiben(const std::vector<Felder>& karten) {
        {
            store::TableBinding b(common, log);
            b.open(pfad(), store::kKartei, store::TableBinding::Sharing::Exclusive);
            for (const Felder& felder : karten) {
                b.addNew();
                for (const auto& [spalte, wert] : felder)
                    if (wert) b.setValue(spalte, *wert);
                b.update();
            }
        }
        ASSERT_TRUE(z.Data1.open(pfad(), store::kKartei, store::TableBinding::Sharing::Exclusive));
    }
};

} // namespace velorin::test
