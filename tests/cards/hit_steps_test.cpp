// The hit and note-list buttons of the record card on a temporary database: stepping the hit
// history back and forward and searching on from its end, the note-list messages and colours,
// and the removal from the note list with every column.
#include "cards/card_protocol.hpp"
#include "cards/hit_steps.hpp"
#include "settings/settings.hpp"
#include "store/text.hpp"
#include "support/search_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velorin;
using store::Karte;

namespace {

class Seitenfarben : public cards::KartenseitenFenster {
  public:
    void merkFarbenSetzen(const cards::MerkFarben& f) override { farben = f; }
    cards::MerkFarben farben{};
};

// Drugs "Droge 2" .. "Droge 17" in records 2 to 17; records 5, 9, 14 and 16 hold the term.
struct Treffer : test::SearchFixture {
    test::Protokoll fenster;
    Seitenfarben seite1, seite2;
    settings::Options optionen;
    cards::RecordCardState karte;
    cards::Trefferkontext u{common,  db,      store,  state,  run,
                            fenster, hitCard, seite1, seite2, fenster};

    Treffer() {
        openSet(0, store::kDrogen);
        for (int n = 2; n <= 17; ++n) {
            const bool treffer = n == 5 || n == 9 || n == 14 || n == 16;
            saveRecord({{1, "Droge " + std::to_string(n)}, {2, treffer ? "Blüte" : "Wurzel"}});
        }
        state.SUCH_BEGRIFF[1] = "bl\xFCte";
        state.BEGRIFFE_VORBEREITEN();
    }

    std::string gezeigt() const { return store::trimBlanks(db.FELD[1]); }
    // A record read onto the card as a hit shows it.
    void zeigen(const char* name, const char* feld3 = "") {
        db.FELD[1] = name;
        db.FELD[3] = feld3;
    }
};

} // namespace

TEST_F(Treffer, StepsBackAndForthThroughTheHistoryAndSearchesOnFromItsEnd) {
    ASSERT_EQ(db.SATZ_ZAHL, 17);
    state.TREFFER_LISTE[1] = 5;
    state.TREFFER_LISTE[2] = 9;
    state.TREFFER_LISTE[3] = 14;
    state.TREFFER_POS = state.TREFFER_ENDE = 3;
    state.START_SATZ = 15;
    db.SUCH_MODUS = 1;

    cards::TREFFER_ZURUECK(Karte::Seite1, u);
    EXPECT_EQ(gezeigt(), "Droge 9");
    EXPECT_EQ(state.START_SATZ, 14);
    EXPECT_EQ(hitCard.fortschritt, 9);
    EXPECT_EQ(fenster.log.front(), "seitenfotoVerbergen 4"); // the other page's photo first
    cards::TREFFER_ZURUECK(Karte::Seite2, u);
    EXPECT_EQ(gezeigt(), "Droge 5");
    EXPECT_EQ(fenster.log.back(), "Fokus Langtext");
    cards::TREFFER_ZURUECK(Karte::Seite1, u); // the first hit: nothing further
    EXPECT_EQ(gezeigt(), "Droge 5");
    EXPECT_EQ(state.TREFFER_POS, 1);
    EXPECT_FALSE(common.beschaeftigt());

    cards::WEITER(Karte::Seite1, u);
    EXPECT_EQ(gezeigt(), "Droge 9");
    cards::WEITER(Karte::Seite1, u);
    EXPECT_EQ(gezeigt(), "Droge 14");
    EXPECT_EQ(state.TREFFER_ENDE, 3); // no search yet
    EXPECT_EQ(state.START_SATZ, 15);
    EXPECT_FALSE(hitCard.blau().empty()); // the search words coloured

    cards::WEITER(Karte::Seite1, u); // from the last stored hit the search goes on at 15
    EXPECT_EQ(gezeigt(), "Droge 16");
    EXPECT_EQ(state.TREFFER_POS, 4);
    EXPECT_EQ(state.TREFFER_LISTE[4], 16);
    EXPECT_EQ(fenster.log.back(), "Fokus Name 3");
    EXPECT_FALSE(common.beschaeftigt());
}

// The card steps in its own files while the search's hits are record numbers of the drugs: a
// quick search there leaves hits 5, 9, 14 and 16 and goes on at 17. The card shows a recipe of
// "Rezept 2" .. "Rezept 5" (record 3 holds the term) with the recipes in force, as with the
// search screen closed. The step searches on behind the card's record and, with no further
// hit, shows that record again; it never shows or binds a slot the recipes do not hold.
TEST_F(Treffer, ACardShowingOtherFilesStepsFromItsOwnRecord) {
    openSet(0, store::kRezepturen);
    for (int n = 2; n <= 5; ++n)
        saveRecord({{1, "Rezept " + std::to_string(n)}, {2, n == 3 ? "Blüte" : "Wurzel"}});
    const std::string rezepte = db.DATEN_DATEI;

    struct Fall {
        const char* was;
        std::int16_t gezeigt;  // the recipe on the card
        std::int16_t position; // where the drugs' history stands (of 4 hits)
        bool weiter;           // "&Weiter >>", else "<< &Zurück"
        std::int16_t erwartet; // the recipe the card shows after the step
    };
    const Fall faelle[] = {
        {"Weiter after the drugs' last hit", 2, 4, true, 3},
        {"Weiter, no hit behind the card's record", 4, 4, true, 4},
        {"Weiter with drug hits stored ahead", 4, 1, true, 4},
        {"Zurück through the drugs' hits", 5, 4, false, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        open(store::kDrogen);
        suchen({"Blüte"}, true);
        ASSERT_EQ(state.START_SATZ, 17);
        ASSERT_EQ(state.TREFFER_ENDE, 4);
        state.TREFFER_POS = f.position;
        open(store::kRezepturen);
        ASSERT_EQ(db.SATZ_ZAHL, 5);
        db.SATZ_NR = f.gezeigt;
        ASSERT_TRUE(store.DATENSATZ_LESEN_ZEIGEN());
        db.SUCH_MODUS = 1;
        if (f.weiter)
            cards::WEITER(Karte::Seite1, u);
        else
            cards::TREFFER_ZURUECK(Karte::Seite1, u);
        const std::string name = "Rezept " + std::to_string(f.erwartet);
        EXPECT_EQ(gezeigt(), name);
        EXPECT_EQ(store::trimBlanks(db.datensatzkarte.feld(1)), name);
        EXPECT_EQ(db.datensatzkarte.satzNr(), f.erwartet);
        EXPECT_EQ(db.datensatzkarte.datenDatei(), rezepte);
        EXPECT_FALSE(common.beschaeftigt());
    }
}

TEST_F(Treffer, TheLastOfTwoThousandHitsIsOverwrittenAndStepsBackTo1999) {
    search::Verlauf v = state.verlauf(db);
    v.TREFFER_LISTE[1] = 2;
    v.TREFFER_LISTE[1999] = 10;
    v.TREFFER_POS = v.TREFFER_ENDE = 1999;
    v.trefferSpeichern(12);
    v.trefferSpeichern(13); // replaces entry 2000
    EXPECT_EQ(state.TREFFER_POS, 2000);
    EXPECT_EQ(state.TREFFER_LISTE[2000], 13);
    cards::TREFFER_ZURUECK(Karte::Seite1, u);
    EXPECT_EQ(state.TREFFER_POS, 1999);
    EXPECT_EQ(gezeigt(), "Droge 10");
}

TEST_F(Treffer, NoteListMessagesAndColours) {
    db.DB_ART = store::kRezepturen;
    zeigen("Arnica ");
    cards::MERKEN(Karte::Seite1, u, karte, optionen);
    cards::MERKEN(Karte::Seite1, u, karte, optionen);
    cards::VERGESSEN(Karte::Seite2, u, karte, optionen);
    cards::VERGESSEN(Karte::Seite2, u, karte, optionen);
    const std::vector<std::pair<std::string, int>> erwartet = {
        {"Arnica wurde erneut zur Merkliste hinzugefügt", 48},
        {"Arnica wurde bereits in die Merkliste aufgenommen", 0},
        {"Arnica wurde aus der Merkliste entfernt", 48},
        {"Arnica ist bereits aus der Merkliste entfernt worden", 0}};
    ASSERT_EQ(services.messages.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(services.messages[i].text, erwartet[i].first);
        EXPECT_EQ(services.messages[i].style, erwartet[i].second);
    }
    EXPECT_EQ(seite1.farben, cards::merkFarben(1));
    EXPECT_EQ(seite2.farben, cards::merkFarben(0));
    EXPECT_EQ(hitCard.text27, "0");
    EXPECT_EQ(hitCard.text27Farbe, cards::merkFarben(0).Text27);
    EXPECT_EQ(state.MERKLISTE_ANZAHL, 0);
    EXPECT_EQ(fenster.blasenAus, 4); // the bubble hidden before every message
    EXPECT_FALSE(common.beschaeftigt());
}

TEST_F(Treffer, AFullListTakesNothingAndSaysSo) {
    db.DB_ART = store::kRezepturen;
    zeigen("Arnica");
    state.MERKLISTE_ANZAHL = search::kMerklisteMax;
    cards::MERKEN(Karte::Seite1, u, karte, optionen);
    EXPECT_EQ(services.texts().back(), "Die Merkliste ist voll: Arnica wurde nicht aufgenommen");
    EXPECT_EQ(services.messages.back().style, 48);
    EXPECT_EQ(state.MERKLISTE_ANZAHL, search::kMerklisteMax);
    EXPECT_EQ(state.IN_MERKLISTE, 0);
    EXPECT_EQ(seite1.farben, cards::MerkFarben{}); // colours untouched
}

TEST_F(Treffer, ADrugInLatinModeIsNamedByField3OrElseByField1) {
    optionen.SPRACHE_DROGEN = 1;
    db.NAMEN_SPRACHE = 0;
    zeigen("Kamille", "Matricariae flos");
    cards::MERK_NAME_SETZEN(db, optionen, karte);
    EXPECT_EQ(db.NAMEN_SPRACHE, 1); // the set's stored language
    EXPECT_EQ(karte.MERK_NAME, "Matricariae flos");
    zeigen("Kamille", "  ");
    cards::MERK_NAME_SETZEN(db, optionen, karte);
    EXPECT_EQ(karte.MERK_NAME, "Kamille");
}

// The page switch clears the abort flag first; while busy (a search run yielding) it beeps
// and does nothing else. Otherwise it runs holding the busy flag and gives it back.
TEST_F(Treffer, ThePageSwitchTestsBusyFirstAndHoldsTheFlagWhileItRuns) {
    struct Fenster : test::Protokoll {
        explicit Fenster(const store::Common& common) : common(common) {}
        void zeigen(cards::Fenster f) override {
            beimZeigenBeschaeftigt.push_back(common.beschaeftigt());
            Protokoll::zeigen(f);
        }
        const store::Common& common;
        std::vector<bool> beimZeigenBeschaeftigt;
    } f(common);
    cards::Trefferkontext v{common, db, store, state, run, f, hitCard, seite1, seite2, f};
    f.offen = {int(cards::Fenster::Picker)};

    {
        const store::BusyHold busy(common);
        common.ESC_ABBRUCH = 1;
        cards::SEITE_WECHSELN(Karte::Seite2, v);
        EXPECT_EQ(services.beeps, 1);
        EXPECT_TRUE(f.log.empty());
        EXPECT_EQ(common.ESC_ABBRUCH, 0);
        EXPECT_TRUE(common.beschaeftigt()); // the run's flag stays
    }
    common.ESC_ABBRUCH = 1;
    cards::SEITE_WECHSELN(Karte::Seite2, v);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"verbergen 2", "zeigen 4"}));
    EXPECT_EQ(f.beimZeigenBeschaeftigt, std::vector<bool>{true});
    EXPECT_EQ(common.ESC_ABBRUCH, 0);
    EXPECT_FALSE(common.beschaeftigt());
}

namespace {

// The note list of the names, each column marked with the name; amounts 1, 2, ...
void fuellen(search::SearchState& s, const std::vector<std::string>& namen) {
    s.MERKLISTE_ANZAHL = 0;
    for (const std::string& n : namen) {
        s.MERKLISTE_ANHAENGEN(n, "f2 " + n, "lat " + n, "en " + n);
        const std::size_t i = static_cast<std::size_t>(s.MERKLISTE_ANZAHL);
        s.LISTE_MENGE[i] = static_cast<std::int64_t>(i);
        s.LISTE_ZEILE1[i] = "z1 " + n;
        s.LISTE_ZEILE2[i] = "z2 " + n;
    }
}

} // namespace

TEST(MerklisteEntfernen, RemovesTheFirstMatchAndMovesEveryColumn) {
    struct Fall {
        std::vector<std::string> liste;
        std::int16_t dbArt, sprache;
        const char *feld1, *feld3;
        std::vector<std::string> bleibt;
        std::vector<std::int64_t> mengen;
    };
    const Fall faelle[] = {
        {{"A", "B", "C", "D", "E"}, 2, 0, "C", "", {"A", "B", "D", "E"}, {1, 2, 4, 5}},
        {{"A", "B", "A", "C"}, 2, 0, "A", "", {"B", "A", "C"}, {2, 3, 4}},
        // A drug in name language 1 is matched by field 3.
        {{"A", "B", "C"}, 1, 1, "x", "lat B", {"A", "C"}, {1, 3}},
        {{"A", "B"}, 2, 0, "Z", "", {"A", "B"}, {1, 2}},
    };
    for (const Fall& f : faelle) {
        search::SearchState s;
        store::Database db;
        fuellen(s, f.liste);
        db.DB_ART = f.dbArt;
        db.NAMEN_SPRACHE = f.sprache;
        db.FELD[1] = f.feld1;
        db.FELD[3] = f.feld3;
        cards::MERKLISTE_ENTFERNEN(s, db);
        ASSERT_EQ(s.MERKLISTE_ANZAHL, static_cast<int>(f.bleibt.size())) << f.feld1;
        for (std::size_t k = 0; k < f.bleibt.size(); ++k) {
            const std::size_t i = k + 1;
            const std::string& n = f.bleibt[k];
            EXPECT_EQ(s.LISTE_NAME1[i] + "|" + s.LISTE_FELD2[i] + "|" + s.LISTE_NAME3[i] + "|" +
                          s.LISTE_ENERGETIK[i] + "|" + s.LISTE_ZEILE1[i] + "|" + s.LISTE_ZEILE2[i],
                      n + "|f2 " + n + "|lat " + n + "|en " + n + "|z1 " + n + "|z2 " + n);
            EXPECT_EQ(s.LISTE_MENGE[i], f.mengen[k]);
        }
        const std::size_t frei = f.bleibt.size() + 1;
        if (f.bleibt.size() < f.liste.size()) {
            EXPECT_EQ(s.LISTE_NAME1[frei] + s.LISTE_ZEILE2[frei], "");
            EXPECT_EQ(s.LISTE_MENGE[frei], 0);
        }
    }
}
