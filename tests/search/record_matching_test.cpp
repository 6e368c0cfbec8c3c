/*
 * Checks the record test of SearchState (DATENSATZ_VERGLEICH, DATENSATZ_VERGLEICH_HOM,
 * TEXT_VERGLEICH and the quick satzPruefen) against a reference built from inStr, farbeMerken,
 * textSuchen and datensatzVergleichAsWritten. Helpers load UTF-8 fields and terms into a Database
 * and a SearchState as CP1252 and read the colouring table back as Occurrence values. Both sides
 * share state between calls: FELD_GROSS, the colouring strings and FARB_START survive from record
 * to record. Several tests use those leftovers on purpose. The random test runs both sides on
 * identical inputs and compares every field the record test writes.
 */
#include "search/search_state.hpp"

#include "store/database.hpp"
#include "store/text.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace velorin;
using search::SearchState;
using store::utf8ToCp1252;

namespace {

enum class Pruefung { Normal, Hom, Text };

// The record test exactly as first written: InStr from a 1-based start, the long text
// compared position by position, the colouring table cleared entry by entry.
long inStr(long start, const std::string& s, const std::string& t) {
    // Returns the first 1-based position p >= start where t lies wholly inside s, else 0. Example:
    // s "AAAA", t "AA", start 3 gives 3 (3+2-1 = 4 <= 4), while start 4 gives 0.
    const long n = static_cast<long>(s.size());
    const long l = static_cast<long>(t.size());
    for (long p = start; p + l - 1 <= n; ++p) {
        if (s.compare(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(l), t) == 0)
            return p;
    }
    return 0;
}

// The counter stops at 300, so every occurrence after the 299th overwrites entry 300. Fields 2 to
// 25 fill side 1 and any other field fills side 2. The other side is emptied so that table() can
// tell the side by which string is non-empty. The start is stored 0-based.
void farbeMerken(SearchState& s, long p) {
    if (s.FARB_ZAEHLER < 300) s.FARB_ZAEHLER = static_cast<std::int16_t>(s.FARB_ZAEHLER + 1);
    const int i = s.FARB_ZAEHLER;
    if (s.FELD_NR >= 2 && s.FELD_NR <= 25) {
        // Notes the term as entered (SUCH_BEGRIFF), not its upper-cased copy, which is why the
        // table shows "Aa" for a search on "AA".
        s.FARB_BEGRIFF_SEITE1[i] = s.SUCH_BEGRIFF[s.FARB_BEGRIFF_NR];
        s.FARB_BEGRIFF_SEITE2[i] = "";
    } else {
        s.FARB_BEGRIFF_SEITE2[i] = s.SUCH_BEGRIFF[s.FARB_BEGRIFF_NR];
        s.FARB_BEGRIFF_SEITE1[i] = "";
    }
    s.FARB_START[i] = static_cast<std::int16_t>(p - 1);
}

void textSuchen(SearchState& s, store::Database& db) {
    // Matching uses the upper-cased term against FELD_GROSS, which the caller has filled with
    // trimmed, upper-cased field text.
    const std::string& begriff = s.SUCH_BEGRIFF_GROSS[s.BEGRIFF_NR];
    const long l = static_cast<long>(begriff.size());
    const int f = s.FELD_NR;
    s.FARB_BEGRIFF_NR = s.BEGRIFF_NR;
    // Fields up to 26 resume behind each match, so their matches never overlap; the long text
    // tries every position. Example: for "AAAA" and "AA", a short field gives starts 0 and 2, and
    // field 27 gives 0, 1 and 2.
    if (f <= 26) {
        long start = 1;
        for (;;) {
            const long p = inStr(start, db.FELD_GROSS[f], begriff);
            if (p == 0) break;
            farbeMerken(s, p);
            s.BEGRIFF_GEFUNDEN[s.BEGRIFF_NR] = 1;
            start = p + l;
        }
    } else {
        // When the term is longer than the field, the bound is below 1 and the loop does not run.
        for (long p = 1; p <= db.FELD_GROSS_LAENGE[f] - l + 1; ++p) {
            if (db.FELD_GROSS[f].substr(static_cast<std::size_t>(p - 1),
                                        static_cast<std::size_t>(l)) == begriff) {
                farbeMerken(s, p);
                s.BEGRIFF_GEFUNDEN[s.BEGRIFF_NR] = 1;
            }
        }
    }
}

void datensatzVergleichAsWritten(SearchState& s, store::Database& db, Pruefung art) {
    // The one text goes into slot 1 of both term arrays upper-cased, so its colouring entries also
    // show upper case.
    if (art == Pruefung::Text) {
        for (int i = 1; i <= 16; ++i) {
            s.SUCH_BEGRIFF[i] = "";
            s.SUCH_BEGRIFF_GROSS[i] = "";
            s.DRUCK_BEGRIFF[i] = "";
        }
        s.SUCH_BEGRIFF[1] = store::toUpper(s.VERGLEICH_TEXT);
        s.SUCH_BEGRIFF_GROSS[1] = store::toUpper(s.VERGLEICH_TEXT);
        s.BEGRIFF_ZAHL = 1;
        s.DRUCK_BEGRIFF_ZAHL = 1;
        s.DRUCK_BEGRIFF[1] = store::toUpper(s.VERGLEICH_TEXT);
    }
    // Only the term strings are cleared; FARB_START keeps old values, which is why comparisons
    // stop at FARB_ZAHL.
    for (int i = 1; i <= 300; ++i) {
        s.FARB_BEGRIFF_SEITE1[i] = "";
        s.FARB_BEGRIFF_SEITE2[i] = "";
    }
    s.ERSTES_FELD = 2;
    // Field 1 is never searched; fields 26 and 27 are searched only with page 2 on.
    s.LETZTES_FELD = s.SEITE2_SUCHE == 1 ? 27 : 25;
    // Only the fields in range are derived again, so FELD_GROSS of 26 and 27 keeps an earlier
    // record's text when page 2 is off.
    for (int f = s.ERSTES_FELD; f <= s.LETZTES_FELD; ++f) {
        db.FELD_GROSS[f] = store::toUpper(store::trimBlanks(db.FELD[f]));
        db.FELD_GROSS_LAENGE[f] = static_cast<std::int16_t>(db.FELD_GROSS[f].size());
    }
    bool alle = true;
    for (int t = 1; t <= s.BEGRIFF_ZAHL; ++t) {
        s.BEGRIFF_NR = static_cast<std::int16_t>(t);
        s.BEGRIFF_LAENGE = static_cast<std::int16_t>(s.SUCH_BEGRIFF[t].size());
        for (int f = s.ERSTES_FELD; f <= s.LETZTES_FELD; ++f) {
            // Empty fields are skipped before the Causa rules are applied.
            if (db.FELD_GROSS_LAENGE[f] == 0) continue;
            // Without Causa, fields 6 and 7 are skipped for every kind, and field 8 only for Hom.
            if (s.CAUSA_SUCHE != 1) {
                if (f == 6 || f == 7) continue;
                if (art == Pruefung::Hom && f == 8) continue;
            }
            s.FELD_NR = static_cast<std::int16_t>(f);
            textSuchen(s, db);
        }
        // The first missing term ends the loop: later terms are neither searched nor coloured,
        // while the entries of earlier terms stay.
        if (s.BEGRIFF_GEFUNDEN[t] == 0) {
            alle = false;
            break;
        }
    }
    // With no terms the loop never runs and alle stays true, so the count check alone rules out a
    // hit.
    s.SATZ_TREFFER = alle && s.BEGRIFF_ZAHL > 0 ? 1 : 0;
    for (int t = 1; t <= 16; ++t)
        s.BEGRIFF_GEFUNDEN[t] = 0;
    // The counter moves into FARB_ZAHL and restarts at 0, so the next record's entries start again
    // at 1.
    s.FARB_ZAHL = s.FARB_ZAEHLER;
    s.FARB_ZAEHLER = 0;
}

// Maps each kind to its production method, so one case list drives all three.
void runTest(SearchState& s, store::Database& db, Pruefung art) {
    switch (art) {
    case Pruefung::Normal:
        return s.DATENSATZ_VERGLEICH(db);
    case Pruefung::Hom:
        return s.DATENSATZ_VERGLEICH_HOM(db);
    case Pruefung::Text:
        return s.TEXT_VERGLEICH(db);
    }
}

// Fields in UTF-8 by number; terms in UTF-8 into slots 1.. and prepared.
void setRecord(store::Database& db, const std::map<int, std::string>& fields) {
    // Every field is cleared first, so no text of an earlier record is left in the fields the map
    // does not name.
    for (auto& f : db.FELD)
        f.clear();
    for (const auto& [k, text] : fields)
        db.FELD[k] = utf8ToCp1252(text);
}

void setTerms(SearchState& s, const std::vector<std::string>& terms) {
    for (int i = 1; i <= 16; ++i)
        s.SUCH_BEGRIFF[i].clear();
    for (std::size_t i = 0; i < terms.size(); ++i)
        s.SUCH_BEGRIFF[i + 1] = utf8ToCp1252(terms[i]);
    // Prepares the production state from SUCH_BEGRIFF; the terms fill slots from 1 up.
    s.BEGRIFFE_VORBEREITEN();
}

// One row of the colouring table: side 1 or 2, the term in UTF-8, and its 0-based start.
struct Occurrence {
    int seite; // 1 or 2
    std::string begriff;
    int start;
    bool operator==(const Occurrence&) const = default;
};

std::vector<Occurrence> table(const SearchState& s) {
    std::vector<Occurrence> out;
    // Reads only entries 1 to FARB_ZAHL; entries beyond may hold leftovers.
    for (int i = 1; i <= s.FARB_ZAHL; ++i) {
        const bool eins = !s.FARB_BEGRIFF_SEITE1[i].empty();
        out.push_back(
            {eins ? 1 : 2,
             store::cp1252ToUtf8(eins ? s.FARB_BEGRIFF_SEITE1[i] : s.FARB_BEGRIFF_SEITE2[i]),
             s.FARB_START[i]});
    }
    return out;
}

} // namespace

TEST(RecordMatchingTest, WhichFieldsAreSearched) {
    struct Case {
        const char* what;
        std::map<int, std::string> fields;
        std::vector<std::string> terms;
        Pruefung art;
        int seite2, causa;
        int hit;
    };
    const std::vector<Case> cases = {
        {"inside a word", {{10, "Blei"}}, {"EI"}, Pruefung::Normal, 0, 0, 1},
        {"any case", {{10, "Blei"}}, {"blei"}, Pruefung::Normal, 0, 0, 1},
        {"umlauts in any case",
         {{12, "ÜBELKEIT, Ödeme"}},
         {"übel", "öDEM"},
         Pruefung::Normal,
         0,
         0,
         1},
        {"sharp s stays itself", {{12, "Fußbad"}}, {"FUß"}, Pruefung::Normal, 0, 0, 1},
        {"name never", {{1, "Bleiwurz"}, {2, "x"}}, {"blei"}, Pruefung::Normal, 1, 1, 0},
        {"fields 2 and 25", {{2, "Abc"}, {25, "Xyz"}}, {"b", "y"}, Pruefung::Normal, 0, 0, 1},
        {"field 6 without Causa", {{6, "Kopfschmerz"}}, {"kopf"}, Pruefung::Normal, 0, 0, 0},
        {"field 7, field 6 empty", {{7, "Kopfschmerz"}}, {"kopf"}, Pruefung::Normal, 0, 0, 0},
        {"field 6 with Causa", {{6, "Kopfschmerz"}}, {"kopf"}, Pruefung::Normal, 0, 1, 1},
        {"field 8 for most kinds", {{8, "Kopfschmerz"}}, {"kopf"}, Pruefung::Normal, 0, 0, 1},
        {"field 8 of HOM drugs", {{8, "Kopfschmerz"}}, {"kopf"}, Pruefung::Hom, 0, 0, 0},
        {"field 8 of HOM drugs, Causa", {{8, "Kopfschmerz"}}, {"kopf"}, Pruefung::Hom, 0, 1, 1},
        {"field 9 of HOM drugs", {{9, "Kopfschmerz"}}, {"kopf"}, Pruefung::Hom, 0, 0, 1},
        {"one text: field 8 always", {{8, "Kopfschmerz"}}, {"kopf"}, Pruefung::Text, 0, 0, 1},
        {"one text: not field 7", {{7, "Kopfschmerz"}}, {"kopf"}, Pruefung::Text, 0, 0, 0},
        {"page 2 off: 26", {{26, "Synonym"}}, {"syn"}, Pruefung::Normal, 0, 0, 0},
        {"page 2 off: 27", {{27, "Langtext"}}, {"lang"}, Pruefung::Normal, 0, 0, 0},
        {"page 2 on: 26", {{26, "Synonym"}}, {"syn"}, Pruefung::Normal, 1, 0, 1},
        {"page 2 on: 27", {{27, "Langtext"}}, {"lang"}, Pruefung::Normal, 1, 0, 1},
        {"terms in different fields",
         {{5, "Magen"}, {27, "Tee"}},
         {"tee", "magen"},
         Pruefung::Normal,
         1,
         0,
         1},
        {"second term missing",
         {{5, "Magen"}, {9, "Galle"}},
         {"magen", "darm"},
         Pruefung::Normal,
         0,
         0,
         0},
        {"term longer than the field", {{5, "Tee"}}, {"Teemischung"}, Pruefung::Normal, 0, 0, 0},
        {"no term at all", {{5, "Tee"}}, {}, Pruefung::Normal, 0, 0, 0},
        {"blanks of a term count", {{5, "Tee mit"}}, {"tee "}, Pruefung::Normal, 0, 0, 1},
        {"blanks around a field do not", {{5, "  Tee  "}}, {"  tee"}, Pruefung::Normal, 0, 0, 0},
        {"never across two fields", {{4, "Abc"}, {5, "Def"}}, {"cd"}, Pruefung::Normal, 0, 0, 0},
        {"never across the long text",
         {{26, "Abc"}, {27, "Def"}},
         {"cd"},
         Pruefung::Normal,
         1,
         0,
         0},
    };
    // Each case gets fresh state, so no leftovers cross cases.
    for (const auto& c : cases) {
        SearchState s;
        store::Database db;
        setRecord(db, c.fields);
        s.SEITE2_SUCHE = static_cast<std::int16_t>(c.seite2);
        s.CAUSA_SUCHE = static_cast<std::int16_t>(c.causa);
        // A Text case uses only its first term, as the one comparison text.
        if (c.art == Pruefung::Text) {
            s.VERGLEICH_TEXT = utf8ToCp1252(c.terms.at(0));
        } else {
            setTerms(s, c.terms);
        }
        runTest(s, db, c.art);
        EXPECT_EQ(s.SATZ_TREFFER, c.hit) << c.what;
        // The quick search's test, which only asks whether each term occurs, agrees.
        if (c.art == Pruefung::Normal) {
            s.satzPruefen(db);
            EXPECT_EQ(s.SATZ_TREFFER, c.hit) << c.what << " (quick)";
        }
    }
}

// The quick test looks at several places of a text at once and keeps its upper-cased texts from
// record to record: a term is found at every place of a short field and of the long text, up to
// their ends; a place holding only the term's beginning is none, also where the record before
// held the whole term there.
TEST(RecordMatchingTest, QuickTestFindsATermAtEveryPlace) {
    // State and database are reused on purpose, so each record meets the upper-cased texts the one
    // before left.
    SearchState s;
    store::Database db;
    s.SEITE2_SUCHE = 1;
    for (const int feld : {5, 27}) {
        for (const std::string begriff : {"ab", "abc", "abcde"}) {
            setTerms(s, {begriff});
            // Every text length from the term's own length up to 40, and every position at which
            // the term fits.
            for (std::size_t laenge = begriff.size(); laenge <= 40; ++laenge) {
                for (std::size_t stelle = 0; stelle + begriff.size() <= laenge; ++stelle) {
                    std::string text(laenge, 'x');
                    text.replace(stelle, begriff.size(), begriff);
                    SCOPED_TRACE("field " + std::to_string(feld) + ": " + text);
                    setRecord(db, {{feld, text}});
                    s.satzPruefen(db);
                    EXPECT_EQ(s.SATZ_TREFFER, 1);
                    // Cuts the text just before the term's last byte. Example: "ab" at position 3
                    // leaves "xxxa".
                    setRecord(db, {{feld, text.substr(0, stelle + begriff.size() - 1)}});
                    s.satzPruefen(db);
                    EXPECT_EQ(s.SATZ_TREFFER, 0) << "cut short";
                    // One byte of the term differs: its last, or one between first and last.
                    std::vector<std::size_t> anders = {begriff.size() - 1};
                    if (begriff.size() >= 3) anders.push_back(begriff.size() / 2);
                    for (const std::size_t d : anders) {
                        std::string falsch = text;
                        falsch[stelle + d] = 'y';
                        setRecord(db, {{feld, falsch}});
                        s.satzPruefen(db);
                        EXPECT_EQ(s.SATZ_TREFFER, 0) << falsch;
                    }
                }
            }
        }
    }
}

TEST(RecordMatchingTest, PageTwoLeftoversAreNotSearched) {
    SearchState s;
    store::Database db;
    setRecord(db, {{5, "Magen"}, {27, "Galle"}});
    setTerms(s, {"galle"});
    s.SEITE2_SUCHE = 1;
    s.DATENSATZ_VERGLEICH(db);
    EXPECT_EQ(s.SATZ_TREFFER, 1);
    s.SEITE2_SUCHE = 0;
    s.DATENSATZ_VERGLEICH(db); // FELD_GROSS(27) still holds GALLE
    EXPECT_EQ(s.SATZ_TREFFER, 0);
    // A zero count shows that the stale field 27 was not coloured either.
    EXPECT_EQ(s.FARB_ZAHL, 0);
}

TEST(RecordMatchingTest, EmptySlotsAreNoTerms) {
    SearchState s;
    store::Database db;
    setRecord(db, {{5, "Magen"}, {9, "Galle"}});
    // Slots not compacted: the empty slot 2 lies within the count.
    s.SUCH_BEGRIFF[1] = "magen";
    s.SUCH_BEGRIFF[3] = "galle";
    s.BEGRIFFE_VORBEREITEN();
    // A count of 2 leaves "galle" in slot 3 outside, so "magen" alone decides, and only it is
    // coloured.
    ASSERT_EQ(s.BEGRIFF_ZAHL, 2);
    s.DATENSATZ_VERGLEICH(db);
    EXPECT_EQ(s.SATZ_TREFFER, 1);
    EXPECT_EQ(table(s), (std::vector<Occurrence>{{1, "magen", 0}}));

    // Only empty terms: no hit, and no occurrence recorded.
    for (auto& b : s.SUCH_BEGRIFF)
        b.clear();
    s.BEGRIFFE_VORBEREITEN();
    // Forces a count over empty slots to show that empty terms never make a hit.
    s.BEGRIFF_ZAHL = 3;
    s.DATENSATZ_VERGLEICH(db);
    EXPECT_EQ(s.SATZ_TREFFER, 0);
    EXPECT_EQ(s.FARB_ZAHL, 0);

    s.VERGLEICH_TEXT = "";
    s.TEXT_VERGLEICH(db);
    EXPECT_EQ(s.SATZ_TREFFER, 0);
}

TEST(RecordMatchingTest, ColouringTableNotesEachOccurrence) {
    SearchState s;
    store::Database db;
    s.SEITE2_SUCHE = 1;
    // Fields 2-26 go on behind an occurrence; the long text notes overlapping ones too.
    setRecord(db, {{10, "  aaaa"}, {26, "AAA"}, {27, "aaaa"}, {4, "aa"}});
    setTerms(s, {"Aa"});
    s.DATENSATZ_VERGLEICH(db);
    EXPECT_EQ(s.SATZ_TREFFER, 1);
    // Trace: field 4 "AA" gives 0; field 10 trimmed to "AAAA" gives 0 and 2; field 26 "AAA" gives
    // only 0; field 27 "AAAA" gives 0, 1 and 2.
    EXPECT_EQ(table(s), (std::vector<Occurrence>{{1, "Aa", 0}, // field 4
                                                 {1, "Aa", 0}, // field 10, trimmed
                                                 {1, "Aa", 2},
                                                 {2, "Aa", 0}, // field 26
                                                 {2, "Aa", 0}, // field 27
                                                 {2, "Aa", 1},
                                                 {2, "Aa", 2}}));

    // A record missing the second term is no hit; the first term's occurrences stay.
    setRecord(db, {{5, "Magen und Magen"}, {9, "Galle"}});
    setTerms(s, {"magen", "darm", "galle"});
    s.DATENSATZ_VERGLEICH(db);
    EXPECT_EQ(s.SATZ_TREFFER, 0);
    // In "MAGEN UND MAGEN" the second match starts at 10. "galle" is absent because the missing
    // "darm" ended the loop.
    EXPECT_EQ(table(s), (std::vector<Occurrence>{{1, "magen", 0}, {1, "magen", 10}}));
    EXPECT_EQ(s.FARB_ZAEHLER, 0);

    // The one text of TEXT_VERGLEICH is noted upper-cased, and it is the only print term.
    s.VERGLEICH_TEXT = "galle";
    // Preset to 5 to show that TEXT_VERGLEICH sets the print count back to 1.
    s.DRUCK_BEGRIFF_ZAHL = 5;
    s.TEXT_VERGLEICH(db);
    EXPECT_EQ(s.SATZ_TREFFER, 1);
    EXPECT_EQ(table(s), (std::vector<Occurrence>{{1, "GALLE", 0}}));
    EXPECT_EQ(s.DRUCK_BEGRIFF_ZAHL, 1);
    EXPECT_EQ(s.DRUCK_BEGRIFF[1], "GALLE");
    // Slot 2 still held "darm" from setTerms; TEXT_VERGLEICH clears it.
    EXPECT_EQ(s.SUCH_BEGRIFF[2], "");
}

TEST(RecordMatchingTest, ColouringTableHoldsAtMost300Entries) {
    SearchState s;
    store::Database db;
    s.SEITE2_SUCHE = 1;
    // 350 overlapping single-letter matches in the long text, more than the table holds.
    setRecord(db, {{27, std::string(350, 'x')}});
    setTerms(s, {"X"});
    s.DATENSATZ_VERGLEICH(db);
    ASSERT_EQ(s.FARB_ZAHL, 300);
    // Entries 1 to 299 hold starts 0 to 298. Entry 300 is rewritten by each later match, from 299
    // up to 349.
    for (int i = 1; i <= 299; ++i)
        ASSERT_EQ(s.FARB_START[i], i - 1);
    EXPECT_EQ(s.FARB_START[300], 349); // the last one found
    EXPECT_EQ(s.FARB_BEGRIFF_SEITE2[300], "X");

    // The next record's table holds only its own entries.
    setRecord(db, {{5, "x"}});
    s.DATENSATZ_VERGLEICH(db);
    EXPECT_EQ(s.FARB_ZAHL, 1);
    for (int i = 2; i <= 300; ++i)
        ASSERT_TRUE(s.FARB_BEGRIFF_SEITE1[i].empty() && s.FARB_BEGRIFF_SEITE2[i].empty());
}

// The production test against the test as first written, on random records and terms made of
// few letters in both cases, umlauts, sharp s and blanks, so that terms occur often and
// overlap, and long texts that fill the colouring table.
TEST(RecordMatchingTest, AgreesWithTheTestAsWritten) {
    // A fixed seed makes every failing round repeatable.
    std::mt19937 rng(20261212);
    const std::vector<std::string> wide = {"a", "A", "ä", "Ä", "e", "E", "ö", "Ö", "u", "U",
                                           "ü", "Ü", "ß", "s", "S", " ", "-", "Ÿ", "ÿ"};
    const std::vector<std::string> narrow = {"a", "A", "ä", "Ä", " "};
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto text = [&](const std::vector<std::string>& letters, int length) {
        std::string out;
        for (int i = 0; i < length; ++i)
            out += letters[static_cast<std::size_t>(pick(0, static_cast<int>(letters.size()) - 1))];
        return utf8ToCp1252(out);
    };

    SearchState produktion, geschrieben;
    store::Database dbP, dbG;
    int hits = 0, full = 0;
    for (int round = 0; round < 3000; ++round) {
        // The five-letter alphabet is used in about a quarter of the rounds so that matches and
        // overlaps come often.
        const auto& letters = pick(0, 3) == 0 ? narrow : wide;
        for (int f = 1; f <= 27; ++f) {
            // The long text gets up to 700 bytes, so a one-letter term can fill the 300 entries.
            const int width = f == 27 ? 700 : (f == 26 ? 54 : 40);
            // About a quarter of the fields are empty; the others take 0 up to width letters.
            const std::string t = pick(0, 3) == 0 ? "" : text(letters, pick(0, width));
            dbP.FELD[f] = dbG.FELD[f] = t;
        }
        const int seite2 = pick(0, 1);
        const int causa = pick(0, 1);
        const Pruefung art = static_cast<Pruefung>(pick(0, 2));
        for (SearchState* s : {&produktion, &geschrieben}) {
            s->SEITE2_SUCHE = static_cast<std::int16_t>(seite2);
            s->CAUSA_SUCHE = static_cast<std::int16_t>(causa);
        }
        if (art == Pruefung::Text) {
            produktion.VERGLEICH_TEXT = geschrieben.VERGLEICH_TEXT = text(letters, pick(1, 3));
        } else {
            const int n = pick(1, 4);
            // Slots beyond n are emptied. The upper-case copies are written directly, so both
            // sides get the same prepared terms without BEGRIFFE_VORBEREITEN.
            for (int i = 1; i <= 16; ++i) {
                const std::string b = i <= n ? text(letters, pick(1, 3)) : "";
                produktion.SUCH_BEGRIFF[i] = geschrieben.SUCH_BEGRIFF[i] = b;
                produktion.SUCH_BEGRIFF_GROSS[i] = geschrieben.SUCH_BEGRIFF_GROSS[i] =
                    store::toUpper(b);
            }
            produktion.BEGRIFF_ZAHL = geschrieben.BEGRIFF_ZAHL = static_cast<std::int16_t>(n);
        }

        // The quick search's test first, against the test as written; then the full test after it
        // must find what the test as written finds.
        if (art == Pruefung::Normal) {
            produktion.satzPruefen(dbP);
            const std::int16_t schnell = produktion.SATZ_TREFFER;
            datensatzVergleichAsWritten(geschrieben, dbG, art);
            ASSERT_EQ(schnell, geschrieben.SATZ_TREFFER) << "round " << round << " (quick)";
        }
        runTest(produktion, dbP, art);
        datensatzVergleichAsWritten(geschrieben, dbG, art);

        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(produktion.SATZ_TREFFER, geschrieben.SATZ_TREFFER);
        ASSERT_EQ(produktion.FARB_ZAHL, geschrieben.FARB_ZAHL);
        // The production side must also hand its counter over and restart it after every record.
        ASSERT_EQ(produktion.FARB_ZAEHLER, 0);
        ASSERT_EQ(produktion.FARB_BEGRIFF_SEITE1, geschrieben.FARB_BEGRIFF_SEITE1);
        ASSERT_EQ(produktion.FARB_BEGRIFF_SEITE2, geschrieben.FARB_BEGRIFF_SEITE2);
        // Starts are compared only up to FARB_ZAHL, since entries beyond are never cleared.
        for (int i = 1; i <= produktion.FARB_ZAHL; ++i)
            ASSERT_EQ(produktion.FARB_START[i], geschrieben.FARB_START[i]) << i;
        ASSERT_EQ(produktion.BEGRIFF_GEFUNDEN, geschrieben.BEGRIFF_GEFUNDEN);
        ASSERT_EQ(produktion.LETZTES_FELD, geschrieben.LETZTES_FELD);
        // Field 1 and fields past LETZTES_FELD are not derived again, so they are left out.
        for (int f = 2; f <= produktion.LETZTES_FELD; ++f) {
            ASSERT_EQ(dbP.FELD_GROSS[f], dbG.FELD_GROSS[f]);
            ASSERT_EQ(dbP.FELD_GROSS_LAENGE[f], dbG.FELD_GROSS_LAENGE[f]);
        }
        ASSERT_EQ(produktion.SUCH_BEGRIFF, geschrieben.SUCH_BEGRIFF);
        ASSERT_EQ(produktion.SUCH_BEGRIFF_GROSS, geschrieben.SUCH_BEGRIFF_GROSS);
        ASSERT_EQ(produktion.DRUCK_BEGRIFF_ZAHL, geschrieben.DRUCK_BEGRIFF_ZAHL);
        ASSERT_EQ(produktion.DRUCK_BEGRIFF, geschrieben.DRUCK_BEGRIFF);
        hits += produktion.SATZ_TREFFER;
        full += produktion.FARB_ZAHL == 300 ? 1 : 0;
    }
    // The inputs reach both outcomes and the table's cap.
    EXPECT_GT(hits, 300);
    EXPECT_LT(hits, 2700);
    EXPECT_GT(full, 10);
}
