#include "app/main_menu.hpp"
#include "store/program_state.hpp"
#include "support/program_fixture.hpp"

using namespace velorin;
using Steps = std::vector<std::string>;

namespace {

struct MainMenuTest : test::ProgramFixture {
    app::MainMenu menu{verbund, screens};

    // "Kamille" on the card with its fifth field edited, the steps so far taken.
    void karteGeaendert(const char* feld5) {
        menu.bearbeiten(store::kDrogen);
        db.SUCH_NAME = "Kamille";
        verbund.ablauf().BEGRIFF_FINDEN();
        program.db.recordCard.feldSetzen(5, feld5);
        db.setzeTextGeaendert(store::schreibrecht, 1);
        takeSteps();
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
    program.common.BESCHAEFTIGT = true; // the menu's opening has no guard
    menu.toolbox();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(db.TEXT_GEAENDERT, 1);
    EXPECT_TRUE(takeSteps().empty());

    db.setzeTextGeaendert(store::schreibrecht, 0);
    menu.toolbox();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(takeSteps(), (Steps{"kartenVerbergen", "krankheitUndUpdateVerbergen"}));
}

// A Toolbox job on the files offers the card's edits first; while another runs, only a beep
// and no question.
TEST_F(MainMenuTest, FileJobsAskTheCardFirst) {
    karteGeaendert("neu");
    program.common.BESCHAEFTIGT = true;
    EXPECT_FALSE(menu.dateijobFreigeben());
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.messages.empty());

    program.common.BESCHAEFTIGT = false;
    services.answers = {store::kNo};
    EXPECT_TRUE(menu.dateijobFreigeben());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Text wurde geändert - Änderungen speichern?");
    EXPECT_EQ(db.TEXT_GEAENDERT, 0);
}

TEST_F(MainMenuTest, BusyCommandsOnlyBeepAndInfoAsks) {
    program.common.BESCHAEFTIGT = true;
    program.common.ESC_ABBRUCH = 1;
    menu.anlegen(store::kDrogen);
    menu.bearbeiten(store::kDrogen);
    menu.repertorium();
    EXPECT_EQ(services.beeps, 3);
    EXPECT_TRUE(takeSteps().empty());
    EXPECT_EQ(program.common.ESC_ABBRUCH, 0);

    menu.info(); // no guard
    EXPECT_EQ(takeSteps(), (Steps{"aboutZeigen", "aboutVerbergen"}));
    EXPECT_EQ(services.messages.back().text, "Zur Kenntnis genommen?");
    EXPECT_EQ(services.messages.back().style, 32);
}
