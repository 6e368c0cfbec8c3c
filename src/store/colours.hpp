// The colours the windows are designed in, as the window system's &HBBGGRR values.
#pragma once

#include <cstdint>

namespace velorin::store {

inline constexpr std::uint32_t kSchwarz = 0x000000;
inline constexpr std::uint32_t kWeiss = 0xFFFFFF;
inline constexpr std::uint32_t kGrau = 0xC0C0C0;
inline constexpr std::uint32_t kHellgrau = 0xE0E0E0;
inline constexpr std::uint32_t kDunkelgrau = 0x808080;
inline constexpr std::uint32_t kDunkelblau = 0x800000;
inline constexpr std::uint32_t kBlau = 0xFF0000;
inline constexpr std::uint32_t kRot = 0x0000FF;
inline constexpr std::uint32_t kCyan = 0xFFFF00;
inline constexpr std::uint32_t kHellgruen = 0xC0FFC0;
inline constexpr std::uint32_t kHellgelb = 0xC0FFFF;

} // namespace velorin::store
