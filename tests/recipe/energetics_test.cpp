/*
 * Tests how the energetics sums are formed and shown. The fixture's eintrag fills the list with an
 * amount and a code, PRAKPR turns the list into a count and Vata, Pitta and Kapha sums held as
 * text, and energetikZeigen writes those texts to label6 only when a drug list is in force.
 */
#include "recipe/energetics.hpp"
#include "recipe_fixture.hpp"

using namespace velorin;
using namespace velorin::recipe;

namespace {

struct EnergeticsTest : test::RezeptFixture {
    // A reference into the fixture's recipe, so PRAKPR's results are read straight from it.
    Energetik& e = r.energetik;

    std::vector<std::string> texte() const { return {e.ZAHL, e.VATX, e.PITX, e.KAPX}; }
};

} // namespace

// Per case the entries (amount, field 5) and the three sums as text.
TEST_F(EnergeticsTest, SumsWeighEachDrugByItsAmountOverTheLargest) {
    // Worked case: amounts 10 and 5 weigh 1 and 0.5, so Vata is -1+0 = -1.0, Pitta is 1-0.5 = 0.5
    // and Kapha is -1+0.5 = -0.5.
    const struct {
        const char* fall;
        std::vector<std::pair<const char*, const char*>> eintraege;
        std::vector<std::string> sollen; // Vata, Pitta, Kapha
    } faelle[] = {
        {"weights 1 and 0.5", {{"10", "V-P+K-"}, {"5", "V=P-K+"}}, {"-1.0", "0.5", "-0.5"}},
        {"no amounts: all weigh 1", {{"0", "V-P+K-"}, {"0", "V=P-K+"}}, {"-1.0", "0.0", "0.0"}},
        {"none between amounts weighs 1",
         {{"10", "V-P+K-"}, {"0", "K-V+P+"}, {"4", "V-P=K-"}},
         {"-0.4", "2.0", "-2.4"}},
        {"a code starting with V+ counts nothing", {{"1", "V+P-K-"}}, {"0.0", "0.0", "0.0"}},
        {"two more characters: the code from P-K", {{"1", "V+P-K-K+"}}, {"0.0", "-1.0", "0.0"}},
        {"text before the code, only the first code",
         {{"1", "Energie: K-P-V- V-P-K-"}},
         {"-1.0", "-1.0", "-1.0"}},
        {"lower case counts nothing", {{"1", "v-p+k-"}}, {"0.0", "0.0", "0.0"}},
        {"shorter than six characters", {{"1", "V-P+K"}}, {"0.0", "0.0", "0.0"}},
        {"Pitta of exactly 0.35 rounds away from zero",
         {{"20", "V=K=P="}, {"7", "V=P+K="}},
         {"0.0", "0.4", "0.0"}},
        {"-0.35 likewise", {{"20", "V=K=P="}, {"7", "V=P-K="}}, {"0.0", "-0.4", "0.0"}},
        {"a sum rounding to zero has no sign",
         {{"100", "V=K=P="}, {"4", "V=P-K="}},
         {"0.0", "0.0", "0.0"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Empties the list so that no case adds to the entries of the one before.
        s.MERKLISTE_ANZAHL = 0;
        for (const auto& [menge, code] : f.eintraege)
            eintrag("Droge", "", menge, code);
        PRAKPR(e, s);
        EXPECT_EQ(std::vector<std::string>({e.VATX, e.PITX, e.KAPX}), f.sollen);
        // The count covers every entry, including those whose code adds nothing.
        EXPECT_EQ(e.ZAHL, std::to_string(f.eintraege.size()));
    }
}

// "&Energetik" on a drug list writes Label6; on another kind, and over an empty list, the
// texts stay as they were.
TEST_F(EnergeticsTest, EnergeticsLineOfTheComposer) {
    eintrag("Zimt", "", "10", "V-P+K-");
    eintrag("Anis", "", "5", "V=P-K+");
    energetikZeigen(e, s, db, view);
    // The same amounts and codes as the first case above, so the same three sums.
    EXPECT_EQ(view.label6, " ANZAHL  2      VATA  -1.0     PITTA  0.5     KAPHA  -0.5");

    view.label6 = "Feld 5";
    db.DB_ART = store::kRezepturen;
    energetikZeigen(e, s, db, view);
    EXPECT_EQ(view.label6, "Feld 5");

    db.DB_ART = store::kDrogen;
    // Over an empty list the texts of the earlier call are kept.
    s.MERKLISTE_ANZAHL = 0;
    energetikZeigen(e, s, db, view);
    EXPECT_EQ(texte(), (std::vector<std::string>{"2", "-1.0", "0.5", "-0.5"}));
    EXPECT_EQ(e.VAT + e.PIT + e.KAP, 0);
}
