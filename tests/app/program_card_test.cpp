// The program's card runs the complex test on every recipe read, shown or read by a search,
// and has the mask chosen again only when a shown record needs the other mask.
#include "support/program_fixture.hpp"

#include "store/random_access_file.hpp"

using namespace velorin;

namespace {

using Steps = std::vector<std::string>;

struct ProgramCardTest : test::ProgramFixture {
    ProgramCardTest() {
        // Slot 2 holds "Magentee"; a complex at slot 3 and another at slot 4.
        write(0, store::kRezepturen, {"#ho Tropfen", "Hom Globuli"});
        takeSteps();
    }
};

TEST_F(ProgramCardTest, ShownRecipesChooseTheMaskWhenTheirAnswerDiffersFromTheMasks) {
    struct Read {
        std::int16_t satzNr;
        bool search; // read by a search run, not shown
        std::int16_t komplex;
        bool newMask;
    };
    const Read reads[] = {{2, false, 0, false}, {3, false, 1, true}, {4, true, 1, false},
                          {2, true, 0, false},  {3, true, 1, false}, {2, true, 0, false},
                          {2, false, 0, true},  {2, false, 0, false}};
    auto records = verbund.ablauf();
    store::RandomAccessFile daten(db.DATEN_DATEI, store::SATZ_LAENGE,
                                  store::RandomAccessFile::Mode::Read);
    for (const Read& r : reads) {
        db.SATZ_NR = r.satzNr;
        ASSERT_TRUE(r.search ? records.DATENSATZ_LESEN(daten) : records.DATENSATZ_LESEN_ZEIGEN());
        EXPECT_EQ(program.masken.KOMPLEX_SATZ, r.komplex) << db.FELD[1];
        EXPECT_EQ(takeSteps(), r.newMask ? Steps{"kartenmaskeWaehlen"} : Steps{}) << db.FELD[1];
    }
}

} // namespace
