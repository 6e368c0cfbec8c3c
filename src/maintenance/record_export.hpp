// The record export: the records of a delivered update database, asked for one by one, written
// into the separate pair "ZIEL_DAT.MED"/"ZIEL_DAT.IND" of the data folder, which the program
// never reads. Ctrl+X in the convert-and-update window arms it; the next update panel runs it in
// place of the merge.
#pragma once

#include "maintenance/update_window_steps.hpp"

#include <cstdint>
#include <string>

namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store

namespace velorin::maintenance {

class UpdateLines;

inline constexpr const char* kZielDaten = "ZIEL_DAT.MED";
inline constexpr const char* kZielIndex = "ZIEL_DAT.IND";

// PRIV_ROUTINE: the export run over the update data file datUpm (bare name; its index file
// indUpi must exist). Each record with a name is asked for (style 563); a Yes writes it as the
// next target record from record 2 on, record 1 of both files holding its number, and flushes
// both files and their folder before the next question. Cancel, or a Yes after Esc, ends the run
// with the abort flag set. What was written stays. An update pair that a replacement of this run
// left unfinished is not read: the message of its bar, and nothing written. DB_ART is 0
// afterwards. The busy guard is left as it is.
void PRIV_ROUTINE(store::Common& common, store::Database& db, UpdateFensterSchritte& schritte,
                  UpdateLines& lines, const std::string& datUpm, const std::string& indUpi);

} // namespace velorin::maintenance
