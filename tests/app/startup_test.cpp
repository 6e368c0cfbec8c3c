#include "app/program.hpp"
#include "app/startup.hpp"
#include "maintenance/file_replacement.hpp"
#include "maintenance/maintenance_fixture.hpp"
#include "maintenance/update_status.hpp"
#include "search/keyword_files.hpp"
#include "store/files.hpp"
#include "store/record_rollback.hpp"
#include "store/run_lock.hpp"
#include "store/services.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "support/crash_states.hpp"
#include "support/fakes.hpp"
#include "support/io_faults.hpp"
#include "support/other_run.hpp"
#include "support/program_steps_recorder.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using namespace velorin;

namespace {

class FakeLauncher : public store::Launcher {
  public:
    bool startProgram(const std::string& path) override {
        started.push_back(path);
        return works;
    }
    std::vector<std::string> started;
    bool works = true;
};

struct StartUpTest : ::testing::Test {
    test::TempDir dir;
    test::TempDir backup;
    test::RecordingServices services;
    app::Program program{services, services, services, dir.path()};
    test::ProgramStepsRecorder screens{program.db};
    app::Speicherfenster speicher{program, screens};
    app::Verbund verbund{program, speicher.datenfenster()};
    app::StartUp startUp{verbund, screens, screens};

    // The data folder's own backup folder in VEVOZER, named after the data folder.
    const std::string kopie = "VEVOZER/" + test::ordnerName(dir) + "/";

    StartUpTest() { program.main.sicherungsOrte = {backup.path() + "VEVOZER"}; }

    // The data folder's backup folder as an earlier backup left it, with its mark.
    void kopieAnlegen() const {
        std::filesystem::create_directories(backup.file(kopie));
        backup.write(kopie + app::kSicherungsMarke, test::ohneSchraegstrich(dir.path()) + "\n");
    }

    std::string text(std::size_t i) const { return services.messages.at(i).text; }
    // The closing message's start where a file could not be copied.
    std::string fehlgeschlagen() const {
        return "Sicherung der Datenbanken aus " + test::ohneSchraegstrich(dir.path()) + " nach " +
               backup.path() + kopie.substr(0, kopie.size() - 1) + " fehlgeschlagen: ";
    }
    // What the closing message adds where the set stays marked as not whole.
    static std::string vermerkt() {
        return std::string("\r\rDie Sicherung bleibt als unvollständig vermerkt (") +
               app::kSicherungUnvollstaendig + ").";
    }
    // The closing message of a backup that copied all.
    std::string gesichert() const {
        return "Datenbanken aus " + test::ohneSchraegstrich(dir.path()) + " wurden nach " +
               backup.path() + kopie.substr(0, kopie.size() - 1) + " gesichert";
    }
};

using Steps = std::vector<std::string>;

} // namespace

TEST_F(StartUpTest, FirstStartWithoutAnyFile) {
    startUp.FORM1_LADEN();
    EXPECT_EQ(program.db.TCM_OPTION, 1); // the AYURVEDA set of the AYURVEDA/TCM family
    EXPECT_EQ(program.db.DB_FAMILIE, 0);
    EXPECT_EQ(program.db.DB_ART, 0);
    EXPECT_EQ(dir.read("TCM_STAT.UPD").substr(0, 8), " 0 , 0 ,");
    EXPECT_EQ(program.db.URHEBER_MARKE.size(), 8u);
    EXPECT_EQ(program.common.DATUM_HEUTE, "12.12.26");
    EXPECT_EQ(program.common.WAEHRUNG, " EUR");
    EXPECT_EQ(program.main.AktuPlatte, app::mountPoint(backup.path()));
    EXPECT_EQ(screens.steps,
              (Steps{"startbildSetzen", "familieBeschriften", "setupTexteSetzen", "steuerNrZeigen",
                     "familienTitelSetzen", "farbschemaSetzen 1", "seite1KnoepfeBeschriften",
                     "seite2KnoepfeBeschriften", "feldfarbenSetzen", "hauptfensterTitelSetzen",
                     "berufLabelSetzen", "standardGroessenSetzen", "standardPositionenSetzen",
                     "schriftDehnbar", "mengenfeldPlatzieren", "karteiSkalieren"}));
    // The standard sizes are filled and the keyword lists of the set loaded, the symptoms
    // last.
    EXPECT_GT(program.layout.STANDARD_BREITE_FORM[2], 0);
    EXPECT_EQ(
        program.stichwortlisten.IndikatBank,
        search::stichwortDateiName(1, search::Stichwortart::Symptom, store::dbSet(program.db)));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(text(0),
              app::StartUp::startDateiMeldung("DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND"));
    EXPECT_EQ(services.messages[0].style, 48);
    EXPECT_EQ(program.wartung.konvertierung.KONVERT_OHNE_DB1, 0);
    EXPECT_EQ(services.played.size(), 1u);
}

// A start after a crash: a replacement cut short (an update merge of the pair and its status,
// committed before its first rename) is carried to its end, with its notice, before the status
// it put in place is read, and the temporary file a writer left goes.
TEST_F(StartUpTest, ACrashIsCleanedUpBeforeAnyFileIsRead) {
    const std::string bisheriger = maintenance::statusLine(0, {});
    const std::string neuer = maintenance::statusLine(1, {});
    // The merged pair as the merge writes it: the old record, and one appended.
    const std::string neueDaten = test::recordFile(store::SATZ_LAENGE, {"Alt", "Neu"});
    const std::string neuerIndex = test::recordFile(store::INDEX_SATZ_LAENGE, {"Alt", "Neu"});
    dir.write("DATV1.MED", test::recordFile(store::SATZ_LAENGE, {"Alt"}));
    dir.write("DATV1.IND", test::recordFile(store::INDEX_SATZ_LAENGE, {"Alt"}));
    dir.write("TCM_STAT.UPD", bisheriger);
    dir.write("VELORIN_9_3.TMP", neueDaten);
    dir.write("VELORIN_9_4.TMP", neuerIndex);
    dir.write("VELORIN_9_6.TMP", neuer);
    dir.write("VELORIN.JNL", maintenance::journalText({{"DATV1.MED", "VELORIN_9_1.TMP"},
                                                       {"DATV1.IND", "VELORIN_9_2.TMP"},
                                                       {"VELORIN_9_3.TMP", "DATV1.MED"},
                                                       {"VELORIN_9_4.TMP", "DATV1.IND"},
                                                       {"TCM_STAT.UPD", "VELORIN_9_5.TMP"},
                                                       {"VELORIN_9_6.TMP", "TCM_STAT.UPD"}},
                                                      {{"VELORIN_9_3.TMP", neueDaten.size()},
                                                       {"VELORIN_9_4.TMP", neuerIndex.size()},
                                                       {"VELORIN_9_6.TMP", neuer.size()}}));
    dir.write(".TCM_STAT.UPD.4711.0.tmp", neuer);
    startUp.FORM1_LADEN();
    EXPECT_EQ(text(0), "Eine unterbrochene Dateiumstellung wurde abgeschlossen: DATV1.MED, "
                       "DATV1.IND, TCM_STAT.UPD");
    EXPECT_EQ(program.db.DB_FAMILIE, 1);
    EXPECT_EQ(dir.read("TCM_STAT.UPD"), neuer);
    EXPECT_EQ(dir.read("DATV1.MED"), neueDaten);
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        EXPECT_FALSE(name.ends_with(".tmp") || name.ends_with(".TMP") || name == "VELORIN.JNL")
            << name;
    }
}

TEST_F(StartUpTest, ReadsTheTaxLineThatTheInvoiceNumberWindowShows) {
    dir.write("STEUNR.MED", "SteuerNr: 12/345\r\n");
    startUp.FORM1_LADEN();
    EXPECT_EQ(program.abrechnung.nummern.STEUER_NR, "SteuerNr: 12/345");
}

TEST_F(StartUpTest, SettingsChooseFamilyLayoutAndFontMode) {
    dir.write("TCM_HOM.DEF", " 0 ,irgendein Titel\r\n");
    dir.write("HOM_STAT.UPD",
              " 1 , 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 "
              ",, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,,\r\n");
    settings::Options o;
    o.FENSTER_MERKEN = 1;
    o.FESTE_SCHRIFT = 1;
    program.db.TCM_OPTION = 0;
    settings::USER_DEF_SCHREIBEN(program.db, o, program.common);
    for (const char* f : {"DATV1.HOM", "DATV1.HOI", "DATV2.HOM", "DATV2.HOI"})
        dir.write(f, "");
    startUp.FORM1_LADEN();
    EXPECT_EQ(program.db.TCM_OPTION, 0);
    EXPECT_EQ(program.db.DB_FAMILIE, 1);
    EXPECT_EQ(program.db.DATEI_DB1, "DATV1.HOM");
    EXPECT_TRUE(services.messages.empty()); // all four files of the HOM set are there
    const Steps& s = screens.steps;
    auto has = [&](const char* step) { return std::find(s.begin(), s.end(), step) != s.end(); };
    EXPECT_TRUE(has("farbschemaSetzen 0") && has("positionenLesen") && has("groessenLesen"));
    EXPECT_TRUE(has("schriftFest") && has("mengenfeldPlatzieren"));
    EXPECT_FALSE(has("standardPositionenSetzen") || has("schriftDehnbar"));
}

TEST_F(StartUpTest, StartFileMessageNamesOnlyTheMissingFiles) {
    for (const char* f : {"DATV1.MED", "DATV1.IND", "datv2.med"})
        dir.write(f, "");
    startUp.FORM1_LADEN();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(text(0), app::StartUp::startDateiMeldung("", "", "", "DATV2.IND"));
    EXPECT_EQ(program.wartung.konvertierung.KONVERT_OHNE_DB1, 1);
}

// FIFOs under the names of the settings, status and index files neither hold the start or
// the shut-down up nor are replaced; the family file's is reported, the status file's is
// passed over without a word.
TEST_F(StartUpTest, FifosUnderDataFileNamesNeitherHoldUpNorAreReplaced) {
    test::HangGuard guard;
    const char* const fifos[] = {"TCM_HOM.DEF", "TCM_STAT.UPD", "USER_TCM.DEF", "SPR_AYU.DEF",
                                 "DATV1.IND"};
    for (const char* f : fifos)
        dir.fifo(f);
    auto shown = [this](const std::string& message) {
        for (const auto& m : services.messages)
            if (m.text == message) return true;
        return false;
    };
    startUp.FORM1_LADEN();
    EXPECT_EQ(program.db.TCM_OPTION, 1);
    EXPECT_TRUE(shown("Fehler 321 - Datei beschädigt: " + dir.file("TCM_HOM.DEF")));
    EXPECT_FALSE(shown("Fehler 321 - Datei beschädigt: " + dir.file("TCM_STAT.UPD")));
    EXPECT_EQ(services.messages.back().text,
              app::StartUp::startDateiMeldung("DATV1.MED", "", "DATV2.MED", "DATV2.IND"));

    services.messages.clear();
    services.answers = {store::kOk, store::kOk, store::kNo};
    startUp.herunterfahren();
    EXPECT_TRUE(shown("Fehler 321 - Datei beschädigt: " + dir.file("TCM_HOM.DEF")));
    EXPECT_TRUE(shown("Fehler 321 - Datei beschädigt: " + dir.file("SPR_AYU.DEF")));
    EXPECT_EQ(services.messages.back().text, "Datenbanken vor Verlassen sichern?");
    for (const char* f : fifos)
        EXPECT_TRUE(std::filesystem::is_fifo(dir.file(f))) << f;
}

TEST_F(StartUpTest, QuitAsksAndBusyOnlyBeeps) {
    {
        const store::BusyHold busy(program.common);
        EXPECT_FALSE(startUp.mQuit());
        EXPECT_EQ(services.beeps, 1);
        EXPECT_TRUE(services.messages.empty());
    }
    services.answers = {store::kNo, store::kYes};
    EXPECT_FALSE(startUp.mQuit());
    EXPECT_TRUE(startUp.mQuit());
    EXPECT_EQ(text(0), "Programm wirklich verlassen?");
    EXPECT_EQ(services.messages[0].style, 36);
}

TEST_F(StartUpTest, ShutDownWritesSettingsAndBacksUpOnYes) {
    startUp.FORM1_LADEN();
    services.messages.clear();
    dir.write("DATV1.MED", std::string(2621440, 'x')); // 2.5 MB more than the copies
    dir.write("DATV1.IND", "");
    dir.write("USER_TCM.DEF", "opt");
    program.options.SPRACHE_DROGEN = 1;

    services.answers = {store::kNo};
    startUp.herunterfahren();
    EXPECT_EQ(dir.read("SPR_AYU.DEF"), " 1 , 0 , 0 \r\n");
    EXPECT_EQ(dir.read("TCM_HOM.DEF"), " 1 ," + program.PROGRAMM_TITEL + "\r\n");
    EXPECT_EQ(screens.steps.back(), "fensterSchliessen");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(text(0), "Datenbanken vor Verlassen sichern?");
    EXPECT_EQ(services.messages[0].style, 292);
    EXPECT_FALSE(std::filesystem::exists(backup.file("VEVOZER")));

    services.messages.clear();
    services.answers = {store::kYes};
    startUp.herunterfahren();
    EXPECT_GE(program.main.SichVB_Bedarf, 2621440.0);
    EXPECT_EQ(program.main.SichVL_Bedarf, 0);
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_NE(text(1).find(" beträgt " + program.main.MbytesPub +
                           "\r\r            Für die Sicherung werden zusätzlich 2.5"),
              std::string::npos);
    EXPECT_EQ(text(1).substr(text(1).size() - 15), "00 MB benötigt");
    EXPECT_EQ(text(2), gesichert());
    EXPECT_EQ(backup.read(kopie + "DATV1.MED").size(), 2621440u);
    EXPECT_EQ(backup.read(kopie + "USER_TCM.DEF"), "opt");
    EXPECT_FALSE(std::filesystem::exists(backup.file(kopie + "DATV2.MED")));

    // The copies are now as large as the data: no extra space is needed.
    services.messages.clear();
    services.answers = {store::kYes};
    startUp.herunterfahren();
    EXPECT_NE(
        text(1).find("       Für die Sicherung wird kein zusätzlicher Speicherplatz benötigt"),
        std::string::npos);
}

// A name that could not be copied is named: one with a folder in its way in the backup
// folder, with the other file of its pair, which is not copied alone, and one of the set that
// is there but is no regular file. What a crashed backup left under a temporary name goes.
TEST_F(StartUpTest, AFailedCopyIsNamed) {
    dir.write("DATV1.MED", "daten");
    dir.write("DATV1.IND", "index");
    dir.write("VLHILF.MED", "hilfe");
    kopieAnlegen();
    std::filesystem::create_directories(backup.file(kopie + "DATV1.IND")); // a folder in the way
    std::filesystem::create_directory(dir.file("DATV2.MED"));
    backup.write(kopie + ".VLHILF.MED.4711.0.tmp", "hilfe"); // left by a crash of a backup
    services.answers = {store::kYes};
    startUp.herunterfahren();
    EXPECT_EQ(services.messages.back().text,
              fehlgeschlagen() +
                  "DATV1.MED, DATV1.IND, DATV2.MED (im Datenordner steht an seiner Stelle ein "
                  "Ordner)" +
                  vermerkt());
    EXPECT_EQ(services.messages.back().style, 48);
    EXPECT_FALSE(std::filesystem::exists(backup.file(kopie + "DATV1.MED")));
    EXPECT_EQ(backup.read(kopie + "VLHILF.MED"), "hilfe");
    for (const auto& e : std::filesystem::directory_iterator(backup.file(kopie)))
        EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
}

namespace {

// The folder's regular files with their bytes (nothing of one that cannot be read).
std::map<std::string, std::optional<std::string>> dateienIn(const std::string& folder) {
    std::map<std::string, std::optional<std::string>> content;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        content[e.path().filename().string()] =
            store::readWholeFile(e.path().string(), std::string::npos);
    }
    return content;
}

} // namespace

// A pair torn by a save whose turn-back failed, its rollback owed: where writing works again,
// the backup puts the rollback back first, says so, and copies the pair as it stood before the
// save over the old copy.
TEST_F(StartUpTest, TheBackupPutsAnOwedRollbackBackAndCopiesTheSettledPair) {
    const test::LeftoverSetup setup = test::leaveLeftover(test::Leftover::RollbackOwed, dir.path());
    ASSERT_NE(dir.read("DATV1.MED"), *setup.whole.at("DATV1.MED")); // torn: the new record
    ASSERT_EQ(dir.read("DATV1.IND"), *setup.whole.at("DATV1.IND")); // only in the data file
    kopieAnlegen();
    backup.write(kopie + "DATV1.MED", "Daten von gestern");
    backup.write(kopie + "DATV1.IND", "Index von gestern");
    services.answers = {store::kYes};
    startUp.herunterfahren();
    test::liftBars(dir.path());

    EXPECT_EQ(backup.read(kopie + "DATV1.MED"), *setup.whole.at("DATV1.MED"));
    EXPECT_EQ(backup.read(kopie + "DATV1.IND"), *setup.whole.at("DATV1.IND"));
    EXPECT_EQ(dir.read("DATV1.MED"), *setup.whole.at("DATV1.MED"));
    EXPECT_FALSE(std::filesystem::exists(dir.file(store::kSaveRollbackName)));
    const auto texte = services.texts();
    ASSERT_GE(texte.size(), 2u);
    EXPECT_TRUE(texte[texte.size() - 2].starts_with(
        "Eine unterbrochene Speicherung wurde zurückgenommen: DATV1.MED und DATV1.IND"))
        << texte[texte.size() - 2];
    EXPECT_EQ(texte.back(), gesichert());
}

// A pair that is not whole in the data folder, or may not be, keeps its previous copy in the
// backup byte for byte, and the closing message names it and why; the rest is copied, the other
// pair of drugs and recipes too.
TEST_F(StartUpTest, APairNotKnownWholeKeepsItsPreviousCopy) {
    const std::string nochOffen =
        "eine unterbrochene Speicherung konnte noch nicht zurückgenommen werden";
    const std::string gesperrt = "ihre Dateien sind gesperrt, bis eine unterbrochene Änderung "
                                 "beim nächsten Start abgeschlossen ist";
    const struct {
        const char* name;
        std::function<std::function<void()>(const std::string&)> vorbereiten; // gives the undo
        std::string grund;
    } faelle[] = {
        {"the put-back still fails: the index file is read-only",
         [](const std::string& d) {
             return test::leaveLeftover(test::Leftover::RollbackOwedStillFailing, d).faultGone;
         },
         nochOffen},
        {"a replacement of the pair left its journal",
         [](const std::string& d) {
             test::leaveLeftover(test::Leftover::JournalTurnedBack, d);
             return std::function<void()>();
         },
         gesperrt},
        // An index rebuild's journal bars the index file alone.
        {"a replacement of the index file left its journal",
         [](const std::string& d) {
             std::ofstream(d + "DATV1.MED") << "Daten";
             std::ofstream(d + "DATV1.IND") << "Index";
             store::markUnfinished(d + "DATV1.IND", "DATV1.IND wird neu aufgebaut");
             return std::function<void()>();
         },
         gesperrt},
        {"the index file is missing",
         [](const std::string& d) {
             std::ofstream(d + "DATV1.MED") << "Daten ohne Index";
             return std::function<void()>();
         },
         "DATV1.IND fehlt im Datenordner"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        test::TempDir daten, sicherung;
        test::RecordingServices dienste;
        app::Program programm{dienste, dienste, dienste, daten.path()};
        test::ProgramStepsRecorder schritte{programm.db};
        app::Speicherfenster speicher{programm, schritte};
        app::Verbund verbund{programm, speicher.datenfenster()};
        app::StartUp start{verbund, schritte, schritte};
        programm.main.sicherungsOrte = {sicherung.path() + "VEVOZER"};
        const std::string kopie = "VEVOZER/" + test::ordnerName(daten) + "/";

        const std::function<void()> rueckgaengig = f.vorbereiten(daten.path());
        daten.write("VLHILF.MED", "Hilfe von heute");
        daten.write("DATV2.MED", "Rezepturen von heute");
        daten.write("DATV2.IND", "Index der Rezepturen von heute");
        std::filesystem::create_directories(sicherung.file(kopie));
        sicherung.write(kopie + app::kSicherungsMarke,
                        test::ohneSchraegstrich(daten.path()) + "\n");
        for (const char* name : {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND"})
            sicherung.write(kopie + name, std::string(name) + " von gestern");
        const auto datenVorher = dateienIn(daten.path());
        dienste.answers = {store::kYes};
        start.herunterfahren();
        if (rueckgaengig) rueckgaengig();
        test::liftBars(daten.path());

        EXPECT_EQ(sicherung.read(kopie + "DATV1.MED"), "DATV1.MED von gestern");
        EXPECT_EQ(sicherung.read(kopie + "DATV1.IND"), "DATV1.IND von gestern");
        EXPECT_EQ(sicherung.read(kopie + "DATV2.MED"), "Rezepturen von heute");
        EXPECT_EQ(sicherung.read(kopie + "DATV2.IND"), "Index der Rezepturen von heute");
        EXPECT_EQ(sicherung.read(kopie + "VLHILF.MED"), "Hilfe von heute");
        // Nothing was put back where it could not be (the settings files are written anew).
        const auto datenNachher = dateienIn(daten.path());
        for (const auto& [name, inhalt] : datenVorher)
            EXPECT_TRUE(datenNachher.contains(name) && datenNachher.at(name) == inhalt) << name;
        ASSERT_FALSE(dienste.messages.empty());
        EXPECT_EQ(dienste.messages.back().text,
                  "Datenbanken aus " + test::ohneSchraegstrich(daten.path()) + " wurden nach " +
                      sicherung.path() + kopie.substr(0, kopie.size() - 1) +
                      " gesichert, außer diesen; die Sicherung behält von ihnen die "
                      "bisherige Kopie:\rDATV1.MED und DATV1.IND: " +
                      f.grund + StartUpTest::vermerkt());
        EXPECT_EQ(dienste.messages.back().style, store::kStyleWarning);
    }
}

namespace {

// Quits a program on the data folder (ending in "/") with Yes to the backup into the place;
// the closing message.
std::string mitSicherungBeenden(const std::string& datenordner, const std::string& ort) {
    test::RecordingServices dienste;
    app::Program programm{dienste, dienste, dienste, datenordner};
    test::ProgramStepsRecorder schritte{programm.db};
    app::Speicherfenster speicher{programm, schritte};
    app::Verbund verbund{programm, speicher.datenfenster()};
    app::StartUp start{verbund, schritte, schritte};
    programm.main.sicherungsOrte = {ort};
    dienste.answers = {store::kYes};
    start.herunterfahren();
    return dienste.texts().back();
}

// The closing message of a backup of the data folder into the backup folder that copied all.
std::string gesichertNach(const std::string& datenordner, const std::string& sicherungsordner) {
    return "Datenbanken aus " + test::ohneSchraegstrich(datenordner) + " wurden nach " +
           test::ohneSchraegstrich(sicherungsordner) + " gesichert";
}

} // namespace

// Two data folders on one file system: each backup goes into a folder of its own, found again
// by its mark, and never over another data folder's backup, nor over the backup an earlier
// version left in VEVOZER itself, nor into a folder of the user's; the closing message names
// the data folder saved and where.
TEST(BackupPerDataFolder, EachDataFolderKeepsItsOwnBackup) {
    test::TempDir ober, sicherung;
    const std::string vevozer = sicherung.path() + "VEVOZER/";
    // What an earlier version left: one backup in VEVOZER itself, and a folder named like
    // the first practice holding a file of the user's.
    std::filesystem::create_directories(vevozer + "Praxis");
    sicherung.write("VEVOZER/VELPAT.sqlite", "Karten der alten Sicherung");
    sicherung.write("VEVOZER/Praxis/notizen.txt", "meine Notizen");

    const auto beenden = [&](const std::string& datenordner, const std::string& karten) {
        std::filesystem::create_directories(datenordner);
        std::ofstream(datenordner + "VELPAT.sqlite") << karten;
        std::ofstream(datenordner + "DATV1.MED") << "Drogen aus " + datenordner;
        std::ofstream(datenordner + "DATV1.IND") << "Index aus " + datenordner;
        return mitSicherungBeenden(datenordner, sicherung.path() + "VEVOZER");
    };
    const std::string a = ober.path() + "a/Praxis/", b = ober.path() + "b/Praxis/";
    const auto gesichert = [&](const std::string& datenordner, const std::string& kopie) {
        return gesichertNach(datenordner, vevozer + kopie);
    };

    // The user's folder "Praxis" is passed over; the second practice of that name takes the
    // next name.
    EXPECT_EQ(beenden(a, "13 Karten"), gesichert(a, "Praxis-2"));
    EXPECT_EQ(beenden(b, "12 Karten"), gesichert(b, "Praxis-3"));
    EXPECT_EQ(sicherung.read("VEVOZER/Praxis-2/VELPAT.sqlite"), "13 Karten");
    EXPECT_EQ(sicherung.read("VEVOZER/Praxis-3/VELPAT.sqlite"), "12 Karten");
    EXPECT_EQ(sicherung.read("VEVOZER/Praxis-2/DATV1.MED"), "Drogen aus " + a);
    EXPECT_EQ(sicherung.read("VEVOZER/Praxis-3/DATV1.MED"), "Drogen aus " + b);
    // The mark names the data folder by the identity it keeps, and by its path.
    std::ifstream kennung(a + app::kDatenordnerKennung);
    std::string k;
    std::getline(kennung, k);
    EXPECT_EQ(k.size(), 32u);
    EXPECT_EQ(sicherung.read("VEVOZER/Praxis-2/" + std::string(app::kSicherungsMarke)),
              "Kennung " + k + "\n" + test::ohneSchraegstrich(a) + "\n");
    // Each finds its own folder again.
    EXPECT_EQ(beenden(a, "14 Karten"), gesichert(a, "Praxis-2"));
    EXPECT_EQ(sicherung.read("VEVOZER/Praxis-2/VELPAT.sqlite"), "14 Karten");
    EXPECT_EQ(sicherung.read("VEVOZER/Praxis-3/VELPAT.sqlite"), "12 Karten");
    // What lay there before stays as it was.
    EXPECT_EQ(sicherung.read("VEVOZER/VELPAT.sqlite"), "Karten der alten Sicherung");
    EXPECT_EQ(sicherung.read("VEVOZER/Praxis/notizen.txt"), "meine Notizen");
    EXPECT_FALSE(std::filesystem::exists(vevozer + "Praxis/VELPAT.sqlite"));
}

namespace {

// A data folder of its own practice: a pair of drugs and the patient cards, each naming whose.
void praxisAnlegen(const std::string& ordner, const std::string& wessen) {
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner + "DATV1.MED") << "Drogen " + wessen;
    std::ofstream(ordner + "DATV1.IND") << "Index " + wessen;
    std::ofstream(ordner + "VELPAT.sqlite") << "Karten " + wessen;
}

// The identity the data folder keeps, as its file holds it.
std::string kennungVon(const std::string& datenordner) {
    std::ifstream in(datenordner + app::kDatenordnerKennung);
    std::string k;
    std::getline(in, k);
    return k;
}

} // namespace

// A data folder renamed, and a new one put at its old path (as a practitioner does who moves
// the old folder aside and installs anew): whichever quits first, the new folder starts a
// backup of its own beside the old one, and the renamed folder finds its earlier backup again,
// whose mark then names its new path. A link left at the old path leads to the renamed folder
// itself, and a copy of the folder kept in use beside it (with the same identity) starts its
// own. Each closing message names the folder written; a backup folder not written stays byte
// for byte.
TEST(BackupPerDataFolder, ARenamedDataFolderFindsItsBackupAndANewOneAtItsPathStartsItsOwn) {
    // What is done after the first backup of ".../Praxis", given the folder above: the data
    // folders that quit then, in order, each with the backup folder it must write.
    using Quits = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* name;
        std::function<Quits(const std::string&)> danach;
    } faelle[] = {
        {"renamed, a new folder at the old path; the renamed one quits first",
         [](const std::string& o) {
             std::filesystem::rename(o + "Praxis", o + "PraxisAlt");
             praxisAnlegen(o + "Praxis/", "der neuen Praxis");
             return Quits{{o + "PraxisAlt/", "Praxis"}, {o + "Praxis/", "Praxis-2"}};
         }},
        {"renamed, a new folder at the old path; the new one quits first",
         [](const std::string& o) {
             std::filesystem::rename(o + "Praxis", o + "PraxisAlt");
             praxisAnlegen(o + "Praxis/", "der neuen Praxis");
             return Quits{{o + "Praxis/", "Praxis-2"},
                          {o + "PraxisAlt/", "Praxis"},
                          {o + "Praxis/", "Praxis-2"}};
         }},
        {"renamed, a link at the old path leads to it",
         [](const std::string& o) {
             std::filesystem::rename(o + "Praxis", o + "PraxisAlt");
             std::filesystem::create_directory_symlink(o + "PraxisAlt", o + "Praxis");
             return Quits{{o + "PraxisAlt/", "Praxis"}, {o + "Praxis/", "Praxis"}};
         }},
        {"copied, the copy kept in use beside it",
         [](const std::string& o) {
             std::filesystem::copy(o + "Praxis", o + "Kopie",
                                   std::filesystem::copy_options::recursive);
             std::ofstream(o + "Kopie/VELPAT.sqlite") << "Karten der Kopie";
             return Quits{{o + "Kopie/", "Kopie"}, {o + "Praxis/", "Praxis"}};
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        test::TempDir ober, sicherung;
        const std::string ort = sicherung.path() + "VEVOZER";
        praxisAnlegen(ober.path() + "Praxis/", "der alten Praxis");
        ASSERT_EQ(mitSicherungBeenden(ober.path() + "Praxis/", ort),
                  gesichertNach(ober.path() + "Praxis", ort + "/Praxis"));
        int lauf = 0;
        for (const auto& [datenordner, ziel] : fall.danach(ober.path())) {
            SCOPED_TRACE(datenordner);
            // Each data folder has changed since its last backup.
            std::ofstream(datenordner + "RECHNR.MED")
                << "Nummer " + std::to_string(++lauf) + " aus " + datenordner;
            const std::string zielordner = sicherung.path() + "VEVOZER/" + ziel;
            const test::Folder vorher =
                std::filesystem::exists(zielordner) ? test::readFolder(zielordner) : test::Folder{};
            std::map<std::string, test::Folder> andere;
            for (const auto& e : std::filesystem::directory_iterator(ort))
                if (e.path().filename() != ziel) andere[e.path()] = test::readFolder(e.path());

            const std::string echt = app::datenordnerName(datenordner);
            EXPECT_EQ(mitSicherungBeenden(datenordner, ort), gesichertNach(echt, ort + "/" + ziel));
            const std::string kopie = "VEVOZER/" + ziel + "/";
            for (const char* name : {"DATV1.MED", "DATV1.IND", "VELPAT.sqlite", "RECHNR.MED"}) {
                std::ifstream in(datenordner + name);
                std::ostringstream original;
                original << in.rdbuf();
                EXPECT_EQ(sicherung.read(kopie + name), original.str()) << name;
            }
            EXPECT_EQ(sicherung.read(kopie + app::kSicherungsMarke),
                      "Kennung " + kennungVon(datenordner) + "\n" + echt + "\n");
            EXPECT_NE(test::readFolder(sicherung.path() + kopie), vorher);
            for (const auto& [ordner, inhalt] : andere)
                EXPECT_EQ(test::readFolder(ordner), inhalt) << ordner;
        }
    }
}

// A mark of an earlier version names only the path: it goes on working for the data folder
// that wrote it, which takes it over with its identity, but not for a folder made at that path
// after it was written. A mark of another identity is never the data folder's, at its path
// too. A folder not taken stays byte for byte, and the backup takes the next free name.
TEST(BackupPerDataFolder, OlderMarksServeTheFolderThatWroteThemAndNoOtherIdentityIsTaken) {
    const struct {
        const char* name;
        bool vorDemOrdner;         // the earlier version's mark written before the folder was made
        const char* andereKennung; // a mark of this identity instead
        bool genommen;
    } faelle[] = {
        {"an earlier version's mark of this folder", false, nullptr, true},
        {"an earlier version's mark older than the folder", true, nullptr, false},
        {"a mark of another identity at this path", false, "0123456789abcdef0123456789abcdef",
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        test::TempDir ober, sicherung;
        const std::string daten = ober.path() + "Praxis/";
        const std::string pfad = test::ohneSchraegstrich(daten);
        praxisAnlegen(daten, "dieser Praxis");
        std::filesystem::create_directories(sicherung.file("VEVOZER/Praxis"));
        const std::string marke =
            f.andereKennung ? "Kennung " + std::string(f.andereKennung) + "\n" + pfad + "\n"
                            : pfad + "\n";
        sicherung.write("VEVOZER/Praxis/" + std::string(app::kSicherungsMarke), marke);
        sicherung.write("VEVOZER/Praxis/VELPAT.sqlite", "Karten der Praxis, die dort stand");
        if (f.vorDemOrdner) {
            // Written a year before the folder was made.
            const auto vorJahren =
                std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
            std::filesystem::last_write_time(
                sicherung.file("VEVOZER/Praxis/" + std::string(app::kSicherungsMarke)), vorJahren);
        }
        const test::Folder vorher = test::readFolder(sicherung.file("VEVOZER/Praxis"));

        const std::string ziel = f.genommen ? "Praxis" : "Praxis-2";
        EXPECT_EQ(mitSicherungBeenden(daten, sicherung.path() + "VEVOZER"),
                  gesichertNach(daten, sicherung.path() + "VEVOZER/" + ziel));
        EXPECT_EQ(sicherung.read("VEVOZER/" + ziel + "/VELPAT.sqlite"), "Karten dieser Praxis");
        EXPECT_EQ(sicherung.read("VEVOZER/" + ziel + "/" + app::kSicherungsMarke),
                  "Kennung " + kennungVon(daten) + "\n" + pfad + "\n");
        if (!f.genommen) {
            EXPECT_EQ(test::readFolder(sicherung.file("VEVOZER/Praxis")), vorher);
        }
    }
}

// The backup folder is taken when the backup writes, not when it was chosen: one another
// program took since (it bears that data folder's mark, or it stands made, with no mark yet,
// and a file of the other's in it), or a link or a file under the name, is left as it is, and
// the backup takes the next free name; the closing message names it.
TEST_F(StartUpTest, ABackupFolderTakenSinceItWasChosenIsLeftAndTheNextNameTaken) {
    dir.write("DATV1.MED", "daten");
    dir.write("DATV1.IND", "index");
    test::TempDir anderswo;
    const std::string name = test::ordnerName(dir);
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"another data folder's mark",
         [&] {
             std::filesystem::create_directories(backup.file(kopie));
             backup.write(kopie + app::kSicherungsMarke, "/srv/andere/Praxis\n");
             backup.write(kopie + "DATV1.MED", "die andere Praxis");
         }},
        {"made, no mark yet, a copy in it",
         [&] {
             std::filesystem::create_directories(backup.file(kopie));
             backup.write(kopie + "DATV1.MED", "die andere Praxis");
         }},
        {"a link to a folder",
         [&] {
             std::filesystem::create_directories(backup.file("VEVOZER"));
             std::filesystem::create_directory_symlink(anderswo.path(),
                                                       backup.file("VEVOZER/" + name));
         }},
        // A mark the program did not write: a link, though what it leads to names this data
        // folder.
        {"a mark that is a link",
         [&] {
             std::filesystem::create_directories(backup.file(kopie));
             backup.write(kopie + "DATV1.MED", "die andere Praxis");
             anderswo.write("marke", test::ohneSchraegstrich(dir.path()) + "\n");
             std::filesystem::create_symlink(anderswo.file("marke"),
                                             backup.file(kopie + app::kSicherungsMarke));
         }},
    };
    for (const auto& [fall, machen] : faelle) {
        SCOPED_TRACE(fall);
        std::filesystem::remove_all(backup.file("VEVOZER"));
        program.main.sicherungsOrdner.clear();
        services.messages.clear();
        app::Backup sicherung(program.common, program.db, program.main);
        ASSERT_TRUE(sicherung.sicherungsOrdnerWaehlen());
        ASSERT_EQ(program.main.sicherungsOrdner, backup.file(kopie));
        // Taken by another between the question and the backup.
        machen();
        const app::Backup::Sicherung ergebnis = sicherung.sichern();
        EXPECT_TRUE(ergebnis.fehler.empty());
        const std::string zweiter = "VEVOZER/" + name + "-2/";
        EXPECT_EQ(program.main.sicherungsOrdner, backup.file(zweiter));
        EXPECT_EQ(backup.read(zweiter + "DATV1.MED"), "daten");
        EXPECT_EQ(backup.read(zweiter + app::kSicherungsMarke),
                  "Kennung " + kennungVon(dir.path()) + "\n" + test::ohneSchraegstrich(dir.path()) +
                      "\n");
        if (std::filesystem::is_symlink(backup.file("VEVOZER/" + name)))
            EXPECT_TRUE(std::filesystem::is_empty(anderswo.path()));
        else
            EXPECT_EQ(backup.read(kopie + "DATV1.MED"), "die andere Praxis");
        std::filesystem::remove_all(anderswo.file("marke"));
    }
}

// Two programs of data folders of one name backing up into one place at once: each takes a
// folder of its own, neither is refused, and each finds its own folder again next time.
TEST(BackupPerDataFolder, TwoDataFoldersOfOneNameQuittingAtOnceAreBothBackedUp) {
    test::TempDir ober, sicherung;
    const std::string a = ober.path() + "a/prog/", b = ober.path() + "b/prog/";
    struct Lauf {
        test::RecordingServices dienste;
        app::Program programm;
        explicit Lauf(const std::string& ordner) : programm{dienste, dienste, dienste, ordner} {}
    };
    std::vector<std::unique_ptr<Lauf>> laeufe;
    for (const std::string& ordner : {a, b}) {
        std::filesystem::create_directories(ordner);
        std::ofstream(ordner + "RECHNR.MED") << "aus " + ordner;
        laeufe.push_back(std::make_unique<Lauf>(ordner));
        laeufe.back()->programm.main.sicherungsOrte = {sicherung.path() + "VEVOZER"};
    }
    std::vector<std::unique_ptr<app::Backup>> backups;
    for (auto& l : laeufe) {
        backups.push_back(
            std::make_unique<app::Backup>(l->programm.common, l->programm.db, l->programm.main));
        // Both choose while neither has written: the same free name.
        ASSERT_TRUE(backups.back()->sicherungsOrdnerWaehlen());
        EXPECT_EQ(l->programm.main.sicherungsOrdner, sicherung.path() + "VEVOZER/prog/");
    }
    for (auto& backup : backups)
        EXPECT_TRUE(backup->sichern().fehler.empty());
    EXPECT_EQ(laeufe[0]->programm.main.sicherungsOrdner, sicherung.path() + "VEVOZER/prog/");
    EXPECT_EQ(laeufe[1]->programm.main.sicherungsOrdner, sicherung.path() + "VEVOZER/prog-2/");
    EXPECT_EQ(sicherung.read("VEVOZER/prog/RECHNR.MED"), "aus " + a);
    EXPECT_EQ(sicherung.read("VEVOZER/prog-2/RECHNR.MED"), "aus " + b);
    for (std::size_t i = 0; i < 2; ++i) {
        laeufe[i]->programm.main.sicherungsOrdner.clear();
        ASSERT_TRUE(backups[i]->sicherungsOrdnerWaehlen());
        EXPECT_EQ(laeufe[i]->programm.main.sicherungsOrdner,
                  sicherung.path() + (i == 0 ? "VEVOZER/prog/" : "VEVOZER/prog-2/"));
    }
}

// The backup folder is the data folder's by its real path: opened through a link, the same data
// folder finds the same backup folder; a data folder whose name begins with dots gets a backup
// folder that is not hidden.
TEST(BackupPerDataFolder, ADataFolderThroughALinkFindsItsOwnFolderAndNoneIsHidden) {
    test::TempDir ober, sicherung;
    const std::string echt = ober.path() + ".praxis/";
    std::filesystem::create_directories(echt);
    std::filesystem::create_directory_symlink(ober.path() + ".praxis", ober.path() + "verweis");
    std::ofstream(echt + "RECHNR.MED") << " 5 , 1 \r\n";
    for (const std::string& ordner : {echt, ober.path() + "verweis/"}) {
        SCOPED_TRACE(ordner);
        EXPECT_EQ(app::datenordnerName(ordner), ober.path() + ".praxis");
        test::RecordingServices dienste;
        app::Program programm{dienste, dienste, dienste, ordner};
        programm.main.sicherungsOrte = {sicherung.path() + "VEVOZER"};
        app::Backup backup(programm.common, programm.db, programm.main);
        ASSERT_TRUE(backup.sicherungsOrdnerWaehlen());
        EXPECT_TRUE(backup.sichern().fehler.empty());
        EXPECT_EQ(programm.main.sicherungsOrdner, sicherung.path() + "VEVOZER/praxis/");
    }
    std::vector<std::string> ordner;
    for (const auto& e : std::filesystem::directory_iterator(sicherung.path() + "VEVOZER"))
        ordner.push_back(e.path().filename().string());
    EXPECT_EQ(ordner, std::vector<std::string>{"praxis"});
}

// A link in the data folder's own backup folder in the place of a copy (to another practice's
// live files) is never written through nor replaced: that practice's files stay byte for byte,
// the copies are named as not made, with the reason, and the set stays marked as not whole,
// which the next start reports.
TEST_F(StartUpTest, ALinkInTheBackupFolderIsNeverWrittenThrough) {
    dir.write("VELPAT.sqlite", "7 Karten");
    dir.write("DATV1.MED", "daten");
    dir.write("DATV1.IND", "index");
    dir.write("VLHILF.MED", "hilfe");
    test::TempDir andere;
    andere.write("VELPAT.sqlite", "12 Karten");
    andere.write("DATV1.MED", "die Drogen der anderen");
    kopieAnlegen();
    for (const char* name : {"VELPAT.sqlite", "DATV1.MED"})
        std::filesystem::create_symlink(andere.file(name), backup.file(kopie + name));
    services.answers = {store::kYes};
    startUp.herunterfahren();
    const std::string grund = " (in der Sicherung steht an seiner Stelle eine Verknüpfung)";
    EXPECT_EQ(services.messages.back().text, fehlgeschlagen() + "DATV1.MED" + grund +
                                                 ", DATV1.IND, VELPAT.sqlite" + grund + vermerkt());
    EXPECT_EQ(andere.read("VELPAT.sqlite"), "12 Karten");
    EXPECT_EQ(andere.read("DATV1.MED"), "die Drogen der anderen");
    for (const char* name : {"VELPAT.sqlite", "DATV1.MED"})
        EXPECT_TRUE(std::filesystem::is_symlink(backup.file(kopie + name))) << name;
    EXPECT_EQ(backup.read(kopie + "VLHILF.MED"), "hilfe");
    EXPECT_TRUE(std::filesystem::exists(backup.file(kopie + app::kSicherungUnvollstaendig)));
    for (const auto& e : std::filesystem::directory_iterator(backup.file(kopie)))
        EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
}

// A name of the set under which the data folder holds anything but a regular file (a link that
// leads nowhere, as when the data was moved to a disk not mounted now and linked back, a pair of
// links to themselves, a link to a file elsewhere, a folder, a FIFO) is not left out in silence:
// the closing message names each with what stands there, its previous copy stays, and the set
// stays marked as not whole. A name under which nothing stands is no part of the backup.
TEST_F(StartUpTest, ANameOfTheSetThatIsNoRegularFileIsNamedWithWhatItIs) {
    test::TempDir anderswo;
    anderswo.write("USER_TCM.DEF", "Einstellungen von anderswo");
    dir.write("DATV1.MED", "daten");
    dir.write("DATV1.IND", "index");
    const std::string weg = anderswo.file("nicht/eingehaengt/VELPAT.sqlite");
    const struct {
        const char* name;
        std::function<void(const std::string&)> machen;
        std::string grund;
    } faelle[] = {
        {"DATV2.TCM", [](const std::string& p) { std::filesystem::create_symlink("DATV2.TCM", p); },
         "eine Verknüpfung nach DATV2.TCM, die im Kreis führt"},
        {"DATV2.TCI", [](const std::string& p) { std::filesystem::create_symlink("DATV2.TCI", p); },
         "eine Verknüpfung nach DATV2.TCI, die im Kreis führt"},
        {"VELPAT.sqlite", [&](const std::string& p) { std::filesystem::create_symlink(weg, p); },
         "eine Verknüpfung nach " + weg + ", deren Ziel fehlt"},
        {"VLHILF.MED", [](const std::string& p) { std::filesystem::create_directory(p); },
         "ein Ordner"},
        {"RECHNR.MED", [&](const std::string&) { dir.fifo("RECHNR.MED"); }, "eine FIFO"},
        {"USER_TCM.DEF",
         [&](const std::string& p) {
             std::filesystem::create_symlink(anderswo.file("USER_TCM.DEF"), p);
         },
         "eine Verknüpfung nach " + anderswo.file("USER_TCM.DEF")},
    };
    kopieAnlegen();
    std::string erwartet;
    for (const auto& f : faelle) {
        f.machen(dir.file(f.name));
        backup.write(kopie + f.name, std::string("die Kopie von gestern: ") + f.name);
        erwartet += (erwartet.empty() ? "" : ", ") + std::string(f.name) +
                    " (im Datenordner steht an seiner Stelle " + f.grund + ")";
    }
    services.answers = {store::kYes};
    startUp.herunterfahren();
    EXPECT_EQ(services.messages.back().text, fehlgeschlagen() + erwartet + vermerkt());
    for (const auto& f : faelle)
        EXPECT_EQ(backup.read(kopie + f.name), std::string("die Kopie von gestern: ") + f.name);
    EXPECT_EQ(backup.read(kopie + "DATV1.MED"), "daten");
    EXPECT_TRUE(std::filesystem::exists(backup.file(kopie + app::kSicherungUnvollstaendig)));
    EXPECT_EQ(anderswo.read("USER_TCM.DEF"), "Einstellungen von anderswo");
    EXPECT_FALSE(std::filesystem::exists(anderswo.file("nicht")));
}

// A backup place that is a link (a backup disk linked in as VEVOZER) is written where it leads,
// and the closing message and the space message's disk name that place, not the link. One that
// leads nowhere (the disk not mounted) is passed over for the next place, and nothing is made
// where it points.
TEST_F(StartUpTest, ABackupPlaceThatIsALinkIsWrittenWhereItLeadsAndNamedSo) {
    dir.write("DATV1.MED", "daten");
    dir.write("DATV1.IND", "index");
    test::TempDir platte;
    std::filesystem::create_directory(platte.file("Sicherungen"));
    std::filesystem::create_directory_symlink(platte.file("Sicherungen"), backup.file("VEVOZER"));
    const std::string echt = platte.file("Sicherungen/" + test::ordnerName(dir));
    services.answers = {store::kYes};
    startUp.herunterfahren();
    EXPECT_EQ(services.messages.back().text, gesichertNach(dir.path(), echt));
    EXPECT_EQ(platte.read("Sicherungen/" + test::ordnerName(dir) + "/DATV1.MED"), "daten");
    EXPECT_EQ(program.main.AktuPlatte, app::mountPoint(platte.path()));
    EXPECT_EQ(program.main.sicherungsOrdner, echt + "/");

    // The disk not mounted: the link leads nowhere.
    std::filesystem::remove(backup.file("VEVOZER"));
    std::filesystem::create_directory_symlink(platte.file("nicht/eingehaengt"),
                                              backup.file("VEVOZER"));
    program.main.sicherungsOrte = {backup.file("VEVOZER"), backup.file("zweiter")};
    services.messages.clear();
    services.answers = {store::kYes};
    startUp.herunterfahren();
    EXPECT_EQ(services.messages.back().text,
              gesichertNach(dir.path(), backup.file("zweiter/" + test::ordnerName(dir))));
    EXPECT_EQ(backup.read("zweiter/" + test::ordnerName(dir) + "/DATV1.MED"), "daten");
    EXPECT_FALSE(std::filesystem::exists(platte.file("nicht")));
}

// The backup folder swapped for a link to another practice's folder after the backup took it
// (between its look at the mark and its renames): the backup goes on writing into the folder it
// took, wherever that now is, and the other practice's files stay byte for byte.
TEST_F(StartUpTest, ABackupFolderSwappedForALinkWhileItIsWrittenLeavesTheLinksTargetAlone) {
    const test::Folder eigene = {{"VELPAT.sqlite", "7 Karten"},
                                 {"DATV1.MED", "daten"},
                                 {"DATV1.IND", "index"},
                                 {"RECHNR.MED", " 127 , 13 \r\n"}};
    const test::Folder vorher = {{"VELPAT.sqlite", "12 Karten"},
                                 {"DATV1.MED", "die Drogen der anderen"},
                                 {"DATV1.IND", "ihr Index"},
                                 {"RECHNR.MED", " 40 , 13 \r\n"}};
    test::TempDir andere;
    for (const auto& [name, inhalt] : eigene)
        dir.write(name, inhalt);
    for (const auto& [name, inhalt] : vorher)
        andere.write(name, inhalt);
    kopieAnlegen();
    const std::string ordner = backup.file(kopie.substr(0, kopie.size() - 1));
    // At the first copy's flush, the folder moves away and a link to the other folder takes
    // its name.
    bool getauscht = false;
    test::beimFsync = [&](const std::string& pfad) {
        if (getauscht || pfad.find("/.DATV1.MED.") == std::string::npos) return;
        getauscht = true;
        std::filesystem::rename(ordner, ordner + ".weg");
        std::filesystem::create_directory_symlink(andere.path(), ordner);
    };
    services.answers = {store::kYes};
    startUp.herunterfahren();
    test::beimFsync = nullptr;
    ASSERT_TRUE(getauscht);
    EXPECT_EQ(test::readFolder(andere.path()), vorher);
    // The set went whole into the folder taken.
    for (const auto& [name, inhalt] : eigene)
        EXPECT_EQ(backup.read(kopie.substr(0, kopie.size() - 1) + ".weg/" + name), inhalt) << name;
}

// A backup cut short (the mark of a set not whole stands, its files mixed): the next start says
// so, and the next backup finishes the set, removes the mark and says that the set is whole.
TEST_F(StartUpTest, ABackupCutShortIsReportedAtStartAndFinishedByTheNext) {
    dir.write("DATV1.MED", "daten");
    dir.write("DATV1.IND", "index");
    dir.write("RECHNR.MED", " 127 , 13 \r\n");
    kopieAnlegen();
    backup.write(kopie + "DATV1.MED", "daten");
    backup.write(kopie + "DATV1.IND", "index");
    backup.write(kopie + "RECHNR.MED", " 126 , 13 \r\n");
    backup.write(kopie + app::kSicherungUnvollstaendig, app::kSicherungUnvollstaendigText);
    startUp.FORM1_LADEN();
    const std::string ordner = backup.path() + kopie.substr(0, kopie.size() - 1);
    const std::string hinweis = "Die letzte Sicherung der Datenbanken nach " + ordner +
                                " ist nicht vollständig: sie wurde unterbrochen, oder Dateien "
                                "konnten nicht kopiert werden. Die nächste Sicherung beim "
                                "Verlassen des Programms vervollständigt sie.";
    const auto gezeigt = [&] {
        const std::vector<std::string> texte = services.texts();
        return std::count(texte.begin(), texte.end(), hinweis);
    };
    EXPECT_EQ(gezeigt(), 1);
    services.messages.clear();
    services.answers = {store::kYes};
    startUp.herunterfahren();
    EXPECT_EQ(services.messages.back().text,
              gesichert() + ". Die zuvor unterbrochene Sicherung ist damit vollständig.");
    EXPECT_EQ(backup.read(kopie + "RECHNR.MED"), " 127 , 13 \r\n");
    EXPECT_FALSE(std::filesystem::exists(backup.file(kopie + app::kSicherungUnvollstaendig)));
    services.messages.clear();
    startUp.FORM1_LADEN();
    EXPECT_EQ(gezeigt(), 0);
}

// The nine table files take the places of the Access databases in the set.
TEST(BackupSet, NamesTheTableFilesAndNoAccessDatabase) {
    const std::vector<std::string> set(app::kSicherungsDateien.begin(),
                                       app::kSicherungsDateien.end());
    const std::vector<std::string> tabellen(set.begin() + 16, set.begin() + 25);
    EXPECT_EQ(tabellen,
              (std::vector<std::string>{"GEBUR1.sqlite", "GEBUR2.sqlite", "GEBUR3.sqlite",
                                        "GEBUR4.sqlite", "GEBUR5.sqlite", "GEBUR6.sqlite",
                                        "GEBUR7.sqlite", "RECHKOPF.sqlite", "VELPAT.sqlite"}));
    for (const auto& name : set)
        EXPECT_FALSE(name.ends_with(".MDB")) << name;
}

// A table file the binding refused in this run, or created while the backup holds a copy,
// keeps the copy and is named; one created without a copy there is copied.
TEST_F(StartUpTest, TheBackupKeepsTheCopyOfARefusedOrNewlyCreatedTableFile) {
    kopieAnlegen();
    backup.write(kopie + "VELPAT.sqlite", "die Karten von gestern");
    backup.write(kopie + "GEBUR1.sqlite", "die Gebühren von gestern");
    dir.write("VELPAT.sqlite", "beschädigt");
    const std::string karten = dir.read("VELPAT.sqlite");
    {
        store::TableBinding patienten(program.common, program.db.tabellenDateien);
        store::TableBinding gebuehren(program.common, program.db.tabellenDateien);
        EXPECT_FALSE(patienten.open(program.db.pfad(store::kPatientenDatei), store::kKartei,
                                    store::TableBinding::Sharing::Exclusive));
        for (const char* datei : {"GEBUR1.sqlite", "GEBUR2.sqlite"})
            EXPECT_TRUE(gebuehren.open(program.db.pfad(datei), store::kHpgeburen,
                                       store::TableBinding::Sharing::Shared));
    }
    services.messages.clear();
    services.answers = {store::kYes};
    startUp.herunterfahren();
    EXPECT_EQ(services.messages.back().text,
              fehlgeschlagen() + "GEBUR1.sqlite, VELPAT.sqlite" + vermerkt());
    EXPECT_EQ(backup.read(kopie + "VELPAT.sqlite"), "die Karten von gestern");
    EXPECT_EQ(backup.read(kopie + "GEBUR1.sqlite"), "die Gebühren von gestern");
    EXPECT_EQ(backup.read(kopie + "GEBUR2.sqlite"), dir.read("GEBUR2.sqlite"));
    EXPECT_EQ(dir.read("VELPAT.sqlite"), karten);
}

// The space texts show the desktop's decimal separator.
TEST_F(StartUpTest, SpaceTextsWithTheDesktopsSeparator) {
    program.common.dezimalzeichen = ",";
    dir.write("DATV1.MED", std::string(2621440, 'x'));
    services.answers = {store::kYes};
    startUp.herunterfahren();
    EXPECT_EQ(program.main.PlatzBedarf, "2,500 ");
    ASSERT_GE(services.messages.size(), 2u);
    EXPECT_NE(text(1).find(" beträgt " + program.main.MbytesPub + "\r\r"), std::string::npos);
    EXPECT_NE(program.main.MbytesPub.find(','), std::string::npos);
    EXPECT_NE(text(1).find("zusätzlich 2,500 MB benötigt"), std::string::npos);
}

TEST_F(StartUpTest, UnusableBackupFolderFallsBackToTheNext) {
    dir.write("DATV1.MED", "daten");
    dir.write("DATV1.IND", "index");
    backup.write("blocked", "a file where the folder would be");
    program.main.sicherungsOrte = {backup.file("blocked/VEVOZER"), backup.file("second")};
    services.answers = {store::kYes};
    startUp.herunterfahren();
    EXPECT_EQ(program.main.sicherungsOrdner, backup.file("second/" + test::ordnerName(dir) + "/"));
    EXPECT_EQ(backup.read("second/" + test::ordnerName(dir) + "/DATV1.MED"), "daten");
    // A place that is not there yet but can be made is taken before the next, with the data
    // folder's own folder in it.
    program.main.sicherungsOrte = {backup.file("first"), backup.file("second")};
    services.answers = {store::kYes};
    startUp.herunterfahren();
    EXPECT_EQ(backup.read("first/" + test::ordnerName(dir) + "/DATV1.MED"), "daten");
}

TEST_F(StartUpTest, BackupProgram) {
    FakeLauncher launcher;
    startUp.mDatSich(launcher);
    EXPECT_TRUE(launcher.started.empty());
    const std::string meldung = "Benennen Sie Ihr Sicherungsprogramm in 'velobackup' um und "
                                "kopieren Sie es ins Verzeichnis [" +
                                dir.path() + "]";
    EXPECT_EQ(text(0), meldung);

    dir.write("velobackup", "#!/bin/sh\n");
    startUp.mDatSich(launcher);
    EXPECT_EQ(launcher.started, (std::vector<std::string>{dir.file("velobackup")}));
    EXPECT_EQ(services.messages.size(), 1u);
    launcher.works = false;
    startUp.mDatSich(launcher);
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(text(1), meldung);
}

TEST(MountPoint, EndsInASlashAndContainsThePath) {
    EXPECT_EQ(app::mountPoint("/"), "/");
    test::TempDir d;
    const std::string m = app::mountPoint(d.file("not/yet/made"));
    EXPECT_EQ(m.back(), '/');
    EXPECT_EQ(d.path().rfind(m, 0), 0u);
}

namespace {

// Every name of the folder with its content.
std::map<std::string, std::string> folderContent(const std::string& folder) {
    std::map<std::string, std::string> content;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        content[entry.path().filename().string()] = bytes.str();
    }
    return content;
}

} // namespace

// A start on a folder that another run holds ends with its message before it touches any file
// there; the lock goes with the run that holds it, also when it is killed, and does not pass
// to a program the run started.
TEST(DataFolderLock, ASecondStartOnTheSameFolderEndsBeforeItTouchesAnyFile) {
    test::HangGuard guard;
    enum class Then { Holds, Killed, ExecsAnotherProgram };
    const struct {
        const char* name;
        Then then;
        bool refused;
    } cases[] = {
        {"the other run holds the folder", Then::Holds, true},
        {"the other run was killed", Then::Killed, false},
        {"the other run became a program it started", Then::ExecsAnotherProgram, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        for (const char* name : {"DATV1.MED", "DATV1.IND", "VELPAT.sqlite", "TCM_STAT.UPD"})
            dir.write(name, std::string("Inhalt von ") + name);
        test::OtherRun other(dir.path(), c.then == Then::ExecsAnotherProgram);
        ASSERT_EQ(other.line(), "held");
        if (c.then == Then::Killed) other.kill();
        if (c.then == Then::ExecsAnotherProgram) {
            ASSERT_EQ(other.line(), "waiting");
        }
        const auto before = folderContent(dir.path());

        test::DiensteMitCommon dienste;
        const auto lock = app::datenordnerSperren(dienste.common, dir.path());
        EXPECT_EQ(lock == nullptr, c.refused);
        EXPECT_EQ(folderContent(dir.path()), before);
        if (c.refused) {
            ASSERT_EQ(dienste.services.messages.size(), 1u);
            std::string folder = dir.path();
            folder.pop_back();
            EXPECT_EQ(dienste.services.messages[0].text,
                      "Velorin wird bereits mit diesem Datenordner ausgeführt (" + folder + ").");
            EXPECT_EQ(dienste.services.messages[0].style, store::kStyleCritical);
            EXPECT_EQ(dienste.services.messages[0].title, " Velorin");
            continue;
        }
        EXPECT_TRUE(dienste.services.messages.empty());
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->state(), store::RunLock::State::Held);
        // Held for the whole run: a third start is turned away.
        test::OtherRun third(dir.path());
        EXPECT_EQ(third.line(), "taken");
    }
}
