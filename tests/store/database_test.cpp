/*
 * Checks how Database turns its option fields into the folder, file names, file paths and
 * remembered record numbers it works with. DATENPFAD_SETZEN and DATEINAMEN_SETZEN come first,
 * because DATEIPFADE_SETZEN builds each path from the folder and the names they leave. The same
 * Database then carries DB_ART, DB_FAMILIE and SATZ_NR across several calls. A TempDir gives each
 * test a real folder, so file spelling, existence and the record count stored in a data file all
 * shape the results.
 */
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

using namespace velorin::store;
using velorin::test::RecordingServices;
using velorin::test::TempDir;

// A slash is added only when the path lacks one, so "/" stays a single slash.
TEST(Database, DataFolderEndsInOneSlash) {
    Database db;
    db.DATENPFAD_SETZEN("/opt/velorin");
    EXPECT_EQ(db.DATENPFAD, "/opt/velorin/");
    db.DATENPFAD_SETZEN("/opt/velorin/");
    EXPECT_EQ(db.DATENPFAD, "/opt/velorin/");
    db.DATENPFAD_SETZEN("/");
    EXPECT_EQ(db.DATENPFAD, "/");
}

TEST(Database, FileNamesOfEverySet) {
    const struct {
        std::int16_t tcm, nut, familie;
        const char* names[12]; // data/index 1, data/index 2, update pairs 1 and 2
        const char* status;
    } sets[] = {
        {0,
         0,
         0,
         {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND", "DATV1.UPM", "DATV1.UPI", "DATV2.UPM",
          "DATV2.UPI"},
         "HOM_STAT.UPD"},
        {0,
         1,
         1,
         {"DATV1.HOM", "DATV1.HOI", "DATV2.HOM", "DATV2.HOI", "HOM1.UPM", "HOM1.UPI", "HOM2.UPM",
          "HOM2.UPI"},
         "HOM_STAT.UPD"},
        {1,
         0,
         0,
         {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND", "DATV1.UPM", "DATV1.UPI", "DATV2.UPM",
          "DATV2.UPI"},
         "TCM_STAT.UPD"},
        {1,
         0,
         1,
         {"DATV1.TCM", "DATV1.TCI", "DATV2.TCM", "DATV2.TCI", "TCM1.UPM", "TCM1.UPI", "TCM2.UPM",
          "TCM2.UPI"},
         "TCM_STAT.UPD"},
        {1,
         1,
         1,
         {"DATV1.TCM", "DATV1.TCI", "DATV2.TCM", "DATV2.TCI", "TCM1.UPM", "TCM1.UPI", "TCM2.UPM",
          "TCM2.UPI"},
         "NUT_STAT.UPD"},
        {1,
         1,
         0,
         {"DATV1.NUT", "DATV1.NUI", "DATV2.TCM", "DATV2.TCI", "NUT1.UPM", "NUT1.UPI", "TCM2.UPM",
          "TCM2.UPI"},
         "NUT_STAT.UPD"},
    };
    // A fresh Database for each set keeps names from an earlier set out of the next one.
    for (const auto& s : sets) {
        Database db;
        db.TCM_OPTION = s.tcm;
        db.NUT_OPTION = s.nut;
        db.DB_FAMILIE = s.familie;
        db.DATEINAMEN_SETZEN();
        const std::string got[] = {db.DATEI_DB1,     db.INDEX_DB1,     db.DATEI_DB2,
                                   db.INDEX_DB2,     db.UPD_DATEI_DB1, db.UPD_INDEX_DB1,
                                   db.UPD_DATEI_DB2, db.UPD_INDEX_DB2};
        // Only the first eight entries of names are filled and compared.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(got[i], s.names[i]) << s.tcm << s.nut << s.familie;
        EXPECT_EQ(db.DATEI_DB3, "DATV3.MED");
        EXPECT_EQ(db.INDEX_DB3, "DATV3.IND");
        EXPECT_EQ(db.DATEI_DB4, "DATV4.MED");
        EXPECT_EQ(db.INDEX_DB4, "DATV4.IND");
        // The status file follows only tcm and nut: 0,x gives HOM, 1,0 gives TCM, 1,1 gives NUT,
        // whatever familie is.
        EXPECT_STREQ(statusFileName(s.tcm, s.nut), s.status);
    }
}

TEST(Database, PathsFollowTheKindAndTheFolderSpelling) {
    TempDir dir;
    dir.write("datv2.med", "");
    Database db;
    db.DATENPFAD_SETZEN(dir.path());
    db.TCM_OPTION = 0;
    db.DATEINAMEN_SETZEN();
    db.DB_ART = 0;
    db.DATEIPFADE_SETZEN();
    // With DB_ART 0 and no kind before it, no data path is set.
    EXPECT_EQ(db.DATEN_DATEI, "");
    db.DB_ART = 2;
    db.DATEIPFADE_SETZEN();
    // The data file is found under its lower-case spelling, while the index, which exists under no
    // spelling, keeps the name asked for.
    EXPECT_EQ(db.DATEN_DATEI, dir.file("datv2.med"));
    EXPECT_EQ(db.INDEX_DATEI, dir.file("DATV2.IND"));
    db.DB_ART = 0;
    db.DATEIPFADE_SETZEN();
    // DB_ART 0 keeps the paths of the last kind instead of clearing them.
    EXPECT_EQ(db.DATEN_DATEI, dir.file("datv2.med"));
    db.DB_ART = 4;
    db.DATEIPFADE_SETZEN();
    EXPECT_EQ(db.DATEN_DATEI, dir.file("DATV4.MED"));
    EXPECT_EQ(db.INDEX_DATEI, dir.file("DATV4.IND"));
}

// A kind's files are in force only when that kind is, with its files of the active set: a job
// that ends with no kind leaves its last kind's files behind, a card of the other set leaves
// that set's files, and neither counts as the kind in force (the main menu then opens the kind).
TEST(Database, TheKindsFilesInForceNeedTheKindAndTheActiveSetsFiles) {
    TempDir dir;
    Database db;
    db.DATENPFAD_SETZEN(dir.path());
    db.TCM_OPTION = 0;
    db.DB_FAMILIE = 0;
    db.DATEINAMEN_SETZEN(); // PHYTO: DATV1.MED/IND, DATV2.MED/IND
    const struct {
        const char* was;
        std::int16_t dbArt; // the kind in force
        const char* daten;  // the files in force
        const char* index;
        std::int16_t gefragt; // the kind asked for
        bool inKraft;
    } faelle[] = {
        {"the drugs with their files", kDrogen, "DATV1.MED", "DATV1.IND", kDrogen, true},
        {"the diseases with their files", kKrankheiten, "DATV4.MED", "DATV4.IND", kKrankheiten,
         true},
        {"the drugs asked for while the recipes are in force", kRezepturen, "DATV2.MED",
         "DATV2.IND", kDrogen, false},
        {"no kind, the drugs' files left by a job", kKeineArt, "DATV1.MED", "DATV1.IND", kDrogen,
         false},
        {"no kind, the diseases' files left by a job", kKeineArt, "DATV4.MED", "DATV4.IND",
         kKrankheiten, false},
        {"the recipes named, the drugs' files in force", kRezepturen, "DATV1.MED", "DATV1.IND",
         kDrogen, false},
        {"the recipes named, the drugs' files in force, recipes asked", kRezepturen, "DATV1.MED",
         "DATV1.IND", kRezepturen, false},
        {"the drugs of the HOM set in force", kDrogen, "DATV1.HOM", "DATV1.HOI", kDrogen, false},
        {"the drugs' data file with another index", kDrogen, "DATV1.MED", "DATV1.HOI", kDrogen,
         false},
        {"no kind asked for", kKeineArt, "DATV1.MED", "DATV1.IND", kKeineArt, false},
        {"a kind beyond the four", 5, "DATV4.MED", "DATV4.IND", 5, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        db.DB_ART = f.dbArt;
        // setzeDateien sets the paths directly, without DATEIPFADE_SETZEN, so the files in force
        // can disagree with DB_ART as each case needs.
        db.setzeDateien(dir.file(f.daten), dir.file(f.index));
        EXPECT_EQ(db.dateienDerArtInKraft(f.gefragt), f.inKraft);
    }
}
TEST(Database, RememberedRecordNumbersPerSide) {
    TempDir dir;
    Database db;
    db.DATENPFAD_SETZEN(dir.path());
    db.DATEINAMEN_SETZEN();
    {
        // The scope closes the file before the Database reads its record count of 40.
        RandomAccessFile f(dir.file("DATV1.MED"), SATZ_LAENGE, RandomAccessFile::Mode::Create);
        f.writeCount(40);
    }
    db.DB_ART = 2;
    db.DB_FAMILIE = 0;
    db.SATZ_NR = 17;
    // At side 0 kind 2 stores 17 in SATZNR_AYUR, which the 25 stored at kind 1 then overwrites.
    db.SATZNR_MERKEN();
    db.DB_ART = 1; // one number serves kinds 1 and 2 of a side
    db.SATZ_NR = 25;
    db.SATZNR_MERKEN();
    EXPECT_EQ(db.SATZNR_AYUR, 25);
    db.DB_FAMILIE = 1;
    db.SATZ_NR = 9;
    db.SATZNR_MERKEN();
    EXPECT_EQ(db.SATZNR_TCM, 9);
    // Kinds 3, 4 and 0 store nothing, so both remembered numbers keep 25 and 9.
    for (std::int16_t dbArt : {3, 4, 0}) {
        db.DB_ART = dbArt;
        db.SATZ_NR = 33;
        db.SATZNR_MERKEN();
    }
    EXPECT_EQ(db.SATZNR_AYUR, 25);
    EXPECT_EQ(db.SATZNR_TCM, 9);

    db.DB_ART = 1;
    // The names were set before DB_FAMILIE changed, so kind 1 points at DATV1.MED with its count
    // of 40.
    db.DATEIPFADE_SETZEN();
    const struct {
        std::int16_t remembered, taken;
    } cases[] = {{0, 2}, {1, 2}, {-5, 2}, {25, 25}, {40, 40}, {41, 40}, {3000, 40}};
    for (const auto& c : cases) {
        db.SATZNR_AYUR = c.remembered;
        db.SATZNR_AYUR_HOLEN();
        EXPECT_EQ(db.SATZ_NR, c.taken) << c.remembered;
        db.SATZNR_TCM = c.remembered;
        db.SATZNR_TCM_HOLEN();
        EXPECT_EQ(db.SATZ_NR, c.taken) << c.remembered;
    }
}

TEST(Database, RememberedNumberInAnEmptyOrMissingDatabaseIsTwo) {
    TempDir dir;
    Database db;
    db.DATENPFAD_SETZEN(dir.path());
    db.DATEINAMEN_SETZEN();
    db.DB_ART = 2;
    db.DATEIPFADE_SETZEN();
    db.SATZNR_AYUR = 40; // remembered from the drugs of the same side
    db.SATZNR_TCM = 40;
    // DATV2.MED does not exist, so the 40 remembered from the drugs falls back to 2.
    db.SATZNR_AYUR_HOLEN(); // no recipe file yet
    EXPECT_EQ(db.SATZ_NR, 2);
    for (std::int16_t zahl : {0, 1}) {
        // The temporary file is destroyed at the end of this statement, before SATZNR_TCM_HOLEN
        // reads a count of 0 or 1, which still gives 2.
        RandomAccessFile(dir.file("DATV2.MED"), SATZ_LAENGE, RandomAccessFile::Mode::Create)
            .writeCount(zahl);
        db.SATZNR_TCM_HOLEN();
        EXPECT_EQ(db.SATZ_NR, 2) << zahl;
    }
}
