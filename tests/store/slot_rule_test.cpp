// The slot rule of saving by name: each case the record cards and the update merge act on.
#include "store/record_store.hpp"
#include "store/text.hpp"
#include "support/record_fixture.hpp"

#include <filesystem>
#include <gtest/gtest.h>

using namespace velorin::store;

TEST(SlotRule, EachCase) {
    struct Fall {
        const char* was;
        std::vector<std::string> namen; // records 2 on, as NAMEN1 holds them
        int zahl;
        const char* name;
        Speicherplatz platz;
    };
    const std::vector<std::string> drei = {"*ARNICA MONTANA", " arnica ", "*BELLIS"};
    const Fall faelle[] = {
        {"a live namesake wins wherever it stands", drei, 4, "ARNICA", {3, Platz::Namensgleich}},
        {"a deleted entry beginning with the name",
         drei,
         4,
         "ARNICA MON",
         {2, Platz::Wiederbelebt}},
        {"the first deleted entry", drei, 4, "CALENDULA", {2, Platz::FreierPlatz}},
        {"the end", {"A", "B"}, 3, "C", {4, Platz::Anhaengen}},
        {"an empty database", {}, 0, "C", {2, Platz::ErsterSatz}},
        {"a full one", {"A", "B"}, MAX_SATZ_NR, "C", {0, Platz::Voll}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<std::string> namen(MAX_SATZ_NR + 2);
        for (std::size_t i = 0; i < f.namen.size(); ++i)
            namen[i + 2] = platzName(f.namen[i]);
        const Speicherplatz p = SPEICHERPLATZ_WAEHLEN(suchName(f.name), f.zahl, namen);
        EXPECT_EQ(p.satzNr, f.platz.satzNr);
        EXPECT_EQ(p.fall, f.platz.fall);
    }
    EXPECT_EQ(suchName(" *arnica"), "ARNICA");
}

namespace {

struct KarteOhneEigenenPlatz : velorin::test::RecordFixture {
    KarteOhneEigenenPlatz() {
        for (const char* n : {"Kamille", "Salbei", "Thymian"})
            save(n); // records 2 to 4
    }
    std::string inhalt(const std::string& pfad) const {
        return bytes(pfad.substr(pfad.rfind('/') + 1));
    }
};

} // namespace

// A card bound to a slot its files do not hold (a way back that read another kind's number)
// never writes there: in place it is refused with a notice and the files stay byte for byte;
// saved by name it takes a slot by the rule, and no record of zero bytes ever stands before it.
TEST_F(KarteOhneEigenenPlatz, ASlotBeyondTheCountIsNeverWritten) {
    db.SATZ_NR = 3;
    store.DATENSATZ_LESEN_ZEIGEN();
    CardRecord::Bindung fremdeBindung = db.datensatzkarte.bindung();
    fremdeBindung.satzNr = 17;
    db.datensatzkarte.binden(fremdeBindung);
    db.datensatzkarte.feldSetzen(1, "Testrezept");
    db.SATZ_NR = 17; // what the faulty step left in force too
    const std::string daten = inhalt(db.DATEN_DATEI), index = inhalt(db.INDEX_DATEI);
    services.messages.clear();
    EXPECT_FALSE(store.SPEICHERN_WAHL());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("keinen eigenen Datensatz"), std::string::npos);
    EXPECT_EQ(inhalt(db.DATEN_DATEI), daten);
    EXPECT_EQ(inhalt(db.INDEX_DATEI), index);

    db.SUCH_NAME = "Testrezept";
    EXPECT_TRUE(store.SPEICHERPLATZ_FINDEN());
    EXPECT_EQ(db.datensatzkarte.satzNr(), 5);
    EXPECT_EQ(count(std::filesystem::path(db.DATEN_DATEI).filename().string(), SATZ_LAENGE), 5);
    EXPECT_EQ(inhalt(db.DATEN_DATEI).size(), 5 * SATZ_LAENGE);
    EXPECT_EQ(trimBlanks(db.NAMEN1[3]), "Salbei");
}
