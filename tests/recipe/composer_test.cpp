// The list and recipe screen's rules on a window in memory: the duplicate test, the amount box,
// removing duplicates and deleting with the selection after it, the delete question's name
// by set, the refused archive of a recipe list, the look-ups of "&Vollinformation" and of an
// add from the right list.
#include "recipe/composer.hpp"
#include "recipe/exchange_files.hpp"
#include "recipe_fixture.hpp"

#include <filesystem>
#include <functional>

using namespace velorin;
using namespace velorin::recipe;

namespace {

// The window in memory: the lists of MemoryComposer and what the commands showed. Setting a
// new text into the amount box raises its change handler, as the box does.
class FakeMaske : public RezeptmaskenFenster {
  public:
    void list1Leeren() override { m.list1Leeren(); }
    void list1Hinzufuegen(const std::string& z) override { m.list1Hinzufuegen(z); }
    int list1Anzahl() const override { return m.list1Anzahl(); }
    int list1Auswahl() const override { return m.list1Auswahl(); }
    void setList1Auswahlzeile(const std::string& z) override { m.setList1Auswahlzeile(z); }
    void list2Leeren() override { m.list2Leeren(); }
    void list2Hinzufuegen(const std::string& n) override { m.list2Hinzufuegen(n); }
    int list2Anzahl() const override { return m.list2Anzahl(); }
    std::string list2Zeile(int row) const override { return m.list2Zeile(row); }
    void list2Markieren(int row) override { m.list2Markieren(row); }
    void setLabel6(const std::string& t) override { m.setLabel6(t); }
    void setLabel7(const std::string& t) override { m.setLabel7(t); }
    void setText1(const std::string& t) override {
        if (t == m.text1) return;
        m.text1 = t;
        if (aenderung) aenderung(t);
    }

    std::string list1Zeile(int row) const override {
        return row >= 0 && row < m.list1Anzahl() ? m.list1[static_cast<std::size_t>(row)] : "";
    }
    void list1Auswaehlen(int row) override { m.list1Index = row; }
    void list1Entfernen(int row) override {
        m.list1.erase(m.list1.begin() + row);
        m.list1Index = std::min(row, m.list1Anzahl() - 1);
    }
    int list2Aktuell() const override { return list2Index; }
    bool list2AktuellMarkiert() const override {
        return list2Index >= 0 && m.list2Markiert[static_cast<std::size_t>(list2Index)];
    }
    std::string text1() const override { return m.text1; }
    void setText2(const std::string& t) override { text2 = t; }
    void setText3(const std::string& t) override { text3 = t; }
    void setLabel1(const std::string& t) override { label1 = t; }
    std::string label6() const override { return m.label6; }
    void setStatus(const std::string& t) override { status = t; }
    void setCommand6Farbe(std::uint32_t f) override { command6 = f; }
    void setAdjuvantien(const search::PanelFarben& f) override { panel = f; }
    void mengenfeldFokus() override { ++fokus; }
    void setBusy(bool) override {}
    void zeigen() override { sichtbar = true; }
    void verbergen() override { sichtbar = false; }
    void suchfensterVerbergen() override {}
    void suchmaskeZeigen(const search::PanelFarben&) override {}
    void suchfeld1Leeren() override {}
    void karteZeigen(bool archiv) override { karte = archiv ? "archiv" : "vollinfo"; }

    MemoryComposer m;
    std::function<void(const std::string&)> aenderung;
    int list2Index = -1;
    std::string text2, text3, label1, status, karte;
    std::uint32_t command6 = 0;
    search::PanelFarben panel{};
    int fokus = 0;
    bool sichtbar = false;
};

class Schritte : public recipe::RezeptmaskenSchritte {
  public:
    void kartenKnoepfeBeschriften() override { ++knopfTexte; }
    int knopfTexte = 0;
};

struct ComposerTest : test::RezeptFixture, ArtWechsel {
    FakeMaske view;
    Schritte screens;
    search::KeineKarte karte;

    ComposerTest() {
        db.DATEINAMEN_SETZEN();
        common.DATUM_WAEHRUNG_SETZEN();
        db.DATEIPFADE_SETZEN();
        view.aenderung = [this](const std::string& t) { maske().mengeGeaendert(t); };
    }

    void artOeffnen(std::int16_t dbArt) override {
        db.DB_ART = dbArt;
        db.DATEIPFADE_SETZEN();
        records().INDEX_LESEN();
    }

    Rezeptmaske maske() {
        return Rezeptmaske(
            {r, s, lines, common, db, records(), options, screens, karte, *this, nullptr, "T"},
            view);
    }

    // Saves a drug record under its names and reloads the index.
    void speichern(const std::string& name1, const std::string& name3 = "",
                   const std::string& feld5 = "") {
        db.datensatzkarte.feldSetzen(1, name1);
        db.datensatzkarte.feldSetzen(3, name3);
        db.datensatzkarte.feldSetzen(5, feld5);
        db.SCHREIBSCHUTZ = 0;
        db.SUCH_NAME = name1;
        test::createDatabase(db.DATEN_DATEI, db.INDEX_DATEI);
        auto rec = records();
        rec.SPEICHERPLATZ_FINDEN();
        rec.INDEX_LESEN();
        db.setzeAenderungen(0, 0);
    }

    // The list shown as "&Bearbeiten" shows it.
    void oeffnen() { ASSERT_TRUE(maske().BEARBEITEN()); }
    // A row of the list chosen by a click, as the window reports it.
    void zeileKlicken(int row) {
        view.m.list1Index = row;
        maske().zeileGewaehlt();
    }
    std::vector<std::string> namen() const {
        std::vector<std::string> out;
        for (int i = 1; i <= s.MERKLISTE_ANZAHL; ++i)
            out.push_back(store::trimBlanks(name1(i)));
        return out;
    }
};

} // namespace

TEST_F(ComposerTest, DuplicateTest) {
    struct Fall {
        const char* name;
        std::int16_t mitListe;
        std::int16_t ohneListe;
    };
    const Fall faelle[] = {
        {"Arnika", 1, 0},         // field 1
        {"Arnica montana", 1, 0}, // trimmed field 3 alone
        {"*Arnika", 1, 0},        // a deleted record's name, refused only beside entries
        {"ARNIKA", 0, 0},         // exact: another case is taken
        {"Kamille", 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(DOPPELTEST(s, f.name), f.ohneListe);
    }
    eintrag("Arnika   ", "  Arnica montana  ");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(DOPPELTEST(s, f.name), f.mitListe);
    }
}

TEST_F(ComposerTest, AmountBoxTakesDigitsPointAndCommaAndKeepsWithin9999) {
    // Typing "12,5a": the comma becomes a point, the letter is dropped with a beep.
    std::string getippt;
    for (char c : std::string("12,5a")) {
        std::int16_t key = static_cast<unsigned char>(c);
        mengenTaste(common, key, getippt, getippt.size(), getippt.size());
        if (key != 0) getippt += static_cast<char>(key);
    }
    EXPECT_EQ(getippt, "12.5");
    EXPECT_EQ(services.beeps, 1);
    struct Fall {
        const char* text;
        Menge menge;
    };
    for (const Fall& f : {Fall{"12.5", 125000}, Fall{"123456", kMengeMax}, Fall{"-50", 500000},
                          Fall{"-20000", kMengeMax}, Fall{"", 0}, Fall{".", 0}, Fall{"7x", 70000},
                          Fall{"9999.5", 99995000}, Fall{"10000", kMengeMax}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(mengeAusFeld(f.text), f.menge);
    }
    // Typed into the box of the selected entry: the amount, the line and the sum follow.
    eintrag("Arnika");
    eintrag("Kamille");
    oeffnen();
    view.setText1("12.5");
    EXPECT_EQ(menge(1), 125000);
    EXPECT_EQ(view.m.list1[0].substr(0, 11), "  12.5     ");
    EXPECT_EQ(r.MENGE_SUMME, 125000);
}

TEST_F(ComposerTest, AmountBoxRefusesAThirdDecimal) {
    // The box's text, the selection the key replaces (the cursor where both are equal), the
    // key, and whether the key is taken.
    struct Fall {
        const char* text;
        std::size_t von, bis;
        char taste;
        bool genommen;
    };
    const Fall faelle[] = {
        {"0.12", 4, 4, '5', false}, {"0.1", 3, 3, '2', true},  {"12.34", 0, 0, '1', true},
        {"1234", 1, 1, '.', false}, {"1234", 2, 2, ',', true}, {"1234", 1, 1, ',', false},
        {"0.12", 3, 4, '5', true},  {"0.12", 0, 4, '7', true}, {"0.12", 4, 4, '\b', true},
        {"5.", 2, 2, '2', true},    {"0.12", 0, 0, '3', true}, {"0.12", 9, 9, '5', false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " " + f.taste);
        const int beeps = services.beeps;
        std::int16_t key = f.taste;
        mengenTaste(common, key, f.text, f.von, f.bis);
        EXPECT_EQ(key != 0, f.genommen);
        EXPECT_EQ(services.beeps - beeps, f.genommen ? 0 : 1);
    }
}

// A paste or a drop into the amount box: at the boundaries of its length, its decimals and its
// characters; an amount of an older file keeps the places it has.
TEST(Mengeneinfuegung, TakesWhatTheKeysCouldTypeUpToTheBoundaries) {
    const struct {
        const char* text;
        const char* bisher;
        std::optional<std::string> ergebnis;
    } faelle[] = {
        {"123456", "", "123456"},      // six characters: the most the box holds
        {"1234567", "", std::nullopt}, // seven
        {"12,5", "", "12.5"},          // the comma becomes the point
        {"1.25", "", "1.25"},          // two decimals
        {"1.255", "", std::nullopt},   // three
        {"1.255", "0.125", "1.255"},   // three, where the amount already had three
        {"1.2555", "0.125", std::nullopt},
        {"12a", "", std::nullopt}, // a character no key may type
        {"-5", "", std::nullopt},
        {"", "7", ""}, // the box emptied
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " over " + f.bisher);
        EXPECT_EQ(mengenEinfuegung(f.text, f.bisher), f.ergebnis);
    }
}

TEST_F(ComposerTest, ARowChosenShowsItsOwnAmountInTheBox) {
    eintrag("Arnika");
    eintrag("Birke");
    eintrag("Kamille", "", ".5");
    oeffnen();
    maske().mengenfeldBetreten();
    view.setText1("12"); // typed for Arnika
    maske().mengenfeldVerlassen();
    zeileKlicken(1); // Birke: the box and the counter show it, typing gives its amount
    EXPECT_EQ(view.m.text1, "");
    EXPECT_EQ(view.m.label7, "2 von 3");
    view.setText1(view.m.text1 + "5");
    EXPECT_EQ(menge(1), 120000);
    EXPECT_EQ(menge(2), 50000);
    zeileKlicken(2);
    EXPECT_EQ(view.m.text1, "0.5");
    EXPECT_EQ(view.m.label7, "3 von 3");
    zeileKlicken(0);
    EXPECT_EQ(view.m.text1, "12");
    EXPECT_EQ(r.MENGE_SUMME, 175000);
}

TEST_F(ComposerTest, AfterF4TheBoxShowsTheAmountOfTheRowSelectedInTheNewList) {
    eintrag("A", "", "1");
    eintrag("A", "", "2");
    eintrag("B", "", "3");
    oeffnen();
    zeileKlicken(2);
    maske().tasteMengenfeld(MengenTaste::F4);
    EXPECT_EQ(namen(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(view.m.list1Index, 1);
    EXPECT_EQ(view.m.text1, "3");
    EXPECT_EQ(view.m.label7, "2 von 2");
    EXPECT_EQ(menge(2), 30000);
}

TEST_F(ComposerTest, KeysMoveTheSelectionWithinTheList) {
    for (const char* n : {"A", "B", "C"})
        eintrag(n, "", "1");
    oeffnen();
    EXPECT_EQ(view.m.list1Index, 0);
    EXPECT_EQ(view.text2, " " + store::padRight("A", 32));
    maske().tasteMengenfeld(MengenTaste::Hoch);
    EXPECT_EQ(view.m.list1Index, 0);
    maske().tasteMengenfeld(MengenTaste::Runter);
    maske().tasteMengenfeld(MengenTaste::Enter);
    EXPECT_EQ(view.m.list1Index, 2);
    EXPECT_EQ(view.m.label7, "3 von 3");
    maske().tasteMengenfeld(MengenTaste::Runter);
    EXPECT_EQ(view.m.list1Index, 2);
    maske().tasteMengenfeld(MengenTaste::Hoch);
    EXPECT_EQ(view.m.list1Index, 1);
    EXPECT_EQ(r.AKT_EINTRAG, 2);
    Menge summe = 30000;
    EXPECT_EQ(view.label1, " " + MENGE_TEXT(summe));
}

TEST_F(ComposerTest, F4RemovesEverySecondNameOfARunPerPress) {
    for (const char* n : {"A", "A", "A", "B"})
        eintrag(n);
    oeffnen();
    maske().tasteMengenfeld(MengenTaste::F4);
    EXPECT_EQ(namen(), (std::vector<std::string>{"A", "A", "B"}));
    EXPECT_EQ(view.m.list1Anzahl(), 3);
    maske().tasteMengenfeld(MengenTaste::F4);
    EXPECT_EQ(namen(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(view.m.list1Anzahl(), 2);
}

TEST_F(ComposerTest, F5DeletesAndSelectsTheEntryThatMovedUpOrTheOneBefore) {
    eintrag("Arnika", "", "5");
    oeffnen();
    maske().tasteMengenfeld(MengenTaste::F5);
    EXPECT_EQ(namen(), (std::vector<std::string>{"Arnika"}));
    EXPECT_EQ(view.m.list1Anzahl(), 1);

    for (const char* n : {"Birke", "Kamille", "Salbei"})
        eintrag(n, "", "1");
    oeffnen();
    view.m.list1Index = 1; // Birke
    maske().tasteMengenfeld(MengenTaste::F5);
    EXPECT_EQ(namen(), (std::vector<std::string>{"Arnika", "Kamille", "Salbei"}));
    EXPECT_EQ(view.m.list1Index, 1);
    EXPECT_EQ(view.text2, " " + store::padRight("Kamille", 32));
    view.m.list1Index = 2; // the last
    maske().tasteMengenfeld(MengenTaste::F5);
    EXPECT_EQ(namen(), (std::vector<std::string>{"Arnika", "Kamille"}));
    EXPECT_EQ(view.m.list1Index, 1);
    EXPECT_EQ(r.MENGE_SUMME, 60000);
}

TEST_F(ComposerTest, DeleteQuestionNamesTheEntryBySetAndLanguage) {
    struct Fall {
        std::int16_t tcm, familie, sprache;
        const char* name; // the name asked about
    };
    const Fall faelle[] = {
        {0, 0, 0, "Arnika"}, // PHYTO
        {0, 0, 1, "Arnica"}, // PHYTO, Latin first
        {0, 1, 0, "Arnica"}, // HOM
        {1, 0, 0, "Arnika"}, // AYURVEDA
        {1, 1, 0, "Arnica"}, // TCM: the other name than the list line shows
        {1, 1, 1, "Arnika"},
    };
    eintrag("Arnika", "Arnica");
    eintrag("Birke", "Betula");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name + std::to_string(f.tcm) + std::to_string(f.familie));
        db.TCM_OPTION = f.tcm;
        db.DB_FAMILIE = f.familie;
        options.SPRACHE_DROGEN = options.SPRACHE_HOM = f.sprache;
        view.m.list1 = {"a", "b"};
        view.m.list1Index = 0;
        services.answers = {store::kNo};
        maske().loeschen();
        EXPECT_EQ(services.messages.back().text,
                  std::string("Möchten Sie ") + f.name + " aus der Liste löschen?");
        EXPECT_EQ(services.messages.back().style, store::kStyleQuestionNo);
        EXPECT_EQ(s.MERKLISTE_ANZAHL, 2);
    }
}

TEST_F(ComposerTest, TheLastEntryIsNotDeleted) {
    eintrag("Arnika");
    oeffnen();
    maske().loeschen();
    EXPECT_EQ(services.texts(), std::vector<std::string>{
                                    "Als letzter Listeneintrag kann Arnika nicht gelöscht werden"});
    EXPECT_EQ(services.messages.back().style, store::kStyleWarning);
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 1);
    EXPECT_FALSE(common.beschaeftigt());
}

TEST_F(ComposerTest, ArchivingARecipeListIsRefused) {
    db.DB_ART = store::kRezepturen;
    eintrag("Rezeptur 1");
    oeffnen();
    maske().archivieren();
    EXPECT_EQ(view.status, kArchivAbgelehnt);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file(kRezeptUse)));
    EXPECT_FALSE(std::filesystem::exists(dir.file(kRezeptSum)));
    EXPECT_TRUE(view.karte.empty());
    EXPECT_EQ(screens.knopfTexte, 0);
    // Its hover text keeps the refusal standing until the mouse moves over a neutral area.
    options.HILFE_ANZEIGEN = 1;
    EXPECT_EQ(maske().hoverText(MaskenSteuer::Command4), kArchivAbgelehnt);
    maske().mausNeutral(true);
    EXPECT_EQ(maske().hoverText(MaskenSteuer::Command4),
              "Rezeptur formatieren und in Rezepturmaske einfügen");
}

TEST_F(ComposerTest, ArchivingADrugListOpensTheNewRecipe) {
    eintrag("Arnika", "Arnica", "10");
    eintrag("Birke", "Betula", "20");
    oeffnen();
    maske().archivieren();
    EXPECT_EQ(db.DB_ART, store::kRezepturen);
    EXPECT_EQ(db.NEUER_SATZ, 1);
    EXPECT_EQ(db.VON_LISTE, 0);
    EXPECT_EQ(view.karte, "archiv");
    EXPECT_EQ(screens.knopfTexte, 1); // the card's bars for the new recipe
    EXPECT_TRUE(std::filesystem::exists(dir.file(kRezeptUse)));
    EXPECT_NE(card.form3[18].find("M.f.spec."), std::string::npos);
    EXPECT_NE(card.form3[8].find("Arnica"), std::string::npos);
}

TEST_F(ComposerTest, FullRecordLooksTheExactNameUpFirst) {
    speichern("Arnika comp.", "Arnica comp.");
    speichern("Arnika", "Arnica");
    auto rec = records();
    EXPECT_TRUE(satzFinden(db, rec, "arnika"));
    EXPECT_EQ(db.SATZ_NR, 3);
    EXPECT_TRUE(satzFinden(db, rec, "Arn")); // no exact name: the prefix pass
    EXPECT_EQ(db.SATZ_NR, 2);
    EXPECT_TRUE(satzFinden(db, rec, "ARNICA"));
    EXPECT_EQ(db.SATZ_NR, 3);
    EXPECT_FALSE(satzFinden(db, rec, "Kamille"));

    // PHYTO drugs are looked up without "+", "#" and "'"; the AYURVEDA set keeps them.
    EXPECT_EQ(vollinfoName(" Arnika+#' ", db), "Arnika");
    db.TCM_OPTION = 1;
    EXPECT_EQ(vollinfoName("Arnika+#'", db), "Arnika+#'");
    db.TCM_OPTION = 0;

    eintrag("Arnika+#'", "Arnica");
    oeffnen();
    r.ZeigVol = 1;
    maske().vollinformation();
    EXPECT_EQ(db.SUCH_NAME, "ARNIKA");
    EXPECT_EQ(db.SATZ_NR, 3);
    EXPECT_EQ(db.VON_LISTE, 1);
    EXPECT_EQ(view.karte, "vollinfo");
    EXPECT_EQ(screens.knopfTexte, 1);
    EXPECT_TRUE(services.messages.empty());

    // A name the database does not hold: the message, no card.
    view.m.list2Leeren();
    view.m.list2Hinzufuegen("Kamille");
    view.list2Index = 0;
    r.ZeigVol = 2;
    view.karte.clear();
    maske().vollinformation();
    EXPECT_EQ(services.texts(), std::vector<std::string>{kNichtGefunden});
    EXPECT_EQ(db.VON_LISTE, 0);
    EXPECT_TRUE(view.karte.empty());
    EXPECT_EQ(screens.knopfTexte, 1);
}

// "&Vollinformation" reads a record onto the card only when a name was chosen: without one it
// asks nothing about the card's edits and the card keeps them (VON_LISTE is 1 all the same).
// With a name, the save question comes first.
TEST_F(ComposerTest, FullRecordWithoutAChosenNameLeavesTheEditedCardUnasked) {
    speichern("Arnika", "Arnica");
    eintrag("Arnika", "Arnica");
    oeffnen();
    struct Fall {
        const char* was;
        std::int16_t zeigVol;
        int list2Aktuell;
        std::vector<std::string> list2;
    };
    const Fall faelle[] = {
        {"no row of the left list", 1, -1, {}},
        {"no current row of the right list", 2, -1, {"Arnika"}},
        {"a blank row of the right list", 2, 0, {"   "}},
        {"a PHYTO drug name of marks only", 2, 0, {"+ # '"}},
    };
    const auto bearbeitet = [this] {
        db.datensatzkarte.feldSetzen(7, "GEAENDERT");
        db.TEXT_GEAENDERT = 1;
        services.messages.clear();
        services.answers = {store::kYes};
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        view.m.list1Index = -1;
        view.m.list2Leeren();
        for (const std::string& zeile : f.list2)
            view.m.list2Hinzufuegen(zeile);
        view.list2Index = f.list2Aktuell;
        r.ZeigVol = f.zeigVol;
        db.VON_LISTE = 0;
        bearbeitet();
        maske().vollinformation();
        EXPECT_EQ(services.texts(), std::vector<std::string>{});
        EXPECT_EQ(db.TEXT_GEAENDERT, 1);
        EXPECT_EQ(db.datensatzkarte.feld(7), "GEAENDERT");
        EXPECT_TRUE(view.karte.empty());
        EXPECT_EQ(db.VON_LISTE, 1);
        EXPECT_EQ(r.HINWEIS_HALTEN, 1);
        EXPECT_FALSE(common.beschaeftigt());
    }

    // The row chosen: the edits are offered before the record is read.
    view.m.list1Index = 0;
    r.ZeigVol = 1;
    bearbeitet();
    maske().vollinformation();
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.front().text, "Text wurde geändert - Änderungen speichern?");
    EXPECT_EQ(view.karte, "vollinfo");
}

// The list screen fills the record card: its question is that card's, whichever card is in use;
// an archived recipe, in no file yet, asks before it is left; no disease is read onto the card.
TEST_F(ComposerTest, TheListScreenWorksOnTheRecordCard) {
    speichern("Arnika", "Arnica");
    eintrag("Arnika", "Arnica", "10");
    oeffnen();
    db.datensatzkarte.feldSetzen(7, "GEAENDERT");
    db.TEXT_GEAENDERT = 1;
    db.setKarteInGebrauch(true); // a disease looked up from the patient card since
    services.messages.clear();
    services.answers = {store::kNo};
    view.m.list1Index = 0;
    r.ZeigVol = 1;
    maske().vollinformation();
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.front().text, "Text wurde geändert - Änderungen speichern?");
    EXPECT_EQ(view.karte, "vollinfo");

    maske().archivieren();
    ASSERT_EQ(view.karte, "archiv");
    services.messages.clear();
    services.answers = {store::kNo};
    auto rec = records();
    EXPECT_EQ(rec.SPEICHERN_FRAGE(), store::Speicherantwort::Behalten);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Die Komplexbezeichnung fehlt - die Karte kann nicht "
                                         "gespeichert werden. Ihre Eingaben verwerfen?");

    db.DB_ART = store::kKrankheiten;
    const std::string vorher = db.datensatzkarte.feld(1);
    EXPECT_FALSE(satzFinden(db, rec, "Arnika"));
    EXPECT_EQ(db.datensatzkarte.feld(1), vorher);
}

TEST_F(ComposerTest, AddFromTheRightList) {
    speichern("Arnika comp.", "Arnica comp.", "V-P+K-");
    speichern("Arnika", "Arnica", "V+P-K+");
    eintrag("Birke", "Betula", "5");
    oeffnen();
    maske().ergaenzen();
    ASSERT_EQ(view.m.list2, (std::vector<std::string>{store::padRight("Arnika", 32),
                                                      store::padRight("Arnika comp.", 32)}));
    view.list2Index = 0;
    maske().tasteList2(MengenTaste::Enter);
    ASSERT_EQ(s.MERKLISTE_ANZAHL, 2);
    EXPECT_EQ(name1(2), "Arnika");
    EXPECT_EQ(s.LISTE_NAME3[2], "Arnica");
    EXPECT_EQ(s.LISTE_ENERGETIK[2], "V+P-K+");
    EXPECT_EQ(view.m.list1.back(), std::string(kNullSpalte) + store::padRight("Arnika", 32));
    EXPECT_EQ(view.m.list1Index, 1);
    EXPECT_EQ(view.m.label7, "2 von 2");
    EXPECT_EQ(view.status, kUebernommen);

    // Once more: refused with a beep, and the hint stands over the right list.
    maske().list2Doppelklick();
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 2);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(maske().hoverText(MaskenSteuer::List2), kNameVorhanden);

    // A name the open database does not hold adds nothing.
    view.m.list2Hinzufuegen("Unbekannt");
    view.list2Index = 2;
    maske().tasteList2(MengenTaste::Enter);
    EXPECT_EQ(s.MERKLISTE_ANZAHL, 2);
    EXPECT_EQ(view.m.list1Anzahl(), 2);
    EXPECT_EQ(view.status, kNameFehlt);
    EXPECT_EQ(services.beeps, 2);
    EXPECT_FALSE(common.beschaeftigt());
}

TEST_F(ComposerTest, OpeningAndTheExtendSwitch) {
    EXPECT_FALSE(maske().BEARBEITEN()); // an empty list stays closed
    EXPECT_EQ(s.HINWEIS_HALTEN, 1);
    EXPECT_FALSE(view.sichtbar);
    maske().adjuvantien(); // stays off on an empty list
    EXPECT_EQ(s.LISTE_ERGAENZEN, 0);

    eintrag("Birke", "", ".5");
    eintrag("Arnika");
    oeffnen();
    EXPECT_TRUE(view.sichtbar);
    EXPECT_EQ(view.m.list1Index, 0);
    EXPECT_EQ(view.m.label6, "");
    EXPECT_EQ(view.command6, kVollinfoGrau);
    EXPECT_EQ(view.m.text1, "0"); // Arnika's amount, emptied as the box takes the focus
    maske().mengenfeldBetreten();
    EXPECT_EQ(view.m.text1, "");
    EXPECT_EQ(view.command6, kVollinfoGruen);
    EXPECT_EQ(view.panel, search::panelFarben(false));
    view.m.list1Index = 1;
    maske().zeileGewaehlt();
    maske().mengenfeldVerlassen();
    EXPECT_EQ(view.m.text1, "0.5");
    maske().adjuvantien();
    EXPECT_EQ(s.LISTE_ERGAENZEN, 1);
    EXPECT_EQ(view.panel, search::panelFarben(true));
    maske().adjuvantien();
    EXPECT_EQ(s.LISTE_ERGAENZEN, 0);
}
