// The patient prescription laid out with fixed metrics: Courier New 7 and Sans Serif 7 are
// 3.0 mm a line, Sans Serif 8 3.5 mm, Sans Serif 9 4.0 mm; the prescription from 50 mm down,
// 25 mm from the left.
#include "recipe/prescription_print.hpp"
#include "store/database.hpp"
#include "store/text.hpp"
#include "support/print_fakes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velorin;

namespace {

constexpr double kLinks = 25;

class RezeptMetrik : public test::FakePrinterService {
  public:
    store::FontMetrics fontMetrics(const store::PrintFont& font) override {
        double h = 5;
        if (font.size == 7) h = 3.0;
        if (font.name == "Sans Serif" && font.size == 8) h = 3.5;
        if (font.name == "Sans Serif" && font.size == 9) h = 4.0;
        return {h, h * 0.8};
    }
};

// The pick answers with a patient given by the test and logs what it was asked.
class Wahl : public recipe::PatientenWahl {
  public:
    store::RezeptPatient waehlen(store::BusyHold&) override {
        if (log) log->push_back("pick");
        ++gewaehlt;
        gehalten = antwort;
        return antwort;
    }
    void vergessen() override {
        ++vergessenAnzahl;
        gehalten = {};
    }
    store::RezeptPatient antwort{"Anna Muster", "Hauptstr. 1", "12345 Musterstadt"};
    store::RezeptPatient gehalten; // what the card index holds
    int gewaehlt = 0;
    int vergessenAnzahl = 0;
    std::vector<std::string>* log = nullptr;
};

struct Zeile {
    std::string text;
    double y;
    std::string schrift;
    double groesse;
};

struct Rezept : ::testing::Test {
    test::RecordCardBench bench;
    RezeptMetrik service;
    test::FakeWindows fenster;
    print::Druck druck{bench.common, service, fenster, fenster};
    Wahl wahl;

    Rezept() {
        bench.common.DATUM_HEUTE = "12.12.26";
        bench.db.DB_ART = store::kRezepturen;
        bench.options.RAND_OBEN_PATREZEPT = 50;
        bench.options.RAND_LINKS_PATREZEPT = kLinks;
        bench.options.REZEPT_RP_DATUM = 1;
        store::CardRecord& karte = bench.db.datensatzkarte;
        karte.feldSetzen(1, "Erkaeltungstee");
        karte.feldSetzen(2, "Tee");
        karte.feldSetzen(4, "Info fuer Patienten");
        karte.feldSetzen(5, "3x taeglich 1 Tasse");
        for (int k = 8; k <= 18; ++k)
            karte.feldSetzen(k, "Zeile " + std::to_string(k));
        karte.feldSetzen(8, "  Salbei 20g  "); // 9 characters trimmed
    }

    recipe::Patientenrezept rezept() {
        return {{bench.common, bench.db, bench.options}, bench.records(), druck, fenster, wahl, {}};
    }

    // The printed lines of the last document, the opening blank left out.
    std::vector<Zeile> drucken(std::int16_t mitPatname) {
        auto r = rezept();
        store::BusyHold halt(bench.common);
        r.PATREZEPT_DRUCKEN(mitPatname, halt);
        EXPECT_FALSE(service.printed.empty());
        std::vector<Zeile> out;
        if (service.printed.empty()) return out;
        for (const auto& page : service.printed.back().pages)
            for (const auto& t : page.texts)
                if (!store::trimBlanks(t.text).empty()) {
                    EXPECT_EQ(t.x, kLinks) << t.text;
                    out.push_back({t.text, t.y, t.font.name, t.font.size});
                }
        return out;
    }
};

const Zeile* finde(const std::vector<Zeile>& zeilen, const std::string& text) {
    for (const auto& z : zeilen)
        if (z.text == text) return &z;
    return nullptr;
}

TEST_F(Rezept, RecipeWithThePatientBelow) {
    const auto zeilen = drucken(1);
    EXPECT_EQ(wahl.gewaehlt, 1);
    ASSERT_EQ(zeilen.size(), 1u + 11 + 2 + 3);
    EXPECT_EQ(zeilen[0].text, "Rp." + std::string(42, ' ') + "12.12.26");
    EXPECT_EQ(zeilen[0].y, 50);
    EXPECT_EQ(zeilen[0].schrift, "Courier New");
    EXPECT_EQ(zeilen[1].text, "Salbei 20g");
    EXPECT_EQ(zeilen[1].y, 56);
    EXPECT_EQ(zeilen[11].text, "Zeile 18");
    EXPECT_EQ(zeilen[11].y, 86);
    const Zeile expected[] = {{"3x taeglich 1 Tasse", 95, "Sans Serif", 7},
                              {"Info fuer Patienten", 101.5, "Sans Serif", 8},
                              {"Anna Muster", 115.5, "Courier New", 7},
                              {"Hauptstr. 1", 118.5, "Courier New", 7},
                              {"12345 Musterstadt", 124.5, "Courier New", 7}};
    for (const Zeile& e : expected) {
        const Zeile* z = finde(zeilen, e.text);
        ASSERT_TRUE(z) << e.text;
        EXPECT_NEAR(z->y, e.y, 1e-9) << e.text;
        EXPECT_EQ(z->schrift, e.schrift) << e.text;
        EXPECT_EQ(z->groesse, e.groesse) << e.text;
    }
    // The patient is forgotten at the end.
    EXPECT_TRUE(wahl.gehalten.name.empty());
}

TEST_F(Rezept, FinishedMedicineWithThePatientAbove) {
    bench.db.DB_ART = store::kArzneimittel;
    bench.options.PATNAME_OBEN = 1;
    const auto zeilen = drucken(1);
    const Zeile expected[] = {{"Anna Muster", 50, "Sans Serif", 8},
                              {"Hauptstr. 1", 53.5, "Sans Serif", 8},
                              {"12345 Musterstadt", 60.5, "Sans Serif", 8},
                              {"Rp." + std::string(64, ' ') + "12.12.26", 74.5, "Sans Serif", 8},
                              {"Erkaeltungstee", 84.5, "Sans Serif", 7},
                              {"Tee", 90.5, "Sans Serif", 7},
                              {"3x taeglich 1 Tasse", 102.5, "Sans Serif", 7},
                              {"Info fuer Patienten", 109, "Sans Serif", 8}};
    ASSERT_EQ(zeilen.size(), std::size(expected));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(zeilen[i].text, expected[i].text);
        EXPECT_NEAR(zeilen[i].y, expected[i].y, 1e-9) << expected[i].text;
        EXPECT_EQ(zeilen[i].schrift, expected[i].schrift) << expected[i].text;
        EXPECT_EQ(zeilen[i].groesse, expected[i].groesse) << expected[i].text;
    }
}

TEST_F(Rezept, GapOfTheRpLine) {
    struct Fall {
        std::int16_t dbArt;
        std::string erste;
        std::size_t luecke;
    };
    const Fall faelle[] = {{store::kRezepturen, std::string(11, 'a'), 42},
                           {store::kRezepturen, std::string(12, 'a'), 1},
                           {store::kRezepturen, std::string(26, 'a'), 15},
                           {store::kRezepturen, "  " + std::string(40, 'a') + " ", 29},
                           {store::kArzneimittel, std::string(30, 'a'), 64}};
    for (const Fall& f : faelle) {
        bench.db.DB_ART = f.dbArt;
        bench.db.datensatzkarte.feldSetzen(8, f.erste);
        const auto zeilen = drucken(0);
        ASSERT_FALSE(zeilen.empty());
        EXPECT_EQ(zeilen[0].text, "Rp." + std::string(f.luecke, ' ') + "12.12.26") << f.erste;
    }
}

// The record card's own record decides between a finished medicine (its name and dosage form,
// the long "Rp." gap) and a recipe (its lines), whatever kind another step put in force: a
// look-up from the patient card (4), the setup dialog's mask option (0), a job. A card no step
// has bound goes by the kind in force.
TEST_F(Rezept, KindOfTheCardsOwnRecordWhateverIsInForce) {
    struct Fall {
        std::int16_t karte; // the card's own kind, 0 for a card never bound
        std::int16_t inKraft;
        bool fertigarznei;
    };
    const Fall faelle[] = {
        {store::kArzneimittel, store::kKrankheiten, true},
        {store::kArzneimittel, store::kKeineArt, true},
        {store::kArzneimittel, store::kRezepturen, true},
        {store::kArzneimittel, store::kDrogen, true},
        {store::kRezepturen, store::kArzneimittel, false},
        {store::kRezepturen, store::kKrankheiten, false},
        {store::kRezepturen, store::kKeineArt, false},
        {store::kKeineArt, store::kArzneimittel, true},
        {store::kKeineArt, store::kRezepturen, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "card " << f.karte << ", in force " << f.inKraft);
        store::CardRecord& karte = bench.db.datensatzkarte;
        store::CardRecord::Bindung b = karte.bindung();
        b.dbArt = f.karte;
        b.datenDatei = f.karte == store::kKeineArt ? "" : "/daten/DATV3.MED";
        karte.binden(b);
        bench.db.DB_ART = f.inKraft;
        const auto zeilen = drucken(0);
        ASSERT_FALSE(zeilen.empty());
        EXPECT_EQ(zeilen[0].text, "Rp." + std::string(f.fertigarznei ? 64 : 42, ' ') + "12.12.26");
        EXPECT_EQ(finde(zeilen, "Erkaeltungstee") != nullptr, f.fertigarznei);
        EXPECT_EQ(finde(zeilen, "Tee") != nullptr, f.fertigarznei);
        EXPECT_EQ(finde(zeilen, "Salbei 20g") != nullptr, !f.fertigarznei);
        EXPECT_EQ(bench.db.DB_ART, f.inKraft);
    }
}

TEST_F(Rezept, LinesWithoutEmptyOnesAndWithoutRp) {
    for (int k : {9, 10, 12, 14, 16, 17})
        bench.db.datensatzkarte.feldSetzen(k, k == 12 ? "   " : "");
    bench.options.OHNE_LEERZEILEN = 1;
    auto zeilen = drucken(0);
    // "Rp.", five recipe lines, dosage, information; no patient.
    ASSERT_EQ(zeilen.size(), 1u + 5 + 2);
    EXPECT_EQ(zeilen[5].text, "Zeile 18");
    EXPECT_NEAR(zeilen[5].y, 56 + 4 * 3.0, 1e-9);

    bench.options.OHNE_LEERZEILEN = 0;
    bench.options.REZEPT_RP_DATUM = 0;
    zeilen = drucken(0);
    ASSERT_EQ(zeilen.size(), 5u + 2);
    EXPECT_EQ(zeilen[0].text, "Salbei 20g");
    EXPECT_EQ(zeilen[0].y, 50);
    // All eleven lines take their place, the empty ones as empty lines.
    EXPECT_NEAR(finde(zeilen, "Zeile 18")->y, 50 + 10 * 3.0, 1e-9);
}

TEST_F(Rezept, PatientOnlyWhenPickedAndNeverCarriedOver) {
    bench.options.PATNAME_OBEN = 1;
    auto zeilen = drucken(1);
    EXPECT_TRUE(finde(zeilen, "Anna Muster"));
    // The next prescription without a pick has no patient, and "Rp." stands at the top.
    wahl.gehalten = {"Bert Alt", "Weg 2", "999 Ort"}; // a stale pick in the card index
    zeilen = drucken(0);
    EXPECT_EQ(wahl.gewaehlt, 1);
    EXPECT_FALSE(finde(zeilen, "Anna Muster"));
    EXPECT_FALSE(finde(zeilen, "Bert Alt"));
    EXPECT_TRUE(zeilen[0].text.starts_with("Rp."));
    EXPECT_EQ(zeilen[0].y, 50);
    // The option asks for the patient whatever the caller passes.
    bench.options.REZEPT_MIT_PATNAME = 1;
    wahl.antwort = {"Carl Neu", "", "1 Dorf"};
    zeilen = drucken(0);
    EXPECT_EQ(wahl.gewaehlt, 2);
    EXPECT_TRUE(finde(zeilen, "Carl Neu"));
}

// A patient picked whose card has neither first name nor name (a single blank) prints the block
// with its street and town, below the prescription as above it; none picked prints none.
TEST_F(Rezept, ABlankPatientNameStillPrintsTheBlockInBothLayouts) {
    for (const std::int16_t oben : {0, 1}) {
        SCOPED_TRACE(oben == 1 ? "the patient above" : "the patient below");
        bench.options.PATNAME_OBEN = oben;
        wahl.antwort = {" ", "Weg 3", "3 Ort"};
        auto zeilen = drucken(1);
        const Zeile* strasse = finde(zeilen, "Weg 3");
        ASSERT_TRUE(strasse);
        ASSERT_TRUE(finde(zeilen, "3 Ort"));
        const Zeile* rp = finde(zeilen, "Rp." + std::string(42, ' ') + "12.12.26");
        ASSERT_TRUE(rp);
        EXPECT_EQ(strasse->y < rp->y, oben == 1);
        wahl.antwort = {"", "Weg 4", "4 Ort"};
        zeilen = drucken(1);
        EXPECT_FALSE(finde(zeilen, "Weg 4"));
        EXPECT_FALSE(finde(zeilen, "4 Ort"));
    }
}

TEST_F(Rezept, OwnHeaderFirstThenThePrescription) {
    bench.options.REZEPTKOPF_EIGEN = 1;
    service.pageStarts = {0};
    auto r = rezept();
    std::int16_t mit = 0;
    store::BusyHold halt(bench.common);
    r.PATREZEPT_DRUCKEN(mit, halt);
    ASSERT_EQ(service.printed.size(), 1u);
    const auto& page = service.printed.back().pages.at(0);
    ASSERT_EQ(page.richTexts.size(), 1u);
    bool rp = false;
    for (const auto& t : page.texts)
        if (t.text.starts_with("Rp.")) rp = t.y == 50;
    EXPECT_TRUE(rp);
}

TEST_F(Rezept, CardCommand) {
    std::vector<std::string> log;
    fenster.log = &log;
    wahl.log = &log;
    auto& s = bench.services;
    // Busy, or a cross look-up on the card: a beep only.
    {
        const store::BusyHold busy(bench.common);
        EXPECT_FALSE(rezept().PATREZEPT_BEFEHL(store::Karte::Seite1));
    }
    bench.db.VON_VOLLINFO = 1;
    EXPECT_FALSE(rezept().PATREZEPT_BEFEHL(store::Karte::Seite1));
    bench.db.VON_VOLLINFO = 0;
    EXPECT_EQ(s.beeps, 2);
    EXPECT_TRUE(log.empty());

    // The question: No prints without a pick, Yes picks first.
    s.answers = {store::kNo, store::kYes};
    EXPECT_TRUE(rezept().PATREZEPT_BEFEHL(store::Karte::Seite2));
    EXPECT_EQ(bench.db.FOKUS_ZURUECK, store::Karte::Seite2);
    EXPECT_EQ(wahl.gewaehlt, 0);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].text, recipe::kPatnameFrage);
    EXPECT_EQ(s.messages[0].style, store::kStyleQuestionNo);
    log.clear();
    EXPECT_TRUE(rezept().PATREZEPT_BEFEHL(store::Karte::Seite1));
    EXPECT_EQ(wahl.gewaehlt, 1);
    EXPECT_EQ(service.printed.size(), 2u);
    EXPECT_FALSE(bench.common.beschaeftigt());
    // The pick comes before the printer choice, which names the PDF file after the patient,
    // and so before the output: no document is open while the user picks.
    EXPECT_EQ(log, (std::vector<std::string>{"pick", "choice", "hourglass", "normal"}));

    // A cancelled choice prints nothing and keeps no patient.
    fenster.answer = {false, -1};
    s.answers = {store::kYes};
    EXPECT_TRUE(rezept().PATREZEPT_BEFEHL(store::Karte::Seite1));
    EXPECT_EQ(wahl.gewaehlt, 2);
    EXPECT_EQ(service.printed.size(), 2u);
    EXPECT_TRUE(wahl.gehalten.name.empty());
    EXPECT_FALSE(bench.common.beschaeftigt());
    fenster.answer = {true, -1};

    // The option asks no question.
    bench.options.REZEPT_MIT_PATNAME = 1;
    EXPECT_TRUE(rezept().PATREZEPT_BEFEHL(store::Karte::Seite1));
    EXPECT_EQ(s.messages.size(), 3u);
    EXPECT_EQ(wahl.gewaehlt, 3);

    // A failing print is reported, leaves no document and no patient.
    service.printOk = false;
    EXPECT_TRUE(rezept().PATREZEPT_BEFEHL(store::Karte::Seite1));
    EXPECT_TRUE(s.messages.back().text.starts_with("Fehler "));
    EXPECT_FALSE(druck.printer.documentOpen());
    EXPECT_TRUE(wahl.gehalten.name.empty());
    EXPECT_FALSE(bench.common.beschaeftigt());
}

// The PDF file proposed for a prescription carries the patient picked and the remedy, so that
// neither two patients' nor one patient's two prescriptions of one day are proposed under one
// name; the name is made safe for a file. The name is proposed in the printer choice, which
// comes after the pick.
// The title names what is given, each with one blank between: a blank patient or remedy
// leaves no gap.
TEST(RezeptTitel, ABlankNameLeavesNoGap) {
    const store::CalendarDate tag{2026, 12, 12};
    const struct {
        const char* name;
        const char* mittel;
        const char* titel;
    } faelle[] = {
        {"Anna Muster", "Tee", "Rezept Anna Muster Tee 12.12.2026"},
        {"   ", "Tee", "Rezept Tee 12.12.2026"},
        {"Anna Muster", "  ", "Rezept Anna Muster 12.12.2026"},
        {"", "", "Rezept 12.12.2026"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(recipe::rezeptTitel({f.name, "", ""}, f.mittel, tag), f.titel) << f.titel;
}

TEST_F(Rezept, ProposedFileNameNamesThePatientAndTheRemedy) {
    const struct {
        const char* fall;
        int antwort;
        store::RezeptPatient patient;
        const char* mittel; // field 1 of the card
        const char* datei;
    } faelle[] = {
        {"a patient",
         store::kYes,
         {"Anna Muster", "", ""},
         "Erkaeltungstee",
         "Rezept Anna Muster Erkaeltungstee 12.12.2026.pdf"},
        {"the same patient, another remedy the same day",
         store::kYes,
         {"Anna Muster", "", ""},
         "Baldriantinktur",
         "Rezept Anna Muster Baldriantinktur 12.12.2026.pdf"},
        {"another patient the same day",
         store::kYes,
         {"Bert Alt", "", ""},
         "Erkaeltungstee",
         "Rezept Bert Alt Erkaeltungstee 12.12.2026.pdf"},
        {"umlauts of the card index and the card",
         store::kYes,
         {"J\xFCrgen M\xFCller", "", ""},
         "Johanniskraut\xF6l",
         "Rezept J\u00FCrgen M\u00FCller Johanniskraut\u00F6l 12.12.2026.pdf"},
        {"separators and blanks around",
         store::kYes,
         {"  Eva Roth/Weiss ", "", ""},
         " Melisse\\Hopfen: \"Abendtee\" ",
         "Rezept Eva Roth Weiss Melisse Hopfen Abendtee 12.12.2026.pdf"},
        {"a card without a name",
         store::kYes,
         {"Anna Muster", "", ""},
         "  ",
         "Rezept Anna Muster 12.12.2026.pdf"},
        {"a pick of no patient",
         store::kYes,
         {"  ", "", ""},
         "Erkaeltungstee",
         "Rezept Erkaeltungstee 12.12.2026.pdf"},
        {"no patient asked for",
         store::kNo,
         {"Anna Muster", "", ""},
         "Erkaeltungstee",
         "Rezept Erkaeltungstee 12.12.2026.pdf"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        bench.services.answers = {f.antwort};
        wahl.antwort = f.patient;
        bench.db.datensatzkarte.feldSetzen(1, f.mittel);
        EXPECT_TRUE(rezept().PATREZEPT_BEFEHL(store::Karte::Seite1));
        EXPECT_EQ(fenster.shownDateiName, f.datei);
    }
}

} // namespace
