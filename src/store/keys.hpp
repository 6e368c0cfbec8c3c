// Key codes as the rules and the windows see them: the classic desktop's virtual-key codes.
#pragma once

namespace velorin::store {

inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13; // Enter and keypad Enter
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyMenu = 18; // Alt
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyF1 = 112; // F1 .. F12 are 112 .. 123
inline constexpr int kKeyF12 = 123;
// Keys without a code of their own (punctuation, letters beyond A-Z): never 0, which would
// consume the key.
inline constexpr int kKeyOther = 255;

} // namespace velorin::store
