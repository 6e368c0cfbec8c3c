#include "store/files.hpp"

#include "store/error.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace velorin::store {

namespace {

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

bool entryExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The first in byte order of the folder's names that differ from name only in case, or name
// itself when none does; the folder is closed.
std::string matchingName(DIR* d, const std::string& name) {
    if (!d) return name;
    std::vector<std::string> matches;
    while (const dirent* e = ::readdir(d)) {
        if (sameIgnoringAsciiCase(e->d_name, name)) matches.emplace_back(e->d_name);
    }
    ::closedir(d);
    if (matches.empty()) return name;
    return *std::min_element(matches.begin(), matches.end());
}

// The spelling under which name stands in dir, or name itself when none does.
std::string resolveComponent(const std::string& dir, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || entryExists(dir + name)) return name;
    return matchingName(::opendir(dir.empty() ? "." : dir.c_str()), name);
}

// The folder's names as a stream of its own, to be closed by the caller; null on failure.
DIR* openNames(int dir) {
    const int fd = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    DIR* d = ::fdopendir(fd);
    if (!d) ::close(fd);
    return d;
}

} // namespace

std::string findFile(const std::string& dir, std::string_view relative) {
    std::string result = dir;
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t slash = relative.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? relative.size() : slash;
        result += resolveComponent(result, std::string(relative.substr(start, end - start)));
        if (slash == std::string_view::npos) break;
        result += '/';
        start = slash + 1;
    }
    return result;
}

namespace {

// 0, or EACCES (or what access() says) when the file st describes may not be read, or read
// and written. The permission bits are looked at first, so that the superuser, whom the
// system lets through, keeps off a file without them too.
// The file is name relative to the folder dir (AT_FDCWD: a path).
int refusedAccess(int dir, const std::string& name, const struct stat& st, FileAccess access) {
    const bool write = access == FileAccess::ReadWrite;
    if ((st.st_mode & 0444) == 0 || (write && (st.st_mode & 0222) == 0)) return EACCES;
    if (::faccessat(dir, name.c_str(), write ? R_OK | W_OK : R_OK, 0) != 0) return errno;
    return 0;
}
int refusedAccess(const std::string& path, const struct stat& st, FileAccess access) {
    return refusedAccess(AT_FDCWD, path, st, access);
}

// Raises the error for a file that is no regular file or may not be used as asked; shown is
// the path the error names.
void checkRegular(const std::string& shown, int dir, const std::string& name, const struct stat& st,
                  FileAccess access) {
    if (S_ISDIR(st.st_mode)) throw systemError(EISDIR, shown);
    if (!S_ISREG(st.st_mode)) throw damagedFile(shown);
    if (const int e = refusedAccess(dir, name, st, access)) throw systemError(e, shown);
}
void checkRegular(const std::string& path, const struct stat& st, FileAccess access) {
    checkRegular(path, AT_FDCWD, path, st, access);
}

} // namespace

bool checkRegularFile(const std::string& path, FileAccess access) {
    struct stat st {};
    // A file to be written is never reached through a link: what it leads to is no file of
    // the folder's own. One to be read may be.
    const bool schreiben = access == FileAccess::ReadWrite;
    if ((schreiben ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st)) != 0) {
        if (errno == ENOENT) return false;
        throw systemError(errno, path);
    }
    if (S_ISLNK(st.st_mode)) throw linkInPlace(path);
    checkRegular(path, st, access);
    return true;
}

int openRegularFile(const std::string& path, FileAccess access, bool create) {
    if (!checkRegularFile(path, access) && !create) return -1;
    const bool schreiben = access == FileAccess::ReadWrite || create;
    const int flags = (access == FileAccess::ReadWrite ? O_RDWR : O_RDONLY) |
                      (create ? O_CREAT : 0) | (schreiben ? O_NOFOLLOW : 0) | O_NONBLOCK |
                      O_CLOEXEC;
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        if (errno == ENOENT && !create) return -1;
        if (errno == ELOOP && schreiben) throw linkInPlace(path);
        throw systemError(errno, path);
    }
    // Another file may have taken the name between the look and the open.
    try {
        struct stat st {};
        if (::fstat(fd, &st) != 0) throw systemError(errno, path);
        checkRegular(path, st, access);
    } catch (...) {
        ::close(fd);
        throw;
    }
    return fd;
}

bool nurDateiname(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || b < 32 || b == 127) return false;
    }
    return true;
}

bool readableRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           refusedAccess(path, st, FileAccess::Read) == 0;
}

namespace {

// The first count bytes of the file open at fd (all of a shorter one), which is closed. Read
// straight into the text, made as long as the file is (and one byte more, which tells a file
// that has grown), so that a large file is not copied again each time the text grows.
std::string readFirstBytes(int fd, const std::string& path, std::size_t count) {
    std::string out;
    struct stat st {};
    std::size_t erwartet = 64 * 1024;
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        erwartet = static_cast<std::size_t>(st.st_size) + 1;
    std::size_t gelesen = 0;
    while (gelesen < count) {
        if (out.size() == gelesen) out.resize(std::min(count, std::max(erwartet, 2 * gelesen)));
        const ssize_t r = ::read(fd, out.data() + gelesen, out.size() - gelesen);
        if (r < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            throw systemError(e, path);
        }
        if (r == 0) break;
        gelesen += static_cast<std::size_t>(r);
    }
    ::close(fd);
    out.resize(gelesen);
    return out;
}

// The same for the regular file under the name; nothing when no file stands there.
std::optional<std::string> readFirstBytes(const std::string& path, std::size_t count) {
    const int fd = openRegularFile(path, FileAccess::Read);
    if (fd < 0) return std::nullopt;
    return readFirstBytes(fd, path, count);
}

} // namespace

std::optional<std::string> readSmallFile(const std::string& path, std::size_t limit) {
    // One byte beyond the limit tells a longer file.
    auto out = readFirstBytes(path, limit == std::string::npos ? limit : limit + 1);
    if (out && out->size() > limit) throw damagedFile(path);
    return out;
}

std::optional<std::string> readFileHead(const std::string& path, std::size_t limit) {
    return readFirstBytes(path, limit);
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit) {
    try {
        return readSmallFile(path, limit);
    } catch (const Error&) {
        return std::nullopt;
    }
}

namespace {

// A temporary file written complete, the file it is to replace and the name the caller gave.
struct PreparedFile {
    std::string path, tmp, target;
    int dir = AT_FDCWD; // the folder tmp and target are relative to
};

// Writes a temporary file next to the file at path through fill(fd), complete and flushed;
// returns it with the file it is to replace. An existing file must be a regular one that may
// be read and written.
// Numbers the temporary files of this process, one counter for every kind of content.
std::atomic<unsigned> temporaryCounter{0};

// Removes name relative to the folder dir (AT_FDCWD: a path) where it stands, as removeQuietly.
void removeAt(int dir, const std::string& name) {
    if (dir == AT_FDCWD)
        removeQuietly(name);
    else
        ::unlinkat(dir, name.c_str(), 0);
}

// target is relative to the folder dir (AT_FDCWD: a path); path is what errors name.
template <typename Fill>
PreparedFile prepareFile(int dir, const std::string& path, const std::string& target, Fill fill) {
    struct stat old {};
    const bool exists = ::fstatat(dir, target.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) throw systemError(errno, path);
    if (exists) {
        // A link is neither written through nor replaced: what it leads to, and the link
        // itself, are no file of the program's.
        if (S_ISLNK(old.st_mode)) throw linkInPlace(path);
        checkRegular(path, dir, target, old, FileAccess::ReadWrite);
    }
    const auto slash = target.rfind('/');
    const std::string above =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string tmp = above + "." + base + "." + std::to_string(::getpid()) + "." +
                            std::to_string(temporaryCounter++) + ".tmp";

    const int fd =
        ::openat(dir, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) throw systemError(errno, path);
    auto fail = [&](int e) {
        ::close(fd);
        removeAt(dir, tmp);
        throw systemError(e, path);
    };
    if (exists) {
        // The new file keeps the old one's permissions, and its owner where that is allowed
        // (otherwise it becomes this user's).
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0) fail(errno);
    }
    if (const int e = fill(fd)) fail(e);
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        const int e = errno;
        removeAt(dir, tmp);
        throw systemError(e, path);
    }
    return {path, tmp, target, dir};
}
template <typename Fill> PreparedFile prepareFile(const std::string& path, Fill fill) {
    return prepareFile(AT_FDCWD, path, path, fill);
}

// Makes the names of the folder that holds the file durable: the folder dir, or (AT_FDCWD) the
// one the path names; with dir, path only names the file in errors. A failure raises the system's
// error where orFail is set (a file system that cannot flush a folder, EINVAL, keeps its names as
// it can), and is passed over otherwise.
void flushFolderAt(int dir, const std::string& path, bool orFail) {
    if (dir == AT_FDCWD) {
        orFail ? flushFolderOfOrFail(path) : flushFolderOf(path);
        return;
    }
    if (::fsync(dir) != 0 && orFail && errno != EINVAL) throw systemError(errno, path);
}

// Renames the prepared file over its target and, when asked, flushes the folder, so that a
// crash after the caller has gone on does not bring the old file back.
void commitFile(const PreparedFile& file, bool flushFolder = true) {
    if (::renameat(file.dir, file.tmp.c_str(), file.dir, file.target.c_str()) != 0) {
        const int e = errno;
        removeAt(file.dir, file.tmp);
        throw systemError(e, file.path);
    }
    raiseFileGeneration(file.path);
    if (flushFolder) flushFolderAt(file.dir, file.path, false);
}

// Writes all bytes to fd; 0 or the errno of the failure.
int writeAll(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t w = ::write(fd, data + done, size - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(w);
    }
    return 0;
}

} // namespace

void removeQuietly(const std::string& path) {
    ::unlink(path.c_str());
}

void flushFolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // A flush that fails leaves the names as the system keeps them; the caller goes on.
    ::fsync(fd);
    ::close(fd);
}

void flushFolderOfOrFail(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw systemError(errno, dir);
    const int r = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    // A file system that cannot flush a folder (EINVAL) keeps its names as it can.
    if (r != 0 && e != EINVAL) throw systemError(e, dir);
}

void writeFileReplacing(const std::string& path, std::string_view bytes, bool flushFolder) {
    commitFile(prepareFile(path, [&](int fd) { return writeAll(fd, bytes.data(), bytes.size()); }),
               flushFolder);
}

namespace {

// writeFileIfAbsent for target relative to the folder dir (AT_FDCWD: a path); path is what
// errors name.
bool writeIfAbsent(int dir, const std::string& path, const std::string& target,
                   std::string_view bytes) {
    struct stat st {};
    if (::fstatat(dir, target.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return false;
    const PreparedFile file = prepareFile(
        dir, path, target, [&](int fd) { return writeAll(fd, bytes.data(), bytes.size()); });
    if (::renameat2(dir, file.tmp.c_str(), dir, target.c_str(), RENAME_NOREPLACE) != 0) {
        int e = errno;
        // Without renameat2: a second name, which is never made over another, then the first
        // one removed.
        if (e == EINVAL || e == ENOSYS || e == ENOTSUP)
            e = ::linkat(dir, file.tmp.c_str(), dir, target.c_str(), 0) == 0 ? 0 : errno;
        removeAt(dir, file.tmp);
        if (e == EEXIST) return false;
        if (e != 0) throw systemError(e, path);
    }
    raiseFileGeneration(path);
    flushFolderAt(dir, path, true);
    return true;
}

// Copies the rest of the file open at in to fd through a buffer of 1 MiB, so that a file of any
// size takes the same memory; 0 or the errno of the failure.
int copyAll(int in, int fd) {
    std::vector<char> buf(1 << 20);
    for (;;) {
        const ssize_t r = ::read(in, buf.data(), buf.size());
        if (r < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (r == 0) return 0;
        if (const int e = writeAll(fd, buf.data(), static_cast<std::size_t>(r))) return e;
    }
}

// Prepares a copy of the regular file at from as the replacement of target relative to the
// folder dir (AT_FDCWD: a path), written through copyAll.
PreparedFile prepareCopy(const std::string& from, int dir, const std::string& path,
                         const std::string& target) {
    const int in = openRegularFile(from, FileAccess::Read);
    if (in < 0) throw systemError(ENOENT, from);
    try {
        PreparedFile file = prepareFile(dir, path, target, [&](int fd) { return copyAll(in, fd); });
        ::close(in);
        return file;
    } catch (...) {
        ::close(in);
        throw;
    }
}

// Copies the regular file at from over target relative to the folder dir (AT_FDCWD: a path).
void copyReplacing(const std::string& from, int dir, const std::string& path,
                   const std::string& target) {
    commitFile(prepareCopy(from, dir, path, target));
}

} // namespace

bool writeFileIfAbsent(const std::string& path, std::string_view bytes) {
    return writeIfAbsent(AT_FDCWD, path, path, bytes);
}

PreparedReplacement::PreparedReplacement(const std::string& path, std::string_view bytes)
    : dir_(AT_FDCWD) {
    const PreparedFile file =
        prepareFile(path, [&](int fd) { return writeAll(fd, bytes.data(), bytes.size()); });
    path_ = file.path;
    tmp_ = file.tmp;
    target_ = file.target;
}

PreparedReplacement::PreparedReplacement(const OpenFolder& folder, const std::string& name,
                                         std::string_view bytes)
    : dir_(folder.fd()) {
    const PreparedFile file = prepareFile(dir_, folder.path() + name, name, [&](int fd) {
        return writeAll(fd, bytes.data(), bytes.size());
    });
    path_ = file.path;
    tmp_ = file.tmp;
    target_ = file.target;
}

PreparedReplacement::PreparedReplacement(const OpenFolder& folder, const std::string& name,
                                         CopyOf from)
    : dir_(folder.fd()) {
    const PreparedFile file = prepareCopy(from.path, dir_, folder.path() + name, name);
    path_ = file.path;
    tmp_ = file.tmp;
    target_ = file.target;
}

PreparedReplacement::~PreparedReplacement() {
    if (!committed_) removeAt(dir_, tmp_);
}

void PreparedReplacement::commit() {
    committed_ = true;
    commitFile({path_, tmp_, target_, dir_});
}

void copyFileReplacing(const std::string& from, const std::string& to) {
    copyReplacing(from, AT_FDCWD, to, to);
}

namespace {

// The path without the "/" at its end, which would have a link there followed.
std::string withoutSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

OpenFolder::OpenFolder(const std::string& path)
    : fd_(::open(withoutSlash(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)),
      path_(path) {
    if (fd_ >= 0) return;
    if (errno == ELOOP) throw linkInPlace(path);
    throw systemError(errno, path);
}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept : fd_(other.fd_), path_(other.path_) {
    other.fd_ = -1;
}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = other.path_;
    }
    return *this;
}

std::vector<std::string> OpenFolder::names() const {
    std::vector<std::string> out;
    DIR* d = openNames(fd_);
    if (!d) throw systemError(errno, path_);
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..") out.emplace_back(name);
    }
    ::closedir(d);
    return out;
}

void OpenFolder::flush() const {
    flushFolderAt(fd_, path_, true);
}

std::string findFile(const OpenFolder& folder, std::string_view name) {
    const std::string n(name);
    struct stat st {};
    if (n.empty() || ::fstatat(folder.fd(), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return n;
    return matchingName(openNames(folder.fd()), n);
}

std::optional<std::string> readSmallFile(const OpenFolder& folder, const std::string& name,
                                         std::size_t limit) {
    const std::string path = folder.path() + name;
    // A FIFO or device is refused before it is opened, a link is never followed.
    struct stat before {};
    if (::fstatat(folder.fd(), name.c_str(), &before, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw systemError(errno, path);
    }
    if (S_ISLNK(before.st_mode)) throw linkInPlace(path);
    checkRegular(path, folder.fd(), name, before, FileAccess::Read);
    const int fd =
        ::openat(folder.fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return std::nullopt;
    if (fd < 0 && errno == ELOOP) throw linkInPlace(path);
    if (fd < 0) throw systemError(errno, path);
    try {
        struct stat st {};
        if (::fstat(fd, &st) != 0) throw systemError(errno, path);
        // Another file may have taken the name between the look and the open.
        checkRegular(path, folder.fd(), name, st, FileAccess::Read);
    } catch (...) {
        ::close(fd);
        throw;
    }
    // One byte beyond the limit tells a longer file.
    std::string out = readFirstBytes(fd, path, limit == std::string::npos ? limit : limit + 1);
    if (out.size() > limit) throw damagedFile(path);
    return out;
}

void writeFileReplacing(const OpenFolder& folder, const std::string& name, std::string_view bytes) {
    commitFile(prepareFile(folder.fd(), folder.path() + name, name,
                           [&](int fd) { return writeAll(fd, bytes.data(), bytes.size()); }));
}

bool writeFileIfAbsent(const OpenFolder& folder, const std::string& name, std::string_view bytes) {
    return writeIfAbsent(folder.fd(), folder.path() + name, name, bytes);
}

void copyFileReplacing(const std::string& from, const OpenFolder& to, const std::string& name) {
    copyReplacing(from, to.fd(), to.path() + name, name);
}

void removeQuietly(const OpenFolder& folder, const std::string& name) {
    ::unlinkat(folder.fd(), name.c_str(), 0);
}

void removeFile(const OpenFolder& folder, const std::string& name) {
    if (::unlinkat(folder.fd(), name.c_str(), 0) != 0 && errno != ENOENT)
        throw systemError(errno, folder.path() + name);
    folder.flush();
}

bool isWriterTemporaryName(std::string_view name) {
    // ".<name>.<pid>.<n>.tmp", and the journal SQLite keeps beside such a file.
    if (name.ends_with("-journal")) name.remove_suffix(std::string_view("-journal").size());
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(".tmp")) return false;
    name = name.substr(1, name.size() - 5);
    auto lastNumber = [&name]() {
        const auto dot = name.rfind('.');
        if (dot == std::string_view::npos) return false;
        const std::string_view digits = name.substr(dot + 1);
        if (digits.empty() || digits.size() > 10 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        name = name.substr(0, dot);
        return true;
    };
    return lastNumber() && lastNumber() && !name.empty();
}

namespace {

struct Unfinished {
    std::mutex lock;
    // The bars on each file by path, each kind with its message: a replacement's and a
    // rollback's are set and lifted each on its own.
    std::map<std::string, std::map<Bar, std::string>> messages;
};

Unfinished& unfinished() {
    static Unfinished u;
    return u;
}

} // namespace

void markUnfinished(const std::string& path, const std::string& message, Bar bar) {
    Unfinished& u = unfinished();
    const std::lock_guard guard(u.lock);
    u.messages[path][bar] = message;
}

void clearUnfinished(const std::string& folder) {
    Unfinished& u = unfinished();
    const std::lock_guard guard(u.lock);
    for (auto it = u.messages.begin(); it != u.messages.end();) {
        const bool inFolder = it->first.starts_with(folder) &&
                              it->first.find('/', folder.size()) == std::string::npos;
        if (inFolder) it->second.erase(Bar::Replacement);
        it = it->second.empty() ? u.messages.erase(it) : std::next(it);
    }
}

void clearRollbackBar(const std::string& path) {
    Unfinished& u = unfinished();
    const std::lock_guard guard(u.lock);
    const auto it = u.messages.find(path);
    if (it == u.messages.end()) return;
    it->second.erase(Bar::Rollback);
    if (it->second.empty()) u.messages.erase(it);
}

std::optional<std::string> unfinishedMessage(const std::string& path) {
    Unfinished& u = unfinished();
    const std::lock_guard guard(u.lock);
    const auto it = u.messages.find(path);
    if (it == u.messages.end()) return std::nullopt;
    // A rollback owed speaks first: it is dealt with before the replacement's journal is.
    const auto& bars = it->second;
    const auto r = bars.find(Bar::Rollback);
    return r != bars.end() ? r->second : bars.begin()->second;
}

namespace {

struct Generations {
    std::mutex lock;
    std::map<std::string, std::uint64_t> counts; // by generationKey
    // generationKey by the path as asked: the program asks for a few paths very often (every
    // hit a search shows), and folding a path costs more than finding it.
    std::unordered_map<std::string, std::string> keys;
};

Generations& generations() {
    static Generations g;
    return g;
}

// A path as the generations keep it: "//" and "/./" folded, the bare name upper-cased.
std::string generationKey(const std::string& path) {
    std::filesystem::path p = std::filesystem::path(path).lexically_normal();
    std::string name = p.filename().string();
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return (p.parent_path() / name).string();
}

const std::string& keyOf(Generations& g, const std::string& path) {
    auto it = g.keys.find(path);
    if (it == g.keys.end()) it = g.keys.emplace(path, generationKey(path)).first;
    return it->second;
}

} // namespace

std::uint64_t fileGeneration(const std::string& path) {
    Generations& g = generations();
    const std::lock_guard guard(g.lock);
    const auto it = g.counts.find(keyOf(g, path));
    return it == g.counts.end() ? 0 : it->second;
}

void raiseFileGeneration(const std::string& path) {
    Generations& g = generations();
    const std::lock_guard guard(g.lock);
    ++g.counts[keyOf(g, path)];
}

std::uint64_t pairGeneration(const std::string& data, const std::string& index) {
    return fileGeneration(data) + fileGeneration(index);
}

} // namespace velorin::store
