#include "store/common.hpp"
#include "support/fakes.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <type_traits>

using namespace velorin::store;
using velorin::test::DiensteMitCommon;
using velorin::test::TempDir;

namespace {

struct CommonTest : ::testing::Test, DiensteMitCommon {};

} // namespace

// The error message leaves the busy guard with the step that holds it: a step that goes on
// after its message keeps the windows out until its hold ends.
TEST_F(CommonTest, ErrorExitShowsTheErrorAndLeavesTheGuardHeld) {
    {
        const BusyHold busy(common);
        common.FEHLER_MELDUNG(Error(53, "Datei nicht gefunden"));
        EXPECT_TRUE(common.beschaeftigt());
    }
    EXPECT_FALSE(common.beschaeftigt());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Fehler 53 - Datei nicht gefunden");
    EXPECT_EQ(services.messages[0].style, 48);
    EXPECT_EQ(services.messages[0].title, " Velorin");
    EXPECT_EQ(common.MELDUNG_TEXT, "Fehler 53 - Datei nicht gefunden");
    EXPECT_EQ(common.MELDUNG_STIL, 48);
}

// The guard is held while any hold lives: a hold made while idle that ends while a step runs
// leaves the step's guard held.
TEST_F(CommonTest, AHoldEndingOutOfOrderLeavesTheStepsGuard) {
    std::optional<BusyHold> frueh(std::in_place, common);
    {
        const BusyHold schritt(common);
        frueh.reset();
        EXPECT_TRUE(common.beschaeftigt());
        frueh.emplace(common); // made during the step, ending after it
    }
    EXPECT_TRUE(common.beschaeftigt());
    frueh.reset();
    EXPECT_FALSE(common.beschaeftigt());
}

// A pause sets its hold aside, and the holds made after it, so that the windows' commands run
// while the step waits; an outer step's hold stays held. Holds ending out of order during a
// pause neither give up a command's guard nor leave the guard held after the step.
TEST_F(CommonTest, APauseSetsAsideItsStepAlone) {
    static_assert(!std::is_copy_assignable_v<Common> && !std::is_move_assignable_v<Common>);
    {
        BusyHold schritt(common);
        EXPECT_TRUE(common.beschaeftigt());
        {
            const auto pause = schritt.pausieren();
            EXPECT_FALSE(common.beschaeftigt());
            {
                const BusyHold befehl(common); // a command run during the pause
                EXPECT_TRUE(common.beschaeftigt());
            }
            EXPECT_FALSE(common.beschaeftigt());
        }
        EXPECT_TRUE(common.beschaeftigt());
        {
            BusyHold innen(common); // a step under the outer one: its pause keeps the guard
            const auto pause = innen.pausieren();
            EXPECT_TRUE(common.beschaeftigt());
        }
        EXPECT_TRUE(common.beschaeftigt());
    }
    EXPECT_FALSE(common.beschaeftigt());

    // A hold made while idle ends before the step's pause, an inner hold of the step during it.
    std::optional<BusyHold> frueh(std::in_place, common);
    {
        BusyHold schritt(common);
        frueh.reset();
        std::optional<BusyHold> innen(std::in_place, common);
        {
            const auto pause = schritt.pausieren();
            EXPECT_FALSE(common.beschaeftigt());
            innen.reset();
            const BusyHold befehl(common);
            EXPECT_TRUE(common.beschaeftigt());
        }
        EXPECT_TRUE(common.beschaeftigt());
    }
    EXPECT_FALSE(common.beschaeftigt());
}

TEST_F(CommonTest, FixedMessages) {
    common.DATENBANK_VOLL_MELD();
    common.PLATTE_VOLL_MELD();
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text, "Die aktuelle Datenbank ist voll");
    EXPECT_EQ(services.messages[1].text, "Plattenspeicher nicht ausreichend");
    EXPECT_EQ(services.messages[1].style, 48);
    EXPECT_EQ(services.beeps, 1); // only the full database beeps
}

TEST_F(CommonTest, MessageReturnsTheAnswer) {
    services.answers.push_back(kNo);
    EXPECT_EQ(common.MELDUNG_ZEIGEN("Programm wirklich verlassen?", kStyleQuestion), kNo);
    EXPECT_EQ(services.messages.back().style, 36);
}

TEST(FileTest, OnlyANameWithoutAFileCountsAsMissing) {
    velorin::test::HangGuard guard;
    TempDir dir;
    dir.write("A.MED", "");
    std::filesystem::create_directory(dir.file("FOLDER"));
    // A file that cannot be read is there: its reader reports it instead of replacing it.
    dir.write("LOCKED.UPD", "x");
    std::filesystem::permissions(dir.file("LOCKED.UPD"), std::filesystem::perms::none);
    dir.fifo("FIFO.DEF");
    const struct {
        const char* name;
        int found;
    } cases[] = {{"A.MED", 1},      {"B.MED", 0},    {"FOLDER", 0},
                 {"LOCKED.UPD", 1}, {"FIFO.DEF", 1}, {"NONE/B.MED", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DATEI_VORHANDEN(dir.file(c.name)), c.found) << c.name;
}

TEST(SpaceText, KilobytesBelowAThousandElseMegabytes) {
    std::string t;
    PLATZ_TEXT(500.0 * 1024, t);
    EXPECT_EQ(t, "500.000 KB");
    PLATZ_TEXT(999.0 * 1024, t);
    EXPECT_EQ(t, "999.000 KB");
    PLATZ_TEXT(1000.0 * 1024, t);
    EXPECT_EQ(t, "0.977 MB");
    PLATZ_TEXT(2000.0 * 1024, t);
    EXPECT_EQ(t, "1.953 MB");
}

// The number shows the desktop's decimal separator, whatever the C library's locale says.
TEST(SpaceText, TheGivenDecimalSeparator) {
    const struct {
        double bytes;
        const char* separator;
        const char* text;
    } cases[] = {
        {2000.0 * 1024, ",", "1,953 MB"},
        {500.0 * 1024, ",", "500,000 KB"},
        {2.5 * 1024 * 1024 * 1024, "\u066B", "2560\u066B000 MB"}, // a separator of two bytes
    };
    for (const auto& c : cases) {
        std::string t;
        PLATZ_TEXT(c.bytes, t, c.separator);
        EXPECT_EQ(t, c.text) << c.bytes;
    }
    EXPECT_EQ(dreiDezimalen(2.5, ","), "2,500");
}

TEST_F(CommonTest, FreeSpaceTextWithTheDesktopsSeparator) {
    TempDir dir;
    common.dezimalzeichen = ",";
    double bytes = 0;
    std::string text;
    common.PLATZ_FREI(dir.path(), bytes, text);
    ASSERT_GT(bytes, 0);
    std::string expected;
    PLATZ_TEXT(bytes, expected, ",");
    EXPECT_EQ(text, expected);
    EXPECT_NE(text.find(','), std::string::npos);
    EXPECT_EQ(text.find('.'), std::string::npos);
}

TEST_F(CommonTest, FreeSpaceOfAFolderAndOfNoDrive) {
    TempDir dir;
    double bytes = 0;
    std::string text = "unchanged";
    common.PLATZ_FREI(dir.path(), bytes, text);
    const auto info = std::filesystem::space(dir.path());
    EXPECT_GT(bytes, 0);
    EXPECT_LE(bytes, static_cast<double>(info.free)); // available to the user, not all free
    EXPECT_NE(text, "unchanged");
    EXPECT_EQ(services.yields, 1);

    text = "unchanged";
    common.PLATZ_FREI("/no/such/drive/", bytes, text);
    EXPECT_EQ(bytes, -1);
    EXPECT_EQ(text, "unchanged");
}

TEST_F(CommonTest, WaitYieldsUntilTheTimeHasPassed) {
    services.secondsPerYield = 0.25;
    const double start = services.seconds;
    common.WARTEN(2);
    EXPECT_GE(services.seconds - start, 2.0);
    EXPECT_EQ(services.yields, 8);
    services.yields = 0;
    common.WARTEN(0);
    EXPECT_EQ(services.yields, 0);
}

TEST(AmountText, RoundsToThousandthsAndPadsByMagnitude) {
    const struct {
        double in;
        const char* text;
        double rounded;
    } cases[] = {
        {0, "0.00", 0},
        {0.05, "0.05", 0.05},
        {7, "7.00", 7},
        {1234.5, "1234.50", 1234.5},
        {12.3449, "12.34", 12.345},
        {-3.5, "-3.50", -3.5},
        {-0.5, "-.50 ", -0.5},
        {12345.6, "12345.60 ", 12345.6},
        {0.5, "0.50", 0.5},
        {12.7, "12.70", 12.7},
        {99.999, "99.99", 99.999},
        {100, "100.00", 100},
        {0.0625, "0.06", 0.062},
        {0.1875, "0.18", 0.188},
        {40000.25, "40000.25 ", 40000.25},
        {-12345.678, "-12345.67", -12345.678},
        {1e-9, "0.00", 0},
        // Beyond 32767.5 the same rules, the whole part never cut.
        {123456.78, "123456.78", 123456.78},
        {1234567.89, "1234567.89", 1234567.89},
        {9999999.99, "9999999.99", 9999999.99},
        {-100000, "-100000.00", -100000},
        {-9999999.999, "-9999999.99", -9999999.999},
        // Past the 16-bit range: every digit kept, the third decimal cut as below it.
        {12345.678, "12345.67 ", 12345.678},
        {1234567.5, "1234567.50", 1234567.5},
        {-99999.99, "-99999.99", -99999.99},
        {-0.333, "-.33 ", -0.333},
        {-9999.5, "-9999.50", -9999.5},
    };
    for (const auto& c : cases) {
        double amount = c.in;
        std::string text;
        BETRAG_TEXT(amount, text);
        EXPECT_EQ(text, c.text) << c.in;
        EXPECT_DOUBLE_EQ(amount, c.rounded) << c.in;
    }
}

// Amounts held exact in thousandths: read from texts, summed and compared without rounding.
TEST(AmountText, AmountsAreExactThousandths) {
    const Betrag summe = betragAusText("25.00") + betragAusText("20.40") + betragAusText("9.90");
    EXPECT_EQ(summe, betragAusText("55.30"));
    EXPECT_EQ(summe.tausendstel, 55300);
    EXPECT_EQ(betragAusText("10") - betragAusText("3.333"), Betrag{6667});
    EXPECT_EQ(BETRAG_TEXT(betragAusText("10") - betragAusText("3.333")), "6.66");
    EXPECT_EQ(betragAusText(" 1.0005").tausendstel, 1000); // a fourth decimal half to even
    EXPECT_EQ(betragAusText("1.0015").tausendstel, 1002);
    EXPECT_EQ(betragAusText("abc"), Betrag{});
    EXPECT_LT(betragAusText("-5.50"), Betrag{});
}

// The one reader of the number a box's text begins with, exact in units of 10^-n.
// A typed amount is taken only where it says plainly which amount it is: a text the reader
// would read as another amount (its first part, a third decimal cut) is refused; a text without
// a number at its start says none and reads as 0, as before. The texts BETRAG_TEXT writes are
// all plain.
TEST_F(CommonTest, OnlyAPlainAmountIsTaken) {
    const struct {
        const char* text;
        bool eindeutig;
    } faelle[] = {
        {"1000.50", true},   {" 45.00  ", true},  {"-5", true},      {"+5", true},
        {".5", true},        {"12.", true},       {"-.50 ", true},   {"0", true},
        {"", true},          {"   ", true},       {"abc", true},     {"-", true},
        {"bezahlt", true},   {"1.000.50", false}, {"1.000", false},  {"10.505", false},
        {"3.333", false},    {"0.001", false},    {"12,50", false},  {"1,000.50", false},
        {"1 000.50", false}, {"10 50", false},    {"12 EUR", false}, {"12abc", false},
        {"- 1.000", false},  {"-1.000", false},   {"1.000.", false}, {". 5", false},
        {"1.5.", false},     {"--5", true},       {"1e3", false},    {"5-", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(betragEindeutig(f.text), f.eindeutig) << '"' << f.text << '"';
    for (const double betrag : {0.0, 0.5, -0.5, 7.0, 1234.5, -99999.99, 12345.6, 1234567.89}) {
        double d = betrag;
        std::string t;
        BETRAG_TEXT(d, t);
        EXPECT_TRUE(betragEindeutig(t)) << t;
    }

    // The refusal names the text as typed and shows the form to use.
    EXPECT_FALSE(betragAbgelehnt(common, "1000.50"));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(betragAbgelehnt(common, " 1.000.50"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].style, kStyleWarning);
    EXPECT_EQ(services.messages[0].text,
              "„1.000.50“ ist kein eindeutiger Betrag und wird nicht übernommen. Geben Sie "
              "Beträge ohne Tausenderpunkt und mit höchstens zwei Nachkommastellen ein, zum "
              "Beispiel 1000,50.");
}

TEST(NumberTest, NumberAtTheStartOfATextIsExact) {
    const struct {
        const char* text;
        int dezimalen;
        std::int64_t wert;
    } cases[] = {
        {"12,5", 4, 120000},
        {" 1 2.5", 4, 125000},
        {"-.5", 4, -5000},
        {".00001", 4, 0},
        {".00005", 4, 0},
        {".00015", 4, 2},
        {".000051", 4, 1},
        {"abc", 4, 0},
        {"1e3", 4, 10000},
        {"+7.25x", 3, 7250},
        {"1.2.3", 4, 12000},
        {"", 4, 0},
        {"- 3", 4, -30000},
        {"+-5", 4, 0},
        {"9999", 4, 99990000},
        {"0.0001", 4, 1},
        {"12.3456789", 6, 12345679},
    };
    for (const auto& c : cases) {
        const ZahlWert z = ZAHL_WERT(c.text, c.dezimalen);
        EXPECT_EQ(z.wert, c.wert) << c.text;
        EXPECT_FALSE(z.zuGross) << c.text;
    }
    // Beyond 64 bits: reported and held at the largest value of its sign, never wrapped.
    const ZahlWert gross = ZAHL_WERT("123456789012345678901234567890", 4);
    EXPECT_TRUE(gross.zuGross);
    EXPECT_EQ(gross.wert, std::numeric_limits<std::int64_t>::max());
    const ZahlWert klein = ZAHL_WERT("-922337203685477.5808", 4);
    EXPECT_TRUE(klein.zuGross);
    EXPECT_EQ(klein.wert, -std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(ZAHL_WERT("922337203685477.5807", 4).zuGross);
    EXPECT_FALSE(ZAHL_WERT("00000000000000000000000000001", 4).zuGross);

    EXPECT_EQ(zahlText(5000, 4), ".5");
    EXPECT_EQ(zahlText(20004, 4), "2.0004");
    EXPECT_EQ(zahlText(-5, 1), "-.5");
    EXPECT_EQ(zahlText(120000, 4), "12");
    EXPECT_EQ(zahlText(0, 4), "0");
}

TEST_F(CommonTest, DateCorrection) {
    services.date = {2026, 11, 12};
    common.DATUM_WAEHRUNG_SETZEN();
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"5.3.95", "05.03.95"},   {"05.03.2011", "05.03.11"}, {"1..2.2011", "01.02.11"},
        {".5.3", "05.03.26"},     {"5.3", "05.03.26"},        {"5.3.", "05.03.26"},
        {"31.02.11", "29.02.11"}, {"00.00.11", "01.01.11"},   {"45.13.2011", "31.12.11"},
        {"5.3.11", "05.03.11"},   {"15.3.11", "15.03.11"},    {"5.3.1", "05.03.01"},
        {"5.3.2011", "05.03.11"}, {" 24.12.98 ", "24.12.98"}, {"15.03.2011", "15.03.11"},
        {"32.01.11", "31.01.11"}, {"30.02.11", "29.02.11"},   {"5", "5.11.26"},
        {"15", "15.11.26"},       {"5.", "05.11.26"},         {"5..", "05.11.26"},
    };
    for (const auto& c : cases) {
        common.DATUM_EINGABE = c.in;
        common.DATUM_KORREKTUR();
        EXPECT_EQ(common.DATUM_EINGABE, c.out) << c.in;
    }
}

TEST_F(CommonTest, TodayAndCurrency) {
    const struct {
        velorin::store::CalendarDate date;
        const char* today;
        const char* currency;
    } cases[] = {{{2001, 12, 31}, "31.12.01", " DM"},
                 {{2002, 1, 1}, "01.01.02", " EUR"},
                 {{1999, 6, 5}, "05.06.99", " DM"},
                 {{2100, 3, 4}, "04.03.00", " EUR"}};
    for (const auto& c : cases) {
        services.date = c.date;
        common.DATUM_WAEHRUNG_SETZEN();
        EXPECT_EQ(common.DATUM_HEUTE, c.today);
        EXPECT_EQ(common.DATUM_HEUTE_LAENGE, 8);
        EXPECT_EQ(common.WAEHRUNG, c.currency);
    }
}

TEST_F(CommonTest, KeyFilter) {
    const struct {
        std::int16_t key;
        std::int16_t after;
        int beeps;
    } cases[] = {{'7', '7', 0}, {'a', 0, 1}, {8, 8, 0}, {13, 0, 0}, {',', ',', 0}, {300, 0, 1}};
    for (const auto& c : cases) {
        services.beeps = 0;
        std::int16_t key = c.key;
        common.TASTEN_FILTER("1234567890.,", key);
        EXPECT_EQ(key, c.after) << c.key;
        EXPECT_EQ(services.beeps, c.beeps) << c.key;
    }
    std::int16_t point = '.';
    common.TASTEN_FILTER("1234567890", point);
    EXPECT_EQ(point, 0);
}

TEST_F(CommonTest, Capitalisation) {
    using enum WordCapitals;
    const struct {
        const char* in;
        WordCapitals from;
        const char* out;
    } cases[] = {
        {"DIE (akute) ENTZ\xdcNDUNG der haut", FromFiveLetters,
         "Die (Akute) Entz\xfcndung der haut"},
        {"DIE (akute) ENTZ\xdcNDUNG der haut", FromFourLetters,
         "Die (Akute) Entz\xfcndung der Haut"},
        {"   ", FromFiveLetters, ""},
        {"[x", FromFiveLetters, "[X"},
        {"  \xc4RGER >wut< \xfc"
         "ber alles ",
         FromFiveLetters,
         "\xc4rger >Wut< \xfc"
         "ber Alles"},
        {"kopf [schmerz] und", FromFiveLetters, "Kopf [Schmerz] und"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        common.GROSS_KLEIN_SCHREIBUNG(text, c.from);
        EXPECT_EQ(text, c.out) << c.in;
    }
    std::string empty;
    common.ESC_ABBRUCH = 1;
    common.GROSS_KLEIN_SCHREIBUNG(empty, WordCapitals::FromFourLetters);
    EXPECT_EQ(common.ESC_ABBRUCH, 1); // an empty text is returned at once
}

TEST_F(CommonTest, StartSoundIsTheDataFoldersFile) {
    TempDir dir;
    dir.write("Velo.WAV", "RIFF");
    common.KLANG_SPIELEN(dir.path());
    ASSERT_EQ(services.played.size(), 1u);
    EXPECT_EQ(services.played[0], dir.file("Velo.WAV"));
}
