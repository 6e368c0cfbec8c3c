// The demo's texts: the help texts of the help window and the serial-letter text.
#pragma once

#include <span>
#include <string>

namespace velorin::demodata {

// The help texts of the help window: the program help and the help of the update window,
// plain text in the Western European code page with CR LF, each several printed pages long.
// A paragraph is one line; the window and the text printer wrap it. The lines here are UTF-8.
std::span<const char* const> programmHilfe();
std::span<const char* const> updateHilfe();

// The serial-letter text in Windows-1252 with CR LF: a greeting letter to the practice's
// patients, longer than one printed page at 90 characters to the line.
std::string serienbrief();

} // namespace velorin::demodata
