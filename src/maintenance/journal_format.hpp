// The journal "VELORIN.JNL" of a replacement of several files: its text form and its reading.
//
// The journal holds the renames in order (bare names), the size of each new file and a
// checksum. The renames that follow are each noted in it; a turn-back is marked by a note, and
// the renames undone are noted too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin::maintenance {

inline constexpr const char* kJournalName = "VELORIN.JNL";

// Whether a bare name is a temporary file of a replacement: "VELORIN_<n>_<n>.TMP".
bool isTemporaryName(std::string_view name);
// Whether a replacement may name a file in its journal: a temporary name, or (in any case) a
// library file of a set, a sort work file, a swap work file, a saved file of the conversion,
// an update file, an update-status file or a recipe exchange file.
bool isReplaceableName(std::string_view name);

// The journal of a replacement as its commit writes it, before any note: the first line,
// the renames in order, the size of each new file by its temporary name, the checksum line.
struct JournalRename {
    std::string from, to;
};
std::string journalText(const std::vector<JournalRename>& renames,
                        const std::vector<std::pair<std::string, std::uint64_t>>& sizes);

} // namespace velorin::maintenance
