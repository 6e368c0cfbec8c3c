// The search screen's rules: panel and button looks, mode captions, the term boxes' change,
// focus, gap-closing and key rules, the take-over into the boxes, hover and typing hints, and
// its commands on a small library.
#include "app/switching.hpp"
#include "search/search_screen.hpp"

#include "search/search_views.hpp"
#include "store/colours.hpp"
#include "store/database.hpp"
#include "store/text.hpp"
#include "support/program_fixture.hpp"
#include "support/search_fixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

using namespace velorin;
using search::PanelFarben;
using search::Steuer;
using search::Suchmaske;
using search::SuchmaskenFenster;

namespace {

using store::kGrau;
using store::kHellgruen;
// Panel colours that search::panelFarben returns for true; the tests compare panels against them
// to see that a panel is switched on.
const PanelFarben kAn{0x808000, 0xFFFFFF, 1};
// Panel colours that search::panelFarben returns for false, the look of a panel that is off.
const PanelFarben kAus{0xC0C0C0, 0x800000, 2};

// The search screen as the rules see it. Writing a box raises its change event when the text
// differs, as the window's boxes do.
class Maske : public SuchmaskenFenster {
  public:
    // The early return means writing the same text again raises no change event. So boxen() can
    // rewrite all 16 boxes and only the changed ones reach feldGeaendert. box.at throws for n
    // outside 0..16.
    void setSuchfeld(int n, const std::string& text) override {
        if (box.at(n) == text) return;
        box.at(n) = text;
        if (aenderung) aenderung(n, text);
    }
    // Only the status text is kept, so the hover and typing hint tests can read the last caption;
    // boldness, colour and progress calls below are dropped.
    void setStatusText(const std::string& caption) override { status = caption; }
    void setStatusFett(bool) override {}
    void setStatusFarbe(std::uint32_t) override {}
    void setFortschrittMax(int) override {}
    void setFortschritt(int) override {}
    void setCommand2Caption(const std::string& c) override { command2 = c; }
    void setCommand6Caption(const std::string& c) override { command6 = c; }
    // Always reports the screen as visible.
    bool sichtbar() const override { return true; }
    void zeigen() override {}
    // Logs 1 just as suchfeldFokus(1) does, so a focus check cannot tell the two calls apart.
    void text1Fokus() override { fokus.push_back(1); }
    void setBusy(bool) override {}
    void setFortschrittSichtbar(bool) override {}
    // Stored under the same map key that setKnopfFarbe(Command3, ...) would use, so both paths are
    // checked alike.
    void setCommand3Farbe(std::uint32_t f) override { knopf[Knopf::Command3] = f; }
    void listenPlatzLoeschen() override { ++listenPlatzGeloescht; }
    std::string suchfeld(int n) const override { return box.at(n); }
    void suchfeldFokus(int n) override { fokus.push_back(n); }
    // at() bounds the panel number to 0..6; the tests read panels 1 to 5.
    void setPanel(int k, const PanelFarben& f) override { panel.at(k) = f; }
    void setKnopfFarbe(Knopf k, std::uint32_t f) override { knopf[k] = f; }
    // Counted so a test can check that leaving ran once, or not at all while busy.
    void verlassen() override { ++verlassenZahl; }
    void trefferZeigen(const std::string& text) override { treffer = text; }

    // Types into box n: the text as it stands then.
    void tippen(int n, const std::string& text) { setSuchfeld(n, text); }

    // Change callback the fixture wires to feldGeaendert. While it is empty, a write changes the
    // box without any event.
    std::function<void(int, const std::string&)> aenderung;
    // Index 0 is never read by the helpers; boxes 1 to 16 are the term boxes.
    std::array<std::string, 17> box;
    // Value-initialised, so a panel the screen never set compares equal to PanelFarben{}.
    std::array<PanelFarben, 7> panel{};
    // A button missing from the map was never coloured; count() on it tells that apart from any
    // colour.
    std::map<Knopf, std::uint32_t> knopf;
    // Each focus request in call order, from either focus method.
    std::vector<int> fokus;
    // The two captions start as in step-search mode, so the first mode toggle shows a real change.
    std::string status, command2 = "&Suchen", command6 = "&Schnellsuche", treffer;
    int verlassenZahl = 0;
    int listenPlatzGeloescht = 0;
};

// Hands the screen the marks a test puts in markiert and counts how often they are cleared.
class Listen : public search::MarkierteListenFenster {
  public:
    std::vector<std::string> markierteEintraege() const override { return markiert; }
    // Clearing also empties markiert, so later reads see no marks.
    void markierungenLoeschen() override {
        markiert.clear();
        ++geloescht;
    }
    std::vector<std::string> markiert;
    int geloescht = 0;
};

// All state lives in program, db, maske and the other members, not in the Suchmaske. ui() builds a
// fresh Suchmaske for each call, so nothing carries over in the screen object itself.
struct SearchScreenTest : test::ProgramFixture {
    Maske maske;
    search::KeineKarte karte;
    test::RecordingSearchWindows fenster;
    Listen listen;
    // Shorthand for the search state every Suchmaske built by ui() reads and writes.
    search::SearchState& s = program.search;

    SearchScreenTest() {
        // The symptom-list window starts hidden; the tests count its showings through
        // form7Gezeigt.
        fenster.form7 = false;
        // Each change event builds a new Suchmaske and calls feldGeaendert. Typing into maske thus
        // updates slots and button colours just as the screen does.
        maske.aenderung = [this](int n, const std::string& t) { ui().feldGeaendert(n, t); };
    }

    // Declared after the fixture's verbund and screens, which it takes by name. ui() passes it to
    // every Suchmaske.
    app::Switching umschaltung{verbund, screens};

    // Wires the state, the run, the options, the five windows and the switching into one screen
    // object.
    Suchmaske ui() {
        return Suchmaske({program.common, program.db, program.search}, verbund.ablauf(),
                         program.options, {maske, karte, fenster, screens, listen}, umschaltung);
    }

    // Opens kind 1 or 2 of PHYTO (side 0) or HOM (side 1) for searching.
    void oeffnen(std::int16_t side, std::int16_t dbArt) {
        // The family is set before the file names and the kind before the paths, the order these
        // calls run here.
        db.DB_FAMILIE = side;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = dbArt;
        // The open screen's own kind, as opening it sets it.
        db.suchArt = dbArt;
        db.DATEIPFADE_SETZEN();
        // Reads the index of the chosen set and drains the steps recorded so far. The next
        // takeSteps() then shows only what the call under test did.
        verbund.ablauf().INDEX_LESEN();
        takeSteps();
    }

    // The boxes 1 .. 16 filled as given, the rest empty; the slots as the boxes.
    void boxen(const std::vector<std::string>& texte) {
        // Every box from 1 to 16 is written through tippen, so changed boxes raise the event and
        // their slots follow. boxen({"A", "", "C"}) leaves A, empty, C and then 13 empty boxes.
        for (int n = 1; n <= 16; ++n)
            maske.tippen(n, n <= static_cast<int>(texte.size()) ? texte[n - 1] : "");
    }

    std::vector<std::string> boxenJetzt() const {
        // Box 0 is skipped and trailing empty boxes are dropped, while inner gaps stay. Boxes A,
        // "", C, "", ... give {"A", "", "C"}.
        std::vector<std::string> out(maske.box.begin() + 1, maske.box.end());
        while (!out.empty() && out.back().empty())
            out.pop_back();
        return out;
    }

    std::vector<std::string> slotsJetzt() const {
        // The same shape for slots 1 to 16 of SUCH_BEGRIFF, so boxes and slots compare with one
        // expected list.
        std::vector<std::string> out(s.SUCH_BEGRIFF.begin() + 1, s.SUCH_BEGRIFF.begin() + 17);
        while (!out.empty() && out.back().empty())
            out.pop_back();
        return out;
    }

    // The texts of the recorded messages, in the order they came.
    std::vector<std::string> meldungen() const {
        std::vector<std::string> out;
        for (const auto& m : services.messages)
            out.push_back(m.text);
        return out;
    }
};

using Texte = std::vector<std::string>;

} // namespace

TEST(SearchScreenRules, PanelsAndColouredButtons) {
    EXPECT_EQ(search::panelFarben(true), kAn);
    EXPECT_EQ(search::panelFarben(false), kAus);

    // Kinds 1 to 3 each light exactly one of the three kind panels.
    EXPECT_EQ(search::artPanels(1), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(search::artPanels(3), (std::array<bool, 3>{false, false, true}));
    EXPECT_FALSE(search::artPanels(0)); // other kinds leave the panels as they are
    EXPECT_FALSE(search::artPanels(4));

    // "&Suchen" is green only over a real first term.
    EXPECT_EQ(search::suchenFarbe("Kopf"), kHellgruen);
    // Spaces around the term are ignored; a box of spaces only, or the placeholder, counts as no
    // term.
    EXPECT_EQ(search::suchenFarbe("  Kopf "), kHellgruen);
    EXPECT_EQ(search::suchenFarbe(""), kGrau);
    EXPECT_EQ(search::suchenFarbe("   "), kGrau);
    EXPECT_EQ(search::suchenFarbe(search::kPlatzhalter), kGrau);
    // Grey for 0 and light green for 1; FocusOnTheFirstBox shows the same with 0 and 3 results.
    EXPECT_EQ(search::bearbeitenFarbe(0), kGrau);
    EXPECT_EQ(search::bearbeitenFarbe(1), kHellgruen);
    EXPECT_EQ(search::umschalterFarbe(1), kHellgruen);
    EXPECT_EQ(search::umschalterFarbe(2), kHellgruen);
    // Kind 3 greys the set switch, as FocusOnTheFirstBox and KindPanels show for finished
    // medicines.
    EXPECT_EQ(search::umschalterFarbe(3), kGrau);
}

TEST(SearchScreenRules, OptionPanelsToggle) {
    search::SearchState s;
    using search::OptionPanel;
    // Twice restores the setting and the panel.
    EXPECT_EQ(search::optionUmschalten(s, OptionPanel::SSPanel4), true);
    EXPECT_EQ(s.SEITE2_SUCHE, 1);
    EXPECT_EQ(search::optionUmschalten(s, OptionPanel::SSPanel4), false);
    EXPECT_EQ(s.SEITE2_SUCHE, 0);
    EXPECT_EQ(search::optionUmschalten(s, OptionPanel::SSPanel6), true);
    EXPECT_EQ(s.CAUSA_SUCHE, 1);
    // "Adjuvantien" comes on only over a result list; it always goes off.
    EXPECT_EQ(search::optionUmschalten(s, OptionPanel::SSPanel5), std::nullopt);
    EXPECT_EQ(s.LISTE_ERGAENZEN, 0);
    s.MERKLISTE_ANZAHL = 2;
    EXPECT_EQ(search::optionUmschalten(s, OptionPanel::SSPanel5), true);
    // The count falls back to 0 before turning it off, which shows switching off needs no list.
    s.MERKLISTE_ANZAHL = 0;
    EXPECT_EQ(search::optionUmschalten(s, OptionPanel::SSPanel5), false);
    // Values other than 0 and 1 stay.
    s.SEITE2_SUCHE = 2;
    // A value other than 0 or 1 returns nullopt and is left as it was.
    EXPECT_EQ(search::optionUmschalten(s, OptionPanel::SSPanel4), std::nullopt);
    EXPECT_EQ(s.SEITE2_SUCHE, 2);
}

TEST(SearchScreenRules, KeysLeadFromBoxToBox) {
    using search::FeldTaste;
    EXPECT_EQ(search::naechstesFeld(1, FeldTaste::Enter), 2);
    EXPECT_EQ(search::naechstesFeld(1, FeldTaste::Runter), 2);
    // Enter and Down wrap from box 16 to box 1.
    EXPECT_EQ(search::naechstesFeld(16, FeldTaste::Enter), 1);
    EXPECT_EQ(search::naechstesFeld(16, FeldTaste::Runter), 1);
    // Up has no wrap: box 1 gives 0, meaning no box.
    EXPECT_EQ(search::naechstesFeld(1, FeldTaste::Hoch), 0);
    EXPECT_EQ(search::naechstesFeld(2, FeldTaste::Hoch), 1);
    EXPECT_EQ(search::naechstesFeld(9, FeldTaste::Hoch), 8);
}

TEST(SearchScreenRules, HoverTexts) {
    search::SearchState s;
    store::Database db;
    // Sets the three fields that choose the texts: TCM_OPTION, family and kind.
    auto satz = [&db](std::int16_t tcm, std::int16_t familie, std::int16_t dbArt) {
        db.TCM_OPTION = tcm;
        db.DB_FAMILIE = familie;
        db.DB_ART = dbArt;
    };
    // Help on (1) and not busy; a missing text reads as "-".
    auto text = [&](Steuer st) { return search::hoverText(st, s, db, 1, false).value_or("-"); };
    satz(0, 0, 1); // PHYTO drugs
    EXPECT_EQ(text(Steuer::Command1), "Zurück zum Hauptmenü");
    EXPECT_EQ(text(Steuer::Command2), "Bitte Suchbegriff eingeben!");
    // The placeholder in slot 1 counts as no term.
    s.SUCH_BEGRIFF[1] = search::kPlatzhalter;
    EXPECT_EQ(text(Steuer::Command2), "Bitte Suchbegriff eingeben!");
    s.SUCH_BEGRIFF[1] = "Kopf";
    EXPECT_EQ(text(Steuer::Command2), "SequenzSuche innerhalb der gewählten Datenbank starten");
    // The mode button names the mode it switches to: in quick search it offers step search.
    s.SCHNELLSUCHE = 1;
    EXPECT_EQ(text(Steuer::Command2), "Schnellsuche innerhalb der gewählten Datenbank starten");
    EXPECT_EQ(text(Steuer::Command6),
              "Umschalten auf PHYTO-SequenzSuche = Datensätze einzeln anzeigen");
    s.SCHNELLSUCHE = 0;
    EXPECT_EQ(text(Steuer::Command6),
              "Umschalten auf PHYTO-Schnellsuche = automatischer Rezepturvorschlag");
    EXPECT_EQ(text(Steuer::Command3),
              "Liste bzw. Rezeptur bearbeiten: Mengeneingabe, archivieren etc.");
    EXPECT_EQ(text(Steuer::Command4), "Zu löschendes Textfeld unten anklicken und Knopf betätigen");
    EXPECT_EQ(text(Steuer::Command5), "Auf die HOM-Datenbanken umschalten");
    EXPECT_EQ(text(Steuer::Command7),
              "UND-ODER-SUCHE nach den markierten >Texten< und/oder Indikationen");
    EXPECT_EQ(text(Steuer::Command8),
              "Alle in den Listen markierten Indikationen und Suchtexte demarkieren");
    EXPECT_EQ(text(Steuer::Command9),
              "Markierte >Texte< und/oder Indikationen in blaue Textfelder übernehmen");
    EXPECT_EQ(text(Steuer::SSPanel1), "Die PHYTO-Drogen-Datenbank ist die aktuelle Such-Datenbank");
    EXPECT_EQ(text(Steuer::SSPanel2), "Auf Suche innerhalb der REZEPTUR-Datenbank umschalten");
    EXPECT_EQ(text(Steuer::SSPanel3), "Auf Suche innerhalb der ARZNEIMITTEL-Datenbank umschalten");
    EXPECT_EQ(text(Steuer::SSPanel4), "Suche inclusive Seite 2 eines Datensatzes einschalten");
    EXPECT_EQ(text(Steuer::SSPanel5),
              "Rezeptur bzw. Liste per Suche erweitern - erst nach einem Suchlauf möglich");
    // With a result list the "Adjuvantien" hint offers switching on, since LISTE_ERGAENZEN is
    // still 0.
    s.MERKLISTE_ANZAHL = 1;
    EXPECT_EQ(text(Steuer::SSPanel5),
              "Rezeptur bzw. Liste per Text-Suche um Einzelmittel ergänzen - einschalten");
    EXPECT_EQ(text(Steuer::SSPanel6), "Suche inclusive der Contra-Indikationen einschalten");

    // In the HOM complexes set the options are on, so the option texts below offer switching off.
    satz(0, 1, 2); // HOM complexes
    s.SEITE2_SUCHE = 1;
    s.LISTE_ERGAENZEN = 1;
    s.CAUSA_SUCHE = 1;
    EXPECT_EQ(text(Steuer::Command3),
              "Liste bzw. Komplexmittel bearbeiten: Mengeneingabe, archivieren etc.");
    EXPECT_EQ(text(Steuer::Command5), "Auf die PHYTO-Datenbanken umschalten");
    EXPECT_EQ(text(Steuer::Command6),
              "Umschalten auf Schnellsuche = durchsucht ganze Datenbank ohne Stops");
    EXPECT_EQ(text(Steuer::Command7),
              "UND-ODER-SUCHE nach den markierten >Symptomen< und/oder Indikationen");
    EXPECT_EQ(text(Steuer::Command8),
              "Alle in den Listen markierten Indikationen und Symptome demarkieren");
    EXPECT_EQ(text(Steuer::SSPanel1), "Auf Suche innerhalb der HOM-Drogen-Datenbank umschalten");
    EXPECT_EQ(text(Steuer::SSPanel2),
              "Die HOM-Komplexmittel-Datenbank ist die aktuelle Such-Datenbank");
    EXPECT_EQ(text(Steuer::SSPanel4), "Suche inclusive Seite 2 eines Datensatzes ausschalten");
    EXPECT_EQ(text(Steuer::SSPanel5),
              "Rezeptur bzw. Liste per Text-Suche um Einzelmittel ergänzen - ausschalten");
    EXPECT_EQ(text(Steuer::SSPanel6), "Suche inclusive Causa ausschalten");
    // Kind 1 in HOM names HOM in the mode text; kind 2 names none.
    db.DB_ART = 1;
    EXPECT_EQ(text(Steuer::Command6),
              "Umschalten auf HOM-Schnellsuche = durchsucht ganze Datenbank ohne Stops");

    satz(1, 1, 3); // TCM, finished medicines
    // With finished medicines the set-switch text depends on TCM_OPTION and the family together;
    // the next two cases vary them.
    EXPECT_EQ(text(Steuer::Command5),
              "Zuerst von Arzneimittel auf TCM-Drogen oder TCM-Rezepturen umschalten!");
    EXPECT_EQ(text(Steuer::Command9),
              "Markierte >Symptome< und/oder Indikationen in blaue Textfelder übernehmen");
    EXPECT_EQ(text(Steuer::SSPanel2), "Auf Suche innerhalb der TCM-Rezeptur-Datenbank umschalten");
    EXPECT_EQ(text(Steuer::SSPanel3), "Die ARZNEIMITTEL-Datenbank ist die aktuelle Such-Datenbank");
    EXPECT_EQ(text(Steuer::SSPanel5),
              "Rezeptur bzw. Liste per Text-Suche um Drogen ergänzen - ausschalten");
    satz(0, 1, 3);
    EXPECT_EQ(text(Steuer::Command5),
              "Zuerst von Arzneimittel auf HOM-Einzelmittel oder Komplexmittel umschalten!");
    satz(1, 0, 3);
    EXPECT_EQ(text(Steuer::Command5),
              "Zuerst von Arzneimittel auf DROGEN oder REZEPTUREN umschalten!");
    satz(1, 0, 1); // AYURVEDA drugs
    s.SCHNELLSUCHE = 0;
    // TCM_OPTION 1 with family 0 is AYURVEDA, and the switch leads to TCM; family 1 is TCM and
    // leads to AYURVEDA.
    EXPECT_EQ(text(Steuer::Command5), "Auf die TCM-Datenbanken umschalten");
    EXPECT_EQ(text(Steuer::Command6),
              "Umschalten auf AYURVEDA-Schnellsuche = automatischer Rezepturvorschlag");
    satz(1, 1, 1);
    EXPECT_EQ(text(Steuer::Command5), "Auf die AYURVEDA-Datenbanken umschalten");
    EXPECT_EQ(text(Steuer::Command6),
              "Umschalten auf TCM-Schnellsuche = automatischer Rezepturvorschlag");
}

TEST(SearchScreenRules, HoverTextsOnlyWithTheHelpAndNotWhileBusy) {
    search::SearchState s;
    store::Database db;
    db.TCM_OPTION = 0;
    db.DB_ART = 1;
    // Without the help (0) nothing shows, and while busy most controls show nothing either.
    EXPECT_FALSE(search::hoverText(Steuer::Command1, s, db, 0, false));
    EXPECT_FALSE(search::hoverText(Steuer::Command1, s, db, 1, true));
    EXPECT_FALSE(search::hoverText(Steuer::SSPanel4, s, db, 1, true));
    // The set switch and the mode button also during a run.
    EXPECT_TRUE(search::hoverText(Steuer::Command5, s, db, 1, true));
    EXPECT_TRUE(search::hoverText(Steuer::Command6, s, db, 1, true));
    EXPECT_FALSE(search::hoverText(Steuer::Command6, s, db, 0, true));
    // The kept hint on "&Bearbeiten" also without the help.
    s.HINWEIS_HALTEN = 1;
    // HINWEIS_HALTEN makes "&Bearbeiten" show its fixed hint even with help 0.
    EXPECT_EQ(search::hoverText(Steuer::Command3, s, db, 0, false),
              "Zuerst suchen, dann bearbeiten!");
}

TEST(SearchScreenRules, TypingHints) {
    search::SearchState s;
    const std::string mitListe =
        "Suchbegriff eintippen, oder Feld anklicken und Begriff aus Liste wählen!";
    const std::string ohneListe = "Bitte Suchbegriff eintippen!";
    s.SUCH_BEGRIFF[1] = "Kopf";
    // Over an empty box, with or without the symptom lists beside.
    EXPECT_EQ(search::HILFE_ANZ(s, 3, 1, false, true), mitListe);
    EXPECT_EQ(search::HILFE_ANZ(s, 3, 1, false, false), ohneListe);
    // Box 1 holds "Kopf", so there is no hint; help 0 or the fourth argument true also give none.
    EXPECT_FALSE(search::HILFE_ANZ(s, 1, 1, false, true));
    EXPECT_FALSE(search::HILFE_ANZ(s, 3, 0, false, true));
    EXPECT_FALSE(search::HILFE_ANZ(s, 3, 1, true, true));
    // The placeholder in box 1 counts as no term for every box.
    s.SUCH_BEGRIFF[1] = search::kPlatzhalter;
    s.SUCH_BEGRIFF[2] = "Bauch";
    // Box 2 holds "Bauch", yet it gets the hint, because slot 1 holds only the placeholder.
    EXPECT_EQ(search::HILFE_ANZ(s, 2, 1, false, true), mitListe);

    // The focused box: not while a hint is kept or after a search without result; busy or
    // not.
    s.AKTIV_SUCHFELD = 4;
    // The active box 4 is empty, so the hint without lists shows.
    EXPECT_EQ(search::HILFE_PRUF(s, 1, false), ohneListe);
    s.SUCHE_ERFOLGLOS = 1;
    EXPECT_FALSE(search::HILFE_PRUF(s, 1, false));
    s.SUCHE_ERFOLGLOS = 0;
    s.HINWEIS_HALTEN = 1;
    EXPECT_FALSE(search::HILFE_PRUF(s, 1, false));
    s.HINWEIS_HALTEN = 0;
    s.SUCH_BEGRIFF[1] = "Kopf";
    s.AKTIV_SUCHFELD = 2;
    // Box 2 holds "Bauch" and slot 1 a real term, so there is no hint.
    EXPECT_FALSE(search::HILFE_PRUF(s, 1, false));
}

TEST_F(SearchScreenTest, LeavingABoxTrimsAndClosesTheGaps) {
    struct Fall {
        const char* name;
        Texte vorher;
        int verlassen;
        Texte nachher;
        int fokus; // the box that gets the focus back, 0 none
    };
    const std::string ph = search::kPlatzhalter;
    // Each case: boxes before, the box left, boxes after, and the box refocused. In "gap closed"
    // leaving box 2 of A, "", C moves C up and gives the focus back to box 2. In "box 2 left under
    // a real term" the gap below is closed with no refocus.
    const std::vector<Fall> faelle = {
        {"trimmed", {"  Kopf  "}, 1, {"Kopf"}, 0},
        {"term below empty boxes moves up", {"", "", "", "", "Bauch"}, 5, {"Bauch"}, 0},
        {"gap closed, focus stays", {"A", "", "C"}, 2, {"A", "C"}, 2},
        {"placeholder replaced, focus to box 1", {ph, "Bauch"}, 2, {"Bauch"}, 1},
        {"box 1 left empty over box 2", {"", "Bauch", "Kopf"}, 1, {"Bauch", "Kopf"}, 1},
        {"box 1 left with the placeholder", {ph, "Bauch"}, 1, {"Bauch"}, 1},
        {"box 2 left under an empty box 1", {"", ""}, 2, {}, 1},
        {"box 2 left under a real term", {"A", "B", "", "D"}, 2, {"A", "B", "D"}, 0},
        {"box 1 does not compact below", {"A", "", "C"}, 1, {"A", "", "C"}, 0},
        {"box 7 emptied between terms",
         {"1", "2", "3", "4", "5", "6", "", "8"},
         7,
         {"1", "2", "3", "4", "5", "6", "8"},
         7},
        {"box 16 compacts",
         {"A", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "P"},
         16,
         {"A", "P"},
         0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // boxen rewrites all 16 boxes per case, so no case leaks into the next; the focus log is
        // reset too.
        boxen(f.vorher);
        maske.fokus.clear();
        // The returned box must match the refocus, boxes and slots must agree after closing, and
        // the log holds only that one box.
        EXPECT_EQ(ui().feldVerlassen(f.verlassen), f.fokus);
        EXPECT_EQ(boxenJetzt(), f.nachher);
        EXPECT_EQ(slotsJetzt(), f.nachher);
        EXPECT_EQ(maske.fokus, f.fokus == 0 ? std::vector<int>{} : std::vector<int>{f.fokus});
    }
}

TEST_F(SearchScreenTest, TypingChangesTheSlotAndTheSearchButton) {
    s.SUCHE_ERFOLGLOS = 1;
    // A change to box 3 sets its slot as typed and clears SUCHE_ERFOLGLOS. It leaves the search
    // button uncoloured, since only box 1 decides its colour.
    maske.tippen(3, " Kopf");
    EXPECT_EQ(s.SUCH_BEGRIFF[3], " Kopf"); // untrimmed while typing
    EXPECT_EQ(s.SUCHE_ERFOLGLOS, 0);
    EXPECT_FALSE(maske.knopf.count(SuchmaskenFenster::Knopf::Command2));
    maske.tippen(1, "K");
    EXPECT_EQ(maske.knopf[SuchmaskenFenster::Knopf::Command2], kHellgruen);
    // The placeholder typed into box 1 turns the button grey again.
    maske.tippen(1, search::kPlatzhalter);
    EXPECT_EQ(maske.knopf[SuchmaskenFenster::Knopf::Command2], kGrau);
    // A key in box 1 empties the placeholder first.
    EXPECT_TRUE(ui().platzhalterLeeren());
    maske.tippen(1, "");
    // With box 1 empty there is no placeholder left to empty, so it returns false.
    EXPECT_FALSE(ui().platzhalterLeeren());
}

TEST_F(SearchScreenTest, FocusOnTheFirstBox) {
    oeffnen(0, store::kArzneimittel);
    // Written straight into the boxes, so no change event reaches the slots before the focus.
    maske.box[1] = " Kopf ";
    maske.box[2] = "Bauch";
    s.SUCH_BEGRIFF[1] = "alt";
    s.MERKLISTE_ANZAHL = 3;
    takeSteps();
    // Focus on box 1 copies the boxes into the slots untrimmed, replacing the old "alt".
    ui().feldFokus(1);
    // The cards' hover bubbles go first.
    EXPECT_EQ(takeSteps(), (Texte{"seitenblasenVerbergen"}));
    EXPECT_EQ(s.AKTIV_SUCHFELD, 1);
    // The slots take the boxes' texts as they stand.
    EXPECT_EQ(slotsJetzt(), (Texte{" Kopf ", "Bauch"}));
    EXPECT_EQ(maske.panel[4], PanelFarben{}); // "Extensivsuche" stays as it was
    EXPECT_EQ(maske.panel[5], kAus);
    // Finished medicines grey the set switch; three results colour "&Bearbeiten" green.
    EXPECT_EQ(maske.knopf[SuchmaskenFenster::Knopf::Command5], kGrau);
    EXPECT_EQ(maske.knopf[SuchmaskenFenster::Knopf::Command3], kHellgruen);
    // Finished medicines do not open the symptom lists.
    EXPECT_EQ(fenster.form7Gezeigt, 0);

    oeffnen(0, store::kDrogen);
    s.SEITE2_SUCHE = 1;
    s.LISTE_ERGAENZEN = 1;
    s.MERKLISTE_ANZAHL = 0;
    // Drugs with SEITE2_SUCHE and LISTE_ERGAENZEN at 1 light panels 4 and 5.
    ui().feldFokus(1);
    EXPECT_EQ(maske.panel[4], kAn);
    EXPECT_EQ(maske.panel[5], kAn);
    EXPECT_EQ(maske.knopf[SuchmaskenFenster::Knopf::Command5], kHellgruen);
    EXPECT_EQ(maske.knopf[SuchmaskenFenster::Knopf::Command3], kGrau);
    // The symptom lists are shown once here. The log holds a single box 1, so the earlier call on
    // finished medicines asked for no focus.
    EXPECT_EQ(fenster.form7Gezeigt, 1);
    EXPECT_EQ(maske.fokus, (std::vector<int>{1}));

    // Another box: it becomes the active one and gets the typing hint.
    program.options.HILFE_ANZEIGEN = 1;
    takeSteps();
    // With the help on, another box becomes the active one without running any step.
    ui().feldFokus(7);
    EXPECT_EQ(takeSteps(), Texte{});
    EXPECT_EQ(s.AKTIV_SUCHFELD, 7);
    EXPECT_EQ(maske.status,
              "Suchbegriff eintippen, oder Feld anklicken und Begriff aus Liste wählen!");
}

TEST_F(SearchScreenTest, TakingOverMarkedEntries) {
    // 3 indications and 20 symptoms: the indications into boxes 1 to 3, the first 13
    // symptoms into boxes 4 to 16.
    std::vector<std::string> markiert = {"KOPF ", " BAUCH", "RUECKEN"};
    for (int i = 1; i <= 20; ++i)
        markiert.push_back("Symptom " + std::to_string(i));
    // The count of lines handed over is returned, 23 here. The lines are trimmed, and only 16
    // boxes exist, so 3 indications and 13 symptoms land.
    EXPECT_EQ(search::uebernehmen(s, maske, markiert), 23);
    Texte erwartet = {"KOPF", "BAUCH", "RUECKEN"};
    for (int i = 1; i <= 13; ++i)
        erwartet.push_back("Symptom " + std::to_string(i));
    EXPECT_EQ(boxenJetzt(), erwartet);
    EXPECT_EQ(slotsJetzt(), erwartet);
    // No taken-over term is left in UEBERNAHME_BEGRIFF afterwards.
    for (const auto& u : s.UEBERNAHME_BEGRIFF)
        EXPECT_TRUE(u.empty());

    // Two lines: boxes 3 to 16 emptied.
    EXPECT_EQ(search::uebernehmen(s, maske, {"A", "B"}), 2);
    EXPECT_EQ(boxenJetzt(), (Texte{"A", "B"}));
    EXPECT_EQ(slotsJetzt(), (Texte{"A", "B"}));

    // At most 301 are taken.
    EXPECT_EQ(search::uebernehmen(s, maske, std::vector<std::string>(400, "X")), 301);

    // Through the button: nothing while busy, else the marks and the focus on box 1.
    listen.markiert = {"Leber"};
    {
        const store::BusyHold busy(program.common);
        // While busy the button does nothing and gives no beep; box 1 still holds "X" from the
        // 400-line take.
        ui().selectUebernehmen();
        EXPECT_EQ(boxenJetzt()[0], "X");
        EXPECT_EQ(services.beeps, 0);
    }
    maske.fokus.clear();
    // Not busy: the one mark fills box 1, the other boxes are emptied, and box 1 gets the focus.
    ui().selectUebernehmen();
    EXPECT_EQ(boxenJetzt(), (Texte{"Leber"}));
    EXPECT_EQ(listen.markiert, (Texte{"Leber"})); // the marks stay
    EXPECT_EQ(maske.fokus, (std::vector<int>{1}));
}

TEST_F(SearchScreenTest, TakingOneEntryIntoTheActiveBox) {
    // With no active box (AKTIV_SUCHFELD 0) nothing is taken and false comes back.
    EXPECT_FALSE(search::eintragUebernehmen(s, maske, "KOPF"));
    EXPECT_EQ(boxenJetzt(), Texte{});
    s.AKTIV_SUCHFELD = 5;
    // The entry is trimmed into the active box 5 and its slot.
    EXPECT_TRUE(search::eintragUebernehmen(s, maske, "  Kopfschmerz "));
    EXPECT_EQ(maske.box[5], "Kopfschmerz");
    EXPECT_EQ(s.SUCH_BEGRIFF[5], "Kopfschmerz");
}

TEST_F(SearchScreenTest, RemoveEmptiesTheActiveBox) {
    boxen({"A", "B", "C"});
    // AKTIV_SUCHFELD is 0, so nothing is emptied.
    ui().entfernen(); // no box had the focus yet
    EXPECT_EQ(boxenJetzt(), (Texte{"A", "B", "C"}));
    s.AKTIV_SUCHFELD = 2;
    // Only box 2 is emptied; the gap stays open, and box 2 gets the focus back.
    ui().entfernen();
    EXPECT_EQ(boxenJetzt(), (Texte{"A", "", "C"}));
    EXPECT_EQ(slotsJetzt(), (Texte{"A", "", "C"}));
    EXPECT_EQ(maske.fokus, (std::vector<int>{2}));
    EXPECT_FALSE(program.common.beschaeftigt());
    const store::BusyHold busy(program.common);
    s.AKTIV_SUCHFELD = 1;
    // While busy it beeps once and box 1 keeps "A".
    ui().entfernen();
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(boxenJetzt()[0], "A");
}

TEST_F(SearchScreenTest, ModeToggleAndKeys) {
    // Quick mode marks the search caption with " @", and the mode button names step search.
    ui().modusKlick();
    EXPECT_EQ(s.SCHNELLSUCHE, 1);
    EXPECT_EQ(maske.command2, "&Suchen @");
    EXPECT_EQ(maske.command6, "&SequenzSuche");
    // F2 toggles just as the button does, here back to step search.
    ui().tasteUnten(Suchmaske::Taste::F2);
    EXPECT_EQ(s.SCHNELLSUCHE, 0);
    EXPECT_EQ(maske.command2, "&Suchen");
    EXPECT_EQ(maske.command6, "&Schnellsuche");
    // F2 also during a run; the button only beeps then.
    const store::BusyHold busy(program.common);
    // While busy F2 still toggles, but the button only beeps and leaves SCHNELLSUCHE at 1.
    ui().tasteUnten(Suchmaske::Taste::F2);
    EXPECT_EQ(s.SCHNELLSUCHE, 1);
    ui().modusKlick();
    EXPECT_EQ(s.SCHNELLSUCHE, 1);
    EXPECT_EQ(services.beeps, 1);
    // During a repertorisation F2 only beeps; it does not even clear the abort flag.
    s.REPERT_LAEUFT = 1;
    program.common.ESC_ABBRUCH = 1;
    ui().tasteUnten(Suchmaske::Taste::F2);
    EXPECT_EQ(services.beeps, 2);
    EXPECT_EQ(s.SCHNELLSUCHE, 1);
    EXPECT_EQ(maske.command2, "&Suchen @");
    EXPECT_EQ(maske.command6, "&SequenzSuche");
    EXPECT_EQ(program.common.ESC_ABBRUCH, 1);
    s.REPERT_LAEUFT = 0;
    // Esc sets the abort flag, any other key clears it.
    ui().tasteUnten(Suchmaske::Taste::Esc);
    EXPECT_EQ(program.common.ESC_ABBRUCH, 1);
    ui().tasteUnten(Suchmaske::Taste::Andere);
    EXPECT_EQ(program.common.ESC_ABBRUCH, 0);
}

TEST_F(SearchScreenTest, SearchWithoutAFirstTerm) {
    program.options.HILFE_ANZEIGEN = 1;
    // With the help on and box 1 empty, the placeholder goes into box 1 and its slot, and box 1
    // gets the focus.
    ui().suchen();
    EXPECT_EQ(maske.box[1], search::kPlatzhalter);
    EXPECT_EQ(s.SUCH_BEGRIFF[1], search::kPlatzhalter);
    EXPECT_EQ(maske.fokus, (std::vector<int>{1}));
    // With the placeholder no search runs either.
    ui().suchen();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(program.common.beschaeftigt());
    // Without the help the box stays empty.
    program.options.HILFE_ANZEIGEN = 0;
    // boxen clears the placeholder through a change event, so slot 1 is empty too before the
    // search.
    boxen({});
    ui().suchen();
    EXPECT_EQ(maske.box[1], "");
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SearchScreenTest, QuickAndStepSearch) {
    oeffnen(1, store::kDrogen); // HOM single remedies, field 3 "Latein"
    s.SCHNELLSUCHE = 1;
    // Leaving box 3 closes the gap above it, so "latein" moves to box 1 before searching.
    boxen({"", "", "latein"});
    ui().feldVerlassen(3);
    // The quick search finds 3 entries, sets SUCH_MODUS to 1 and makes box 1 active.
    ui().suchen();
    EXPECT_EQ(boxenJetzt(), (Texte{"latein"}));
    EXPECT_EQ(s.AKTIV_SUCHFELD, 1);
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 3);
    EXPECT_EQ(db.SUCH_MODUS, 1);
    ASSERT_EQ(services.messages.size(), 1u);
    // Only the first 60 characters of the end message are checked.
    EXPECT_EQ(services.messages[0].text.substr(0, 60),
              "Schnellsuche innerhalb der HOM-Einzelmittel-Datenbank beende");
    // A quick search that found entries falls back to step search.
    EXPECT_EQ(s.SCHNELLSUCHE, 0);
    EXPECT_EQ(maske.command2, "&Suchen");
    EXPECT_EQ(takeSteps(), (Texte{"kartenKnoepfeBeschriften"}));
    EXPECT_FALSE(program.common.beschaeftigt());

    // Step search stops at the first hit and names it.
    ui().suchen();
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 1);
    EXPECT_EQ(maske.treffer, "Treffer: Arnica montana - Datensatz 2");

    // Extending keeps the list and counts from it.
    s.LISTE_ERGAENZEN = 1;
    s.SCHNELLSUCHE = 1;
    ui().suchen();
    EXPECT_EQ(s.MERKLISTE_ANZAHL_VORHER, 1);
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 3);

    // Nothing found: the "erfolglos" message and the empty list.
    s.LISTE_ERGAENZEN = 0;
    services.messages.clear();
    // "Zahnweh" replaces "latein" in box 1, and no entry matches it.
    boxen({"Zahnweh"});
    ui().suchen();
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 0);
    EXPECT_EQ(meldungen(), (Texte{"Suche innerhalb der HOM-Einzelmittel-Datenbank war erfolglos "
                                  "- keine Übereinstimmungen gefunden"}));
    EXPECT_EQ(s.SUCHE_ERFOLGLOS, 1);
}

TEST_F(SearchScreenTest, LeavingTheScreen) {
    oeffnen(0, store::kRezepturen);
    s.LISTE_ERGAENZEN = 1;
    s.SEITE2_SUCHE = 1;
    s.SUCHE_ERFOLGLOS = 1;
    boxen({"Kopf"});
    // The card's result count shown by an earlier search goes with the screen.
    test::RecordingHitCard seite1;
    seite1.setText27("12", 0xC0FFC0);
    Suchmaske({program.common, program.db, program.search}, verbund.ablauf(), program.options,
              {maske, seite1, fenster, screens, listen}, umschaltung)
        .abbrechen();
    EXPECT_FALSE(seite1.text27Sichtbar);
    EXPECT_EQ(db.LETZTE_DB, store::kRezepturen);
    EXPECT_EQ(s.LISTE_ERGAENZEN, 0);
    EXPECT_EQ(s.SEITE2_SUCHE, 1); // the other options and the terms stay
    EXPECT_EQ(s.SUCH_BEGRIFF[1], "Kopf");
    EXPECT_EQ(s.SUCHE_ERFOLGLOS, 0);
    EXPECT_EQ(maske.verlassenZahl, 1);
    EXPECT_FALSE(program.common.beschaeftigt());
    const store::BusyHold busy(program.common);
    // While busy the screen is not left and a beep sounds.
    ui().abbrechen();
    EXPECT_EQ(maske.verlassenZahl, 1);
    EXPECT_EQ(services.beeps, 1);
}

TEST_F(SearchScreenTest, KindPanels) {
    oeffnen(0, store::kDrogen);
    // The kind in use: the panels recoloured and the symptom lists shown, nothing reloaded.
    ui().artPanelKlick(store::kDrogen);
    EXPECT_EQ(maske.panel[1], kAn);
    EXPECT_EQ(maske.panel[2], kAus);
    EXPECT_TRUE(takeSteps().empty());
    EXPECT_EQ(fenster.form7Gezeigt, 1);
    EXPECT_EQ(maske.fokus, (std::vector<int>{1}));
    // Another kind: opened for searching; the set switch grey for finished medicines.
    ui().artPanelKlick(store::kArzneimittel);
    EXPECT_EQ(db.DB_ART, store::kArzneimittel);
    EXPECT_EQ(maske.panel[3], kAn);
    EXPECT_EQ(maske.panel[1], kAus);
    EXPECT_EQ(takeSteps()[0], "kartenVerbergen");
    EXPECT_EQ(maske.knopf[SuchmaskenFenster::Knopf::Command5], kGrau);
    EXPECT_FALSE(program.common.beschaeftigt());
    // While busy: a beep.
    const store::BusyHold busy(program.common);
    // While busy DB_ART stays at finished medicines and a beep sounds.
    ui().artPanelKlick(store::kRezepturen);
    EXPECT_EQ(db.DB_ART, store::kArzneimittel);
    EXPECT_EQ(services.beeps, 1);
}

TEST_F(SearchScreenTest, SetSwitchWithFinishedMedicinesDoesNothing) {
    oeffnen(0, store::kArzneimittel);
    fenster.form22 = true;
    program.common.ESC_ABBRUCH = 1;
    // With finished medicines the family stays 0 and no step runs, but the abort flag is cleared
    // and window form22 is hidden.
    ui().umschalten();
    EXPECT_EQ(db.DB_FAMILIE, 0);
    EXPECT_EQ(program.common.ESC_ABBRUCH, 0);
    EXPECT_FALSE(fenster.form22);
    EXPECT_TRUE(takeSteps().empty());
    // With drugs the set switch runs.
    oeffnen(0, store::kDrogen);
    // With drugs the switch runs and the family goes from 0 to 1.
    ui().umschalten();
    EXPECT_EQ(db.DB_FAMILIE, 1);
}

TEST_F(SearchScreenTest, MarksRemovedAndRepertorised) {
    oeffnen(1, store::kDrogen);
    listen.markiert = {"Latein"};
    {
        const store::BusyHold busy(program.common);
        // While busy the marks stay and no beep sounds.
        ui().demarkieren(); // nothing while busy, not even a beep
        EXPECT_EQ(listen.geloescht, 0);
        EXPECT_EQ(services.beeps, 0);
    }

    // The one mark "Latein" goes into box 1; the search finds 3 entries and counts one
    // repertorisation. The results colour "&Bearbeiten" green.
    ui().repertorisation();
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 3);
    EXPECT_EQ(s.REPERT_ZAHL, 1);
    EXPECT_EQ(boxenJetzt(), (Texte{"Latein"}));
    EXPECT_EQ(maske.knopf[SuchmaskenFenster::Knopf::Command3], kHellgruen);

    maske.fokus.clear();
    // Marks are cleared through the list window, Command7 goes grey, and box 1 gets the focus.
    ui().demarkieren();
    EXPECT_EQ(listen.geloescht, 1);
    EXPECT_EQ(maske.knopf[SuchmaskenFenster::Knopf::Command7], kGrau);
    EXPECT_EQ(maske.fokus, (std::vector<int>{1}));
    // Without marks the repertorisation is refused.
    services.messages.clear();
    // No marks are left, so the refusal message is the only message.
    ui().repertorisation();
    EXPECT_EQ(meldungen(), (Texte{"Vor der Repertorisation müssen Sie zumindest in einer der "
                                  "beiden Listen einen Suchbegriff markieren"}));
}

TEST_F(SearchScreenTest, MouseOverTheWindow) {
    program.options.HILFE_ANZEIGEN = 1;
    // With the help on, the hover text goes straight into the status line.
    ui().mausUeber(Steuer::Command1);
    EXPECT_EQ(maske.status, "Zurück zum Hauptmenü");
    // Over the frames the line is emptied, over the free area also the abort flag and the
    // kept hint are cleared; not while busy.
    {
        const store::BusyHold busy(program.common);
        // While busy the frames leave the status line as it was.
        ui().mausRahmen();
        EXPECT_EQ(maske.status, "Zurück zum Hauptmenü");
    }
    program.common.ESC_ABBRUCH = 1;
    s.HINWEIS_HALTEN = 1;
    // The free area empties the line, the abort flag and the kept hint.
    ui().mausFlaeche();
    EXPECT_EQ(maske.status, "");
    EXPECT_EQ(program.common.ESC_ABBRUCH, 0);
    EXPECT_EQ(s.HINWEIS_HALTEN, 0);
    s.HINWEIS_HALTEN = 1;
    // HINWEIS_HALTEN is set again, and box 4 and slot 1 are empty.
    ui().mausUeberFeld(4);
    // The hint over a box also while a hint is kept.
    EXPECT_EQ(maske.status, "Bitte Suchbegriff eintippen!");
}
