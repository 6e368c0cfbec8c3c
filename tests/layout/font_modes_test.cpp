#include "support/window_layout_fixture.hpp"

using namespace velorin::layout;
using velorin::test::LayoutFixture;

namespace {

struct FontModesTest : LayoutFixture {
    FontModesTest() {
        // Distinct sizes, so that each control shows whose size it took.
        state.SCHRIFTGROESSE_FORM[3] = 13;
        state.SCHRIFTGROESSE_FORM[9] = 14;
        state.SCHRIFTGROESSE_FORM[17] = 15;
    }
    Schrift face(int n, const char* steuer) const { return fenster.schrift(n, steuer); }
};

const Schrift kFest{"Fixedsys", 9, false};

} // namespace

TEST_F(FontModesTest, AScalableStartChangesOnlyControlsInTheFixedFace) {
    fenster[3].wizard = true;
    starten();
    EXPECT_EQ(face(2, "List1"), (Schrift{"Courier New", 10, false}));
    EXPECT_EQ(face(3, "RichTextBox(25)"), (Schrift{"Courier New", 9.75f, false})); // design face
    EXPECT_EQ(face(5, "Text16"), (Schrift{"Courier New", 12, false}));
    EXPECT_EQ(face(6, "Label7"), (Schrift{"Courier New", 11, false}));
    EXPECT_EQ(face(10, "List5"), (Schrift{"Courier New", 10, false}));
    EXPECT_EQ(face(10, "RichTextBox1"), (Schrift{"Courier New", 14, false})); // Form9's size
    EXPECT_EQ(face(17, "RichTextBox1"), (Schrift{"Microsoft Sans Serif", 9.75f, false}));
    EXPECT_EQ(fenster[3].neuAngeordnet, 1);
    EXPECT_EQ(fenster[9].neuAngeordnet, 0);

    // Fixed, then scalable again: the record card's boxes now take their window's size.
    layout().SCHRIFT_FEST();
    EXPECT_EQ(face(3, "RichTextBox(1)"), kFest);
    EXPECT_EQ(face(2, "Text1"), kFest);
    EXPECT_EQ(face(17, "RichTextBox1").name, "Microsoft Sans Serif");
    layout().SCHRIFT_DEHNBAR();
    EXPECT_EQ(face(3, "RichTextBox(1)"), (Schrift{"Courier New", 13, false}));
    EXPECT_EQ(face(17, "RichTextBox1").name, "Microsoft Sans Serif");
    EXPECT_EQ(fenster[3].neuAngeordnet, 3);
}

TEST_F(FontModesTest, F3FlipsEveryFaceAndTwiceGivesTheScalableFaceAtTheWindowsSize) {
    starten();
    struct Fall {
        int form;
        const char* steuer;
        Schrift zweimal;
    };
    const Fall faelle[] = {
        {17, "RichTextBox1", {"Arial", 15, false}},
        {3, "RichTextBox(7)", {"Courier New", 13, false}},
        {10, "RichTextBox1", {"Courier New", 14, false}},
        {7, "List2", {"Courier New", 12, false}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.form);
        layout().TASTE_F3(f.form);
        EXPECT_EQ(face(f.form, f.steuer), kFest);
        layout().TASTE_F3(f.form);
        EXPECT_EQ(face(f.form, f.steuer), f.zweimal);
    }
}

TEST_F(FontModesTest, F3ResetsTheSizeButNotTheUserSize) {
    starten();
    state.FENSTER_GEDEHNT = 1;
    fenster.groesse(3, 13000, 9500);
    fenster.groesse(14, 5000, 3000);
    fenster[7].zustand = Zustand::Maximiert;
    fenster.groesse(7, 19200, 10800);
    layout().GROESSEN_REGEL(3);
    fenster.log.clear();
    for (int n : {3, 14, 7})
        layout().TASTE_F3(n);
    EXPECT_EQ(fenster.log[0], "3 B 11970"); // width first
    EXPECT_EQ(fenster[3].platz, (Rechteck{0.3f, 0, 11970, 9000}));
    EXPECT_EQ(state.USER_BREITE_FORM[3], 13000);
    EXPECT_EQ(state.FENSTER_GEDEHNT, 0);
    EXPECT_EQ(fenster[14].platz.breite, 4800); // Form14: the size alone
    EXPECT_EQ(fenster[7].zustand, Zustand::Normal);
    EXPECT_EQ(fenster[7].platz.breite, 19200); // back to normal at its size there
    EXPECT_EQ(face(7, "Text1"), kFest);
}

TEST_F(FontModesTest, F3OnThePatientCardChangesOnlyTheBoxShown) {
    starten();
    fenster[9].versteckt.insert("RichTextBox2");
    fenster[9].wizard = true;
    layout().TASTE_F3(9);
    EXPECT_EQ(face(9, "RichTextBox1"), kFest);
    EXPECT_EQ(face(9, "RichTextBox2"), (Schrift{"Courier New", 14, false}));
    EXPECT_EQ(fenster[9].neuAngeordnet, 1);
}

TEST_F(FontModesTest, BoldStepOfTheResizeRule) {
    starten();
    struct Fall {
        int form;
        const char* steuer;
        float breite, hoehe;
        bool fett;
    };
    const Fall faelle[] = {
        {12, "RichTextBox1", 13681, 9526, true},
        {12, "RichTextBox1", 13680, 9526, false},
        {12, "RichTextBox1", 13681, 9525, false},
        {2, "List1", 8731, 7246, true},
        {2, "Text1", 8730, 7246, false},
        {2, "List1", 8731, 7245, false},
        {11, "Text1", 9841, 4696, true},
        {11, "List1", 9841, 4695, false},
        {18, "RichTextBox(12)", 14771, 10711, true},
        {18, "RichTextBox(1)", 14770, 10711, false},
        {5, "Text1", 8616, 11056, true},
        {7, "List2", 9522, 11056, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.form) + " " + std::to_string(f.breite));
        fenster.groesse(f.form, f.breite, f.hoehe);
        layout().GROESSEN_REGEL(f.form);
        EXPECT_EQ(face(f.form, f.steuer).fett, f.fett);
        EXPECT_EQ(state.USER_BREITE_FORM[static_cast<std::size_t>(f.form)], f.breite);
    }
    // A control in "Fixedsys" keeps its bold through the rule, and any control through F3.
    layout().TASTE_F3(2);
    fenster.groesse(2, 9000, 8000);
    layout().GROESSEN_REGEL(2);
    EXPECT_EQ(face(2, "Text1"), kFest);
    fenster.setFett(2, "Text1", true);
    fenster.groesse(2, 6390, 5355);
    layout().GROESSEN_REGEL(2);
    EXPECT_TRUE(face(2, "Text1").fett);
    layout().TASTE_F3(2);
    EXPECT_EQ(face(2, "Text1"), (Schrift{"Courier New", 10, true}));
}

TEST_F(FontModesTest, MinimumAndUserSizeOfTheResizeRule) {
    starten();
    // Narrower than standard, as high as standard: only the width comes back.
    fenster.log.clear();
    fenster.setBreite(13, 9000);
    EXPECT_EQ(fenster[13].platz, (Rechteck{495, 495, 10140, 5430}));
    EXPECT_EQ(state.USER_BREITE_FORM[13], 0);
    EXPECT_EQ(state.USER_HOEHE_FORM[13], 0);
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"13 B 9000", "13 B 10140"}));

    // Smaller in both directions: width, then the height in the nested run, nothing after.
    fenster.log.clear();
    fenster.groesse(13, 100, 100);
    layout().GROESSEN_REGEL(13);
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"13 B 10140", "13 H 5430"}));

    // Larger, then back to exactly standard: the larger size stays the user size and comes
    // back with the scalable mode.
    fenster.setHoehe(13, 7000);
    fenster.setBreite(13, 12000);
    fenster.setHoehe(13, 5430);
    fenster.setBreite(13, 10140);
    EXPECT_EQ(state.USER_BREITE_FORM[13], 12000);
    EXPECT_EQ(state.USER_HOEHE_FORM[13], 7000);
    layout().SCHRIFT_DEHNBAR();
    EXPECT_EQ(fenster[13].platz.breite, 12000);
    EXPECT_EQ(fenster[13].platz.hoehe, 7000);

    // A maximised window is not sized and is remembered at its maximised size.
    fenster[20].zustand = Zustand::Maximiert;
    fenster.groesse(20, 19200, 10800);
    layout().GROESSEN_REGEL(20);
    EXPECT_EQ(state.USER_BREITE_FORM[20], 19200);
    fenster.groesse(20, 10, 10);
    layout().GROESSEN_REGEL(20);
    EXPECT_EQ(fenster[20].platz.breite, 10);
}

TEST_F(FontModesTest, ResizeRuleOfTheListScreen) {
    starten();
    fenster.handler = [this](int n) {
        if (n == 6) layout().GROESSEN_REGEL_FORM6();
    };
    struct Fall {
        const char* schrift; // List1's face before the size changes
        float breite, hoehe;
        float nachBreite, nachHoehe; // the size the rule leaves
        float userBreite, userHoehe;
        bool fett, mengenfeld;
    };
    const Fall faelle[] = {
        {"Courier New", 11000, 8340, 11970, 8340, 0, 0, false, false}, // grows to standard
        {"Courier New", 15000, 10000, 15000, 10000, 15000, 10000, true, true},
        {"Courier New", 14770, 10000, 14770, 10000, 14770, 10000, false, true},
        {"Fixedsys", 13000, 9000, 11970, 8340, 0, 0, false, false}, // the fixed face holds
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.schrift) + " " + std::to_string(f.breite));
        state.USER_BREITE_FORM[6] = state.USER_HOEHE_FORM[6] = 0;
        fenster.setSchrift(6, "List1", f.schrift, f.schrift == std::string(kFest.name) ? 9 : 12);
        fenster.setFett(6, "List1", false);
        fenster.groesse(6, f.breite, f.hoehe);
        const bool mengenfeld = layout().GROESSEN_REGEL_FORM6();
        EXPECT_EQ(fenster.breite(6), f.nachBreite);
        EXPECT_EQ(fenster.hoehe(6), f.nachHoehe);
        EXPECT_EQ(state.USER_BREITE_FORM[6], f.userBreite);
        EXPECT_EQ(state.USER_HOEHE_FORM[6], f.userHoehe);
        EXPECT_EQ(face(6, "List1").fett, f.fett);
        EXPECT_EQ(mengenfeld, f.mengenfeld);
    }
}
