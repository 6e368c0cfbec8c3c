#include "search/search_texts.hpp"
#include "store/colours.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "support/search_fixture.hpp"
#include "support/sparse_clock.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace velorin;
using search::FarbSpanne;
using store::DbSet;
using store::Karte;
using test::SearchFixture;

namespace {

using store::kBlau;

const std::string kPhytoSchnellEnde =
    "Schnellsuche innerhalb der PHYTO-Drogen-Datenbank beendet - Rezep-\n\r"
    "turvorschlag bzw. Drogenliste unter VOLLTEXT-SUCHE PHYTO [Bearbeiten]";
const std::string kPhytoEnde = "Suche innerhalb der PHYTO-Drogen-Datenbank beendet - keine "
                               "weiteren Übereinstimmungen gefunden";
const std::string kPhytoErfolglos = "Suche innerhalb der PHYTO-Drogen-Datenbank war erfolglos - "
                                    "keine Übereinstimmungen gefunden";

// PHYTO drugs: four records mention an inflammation, two of them under the same name, one is
// delete-marked; the name and the Causa field 6 are not searched.
struct RunTest : SearchFixture {
    RunTest() {
        saveRecord({{1, "Kamille"}, {3, "Matricaria"}, {5, "warm"}, {10, "Entzündung im Magen"}});
        saveRecord({{1, "Salbei"}, {12, "Halsentzündung"}});
        saveRecord({{1, "Kamille"}, {14, "entzündlich"}});
        saveRecord({{1, "Entzündungskraut"}, {6, "Entzündung"}, {8, "Blähungen"}});
        saveRecord({{1, "*Melisse"}, {9, "ENTZÜNDUNG"}});
        services.messages.clear();
    }

    std::vector<int> history() const {
        return {state.TREFFER_LISTE.begin() + 1,
                state.TREFFER_LISTE.begin() + 1 + state.TREFFER_ENDE};
    }
};

} // namespace

TEST(SearchTextsTest, StatusLineAndEndMessagesByKindAndSet) {
    struct Row {
        std::int16_t dbArt;
        DbSet set;
        const char* status;
        const char* datenbank; // as the end messages name it
    };
    const std::vector<Row> rows = {
        {1, DbSet::Phyto, "PHYTO-Drogen", "PHYTO-Drogen"},
        {1, DbSet::Hom, "HOM-Einzelmittel", "HOM-Einzelmittel"},
        {1, DbSet::Ayurveda, "AYURVEDA-Drogen", "AYURVEDA-Drogen"},
        {1, DbSet::Tcm, "TCM-Drogen", "TCM-Drogen"},
        {1, DbSet::Nutrimente, "NUTRIMENTE", "NUTRIMENTE"},
        {1, DbSet::TcmBesideNutrimente, "TCM-Drogen", "TCM-Drogen"},
        {2, DbSet::Phyto, "PHYTO-Rezepturen", "REZEPTUR"},
        {2, DbSet::Hom, "HOM-Komplexmittel", "HOM-Komplexmittel"},
        {2, DbSet::Ayurveda, "Rezepturen", "REZEPTUR"},
        {2, DbSet::Tcm, "TCM-Rezepturen", "TCM-Rezeptur"},
        {2, DbSet::Nutrimente, "TCM-Rezepturen", "TCM-Rezeptur"},
        {2, DbSet::TcmBesideNutrimente, "TCM-Rezepturen", "TCM-Rezeptur"},
        {3, DbSet::Phyto, "Arzneimittel", "Arzneimittel"},
        {3, DbSet::Tcm, "Arzneimittel", "Arzneimittel"},
    };
    for (const auto& r : rows) {
        const std::string s = r.status;
        const std::string d = r.datenbank;
        EXPECT_EQ(search::suchStatusText(r.dbArt, r.set, 0, 7), s + " - Suche aktiv");
        EXPECT_EQ(search::suchStatusText(r.dbArt, r.set, 1, 7),
                  s + " - Repertorisation aktiv - Lauf  7");
        const std::string ende = "Suche innerhalb der " + d +
                                 "-Datenbank beendet - keine weiteren Übereinstimmungen gefunden";
        EXPECT_EQ(search::suchEndeMeldung(r.dbArt, r.set, 0), ende);
        if (r.dbArt != 1) {
            EXPECT_EQ(search::suchEndeMeldung(r.dbArt, r.set, 1), ende);
        }
        EXPECT_EQ(search::suchErfolglosMeldung(r.dbArt, r.set),
                  "Suche innerhalb der " + d +
                      "-Datenbank war erfolglos - keine Übereinstimmungen gefunden");
    }

    // Quick search over drugs: two halves joined by LF, CR; the blanks are part of the text.
    const std::vector<std::pair<DbSet, std::string>> schnell = {
        {DbSet::Phyto, kPhytoSchnellEnde},
        {DbSet::Hom,
         "Schnellsuche innerhalb der HOM-Einzelmittel-Datenbank beendet  -  Rezeptur-\n\r"
         "vorschlag bzw. Liste der Einzelmittel unter VOLLTEXT-SUCHE HOM [Bearbeiten]"},
        {DbSet::Ayurveda,
         "Schnellsuche innerhalb der AYURVEDA-Drogen-Datenbank beendet - Rezep-\n\r"
         "turvorschlag bzw. Drogenliste unter VOLLTEXT-SUCHE  [Bearbeiten]"},
        {DbSet::Tcm, "Schnellsuche innerhalb der TCM-Drogen-Datenbank beendet  -  Rezeptur-\n\r"
                     "vorschlag bzw. Drogenliste unter VOLLTEXT-SUCHE [Bearbeiten]"},
        {DbSet::Nutrimente, "Schnellsuche innerhalb der NUTRIMENTE-Datenbank beendet - Rezep-\n\r"
                            "turvorschlag bzw. Drogenliste unter VOLLTEXT-SUCHE  [Bearbeiten]"},
    };
    for (const auto& [set, text] : schnell)
        EXPECT_EQ(search::suchEndeMeldung(1, set, 1), text);

    EXPECT_EQ(search::suchAbbruchMeldung(0, 4), "Suche wurde mit ESC abgebrochen");
    EXPECT_EQ(search::suchAbbruchMeldung(1, 12),
              "Repertorisation - Lauf  12  wurde mit ESC abgebrochen");
}

TEST_F(RunTest, QuickSearchCollectsEveryHit) {
    suchen({"entzünd"}, true);

    EXPECT_EQ(history(), (std::vector<int>{2, 3, 4, 6}));
    EXPECT_EQ(state.START_SATZ, 7);
    // A second record of a listed name is not listed again; the deleted record is.
    ASSERT_EQ(state.MERKLISTE_ANZAHL, 3);
    EXPECT_EQ(name(1), "Kamille");
    EXPECT_EQ(name(2), "Salbei");
    EXPECT_EQ(name(3), "*Melisse");
    EXPECT_EQ(state.LISTE_NAME3[1], "Matricaria");
    EXPECT_EQ(state.LISTE_ENERGETIK[1], "warm");
    EXPECT_EQ(hitCard.text27, "3");
    EXPECT_EQ(hitCard.text27Farbe, 0xC0FFC0u);

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kPhytoSchnellEnde);
    EXPECT_EQ(services.messages[0].style, 48);
    EXPECT_EQ(services.messages[0].title, " Velorin");
    // Quick search is one-shot once it left entries.
    EXPECT_EQ(state.SCHNELLSUCHE, 0);
    EXPECT_EQ(screen.command2, "&Suchen");
    EXPECT_EQ(screen.command6, "&Schnellsuche");
    EXPECT_EQ(windows.merklisteGezeigt, 0);
    EXPECT_EQ(state.SUCHE_ERFOLGLOS, 0);

    // The card shows the last hit again, its occurrence coloured.
    EXPECT_TRUE(hitCard.form3);
    EXPECT_FALSE(windows.form7);
    EXPECT_EQ(db.SATZ_NR, 6);
    EXPECT_EQ(db.SATZNR_AYUR, 6);
    EXPECT_EQ(card.form3[1], "*Melisse");
    EXPECT_EQ(hitCard.fortschritt, 6);
    EXPECT_EQ(hitCard.blau(), (std::vector<FarbSpanne>{{Karte::Seite1, 9, 0, 7, kBlau}}));

    EXPECT_EQ(screen.statusTexte.front(), "PHYTO-Drogen - Suche aktiv");
    EXPECT_EQ(screen.status, "");
    EXPECT_FALSE(screen.statusFett);
    EXPECT_EQ(screen.statusFarbe, 0x800000u);
    EXPECT_EQ(screen.fortschrittMax, 6);
    EXPECT_EQ(state.DRUCK_BEGRIFF_ZAHL, 1);
    EXPECT_EQ(state.DRUCK_BEGRIFF[1], store::utf8ToCp1252("ENTZÜND"));
    EXPECT_FALSE(common.beschaeftigt());
}

TEST_F(RunTest, StepSearchStopsAtEachHitAndGoesOnBehindIt) {
    struct Step {
        int satz;
        int liste;
        int feld;
        int start; // of the occurrence in that field
    };
    bool firstRun = true;
    for (const Step& step :
         {Step{2, 1, 10, 0}, Step{3, 2, 12, 4}, Step{4, 2, 14, 0}, Step{6, 3, 9, 0}}) {
        if (firstRun) {
            suchen({"entzünd"}, false);
            firstRun = false;
        } else {
            run.SUCHLAUF(); // the card's next-hit button
        }
        SCOPED_TRACE("record " + std::to_string(step.satz));
        EXPECT_EQ(state.SATZ_TREFFER, 1);
        EXPECT_EQ(db.SATZ_NR, step.satz);
        EXPECT_EQ(state.MERKLISTE_ANZAHL, step.liste);
        EXPECT_EQ(state.TREFFER_LISTE[state.TREFFER_POS], step.satz);
        EXPECT_EQ(state.TREFFER_ENDE, state.TREFFER_POS);
        EXPECT_EQ(state.START_SATZ, step.satz + 1);
        EXPECT_EQ(card.form3[step.feld].empty(), false);
        EXPECT_EQ(hitCard.text27, std::to_string(step.liste));
        EXPECT_EQ(hitCard.blau(), (std::vector<FarbSpanne>{{Karte::Seite1, step.feld,
                                                            std::size_t(step.start), 7, kBlau}}));
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(screen.status, "");
    }
    EXPECT_EQ(history(), (std::vector<int>{2, 3, 4, 6}));
    EXPECT_TRUE(hitCard.form3);
    EXPECT_EQ(hitCard.box1Fokusse, 1); // only when no card page was showing
    EXPECT_EQ(card.fotoKnopf, 4);
    EXPECT_EQ(state.SCHNELLSUCHE, 0);

    // No further hit: the last hit is shown again, with the end message; a run started
    // behind the last record ends at once the same way.
    for (int i = 0; i < 2; ++i) {
        run.SUCHLAUF();
        EXPECT_EQ(db.SATZ_NR, 6);
        EXPECT_EQ(card.form3[1], "*Melisse");
        EXPECT_EQ(state.START_SATZ, 7);
        EXPECT_EQ(state.TREFFER_ENDE, 4);
    }
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kPhytoEnde, kPhytoEnde}));
    EXPECT_EQ(windows.merklisteGezeigt, 0);
}

// A side's hits and position are record numbers of the files its last run searched: a run of
// that side in other files (a search going on after the card switched its set) starts them
// afresh from their first record, and with no further hit shows a record they hold.
TEST_F(RunTest, ARunInOtherFilesStartsFromTheirFirstRecord) {
    suchen({"entzünd"}, true); // the drugs' hits 2, 3, 4 and 6; goes on at 7
    ASSERT_EQ(state.START_SATZ, 7);
    openSet(0, store::kRezepturen);
    saveRecord({{1, "Tee"}, {10, "Entzündung"}});
    saveRecord({{1, "Pulver"}});
    services.messages.clear();
    state.SCHNELLSUCHE = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "the hit" : "no further hit");
        run.SUCHLAUF();
        EXPECT_EQ(db.SATZ_NR, 2);
        EXPECT_EQ(db.datensatzkarte.satzNr(), 2);
        EXPECT_EQ(store::trimBlanks(db.datensatzkarte.feld(1)), "Tee");
        EXPECT_EQ(history(), std::vector<int>{2});
        EXPECT_EQ(state.START_SATZ, 3);
    }
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Suche innerhalb der REZEPTUR-Datenbank beendet - keine "
                                       "weiteren Übereinstimmungen gefunden"});
}

// Field 26 ends a record's first 1904 bytes, which a run without page 2 reads alone: a hit
// whose synonyms fill the field to its last byte shows them whole; with page 2 the term is
// found there too, up to that byte.
TEST_F(RunTest, SynonymsFillingTheirFieldToTheLastByteAreShownAndSearchedWhole) {
    const std::string ende = "Wundheilung";
    std::string synonyme = "Calendula, Goldblume, Studentenblume, ";
    synonyme.resize(store::bibFeld(26).width - ende.size(), '-');
    synonyme += ende;
    ASSERT_EQ(synonyme.size(), store::bibFeld(26).width);
    const std::int16_t satz = saveRecord({{1, "Ringelblume"}, {12, ende}, {26, synonyme}});
    const std::string begriff = "wundheil";
    const FarbSpanne feld12{Karte::Seite1, 12, 0, begriff.size(), kBlau};
    const FarbSpanne feld26{Karte::Seite2, 2, synonyme.size() - ende.size(), begriff.size(), kBlau};
    for (const std::int16_t seite2 : {0, 1}) {
        for (const bool schnell : {false, true}) {
            SCOPED_TRACE("page 2 " + std::to_string(seite2) + (schnell ? ", quick" : ", step"));
            state.SEITE2_SUCHE = seite2;
            suchen({begriff}, schnell);
            EXPECT_EQ(db.SATZ_NR, satz);
            EXPECT_EQ(card.form4[2], synonyme);
            EXPECT_EQ(db.datensatzkarte.feld(26), synonyme);
            const std::vector<FarbSpanne> gefaerbt = seite2 == 1
                                                         ? std::vector<FarbSpanne>{feld12, feld26}
                                                         : std::vector<FarbSpanne>{feld12};
            EXPECT_EQ(hitCard.blau(), gefaerbt);
        }
    }
}

TEST_F(RunTest, NothingFound) {
    screen.visible = false;
    suchen({"Zimt"}, true);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kPhytoErfolglos}));
    EXPECT_EQ(state.SUCHE_ERFOLGLOS, 1);
    EXPECT_EQ(state.MERKLISTE_ANZAHL, 0);
    EXPECT_EQ(state.TREFFER_ENDE, 0);
    EXPECT_EQ(state.START_SATZ, 2);
    EXPECT_EQ(windows.form7Gezeigt, 1);
    EXPECT_TRUE(screen.visible);
    EXPECT_GE(screen.text1Fokusse, 1);
    // Quick mode stays on; the list screen is refreshed; the term leaves the print heading.
    EXPECT_EQ(state.SCHNELLSUCHE, 1);
    EXPECT_EQ(windows.merklisteGezeigt, 1);
    EXPECT_EQ(state.DRUCK_BEGRIFF_ZAHL, 0);
    // The card shows the first record, uncoloured.
    EXPECT_EQ(db.SATZ_NR, 2);
    EXPECT_EQ(card.form3[1], "Kamille");
    EXPECT_TRUE(hitCard.blau().empty());

    // Terms only in the name or in the Causa field make no hit either.
    services.messages.clear();
    suchen({"kraut"}, false);
    suchen({"blähung", "entzündung"}, false);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kPhytoErfolglos, kPhytoErfolglos}));
    state.CAUSA_SUCHE = 1;
    suchen({"blähung", "entzündung"}, false);
    EXPECT_EQ(db.SATZ_NR, 5);
    EXPECT_EQ(state.SATZ_TREFFER, 1);
}

TEST_F(RunTest, EmptyDatabase) {
    openSet(0, store::kRezepturen);
    suchen({"tee"}, false);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"Suche innerhalb der REZEPTUR-Datenbank war erfolglos - "
                                        "keine Übereinstimmungen gefunden"}));
    EXPECT_EQ(card.form3[1], "");
}

// A kind whose index could not be loaded is searched over its data file's own count, never
// over the count of the kind loaded before.
TEST_F(RunTest, KindWithAnUnusableIndexIsSearchedOverItsOwnCount) {
    openSet(0, store::kRezepturen);
    for (int n = 2; n <= 11; ++n)
        saveRecord({{1, "Tee " + std::to_string(n)}, {10, "Husten"}});
    saveRecord({{1, "Kraftmischung"}, {10, "mit Ashwagandha"}});
    const std::string index = bytes("DATV2.IND");
    std::string countMinus5 = index, damagedKey = index;
    countMinus5.replace(0, 2, "\xfb\xff", 2);
    damagedKey.replace(3 * 160, 2, "\xff\x00", 2);
    const struct {
        const char* what;
        const std::string* index; // nullptr: the file is missing
    } cases[] = {{"missing", nullptr}, {"count -5", &countMinus5}, {"damaged key", &damagedKey}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.file("DATV2.IND"));
        if (c.index) dir.write("DATV2.IND", *c.index);
        open(store::kDrogen); // six drugs: the count loaded before
        ASSERT_EQ(db.SATZ_ZAHL, 6);
        open(store::kRezepturen);
        services.messages.clear();
        suchen({"ashwagandha"}, true);
        ASSERT_EQ(state.MERKLISTE_ANZAHL, 1);
        EXPECT_EQ(name(1), "Kraftmischung");
        EXPECT_EQ(db.SATZ_NR, 12);
    }
}

TEST_F(RunTest, HomDrugsKeepTheirOwnPositionAndPassOverField8) {
    suchen({"entzünd"}, false); // PHYTO: stops at record 2
    ASSERT_EQ(state.START_SATZ, 3);

    openSet(1, store::kDrogen);
    saveRecord({{1, "Arnica"}, {8, "Prellung"}});
    saveRecord({{1, "Belladonna"}, {9, "Prellung, Fieber"}});
    state.SUCH_BEGRIFF[1] = "prellung";
    state.START_SATZ_HOM = 2;
    state.BEGRIFFE_VORBEREITEN();
    run.SUCHLAUF();
    EXPECT_EQ(screen.letzterStatus(), "HOM-Einzelmittel - Suche aktiv");
    EXPECT_EQ(db.SATZ_NR, 3);
    EXPECT_EQ(state.TREFFER_LISTE_HOM[state.TREFFER_POS_HOM], 3);
    EXPECT_EQ(state.START_SATZ_HOM, 4);
    EXPECT_EQ(db.SATZNR_TCM, 3);
    EXPECT_EQ(state.START_SATZ, 3); // the other side's position is kept
    EXPECT_EQ(state.TREFFER_ENDE, 1);

    run.SUCHLAUF();
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"Suche innerhalb der HOM-Einzelmittel-Datenbank beendet - "
                                        "keine weiteren Übereinstimmungen gefunden"}));

    state.CAUSA_SUCHE = 1;
    state.START_SATZ_HOM = 2;
    run.SUCHLAUF();
    EXPECT_EQ(db.SATZ_NR, 2);

    // HOM complexes search field 8 without the Causa switch.
    openSet(1, store::kRezepturen);
    saveRecord({{1, "Komplex"}, {8, "Prellung"}});
    state.CAUSA_SUCHE = 0;
    state.START_SATZ = 2;
    run.SUCHLAUF();
    EXPECT_EQ(screen.letzterStatus(), "HOM-Komplexmittel - Suche aktiv");
    EXPECT_EQ(state.SATZ_TREFFER, 1);
    EXPECT_EQ(state.TREFFER_LISTE[state.TREFFER_POS], 2);
}

TEST_F(RunTest, RecipesAreCheckedForTheMakersTag) {
    openSet(0, store::kRezepturen);
    saveRecord({{1, "Magentee"}, {3, "VELOR-HP"}, {5, "Tee"}});
    saveRecord({{1, "Nierentee"}, {5, "Tee"}});
    card.maskePruef = 0;
    suchen({"tee"}, false);
    EXPECT_EQ(db.SATZ_NR, 2);
    EXPECT_EQ(db.SCHREIBSCHUTZ, 1);
    EXPECT_GE(card.maskePruef, 1);
    run.SUCHLAUF();
    EXPECT_EQ(db.SATZ_NR, 3);
    EXPECT_EQ(db.SCHREIBSCHUTZ, 0);
    run.SUCHLAUF();
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"Suche innerhalb der REZEPTUR-Datenbank beendet - keine "
                                        "weiteren Übereinstimmungen gefunden"}));
}

TEST_F(RunTest, EscStopsTheRunAtTheNextRecord) {
    bool busyDuringRun = false;
    bool pressed = false;
    clock.onYield = [&] {
        busyDuringRun = busyDuringRun || common.beschaeftigt();
        if (!pressed && screen.fortschritt == 3) {
            pressed = true;
            common.ESC_ABBRUCH = 1;
        }
    };
    hitCard.form4 = true;
    windows.form7 = false;
    suchen({"entzünd"}, true);

    EXPECT_TRUE(busyDuringRun);
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_EQ(history(), (std::vector<int>{2, 3}));
    EXPECT_EQ(state.MERKLISTE_ANZAHL, 2);
    EXPECT_EQ(state.START_SATZ, 4);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Suche wurde mit ESC abgebrochen");
    EXPECT_EQ(services.messages[0].style, 48);
    EXPECT_EQ(common.ESC_ABBRUCH, 0);
    EXPECT_EQ(state.HINWEIS_HALTEN, 1);
    EXPECT_FALSE(hitCard.form3);
    EXPECT_FALSE(hitCard.form4);
    EXPECT_TRUE(windows.form7);
    EXPECT_GE(screen.text1Fokusse, 1);
    EXPECT_EQ(state.SCHNELLSUCHE, 1);
    EXPECT_EQ(windows.merklisteGezeigt, 1);

    // A caller that holds the busy guard keeps it.
    const store::BusyHold busy(common);
    run.SUCHLAUF();
    EXPECT_TRUE(common.beschaeftigt());
}

TEST_F(RunTest, RepertorisationRunsListEveryMatchAndStopOneRunAtATime) {
    state.MERKLISTE_LOESCHEN();
    state.SCHNELLSUCHE = 1;
    state.REPERT_LAEUFT = 1;
    state.REPERT_LISTE = 1;
    auto lauf = [&](int nr, const char* keyword) {
        state.LAUF_NR = static_cast<std::int16_t>(nr);
        state.SUCH_BEGRIFF[1] = store::utf8ToCp1252(keyword);
        state.START_SATZ = 2;
        state.BEGRIFFE_VORBEREITEN();
        run.SUCHLAUF();
    };
    bool pressed = false;
    clock.onYield = [&] {
        if (!pressed && screen.fortschritt == 3) {
            pressed = true;
            common.ESC_ABBRUCH = 1;
        }
    };
    lauf(3, "entzünd");
    EXPECT_EQ(screen.statusTexte.front(), "PHYTO-Drogen - Repertorisation aktiv - Lauf  3");
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"Repertorisation - Lauf  3  wurde mit ESC abgebrochen"}));
    EXPECT_EQ(state.MERKLISTE_ANZAHL, 2);

    // The next run starts with the flag cleared; each match is listed, names repeated.
    lauf(4, "entzünd");
    lauf(5, "Zimt");
    EXPECT_EQ(services.messages.size(), 1u); // a run reports no end
    ASSERT_EQ(state.MERKLISTE_ANZAHL, 6);
    EXPECT_EQ(name(3), "Kamille");
    EXPECT_EQ(name(4), "Salbei");
    EXPECT_EQ(name(5), "Kamille");
    EXPECT_EQ(name(6), "*Melisse");
    EXPECT_EQ(state.TREFFER_ENDE, 6); // the history is not reset between runs
    EXPECT_EQ(state.DRUCK_BEGRIFF_ZAHL, 3);
    EXPECT_EQ(state.DRUCK_BEGRIFF[3], "ZIMT");
    EXPECT_EQ(state.SCHNELLSUCHE, 1);
    EXPECT_EQ(windows.merklisteGezeigt, 0);
    // The card windows are left alone, the hits still go onto the card.
    EXPECT_FALSE(hitCard.form3);
    EXPECT_TRUE(windows.form7);
    EXPECT_EQ(card.form3[1], "*Melisse");
}

TEST_F(RunTest, ExtendingPassesOverListedNamesWithoutReading) {
    suchen({"magen"}, true);
    ASSERT_EQ(state.MERKLISTE_ANZAHL, 1);

    // Extending with nothing new: the list holds entries, so the run "ends" rather than
    // "fails", and its term leaves the print heading again.
    services.messages.clear();
    state.LISTE_ERGAENZEN = 1;
    suchen({"Zimt"}, false);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kPhytoEnde}));
    EXPECT_EQ(state.DRUCK_BEGRIFF_ZAHL, 1);

    // Record 2 (Kamille) becomes unreadable: a run that reads it reports an error.
    std::string bytes = dir.read("DATV1.MED");
    bytes[store::SATZ_LAENGE] = bytes[store::SATZ_LAENGE + 1] = '\xFF';
    dir.write("DATV1.MED", bytes);
    services.messages.clear();
    suchen({"entzünd"}, true);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kPhytoSchnellEnde}));
    EXPECT_EQ(state.MERKLISTE_ANZAHL_VORHER, 1);
    ASSERT_EQ(state.MERKLISTE_ANZAHL, 3);
    EXPECT_EQ(name(2), "Salbei");
    EXPECT_EQ(name(3), "*Melisse");
    EXPECT_EQ(history(), (std::vector<int>{3, 6}));
    EXPECT_EQ(state.DRUCK_BEGRIFF_ZAHL, 2);

    // Without extending, the unreadable record ends the run after the error message.
    services.messages.clear();
    state.LISTE_ERGAENZEN = 0;
    suchen({"entzünd"}, true);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler 321 - ", 0), 0u);
    EXPECT_EQ(state.MERKLISTE_ANZAHL, 0);
    EXPECT_EQ(state.TREFFER_ENDE, 0);
    EXPECT_EQ(db.SATZ_NR, 2);
    EXPECT_EQ(screen.status, "");
    EXPECT_FALSE(common.beschaeftigt());
}

// Progress due only now and then, as on the desktop: an Esc pressed in the last stretch reaches
// the run at its last record's yield, after that record's Esc test; the run ends as stopped, with
// the abort message alone, the bars at the last record.
TEST_F(RunTest, AnEscLetThroughAtTheLastRecordEndsTheRunAsStoppedOnly) {
    const struct {
        const char* was;
        const char* begriff;
        bool schnell;
    } faelle[] = {
        {"step search finding nothing", "Zimt", false},
        {"quick search finding nothing", "Zimt", true},
        {"quick search with a hit at the last record", "entzünd", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Asked at records 3, 4 and 5 and never due: Esc pressed at record 5.
        test::SeltenerFortschritt selten(clock);
        selten.escBeiFrage(common, 3);
        common.clock = &selten;
        services.messages.clear();
        screen.fortschritt = 0;
        suchen({f.begriff}, f.schnell);
        EXPECT_EQ(selten.gefragt, 3);
        EXPECT_EQ(messageTexts(), (std::vector<std::string>{"Suche wurde mit ESC abgebrochen"}));
        EXPECT_EQ(common.ESC_ABBRUCH, 0);
        EXPECT_EQ(screen.fortschritt, 6);
        common.clock = &clock;
    }
}

// Extending the list, the listed names passed over unread still let the events through where
// progress is due: an Esc pressed among them is answered at the next record, before it is read.
TEST_F(RunTest, ExtendingAnswersAnEscPressedAmongTheNamesPassedOver) {
    suchen({"entzünd"}, true);
    ASSERT_EQ(state.MERKLISTE_ANZAHL, 3); // Kamille, Salbei, *Melisse
    services.messages.clear();
    state.LISTE_ERGAENZEN = 1;
    // Asked at records 3 (Esc pressed) and 4 (due), both listed.
    test::SeltenerFortschritt selten(clock, std::set<int>{2});
    selten.escBeiFrage(common, 1);
    common.clock = &selten;
    suchen({"Zimt"}, true);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"Suche wurde mit ESC abgebrochen"}));
    EXPECT_EQ(screen.fortschritt, 4);
    EXPECT_EQ(selten.gefragt, 2);
    EXPECT_EQ(state.MERKLISTE_ANZAHL, 3);
    common.clock = &clock;
}

TEST_F(RunTest, ResultListStopsAt2000AndTheHistoryOverwritesItsLast) {
    {
        store::RandomAccessFile daten(dir.file("DATV1.MED"), store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::Create);
        for (int n = 2; n <= 2002; ++n)
            daten.writeText(n,
                            store::padRight("Droge " + std::to_string(10000 + n), 128) + "Magen");
        daten.writeCount(2002);
    }
    db.SATZ_ZAHL = 2002;
    suchen({"magen"}, true);
    EXPECT_EQ(state.MERKLISTE_ANZAHL, 2000);
    EXPECT_EQ(name(2000), "Droge 12001");
    EXPECT_EQ(state.TREFFER_ENDE, 2000);
    EXPECT_EQ(state.TREFFER_LISTE[1999], 2000);
    EXPECT_EQ(state.TREFFER_LISTE[2000], 2002);
    EXPECT_EQ(state.START_SATZ, 2003);
    EXPECT_EQ(hitCard.text27, "2000");
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kPhytoSchnellEnde}));
}
