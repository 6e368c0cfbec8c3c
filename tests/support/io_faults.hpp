// The system's fsync and pread, watched, for the test binary of the cores: a test sees what is
// flushed and can make a flush or a read fail, as a failing disk does.
#pragma once

#include <functional>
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

} // namespace velorin::test
