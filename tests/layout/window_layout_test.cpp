/*
 * Tests of the window layout routines on the fixture's window model: size correction, standard
 * sizes and places, centring, and the resize command. Each log entry is a window number followed
 * by a kind letter and a value, such as "1 H 8340" or "1 T 495", or by "normal". The tests check
 * the order of these settings and the places, sizes and states the windows end with.
 */
#include "support/window_layout_fixture.hpp"

#include <algorithm>
#include <gmock/gmock.h>

using namespace velorin::layout;
using enum velorin::layout::Fenster;
using ::testing::ElementsAre;
using velorin::test::LayoutFixture;

namespace {

using WindowLayoutTest = LayoutFixture;

// The window numbers of the log entries of one kind ("L", "B", ...), in log order.
std::vector<int> fensterIn(const std::vector<std::string>& log, const std::string& art) {
    std::vector<int> out;
    for (const auto& e : log)
        if (e.find(" " + art + " ") != std::string::npos) out.push_back(std::stoi(e));
    return out;
}

} // namespace

TEST_F(WindowLayoutTest, SizeCorrectionGoesWidthFirstWhereStandardSizeGoesHeightFirst) {
    // With the handler removed, no resize rule runs during the correction, so the log holds only
    // the correction's own settings.
    fenster.handler = nullptr;
    fenster[KarteSeite2].zustand = Zustand::Maximiert;
    fenster[Listenmaske].zustand = Zustand::Minimiert;
    layout().FORMEN_SIZE_KORREKTUR();

    std::vector<std::string> erwartet = {"1 H 8340", "1 B 9165"};
    for (int n = 2; n <= kFensterZahl; ++n) {
        // Windows 4 and 6 were maximised and minimised, so this pass only returns them to normal
        // and does not size them.
        if (n == 4 || n == 6) {
            erwartet.push_back(std::to_string(n) + " normal");
            continue;
        }
        const auto& m = kStandardMasse[static_cast<std::size_t>(n)];
        // The log writes whole numbers, so the standard sizes are cast to int to match it.
        erwartet.push_back(std::to_string(n) + " B " + std::to_string(int(m.breite)));
        erwartet.push_back(std::to_string(n) + " H " + std::to_string(int(m.hoehe)));
    }
    EXPECT_EQ(fenster.log, erwartet);
    EXPECT_EQ(fenster[Patientenfoto].platz.breite, 11970);
    // The amount box gets its width although its window was minimised.
    EXPECT_FLOAT_EQ(fenster.steuer(Listenmaske, "Text1").breite, 8.05f);

    fenster.log.clear();
    layout().FORM_SIZE_STANDARD(Kartei);
    EXPECT_THAT(fenster.log, ElementsAre("9 H 9000", "9 B 11970"));
}

TEST_F(WindowLayoutTest, SizeCorrectionCentresTheMainWindowsControls) {
    fenster.setSteuer(Hauptmenue, "SSTab1", {0, 300, 8000, 6000});
    fenster.setSteuer(Hauptmenue, "Picture1", {0, 0, 6000, 4000});
    fenster.setSteuer(Hauptmenue, "Label1", {0, 0, 3000, 300});
    fenster.setSteuer(Hauptmenue, "Label2", {0, 0, 5000, 300});
    options.FESTE_SCHRIFT = 1;
    layout().FORMEN_SIZE_KORREKTUR();
    // Left = (9165 - 100 - width) / 2.
    EXPECT_EQ(fenster.steuer(Hauptmenue, "SSTab1"), (Rechteck{532.5f, 300, 8000, 6000}));
    EXPECT_EQ(fenster.steuer(Hauptmenue, "Text9"), (Rechteck{1562.5f, 865, 5940, 3870}));
    EXPECT_EQ(fenster.steuer(Hauptmenue, "Picture1"), (Rechteck{1532.5f, 415, 6000, 4000}));
    EXPECT_EQ(fenster.steuer(Hauptmenue, "Label1"),
              (Rechteck{3032.5f, 415 + 4000 + 450, 3000, 300}));
    EXPECT_EQ(fenster.steuer(Hauptmenue, "Label2"), (Rechteck{2032.5f, 4865, 5000, 300}));
    EXPECT_FLOAT_EQ(fenster.steuer(Listenmaske, "Text1").breite, 8);
}

TEST_F(WindowLayoutTest, DefaultPlacesReferToWindowsPlacedBefore) {
    layout().FORMEN_SIZE_KORREKTUR();
    fenster.groesse(Suchmaske, 7000, 9000);
    fenster[Patientenfoto].zustand = Zustand::Maximiert;
    fenster[Patientenfoto].platz.left = 777;
    fenster.setSteuer(Listenmaske, "List1", {1, 2.5f, 40, 20});
    fenster.setSteuer(Listenmaske, "Label5", {4.8f, 1, 9, 1});
    fenster.log.clear();
    layout().FORMEN_POSITION_STANDARD();

    auto platz = [this](Fenster n) { return std::pair(fenster.left(n), fenster.top(n)); };
    EXPECT_EQ(platz(Hauptmenue), std::pair(495.0f, 495.0f));
    EXPECT_EQ(platz(Picker), std::pair(1635.0f, 1440.0f));
    EXPECT_EQ(platz(KarteSeite1), std::pair(0.3f, 0.0f));
    EXPECT_EQ(platz(Suchmaske), std::pair(0.0f, 0.0f));
    EXPECT_EQ(platz(Listenmaske), std::pair(0.3f, 495.0f));
    EXPECT_EQ(platz(Symptomlisten),
              std::pair(7000.0f, 0.0f)); // beside the search screen's own width
    EXPECT_EQ(platz(Briefkopf), platz(Hilfetext));
    EXPECT_EQ(platz(Hilfetext), platz(Hauptmenue));
    EXPECT_EQ(platz(Rechnungsnummern), std::pair(6390.0f, 510.0f));
    EXPECT_EQ(platz(Stichwortpopup), std::pair(0.0f, 3645.0f));
    EXPECT_EQ(fenster.left(Patientenfoto), 777); // not in the normal state
    // Text1 takes its top from List1, which is 2.5.
    EXPECT_EQ(fenster.steuer(Listenmaske, "Text1").top, 2.5f);
    EXPECT_EQ(fenster.steuer(Listenmaske, "Text1").left, 4.8f); // the scalable mode follows Label5

    // Table order, Form1 Top first; no size or state changes.
    EXPECT_EQ(fenster.log.front(), "1 T 495");
    const auto reihe = fensterIn(fenster.log, "L");
    EXPECT_TRUE(std::is_sorted(reihe.begin(), reihe.end()));
    EXPECT_EQ(reihe.size(), 21u);
    EXPECT_TRUE(fensterIn(fenster.log, "B").empty());
}

TEST_F(WindowLayoutTest, AllToStandardFirstReturnsAMaximisedWindowToNormal) {
    layout().FORMEN_SIZE_KORREKTUR();
    fenster.groesse(Suchmaske, 9000, 9500);
    fenster[Suchmaske].zustand = Zustand::Maximiert;
    fenster.groesse(Hauptmenue, 20000, 20000);
    fenster.groesse(Patientenfoto, 20000, 20000);

    // The first call only returns the maximised window to normal at its 9000 x 9500 size. The
    // resize rule then records 9000 as the user width. The second call brings it to the standard
    // 6840 x 8775.
    layout().ALLE_FORMEN_STANDARD();
    EXPECT_EQ(fenster[Suchmaske].zustand, Zustand::Normal);
    EXPECT_EQ(fenster[Suchmaske].platz.breite, 9000);
    EXPECT_EQ(fenster[Suchmaske].platz.hoehe, 9500);
    EXPECT_EQ(state.USER_BREITE_FORM[5], 9000); // the resize rule saw the normal size

    layout().ALLE_FORMEN_STANDARD();
    EXPECT_EQ(fenster[Suchmaske].platz.breite, 6840);
    EXPECT_EQ(fenster[Suchmaske].platz.hoehe, 8775);
    // Windows 1 and 21 keep 20000 x 20000 across both calls.
    for (int n : {1, 21}) {
        EXPECT_EQ(fenster[n].platz.breite, 20000) << n;
        EXPECT_EQ(fenster[n].platz.hoehe, 20000) << n;
    }
}

TEST_F(WindowLayoutTest, Form3AndForm6GoToStandardThenToTheirUserSize) {
    layout().FORMEN_SIZE_KORREKTUR();
    state.USER_BREITE_FORM[3] = 13000;
    state.USER_HOEHE_FORM[6] = 9500;
    fenster.setSteuer(Listenmaske, "Label5", {4.8f, 1, 9, 1});
    fenster.log.clear();
    layout().FORM3_SIZE_SETZEN();
    // Window 3 is set height first to standard, then to its user width of 13000; its user height
    // of 0 is not applied.
    EXPECT_THAT(fenster.log, ElementsAre("3 H 9000", "3 B 11970", "3 B 13000"));

    struct Fall {
        std::int16_t festeSchrift;
        float hoehe;
        Rechteck text1;
    };
    // In the fixed mode, window 6 stays at its standard 8340 and Text1 gets left 5.1 and width 8.
    // In the scalable mode it gets its user height of 9500, and Text1 follows Label5's left of 4.8
    // with width 8.05.
    for (const Fall& fall : {Fall{1, 8340, {5.1f, 0, 8, 0}}, Fall{0, 9500, {4.8f, 0, 8.05f, 0}}}) {
        options.FESTE_SCHRIFT = fall.festeSchrift;
        layout().FORM6_SIZE_SETZEN();
        EXPECT_EQ(fenster[Listenmaske].platz.hoehe, fall.hoehe) << fall.festeSchrift;
        EXPECT_EQ(fenster.steuer(Listenmaske, "Text1"), fall.text1) << fall.festeSchrift;
    }
}

TEST_F(WindowLayoutTest, BildschirmMitteCentresEighteenWindowsAndDocksTheSearchWindows) {
    starten();
    fenster.groesse(Hilfetext, 20000, 12000); // larger than the 19200 x 10800 screen
    fenster[Kartei].zustand = Zustand::Maximiert;
    fenster[Kartei].platz.left = 77;
    const auto form22 = fenster[Stichwortpopup].platz;
    const int yields = services.yields;
    layout().mBildschirmMitte();

    // A window larger than the screen is centred to negative values: (19200 - 20000) / 2 = -400
    // and (10800 - 12000) / 2 = -600.
    EXPECT_EQ(fenster.left(Hilfetext), -400);
    EXPECT_EQ(fenster.top(Hilfetext), -600);
    EXPECT_EQ(fenster.left(Hauptmenue), 5018); // (19200 - 9165) / 2 at whole twips
    EXPECT_EQ(fenster.left(Kartei), 77);       // not in the normal state
    // One call gives up control 18 times.
    EXPECT_EQ(services.yields - yields, 18);
    EXPECT_EQ(fenster.left(Suchmaske), 0);
    EXPECT_EQ(fenster.top(Suchmaske), fenster.top(KarteSeite1));
    // Symptomlisten is docked beside the search screen at its standard width of 6840, sharing its
    // top, which is KarteSeite1's top.
    EXPECT_EQ(fenster.left(Symptomlisten), 6840);
    EXPECT_EQ(fenster.top(Symptomlisten), fenster.top(Suchmaske));
    EXPECT_EQ(std::pair(fenster.left(Alkoholmischer), fenster.top(Alkoholmischer)),
              std::pair(fenster.left(Hauptmenue), fenster.top(Hauptmenue)));
    // Form22 is left where it was.
    EXPECT_EQ(fenster[Stichwortpopup].platz, form22);
}

TEST_F(WindowLayoutTest, ResizeCommandAsksAndNoChangesNothing) {
    starten();
    fenster.groesse(Hilfetext, 12000, 8000);
    // Each answer is queued before the command, which shows kResizeFrage with style 292. No leaves
    // the log empty, while Yes makes settings; after it, Hilfetext is at its standard width of
    // 10080.
    for (int antwort : {velorin::store::kNo, velorin::store::kYes}) {
        fenster.log.clear();
        services.answers = {antwort};
        layout().mFensterResize();
        EXPECT_EQ(services.messages.back().text, kResizeFrage);
        EXPECT_EQ(services.messages.back().style, 292);
        EXPECT_EQ(fenster.log.empty(), antwort == velorin::store::kNo);
    }
    EXPECT_EQ(fenster[Hilfetext].platz.breite, 10080);
}
