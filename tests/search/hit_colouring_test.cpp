/*
 * Tests the colouring of search hits on a record's card. The SearchState colouring table holds,
 * per entry, a term for page 1 or page 2 and a start position. SUCHWORTE_FAERBEN_SEITE1/2 turn
 * that table and the card's fields into FarbSpanne values of page, box, start, length and colour.
 * FARBE_ZURUECK_SEITE1/2 give spans that turn every box black again. The last test fills the table
 * through DATENSATZ_VERGLEICH instead of by hand.
 */
#include "search/hit_colouring.hpp"

#include "search/search_state.hpp"
#include "store/card_record.hpp"
#include "store/colours.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velorin;
using search::FarbSpanne;
using store::Karte;

namespace {

using store::kBlau;

struct ColouringTest : ::testing::Test {
    search::SearchState s;
    store::CardRecord card;

    // One entry of the colouring table; page 1 or 2, the term as the slot held it.
    void entry(int seite, const std::string& term, int start) {
        // The table is 1-based; FARB_ZAHL counts its entries and is raised before each slot is
        // written.
        const int i = ++s.FARB_ZAHL;
        // Terms are stored in cp1252 like the card fields. An entry has a term on exactly one
        // page, and the other page's slot is left empty.
        s.FARB_BEGRIFF_SEITE1[i] = seite == 1 ? store::utf8ToCp1252(term) : "";
        s.FARB_BEGRIFF_SEITE2[i] = seite == 2 ? store::utf8ToCp1252(term) : "";
        s.FARB_START[i] = static_cast<std::int16_t>(start);
    }
};

} // namespace

TEST_F(ColouringTest, PageOneEntryColoursTheFirstMatchInEveryBoxFromItsStart) {
    card.feldSetzen(1, "Blei Blei");        // the name is never coloured
    card.feldSetzen(6, "Blei, Zink, Blei"); // a field that was not searched
    card.feldSetzen(10, "Zink und Blei");   // where the entry was recorded
    card.feldSetzen(11, "Blei");            // too short for the start position
    card.feldSetzen(25, store::utf8ToCp1252("Öl, BLEIÖL"));
    entry(1, " blei ", 9); // lower case, blanks around
    // The term is trimmed and matched without regard to case. In field 6, searching from 9 skips
    // the first "Blei" and finds the second at 12. Field 11 is only 4 long, so a start of 9 finds
    // nothing there.
    EXPECT_EQ(search::SUCHWORTE_FAERBEN_SEITE1(s, card),
              (std::vector<FarbSpanne>{{Karte::Seite1, 6, 12, 4, kBlau},
                                       {Karte::Seite1, 10, 9, 4, kBlau}}));

    // "öl" matches "Öl" at 0 in field 25, with a length of 2 because cp1252 uses one byte per
    // character.
    entry(1, "öl", 0);
    entry(2, "blei", 0); // a page-2 entry does not colour page 1
    entry(1, "   ", 0);  // an entry without a term is passed over
    const auto spans = search::SUCHWORTE_FAERBEN_SEITE1(s, card);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[2], (FarbSpanne{Karte::Seite1, 25, 0, 2, kBlau}));
    EXPECT_TRUE(search::SUCHWORTE_FAERBEN_SEITE2(s, card).empty()); // page 2 is empty
}

TEST_F(ColouringTest, PageTwoColoursSynonymsThenLongText) {
    card.feldSetzen(26, "Kurz");                              // field 26
    card.feldSetzen(27, "Ein langer Text mit kurzen Worten"); // field 27
    card.feldSetzen(5, "kurz");
    // Page-2 box 2 holds field 26 and box 1 holds field 27. "Kurz" is shorter than the start of
    // 20, so only field 27 gives a span, where "kurzen" begins at 20.
    entry(2, "KURZ", 20); // found in field 27 beyond the length of field 26
    entry(2, "ein", 0);
    EXPECT_EQ(search::SUCHWORTE_FAERBEN_SEITE2(s, card),
              (std::vector<FarbSpanne>{{Karte::Seite2, 1, 20, 4, kBlau},
                                       {Karte::Seite2, 1, 0, 3, kBlau}}));
    EXPECT_TRUE(search::SUCHWORTE_FAERBEN_SEITE1(s, card).empty());

    // With a start of 0, "kurz" matches field 26 first (box 2 at 0) and then field 27 at 20, so
    // field 26 is tried before field 27.
    entry(2, "kurz", 0);
    EXPECT_EQ(search::SUCHWORTE_FAERBEN_SEITE2(s, card).back(),
              (FarbSpanne{Karte::Seite2, 1, 20, 4, kBlau}));
    EXPECT_EQ(search::SUCHWORTE_FAERBEN_SEITE2(s, card).at(2),
              (FarbSpanne{Karte::Seite2, 2, 0, 4, kBlau}));
}

TEST_F(ColouringTest, NoOccurrencesNoColour) {
    card.feldSetzen(5, "Kamille");
    card.feldSetzen(27, "Kamille");
    EXPECT_TRUE(search::SUCHWORTE_FAERBEN_SEITE1(s, card).empty());
    EXPECT_TRUE(search::SUCHWORTE_FAERBEN_SEITE2(s, card).empty());
}

TEST_F(ColouringTest, ResetTurnsEveryBoxBlack) {
    card.feldSetzen(1, "Name");
    card.feldSetzen(2, "zwei");
    card.feldSetzen(25, "fünfundzwanzig");
    card.feldSetzen(27, std::string(30000, 'x'));
    const auto seite1 = search::FARBE_ZURUECK_SEITE1(card);
    // Field 1 gets no span. Each of boxes 2 to 25 spans its whole text with colour 0, and an empty
    // box spans 0.
    ASSERT_EQ(seite1.size(), 24u); // boxes 2..25
    EXPECT_EQ(seite1.front(), (FarbSpanne{Karte::Seite1, 2, 0, 4, 0}));
    EXPECT_EQ(seite1[1], (FarbSpanne{Karte::Seite1, 3, 0, 0, 0}));
    EXPECT_EQ(seite1.back().box, 25);
    EXPECT_EQ(seite1.back().laenge, card.feld(25).size());
    EXPECT_EQ(
        search::FARBE_ZURUECK_SEITE2(card),
        (std::vector<FarbSpanne>{{Karte::Seite2, 2, 0, 0, 0}, {Karte::Seite2, 1, 0, 30000, 0}}));
}

// What the record test notes is what the card colours.
TEST_F(ColouringTest, SpansOfATestedRecord) {
    store::Database db;
    db.FELD[5] = store::utf8ToCp1252("Übelkeit, Erbrechen");
    db.FELD[6] = store::utf8ToCp1252("bei übelkeit meiden");
    db.FELD[27] = store::utf8ToCp1252("Gegen Übelkeit und übelkeit");
    // With page-2 search on, the record test notes hits in both pages' fields. Field 27 gets a
    // span at each of its two hits, 6 and 19.
    s.SEITE2_SUCHE = 1;
    s.SUCH_BEGRIFF[1] = store::utf8ToCp1252("übel");
    s.BEGRIFFE_VORBEREITEN();
    s.DATENSATZ_VERGLEICH(db);
    ASSERT_EQ(s.SATZ_TREFFER, 1);
    for (int k = 2; k <= 25; ++k)
        card.feldSetzen(k, db.FELD[k]);
    card.feldSetzen(27, db.FELD[27]);
    EXPECT_EQ(search::SUCHWORTE_FAERBEN_SEITE1(s, card),
              (std::vector<FarbSpanne>{{Karte::Seite1, 5, 0, 4, kBlau},
                                       {Karte::Seite1, 6, 4, 4, kBlau}}));
    EXPECT_EQ(search::SUCHWORTE_FAERBEN_SEITE2(s, card),
              (std::vector<FarbSpanne>{{Karte::Seite2, 1, 6, 4, kBlau},
                                       {Karte::Seite2, 1, 19, 4, kBlau}}));
}
