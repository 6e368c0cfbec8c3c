// The help window's rules on a window held in memory: the term search and its marks, clearing
// them, reading and saving the help files (missing, unreadable, code page, CR LF), the reload
// and exit questions that keep a changed text, and the typing rule.
#include "store/common.hpp"
#include "store/database.hpp"
#include "support/fakes.hpp"
#include "texts/help_text.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace velorin;
using texts::Hilfetext;

namespace {

// The window: the search box, the text, and what was marked and where the caret went.
class Fenster : public texts::HilfeFenster {
  public:
    std::string suchbegriff() const override { return begriff; }
    std::string text() const override { return inhalt; }
    void setText(const std::string& text) override {
        inhalt = text;
        marken.clear();
        caretAt = 0;
    }
    void markieren(int start, int length, std::uint32_t bgr) override {
        marken.push_back({start, length, bgr});
    }
    void caret(int position) override { caretAt = position; }
    void allesSchwarz() override { marken.clear(); }

    struct Marke {
        int start, length;
        std::uint32_t farbe;
        bool operator==(const Marke&) const = default;
    };
    std::string begriff;
    std::string inhalt;
    std::vector<Marke> marken;
    int caretAt = -1;
};

struct Hilfe : ::testing::Test, test::DiensteMitCommon {
    test::TempDir dir;
    store::Database db;
    texts::TexteZustand zustand;
    Fenster fenster;

    Hilfe() { db.DATENPFAD_SETZEN(dir.path()); }
    Hilfetext hilfe() { return Hilfetext(common, db, zustand, fenster); }
    // The user edits the text shown.
    void tippen(const std::string& text) {
        fenster.inhalt = text;
        hilfe().geaendert();
    }
};

} // namespace

TEST_F(Hilfe, SearchStepsThroughTheHitsAndStartsOver) {
    fenster.inhalt = "aaaa";
    fenster.begriff = " aa ";
    struct Schritt {
        int such, pos, caret;
    };
    for (const Schritt s : {Schritt{3, 1, 3}, {5, 3, 4}, {3, 1, 3}}) {
        hilfe().TEXT_SUCHE();
        EXPECT_EQ(zustand.hilfe.PosArgument, s.pos);
        EXPECT_EQ(zustand.hilfe.SuchPosition, s.such);
        EXPECT_EQ(fenster.marken.back(), (Fenster::Marke{s.pos - 1, 2, texts::kMarkeRot}));
        EXPECT_EQ(fenster.caretAt, s.caret);
    }

    // Positions count a line break as 2; the case does not matter.
    fenster.inhalt = "ab\r\ncd";
    fenster.begriff = "CD";
    zustand.hilfe.SuchPosition = 0;
    fenster.marken.clear();
    hilfe().TEXT_SUCHE();
    EXPECT_EQ(fenster.marken, (std::vector<Fenster::Marke>{{4, 2, texts::kMarkeRot}}));
    EXPECT_EQ(fenster.caretAt, 6);
    EXPECT_TRUE(services.messages.empty());

    // "SkipColor": all black, the caret at SuchPosition (at most the end).
    hilfe().SKIP_COLOR();
    EXPECT_TRUE(fenster.marken.empty());
    EXPECT_EQ(fenster.caretAt, 6);
}

TEST_F(Hilfe, AbsentOrEmptyTermChangesNothing) {
    fenster.inhalt = "Baldrian und Hopfen";
    fenster.begriff = "   ";
    hilfe().TEXT_SUCHE();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(zustand.hilfe.SuchPosition, 0);

    fenster.begriff = "Melisse";
    zustand.hilfe.SuchPosition = 9;
    fenster.caretAt = 4;
    for (int i = 0; i < 2; ++i) {
        hilfe().TEXT_SUCHE();
        ASSERT_EQ(services.messages.size(), static_cast<std::size_t>(i + 1));
        EXPECT_EQ(services.messages.back().text, texts::kBegriffNichtVorhanden);
        EXPECT_EQ(services.messages.back().style, store::kStyleWarning);
        EXPECT_EQ(zustand.hilfe.SuchPosition, 1);
        EXPECT_EQ(zustand.hilfe.PosArgument, 0);
        EXPECT_TRUE(fenster.marken.empty());
        EXPECT_EQ(fenster.caretAt, 4);
    }
}

TEST_F(Hilfe, FilesRoundTripAndGoToTheFileOfHilfeNr) {
    const std::string bytes = "\x84\x93\x80\xF8\r\nzweite Zeile";
    dir.write("VLHILF.MED", bytes);
    dir.write("UPHILF.MED", "Update");
    ASSERT_TRUE(hilfe().HILFE_LESEN());
    EXPECT_EQ(fenster.inhalt, bytes);
    EXPECT_EQ(zustand.hilfe.datei, "VLHILF.MED");
    EXPECT_FALSE(zustand.hilfe.geaendert);
    ASSERT_TRUE(hilfe().HILFE_SCHREIBEN());
    EXPECT_EQ(dir.read("VLHILF.MED"), bytes);

    // The update help: read, changed and saved into "UPHILF.MED" alone.
    zustand.HILFE_NR = 2;
    ASSERT_TRUE(hilfe().HILFE_LESEN());
    EXPECT_EQ(fenster.inhalt, "Update");
    tippen("Update\nneu");
    ASSERT_TRUE(hilfe().HILFE_SCHREIBEN());
    EXPECT_EQ(dir.read("UPHILF.MED"), "Update\r\nneu");
    EXPECT_EQ(dir.read("VLHILF.MED"), bytes);
    EXPECT_FALSE(zustand.hilfe.geaendert);
    EXPECT_TRUE(services.messages.empty());

    // A missing file is an empty text without a message.
    std::filesystem::remove(dir.file("VLHILF.MED"));
    zustand.HILFE_NR = 1;
    ASSERT_TRUE(hilfe().HILFE_LESEN());
    EXPECT_EQ(fenster.inhalt, "");
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(Hilfe, ReloadKeepsAChangedTextUnlessTheUserDropsIt) {
    dir.write("VLHILF.MED", "Programm");
    dir.write("UPHILF.MED", "Update");
    ASSERT_TRUE(hilfe().HILFE_LESEN());

    // The file shown again: nothing happens, not even with a changed text.
    tippen("Programm geaendert");
    ASSERT_TRUE(hilfe().HILFE_LESEN());
    EXPECT_EQ(fenster.inhalt, "Programm geaendert");
    EXPECT_TRUE(services.messages.empty());

    // The other file: asked first; Yes saves into the file shown, then the other is read.
    services.answers = {store::kYes};
    zustand.HILFE_NR = 2;
    ASSERT_TRUE(hilfe().HILFE_LESEN());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, texts::kSpeichernFrage);
    EXPECT_EQ(services.messages[0].style, store::kStyleQuestion);
    EXPECT_EQ(dir.read("VLHILF.MED"), "Programm geaendert");
    EXPECT_EQ(dir.read("UPHILF.MED"), "Update");
    EXPECT_EQ(fenster.inhalt, "Update");

    // No drops the text; both files stay.
    tippen("Update geaendert");
    services.answers = {store::kNo};
    zustand.HILFE_NR = 1;
    ASSERT_TRUE(hilfe().HILFE_LESEN());
    EXPECT_EQ(fenster.inhalt, "Programm geaendert");
    EXPECT_EQ(dir.read("UPHILF.MED"), "Update");

    // A save that fails keeps the text and the file shown; HILFE_NR names it again.
    tippen("nicht zu speichern");
    std::filesystem::remove(dir.file("VLHILF.MED"));
    std::filesystem::create_directory(dir.file("VLHILF.MED"));
    services.answers = {store::kYes};
    zustand.HILFE_NR = 2;
    EXPECT_FALSE(hilfe().HILFE_LESEN());
    EXPECT_EQ(fenster.inhalt, "nicht zu speichern");
    EXPECT_EQ(zustand.HILFE_NR, 1);
    EXPECT_TRUE(zustand.hilfe.geaendert);
    EXPECT_EQ(services.messages.back().text.rfind("Fehler ", 0), 0u);
}

TEST_F(Hilfe, ExitQuestionSavesIntoTheFileShownOrKeepsTheProgramOpen) {
    dir.write("UPHILF.MED", "Update");
    zustand.HILFE_NR = 2;
    ASSERT_TRUE(hilfe().HILFE_LESEN());
    EXPECT_TRUE(hilfe().BEENDEN_FRAGE()); // unchanged: nothing asked
    EXPECT_TRUE(services.messages.empty());

    tippen("Update neu");
    services.answers = {store::kNo};
    EXPECT_TRUE(hilfe().BEENDEN_FRAGE());
    EXPECT_EQ(dir.read("UPHILF.MED"), "Update");
    services.answers = {store::kYes};
    EXPECT_TRUE(hilfe().BEENDEN_FRAGE());
    EXPECT_EQ(dir.read("UPHILF.MED"), "Update neu");
    EXPECT_FALSE(std::filesystem::exists(dir.file("VLHILF.MED")));

    tippen("Update neuer");
    std::filesystem::remove(dir.file("UPHILF.MED"));
    std::filesystem::create_directory(dir.file("UPHILF.MED"));
    services.answers = {store::kYes};
    EXPECT_FALSE(hilfe().BEENDEN_FRAGE());
    EXPECT_EQ(fenster.inhalt, "Update neuer");
}

TEST_F(Hilfe, UnreadableFileIsReportedAndOverwrittenOnlyAfterAsking) {
    std::filesystem::create_directory(dir.file("VLHILF.MED"));
    ASSERT_TRUE(hilfe().HILFE_LESEN());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].style, store::kStyleWarning);
    EXPECT_NE(services.messages[0].text.find("VLHILF.MED"), std::string::npos);
    EXPECT_EQ(fenster.inhalt, "");
    // The folder stands for a file that cannot be read; a file the user may not read is alike.
    std::filesystem::remove(dir.file("VLHILF.MED"));
    dir.write("VLHILF.MED", "alt");

    tippen("neu");
    const std::string frage = "Die Datei " + dir.file("VLHILF.MED") +
                              " konnte nicht gelesen werden - trotzdem überschreiben?";
    services.answers = {store::kNo};
    EXPECT_FALSE(hilfe().HILFE_SCHREIBEN());
    EXPECT_EQ(services.messages.back().text, frage);
    EXPECT_EQ(services.messages.back().style, store::kStyleWarningNo);
    EXPECT_EQ(dir.read("VLHILF.MED"), "alt");
    services.answers = {store::kYes};
    EXPECT_TRUE(hilfe().HILFE_SCHREIBEN());
    EXPECT_EQ(dir.read("VLHILF.MED"), "neu");
    // Once written it is the text's own file: no further question.
    const std::size_t gefragt = services.messages.size();
    EXPECT_TRUE(hilfe().HILFE_SCHREIBEN());
    EXPECT_EQ(services.messages.size(), gefragt);
}

TEST(HilfeTippRegel, MarksHyphensAndTheBackslash) {
    using texts::tippRegel;
    struct Fall {
        int zeichen;
        std::int16_t option;
        std::optional<char> vorher;
        int getippt;
        std::optional<std::string> ersatz;
    };
    const Fall faelle[] = {
        {',', 0, 'a', ',', {}},                             // without the option a bare comma
        {'-', 0, 'a', '-', "- "},                           // a hyphen after a letter gets a blank
        {'-', 0, {}, '-', "-"},                             // at the start of the text
        {'-', 0, ' ', '-', "-"},                            // after a blank
        {'-', 0, '-', '-', "-"},                            // after a hyphen
        {'-', 0, '\r', '-', "-"},                           // at the start of a line
        {'-', 0, '\n', '-', "-"}, {'.', 1, 'a', '.', ". "}, // with the option: the mark and a blank
        {';', 1, {}, ';', "; "},  {'x', 1, 'a', 'x', {}},   // other characters are typed
        {'\\', 0, 'a', 0xF8, {}},                           // the backslash becomes "ø"
        {'\\', 1, 'a', 0xF8, {}}, {13, 1, 'a', 13, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, static_cast<char>(f.zeichen)) + " option " +
                     std::to_string(f.option));
        const texts::Tippen t = tippRegel(f.zeichen, f.option, f.vorher);
        EXPECT_EQ(t.zeichen, f.getippt);
        EXPECT_EQ(t.ersatz, f.ersatz);
    }
}
