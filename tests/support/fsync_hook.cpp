/*
 * Places an fsync in front of the C library's for the test binary: it finds the real one once
 * through dlsym, reports the flushed file's path to beimFsync, and can fail the call with EIO
 * before the system sees it.
 */
#include "support/fsync_hook.hpp"

#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

namespace velorin::test {

std::function<void(const std::string&)> beimFsync;
std::function<bool(const std::string&)> fsyncScheitert;

} // namespace velorin::test

// The written files call the system's fsync through here.
extern "C" int fsync(int fd) {
    using velorin::test::beimFsync;
    using velorin::test::fsyncScheitert;
    using Fsync = int (*)(int);
    // RTLD_NEXT finds the next fsync in lookup order, the C library's; the static makes the lookup
    // once.
    static const auto echt = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (beimFsync || fsyncScheitert) {
        // readlink writes no terminating NUL, hence the length n; a failed lookup gives an empty
        // path.
        char pfad[4096];
        const ssize_t n =
            ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), pfad, sizeof pfad);
        const std::string p = n > 0 ? std::string(pfad, static_cast<std::size_t>(n)) : "";
        if (beimFsync) beimFsync(p);
        if (fsyncScheitert && fsyncScheitert(p)) {
            errno = EIO;
            return -1;
        }
    }
    return echt(fd);
}
