#include "store/error.hpp"
#include "store/files.hpp"
#include "store/note_file.hpp"
#include "store/record_rollback.hpp"
#include "support/fakes.hpp"
#include "support/io_faults.hpp"
#include "support/record_fixture.hpp"

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace velorin::store;
using velorin::test::HangGuard;
using velorin::test::TempDir;
namespace fs = std::filesystem;

namespace {

// The error number a call raises, or 0.
template <class F> int errorOf(F f) {
    try {
        f();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

// A name of the zoo and the error number a call on it raises (0: none).
struct NameAndError {
    const char* name;
    int error;
};

fs::perms mode(const std::string& path) {
    return fs::status(path).permissions();
}

// A folder with a file of every kind a reader or writer may meet under a data file's name.
struct Zoo {
    TempDir dir;
    Zoo() {
        dir.write("OK.DEF", "0123456789");
        dir.write("LONG.DEF", "0123456789A");
        dir.write("LOCKED.DEF", "locked");
        fs::permissions(dir.file("LOCKED.DEF"), fs::perms::none);
        dir.write("READONLY.DEF", "read-only");
        fs::permissions(dir.file("READONLY.DEF"), fs::perms::owner_read | fs::perms::group_read);
        dir.fifo("FIFO.DEF");
        fs::create_symlink("/dev/zero", dir.file("ZERO.DEF"));
        fs::create_directory(dir.file("FOLDER.DEF"));
    }
};

} // namespace

TEST(FindFile, ExactNameFirstThenAnyCaseFirstInByteOrder) {
    TempDir dir;
    dir.write("datv1.med", "a");
    dir.write("Datv1.Med", "b");
    EXPECT_EQ(findFile(dir.path(), "DATV1.MED"), dir.file("Datv1.Med")); // "D" < "d"
    dir.write("DATV1.MED", "c");
    EXPECT_EQ(findFile(dir.path(), "DATV1.MED"), dir.file("DATV1.MED"));
    EXPECT_EQ(findFile(dir.path(), "datv1.med"), dir.file("datv1.med"));
    // A file under no spelling keeps the name asked for.
    EXPECT_EQ(findFile(dir.path(), "VELSIZE.DEF"), dir.file("VELSIZE.DEF"));
}

TEST(FindFile, PhotoFoldersAreMatchedTheSameWay) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("velphoto"));
    dir.write("velphoto/Hom.JPG", "x");
    EXPECT_EQ(findFile(dir.path(), "VelPhoto/hom.jpg"), dir.file("velphoto/Hom.JPG"));
    EXPECT_EQ(findFile(dir.path(), "VelPhoto/tcm.jpg"), dir.file("velphoto/tcm.jpg"));
    EXPECT_EQ(findFile(dir.path(), "PatientenPhotos/a.jpg"), dir.file("PatientenPhotos/a.jpg"));
}

TEST(WriteFileReplacing, ReplacesWholeAndLeavesNoTemporaryFile) {
    TempDir dir;
    dir.write("TCM_STAT.UPD", "old");
    writeFileReplacing(dir.file("TCM_STAT.UPD"), "new content\r\n");
    EXPECT_EQ(dir.read("TCM_STAT.UPD"), "new content\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
    EXPECT_EQ(readWholeFile(dir.file("TCM_STAT.UPD")).value(), "new content\r\n");
    EXPECT_FALSE(readWholeFile(dir.file("MISSING")).has_value());
}

using velorin::test::beimFsync;
using velorin::test::fsyncScheitert;

// The new file is flushed before its rename, and its folder after it, so that a crash once
// the caller goes on brings back neither the old content nor a file cut short.
TEST(WriteFileReplacing, TheFileAndAfterItsRenameItsFolderAreFlushed) {
    TempDir dir;
    const std::string ordner = fs::canonical(dir.path()).string();
    dir.write("DATEI.DEF", "alt");
    std::vector<std::string> geflusht; // what, with the content of the file then
    beimFsync = [&](const std::string& pfad) {
        geflusht.push_back((pfad == ordner ? "folder " : "file ") + dir.read("DATEI.DEF"));
    };
    writeFileReplacing(dir.file("DATEI.DEF"), "neu");
    beimFsync = nullptr;
    EXPECT_EQ(geflusht, (std::vector<std::string>{"file alt", "folder neu"}));
}

TEST(WriteFileReplacing, FailureKeepsTheOldFile) {
    TempDir dir;
    EXPECT_THROW(writeFileReplacing(dir.file("no/such/folder/X.DEF"), "x"), Error);
    std::filesystem::create_directory(dir.file("X.DEF")); // a folder in the way
    EXPECT_THROW(writeFileReplacing(dir.file("X.DEF"), "x"), Error);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("X.DEF")));
}

TEST(ReadSmallFile, OnlyARegularReadableFileUpToTheLimitWithoutWaiting) {
    HangGuard guard;
    Zoo zoo;
    const NameAndError cases[] = {
        {"OK.DEF", 0},
        {"MISSING.DEF", 0},
        {"READONLY.DEF", 0},
        {"LONG.DEF", kDamagedFile},
        {"LOCKED.DEF", kPermissionDenied}, // also for the superuser
        {"FIFO.DEF", kDamagedFile},
        {"ZERO.DEF", kDamagedFile},
        {"FOLDER.DEF", kPathFileAccess},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = zoo.dir.file(c.name);
        std::optional<std::string> content;
        EXPECT_EQ(errorOf([&] { content = readSmallFile(path, 10); }), c.error);
        EXPECT_EQ(readWholeFile(path, 10).has_value(), c.error == 0 && fs::exists(path));
    }
    EXPECT_EQ(readSmallFile(zoo.dir.file("OK.DEF"), 10), "0123456789");
    EXPECT_FALSE(readSmallFile(zoo.dir.file("MISSING.DEF")).has_value());
}

// A note that can never be read as one is set aside with its notice; one that may be read
// (read-only too), or none, is left to its reader.
TEST(NoteFile, OneThatCanNeverBeReadIsSetAsideWithItsNotice) {
    HangGuard guard;
    Zoo zoo;
    zoo.dir.write("HUGE.DEF", std::string(kSmallFileLimit + 1, 'x'));
    fs::create_symlink("LOOP.DEF", zoo.dir.file("LOOP.DEF")); // a link to itself
    fs::create_symlink("nirgends/VELORIN.RCK", zoo.dir.file("DANGLING.DEF"));
    fs::create_symlink(zoo.dir.file("OK.DEF"), zoo.dir.file("LINK.DEF")); // to a note that reads
    const struct {
        const char* name;
        const char* warum; // nullptr: not set aside
    } cases[] = {
        {"OK.DEF", nullptr},
        {"READONLY.DEF", nullptr},
        {"MISSING.DEF", nullptr},
        {"LOCKED.DEF", "ist vor dem Lesen geschützt"},
        {"FIFO.DEF", "ist keine gewöhnliche Datei"},
        {"ZERO.DEF", "ist eine Verknüpfung"},
        {"FOLDER.DEF", "ist ein Ordner"},
        {"HUGE.DEF", "ist größer als jede solche Notiz"},
        {"LOOP.DEF", "ist eine Verknüpfung"},
        {"DANGLING.DEF", "ist eine Verknüpfung"},
        {"LINK.DEF", "ist eine Verknüpfung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = zoo.dir.file(c.name);
        const fs::file_type art = fs::symlink_status(path).type();
        const auto meldung = setUnusableNoteAside(path, "Die Notiz");
        if (!c.warum) {
            EXPECT_FALSE(meldung);
            EXPECT_EQ(fs::symlink_status(path).type(), art);
            continue;
        }
        ASSERT_TRUE(meldung);
        EXPECT_EQ(*meldung, std::string("Die Notiz ") + c.warum +
                                " und kann nicht gelesen werden. Es wurde nichts geändert; sie "
                                "liegt jetzt unter " +
                                c.name + ".ALT.");
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        EXPECT_EQ(fs::symlink_status(path + ".ALT").type(), art);
    }
    EXPECT_EQ(zoo.dir.read("OK.DEF"), "0123456789");
}

TEST(WriteFileReplacing, LeavesReadOnlyAndSpecialFilesAsTheyAre) {
    HangGuard guard;
    Zoo zoo;
    // No device here: a writer that went wrong would replace it for the whole system.
    const NameAndError cases[] = {
        {"READONLY.DEF", kPermissionDenied}, // also for the superuser
        {"LOCKED.DEF", kPermissionDenied},
        {"FIFO.DEF", kDamagedFile},
        {"FOLDER.DEF", kPathFileAccess},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = zoo.dir.file(c.name);
        const fs::file_status before = fs::symlink_status(path);
        EXPECT_EQ(errorOf([&] { writeFileReplacing(path, "new"); }), c.error);
        EXPECT_EQ(errorOf([&] { copyFileReplacing(zoo.dir.file("OK.DEF"), path); }), c.error);
        EXPECT_EQ(fs::symlink_status(path).type(), before.type());
        EXPECT_EQ(fs::symlink_status(path).permissions(), before.permissions());
    }
    fs::permissions(zoo.dir.file("LOCKED.DEF"), fs::perms::owner_read);
    EXPECT_EQ(zoo.dir.read("LOCKED.DEF"), "locked");
    EXPECT_EQ(zoo.dir.read("READONLY.DEF"), "read-only");
    // Nor is a FIFO or device copied from.
    EXPECT_EQ(errorOf([&] { copyFileReplacing(zoo.dir.file("FIFO.DEF"), zoo.dir.file("X")); }),
              kDamagedFile);
    EXPECT_EQ(errorOf([&] { copyFileReplacing(zoo.dir.file("ZERO.DEF"), zoo.dir.file("X")); }),
              kDamagedFile);
    EXPECT_FALSE(fs::exists(zoo.dir.file("X")));
    for (const auto& e : fs::directory_iterator(zoo.dir.path()))
        EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
}

TEST(WriteFileReplacing, ReplacedFileKeepsItsModeAndALinkStays) {
    TempDir dir;
    dir.write("USER_TCM.DEF", "old");
    const auto own = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(dir.file("USER_TCM.DEF"), own);
    writeFileReplacing(dir.file("USER_TCM.DEF"), "new");
    EXPECT_EQ(dir.read("USER_TCM.DEF"), "new");
    EXPECT_EQ(mode(dir.file("USER_TCM.DEF")), own);
}

// A link under the name of a file the program writes is never written through nor replaced,
// whatever it leads to: the step is refused naming it, and the link and the file it names stay.
// Nor is a note written through one.
TEST(WriteFileReplacing, ALinkInThePlaceOfTheFileIsRefused) {
    TempDir dir, anderswo;
    anderswo.write("VELPAT.sqlite", "die Karten der anderen Praxis");
    const std::string fremd = anderswo.file("VELPAT.sqlite");
    fs::create_symlink(fremd, dir.file("VELPAT.sqlite"));
    fs::create_symlink(anderswo.file("fehlt"), dir.file("RECHNR.MED"));
    fs::create_symlink(fremd, dir.file("VELORIN.RCK"));
    fs::create_symlink(anderswo.file("neu"), dir.file("VELORIN.BUC"));
    dir.write("QUELLE", "diese Praxis");
    const auto verweigert = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const Error& e) {
            return std::to_string(e.number()) + " " + e.what();
        }
        return "geschrieben";
    };
    for (const char* name : {"VELPAT.sqlite", "RECHNR.MED"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        const std::string erwartet = "75 Verknüpfung an Stelle einer Datei: " + path;
        EXPECT_EQ(verweigert([&] { writeFileReplacing(path, "neu"); }), erwartet);
        EXPECT_EQ(verweigert([&] { copyFileReplacing(dir.file("QUELLE"), path); }), erwartet);
        EXPECT_EQ(verweigert([&] { PreparedReplacement(path, "neu").commit(); }), erwartet);
        EXPECT_TRUE(fs::is_symlink(path));
    }
    for (const char* name : {"VELORIN.RCK", "VELORIN.BUC"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        EXPECT_EQ(verweigert([&] { writeNoteFile(path, "Notiz"); }),
                  "75 Verknüpfung an Stelle einer Datei: " + path);
        EXPECT_TRUE(fs::is_symlink(path));
    }
    EXPECT_EQ(anderswo.read("VELPAT.sqlite"), "die Karten der anderen Praxis");
    EXPECT_FALSE(fs::exists(anderswo.file("fehlt")));
    EXPECT_FALSE(fs::exists(anderswo.file("neu")));
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
}

namespace {

// Record 2 "Kamille" saved, read onto the card and edited, no message standing.
struct KamilleBearbeitet : velorin::test::RecordFixture {
    KamilleBearbeitet() {
        save("Kamille");
        db.SATZ_NR = 2;
        store.DATENSATZ_LESEN_ZEIGEN();
        db.datensatzkarte.feldSetzen(7, "neu");
        services.messages.clear();
    }
    void TestBody() override {}
};

} // namespace

// A rollback file whose flush fails is removed: the save is refused with the error before
// anything reaches its pair, and nothing complete stays behind that a later start would put
// back over newer data; the next save goes through. The note's own flush fails, or only the
// first flush of its folder (the one that makes its name last), so that no later flush refuses
// the save in its place.
TEST(SaveRollbackFile, ANoteThatCannotBeFlushedIsRemovedAndTheSaveRefused) {
    KamilleBearbeitet f;
    const std::string daten = f.bytes("DATV1.MED"), index = f.bytes("DATV1.IND");
    const std::string ordner = fs::canonical(f.dir.path()).string();
    for (const bool nurOrdner : {false, true}) {
        SCOPED_TRACE(nurOrdner ? "the folder's first flush" : "the note's flush");
        int ordnerFlushes = 0;
        std::vector<std::string> geflusht;
        beimFsync = [&](const std::string& p) { geflusht.push_back(p); };
        fsyncScheitert = [&](const std::string& p) {
            return nurOrdner ? p == ordner && ++ordnerFlushes == 1 : p.ends_with("VELORIN.RCK");
        };
        f.services.messages.clear();
        EXPECT_FALSE(f.store.SPEICHERN_WAHL());
        fsyncScheitert = nullptr;
        beimFsync = nullptr;
        ASSERT_EQ(f.services.messages.size(), 1u);
        EXPECT_FALSE(fs::exists(f.dir.file("VELORIN.RCK")));
        for (const std::string& p : geflusht) {
            EXPECT_FALSE(p.ends_with("DATV1.MED") || p.ends_with("DATV1.IND")) << p;
        }
        EXPECT_EQ(f.bytes("DATV1.MED"), daten);
        EXPECT_EQ(f.bytes("DATV1.IND"), index);
    }
    EXPECT_TRUE(f.store.SPEICHERN_WAHL());
    EXPECT_NE(f.bytes("DATV1.MED"), daten);
}

// The removal of the rollback file ends a save: where the folder cannot be flushed after it,
// the removal may not last, so the save is not over; it is turned back and refused, and the
// pair stands as before.
TEST(SaveRollbackFile, ASaveWhoseNoteRemovalCannotBeFlushedIsTurnedBack) {
    KamilleBearbeitet f;
    const std::string daten = f.bytes("DATV1.MED"), index = f.bytes("DATV1.IND");
    // The folder's first flush (the note written) goes through, the later ones fail.
    const std::string ordner = fs::canonical(f.dir.path()).string();
    int ordnerFlushes = 0;
    fsyncScheitert = [&](const std::string& p) { return p == ordner && ++ordnerFlushes > 1; };
    EXPECT_FALSE(f.store.SPEICHERN_WAHL());
    fsyncScheitert = nullptr;
    EXPECT_FALSE(f.services.messages.empty());
    EXPECT_EQ(f.bytes("DATV1.MED"), daten);
    EXPECT_EQ(f.bytes("DATV1.IND"), index);
    // Nothing is held up once the folder can be flushed again.
    EXPECT_TRUE(f.store.SPEICHERN_WAHL());
    EXPECT_NE(f.bytes("DATV1.MED"), daten);
    EXPECT_FALSE(fs::exists(f.dir.file("VELORIN.RCK")));
}

// A rollback owed to one pair (its turn-back failed) is the folder's one rollback file: before
// a save into any pair, it is put back where that can be done now; where it cannot, the save is
// refused and the file stays byte for byte.
TEST(SaveRollbackFile, AnOwedRollbackIsPutBackOrNeverOverwrittenByAnotherSave) {
    struct Speichern : velorin::test::RecordFixture {
        void TestBody() override {}
    } f;
    f.open(kRezepturen);
    f.save("Magentee");
    const std::string vorher = f.bytes("DATV2.MED");
    const auto rollbackOwed = [&] {
        RandomAccessFile daten(f.dir.file("DATV2.MED"), SATZ_LAENGE, RandomAccessFile::Mode::Read);
        RandomAccessFile index(f.dir.file("DATV2.IND"), INDEX_SATZ_LAENGE,
                               RandomAccessFile::Mode::Read);
        writeSaveRollback(f.dir.path(), saveRollbackFor(daten, index, 2, daten.readCount(),
                                                        "Magentee neu", "Magentee neu"));
    };
    rollbackOwed();
    const std::string note = f.bytes("VELORIN.RCK");
    f.open(kDrogen);
    f.createPair();
    f.store.karteZuordnen();
    f.db.datensatzkarte.feldSetzen(1, "Kamille");
    f.db.SUCH_NAME = "Kamille";
    const std::string daten = f.bytes("DATV1.MED");
    // The put-back fails (a second fault): nothing is saved, the note stays.
    f.services.messages.clear();
    fsyncScheitert = [](const std::string& p) { return p.ends_with("DATV2.MED"); };
    EXPECT_FALSE(f.store.SPEICHERPLATZ_FINDEN());
    fsyncScheitert = nullptr;
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].text.find("DATV2.MED"), std::string::npos);
    EXPECT_EQ(f.bytes("VELORIN.RCK"), note);
    EXPECT_EQ(f.bytes("DATV1.MED"), daten);
    // The fault passed: the next save puts the rollback back first, says so, and goes on.
    f.services.messages.clear();
    EXPECT_TRUE(f.store.SPEICHERPLATZ_FINDEN());
    EXPECT_FALSE(fs::exists(f.dir.file("VELORIN.RCK")));
    EXPECT_EQ(f.bytes("DATV2.MED"), vorher);
    EXPECT_NE(f.bytes("DATV1.MED"), daten);
    ASSERT_FALSE(f.services.messages.empty());
    EXPECT_NE(f.services.messages[0].text.find("zurückgenommen"), std::string::npos);
}
