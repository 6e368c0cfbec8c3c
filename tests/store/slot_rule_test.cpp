// The slot rule of saving by name: each case the record cards and the update merge act on.
#include "store/record_store.hpp"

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
