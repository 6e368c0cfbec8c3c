// The recipe list print as page data on fixed line heights of 4.5 mm: the places of the first
// row, the page limits by list length, the heading without terms, the amount texts with the
// list's decimals flag, the sum and energetics block of drug lists and its move to a new page.
#include "recipe/recipe_print.hpp"
#include "recipe_fixture.hpp"
#include "support/print_fakes.hpp"

#include <map>

using namespace velorin;
using namespace velorin::recipe;

namespace {

struct RecipePrintTest : test::RezeptFixture {
    test::FakePrinterService service;
    print::Printer printer{service};

    RecipePrintTest() {
        service.fixedLineHeight = 4.5;
        options.RAND_OBEN_ENTWICKLUNG = 10;
        options.RAND_LINKS_ENTWICKLUNG = 15;
        s.DRUCK_BEGRIFF[1] = "FIEBER";
        s.DRUCK_BEGRIFF[2] = "HUSTEN";
        s.DRUCK_BEGRIFF_ZAHL = 2;
    }

    void drogen(int n) {
        for (int i = 1; i <= n; ++i)
            eintrag("Droge " + std::to_string(100 + i), "Herba " + std::to_string(i), "1");
    }
    const store::PrintJob& drucken() {
        SUMMEN_BILDEN(r, s);
        REZDRUCK(printer, r, s, lines, db, options, "Velorin 7.0");
        return printer.job();
    }
    // The rows of each page: the texts that carry the kind's label.
    static std::vector<std::vector<store::PrintText>> zeilen(const store::PrintJob& job) {
        std::vector<std::vector<store::PrintText>> out;
        for (const auto& page : job.pages) {
            out.emplace_back();
            for (const auto& t : page.texts)
                if (t.text.find(": ") != std::string::npos && t.text.find("Droge") == 0)
                    out.back().push_back(t);
        }
        return out;
    }
    // The texts of a page joined line by line (by y).
    static std::map<double, std::string> linien(const store::PrintPage& page) {
        std::map<double, std::string> out;
        for (const auto& t : page.texts)
            out[t.y] += t.text;
        return out;
    }
    static bool enthaelt(const store::PrintJob& job, const std::string& text) {
        for (const auto& page : job.pages)
            for (const auto& [y, linie] : linien(page))
                if (linie.find(text) != std::string::npos) return true;
        return false;
    }
};

} // namespace

TEST_F(RecipePrintTest, TitleHeadingTermsAndTheFirstRow) {
    eintrag("Kamille", "Matricaria", "12.25");
    eintrag("arnika", "Arnica", "3");
    eintrag("Birke", "Betula");
    const store::PrintJob& job = drucken();
    ASSERT_EQ(job.pages.size(), 1u);
    const auto l = linien(job.pages[0]);
    EXPECT_EQ(l.at(10), "Velorin 7.0");
    EXPECT_EQ(l.at(14.5), std::string(90, '-'));
    EXPECT_EQ(l.at(28), "REZEPTUR (Drogen-Liste) NACH SUCHE MIT DEN BEGRIFFEN >");
    EXPECT_EQ(l.at(37), " 1 FIEBER");
    EXPECT_EQ(l.at(41.5), " 2 HUSTEN");
    // Sorted without regard to case; the list's decimals flag gives every amount two decimals.
    EXPECT_EQ(l.at(55), store::padRight("arnika", 32) + " LAT: " + store::padRight("Arnica", 32) +
                            " MENGE    3.00");
    EXPECT_EQ(l.at(64).substr(0, 5), "Birke");
    EXPECT_EQ(l.at(64).substr(70), " MENGE ______");
    EXPECT_EQ(l.at(73).substr(70), " MENGE   12.25");
    // Every line begins at the left margin.
    std::map<double, double> anfang;
    for (const auto& t : job.pages[0].texts)
        if (t.y >= 10 && !anfang.contains(t.y)) anfang[t.y] = t.x;
    for (const auto& [y, x] : anfang)
        EXPECT_EQ(x, 15) << y;
    EXPECT_EQ(l.at(82), std::string(71, ' ') + "SUMME   15.25");
    EXPECT_EQ(l.at(95.5),
              "GESAMT-ENERGETIK    (+) vermehrend   (0) ausgeglichen   (-) vermindernd");
    EXPECT_EQ(l.at(104.5).substr(0, 5), "[ 3 ]");
    // The work lines are empty again.
    EXPECT_TRUE(lines.SORTIER_ZEILEN[1].empty());
}

// The PDF file's name: the kind of list, its terms as names read, as many as fit, and the day.
TEST_F(RecipePrintTest, TitleNamesTheTermsAndTheDay) {
    const store::CalendarDate tag{2026, 12, 15};
    EXPECT_EQ(rezdruckTitel(db, s, tag), "Rezeptur Fieber Husten 15.12.2026");
    s.DRUCK_BEGRIFF[1] = "ANGSTZUST\xC4NDE";
    s.DRUCK_BEGRIFF[2] = "  ";
    s.DRUCK_BEGRIFF[3] = "NERV\xD6SE UNRUHE";
    s.DRUCK_BEGRIFF[4] = std::string(40, 'X');
    s.DRUCK_BEGRIFF_ZAHL = 4;
    EXPECT_EQ(rezdruckTitel(db, s, tag),
              "Rezeptur Angstzust\u00E4nde Nerv\u00F6se Unruhe 15.12.2026");
    s.DRUCK_BEGRIFF[1] = std::string(70, 'Y');
    EXPECT_EQ(rezdruckTitel(db, s, tag), "Rezeptur Y" + std::string(69, 'y') + " 15.12.2026");
    s.DRUCK_BEGRIFF_ZAHL = 0;
    db.DB_ART = store::kRezepturen;
    EXPECT_EQ(rezdruckTitel(db, s, tag), "Rezeptur-Liste 15.12.2026");
}

TEST_F(RecipePrintTest, PageLimitsByListLength) {
    struct Fall {
        int eintraege;
        std::size_t seite1;
    };
    for (const Fall& f : {Fall{29, 22}, Fall{30, 26}}) {
        SCOPED_TRACE(f.eintraege);
        s.MERKLISTE_LOESCHEN();
        s.MERKLISTE_ANZAHL = 0;
        printer.killDoc();
        drogen(f.eintraege);
        const auto z = zeilen(drucken());
        ASSERT_EQ(z.size(), 2u);
        EXPECT_EQ(z[0].size(), f.seite1);
        EXPECT_EQ(z[1].front().y, 10); // page 2 goes on at the top margin, without a header
        EXPECT_EQ(z[0].size() + z[1].size(), static_cast<std::size_t>(f.eintraege));
    }
}

TEST_F(RecipePrintTest, AFullFirstPageBeginsNoPageForNothing) {
    // 22 rows fill page 1 up to the 250 mm limit; only what still follows begins page 2.
    struct Fall {
        std::int16_t dbArt;
        std::size_t seiten;
    };
    for (const Fall& f :
         {Fall{store::kRezepturen, 1}, Fall{store::kArzneimittel, 1}, Fall{store::kDrogen, 2}}) {
        SCOPED_TRACE(f.dbArt);
        s.MERKLISTE_LOESCHEN();
        s.MERKLISTE_ANZAHL = 0;
        printer.killDoc();
        db.DB_ART = f.dbArt;
        drogen(22);
        const store::PrintJob& job = drucken();
        ASSERT_EQ(job.pages.size(), f.seiten);
        EXPECT_EQ(zeilen(job)[0].size(), 22u);
        for (const auto& page : job.pages)
            EXPECT_FALSE(page.texts.empty());
        if (f.seiten == 2) {
            const auto seite2 = linien(job.pages[1]);
            EXPECT_EQ(seite2.begin()->first, 10);
            EXPECT_NE(seite2.begin()->second.find("SUMME   22.0"), std::string::npos);
        }
    }
}

TEST_F(RecipePrintTest, NoTermsLeaveThreeEmptyLines) {
    s.DRUCK_BEGRIFF_ZAHL = 0;
    drogen(1);
    EXPECT_EQ(zeilen(drucken())[0].front().y, 46);
}

TEST_F(RecipePrintTest, RecipeAndMedicineListsHaveNoSumBlock) {
    for (std::int16_t dbArt : {store::kRezepturen, store::kArzneimittel}) {
        SCOPED_TRACE(dbArt);
        printer.killDoc();
        db.DB_ART = dbArt;
        drogen(2);
        const store::PrintJob& job = drucken();
        EXPECT_FALSE(enthaelt(job, "SUMME"));
        EXPECT_FALSE(enthaelt(job, "GESAMT-ENERGETIK"));
        EXPECT_TRUE(enthaelt(job, dbArt == store::kRezepturen ? " URHB: " : " HRST: "));
    }
}

TEST_F(RecipePrintTest, SumBlockCountsEntriesAndMovesWholeToANewPage) {
    drogen(12);
    r.energetik.VATX = "1.5";
    EXPECT_TRUE(enthaelt(drucken(), "[ 12 ]                  VATA 1.5"));
    // 20 rows end at 235 mm: the six lines of the block would reach below 250 mm.
    printer.killDoc();
    s.MERKLISTE_LOESCHEN();
    s.MERKLISTE_ANZAHL = 0;
    drogen(20);
    const store::PrintJob& job = drucken();
    ASSERT_EQ(job.pages.size(), 2u);
    const auto seite2 = linien(job.pages[1]);
    EXPECT_EQ(seite2.begin()->first, 10);
    EXPECT_NE(seite2.begin()->second.find("SUMME   20.0"), std::string::npos);
    // 18 rows leave room for it on page 1.
    printer.killDoc();
    s.MERKLISTE_LOESCHEN();
    s.MERKLISTE_ANZAHL = 0;
    drogen(18);
    EXPECT_EQ(drucken().pages.size(), 1u);
}
