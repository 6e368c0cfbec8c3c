// Replacing whole database files in the data folder so that a crash at any moment leaves
// either the old files or the new ones, never a mixture.
//
// A replacement of one file by one new one flushes the new file, renames it over the old one
// and flushes the folder: a rename is whole or not done, and no journal is needed.
//
// A replacement of several files writes its new files complete under temporary names and flushes
// them. Its commit is the journal "VELORIN.JNL" (journal_format.hpp): written under a temporary
// name, flushed and renamed to its name. The renames follow, each noted in the journal; then the
// journal goes, and last the files the replacement dropped (renamed to temporary names among the
// renames); one flush of the folder makes it all durable. Where the renames bring names back (a
// circle, as a swap's), so that the folder could not show how far they got, each rename and its
// note are flushed before the next rename. A failing rename turns the replacement back: the
// folder and the journal are flushed, a note marks the turn, and the renames made are undone in
// reverse order, each flushed and noted. A journal left by a crash is carried on at the next start
// (journal_recovery.hpp). Replacements and recoveries hold an exclusive lock on "VELORIN.LCK".
#pragma once

#include "maintenance/file_operations.hpp"
#include "maintenance/journal_format.hpp"
#include "maintenance/journal_recovery.hpp"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin::store {
struct Common;
}

namespace velorin::maintenance {

inline constexpr const char* kLockName = "VELORIN.LCK";

// The exclusive lock of the data folder's replacements, taken at once or not at all, and held
// while the object lives.
class ReplacementLock {
  public:
    explicit ReplacementLock(const std::string& folder);
    ~ReplacementLock();
    ReplacementLock(const ReplacementLock&) = delete;
    ReplacementLock& operator=(const ReplacementLock&) = delete;
    bool held() const { return fd_ >= 0; }
    // Why it is not held: the system's error of the lock file, or EWOULDBLOCK while another
    // holds it.
    int error() const { return error_; }

  private:
    int fd_ = -1;
    int error_ = 0;
};

// The error of a replacement's work on its own files (a temporary file, the journal, the
// folder) as the error of the database file the replacement is for: the same number and
// description, the database file's path in its brackets. A taken name keeps its notice.
// zusatz: what the message says after the error, after an empty line (that the journal stays
// for the next start, and where the data now is).
store::Error replacementError(const store::Error& error, const std::string& database,
                              const std::string& zusatz = "");

// A new file written under a temporary name in the data folder.
class NewFile {
  public:
    // database: the path that errors of the file name (see replacementError).
    NewFile(const std::string& folder, FileOperations& ops, unsigned mode, std::string database);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    const std::string& name() const { return name_; } // the bare temporary name
    std::uint64_t size() const { return size_; }
    void write(std::string_view bytes);
    // Writes what is buffered, flushes and closes the file.
    void finish();

  private:
    void drain();
    std::string path_;
    std::string name_;
    std::string database_;
    FileOperations& ops_;
    int fd_ = -1;
    std::string buffer_;
    std::uint64_t size_ = 0;
};

// One replacement of whole files of the data folder. Its owner holds the lock. Until
// commit(), nothing but new temporary files exists; an object given up before its commit
// removes them. Its errors name the database file it is for (replacementError).
class FileReplacement {
  public:
    // database: the bare name of the database file the replacement is for ("DATV1.MED").
    FileReplacement(std::string folder, FileOperations& ops, const std::string& database);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // A new file; mode: its permission bits (0: those of a new file of the process).
    NewFile& newFile(unsigned mode = 0);
    // Renames in the order given: an existing file dropped (renamed to a temporary name and
    // removed after the journal), or renamed to another name. A new file is named by name().
    void drop(const std::string& name);
    void rename(const std::string& from, const std::string& to);

    // Finishes the new files and carries the renames out. Once every rename is made the
    // replacement is in place: when its journal cannot be removed then, the notice to show
    // comes back (the journal goes at the next start). Otherwise raises the error that stopped
    // it: before the journal stands, the temporary files are removed and every file is as it
    // was; after, the renames made are undone and the journal removed, or, when that cannot
    // be done, the journal stays for the next start to carry on, the database's files are
    // marked unfinished, and the error says that the database is restored then and where its
    // data is. Renames through a journal that are not exactly those of one of the program's jobs
    // are refused before anything is renamed: the next start would set such a journal aside.
    [[nodiscard]] std::optional<store::Error> commit();

  private:
    void removeTemporaries();
    // Whether the replacement puts one new file under one name, replacing the file there
    // (dropped) or none: its rename is whole or not done, and it needs no journal.
    bool einzeln() const;
    std::optional<store::Error> einzelnErsetzen();
    std::string folder_;
    FileOperations& ops_;
    std::string database_; // its path
    std::vector<std::unique_ptr<NewFile>> newFiles_;
    std::vector<std::string> dropped_; // temporary names of dropped files
    std::vector<JournalRename> renames_;
    bool committed_ = false;
};

// The error that stopped a replacement command, shown without releasing the busy guard: a name
// taken by its notice, any other as the common error box's text (style 48).
void fehlerZeigen(store::Common& common, const std::exception& error);

// The beginning of a replacement command: the lock taken (store::Error when it cannot be, as
// while another program holds it) and a left-over journal carried on, or refused, with its
// notice; the command must then not go on, and no lock is returned. A command that replaces
// database files (datenbanken) waits in the same way for a record save's rollback owed.
std::unique_ptr<ReplacementLock> beginReplacement(const std::string& folder, store::Common& common,
                                                  FileOperations& ops, bool datenbanken = true);

} // namespace velorin::maintenance
