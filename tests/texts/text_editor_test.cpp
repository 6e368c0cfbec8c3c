// The letterhead, prescription-header and serial-letter text editors' rules on a window in
// memory: the two margin commands, the shared colour and font dialog, reading and saving the
// files with their messages and questions, and the serial-letter test print's line width.
#include "store/rtf.hpp"
#include "support/fakes.hpp"
#include "support/print_fakes.hpp"
#include "texts/text_editor.hpp"
#include "texts/text_print.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <optional>

using namespace velorin;
using texts::EditorArt;

namespace {

// An editor window in memory: the document, the plain text, the margin box and what the
// rules did to the selection.
class Fenster : public texts::EditorFenster {
  public:
    store::RtfDocument dokument() const override { return doc; }
    void setDokument(const store::RtfDocument& d) override { doc = d; }
    std::string text() const override { return plain; }
    void setText(const std::string& t) override { plain = t; }
    int laenge() const override { return 10; }
    void markieren(int start, int length) override { auswahl = {start, length}; }
    void setSelColor(std::uint32_t bgr) override { farbe = bgr; }
    void setSelFont(const print::CommonDialog& s) override { schrift = s; }
    void setSelIndent(std::int16_t mm) override {
        einzug = mm;
        for (auto& p : doc.paragraphs)
            p.leftIndent = static_cast<int>(std::lround(mm * 1440 / 25.4));
    }
    void caret(int position) override { caretBei = position; }
    std::string text1() const override { return feld; }
    void setText1(const std::string& t) override { feld = t; }

    store::RtfDocument doc{{{"Arial"}}, {}, {{.runs = {{{}, "Praxis"}}}}};
    std::string plain;
    std::pair<int, int> auswahl{-1, -1};
    std::optional<std::uint32_t> farbe;
    std::optional<print::CommonDialog> schrift;
    std::optional<int> einzug;
    int caretBei = -1;
    std::string feld;
};

// The dialogs as a script: each showing takes the next answer, nothing for a cancel.
class Skript : public print::CommonDialogAnzeige {
  public:
    void ShowColor(print::CommonDialog& d) override {
        EXPECT_EQ(d.Flags, 3);
        const auto a = farben.front();
        farben.pop_front();
        if (a) d.Color = *a;
    }
    void ShowFont(print::CommonDialog& d) override {
        const auto a = schriften.front();
        schriften.pop_front();
        if (a) d.FontName = *a, d.FontSize = 14, d.FontBold = true;
    }
    std::deque<std::optional<std::uint32_t>> farben;
    std::deque<std::optional<std::string>> schriften;
};

struct Editoren : ::testing::Test, test::DiensteMitCommon {
    test::TempDir ordner;
    store::Database db;
    settings::Options options;
    texts::EditorZustand zustand;
    Fenster fenster;

    Editoren() { db.DATENPFAD_SETZEN(ordner.path()); }
    texts::Texteditor editor(EditorArt art = EditorArt::Briefkopf) {
        return texts::Texteditor(common, db, options, art, zustand, fenster);
    }
};

} // namespace

// "&RandManuell" reads the box's leading number rounded half-even; 0, nothing readable and
// numbers beyond 16 bits take the setting and show it in the box with a leading blank.
TEST_F(Editoren, ManualMarginFromTheBoxOrTheSetting) {
    options.RAND_LINKS_KARTEI = 25;
    const struct {
        const char* feld;
        int m;
        const char* danach;
    } faelle[] = {{"12.6", 13, "12.6"}, {"12.5", 12, "12.5"}, {"13.5", 14, "13.5"},
                  {"", 25, " 25"},      {"0", 25, " 25"},     {"abc", 25, " 25"},
                  {"9e9", 25, " 25"},   {"2e1", 20, "2e1"},   {"-3x", -3, "-3x"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld);
        fenster.feld = f.feld;
        editor().RAND_MANUELL();
        EXPECT_EQ(fenster.einzug, f.m);
        EXPECT_EQ(fenster.feld, f.danach);
        EXPECT_EQ(fenster.auswahl, (std::pair{1, 10}));
        EXPECT_EQ(fenster.caretBei, 0);
    }
    options.RAND_LINKS_PATREZEPT = 8;
    fenster.feld = " ";
    editor(EditorArt::Rezeptkopf).RAND_MANUELL();
    EXPECT_EQ(fenster.einzug, 8);
    EXPECT_EQ(fenster.feld, " 8");
}

// "&AutoRand" takes the window's setting rounded half-even; the saved file holds the indent in
// twips.
TEST_F(Editoren, AutomaticMarginIsSavedAsTwips) {
    for (const auto& [rand, li] : {std::pair{22.5f, "\\li1247"}, std::pair{25.0f, "\\li1417"}}) {
        options.RAND_LINKS_KARTEI = rand;
        editor().AUTO_RAND();
        ASSERT_TRUE(editor().SCHREIBEN());
        EXPECT_NE(ordner.read(texts::kBriefkopfDatei).find(li), std::string::npos) << li;
    }
    EXPECT_EQ(texts::randAutomatisch(1e6f), 0);
    EXPECT_EQ(texts::randAutomatisch(-2.5f), -2);
}

// Both editors share one dialog: a cancelled colour applies the colour held (black at first,
// later the one chosen last in either editor); a font dialog that never had a font changes
// nothing, a chosen font is applied with the effects the dialog holds.
TEST_F(Editoren, SharedDialogStateAcrossBothEditors) {
    print::CommonDialog dialog;
    Skript skript;
    Fenster rezept;
    texts::EditorZustand rezeptZustand;
    texts::Texteditor zweiter(common, db, options, EditorArt::Rezeptkopf, rezeptZustand, rezept);

    skript.farben = {std::nullopt, 0x0000C0, std::nullopt};
    editor().FARBE(dialog, skript);
    EXPECT_EQ(fenster.farbe, 0u);
    editor().FARBE(dialog, skript);
    EXPECT_EQ(fenster.farbe, 0x0000C0u);
    zweiter.FARBE(dialog, skript);
    EXPECT_EQ(rezept.farbe, 0x0000C0u);
    EXPECT_EQ(rezept.caretBei, 0);

    skript.schriften = {std::nullopt, "Times New Roman", std::nullopt};
    editor().SCHRIFT(dialog, skript);
    EXPECT_FALSE(fenster.schrift);
    dialog.FontUnderline = true; // held from elsewhere
    zweiter.SCHRIFT(dialog, skript);
    ASSERT_TRUE(rezept.schrift);
    EXPECT_EQ(rezept.schrift->FontName, "Times New Roman");
    EXPECT_TRUE(rezept.schrift->FontBold && rezept.schrift->FontUnderline);
    editor().SCHRIFT(dialog, skript);
    EXPECT_EQ(fenster.schrift->FontName, "Times New Roman");
}

// A missing file: one error message, an empty box; the save creates it without a question.
TEST_F(Editoren, MissingFileIsReportedAndCreatedBySaving) {
    for (EditorArt art : {EditorArt::Rezeptkopf, EditorArt::Serienbrief}) {
        services.messages.clear();
        fenster.plain = "alt";
        editor(art).LESEN();
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_TRUE(services.messages[0].text.starts_with("Fehler 53 - "));
        EXPECT_EQ(services.messages[0].style, store::kStyleWarning);
        if (art == EditorArt::Serienbrief) {
            EXPECT_EQ(fenster.plain, "");
        } else {
            EXPECT_TRUE(fenster.doc.paragraphs.empty());
        }
        fenster.plain = "neu\n";
        ASSERT_TRUE(editor(art).SCHREIBEN());
        EXPECT_EQ(services.messages.size(), 1u);
    }
    EXPECT_EQ(ordner.read(texts::kSerienbriefDatei), "neu\r\n");
    EXPECT_EQ(ordner.read(texts::kRezeptkopfDatei), store::writeRtf(store::RtfDocument{}));
}

// A file that was not read clean asks before the first save over it; No writes nothing, Yes
// writes and the next save asks no more.
TEST_F(Editoren, UncleanLoadsAskBeforeOverwriting) {
    const std::string bild = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Kopf{\\pict\\wmetafile8 0a0b}}";
    ordner.write(texts::kBriefkopfDatei, bild);
    editor().LESEN();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("Bilder"), std::string::npos);
    services.answers = {store::kNo};
    EXPECT_FALSE(editor().SCHREIBEN());
    EXPECT_EQ(ordner.read(texts::kBriefkopfDatei), bild);
    const std::string pfad = db.pfad(texts::kBriefkopfDatei);
    EXPECT_EQ(services.messages.back().text,
              "Die Datei " + pfad +
                  " wurde nicht vollständig übernommen - trotzdem überschreiben?");
    EXPECT_EQ(services.messages.back().style, store::kStyleWarningNo);
    services.answers = {store::kYes};
    EXPECT_TRUE(editor().SCHREIBEN());
    const auto gefragt = services.messages.size();
    EXPECT_TRUE(editor().SCHREIBEN());
    EXPECT_EQ(services.messages.size(), gefragt);

    // A file that exists but cannot be read: the error at start, the other question at save.
    std::filesystem::create_directory(ordner.file(texts::kSerienbriefDatei));
    services.messages.clear();
    editor(EditorArt::Serienbrief).LESEN();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.starts_with("Fehler "));
    services.answers = {store::kNo};
    EXPECT_FALSE(editor(EditorArt::Serienbrief).SCHREIBEN());
    EXPECT_EQ(services.messages.back().text,
              "Die Datei " + db.pfad(texts::kSerienbriefDatei) +
                  " konnte nicht gelesen werden - trotzdem überschreiben?");
    // Yes: the save fails on the folder, is reported and the text stays.
    services.answers = {store::kYes};
    fenster.plain = "bleibt";
    EXPECT_FALSE(editor(EditorArt::Serienbrief).SCHREIBEN());
    EXPECT_TRUE(services.messages.back().text.starts_with("Fehler "));
    EXPECT_EQ(fenster.plain, "bleibt");
}

// The serial-letter test print: W from the box's margin (720 / 8 = 90), a 95-character
// paragraph in two lines, no letterhead, the job ended without restoring the printer.
TEST_F(Editoren, SerialLetterTestPrintWrapsAtNinety) {
    EXPECT_EQ(texts::textFormatBreite(texts::leereTexte().serienbriefRand()), 90u);
    test::FakePrinterService service;
    test::FakeWindows wahl;
    print::Druck druck{common, service, wahl, wahl};
    options.RECHNUNG_BRIEFKOPF = 1;
    std::string absatz;
    for (int i = 0; i < 19; ++i)
        absatz += i ? " Wort" : "Wort!";
    ASSERT_EQ(absatz.size(), 95u);
    druck.printer.font.size = 7;
    ASSERT_TRUE(texts::serienbriefTestDruck(druck, options, services, absatz + "\r\n",
                                            texts::kSerienbriefRand));
    ASSERT_EQ(service.printed.size(), 1u);
    const auto& seite = service.printed[0].pages.at(0);
    ASSERT_EQ(seite.texts.size(), 2u);
    EXPECT_EQ(seite.texts[1].text, "Wort");
    EXPECT_TRUE(seite.richTexts.empty());
    EXPECT_EQ(druck.printer.font.size, 10); // not restored to the 7 kept by the choice
}
