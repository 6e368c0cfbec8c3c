// File-system helpers of the data folder: name lookup, whole-file reading and replacing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin::store {

// Resolves a relative name ("DATV1.MED", "VelPhoto/hom.jpg") inside dir, one path component
// at a time: first the exact name, then a name that differs only in case (ASCII letters).
// Among several such names the first in byte order wins. A component found under no spelling
// keeps the spelling given. dir ends in "/"; the result is dir followed by the resolved name.
std::string findFile(const std::string& dir, std::string_view relative);

// Largest settings, status or counter file a reader takes in; no valid one comes near it.
inline constexpr std::size_t kSmallFileLimit = 1 << 20;

enum class FileAccess { Read, ReadWrite };

// Opens a data file without ever waiting: a FIFO or device under the name is refused before it
// is opened, and the open itself does not block. The file must be a regular file that may be
// read (and written for ReadWrite); one without any read (write) permission bit counts as
// unreadable (read-only) for the superuser too, as a read-only file does on Windows.
// A file opened to be written (ReadWrite, or made) is never reached through a symbolic link.
// Returns the descriptor, or -1 when nothing stands under the name and create is false.
// Raises store::Error otherwise: a folder (error 75), a link for writing (linkInPlace),
// another kind of file (damaged file), no permission (error 70), any other failure.
int openRegularFile(const std::string& path, FileAccess access, bool create = false);

// A regular file that may be read stands under the name; nothing is opened.
bool readableRegularFile(const std::string& path);

// Whether a name taken from record or card text may be joined to a folder: not empty, no "/"
// or "\", no "..", no NUL or other control character.
bool nurDateiname(std::string_view name);

// Looks at the file under the name by the rules of openRegularFile without opening it, for
// files another part of the program may hold locked (closing any descriptor of a file drops
// the process's locks on it). False when nothing stands under the name; raises store::Error
// as openRegularFile does otherwise.
bool checkRegularFile(const std::string& path, FileAccess access);

// The whole content of a regular file of at most limit bytes; nothing when no file stands
// under the name. Raises store::Error when one does but is no regular file, cannot be read
// or is longer than limit (a damaged file).
std::optional<std::string> readSmallFile(const std::string& path,
                                         std::size_t limit = kSmallFileLimit);

// The first limit bytes of a regular file, all of a shorter one, by the same rules; a longer
// file is no error.
std::optional<std::string> readFileHead(const std::string& path,
                                        std::size_t limit = kSmallFileLimit);

// The same as readSmallFile, with nothing also for a file that cannot be read.
std::optional<std::string> readWholeFile(const std::string& path,
                                         std::size_t limit = kSmallFileLimit);

// Replaces the file at path with bytes: writes a temporary file in the same folder and
// renames it over the old one, so the old content stays whole until the new one is complete.
// An existing file must be a regular file that may be read and written: one the user made
// read-only, a folder, a FIFO or a device is refused and left as it is, and so is a symbolic
// link (linkInPlace), which is never written through. The new file keeps the old one's
// permissions.
// Raises store::Error on failure. The new file is flushed before it takes the name, and the
// folder after it, unless flushFolder is false: then the caller flushes the folder once after
// a run of files (flushFolderOf); until then a crash of the system leaves each file old or
// new.
void writeFileReplacing(const std::string& path, std::string_view bytes, bool flushFolder = true);

// Writes the file by the rules of writeFileReplacing only where nothing stands under the name
// (a file, a link, a folder): the name is taken with one rename that never replaces, so that of
// two writers only one takes it. False, with nothing written, where something stands there.
// The folder is flushed. Raises store::Error on failure.
bool writeFileIfAbsent(const std::string& path, std::string_view bytes);

// Removes the file under the name where one stands; a failure is passed over (what a writer
// leaves under a temporary name goes at the next start).
void removeQuietly(const std::string& path);

// Makes the names of the folder that holds path durable. A folder that cannot be flushed
// keeps its names as the system can, without an error.
void flushFolderOf(const std::string& path);
// The same where what was written must be on the disk before the caller goes on: a failed
// flush raises the system's error.
void flushFolderOfOrFail(const std::string& path);

// A folder opened once, never through a link at its last component: the files a writer makes,
// replaces or removes in it are named relative to it, so that a link or another folder put in its
// place under its path afterwards is never written.
class OpenFolder {
  public:
    // The folder at path (ending in "/"). Raises store::Error: a link (linkInPlace), no folder,
    // or the system's error.
    explicit OpenFolder(const std::string& path);
    ~OpenFolder();
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    int fd() const { return fd_; }
    // The path it was opened at, ending in "/", for messages.
    const std::string& path() const { return path_; }
    // The bare names in it. Raises store::Error where they cannot be read.
    std::vector<std::string> names() const;
    // Makes its names durable; a failed flush raises the system's error.
    void flush() const;

  private:
    int fd_;
    std::string path_;
};

// The helpers above for a bare name in a folder opened once: the spelling under which the name
// stands in it (findFile), its content read without following a link (readSmallFile), and it
// written, copied or removed by the rules above, with every name change inside the folder.
std::string findFile(const OpenFolder& folder, std::string_view name);
std::optional<std::string> readSmallFile(const OpenFolder& folder, const std::string& name,
                                         std::size_t limit = kSmallFileLimit);
void writeFileReplacing(const OpenFolder& folder, const std::string& name, std::string_view bytes);
bool writeFileIfAbsent(const OpenFolder& folder, const std::string& name, std::string_view bytes);
void copyFileReplacing(const std::string& from, const OpenFolder& to, const std::string& name);
void removeQuietly(const OpenFolder& folder, const std::string& name);
// Removes the file under the name where one stands, and makes that durable; raises
// store::Error where it cannot.
void removeFile(const OpenFolder& folder, const std::string& name);

// A replacement of a file written ahead: the new content complete and flushed beside the file
// under a temporary name, by the rules of writeFileReplacing, and put in place by commit() with
// one rename, which needs no room on the drive. A change can so be turned back on a drive it
// has filled. Given up (the object gone without commit()), the temporary file goes; one that a
// crash leaves goes at the next start. Both raise store::Error on failure.
class PreparedReplacement {
  public:
    PreparedReplacement(const std::string& path, std::string_view bytes);
    ~PreparedReplacement();
    PreparedReplacement(const PreparedReplacement&) = delete;
    PreparedReplacement& operator=(const PreparedReplacement&) = delete;
    void commit();

    // The same in the folder opened once, name a bare name in it; the folder must stay open
    // until the replacement is committed or given up.
    PreparedReplacement(const OpenFolder& folder, const std::string& name, std::string_view bytes);
    // The same with a copy of the regular file at a path as the new content, copied through a
    // buffer, so that its size does not matter to memory (copyFileReplacing's copy).
    struct CopyOf {
        const std::string& path;
    };
    PreparedReplacement(const OpenFolder& folder, const std::string& name, CopyOf from);

  private:
    std::string path_, tmp_, target_;
    int dir_;
    bool committed_ = false;
};

// Copies the regular file at from over the file at to by the same rules, through a temporary
// file in to's folder that is renamed once complete. Raises store::Error on failure.
void copyFileReplacing(const std::string& from, const std::string& to);

// Whether a bare name is a temporary file of the writers above (".<name>.<pid>.<n>.tmp", or
// the journal SQLite keeps beside one): left only by a crash, and removed at the next start.
bool isWriterTemporaryName(std::string_view name);

// Files of the data folder that are barred in this run: a replacement of whole database files
// left them unfinished (its journal stays for the next start, which restores them), or a record
// save left a rollback owed to them. Nothing writes them until then; the message, which says so
// and where the data now is, refuses each writer. A file may bear both bars; each is lifted
// only by its own end, and the rollback's message is the one shown while it stands.
enum class Bar { Replacement, Rollback };
void markUnfinished(const std::string& path, const std::string& message,
                    Bar bar = Bar::Replacement);
// The replacements of the folder (ending in "/") are finished: files they barred may be written
// again. A rollback's bar stays until the rollback itself is put back.
void clearUnfinished(const std::string& folder);
// The rollback owed to the file was put back: its bar goes.
void clearRollbackBar(const std::string& path);
// The message of the bar on the file; nothing when none is.
std::optional<std::string> unfinishedMessage(const std::string& path);

// The generation of a file of the data folder in this run: raised by every writer that
// replaces, renames or removes the file whole, never by a write in place. A record read at one
// generation may stand elsewhere at a higher one. Names are compared without regard to case.
std::uint64_t fileGeneration(const std::string& path);
void raiseFileGeneration(const std::string& path);
// The generation of a data file and its index file together.
std::uint64_t pairGeneration(const std::string& data, const std::string& index);

} // namespace velorin::store
