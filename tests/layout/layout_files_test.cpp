/*
 * Tests of the two layout files, each a single line ending in "\r\n". The size file holds 50
 * items: a height and a width for each of 22 windows (window n at indexes 2n-2 and 2n-1), then
 * FENSTER_GEDEHNT, ZOOM_FAKTOR, GROESSEN_RESERVE, FORM9_HOEHE_FAKTOR and FORM9_BREITE_FAKTOR, then
 * the title. The place file holds a left and a top for each window, 44 items. beenden() writes
 * both files; FORMEN_SIZE_LESEN, POSITIONEN_LESEN, or starten() with FENSTER_MERKEN, reads them.
 * The tests build lines from the defaults with items() and line(), change single items, and check
 * windows, state and the rewritten files.
 */
#include "support/window_layout_fixture.hpp"

#include <filesystem>
#include <gmock/gmock.h>

using namespace velorin::layout;
using enum velorin::layout::Fenster;
using velorin::test::LayoutFixture;

namespace {

using LayoutFilesTest = LayoutFixture;

// Every window at its standard size, the four layout values and the title.
const std::string kGroessen =
    " 8340 , 9165 , 5355 , 6390 , 9000 , 11970 , 9000 , 11970 , 8775 , 6840 , 8340 , 11970 , "
    "8775 , 8535 , 3240 , 8235 , 9000 , 11970 , 9000 , 11970 , 2670 , 7725 , 6915 , 10080 , "
    "5430 , 10140 , 2730 , 4800 , 3600 , 4800 , 5430 , 10140 , 5430 , 10140 , 9000 , 11970 , "
    "9000 , 11970 , 4965 , 5220 , 9000 , 11970 , 4095 , 6840 , 0 , 1 , 0 , 1 , 1 ,T\r\n";
// Every window at its default place.
const std::string kPlaetze =
    " 495 , 495 , 1635 , 1440 , .3 , 0 , .3 , 0 , 0 , 0 , .3 , 495 , 6840 , 0 , 495 , 495 , .3 , "
    "0 , .3 , 0 , 1680 , 2400 , 495 , 495 , 495 , 495 , 495 , 495 , 495 , 495 , 495 , 495 , 495 "
    ", 495 , .3 , 0 , .3 , 0 , 6390 , 510 , .3 , 0 , 0 , 3645 \r\n";

// The places from Form2 on.
const std::string kPlaetzeAbForm2 = kPlaetze.substr(kPlaetze.find(" 1635"));

// The items of a line (the last one may hold ","), and a line of items.
std::vector<std::string> items(const std::string& line, std::size_t anzahl = 50) {
    // The last two characters, the "\r\n", are dropped. The text is then split at the first
    // anzahl-1 commas, and everything after them becomes the last item, so a title with commas
    // stays one item.
    std::vector<std::string> out;
    // Items keep their surrounding spaces. For example, items(" 1 , 2 ,T\r\n", 3) gives " 1 ", " 2
    // " and "T", which is why the tests compare values such as " 9500 ".
    const std::string body = line.substr(0, line.size() - 2);
    std::size_t start = 0;
    for (std::size_t k = 1; k < anzahl; ++k) {
        const auto komma = body.find(',', start);
        out.push_back(body.substr(start, komma - start));
        start = komma + 1;
    }
    out.push_back(body.substr(start));
    return out;
}
// Items are joined with a bare "," and "\r\n" is appended. Because items() kept the spaces,
// line(items(kGroessen)) rebuilds kGroessen byte for byte.
std::string line(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items)
        out += (out.empty() ? "" : ",") + i;
    return out + "\r\n";
}

} // namespace

// With the three factors set to 1, beenden writes exactly the default lines; with no argument the
// title is "T". No message is shown.
TEST_F(LayoutFilesTest, BothFilesByteForByte) {
    starten();
    state.ZOOM_FAKTOR = 1;
    state.FORM9_HOEHE_FAKTOR = 1;
    state.FORM9_BREITE_FAKTOR = 1;
    beenden();
    EXPECT_EQ(dir.read(kGroessenDatei), kGroessen);
    EXPECT_EQ(dir.read(kPositionenDatei), kPlaetze);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(LayoutFilesTest, ARunWithRememberedLayoutWritesBackWhatItRead) {
    // Larger sizes, odd places, a title with ",", and the reserve item.
    auto groessen = items(kGroessen);
    // The changed values include a fraction and a title with a comma, so the read-back must keep
    // these items exactly as they were.
    groessen[2] = " 6000 ";   // Form2 height
    groessen[9] = " 7200.5 "; // Form5 width
    groessen[40] = " 9500 ";  // Form21 height
    groessen[44] = " 1 ";
    groessen[45] = " 1.25 ";
    groessen[46] = " 42.5 ";
    groessen[49] = "Velorin, Praxis";
    dir.write(kGroessenDatei, line(groessen));
    dir.write(kPositionenDatei,
              " 100 , 200 , 1635 , 1440 , .3 , 0 , .3 , 0 , 0 , 0 , .3 , 495 , 7200.5 , 0 , 495 "
              ", 495 , .3 , 0 , .3 , 0 , 1680 , 2400 , 495 , 495 , 495 , 495 , 495 , 495 , 495 , "
              "495 , 495 , 495 , 495 , 495 , .3 , 0 , .3 , 0 , 6390 , 510 , .3 , 0 , 0 , 3645 "
              "\r\n");
    const std::string vorher = dir.read(kPositionenDatei);
    options.FENSTER_MERKEN = 1;
    starten();
    EXPECT_EQ(fenster.left(Hauptmenue), 100); // Form1's place is applied
    EXPECT_EQ(state.USER_HOEHE_FORM[2], 6000);
    EXPECT_EQ(state.USER_HOEHE_FORM[21], 0); // Form21 has no user size
    EXPECT_EQ(state.GROESSEN_RESERVE, 42.5f);
    // Removing the size file means the comparison below sees only what beenden writes. The place
    // file is compared to what was read back before the start.
    std::filesystem::remove(dir.file(kGroessenDatei));
    beenden("Velorin, Praxis");
    EXPECT_EQ(dir.read(kGroessenDatei), line(groessen));
    EXPECT_EQ(dir.read(kPositionenDatei), vorher);
}

TEST_F(LayoutFilesTest, SizeItemsThatAreNoSizeChangeNeitherWindowNorUserSize) {
    // The list holds a zero, a negative, an empty item, text, nan, and 1e39, which is beyond float
    // range; " 1e30 " is a real number. Each pass rebuilds state and standard sizes, so no pass
    // sees the one before.
    for (const std::string item : {" 0 ", "-5 ", "", "abc", "nan", " 1e30 ", "1e39"}) {
        SCOPED_TRACE(item);
        fenster.groesse(Picker, 6390, 5355);
        state = {};
        FORMEN_MASS_WERTE(state);
        layout().FORMEN_SIZE_KORREKTUR();
        auto groessen = items(kGroessen);
        groessen[0] = " 20000 "; // Form1's size is never applied
        groessen[2] = item;      // Form2's height
        groessen[3] = " 7000 ";  // and width
        dir.write(kGroessenDatei, line(groessen));
        layout().FORMEN_SIZE_LESEN();

        EXPECT_EQ(fenster[Hauptmenue].platz.hoehe, 8340);
        // 1e30 is clamped to the desktop height of 10800 and recorded as the user height. Every
        // other item leaves the standard 5355 and a user height of 0.
        const float hoehe = item == " 1e30 " ? 10800 : 5355; // at most the desktop's height
        EXPECT_EQ(fenster[Picker].platz.hoehe, hoehe);
        EXPECT_EQ(state.USER_HOEHE_FORM[2], hoehe == 5355 ? 0 : hoehe);
        EXPECT_EQ(fenster[Picker].platz.breite, 7000);
        EXPECT_EQ(state.USER_BREITE_FORM[2], 7000);
        EXPECT_EQ(state.ZOOM_FAKTOR, 1); // read on past the item
    }
}

// For k from 44 to 49, item k becomes "x"; k = 50 leaves every item valid. A value is read only if
// every item from 44 up to it is a number. At k = 46, for example, the width 7000 and
// FENSTER_GEDEHNT 1 are read, while ZOOM_FAKTOR stays 3 and the later values stay 4, 5 and 6.
TEST_F(LayoutFilesTest, AnItemFrom44To49ThatIsNoNumberStopsTheReading) {
    auto groessen = items(kGroessen);
    const std::vector<std::string> werte = {" 7000 ", " 1 ", " 2.5 ", " 42.5 ", " 1.5 ", " 1.25 "};
    std::copy(werte.begin(), werte.end(), groessen.begin() + 43);
    for (int k = 44; k <= 50; ++k) {
        SCOPED_TRACE(k);
        state = {};
        FORMEN_MASS_WERTE(state);
        state.ZOOM_FAKTOR = 3;
        state.GROESSEN_RESERVE = 4;
        state.FORM9_HOEHE_FAKTOR = 5;
        state.FORM9_BREITE_FAKTOR = 6;
        layout().FORMEN_SIZE_KORREKTUR();
        auto fall = groessen;
        if (k <= 49) fall[static_cast<std::size_t>(k - 1)] = "x";
        dir.write(kGroessenDatei, line(fall));
        layout().FORMEN_SIZE_LESEN();

        EXPECT_EQ(fenster[Stichwortpopup].platz.hoehe, 4095); // item 43, before any stop
        EXPECT_EQ(fenster[Stichwortpopup].platz.breite, k > 44 ? 7000 : 6840);
        EXPECT_EQ(state.FENSTER_GEDEHNT, k > 45 ? 1 : 0);
        EXPECT_EQ(state.ZOOM_FAKTOR, k > 46 ? 2.5f : 3);
        EXPECT_EQ(state.GROESSEN_RESERVE, k > 47 ? 42.5f : 4);
        EXPECT_EQ(state.FORM9_HOEHE_FAKTOR, k > 48 ? 1.5f : 5);
        EXPECT_EQ(state.FORM9_BREITE_FAKTOR, k > 49 ? 1.25f : 6);
    }
}

// Unlike "x", an out-of-range number in item 46 sets ZOOM_FAKTOR to 0 and reading goes on, so
// GROESSEN_RESERVE still becomes 7.
TEST_F(LayoutFilesTest, ARowScaleOutOfRangeIsReadAsZero) {
    for (const std::string item : {"-1", " 10.5 ", "1e39"}) {
        auto groessen = items(kGroessen);
        groessen[45] = item;
        groessen[46] = " 7 ";
        dir.write(kGroessenDatei, line(groessen));
        state.ZOOM_FAKTOR = 3;
        layout().FORMEN_SIZE_LESEN();
        EXPECT_EQ(state.ZOOM_FAKTOR, 0) << item;
        EXPECT_EQ(state.GROESSEN_RESERVE, 7) << item;
    }
}

// Without a size file, nothing is logged, the state is untouched and no message appears.
TEST_F(LayoutFilesTest, NoSizeFileChangesNothing) {
    starten();
    fenster.log.clear();
    state.ZOOM_FAKTOR = 3;
    layout().FORMEN_SIZE_LESEN();
    EXPECT_TRUE(fenster.log.empty());
    EXPECT_EQ(state.ZOOM_FAKTOR, 3);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(LayoutFilesTest, ABadPlaceFileSendsEveryWindowToItsDefaultPlace) {
    const std::string gut = " 100 , 200 ," + kPlaetzeAbForm2;
    // The three bad cases are no file, a line cut after 30 characters, and a first item that is
    // text. Moving Picker to 5555 beforehand shows that all windows, not just Form1, go back to
    // their default places.
    for (const std::string& datei : {std::string(), gut.substr(0, 30), " abc " + gut.substr(5)}) {
        layout().FORMEN_SIZE_KORREKTUR();
        fenster[Picker].platz.left = 5555;
        if (!datei.empty()) dir.write(kPositionenDatei, datei);
        layout().POSITIONEN_LESEN();
        EXPECT_EQ(fenster.left(Hauptmenue), 495) << datei;
        EXPECT_EQ(fenster.left(Picker), 1635) << datei;
    }
    // An empty item counts as 0.
    std::string leer = gut;
    // Cutting the first five characters removes " 100 ", leaving the first item empty; the line is
    // still read and Form1's left becomes 0.
    leer.replace(0, 5, "");
    dir.write(kPositionenDatei, leer);
    layout().POSITIONEN_LESEN();
    EXPECT_EQ(fenster.left(Hauptmenue), 0);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(LayoutFilesTest, AWindowOffEveryScreenAloneGoesToItsDefaultPlace) {
    layout().FORMEN_SIZE_KORREKTUR();
    // The default screen covers 0 to 19200 by 0 to 10800. Form2 at -3000 lies on the added screen
    // and keeps its place; Form20 at 25000 and Form22 with top 11000 lie off both screens and are
    // reset.
    fenster.screens.push_back({-19200, 0, 19200, 10800}); // a second screen on the left
    std::string datei = " 100 , 200 ," + kPlaetzeAbForm2;
    datei.replace(datei.find(" 1635 , 1440 "), 13, "-3000 , 1440 "); // Form2 on the second
    datei.replace(datei.find(" 6390 , 510 "), 12, " 25000 , 510 ");  // Form20 on none
    datei.replace(datei.find(" 0 , 3645 "), 10, " 0 , 11000 ");      // Form22 below both
    dir.write(kPositionenDatei, datei);
    layout().POSITIONEN_LESEN();
    EXPECT_EQ(fenster.left(Hauptmenue), 100);
    EXPECT_EQ(fenster.left(Picker), -3000);
    EXPECT_EQ(std::pair(fenster.left(Rechnungsnummern), fenster.top(Rechnungsnummern)),
              std::pair(6390.0f, 510.0f));
    EXPECT_EQ(std::pair(fenster.left(Stichwortpopup), fenster.top(Stichwortpopup)),
              std::pair(0.0f, 3645.0f));
}

// In the fixed mode, the remembered place and user height are read, but Picker starts at its
// standard 5355. Form21, which has no user size, is set to 9500 directly.
TEST_F(LayoutFilesTest, TheFixedModeKeepsRememberedPlacesButStartsAtStandardSizes) {
    auto groessen = items(kGroessen);
    groessen[2] = " 6000 ";  // Form2 height
    groessen[40] = " 9500 "; // Form21 height
    dir.write(kGroessenDatei, line(groessen));
    dir.write(kPositionenDatei, " 100 , 200 ," + kPlaetzeAbForm2);
    options.FENSTER_MERKEN = 1;
    options.FESTE_SCHRIFT = 1;
    starten();
    EXPECT_EQ(fenster.left(Hauptmenue), 100);
    EXPECT_EQ(fenster[Picker].platz.hoehe, 5355);
    EXPECT_EQ(state.USER_HOEHE_FORM[2], 6000);
    EXPECT_EQ(fenster[Patientenfoto].platz.hoehe, 9500);
}

// Windows 3 and 13 are marked as not built. The first run shows that such windows write their
// standard size and default place.
TEST_F(LayoutFilesTest, WindowsNotBuiltKeepTheirRememberedValues) {
    for (int n : {3, 13})
        fenster[n].gebaut = false;
    // Without files: standard size and default place.
    starten();
    beenden();
    auto groessen = items(dir.read(kGroessenDatei));
    EXPECT_EQ(groessen[4], " 9000 ");
    EXPECT_EQ(dir.read(kPositionenDatei), kPlaetze);

    // With files, in the fixed mode and through the centring, what was read goes back.
    groessen[4] = " 9500 ";  // Form3 height, above standard
    groessen[25] = " 4000 "; // Form13 width, below standard
    // Index 4 is Form3's left and index 25 is Form13's top.
    auto plaetze = items(kPlaetze, 44);
    plaetze[4] = " 300 ";  // Form3
    plaetze[25] = " 700 "; // Form13
    dir.write(kGroessenDatei, line(groessen));
    dir.write(kPositionenDatei, line(plaetze));
    options.FENSTER_MERKEN = 1;
    options.FESTE_SCHRIFT = 1;
    starten();
    layout().mBildschirmMitte();
    layout().TASTE_F3(KarteSeite1);
    // Even after the fixed mode, centring and F3 on window 3, the values read for the unbuilt
    // windows are written back unchanged, while a built window such as Form1 is moved.
    beenden();
    const auto groessenDanach = items(dir.read(kGroessenDatei));
    EXPECT_EQ(groessenDanach[4], " 9500 ");
    EXPECT_EQ(groessenDanach[25], " 4000 ");
    const auto plaetzeDanach = items(dir.read(kPositionenDatei), 44);
    EXPECT_EQ(plaetzeDanach[4], " 300 ");
    EXPECT_EQ(plaetzeDanach[25], " 700 ");
    EXPECT_NE(plaetzeDanach[0], plaetze[0]); // Form1 was centred
}

TEST_F(LayoutFilesTest, WherePlacesAreNotReportedThePlacesGivenAreWritten) {
    dir.write(kPositionenDatei, " 100 , 200 ," + kPlaetzeAbForm2);
    options.FENSTER_MERKEN = 1;
    starten();
    // With bekannt false, the zeroed places are ignored, and the file is rewritten from the places
    // given at the start.
    fenster.bekannt = false;
    for (int n = 1; n <= kFensterZahl; ++n)
        fenster[n].platz.left = fenster[n].platz.top = 0; // what such a platform reports
    beenden();
    EXPECT_EQ(dir.read(kPositionenDatei), " 100 , 200 ," + kPlaetzeAbForm2);
}

TEST_F(LayoutFilesTest, AFileThatCannotBeWrittenIsReportedAndKeptWhole) {
    starten();
    dir.write(kPositionenDatei, "alt\r\n");
    // Giving the file read permission only makes the write fail. beenden must report this once and
    // leave the old content whole.
    std::filesystem::permissions(dir.file(kPositionenDatei),
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::group_read);
    beenden();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler ", 0), 0u);
    EXPECT_EQ(services.messages[0].style, 48);
    EXPECT_EQ(dir.read(kPositionenDatei), "alt\r\n");
    // The size file is still written after the failure, ending with the title "T".
    EXPECT_EQ(items(dir.read(kGroessenDatei)).back(), "T"); // the exit goes on
}
