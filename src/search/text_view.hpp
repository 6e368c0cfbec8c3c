// Small text helpers of the search on borrowed Windows-1252 bytes, free of allocations.
#pragma once

#include <string>
#include <string_view>

namespace velorin::search {

// The text without the blanks around it (blanks only, as the store trims).
inline std::string_view ohneRandBlanks(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Upper-cases the bytes of s in place, one byte per character as the store does.
void grossInPlace(std::string& s);

} // namespace velorin::search
