// Small text helpers of the search on borrowed Windows-1252 bytes, free of allocations.
#pragma once

#include <string>
#include <string_view>

namespace velorin::search {

// Upper-cases the bytes of s in place, one byte per character as the store does.
void grossInPlace(std::string& s);

} // namespace velorin::search
