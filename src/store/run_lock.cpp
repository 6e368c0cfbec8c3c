#include "store/run_lock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velorin::store {

RunLock::RunLock(const std::string& folder) {
    const std::string path =
        folder + (folder.empty() || folder.back() != '/' ? "/" : "") + kLaufSperreName;
    // Not inherited by the programs the run starts: a backup still running after the end
    // would hold the folder.
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    // A lock file of another user that this one may only read still takes the lock.
    if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EISDIR))
        fd_ = ::open(path.c_str(), O_RDONLY | kFlags);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK || errno == EINTR) state_ = State::Taken;
    ::close(fd_);
    fd_ = -1;
}

RunLock::~RunLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace velorin::store
