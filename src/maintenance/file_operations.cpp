#include "maintenance/file_operations.hpp"

#include "store/files.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace velorin::maintenance {

namespace {

constexpr int kDateiVorhanden = 58; // the run-time error "file already exists"

std::string bareName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

NameTaken::NameTaken(const std::string& name)
    : store::Error(kDateiVorhanden,
                   "Die Datei " + name + " ist bereits vorhanden und wird nicht ersetzt") {}

int PosixFileOperations::create(const std::string& path, unsigned mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) throw NameTaken(bareName(path));
        throw store::systemError(errno, path);
    }
    // The permission bits as asked, whatever the process's mask.
    if (mode != 0 && ::fchmod(fd, static_cast<mode_t>(mode & 07777)) != 0) {
        const int e = errno;
        ::close(fd);
        ::unlink(path.c_str());
        throw store::systemError(e, path);
    }
    return fd;
}

int PosixFileOperations::append(const std::string& path) {
    // Only the file made here, never what a link put in its place leads to.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) throw store::systemError(errno, path);
    return fd;
}

void PosixFileOperations::write(int fd, std::string_view bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            throw store::systemError(errno, path);
        }
        done += static_cast<std::size_t>(w);
    }
}

void PosixFileOperations::flush(int fd, const std::string& path) {
    if (::fsync(fd) != 0) throw store::systemError(errno, path);
}

void PosixFileOperations::close(int fd, const std::string& path) {
    if (::close(fd) != 0 && errno != EINTR) throw store::systemError(errno, path);
}

void PosixFileOperations::flushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw store::systemError(errno, folder);
    const int r = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    // A file system that cannot flush a folder keeps its names as it can.
    if (r != 0 && e != EINVAL && e != ENOTSUP) throw store::systemError(e, folder);
}

void PosixFileOperations::rename(const std::string& from, const std::string& to) {
    // Records read from either name may stand elsewhere afterwards.
    store::raiseFileGeneration(from);
    store::raiseFileGeneration(to);
    if (!linkOnly_) {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return;
        if (errno == EEXIST) throw NameTaken(bareName(to));
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            throw store::systemError(errno, from);
    }
    // Without renameat2: a second name, then the first one removed. Should the removal fail,
    // the second name goes again, so that the rename is either whole or not done.
    link(from, to);
    try {
        remove(from);
    } catch (...) {
        store::removeQuietly(to);
        throw;
    }
}

void PosixFileOperations::replace(const std::string& from, const std::string& to) {
    store::raiseFileGeneration(from);
    store::raiseFileGeneration(to);
    if (::rename(from.c_str(), to.c_str()) != 0) throw store::systemError(errno, from);
}

void PosixFileOperations::link(const std::string& from, const std::string& to) {
    store::raiseFileGeneration(to);
    if (::link(from.c_str(), to.c_str()) == 0) return;
    if (errno == EEXIST) throw NameTaken(bareName(to));
    throw store::systemError(errno, from);
}

void PosixFileOperations::remove(const std::string& path) {
    store::raiseFileGeneration(path);
    if (::unlink(path.c_str()) != 0) throw store::systemError(errno, path);
}

double PosixFileOperations::freeSpace(const std::string& folder) {
    std::error_code ec;
    const auto info = std::filesystem::space(folder, ec);
    return ec ? -1 : static_cast<double>(info.available);
}

FileOperations& systemDateien() {
    static PosixFileOperations dateien;
    return dateien;
}

} // namespace velorin::maintenance
