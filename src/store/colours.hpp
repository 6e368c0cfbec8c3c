// The colours the windows are designed in, as the window system's &HBBGGRR values. Each colour
// has one name here; a rule that gives a colour a role names it after one of these.
#pragma once

#include <cstdint>

namespace velorin::store {

inline constexpr std::uint32_t kSchwarz = 0x000000;
inline constexpr std::uint32_t kWeiss = 0xFFFFFF;
inline constexpr std::uint32_t kGrau = 0xC0C0C0;       // red, green, blue 192, 192, 192
inline constexpr std::uint32_t kHellgrau = 0xE0E0E0;   // 224, 224, 224
inline constexpr std::uint32_t kDunkelgrau = 0x808080; // 128, 128, 128
inline constexpr std::uint32_t kDunkelblau = 0x800000; // navy: 0, 0, 128
inline constexpr std::uint32_t kMittelblau = 0xC00000; // 0, 0, 192
inline constexpr std::uint32_t kBlau = 0xFF0000;
inline constexpr std::uint32_t kLila = 0x800080; // 128, 0, 128
inline constexpr std::uint32_t kRot = 0x0000FF;
inline constexpr std::uint32_t kGruen = 0x00FF00;
inline constexpr std::uint32_t kDunkelgruen = 0x008000; // 0, 128, 0
inline constexpr std::uint32_t kOliv = 0x008080;        // 128, 128, 0
inline constexpr std::uint32_t kPetrol = 0x808000;      // teal: 0, 128, 128
inline constexpr std::uint32_t kTuerkis = 0xC0C000;     // 0, 192, 192
inline constexpr std::uint32_t kCyan = 0xFFFF00;
inline constexpr std::uint32_t kHellcyan = 0xFFFF80;    // 128, 255, 255
inline constexpr std::uint32_t kBlasscyan = 0xFFFFC0;   // 192, 255, 255
inline constexpr std::uint32_t kHellgruen = 0xC0FFC0;   // 192, 255, 192
inline constexpr std::uint32_t kHellgelb = 0xC0FFFF;    // 255, 255, 192
inline constexpr std::uint32_t kBlassorange = 0xC0E0FF; // 255, 224, 192

} // namespace velorin::store
