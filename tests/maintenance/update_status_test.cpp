/*
 * Tests how the update status line is read into UpdateStatus and the database's DB_FAMILIE,
 * written back, and loaded. The tests fix the layout: the family flag, then six TAUSCH, six AKTUAL
 * and six ERGAENZT values, each followed by its date field, then SCHALT_MERKER and one empty
 * field, ending in CRLF. The file's name follows the options, not the family. Reading fills only
 * the fields it finds and passes bad files over without a message, while a failed write shows one
 * message and returns.
 */
#include "maintenance/update_status.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "support/fakes.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace velorin::maintenance;
using velorin::store::Database;
using velorin::test::DiensteMitCommon;
using velorin::test::TempDir;
namespace fs = std::filesystem;

namespace {

// Every value is 0 and every date is empty, which is the line a load writes when it creates a
// missing file.
const std::string kResetLine =
    " 0 , 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 "
    ",, 0 ,,\r\n";
// The family is 1, TAUSCH[DB1] is 1 with date 05.03.12, the first ERGAENZT slot is 1 with date
// 07.03.12, and SCHALT_MERKER is 1.
const std::string kSecondExample =
    " 1 , 1 ,05.03.12, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 1 ,07.03.12, 0 ,, 0 "
    ",, 0 ,, 0 ,, 0 ,, 1 ,,\r\n";

// DiensteMitCommon supplies the services whose messages are checked and the common passed to
// writes and loads.
struct UpdateStatusTest : ::testing::Test, DiensteMitCommon {
    TempDir dir;
    Database db;
    UpdateStatus status;

    UpdateStatusTest() {
        db.DATENPFAD_SETZEN(dir.path());
        // With TCM_OPTION 0 and no NUT_OPTION set, the status file is HOM_STAT.UPD.
        db.TCM_OPTION = 0;
    }
};

} // namespace

TEST_F(UpdateStatusTest, ExampleLinesReadAndWriteBackByteForByte) {
    // Dates followed by blanks, as an editor may leave them, keep their blanks.
    std::string blanks = kSecondExample;
    // The padded dates must come back padded, so the reader has to keep each date field's text as
    // it stands.
    blanks.replace(blanks.find("05.03.12"), 8, "05.03.12 ");
    blanks.replace(blanks.find("07.03.12"), 8, "07.03.12  ");
    for (const std::string& line : {blanks, kResetLine, kSecondExample}) {
        dir.write("HOM_STAT.UPD", line);
        // Each round starts from a cleared status and family 0, so every value read can only have
        // come from the file.
        status = UpdateStatus{};
        db.DB_FAMILIE = 0;
        UPD_STATUS_LESEN(db, status);
        // The write has to create the file afresh, so matching bytes cannot be left over from the
        // input.
        std::filesystem::remove(dir.file("HOM_STAT.UPD"));
        UPD_STATUS_SCHREIBEN(db, status, common);
        EXPECT_EQ(dir.read("HOM_STAT.UPD"), line);
    }
    // The second example's values.
    EXPECT_EQ(db.DB_FAMILIE, 1);
    // These checks see kSecondExample because it is the last line in the loop.
    EXPECT_EQ(status.TAUSCH[DB1], 1);
    EXPECT_EQ(status.TAUSCH_DATUM[DB1], "05.03.12");
    EXPECT_EQ(status.ERGAENZT[DB1], 1);
    EXPECT_EQ(status.ERGAENZT_DATUM[DB1], "07.03.12");
    EXPECT_EQ(status.AKTUAL[DB1], 0);
    EXPECT_EQ(status.SCHALT_MERKER, 1);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(UpdateStatusTest, EveryItemHasItsPlace) {
    for (int i = 0; i < kUpdDbCount; ++i) {
        status.TAUSCH[i] = static_cast<std::int16_t>(10 + i);
        status.TAUSCH_DATUM[i] = "T" + std::to_string(i);
        status.AKTUAL[i] = static_cast<std::int16_t>(20 + i);
        status.AKTUAL_DATUM[i] = "A" + std::to_string(i);
        status.ERGAENZT[i] = static_cast<std::int16_t>(30 + i);
        status.ERGAENZT_DATUM[i] = "E" + std::to_string(i);
    }
    status.SCHALT_MERKER = 1;
    // Each number is written with a blank on each side, so 10 becomes " 10 ", and every date
    // follows its own value.
    EXPECT_EQ(statusLine(1, status),
              " 1 , 10 ,T0, 11 ,T1, 12 ,T2, 13 ,T3, 14 ,T4, 15 ,T5, 20 ,A0, 21 ,A1, 22 ,A2, 23 ,A3,"
              " 24 ,A4, 25 ,A5, 30 ,E0, 31 ,E1, 32 ,E2, 33 ,E3, 34 ,E4, 35 ,E5, 1 ,,\r\n");
}

TEST_F(UpdateStatusTest, HandEditedFlagsPassThroughUnchanged) {
    // A negative value takes the leading blank for its sign, so -1 is written "-1 " where 2 is
    // written " 2 ".
    const std::string line =
        " 0 , 2 ,01.01.12,-1 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,,"
        " 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,,\r\n";
    dir.write("HOM_STAT.UPD", line);
    UPD_STATUS_LESEN(db, status);
    EXPECT_EQ(status.TAUSCH[DB1], 2);
    EXPECT_EQ(status.TAUSCH[DB1_TCM], -1);
    UPD_STATUS_SCHREIBEN(db, status, common);
    EXPECT_EQ(dir.read("HOM_STAT.UPD"), line);
}

TEST_F(UpdateStatusTest, ShortOrDamagedFileFillsWhatItHas) {
    status.TAUSCH[DB1_TCM] = 7;
    status.SCHALT_MERKER = 1;
    // The line stops after the first date, so only the family and the first item are read, and
    // DB1_TCM and SCHALT_MERKER keep 7 and 1.
    dir.write("HOM_STAT.UPD", " 1 , 1 ,05.03.12");
    UPD_STATUS_LESEN(db, status);
    EXPECT_EQ(db.DB_FAMILIE, 1);
    EXPECT_EQ(status.TAUSCH_DATUM[DB1], "05.03.12");
    EXPECT_EQ(status.TAUSCH[DB1_TCM], 7);
    EXPECT_EQ(status.SCHALT_MERKER, 1);

    // The " x " in the DB1_TCM slot cannot be read, so that slot keeps 7 and no message is shown,
    // while the fields before it are still read.
    dir.write("HOM_STAT.UPD", " 0 , 0 ,, x ,, 1 ,,");
    UPD_STATUS_LESEN(db, status);
    EXPECT_EQ(db.DB_FAMILIE, 0);
    EXPECT_EQ(status.TAUSCH[DB1], 0);
    EXPECT_EQ(status.TAUSCH_DATUM[DB1], "");
    EXPECT_EQ(status.TAUSCH[DB1_TCM], 7);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(UpdateStatusTest, TheFamilyChoosesTheFileNotTheSide) {
    db.TCM_OPTION = 1;
    db.DB_FAMILIE = 1;
    UPD_STATUS_SCHREIBEN(db, status, common);
    EXPECT_TRUE(std::filesystem::exists(dir.file("TCM_STAT.UPD")));
    db.NUT_OPTION = 1;
    // With both TCM_OPTION and NUT_OPTION set, the write goes to NUT_STAT.UPD.
    UPD_STATUS_SCHREIBEN(db, status, common);
    EXPECT_TRUE(std::filesystem::exists(dir.file("NUT_STAT.UPD")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("HOM_STAT.UPD")));
}

TEST_F(UpdateStatusTest, WriteFailureIsShownAndTheCallerGoesOn) {
    // A directory in the file's place makes the write fail.
    std::filesystem::create_directory(dir.file("HOM_STAT.UPD"));
    const velorin::store::BusyHold busy(common);
    status.SCHALT_MERKER = 1;
    UPD_STATUS_SCHREIBEN(db, status, common);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text.rfind("Fehler ", 0), 0u);
    // The failure must appear as exactly one message that starts with "Fehler " and has style 48.
    EXPECT_EQ(services.messages[0].style, 48);
    EXPECT_TRUE(common.beschaeftigt()); // the caller goes on, still busy
    EXPECT_EQ(status.SCHALT_MERKER, 1);
}

// A file that cannot be read is passed over without a word: the status in memory stays as it
// was, and nothing writes over the file, neither the load, which creates only a missing file,
// nor a later write of the status, which is refused with its own message.
TEST_F(UpdateStatusTest, AFileThatCannotBeReadIsPassedOverSilentlyAndNeverReplaced) {
    velorin::test::HangGuard guard;
    const std::string path = dir.file("HOM_STAT.UPD");
    // Each case makes HOM_STAT.UPD unreadable in its own way and names the exact message the later
    // write must give.
    const struct {
        const char* what;
        std::function<void()> make;
        std::string refusal; // the write's message
    } cases[] = {
        {"no permission",
         [&] {
             dir.write("HOM_STAT.UPD", kSecondExample);
             fs::permissions(path, fs::perms::none);
         },
         "Fehler 70 - Zugriff verweigert (" + path + ")"},
        {"a FIFO", [&] { dir.fifo("HOM_STAT.UPD"); }, "Fehler 321 - Datei beschädigt: " + path},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const fs::file_status before = fs::status(path);
        services.messages.clear();
        const velorin::store::BusyHold busy(common);
        db.DB_FAMILIE = 1;
        status = UpdateStatus{};
        // This marker, together with DB1 staying 0 although the file holds 1, shows that the load
        // left the status untouched.
        status.TAUSCH[DB4] = 1;

        velorin::maintenance::UPD_STATUS_LADEN(db, status, common);
        EXPECT_TRUE(services.messages.empty());
        EXPECT_TRUE(common.beschaeftigt()) << "the caller's busy guard is left alone";
        EXPECT_EQ(db.DB_FAMILIE, 1);
        EXPECT_EQ(status.TAUSCH[DB4], 1);
        EXPECT_EQ(status.TAUSCH[DB1], 0);

        UPD_STATUS_SCHREIBEN(db, status, common);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.refusal);
        // An unchanged type and unchanged permissions show the file was neither replaced nor
        // recreated.
        EXPECT_EQ(fs::status(path).type(), before.type());
        EXPECT_EQ(fs::status(path).permissions(), before.permissions());
        if (fs::is_regular_file(path)) {
            // Read access is given back only so the test can check that the contents survived.
            fs::permissions(path, fs::perms::owner_read);
            EXPECT_EQ(dir.read("HOM_STAT.UPD"), kSecondExample);
        }
        fs::remove(path);
    }
}

// A file grown huge behind its status line is read from its beginning, as far as a status line
// can reach, without reading it whole; the next write puts the line back alone.
TEST_F(UpdateStatusTest, AHugeFileIsReadFromItsBeginning) {
    velorin::test::HangGuard guard;
    dir.write("HOM_STAT.UPD", kSecondExample);
    // The size becomes 3 GiB past the status line.
    fs::resize_file(dir.file("HOM_STAT.UPD"), 3ULL << 30); // sparse: takes no room
    UPD_STATUS_LESEN(db, status);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(db.DB_FAMILIE, 1);
    EXPECT_EQ(status.TAUSCH[DB1], 1);
    EXPECT_EQ(status.TAUSCH_DATUM[DB1], "05.03.12");
    EXPECT_EQ(status.ERGAENZT_DATUM[DB1], "07.03.12");
    EXPECT_EQ(status.SCHALT_MERKER, 1);
    UPD_STATUS_SCHREIBEN(db, status, common);
    // The write leaves only the status line, without the grown tail.
    EXPECT_EQ(dir.read("HOM_STAT.UPD"), kSecondExample);
}

TEST(UpdateStatusFile, LoadCreatesAMissingFileOnSideZero) {
    TempDir dir;
    DiensteMitCommon dienste;
    Database db;
    db.DATENPFAD_SETZEN(dir.path());
    UpdateStatus status;
    // Without the fixture, the default options make the load use TCM_STAT.UPD.
    db.DB_FAMILIE = 1;
    // The file is missing, so the load sets the family to 0 and writes the all-zero line.
    UPD_STATUS_LADEN(db, status, dienste.common); // first start: the AYURVEDA/TCM family
    EXPECT_EQ(db.DB_FAMILIE, 0);
    EXPECT_EQ(dir.read("TCM_STAT.UPD"),
              " 0 , 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,,"
              " 0 ,, 0 ,, 0 ,,\r\n");

    // The name is written in lower case, yet the load that follows finds the file and reads family
    // 1 and SCHALT_MERKER 1 from it.
    dir.write("hom_stat.upd", " 1 , 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, "
                              "0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 1 ,,\r\n");
    db.TCM_OPTION = 0; // the family switch to PHYTO/HOM reads its own file
    UPD_STATUS_LADEN(db, status, dienste.common);
    EXPECT_EQ(db.DB_FAMILIE, 1);
    EXPECT_EQ(status.SCHALT_MERKER, 1);
    EXPECT_TRUE(dienste.services.messages.empty());
}
