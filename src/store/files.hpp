// File-system helpers of the data folder: name lookup, whole-file reading and replacing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velorin::store {

// Resolves a relative name ("DATV1.MED", "VelPhoto/hom.jpg") inside dir, one path component
// at a time: first the exact name, then a name that differs only in case (ASCII letters).
// Among several such names the first in byte order wins. A component found under no spelling
// keeps the spelling given. dir ends in "/"; the result is dir followed by the resolved name.
std::string findFile(const std::string& dir, std::string_view relative);

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// Replaces the file at path with bytes: writes a temporary file in the same folder and
// renames it over the old one, so the old content stays whole until the new one is complete.
// Raises store::Error on failure.
void writeFileReplacing(const std::string& path, std::string_view bytes);

// Copies the file at from over the file at to, through a temporary file in to's folder that
// is renamed once complete. Raises store::Error on failure.
void copyFileReplacing(const std::string& from, const std::string& to);

} // namespace velorin::store
