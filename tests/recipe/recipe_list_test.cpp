/*
 * Tests the recipe list module on the fixture's in-memory state. The areas covered are amount
 * texts, the decimals flag, the upper-case byte sort of the work lines, and which name field shows
 * and orders a list. They also cover the recipe and name lists sent to the composer, the amount
 * sums, the update of one line after its amount changes, and the removal of entries without a
 * first name. Entries go in through eintrag. Each call of liste() builds a new Rezeptliste over
 * the same r, s, lines, db and options, so state carries over between calls only through those
 * members.
 */
#include "recipe_fixture.hpp"

#include <numeric>

using namespace velorin;
using namespace velorin::recipe;
using test::feld;

namespace {

struct RecipeListTest : test::RezeptFixture {
    // The names of the list in order, trimmed.
    std::vector<std::string> namen() const {
        std::vector<std::string> n;
        // The list is 1-based: entries sit at 1..MERKLISTE_ANZAHL and index 0 is not read.
        for (int i = 1; i <= s.MERKLISTE_ANZAHL; ++i)
            n.push_back(store::trimBlanks(name1(i)));
        return n;
    }
};

} // namespace

// Every cell of the amount-text table, with the amount each text leaves.
TEST(AmountTest, AmountTexts) {
    // Each row gives an amount as typed, and the expected texts of MENGE_SPALTE, MENGE_TEXT and
    // MENGE_TEXT_DEZ with 0 and 1. The widths are fixed: the column is 11 characters (3+"5.125"+3)
    // and the other texts are 7 (2+"5.125"+0). "5.125" keeps three decimals in the column and
    // text, but drops to "5.12" in the decimal texts.
    const struct {
        const char* menge;
        std::string spalte, text, dez0, dez1;
    } zeilen[] = {
        {"0", feld(3, "0.0", 5), feld(2, "0.0", 2), feld(3, "0.0", 1), feld(3, "0.00", 0)},
        {"0.5", feld(3, "0.5", 5), feld(2, "0.5", 2), feld(3, "0.5", 1), feld(3, "0.50", 0)},
        {"5", feld(3, "5.0", 5), feld(2, "5.0", 2), feld(3, "5.0", 1), feld(3, "5.00", 0)},
        {"5.125", feld(3, "5.125", 3), feld(2, "5.125", 0), feld(3, "5.12", 0), feld(3, "5.12", 0)},
        {"12.5", feld(2, "12.5", 5), feld(1, "12.5", 2), feld(2, "12.5", 1), feld(2, "12.50", 0)},
        {"12.345", feld(2, "12.345", 3), feld(1, "12.345", 0), feld(2, "12.34", 0),
         feld(2, "12.34", 0)},
        {"123.4", feld(1, "123.4", 5), feld(0, "123.4", 2), feld(1, "123.4", 1),
         feld(1, "123.40", 0)},
        {"1234.5", feld(0, "1234.5", 5), feld(0, "1234.5", 1), feld(0, "1234.5", 1),
         feld(0, "1234.50", 0)},
        {"9999", feld(0, "9999.0", 5), feld(0, "9999.0", 1), feld(0, "9999.0", 1),
         feld(0, "9999.00", 0)},
        // Held exactly; the texts round to thousandths, a half to the even one.
        {"2.0004", feld(3, "2.0004", 2), feld(2, "2.0", 2), feld(3, "2.0", 1), feld(3, "2.00", 0)},
        {"0.0005", feld(3, "0.0005", 2), feld(2, "0.0", 2), feld(3, "0.0", 1), feld(3, "0.00", 0)},
        {"0.0015", feld(3, "0.0015", 2), feld(2, "0.002", 0), feld(3, "0.00", 0),
         feld(3, "0.00", 0)},
    };
    for (const auto& z : zeilen) {
        SCOPED_TRACE(z.menge);
        const Menge m = mengeWert(z.menge);
        EXPECT_EQ(MENGE_SPALTE(m), z.spalte);
        Menge a = m, b = m, c = m;
        EXPECT_EQ(MENGE_TEXT(a), z.text);
        EXPECT_EQ(MENGE_TEXT_DEZ(b, 0), z.dez0);
        EXPECT_EQ(MENGE_TEXT_DEZ(c, 1), z.dez1);
        EXPECT_EQ(a, aufTausendstel(m));
        EXPECT_EQ(b, a);
    }
}

TEST_F(RecipeListTest, DecimalsFlagLooksForTwoOrThreeDecimals) {
    const struct {
        std::vector<const char*> mengen;
        int flag;
    } faelle[] = {
        {{"2", "2.5", "2.0004"}, 0}, {{"2.25"}, 1}, {{"2.125"}, 1}, {{"0.05"}, 1},
        {{"2", "2.9996"}, 0},        {{}, 0},
    };
    for (const auto& f : faelle) {
        // Setting the count to 0 starts each case with an empty list; eintrag then overwrites the
        // old slots from 1.
        s.MERKLISTE_ANZAHL = 0;
        for (const char* m : f.mengen)
            eintrag("Kamille", "", m);
        EXPECT_EQ(DEZIMALEN_PRUEFEN(s), f.flag) << f.mengen.size();
    }
}

// The work lines in upper case, character by character, Ä, Ö, Ü after Z; lines equal in upper
// case end in the order the partition leaves them.
TEST_F(RecipeListTest, SortingComparesUpperCaseBytes) {
    const struct {
        std::vector<std::string> ein, aus;
    } faelle[] = {
        {{"b", "B"}, {"B", "b"}},
        {{"zimt", "Arnika", "\xD6lbaum"}, {"Arnika", "zimt", "\xD6lbaum"}},
        {{"10", "9", " z", "apfel", "Apfel", "\xC4pfel", "Zebra"},
         {" z", "10", "9", "Apfel", "apfel", "Zebra", "\xC4pfel"}},
    };
    for (const auto& f : faelle) {
        // The count tells the sort how many work lines from index 1 to order.
        s.MERKLISTE_ANZAHL = static_cast<std::int16_t>(f.ein.size());
        for (std::size_t i = 0; i < f.ein.size(); ++i)
            lines.SORTIER_ZEILEN[i + 1] = f.ein[i];
        lines.SORTIER_ZEILEN[f.ein.size() + 1] = "AAA"; // behind the list: not sorted in
        liste().LISTE_SORTIEREN();
        EXPECT_EQ(lines.SORTIER_ZEILEN[0], "");
        EXPECT_EQ(std::vector<std::string>(lines.SORTIER_ZEILEN.begin() + 1,
                                           lines.SORTIER_ZEILEN.begin() + 1 +
                                               static_cast<long>(f.ein.size())),
                  f.aus);
        EXPECT_EQ(lines.SORTIER_ZEILEN[f.ein.size() + 1], "AAA");
    }
}

// Which name an entry shows, and which name orders the list, by family, set, kind and name
// language.
TEST_F(RecipeListTest, ShownNameAndSortKeyRules) {
    // In each row, tcm, familie, dbArt and the name language set the database state, and the two
    // flags give the expected answers. For example, {0,1,2,1} shows field 3 but orders by field 1.
    const struct {
        std::int16_t tcm, familie, dbArt, sprache;
        bool zeigt3, sortiert3;
    } faelle[] = {
        {1, 0, 1, 1, true, true},   {1, 1, 1, 0, false, false}, {1, 0, 2, 1, false, true},
        {1, 1, 4, 0, false, false}, {0, 1, 1, 1, false, false}, {0, 1, 1, 0, true, true},
        {0, 1, 2, 1, true, false},  {0, 1, 3, 0, false, true},  {0, 0, 1, 1, true, true},
        {0, 0, 2, 0, false, false}, {0, 0, 4, 1, true, true},
    };
    for (const auto& f : faelle) {
        db.TCM_OPTION = f.tcm;
        db.DB_FAMILIE = f.familie;
        db.DB_ART = f.dbArt;
        db.NAMEN_SPRACHE = f.sprache;
        // The trace joins the four numbers, so the row {0,1,2,1} reads "0121".
        SCOPED_TRACE(std::to_string(f.tcm) + std::to_string(f.familie) + std::to_string(f.dbArt) +
                     std::to_string(f.sprache));
        EXPECT_EQ(liste().zeigtFeld3(), f.zeigt3);
        EXPECT_EQ(liste().sortiertNachFeld3(), f.sortiert3);
    }
    // The name language comes from the stored ones for drugs and diseases.
    options.SPRACHE_DROGEN = 1;
    options.SPRACHE_HOM = 0;
    options.SPRACHE_KRANK = 1;
    const struct {
        std::int16_t familie, dbArt, vorher, nachher;
    } sprachen[] = {{0, 1, 0, 1}, {1, 1, 1, 0}, {0, 4, 0, 1}, {0, 2, 7, 7}, {1, 3, 5, 5}};
    // Kinds 1 and 4 take their language from the options. The rows that start at 7 or 5 show the
    // combinations that keep whatever value they had.
    for (const auto& f : sprachen) {
        db.DB_FAMILIE = f.familie;
        db.DB_ART = f.dbArt;
        db.NAMEN_SPRACHE = f.vorher;
        liste().NAMEN_SPRACHE_AUFFRISCHEN();
        EXPECT_EQ(db.NAMEN_SPRACHE, f.nachher) << f.familie << f.dbArt;
    }
}

TEST_F(RecipeListTest, RecipeListSortsPadsAndRoundsAmounts) {
    // The names are out of order, one has blanks around it, one starts in lower case, and one
    // entry has no amount. All of this must come out sorted and padded.
    eintrag("Salbei", "Salvia", "1234.567");
    eintrag(" Kamille ", "Matricaria", "12");
    eintrag("Kamille", "Matricaria", "5");
    eintrag("arnika", "", "2.0004");
    eintrag("Minze", "Mentha", "5.125");
    eintrag("Fenchel", "Foeniculum");
    liste().REZEPTLISTE_ZEIGEN(view);

    EXPECT_EQ(namen(), (std::vector<std::string>{"arnika", "Fenchel", "Kamille", "Kamille", "Minze",
                                                 "Salbei"}));
    // Amounts are held in ten-thousandths. After the list is shown, 1234.567 reads back as
    // 12345600 (1234.56) and 2.0004 as 20000 (2.0), while 5.125 stays at 51250.
    const std::vector<Menge> mengen = {20000, 0, 50000, 120000, 51250, 12345600};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(menge(i), mengen[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_EQ(name1(i).size(), 32u);
        EXPECT_EQ(s.LISTE_NAME3[static_cast<std::size_t>(i)].size(), 32u);
    }
    const std::string kamille = store::padRight("Kamille", 32);
    ASSERT_EQ(view.list1.size(), 6u);
    // view.list1 is 0-based while s is 1-based, so list1[1] is entry 2. Each line is the
    // 11-character amount column followed by the name padded to 32.
    EXPECT_EQ(view.list1[1], feld(3, "0.0", 5) + store::padRight("Fenchel", 32));
    EXPECT_EQ(view.list1[2], feld(3, "5.0", 5) + kamille);
    EXPECT_EQ(view.list1[3], feld(2, "12.0", 5) + kamille);
    EXPECT_EQ(view.list1[5], feld(0, "1234.56", 4) + store::padRight("Salbei", 32));
    // The line copies of the entries with an amount.
    EXPECT_EQ(s.LISTE_ZEILE1[3], view.list1[2]);
    EXPECT_EQ(s.LISTE_ZEILE1[2], "");
    // The sort's line 0 stays empty.
    EXPECT_EQ(lines.SORTIER_ZEILEN[0], "");

    // An empty list must leave the composer list empty rather than keep the old lines.
    s.MERKLISTE_ANZAHL = 0;
    liste().REZEPTLISTE_ZEIGEN(view);
    EXPECT_TRUE(view.list1.empty());
}

// An entry's field 2, energetics code and line copies go with its names through the sort.
TEST_F(RecipeListTest, EveryValueOfAnEntryFollowsItThroughTheSort) {
    s.MERKLISTE_ANHAENGEN("Zimt", "Rinde", "Cinnamomum", "V-P+K-");
    s.LISTE_ZEILE1[1] = "Zimtzeile";
    s.MERKLISTE_ANHAENGEN("Anis",
                          "Fr\xFC"
                          "chte",
                          "Pimpinella", "K-V+P=");
    // Anis sorts ahead of Zimt, so slot 1 must now hold Anis's field 2 and energetics.
    liste().REZEPTLISTE_ZEIGEN(view);
    EXPECT_EQ(s.LISTE_FELD2[1], "Fr\xFC"
                                "chte");
    EXPECT_EQ(s.LISTE_ENERGETIK[1], "K-V+P=");
    EXPECT_EQ(s.LISTE_FELD2[2], "Rinde");
    EXPECT_EQ(s.LISTE_ENERGETIK[2], "V-P+K-");
    EXPECT_EQ(s.LISTE_ZEILE1[2], "Zimtzeile"); // no amount: its old copy stays with it
}

// HOM complexes with name language 0 show field 1 but are ordered by field 3; the Latin drug
// names of the PHYTO set are shown and ordered by field 3.
TEST_F(RecipeListTest, ListShownByOneNameCanBeOrderedByTheOther) {
    // For this family and kind with language 0, the list shows field 1 but orders by field 3.
    // Alpha sorts before Zeta, so Komplex B leads.
    db.DB_FAMILIE = 1;
    db.DB_ART = store::kRezepturen;
    db.NAMEN_SPRACHE = 0;
    eintrag("Komplex A", "Zeta");
    eintrag("Komplex B", "Alpha");
    liste().REZEPTLISTE_ZEIGEN(view);
    EXPECT_EQ(view.list1[0], feld(3, "0.0", 5) + store::padRight("Komplex B", 32));
    EXPECT_EQ(view.list1[1], feld(3, "0.0", 5) + store::padRight("Komplex A", 32));

    db.DB_FAMILIE = 0;
    db.DB_ART = store::kDrogen;
    // With drug language 1 the names are shown and ordered by field 3. Cinnamomum sorts before
    // Matricaria, so Zimt comes first.
    options.SPRACHE_DROGEN = 1;
    s.MERKLISTE_ANZAHL = 0;
    eintrag("Kamille", "Matricaria", "3");
    eintrag("Zimt", "Cinnamomum", "4");
    liste().REZEPTLISTE_ZEIGEN(view);
    EXPECT_EQ(view.list1[0], feld(3, "4.0", 5) + store::padRight("Cinnamomum", 32));
    EXPECT_EQ(s.LISTE_ZEILE2[1], view.list1[0]); // a field-3 line is copied as the second
}

TEST_F(RecipeListTest, NameListSelectsRemediesFoundForSeveralSymptoms) {
    for (const char* n : {"Nux vomica", "Arnica", "Nux vomica", "Belladonna", "Nux vomica"})
        eintrag(n, std::string("Lat ") + n);
    // With REPERT_LISTE set, the names that occur more than once are marked. Nux vomica occurs
    // three times, so all three of its sorted lines are marked.
    s.REPERT_LISTE = 1;
    liste().MERKLISTE_ZEIGEN(view);
    EXPECT_EQ(view.list2, (std::vector<std::string>{"Arnica", "Belladonna", "Nux vomica",
                                                    "Nux vomica", "Nux vomica"}));
    EXPECT_EQ(view.list2Markiert, (std::vector<bool>{false, false, true, true, true}));

    s.REPERT_LISTE = 0;
    liste().MERKLISTE_ZEIGEN(view);
    EXPECT_EQ(view.list2Markiert, std::vector<bool>(5, false));

    // The Latin names with the drug language 1; an empty list leaves List2 empty.
    options.SPRACHE_DROGEN = 1;
    liste().MERKLISTE_ZEIGEN(view);
    EXPECT_EQ(view.list2[0], "Lat Arnica");
    s.MERKLISTE_ANZAHL = 0;
    liste().MERKLISTE_ZEIGEN(view);
    EXPECT_TRUE(view.list2.empty());
}

TEST_F(RecipeListTest, NameListOfTheDatabaseListsDeletedRecords) {
    // Records 2 to 4 have names. The one beginning with '*' is still listed, and it sorts first
    // because the '*' byte is below the letters.
    db.SATZ_ZAHL = 4;
    db.namenAendern(1)[static_cast<std::size_t>(2)] = "Salbei";
    db.namenAendern(1)[static_cast<std::size_t>(3)] = "*Melisse";
    db.namenAendern(1)[static_cast<std::size_t>(4)] = "Kamille";
    db.namenAendern(3)[static_cast<std::size_t>(2)] = "Salvia";
    liste().NAMENLISTE2_FUELLEN(view);
    EXPECT_EQ(view.list2, (std::vector<std::string>{"*Melisse", "Kamille", "Salbei"}));
    options.SPRACHE_DROGEN = 1;
    // With drug language 1 the names come from field 3. Only record 2 has one there, so the two
    // empty names sort ahead of Salvia.
    liste().NAMENLISTE2_FUELLEN(view);
    EXPECT_EQ(view.list2, (std::vector<std::string>{"", "", "Salvia"}));
}

TEST_F(RecipeListTest, SumsOfAllAndOfTheFirst22Entries) {
    // Entry i holds i.5. MENGE_SUMME is therefore 276 units plus 23 halves (287.5), and
    // MENGE_SUMME22 is 253 plus 22 halves (264).
    for (int i = 1; i <= 23; ++i)
        eintrag("Droge " + std::to_string(i), "", std::to_string(i) + ".5");
    liste().SUMMEN_BILDEN();
    EXPECT_EQ(r.MENGE_SUMME, 23 * 24 / 2 * kMengeEins + 23 * 5000);
    EXPECT_EQ(r.MENGE_SUMME22, 22 * 23 / 2 * kMengeEins + 22 * 5000);
    // With exactly 22 entries both sums cover the same entries.
    s.MERKLISTE_ANZAHL = 22;
    liste().SUMMEN_BILDEN();
    EXPECT_EQ(r.MENGE_SUMME22, r.MENGE_SUMME);
    s.MERKLISTE_ANZAHL = 0;
    liste().SUMMEN_BILDEN();
    EXPECT_EQ(r.MENGE_SUMME + r.MENGE_SUMME22, 0);
}

// The amount box went from 12.4 to 12: the line shows 12.0, the sums drop by 0.4; from 0 to 0
// only the sums are recomputed.
TEST_F(RecipeListTest, LineFollowsTheAmountOfTheCurrentEntry) {
    eintrag("Kamille", "Matricaria", "12.4");
    eintrag("Salbei", "Salvia", "3");
    liste().REZEPTLISTE_ZEIGEN(view);
    liste().SUMMEN_BILDEN();
    // Index 0 of list1 selects entry 1; AKT_EINTRAG and label7 report it 1-based.
    view.list1Index = 0;
    // ZXX holds the line as shown before the amount changed. LIST1_FORMAT compares it with the new
    // amount to decide what to redo.
    r.ZXX = view.list1[0];
    s.LISTE_MENGE[1] = mengeWert("12");
    liste().LIST1_FORMAT(view);
    const std::string kamille = store::padRight("Kamille", 32);
    EXPECT_EQ(view.list1[0], feld(2, "12.0", 5) + kamille);
    EXPECT_EQ(s.LISTE_ZEILE1[1], view.list1[0]);
    EXPECT_EQ(s.LISTE_ZEILE2[1], feld(2, "12.0", 5) + store::padRight("Matricaria", 32));
    // The sum is the new 12 plus Salbei's 3.
    EXPECT_EQ(r.MENGE_SUMME, mengeWert("15"));
    EXPECT_EQ(view.label7, "1 von 2");
    EXPECT_EQ(r.AKT_EINTRAG, 1);

    // The same amount again: nothing changes, not even the sums.
    r.MENGE_SUMME = 0;
    // ZXX already matches the unchanged amount, so LIST1_FORMAT does no work. The cleared sum
    // stays 0, which proves it was not recomputed.
    r.ZXX = view.list1[0];
    liste().LIST1_FORMAT(view);
    EXPECT_EQ(r.MENGE_SUMME, 0);

    // To 0: the line shows 0.0.
    s.LISTE_MENGE[1] = 0;
    liste().LIST1_FORMAT(view);
    EXPECT_EQ(view.list1[0], feld(3, "0.0", 5) + kamille);
    // Only Salbei's 3 is left in the sum.
    EXPECT_EQ(r.MENGE_SUMME, mengeWert("3"));

    // From 0 to 0: only the sums.
    view.list1[0] = "unchanged";
    // The old line shows 0.0 and the amount is still 0, so the line is not rewritten. The sums are
    // recomputed all the same, taking in Salbei's new 4.
    r.ZXX = feld(3, "0.0", 5) + kamille;
    s.LISTE_MENGE[2] = mengeWert("4");
    liste().LIST1_FORMAT(view);
    EXPECT_EQ(view.list1[0], "unchanged");
    EXPECT_EQ(r.MENGE_SUMME, mengeWert("4"));

    // ZADD puts the amount into the box first: ".5" as 0.5, none as an empty box.
    view.list1Index = 1;
    s.LISTE_MENGE[2] = mengeWert(".5");
    r.ZXX = view.list1[1];
    liste().ZADD(view);
    EXPECT_EQ(view.text1, "0.5");
    EXPECT_EQ(view.list1[1], feld(3, "0.5", 5) + store::padRight("Salbei", 32));
    EXPECT_EQ(view.label7, "2 von 2");
    s.LISTE_MENGE[2] = 0;
    liste().ZADD(view);
    EXPECT_EQ(view.text1, "");
}

TEST_F(RecipeListTest, RemovingEntriesWithoutFirstName) {
    // Entries 2 and 4 have an empty first name and must go. The entries left move up with all
    // their values, and the freed slots are cleared.
    eintrag("A", "a", "1", "V-P+K-");
    eintrag("", "weg", "2");
    eintrag("B", "b", "3");
    eintrag("", "weg", "4");
    liste().ZRUCK();
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 2);
    EXPECT_EQ(namen(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(menge(2), mengeWert("3"));
    EXPECT_EQ(s.LISTE_NAME3[2], "b");
    EXPECT_EQ(s.LISTE_NAME3[3] + s.LISTE_NAME1[3], "");
    EXPECT_EQ(menge(3), 0);
    EXPECT_EQ(s.LISTE_ENERGETIK[1], "V-P+K-");

    // One entry: nothing happens; two empty ones leave one.
    s.MERKLISTE_ANZAHL = 0;
    eintrag("", "x", "1");
    liste().ZRUCK();
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 1);
    EXPECT_EQ(s.LISTE_NAME3[1], "x");
    eintrag("", "y", "1");
    liste().ZRUCK();
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 1);
}
