// The patient card index on a small table in a temporary folder, with a window in memory, for the
// tests of the card index and its commands.
#pragma once

#include "patients/patient_index.hpp"
#include "store/common.hpp"
#include "store/table_files.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace velorin::test {

using store::TableBinding;
namespace spalte = store::karteiSpalten;

// The card window's list, focus and visibility; the card itself is the binding's record.
class FakeKarteiFenster : public patients::KarteiFenster {
  public:
    void listeZeigen(const std::vector<std::string>& e) override {
        liste = e;
        markiert = -1;
        ++fuellungen;
    }
    void listeMarkieren(int index) override { markiert = index; }
    void nameFokus() override { ++fokus; }
    void setBusy(bool) override {}
    void NULLSPRECH() override {}
    void verbergen() override { verborgen = true; }
    void hauptfensterZeigen() override { hauptfenster = true; }

    std::vector<std::string> liste;
    int markiert = -1;
    int fuellungen = 0;
    int fokus = 0;
    bool verborgen = false;
    bool hauptfenster = false;
};

struct KarteiFixture : ::testing::Test, DiensteMitCommon {
    test::TempDir dir;
    store::TableFileLog log;
    patients::KarteiZustand z{common, log};
    FakeKarteiFenster fenster;
    patients::KarteiEreignisse ereignisse{common, z, fenster};

    patients::Kartei kartei() { return patients::Kartei(common, z, fenster); }
    std::string pfad() const { return dir.file(store::kPatientenDatei); }

    // The table with one card per name (nullptr or "": no name), opened as the load step
    // opens it; with vornamen the first names are numbered from 1, else the cards hold
    // nothing but their names.
    void karten(std::initializer_list<const char*> namen, bool vornamen = true) {
        {
            TableBinding b(common, log);
            b.open(pfad(), store::kKartei, TableBinding::Sharing::Exclusive);
            int n = 0;
            for (const char* name : namen) {
                b.addNew();
                if (name && *name) b.setValue(spalte::name, name);
                ++n;
                if (vornamen) b.setValue(spalte::vorname, "V" + std::to_string(n));
                b.update();
            }
        }
        ASSERT_TRUE(kartei().laden(pfad()));
    }
};

} // namespace velorin::test
