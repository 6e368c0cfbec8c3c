/*
 * Tests how the settings files are read and written: the family file TCM_HOM.DEF, the option file
 * of 42 items, and the file of name languages, all kept in the folder the fixture sets as the data
 * path. Each test builds files in a fresh temporary folder and calls the readers or writers on the
 * fixture's Database and Options. It then compares file bytes, fields and the messages the fake
 * services collected. The kItems table lets checks run over all 42 items by position. TCM_OPTION,
 * NUT_OPTION and DB_FAMILIE choose the file names, so tests set those flags before the calls.
 */
#include "app/program.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "support/fakes.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace velorin::settings;
using velorin::app::programmTitel;
using velorin::store::Database;
using velorin::test::DiensteMitCommon;
using velorin::test::TempDir;
namespace fs = std::filesystem;

namespace {

// The 42 options in the order of the option file, to set and check them by item number.
struct OptionItem {
    const char* name;
    // Widens any member to double, so float margins such as 7.5 and integer flags can be compared
    // against one table of expected doubles.
    std::function<double(const Options&)> get;
    // Casts back to the member's own type; for integer members a fraction would be cut off, so
    // tests only set whole numbers such as 1 or 99 through it.
    std::function<void(Options&, double)> set;
};

// Stringizes the member for failure output and builds both lambdas from one token, so a row cannot
// read one field and write another.
#define OPTION_ITEM(m)                                                                             \
    OptionItem {                                                                                   \
#m, [](const Options& o) { return static_cast<double>(o.m); },                             \
            [](Options& o, double v) { o.m = static_cast<decltype(Options::m)>(v); }       \
    }

// Index i is item i+1 of the comma-separated option line, so the read, partial-read and round-trip
// tests depend on this order.
const OptionItem kItems[] = {
    OPTION_ITEM(RAND_OBEN_PATREZEPT),
    OPTION_ITEM(RAND_LINKS_PATREZEPT),
    OPTION_ITEM(RAND_LINKS_DATEN),
    OPTION_ITEM(RAND_LINKS_KARTEI),
    OPTION_ITEM(RAND_OBEN_RECHNUNG),
    OPTION_ITEM(HILFE_ANZEIGEN),
    OPTION_ITEM(REZEPT_MIT_PATNAME),
    OPTION_ITEM(RAND_OBEN_DATEN),
    OPTION_ITEM(GROSSSCHRIFT),
    OPTION_ITEM(SATZZEICHEN_LEER),
    OPTION_ITEM(RAND_LINKS_ENTWICKLUNG),
    OPTION_ITEM(RAND_OBEN_ENTWICKLUNG),
    OPTION_ITEM(ABSCHLUSSLINIE),
    OPTION_ITEM(PATNAME_OBEN),
    OPTION_ITEM(RECHNUNG_BRIEFKOPF),
    OPTION_ITEM(TEXTSUCHE_FORTSETZEN),
    OPTION_ITEM(REZEPT_RP_DATUM),
    OPTION_ITEM(WIRKUNG_STICHWORT),
    OPTION_ITEM(REZEPTKOPF_EIGEN),
    OPTION_ITEM(FESTE_SCHRIFT),
    OPTION_ITEM(ZWEITE_SEITE_GRAU),
    OPTION_ITEM(FARB_VARIANTE),
    OPTION_ITEM(ZAHLUNGSFRIST),
    OPTION_ITEM(BERUF_FELD),
    OPTION_ITEM(ADRESSE_COURIER),
    OPTION_ITEM(WIN7_MODUS),
    OPTION_ITEM(RECHNUNG_FETT),
    OPTION_ITEM(LABEL_RAHMEN),
    OPTION_ITEM(SPRACHE_SPEICHERN),
    OPTION_ITEM(REZEPTUR_GROESSER),
    OPTION_ITEM(DOSIERUNG_GROESSER),
    OPTION_ITEM(OHNE_LEERZEILEN),
    OPTION_ITEM(RECHNR_FEST),
    OPTION_ITEM(STD_WIRKUNG),
    OPTION_ITEM(KOMPLEX_WIRKUNG),
    OPTION_ITEM(AEHNLICHE_MITTEL),
    OPTION_ITEM(MASKE_KURZ),
    OPTION_ITEM(MODALITAETEN_3ZEILEN),
    OPTION_ITEM(MODALITAETEN_STICHWORT),
    OPTION_ITEM(ZIFFERN_IGNORIEREN),
    OPTION_ITEM(KLAMMERN_IGNORIEREN),
    OPTION_ITEM(FENSTER_MERKEN),
};
// Adding or dropping a row fails to compile here, keeping the table in step with the 42 items the
// option line carries.
static_assert(std::size(kItems) == 42);

// Item n holds n, except the margins 1, 2, 4, 8 and 12, which take fractions, and item 42,
// which is negative.
const std::string kMixedLine =
    " 7.5 , .5 , 3 , 4.25 , 5 , 6 , 7 , 8.5 , 9 , 10 , 11 , .125 , 13 , 14 ,"
    " 15 , 16 , 17 , 18 , 19 , 20 , 21 , 22 , 23 , 24 , 25 , 26 , 27 , 28 ,"
    " 29 , 30 , 31 , 32 , 33 , 34 , 35 , 36 , 37 , 38 , 39 , 40 , 41 ,-1 "
    ",,,,\r\n";
// Expected results for kMixedLine in item order; every fraction (0.5, 4.25, 0.125, ...) is exact
// in binary, so EXPECT_EQ holds even for float members.
const double kMixedValues[42] = {7.5, 0.5, 3,  4.25, 5,  6,  7,  8.5, 9,  10, 11, 0.125, 13, 14,
                                 15,  16,  17, 18,   19, 20, 21, 22,  23, 24, 25, 26,    27, 28,
                                 29,  30,  31, 32,   33, 34, 35, 36,  37, 38, 39, 40,    41, -1};

// TCM_HOM_SCHREIBEN must write the same line whether given this string or programmTitel(), so the
// two have to agree.
const std::string kTitel = "V e l o r i n  professional  7.0";

// Collects bare file names directly in the folder, so tests can prove that no extra or temporary
// entry was left and that existing spellings were kept.
std::set<std::string> filesIn(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.insert(e.path().filename().string());
    return names;
}

// The services and common members used by the tests come from DiensteMitCommon; each test gets its
// own TempDir.
struct SettingsTest : ::testing::Test, DiensteMitCommon {
    TempDir dir;
    Database db;
    Options options;

    // Runs before any test body, so every read and write made through db touches only the
    // temporary folder.
    SettingsTest() { db.DATENPFAD_SETZEN(dir.path()); }

    // Puts one value into every option, so a test can see which items a reader changed.
    void setAll(double value) {
        for (const auto& item : kItems)
            item.set(options, value);
    }
};

} // namespace

// TCM_OPTION 0 selects USER_HOM.DEF; 42 items of " 0 ," followed by ",,," leave four empty items
// after the last option before CRLF.
TEST_F(SettingsTest, AllOffWritesFortyTwoZerosAndFourEmptyItems) {
    db.TCM_OPTION = 0;
    USER_DEF_SCHREIBEN(db, options, common);
    std::string expected;
    for (int i = 0; i < 42; ++i)
        expected += " 0 ,";
    expected += ",,,\r\n";
    EXPECT_EQ(dir.read("USER_HOM.DEF"), expected);
    EXPECT_TRUE(services.messages.empty());
}

// Every item must land in its own member, and writing afterwards must rebuild kMixedLine exactly,
// including spellings such as " .5 " and "-1" and the trailing ",,,,".
TEST_F(SettingsTest, MixedOptionsReadEveryItemIntoItsVariableAndWriteBackByteForByte) {
    dir.write("USER_TCM.DEF", kMixedLine);
    USER_DEF_LESEN(db, options);
    for (std::size_t i = 0; i < 42; ++i)
        EXPECT_EQ(kItems[i].get(options), kMixedValues[i])
            << "item " << i + 1 << " " << kItems[i].name;

    // Deleting the file first proves that the writer creates it, rather than the read copy simply
    // remaining.
    std::filesystem::remove(dir.file("USER_TCM.DEF"));
    USER_DEF_SCHREIBEN(db, options, common);
    EXPECT_EQ(dir.read("USER_TCM.DEF"), kMixedLine);
    // optionLine must give the same bytes as the file the writer produced.
    EXPECT_EQ(optionLine(options), kMixedLine);
}

// Items before the first bad one take 1..n and the rest keep 99. For " 1 , 2 ,abc" only items 1
// and 2 change, an empty item stops reading after item 1, 70000 in item 6 stops after 5, and an
// empty file changes nothing. Reading is silent in every case.
TEST_F(SettingsTest, ShortOrDamagedOptionFileSetsTheItemsBeforeTheFirstBadOne) {
    const struct {
        std::string content;
        std::size_t itemsSet;
    } cases[] = {
        {" 1 , 2 , 3 , 4 , 5 , 6 , 7 , 8 , 9 , 10 \r\n", 10},
        {" 1 , 2 , 3", 3},
        {" 1 , 2 ,abc, 4 , 5 ", 2},
        {" 1 ,, 3 ", 1},
        {" 1 , 2 , 3 , 4 , 5 , 70000 , 7 ", 5},
        {"", 0},
    };
    for (const auto& c : cases) {
        setAll(99);
        dir.write("USER_TCM.DEF", c.content);
        USER_DEF_LESEN(db, options);
        for (std::size_t i = 0; i < 42; ++i)
            EXPECT_EQ(kItems[i].get(options), i < c.itemsSet ? double(i + 1) : 99.0)
                << c.content << " item " << i + 1;
    }
    EXPECT_TRUE(services.messages.empty());
}

// With no files the readers keep TCM_OPTION and every option. The first SPRACHE_LESEN keeps the
// languages only because setAll(1) also turned SPRACHE_SPEICHERN on.
TEST_F(SettingsTest, MissingFilesLeaveEverythingButUnkeptLanguages) {
    setAll(1);
    options.SPRACHE_DROGEN = options.SPRACHE_KRANK = options.SPRACHE_HOM = 1;
    TCM_HOM_LESEN(db, common);
    USER_DEF_LESEN(db, options);
    SPRACHE_LESEN(db, options);
    EXPECT_EQ(db.TCM_OPTION, 1);
    for (const auto& item : kItems)
        EXPECT_EQ(item.get(options), 1.0) << item.name;
    EXPECT_EQ(options.SPRACHE_DROGEN, 1);
    EXPECT_EQ(options.SPRACHE_KRANK, 1);
    EXPECT_EQ(options.SPRACHE_HOM, 1);

    options.SPRACHE_SPEICHERN = 0;
    SPRACHE_LESEN(db, options);
    EXPECT_EQ(options.SPRACHE_DROGEN, 0);
    EXPECT_EQ(options.SPRACHE_KRANK, 0);
    EXPECT_EQ(options.SPRACHE_HOM, 0);
    // No reader may create a file, and a missing file is not reported.
    EXPECT_TRUE(filesIn(dir).empty());
    EXPECT_TRUE(services.messages.empty());
}

// TCM_OPTION 0 with DB_FAMILIE 1 is the HOM set, whose language file is SPR_HOM.DEF; its three
// items fill DROGEN, KRANK and HOM in that order.
TEST_F(SettingsTest, NameLanguagesAreKeptOnlyWithTheOption) {
    db.TCM_OPTION = 0;
    db.DB_FAMILIE = 1;
    dir.write("SPR_HOM.DEF", " 0 , 1 , 1 \r\n");

    options.SPRACHE_SPEICHERN = 1;
    SPRACHE_LESEN(db, options);
    EXPECT_EQ(options.SPRACHE_DROGEN, 0);
    EXPECT_EQ(options.SPRACHE_KRANK, 1);
    EXPECT_EQ(options.SPRACHE_HOM, 1);
    SPRACHE_SCHREIBEN(db, options, common);
    EXPECT_EQ(dir.read("SPR_HOM.DEF"), " 0 , 1 , 1 \r\n");

    // Without the option the file is read but the names start in German; it is still written.
    options.SPRACHE_SPEICHERN = 0;
    SPRACHE_LESEN(db, options);
    EXPECT_EQ(options.SPRACHE_KRANK, 0);
    EXPECT_EQ(options.SPRACHE_HOM, 0);
    SPRACHE_SCHREIBEN(db, options, common);
    // Writing after the reset stores the zeros, so the earlier choice is gone from the file as
    // well.
    EXPECT_EQ(dir.read("SPR_HOM.DEF"), " 0 , 0 , 0 \r\n");

    // A short file sets what it has.
    options.SPRACHE_SPEICHERN = 1;
    options.SPRACHE_KRANK = options.SPRACHE_HOM = 1;
    // Only the first item parses, setting DROGEN to 1; KRANK and HOM keep the 1 assigned just
    // before.
    dir.write("SPR_HOM.DEF", " 1 ,x");
    SPRACHE_LESEN(db, options);
    EXPECT_EQ(options.SPRACHE_DROGEN, 1);
    EXPECT_EQ(options.SPRACHE_KRANK, 1);
    EXPECT_EQ(options.SPRACHE_HOM, 1);
}

// The option file name follows only TCM_OPTION and NUT_OPTION, while the language file follows the
// set; tcm 1, nut 1, familie 1, for example, gives USER_NUT.DEF with SPR_TCM.DEF. Each pair must
// read back FENSTER_MERKEN and SPRACHE_HOM.
TEST_F(SettingsTest, OptionFileBelongsToTheFamilyLanguageFileToTheSet) {
    const struct {
        const char* set;
        std::int16_t tcm, nut, familie;
        const char* optionFile;
        const char* languageFile;
    } cases[] = {
        {"PHYTO", 0, 0, 0, "USER_HOM.DEF", "SPR_AYU.DEF"},
        {"HOM", 0, 0, 1, "USER_HOM.DEF", "SPR_HOM.DEF"},
        {"AYURVEDA", 1, 0, 0, "USER_TCM.DEF", "SPR_AYU.DEF"},
        {"TCM", 1, 0, 1, "USER_TCM.DEF", "SPR_TCM.DEF"},
        {"NUTRIMENTE", 1, 1, 0, "USER_NUT.DEF", "SPR_NUT.DEF"},
        {"TCM beside NUTRIMENTE", 1, 1, 1, "USER_NUT.DEF", "SPR_TCM.DEF"},
    };
    for (const auto& c : cases) {
        // A separate folder per case, so filesIn sees only the two names that case wrote.
        TempDir own;
        db.DATENPFAD_SETZEN(own.path());
        db.TCM_OPTION = c.tcm;
        db.NUT_OPTION = c.nut;
        db.DB_FAMILIE = c.familie;
        Options written;
        written.FENSTER_MERKEN = 1;
        written.SPRACHE_SPEICHERN = 1;
        written.SPRACHE_HOM = 1;
        USER_DEF_SCHREIBEN(db, written, common);
        SPRACHE_SCHREIBEN(db, written, common);
        EXPECT_EQ(filesIn(own), (std::set<std::string>{c.optionFile, c.languageFile})) << c.set;

        Options read;
        USER_DEF_LESEN(db, read);
        SPRACHE_LESEN(db, read);
        EXPECT_EQ(read.FENSTER_MERKEN, 1) << c.set;
        EXPECT_EQ(read.SPRACHE_HOM, 1) << c.set;
    }
    EXPECT_TRUE(services.messages.empty());
}

// Only the number before the first comma is taken, whatever title or extra commas follow; a
// non-number or an empty file leaves the sentinel 7.
TEST_F(SettingsTest, FamilyFileReadsOnlyItsFirstItem) {
    const struct {
        std::string content;
        std::int16_t tcmOption;
    } cases[] = {
        {" 0 ,Irgendein Titel, auch mit Komma\r\n", 0},
        {" 0 ,\r\n", 0},
        {" 1 ," + kTitel + "\r\n", 1},
        {"PHYTO ,Titel\r\n", 7},
        {"", 7},
    };
    for (const auto& c : cases) {
        db.TCM_OPTION = 7;
        dir.write("TCM_HOM.DEF", c.content);
        TCM_HOM_LESEN(db, common);
        EXPECT_EQ(db.TCM_OPTION, c.tcmOption) << c.content;
    }

    db.TCM_OPTION = 0;
    // The writer stores the flag, a comma, the given title and CRLF.
    TCM_HOM_SCHREIBEN(db, common, kTitel);
    EXPECT_EQ(dir.read("TCM_HOM.DEF"), " 0 ,V e l o r i n  professional  7.0\r\n");
    db.TCM_OPTION = 1;
    TCM_HOM_SCHREIBEN(db, common, programmTitel());
    EXPECT_EQ(dir.read("TCM_HOM.DEF"), " 1 ," + kTitel + "\r\n");
    EXPECT_TRUE(services.messages.empty());
}

// Names that differ only in letter case are still found, and writers replace them under the
// existing spelling, so exactly three entries remain instead of upper-case copies.
TEST_F(SettingsTest, FilesAreFoundAndReplacedUnderTheFoldersSpelling) {
    dir.write("user_tcm.def", kMixedLine);
    dir.write("Spr_Ayu.Def", " 1 , 1 , 1 \r\n");
    dir.write("tcm_hom.def", " 1 ,alt\r\n");
    db.TCM_OPTION = 0;
    // Reading the family file first sets TCM_OPTION to 1, which makes the later readers pick the
    // TCM-family names.
    TCM_HOM_LESEN(db, common);
    EXPECT_EQ(db.TCM_OPTION, 1);
    USER_DEF_LESEN(db, options);
    options.SPRACHE_SPEICHERN = 1;
    SPRACHE_LESEN(db, options);
    EXPECT_EQ(options.RAND_OBEN_PATREZEPT, 7.5f);
    EXPECT_EQ(options.SPRACHE_DROGEN, 1);

    USER_DEF_SCHREIBEN(db, options, common);
    SPRACHE_SCHREIBEN(db, options, common);
    TCM_HOM_SCHREIBEN(db, common, kTitel);
    EXPECT_EQ(filesIn(dir), (std::set<std::string>{"user_tcm.def", "Spr_Ayu.Def", "tcm_hom.def"}));
    EXPECT_EQ(dir.read("tcm_hom.def"), " 1 ," + kTitel + "\r\n");
}

// A directory in the file's place makes each write fail, and the write must produce one message
// starting "Fehler " with style 48. The directory must stay the only entry, with no temporary file
// next to it.
TEST_F(SettingsTest, WriteFailureGoesToTheErrorExitAndLeavesNoFileBehind) {
    const struct {
        const char* file;
        std::function<void()> write;
    } cases[] = {
        {"TCM_HOM.DEF", [&] { TCM_HOM_SCHREIBEN(db, common, kTitel); }},
        {"USER_TCM.DEF", [&] { USER_DEF_SCHREIBEN(db, options, common); }},
        {"SPR_AYU.DEF", [&] { SPRACHE_SCHREIBEN(db, options, common); }},
    };
    for (const auto& c : cases) {
        std::filesystem::create_directory(dir.file(c.file));
        services.messages.clear();
        const velorin::store::BusyHold busy(common);
        c.write();
        ASSERT_EQ(services.messages.size(), 1u) << c.file;
        EXPECT_EQ(services.messages[0].text.rfind("Fehler ", 0), 0u);
        EXPECT_EQ(services.messages[0].style, 48);
        EXPECT_TRUE(common.beschaeftigt()); // the step keeps its guard past the message
        EXPECT_EQ(filesIn(dir), std::set<std::string>{c.file});
        // Clears the blocking directory so the next case starts from an empty folder.
        std::filesystem::remove(dir.file(c.file));
    }
}

// A read followed by a write with no change in between must give back the same bytes for all three
// files, including the title line built by programmTitel().
TEST_F(SettingsTest, FilesReadAndWrittenBackUnchangedStayByteForByte) {
    db.TCM_OPTION = 0;
    db.DB_FAMILIE = 1;
    const std::string family = " 0 ," + programmTitel() + "\r\n";
    std::string optionen = kMixedLine; // with SPRACHE_SPEICHERN on
    // Replaces the four characters " 29 " with " 1 ", so item 29, SPRACHE_SPEICHERN, is on and the
    // language file is written as read rather than reset.
    optionen.replace(optionen.find(" 29 "), 4, " 1 ");
    dir.write("TCM_HOM.DEF", family);
    dir.write("USER_HOM.DEF", optionen);
    dir.write("SPR_HOM.DEF", " 1 , 0 , 1 \r\n");
    TCM_HOM_LESEN(db, common);
    USER_DEF_LESEN(db, options);
    SPRACHE_LESEN(db, options);
    TCM_HOM_SCHREIBEN(db, common, programmTitel());
    USER_DEF_SCHREIBEN(db, options, common);
    SPRACHE_SCHREIBEN(db, options, common);
    EXPECT_EQ(dir.read("TCM_HOM.DEF"), family);
    EXPECT_EQ(dir.read("USER_HOM.DEF"), optionen);
    EXPECT_EQ(dir.read("SPR_HOM.DEF"), " 1 , 0 , 1 \r\n");
    EXPECT_TRUE(services.messages.empty());
}

// Files that cannot be opened, are not regular or are 3 GB are not read, so every prior value
// stays. The option and language readers stay silent, while TCM_HOM_LESEN reports once with the
// full path, using error 70 for missing permission and 321 otherwise.
TEST_F(SettingsTest, UnusableFilesAreNotReadAndOnlyTheFamilyFileIsReported) {
    velorin::test::HangGuard guard;
    const std::string family = dir.file("TCM_HOM.DEF");
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string message; // of the family file
    } cases[] = {
        {"no permission",
         [&](const std::string& name) {
             dir.write(name, " 0 , 0 , 0 \r\n");
             fs::permissions(dir.file(name), fs::perms::none);
         },
         "Fehler 70 - Zugriff verweigert (" + family + ")"},
        {"a FIFO", [&](const std::string& name) { dir.fifo(name); },
         "Fehler 321 - Datei beschädigt: " + family},
        {"a device",
         [&](const std::string& name) { fs::create_symlink("/dev/zero", dir.file(name)); },
         "Fehler 321 - Datei beschädigt: " + family},
        {"3 GB",
         [&](const std::string& name) {
             dir.write(name, " 0 , 0 , 0 \r\n");
             fs::resize_file(dir.file(name), 3ULL << 30); // sparse: takes no room
         },
         "Fehler 321 - Datei beschädigt: " + family},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same kind of entry goes under each of the three names the fixture's flags make the
        // readers look for.
        for (const char* name : {"TCM_HOM.DEF", "USER_TCM.DEF", "SPR_AYU.DEF"})
            c.make(name);
        setAll(1);
        options.SPRACHE_DROGEN = 1;
        services.messages.clear();

        USER_DEF_LESEN(db, options);
        SPRACHE_LESEN(db, options);
        EXPECT_TRUE(services.messages.empty());
        TCM_HOM_LESEN(db, common);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.message);
        EXPECT_EQ(db.TCM_OPTION, 1);
        for (const auto& item : kItems)
            EXPECT_EQ(item.get(options), 1.0) << item.name;
        EXPECT_EQ(options.SPRACHE_DROGEN, 1);
        // Empties the folder, including FIFO and symlink, so the next case can create the same
        // names again.
        for (const auto& e : fs::directory_iterator(dir.path()))
            fs::remove(e.path());
    }
}

// Writers that meet a file with reduced permissions report error 70 with the path and leave both
// the mode and the content unchanged. No other file may appear.
TEST_F(SettingsTest, WritersLeaveAFileTheUserLockedAsItIs) {
    velorin::test::HangGuard guard;
    const struct {
        const char* file;
        fs::perms mode;
        std::function<void()> write;
    } cases[] = {
        {"TCM_HOM.DEF", fs::perms::none, [&] { TCM_HOM_SCHREIBEN(db, common, kTitel); }},
        {"USER_TCM.DEF", fs::perms::owner_read | fs::perms::others_read,
         [&] { USER_DEF_SCHREIBEN(db, options, common); }},
        {"SPR_AYU.DEF", fs::perms::owner_read, [&] { SPRACHE_SCHREIBEN(db, options, common); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dir.write(c.file, " 0 ,alt \r\n");
        fs::permissions(dir.file(c.file), c.mode);
        services.messages.clear();
        c.write();
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text,
                  "Fehler 70 - Zugriff verweigert (" + dir.file(c.file) + ")");
        EXPECT_EQ(fs::status(dir.file(c.file)).permissions(), c.mode);
        // Grants owner read only so the content can be checked; the mode was already compared.
        fs::permissions(dir.file(c.file), fs::perms::owner_read);
        EXPECT_EQ(dir.read(c.file), " 0 ,alt \r\n");
    }
    EXPECT_EQ(filesIn(dir), (std::set<std::string>{"TCM_HOM.DEF", "USER_TCM.DEF", "SPR_AYU.DEF"}));
}
