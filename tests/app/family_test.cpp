/*
 * Tests how the program changes between database families and what each family set shows. The
 * caption tests call app::FAMILIE_BESCHRIFTEN with a set, a record kind and a Windows-mode flag,
 * and compare the returned captions for the main menu, search, update and about windows. Other
 * tests check the field colours and the start picture that is looked up under velphoto. A fixture
 * builds a program in a temporary directory, with a HOM status file that records a swap and one
 * drug file for each side. app::Setup is then driven through its family switch, and the tests
 * check the recorded screen steps, the files, the options and the questions asked.
 */
#include "app/family.hpp"
#include "app/program.hpp"
#include "app/setup.hpp"
#include "maintenance/update_status.hpp"
#include "search/keyword_files.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"
#include "support/program_fixture.hpp"
#include "support/program_steps_recorder.hpp"

#include <filesystem>
#include <gtest/gtest.h>

using namespace velorin;
using store::DbSet;

namespace {

using Steps = std::vector<std::string>;

// The column (from 1) at which word begins in line, or 0.
std::size_t column(const std::string& line, const std::string& word) {
    // find gives a 0-based offset, so adding 1 makes the column 1-based and leaves 0 free to mean
    // "absent". For example, "ab" in "xab" is found at 1, so the column is 2.
    const auto at = line.find(word);
    return at == std::string::npos ? 0 : at + 1;
}

} // namespace

// Within a set, the Windows-mode flag changes only the leading padding of the first menu caption.
// Every other main-menu caption is checked to be the same in every case, and the kind argument is
// 0.
TEST(FamilyCaptions, MainMenuByFamilySetAndWindowsMode) {
    struct Case {
        DbSet set;
        std::int16_t win7;
        const char* mDrogen;
        const char* mRezept;
        const char* sortDrogen;
        const char* sortRezept;
    };
    const Case cases[] = {
        {DbSet::Phyto, 0, "                &Drogen   ", "&Rezepturen   ", "&Drogen", "&Rezepturen"},
        {DbSet::Phyto, 1, "      &Drogen   ", "&Rezepturen   ", "&Drogen", "&Rezepturen"},
        {DbSet::Hom, 0, "               &Einzelmittel   ", "&Komplexe   ", "&Einzelmittel",
         "&Komplexe"},
        {DbSet::Hom, 1, "     &Einzelmittel   ", "&Komplexe   ", "&Einzelmittel", "&Komplexe"},
        {DbSet::Ayurveda, 0, "                &Drogen   ", "&Rezepturen   ", "&Drogen",
         "&Rezepturen"},
        {DbSet::Tcm, 1, "      &Drogen   ", "&Rezepturen   ", "&Drogen", "&Rezepturen"},
        {DbSet::Nutrimente, 0, "             &Nutrimente   ", "&Rezepturen   ", "&Nutrimente",
         "&Rezepturen"},
        {DbSet::Nutrimente, 1, "  &Nutrimente   ", "&Rezepturen   ", "&Nutrimente", "&Rezepturen"},
    };
    for (const Case& c : cases) {
        // Phyto and Ayurveda captions are identical, so the trace alone does not always tell which
        // case failed.
        SCOPED_TRACE(std::string(c.mDrogen));
        const auto m = app::FAMILIE_BESCHRIFTEN(c.set, 0, c.win7).Form1;
        EXPECT_EQ(m.mDrogen, c.mDrogen);
        EXPECT_EQ(m.mRezept, c.mRezept);
        EXPECT_EQ(m.mDrogenSort, c.sortDrogen);
        // The sort and index menu entries of each list carry the same caption as each other,
        // without the padding of the top-level entries.
        EXPECT_EQ(m.mIndexDrog, c.sortDrogen);
        EXPECT_EQ(m.mRezeptSort, c.sortRezept);
        EXPECT_EQ(m.mIndexRez, c.sortRezept);
        EXPECT_EQ(m.mArzn, "&Arzneimittel   ");
        EXPECT_EQ(m.mKrank, "&Krankheiten   ");
        EXPECT_EQ(m.mTool, "&Toolbox   ");
        EXPECT_EQ(m.mEntw, "&Repertorium   ");
        EXPECT_EQ(m.mKart, "&Kartei   ");
        EXPECT_EQ(m.mQuit, "&Quit ");
    }
}

TEST(FamilyCaptions, UpdateWindowFrameHeaderHasItsWordsAtTheirColumns) {
    struct Case {
        DbSet set;
        const char* title;
        const char* kind2;
    };
    for (const Case& c : {Case{DbSet::Phyto, "UPD-Status Drogen", "Rezepturen"},
                          Case{DbSet::Hom, "UPD-Status Einzelmittel", "Komplexmittel"},
                          Case{DbSet::Tcm, "UPD-Status Drogen", "Rezepturen"},
                          Case{DbSet::Nutrimente, "UPD-Status Nutrimente", "Rezepturen"}}) {
        SCOPED_TRACE(c.title);
        const std::string frame = app::FAMILIE_BESCHRIFTEN(c.set, 0, 0).Form19.SSFrame3;
        // The header has a fixed width and each word starts at a fixed column, so the blanks after
        // a word depend on its length. For example, "UPD-Status Drogen" has 17 characters and ends
        // at column 25, which leaves 27 blanks before column 53. "UPD-Status Einzelmittel" has 23
        // characters and leaves 21. "Krankheiten" has 11 characters, so starting at column 155 it
        // ends at 165, and the one trailing blank makes 166.
        EXPECT_EQ(frame.size(), 166u);
        EXPECT_EQ(column(frame, c.title), 9u);
        EXPECT_EQ(column(frame, c.kind2), 53u);
        EXPECT_EQ(column(frame, "Arzneimittel"), 103u);
        EXPECT_EQ(column(frame, "Krankheiten"), 155u);
        // Nothing but blanks around the four words, one blank at the end.
        std::string words;
        for (char ch : frame)
            if (ch != ' ' || (!words.empty() && words.back() != ' ')) words += ch;
        EXPECT_EQ(words, std::string(c.title) + " " + c.kind2 + " Arzneimittel Krankheiten ");
    }
    // The header as the update window shows it in the HOM set.
    EXPECT_EQ(app::FAMILIE_BESCHRIFTEN(DbSet::Hom, 0, 0).Form19.SSFrame3,
              "        UPD-Status Einzelmittel                     Komplexmittel                 "
              "                    Arzneimittel                                        "
              "Krankheiten ");
}

// In each case the switch button names the other set of the same family. Nutrimente and
// TcmBesideNutrimente point at each other.
TEST(FamilyCaptions, PanelsAndSwitchButtonsNameTheSets) {
    struct Case {
        DbSet set;
        const char* umschalt; // names the set switched to
        const char *suche1, *suche2, *suche6;
        const char *upd1, *upd2, *upd17, *upd18;
    };
    const Case cases[] = {
        {DbSet::Phyto, "&HOM", "Drogen", "Rezepturen", "Contraind", "&Drogen", "&Rezepturen",
         "&PHYTO", "&H O M"},
        {DbSet::Hom, "&Phyto", "Einzelmittel", "Komplexe", "Causa", "&Einzelmittel",
         "&Komplexmittel", "&PHYTO", "&H O M"},
        {DbSet::Ayurveda, "&TCM", "Drogen", "Rezepturen", "Contraind", "&Drogen", "&Rezepturen",
         "&AYURVEDA", "&T C M"},
        {DbSet::Tcm, "&Ayurveda", "TCM-Drogen", "TCM-Rezepturen", "Contraind", "&Drogen",
         "&Rezepturen", "&AYURVEDA", "&T C M"},
        {DbSet::Nutrimente, "&Drogen", "Nutrimente", "TCM-Rezepturen", "Contraind", "&Nutrimente",
         "&Rezepturen", "&Nutrimente", "&Drogen"},
        {DbSet::TcmBesideNutrimente, "&Nutrimente", "TCM-Drogen", "TCM-Rezepturen", "Contraind",
         "&Drogen", "&Rezepturen", "&Nutrimente", "&Drogen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.umschalt);
        // The kind passed here is kDrogen. The checks at the end show that kartenKnoepfe is set
        // only for that kind: it is false for kRezepturen and kKeineArt.
        const auto f = app::FAMILIE_BESCHRIFTEN(c.set, store::kDrogen, 0);
        EXPECT_EQ(f.umschaltKnopf, c.umschalt);
        EXPECT_EQ((std::vector<std::string>{f.Form5.SSPanel1, f.Form5.SSPanel2, f.Form5.SSPanel6,
                                            f.Form5.Command8, f.Form5.Command9}),
                  (std::vector<std::string>{c.suche1, c.suche2, c.suche6, "Listen demarkieren",
                                            "Select übernehmen"}));
        const auto& u = f.Form19;
        // Each caption fills two panels of the update window: 6 and 10 for the first list, 7 and
        // 11 for the second.
        EXPECT_EQ((std::vector<std::string>{u.SSPanel6, u.SSPanel10, u.SSPanel7, u.SSPanel11,
                                            u.SSPanel17, u.SSPanel18}),
                  (std::vector<std::string>{c.upd1, c.upd1, c.upd2, c.upd2, c.upd17, c.upd18}));
    }
    // The card pages' buttons follow only while drugs are open: on a recipe they print the
    // patient prescription and keep their caption.
    EXPECT_TRUE(app::FAMILIE_BESCHRIFTEN(DbSet::Hom, store::kDrogen, 0).kartenKnoepfe);
    EXPECT_FALSE(app::FAMILIE_BESCHRIFTEN(DbSet::Hom, store::kRezepturen, 0).kartenKnoepfe);
    EXPECT_FALSE(app::FAMILIE_BESCHRIFTEN(DbSet::Tcm, store::kKeineArt, 0).kartenKnoepfe);
}

TEST(FamilyCaptions, AboutTextNamesTheFamilysTherapies) {
    // The about text differs between these families only in the therapies it names, with CRLF line
    // breaks throughout.
    EXPECT_EQ(app::FAMILIE_BESCHRIFTEN(DbSet::Hom, 0, 0).Text9,
              "\r\nV e l o r i n  professional  7.0\r\n\r\n"
              "Repertorium der Homöopathie und Phytotherapie mit Praxisverwaltung für "
              "Heilpraktiker\r\nund naturheilkundige Ärzte");
    EXPECT_EQ(app::FAMILIE_BESCHRIFTEN(DbSet::Ayurveda, 0, 0).Text9,
              "\r\nV e l o r i n  professional  7.0\r\n\r\n"
              "Repertorium der Phytotherapie mit Praxisverwaltung für Heilpraktiker\r\n"
              "und naturheilkundige Ärzte");
}

TEST(FieldColours, OnlyTheUpdateButtonHasAForeColour) {
    int withFore = 0;
    // Only entries with a fore colour are counted, so withFore being exactly 1 proves that no
    // other window or control has one.
    for (const auto& f : app::FELDFARBEN_SETZEN()) {
        if (!f.foreColor) continue;
        ++withFore;
        EXPECT_STREQ(f.window, "Form19");
        EXPECT_STREQ(f.control, "SSPanel1");
        EXPECT_EQ(f.backColor, 0xC0FFC0u);
        EXPECT_EQ(*f.foreColor, 0x800000u);
    }
    EXPECT_EQ(withFore, 1);
}

// TCM_OPTION chooses whose picture is wanted. Without a velphoto directory both calls return
// nothing. ZEIGEN returns the picture as visible and LADEN as not visible. The differently cased
// names Tcm.jpg and HOM.JPG are both found.
TEST(StartPicture, TheFamilysPictureUnderAnySpellingOrNothing) {
    test::TempDir dir;
    store::Database db;
    db.DATENPFAD_SETZEN(dir.path());
    db.TCM_OPTION = 1;
    EXPECT_FALSE(app::STARTBILD_ZEIGEN(db));
    EXPECT_FALSE(app::STARTBILD_LADEN(db));

    std::filesystem::create_directory(dir.file("velphoto"));
    dir.write("velphoto/HOM.JPG", "jpeg");
    // With TCM_OPTION 1 only the TCM picture counts, so the HOM picture alone is not enough.
    EXPECT_FALSE(app::STARTBILD_LADEN(db)); // only the other family's picture
    dir.write("velphoto/Tcm.jpg", "jpeg");
    const auto shown = app::STARTBILD_ZEIGEN(db);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->path, dir.file("velphoto/Tcm.jpg"));
    EXPECT_TRUE(shown->visible);
    const auto loaded = app::STARTBILD_LADEN(db);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->visible);

    db.TCM_OPTION = 0;
    EXPECT_EQ(app::STARTBILD_ZEIGEN(db)->path, dir.file("velphoto/HOM.JPG"));

    // A picture the window could not read, or would wait on, counts as missing.
    test::HangGuard guard;
    std::filesystem::remove(dir.file("velphoto/HOM.JPG"));
    // A FIFO under the picture's name would block a reader, so it must count as missing. The guard
    // is in scope while this case runs.
    dir.fifo("velphoto/HOM.JPG");
    EXPECT_FALSE(app::STARTBILD_ZEIGEN(db));
    // With every permission removed, the TCM picture cannot be read and must also count as
    // missing.
    std::filesystem::permissions(dir.file("velphoto/Tcm.jpg"), std::filesystem::perms::none);
    db.TCM_OPTION = 1;
    EXPECT_FALSE(app::STARTBILD_LADEN(db));
}

namespace {

// The members are built in declaration order and each one uses the ones above it. The program
// needs the directory and services, the recorder needs program.db, speicher needs the program and
// recorder, and verbund needs speicher's data window. Reordering them would pass unbuilt objects.
struct FamilySwitchTest : ::testing::Test {
    test::TempDir dir;
    test::RecordingServices services;
    // The same recording object fills all three service roles, so every message and answer goes
    // through services.
    app::Program program{services, services, services, dir.path()};
    test::ProgramStepsRecorder screens{program.db, &services};
    app::Speicherfenster speicher{program, screens};
    app::Verbund verbund{program, speicher.datenfenster()};
    store::Database& db = program.db;

    FamilySwitchTest() {
        verbund.ablauf().URHEBER_MARKE_BILDEN();
        // The PHYTO/HOM family on its HOM side, with a swap recorded in its status.
        db.TCM_OPTION = 0;
        db.DB_FAMILIE = 1;
        // File names are set for the HOM side before the status is written, so the status goes
        // into HOM_STAT.UPD.
        db.DATEINAMEN_SETZEN();
        program.updStatus.TAUSCH[maintenance::DB1] = 1;
        program.updStatus.TAUSCH_DATUM[maintenance::DB1] = "01.02.26";
        maintenance::UPD_STATUS_SCHREIBEN(db, program.updStatus, program.common);
        // DATV1.MED holds the two names that the TCM family's side 0 lists after the switch, and
        // DATV1.HOM holds the one HOM drug.
        saveDrugs("DATV1.MED", "DATV1.IND", {"Ashwagandha", "Brahmi"});
        saveDrugs("DATV1.HOM", "DATV1.HOI", {"Arnica montana"});
        // saveDrugs leaves the kind at kDrogen, so it is cleared here so that no list is open. The
        // record numbers are seeded with values that the switch must reset to 2.
        db.DB_ART = store::kKeineArt;
        db.SATZNR_AYUR = 7;
        db.SATZNR_TCM = 9;
    }

    // Points the database at the given files, creates them, and saves one card per name. The index
    // is read first so that SPEICHERPLATZ_FINDEN places each card against the current index.
    void saveDrugs(const std::string& data, const std::string& index,
                   std::initializer_list<const char*> names) {
        db.DB_ART = store::kDrogen;
        db.setzeDateien(dir.file(data), dir.file(index));
        test::createDatabase(db.DATEN_DATEI, db.INDEX_DATEI);
        auto records = verbund.ablauf();
        records.INDEX_LESEN();
        for (const char* n : names) {
            // Both the memory card and the field card are cleared for each name, so one name's
            // fields never carry into the next card.
            speicher.karte = store::MemoryCard{};
            program.db.datensatzkarte.felderLeeren();
            records.karteZuordnen(); // a new card of these files
            program.db.datensatzkarte.feldSetzen(1, n);
            program.db.datensatzkarte.feldSetzen(3, n); // the name HOM lists first
            db.SUCH_NAME = n;
            records.SPEICHERPLATZ_FINDEN();
        }
    }
};

} // namespace

// Calling with true from the HOM side lands in the TCM family. USER_TCM.DEF is written beforehand,
// so the options checked below can only have come from that file.
TEST_F(FamilySwitchTest, ToAFamilyWithoutStatusFileStartsOnSideZeroAndCreatesTheFile) {
    // Snapshots the other family's status to prove that the switch leaves it unchanged.
    const std::string homStatus = dir.read("HOM_STAT.UPD");
    settings::Options tcm;
    tcm.WIN7_MODUS = 1;
    tcm.RAND_OBEN_DATEN = 12;
    dir.write("USER_TCM.DEF", settings::optionLine(tcm));

    app::Setup setup(verbund, screens, screens, screens);
    setup.familieGeaendert(true);

    EXPECT_EQ(
        screens.steps,
        (Steps{"startbildSetzen", "familienTitelSetzen", "fensterTitelSetzen",
               "kartenmaskeWaehlen 1", "farbschemaSetzen 1", "setupTexteSetzen", "setupAnzeigen",
               "familieBeschriften", "seite1KnoepfeBeschriften", "seite2KnoepfeBeschriften",
               "feldfarbenSetzen", "yield", "steuerNrZeigen", "statusZeigen"}));
    // The new family's keyword lists are loaded, the symptoms last.
    EXPECT_EQ(program.stichwortlisten.IndikatBank,
              search::stichwortDateiName(1, search::Stichwortart::Symptom, store::dbSet(db)));
    EXPECT_EQ(db.TCM_OPTION, 1);
    EXPECT_EQ(db.DB_FAMILIE, 0);
    EXPECT_EQ(db.DB_ART, store::kDrogen);
    EXPECT_EQ(db.DATEI_DB1, "DATV1.MED");
    EXPECT_EQ(db.DATEN_DATEI, dir.file("DATV1.MED"));
    EXPECT_EQ(test::listedNames(speicher), (std::vector<std::string>{"Ashwagandha", "Brahmi"}));
    EXPECT_EQ(program.options.WIN7_MODUS, 1);
    EXPECT_EQ(program.options.RAND_OBEN_DATEN, 12);
    // Both record numbers, seeded with 7 and 9, end up as 2 after the switch.
    EXPECT_EQ(db.SATZNR_AYUR, 2);
    EXPECT_EQ(db.SATZNR_TCM, 2);
    // The new family's status starts afresh, nothing of the other family's swap in it.
    EXPECT_EQ(dir.read("TCM_STAT.UPD"), maintenance::statusLine(0, {}));
    EXPECT_EQ(dir.read("HOM_STAT.UPD"), homStatus);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(FamilySwitchTest, ReadsTheTaxLineThatTheInvoiceNumberWindowShows) {
    dir.write("STEUNR.MED", "SteuerNr: 12/345\r\n");
    app::Setup(verbund, screens, screens, screens).familieGeaendert(true);
    // The CRLF ending is dropped from the stored tax line.
    EXPECT_EQ(program.abrechnung.nummern.STEUER_NR, "SteuerNr: 12/345");
}

// After going to TCM, a call with false returns to PHYTO/HOM. Its side and swap flag come back
// from HOM_STAT.UPD, which the fixture wrote with side 1, and the colour scheme step turns back to
// 0.
TEST_F(FamilySwitchTest, BackToAFamilyOnItsRememberedSide) {
    app::Setup setup(verbund, screens, screens, screens);
    setup.familieGeaendert(true);
    screens.steps.clear();

    setup.familieGeaendert(false);
    EXPECT_EQ(db.TCM_OPTION, 0);
    EXPECT_EQ(db.NUT_OPTION, 0);
    EXPECT_EQ(db.DB_FAMILIE, 1); // HOM, as its status file says
    EXPECT_EQ(program.updStatus.TAUSCH[maintenance::DB1], 1);
    EXPECT_EQ(db.DATEN_DATEI, dir.file("DATV1.HOM"));
    EXPECT_EQ(test::listedNames(speicher), (std::vector<std::string>{"Arnica montana"}));
    EXPECT_EQ(screens.steps.at(4), "farbschemaSetzen 0");
    EXPECT_EQ(screens.steps.back(), "statusZeigen");

    // The family already active: nothing runs.
    screens.steps.clear();
    // A second call while this family is already active records no step at all.
    setup.familieGeaendert(false);
    EXPECT_TRUE(screens.steps.empty());
}

TEST_F(FamilySwitchTest, AStatusFileThatCannotBeReadIsPassedOverAndKept) {
    // The file says side 1 with no swaps, but once unreadable it is ignored, so the swap flag
    // stays 0. It is also not overwritten, because its permissions are still none afterwards.
    dir.write("TCM_STAT.UPD", maintenance::statusLine(1, {}));
    std::filesystem::permissions(dir.file("TCM_STAT.UPD"), std::filesystem::perms::none);

    app::Setup setup(verbund, screens, screens, screens);
    setup.familieGeaendert(true);
    EXPECT_TRUE(services.messages.empty());
    // The switch goes on with a fresh status; the file is neither read nor replaced.
    EXPECT_EQ(db.TCM_OPTION, 1);
    EXPECT_EQ(program.updStatus.TAUSCH[maintenance::DB1], 0);
    EXPECT_EQ(screens.steps.back(), "statusZeigen");
    EXPECT_EQ(std::filesystem::status(dir.file("TCM_STAT.UPD")).permissions(),
              std::filesystem::perms::none);
    // Read access is restored only to show that the file's contents are unchanged.
    std::filesystem::permissions(dir.file("TCM_STAT.UPD"), std::filesystem::perms::owner_read);
    EXPECT_EQ(dir.read("TCM_STAT.UPD"), maintenance::statusLine(1, {}));
}

// The dialog is not modal: a drug card edited meanwhile is asked about before the family
// changes, while the file names are still its family's. No saves nothing and switches; Yes
// writes the HOM drug into DATV1.HOM and switches; a write that fails keeps the card and its
// family, and the box shows that family again.
TEST_F(FamilySwitchTest, AnEditedCardIsAskedAboutBeforeTheFamilyChanges) {
    namespace fs = std::filesystem;
    const struct {
        const char* fall;
        int antwort;
        bool schreibgeschuetzt;
        bool geschaltet;
    } faelle[] = {
        {"No", store::kNo, false, true},
        {"Yes", store::kYes, false, true},
        {"Yes, the write fails", store::kYes, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Each case starts from the same HOM drug card, record 2, with field 7 edited and
        // TEXT_GEAENDERT set, so the switch must ask first.
        db.TCM_OPTION = 0;
        db.DB_FAMILIE = 1;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = store::kDrogen;
        db.DATEIPFADE_SETZEN();
        auto records = verbund.ablauf();
        records.INDEX_LESEN();
        db.SATZ_NR = 2;
        records.DATENSATZ_LESEN_ZEIGEN();
        program.db.datensatzkarte.feldSetzen(7, "neu");
        db.TEXT_GEAENDERT = 1;
        // Both drug files are snapshotted to see which one, if any, a save wrote into.
        const std::string hom = dir.read("DATV1.HOM"), phyto = dir.read("DATV1.MED");
        if (f.schreibgeschuetzt) fs::permissions(dir.file("DATV1.HOM"), fs::perms::owner_read);
        services.messages.clear();
        // One queued answer serves the single question the click asks.
        services.answers = {f.antwort};
        screens.steps.clear();

        const std::vector<app::BoxState> folge =
            app::Setup(verbund, screens, screens, screens).klick(app::kFamilienBox, true);
        // Write access is restored right after the click, before any ASSERT can end the test, so
        // the next cases find DATV1.HOM writable.
        fs::permissions(dir.file("DATV1.HOM"), fs::perms::owner_write, fs::perm_options::add);

        ASSERT_FALSE(services.messages.empty());
        EXPECT_EQ(services.messages[0].text, "Text wurde geändert - Änderungen speichern?");
        // The question comes while the file names are still HOM's, so the PHYTO file is never
        // written in any case.
        EXPECT_EQ(dir.read("DATV1.MED"), phyto);
        EXPECT_EQ(db.TCM_OPTION, f.geschaltet ? 1 : 0);
        if (!f.geschaltet) {
            EXPECT_EQ(folge, (std::vector<app::BoxState>{{app::kFamilienBox, false}}));
            EXPECT_TRUE(screens.steps.empty());
            EXPECT_EQ(db.DATEN_DATEI, dir.file("DATV1.HOM"));
            EXPECT_EQ(db.TEXT_GEAENDERT, 1);
            EXPECT_EQ(dir.read("DATV1.HOM"), hom);
            continue;
        }
        EXPECT_TRUE(folge.empty());
        EXPECT_EQ(db.DATEN_DATEI, dir.file("DATV1.MED"));
        // DATV1.HOM changes exactly when the answer is Yes and the write succeeds. The failing
        // write was already handled above.
        EXPECT_EQ(dir.read("DATV1.HOM") != hom, f.antwort == store::kYes);
        // Back to the HOM side for the next case.
        app::Setup(verbund, screens, screens, screens).familieGeaendert(false);
    }
}
