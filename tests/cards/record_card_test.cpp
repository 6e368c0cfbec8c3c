// The record card's rules: the row zoom, the resize rule of both pages, the length counter and
// the status texts of page 2, the note-list colours, the close steps against recording windows,
// and the complex test's re-lay over a quick search.
#include "cards/card_protocol.hpp"
#include "cards/record_card.hpp"
#include "store/text.hpp"
#include "support/search_fixture.hpp"
#include "support/store_access.hpp"
#include "support/window_layout_fixture.hpp"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <set>

using namespace velorin;
using store::Karte;

namespace {

TEST(RecordCardZoom, RowZoomByHeightAndDivisor) {
    struct Fall {
        float hoehe;
        float k17, k27;
    };
    // At 28274 twips q is about pi, where the formula gives about 1818: the zoom is q.
    const Fall faelle[] = {{9000, 1, 1},
                           {10710, 1.20102f, 1.19694f},
                           {12000, 1.35074f, 1.34430f},
                           {13500, 1.52391f, 1.51505f},
                           {18000, 2.04484f, 2.02823f},
                           {28274, 28274.0f / 9000, 28274.0f / 9000},
                           {28400, 1, 1}}; // past pi the result falls below 1
    for (const Fall& f : faelle) {
        EXPECT_NEAR(cards::ZOOM_FAKTOR_RECHNEN(f.hoehe, 9000, 0), f.k17, 1e-4) << f.hoehe;
        EXPECT_NEAR(cards::ZOOM_FAKTOR_RECHNEN(f.hoehe, 9000, 1), f.k27, 1e-4) << f.hoehe;
    }
}

// Both pages over windows in memory; each resize runs its page's rule, page `aktiv` being the
// active window.
struct SeitenGroesse : test::LayoutFixture {
    std::optional<layout::Fenster> aktiv = layout::Fenster::KarteSeite1; // none: neither page

    SeitenGroesse() {
        fenster.handler = [this](layout::Fenster n) {
            if (n == layout::Fenster::KarteSeite1)
                cards::SEITEN_GROESSEN_REGEL(Karte::Seite1, n == aktiv, state, fenster, options,
                                             common, db);
            else if (n == layout::Fenster::KarteSeite2)
                cards::SEITEN_GROESSEN_REGEL(Karte::Seite2, n == aktiv, state, fenster, options,
                                             common, db);
            else
                layout().GROESSEN_REGEL(n);
        };
        for (auto n : {layout::Fenster::KarteSeite1, layout::Fenster::KarteSeite2})
            fenster.groesse(n, 11970, 9000);
    }

    // The user drags a page to a size.
    void ziehen(layout::Fenster n, float breite, float hoehe) {
        fenster.groesse(n, breite, hoehe);
        fenster.handler(n);
    }
    layout::Rechteck platz(layout::Fenster n) const { return fenster[n].platz; }
    bool fett(layout::Fenster n, const char* box) const { return fenster[n].schrift.at(box).fett; }
};

TEST_F(SeitenGroesse, TooSmallGrowsToTheStandardAndCountsAsNotEnlarged) {
    state.FENSTER_GEDEHNT = 1;
    ziehen(layout::Fenster::KarteSeite1, 11000, 8000);
    EXPECT_EQ(platz(layout::Fenster::KarteSeite1).breite, 11970);
    EXPECT_EQ(platz(layout::Fenster::KarteSeite1).hoehe, 9000);
    EXPECT_EQ(state.FENSTER_GEDEHNT, 0);
    EXPECT_EQ(state.ZOOM_FAKTOR, 1);
}

TEST_F(SeitenGroesse, WiderOnlyKeepsTheFlagAndTheZoomOne) {
    for (std::int16_t vorher : {0, 1}) {
        state.FENSTER_GEDEHNT = vorher;
        state.ZOOM_FAKTOR = 1.5f;
        ziehen(layout::Fenster::KarteSeite1, 12000, 9000);
        EXPECT_EQ(state.USER_BREITE_FORM[3], 12000);
        EXPECT_EQ(state.ZOOM_FAKTOR, 1);
        EXPECT_EQ(state.FENSTER_GEDEHNT, vorher);
    }
}

TEST_F(SeitenGroesse, BoldStepOfTheCourierBoxesOnly) {
    fenster[layout::Fenster::KarteSeite1].schrift["RichTextBox(5)"] = {layout::kFixedsys, 9, false};
    struct Fall {
        float breite, hoehe;
        bool fett;
    };
    for (const Fall& f : {Fall{14771, 10711, true}, Fall{14770, 10711, false},
                          Fall{14771, 10710, false}, Fall{14771, 10711, true}}) {
        ziehen(layout::Fenster::KarteSeite1, f.breite, f.hoehe);
        EXPECT_EQ(fett(layout::Fenster::KarteSeite1, "RichTextBox(1)"), f.fett)
            << f.breite << " x " << f.hoehe;
        EXPECT_EQ(fett(layout::Fenster::KarteSeite1, "RichTextBox(25)"), f.fett);
        EXPECT_FALSE(
            fett(layout::Fenster::KarteSeite1, "RichTextBox(5)")); // the fixed font stays as it is
    }
    EXPECT_EQ(state.FENSTER_GEDEHNT, 1);
    EXPECT_NEAR(state.ZOOM_FAKTOR, cards::ZOOM_FAKTOR_RECHNEN(10711, 9000, 0), 1e-6);
}

TEST_F(SeitenGroesse, TheActivePageGivesTheOtherItsSize) {
    ziehen(layout::Fenster::KarteSeite1, 14000, 12000);
    EXPECT_EQ(platz(layout::Fenster::KarteSeite2).breite, 14000);
    EXPECT_EQ(platz(layout::Fenster::KarteSeite2).hoehe, 12000);

    // Page 2 active: page 1 follows, and its row zoom follows its new height (the last case
    // is 1000 x 800 pixels).
    aktiv = layout::Fenster::KarteSeite2;
    struct Fall {
        float breite, hoehe, zoom;
    };
    for (const Fall& f : {Fall{13000, 10000, 1.11803f}, Fall{15000, 12000, 1.35074f}}) {
        ziehen(layout::Fenster::KarteSeite2, f.breite, f.hoehe);
        EXPECT_EQ(platz(layout::Fenster::KarteSeite1).breite, f.breite);
        EXPECT_EQ(platz(layout::Fenster::KarteSeite1).hoehe, f.hoehe);
        EXPECT_EQ(state.USER_HOEHE_FORM[4], f.hoehe);
        EXPECT_NEAR(state.ZOOM_FAKTOR, f.zoom, 1e-4) << f.hoehe;
    }

    // A minimised page is not followed; nor does an inactive page lead.
    aktiv = layout::Fenster::KarteSeite1;
    fenster[layout::Fenster::KarteSeite2].zustand = layout::Zustand::Minimiert;
    ziehen(layout::Fenster::KarteSeite1, 12500, 9500);
    EXPECT_EQ(platz(layout::Fenster::KarteSeite2).breite, 15000);
    fenster[layout::Fenster::KarteSeite2].zustand = layout::Zustand::Normal;
    aktiv = std::nullopt;
    ziehen(layout::Fenster::KarteSeite1, 12600, 9600);
    EXPECT_EQ(platz(layout::Fenster::KarteSeite2).breite, 15000);
}

TEST(RecordCardPage2, LengthCounterOfTheLongText) {
    struct Fall {
        long n;
        cards::ZaehlerAnzeige anzeige;
    };
    const Fall faelle[] = {{25255, {}},
                           {25256, {"Noch Platz für 5000 Zeichen", true}},
                           {25300, {}},
                           {25756, {}},
                           {25757, {"Noch Platz für  4499 Zeichen", false}},
                           {30255, {"Noch Platz für  1 Zeichen", false}},
                           {30256, {"Maximale Textlänge erreicht!", false}}};
    for (const Fall& f : faelle)
        EXPECT_EQ(cards::LAENGEN_ZAEHLER(f.n), f.anzeige) << f.n;
}

TEST(RecordCardPage2, StatusTextsAndNoteListColours) {
    EXPECT_EQ(cards::ueberarbeitetText("31.12.11 VELOR-HP"), "Text überarbeitet am 31.12.11");
    EXPECT_EQ(cards::textLaengeText(0), "Die Textlänge beträgt 0 Zeichen");
    EXPECT_EQ(cards::merkFarben(1), (cards::MerkFarben{0x808000, 0x000000, 0xC0FFC0}));
    EXPECT_EQ(cards::merkFarben(0), (cards::MerkFarben{0x000000, 0x0000C0, 0xC0C0FF}));
}

// The windows as the close steps see them: what is visible, and a log of what they do. A
// question asked on the way is logged where it came.
class RecordingCardWindows : public test::Protokoll {
  public:
    explicit RecordingCardWindows(test::RecordingServices& services) : services(services) {}

    void verbergen(cards::Fenster f) override {
        notieren("verbergen " + std::to_string(int(f)));
        offen.erase(int(f));
    }
    void pickerEintragLeeren() override { notieren("Form2.Text1 leer"); }
    void NULLSPRECH(store::Karte k) override { notieren("NULLSPRECH " + std::to_string(int(k))); }
    void seitenfotoVerbergen(Karte s) override { notieren("FOTO_AUS " + nr(s)); }
    void text27Verbergen() override { notieren("Text27 verbergen"); }
    void farbeZurueck(Karte s) override { notieren("FARBE_ZURUECK " + nr(s)); }
    void fotoKnopfSchwarz(Karte s) override { notieren("Fotoknopf schwarz " + nr(s)); }
    void hauptfensterZeigen() override {
        notieren("Form1 zeigen");
        offen.insert(1);
    }

  private:
    static std::string nr(Karte s) { return std::to_string(static_cast<int>(s)); }
    void notieren(const std::string& was) {
        for (; gefragt < services.messages.size(); ++gefragt)
            log.push_back("Frage: " + services.messages[gefragt].text);
        log.push_back(was);
    }
    test::RecordingServices& services;
    std::size_t gefragt = 0;
};

struct Schliessen : test::RecordFixture {
    search::SearchState suche;
    RecordingCardWindows fenster{services};

    Schliessen() {
        save("Kamille");
        db.datensatzkarte.feldSetzen(1, "Kamille");
        db.TEXT_GEAENDERT = 1;
        db.FOKUS_ZURUECK = store::Karte::Seite1;
        suche.LISTE_ERGAENZEN = 1;
        services.answers = {store::kNo};
    }
};

TEST_F(Schliessen, StepsInTheirOrderByPageAndMode) {
    const std::string frage = "Frage: Text wurde geändert - Änderungen speichern?";
    struct Fall {
        Karte seite;
        std::int16_t suchModus, vonKartei, vonListe;
        std::vector<std::string> log;
    };
    const std::vector<Fall> faelle = {
        {Karte::Seite1,
         0,
         0,
         0,
         {frage, "Form2.Text1 leer", "verbergen 2", "verbergen 11", "verbergen 22", "verbergen 7",
          "verbergen 5", "verbergen 6", "NULLSPRECH 3", "FOTO_AUS 4", "verbergen 4", "FOTO_AUS 3",
          "verbergen 3", "Text27 verbergen", "Fotoknopf schwarz 3", "Fotoknopf schwarz 4",
          "Form1 zeigen"}},
        // Search mode asks too; from the list screen the colours go back, page 2 first.
        {Karte::Seite1,
         1,
         0,
         1,
         {frage, "Form2.Text1 leer", "verbergen 2", "verbergen 11", "verbergen 22", "verbergen 7",
          "verbergen 5", "verbergen 6", "NULLSPRECH 3", "FOTO_AUS 4", "verbergen 4", "FOTO_AUS 3",
          "verbergen 3", "Text27 verbergen", "FARBE_ZURUECK 4", "FARBE_ZURUECK 3",
          "Fotoknopf schwarz 3", "Fotoknopf schwarz 4", "Form1 zeigen"}},
        // From the patient card: the fee window and the card index are closed as well.
        {Karte::Seite2, 1, 1, 1, {frage,
                                  "verbergen 10",
                                  "verbergen 9",
                                  "Form2.Text1 leer",
                                  "verbergen 2",
                                  "verbergen 11",
                                  "verbergen 22",
                                  "verbergen 7",
                                  "verbergen 5",
                                  "verbergen 6",
                                  "NULLSPRECH 4",
                                  "FOTO_AUS 3",
                                  "verbergen 3",
                                  "Text27 verbergen",
                                  "FOTO_AUS 4",
                                  "verbergen 4",
                                  "FARBE_ZURUECK 3",
                                  "FARBE_ZURUECK 4",
                                  "Fotoknopf schwarz 4",
                                  "Fotoknopf schwarz 3",
                                  "Form1 zeigen"}},
    };
    for (const Fall& f : faelle) {
        fenster.offen = {2, 3, 4, 5, 6, 7, 9, 10, 11, 22};
        fenster.log.clear();
        db.TEXT_GEAENDERT = 1;
        db.SUCH_MODUS = f.suchModus;
        db.VON_KARTEI = f.vonKartei;
        db.VON_LISTE = f.vonListe;
        services.answers = {store::kNo};
        cards::SCHLIESSEN(f.seite, common, db, store, suche, fenster, fenster);
        EXPECT_EQ(fenster.log, f.log);
        EXPECT_EQ(db.TEXT_GEAENDERT, 0);
        EXPECT_EQ(db.FOKUS_ZURUECK, store::Karte::Keine);
        EXPECT_EQ(db.VON_KARTEI, 0);
        EXPECT_EQ(db.VON_LISTE, 0);
        EXPECT_EQ(suche.LISTE_ERGAENZEN, 0);
        EXPECT_FALSE(common.beschaeftigt());
    }
}

TEST_F(Schliessen, PageTwoAloneLeavesText27AndBusyOnlyBeeps) {
    fenster.offen = {4};
    db.TEXT_GEAENDERT = 0;
    cards::SCHLIESSEN(Karte::Seite2, common, db, store, suche, fenster, fenster);
    EXPECT_EQ(std::count(fenster.log.begin(), fenster.log.end(), "Text27 verbergen"), 0);

    const store::BusyHold busy(common);
    fenster.log.clear();
    db.FOKUS_ZURUECK = store::Karte::Seite1;
    cards::SCHLIESSEN(Karte::Seite1, common, db, store, suche, fenster, fenster);
    EXPECT_TRUE(fenster.log.empty());
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(db.FOKUS_ZURUECK, store::Karte::Seite1);
}

// A card that notes the complex test's answer at every recipe read and each re-lay it asks for.
class RecordingCard : public store::MemoryCard {
  public:
    explicit RecordingCard(const store::Database& db) : db(db), komplex(db, masken) {}
    void MASKE_PRUF() override {
        komplex.gelesen();
        antworten.push_back(masken.KOMPLEX_SATZ);
    }
    void DATENSATZ_GEZEIGT() override {
        if (komplex.gezeigt()) neuGelegt.push_back(store::trimBlanks(db.FELD[1]));
    }
    const store::Database& db;
    cards::masks::MaskState masken;
    cards::KomplexPruefung komplex;
    std::vector<std::int16_t> antworten;
    std::vector<std::string> neuGelegt;
};

struct KomplexTest : test::SearchFixture {};

TEST_F(KomplexTest, QuickSearchTestsEveryReadAndReLaysOnlyForShownRecords) {
    openSet(0, store::kRezepturen);
    for (const char* name :
         {"Magentee", "#HO Tropfen", "Nierentee", "HOM Tee", "Hom Globuli", "Blasentee"}) {
        const bool treffer = std::string(name).ends_with("ee");
        saveRecord({{1, name}, {5, treffer ? "ein Tee" : "Tropfen"}});
    }
    RecordingCard karte(db);
    store::RecordStore laden = test::satzspeicher(common, db, karte, picker);
    search::SearchRun lauf({common, db, state}, laden, screen, hitCard, windows);
    for (int i = 1; i <= search::BEGRIFF_SLOTS; ++i)
        state.SUCH_BEGRIFF[i].clear();
    state.SUCH_BEGRIFF[1] = "tee";
    state.SCHNELLSUCHE = 1;
    state.neueSuche(clock);
    services.answers = {store::kOk};
    ASSERT_TRUE(lauf.SUCHLAUF());

    // Six reads, then the last hit read again at the end of the run.
    EXPECT_EQ(karte.antworten, (std::vector<std::int16_t>{0, 1, 0, 1, 1, 0, 0}));
    EXPECT_EQ(karte.neuGelegt, (std::vector<std::string>{"HOM Tee", "Blasentee"}));
}

// A recipe is tested by the family of the file it is read from: a TCM complex ("TC...") of the
// TCM recipes read while the setup has switched to the PHYTO/HOM family since.
TEST_F(KomplexTest, ARecipeIsTestedByTheFamilyOfItsFile) {
    db.TCM_OPTION = 1;
    openSet(1, store::kRezepturen);
    saveRecord({{1, "TC Tang"}, {5, "Dekokt"}});
    saveRecord({{1, "HOM Tee"}, {5, "Tee"}});
    db.TCM_OPTION = 0;
    db.DATEINAMEN_SETZEN();
    RecordingCard karte(db);
    store::RecordStore laden = test::satzspeicher(common, db, karte, picker);
    for (const std::int16_t satz : {2, 3}) {
        db.SATZ_NR = satz;
        ASSERT_TRUE(laden.DATENSATZ_LESEN_ZEIGEN());
    }
    EXPECT_EQ(karte.antworten, (std::vector<std::int16_t>{1, 0}));
}

} // namespace

namespace {

class RecordingPage : public cards::KartenseitenFenster {
  public:
    void merkFarbenSetzen(const cards::MerkFarben& f) override { farben.push_back(f); }
    std::vector<cards::MerkFarben> farben;
};

// After a set switch: colours back (the page's own first), the note-list colours, then the
// search words coloured again, or in search mode with the option the search run goes on.
struct UmschaltSuch : test::SearchFixture {
    RecordingCardWindows fenster{services};
    RecordingPage seite;
    settings::Options options;

    UmschaltSuch() {
        openSet(0, store::kDrogen);
        saveRecord({{1, "Kamille"}, {5, "warm"}});
        saveRecord({{1, "Salbei"}, {5, "warm, trocken"}});
        state.SUCH_BEGRIFF[1] = "WARM";
        state.SCHNELLSUCHE = 0;
        state.neueSuche(clock);
        db.SATZ_NR = 2;
        store.DATENSATZ_LESEN_ZEIGEN();
    }
};

TEST_F(UmschaltSuch, ColoursTheShownRecordAgainOrContinuesTheSearch) {
    cards::UMSCHALT_SUCH(Karte::Seite2, run, state, db, options, fenster, seite, common);
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"FARBE_ZURUECK 4", "FARBE_ZURUECK 3"}));
    EXPECT_EQ(seite.farben, std::vector<cards::MerkFarben>{cards::merkFarben(0)});
    ASSERT_FALSE(hitCard.blau().empty());
    EXPECT_EQ(hitCard.blau().front().box, 5);
    EXPECT_EQ(db.SATZ_NR, 2);

    // In search mode with TEXTSUCHE_FORTSETZEN the run goes on to the next hit, which it lists.
    db.SUCH_MODUS = 1;
    options.TEXTSUCHE_FORTSETZEN = 1;
    fenster.log.clear();
    cards::UMSCHALT_SUCH(Karte::Seite1, run, state, db, options, fenster, seite, common);
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"FARBE_ZURUECK 3", "FARBE_ZURUECK 4"}));
    EXPECT_EQ(store::trimBlanks(db.FELD[1]), "Kamille");
    EXPECT_EQ(seite.farben.back(), cards::merkFarben(1));
}

} // namespace
