/*
 * Tests the swap of a database pair with its delivered update pair (TAUSCHEN) and the notices it
 * builds (TAUSCH_MELD). The SwapTest fixture gives each test a temporary data folder, points the
 * Database at it and writes a status file first, so every swap finds one to update. Tests lay down
 * the four files with one-letter contents and read them back as one concatenated string, so a
 * single comparison shows which content stands under which name. Swaps run through real POSIX
 * operations or through TestOps, which can fail or kill at a counted call, and recoverAtStart then
 * shows what a later start finishes.
 */
#include "maintenance/database_swap.hpp"
#include "maintenance/file_replacement.hpp"
#include "maintenance_fixture.hpp"
#include "store/captions.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "support/fakes.hpp"
#include "support/program_fixture.hpp"

#include <filesystem>
#include <gtest/gtest.h>

using namespace velorin::maintenance;
using velorin::store::Database;
using velorin::store::DbSet;
using velorin::test::RecordingScreens;
using velorin::test::TempDir;
using velorin::test::TestOps;
namespace store = velorin::store;
namespace test = velorin::test;
namespace fs = std::filesystem;

namespace {

// Tests queue replies in services.answers and read the notices shown from services.messages, both
// inherited from DiensteMitCommon.
struct SwapTest : ::testing::Test, test::DiensteMitCommon {
    TempDir dir;
    RecordingScreens screens;
    Database db;
    // The in-memory status the swap updates; tests compare it with the status file TAUSCHEN
    // writes.
    UpdateStatus status;

    SwapTest() {
        // Every later file name resolves under the temporary folder; tests that need an empty
        // folder repoint it with DATENPFAD_SETZEN.
        db.DATENPFAD_SETZEN(dir.path());
        db.TCM_OPTION = 0;
        db.DB_FAMILIE = 0;
        // DATEINAMEN_SETZEN derives the pair names from the two fields set above: family 0 gives
        // DATV1.MED/IND with DATV1.UPM/UPI, while family 1 gives DATV1.HOM/HOI with HOM1.UPM/UPI,
        // as the second-side test shows.
        db.DATEINAMEN_SETZEN();
        // A fixed date, so the recorded swap date can be compared as 12.12.26.
        common.DATUM_HEUTE = "12.12.26";
        // Writes HOM_STAT.UPD with an all-clear status, so each test starts with a status file;
        // tests in fresh folders therefore expect none to appear there.
        UPD_STATUS_SCHREIBEN(db, status, common);
    }

    // Own pair A/a, delivered pair B/b: after one swap the four names read BbAa, and after a swap
    // back they read AaBb.
    void pair(const std::string& med, const std::string& ind, const std::string& upm,
              const std::string& upi) {
        dir.write(med, "A");
        dir.write(ind, "a");
        dir.write(upm, "B");
        dir.write(upi, "b");
    }
    // Takes the operations, so TestOps can fail or kill at a counted call.
    void tauschen(std::int16_t dbArt, FileOperations& ops) {
        TAUSCHEN(dbArt, db, status, common, screens, ops);
    }
    // Kind 1 by default, with real POSIX operations.
    void tauschen(std::int16_t dbArt = 1) {
        PosixFileOperations ops;
        tauschen(dbArt, ops);
    }
    // Gives (none) for a missing file, so a concatenation still shows a lost name instead of
    // shifting the letters.
    std::string lies(const std::string& name) const {
        return fs::exists(dir.file(name)) ? dir.read(name) : "(none)";
    }
    // Items 2 and 3 of the status file: TAUSCH_DB1 and its date.
    std::string statusDatei() const { return lies("HOM_STAT.UPD"); }
};

} // namespace

TEST_F(SwapTest, FirstSwapAnsweredCancelOrYesAndTheSwapBack) {
    pair("DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI");
    // Cancel to the question after the first swap keeps the swap and records it.
    services.answers = {store::kCancel};
    db.DB_ART = 1;
    tauschen();
    EXPECT_EQ(lies("DATV1.MED") + lies("DATV1.IND") + lies("DATV1.UPM") + lies("DATV1.UPI"),
              "BbAa");
    EXPECT_FALSE(fs::exists(dir.file("DATV1.XXX")));
    EXPECT_EQ(status.TAUSCH[DB1], 1);
    EXPECT_EQ(status.TAUSCH_DATUM[DB1], "12.12.26");
    // Items 2 and 3 hold the flag 1 and the date; the first item stays 0 here.
    EXPECT_EQ(statusDatei().substr(0, 16), " 0 , 1 ,12.12.26");
    EXPECT_EQ(services.messages.at(0).style, store::kStyleYesNoCancel);
    // Only the status display is refreshed after a swap.
    EXPECT_EQ(screens.steps, (std::vector<std::string>{"statusZeigen"}));
    // The swap clears DB_ART, whatever it was set to before.
    EXPECT_EQ(db.DB_ART, 0);

    // The second swap: the notice, the own pair back, the flag cleared.
    tauschen();
    // With the flag set, the next swap shows a warning rather than a question and swaps the own
    // pair back.
    EXPECT_EQ(services.messages.at(1).style, store::kStyleWarning);
    EXPECT_EQ(lies("DATV1.MED") + lies("DATV1.UPM"), "AB");
    EXPECT_EQ(status.TAUSCH[DB1], 0);
    EXPECT_EQ(statusDatei().substr(0, 8), " 0 , 0 ,");

    // Yes: the delivered database counts as the own one.
    services.answers = {store::kYes};
    // Yes keeps the delivered data under the own names and clears both the flag and the date.
    tauschen();
    EXPECT_EQ(lies("DATV1.MED"), "B");
    EXPECT_EQ(status.TAUSCH[DB1], 0);
    EXPECT_EQ(status.TAUSCH_DATUM[DB1], "");
    // statusLine with a default UpdateStatus is the exact text of a status in which nothing is
    // swapped.
    EXPECT_EQ(statusDatei(), statusLine(0, UpdateStatus{}));
}

TEST_F(SwapTest, RefusedBeforeAnyRename) {
    struct Fall {
        const char* anlegen[3];
        std::string meldung;
    };
    // Each case creates three of the four files. Without DATV1.UPI both update files are named,
    // even though DATV1.UPM exists; without DATV1.IND only that file is named.
    const Fall faelle[] = {
        {{"DATV1.UPM", "DATV1.MED", "DATV1.IND"},
         "Update-Dateien  DATV1.UPM  und  DATV1.UPI  nicht vorhanden"},
        {{"DATV1.UPM", "DATV1.UPI", "DATV1.MED"}, "Datei DATV1.IND ist nicht vorhanden"},
    };
    for (const Fall& f : faelle) {
        // A fresh folder per case, so files left by one case cannot satisfy the next.
        TempDir leer;
        db.DATENPFAD_SETZEN(leer.path());
        // Each file holds its own name as content, so the check below can prove it untouched.
        for (const char* name : f.anlegen)
            leer.write(name, name);
        services.messages.clear();
        tauschen();
        EXPECT_EQ(services.texts(), std::vector<std::string>{f.meldung});
        for (const char* name : f.anlegen)
            EXPECT_EQ(leer.read(name), name);
        EXPECT_EQ(status.TAUSCH[DB1], 0);
        // The fixture's status file lies in dir, not here, so a status file in this folder could
        // only come from the refused swap.
        EXPECT_FALSE(fs::exists(leer.file("HOM_STAT.UPD")));
    }
    // A work file left over.
    db.DATENPFAD_SETZEN(dir.path());
    pair("DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI");
    // A leftover file under the swap's work name refuses the swap with the same text as a rename
    // onto a taken name.
    dir.write("DATV1.XXX", "X");
    services.messages.clear();
    tauschen();
    EXPECT_EQ(services.texts(),
              std::vector<std::string>{"Die Datei DATV1.XXX ist bereits vorhanden und wird nicht "
                                       "ersetzt"});
    EXPECT_EQ(lies("DATV1.MED") + lies("DATV1.UPM") + lies("DATV1.XXX"), "ABX");
    // A refused swap refreshes no screen.
    EXPECT_TRUE(screens.steps.empty());
}

// A file of either pair that is no regular file that can be read (a FIFO, one without read
// permission) is refused with its error before anything is renamed.
TEST_F(SwapTest, AFileThatCannotBeReadIsRefusedBeforeAnyRename) {
    // Each case takes one file out of the pair and makes it a FIFO or a file without read
    // permission; the notice begins with the error prefix followed by the full path.
    const struct {
        const char* name;
        bool fifo; // else without read permission
        const char* fehler;
    } faelle[] = {{"DATV1.UPM", true, "Fehler 321 - Datei beschädigt: "},
                  {"DATV1.UPI", false, "Fehler 70 - Zugriff verweigert ("},
                  {"DATV1.MED", true, "Fehler 321 - Datei beschädigt: "}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TempDir ordner;
        db.DATENPFAD_SETZEN(ordner.path());
        for (const char* name : {"DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI"}) {
            if (name != std::string(f.name)) ordner.write(name, name);
        }
        if (f.fifo) {
            ordner.fifo(f.name);
        } else {
            ordner.write(f.name, f.name);
            // owner_write alone removes read permission, which the swap reports as error 70.
            fs::permissions(ordner.file(f.name), fs::perms::owner_write);
        }
        services.messages.clear();
        tauschen();
        ASSERT_EQ(services.messages.size(), 1u);
        // Only the prefix and path are checked; the rest of the text is free.
        EXPECT_TRUE(services.messages[0].text.starts_with(f.fehler + ordner.file(f.name)))
            << services.messages[0].text;
        // Every other file as it was; a FIFO under its name is not read, which would wait.
        for (const char* name : {"DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI"}) {
            if (name == std::string(f.name)) continue;
            ASSERT_EQ(fs::symlink_status(ordner.file(name)).type(), fs::file_type::regular);
            EXPECT_EQ(ordner.read(name), name);
        }
        // The refused file keeps its type, so the FIFO was neither replaced nor renamed.
        EXPECT_EQ(fs::status(ordner.file(f.name)).type(),
                  f.fifo ? fs::file_type::fifo : fs::file_type::regular);
        EXPECT_FALSE(fs::exists(ordner.file("DATV1.XXX")));
        EXPECT_EQ(status.TAUSCH[DB1], 0);
        EXPECT_FALSE(fs::exists(ordner.file("HOM_STAT.UPD")));
    }
}

// A read-only status file is refused with its error before anything is renamed.
TEST_F(SwapTest, ReadOnlyStatusFileRefusedBeforeAnyRename) {
    pair("DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI");
    const std::string vorher = statusDatei();
    // Read-only for owner and group; the swap must detect this before renaming and leave both the
    // pair and the file as they were.
    fs::permissions(dir.file("HOM_STAT.UPD"), fs::perms::owner_read | fs::perms::group_read);
    tauschen();
    // Write permission is restored before any ASSERT can return, so the folder can still be read
    // and removed.
    fs::permissions(dir.file("HOM_STAT.UPD"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("HOM_STAT.UPD"), std::string::npos);
    EXPECT_EQ(lies("DATV1.MED") + lies("DATV1.UPM"), "AB");
    EXPECT_EQ(statusDatei(), vorher);
    EXPECT_EQ(status.TAUSCH[DB1], 0);
}

TEST_F(SwapTest, SecondSideAndCommonKindsRecordOnlyTheirFlag) {
    // Family 1 switches the own pair to DATV1.HOM/HOI and the delivered pair to HOM1.UPM/UPI.
    db.DB_FAMILIE = 1;
    db.DATEINAMEN_SETZEN();
    pair("DATV1.HOM", "DATV1.HOI", "HOM1.UPM", "HOM1.UPI");
    // A second status file whose content the swap must leave as it is.
    dir.write("TCM_STAT.UPD", "tcm");
    tauschen();
    // B under the own data name and A under the delivered one.
    EXPECT_EQ(lies("DATV1.HOM") + lies("HOM1.UPM"), "BA");
    UpdateStatus erwartet;
    erwartet.TAUSCH[DB1_TCM] = 1;
    erwartet.TAUSCH_DATUM[DB1_TCM] = "12.12.26";
    // The flag goes into the DB1_TCM slot, and statusLine is given family 1 to match.
    EXPECT_EQ(statusDatei(), statusLine(1, erwartet));

    pair("DATV3.MED", "DATV3.IND", "DATV3.UPM", "DATV3.UPI");
    // Kind 3 swaps its own DATV3 pair; its flag is added to the same status without clearing the
    // DB1_TCM one.
    tauschen(3);
    erwartet.TAUSCH[DB3] = 1;
    erwartet.TAUSCH_DATUM[DB3] = "12.12.26";
    EXPECT_EQ(statusDatei(), statusLine(1, erwartet));
    EXPECT_EQ(lies("TCM_STAT.UPD"), "tcm");
    EXPECT_EQ(db.DB_ART, 0);
}

TEST_F(SwapTest, AFailingRenameTakesTheOthersBack) {
    // Rename 1 puts the journal in place; renames 2 to 7 are the swap's.
    for (int fehlt = 2; fehlt <= 7; ++fehlt) {
        // Each pass rebuilds the pair, since a turned-back pass must leave it as AaBb.
        pair("DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI");
        // Captured so a failed swap can be shown to leave the status file byte for byte.
        const std::string vorher = statusDatei();
        TestOps ops;
        // Fails the n-th rename; n from 2 to 7 hits each of the six swap renames in turn.
        ops.failAt[TestOps::Rename] = fehlt;
        services.messages.clear();
        tauschen(1, ops);
        EXPECT_EQ(lies("DATV1.MED") + lies("DATV1.IND") + lies("DATV1.UPM") + lies("DATV1.UPI"),
                  "AaBb")
            << fehlt;
        EXPECT_FALSE(fs::exists(dir.file("DATV1.XXX")));
        EXPECT_FALSE(fs::exists(dir.file(kJournalName)));
        EXPECT_EQ(status.TAUSCH[DB1], 0);
        EXPECT_EQ(statusDatei(), vorher);
        ASSERT_EQ(services.messages.size(), 1u);
        // Whichever rename fails, the notice is the disk-full error with the own data file's path.
        EXPECT_EQ(services.messages[0].text,
                  "Fehler 61 - Datenträger voll (" + dir.file("DATV1.MED") + ")");
        EXPECT_TRUE(screens.steps.empty());
    }
}

TEST_F(SwapTest, KilledAtEachRenameTheStartCompletesTheSwapWithItsStatus) {
    // Kills at each rename from the first one after the journal; k = 8 and 9 reach renames past
    // the swap's six.
    for (int k = 2; k <= 9; ++k) {
        pair("DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI");
        // Resets the status file the previous pass recorded a swap in; the parent's status object
        // is never touched by the child.
        UPD_STATUS_SCHREIBEN(db, UpdateStatus{}, common);
        // The swap runs in a child process that raises SIGKILL at the k-th rename, so no
        // destructor or handler runs afterwards.
        EXPECT_TRUE(test::inChild([&] {
            TestOps ops;
            ops.before = [&ops, k](TestOps::Op op) {
                if (op == TestOps::Rename && ops.calls[TestOps::Rename] == k) ::raise(SIGKILL);
            };
            tauschen(1, ops);
        })) << k;
        // Whatever k was, the start's recovery must finish the swap: data Bb, and the status file
        // with the flag and the date.
        recoverAtStart(dir.path(), common, systemDateien());
        const std::string daten = lies("DATV1.MED") + lies("DATV1.IND");
        EXPECT_TRUE(daten == "Bb") << k << " " << daten;
        UpdateStatus erwartet;
        erwartet.TAUSCH[DB1] = 1;
        erwartet.TAUSCH_DATUM[DB1] = "12.12.26";
        EXPECT_EQ(statusDatei(), statusLine(0, erwartet)) << k;
        EXPECT_FALSE(fs::exists(dir.file("DATV1.XXX")));
    }
}

// Checks TAUSCH_MELD's text and style for each kind, set and flag; the padding spaces are part of
// the expected text.
TEST(SwapMessages, QuestionsAndNoticesPerSetAndKind) {
    // r, n and m are shared tails: n is r without its first word, and m is the first part of the
    // question.
    const std::string r =
        "Bei nochmaliger Betätigung der Taste wird der Vorgang rückgängig gemacht.";
    const std::string n = "nochmaliger Betätigung der Taste wird der Vorgang rückgängig gemacht.";
    const std::string m = "Möchten Sie zukünftig nur noch mit dieser UPDATE-Datenbank arbeiten "
                          "und den Umtausch-Status auf Null setzen,";
    struct Fall {
        std::int16_t dbArt;
        DbSet set;
        std::int16_t flag;
        std::string text;
    };
    // Several combinations share a text: kind 2 gives the REZEPTUR text for Phyto and Ayurveda and
    // the TCM-Rezeptur text for Tcm and Nutrimente, and kinds 3 and 4 give one generic text for
    // Phyto and Hom.
    const Fall faelle[] = {
        {1, DbSet::Phyto, 1,
         "Die aktuelle PHYTO-Drogen-UPDATE-Datenbank wurde durch die zugehörige "
         "URSPRUNGS-Datenbank ersetzt.\r" +
             std::string(22, ' ') + r},
        {1, DbSet::Hom, 1,
         "Die aktuelle HOM-Einzelmittel-UPDATE-Datenbank wurde durch die zugehörige "
         "URSPRUNGS-Datenbank ersetzt.\r" +
             std::string(17, ' ') + r},
        {1, DbSet::Tcm, 1,
         "Die aktuelle TCM-Drogen-UPDATE-Datenbank wurde durch die zugehörige "
         "URSPRUNGS-Datenbank ersetzt.\r" +
             std::string(15, ' ') + r},
        {2, DbSet::Tcm, 1,
         "Die aktuelle TCM-Rezeptur-UPDATE-Datenbank wurde durch die zugehörige "
         "URSPRUNGS-Datenbank ersetzt.\r" +
             std::string(19, ' ') + r},
        {2, DbSet::Ayurveda, 1,
         "Die aktuelle REZEPTUR-UPDATE-Datenbank wurde durch die zugehörige "
         "URSPRUNGS-Datenbank ersetzt.\r" +
             std::string(20, ' ') + r},
        {1, DbSet::Phyto, 0,
         "Die aktuelle  PHYTO-Drogen-URSPRUNGS-Datenbank wurde durch die zugehörige "
         "UPDATE-Datenbank ersetzt.\r" +
             r +
             "\r\rMöchten Sie zukünftig nur noch mit dieser UPDATE-Datenbank arbeiten und den "
             "Umtausch-Status auf Null setzen, so dass im Statusfeld die Status-Anzeige  "
             "PHYTO-Ursprungs-Datei  erscheint ??"},
        {1, DbSet::Tcm, 0,
         "Die aktuelle TCM-Drogen-URSPRUNGS-Datenbank  wurde durch die zugehörige  "
         "UPDATE-Datenbank  ersetzt. Bei\r" +
             n +
             "\r\rMöchten Sie zukünftig nur noch mit dieser TCM-Drogen-UPDATE-Datenbank "
             "arbeiten und den Umtausch-Status auf Null setzen, so dass im Statusfeld die "
             "Status-Anzeige TCM-Ursprungs-Datei  erscheint ??"},
        {2, DbSet::Phyto, 0,
         "Die aktuelle REZEPTUR-URSPRUNGS-Datenbank wurde durch die zugehörige "
         "UPDATE-Datenbank ersetzt. Bei\r" +
             n + "\r\r" + m +
             "\rso dass im Statusfeld die Status-Anzeige  PHYTO-Ursprungs-Datei  erscheint ??"},
        {2, DbSet::Hom, 0,
         "Die aktuelle HOM-Komplexmittel-URSPRUNGS-Datenbank  wurde durch die zugehörige  "
         "UPDATE-Datenbank  ersetzt.\r" +
             r +
             "\r\rMöchten Sie zukünftig nur noch mit dieser UPDATE-Datenbank arbeiten und den "
             "Umtausch-Status auf Null setzen, so\rdass im Statusfeld die Status-Anzeige "
             "HOM-Ursprungs-Datei  erscheint ??"},
        {1, DbSet::Ayurveda, 1,
         "Die aktuelle AYURVEDA-Drogen-UPDATE-Datenbank wurde durch die zugehörige "
         "URSPRUNGS-Datenbank ersetzt.\r" +
             std::string(22, ' ') + r},
        {1, DbSet::Nutrimente, 1,
         "Die aktuelle NUTRIMENTE-UPDATE-Datenbank wurde durch die zugehörige "
         "URSPRUNGS-Datenbank ersetzt.\r" +
             std::string(22, ' ') + r},
        {2, DbSet::Phyto, 1,
         "Die aktuelle REZEPTUR-UPDATE-Datenbank wurde durch die zugehörige "
         "URSPRUNGS-Datenbank ersetzt.\r" +
             std::string(20, ' ') + r},
        {2, DbSet::Hom, 1,
         "Die aktuelle HOM-Komplexmittel-UPDATE-Datenbank wurde durch die zugehörige "
         "URSPRUNGS-Datenbank ersetzt.\r" +
             std::string(20, ' ') + r},
        {2, DbSet::Nutrimente, 1,
         "Die aktuelle TCM-Rezeptur-UPDATE-Datenbank wurde durch die zugehörige "
         "URSPRUNGS-Datenbank ersetzt.\r" +
             std::string(19, ' ') + r},
        {1, DbSet::Hom, 0,
         "Die aktuelle  HOM-Einzelmittel-URSPRUNGS-Datenbank  wurde durch die zugehörige  "
         "UPDATE-Datenbank  ersetzt.\r" +
             r +
             "\r\rMöchten Sie zukünftig nur noch mit dieser HOM-Einzelmittel-UPDATE-Datenbank "
             "arbeiten und den Umtausch-Status auf Null setzen, so dass im Statusfeld die "
             "Status-Anzeige HOM-Ursprungs-Datei  erscheint ??"},
        {1, DbSet::Ayurveda, 0,
         "Die aktuelle  AYURVEDA-Drogen-URSPRUNGS-Datenbank wurde durch die zugehörige "
         "UPDATE-Datenbank ersetzt.\r" +
             r +
             "\r\rMöchten Sie zukünftig nur noch mit dieser UPDATE-Datenbank arbeiten und den "
             "Umtausch-Status auf Null setzen, so dass im Statusfeld die Status-Anzeige  "
             "AYUR-Ursprungs-Datei  erscheint ??"},
        {1, DbSet::Nutrimente, 0,
         "Die aktuelle  NUTRIMENTE-URSPRUNGS-Datenbank  wurde durch die zugehörige "
         "UPDATE-Datenbank ersetzt. Bei\r" +
             n +
             "\r\rMöchten Sie zukünftig nur noch mit dieser UPDATE-Datenbank arbeiten und den "
             "Umtausch-Status auf Null setzen, so dass im Statusfeld die Status-Anzeige  "
             "NUT-Ursprungs-Datei  erscheint ??"},
        {2, DbSet::Ayurveda, 0,
         "Die aktuelle REZEPTUR-URSPRUNGS-Datenbank wurde durch die zugehörige "
         "UPDATE-Datenbank ersetzt. Bei\r" +
             n + "\r\r" + m +
             "\rso dass im Statusfeld die Status-Anzeige  AYUR-Ursprungs-Datei  erscheint ??"},
        {2, DbSet::Tcm, 0,
         "Die aktuelle  TCM-Rezeptur-URSPRUNGS-Datenbank  wurde durch die zugehörige  "
         "UPDATE-Datenbank  ersetzt.\r" +
             r + "\r\r" + m +
             "\rso dass im Statusfeld die Status-Anzeige TCM-Ursprungs-Datei  erscheint ??"},
        {2, DbSet::Nutrimente, 0,
         "Die aktuelle  TCM-Rezeptur-URSPRUNGS-Datenbank  wurde durch die zugehörige  "
         "UPDATE-Datenbank  ersetzt.\r" +
             r + "\r\r" + m +
             "\rso dass im Statusfeld die Status-Anzeige TCM-Ursprungs-Datei  erscheint ??"},
        {4, DbSet::Phyto, 1,
         "Die aktuelle Update-Datenbank wurde durch die Ursprungs-Datenbank ersetzt.\rBei "
         "nochmaliger Betätigung der Taste wird der  Vorgang  rückgängig  gemacht."},
        {3, DbSet::Hom, 1,
         "Die aktuelle Update-Datenbank wurde durch die Ursprungs-Datenbank ersetzt.\rBei "
         "nochmaliger Betätigung der Taste wird der  Vorgang  rückgängig  gemacht."},
        {4, DbSet::Tcm, 0,
         "Die aktuelle Ursprungs-Datenbank wurde durch die Update-Datenbank  ersetzt.\rBei "
         "nochmaliger Betätigung der Taste  wird  der  Vorgang  rückgängig  gemacht.\r\r"
         "Möchten Sie zukünftig nur noch mit dieser Update-Datenbank arbeiten und den\r"
         "Umtausch-Status  auf  Null  setzen,   so  dass im  Statusfeld  die  Status-Anzeige\r"
         "Ursprungs-Datei erscheint ??"},
    };
    for (const Fall& f : faelle) {
        const TauschMeldung meldung = TAUSCH_MELD(f.dbArt, f.set, f.flag);
        // The kind and the set as int identify the failing case.
        EXPECT_EQ(meldung.text, f.text) << f.dbArt << " " << static_cast<int>(f.set);
        // Flag 1 (already swapped) yields a warning and flag 0 a yes/no/cancel question, matching
        // the styles in the first swap test.
        EXPECT_EQ(meldung.stil, f.flag == 1 ? store::kStyleWarning : store::kStyleYesNoCancel);
    }
}
