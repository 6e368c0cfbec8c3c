// Every state a crash of the system can leave in the data folder while a writer runs, and the
// check that the start's recovery makes each unit of files wholly old or wholly new.
//
// A killed process loses nothing the system already has; a crash of the system (power lost)
// loses what was not yet flushed to the disk. The file system as modelled here:
// - The operations reach the disk in the order they were made, up to the crash: any prefix of
//   them is where the crash can fall.
// - A file's writes and cuts after its last flush (fsync) reach the disk by pages of 4096
//   bytes: each page as the system held it at some moment, with a prefix of the writes to it,
//   whatever became of the other pages, a later page without an earlier one (a page beyond the
//   end of the file leaves zeros before it); the file's cuts, a prefix of them. A prefix of the
//   writes and cuts may also survive with the next write cut half-way. Every way the pages can
//   stand together is a state while they are at most 64; of more, sixteen drawn with a fixed
//   seed.
// - The name changes of a folder (a file made, renamed, linked or removed) after its last flush
//   are lost from the end, in order: a prefix of them survives.
// - A flush makes the earlier operations of that file, or those of that folder, durable. A
//   file's flush does not make its name durable, nor a folder's flush its files' bytes.
// The files' choices are combined in every way up to 512 states a crash point; beyond, the
// prefixes of all files together, each file's choices with the others as flushed or as written,
// and 64 combinations drawn with a fixed seed.
// A second model has a disk whose atomic unit is a sector of 512 bytes: a file's unflushed writes
// reach it cut at 512-byte boundaries, so that the sectors of one write reach it in any order,
// also within one page. Every way the sectors of one file can stand together is a state while
// they are at most 64; of more, eight drawn with a fixed seed. The names are those after every
// name change up to the crash; each other file stands as flushed and as written (of many ways,
// one of the two by turns). And at every crash point the state that keeps only what was flushed.
// The recorder learns the operations from the system calls themselves (support/io_faults.hpp):
// the writers' and SQLite's writes, cuts, flushes and name changes as they reach the system, so
// that a flush left out shows as one missing.
#pragma once

#include "store/table_files.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin::test {

// The files of a folder by bare name with their bytes.
using Folder = std::map<std::string, std::string>;

// The regular files of the folder, without the lock files of the data folder.
Folder readFolder(const std::string& folder);

// Records what writers do to the files of one folder from its making until stop(): the folder
// as it was, and every operation with what it takes to replay it, as the system calls of any
// thread tell it. A folder not there yet stands empty before; its making (mkdir), and that of
// the folders above it not there yet, are recorded with the flushes of the folders that hold
// them: until such a flush, a crash loses the folder made with all it holds. Files are told apart
// by a number of their own, so that a file renamed is followed under its new name. The lock files
// of the data folder are not recorded.
class CrashRecorder {
  public:
    struct Op {
        enum Kind {
            Create,
            Write,
            Truncate,
            Flush,
            FolderFlush,
            Rename,
            Link,
            Remove,
            // The folder recorded, or one above it, made (name: its path); and a flush of the
            // names of a folder above the one recorded (name: its path).
            MakeFolder,
            AboveFlush,
        } kind;
        // Create: the new file; Write, Truncate, Flush: the file.
        int file = -1;
        // Bare names. Create, Remove: name; Rename, Link: from name to to.
        std::string name = {}, to = {};
        // Write: the offset; Truncate: the size.
        std::uint64_t at = 0;
        std::string bytes = {}; // Write
    };

    explicit CrashRecorder(const std::string& folder);
    ~CrashRecorder();
    CrashRecorder(const CrashRecorder&) = delete;
    CrashRecorder& operator=(const CrashRecorder&) = delete;
    void stop();

    const Folder& before() const { return before_; }
    const std::vector<Op>& ops() const { return ops_; }
    // The folder with every operation durable: what the writer left.
    Folder replayed() const { return replayed(ops_.size()); }
    // The folder with the first n operations durable: what a step finished after them left.
    Folder replayed(std::size_t n) const;
    // An operation as text, for messages.
    static std::string describe(const Op& op);

    // The operations told by hand, as the system calls tell them: file is a number that stands
    // for an open file. opened: the file under path, made where none stood.
    void opened(std::intptr_t file, const std::string& path);
    void written(std::intptr_t file, std::uint64_t offset, std::string_view bytes);
    void truncated(std::intptr_t file, std::uint64_t size);
    // What was written to the file is durable.
    void flushed(std::intptr_t file);
    // The names of the folder are durable.
    void folderFlushed(const std::string& folder);
    // The file under from is now under to, in place of any file there.
    void renamed(const std::string& from, const std::string& to);
    void linked(const std::string& from, const std::string& to);
    void removed(const std::string& path);

  private:
    class Calls;

    // The bare name of a path in the folder; empty for a path elsewhere.
    std::string inFolder(const std::string& path);
    int fileOf(std::intptr_t handle) const;

    std::string folder_;
    std::map<std::string, std::string> canonical_; // parent folders as given, and as they are
    Folder before_;
    std::vector<Op> ops_;
    std::map<std::string, int> names_;     // the folder's names now
    std::map<std::intptr_t, int> handles_; // open files; -1 for one elsewhere
    std::vector<std::string> made_;        // the folders made, the recorded one or above it
    int files_ = 0;
    bool recording_ = true;
    std::unique_ptr<Calls> calls_;
};

// One state a crash can leave: each name with its bytes; names of one file are linked.
struct CrashState {
    struct File {
        std::string name;
        std::shared_ptr<const std::string> bytes;
        int link = -1; // the index of an earlier name of the same file, or -1
    };
    std::vector<File> files;
    std::string how;  // where the crash fell and what it lost
    bool end = false; // a crash after the writer's last operation can leave it
    // The number of operations before the crash point that how names.
    std::size_t point = 0;
};

// Every state of the model of pages, each once, named by the first crash point that leaves it.
std::vector<CrashState> crashStates(const CrashRecorder& recording);

// Every state of both models, each once, named by the last crash point that leaves it.
std::vector<CrashState> allCrashStates(const CrashRecorder& recording);

// Writes a state into an empty folder.
void materialise(const CrashState& state, const std::string& folder);

// What a writer keeps whole: files compared byte for byte (a missing file counts as missing)
// and table files compared by their rows, all old or all new together.
struct CrashUnit {
    std::vector<std::string> files;
    std::vector<std::pair<std::string, const store::TableSchema*>> tables = {};
};

struct CrashCheck {
    std::size_t states = 0;
    // One line for each state the next start did not leave wholly old or new, or whose second
    // start changed or said anything, with how the crash left it.
    std::vector<std::string> findings;
    // The same for each state a crash after the writer's end can leave in which the next start
    // brings a unit back old: the change was not yet durable when the writer returned.
    std::vector<std::string> undone;
    // States in which a unit does not hold what a step finished before the crash promised.
    std::vector<std::string> broken;
    // Each unit the writer changed that the next start on the folder as the writer left it
    // (every operation durable) does not leave so: the start takes a finished change back.
    std::vector<std::string> takenBack;
};

// What the next start does on a folder (ending in "/"): the notices it shows.
using NextStart = std::function<std::vector<std::string>(const std::string& folder,
                                                         const std::vector<CrashUnit>& units)>;

// The program's start: its recovery, and the table files of the units opened through the store's
// binding, which rolls back what SQLite left unfinished. What it bars in its run goes with the
// run.
std::vector<std::string> programStart(const std::string& folder,
                                      const std::vector<CrashUnit>& units);

// Besides the units' own check: what else a state must keep, as findings (empty: none). Given
// the state's files as the crash left them, before any start, and whether a crash after the
// writer's end can leave it (what the writer promised when it returned must hold there).
using ExtraCheck = std::function<std::vector<std::string>(const Folder& crashed, bool nachEnde)>;

// Materialises every state of both models into a fresh folder, runs the next start on it and a
// second start after that. Each unit must be wholly as the next start leaves the folder before
// the writer, after one of its finished steps or after it, and every other file as before or
// after; the start may show one notice more than on the folder before the writer, and on the
// folder before or after the writer no more than it shows there; the second start changes
// nothing and says nothing. A state a crash after a finished step can leave holds each unit as
// that step left it or as a later step or the writer's end leaves it. marks: the crash points
// after which a step of the writer had finished.
CrashCheck checkCrashStates(const CrashRecorder& recording, const Folder& after,
                            const std::vector<CrashUnit>& units,
                            const std::vector<std::size_t>& marks,
                            const NextStart& start = programStart, const ExtraCheck& extra = {});

// What an earlier fault can leave in the data folder when the next writer runs: a start (or a
// job) whose recovery met a second fault left its note, and this run bars the files the note is
// for.
enum class Leftover {
    None,
    // A record save of DATV1 cut short after both writes, whose put-back at the start wrote the
    // data file and failed on the index file (read-only): VELORIN.RCK owed, the pair mixed.
    RollbackOwed,
    // The same, the index file still read-only while the writer runs.
    RollbackOwedStillFailing,
    // A booking whose card did not take its invoice and whose turn-back failed, and a start
    // that could not read the patient file: VELORIN.BUC with the number raised.
    BookingNote,
    // A replacement of the DATV1 pair whose last rename failed and whose turn-back failed too:
    // VELORIN.JNL turned back.
    JournalTurnedBack,
    // The same with the folder's flush failing, so that the turn was not written: VELORIN.JNL
    // pointing forwards.
    JournalForwards,
};
std::string describe(Leftover leftover);

struct LeftoverSetup {
    // What the note keeps whole: the pair, or the number file with the patient file.
    std::vector<CrashUnit> units;
    // The files of the units as the next start, with no fault in its way, leaves them: the
    // bytes from before the earlier fault, or those the journal's direction gives; nothing for a
    // file that is missing then.
    std::map<std::string, std::optional<std::string>> whole;
    // Removes a fault still in place (a file made read-only), once the writer has run.
    std::function<void()> faultGone = {};
};

// Leaves what the fault leaves in the folder (ending in "/"), making the pair of DATV1, the
// number file or the patient file where the folder has none.
LeftoverSetup leaveLeftover(Leftover leftover, const std::string& folder);

// The bars this run holds on the files of the folder (ending in "/") are lifted.
void liftBars(const std::string& folder);

} // namespace velorin::test
