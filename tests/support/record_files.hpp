// Database files as the maintenance jobs write them, for tests that craft what a job leaves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velorin::test {

// A file of fixed-length records as the jobs write it front to back: the count (one more than
// the texts), then each text as a record behind its length, filled up with zero bytes; without a
// text it ends after the count.
inline std::string recordFile(std::size_t length, const std::vector<std::string>& texts) {
    std::string b(2, '\0');
    const auto zahl = static_cast<std::uint16_t>(texts.size() + 1);
    b[0] = static_cast<char>(zahl & 0xFF);
    b[1] = static_cast<char>(zahl >> 8);
    if (texts.empty()) return b;
    b.resize(length, '\0');
    for (const auto& t : texts) {
        std::string satz(length, '\0');
        satz[0] = static_cast<char>(t.size() & 0xFF);
        satz[1] = static_cast<char>(t.size() >> 8);
        satz.replace(2, t.size(), t);
        b += satz;
    }
    return b;
}

} // namespace velorin::test
