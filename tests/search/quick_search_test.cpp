// A quick search finds each term only up to its first occurrence in a record and colours only
// the record it shows at the end: its result list, hit history and counts must be those of the
// full record test, which notes every occurrence. Checked over the demo library and over a
// generated database of full size.
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "support/search_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace velorin;

namespace {

// What a quick search leaves: the result list, the hit history and the start record.
struct Ergebnis {
    std::vector<std::string> liste;
    std::vector<int> verlauf;
    int ende = 0;
    int start = 0;

    bool operator==(const Ergebnis&) const = default;
};

struct QuickSearchTest : test::SearchFixture {
    void terme(const std::vector<std::string>& begriffe) {
        for (int i = 1; i <= search::BEGRIFF_SLOTS; ++i)
            state.SUCH_BEGRIFF[i].clear();
        for (std::size_t i = 0; i < begriffe.size(); ++i)
            state.SUCH_BEGRIFF[i + 1] = store::utf8ToCp1252(begriffe[i]);
    }

    // The reference: every record read and put through the full record test, the hits
    // listed and stored as a quick search lists and stores them. When the list is extended,
    // a record whose index name is listed is passed over. Runs outside a search run, so the
    // list tests walk the list.
    Ergebnis erwartet() {
        state.neueSuche(clock);
        const store::RandomAccessFile datei(db.DATEN_DATEI, store::SATZ_LAENGE,
                                            store::RandomAccessFile::Mode::Read);
        search::Verlauf v = state.verlauf(db);
        for (int n = search::kErsterSatz; n <= db.SATZ_ZAHL; ++n) {
            db.SATZ_NR = static_cast<std::int16_t>(n);
            if (state.LISTE_ERGAENZEN == 1 && state.MERKLISTE_NAME_PRUF(db) == 1) continue;
            EXPECT_TRUE(store.DATENSATZ_LESEN(datei));
            state.satzVergleich(db);
            if (state.SATZ_TREFFER != 1) continue;
            v.trefferSpeichern(db.SATZ_NR);
            if (state.MERKLISTE_PRUF(db) == 0) state.MERKLISTE_ANHAENGEN(db);
        }
        return ergebnis();
    }

    Ergebnis suchen() {
        state.SCHNELLSUCHE = 1;
        state.neueSuche(clock);
        EXPECT_TRUE(run.SUCHLAUF());
        return ergebnis();
    }

    Ergebnis ergebnis() {
        const search::Verlauf v = state.verlauf(db);
        Ergebnis e;
        for (int i = 1; i <= state.MERKLISTE_ANZAHL; ++i)
            e.liste.push_back(state.LISTE_NAME1[static_cast<std::size_t>(i)]);
        e.verlauf.assign(v.TREFFER_LISTE.begin() + 1, v.TREFFER_LISTE.begin() + 1 + v.TREFFER_ENDE);
        e.ende = v.TREFFER_ENDE;
        e.start = v.START_SATZ;
        return e;
    }

    // 2999 PHYTO drugs under 2500 names (some names twice), fields 2 to 26 filled from a
    // small vocabulary in mixed case, the long text 2 to 20 KB, opened. The terms are its
    // words, each missing from some records, some standing only in the Causa fields or on
    // page 2.
    void grosseDatenbank() {
        worte = {"Kamille", "Entzündung", "Magen",   "Tee",     "Blüte", "Wurzel", "Öl",
                 "bitter",  "Schmerz",    "Husten",  "Haut",    "Salbe", "Krampf", "Galle",
                 "Leber",   "Niere",      "Aufguss", "täglich", "Kraut", "Rinde"};
        {
            store::RandomAccessFile daten(db.DATEN_DATEI, store::SATZ_LAENGE,
                                          store::RandomAccessFile::Mode::Create);
            store::RandomAccessFile index(db.INDEX_DATEI, store::INDEX_SATZ_LAENGE,
                                          store::RandomAccessFile::Mode::Create);
            daten.writeCount(store::MAX_SATZ_NR);
            index.writeCount(store::MAX_SATZ_NR);
            std::mt19937 rng(46);
            auto zufall = [&rng](std::size_t bis) {
                return std::uniform_int_distribution<std::size_t>(0, bis - 1)(rng);
            };
            for (int n = 2; n <= store::MAX_SATZ_NR; ++n) {
                store::Felder feld;
                feld[1] = "Droge " + std::to_string(n % 2500);
                for (int f = 2; f <= 26; ++f) {
                    const std::size_t breite = store::bibFeld(f).width;
                    while (feld[f].size() + 12 < breite) {
                        std::string w = store::utf8ToCp1252(worte[zufall(worte.size())]);
                        if (zufall(3) == 0) w = store::toUpper(w);
                        if (zufall(9) == 0) continue; // some fields stay short
                        feld[f] += w + " ";
                    }
                }
                const std::size_t lang = 2000 + zufall(18000);
                while (feld[27].size() + 12 < lang)
                    feld[27] += store::utf8ToCp1252(worte[zufall(worte.size())]) + ", ";
                // Words only in the long text and only in the Causa field 6.
                if (zufall(4) != 0) feld[27] += "Zimt";
                if (zufall(4) != 0) feld[6] = "Anis";
                for (int k = 1; k <= store::BIB_FELDER; ++k)
                    feld[k] = store::padRight(feld[k], store::bibFeld(k).width);
                daten.writeText(n, store::bibSatzBilden(feld, "14.03.25 VELOR-HP"));
                index.writeText(n, store::bibSchluessel(feld));
            }
        }
        open(store::kDrogen);
    }

    std::vector<std::string> worte;

    // Each term set with page 2 and the Causa fields searched and not: the quick search gives
    // what the full test gives, and the card shows its last hit coloured as before.
    void vergleichen(const std::vector<std::vector<std::string>>& termSaetze) {
        for (const auto& begriffe : termSaetze) {
            for (const int seite2 : {0, 1}) {
                for (const int causa : {0, 1}) {
                    SCOPED_TRACE(begriffe.front() + " seite2 " + std::to_string(seite2) +
                                 " causa " + std::to_string(causa));
                    state.SEITE2_SUCHE = static_cast<std::int16_t>(seite2);
                    state.CAUSA_SUCHE = static_cast<std::int16_t>(causa);
                    terme(begriffe);
                    const Ergebnis soll = erwartet();
                    terme(begriffe);
                    const Ergebnis ist = suchen();
                    EXPECT_EQ(ist, soll);
                    if (soll.liste.empty()) continue;
                    // The record shown at the end is coloured from a full test.
                    EXPECT_EQ(db.SATZ_NR, soll.start - 1);
                    const std::int16_t farben = state.FARB_ZAHL;
                    state.satzVergleich(db);
                    EXPECT_EQ(farben, state.FARB_ZAHL);
                    EXPECT_GT(farben, 0);
                }
            }
        }
    }
};

// Sixteen single letters: nearly every record holds all of them.
const std::vector<std::string> kBuchstaben = {"e", "n", "i", "r", "s", "t", "a", "h",
                                              "u", "l", "c", "g", "m", "k", "d", "b"};

TEST_F(QuickSearchTest, DemoLibraryGivesTheSameResultsAsTheFullTest) {
    ASSERT_NO_FATAL_FAILURE(demoBibliothek());
    for (const test::DemoDatenbank& d : test::kDemoDatenbanken) {
        SCOPED_TRACE("set " + std::to_string(d.seite) + " kind " + std::to_string(d.dbArt));
        demoOeffnen(d);
        ASSERT_GT(db.SATZ_ZAHL, 2);
        vergleichen({kBuchstaben, {"tee", "e", "blüte"}, {"ä"}, {"ung", "en", "er", "kein"}});
    }
}

TEST_F(QuickSearchTest, FullSizeDatabaseGivesTheSameResultsAsTheFullTest) {
    grosseDatenbank();
    ASSERT_EQ(db.SATZ_ZAHL, store::MAX_SATZ_NR);
    std::vector<std::string> alle(worte.begin(), worte.begin() + 16);
    vergleichen({kBuchstaben, alle, {"zimt", "kamille"}, {"anis", "öl", "galle"}});
    // The sixteen letters match every record: the list stops at 2000 names, the history
    // keeps overwriting its last position.
    state.SEITE2_SUCHE = 0;
    state.CAUSA_SUCHE = 0;
    terme(kBuchstaben);
    const Ergebnis ist = suchen();
    EXPECT_EQ(ist.liste.size(), 2000u);
    EXPECT_EQ(ist.ende, 2000);
    EXPECT_EQ(ist.verlauf.back(), store::MAX_SATZ_NR);
}

// Searches in a row that extend the list, with the list edited between them as the card and
// recipe commands edit it (entries removed, one renamed): each gives what the reference gives
// from the same state, so no run takes a name for listed that the list no longer holds, or
// misses one appended in the run before.
TEST_F(QuickSearchTest, SearchesInARowGiveWhatTheReferenceGivesFromTheSameList) {
    grosseDatenbank();
    state.SEITE2_SUCHE = 1;
    state.CAUSA_SUCHE = 1;
    const auto vergleich = [this](const std::vector<std::string>& begriffe) {
        const search::SearchState vorher = state;
        terme(begriffe);
        const Ergebnis soll = erwartet();
        state = vorher;
        terme(begriffe);
        EXPECT_EQ(suchen(), soll);
        return soll;
    };
    state.LISTE_ERGAENZEN = 0;
    vergleich({"anis"});
    const int anzahl = state.MERKLISTE_ANZAHL;
    ASSERT_GT(anzahl, 1500);

    // The first 500 entries removed, the others moved up; entry 700 renamed.
    const std::string entfernt = store::trimBlanks(state.LISTE_NAME1[1]);
    const std::string umbenannt = store::trimBlanks(state.LISTE_NAME1[700]);
    for (int i = 1; i <= anzahl - 500; ++i) {
        state.LISTE_NAME1[i] = state.LISTE_NAME1[i + 500];
        state.LISTE_NAME3[i] = state.LISTE_NAME3[i + 500];
    }
    state.MERKLISTE_ANZAHL = static_cast<std::int16_t>(anzahl - 500);
    state.LISTE_NAME1[200] = "Anderer Name";
    state.LISTE_ERGAENZEN = 1;
    // The same search again: what it lists are the removed entries and the renamed one.
    const Ergebnis zweite = vergleich({"anis"});
    const auto gelistet = [&zweite](const std::string& name) {
        return std::count_if(
                   zweite.liste.begin(), zweite.liste.end(),
                   [&name](const std::string& n) { return store::trimBlanks(n) == name; }) == 1;
    };
    EXPECT_TRUE(gelistet(entfernt));
    EXPECT_TRUE(gelistet(umbenannt));

    EXPECT_EQ(zweite.liste.size(), static_cast<std::size_t>(anzahl + 1));

    // Extended again, then a new list.
    vergleich({"zimt", "öl"});
    state.LISTE_ERGAENZEN = 0;
    vergleich({"anis", "tee"});
}

} // namespace
