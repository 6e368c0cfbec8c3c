/*
 * Tests of the layout's font modes. The derived fixture gives three windows distinct font sizes,
 * starten() runs the start-up, and each test then calls one layout routine (SCHRIFT_FEST,
 * SCHRIFT_DEHNBAR, TASTE_F3, GROESSEN_REGEL, GROESSEN_REGEL_FORM6). It reads back, through the
 * fixture's fenster object, the face, size, user size, state and re-layout count that each control
 * or window ends with. Faces are compared as name, size and bold flag. In the fixture's log, an
 * entry "n B w" records a width setting and "n H h" a height setting, in the order they were made.
 */
#include "support/window_layout_fixture.hpp"

using namespace velorin::layout;
using enum velorin::layout::Fenster;
using velorin::test::LayoutFixture;

namespace {

// The derived constructor runs after LayoutFixture's, so these sizes are already in the fixture's
// state when each test body calls starten().
struct FontModesTest : LayoutFixture {
    FontModesTest() {
        // Distinct sizes, so that each control shows whose size it took.
        state.SCHRIFTGROESSE_FORM[3] = 13;
        state.SCHRIFTGROESSE_FORM[9] = 14;
        state.SCHRIFTGROESSE_FORM[17] = 15;
    }
    // Shorthand for the face of control steuer in window n. Controls are named by the strings the
    // layout uses, including forms such as "RichTextBox(25)".
    Schrift face(Fenster n, const char* steuer) const { return fenster.schrift(n, steuer); }
};

// The face expected after the fixed mode or after a first F3 press. It is compared whole, so the
// name, size 9 and bold false must all match.
const Schrift kFest{"Fixedsys", 9, false};

} // namespace

// With wizard set on KarteSeite1, the start is expected to re-lay out that window once and to
// leave Kartei's counter at 0.
TEST_F(FontModesTest, AScalableStartChangesOnlyControlsInTheFixedFace) {
    fenster[KarteSeite1].wizard = true;
    starten();
    EXPECT_EQ(face(Picker, "List1"), (Schrift{"Courier New", 10, false}));
    // On the start this box keeps 9.75, not the 13 set for entry 3. After the switch to fixed and
    // back to scalable, RichTextBox(1) does take 13, so the start and a later switch size the
    // card's boxes differently.
    EXPECT_EQ(face(KarteSeite1, "RichTextBox(25)"),
              (Schrift{"Courier New", 9.75f, false})); // design face
    EXPECT_EQ(face(Suchmaske, "Text16"), (Schrift{"Courier New", 12, false}));
    EXPECT_EQ(face(Listenmaske, "Label7"), (Schrift{"Courier New", 11, false}));
    EXPECT_EQ(face(Gebuehren, "List5"), (Schrift{"Courier New", 10, false}));
    // This box takes 14, the size set for entry 9, not a size tied to its own window.
    EXPECT_EQ(face(Gebuehren, "RichTextBox1"), (Schrift{"Courier New", 14, false})); // Form9's size
    // This box is not in the fixed face here. It keeps its own face on the start and through both
    // switches below.
    EXPECT_EQ(face(Serienbrief, "RichTextBox1"), (Schrift{"Microsoft Sans Serif", 9.75f, false}));
    EXPECT_EQ(fenster[KarteSeite1].neuAngeordnet, 1);
    EXPECT_EQ(fenster[Kartei].neuAngeordnet, 0);

    // Fixed, then scalable again: the record card's boxes now take their window's size.
    layout().SCHRIFT_FEST();
    EXPECT_EQ(face(KarteSeite1, "RichTextBox(1)"), kFest);
    EXPECT_EQ(face(Picker, "Text1"), kFest);
    EXPECT_EQ(face(Serienbrief, "RichTextBox1").name, "Microsoft Sans Serif");
    layout().SCHRIFT_DEHNBAR();
    EXPECT_EQ(face(KarteSeite1, "RichTextBox(1)"), (Schrift{"Courier New", 13, false}));
    EXPECT_EQ(face(Serienbrief, "RichTextBox1").name, "Microsoft Sans Serif");
    // 3 is the start plus the two mode switches.
    EXPECT_EQ(fenster[KarteSeite1].neuAngeordnet, 3);
}

// Each case presses F3 twice on one window. The Serienbrief row shows that the second press gives
// Arial 15, not the Microsoft Sans Serif the box started with, so F3 does not restore the earlier
// face.
TEST_F(FontModesTest, F3FlipsEveryFaceAndTwiceGivesTheScalableFaceAtTheWindowsSize) {
    starten();
    struct Fall {
        Fenster fenster;
        const char* steuer;
        Schrift zweimal;
    };
    const Fall faelle[] = {
        {Serienbrief, "RichTextBox1", {"Arial", 15, false}},
        {KarteSeite1, "RichTextBox(7)", {"Courier New", 13, false}},
        {Gebuehren, "RichTextBox1", {"Courier New", 14, false}},
        {Symptomlisten, "List2", {"Courier New", 12, false}},
    };
    for (const Fall& f : faelle) {
        // Failures are labelled with the window's number, because several cases share the same
        // control names.
        SCOPED_TRACE(nummer(f.fenster));
        layout().TASTE_F3(f.fenster);
        EXPECT_EQ(face(f.fenster, f.steuer), kFest);
        layout().TASTE_F3(f.fenster);
        EXPECT_EQ(face(f.fenster, f.steuer), f.zweimal);
    }
}

// Before F3, KarteSeite1 is grown and run through the resize rule, so its user width becomes
// 13000. Mahnwesen is resized without the rule, and Symptomlisten is maximised at 19200 x 10800.
// Clearing the log afterwards leaves only what F3 does.
TEST_F(FontModesTest, F3ResetsTheSizeButNotTheUserSize) {
    starten();
    state.FENSTER_GEDEHNT = 1;
    fenster.groesse(KarteSeite1, 13000, 9500);
    fenster.groesse(Mahnwesen, 5000, 3000);
    fenster[Symptomlisten].zustand = Zustand::Maximiert;
    fenster.groesse(Symptomlisten, 19200, 10800);
    layout().GROESSEN_REGEL(KarteSeite1);
    fenster.log.clear();
    for (Fenster n : {KarteSeite1, Mahnwesen, Symptomlisten})
        layout().TASTE_F3(n);
    // Because the log was cleared, entry 0 is F3's first setting on window 3. It brings the width
    // to 11970 from the 13000 the window had.
    EXPECT_EQ(fenster.log[0], "3 B 11970"); // width first
    EXPECT_EQ(fenster[KarteSeite1].platz, (Rechteck{0.3f, 0, 11970, 9000}));
    EXPECT_EQ(state.USER_BREITE_FORM[3], 13000);
    EXPECT_EQ(state.FENSTER_GEDEHNT, 0);
    // Mahnwesen gets only its standard width back; its place is not checked.
    EXPECT_EQ(fenster[Mahnwesen].platz.breite, 4800); // Form14: the size alone
    EXPECT_EQ(fenster[Symptomlisten].zustand, Zustand::Normal);
    EXPECT_EQ(fenster[Symptomlisten].platz.breite, 19200); // back to normal at its size there
    EXPECT_EQ(face(Symptomlisten, "Text1"), kFest);
}

// With RichTextBox2 hidden, F3 gives kFest to RichTextBox1 alone. The hidden box keeps Courier New
// 14, the entry-9 size from the constructor.
TEST_F(FontModesTest, F3OnThePatientCardChangesOnlyTheBoxShown) {
    starten();
    fenster[Kartei].versteckt.insert("RichTextBox2");
    fenster[Kartei].wizard = true;
    layout().TASTE_F3(Kartei);
    EXPECT_EQ(face(Kartei, "RichTextBox1"), kFest);
    EXPECT_EQ(face(Kartei, "RichTextBox2"), (Schrift{"Courier New", 14, false}));
    EXPECT_EQ(fenster[Kartei].neuAngeordnet, 1);
}

// Rows sit one unit on either side of each window's bold limit. For example, Hilfetext is bold at
// 13681 x 9526 but not at 13680 or 9525, so both its width and its height must pass. Every row
// also checks that the rule records the given width as the user width, whether or not bold
// results.
TEST_F(FontModesTest, BoldStepOfTheResizeRule) {
    starten();
    struct Fall {
        Fenster fenster;
        const char* steuer;
        float breite, hoehe;
        bool fett;
    };
    const Fall faelle[] = {
        {Hilfetext, "RichTextBox1", 13681, 9526, true},
        {Hilfetext, "RichTextBox1", 13680, 9526, false},
        {Hilfetext, "RichTextBox1", 13681, 9525, false},
        {Picker, "List1", 8731, 7246, true},
        {Picker, "Text1", 8730, 7246, false},
        {Picker, "List1", 8731, 7245, false},
        {Druckerwahl, "Text1", 9841, 4696, true},
        {Druckerwahl, "List1", 9841, 4695, false},
        {Krankheitskarte, "RichTextBox(12)", 14771, 10711, true},
        {Krankheitskarte, "RichTextBox(1)", 14770, 10711, false},
        {Suchmaske, "Text1", 8616, 11056, true},
        {Symptomlisten, "List2", 9522, 11056, false},
    };
    for (const Fall& f : faelle) {
        // The trace carries the width as well, because several rows share a window.
        SCOPED_TRACE(std::to_string(nummer(f.fenster)) + " " + std::to_string(f.breite));
        fenster.groesse(f.fenster, f.breite, f.hoehe);
        layout().GROESSEN_REGEL(f.fenster);
        EXPECT_EQ(face(f.fenster, f.steuer).fett, f.fett);
        EXPECT_EQ(state.USER_BREITE_FORM[nr(f.fenster)], f.breite);
    }
    // A control in "Fixedsys" keeps its bold through the rule, and any control through F3.
    layout().TASTE_F3(Picker);
    fenster.groesse(Picker, 9000, 8000);
    layout().GROESSEN_REGEL(Picker);
    EXPECT_EQ(face(Picker, "Text1"), kFest);
    fenster.setFett(Picker, "Text1", true);
    fenster.groesse(Picker, 6390, 5355);
    layout().GROESSEN_REGEL(Picker);
    EXPECT_TRUE(face(Picker, "Text1").fett);
    layout().TASTE_F3(Picker);
    EXPECT_EQ(face(Picker, "Text1"), (Schrift{"Courier New", 10, true}));
}

// Briefkopf is window 13; its standard size is 10140 x 5430, as the log shows.
TEST_F(FontModesTest, MinimumAndUserSizeOfTheResizeRule) {
    starten();
    // Narrower than standard, as high as standard: only the width comes back.
    fenster.log.clear();
    fenster.setBreite(Briefkopf, 9000);
    EXPECT_EQ(fenster[Briefkopf].platz, (Rechteck{495, 495, 10140, 5430}));
    EXPECT_EQ(state.USER_BREITE_FORM[13], 0);
    EXPECT_EQ(state.USER_HOEHE_FORM[13], 0);
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"13 B 9000", "13 B 10140"}));

    // Smaller in both directions: width, then the height in the nested run, nothing after.
    fenster.log.clear();
    fenster.groesse(Briefkopf, 100, 100);
    layout().GROESSEN_REGEL(Briefkopf);
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"13 B 10140", "13 H 5430"}));

    // Larger, then back to exactly standard: the larger size stays the user size and comes
    // back with the scalable mode.
    fenster.setHoehe(Briefkopf, 7000);
    fenster.setBreite(Briefkopf, 12000);
    fenster.setHoehe(Briefkopf, 5430);
    fenster.setBreite(Briefkopf, 10140);
    // Both user sizes keep the larger values, so settings at exactly the standard size are not
    // recorded, just as the narrower width above was not.
    EXPECT_EQ(state.USER_BREITE_FORM[13], 12000);
    EXPECT_EQ(state.USER_HOEHE_FORM[13], 7000);
    layout().SCHRIFT_DEHNBAR();
    EXPECT_EQ(fenster[Briefkopf].platz.breite, 12000);
    EXPECT_EQ(fenster[Briefkopf].platz.hoehe, 7000);

    // A maximised window is not sized and is remembered at its maximised size.
    fenster[Rechnungsnummern].zustand = Zustand::Maximiert;
    fenster.groesse(Rechnungsnummern, 19200, 10800);
    layout().GROESSEN_REGEL(Rechnungsnummern);
    EXPECT_EQ(state.USER_BREITE_FORM[20], 19200);
    fenster.groesse(Rechnungsnummern, 10, 10);
    layout().GROESSEN_REGEL(Rechnungsnummern);
    // Unlike Briefkopf above, the maximised window keeps 10 and is not brought back to a standard
    // width.
    EXPECT_EQ(fenster[Rechnungsnummern].platz.breite, 10);
}

TEST_F(FontModesTest, ResizeRuleOfTheListScreen) {
    starten();
    // Pointing the handler at the Listenmaske rule means that size changes the rule makes itself
    // call it again.
    fenster.handler = [this](Fenster n) {
        if (n == Listenmaske) layout().GROESSEN_REGEL_FORM6();
    };
    struct Fall {
        const char* schrift; // List1's face before the size changes
        float breite, hoehe;
        float nachBreite, nachHoehe; // the size the rule leaves
        float userBreite, userHoehe;
        bool fett, mengenfeld;
    };
    // Reading the rows: 14770 x 10000 is kept and recorded and sets mengenfeld but not bold, while
    // 15000 x 10000 sets both. So the bold limit lies above a width that already sets mengenfeld.
    // Sizes below standard and any size in Fixedsys go back to 11970 x 8340 with no user size.
    const Fall faelle[] = {
        {"Courier New", 11000, 8340, 11970, 8340, 0, 0, false, false}, // grows to standard
        {"Courier New", 15000, 10000, 15000, 10000, 15000, 10000, true, true},
        {"Courier New", 14770, 10000, 14770, 10000, 14770, 10000, false, true},
        {"Fixedsys", 13000, 9000, 11970, 8340, 0, 0, false, false}, // the fixed face holds
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.schrift) + " " + std::to_string(f.breite));
        // The user size is reset on every row, since all rows share window 6 and the rule writes
        // to it.
        state.USER_BREITE_FORM[6] = state.USER_HOEHE_FORM[6] = 0;
        // List1 gets size 9 in Fixedsys, matching kFest, and 12 otherwise; bold is cleared so that
        // each row's bold comes from the rule alone.
        fenster.setSchrift(Listenmaske, "List1", f.schrift,
                           f.schrift == std::string(kFest.name) ? 9 : 12);
        fenster.setFett(Listenmaske, "List1", false);
        fenster.groesse(Listenmaske, f.breite, f.hoehe);
        // The rule's return value is the mengenfeld flag compared at the end of the row.
        const bool mengenfeld = layout().GROESSEN_REGEL_FORM6();
        EXPECT_EQ(fenster.breite(Listenmaske), f.nachBreite);
        EXPECT_EQ(fenster.hoehe(Listenmaske), f.nachHoehe);
        EXPECT_EQ(state.USER_BREITE_FORM[6], f.userBreite);
        EXPECT_EQ(state.USER_HOEHE_FORM[6], f.userHoehe);
        EXPECT_EQ(face(Listenmaske, "List1").fett, f.fett);
        EXPECT_EQ(mengenfeld, f.mengenfeld);
    }
}
