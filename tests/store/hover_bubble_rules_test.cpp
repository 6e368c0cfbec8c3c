// The hover bubble on a clock that moves only when told: the delay before the first bubble,
// Timer1, another command's text at once, the same text not again, the background during the
// delay, the right edge, and the option switched off.
#include "store/hover_bubble_rules.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace velorin;

namespace {

// A box whose text is 6 pixels a character, in a window 300 wide.
class FakeBox : public store::SpeechBubble {
  public:
    double textBreite(const std::string& t) const override { return 6.0 * t.size(); }
    double zeilenHoehe() const override { return 13; }
    double innenBreite() const override { return 300; }
    void setzen(const std::string& t, double l, double o, double b, double h) override {
        text = t;
        left = l;
        top = o;
        breite = b;
        hoehe = h;
    }
    void anzeigen(bool s) override { sichtbar = s; }
    bool angezeigt() const override { return sichtbar; }

    std::string text;
    double left = 0, top = 0, breite = 0, hoehe = 0;
    bool sichtbar = false;
};

struct BlaseTest : ::testing::Test {
    test::RecordingServices uhr;
    FakeBox box;
    std::int16_t hilfe = 1;
    store::HoverBubble blase{uhr, box, hilfe};

    void hover(const std::string& text, double x = 10, double y = 20) {
        std::string h = text;
        blase.SPRECHBLASE_X(h, x, y, 1);
    }
    // The clock moved on by s seconds, and what is due run.
    void warten(double s) {
        uhr.seconds += s;
        blase.pruefen();
    }
};

TEST_F(BlaseTest, ShownAfterOneSecondAndHiddenAfterTimer1) {
    hover("Speichern");
    EXPECT_EQ(box.text, " Speichern ");
    EXPECT_DOUBLE_EQ(box.top, 20.1);
    EXPECT_DOUBLE_EQ(box.breite, 6 * 11 + 1);
    EXPECT_DOUBLE_EQ(box.hoehe, 13);
    warten(0.9);
    EXPECT_FALSE(box.sichtbar);
    warten(0.1);
    EXPECT_TRUE(box.sichtbar);
    ASSERT_TRUE(blase.naechsteFrist());
    EXPECT_DOUBLE_EQ(*blase.naechsteFrist(), uhr.seconds + 3.7);
    warten(3.6);
    EXPECT_TRUE(box.sichtbar);
    warten(0.1);
    EXPECT_FALSE(box.sichtbar);
    EXPECT_FALSE(blase.naechsteFrist());

    // Expired: the same text stays hidden, another command's shows at once.
    hover("Speichern");
    warten(2);
    EXPECT_FALSE(box.sichtbar);
    hover("Löschen");
    EXPECT_TRUE(box.sichtbar);
    EXPECT_EQ(box.text, " Löschen ");
    warten(3.6);
    hover("Drucken"); // while up: shown at once, Timer1 counted anew
    warten(3.6);
    EXPECT_TRUE(box.sichtbar);
    warten(0.1);
    EXPECT_FALSE(box.sichtbar);

    // The background resets it: the same text shows again after the delay.
    blase.NULLSPRECH();
    hover("Drucken");
    EXPECT_FALSE(box.sichtbar);
    warten(1);
    EXPECT_TRUE(box.sichtbar);
}

TEST_F(BlaseTest, BackgroundDuringTheDelayShowsNothing) {
    hover("Speichern");
    warten(0.5);
    blase.NULLSPRECH();
    warten(0.5);
    EXPECT_FALSE(box.sichtbar);
    EXPECT_FALSE(blase.timer1Laeuft());
}

TEST_F(BlaseTest, RightEdgeAndOptionOff) {
    std::string h(40, 'x'); // 42 characters with the blanks: 252 pixels
    double x = 100;
    blase.SPRECHBLASE_X(h, x, 0, 1);
    EXPECT_DOUBLE_EQ(x, 300 - 252 - 1);
    EXPECT_DOUBLE_EQ(box.left + box.breite, 300);

    hilfe = 0;
    box.sichtbar = true;
    blase.NULLSPRECH();
    EXPECT_TRUE(box.sichtbar); // with the option off neither showing nor hiding
    std::string t = "Text";
    blase.SPRECHBLASE_X(t, x, 0, 1);
    EXPECT_EQ(t, "Text");
}

TEST_F(BlaseTest, TheSameTextWhileShownKeepsTimer1AndAShowAfterAHideInTheWaitComesAtItsEnd) {
    hover("Speichern");
    warten(1);
    warten(2);
    hover("Speichern"); // the same text: Timer1 runs on
    warten(1.6);
    EXPECT_TRUE(box.sichtbar);
    warten(0.2);
    EXPECT_FALSE(box.sichtbar);

    blase.NULLSPRECH();
    hover("Speichern");
    warten(0.3);
    blase.NULLSPRECH(); // a hide in the wait, then a show before its end
    hover("Drucken", 50, 60);
    warten(0.3);
    EXPECT_FALSE(box.sichtbar);
    warten(0.5);
    EXPECT_TRUE(box.sichtbar);
    EXPECT_EQ(box.text, " Drucken ");
    EXPECT_DOUBLE_EQ(box.left, 50);
}

TEST_F(BlaseTest, PlaceUnderAButtonThePaddingAndTheEdgeAtEquality) {
    // A button at 80, 80 wide, top 0, 21 high: X1 its middle, Y1 its bottom + 2.
    std::string h = "Zurück zum Hauptmenü ";
    double x = 80 + 80 / 2.0;
    blase.SPRECHBLASE_X(h, x, 0 + 21 + 2, 1);
    EXPECT_EQ(h, " Zurück zum Hauptmenü  ");
    EXPECT_DOUBLE_EQ(box.left, 120);
    EXPECT_DOUBLE_EQ(box.top, 23.1);

    std::string g(8, 'x'); // 10 characters with the blanks: 60 pixels, ending at 300 exactly
    double rand = 240;
    blase.SPRECHBLASE_X(g, rand, 0, 1);
    EXPECT_DOUBLE_EQ(rand, 240);
}

TEST_F(BlaseTest, AStepAfterTheCallRunsWhenTheCallReturns) {
    int schritte = 0;
    hover("Entfernen"); // starts the delay: the step waits for its end
    blase.danach([&] { ++schritte; });
    warten(0.5);
    hover("Drucken"); // no second delay: its step runs at once
    blase.danach([&] { schritte += 10; });
    EXPECT_EQ(schritte, 10);
    warten(0.5);
    EXPECT_EQ(schritte, 11);
    hilfe = 0;
    hover("Drucken");
    blase.danach([&] { schritte += 100; });
    EXPECT_EQ(schritte, 111);
}

} // namespace
