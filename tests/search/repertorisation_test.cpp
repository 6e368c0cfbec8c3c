#include "search/repertorisation.hpp"

#include "search/search_screen.hpp"
#include "store/colours.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"
#include "support/search_fixture.hpp"
#include "support/sparse_clock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace velorin;
using Maschine = search::Repertorisation::Maschine;
using store::utf8ToCp1252;

namespace {

using store::kGrau;
using store::kHellgruen;

const std::string kErfolgAnfang = "Die Repertorisation war erfolgreich - bitte wählen Sie";

std::string erfolgEnde(int mal) {
    return "Übereinstimmungen.\r\n\r\n" + std::string(67, ' ') + "Diese Meldung wird noch " +
           std::to_string(mal) + " mal angezeigt.";
}

class RecordingRepertView : public search::RepertorisationsFenster {
  public:
    void setBusy(bool an) override {
        sanduhrAn = an;
        sanduhrGesehen = sanduhrGesehen || an;
    }
    void setFortschrittSichtbar(bool sichtbar) override { fortschrittSichtbar = sichtbar; }
    void setCommand3Farbe(std::uint32_t farbe) override { command3 = farbe; }
    void listenPlatzLoeschen() override { ++platzGeloescht; }

    bool sanduhrAn = false, sanduhrGesehen = false, fortschrittSichtbar = false;
    std::uint32_t command3 = 0;
    int platzGeloescht = 0;
};

// Keys pressed at chosen yields: Esc after record n of run k and during the abort report of a
// run; F2 after record n of run k (after an Esc at the same yield).
// A yield right after the status line changed is the start of a run, not a record's.
struct EscPlan {
    std::vector<std::pair<int, int>> nachSatz;        // (run, record)
    int imBerichtVon = 0;                             // run whose abort report sees Esc
    std::vector<std::pair<int, int>> f2NachSatz = {}; // (run, record)
};

struct RepertFixture : test::SearchFixture {
    RecordingRepertView repertView;
    search::Repertorisation repert{{common, db, state}, store, screen, hitCard, windows,
                                   repertView};

    // PHYTO drugs: Kamille matches three keywords below, the others one each; Pfefferminze's
    // inflammation stands on page 2 and Melisse's unrest in the Causa field 6.
    void kraeuter() {
        saveRecord({{1, "Kamille"},
                    {2, "Kamillenblüten"},
                    {3, "Matricaria"},
                    {5, "warm"},
                    {10, "Magenschmerzen, Blähungen"},
                    {12, "Entzündung"}});
        saveRecord({{1, "Salbei"}, {12, "Halsentzündung"}});
        saveRecord({{1, "Fenchel"}, {9, "Blähungen bei Säuglingen"}});
        saveRecord({{1, "Pfefferminze"}, {10, "Magenkrämpfe"}, {27, "Entzündung der Haut"}});
        saveRecord({{1, "Melisse"}, {6, "Unruhe"}});
        services.messages.clear();
    }

    void repertorisieren(const std::vector<std::string>& markiert) {
        std::vector<std::string> eintraege;
        for (const std::string& m : markiert)
            eintraege.push_back(utf8ToCp1252(m));
        repert.repertorisieren(eintraege);
    }

    std::vector<std::string> namen() const {
        std::vector<std::string> out;
        for (int i = 1; i <= state.MERKLISTE_ANZAHL; ++i)
            out.push_back(name(i));
        return out;
    }

    std::vector<int> verlauf() const {
        return {state.TREFFER_LISTE.begin() + 1,
                state.TREFFER_LISTE.begin() + 1 + state.TREFFER_ENDE};
    }

    std::string zaehlerDatei() const { return dir.read(search::kHilfzahlDatei); }

    void escPlanen(const EscPlan& plan) {
        std::size_t statusZahl = 0;
        std::size_t naechster = 0;
        clock.onYield = [this, plan, statusZahl, naechster]() mutable {
            const bool laufStart = screen.statusTexte.size() != statusZahl;
            statusZahl = screen.statusTexte.size();
            if (screen.status.empty()) {
                if (plan.imBerichtVon == state.LAUF_NR) common.ESC_ABBRUCH = 1;
                return;
            }
            if (laufStart) return;
            const std::pair<int, int> hier(state.LAUF_NR, screen.fortschritt);
            if (naechster < plan.nachSatz.size() && plan.nachSatz[naechster] == hier) {
                common.ESC_ABBRUCH = 1;
                ++naechster;
            }
            if (std::find(plan.f2NachSatz.begin(), plan.f2NachSatz.end(), hier) !=
                plan.f2NachSatz.end())
                search::tasteUnten(state, common, screen, search::Taste::F2);
        };
    }
};

struct MaschinenTest : RepertFixture, ::testing::WithParamInterface<Maschine> {
    MaschinenTest() {
        repert.maschine = GetParam();
        kraeuter();
    }
};

INSTANTIATE_TEST_SUITE_P(BeideMaschinen, MaschinenTest,
                         ::testing::Values(Maschine::EinDurchlauf, Maschine::JeBegriff),
                         [](const auto& info) {
                             return info.param == Maschine::EinDurchlauf ? "EinDurchlauf"
                                                                         : "JeBegriff";
                         });

struct RepertTest : RepertFixture {
    RepertTest() { kraeuter(); }
};

} // namespace

TEST_P(MaschinenTest, ListsARecordOnceForEveryKeywordItMatches) {
    // What a previous search left.
    state.TREFFER_POS = state.TREFFER_ENDE = 3;
    state.TREFFER_LISTE[1] = state.TREFFER_LISTE[2] = state.TREFFER_LISTE[3] = 9;
    state.SUCH_BEGRIFF[3] = "Tee";
    screen.suchfeld[3] = "Tee";
    state.SCHNELLSUCHE = 1;
    windows.form22 = true;

    for (const int seite2 : {0, 1}) {
        SCOPED_TRACE(seite2);
        state.SEITE2_SUCHE = static_cast<std::int16_t>(seite2);
        services.messages.clear();
        repertorisieren({"Zimt", "  entzündung ", "Blähungen", "MAGEN", "Unruhe"});

        // Run by run, record by record; the name and the Causa field are not searched.
        if (seite2 == 0) {
            EXPECT_EQ(namen(), (std::vector<std::string>{"Kamille", "Salbei", "Kamille", "Fenchel",
                                                         "Kamille", "Pfefferminze"}));
        } else {
            EXPECT_EQ(namen(),
                      (std::vector<std::string>{"Kamille", "Salbei", "Pfefferminze", "Kamille",
                                                "Fenchel", "Kamille", "Pfefferminze"}));
        }
        EXPECT_EQ(state.LISTE_FELD2[1], "Kamillenbl\xFCten");
        EXPECT_EQ(state.LISTE_NAME3[1], "Matricaria");
        EXPECT_EQ(state.LISTE_ENERGETIK[1], "warm");
        EXPECT_EQ(state.REPERT_ZAHL, 5);
        EXPECT_EQ(state.REPERT_BEGRIFF[2], utf8ToCp1252("entzündung"));
        // The keyword before the first hit leaves the print heading; the one after stays.
        ASSERT_EQ(state.DRUCK_BEGRIFF_ZAHL, 4);
        EXPECT_EQ(state.DRUCK_BEGRIFF[1], utf8ToCp1252("ENTZÜNDUNG"));
        EXPECT_EQ(state.DRUCK_BEGRIFF[4], "UNRUHE");

        EXPECT_EQ(state.SCHNELLSUCHE, 0);
        EXPECT_EQ(state.REPERT_LAEUFT, 0);
        EXPECT_EQ(state.REPERT_LISTE, 1);
        EXPECT_EQ(state.LAUF_NR, 5);
        EXPECT_EQ(state.SUCH_BEGRIFF[1], "Unruhe");
        EXPECT_EQ(state.SUCH_BEGRIFF[3], "");
        EXPECT_EQ(screen.suchfeld[1], "Unruhe");
        EXPECT_EQ(screen.suchfeld[3], "");
        EXPECT_EQ(screen.command2, "&Suchen");
        EXPECT_EQ(screen.command6, "&Schnellsuche");
        EXPECT_EQ(screen.status, "");
        EXPECT_FALSE(screen.statusFett);
        EXPECT_EQ(screen.statusTexte.front(), "PHYTO-Drogen - Repertorisation aktiv - Lauf  1");
        EXPECT_TRUE(repertView.sanduhrGesehen);
        EXPECT_FALSE(repertView.sanduhrAn);
        EXPECT_FALSE(repertView.fortschrittSichtbar);
        EXPECT_EQ(repertView.command3, kHellgruen);
        EXPECT_FALSE(windows.form22);
        EXPECT_FALSE(common.beschaeftigt());

        // The card shows the last hit; the field buffer holds the last record read.
        EXPECT_EQ(card.form3[1], "Pfefferminze");
        EXPECT_EQ(hitCard.text27, std::to_string(state.MERKLISTE_ANZAHL));
        EXPECT_FALSE(hitCard.form3);
        EXPECT_EQ(db.FELD[1], "Melisse");
        EXPECT_EQ(db.SATZ_NR, 6);
        EXPECT_EQ(db.SATZNR_AYUR, 6);
        EXPECT_EQ(state.IN_MERKLISTE, 0);
        EXPECT_EQ(state.START_SATZ, 2);
        EXPECT_EQ(screen.fortschritt, 6);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text.rfind(kErfolgAnfang, 0), 0u);
        EXPECT_EQ(services.messages[0].style, 0);
    }
    // The hit history keeps its position: the hits of each repertorisation follow the earlier
    // positions, whose record numbers the emptying of the result list has cleared.
    EXPECT_EQ(state.TREFFER_ENDE, 3 + 6 + 7);
    EXPECT_EQ(state.TREFFER_LISTE[9], 0);
    EXPECT_EQ(state.TREFFER_LISTE[10], 2);
    EXPECT_EQ(state.TREFFER_LISTE[16], 5);
}

TEST_P(MaschinenTest, ThreeHundredKeywordsRunThreeHundredTimes) {
    openSet(0, store::kRezepturen);
    saveRecord({{1, "Erste"}, {2, "K001 K150"}});
    saveRecord({{1, "Zweite"}, {2, "k300"}});
    std::vector<std::string> markiert;
    for (int i = 1; i <= 300; ++i)
        markiert.push_back("K" +
                           std::string(i < 10    ? "00"
                                       : i < 100 ? "0"
                                                 : "") +
                           std::to_string(i));
    repertorisieren(markiert);

    EXPECT_EQ(namen(), (std::vector<std::string>{"Erste", "Erste", "Zweite"}));
    EXPECT_EQ(state.REPERT_ZAHL, 300);
    EXPECT_EQ(state.LAUF_NR, 300);
    EXPECT_EQ(state.DRUCK_BEGRIFF_ZAHL, 300);
    EXPECT_EQ(state.DRUCK_BEGRIFF[300], "K300");
    EXPECT_EQ(state.SUCH_BEGRIFF[1], "K300");
}

TEST_P(MaschinenTest, FindsAKeywordAnywhereInALongText) {
    // A long text is searched in pieces; the keyword at the start, across and at each join of
    // a 3000-character text cut in four or in eight, and at the end.
    openSet(1, store::kDrogen);
    state.SEITE2_SUCHE = 1;
    std::set<int> orte = {0, 2991};
    for (const int stuecke : {4, 8}) {
        const int stueck = (3000 + stuecke - 1) / stuecke;
        for (int j = 1; j < stuecke; ++j) {
            for (const int vor : {8, 4, 1, 0})
                orte.insert(j * stueck - vor);
        }
    }
    const std::vector<int> stellen(orte.begin(), orte.end());
    for (const int stelle : stellen) {
        std::string text(3000, 'x');
        text.replace(static_cast<std::size_t>(stelle), 9, "Blähungen");
        saveRecord({{1, "Mittel " + std::to_string(stelle)}, {27, text}});
    }
    repertorisieren({"blähungen"});
    ASSERT_EQ(state.MERKLISTE_ANZAHL, static_cast<int>(stellen.size()));
    for (std::size_t i = 0; i < stellen.size(); ++i)
        EXPECT_EQ(name(static_cast<int>(i) + 1), "Mittel " + std::to_string(stellen[i]));
}

TEST_F(RepertTest, RefusedBeforeAnythingChanges) {
    const std::vector<std::string> zuViele(301, "Magen");
    const struct {
        std::vector<std::string> markiert;
        const char* meldung;
    } faelle[] = {
        {{},
         "Vor der Repertorisation müssen Sie zumindest in einer der beiden Listen einen "
         "Suchbegriff markieren"},
        {zuViele, "Es können höchstens 300 Begriffe repertorisiert werden"},
    };
    repertorisieren({"Blähungen"});
    state.LISTE_MENGE[1] = 125000;
    state.SUCH_BEGRIFF[2] = "Tee";
    screen.suchfeld[2] = "Tee";
    const search::SearchState vorher = state;
    const auto karte = card.form3[1];
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        services.messages.clear();
        screen.statusTexte.clear();
        repertorisieren(fall.markiert);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, fall.meldung);
        EXPECT_EQ(services.messages[0].style, 48);
        EXPECT_TRUE(screen.statusTexte.empty()); // no run
        EXPECT_EQ(state.MERKLISTE_ANZAHL, 2);
        EXPECT_EQ(state.LISTE_NAME1, vorher.LISTE_NAME1);
        EXPECT_EQ(state.LISTE_MENGE[1], 125000);
        EXPECT_EQ(state.DRUCK_BEGRIFF_ZAHL, 1);
        EXPECT_EQ(state.DRUCK_BEGRIFF, vorher.DRUCK_BEGRIFF);
        EXPECT_EQ(state.SUCH_BEGRIFF, vorher.SUCH_BEGRIFF);
        EXPECT_EQ(screen.suchfeld[2], "Tee");
        EXPECT_EQ(state.REPERT_ZAHL, 1);
        EXPECT_EQ(state.REPERT_BEGRIFF, vorher.REPERT_BEGRIFF);
        EXPECT_EQ(state.TREFFER_ENDE, vorher.TREFFER_ENDE);
        EXPECT_EQ(card.form3[1], karte);
        EXPECT_EQ(repertView.platzGeloescht, 1);
        EXPECT_GE(screen.text1Fokusse, 1);
        EXPECT_FALSE(common.beschaeftigt());
    }

    // While another action runs the button only beeps.
    services.messages.clear();
    const store::BusyHold busy(common);
    repertorisieren({"Magen"});
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(state.MERKLISTE_ANZAHL, 2);
    EXPECT_TRUE(common.beschaeftigt());
}

TEST_F(RepertTest, NothingFoundSuggestsThePage2SearchUnlessItIsOn) {
    const struct {
        std::int16_t seite2;
        const char* meldung;
    } faelle[] = {
        {0, "Repertorisation war erfolglos - bitte die Extensivsuche zuschalten"},
        {1, "Repertorisation war erfolglos - keine Übereinstimmungen gefunden"},
    };
    for (const auto& fall : faelle) {
        services.messages.clear();
        repertView.command3 = kHellgruen;
        state.SEITE2_SUCHE = fall.seite2;
        repertorisieren({"Zimt", "Anis"});
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, fall.meldung);
        EXPECT_EQ(services.messages[0].style, 48);
        EXPECT_EQ(repertView.command3, kGrau);
        EXPECT_EQ(state.MERKLISTE_ANZAHL, 0);
        EXPECT_EQ(state.DRUCK_BEGRIFF_ZAHL, 0);
        EXPECT_EQ(state.SUCH_BEGRIFF[1], "Anis");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file(search::kHilfzahlDatei)));
}

TEST_F(RepertTest, SuccessMessageShowsTwelveTimesCountedInTheHintFile) {
    for (int i = 0; i <= 12; ++i) {
        SCOPED_TRACE(i);
        services.messages.clear();
        repertorisieren({"Magen"});
        if (i < 12) {
            ASSERT_EQ(services.messages.size(), 1u);
            const std::string& text = services.messages[0].text;
            EXPECT_EQ(text.rfind(kErfolgAnfang, 0), 0u);
            EXPECT_EQ(text.substr(text.rfind("Übereinstimmungen.")), erfolgEnde(11 - i));
            EXPECT_EQ(zaehlerDatei(), " " + std::to_string(i + 1) + " \r\n");
        } else {
            EXPECT_TRUE(services.messages.empty());
            EXPECT_EQ(zaehlerDatei(), " 12 \r\n");
        }
        EXPECT_EQ(repertView.command3, kHellgruen);
    }

    // A counter file that holds no readable number counts as 0 and is written again.
    for (const char* inhalt : {"", "abc\r\n", " 40000 \r\n"}) {
        SCOPED_TRACE(inhalt);
        dir.write(search::kHilfzahlDatei, inhalt);
        services.messages.clear();
        repertorisieren({"Magen"});
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text.substr(services.messages[0].text.rfind("Überein")),
                  erfolgEnde(11));
        EXPECT_EQ(zaehlerDatei(), " 1 \r\n");
    }
}

// Progress shown only now and then: a search run and the repertorisation let the events through
// only with it, their bars still end at the last record, and an Esc let through is answered at
// the next record.
TEST_F(RepertTest, ProgressShownNowAndThenEndsAtTheLastRecordAndEscIsAnsweredAtTheNext) {
    for (int n = 7; n <= 66; ++n)
        saveRecord({{1, "Tee " + std::to_string(n)}, {10, "Husten"}});
    test::SeltenerFortschritt selten(clock, 4);
    common.clock = &selten;
    const struct {
        const char* was;
        std::function<void()> nichts, husten; // finding nothing; "Husten" (first)
        const char* abbruch;
    } faelle[] = {
        {"search run", [this] { suchen({"Zimt"}, true); }, [this] { suchen({"Husten"}, true); },
         "Suche wurde mit ESC abgebrochen"},
        {"repertorisation", [this] { repertorisieren({"Zimt"}); },
         [this] {
             repertorisieren({"Husten", "Zimt"});
         },
         "Repertorisation - Lauf  1  wurde mit ESC abgebrochen"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Nothing found, each record tested: fewer yields than records, the bar at the last.
        clock.onYield = nullptr;
        screen.fortschritt = 0;
        const int yields = services.yields;
        fall.nichts();
        EXPECT_EQ(screen.fortschritt, 66);
        EXPECT_EQ(screen.fortschrittMax, 66);
        EXPECT_LT(services.yields - yields, 35);

        // Esc at the first yield of the run at record 20 or later: the run in progress ends
        // there, with the hits of records 7 to that one.
        int gedrueckt = 0;
        clock.onYield = [&] {
            if (gedrueckt == 0 && common.beschaeftigt() && screen.fortschritt >= 20) {
                gedrueckt = screen.fortschritt;
                common.ESC_ABBRUCH = 1;
            }
        };
        screen.fortschritt = 0;
        services.messages.clear();
        fall.husten();
        ASSERT_GE(gedrueckt, 20);
        ASSERT_LT(gedrueckt, 66);
        EXPECT_EQ(state.MERKLISTE_ANZAHL, gedrueckt - 6);
        EXPECT_EQ(name(state.MERKLISTE_ANZAHL), "Tee " + std::to_string(gedrueckt));
        ASSERT_FALSE(services.messages.empty());
        EXPECT_EQ(services.messages[0].text, fall.abbruch);
        EXPECT_EQ(common.ESC_ABBRUCH, 0);
    }
}

TEST_P(MaschinenTest, EscEndsOnlyTheRunInProgress) {
    // Esc after record 2 of run 1 and after record 3 of run 2: the first run lists only
    // Kamille, the second only the Kamille before Fenchel, the third runs whole.
    hitCard.form3 = true;
    windows.form7 = false;
    escPlanen({{{1, 2}, {2, 3}}, 0});
    repertorisieren({"entzünd", "Blähungen", "Magen"});

    EXPECT_EQ(namen(), (std::vector<std::string>{"Kamille", "Kamille", "Kamille", "Pfefferminze"}));
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[0].text, "Repertorisation - Lauf  1  wurde mit ESC abgebrochen");
    EXPECT_EQ(services.messages[1].text, "Repertorisation - Lauf  2  wurde mit ESC abgebrochen");
    EXPECT_EQ(services.messages[1].style, 48);
    EXPECT_EQ(services.messages[2].text.rfind(kErfolgAnfang, 0), 0u);
    EXPECT_EQ(state.HINWEIS_HALTEN, 1);
    EXPECT_EQ(common.ESC_ABBRUCH, 0);
    EXPECT_FALSE(hitCard.form3);
    EXPECT_TRUE(windows.form7);
    EXPECT_EQ(db.SATZ_NR, 6);
    EXPECT_EQ(state.DRUCK_BEGRIFF_ZAHL, 3);
}

TEST_P(MaschinenTest, F2DuringTheRunsOnlyBeeps) {
    // F2 right after Esc in run 1 and alone in run 2: each press beeps and leaves the quick
    // search, its captions and the abort flag as they were; the runs go on as without it.
    escPlanen({{{1, 3}}, 0, {{1, 3}, {2, 4}}});
    const auto tasten = clock.onYield;
    int abgelehnt = 0;
    clock.onYield = [&, tasten] {
        const int beeps = services.beeps;
        tasten();
        if (services.beeps == beeps) return;
        ++abgelehnt;
        EXPECT_EQ(state.SCHNELLSUCHE, 1);
        EXPECT_EQ(screen.command2, "&Suchen @");
        EXPECT_EQ(screen.command6, "&SequenzSuche");
        EXPECT_EQ(common.ESC_ABBRUCH, state.LAUF_NR == 1 ? 1 : 0);
    };
    repertorisieren({"entzünd", "Magen"});

    EXPECT_EQ(abgelehnt, 2);
    EXPECT_EQ(services.beeps, 2);
    EXPECT_EQ(namen(), (std::vector<std::string>{"Kamille", "Salbei", "Kamille", "Pfefferminze"}));
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text, "Repertorisation - Lauf  1  wurde mit ESC abgebrochen");
    EXPECT_EQ(services.messages[1].text.rfind(kErfolgAnfang, 0), 0u);
    EXPECT_EQ(state.SCHNELLSUCHE, 0);
    EXPECT_EQ(screen.command2, "&Suchen");
}

TEST_P(MaschinenTest, EscDuringTheAbortReportIsClearedByTheNextRunOnly) {
    const struct {
        std::vector<std::string> markiert;
        std::int16_t escDanach;
    } faelle[] = {
        {{"entzünd", "Magen"}, 0}, {{"entzünd"}, 1}, // the last run: no run follows to clear it
    };
    for (const auto& fall : faelle) {
        services.messages.clear();
        escPlanen({{{1, 3}}, 1});
        repertorisieren(fall.markiert);
        EXPECT_EQ(services.messages[0].text,
                  "Repertorisation - Lauf  1  wurde mit ESC abgebrochen");
        EXPECT_EQ(common.ESC_ABBRUCH, fall.escDanach);
        EXPECT_EQ(name(2), "Salbei");
        EXPECT_EQ(state.MERKLISTE_ANZAHL, static_cast<int>(fall.markiert.size()) * 2);
    }
}

TEST_P(MaschinenTest, UnreadableRecordEndsTheRepertorisation) {
    std::string bytes = dir.read("DATV1.MED");
    bytes[3 * store::SATZ_LAENGE] = bytes[3 * store::SATZ_LAENGE + 1] = '\xFF'; // record 4
    dir.write("DATV1.MED", bytes);
    repertorisieren({"entzünd", "Magen"});

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler ", 0), 0u);
    EXPECT_EQ(namen(), (std::vector<std::string>{"Kamille", "Salbei"}));
    EXPECT_EQ(state.SUCH_BEGRIFF[1], utf8ToCp1252("entzünd"));
    EXPECT_EQ(state.DRUCK_BEGRIFF_ZAHL, 1);
    EXPECT_EQ(state.SCHNELLSUCHE, 0);
    EXPECT_EQ(state.REPERT_LAEUFT, 0);
    EXPECT_EQ(screen.command2, "&Suchen");
    EXPECT_FALSE(repertView.fortschrittSichtbar);
    EXPECT_EQ(db.SATZ_NR, 4);
    EXPECT_EQ(db.FELD[1], "Salbei");
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_FALSE(std::filesystem::exists(dir.file(search::kHilfzahlDatei)));
}

namespace {

// One side of a comparison: a program of its own on a folder of its own.
struct Welt : RepertFixture {
    void TestBody() override {}
};

// A random database with its options, keyword list, Esc presses and what an earlier search
// left, the same for both sides.
struct Zufallsfall {
    std::int16_t dbArt = 1, seite = 0, seite2 = 0, causa = 0, namenSprache = 0, ergaenzen = 0;
    std::vector<std::string> saetze; // stored texts of records 2, 3, ...
    std::int16_t satzZahl = 1;
    int kaputt = 0; // a record whose length word is damaged
    std::vector<std::string> markiert;
    EscPlan esc;
    bool suchSichtbar = true, form3 = false, form4 = false, form7 = true, form22 = false;
    std::int16_t trefferVorher = 0;
    std::int16_t listeVorher = 0;
};

class Zufall {
  public:
    explicit Zufall(unsigned seed) : rng(seed) {}

    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(rng); }
    bool ja(double p) { return std::bernoulli_distribution(p)(rng); }

    // A word of the vocabulary as the records and lists write it: as it stands, upper or
    // lower case.
    std::string wort() {
        static const std::vector<std::string> woerter = {
            "Entzündung", "Magen",   "Blähungen", "Übelkeit", "Ärger",       "Öl",
            "Straße",     "Süßholz", "Husten",    "Fieber",   "Kopfschmerz", "Unruhe",
            "Haut",       "Leber",   "Galle",     "Niere",    "Blase",       "Krampf"};
        const std::string w = utf8ToCp1252(
            woerter[static_cast<std::size_t>(zahl(0, static_cast<int>(woerter.size()) - 1))]);
        const int fall = zahl(0, 3);
        return fall == 1 ? store::toUpper(w) : fall == 2 ? store::toLower(w) : w;
    }

    std::string text(int worte) {
        std::string t;
        for (int i = 0; i < worte; ++i) {
            if (i > 0) t += ja(0.2) ? ", " : ja(0.1) ? "\r\n" : " ";
            t += wort();
        }
        return t;
    }

    std::string satz(std::int16_t dbArt) {
        static const std::vector<std::string> namen = {"Kamille",  "Salbei",    "Arnika",
                                                       "*Melisse", "Kamille  ", "Zimtrinde"};
        store::Felder feld;
        feld[1] = namen[static_cast<std::size_t>(zahl(0, 5))];
        for (int k = 2; k <= store::BIB_FELDER; ++k) {
            if (ja(0.45)) continue;
            // Now and then a long text of some thousand characters on page 2.
            feld[k] = text(k != 27 ? zahl(1, 4) : ja(0.15) ? zahl(200, 700) : zahl(1, 40));
        }
        if (ja(0.3)) feld[3] = dbArt == 1 ? "Matricaria" : "VELOR-HP Labor";
        for (int k = 1; k <= store::BIB_FELDER; ++k)
            feld[k] = store::padRight(feld[k], store::bibFeld(k).width);
        std::string t = store::bibSatzBilden(feld, "12.12.26 VELOR-HP");
        if (ja(0.1)) t.resize(static_cast<std::size_t>(zahl(0, 2500))); // a short record
        return t;
    }

    // A marked entry: mostly a piece or the whole of a word, sometimes two words, blanks
    // around, only blanks, a word of no record, or a text longer than a field.
    std::string stichwort(bool kurz) {
        const std::string w = wort();
        if (kurz) return w.substr(static_cast<std::size_t>(zahl(0, 2)), 1);
        const int art = zahl(0, 99);
        if (art < 50) {
            const auto von = static_cast<std::size_t>(zahl(0, static_cast<int>(w.size()) - 1));
            return w.substr(von, static_cast<std::size_t>(zahl(1, static_cast<int>(w.size()))));
        }
        if (art < 68) return w;
        if (art < 78) return w + " " + wort();
        if (art < 86) return "  " + w + " ";
        if (art < 90) return "   ";
        if (art < 95) return "Zimt";
        return std::string(90, 'E');
    }

    Zufallsfall fall() {
        Zufallsfall f;
        f.dbArt = static_cast<std::int16_t>(zahl(1, 3));
        f.seite = static_cast<std::int16_t>(zahl(0, 1));
        f.seite2 = static_cast<std::int16_t>(zahl(0, 1));
        f.causa = static_cast<std::int16_t>(ja(0.3));
        f.namenSprache = static_cast<std::int16_t>(zahl(0, 1));
        f.ergaenzen = static_cast<std::int16_t>(ja(0.2));
        // Now and then many records and many short keywords, so that the result list reaches
        // its 2000 entries.
        const bool viele = ja(0.12);
        const int saetze = viele ? zahl(35, 49) : ja(0.08) ? 0 : zahl(1, 49);
        for (int i = 0; i < saetze; ++i)
            f.saetze.push_back(satz(f.dbArt));
        f.satzZahl = static_cast<std::int16_t>(saetze + 1 + (ja(0.15) ? zahl(1, 2) : 0));
        if (saetze > 0 && ja(0.12)) f.kaputt = zahl(2, saetze + 1);

        const int begriffe = viele ? zahl(60, 80) : zahl(1, 10);
        for (int i = 0; i < begriffe; ++i)
            f.markiert.push_back(stichwort(viele && ja(0.9)));

        if (f.satzZahl >= 2 && ja(0.45)) {
            std::vector<int> nach;
            for (int n = 2; n <= f.satzZahl; ++n)
                nach.push_back(n);
            std::shuffle(nach.begin(), nach.end(), rng);
            nach.resize(static_cast<std::size_t>(
                std::min({zahl(1, 3), begriffe, static_cast<int>(nach.size())})));
            std::sort(nach.begin(), nach.end());
            for (std::size_t i = 0; i < nach.size(); ++i)
                f.esc.nachSatz.emplace_back(static_cast<int>(i) + 1, nach[i]);
            if (ja(0.35)) f.esc.imBerichtVon = zahl(1, static_cast<int>(nach.size()));
        }
        f.suchSichtbar = ja(0.8);
        f.form3 = ja(0.5);
        f.form4 = ja(0.3);
        f.form7 = ja(0.7);
        f.form22 = ja(0.3);
        const std::int16_t treffer[] = {0, 7, 1995, 2000};
        f.trefferVorher = treffer[zahl(0, 3)];
        f.listeVorher = static_cast<std::int16_t>(zahl(0, 30));
        // F2 now and then after a record, in the run in progress there: the one after those
        // that Esc has ended at earlier records.
        if (f.satzZahl >= 2 && ja(0.35)) {
            for (int i = zahl(1, 3); i > 0; --i) {
                const int n = zahl(2, f.satzZahl);
                int lauf = 1;
                for (const auto& esc : f.esc.nachSatz)
                    lauf += esc.second < n;
                if (lauf <= begriffe) f.esc.f2NachSatz.emplace_back(lauf, n);
            }
        }
        return f;
    }

  private:
    std::mt19937 rng;
};

// Puts the case into one side: database, options, windows and what an earlier search left.
void einrichten(Welt& w, const Zufallsfall& f) {
    w.openSet(f.seite, f.dbArt);
    {
        store::RandomAccessFile daten(w.db.DATEN_DATEI, store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::Create);
        for (std::size_t i = 0; i < f.saetze.size(); ++i)
            daten.writeText(static_cast<long>(i) + 2, f.saetze[i]);
    }
    if (f.kaputt != 0) {
        const std::string name = std::filesystem::path(w.db.DATEN_DATEI).filename().string();
        std::string bytes = w.dir.read(name);
        bytes[static_cast<std::size_t>(f.kaputt - 1) * store::SATZ_LAENGE + 1] = '\x7F';
        w.dir.write(name, bytes);
    }
    w.db.SATZ_ZAHL = f.satzZahl;
    w.db.NAMEN_SPRACHE = f.namenSprache;
    w.db.SCHREIBSCHUTZ = 1;
    w.db.FELD_GROSS[27] = "ALT";
    w.db.SATZ_NR = 17;

    search::SearchState& s = w.state;
    s.SEITE2_SUCHE = f.seite2;
    s.CAUSA_SUCHE = f.causa;
    s.LISTE_ERGAENZEN = f.ergaenzen;
    s.SCHNELLSUCHE = 1;
    s.START_SATZ = 17;
    s.START_SATZ_HOM = 23;
    for (auto* verlauf : {&s.TREFFER_LISTE, &s.TREFFER_LISTE_HOM}) {
        for (int i = 1; i <= f.trefferVorher; ++i)
            (*verlauf)[static_cast<std::size_t>(i)] = 99;
    }
    s.TREFFER_POS = s.TREFFER_ENDE = s.TREFFER_POS_HOM = s.TREFFER_ENDE_HOM = f.trefferVorher;
    s.MERKLISTE_ANZAHL = f.listeVorher;
    for (int i = 1; i <= f.listeVorher; ++i) {
        s.LISTE_NAME1[static_cast<std::size_t>(i)] = "Alt " + std::to_string(i);
        s.LISTE_MENGE[static_cast<std::size_t>(i)] = 25000;
    }
    s.DRUCK_BEGRIFF_ZAHL = 5;
    for (int i = 1; i <= 7; ++i)
        s.DRUCK_BEGRIFF[static_cast<std::size_t>(i)] = "ALT";
    for (int i = 1; i <= 3; ++i)
        s.SUCH_BEGRIFF[static_cast<std::size_t>(i)] =
            w.screen.suchfeld[static_cast<std::size_t>(i)] = "Alt";
    s.REPERT_ZAHL = 20;
    for (int i = 1; i <= 20; ++i)
        s.REPERT_BEGRIFF[static_cast<std::size_t>(i)] = "Alt " + std::to_string(i);
    s.FARB_ZAHL = 4;
    for (int i = 1; i <= 4; ++i)
        s.FARB_BEGRIFF_SEITE1[static_cast<std::size_t>(i)] = "Alt";

    w.screen.visible = f.suchSichtbar;
    w.hitCard.form3 = f.form3;
    w.hitCard.form4 = f.form4;
    w.windows.form7 = f.form7;
    w.windows.form22 = f.form22;
    w.escPlanen(f.esc);
    w.services.messages.clear();
}

// Everything a repertorisation leaves, but the record test's scratch registers (FELD_NR,
// BEGRIFF_NR, BEGRIFF_LAENGE, FARB_BEGRIFF_NR) and the colouring positions of entries
// without a term, which nothing reads.
void gleicherStand(const Welt& a, const Welt& b) {
#define GLEICH(feld) EXPECT_EQ(a.feld, b.feld) << #feld
    GLEICH(state.SUCH_BEGRIFF);
    GLEICH(state.SUCH_BEGRIFF_GROSS);
    GLEICH(state.BEGRIFF_ZAHL);
    GLEICH(state.DRUCK_BEGRIFF);
    GLEICH(state.DRUCK_BEGRIFF_ZAHL);
    GLEICH(state.REPERT_BEGRIFF);
    GLEICH(state.REPERT_ZAHL);
    GLEICH(state.SCHNELLSUCHE);
    GLEICH(state.REPERT_LAEUFT);
    GLEICH(state.REPERT_LISTE);
    GLEICH(state.LAUF_NR);
    GLEICH(state.SUCHE_ERFOLGLOS);
    GLEICH(state.HINWEIS_HALTEN);
    GLEICH(state.START_SATZ);
    GLEICH(state.START_SATZ_HOM);
    GLEICH(state.TREFFER_LISTE);
    GLEICH(state.TREFFER_LISTE_HOM);
    GLEICH(state.TREFFER_POS);
    GLEICH(state.TREFFER_POS_HOM);
    GLEICH(state.TREFFER_ENDE);
    GLEICH(state.TREFFER_ENDE_HOM);
    GLEICH(state.BEGRIFF_GEFUNDEN);
    GLEICH(state.ERSTES_FELD);
    GLEICH(state.LETZTES_FELD);
    GLEICH(state.SATZ_TREFFER);
    GLEICH(state.FARB_BEGRIFF_SEITE1);
    GLEICH(state.FARB_BEGRIFF_SEITE2);
    GLEICH(state.FARB_ZAEHLER);
    GLEICH(state.FARB_ZAHL);
    for (int i = 1; i <= a.state.FARB_ZAHL; ++i)
        GLEICH(state.FARB_START[static_cast<std::size_t>(i)]);
    GLEICH(state.MERKLISTE_ANZAHL);
    GLEICH(state.MERKLISTE_ANZAHL_VORHER);
    GLEICH(state.LISTE_NAME1);
    GLEICH(state.LISTE_FELD2);
    GLEICH(state.LISTE_NAME3);
    GLEICH(state.LISTE_ENERGETIK);
    GLEICH(state.LISTE_MENGE);
    GLEICH(state.IN_MERKLISTE);

    GLEICH(db.SATZ_NR);
    GLEICH(db.SATZNR_AYUR);
    GLEICH(db.SATZNR_TCM);
    GLEICH(db.FELD);
    GLEICH(db.SATZ_TEXT);
    GLEICH(db.FELD_GROSS);
    GLEICH(db.FELD_GROSS_LAENGE);
    GLEICH(db.SCHREIBSCHUTZ);
    GLEICH(db.TEXT_GEAENDERT);
    GLEICH(db.NAME_GEAENDERT);
    for (std::size_t k = 0; k < std::size(a.card.form3); ++k)
        GLEICH(card.form3[k]);
    for (std::size_t k = 0; k < std::size(a.card.form4); ++k)
        GLEICH(card.form4[k]);
    GLEICH(card.text5);

    GLEICH(screen.suchfeld);
    GLEICH(screen.status);
    GLEICH(screen.statusFett);
    GLEICH(screen.statusFarbe);
    GLEICH(screen.fortschritt);
    GLEICH(screen.fortschrittMax);
    GLEICH(screen.command2);
    GLEICH(screen.command6);
    GLEICH(screen.visible);
    GLEICH(screen.text1Fokusse);
    GLEICH(hitCard.form3);
    GLEICH(hitCard.form4);
    GLEICH(hitCard.text27);
    GLEICH(hitCard.text27Farbe);
    GLEICH(hitCard.fortschritt);
    GLEICH(hitCard.fortschrittMax);
    GLEICH(windows.form7);
    GLEICH(windows.form7Gezeigt);
    GLEICH(windows.form22);
    GLEICH(windows.merklisteGezeigt);
    GLEICH(repertView.command3);
    GLEICH(repertView.sanduhrAn);
    GLEICH(repertView.fortschrittSichtbar);
    GLEICH(repertView.platzGeloescht);

    GLEICH(common.ESC_ABBRUCH);
    GLEICH(common.beschaeftigt());
    GLEICH(common.MELDUNG_STIL);
    GLEICH(services.beeps);
#undef GLEICH
    // Error messages name the file, each side in its own folder.
    auto meldung = [](const Welt& w, std::string text) {
        for (std::size_t p; (p = text.find(w.dir.path())) != std::string::npos;)
            text.replace(p, w.dir.path().size(), "<ordner>/");
        return text;
    };
    EXPECT_EQ(meldung(a, a.common.MELDUNG_TEXT), meldung(b, b.common.MELDUNG_TEXT));
    ASSERT_EQ(a.services.messages.size(), b.services.messages.size());
    for (std::size_t i = 0; i < a.services.messages.size(); ++i) {
        EXPECT_EQ(meldung(a, a.services.messages[i].text), meldung(b, b.services.messages[i].text));
        EXPECT_EQ(a.services.messages[i].style, b.services.messages[i].style);
    }
    const bool zaehler = std::filesystem::exists(a.dir.file(search::kHilfzahlDatei));
    ASSERT_EQ(zaehler, std::filesystem::exists(b.dir.file(search::kHilfzahlDatei)));
    if (zaehler) {
        EXPECT_EQ(a.zaehlerDatei(), b.zaehlerDatei());
    }
}

} // namespace

TEST(RepertorisationEquivalenceTest, OnePassLeavesWhatOneRunPerKeywordLeaves) {
    int abbrueche = 0, fehler = 0, volleListen = 0, f2 = 0;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Zufallsfall fall = Zufall(seed).fall();
        Welt schnell, woertlich;
        woertlich.repert.maschine = Maschine::JeBegriff;
        for (Welt* w : {&schnell, &woertlich}) {
            einrichten(*w, fall);
            w->repert.repertorisieren(fall.markiert);
        }
        gleicherStand(schnell, woertlich);
        if (testing::Test::HasFailure()) break;
        abbrueche += woertlich.state.HINWEIS_HALTEN;
        fehler += woertlich.common.MELDUNG_TEXT.rfind("Fehler ", 0) == 0;
        volleListen += woertlich.state.MERKLISTE_ANZAHL == search::kMerklisteMax;
        f2 += woertlich.services.beeps > 0;
    }
    // The cases reach the paths that matter.
    EXPECT_GE(abbrueche, 10);
    EXPECT_GE(fehler, 3);
    EXPECT_GE(volleListen, 3);
    EXPECT_GE(f2, 10);
}

// Keywords that hold every byte, so that none is left to join the fields by: the single pass
// walks them one by one and still finds what the runs find.
TEST(RepertorisationEquivalenceTest, KeywordsHoldingEveryByteFindWhatTheRunsFind) {
    std::vector<std::string> markiert = {"Magen Darm", std::string(1, '\0')};
    for (int b = 1; b < 256; ++b) {
        if (b != ' ') markiert.emplace_back(1, static_cast<char>(b));
    }
    Welt schnell, woertlich;
    woertlich.repert.maschine = Maschine::JeBegriff;
    for (Welt* w : {&schnell, &woertlich}) {
        w->kraeuter();
        w->repert.repertorisieren(markiert);
    }
    EXPECT_GT(schnell.state.MERKLISTE_ANZAHL, 5);
    gleicherStand(schnell, woertlich);
}

// Long texts filled to the brim, keywords strewn through them at random and a keyword longer
// than the pieces the single pass walks side by side (some records holding it whole, some cut
// short by a byte): with page 2 on the pass finds at every join what the runs find.
TEST(RepertorisationEquivalenceTest, LongTextsAndLongKeywordsFindWhatTheRunsFind) {
    const std::vector<std::string> kurz = {"Magen", "Darmkrampf", "Tee", "ÖL", "blüten"};
    std::mt19937 rng(5);
    auto zufall = [&rng](std::size_t bis) {
        return std::uniform_int_distribution<std::size_t>(0, bis - 1)(rng);
    };
    std::string fuell;
    while (fuell.size() < 3500)
        fuell += std::string(zufall(2) ? "Wurzel und Kraut " : "Abend Tasse\r\n");
    for (const std::size_t lang : {std::size_t{0}, std::size_t{1800}, std::size_t{3000}}) {
        SCOPED_TRACE("long keyword " + std::to_string(lang));
        std::vector<std::string> markiert = kurz;
        const std::string langesWort = fuell.substr(0, lang);
        if (lang > 0) markiert.push_back(langesWort);
        Welt schnell, woertlich;
        woertlich.repert.maschine = Maschine::JeBegriff;
        for (Welt* w : {&schnell, &woertlich}) {
            w->openSet(0, store::kDrogen);
            w->state.SEITE2_SUCHE = 1;
        }
        store::RandomAccessFile daten(schnell.db.DATEN_DATEI, store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::Create);
        for (int n = 2; n <= 40; ++n) {
            store::Felder feld;
            feld[1] = "Droge " + std::to_string(n);
            std::string lt;
            while (lt.size() < store::REST_LAENGE) {
                const std::size_t wahl = zufall(40);
                if (wahl < kurz.size()) {
                    lt += utf8ToCp1252(kurz[wahl]);
                } else if (wahl == 39 && lang > 0) {
                    lt += langesWort.substr(0, lang - zufall(2));
                } else {
                    lt += fuell.substr(zufall(200), 1 + zufall(700));
                }
            }
            feld[27] = lt.substr(0, store::REST_LAENGE);
            for (int k = 1; k <= store::BIB_FELDER; ++k)
                feld[k] = store::padRight(feld[k], store::bibFeld(k).width);
            daten.writeText(n, store::bibSatzBilden(feld, "14.03.25 VELOR-HP"));
        }
        daten.close();
        const std::string name = std::filesystem::path(schnell.db.DATEN_DATEI).filename().string();
        woertlich.dir.write(name, schnell.dir.read(name));
        for (Welt* w : {&schnell, &woertlich}) {
            w->db.SATZ_ZAHL = 40;
            w->repertorisieren(markiert);
        }
        EXPECT_GT(schnell.state.MERKLISTE_ANZAHL, 100);
        gleicherStand(schnell, woertlich);
    }
}

namespace {

// A text of laenge bytes, muster over and over.
std::string gefuellt(const std::string& muster, std::size_t laenge) {
    std::string t;
    while (t.size() < laenge)
        t += muster;
    return t.substr(0, laenge);
}

// Both machines over the same drug records, page 2 searched or not, for the keywords: the
// records, padded fields 1 to 27 each, written from record 2 on. The names the single pass lists;
// both must leave the same.
std::vector<std::string> beideMaschinen(std::int16_t seite2,
                                        const std::vector<store::Felder>& saetze,
                                        const std::vector<std::string>& markiert) {
    Welt schnell, woertlich;
    woertlich.repert.maschine = Maschine::JeBegriff;
    for (Welt* w : {&schnell, &woertlich}) {
        w->openSet(0, store::kDrogen);
        w->state.SEITE2_SUCHE = seite2;
    }
    {
        store::RandomAccessFile daten(schnell.db.DATEN_DATEI, store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::Create);
        for (std::size_t i = 0; i < saetze.size(); ++i)
            daten.writeText(static_cast<long>(i) + 2,
                            store::bibSatzBilden(saetze[i], "14.03.25 VELOR-HP"));
    }
    const std::string name = std::filesystem::path(schnell.db.DATEN_DATEI).filename().string();
    woertlich.dir.write(name, schnell.dir.read(name));
    for (Welt* w : {&schnell, &woertlich}) {
        w->db.SATZ_ZAHL = static_cast<std::int16_t>(saetze.size() + 1);
        w->repertorisieren(markiert);
    }
    gleicherStand(schnell, woertlich);
    return schnell.namen();
}

// Fields 1 to 27 padded to their widths.
void auffuellen(store::Felder& feld) {
    for (int k = 1; k <= store::BIB_FELDER; ++k)
        feld[k] = store::padRight(feld[k], store::bibFeld(k).width);
}

} // namespace

// A text walked right after a longer one, in pieces side by side (1,024 bytes or more): the
// longer text holds a keyword all through to its end, the shorter one none. Of various lengths,
// the short fields joined without page 2 and the long text with it: the shorter text finds
// nothing, whatever the longer one left behind in the pass's buffers.
TEST(RepertorisationEquivalenceTest, ATextAfterALongerOneFindsOnlyWhatItHolds) {
    const std::string magen = "Magen ";
    const std::string fuell = "Wurzel und Kraut, Abend Tasse ";
    // A keyword found nowhere, longer than any other: the pieces overlap by its length.
    const std::vector<std::string> markiert = {"Magen", std::string(60, 'Q')};
    std::vector<store::Felder> saetze;
    std::vector<std::string> mitMagen;
    for (std::size_t i = 0; i < 9; ++i) {
        // The longer text: every field full of the keyword, the long text 2,000 to 26,000 bytes
        // of it; then the shorter one: its fields two thirds full of words without it (the
        // joined fields about 1,100 bytes), its long text 1,024 bytes and more but shorter, its
        // length varying against the eight pieces.
        const std::size_t lang = 2000 + 3000 * i;
        for (const bool haelt : {true, false}) {
            store::Felder& feld = saetze.emplace_back();
            feld[1] = (haelt ? "Mit " : "Ohne ") + std::to_string(saetze.size() + 1);
            if (haelt) mitMagen.push_back(feld[1]);
            for (int k = 2; k <= 26; ++k) {
                const std::size_t breite = store::bibFeld(k).width;
                feld[k] = haelt ? gefuellt(magen, breite) : gefuellt(fuell, breite * 2 / 3);
            }
            feld[27] = haelt ? gefuellt(magen, lang)
                             : gefuellt(fuell, std::max<std::size_t>(1024, lang - 1 - 333 * i));
            auffuellen(feld);
        }
    }
    for (const std::int16_t seite2 : {0, 1}) {
        SCOPED_TRACE("seite2 " + std::to_string(seite2));
        EXPECT_EQ(beideMaschinen(seite2, saetze, markiert), mitMagen);
    }
}

// A keyword cut by the border of two searched fields that stand side by side in the record, the
// first filled to its width ("...Magen" and "schmerzen..."): each field is searched on its own,
// so it is not found there; whole at the end of the first field it is. Every field full, so
// that the fields are walked in pieces side by side; with page 2 and without (field 26 is
// searched only with it).
TEST(RepertorisationEquivalenceTest, AKeywordCutByTheBorderOfTwoFieldsIsNotFound) {
    const std::string wort = "Magenschmerzen";
    const std::size_t schnitt = 5; // "Magen" | "schmerzen"
    const std::string fuell = "Wurzel und Kraut, Abend Tasse ";
    std::vector<store::Felder> saetze;
    std::vector<std::string> mitWort;
    // Each border of two searched fields side by side: 2|3 to 4|5 and 8|9 to 25|26 (5 and 8
    // have the Causa fields between them).
    for (int k = 2; k <= 25; ++k) {
        if (k >= 5 && k <= 7) continue;
        for (const bool geschnitten : {true, false}) {
            store::Felder& feld = saetze.emplace_back();
            feld[1] = (geschnitten ? "Geschnitten " : "Ganz ") + std::to_string(k);
            for (int f = 2; f <= 26; ++f)
                feld[f] = gefuellt(fuell, store::bibFeld(f).width);
            const std::size_t breite = store::bibFeld(k).width;
            if (geschnitten) {
                feld[k] = feld[k].substr(0, breite - schnitt) + wort.substr(0, schnitt);
                feld[k + 1] = wort.substr(schnitt) + feld[k + 1].substr(wort.size() - schnitt);
            } else {
                feld[k] = feld[k].substr(0, breite - wort.size()) + wort;
                mitWort.push_back(feld[1]);
            }
            feld[27] = gefuellt(fuell, 2000);
            auffuellen(feld);
            // Cut or whole, the record's bytes hold the keyword.
            ASSERT_NE(store::bibSatzBilden(feld, "").find(wort), std::string::npos);
        }
    }
    for (const std::int16_t seite2 : {0, 1}) {
        SCOPED_TRACE("seite2 " + std::to_string(seite2));
        EXPECT_EQ(beideMaschinen(seite2, saetze, {wort}), mitWort);
    }
}

namespace {

// Texts of records 2, 3, ... shaped as the benchmarks' drugs: fields 2 to 26 filled to two
// thirds of their width from a vocabulary, keyword i of the list in fields 2 to 25 of a record
// with a chance rising from 2% to 20% and in field 26 or the long text (5,000 to 20,000
// characters) with 3%, as written or in upper or lower case; now and then a text that ends
// within the first fields.
std::vector<std::string> benchmarkSaetze(int zahl, const std::vector<std::string>& stichworte) {
    static const char* const fuell[] = {"und",    "bei",     "Tee",   "Aufguss", "Wurzel",
                                        "Blüten", "täglich", "Tasse", "Wirkung", "bitter",
                                        "Öl",     "Kraut",   "Abend", "Magen",   "Haut"};
    std::mt19937 rng(11);
    auto zufall = [&rng](std::size_t bis) {
        return std::uniform_int_distribution<std::size_t>(0, bis - 1)(rng);
    };
    auto wort = [&](const std::string& w) {
        const std::size_t fall = zufall(7);
        return fall == 0 ? store::toUpper(w) : fall == 1 ? store::toLower(w) : w;
    };
    std::vector<std::string> saetze;
    for (int n = 2; n < zahl + 2; ++n) {
        store::Felder feld;
        feld[1] = "Droge " + std::to_string(n);
        for (std::size_t i = 0; i < stichworte.size(); ++i) {
            const std::string w = wort(utf8ToCp1252(stichworte[i]));
            if (zufall(1000) < 20 + 180 * i / stichworte.size()) {
                const int f = 2 + static_cast<int>(zufall(24));
                feld[f] += (feld[f].empty() ? "" : ", ") + w;
            }
            if (zufall(100) < 3) feld[26] += w + " ";
            if (zufall(100) < 3) feld[27] += w + " ";
        }
        for (int f = 2; f <= 26; ++f) {
            const std::size_t ziel = store::bibFeld(f).width * 2 / 3;
            while (feld[f].size() < ziel)
                feld[f] += " " + utf8ToCp1252(fuell[zufall(std::size(fuell))]);
            feld[f].resize(std::min(feld[f].size(), store::bibFeld(f).width));
        }
        const std::size_t lang = 5000 + zufall(15001);
        while (feld[27].size() < lang)
            feld[27] += utf8ToCp1252(fuell[zufall(std::size(fuell))]) + (zufall(12) ? " " : "\r\n");
        for (int k = 1; k <= store::BIB_FELDER; ++k)
            feld[k] = store::padRight(feld[k], store::bibFeld(k).width);
        std::string t = store::bibSatzBilden(feld, "14.03.25 VELOR-HP");
        if (n <= zahl && zufall(40) == 0) t.resize(zufall(store::BIB_KOPF_LAENGE + 100));
        saetze.push_back(std::move(t));
    }
    return saetze;
}

// Two programs on the same database: one reads of each record what the record test needs, the
// other every record whole.
struct Lesarten {
    Welt noetig, ganz;
    // Per side the long text on the card at every yield: each hit shown while a run goes on.
    std::vector<std::size_t> gezeigtNoetig, gezeigtGanz;

    Lesarten() {
        ganz.run.lesart = ganz.repert.lesart = search::Lesart::Ganz;
        mitschreiben();
    }

    // The yields note the long text on the card, after what the side's hook does (set anew).
    void mitschreiben() {
        for (auto [w, gezeigt] :
             {std::pair(&noetig, &gezeigtNoetig), std::pair(&ganz, &gezeigtGanz)}) {
            w->clock.onYield = [w, gezeigt, vorher = w->clock.onYield] {
                if (vorher) vorher();
                gezeigt->push_back(std::hash<std::string>{}(w->card.form4[1]));
            };
        }
    }

    // A step done on both sides leaves the same on both, and shows the same on the way.
    void beide(const std::function<void(Welt&)>& schritt) {
        schritt(noetig);
        schritt(ganz);
        gleicherStand(noetig, ganz);
        EXPECT_EQ(noetig.card.maskePruef, ganz.card.maskePruef);
        EXPECT_EQ(gezeigtNoetig, gezeigtGanz);
        gezeigtNoetig.clear();
        gezeigtGanz.clear();
    }

    // With page 2 searched and not: quick searches with each term set, a step search with the
    // last from hit to hit to its end, and repertorisations of the keywords by both machines.
    void vergleichen(const std::vector<std::vector<std::string>>& termSaetze,
                     const std::vector<std::string>& stichworte) {
        for (const std::int16_t seite2 : {0, 1}) {
            SCOPED_TRACE("seite2 " + std::to_string(seite2));
            beide([&](Welt& w) { w.state.SEITE2_SUCHE = seite2; });
            for (const auto& terme : termSaetze)
                beide([&](Welt& w) { w.suchen(terme, true); });
            beide([&](Welt& w) { w.suchen(termSaetze.back(), false); });
            for (int schritt = 0; schritt < 12 && noetig.state.SATZ_TREFFER == 1; ++schritt)
                beide([&](Welt& w) { w.run.SUCHLAUF(); });
            for (const Maschine maschine : {Maschine::EinDurchlauf, Maschine::JeBegriff}) {
                beide([&](Welt& w) {
                    w.repert.maschine = maschine;
                    w.repertorisieren(stichworte);
                });
            }
            if (testing::Test::HasFailure()) return;
        }
    }
};

} // namespace

TEST(LesartTest, DemoLibraryReadAsNeededGivesWhatWholeReadsGive) {
    Lesarten l;
    for (Welt* w : {&l.noetig, &l.ganz})
        ASSERT_NO_FATAL_FAILURE(w->demoBibliothek());
    for (const test::DemoDatenbank& d : test::kDemoDatenbanken) {
        SCOPED_TRACE("set " + std::to_string(d.seite) + " kind " + std::to_string(d.dbArt));
        l.beide([&](Welt& w) { w.demoOeffnen(d); });
        ASSERT_GT(l.noetig.db.SATZ_ZAHL, 2);
        l.vergleichen({{"e", "n", "i", "r", "s", "t", "a", "h"},
                       {"tee", "e", "blüte"},
                       {"ung", "en", "er", "kein"},
                       {"ä"}},
                      {"Tee", "Magen", "Blüte", "Husten", "Haut", "ung", "Entzündung"});
        if (testing::Test::HasFailure()) return;
    }
}

TEST(LesartTest, BenchmarkLikeDatabaseReadAsNeededGivesWhatWholeReadsGive) {
    const std::vector<std::string> stichworte = {"Magenschmerzen", "Hautjucken",    "Kopfdruck",
                                                 "Herzstechen",    "Leberleiden",   "Nierenkrämpfe",
                                                 "Halsentzündung", "Rückenschwäche"};
    const std::vector<std::string> saetze = benchmarkSaetze(400, stichworte);
    Lesarten l;
    for (Welt* w : {&l.noetig, &l.ganz}) {
        w->openSet(0, store::kDrogen);
        store::RandomAccessFile daten(w->db.DATEN_DATEI, store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::Create);
        for (std::size_t i = 0; i < saetze.size(); ++i)
            daten.writeText(static_cast<long>(i) + 2, saetze[i]);
        daten.close();
        // The file ends within the long text of its last record, and the count names two
        // records past its end: all three read as empty.
        const std::string name = std::filesystem::path(w->db.DATEN_DATEI).filename().string();
        std::string bytes = w->dir.read(name);
        bytes.resize(saetze.size() * store::SATZ_LAENGE + store::BIB_KOPF_LAENGE + 900);
        w->dir.write(name, bytes);
        w->db.SATZ_ZAHL = static_cast<std::int16_t>(saetze.size() + 3);
    }
    l.vergleichen({{"schmerzen", "e"},
                   {"HAUT", "jucken", "a"},
                   {"a", "e", "i", "n", "u"},
                   {"Kopfdruck", "Herzstechen"},
                   {"Magenschmerzen"}},
                  stichworte);
}

// The random cases (damaged and short records, Esc, extended lists) by both machines, and a
// quick and a step search after each.
TEST(LesartTest, RandomCasesReadAsNeededGiveWhatWholeReadsGive) {
    int fehler = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Zufallsfall fall = Zufall(seed).fall();
        Lesarten l;
        for (Welt* w : {&l.noetig, &l.ganz})
            einrichten(*w, fall);
        l.mitschreiben();
        l.beide([&](Welt& w) {
            w.repert.maschine = seed % 2 == 0 ? Maschine::EinDurchlauf : Maschine::JeBegriff;
            w.repert.repertorisieren(fall.markiert);
        });
        fehler += l.ganz.common.MELDUNG_TEXT.rfind("Fehler ", 0) == 0;
        const std::string begriff = store::cp1252ToUtf8(fall.markiert.front());
        l.beide([&](Welt& w) { w.suchen({begriff}, true); });
        l.beide([&](Welt& w) { w.suchen({begriff}, false); });
        l.beide([&](Welt& w) { w.run.SUCHLAUF(); });
        if (testing::Test::HasFailure()) break;
    }
    EXPECT_GE(fehler, 3);
}
