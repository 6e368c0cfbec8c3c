#include "cards/card_protocol.hpp"
#include "cards/disease_card.hpp"
#include "support/program_fixture.hpp"

using namespace velorin;
using Steps = std::vector<std::string>;

namespace {

// The disease card in memory: the search term, the therapy field with a colour per stored
// character, its selection and caret, and the log of the other calls and of the steps on the
// windows around it.
struct FakeKarte : cards::KrankheitFenster, test::Schrittprotokoll {
    std::string begriff;
    std::string text;
    std::vector<std::uint32_t> farbe;
    int selStart = 0, selLength = 0;
    std::uint32_t tippFarbe = 0;
    int funde = 0;
    const store::Common* common = nullptr;
    const test::RecordingServices* services = nullptr;

    void setText(const std::string& t) {
        text = t;
        farbe.assign(t.size(), 0);
    }
    // The characters shown red, as positions counted from 1 joined by blanks.
    std::string rot() const {
        std::string out;
        for (std::size_t i = 0; i < farbe.size(); ++i)
            if (farbe[i] == cards::kMarkeRot)
                out += (out.empty() ? "" : " ") + std::to_string(i + 1);
        return out;
    }

    std::string suchbegriff() const override { return begriff; }
    int therapieFinden(const std::string& b, int start) override {
        ++funde;
        const std::size_t p = store::toUpper(text).find(store::toUpper(b), start);
        if (p == std::string::npos) return -1;
        selStart = static_cast<int>(p);
        selLength = static_cast<int>(b.size());
        return selStart;
    }
    void therapieAuswahlFarbe(std::uint32_t bgr) override {
        if (selLength == 0) tippFarbe = bgr;
        for (int i = selStart; i < selStart + selLength; ++i)
            farbe[static_cast<std::size_t>(i)] = bgr;
    }
    void therapieCaret(int position) override {
        selStart = position;
        selLength = 0;
    }
    void therapieSchwarz() override {
        farbe.assign(text.size(), 0);
        tippFarbe = 0;
    }
    void feld1Fokus() override { log.push_back("feld1Fokus"); }

    // Each call of the close steps with the messages shown so far and the busy guard.
    void schritt(const std::string& name) {
        log.push_back(name + " " + std::to_string(services->messages.size()) +
                      (common->beschaeftigt() ? " B" : ""));
    }
    void NULLSPRECH() override { schritt("NULLSPRECH"); }
    void FOTO_AUS_FORM18() override { schritt("FOTO_AUS_FORM18"); }
    void eintraegeLeeren() override { schritt("eintraegeLeeren"); }
    void fotoKnopfSchwarz() override { schritt("fotoKnopfSchwarz"); }
    void verbergen(cards::Fenster f) override { schritt("verbergen " + std::to_string(int(f))); }
    void karteiVerbergen() override { schritt("karteiVerbergen"); }
    void fensterUeberKrankheitVerbergen() override { schritt("fensterUeberKrankheitVerbergen"); }
    void hauptfensterZeigen() override { schritt("hauptfensterZeigen"); }
};

struct DiseaseCardTest : test::ProgramFixture {
    FakeKarte fenster;
    cards::KrankheitZustand zustand;

    DiseaseCardTest() {
        fenster.common = &program.common;
        fenster.services = &services;
        fenster.offen = {int(cards::Fenster::Picker)};
    }

    // The therapy field as the card shows it and its record holds it.
    void therapie(const std::string& text) {
        fenster.setText(text);
        program.db.krankheitskarte.feldSetzen(12, text);
    }

    cards::Krankheitskarte karte() {
        return cards::Krankheitskarte({program.common, program.db, program.search, zustand},
                                      verbund.ablauf(), fenster, fenster);
    }
};

} // namespace

// Each click marks the next occurrence red and puts the caret behind it; the click after the
// last one wraps: it marks nothing and puts the caret behind the first; the next click marks
// the second again.
TEST_F(DiseaseCardTest, FindStepMarksOneOccurrencePerClickAndWraps) {
    therapie("Tee trinken. TEE kochen.");
    fenster.begriff = " tee ";
    struct Klick {
        int posArgument, suchPosition, caret;
        const char* rot;
    };
    const Klick klicks[] = {
        {1, 4, 3, "1 2 3"},
        {14, 17, 16, "1 2 3 14 15 16"},
        {1, 4, 3, "1 2 3 14 15 16"}, // the wrap
        {14, 17, 16, "1 2 3 14 15 16"},
    };
    for (const Klick& k : klicks) {
        karte().TEXT_SUCHE();
        EXPECT_EQ(zustand.PosArgument, k.posArgument);
        EXPECT_EQ(zustand.SuchPosition, k.suchPosition);
        EXPECT_EQ(fenster.selStart, k.caret);
        EXPECT_EQ(fenster.selLength, 0);
        EXPECT_EQ(fenster.rot(), k.rot);
    }
    EXPECT_TRUE(services.messages.empty());

    // A new term starts at the top; "SkipColor" clears every mark.
    karte().suchbegriffNeu();
    fenster.begriff = "KOCH";
    karte().TEXT_SUCHE();
    EXPECT_EQ(zustand.PosArgument, 18);
    karte().SSCommand10_Click();
    EXPECT_EQ(fenster.rot(), "");
    EXPECT_EQ(fenster.selStart, 0);
    EXPECT_EQ(zustand.SuchPosition, 1);
}

TEST_F(DiseaseCardTest, TermNowhereIsReportedAndABlankTermDoesNothing) {
    therapie("Tee trinken.\r\nTEE kochen.");
    fenster.begriff = "xyz";
    zustand.SuchPosition = 9;
    karte().TEXT_SUCHE();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, cards::kBegriffNichtVorhanden);
    EXPECT_EQ(services.messages[0].style, store::kStyleWarning);
    EXPECT_EQ(fenster.log, (Steps{"NULLSPRECH 0"})); // the bubble goes before the message
    EXPECT_EQ(zustand.SuchPosition, 1);
    EXPECT_EQ(zustand.PosArgument, 0);
    EXPECT_EQ(fenster.rot(), "");

    // A line break counts two characters, as in the field.
    fenster.begriff = "tee";
    karte().TEXT_SUCHE();
    karte().TEXT_SUCHE();
    EXPECT_EQ(zustand.PosArgument, 15);
    EXPECT_EQ(fenster.selStart, 17);

    fenster.begriff = "   ";
    const int funde = fenster.funde;
    karte().TEXT_SUCHE();
    EXPECT_EQ(fenster.funde, funde);
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(DiseaseCardTest, FindButtonHidesPhotoAndPickerAndOnlyBeepsWhileBusy) {
    therapie("Tee");
    fenster.begriff = "tee";
    zustand.FOTO_AN_FORM18 = 1;
    program.common.ESC_ABBRUCH = 1;
    {
        const store::BusyHold busy(program.common);
        karte().SSCommand5_Click();
        EXPECT_EQ(services.beeps, 1);
        EXPECT_EQ(fenster.rot(), "");
        EXPECT_EQ(fenster.log, (Steps{"FOTO_AUS_FORM18 0 B", "verbergen 2 0 B"}));
        EXPECT_EQ(zustand.FOTO_AN_FORM18, 0);
        EXPECT_EQ(program.common.ESC_ABBRUCH, 0);
    }
    fenster.log.clear();
    karte().SSCommand5_Click();
    EXPECT_EQ(fenster.rot(), "1 2 3");
    EXPECT_EQ(fenster.log.back(), "feld1Fokus");
    EXPECT_FALSE(program.common.beschaeftigt());
}

// The close steps: the save question first, then the windows around, the card, the main
// window, all behind the busy guard; from the patient card index that goes too.
TEST_F(DiseaseCardTest, CloseStepsAskFirstAndEndOnTheMainWindow) {
    for (const std::int16_t vonKartei : {0, 1}) {
        SCOPED_TRACE(vonKartei);
        db.DB_ART = store::kKrankheiten;
        db.DATEIPFADE_SETZEN();
        verbund.ablauf().INDEX_LESEN();
        db.SUCH_NAME = "Gastritis";
        verbund.ablauf().BEGRIFF_FINDEN();
        program.db.krankheitskarte.feldSetzen(6, "Druck");
        db.TEXT_GEAENDERT = 1;
        db.VON_KARTEI = vonKartei;
        program.search.LISTE_ERGAENZEN = 1;
        services.messages.clear();
        services.answers = {store::kNo};
        fenster.log.clear();
        karte().schliessen();
        EXPECT_EQ(services.texts(), (Steps{"Text wurde geändert - Änderungen speichern?"}));
        Steps erwartet = {"eintraegeLeeren 1 B",   "fensterUeberKrankheitVerbergen 1 B",
                          "NULLSPRECH 1 B",        "FOTO_AUS_FORM18 1 B",
                          "verbergen 18 1 B",      "fotoKnopfSchwarz 1 B",
                          "hauptfensterZeigen 1 B"};
        if (vonKartei) erwartet.insert(erwartet.begin(), "karteiVerbergen 1 B");
        EXPECT_EQ(fenster.log, erwartet);
        EXPECT_EQ(db.VON_KARTEI, 0);
        EXPECT_EQ(program.search.LISTE_ERGAENZEN, 0);
        EXPECT_FALSE(program.common.beschaeftigt());
    }

    // While busy: a beep, nothing asked, nothing hidden.
    db.TEXT_GEAENDERT = 1;
    const store::BusyHold busy(program.common);
    services.messages.clear();
    fenster.log.clear();
    karte().schliessen();
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(fenster.log.empty());
    EXPECT_TRUE(program.common.beschaeftigt());
}
