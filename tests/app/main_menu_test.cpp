#include "app/main_menu.hpp"
#include "app/patient_lookups.hpp"
#include "app/startup.hpp"
#include "app/switching.hpp"
#include "maintenance/update_display.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "support/program_fixture.hpp"
#include "support/program_steps_recorder.hpp"

#include <algorithm>
#include <functional>
#include <map>

using namespace velorin;
using Steps = std::vector<std::string>;

namespace {

struct MainMenuTest : test::ProgramFixture {
    app::MainMenu menu{verbund, screens};

    // "Kamille" on the card with its fifth field typed into, the steps so far taken.
    void karteGeaendert(const char* feld5) {
        menu.bearbeiten(store::kDrogen);
        db.SUCH_NAME = "Kamille";
        verbund.ablauf().BEGRIFF_FINDEN();
        speicher.karte.tippen(5, feld5);
        takeSteps();
    }

    // Both cards edited, as a look-up from the patient card leaves them side by side: Kamille
    // from the drugs' picker on the record card with field 5 typed, Gastritis looked up onto the
    // disease card with field 12 typed; the card in use as given. The typing stands in the
    // boxes: each step hands it over to its change test.
    void beideKartenGeaendert(bool krankheitInGebrauch) {
        menu.bearbeiten(store::kDrogen);
        db.SUCH_NAME = "Kamille";
        verbund.ablauf().BEGRIFF_FINDEN();
        ASSERT_EQ(db.NAME_GEFUNDEN, 1);
        ASSERT_TRUE(
            app::KarteiNachschlagen(verbund, screens).vollinfo(store::kKrankheiten, "Gastritis"));
        ASSERT_EQ(store::trimBlanks(db.krankheitskarte.feld(1)), "Gastritis");
        speicher.karte.krankheitTippen(12, " Therapie getippt ");
        speicher.karte.tippen(5, "Wirkung getippt");
        db.setKarteInGebrauch(krankheitInGebrauch);
        services.messages.clear();
        services.answers.clear();
        takeSteps();
    }

    // Field `feld` of the record named `name` in a data file, as the file holds it (trimmed);
    // empty when no record bears the name.
    std::string feldIn(const std::string& datei, const std::string& name, int feld) const {
        const store::RandomAccessFile f(dir.file(datei), store::SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
        for (long n = 2; n <= f.readCount(); ++n) {
            store::Felder felder;
            const std::string text = f.readText(n);
            if (datei == "DATV4.MED")
                store::krankheitSatzZerlegen(text, felder, true);
            else
                store::bibSatzZerlegen(text, felder, true);
            if (store::trimBlanks(felder[1]) == name) return store::trimBlanks(felder[feld]);
        }
        return {};
    }
};

} // namespace

TEST_F(MainMenuTest, EditingRereadsTheIndexOnlyOnAKindChangeOrAfterASave) {
    program.options.SPRACHE_DROGEN = 1;
    menu.bearbeiten(store::kDrogen);
    EXPECT_EQ(takeSteps(),
              (Steps{"krankheitUndUpdateVerbergen", "kartenVerbergen", "fensterTitelSetzen",
                     "kartenmaskeWaehlen", "pickerTitelSetzen", "seite1KnoepfeBeschriften",
                     "seite2KnoepfeBeschriften", "pickerZeigen"}));
    EXPECT_EQ(db.NAMEN_SPRACHE, 1);
    EXPECT_EQ(listed(), (std::vector<std::string>{"", ""})); // listed by NAMEN3: none given
    menu.bearbeiten(store::kDrogen);
    EXPECT_EQ(takeSteps()[1], "pickerTitelSetzen");
    db.NAMENLISTE_NEU = 1;
    menu.bearbeiten(store::kDrogen);
    EXPECT_EQ(takeSteps()[1], "kartenVerbergen");

    // Recipes and finished medicines are listed in the first name language.
    menu.bearbeiten(store::kRezepturen);
    EXPECT_EQ(db.NAMEN_SPRACHE, 0);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Magentee"}));
}

TEST_F(MainMenuTest, CreatingClearsTheCardAndOpensTheKind) {
    menu.anlegen(store::kRezepturen);
    takeSteps();
    db.FELD[1] = "alt";
    menu.anlegen(store::kRezepturen); // the kind is open: no index read, the card cleared
    EXPECT_EQ(takeSteps(), (Steps{"krankheitUndUpdateVerbergen", "seite1KnoepfeBeschriften",
                                  "seite2KnoepfeBeschriften", "karteZeigen"}));
    EXPECT_EQ(db.FELD[1], "");
    EXPECT_EQ(db.NEUER_SATZ, 1);

    menu.anlegen(store::kKrankheiten);
    EXPECT_EQ(takeSteps(), (Steps{"kartenVerbergen", "fensterTitelSetzen",
                                  "krankheitKnoepfeBeschriften", "karteZeigen"}));
}

TEST_F(MainMenuTest, RepertoriumOffersTheSaveAndHidesTheCardsFirst) {
    karteGeaendert("geändert");
    services.answers.push_back(store::kNo);
    menu.repertorium();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Text wurde geändert - Änderungen speichern?");
    const Steps steps = takeSteps();
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], "kartenVerbergen");
    EXPECT_EQ(steps[1], "krankheitUndUpdateVerbergen");
    EXPECT_EQ(steps.back(), "hauptfensterVerbergen");
    EXPECT_EQ(db.SUCH_MODUS, 1);
}

// Opening the Toolbox menu asks nothing: a card with edits stays shown with them (each command
// that would change its files asks for itself); one without is hidden with the disease card and
// the update window.
TEST_F(MainMenuTest, ToolboxAsksNothingAndHidesOnlyACardWithoutEdits) {
    karteGeaendert("neu");
    const store::BusyHold busy(program.common); // the menu's opening has no guard
    menu.toolbox();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(db.TEXT_GEAENDERT, 1);
    EXPECT_TRUE(takeSteps().empty());

    db.TEXT_GEAENDERT = 0;
    menu.toolbox();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(takeSteps(), (Steps{"kartenVerbergen", "krankheitUndUpdateVerbergen"}));
}

// A Toolbox job on the files offers the card's edits first; while another runs, only a beep
// and no question.
TEST_F(MainMenuTest, FileJobsAskTheCardFirst) {
    karteGeaendert("neu");
    {
        const store::BusyHold busy(program.common);
        EXPECT_FALSE(menu.dateijobFreigeben());
        EXPECT_EQ(services.beeps, 1);
        EXPECT_TRUE(services.messages.empty());
    }
    services.answers = {store::kNo};
    EXPECT_TRUE(menu.dateijobFreigeben());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Text wurde geändert - Änderungen speichern?");
    EXPECT_EQ(db.TEXT_GEAENDERT, 0);
}

TEST_F(MainMenuTest, BusyCommandsOnlyBeepAndInfoAsks) {
    const store::BusyHold busy(program.common);
    program.common.ESC_ABBRUCH = 1;
    menu.anlegen(store::kDrogen);
    menu.bearbeiten(store::kDrogen);
    menu.repertorium();
    EXPECT_EQ(services.beeps, 3);
    EXPECT_TRUE(takeSteps().empty());
    EXPECT_EQ(program.common.ESC_ABBRUCH, 0);

    menu.info(); // no guard, the data folder named
    EXPECT_EQ(takeSteps(), (Steps{"aboutZeigen", "aboutVerbergen"}));
    EXPECT_EQ(screens.aboutOrdner, dir.path());
    EXPECT_EQ(services.messages.back().text, "Zur Kenntnis genommen?");
    EXPECT_EQ(services.messages.back().style, 32);
}

// Every step that hides or replaces the cards asks each card's question, the record card's
// first, whichever card is in use: with both cards edited and both questions answered "Ja",
// each card's edit is in its own file afterwards, cleaned as the upper-case option asks.
TEST_F(MainMenuTest, EveryStepThatHidesTheCardsAsksBothCards) {
    test::ProgramStepsRecorder programmSchritte{program.db};
    program.options.GROSSSCHRIFT = 1;
    struct Schritt {
        const char* was;
        std::vector<int> davor; // answers to questions before the save questions
        std::function<void()> ausfuehren;
    };
    const std::vector<Schritt> schritte = {
        {"main menu: Drogen > Anlegen", {}, [&] { menu.anlegen(store::kDrogen); }},
        {"main menu: Krankheiten > Anlegen", {}, [&] { menu.anlegen(store::kKrankheiten); }},
        {"main menu: Rezepturen > Bearbeiten", {}, [&] { menu.bearbeiten(store::kRezepturen); }},
        {"main menu: Repertorium", {}, [&] { menu.repertorium(); }},
        {"main menu: Kartei", {}, [&] { menu.kartei(); }},
        {"a Toolbox job on the files", {}, [&] { menu.dateijobFreigeben(); }},
        {"the switching's creating step",
         {},
         [&] { app::Switching(verbund, screens).oeffnen(store::kRezepturen, true); }},
        {"the set panels' family switch",
         {},
         [&] { app::Switching(verbund, screens).panelMouseUp(app::SetPanel::SSPanel18); }},
        {"the patient card's Rezepturen > Bearbeiten",
         {},
         [&] { app::KarteiNachschlagen(verbund, screens).bearbeiten(store::kRezepturen); }},
        {"Quit",
         {store::kYes},
         [&] { app::StartUp(verbund, programmSchritte, programmSchritte).mQuit(); }},
    };
    const std::string frage = "Text wurde geändert - Änderungen speichern?";
    std::map<std::string, std::string> bibliothek;
    for (const char* datei : {"DATV1.MED", "DATV1.IND", "DATV4.MED", "DATV4.IND"})
        bibliothek[datei] = dir.read(datei);
    for (const Schritt& s : schritte) {
        for (const bool krankheitInGebrauch : {false, true}) {
            SCOPED_TRACE(std::string(s.was) + (krankheitInGebrauch ? ", the disease card in use"
                                                                   : ", the record card in use"));
            // Each step on the library as it was written.
            for (const auto& [datei, bytes] : bibliothek) {
                dir.write(datei, bytes);
                store::raiseFileGeneration(dir.file(datei));
            }
            db.DB_FAMILIE = 0;
            db.DATEINAMEN_SETZEN();
            beideKartenGeaendert(krankheitInGebrauch);
            services.answers.assign(s.davor.begin(), s.davor.end());
            services.answers.push_back(store::kYes);
            services.answers.push_back(store::kYes);
            s.ausfuehren();

            std::vector<std::string> texte = services.texts();
            EXPECT_EQ(std::count(texte.begin(), texte.end(), frage), 2);
            texte.resize(std::max(texte.size(), s.davor.size() + 2));
            EXPECT_EQ(texte[s.davor.size()], frage) << "the record card's question";
            EXPECT_EQ(texte[s.davor.size() + 1], frage) << "the disease card's question";
            EXPECT_EQ(feldIn("DATV1.MED", "Kamille", 5), "WIRKUNG GETIPPT");
            EXPECT_EQ(feldIn("DATV4.MED", "Gastritis", 12), "THERAPIE GETIPPT");
        }
    }
}

// A step that ended with no kind in force leaves its last kind's files behind (the update
// window's status reset here): the main menu's "Anlegen" and "Bearbeiten" of that kind still
// run the kind's opening steps, and the kind stands in force with the active set's files.
TEST_F(MainMenuTest, OpeningAKindAfterAStepLeftNoKindRunsItsOpeningSteps) {
    const std::pair<const char*, std::function<void()>> befehle[] = {
        {"Drogen > Anlegen", [&] { menu.anlegen(store::kDrogen); }},
        {"Drogen > Bearbeiten", [&] { menu.bearbeiten(store::kDrogen); }},
    };
    for (const auto& [was, befehl] : befehle) {
        SCOPED_TRACE(was);
        menu.bearbeiten(store::kDrogen); // the picker lists the PHYTO drugs
        maintenance::STATUS_NULL(db, program.updStatus, program.common, screens);
        ASSERT_EQ(db.DB_ART, store::kKeineArt);
        ASSERT_EQ(db.DATEN_DATEI, dir.file("DATV1.MED")); // the drugs' files stay behind
        takeSteps();
        befehl();
        const Steps steps = takeSteps();
        for (const char* schritt : {"fensterTitelSetzen", "kartenmaskeWaehlen"})
            EXPECT_TRUE(std::find(steps.begin(), steps.end(), schritt) != steps.end())
                << "no " << schritt << " among the steps";
        EXPECT_EQ(db.DB_ART, store::kDrogen);
        EXPECT_EQ(db.DATEN_DATEI, dir.file("DATV1.MED"));
        EXPECT_EQ(db.INDEX_DATEI, dir.file("DATV1.IND"));
        EXPECT_EQ(listed(), (std::vector<std::string>{"Kamille", "Salbei"}));
    }
}
