// The update status of the active family: which side is active and, for each of its six
// databases, whether a delivered database was swapped in, and whether update records were
// written ("aktualisiert") or appended ("ergänzt"), each with its day. Kept in one line of
// 40 items in "HOM_STAT.UPD", "TCM_STAT.UPD" or "NUT_STAT.UPD".
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store

namespace velorin::maintenance {

class FileReplacement;

// The six databases a delivery can replace or extend, in the order of the status line.
enum UpdDb : int { DB1 = 0, DB1_TCM, DB2, DB2_TCM, DB3, DB4, kUpdDbCount };

struct UpdateStatus {
    // DB_FAMILIE (item 1) is kept in the database state.
    std::array<std::int16_t, kUpdDbCount> TAUSCH{};
    std::array<std::string, kUpdDbCount> TAUSCH_DATUM{};
    std::array<std::int16_t, kUpdDbCount> AKTUAL{};
    std::array<std::string, kUpdDbCount> AKTUAL_DATUM{};
    std::array<std::int16_t, kUpdDbCount> ERGAENZT{};
    std::array<std::string, kUpdDbCount> ERGAENZT_DATUM{};
    std::int16_t SCHALT_MERKER = 0;
};

// The status line as written: 40 items, CR LF.
std::string statusLine(std::int16_t dbFamilie, const UpdateStatus& status);

// Reads the active family's file from its beginning; stops silently at the first bad or
// missing item, leaving the later variables as they were. It never shows a message: a file
// that cannot be read or is no regular file (a FIFO, a device) leaves every variable as it
// was, and the file itself is not touched.
void UPD_STATUS_LESEN(store::Database& db, UpdateStatus& status);

// Writes the whole status to the active family's file, replacing it; a failure is shown by
// the common error exit and leaves the variables unchanged. A file the user made read-only,
// or one that is no regular file, is not replaced.
void UPD_STATUS_SCHREIBEN(const store::Database& db, const UpdateStatus& status,
                          store::Common& common);

// The status as part of a replacement: a new status file takes the place of the active
// family's one, so that it changes in the same step as the files renamed beside it. A status
// file the user made read-only, or one that is no regular file, is refused (store::Error)
// before anything is written.
void statusErsetzen(FileReplacement& ersetzung, const store::Database& db,
                    const UpdateStatus& status);

// Loads the active side from the family's update-status file, or creates the file with the
// side set to 0 when it is missing. A file that stands but cannot be read is not missing: it
// is neither read nor written over, and the status in memory stays.
void UPD_STATUS_LADEN(store::Database& db, UpdateStatus& status, store::Common& common);

} // namespace velorin::maintenance
