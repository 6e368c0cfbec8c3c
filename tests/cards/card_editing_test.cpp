// Editing on the cards: the move tables, the clean-up with its active-box test and flags, the
// typing rules with a full field, the window keys, F2 and F9.
#include "cards/card_editing.hpp"
#include "store/text.hpp"
#include "support/record_fixture.hpp"

#include <gtest/gtest.h>

using namespace velorin;
using cards::Tastenbefehl;
using store::Karte;

namespace {

constexpr int kEnter = 13, kEsc = 27, kPgUp = 33, kPgDn = 34, kUp = 38, kDown = 40;

// The typed character applied to a box as the window applies it.
std::string tippen(Karte karte, int box, char c, const std::string& text, int selStart,
                   int selLength = 0, bool option = true, int maxLength = 0) {
    const cards::Feldinhalt f{text, selStart, selLength};
    const cards::Tastendruck t =
        cards::FELD_TASTENDRUCK(karte, box, static_cast<unsigned char>(c), option, f, maxLength);
    std::string s = text;
    if (t.ersatz)
        return s.replace(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength),
                         *t.ersatz);
    if (t.zeichen == 0) return s;
    return s.replace(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength),
                     std::string(1, static_cast<char>(t.zeichen)));
}

} // namespace

TEST(CardEditing, MoveTables) {
    struct Fall {
        Karte karte;
        int box, key;
        std::int16_t geaendert;
        cards::FeldZug zug;
    };
    const Fall faelle[] = {
        // Page 1: forward and back, no move at the ends; the clean-up by Enter, Down, Up only.
        {Karte::Seite1, 1, kEnter, 1, {true, 2, true}},
        {Karte::Seite1, 24, kPgDn, 24, {false, 25, true}},
        {Karte::Seite1, 25, kDown, 25, {true, 0, false}},
        {Karte::Seite1, 1, kUp, 1, {true, 0, false}},
        {Karte::Seite1, 1, kEsc, 0, {false, 0, false}},
        {Karte::Seite1, 7, kEsc, 7, {false, 6, true}},
        {Karte::Seite1, 7, kPgUp, 0, {false, 6, true}},
        // Page 2: the synonyms to the long text; the key spent only when they were cleaned.
        {Karte::Seite2, 2, kEnter, 2, {true, 1, true}},
        {Karte::Seite2, 2, kDown, 0, {false, 1, false}},
        {Karte::Seite2, 1, kEnter, 2, {false, 1, false}},
        {Karte::Seite2, 1, kEsc, 1, {false, 2, false}},
        {Karte::Seite2, 2, kEsc, 0, {false, 0, false}},
        {Karte::Seite2, 1, kUp, 1, {false, 0, false}},
        // Disease card: the therapy box keeps Enter and the caret keys, Esc goes to box 11.
        {Karte::Krankheitskarte, 11, kEnter, 11, {true, 12, true}},
        {Karte::Krankheitskarte, 12, kEnter, 12, {false, 0, false}},
        {Karte::Krankheitskarte, 12, kUp, 12, {false, 0, false}},
        {Karte::Krankheitskarte, 12, kPgUp, 0, {false, 0, false}},
        {Karte::Krankheitskarte, 12, kEsc, 0, {false, 11, true}},
        {Karte::Krankheitskarte, 5, kUp, 5, {true, 4, true}},
        {Karte::Krankheitskarte, 1, kEsc, 0, {false, 0, false}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(cards::FELD_ZUG(f.karte, f.box, f.key, f.geaendert), f.zug)
            << int(f.karte) << " box " << f.box << " key " << f.key;
}

TEST(CardEditing, PunctuationRules) {
    const Karte s1 = Karte::Seite1, lang = Karte::Seite2;
    struct Fall {
        Karte karte;
        int box;
        char c;
        const char* text;
        int start, laenge;
        bool option;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {s1, 3, ',', "abc def", 3, 0, true, "abc,  def"},
        {s1, 3, ',', "abc", 3, 0, true, "abc, "},
        {s1, 3, '.', "a xyz b", 2, 3, true, "a .  b"},
        {s1, 3, '.', "abc", 3, 0, false, "abc."},
        {s1, 3, '-', "abc", 3, 0, true, "abc-"}, // no hyphen rule in a short field
        {s1, 3, '\\', "ab", 2, 0, false, "ab\xF8"},
        {Karte::Seite2, 2, ';', "x", 1, 0, true, "x; "}, // the synonyms are a short field
        // The hyphen in a long text, whatever the option.
        {lang, 1, '-', "Wort", 4, 0, false, "Wort- "},
        {lang, 1, '-', "Wort ", 5, 0, false, "Wort -"},
        {lang, 1, '-', "Wort-", 5, 0, false, "Wort--"},
        {lang, 1, '-', "Wort\r\n", 6, 0, false, "Wort\r\n-"},
        {lang, 1, '-', "", 0, 0, false, "-"},
        {lang, 1, '.', "Ende", 4, 0, false, "Ende."},
        {Karte::Krankheitskarte, 12, '!', "Ruhe", 4, 0, true, "Ruhe! "},
        {Karte::Krankheitskarte, 12, '\\', "", 0, 0, true, "\xF8"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(tippen(f.karte, f.box, f.c, f.text, f.start, f.laenge, f.option), f.ergebnis)
            << f.text << " " << f.c;

    // A full field takes the mark without its blank, a field without room nothing.
    EXPECT_EQ(tippen(s1, 1, ',', std::string(31, 'a'), 31, 0, true, 32),
              std::string(31, 'a') + ",");
    EXPECT_EQ(tippen(s1, 1, ',', std::string(32, 'a'), 32, 0, true, 32), std::string(32, 'a'));
    // Enter: swallowed by the synonyms, by the windows of page 1 and the disease card.
    EXPECT_EQ(cards::FELD_TASTENDRUCK(Karte::Seite2, 2, kEnter, true, {}, 54).zeichen, 0);
    EXPECT_EQ(cards::FELD_TASTENDRUCK(Karte::Seite2, 1, kEnter, true, {}, 0).zeichen, kEnter);
    EXPECT_EQ(cards::FENSTER_TASTENDRUCK(Karte::Seite1, kEnter), 0);
    EXPECT_EQ(cards::FENSTER_TASTENDRUCK(Karte::Krankheitskarte, kEnter), 0);
    EXPECT_EQ(cards::FENSTER_TASTENDRUCK(Karte::Seite2, kEnter), kEnter);
}

// The boxes a leave or a move key hands over: the one GEAENDERT_FELD names where it is the
// active box (page 2: the synonyms when changed, the long text always); GEAENDERT_FELD cleared
// whenever a clean-up ran.
TEST(CardEditing, TheCleanUpNamesTheBoxesToHandOver) {
    using U = cards::Uebergabe;
    struct Fall {
        Karte karte;
        int aktiv;
        std::int16_t geaendert;
        U verlassen;
        U bereinigen;
    };
    const Fall faelle[] = {
        {Karte::Seite1, 3, 3, {{3}, true}, {{3}, true}},
        {Karte::Seite1, 3, 7, {{}, true}, {{}, true}}, // filled by the program, not active
        {Karte::Seite1, 3, 0, {{}, false}, {{}, true}},
        {Karte::Seite1, 0, 3, {{}, true}, {{}, true}},
        {Karte::Krankheitskarte, 12, 12, {{12}, true}, {{12}, true}},
        {Karte::Krankheitskarte, 13, 13, {{}, true}, {{}, true}}, // no box 13
        {Karte::Seite2, 1, 2, {{1, 2}, true}, {{2}, true}},
        {Karte::Seite2, 2, 2, {{1, 2}, true}, {{2}, true}},
        {Karte::Seite2, 2, 1, {{1}, false}, {{2}, true}},
        {Karte::Seite2, 1, 0, {{1}, false}, {{2}, true}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(cards::FELD_VERLASSEN(f.karte, f.aktiv, f.geaendert), f.verlassen)
            << int(f.karte) << " box " << f.aktiv << " changed " << f.geaendert;
        EXPECT_EQ(cards::FELD_BEREINIGEN(f.karte, f.aktiv, f.geaendert), f.bereinigen)
            << int(f.karte) << " box " << f.aktiv << " changed " << f.geaendert;
    }
}

struct CleanUp : test::RecordFixture {
    // A store of the program with GROSSSCHRIFT on.
    store::RecordStore gross =
        test::satzspeicher(common, db, card, picker, std::nullopt, store::Speicherung::Dauerhaft,
                           store::Grossschrift::An);

    CleanUp() {
        // The record as the card read it.
        store::Felder gelesen;
        gelesen[1] = "Baldrian";
        gelesen[7] = "Schlaf";
        gelesen[26] = "Katzenkraut";
        gelesen[27] = "Lang";
        db.datensatzkarte.binden(db.datensatzkarte.bindung(), gelesen, store::BIB_FELDER);
    }
};

// What the user typed, handed over by a leave as the window hands it over (the boxes the
// clean-up names, then the store's change test): the record and the box hold it cleaned.
TEST_F(CleanUp, TrimsAndSetsTheFlagsOfRealChangesOnly) {
    // Trailing blanks only: cleaned, no flag.
    card.tippen(1, "Baldrian  ");
    EXPECT_EQ(cards::FELD_VERLASSEN(Karte::Seite1, 1, 1).boxen, std::vector<int>{1});
    store.eingabenUebernehmen();
    EXPECT_EQ(card.form3[1], "Baldrian");
    EXPECT_EQ(db.datensatzkarte.feld(1), "Baldrian");
    EXPECT_EQ(db.NAME_GEAENDERT, 0);

    // One letter changed: the name flag; with GROSSSCHRIFT upper-cased.
    card.tippen(1, " Baldrin ");
    gross.eingabenUebernehmen();
    EXPECT_EQ(card.form3[1], "BALDRIN");
    EXPECT_EQ(db.datensatzkarte.feld(1), "BALDRIN");
    EXPECT_EQ(db.NAME_GEAENDERT, 1);
    EXPECT_EQ(db.TEXT_GEAENDERT, 0);
}

TEST_F(CleanUp, PageTwoTestsTheLongTextAndCleansTheSynonyms) {
    card.tippen(27, "Lang ");
    card.tippen(26, " katzenkraut ");
    gross.eingabenUebernehmen();
    EXPECT_EQ(card.form4[2], "KATZENKRAUT");
    EXPECT_EQ(db.datensatzkarte.feld(26), "KATZENKRAUT");
    EXPECT_EQ(card.form4[1], "Lang "); // the long text keeps its case and blanks
    EXPECT_EQ(db.datensatzkarte.feld(27), "Lang ");
    EXPECT_EQ(db.TEXT_GEAENDERT, 1); // the synonyms' case changed
    db.TEXT_GEAENDERT = 0;
    card.tippen(27, "Lang, länger");
    // A print put the edited text into the shared field buffer: the test compares with the
    // record as read all the same.
    db.FELD[27] = "Lang, länger";
    store.eingabenUebernehmen();
    EXPECT_EQ(db.TEXT_GEAENDERT, 1);
}

TEST(CardEditing, WindowKeys) {
    using T = Tastenbefehl;
    struct Fall {
        Karte karte;
        int key;
        bool feld;
        T befehl;
    };
    const Fall faelle[] = {
        {Karte::Seite1, 112, false, T::Hilfe},
        {Karte::Seite2, 115, false, T::Symptomliste},
        {Karte::Seite1, 117, false, T::RezeptF6},
        {Karte::Seite2, 117, true, T::Keiner},
        {Karte::Seite1, 118, false, T::RezeptF7},
        {Karte::Seite1, 120, false, T::Grossklein},
        {Karte::Krankheitskarte, 120, true, T::Keiner},
        {Karte::Seite1, 121, true, T::Gross},
        {Karte::Seite1, 121, false, T::Keiner},
        {Karte::Krankheitskarte, 122, true, T::Klein},
        {Karte::Seite2, 123, true, T::Woerter},
        {Karte::Seite2, 113, true, T::Symptom},
        {Karte::Seite1, 113, true, T::Keiner},
        {Karte::Seite2, 113, false, T::Keiner},
        {Karte::Krankheitskarte, 114, true, T::Schrift},
        {Karte::Seite1, 114, false, T::Keiner},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(cards::KARTEN_TASTE(f.karte, f.key, f.feld), f.befehl) << f.key;
}

TEST_F(CleanUp, SelectionKeysAndF2) {
    const auto aendern = [&](Karte k, Tastenbefehl b, const std::string& s) {
        return cards::AUSWAHL_AENDERN(common, k, b, s);
    };
    EXPECT_EQ(aendern(Karte::Seite2, Tastenbefehl::Symptom, "  Kopfschmerz  "), ">Kopfschmerz<");
    EXPECT_EQ(aendern(Karte::Seite2, Tastenbefehl::Symptom, ""), "><");
    EXPECT_EQ(aendern(Karte::Seite1, Tastenbefehl::Gross, store::utf8ToCp1252("größe")),
              store::utf8ToCp1252("GRÖßE"));
    EXPECT_EQ(aendern(Karte::Seite1, Tastenbefehl::Klein, "ABC Def"), "abc def");
    EXPECT_EQ(aendern(Karte::Seite1, Tastenbefehl::Woerter, "KOPF UND SCHMERZ"),
              "Kopf und Schmerz");
    EXPECT_EQ(aendern(Karte::Seite1, Tastenbefehl::Woerter, ""), "");
}

TEST_F(CleanUp, F9CleansTheCaseAndMarksWhatItChanged) {
    // The record as read.
    store::Felder satz{};
    satz[1] = "baldrian";
    satz[5] = "BITTER, Warm";
    satz[21] = "BLEIBT SO";
    satz[23] = "auch so";
    satz[9] = "schon Gut";
    satz[26] = "KATZENKRAUT";
    satz[27] = "LANGTEXT";
    db.datensatzkarte.binden(db.datensatzkarte.bindung(), satz, store::BIB_FELDER);
    db.FELD = satz;
    cards::F9_GROSS_KLEIN(common, db, store);
    EXPECT_EQ(db.datensatzkarte.feld(1), "Baldrian");
    EXPECT_EQ(card.form3[1], "Baldrian"); // shown
    EXPECT_EQ(db.datensatzkarte.feld(5), "bitter, warm");
    EXPECT_EQ(db.datensatzkarte.feld(21), "BLEIBT SO");
    EXPECT_EQ(db.datensatzkarte.feld(23), "auch so");
    EXPECT_EQ(db.datensatzkarte.feld(9), "Schon gut");
    EXPECT_EQ(db.datensatzkarte.feld(26), "Katzenkraut");
    EXPECT_EQ(db.datensatzkarte.feld(27), "LANGTEXT");
    EXPECT_EQ(db.NAME_GEAENDERT, 1);
    EXPECT_EQ(db.TEXT_GEAENDERT, 1);
    EXPECT_EQ(db.FELD[5], "BITTER, Warm"); // the fields stay as read
    EXPECT_EQ(db.datensatzkarte.gelesen()[5], "BITTER, Warm");

    // A record already in its case: F9 changes nothing and marks nothing.
    db.setzeAenderungen(0, 0);
    cards::F9_GROSS_KLEIN(common, db, store);
    EXPECT_EQ(db.NAME_GEAENDERT, 0);
    EXPECT_EQ(db.TEXT_GEAENDERT, 0);

    // A field the clean-up brings back to the card's record as read marks nothing, whatever
    // record FELD holds since (a look-up or a search read another one).
    store::Felder gelesen{};
    gelesen[1] = "Baldrian";
    gelesen[9] = "Schon gut";
    db.datensatzkarte.binden(db.datensatzkarte.bindung(), gelesen, store::BIB_FELDER);
    db.datensatzkarte.feldSetzen(9, "schon Gut"); // a fill of the program
    for (int k = 1; k <= store::BIB_FELDER; ++k)
        db.FELD[static_cast<std::size_t>(k)] = "ANDERER SATZ";
    cards::F9_GROSS_KLEIN(common, db, store);
    EXPECT_EQ(db.datensatzkarte.feld(9), "Schon gut");
    EXPECT_EQ(db.NAME_GEAENDERT, 0);
    EXPECT_EQ(db.TEXT_GEAENDERT, 0);
}
