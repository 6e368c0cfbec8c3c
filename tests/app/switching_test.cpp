/*
 * Tests app::Switching on the program fixture's files and fake windows. The cases cover opening a
 * kind to edit or create, opening search and changing its kind, looking a marked name up in
 * another kind and coming back, switching sets from the picker, the pages and the update-window
 * panels, and the panel texts. Each test drives switching and then compares the window steps
 * drained by takeSteps with the expected list, along with the db, option and status fields and the
 * files in the folder. KeywordRecorder puts keyword-file loads into the same step list, so their
 * order among the window steps is checked too.
 */
#include "app/patient_lookups.hpp"
#include "app/program.hpp"
#include "app/switching.hpp"
#include "patients/note_lookups.hpp"
#include "search/keyword_files.hpp"
#include "settings/settings.hpp"
#include "store/files.hpp"
#include "store/text.hpp"
#include "support/program_fixture.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace velorin;
using app::SwitchCaller;

namespace {

// Records each keyword file the sequences load into the symptom-list window among the window
// steps, so that their order shows.
class KeywordRecorder : public search::StichwortlistenFenster {
  public:
    // Holds references only, so the lists state and the step vector must outlive the recorder; the
    // fixture's base members are built before its own.
    KeywordRecorder(search::StichwortlistenZustand& lists, std::vector<std::string>& steps)
        : lists(lists), steps(steps) {}
    // Ignores the kind and the entries and records only the file that lists.IndikatBank names at
    // the moment of the call. The two loads of one search therefore show up as two different file
    // names, such as AYU_INDK.MED and then AYU_SYMP.MED.
    void listeFuellen(search::Stichwortart, std::vector<std::string>) override {
        steps.push_back("geladen " + lists.IndikatBank);
    }
    // Records nothing, so greying the repertorisation never appears in an expected step list.
    void repertorisationGrau() override {}

  private:
    search::StichwortlistenZustand& lists;
    std::vector<std::string>& steps;
};

// Members are built in declaration order. stichworte must come before mitStichworten, which binds
// it by reference, and switching must come after both.
struct SwitchingTest : test::ProgramFixture {
    // Writes into screens.steps, the vector the fixture's screens record into, so loads and window
    // steps share one order.
    KeywordRecorder stichworte{program.stichwortlisten, screens.steps};
    // The windows in memory, the keyword lists recorded.
    app::Verbund mitStichworten{
        program,
        {speicher.karte, speicher.picker, speicher.rezeptliste, stichworte, speicher.hilfe}};
    // Runs on the Verbund that holds the recorder, so only these Switching calls reach it; the
    // fixture's own verbund is still used for BEGRIFF_FINDEN and record reads.
    app::Switching switching{mitStichworten, screens};
};

using Steps = std::vector<std::string>;

} // namespace

// Opening a kind to edit (false) ends on the picker; opening one to create (true) ends on the
// card.
TEST_F(SwitchingTest, OpeningAKindForEditingOrCreating) {
    switching.oeffnen(store::kDrogen, false);
    EXPECT_EQ(takeSteps(),
              (Steps{"fensterTitelSetzen", "kartenmaskeWaehlen", "pickerTitelSetzen",
                     "seite1KnoepfeBeschriften", "seite2KnoepfeBeschriften", "pickerZeigen"}));
    // Editing leaves NEUER_SATZ at 0; the create case below sets it to 1.
    EXPECT_EQ(db.DB_ART, store::kDrogen);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Kamille", "Salbei"}));
    EXPECT_EQ(db.NEUER_SATZ, 0);

    // The same kind again runs no core steps unless a record was saved since.
    switching.oeffnen(store::kDrogen, false);
    // With the same kind already in force, the window title and mask steps are skipped and the run
    // starts at the picker title.
    EXPECT_EQ(takeSteps().front(), "pickerTitelSetzen");
    // Marks the name list as changed by a save, which makes the next opening of the same kind run
    // the full sequence again.
    db.NAMENLISTE_NEU = 1;
    switching.oeffnen(store::kDrogen, false);
    EXPECT_EQ(takeSteps().front(), "fensterTitelSetzen");

    // Stale field text and write protection are set first, so the create case can show that it
    // clears both.
    db.FELD[1] = "alt";
    db.SCHREIBSCHUTZ = 1;
    switching.oeffnen(store::kKrankheiten, true);
    EXPECT_EQ(takeSteps(),
              (Steps{"fensterTitelSetzen", "krankheitKnoepfeBeschriften", "karteZeigen"}));
    EXPECT_EQ(db.FELD[1], "");
    EXPECT_EQ(db.SCHREIBSCHUTZ, 0);
    EXPECT_EQ(db.NEUER_SATZ, 1);
    EXPECT_EQ(db.SUCH_MODUS, 0);

    // While program.common is busy for this scope, oeffnen only beeps: no window steps run and the
    // kind from before stays in force.
    const store::BusyHold busy(program.common);
    switching.oeffnen(store::kArzneimittel, false);
    EXPECT_TRUE(takeSteps().empty());
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(db.DB_ART, store::kKrankheiten);
}

TEST_F(SwitchingTest, OpeningForSearchAndTheKindPanels) {
    // The keyword lists are loaded before the window title is set, and the main window is hidden
    // last.
    switching.sucheOeffnen();
    EXPECT_EQ(takeSteps(),
              (Steps{"krankheitUndUpdateVerbergen", "geladen AYU_INDK.MED", "geladen AYU_SYMP.MED",
                     "fensterTitelSetzen", "kartenmaskeWaehlen", "suchfelderSetzen",
                     "suchUmschalterGruen", "suchArtPanelsZeigen", "symptomfensterZeigen",
                     "suchmaskeZeigen", "hauptfensterVerbergen"}));
    EXPECT_EQ(program.search.SEITE2_SUCHE, 1);
    EXPECT_EQ(db.DB_ART, store::kDrogen);
    EXPECT_EQ(db.SUCH_MODUS, 1);
    // Changing the search kind hides the card and the symptom lists, loads the medicines' keyword
    // files and shows the lists again before the buttons and mask follow.
    switching.suchArtWaehlen(store::kArzneimittel);
    EXPECT_EQ(takeSteps(),
              (Steps{"kartenVerbergen", "symptomlistenVerbergen", "geladen ARZ_INDK.MED",
                     "geladen ARZ_SYMP.MED", "symptomlistenZeigen", "seite1KnoepfeBeschriften",
                     "seite2KnoepfeBeschriften", "fensterTitelSetzen", "kartenmaskeWaehlen"}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"Tropfen"}));
    // Choosing the kind already in force records no steps.
    switching.suchArtWaehlen(store::kArzneimittel);
    EXPECT_TRUE(takeSteps().empty());
    // The last database kind decides which keyword files the next search opens with. Index 1 is
    // the first load, right after krankheitUndUpdateVerbergen.
    db.LETZTE_DB = store::kRezepturen;
    switching.sucheOeffnen();
    EXPECT_EQ(takeSteps()[1], "geladen REZ_AYU_INDK.MED");
}

TEST_F(SwitchingTest, LookUpInAnotherKindAndBack) {
    switching.oeffnen(store::kRezepturen, false);
    db.SUCH_NAME = "MAGENTEE";
    verbund.ablauf().BEGRIFF_FINDEN();
    // ASSERT rather than EXPECT, because the look-up and the way back below need the recipe to be
    // on the card.
    ASSERT_EQ(db.NAME_GEFUNDEN, 1);
    takeSteps();

    // Only the first line of the marked text is used, and it is matched without regard to case:
    // "salbei\r\nmehr" finds "Salbei".
    EXPECT_TRUE(switching.vollinfo(store::kDrogen, "salbei\r\nmehr", "leer", "fehlt"));
    EXPECT_EQ(takeSteps(),
              (Steps{"fensterTitelSetzen", "seite1KnoepfeBeschriften", "kartenmaskeWaehlen",
                     "seite2KnoepfeBeschriften", "karteZeigen"}));
    EXPECT_EQ(db.DB_ART, store::kDrogen);
    EXPECT_EQ(db.FELD[1], "Salbei");
    // VON_VOLLINFO marks the card as reached by a look-up; the way back clears it again.
    EXPECT_EQ(db.VON_VOLLINFO, 1);
    // The busy hold taken during the look-up has been released by the time it returns.
    EXPECT_FALSE(program.common.beschaeftigt());

    switching.vollinfoZurueck(); // back to the record by its name
    EXPECT_EQ(db.DB_ART, store::kRezepturen);
    EXPECT_EQ(db.FELD[1], "Magentee");
    EXPECT_EQ(db.VON_VOLLINFO, 0);
    // The way back hides the side photo of Form3 first and that of Form4 last, around the same
    // card steps as the look-up.
    EXPECT_EQ(takeSteps(), (Steps{"seitenfotoVerbergen(Form3)", "fensterTitelSetzen",
                                  "seite1KnoepfeBeschriften", "kartenmaskeWaehlen",
                                  "seite2KnoepfeBeschriften", "seitenfotoVerbergen(Form4)"}));

    // A name the target kind does not hold: back to the kind, index and list before.
    EXPECT_FALSE(switching.vollinfo(store::kDrogen, "Holunder", "leer", "nicht gefunden"));
    // A failed look-up shows the fourth argument as its message and leaves the kind, the name list
    // and the card as they were before it.
    EXPECT_EQ(db.DB_ART, store::kRezepturen);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Magentee"}));
    EXPECT_EQ(db.VON_VOLLINFO, 0);
    EXPECT_EQ(services.messages.back().text, "nicht gefunden");
    EXPECT_EQ(db.FELD[1], "Magentee");

    // A marked text whose first line is empty counts as nothing marked, so the third argument is
    // shown instead.
    EXPECT_FALSE(switching.vollinfo(store::kDrogen, "\r\nx", "Bitte markieren", "fehlt"));
    EXPECT_EQ(services.messages.back().text, "Bitte markieren");
    EXPECT_EQ(db.DB_ART, store::kRezepturen);
}

// A look-up with nothing marked leaves neither card: it shows its nothing-marked message alone,
// asks nothing about the edits of the card it would fill, and both cards keep them, with the
// kind in force and every file as they were. A marked name asks first.
TEST_F(SwitchingTest, ALookUpWithNothingMarkedAsksNothing) {
    switching.oeffnen(store::kDrogen, false);
    db.SUCH_NAME = "SALBEI";
    verbund.ablauf().BEGRIFF_FINDEN();
    ASSERT_EQ(db.NAME_GEFUNDEN, 1);
    // Takes a snapshot of every file in the folder as name to bytes, so that any write during a
    // case shows up as a difference.
    const auto dateien = [this] {
        std::map<std::string, std::string> bytes;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            bytes[e.path().filename().string()] = dir.read(e.path().filename().string());
        return bytes;
    };
    // Both cards edited: the record card's Salbei and the disease card, typed into unnamed.
    const auto bearbeitet = [this] {
        // Sets the changed flag once with each card in use, so both the record card and the
        // disease card carry edits.
        db.setKarteInGebrauch(true);
        db.TEXT_GEAENDERT = 1;
        db.setKarteInGebrauch(false);
        db.TEXT_GEAENDERT = 1;
        services.messages.clear();
        // Two yes answers are queued for any save question. The nothing-marked cases must leave
        // them unasked, and only the marked cases at the end use them.
        services.answers = {store::kYes, store::kYes};
    };
    // The patient card's look-up and the record card's.
    using Nachschlagen = std::function<bool(std::int16_t, const std::string&)>;
    // Builds a fresh KarteiNachschlagen on each call, so no state carries over between cases.
    const Nachschlagen kartei = [this](std::int16_t dbArt, const std::string& markiert) {
        return app::KarteiNachschlagen(verbund, screens).vollinfo(dbArt, markiert);
    };
    const Nachschlagen karte = [this](std::int16_t dbArt, const std::string& markiert) {
        return switching.vollinfo(dbArt, markiert, "leer", "fehlt");
    };
    // The nothing-marked message the patient card is expected to show for a kind, taken from the
    // Phyto set.
    const auto phyto = [](std::int16_t dbArt) {
        return patients::nichtsMarkiertMeldung(dbArt, store::DbSet::Phyto);
    };
    struct Fall {
        const char* was;
        Nachschlagen nachschlagen;
        std::int16_t dbArt;
        std::string markiert;
        std::string meldung;
    };
    // For the patient card, blanks count as nothing marked. For the record card, a text whose
    // first line is empty does, even with a name on the second line.
    const Fall faelle[] = {
        {"patient card, drugs", kartei, store::kDrogen, "", phyto(store::kDrogen)},
        {"patient card, recipes, blanks", kartei, store::kRezepturen, "   ",
         phyto(store::kRezepturen)},
        {"patient card, medicines", kartei, store::kArzneimittel, "", phyto(store::kArzneimittel)},
        {"patient card, diseases", kartei, store::kKrankheiten, " ", phyto(store::kKrankheiten)},
        {"record card, drugs", karte, store::kDrogen, "", "leer"},
        {"record card, a second line only", karte, store::kRezepturen, "\r\nSalbei", "leer"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Sets the edits and the answers again, because the previous case could have used either.
        bearbeitet();
        const auto vorher = dateien();
        EXPECT_FALSE(f.nachschlagen(f.dbArt, f.markiert));
        // Exactly one message, the nothing-marked one, with no save question before it.
        EXPECT_EQ(services.texts(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(db.TEXT_GEAENDERT, 1);
        EXPECT_EQ(db.krankheitskarte.textGeaendert(), 1);
        EXPECT_EQ(dateien(), vorher);
        EXPECT_EQ(db.DB_ART, store::kDrogen);
        // Neither look-up flag is set, so no way back is pending.
        EXPECT_EQ(db.VON_KARTEI + db.VON_VOLLINFO, 0);
        EXPECT_FALSE(program.common.beschaeftigt());
    }

    // A marked name: the edits are offered before the card is filled.
    for (const Nachschlagen& nachschlagen : {kartei, karte}) {
        bearbeitet();
        // With a name marked, both look-ups first ask about the edits and then fill the record
        // card with the recipe.
        EXPECT_TRUE(nachschlagen(store::kRezepturen, "Magentee"));
        ASSERT_FALSE(services.messages.empty());
        EXPECT_EQ(services.messages.front().text, "Text wurde geändert - Änderungen speichern?");
        EXPECT_EQ(store::trimBlanks(db.datensatzkarte.feld(1)), "Magentee");
        // Puts drugs and Salbei back on the card, so the next round starts from the same state as
        // the first.
        switching.oeffnen(store::kDrogen, false);
        db.SUCH_NAME = "SALBEI";
        verbund.ablauf().BEGRIFF_FINDEN();
    }
}

TEST_F(SwitchingTest, LookUpFromANeverSavedRecordComesBackToAnEmptyCard) {
    switching.oeffnen(store::kDrogen, true);
    // Text typed into field 5 of a record that was never saved.
    program.db.datensatzkarte.feldSetzen(5, "getippt");
    ASSERT_TRUE(switching.vollinfo(store::kKrankheiten, "gastritis", "leer", "fehlt"));
    EXPECT_EQ(speicher.karte.form18[1], "Gastritis");
    switching.vollinfoZurueck();
    EXPECT_EQ(db.DB_ART, store::kDrogen);
    EXPECT_EQ(db.NEUER_SATZ, 1);
    // The way back shows an empty create card again: the typed text is not kept.
    EXPECT_EQ(speicher.karte.form3[5], "");
}

// The way back finds the record the look-up started from by its name, in the files it was read
// from, whatever kind another step left in force (a mask option of the setup dialog leaves none)
// and however its files were reordered between; a record gone is said and shows nothing else.
TEST_F(SwitchingTest, TheWayBackFindsItsOriginByName) {
    struct Fall {
        const char* zwischen;
        std::function<void(SwitchingTest&)> schritt;
        const char* erwartet; // the name on the card afterwards; empty: the origin is gone
    };
    // Rewrites the recipes' data and index files with the given names in that order. The drugs'
    // paths are set again afterwards, so drugs are in force when it returns.
    const auto umordnen = [](SwitchingTest& t, std::initializer_list<const char*> namen) {
        // The recipes' files written anew in another order (a sort or a merge does that).
        t.db.DB_ART = store::kRezepturen;
        t.db.DATEIPFADE_SETZEN();
        std::filesystem::remove(t.db.DATEN_DATEI);
        std::filesystem::remove(t.db.INDEX_DATEI);
        // Raises the index file's generation before the files are written anew.
        store::raiseFileGeneration(t.db.INDEX_DATEI);
        t.write(0, store::kRezepturen, namen);
        t.db.DB_ART = store::kDrogen;
        t.db.DATEIPFADE_SETZEN();
    };
    const std::vector<Fall> faelle = {
        {"nothing", [](SwitchingTest&) {}, "Hustentee"},
        {"a mask option left no kind in force",
         [](SwitchingTest& t) { t.db.DB_ART = store::kKeineArt; }, "Hustentee"},
        {"the files reordered",
         [umordnen](SwitchingTest& t) {
             // Hustentee now stands first, no longer at 3, so a way back by number alone would put
             // another recipe on the card.
             umordnen(t, {"Hustentee", "Abendtee", "Magentee"});
         },
         "Hustentee"},
        {"the record gone",
         [umordnen](SwitchingTest& t) {
             umordnen(t, {"Magentee", "Schlaftee", "Zwei"});
         },
         ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zwischen);
        // Every round starts from the same two recipes, so Hustentee is record 3 and the search
        // below can assert it.
        umordnen(*this, {"Magentee", "Hustentee"});
        switching.oeffnen(store::kRezepturen, false);
        db.SUCH_NAME = "HUSTENTEE";
        verbund.ablauf().BEGRIFF_FINDEN();
        ASSERT_EQ(db.datensatzkarte.satzNr(), 3);
        ASSERT_TRUE(switching.vollinfo(store::kDrogen, "salbei", "leer", "fehlt"));
        f.schritt(*this);
        services.messages.clear();
        switching.vollinfoZurueck();
        EXPECT_EQ(db.DB_ART, store::kRezepturen);
        EXPECT_EQ(db.datensatzkarte.dbArt(), store::kRezepturen);
        EXPECT_EQ(store::trimBlanks(db.datensatzkarte.feld(1)), f.erwartet);
        // A non-empty expected name means the origin must be found again without any message.
        if (*f.erwartet) {
            EXPECT_TRUE(services.messages.empty());
            // The card's record number points at Hustentee in the fresh name list, which shows it
            // was found by name.
            EXPECT_EQ(store::trimBlanks(db.NAMEN1[db.datensatzkarte.satzNr()]), f.erwartet);
        } else {
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_NE(services.messages[0].text.find("steht nicht mehr"), std::string::npos);
            EXPECT_EQ(db.datensatzkarte.satzNr(), 0); // an empty card, bound to no record
        }
    }
}

TEST_F(SwitchingTest, SetSwitchFromThePicker) {
    program.options.SPRACHE_SPEICHERN = 1;
    program.options.SPRACHE_DROGEN = 1;
    program.options.SPRACHE_KRANK = 1;
    settings::Options homOptions;
    homOptions.SPRACHE_SPEICHERN = 1;
    homOptions.HILFE_ANZEIGEN = 1;
    // Writes the HOM set's user options with help shown, which the switch is expected to load.
    settings::USER_DEF_SCHREIBEN(db, homOptions, program.common); // "USER_HOM.DEF"
    dir.write("SPR_HOM.DEF", " 0 , 1 , 1 \r\n");
    switching.oeffnen(store::kDrogen, false);
    takeSteps();

    // Switching from the picker saves the languages of the set being left, loads the HOM set's
    // options and status, and shows its first record.
    switching.satzWechsel(SwitchCaller::Picker);
    EXPECT_EQ(dir.read("SPR_AYU.DEF"), " 1 , 1 , 0 \r\n"); // the set left keeps its languages
    EXPECT_EQ(db.DB_FAMILIE, 1);
    EXPECT_EQ(db.DATEI_DB1, "DATV1.HOM");
    EXPECT_EQ(program.options.HILFE_ANZEIGEN, 1);
    EXPECT_EQ(program.options.SPRACHE_HOM, 1);
    EXPECT_EQ(db.DB_ART, store::kDrogen);
    // The first status item is the side and now reads 1; the switch marker is raised as well.
    EXPECT_EQ(dir.read("HOM_STAT.UPD").substr(0, 4), " 1 ,");
    EXPECT_EQ(program.updStatus.SCHALT_MERKER, 1);
    EXPECT_TRUE(services.messages.empty()); // no confirmation on a record screen
    EXPECT_EQ(listed(), (std::vector<std::string>{"Arnica montana", "Belladonna", "Nux vomica"}));
    // The list is sorted, so Arnica montana is the first record and sits at number 2.
    EXPECT_EQ(db.SATZ_NR, 2);
    EXPECT_EQ(db.FELD[1], "Arnica montana");
    EXPECT_FALSE(program.common.beschaeftigt());
    EXPECT_EQ(db.DB_WECHSEL_LAEUFT, 0);
    EXPECT_EQ(takeSteps(), (Steps{"sanduhrZeigen",
                                  "seitenfotoVerbergen(Form4)",
                                  "seitenfotoVerbergen(Form3)",
                                  "updateFensterSanduhr",
                                  "tcmSeiteGruen",
                                  "familieBeschriften",
                                  "setupTexteSetzen",
                                  "setupAnzeigen",
                                  "symptomlisteFarben",
                                  "symptomlistenVerbergen",
                                  "geladen HOM_INDK.MED",
                                  "geladen HOM_SYMP.MED",
                                  "symptomlistenZeigen",
                                  "statusZeigen",
                                  "normalerZeiger",
                                  "sanduhrZeigen",
                                  "kartenmaskeWaehlen",
                                  "fensterTitelSetzen",
                                  "sprachKnopfBeschriften",
                                  "zeigerZeigen",
                                  "pickerNamensfeldLeeren"}));

    // Two switches leave the switch marker as it was; the record last shown on a side returns.
    db.SATZ_NR = 3;
    verbund.ablauf().DATENSATZ_LESEN_ZEIGEN(); // Belladonna, remembered for side 1
    // Switching back from page 2 lowers the marker again and shows the drug record last seen on
    // that side.
    switching.satzWechsel(SwitchCaller::Page2);
    EXPECT_EQ(db.DB_FAMILIE, 0);
    EXPECT_EQ(program.updStatus.SCHALT_MERKER, 0);
    EXPECT_EQ(db.FELD[1], "Kamille");
    // Switching again from page 1 brings back Belladonna, the HOM record read before the switch.
    switching.satzWechsel(SwitchCaller::Page1);
    EXPECT_EQ(db.FELD[1], "Belladonna");
}

TEST_F(SwitchingTest, SwitchFromTheUpdateWindowPanels) {
    // A panel switch from the update window confirms with a message box of style 48 and leaves no
    // kind in force.
    switching.panelMouseUp(app::SetPanel::SSPanel18);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "Die HOM-Einzelmittel-Datenbank und die "
              "Komplexmittel-Datenbank sind jetzt die aktuellen Datenbanken");
    EXPECT_EQ(services.messages[0].style, 48);
    EXPECT_EQ(db.DB_ART, store::kKeineArt);
    EXPECT_EQ(db.DB_FAMILIE, 1);
    takeSteps();

    // A click on the panel of the side already active only says so and runs no steps.
    switching.panelMouseUp(app::SetPanel::SSPanel18); // the side already active
    EXPECT_EQ(services.messages.back().text,
              "Sie arbeiten bereits mit der HOM-Einzelmittel- und der Komplexmittel-Datenbank");
    EXPECT_TRUE(takeSteps().empty());
    EXPECT_EQ(db.DB_FAMILIE, 1);

    const store::BusyHold busy(program.common);
    // While busy, mouse-down refuses and mouse-up does nothing but beep once.
    EXPECT_FALSE(switching.panelMouseDown(app::SetPanel::SSPanel17));
    switching.panelMouseUp(app::SetPanel::SSPanel17);
    EXPECT_EQ(db.DB_FAMILIE, 1);
    EXPECT_EQ(services.beeps, 1);
}

TEST_F(SwitchingTest, RefusedSwitchChangesNothing) {
    db.TCM_OPTION = 1; // AYURVEDA, without any TCM files
    // Derives the file names from TCM_OPTION, so the set on the other side is now the TCM one.
    db.DATEINAMEN_SETZEN();
    // Three of the four TCM files are written; DATV1.TCI is missing, so the switch must be
    // refused.
    dir.write("DATV1.TCM", "");
    dir.write("DATV2.TCM", "");
    dir.write("DATV2.TCI", "");
    // Writes the TCM status file first so it can be compared byte for byte afterwards.
    maintenance::UPD_STATUS_SCHREIBEN(db, program.updStatus, program.common);
    const std::string status = dir.read("TCM_STAT.UPD");
    switching.oeffnen(store::kDrogen, false);
    db.SATZ_NR = 2;
    verbund.ablauf().DATENSATZ_LESEN_ZEIGEN();
    takeSteps();

    switching.satzWechsel(SwitchCaller::Page1);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "Die Dateien  DATV1.TCM,  DATV1.TCI,  DATV2.TCM,  DATV2.TCI  sind entweder "
              "teilweise oder komplett nicht vorhanden");
    EXPECT_EQ(db.DB_FAMILIE, 0);
    EXPECT_EQ(db.DATEI_DB1, "DATV1.MED");
    EXPECT_EQ(program.updStatus.SCHALT_MERKER, 0);
    EXPECT_EQ(dir.read("TCM_STAT.UPD"), status);
    EXPECT_FALSE(std::filesystem::exists(dir.file("SPR_AYU.DEF")));
    EXPECT_EQ(db.FELD[1], "Kamille"); // no record of the other side was read
    // Only the hourglass, the two photo hides and the pointer run; nothing of the other side is
    // loaded.
    EXPECT_EQ(takeSteps(), (Steps{"sanduhrZeigen", "seitenfotoVerbergen(Form4)",
                                  "seitenfotoVerbergen(Form3)", "zeigerZeigen"}));
    EXPECT_FALSE(program.common.beschaeftigt());
}

TEST_F(SwitchingTest, FailedLanguageWriteKeepsTheOldSet) {
    // A folder under the language file's name makes the write fail before anything is switched.
    std::filesystem::create_directory(dir.file("SPR_AYU.DEF"));
    switching.oeffnen(store::kDrogen, false);
    switching.satzWechsel(SwitchCaller::Picker);
    ASSERT_EQ(services.messages.size(), 1u);
    // The message begins with "Fehler ".
    EXPECT_EQ(services.messages[0].text.rfind("Fehler ", 0), 0u);
    EXPECT_EQ(db.DB_FAMILIE, 0);
    EXPECT_EQ(program.updStatus.SCHALT_MERKER, 0);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Kamille", "Salbei"}));
}

TEST_F(SwitchingTest, StatusItemsOtherThanSideAndMarkerStayByteIdentical) {
    // A full status line whose items must all survive the switch apart from two bytes.
    const std::string before = " 0 , 1 ,05.03.12, 0 ,, 1 ,06.03.12, 0 ,, 0 ,, 2 ,01.01.11, 1 ,"
                               "07.03.12, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 1 ,08.03.12,-1 ,, 0 ,, 0 ,, 0 "
                               ",, 0 ,, 0 ,,\r\n";
    dir.write("HOM_STAT.UPD", before);
    maintenance::UPD_STATUS_LADEN(db, program.updStatus, program.common);
    switching.panelMouseUp(app::SetPanel::SSPanel18);
    std::string expected = before;
    // Byte 1 is the side item's digit.
    expected[1] = '1';
    // The line ends " 0 ,,\r\n", so size minus 6 is the digit of the last item, the switch marker.
    expected[expected.size() - 6] = '1'; // the switch marker
    EXPECT_EQ(dir.read("HOM_STAT.UPD"), expected);
}

TEST_F(SwitchingTest, RecipeCardPrintsAPrescriptionPickerStillSwitches) {
    switching.oeffnen(store::kRezepturen, false);
    takeSteps();
    // On the recipe card, page 1 runs no steps and leaves the family unchanged; only the picker
    // switches.
    switching.satzWechsel(SwitchCaller::Page1);
    EXPECT_TRUE(takeSteps().empty());
    EXPECT_EQ(db.DB_FAMILIE, 0);
    switching.satzWechsel(SwitchCaller::Picker);
    EXPECT_EQ(db.DB_FAMILIE, 1);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Komplex Nr. 1"}));
}

TEST_F(SwitchingTest, PanelTextsByFamily) {
    program.options.HILFE_ANZEIGEN = 1;
    const struct {
        std::int16_t tcm, nut, familie;
        app::SetPanel panel;
        const char* hover;
        const char* already;
    } cases[] = {
        {0, 0, 0, app::SetPanel::SSPanel17,
         "Die PHYTO-Drogen-Datenbank und die REZEPTUR-Datenbank sind aktiv @",
         "Sie arbeiten bereits mit der PHYTO-Drogen-Datenbank und der REZEPTUR-Datenbank"},
        {0, 0, 0, app::SetPanel::SSPanel18,
         "Umschalten auf die HOM-Einzelmittel-Datenbank und die Komplexmittel-Datenbank",
         "Sie arbeiten bereits mit der HOM-Einzelmittel- und der Komplexmittel-Datenbank"},
        {1, 0, 1, app::SetPanel::SSPanel17,
         "Umschalten auf die AYURVEDA-Drogen-Datenbank und die REZEPTUR-Datenbank",
         "Sie arbeiten bereits mit der AYURVEDA-Drogen-Datenbank und der REZEPTUR-Datenbank"},
        {1, 0, 1, app::SetPanel::SSPanel18,
         "Die TCM-Drogen-Datenbank und die TCM-Rezeptur-Datenbank sind aktiv @",
         "Sie arbeiten bereits mit der TCM-Drogen- und der TCM-Rezeptur-Datenbank"},
        {1, 0, 0, app::SetPanel::SSPanel18,
         "Umschalten auf TCM-Drogen-Datenbank und die TCM-Rezeptur-Datenbank",
         "Sie arbeiten bereits mit der TCM-Drogen- und der TCM-Rezeptur-Datenbank"},
        {1, 1, 0, app::SetPanel::SSPanel17,
         "Die NUTRIMENTE-Datenbank und die TCM-Rezeptur-Datenbank sind aktiv @",
         "Sie arbeiten bereits mit der NUTRIMENTE-Datenbank und der TCM-Rezeptur-Datenbank"},
        {1, 1, 0, app::SetPanel::SSPanel18, "Umschalten auf die TCM-Drogen-Datenbank",
         "Sie arbeiten bereits mit der TCM-Drogen- und der TCM-Rezeptur-Datenbank"},
    };
    for (const auto& c : cases) {
        db.TCM_OPTION = c.tcm;
        db.NUT_OPTION = c.nut;
        db.DB_FAMILIE = c.familie;
        // With an empty status line and help shown, the hover text is returned.
        EXPECT_EQ(switching.panelHoverText(c.panel, ""), c.hover);
        // When the status line already holds that text, the hover text is empty.
        EXPECT_EQ(switching.panelHoverText(c.panel, c.hover), ""); // already in the status line
        EXPECT_EQ(switching.bereitsAktivMeldung(c.panel), c.already);
    }
    program.options.HILFE_ANZEIGEN = 0;
    // With help off, no hover text is given.
    EXPECT_EQ(switching.panelHoverText(app::SetPanel::SSPanel17, ""), "");

    const struct {
        std::int16_t tcm, nut, familie;
        const char* text;
    } meldungen[] = {
        {0, 0, 0, "Die PHYTO-Drogen-Datenbank und die REZEPTUR-Datenbank"},
        {0, 0, 1, "Die HOM-Einzelmittel-Datenbank und die Komplexmittel-Datenbank"},
        {1, 0, 0, "Die AYURVEDA-Drogen-Datenbank und die REZEPTUR-Datenbank"},
        {1, 0, 1, "Die TCM-Drogen-Datenbank und die TCM-Rezeptur-Datenbank"},
        {1, 1, 0, "Die NUTRIMENTE-Datenbank und die TCM-Rezeptur-Datenbank"},
    };
    for (const auto& m : meldungen) {
        db.TCM_OPTION = m.tcm;
        db.NUT_OPTION = m.nut;
        db.DB_FAMILIE = m.familie;
        // Each switch message is the pair of databases for the family in force followed by the
        // same ending.
        EXPECT_EQ(switching.schaltMeldung(),
                  std::string(m.text) + " sind jetzt die aktuellen Datenbanken");
    }
}
