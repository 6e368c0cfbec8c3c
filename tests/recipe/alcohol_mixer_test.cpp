#include "recipe/alcohol_mixer.hpp"

#include <gtest/gtest.h>

using velorin::recipe::AlkoholMixer;

namespace {

// The mixer as the four boxes leave it.
AlkoholMixer getippt(const char* gp, const char* m1, const char* p1, const char* p2) {
    AlkoholMixer m;
    AlkoholMixer::prozentGeaendert(m.GP, gp);
    m.mengeGeaendert(m1);
    AlkoholMixer::prozentGeaendert(m.P1, p1);
    AlkoholMixer::prozentGeaendert(m.P2, p2);
    return m;
}

std::string satz(const char* m, const char* p1, const char* x, const char* p2) {
    return std::string("Um ") + m + "%ige Flüssigkeit zu erhalten, fügen Sie der " + p1 +
           "%igen Flüssigkeit " + x + " g " + p2 + "%ige Flüssigkeit hinzu.";
}

} // namespace

// The steps of 0.01 g in single precision decide where the search stops.
TEST(AlcoholMixerTest, StepsUpToTheDesiredPercentage) {
    const struct {
        const char *gp, *m1, *p1, *p2;
        std::string satz;
    } faelle[] = {
        // Stops one step past 150 g, at 150.007 g with 39.9995 %.
        {"40", "100", "70", "20", satz("40.0", "70.0", "150.0", "20.0")},
        {"40", "100", "20", "70", satz("40.0", "20.0", "66.7", "70.0")},
        // Beyond the first liquid: the first step.
        {"80", "100", "70", "20", satz("70.0", "70.0", "0.0", "20.0")},
        // Beyond the second liquid: all 300000 steps, x near 3002.62, not 3000.
        {"80", "100", "20", "70", satz("68.4", "20.0", "3002.6", "70.0")},
        // Nothing typed: the first step, every number 0.0.
        {"", "", "", "", satz("0.0", "0.0", "0.0", "0.0")},
        // 0 g: the mixture is the second liquid.
        {"30", "0", "70", "20", satz("20.0", "70.0", "0.0", "20.0")},
        // A comma ends the number: 12,5 counts as 12.
        {"12,5", "100", "20", "10", satz("12.0", "20.0", "400.0", "10.0")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.gp) + "/" + f.m1 + "/" + f.p1 + "/" + f.p2);
        EXPECT_EQ(getippt(f.gp, f.m1, f.p1, f.p2).ALKOHOL_RECHNEN(), f.satz);
    }
}

TEST(AlcoholMixerTest, InputRules) {
    AlkoholMixer m;
    EXPECT_EQ(AlkoholMixer::prozentGeaendert(m.GP, "150"), std::optional<std::string>("100"));
    EXPECT_EQ(m.GP, 100.0F);
    EXPECT_EQ(AlkoholMixer::prozentGeaendert(m.P1, "-5"), std::nullopt);
    EXPECT_EQ(m.P1, 1E-17F);
    EXPECT_EQ(AlkoholMixer::prozentGeaendert(m.P2, "abc"), std::nullopt);
    EXPECT_EQ(m.P2, 1E-17F);
    EXPECT_EQ(AlkoholMixer::prozentGeaendert(m.P2, " 4 5.5"), std::nullopt);
    EXPECT_EQ(m.P2, 45.5F);
    m.mengeGeaendert("-20");
    EXPECT_EQ(m.M1, 0.0F);
    m.mengeGeaendert("123456");
    EXPECT_EQ(m.M1, 123456.0F); // no upper limit
    float wert = 0;
    AlkoholMixer::prozentVerlassen(wert);
    EXPECT_EQ(wert, 1E-17F);
}
