// The system's fsync, watched, for the test binary of the cores: a test sees what is flushed
// and can make a flush fail, as a failing disk does.
#pragma once

#include <functional>
#include <string>

namespace velorin::test {

// While set, runs for every fsync of the test binary with the path of what is flushed.
extern std::function<void(const std::string&)> beimFsync;
// While set, an fsync of a path for which it holds fails with EIO.
extern std::function<bool(const std::string&)> fsyncScheitert;

} // namespace velorin::test
