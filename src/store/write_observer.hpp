// The file operations of the data folder's writers, told as they happen to one observer of the
// whole process: the tests record them to build every state a crash of the system can leave.
// The program sets none; then each writer pays one load of a pointer and nothing more.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velorin::store {

class WriteObserver {
  public:
    virtual ~WriteObserver() = default;
    // A file opened for writing under path, made where none stood. file: its descriptor, or
    // another number that stands for it while it is open, by which its writes, cuts and
    // flushes name it.
    virtual void opened(std::intptr_t file, const std::string& path) = 0;
    virtual void written(std::intptr_t file, std::uint64_t offset, std::string_view bytes) = 0;
    virtual void truncated(std::intptr_t file, std::uint64_t size) = 0;
    // What was written to the file is durable.
    virtual void flushed(std::intptr_t file) = 0;
    // The names of the folder are durable.
    virtual void folderFlushed(const std::string& folder) = 0;
    // The file under from is now under to, in place of any file there.
    virtual void renamed(const std::string& from, const std::string& to) = 0;
    virtual void linked(const std::string& from, const std::string& to) = 0;
    virtual void removed(const std::string& path) = 0;
};

namespace detail {
inline WriteObserver* writeObserver = nullptr;
}

// The observer, or none.
inline WriteObserver* writeObserver() {
    return detail::writeObserver;
}
inline void observeWrites(WriteObserver* observer) {
    detail::writeObserver = observer;
}

// Bytes were just written at the position of the descriptor: tells the observer, where one is
// set, with the offset they went to.
void reportWrite(int fd, std::string_view bytes);

} // namespace velorin::store
