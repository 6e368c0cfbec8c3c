#include "support/io_faults.hpp"

#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

namespace velorin::test {

std::function<void(const std::string&)> beimFsync;
std::function<bool(const std::string&)> fsyncScheitert;
std::function<bool(const std::string&, off_t, std::size_t)> preadScheitert;

} // namespace velorin::test

namespace {

std::string pfadVon(int fd) {
    char pfad[4096];
    const ssize_t n =
        ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), pfad, sizeof pfad);
    return n > 0 ? std::string(pfad, static_cast<std::size_t>(n)) : "";
}

} // namespace

// The written files call the system's fsync through here.
extern "C" int fsync(int fd) {
    using velorin::test::beimFsync;
    using velorin::test::fsyncScheitert;
    using Fsync = int (*)(int);
    static const auto echt = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (beimFsync || fsyncScheitert) {
        const std::string p = pfadVon(fd);
        if (beimFsync) beimFsync(p);
        if (fsyncScheitert && fsyncScheitert(p)) {
            errno = EIO;
            return -1;
        }
    }
    return echt(fd);
}

// And the random-access files read through here.
extern "C" ssize_t pread(int fd, void* buf, size_t count, off_t offset) {
    using velorin::test::preadScheitert;
    using Pread = ssize_t (*)(int, void*, size_t, off_t);
    static const auto echt = reinterpret_cast<Pread>(::dlsym(RTLD_NEXT, "pread"));
    if (preadScheitert && preadScheitert(pfadVon(fd), offset, count)) {
        errno = EIO;
        return -1;
    }
    return echt(fd, buf, count, offset);
}
