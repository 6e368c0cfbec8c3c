#include "store/write_observer.hpp"

#include <unistd.h>

namespace velorin::store {

void reportWrite(int fd, std::string_view bytes) {
    WriteObserver* o = writeObserver();
    if (!o) return;
    // The position after the write (a file open for appending stands at its end).
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    if (end < 0) return;
    o->written(fd, static_cast<std::uint64_t>(end) - bytes.size(), bytes);
}

} // namespace velorin::store
