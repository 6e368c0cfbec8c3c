// Carrying a journal left by a crash on or back, and the start's recovery with its notices.
//
// A journal left by a crash is carried on at the next start, in its direction, from its first
// rename not noted; going forwards, where a crash of the system may have lost notes, from the first
// rename the folder shows not made when the names do not stand as the notes say. Going forwards,
// only new files that are as a job of the program writes them are put in place (a library pair's
// count, sizes and agreeing counts; a status or recipe exchange file's lines): where one is not,
// the renames made are turned back and the journal is set aside with a notice naming the files.
// A journal that is not readable whole (empty, cut short, changed, another program's bytes), one
// whose notes or files the folder contradicts, one that can never be read (a link, which is never
// followed, a folder, a FIFO, a file that may not be read or longer than any journal), and one
// written whole whose renames are not exactly those of one job (its pair, its own temporary and
// work names, in its order) is set aside once under "VELORIN.JNL.ALT" (".ALT2", ...) with a
// notice naming it, and nothing is renamed; where its renames had begun, the temporary files it
// names are kept under names of their own, and the notice says where the data lie. So is one
// going forwards whose renames would find a name taken: nothing is renamed over a file, the
// notice says which of its files stand in the folder, and nothing is barred. Only where it
// cannot be read at all, or not be set aside, is it refused and left for the next start. A file
// that has since taken a name the turn-back gives back is moved aside to "<name>.ALT" (".ALT2",
// ...). A journal whose renames are all made only goes. Recoveries hold the replacements'
// exclusive lock on "VELORIN.LCK".
//
// While a journal stays unfinished in a run of the program, saves into its database files are
// refused (store::markUnfinished), and every message about it says where the data now is.
#pragma once

#include "maintenance/file_operations.hpp"

#include <string>

namespace velorin::store {
struct Common;
}

namespace velorin::maintenance {

// What became of a left-over journal.
enum class Recovery {
    None,       // no journal
    Completed,  // carried on to its end and removed
    Incomplete, // a rename failed: the journal stays
    Refused,    // it could not be read or set aside: nothing was touched
    SetAside,   // damaged, contradicted, no job's or with new files no job writes: moved aside
};

struct RecoveryResult {
    Recovery outcome = Recovery::None;
    std::string names;        // the files of the replacement, ", " between them
    std::string hinweis;      // where the data is, files moved aside; empty when nothing to say
    bool aufgeraeumt = false; // every rename was done: the journal only went
};

// Carries a left-over journal of the folder on; the caller holds the lock. Incomplete marks the
// journal's files unfinished; Completed clears the folder's marks; SetAside leaves them as they
// are.
RecoveryResult recoverJournal(const std::string& folder, FileOperations& ops);

// Shows the notice of a recovery: nothing for None.
void showRecovery(const RecoveryResult& result, store::Common& common);

// The start's recovery, once the data folder is known: under the lock (when it cannot be taken
// at once, nothing happens) a left-over journal is carried on with its notice; with no journal
// left, or one set aside, temporary files of replacements are removed silently, and those a
// writer of single files left in a crash in any case.
void recoverAtStart(const std::string& folder, store::Common& common, FileOperations& ops);

} // namespace velorin::maintenance
