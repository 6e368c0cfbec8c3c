/*
 * Tests the options dialog: each check box writes one option, paired boxes keep their rules,
 * showing the options corrects odd values, margin texts are read and written, captions follow the
 * database family, mouse releases re-lay the screens, and opening, cancelling, saving and the
 * family switch touch the right files. The fixture wires a real Program to recording services and
 * a steps recorder, so each test checks option values, recorded screen steps and file contents.
 * The constructor puts the PHYTO/HOM family in force and sets its file names before any test runs.
 */
#include "app/program.hpp"
#include "app/setup.hpp"
#include "maintenance/update_status.hpp"
#include "settings/settings.hpp"
#include "support/fakes.hpp"
#include "support/program_steps_recorder.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <utility>

using namespace velorin;
using app::BoxState;
using settings::Options;

namespace {

using Steps = std::vector<std::string>;

// Members are built in declaration order: program needs the temp folder, the recorder watches
// program.db, and Setup takes the recorder for all three of its screen roles. `o` refers to
// program.options, so tests change exactly the options Setup reads and writes.
struct SetupTest : ::testing::Test {
    test::TempDir dir;
    test::RecordingServices services;
    app::Program program{services, services, services, dir.path()};
    test::ProgramStepsRecorder screens{program.db, &services};
    app::Speicherfenster speicher{program, screens};
    app::Verbund verbund{program, speicher.datenfenster()};
    app::Setup setup{verbund, screens, screens, screens};
    Options& o = program.options;

    // Family 0 with TCM off, and file names set to match, so the option and status files named in
    // the tests are the HOM ones.
    SetupTest() {
        program.db.TCM_OPTION = 0;
        program.db.DB_FAMILIE = 0;
        program.db.DATEINAMEN_SETZEN();
    }
};

// The option each box shows, and whether a ticked box means 0.
struct Binding {
    int box;
    // A pointer to member lets one loop set and read any option through `before.*b.option`.
    std::int16_t Options::*option;
    bool inverted;
};

// Box 28 has no entry because it carries no option; it is the family switch. Boxes 31 and 32 share
// MODALITAETEN_3ZEILEN, with 32 inverted, so ticking 32 writes 0; box 24 is inverted too.
const Binding kBindings[] = {
    {1, &Options::HILFE_ANZEIGEN, false},       {2, &Options::REZEPT_MIT_PATNAME, false},
    {3, &Options::GROSSSCHRIFT, false},         {4, &Options::SATZZEICHEN_LEER, false},
    {5, &Options::ABSCHLUSSLINIE, false},       {6, &Options::PATNAME_OBEN, false},
    {7, &Options::RECHNUNG_BRIEFKOPF, false},   {8, &Options::TEXTSUCHE_FORTSETZEN, false},
    {9, &Options::REZEPT_RP_DATUM, false},      {10, &Options::FENSTER_MERKEN, false},
    {11, &Options::WIN7_MODUS, false},          {12, &Options::FESTE_SCHRIFT, false},
    {13, &Options::ZWEITE_SEITE_GRAU, false},   {14, &Options::FARB_VARIANTE, false},
    {15, &Options::ZAHLUNGSFRIST, false},       {16, &Options::BERUF_FELD, false},
    {17, &Options::ADRESSE_COURIER, false},     {18, &Options::REZEPTKOPF_EIGEN, false},
    {19, &Options::RECHNUNG_FETT, false},       {20, &Options::WIRKUNG_STICHWORT, false},
    {21, &Options::SPRACHE_SPEICHERN, false},   {22, &Options::REZEPTUR_GROESSER, false},
    {23, &Options::DOSIERUNG_GROESSER, false},  {24, &Options::RECHNR_FEST, true},
    {25, &Options::OHNE_LEERZEILEN, false},     {26, &Options::STD_WIRKUNG, false},
    {27, &Options::KOMPLEX_WIRKUNG, false},     {29, &Options::AEHNLICHE_MITTEL, false},
    {30, &Options::MASKE_KURZ, false},          {31, &Options::MODALITAETEN_3ZEILEN, false},
    {32, &Options::MODALITAETEN_3ZEILEN, true}, {33, &Options::MODALITAETEN_STICHWORT, false},
    {34, &Options::ZIFFERN_IGNORIEREN, false},  {35, &Options::KLAMMERN_IGNORIEREN, false},
};

} // namespace

TEST_F(SetupTest, EachBoxSetsItsOwnOptionAndNoOther) {
    for (const Binding& b : kBindings) {
        for (bool ticked : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "Check" << b.box << (ticked ? " ticked" : ""));
            // Start from the state the click reverses, so every click is a change.
            Options before;
            // Worked case: box 24 ticked has ticked == inverted, so it starts at 1 and must end at
            // 0; box 3 ticked starts at 0 and must end at 1.
            before.*b.option = ticked == b.inverted ? 1 : 0;
            o = before;
            setup.klick(b.box, ticked);
            Options expected = before;
            expected.*b.option = ticked != b.inverted ? 1 : 0;
            // Ticking grey page 2 also switches the colour variant on, so that option is expected
            // to change as well.
            if (b.box == 13 && ticked) expected.FARB_VARIANTE = 1;
            // Comparing whole option lines rather than one field catches any other option the
            // click changed by mistake.
            EXPECT_EQ(settings::optionLine(o), settings::optionLine(expected));
        }
    }
    // A click alone lays nothing out and leaves the family as it was; the re-lay belongs to
    // mouseUp.
    EXPECT_TRUE(screens.steps.empty());
    EXPECT_EQ(program.db.TCM_OPTION, 0);
}

TEST(SetupDesign, CaptionsColoursAndMarginBoxes) {
    EXPECT_STREQ(app::checkBox(18).caption, "PatRezept mit selbst erstelltem  Rezeptkopf drucken");
    EXPECT_STREQ(app::checkBox(22).caption, "Schrift für REZEPTUR im PatRezept    1 Nr. größer");
    EXPECT_STREQ(app::checkBox(28).caption, "TCM- anstatt HOM-Datenbanken aktivieren");
    // Colours are 0xBBGGRR, so the low byte is red, as the RGB triples in the comments show.
    EXPECT_EQ(app::checkBox(2).backColor, 0xC0FFFFu);  // (255, 255, 192): light yellow
    EXPECT_EQ(app::checkBox(11).backColor, 0xFF8080u); // (128, 128, 255)
    EXPECT_EQ(app::checkBox(29).backColor, 0xC0C000u); // (0, 192, 192)
    EXPECT_EQ(app::checkBox(28).option, nullptr);
    // Every box from 1 to kCheckBoxCount reports its own number, so the table is in order with no
    // gaps.
    for (int n = 1; n <= app::kCheckBoxCount; ++n)
        EXPECT_EQ(app::checkBox(n).number, n);

    struct Margin {
        int box;
        float Options::*margin;
        int maxLength;
    };
    // Each margin box is tied to its own Options member and its length limit, checked one box at a
    // time.
    for (const Margin& m :
         {Margin{1, &Options::RAND_LINKS_PATREZEPT, 2}, Margin{2, &Options::RAND_LINKS_DATEN, 2},
          Margin{3, &Options::RAND_LINKS_KARTEI, 2}, Margin{4, &Options::RAND_OBEN_PATREZEPT, 2},
          Margin{5, &Options::RAND_OBEN_RECHNUNG, 2}, Margin{6, &Options::RAND_OBEN_DATEN, 0},
          Margin{7, &Options::RAND_LINKS_ENTWICKLUNG, 0},
          Margin{8, &Options::RAND_OBEN_ENTWICKLUNG, 0}}) {
        SCOPED_TRACE(m.box);
        EXPECT_EQ(app::marginBox(m.box).margin, m.margin);
        EXPECT_EQ(app::marginBox(m.box).maxLength, m.maxLength);
    }
}

// klick returns the other boxes whose ticks must change to match, as {box, ticked} pairs.
TEST_F(SetupTest, PairedBoxesKeepTheirRules) {
    struct Case {
        int box;
        bool ticked;
        std::vector<BoxState> others;
    };
    // Grey page 2 needs the colour variant; the two line counts exclude each other.
    const Case cases[] = {
        {13, true, {{14, true}}},   {13, false, {}},           {14, true, {}},
        {14, false, {{13, false}}}, {31, true, {{32, false}}}, {31, false, {{32, true}}},
        {32, true, {{31, false}}},  {32, false, {{31, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Check" << c.box << (c.ticked ? " ticked" : ""));
        EXPECT_EQ(setup.klick(c.box, c.ticked), c.others);
    }

    // Starting from default options, the sequence follows the option values as the rules carry
    // them along.
    o = {};
    setup.klick(13, true);
    EXPECT_EQ(o.ZWEITE_SEITE_GRAU, 1);
    EXPECT_EQ(o.FARB_VARIANTE, 1);
    setup.klick(13, false); // the colour variant stays
    EXPECT_EQ(o.ZWEITE_SEITE_GRAU, 0);
    EXPECT_EQ(o.FARB_VARIANTE, 1);
    setup.klick(13, true);
    // Unticking the colour variant also clears grey page 2, since grey page 2 needs it.
    setup.klick(14, false);
    EXPECT_EQ(o.ZWEITE_SEITE_GRAU, 0);
    EXPECT_EQ(o.FARB_VARIANTE, 0);

    setup.klick(31, true);
    EXPECT_EQ(o.MODALITAETEN_3ZEILEN, 1);
    setup.klick(31, false);
    EXPECT_EQ(o.MODALITAETEN_3ZEILEN, 0);
    // Box 32 is the inverted side, so unticking it sets three lines back to 1.
    setup.klick(32, false);
    EXPECT_EQ(o.MODALITAETEN_3ZEILEN, 1);
}

// These values stand as a file could hold them, so showing must repair them rather than trust
// them.
TEST_F(SetupTest, ShowingTheOptionsKeepsThePairsConsistent) {
    // As read from a file: grey page 2 without the colour variant, odd values elsewhere.
    o.ZWEITE_SEITE_GRAU = 1;
    o.FARB_VARIANTE = 0;
    o.RECHNR_FEST = 0;
    // A value of 2 is neither setting: it is shown as box 32 ticked and written back as 0.
    o.MODALITAETEN_3ZEILEN = 2;
    o.HILFE_ANZEIGEN = 1;
    o.RAND_LINKS_PATREZEPT = 15;
    o.RAND_OBEN_DATEN = 7.5f;
    o.RAND_OBEN_ENTWICKLUNG = 0.5f;

    // SETUP_ANZEIGEN returns ticks and texts indexed by box number and also writes its corrections
    // into the options.
    const auto a = setup.SETUP_ANZEIGEN();
    EXPECT_TRUE(a.tick[13]);
    EXPECT_TRUE(a.tick[14]);
    EXPECT_EQ(o.ZWEITE_SEITE_GRAU, 1);
    EXPECT_EQ(o.FARB_VARIANTE, 1);
    EXPECT_TRUE(a.tick[24]); // RECHNR_FEST 0: the number is raised
    EXPECT_FALSE(a.tick[31]);
    EXPECT_TRUE(a.tick[32]);
    EXPECT_EQ(o.MODALITAETEN_3ZEILEN, 0);
    EXPECT_TRUE(a.tick[1]);
    EXPECT_FALSE(a.tick[2]);
    EXPECT_FALSE(a.tick[28]); // PHYTO/HOM family
    EXPECT_TRUE(a.check28Enabled);
    // Margins are shown through randText: 15 becomes "15", 7.5 "7.5", and an untouched margin "0".
    EXPECT_EQ(a.text[1], "15");
    EXPECT_EQ(a.text[6], "7.5");
    EXPECT_EQ(a.text[8], "0.5");
    EXPECT_EQ(a.text[2], "0");

    // The same whatever the dialog showed before: here both boxes had been ticked.
    o.FARB_VARIANTE = 0;
    const auto again = setup.SETUP_ANZEIGEN();
    EXPECT_TRUE(again.tick[13] && again.tick[14]);
    EXPECT_EQ(o.FARB_VARIANTE, 1);

    // Showing the family switches nothing.
    program.db.TCM_OPTION = 1;
    // Box 28 shows TCM_OPTION as it stands, with no switch steps recorded.
    EXPECT_TRUE(setup.SETUP_ANZEIGEN().tick[28]);
    EXPECT_TRUE(screens.steps.empty());
}

// randWert reads an optional sign and the leading number, with a point as the decimal mark: "7,5"
// stops at the comma giving 7, "1.2.3" stops at the second point giving 1.2, and text with no
// digits gives 0.
TEST(MarginText, LeadingNumberWithPointAsDecimal) {
    struct Case {
        const char* text;
        float value;
    };
    for (const Case& c :
         {Case{"7.5", 7.5f}, Case{"7,5", 7}, Case{"", 0}, Case{"mm", 0}, Case{" 12", 12},
          Case{"12mm", 12}, Case{"-3", -3}, Case{".5", 0.5f}, Case{"5.", 5}, Case{"1.2.3", 1.2f},
          Case{"+4", 4}, Case{".", 0}, Case{"-", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(app::randWert(c.text), c.value);
    }
    struct Shown {
        float value;
        const char* text;
    };
    // randText writes no trailing zeros, and its text reads back to the same float.
    for (const Shown& s : {Shown{10, "10"}, Shown{7.5f, "7.5"}, Shown{0.5f, "0.5"}, Shown{0, "0"},
                           Shown{0.1f, "0.1"}, Shown{-2, "-2"}, Shown{12.25f, "12.25"}}) {
        SCOPED_TRACE(s.text);
        EXPECT_EQ(app::randText(s.value), s.text);
        EXPECT_EQ(app::randWert(app::randText(s.value)), s.value); // reads back the same
    }
}

// randGeaendert parses the typed text with randWert into the margin bound to that box.
TEST_F(SetupTest, MarginBoxesSetTheirMarginsAsTyped) {
    setup.randGeaendert(8, "7.5");
    EXPECT_FLOAT_EQ(o.RAND_OBEN_ENTWICKLUNG, 7.5f);
    setup.randGeaendert(8, "7,5");
    EXPECT_FLOAT_EQ(o.RAND_OBEN_ENTWICKLUNG, 7);
    setup.randGeaendert(1, "2");
    EXPECT_FLOAT_EQ(o.RAND_LINKS_PATREZEPT, 2);

    setup.randGeaendert(6, "15");
    // Losing focus changes nothing while the margin is non-zero; at 0 the margin becomes 10 and
    // "10" is returned for the box to show.
    EXPECT_EQ(setup.text6LostFocus(), std::nullopt);
    EXPECT_FLOAT_EQ(o.RAND_OBEN_DATEN, 15);
    setup.randGeaendert(6, "");
    EXPECT_FLOAT_EQ(o.RAND_OBEN_DATEN, 0);
    EXPECT_EQ(setup.text6LostFocus(), "10");
    EXPECT_FLOAT_EQ(o.RAND_OBEN_DATEN, 10);
    // The other boxes keep a 0.
    setup.randGeaendert(5, "x");
    EXPECT_FLOAT_EQ(o.RAND_OBEN_RECHNUNG, 0);
}

// HOM labels name single remedies and complexes; the other sets share the drug and recipe wording.
TEST(SetupTexts, CaptionsAndColoursByFamilyAndSet) {
    const auto hom = app::SETUP_TEXTE(store::DbSet::Hom);
    EXPECT_EQ(hom.Label4, "Einzlm, Kompl, Arzn ");
    EXPECT_EQ(hom.Label9, "Einzlm, Kompl, Kartei ");
    const auto phyto = app::SETUP_TEXTE(store::DbSet::Phyto);
    EXPECT_EQ(phyto.Label4, "Drog, Rezep, Arzn ");
    EXPECT_EQ(phyto.Label9, "Drog, Rezep, Kartei ");
    const auto ayur = app::SETUP_TEXTE(store::DbSet::Ayurveda);
    EXPECT_EQ(ayur.Label4, "Drog, Rezep, Arzn ");
    EXPECT_EQ(app::SETUP_TEXTE(store::DbSet::Tcm).Label9, "Drog, Rezep, Kartei ");

    // Looks a box up by number; a missing box fails the test and yields an empty BoxText so the
    // calls still compile and run.
    auto box = [](const app::SetupTexte& t, int n) {
        for (const auto& b : t.boxes)
            if (b.box == n) return b;
        ADD_FAILURE() << "Check" << n << " missing";
        return app::BoxText{};
    };
    EXPECT_EQ(box(ayur, 27).caption, "Bei TCM-Rezepturen Wirkung anstatt Herstellung");
    EXPECT_EQ(box(hom, 27).caption, "Bei Komplexmittel Wirkung anstatt Herstellung");
    EXPECT_EQ(box(phyto, 8).caption, "Textsuche nach Umschalten auf HOM, Phyto fortsetzen");
    EXPECT_EQ(box(ayur, 35).caption, "( )  > / =  für TCM-Indikations-Stichwortliste ignorieren");
    EXPECT_EQ(box(hom, 29).foreColor, 0x000000u);
    EXPECT_EQ(box(ayur, 29).foreColor, 0xFF0000u); // blue
    EXPECT_EQ(box(ayur, 30).foreColor, 0x000000u);
    EXPECT_EQ(box(hom, 21).foreColor, 0xFF0000u);
    EXPECT_EQ(box(ayur, 28).caption, "TCM- anstatt HOM-Datenbanken aktivieren");
    // These calls only check that each box is present in the HOM texts.
    for (int n : {8, 21, 27, 28, 29, 30, 31, 32, 33, 34, 35})
        box(hom, n);
}

// mouseUp re-lays whatever the released box's option affects; the steps depend on the window state
// and the fixed font option.
TEST_F(SetupTest, MouseReleaseReLaysWhatTheOptionChanged) {
    struct Case {
        int box;
        bool form1Normal;
        std::int16_t festeSchrift;
        Steps steps;
    };
    // Box 11's steps depend on whether the main window is normal; box 12's on the font mode; boxes
    // 28 and 1 need no re-lay.
    const Case cases[] = {
        {11, true, 0, {"hauptfensterWin7Groesse", "familieBeschriften", "seite1GroesseSetzen"}},
        {11, false, 0, {"hauptfensterNormal"}},
        {12, true, 1, {"schriftFest", "listenmaskeGroesseSetzen"}},
        {12, true, 0, {"groessenLesen", "schriftDehnbar", "yield", "listenmaskeGroesseSetzen"}},
        {13, true, 0, {"kartenmaskeWaehlen 1", "kartenmaskeWaehlen 3", "feldfarbenSetzen"}},
        {14, true, 0, {"kartenmaskeWaehlen 1", "kartenmaskeWaehlen 3", "feldfarbenSetzen"}},
        {16, true, 0, {"berufLabelSetzen"}},
        {26, true, 0, {"kartenmaskeWaehlen 2", "kartenmaskeWaehlen 3"}},
        {27, true, 0, {"kartenmaskeWaehlen 2", "kartenmaskeWaehlen 3"}},
        {29, true, 0, {"kartenmaskeWaehlen 1", "kartenmaskeWaehlen 3"}},
        {32, true, 0, {"kartenmaskeWaehlen 1", "kartenmaskeWaehlen 3"}},
        {28, true, 0, {}},
        {1, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Check" << c.box);
        program.db.DB_ART = store::kArzneimittel;
        o.FESTE_SCHRIFT = c.festeSchrift;
        // Set to 1 before each case so the check below shows whether mouseUp cleared it.
        program.layout.FENSTER_GEDEHNT = 1;
        setup.mouseUp(c.box, c.form1Normal);
        EXPECT_EQ(screens.take(), c.steps);
        // Only the fixed font mode makes the card pages count as not enlarged.
        EXPECT_EQ(program.layout.FENSTER_GEDEHNT, c.box == 12 && c.festeSchrift == 1 ? 0 : 1);
        // A mask re-lay leaves the kind in force as it was, with its own mask laid again: a
        // card shown goes on in its own kind.
        EXPECT_EQ(program.db.DB_ART, store::kArzneimittel);
    }
}

// With the language kept, opening writes the language line into SPR_AYU.DEF, besides showing the
// dialog.
TEST_F(SetupTest, OpeningCancellingAndSaving) {
    o.SPRACHE_SPEICHERN = 1;
    o.SPRACHE_HOM = 1;
    setup.oeffnen();
    EXPECT_EQ(screens.take(), (Steps{"setupZeigen", "yield", "setupAnzeigen"}));
    EXPECT_EQ(dir.read("SPR_AYU.DEF"), settings::languageLine(o));

    // Cancelling leaves the changed option in force and the file unwritten.
    setup.klick(5, true);
    // With recipes in force, closing lays mask 2 again after the colour scheme.
    program.db.DB_ART = store::kRezepturen;
    setup.SET_ABBRECHEN();
    EXPECT_EQ(screens.take(), (Steps{"farbschemaSetzen 0", "kartenmaskeWaehlen 2",
                                     "feldfarbenSetzen", "setupVerbergen"}));
    EXPECT_EQ(o.ABSCHLUSSLINIE, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("USER_HOM.DEF")));

    // Saving adds a yield before the closing steps and writes the option line into the HOM options
    // file.
    setup.SET_SPEICHERN();
    EXPECT_EQ(screens.take(), (Steps{"yield", "farbschemaSetzen 0", "kartenmaskeWaehlen 2",
                                     "feldfarbenSetzen", "setupVerbergen"}));
    EXPECT_EQ(dir.read("USER_HOM.DEF"), settings::optionLine(o));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SetupTest, FamilyBoxSwitchesTheWholeFamilyAndSavesIntoTheNewFamilysFile) {
    // PHYTO/HOM active, each family with its own options and status.
    Options hom;
    hom.HILFE_ANZEIGEN = 1;
    hom.RAND_LINKS_DATEN = 20;
    Options tcm;
    tcm.FESTE_SCHRIFT = 1;
    tcm.RAND_LINKS_DATEN = 25;
    tcm.MODALITAETEN_3ZEILEN = 1;
    dir.write("USER_HOM.DEF", settings::optionLine(hom));
    dir.write("USER_TCM.DEF", settings::optionLine(tcm));
    // A status for HOM with one database marked as updated, so its file has something to keep
    // unchanged.
    maintenance::UpdateStatus status;
    status.AKTUAL[maintenance::DB2] = 1;
    status.AKTUAL_DATUM[maintenance::DB2] = "03.04.26";
    dir.write("HOM_STAT.UPD", maintenance::statusLine(0, status));
    dir.write("TCM_STAT.UPD", maintenance::statusLine(1, {}));
    // Loads options and status as the program's start does, so the switch begins from a real
    // state.
    settings::USER_DEF_LESEN(program.db, o);
    maintenance::UPD_STATUS_LADEN(program.db, program.updStatus, program.common);
    // Copies taken now prove later that the switch and the save leave these files untouched.
    const std::string homOptions = dir.read("USER_HOM.DEF");
    const std::string homStatus = dir.read("HOM_STAT.UPD");
    const std::string tcmStatus = dir.read("TCM_STAT.UPD");

    setup.oeffnen();
    EXPECT_FALSE(setup.SETUP_ANZEIGEN().tick[28]);
    screens.take();

    // The user ticks the family box (by keyboard or mouse: the same change), then a box of
    // the new family, and saves.
    EXPECT_TRUE(setup.klick(app::kFamilienBox, true).empty());
    const Steps steps = screens.take();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "startbildSetzen");
    EXPECT_EQ(steps.back(), "statusZeigen");
    EXPECT_EQ(program.db.TCM_OPTION, 1);
    // The new family's status picks TCM within the family and resets both record numbers to 2.
    EXPECT_EQ(program.db.DB_FAMILIE, 1); // TCM, as the family's status says
    EXPECT_EQ(program.db.SATZNR_AYUR, 2);
    EXPECT_EQ(program.db.SATZNR_TCM, 2);
    // The TCM options file is now in force: fixed font on, help off.
    EXPECT_EQ(o.FESTE_SCHRIFT, 1);
    EXPECT_EQ(o.HILFE_ANZEIGEN, 0);
    EXPECT_TRUE(setup.SETUP_ANZEIGEN().tick[28]);
    setup.mouseUp(app::kFamilienBox); // the release switches nothing more
    EXPECT_TRUE(screens.take().empty());

    setup.klick(5, true);
    setup.SET_SPEICHERN();

    // The expected TCM options gain the closing line ticked by box 5, and the save lands in
    // USER_TCM.DEF.
    tcm.ABSCHLUSSLINIE = 1;
    EXPECT_EQ(dir.read("USER_TCM.DEF"), settings::optionLine(tcm));
    EXPECT_EQ(dir.read("USER_HOM.DEF"), homOptions);
    EXPECT_EQ(dir.read("HOM_STAT.UPD"), homStatus);
    EXPECT_EQ(dir.read("TCM_STAT.UPD"), tcmStatus);
    EXPECT_TRUE(services.messages.empty());
}
