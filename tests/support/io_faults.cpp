/*
 * Stands in front of the C library's file calls for the whole test binary. Each wrapper finds the
 * real function once through dlsym, lets a set fault hook fail the call with a chosen errno before
 * it reaches the system, and otherwise runs it and reports a success to the watcher through
 * melden. The fault hooks are plain global functions; the watcher is an atomic pointer that any
 * thread may read. Paths for descriptors come from /proc/self/fd through pfadVon.
 */
#include "support/io_faults.hpp"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velorin::test {

// All start empty, so every call passes through unchanged until a test sets one.
std::function<void(const std::string&)> beimFsync;
std::function<bool(const std::string&)> fsyncScheitert;
std::function<bool(const std::string&, off_t, std::size_t)> preadScheitert;
std::function<bool(const std::string&)> unlinkScheitert;
std::function<int(const std::string&, off_t, std::size_t, bool)> schreibenScheitert;

namespace {

// Atomic because file calls come from any thread while a test sets or clears it; nullptr means
// none listens.
std::atomic<FileCallWatcher*> waechter{nullptr};

} // namespace

void watchFileCalls(FileCallWatcher* watcher) {
    // Release pairs with the acquire in melden: a thread that loads the pointer also sees the
    // watcher fully built.
    waechter.store(watcher, std::memory_order_release);
}

} // namespace velorin::test

namespace {

using velorin::test::FileCallWatcher;

// readlink writes no NUL, hence the length n; a descriptor without a path gives "".
std::string pfadVon(int fd) {
    char pfad[4096];
    const ssize_t n =
        ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), pfad, sizeof pfad);
    return n > 0 ? std::string(pfad, static_cast<std::size_t>(n)) : "";
}

// The system's function of the name, which the one here stands in front of.
template <typename F> F echt(const char* name) {
    // RTLD_NEXT finds the next definition after this object in lookup order, the C library's; each
    // wrapper keeps it in a function-local static, looked up on its first call.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Tells the watcher, where one is set, of a call that succeeded; errno stays as the call left it.
template <typename Tell> void melden(Tell tell) {
    // errno is saved because the watcher's own code may make file calls that overwrite it, while
    // the wrapped call's caller reads errno afterwards.
    if (FileCallWatcher* w = velorin::test::waechter.load(std::memory_order_acquire)) {
        const int e = errno;
        tell(*w);
        errno = e;
    }
}

// The mode an open passes after its flags, where they ask for one.
mode_t modusVon(int flags, va_list& args) {
    // O_TMPFILE carries the O_DIRECTORY bit, so the whole mask is compared; O_DIRECTORY alone
    // reads no mode. Without one of these flags no mode argument was passed, and 0 stands in its
    // place.
    const bool mitModus = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return mitModus ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

int geoeffnet(int fd, int flags) {
    // Only opens that could create or cut a file are told: open(p, O_RDONLY) stays silent, open(p,
    // O_WRONLY | O_CREAT) is told.
    if (fd >= 0 && (flags & (O_CREAT | O_TRUNC)) != 0)
        melden([&](FileCallWatcher& w) { w.opened(fd, flags); });
    return fd;
}

ssize_t geschrieben(int fd, const void* p, ssize_t n, std::optional<off_t> at) {
    // A failed write (-1) or one of 0 bytes is not told; a partial write tells only the n bytes
    // the system took.
    if (n > 0)
        melden([&](FileCallWatcher& w) { w.written(fd, p, static_cast<std::size_t>(n), at); });
    return n;
}

int gekuerzt(int fd, off_t size, int r) {
    // These calls return 0 on success; a -1 goes back to the caller untold.
    if (r == 0) melden([&](FileCallWatcher& w) { w.truncated(fd, size); });
    return r;
}

int gesichert(int fd, int r) {
    if (r == 0) melden([&](FileCallWatcher& w) { w.flushed(fd); });
    return r;
}

int umbenannt(int vonOrdner, const char* von, int nachOrdner, const char* nach, int r) {
    if (r == 0) melden([&](FileCallWatcher& w) { w.renamed(vonOrdner, von, nachOrdner, nach); });
    return r;
}

int verknuepft(int vonOrdner, const char* von, int nachOrdner, const char* nach, int r) {
    if (r == 0) melden([&](FileCallWatcher& w) { w.linked(vonOrdner, von, nachOrdner, nach); });
    return r;
}

int gemacht(int ordner, const char* pfad, int r) {
    if (r == 0) melden([&](FileCallWatcher& w) { w.madeFolder(ordner, pfad); });
    return r;
}

int entfernt(int ordner, const char* pfad, int r) {
    if (r == 0) melden([&](FileCallWatcher& w) { w.removed(ordner, pfad); });
    return r;
}

} // namespace

// The written files call the system's fsync through here.
extern "C" int fsync(int fd) {
    using velorin::test::beimFsync;
    using velorin::test::fsyncScheitert;
    static const auto system = echt<int (*)(int)>("fsync");
    if (beimFsync || fsyncScheitert) {
        // The path is looked up only when a hook is set; beimFsync runs even for a flush
        // fsyncScheitert then fails.
        const std::string p = pfadVon(fd);
        if (beimFsync) beimFsync(p);
        if (fsyncScheitert && fsyncScheitert(p)) {
            errno = EIO;
            return -1;
        }
    }
    // A flush failed above never reaches the system and is not told to the watcher.
    return gesichert(fd, system(fd));
}

// SQLite flushes its files and their folder through here.
extern "C" int fdatasync(int fd) {
    static const auto system = echt<int (*)(int)>("fdatasync");
    // No fault hook here: fdatasync is only told.
    return gesichert(fd, system(fd));
}

// And the random-access files read through here.
extern "C" ssize_t pread(int fd, void* buf, size_t count, off_t offset) {
    using velorin::test::preadScheitert;
    static const auto system = echt<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    // The failing read leaves buf untouched and never reaches the system.
    if (preadScheitert && preadScheitert(pfadVon(fd), offset, count)) {
        errno = EIO;
        return -1;
    }
    return system(fd, buf, count, offset);
}

// The calls that make a descriptor: the program's (open), SQLite's (open64), and the ones
// relative to a folder.
extern "C" int open(const char* path, int flags, ...) {
    static const auto system = echt<int (*)(const char*, int, ...)>("open");
    va_list args;
    va_start(args, flags);
    // Read before va_end; the mode, or 0, goes to the system, which takes it only where the flags
    // ask for one.
    const mode_t mode = modusVon(flags, args);
    va_end(args);
    return geoeffnet(system(path, flags, mode), flags);
}
extern "C" int open64(const char* path, int flags, ...) {
    static const auto system = echt<int (*)(const char*, int, ...)>("open64");
    va_list args;
    va_start(args, flags);
    const mode_t mode = modusVon(flags, args);
    va_end(args);
    return geoeffnet(system(path, flags, mode), flags);
}
extern "C" int openat(int dir, const char* path, int flags, ...) {
    static const auto system = echt<int (*)(int, const char*, int, ...)>("openat");
    va_list args;
    va_start(args, flags);
    const mode_t mode = modusVon(flags, args);
    va_end(args);
    return geoeffnet(system(dir, path, flags, mode), flags);
}
extern "C" int openat64(int dir, const char* path, int flags, ...) {
    static const auto system = echt<int (*)(int, const char*, int, ...)>("openat64");
    va_list args;
    va_start(args, flags);
    const mode_t mode = modusVon(flags, args);
    va_end(args);
    return geoeffnet(system(dir, path, flags, mode), flags);
}

extern "C" int close(int fd) {
    static const auto system = echt<int (*)(int)>("close");
    // errno is looked at only when r is not 0.
    const int r = system(fd);
    // The descriptor is gone also where the call reports a fault, but for one that was none.
    if (r == 0 || errno != EBADF) melden([&](FileCallWatcher& w) { w.closed(fd); });
    return r;
}

// The errno schreibenScheitert gives a write or cut of the descriptor (at: the offset of a
// positional write, none: the position), 0 where it is not set or lets it pass.
static int schreibfehler(int fd, std::optional<off_t> at, std::size_t n, bool kuerzen) {
    using velorin::test::schreibenScheitert;
    if (!schreibenScheitert) return 0;
    // A write without offset takes the descriptor's current position; a cut passes its size as the
    // offset with 0 bytes, so ftruncate(fd, 512) asks schreibenScheitert(path, 512, 0, true).
    const off_t ab = at ? *at : ::lseek(fd, 0, SEEK_CUR);
    return schreibenScheitert(pfadVon(fd), ab, n, kuerzen);
}

extern "C" ssize_t write(int fd, const void* p, size_t n) {
    static const auto system = echt<ssize_t (*)(int, const void*, size_t)>("write");
    // A nonzero errno fails the call before the system sees it: nothing is written and the watcher
    // hears nothing.
    if (const int e = schreibfehler(fd, std::nullopt, n, false)) {
        errno = e;
        return -1;
    }
    return geschrieben(fd, p, system(fd, p, n), std::nullopt);
}
extern "C" ssize_t pwrite(int fd, const void* p, size_t n, off_t at) {
    static const auto system = echt<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (const int e = schreibfehler(fd, at, n, false)) {
        errno = e;
        return -1;
    }
    return geschrieben(fd, p, system(fd, p, n, at), at);
}
// The 64-bit offset goes into the same hook and watcher call as pwrite's.
extern "C" ssize_t pwrite64(int fd, const void* p, size_t n, off64_t at) {
    static const auto system = echt<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    if (const int e = schreibfehler(fd, at, n, false)) {
        errno = e;
        return -1;
    }
    return geschrieben(fd, p, system(fd, p, n, at), at);
}

extern "C" int ftruncate(int fd, off_t size) {
    static const auto system = echt<int (*)(int, off_t)>("ftruncate");
    // The size stands in the offset's place, as schreibfehler expects for a cut.
    if (const int e = schreibfehler(fd, size, 0, true)) {
        errno = e;
        return -1;
    }
    return gekuerzt(fd, size, system(fd, size));
}
extern "C" int ftruncate64(int fd, off64_t size) {
    static const auto system = echt<int (*)(int, off64_t)>("ftruncate64");
    if (const int e = schreibfehler(fd, size, 0, true)) {
        errno = e;
        return -1;
    }
    return gekuerzt(fd, size, system(fd, size));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto system = echt<int (*)(const char*, const char*)>("rename");
    // AT_FDCWD tells the watcher the paths are relative to the working folder, as plain rename
    // treats them.
    return umbenannt(AT_FDCWD, from, AT_FDCWD, to, system(from, to));
}
extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
    static const auto system = echt<int (*)(int, const char*, int, const char*)>("renameat");
    return umbenannt(fromDir, from, toDir, to, system(fromDir, from, toDir, to));
}
// Swapping two names (RENAME_EXCHANGE) is not told: no writer does it.
extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to,
                         unsigned flags) noexcept {
    static const auto system =
        echt<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    const int r = system(fromDir, from, toDir, to, flags);
    // Other flags, such as RENAME_NOREPLACE, are told like a plain rename.
    return (flags & RENAME_EXCHANGE) != 0 ? r : umbenannt(fromDir, from, toDir, to, r);
}

extern "C" int link(const char* from, const char* to) noexcept {
    static const auto system = echt<int (*)(const char*, const char*)>("link");
    return verknuepft(AT_FDCWD, from, AT_FDCWD, to, system(from, to));
}
extern "C" int linkat(int fromDir, const char* from, int toDir, const char* to,
                      int flags) noexcept {
    static const auto system = echt<int (*)(int, const char*, int, const char*, int)>("linkat");
    // The flags reach the system but not the watcher.
    return verknuepft(fromDir, from, toDir, to, system(fromDir, from, toDir, to, flags));
}

// The note files and SQLite's journals are removed through here.
extern "C" int unlink(const char* path) noexcept {
    using velorin::test::unlinkScheitert;
    static const auto system = echt<int (*)(const char*)>("unlink");
    // The hook gets the path as the caller gave it, not resolved; unlinkat has no fault hook.
    if (unlinkScheitert && unlinkScheitert(path)) {
        errno = EACCES;
        return -1;
    }
    return entfernt(AT_FDCWD, path, system(path));
}
extern "C" int unlinkat(int dir, const char* path, int flags) noexcept {
    static const auto system = echt<int (*)(int, const char*, int)>("unlinkat");
    const int r = system(dir, path, flags);
    // AT_REMOVEDIR removes a folder, which is not told as removed.
    return (flags & AT_REMOVEDIR) != 0 ? r : entfernt(dir, path, r);
}

// The folders made: the backup's and those of std::filesystem.
extern "C" int mkdir(const char* path, mode_t mode) noexcept {
    static const auto system = echt<int (*)(const char*, mode_t)>("mkdir");
    // Only a folder actually made is told; mkdir on an existing one fails with EEXIST and stays
    // silent.
    return gemacht(AT_FDCWD, path, system(path, mode));
}
extern "C" int mkdirat(int dir, const char* path, mode_t mode) noexcept {
    static const auto system = echt<int (*)(int, const char*, mode_t)>("mkdirat");
    return gemacht(dir, path, system(dir, path, mode));
}
