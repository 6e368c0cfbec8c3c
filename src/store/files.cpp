#include "store/files.hpp"

#include "store/error.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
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

// The spelling under which name stands in dir, or name itself when none does.
std::string resolveComponent(const std::string& dir, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || entryExists(dir + name)) return name;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
    std::vector<std::string> matches;
    while (const dirent* e = ::readdir(d)) {
        if (sameIgnoringAsciiCase(e->d_name, name)) matches.emplace_back(e->d_name);
    }
    ::closedir(d);
    if (matches.empty()) return name;
    return *std::min_element(matches.begin(), matches.end());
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

std::optional<std::string> readWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    for (;;) {
        const ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (r == 0) break;
        out.append(buf, static_cast<std::size_t>(r));
    }
    ::close(fd);
    return out;
}

namespace {

// Writes a temporary file next to path through fill(fd), then renames it over path.
template <typename Fill> void replaceFile(const std::string& path, Fill fill) {
    static std::atomic<unsigned> counter{0};
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string tmp = dir + "." + base + "." + std::to_string(::getpid()) + "." +
                            std::to_string(counter++) + ".tmp";

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) throw systemError(errno, path);
    auto fail = [&](int e) {
        ::close(fd);
        ::unlink(tmp.c_str());
        throw systemError(e, path);
    };
    if (const int e = fill(fd)) fail(e);
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        throw systemError(e, path);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        throw systemError(e, path);
    }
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

void writeFileReplacing(const std::string& path, std::string_view bytes) {
    replaceFile(path, [&](int fd) { return writeAll(fd, bytes.data(), bytes.size()); });
}

void copyFileReplacing(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw systemError(errno, from);
    try {
        replaceFile(to, [&](int fd) {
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
        });
    } catch (...) {
        ::close(in);
        throw;
    }
    ::close(in);
}

} // namespace velorin::store
