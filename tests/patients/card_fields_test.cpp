// The patient card's boxes at the keyboard: the punctuation rules of the single-line and the
// rich-text boxes, the moves between boxes, and the clean-up when a box is left.
#include "store/keys.hpp"
#include "patients/card_fields.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace velorin::patients;

namespace {

// A text with the caret at "|" (or a selection between two "|"), typed into.
struct Eingabe {
    std::string text;
    int selStart;
    int selLength;
};

Eingabe mitCaret(std::string s) {
    const auto a = s.find('|');
    s.erase(a, 1);
    const auto b = s.find('|');
    int laenge = 0;
    if (b != std::string::npos) {
        s.erase(b, 1);
        laenge = static_cast<int>(b - a);
    }
    return {s, static_cast<int>(a), laenge};
}

// The result as text with the caret at "|"; a character left to the box as "+c"; a box too
// full for the mark as "beep".
std::string ergebnis(const Tippergebnis& r, const Eingabe& e) {
    if (r.voll) return "beep";
    if (!r.getippt) return r.zeichen ? "+" + std::string(1, static_cast<char>(r.zeichen)) : "0";
    std::string s = r.text;
    s.insert(static_cast<std::size_t>(r.caret), "|");
    (void)e;
    return s;
}

struct FeldFall {
    const char* vorher;
    char zeichen;
    int option;
    const char* nachher;
};

TEST(SatzzeichenFeld, TypesTheMarkWithOneBlankAsTheRuleSays) {
    const FeldFall faelle[] = {
        {"Hallo|", ',', 1, "Hallo, |"},
        {"Hallo| ", '.', 1, "Hallo. |"},
        {"a|  b", '.', 1, "a. |b"},
        {"Hallo| Welt", ';', 1, "Hallo; | Welt"},
        {"Hallo|x Welt", '!', 1, "Hallo! |Welt"},
        {"|ab", '?', 1, "? |ab"},
        {"Hallo|x", ':', 1, "Hallo: |x"},
        {"|Ha|llo", '.', 1, ". |llo"}, // a selection is replaced, the blank after it taken
        // A selection is replaced whole, wherever it stands, however far it could grow.
        {"Hallo |abc|", '.', 1, "Hallo . |"},
        {"Hallo |ab|c", '.', 1, "Hallo . |c"},
        {"Hallo |abc| Welt", ',', 1, "Hallo , | Welt"},
        {"Hallo |abc|  Welt", ',', 1, "Hallo , |Welt"},
        {"|abc|", '!', 1, "! |"},
        {"|abc|d", '?', 1, "? |d"},
        {"|a|", ':', 1, ": |"},
        {"Hallo|", 'a', 1, "+a"},
        {"Hallo|", '\\', 1, "+\\"},
        // Option off: everything typed as is, Enter discarded in either case.
        {"Hallo|", ',', 0, "+,"},
        {"Hallo|", '.', 2, "+."},
        {"Hallo|", '\r', 0, "0"},
        {"Hallo|", '\r', 1, "0"},
    };
    for (const FeldFall& f : faelle) {
        const Eingabe e = mitCaret(f.vorher);
        EXPECT_EQ(
            ergebnis(SATZZEICHEN_FELD(e.text, e.selStart, e.selLength, f.zeichen, f.option, 0), e),
            f.nachher)
            << f.vorher << " " << f.zeichen << " option " << f.option;
    }
}

// A box with an input limit: the mark goes in where it fits, its blank only where that fits
// too, counting what the rule takes away after the caret; with no room even for the mark the
// box beeps. The texts stand for a box of the given limit ("x" repeated to fill it).
TEST(SatzzeichenFeld, TypesTheMarkWhereItFitsAndBeepsWhenFull) {
    struct Fall {
        int frei;          // characters the box has room for before the typing
        const char* caret; // the text around the caret, after the filling
        int maxLaenge;
        const char* nachher; // the end of the result, or "beep"
    };
    const Fall faelle[] = {
        {2, "|", 32, ", |"},    // room for both
        {1, "|", 32, ",|"},     // "PLZ - Wohnort" with 31 of 32: the mark alone
        {0, "|", 32, "beep"},   // full: the box beeps
        {0, "|x ", 32, ", |"},  // the letter and the blank after the caret make the room
        {0, "|ab", 32, "beep"}, // letters after the caret stay: no room
        {1, "|ab", 32, ",|ab"},
        {1, "| x", 32, ",| x"},   // a blank before a letter stays, as without a limit
        {0, "|a|bc", 32, ",|bc"}, // a selection is replaced: room for the mark
        {0, "|ab| ", 32, ", |"},  // a selection and the blank after it: room for both
        {1, "|", 25, ",|"},       // the name box's limit
        {0, "|", 0, ", |"},       // no limit
    };
    for (const Fall& f : faelle) {
        Eingabe e = mitCaret(f.caret);
        const int fuellung =
            (f.maxLaenge > 0 ? f.maxLaenge : 40) - f.frei - static_cast<int>(e.text.size());
        e.text.insert(0, static_cast<std::size_t>(fuellung), 'x');
        e.selStart += fuellung;
        const Tippergebnis r =
            SATZZEICHEN_FELD(e.text, e.selStart, e.selLength, ',', 1, f.maxLaenge);
        const std::string s = ergebnis(r, e);
        SCOPED_TRACE(std::string(f.caret) + " room " + std::to_string(f.frei));
        if (std::string_view(f.nachher) == "beep") {
            EXPECT_EQ(s, "beep");
            EXPECT_EQ(r.zeichen, 0);
            continue;
        }
        EXPECT_EQ(s, std::string(static_cast<std::size_t>(fuellung), 'x') + f.nachher);
        if (f.maxLaenge > 0) {
            EXPECT_LE(static_cast<int>(r.text.size()), f.maxLaenge);
        }
    }
    // The card's boxes bring their own limit.
    EXPECT_EQ(tippen(Feld::Text4, std::string(31, 'x'), 31, 0, ',', 1).text,
              std::string(31, 'x') + ",");
    EXPECT_TRUE(tippen(Feld::Text1, std::string(25, 'x'), 25, 0, '.', 1).voll);
}

struct RtfFall {
    const char* vorher;
    char zeichen;
    int option;
    bool bindestrichLeer;
    const char* nachher;
};

TEST(SatzzeichenRtf, NotesAndInvoiceText) {
    const RtfFall faelle[] = {
        // The notes: a hyphen after a letter gets a blank whatever the option.
        {"Kopf|", '-', 0, true, "Kopf- |"},
        {"Kopf|", '-', 1, true, "Kopf- |"},
        {"|", '-', 0, true, "-|"},
        {"a |", '-', 0, true, "a -|"},
        {"a\r\n|", '-', 0, true, "a\r\n-|"},
        {"a-|", '-', 0, true, "a--|"},
        {"Kopf|", '.', 0, true, "+."},
        {"Kopf|", '.', 1, true, "Kopf. |"},
        {"Kopf|Welt", ',', 1, true, "Kopf, |Welt"}, // nothing after the caret is taken
        {"K|op|f", ';', 1, true, "K; |f"},
        {"Kopf|", '\r', 1, true, "+\r"},
        // A backslash becomes ø with the option on or off.
        {"a|", '\\', 0, true, "+\xf8"},
        {"a|", '\\', 1, true, "+\xf8"},
        // The invoice text: a hyphen is always bare, a full stop gets its blank with the option.
        {"Kopf|", '-', 1, false, "Kopf-|"},
        {"Kopf|", '.', 1, false, "Kopf. |"},
        {"Kopf|", '.', 0, false, "+."},
    };
    for (const RtfFall& f : faelle) {
        const Eingabe e = mitCaret(f.vorher);
        EXPECT_EQ(ergebnis(SATZZEICHEN_RTF(e.text, e.selStart, e.selLength,
                                           static_cast<unsigned char>(f.zeichen), f.option,
                                           f.bindestrichLeer),
                           e),
                  f.nachher)
            << f.vorher << " " << f.zeichen;
    }
}

TEST(SatzzeichenRtf, ReportsTheReplacedRange) {
    const Tippergebnis r = SATZZEICHEN_RTF("K\r\nop f", 3, 2, ',', 1, true);
    ASSERT_TRUE(r.getippt);
    EXPECT_EQ(r.von, 3);
    EXPECT_EQ(r.bis, 5);
    EXPECT_EQ(r.text, "K\r\n,  f");
    EXPECT_EQ(r.caret, 5);
}

TEST(KartenFelder, EachBoxTypesByItsRule) {
    // Name and street take the punctuation rule, patient number and sex only drop Enter.
    EXPECT_EQ(tippen(Feld::Text1, "Hallo", 5, 0, ',', 1).text, "Hallo, ");
    EXPECT_EQ(tippen(Feld::Text10, "P", 1, 0, ',', 1).zeichen, ',');
    EXPECT_EQ(tippen(Feld::Text10, "P", 1, 0, '\r', 1).zeichen, 0);
    EXPECT_EQ(tippen(Feld::Text21, "", 0, 0, '\r', 1).zeichen, 0);
    EXPECT_EQ(tippen(Feld::RichTextBox1, "a", 1, 0, '-', 0).text, "a- ");
    EXPECT_EQ(tippen(Feld::RichTextBox2, "a", 1, 0, '-', 0).text, "a-");
    EXPECT_EQ(tippen(Feld::RichTextBox2, "a", 1, 0, '\r', 1).zeichen, '\r');
    EXPECT_EQ(kartenFeld(Feld::Text1).maxLaenge, 25);
    EXPECT_EQ(kartenFeld(Feld::Text11).maxLaenge, 100);
    EXPECT_EQ(kartenFeld(Feld::Text21).maxLaenge, 1);
}

TEST(FeldWechsel, KeysMoveToThePreviousAndNextBox) {
    struct Fall {
        int taste;
        Feld von;
        bool notizen;
        std::optional<Feld> nach;
    };
    const Fall faelle[] = {
        {velorin::store::kKeyEscape, Feld::Text1, true, Feld::Text1},
        {velorin::store::kKeyUp, Feld::Text1, true, Feld::Text1},
        {velorin::store::kKeyPageUp, Feld::Text1, true, Feld::Text1},
        {velorin::store::kKeyReturn, Feld::Text1, true, Feld::Text21},
        {velorin::store::kKeyDown, Feld::Text21, true, Feld::Text2},
        {velorin::store::kKeyEscape, Feld::Text2, true, Feld::Text21},
        {velorin::store::kKeyPageDown, Feld::Text9, true, Feld::Text10},
        {velorin::store::kKeyUp, Feld::Text11, true, Feld::Text10},
        {velorin::store::kKeyReturn, Feld::Text14, true, Feld::RichTextBox1},
        {velorin::store::kKeyReturn, Feld::Text14, false, Feld::RichTextBox2},
        {velorin::store::kKeyEscape, Feld::RichTextBox1, true, Feld::Text14},
        {velorin::store::kKeyEscape, Feld::RichTextBox2, false, Feld::Text14},
        {velorin::store::kKeyReturn, Feld::RichTextBox1, true, std::nullopt},
        {velorin::store::kKeyUp, Feld::RichTextBox2, false, std::nullopt},
        {'A', Feld::Text5, true, std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FELD_WECHSEL(f.taste, f.von, f.notizen), f.nach)
            << kartenFeld(f.von).name << " key " << f.taste;
}

TEST(FeldVerlassen, CleansTheEntryUp) {
    struct Fall {
        Feld feld;
        const char* text;
        const char* text6;
        const char* nachher;
    };
    const Fall faelle[] = {
        {Feld::Text10, "", "01.02.50", "01.02.50"},
        {Feld::Text10, "  ", " 01.02.50 ", "01.02.50"},
        {Feld::Text10, " ab12 ", "01.02.50", "AB12"},
        {Feld::Text21, "x", "", "M"},
        {Feld::Text21, "", "", "M"},
        {Feld::Text21, "W", "", "W"},
        {Feld::Text21, "M", "", "M"},
        {Feld::Text1, "   ", "", "   "},
        {Feld::Text1, " Meier ", "", "Meier"},
        {Feld::Text5, "  ", "", ""},
        {Feld::Text14, " Reizdarm ", "", "Reizdarm"},
        {Feld::RichTextBox1, " Notiz ", "", " Notiz "},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(feldVerlassen(f.feld, f.text, f.text6), f.nachher)
            << kartenFeld(f.feld).name << " «" << f.text << "»";
    EXPECT_EQ(geschlechtGeaendert("w"), "W");
}

} // namespace
