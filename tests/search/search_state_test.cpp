#include "search/search_state.hpp"

#include "search/search_views.hpp"
#include "store/database.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"
#include "support/silent_search_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace velorin;
using search::SearchState;

namespace {

std::vector<std::string> slots(const SearchState& s) {
    return {s.SUCH_BEGRIFF.begin() + 1, s.SUCH_BEGRIFF.begin() + 17};
}

void setSlots(SearchState& s, const std::vector<std::string>& terms) {
    for (int i = 1; i <= 17; ++i)
        s.SUCH_BEGRIFF[i].clear();
    for (std::size_t i = 0; i < terms.size(); ++i)
        s.SUCH_BEGRIFF[i + 1] = terms[i];
}

} // namespace

TEST(SearchStateTest, CompactingKeepsTheOrderOfTheTerms) {
    struct Case {
        std::vector<std::string> before;
        std::vector<std::string> after; // slots 1.. the rest empty
        int yields;
    };
    const std::vector<Case> cases = {
        {{"A", "", "B", "", "", "", "", "", "", "", "", "", "", "", "", ""}, {"A", "B"}, 1},
        {{}, {}, 0}, // sixteen empty slots: nothing happens, not even a yield
        {{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "P"}, {"P"}, 1},
        {{"", "A", "", "B", "", "C", "", "D", "", "E", "", "F", "", "G", "", "H"},
         {"A", "B", "C", "D", "E", "F", "G", "H"},
         1},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"},
         1},
        {{"x", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "y"}, {"x", "y"}, 1},
    };
    for (const auto& c : cases) {
        test::RecordingServices clock;
        SearchState s;
        setSlots(s, c.before);
        s.BEGRIFFE_VERDICHTEN(clock);
        std::vector<std::string> expected = c.after;
        expected.resize(16);
        EXPECT_EQ(slots(s), expected);
        EXPECT_EQ(s.BEGRIFF_ZAHL, static_cast<std::int16_t>(c.after.size()));
        EXPECT_EQ(clock.yields, c.yields);
        EXPECT_TRUE(s.SUCH_BEGRIFF[17].empty());
    }
}

TEST(SearchStateTest, MovingUpLowersTheLimitDownToOne) {
    SearchState s;
    setSlots(s, {"A", "B", "C"});
    int limit = 2;
    s.BEGRIFF_NACHRUECKEN(1, limit);
    EXPECT_EQ(slots(s)[0], "B");
    EXPECT_EQ(slots(s)[1], "C");
    EXPECT_EQ(slots(s)[2], "");
    EXPECT_EQ(limit, 1);
    s.BEGRIFF_NACHRUECKEN(1, limit);
    EXPECT_EQ(slots(s)[0], "C");
    EXPECT_EQ(limit, 1);
}

TEST(SearchStateTest, PreparingUpperCasesCountsAndCollectsPrintTerms) {
    SearchState s;
    setSlots(s, {store::utf8ToCp1252("übel"), "", "Kopf schmerz "});
    s.BEGRIFFE_VORBEREITEN();
    EXPECT_EQ(s.SUCH_BEGRIFF_GROSS[1], store::utf8ToCp1252("ÜBEL"));
    EXPECT_EQ(s.SUCH_BEGRIFF_GROSS[2], "");
    EXPECT_EQ(s.SUCH_BEGRIFF_GROSS[3], "KOPF SCHMERZ "); // not trimmed again
    EXPECT_EQ(s.SUCH_BEGRIFF[1], store::utf8ToCp1252("übel"));
    EXPECT_EQ(s.BEGRIFF_ZAHL, 2);
    EXPECT_EQ(s.DRUCK_BEGRIFF_ZAHL, 2);
    EXPECT_EQ(s.DRUCK_BEGRIFF[1], store::utf8ToCp1252("ÜBEL"));
    EXPECT_EQ(s.DRUCK_BEGRIFF[2], "KOPF SCHMERZ ");

    // Each preparation appends; beyond 300 print terms the terms still count for the search.
    s.DRUCK_BEGRIFF_ZAHL = 299;
    s.DRUCK_BEGRIFF[300] = "ALT";
    setSlots(s, {"a", "b", "c"});
    s.BEGRIFFE_VORBEREITEN();
    EXPECT_EQ(s.DRUCK_BEGRIFF_ZAHL, 300);
    EXPECT_EQ(s.DRUCK_BEGRIFF[300], "A");
    EXPECT_EQ(s.BEGRIFF_ZAHL, 3);
    EXPECT_EQ(s.SUCH_BEGRIFF_GROSS[3], "C");

    s.DRUCK_BEGRIFF_LOESCHEN();
    EXPECT_EQ(s.DRUCK_BEGRIFF_ZAHL, 0);
    EXPECT_EQ(s.DRUCK_BEGRIFF[300], "");
}

TEST(SearchStateTest, ResultListTakesFields1To3AndField5UpTo2000Entries) {
    SearchState s;
    store::Database db;
    db.FELD[1] = "Kamille";
    db.FELD[2] = "Blüten";
    db.FELD[3] = "Matricaria";
    db.FELD[5] = "warm";
    for (int i = 0; i < 2000; ++i)
        s.MERKLISTE_ANHAENGEN(db);
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 2000);
    EXPECT_EQ(s.LISTE_NAME1[2000], "Kamille");
    EXPECT_EQ(s.LISTE_FELD2[2000], "Blüten");
    EXPECT_EQ(s.LISTE_NAME3[2000], "Matricaria");
    EXPECT_EQ(s.LISTE_ENERGETIK[2000], "warm");
    EXPECT_EQ(s.LISTE_MENGE[2000], 0);

    db.FELD[1] = "Salbei";
    s.MERKLISTE_ANHAENGEN(db); // full: nothing happens
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 2000);
    EXPECT_EQ(s.LISTE_NAME1[2001], "");

    s.LISTE_MENGE[5] = 25000;
    s.LISTE_ZEILE1[5] = "Zeile";
    s.TREFFER_LISTE[7] = 9;
    s.TREFFER_LISTE_HOM[2000] = 9;
    s.MERKLISTE_LOESCHEN();
    EXPECT_EQ(s.LISTE_NAME1[1] + s.LISTE_FELD2[2000] + s.LISTE_NAME3[2000] + s.LISTE_ZEILE1[5], "");
    EXPECT_EQ(s.LISTE_MENGE[5], 0);
    EXPECT_EQ(s.TREFFER_LISTE[7] + s.TREFFER_LISTE_HOM[2000], 0);
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 2000); // the count is the caller's
}

TEST(SearchStateTest, ListTestComparesTrimmedNamesExactly) {
    SearchState s;
    store::Database db;
    db.DB_ART = store::kDrogen;
    db.FELD[1] = "Kamille";
    EXPECT_EQ(s.MERKLISTE_PRUF(db), 0); // empty list
    s.IN_MERKLISTE = 1;
    EXPECT_EQ(s.MERKLISTE_PRUF(db), 0);
    EXPECT_EQ(s.IN_MERKLISTE, 0);

    s.MERKLISTE_ANZAHL = 2;
    s.LISTE_NAME1[1] = "Salbei";
    s.LISTE_NAME3[1] = "Salvia";
    s.LISTE_NAME1[2] = "  Kamille blüten ";
    s.LISTE_NAME3[2] = "Matricaria";
    s.LISTE_NAME1[3] = "Kamille"; // beyond the count
    struct Case {
        std::int16_t dbArt, sprache;
        std::string f1, f3;
        std::int16_t found;
    };
    const std::vector<Case> cases = {
        {1, 0, "Kamille blüten", "", 1},    // blanks around do not count
        {1, 0, " Kamille blüten  ", "", 1}, //
        {1, 0, "KAMILLE BLÜTEN", "", 0},    // case does
        {1, 0, "Kamille  blüten", "", 0},   // inner blanks do
        {1, 0, "Kamille", "", 0},           // entries past the count are not searched
        {1, 1, "Andere", " Matricaria", 1}, // drugs by their second name: field 3
        {1, 1, "Salbei", "Anderes", 0},     //
        {2, 1, "Salbei", "Anderes", 1},     // recipes always by name
        {1, 0, "Andere", "Matricaria", 0},  //
    };
    for (const auto& c : cases) {
        db.DB_ART = c.dbArt;
        db.NAMEN_SPRACHE = c.sprache;
        db.FELD[1] = c.f1;
        db.FELD[3] = c.f3;
        EXPECT_EQ(s.MERKLISTE_PRUF(db), c.found) << c.f1 << "/" << c.f3;
        EXPECT_EQ(s.IN_MERKLISTE, c.found);
    }

    // The index name of record SATZ_NR, with its key padding.
    db.namenAendern(1)[static_cast<std::size_t>(7)] = "Salbei                          ";
    db.namenAendern(1)[static_cast<std::size_t>(8)] = "Salbeiblatt                     ";
    db.SATZ_NR = 7;
    EXPECT_EQ(s.MERKLISTE_NAME_PRUF(db), 1);
    db.SATZ_NR = 8;
    EXPECT_EQ(s.MERKLISTE_NAME_PRUF(db), 0);
}

TEST(SearchStateTest, HitHistoryKeepsOverwritingItsLastPosition) {
    SearchState s;
    store::Database db;
    db.DB_ART = store::kDrogen;
    db.DB_FAMILIE = 1; // HOM single remedies use their own history
    search::Verlauf hom = s.verlauf(db);
    for (int n = 1; n <= 2001; ++n)
        hom.trefferSpeichern(static_cast<std::int16_t>(n + 1));
    EXPECT_EQ(s.TREFFER_POS_HOM, 2000);
    EXPECT_EQ(s.TREFFER_ENDE_HOM, 2000);
    EXPECT_EQ(s.TREFFER_LISTE_HOM[1999], 2000);
    EXPECT_EQ(s.TREFFER_LISTE_HOM[2000], 2002); // the 2001st hit
    EXPECT_EQ(s.START_SATZ_HOM, 2003);
    EXPECT_EQ(s.TREFFER_POS, 0);
    EXPECT_EQ(s.START_SATZ, 2);

    // HOM recipes and the first side's drugs share the other history.
    db.DB_ART = store::kRezepturen;
    s.verlauf(db).trefferSpeichern(5);
    db.DB_ART = store::kDrogen;
    db.DB_FAMILIE = 0;
    s.verlauf(db).trefferSpeichern(9);
    EXPECT_EQ(s.TREFFER_ENDE, 2);
    EXPECT_EQ(s.TREFFER_LISTE[1], 5);
    EXPECT_EQ(s.TREFFER_LISTE[2], 9);
    EXPECT_EQ(s.START_SATZ, 10);
}

TEST(SearchStateTest, NewSearchClearsOrExtendsTheList) {
    struct Case {
        std::int16_t ergaenzen;
        std::int16_t anzahl; // count and count before the search afterwards
        const char* name1;
        std::int16_t druckZahl;
    };
    for (const Case& c : {Case{0, 0, "", 2}, Case{1, 3, "Kamille", 3}}) {
        test::RecordingServices clock;
        SearchState s;
        s.LISTE_ERGAENZEN = c.ergaenzen;
        s.MERKLISTE_ANZAHL = 3;
        s.LISTE_NAME1[1] = "Kamille";
        s.DRUCK_BEGRIFF_ZAHL = 1;
        s.DRUCK_BEGRIFF[1] = "ALT";
        s.REPERT_LISTE = 1;
        s.TREFFER_POS = s.TREFFER_ENDE = s.TREFFER_POS_HOM = s.TREFFER_ENDE_HOM = 4;
        s.START_SATZ = s.START_SATZ_HOM = 40;
        setSlots(s, {"", "magen", "", "tee"});

        s.neueSuche(clock);
        EXPECT_EQ(s.MERKLISTE_ANZAHL, c.anzahl);
        EXPECT_EQ(s.MERKLISTE_ANZAHL_VORHER, c.anzahl);
        EXPECT_EQ(s.LISTE_NAME1[1], c.name1);
        EXPECT_EQ(s.DRUCK_BEGRIFF_ZAHL, c.druckZahl);
        EXPECT_EQ(s.DRUCK_BEGRIFF[c.druckZahl], "TEE");
        EXPECT_EQ(s.SUCH_BEGRIFF[1], "magen");
        EXPECT_EQ(s.SUCH_BEGRIFF[2], "tee");
        EXPECT_EQ(s.SUCH_BEGRIFF_GROSS[2], "TEE");
        EXPECT_EQ(s.BEGRIFF_ZAHL, 2);
        EXPECT_EQ(s.REPERT_LISTE, 0);
        EXPECT_EQ(s.TREFFER_POS + s.TREFFER_ENDE + s.TREFFER_POS_HOM + s.TREFFER_ENDE_HOM, 0);
        EXPECT_EQ(s.START_SATZ, 2);
        EXPECT_EQ(s.START_SATZ_HOM, 2);
    }
}

TEST(SearchStateTest, TermBoxesShowTheSlots) {
    struct Boxes : test::SilentSearchScreen<> {
        void setSuchfeld(int n, const std::string& text) override { box.at(n) = text; }
        std::array<std::string, 18> box{};
    } boxes;
    SearchState s;
    boxes.box.fill("alt");
    setSlots(s, {"eins", "", "drei"});
    s.SUCH_BEGRIFF[17] = "nie";
    s.SUCHFELDER_SETZEN(boxes);
    EXPECT_EQ(boxes.box[1], "eins");
    EXPECT_EQ(boxes.box[2], "");
    EXPECT_EQ(boxes.box[3], "drei");
    EXPECT_EQ(boxes.box[16], "");
    EXPECT_EQ(boxes.box[17], "alt");

    s.UEBERNAHME_BEGRIFF[1] = "Ödem";
    s.UEBERNAHME_ANZEIGEN(boxes);
    EXPECT_EQ(boxes.box[1], "Ödem");
    EXPECT_EQ(boxes.box[3], "");
}

// The list tests answer the same inside a run, where they use sets of the listed names, as
// outside, where they walk the list: over a random sequence of the ways the program changes
// the list (appending through the state, appending and removing as the recipe and card
// commands do on the columns directly, clearing, renaming the last entry), runs opened and
// closed between them. Entries in the middle are renamed only between runs, as only commands
// outside a run do.
TEST(SearchStateTest, ListTestsInsideARunAnswerAsTheWalkOverTheList) {
    std::mt19937 rng(53);
    const auto zufall = [&rng](int bis) {
        return std::uniform_int_distribution<int>(0, bis - 1)(rng);
    };
    const auto name = [&](int n) {
        // Padded and unpadded spellings of 40 names, so that trimming matters.
        const std::string kern = "Droge " + std::to_string(n % 40);
        return zufall(3) == 0 ? "  " + kern + "   " : kern;
    };
    SearchState s;
    store::Database db;
    db.DB_ART = store::kDrogen;
    // The walk over entries 1..MERKLISTE_ANZAHL of a column, trimmed.
    const auto gelistet = [&s](const std::vector<std::string>& spalte, std::string_view n) {
        const int bis = std::clamp<int>(s.MERKLISTE_ANZAHL, 0, search::kMerklisteMax);
        for (int i = 1; i <= bis; ++i) {
            if (store::trimBlanksView(spalte[i]) == store::trimBlanksView(n)) return 1;
        }
        return 0;
    };
    std::vector<std::unique_ptr<SearchState::LaufIndex>> laeufe;
    for (int schritt = 0; schritt < 4000; ++schritt) {
        const int n = s.MERKLISTE_ANZAHL;
        switch (zufall(laeufe.empty() ? 9 : 8)) {
        case 0:
        case 1:
        case 2:
            s.MERKLISTE_ANHAENGEN(name(zufall(100)), "", name(zufall(100)), "");
            break;
        case 3: // appended on the columns, as the recipe composer adds a drug
            if (n < search::kMerklisteMax) {
                ++s.MERKLISTE_ANZAHL;
                s.LISTE_NAME1[n + 1] = name(zufall(100));
                s.LISTE_NAME3[n + 1] = name(zufall(100));
            }
            break;
        case 4: // an entry removed and the ones behind moved up, as the card's remove does
            if (n >= 1) {
                for (int i = 1 + zufall(n); i < n; ++i) {
                    s.LISTE_NAME1[i] = s.LISTE_NAME1[i + 1];
                    s.LISTE_NAME3[i] = s.LISTE_NAME3[i + 1];
                }
                s.LISTE_NAME1[n].clear();
                s.LISTE_NAME3[n].clear();
                --s.MERKLISTE_ANZAHL;
            }
            break;
        case 5: // cleared, the count set by the caller or kept
            s.MERKLISTE_LOESCHEN();
            if (zufall(2) == 0) s.MERKLISTE_ANZAHL = 0;
            break;
        case 6: // the last entry renamed
            if (n >= 1) s.LISTE_NAME1[n] = s.LISTE_NAME3[n] = name(zufall(100));
            break;
        case 7:
            if (zufall(2) == 0 || laeufe.empty()) {
                laeufe.push_back(std::make_unique<SearchState::LaufIndex>(s));
            } else {
                laeufe.pop_back();
            }
            break;
        default: // between runs, any entry renamed
            if (n >= 1)
                s.LISTE_NAME1[1 + zufall(n)] = s.LISTE_NAME3[1 + zufall(n)] = name(zufall(100));
            break;
        }
        for (int k = 0; k < 100; k += 7) {
            SCOPED_TRACE("step " + std::to_string(schritt) + " name " + std::to_string(k));
            db.FELD[1] = db.FELD[3] = name(k);
            db.NAMEN_SPRACHE = 0;
            EXPECT_EQ(s.MERKLISTE_PRUF(db), gelistet(s.LISTE_NAME1, db.FELD[1]));
            db.NAMEN_SPRACHE = 1;
            EXPECT_EQ(s.MERKLISTE_PRUF(db), gelistet(s.LISTE_NAME3, db.FELD[3]));
            db.SATZ_NR = 7;
            db.namenAendern(1)[static_cast<std::size_t>(7)] = name(k) + "          ";
            EXPECT_EQ(s.MERKLISTE_NAME_PRUF(db), gelistet(s.LISTE_NAME1, db.NAMEN1[7]));
        }
        if (testing::Test::HasFailure()) break;
    }
}
