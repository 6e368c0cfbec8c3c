// Swapping the current database of a kind with its delivered update pair (".UPM"/".UPI") and
// back. A swap exchanges file names only, through a work name, and records itself in the update
// status of the active family.
#pragma once

#include "maintenance/update_status.hpp"
#include "maintenance/update_window_steps.hpp"

#include <cstdint>
#include <string>

namespace velorin::store {
struct Common;
struct Database;
enum class DbSet;
} // namespace velorin::store

namespace velorin::maintenance {

class FileOperations;

// One swap routine: its status flag and its bare file names.
struct Tausch {
    UpdDb flag;
    std::string datei, index;       // the current pair
    std::string updDatei, updIndex; // the delivered pair
    std::string arbeit;             // the work name, "DATVk.XXX"
};

// The routine of kind 1 .. 4 for the active set: DATV1_TAUSCHEN or DATV1_TCM_TAUSCHEN by
// DB_FAMILIE, and so on.
Tausch tauschRoutine(std::int16_t dbArt, const store::Database& db);

// The question after a first swap (flag 0, style 563) or the notice after a swap back (flag 1,
// style 48): TAUSCH_MELD_DROGEN_TCM, TAUSCH_MELD_REZEPT_TCM, TAUSCH_MELD.
struct TauschMeldung {
    std::string text;
    std::int32_t stil;
};
TauschMeldung TAUSCH_MELD(std::int16_t dbArt, store::DbSet set, std::int16_t flag);

// The message for an incomplete delivered pair.
std::string updateFehltMeldung(const Tausch& t);

// The swap of kind 1 .. 4: everything checked before the first rename, the six renames and the
// status the swap leaves without an answer made as one journalled step, then the question; a Yes
// resets the flag, which is written. DB_ART is 0 afterwards, whatever happened.
void TAUSCHEN(std::int16_t dbArt, store::Database& db, UpdateStatus& status, store::Common& common,
              UpdateFensterSchritte& schritte, FileOperations& ops);

} // namespace velorin::maintenance
