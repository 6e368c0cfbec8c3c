#include "cards/card_commands.hpp"
#include "cards/card_protocol.hpp"
#include "cards/picker.hpp"
#include "store/files.hpp"
#include "support/program_fixture.hpp"

#include <filesystem>
#include <set>

using namespace velorin;
using store::Karte;
using Steps = std::vector<std::string>;

namespace {

// The picker window in memory: its entry, status line and language caption, the cards shown
// behind it, and what it was asked to do.
struct FakePicker : cards::PickerFenster {
    std::string text;
    std::string label1;
    std::string command3 = "&Deutsch";
    bool sichtbar = true;
    std::set<Karte> karten;
    std::vector<std::string> log;
    const store::Common* common = nullptr;
    bool beschaeftigtBeimVerbergen = false;

    void setNameList(const std::vector<std::string>&) override {}
    std::string eintrag() const override { return text; }
    void setEintrag(const std::string& t) override { text = t; }
    void eintragFokus() override { log.push_back("Fokus Text1"); }
    void setLabel1(const std::string& t) override { label1 = t; }
    void setCommand3(const std::string& c) override { command3 = c; }
    void verbergen() override {
        sichtbar = false;
        beschaeftigtBeimVerbergen = common->beschaeftigt();
    }
    bool karteSichtbar(Karte k) const override { return karten.count(k) > 0; }
    void karteFokus(Karte k) override { log.push_back("Fokus Form" + std::to_string(int(k))); }
    void FOTO_AUS_FORM18() override { log.push_back("FOTO_AUS_FORM18"); }
};

struct PickerTest : test::ProgramFixture {
    FakePicker fenster;
    test::Schrittprotokoll schritte;

    PickerTest() { fenster.common = &program.common; }

    cards::Picker picker() {
        return cards::Picker({program.common, db, program.search, program.options},
                             verbund.ablauf(), schritte, fenster);
    }

    // Opens a kind as the main menu does and shows its first record on the card.
    void oeffnen(std::int16_t dbArt, const char* name) {
        db.DB_ART = dbArt;
        db.DATEIPFADE_SETZEN();
        verbund.ablauf().INDEX_LESEN();
        verbund.ablauf().NAMENLISTE_FUELLEN(0, 0, 0);
        db.SUCH_NAME = store::utf8ToCp1252(name);
        verbund.ablauf().BEGRIFF_FINDEN();
        ASSERT_EQ(db.NAME_GEFUNDEN, 1);
        takeSteps();
        fenster.log.clear();
    }

    // The steps the picker handed to the windows around it since the last call.
    Steps takeSteps() { return std::exchange(schritte.log, {}); }
};

} // namespace

TEST_F(PickerTest, BlankOrUnknownNameIsReportedAndLeavesTheCard) {
    oeffnen(store::kDrogen, "Salbei");
    const std::pair<const char*, const char*> faelle[] = {
        {"", cards::kSuchbegriffFehlt},
        {"   ", cards::kSuchbegriffFehlt},
        {"xyz", cards::kSuchbegriffNichtGefunden},
    };
    int beeps = 0;
    for (const auto& [eintrag, meldung] : faelle) {
        SCOPED_TRACE(eintrag);
        fenster.text = eintrag;
        picker().Command1_Click();
        EXPECT_EQ(fenster.label1, meldung);
        EXPECT_EQ(fenster.log, (Steps{"Fokus Text1"}));
        EXPECT_EQ(services.beeps, ++beeps);
        EXPECT_EQ(db.SATZ_NR, 3);
        EXPECT_EQ(speicher.karte.form3[1], "Salbei");
        EXPECT_TRUE(fenster.sichtbar);
        EXPECT_FALSE(program.common.beschaeftigt());
        fenster.log.clear();
    }
    EXPECT_EQ(takeSteps(),
              (Steps{"sanduhrZeigen", "zeigerZeigen"})); // only the name not found was looked up
}

TEST_F(PickerTest, FoundRecordOpensOnTheCardOfItsKind) {
    oeffnen(store::kDrogen, "Salbei");
    fenster.text = "kam";
    picker().Command1_Click();
    EXPECT_EQ(speicher.karte.form3[1], "Kamille");
    EXPECT_EQ(db.SATZ_NR, 2);
    EXPECT_FALSE(fenster.sichtbar);
    EXPECT_TRUE(fenster.beschaeftigtBeimVerbergen);
    EXPECT_FALSE(program.common.beschaeftigt());
    EXPECT_EQ(program.search.HINWEIS_HALTEN, 1);
    EXPECT_EQ(fenster.log, (Steps{"FOTO_AUS_FORM18"}));
    EXPECT_EQ(takeSteps(),
              (Steps{"sanduhrZeigen", "zeigerZeigen", "seite1KnoepfeBeschriften",
                     "seite2KnoepfeBeschriften", "seitenfotoVerbergen 3", "seitenfotoVerbergen 4",
                     "hauptfensterVerbergen", "karteZeigen"}));
    EXPECT_GE(services.yields, 1);

    // A disease, by a part of its name, on the disease card.
    oeffnen(store::kKrankheiten, "Gastritis");
    fenster.text = "gr";
    fenster.sichtbar = true;
    picker().Command1_Click();
    EXPECT_EQ(speicher.karte.form18[1], store::utf8ToCp1252("Migräne"));
    EXPECT_FALSE(fenster.sichtbar);
    EXPECT_EQ(takeSteps().back(), "karteZeigen");
}

TEST_F(PickerTest, CardPageBehindKeepsItsPlaceAndGetsTheFocusBack) {
    oeffnen(store::kDrogen, "Kamille");
    fenster.karten = {Karte::Seite2};
    db.FOKUS_ZURUECK = store::Karte::Seite2;
    fenster.text = "Salbei";
    picker().Command1_Click();
    EXPECT_EQ(speicher.karte.form3[1], "Salbei");
    EXPECT_EQ(fenster.log, (Steps{"FOTO_AUS_FORM18", "Fokus Form4"}));
    EXPECT_EQ(db.FOKUS_ZURUECK, store::Karte::Keine);
    const Steps steps = takeSteps();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "karteZeigen"), 0);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "hauptfensterVerbergen"), 0);
}

// An edited record on a card behind the picker is offered for saving; after either answer the
// typed record shows, and after Yes the edit is on file.
TEST_F(PickerTest, EditedCardBehindIsOfferedForSavingThenTheTypedRecordShows) {
    for (const int antwort : {store::kNo, store::kYes}) {
        SCOPED_TRACE(antwort);
        oeffnen(store::kKrankheiten, "Gastritis");
        fenster.karten = {Karte::Krankheitskarte};
        program.db.krankheitskarte.feldSetzen(5, "Magen");
        db.TEXT_GEAENDERT = 1;
        services.answers = {antwort};
        services.messages.clear();
        fenster.text = "mig";
        picker().Command1_Click();
        ASSERT_EQ(services.texts(), (Steps{"Text wurde geändert - Änderungen speichern?"}));
        EXPECT_EQ(speicher.karte.form18[1], store::utf8ToCp1252("Migräne"));
        EXPECT_EQ(db.TEXT_GEAENDERT, 0);

        db.SUCH_NAME = "Gastritis";
        verbund.ablauf().BEGRIFF_FINDEN();
        EXPECT_EQ(speicher.karte.form18[5], antwort == store::kYes ? "Magen" : "");
        // The list shows what the save wrote.
        EXPECT_EQ(db.NAMENLISTE_NEU, 0);
    }
}

// The picker opens a name in the kind it lists, whatever kind a card's command or a job left in
// force, and lists its files as they are after a delete mark or a job changed them.
TEST_F(PickerTest, ANameOpensInThePickersOwnKindAndTheListFollowsItsFiles) {
    oeffnen(store::kKrankheiten, "Gastritis");
    // A drug card's command put the drugs in force; the disease picker stays over it.
    oeffnen(store::kDrogen, "Kamille");
    verbund.ablauf().NAMENLISTE_FUELLEN(0, 0, 0);
    oeffnen(store::kKrankheiten, "Gastritis");
    verbund.ablauf().karteInKraftSetzen(false); // the drug card's command
    ASSERT_EQ(db.DB_ART, store::kDrogen);
    fenster.text = "mig";
    picker().Command1_Click();
    EXPECT_EQ(speicher.karte.form18[1], store::utf8ToCp1252("Migräne"));
    EXPECT_EQ(db.DB_ART, store::kKrankheiten);

    // The disease card's delete mark: the list shows the mark at once.
    test::Protokoll karte;
    services.answers = {store::kYes};
    auto records = verbund.ablauf();
    cards::SCHREIBEN(cards::Schreibbefehl::Entfernen, Karte::Krankheitskarte, program.common, db,
                     records, karte, karte);
    EXPECT_EQ(listed(), (Steps{"Gastritis", store::utf8ToCp1252("*Migräne")}));

    // A job that rewrote the list's pair while another kind was in force: the list is filled
    // again from its files in its own kind.
    for (const std::string& datei : {db.pfad(db.DATEI_DB4), db.pfad(db.INDEX_DB4)}) {
        std::filesystem::remove(datei);
        store::raiseFileGeneration(datei);
    }
    write(0, store::kKrankheiten, {"Asthma", "Gastritis"});
    db.DB_ART = store::kDrogen;
    db.DATEIPFADE_SETZEN();
    verbund.ablauf().namenlisteNachfuehren();
    EXPECT_EQ(listed(), (Steps{"Asthma", "Gastritis"}));
    EXPECT_EQ(db.DB_ART, store::kDrogen); // the kind in force stays
}

// The picker asks about the card its name will replace: the record card's edits are offered
// for saving though the disease card was read since.
TEST_F(PickerTest, TheCardOfThePickersKindIsAskedAbout) {
    oeffnen(store::kDrogen, "Kamille");
    db.datensatzkarte.feldSetzen(5, "Magen");
    db.TEXT_GEAENDERT = 1;
    // A disease shown on its card meanwhile.
    db.DB_ART = store::kKrankheiten;
    db.DATEIPFADE_SETZEN();
    verbund.ablauf().INDEX_LESEN();
    db.SATZ_NR = 2;
    ASSERT_TRUE(verbund.ablauf().KRANKHEIT_LESEN_ZEIGEN());
    ASSERT_EQ(db.TEXT_GEAENDERT, 0); // the disease card's
    fenster.karten = {Karte::Seite1, Karte::Krankheitskarte};
    services.messages.clear();
    services.answers = {store::kNo};
    fenster.text = "sal";
    picker().Command1_Click();
    EXPECT_EQ(services.texts(), (Steps{"Text wurde geändert - Änderungen speichern?"}));
    EXPECT_EQ(speicher.karte.form3[1], "Salbei");
}

TEST_F(PickerTest, CancelGivesTheFocusBackToThePageThatCalled) {
    oeffnen(store::kDrogen, "Kamille");
    for (const Karte seite : {Karte::Seite1, Karte::Seite2}) {
        fenster.log.clear();
        fenster.karten = {Karte::Seite1, Karte::Seite2};
        db.FOKUS_ZURUECK = seite;
        db.VON_KARTEI = 1;
        picker().Command2_Click();
        EXPECT_FALSE(fenster.sichtbar);
        EXPECT_EQ(fenster.log, (Steps{"Fokus Form" + std::to_string(static_cast<int>(seite))}));
        EXPECT_EQ(db.FOKUS_ZURUECK, store::Karte::Keine);
        EXPECT_EQ(db.VON_KARTEI, 0);
    }
    // A page no longer shown gets nothing.
    fenster.log.clear();
    fenster.karten.clear();
    db.FOKUS_ZURUECK = store::Karte::Seite1;
    picker().Command2_Click();
    EXPECT_TRUE(fenster.log.empty());
    EXPECT_EQ(db.FOKUS_ZURUECK, store::Karte::Keine);
}

// The language button's caption names the language the list can switch to next; the new
// language is kept for the kind (and side); recipes and medicines have no second language.
TEST_F(PickerTest, LanguageButtonByKindAndSet) {
    struct Fall {
        std::int16_t tcm, familie, dbArt, vorher;
        const char* caption;
        std::int16_t settings::Options::*gespeichert;
    };
    using O = settings::Options;
    const Fall faelle[] = {
        {0, 0, store::kDrogen, 0, "&Deutsch", &O::SPRACHE_DROGEN},
        {0, 0, store::kDrogen, 1, "&Latein", &O::SPRACHE_DROGEN},
        {0, 1, store::kDrogen, 0, "&Latein", &O::SPRACHE_HOM},
        {0, 1, store::kDrogen, 1, "&Deutsch", &O::SPRACHE_HOM},
        {1, 0, store::kDrogen, 0, "&Deutsch", &O::SPRACHE_DROGEN},
        {1, 1, store::kDrogen, 0, "&Chinesisch", &O::SPRACHE_HOM},
        {1, 1, store::kDrogen, 1, "&Latein", &O::SPRACHE_HOM},
        {0, 0, store::kKrankheiten, 0, "&Deutsch", &O::SPRACHE_KRANK},
        {1, 0, store::kKrankheiten, 1, "&Latein", &O::SPRACHE_KRANK},
        {0, 0, store::kRezepturen, 0, "", nullptr},
        {1, 1, store::kArzneimittel, 1, "", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.tcm) + std::to_string(f.familie) + std::to_string(f.dbArt) +
                     std::to_string(f.vorher));
        program.options = {};
        db.TCM_OPTION = f.tcm;
        db.DB_FAMILIE = f.familie;
        db.DB_ART = f.dbArt;
        // The picker lists the kind of the case.
        db.DATEINAMEN_SETZEN();
        db.DATEIPFADE_SETZEN();
        verbund.ablauf().NAMENLISTE_FUELLEN(0, 0, 0);
        db.NAMEN_SPRACHE = f.vorher;
        fenster.text = "abc";
        fenster.log.clear();
        speicher.picker.command3 = "?";
        picker().Command3_Click();
        // The refill names the column it lists; a kind of one name column keeps the button empty.
        EXPECT_EQ(f.gespeichert ? speicher.picker.command3 : fenster.command3, f.caption);
        if (!f.gespeichert) {
            EXPECT_EQ(db.NAMEN_SPRACHE, f.vorher);
            EXPECT_EQ(fenster.text, "abc");
            continue;
        }
        EXPECT_EQ(db.NAMEN_SPRACHE, 1 - f.vorher);
        EXPECT_EQ(program.options.*f.gespeichert, 1 - f.vorher);
        EXPECT_EQ(fenster.text, "");
        EXPECT_EQ(fenster.log, (Steps{"Fokus Text1"}));
    }
}

TEST_F(PickerTest, LanguageButtonRefillsTheListFromTheOtherNameColumn) {
    db.DB_FAMILIE = 1;
    db.DATEINAMEN_SETZEN();
    oeffnen(store::kDrogen, "Belladonna");
    verbund.ablauf().NAMENLISTE_FUELLEN(0, 0, 0);
    EXPECT_EQ(listed(), (Steps{"Latein", "Latein", "Latein"}));
    picker().Command3_Click();
    EXPECT_EQ(listed(), (Steps{"Arnica montana", "Belladonna", "Nux vomica"}));
    EXPECT_TRUE(services.messages.empty()); // it asks nothing
}

// A list refilled after the update window switched the set under it (a name not found, with
// the names of the other side's files read by a job meanwhile) keeps the name column of its own
// files' set, and its language button names that column.
TEST_F(PickerTest, ARefilledListKeepsTheColumnAndButtonOfItsOwnSet) {
    struct Fall {
        const char* was;
        std::int16_t seite; // the side whose drugs the picker lists
        Steps namen;
        const char* knopf;
    };
    const Fall faelle[] = {
        {"PHYTO drugs, HOM switched to", 0, {"Kamille", "Salbei"}, "&Latein"},
        {"HOM single remedies, PHYTO switched to", 1, {"Latein", "Latein", "Latein"}, "&Deutsch"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        db.DB_FAMILIE = f.seite;
        db.DATEINAMEN_SETZEN();
        oeffnen(store::kDrogen, f.seite == 0 ? "Kamille" : "Belladonna");
        verbund.ablauf().NAMENLISTE_FUELLEN(0, 0, 0);
        ASSERT_EQ(listed(), f.namen);
        ASSERT_EQ(speicher.picker.command3, f.knopf);
        // The update window's set panel switches the side and leaves no kind; a job of that
        // side reads its drugs' names.
        db.DB_FAMILIE = static_cast<std::int16_t>(1 - f.seite);
        db.DATEINAMEN_SETZEN();
        db.DB_ART = store::kDrogen;
        db.DATEIPFADE_SETZEN();
        verbund.ablauf().INDEX_LESEN();
        db.DB_ART = store::kKeineArt;
        speicher.picker.command3 = "?";
        fenster.text = "xyz";
        picker().Command1_Click();
        EXPECT_EQ(fenster.label1, cards::kSuchbegriffNichtGefunden);
        EXPECT_EQ(listed(), f.namen);
        EXPECT_EQ(speicher.picker.command3, f.knopf);
        fenster.sichtbar = true;
    }
}

TEST_F(PickerTest, EntryListAndTheirKeys) {
    oeffnen(store::kDrogen, "Kamille");
    // A change: SUCH_NAME follows the entry, the open button shows whether it holds a name.
    fenster.text = " sal";
    EXPECT_EQ(picker().Text1_Change(), cards::kOeffnenBereit);
    EXPECT_EQ(db.SUCH_NAME, " SAL");
    fenster.text = "  ";
    EXPECT_EQ(picker().Text1_Change(), cards::kOeffnenLeer);

    // While busy every key only beeps; the guard stays as it was.
    {
        const store::BusyHold busy(program.common);
        fenster.text = "sal";
        picker().Text1_KeyDown(13);
        picker().Text1_KeyDown('A');
        EXPECT_EQ(services.beeps, 2);
        EXPECT_TRUE(program.common.beschaeftigt());
        EXPECT_TRUE(fenster.sichtbar);
    }

    picker().Text1_KeyDown('A');
    EXPECT_TRUE(fenster.sichtbar);
    picker().Text1_KeyDown(13);
    EXPECT_EQ(speicher.karte.form3[1], "Salbei");
    EXPECT_FALSE(program.common.beschaeftigt());

    // A click takes the line trimmed, a double click opens it; Enter takes it as it stands.
    fenster.sichtbar = true;
    picker().List1_Click("Kamille    ");
    EXPECT_EQ(fenster.text, "Kamille");
    picker().List1_DblClick("  Kamille ");
    EXPECT_EQ(fenster.text, "Kamille");
    EXPECT_EQ(speicher.karte.form3[1], "Kamille");
    fenster.sichtbar = true;
    picker().List1_KeyDown(13, std::string("Salbei   "));
    EXPECT_EQ(fenster.text, "Salbei   ");
    EXPECT_EQ(speicher.karte.form3[1], "Salbei");
    picker().List1_KeyDown(13, std::nullopt);
    EXPECT_EQ(fenster.label1, cards::kSuchbegriffFehlt);
}
