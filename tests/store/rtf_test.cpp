/*
 * Tests the RTF reader and writer by feeding hand-built RTF strings to readRtf and comparing the
 * resulting model (fonts, colours, paragraphs and formatted runs) and its report of lost or
 * damaged content with expected values. Writer tests compare writeRtf's exact bytes for a fixed
 * document and check the round trip: reading the written text gives back the same document, and
 * writing that again gives the same bytes. rtfLoadMessage is checked for the user messages built
 * from a report. The PrintTo overloads let gtest show documents and reports readably when an
 * expectation fails.
 */
#include "store/rtf.hpp"

#include <gtest/gtest.h>

using namespace velorin::store;

namespace velorin::store {

// Failures show the document as the writer would write it and the report's flags.
void PrintTo(const RtfDocument& d, std::ostream* os) {
    *os << writeRtf(d);
}
void PrintTo(const RtfReport& r, std::ostream* os) {
    *os << "notRtf=" << r.notRtf << " damaged=" << r.damaged << " pictures=" << r.pictures
        << " objects=" << r.objects << " tables=" << r.tables
        << " headersFooters=" << r.headersFooters;
}

} // namespace velorin::store

namespace {

// Joins the run texts and ignores formatting, so a test can check a paragraph's content however
// the reader split it into runs.
std::string textOf(const RtfParagraph& p) {
    std::string s;
    for (const auto& run : p.runs)
        s += run.text;
    return s;
}

std::vector<std::string> texts(const RtfDocument& d) {
    std::vector<std::string> out;
    for (const auto& p : d.paragraphs)
        out.push_back(textOf(p));
    return out;
}

// Sets only the font index and the size in RTF half-points (\fs28 gives 28), leaving every other
// field at its default.
RtfCharFormat chars(int font, int size) {
    RtfCharFormat f;
    f.font = font;
    f.size = size;
    return f;
}

} // namespace

TEST(RtfReader, ReadsFontsColoursAndFormattingIntoTheModel) {
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
        "{\\*\\generator Riched20 10.0.19041;}\\viewkind4\\uc1 \r\n"
        "\\pard\\li1247\\qc\\f0\\fs28 Kopf \\b fett\\b0  \\i kursiv\\i0\\par\r\n"
        "\\pard\\f1\\fs20\\ul unter\\ulnone  \\strike durch\\strike0  \\cf1 rot\\cf0\\par\r\n"
        "\\pard\\plain\\'e4\\'f6\\'fc\\'df\\'80 \\u8364?{\\pict\\wmetafile8\\picw10 0102030405}"
        "\\expndtw10\\lang1031 Ende\\par\r\n"
        "}\r\n";
    const RtfReadResult r = readRtf(rtf);

    // Only the pictures flag is set: the \pict group is dropped along with its hex data, while
    // \generator, \viewkind, \expndtw and \lang are ignored without a flag.
    const RtfReport onlyPictures{.pictures = true};
    EXPECT_EQ(r.report, onlyPictures);
    const std::vector<RtfFont> fonts = {{"Arial", "swiss", 0}, {"Times New Roman", "roman", 0}};
    EXPECT_EQ(r.document.fonts, fonts);
    // The empty entry before the first ';' becomes an automatic colour, so \cf1 indexes red at
    // position 1.
    const std::vector<RtfColor> colors = {{0, 0, 0, true}, {255, 0, 0, false}, {0, 0, 128, false}};
    EXPECT_EQ(r.document.colors, colors);
    ASSERT_EQ(r.document.paragraphs.size(), 3u);

    const RtfParagraph& p0 = r.document.paragraphs[0];
    EXPECT_EQ(p0.leftIndent, 1247);
    EXPECT_EQ(p0.alignment, RtfAlignment::Center);
    // \b0 ends bold, so the space between "fett" and "kursiv" becomes a run of its own with the
    // plain format.
    RtfCharFormat bold = chars(0, 28), italic = chars(0, 28);
    bold.bold = true;
    italic.italic = true;
    const std::vector<RtfRun> runs0 = {
        {chars(0, 28), "Kopf "}, {bold, "fett"}, {chars(0, 28), " "}, {italic, "kursiv"}};
    EXPECT_EQ(p0.runs, runs0);

    const RtfParagraph& p1 = r.document.paragraphs[1];
    // The new \pard resets indent and alignment, while the font and size set after it (f1, fs20)
    // apply to every run of this paragraph.
    EXPECT_EQ(p1.leftIndent, 0);
    EXPECT_EQ(p1.alignment, RtfAlignment::Left);
    RtfCharFormat under = chars(1, 20), strike = chars(1, 20), red = chars(1, 20);
    under.underline = true;
    strike.strike = true;
    red.color = 1;
    const std::vector<RtfRun> runs1 = {{under, "unter"},
                                       {chars(1, 20), " "},
                                       {strike, "durch"},
                                       {chars(1, 20), " "},
                                       {red, "rot"}};
    EXPECT_EQ(p1.runs, runs1);

    const std::vector<RtfRun> runs2 = {{RtfCharFormat{}, "äöüß€ €Ende"}};
    EXPECT_EQ(r.document.paragraphs[2].runs, runs2);
}

TEST(RtfReader, CharactersEscapesAndGroups) {
    struct Case {
        const char* body;
        const char* text;
    };
    const Case cases[] = {
        {"a\\\\b\\{c\\}d", "a\\b{c}d"},
        {"a\\tab b\\line c", "a\tb\nc"},
        {"{\\uc2\\u8364 ab}c", "€c"},
        {"\\u-10179?\\u-8704?!", "\U0001F600!"},
        {"a\\~b\\emdash c\\ldblquote d\\rdblquote ", "a\u00a0b\u2014c\u201cd\u201d"},
        {"x{\\*\\unknowndest skipped {nested}}y\\unknownword z", "xyz"},
        {"a\\bin3 {}\\b", "ab"},
        {"\\headery708\\footery708 x", "x"},
        {"\\u70000?x", "x"},
        {"M\xfcller \xdf", "Müller ß"},
    };
    for (const Case& c : cases) {
        // Each body is wrapped in a minimal header, and the report must stay empty for every case.
        const std::string rtf = std::string("{\\rtf1\\ansi ") + c.body + "}";
        const RtfReadResult r = readRtf(rtf);
        ASSERT_EQ(r.document.paragraphs.size(), 1u) << c.body;
        EXPECT_EQ(textOf(r.document.paragraphs[0]), c.text) << c.body;
        EXPECT_EQ(r.report, RtfReport{}) << c.body;
    }
}

TEST(RtfReader, GroupsScopeCharacterFormatting) {
    // The font table has no inner groups; fonts get indices by position, so \f7 maps to 1 and
    // \deff3 to 0. With no \fs, the size is 24.
    const RtfReadResult r = readRtf("{\\rtf1{\\fonttbl\\f3 Arial;\\f7 Symbol;}\\deff3"
                                    "{\\b\\f7 fett}normal\\ulw  x\\ul0 y}");
    ASSERT_EQ(r.document.paragraphs.size(), 1u);
    RtfCharFormat bold = chars(1, 24), under = chars(0, 24);
    bold.bold = true;
    under.underline = true;
    const std::vector<RtfRun> runs = {
        {bold, "fett"}, {chars(0, 24), "normal"}, {under, " x"}, {chars(0, 24), "y"}};
    EXPECT_EQ(r.document.paragraphs[0].runs, runs);
    EXPECT_EQ(r.document.fonts.size(), 2u);
}

// Hidden text (\v) is kept as hidden runs, capitals (\caps, \scaps) as marks on the run, all
// scoped by groups and ended by \v0, \caps0 and \plain, as word processors write them; all
// three are written back.
TEST(RtfReader, HiddenTextAndCapitalsAreMarkedAndKept) {
    const RtfReadResult r =
        readRtf("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 "
                "Arial;}}\r\n"
                "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs24 Dr. "
                "{\\v\\f0 interne Notiz\\tab\\u8364?}Lotte {\\caps\\f0 Naturheilpraxis}\\par\r\n"
                "\\pard\\caps Am Markt\\caps0  1{\\v\\caps\\lang1031  Kunde 4711}\\par\r\n"
                "\\v geheim\\v0 offen \\v wieder\\plain  {\\scaps sichtbar}\\par\r\n"
                "}\r\n");
    RtfCharFormat caps, hidden, hiddenCaps, small;
    caps.caps = true;
    hidden.hidden = true;
    hiddenCaps.caps = hiddenCaps.hidden = true;
    small.smallCaps = true;
    const std::vector<std::vector<RtfRun>> expected = {
        {{{}, "Dr. "},
         {hidden, "interne Notiz\t\u20ac"},
         {{}, "Lotte "},
         {caps, "Naturheilpraxis"}},
        {{caps, "Am Markt"}, {{}, " 1"}, {hiddenCaps, " Kunde 4711"}},
        {{hidden, "geheim"}, {{}, "offen "}, {hidden, "wieder"}, {{}, " "}, {small, "sichtbar"}}};
    ASSERT_EQ(r.document.paragraphs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(r.document.paragraphs[i].runs, expected[i]) << i;
    EXPECT_EQ(r.report, RtfReport{});
    // Hidden, caps and small-caps marks must survive a write and a second read unchanged.
    EXPECT_EQ(readRtf(writeRtf(r.document)).document, r.document);
}

TEST(RtfReader, ForeignFileKeepsItsTextAndNamesWhatIsLost) {
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}{\\stylesheet{\\s0 Normal;}}"
        "{\\info{\\title Titel}}\r\n"
        "{\\header \\pard Kopfzeile\\par}{\\footerr \\pard Fu\\'dfzeile\\par}\r\n"
        "\\pard Vor {\\*\\shppict{\\pict\\pngblip\\bin4 {}{}}}dem Bild\\par\r\n"
        "\\trowd\\cellx1000\\cellx2000\\intbl A\\cell B\\cell\\row\r\n"
        "\\pard {\\object\\objemb{\\*\\objdata 0102}{\\result Ersatz}}Schluss\\par}";
    const RtfReadResult r = readRtf(rtf);
    const std::vector<std::string> expected = {"Vor dem Bild", "A\tB\t", "Schluss"};
    EXPECT_EQ(texts(r.document), expected);
    const RtfReport lost{.pictures = true, .objects = true, .tables = true, .headersFooters = true};
    EXPECT_EQ(r.report, lost);
    // The lost kinds are listed in a fixed order within one sentence.
    EXPECT_EQ(rtfLoadMessage(r.report, "BRKOPF.MED"),
              "Die Datei 'BRKOPF.MED' enthält Teile, die nicht übernommen werden können "
              "(Bilder, Objekte, Tabellen, Kopf- und Fußzeilen).");
}

TEST(RtfReader, DamagedFileGivesTheTextUpToTheDamage) {
    struct Case {
        const char* rtf;
        std::vector<std::string> texts;
    };
    // Text up to the end of input is kept, including an unfinished last paragraph. An incomplete
    // \'e, a \bin900 longer than the remaining input ("abc") and a trailing backslash contribute
    // nothing.
    const Case cases[] = {
        {"{\\rtf1\\ansi\\pard Erste Zeile\\par\\pard Zweite Ze", {"Erste Zeile", "Zweite Ze"}},
        {"{\\rtf1\\ansi\\pard Eins\\par Zwei \\'e", {"Eins", "Zwei "}},
        {"{\\rtf1\\ansi Bild {\\pict\\bin900 abc", {"Bild "}},
        {"{\\rtf1\\ansi Ende\\", {"Ende"}},
    };
    for (const Case& c : cases) {
        const RtfReadResult r = readRtf(c.rtf);
        EXPECT_EQ(texts(r.document), c.texts) << c.rtf;
        EXPECT_TRUE(r.report.damaged) << c.rtf;
    }
    EXPECT_EQ(rtfLoadMessage(RtfReport{.damaged = true}, "REZKOPF.MED"),
              "Die Datei 'REZKOPF.MED' ist beschädigt; gelesen wurde der Text bis zur "
              "beschädigten Stelle.");
    // With several flags the damage message comes first, and the messages are joined by a carriage
    // return.
    EXPECT_EQ(rtfLoadMessage(RtfReport{.damaged = true, .pictures = true}, "X"),
              "Die Datei 'X' ist beschädigt; gelesen wurde der Text bis zur beschädigten "
              "Stelle.\rDie Datei 'X' enthält Teile, die nicht übernommen werden können "
              "(Bilder).");
    // An empty report gives an empty message.
    EXPECT_EQ(rtfLoadMessage(RtfReport{}, "X"), "");
}

TEST(RtfReader, PlainTextIsReadAsWindows1252Lines) {
    // Input that is not RTF is taken as code page 1252 text split into paragraphs at CRLF or LF,
    // with braces and backslashes kept literally.
    const RtfReadResult r = readRtf("Zeile {eins}\r\nGr\xfc\xdf"
                                    "e \\ \x80\nDrei");
    const std::vector<std::string> expected = {"Zeile {eins}", "Grüße \\ €", "Drei"};
    EXPECT_EQ(texts(r.document), expected);
    EXPECT_EQ(r.report, RtfReport{.notRtf = true});
    EXPECT_EQ(r.document.paragraphs[1].runs[0].format, RtfCharFormat{});
    EXPECT_EQ(rtfLoadMessage(r.report, "BRKOPF.MED"),
              "Die Datei 'BRKOPF.MED' enthält keinen RTF-Text; sie wurde als einfacher Text "
              "gelesen.");

    // Empty input is not flagged as not-RTF and yields no paragraphs.
    const RtfReadResult empty = readRtf("");
    EXPECT_EQ(empty.report, RtfReport{});
    EXPECT_TRUE(empty.document.paragraphs.empty());
}

namespace {

// Covers every paragraph property, every character flag, a colour, a paragraph whose only run is
// empty, and tab, line break and non-ASCII characters.
RtfDocument fixedDocument() {
    RtfDocument d;
    d.fonts = {{"Arial", "swiss", 0}, {"Courier New", "modern", 0}};
    d.colors = {{0, 0, 0, true}, {0, 0, 128, false}};
    RtfParagraph p0;
    p0.leftIndent = 567;
    p0.firstIndent = -283;
    p0.alignment = RtfAlignment::Right;
    p0.spaceAfter = 120;
    RtfCharFormat bold = chars(0, 24), mixed = chars(1, 20);
    bold.bold = true;
    mixed.italic = mixed.underline = mixed.strike = true;
    mixed.color = 1;
    p0.runs = {{bold, "Praxis "}, {mixed, "Dr. Test"}};
    RtfParagraph p1;
    p1.runs = {{chars(0, 32), ""}};
    RtfParagraph p2;
    p2.alignment = RtfAlignment::Center;
    p2.runs = {{chars(0, 24), "a\tb\nc Straße 5 €"}};
    d.paragraphs = {p0, p1, p2};
    return d;
}

} // namespace

TEST(RtfWriter, WritesTheFixedForm) {
    // Each paragraph starts with \pard plus only its non-default properties, and each run with
    // \plain, \f and \fs. The automatic colour is written as the lone ';'. The empty run still
    // writes its format, and the last paragraph has no \par before the closing brace.
    EXPECT_EQ(writeRtf(fixedDocument()),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
              "{\\f1\\fmodern\\fcharset0 Courier New;}}\r\n"
              "{\\colortbl ;\\red0\\green0\\blue128;}\r\n"
              "\\viewkind4\\uc1\\pard\\li567\\fi-283\\qr\\sa120\\plain\\f0\\fs24\\b Praxis "
              "\\plain\\f1\\fs20\\i\\ul\\strike\\cf1 Dr. Test\\par\r\n"
              "\\pard\\plain\\f0\\fs32\\par\r\n"
              "\\pard\\qc\\plain\\f0\\fs24 a\\tab b\\line c Stra\\'dfe 5 \\'80}\r\n");
}

TEST(RtfWriter, WrittenFileReadsBackAndWritesTheSameBytes) {
    const RtfDocument doc = fixedDocument();
    const std::string first = writeRtf(doc);
    const RtfReadResult r = readRtf(first);
    EXPECT_EQ(r.report, RtfReport{});
    EXPECT_EQ(r.document, doc);
    EXPECT_EQ(writeRtf(r.document), first);
}

TEST(RtfWriter, SpecialCharactersSurviveTheRoundTrip) {
    RtfDocument doc;
    doc.fonts = {{"Arial", "nil", 0}};
    RtfParagraph p;
    p.runs = {{RtfCharFormat{}, "{a}\\b\tc 中 \U0001F600 ä"}};
    doc.paragraphs = {p};
    const std::string first = writeRtf(doc);
    EXPECT_NE(first.find("\\{a\\}\\\\b\\tab c \\u20013? \\u-10179?\\u-8704? \\'e4"),
              std::string::npos)
        << first;
    const RtfReadResult r = readRtf(first);
    EXPECT_EQ(r.document, doc);
    EXPECT_EQ(writeRtf(r.document), first);
}

TEST(RtfWriter, NormalisesRunsSoTheSecondWriteMatches) {
    // Empty runs, neighbours of equal format and an empty paragraph without runs.
    RtfDocument doc;
    RtfParagraph p0;
    // On reading the written text back, the empty run disappears and its equal-format neighbours
    // merge into one run, while the paragraph without runs still counts as a paragraph.
    p0.runs = {{chars(0, 24), "ab"}, {chars(0, 24), ""}, {chars(0, 24), "cd"}};
    doc.paragraphs = {p0, RtfParagraph{}};
    const std::string first = writeRtf(doc);
    const RtfReadResult r = readRtf(first);
    ASSERT_EQ(r.document.paragraphs.size(), 2u);
    EXPECT_EQ(r.document.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(textOf(r.document.paragraphs[0]), "abcd");
    EXPECT_EQ(writeRtf(r.document), first);
}
