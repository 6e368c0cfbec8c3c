// The system's calls on files, watched, for the test binary of the cores: a test sees what is
// flushed, can make a flush, a read or a removal fail, as a failing disk or a locked folder does,
// and can hear every change to files as it reaches the system. The program's libraries are
// linked into the binary and SQLite is the system's shared library: their calls all come here.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace velorin::test {

// While set, runs for every fsync of the test binary with the path of what is flushed.
extern std::function<void(const std::string&)> beimFsync;
// While set, an fsync of a path for which it holds fails with EIO.
extern std::function<bool(const std::string&)> fsyncScheitert;
// While set, a pread of the path, offset and length for which it holds fails with EIO. Set it
// before the reader (and any thread of it) starts and clear it after it has ended.
extern std::function<bool(const std::string&, off_t, std::size_t)> preadScheitert;
// While set, an unlink of a path for which it holds fails with EACCES, as in a folder the user
// may not change.
extern std::function<bool(const std::string&)> unlinkScheitert;

// While set, a write (write, pwrite) of n bytes at the offset to the path, or a cut (ftruncate,
// cut true) of the path to the size at, fails with the errno it gives (0: none), as a file the
// system will not let grow or shrink.
extern std::function<int(const std::string&, off_t, std::size_t, bool)> schreibenScheitert;

// Hears the calls that change files, each once the system has done it, from whatever thread
// made it. A descriptor is told as opened only where the call that made it could make a file
// or cut one (O_CREAT, O_TRUNC); every descriptor is told as closed.
class FileCallWatcher {
  public:
    virtual ~FileCallWatcher() = default;
    virtual void opened(int fd, int flags) = 0;
    virtual void closed(int fd) = 0;
    // n bytes from p went to fd: at the offset a positional write gave (none: at the position,
    // which now stands after them).
    virtual void written(int fd, const void* p, std::size_t n, std::optional<off_t> at) = 0;
    virtual void truncated(int fd, off_t size) = 0;
    // fsync or fdatasync: a file's bytes, or a folder's names, are on the disk.
    virtual void flushed(int fd) = 0;
    // Paths as given, relative to the folder of the descriptor dir (AT_FDCWD: the working
    // folder).
    virtual void renamed(int fromDir, const char* from, int toDir, const char* to) = 0;
    virtual void linked(int fromDir, const char* from, int toDir, const char* to) = 0;
    virtual void removed(int dir, const char* path) = 0;
    // mkdir or mkdirat made a folder.
    virtual void madeFolder(int /*dir*/, const char* /*path*/) {}
};

// Sets the watcher, or none. Set and cleared while no other thread changes files.
void watchFileCalls(FileCallWatcher* watcher);

} // namespace velorin::test
