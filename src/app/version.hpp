// The program's version and title.
#pragma once

#include <string>

namespace velorin::app {

inline constexpr const char* PROGRAMM_VERSION = "7.0";

// The program title: product name, edition and version, as the main window's caption has it.
inline std::string programmTitel() {
    return std::string("V e l o r i n  professional  ") + PROGRAMM_VERSION;
}

} // namespace velorin::app
