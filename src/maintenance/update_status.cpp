/*
 * Reads, writes and loads the update-status line of the active family's file, whose name comes
 * from store::statusFileName with the TCM and NUT options and whose path comes from db.pfad.
 * statusLine lays out the items in a fixed order: the family, then the six swap flags with their
 * dates, the six update flags with dates, the six appended flags with dates, the switch marker and
 * two empty items. UPD_STATUS_LESEN reads them back in that same order. UPD_STATUS_LADEN chooses
 * between reading an existing file and writing a fresh one with family 0, while statusErsetzen
 * hands the line to a FileReplacement instead of writing it directly.
 */
#include "maintenance/update_status.hpp"

#include "maintenance/file_replacement.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/print_form.hpp"

#include <optional>

namespace velorin::maintenance {

namespace {

std::string statusPath(const store::Database& db) {
    return db.pfad(store::statusFileName(db.TCM_OPTION, db.NUT_OPTION));
}

} // namespace

std::string statusLine(std::int16_t dbFamilie, const UpdateStatus& s) {
    store::ItemLineWriter w;
    w.integer(dbFamilie);
    for (int i = 0; i < kUpdDbCount; ++i)
        w.integer(s.TAUSCH[i]).text(s.TAUSCH_DATUM[i]);
    for (int i = 0; i < kUpdDbCount; ++i)
        w.integer(s.AKTUAL[i]).text(s.AKTUAL_DATUM[i]);
    for (int i = 0; i < kUpdDbCount; ++i)
        w.integer(s.ERGAENZT[i]).text(s.ERGAENZT_DATUM[i]);
    // The item count is 1 family + 3 groups × 6 × (flag, date) + 1 marker + 2 empty = 40.
    w.integer(s.SCHALT_MERKER).empty(2);
    return w.line();
}

void UPD_STATUS_LESEN(store::Database& db, UpdateStatus& s) {
    // The items are read from the beginning of the file, as far as a status line can reach.
    // A file that cannot be read leaves every variable as it was, without a word; the
    // writers refuse to replace it, so it keeps what it holds.
    std::optional<std::string> content;
    try {
        content = store::readFileHead(statusPath(db));
    } catch (const store::Error&) {
        return;
    }
    if (!content) return;
    store::ItemReader r(*content);
    // The family goes straight into the database state; if it cannot be read, nothing in s
    // changes.
    if (!r.readInt16(db.DB_FAMILIE)) return;
    auto group = [&r](std::array<std::int16_t, kUpdDbCount>& flags,
                      std::array<std::string, kUpdDbCount>& dates) {
        for (int i = 0; i < kUpdDbCount; ++i) {
            if (!r.readInt16(flags[i]) || !r.readText(dates[i])) return false;
        }
        return true;
    };
    // Reading stops at the first item that fails, and items already read keep their new values, so
    // a truncated file leaves the status partly updated.
    if (!group(s.TAUSCH, s.TAUSCH_DATUM) || !group(s.AKTUAL, s.AKTUAL_DATUM) ||
        !group(s.ERGAENZT, s.ERGAENZT_DATUM))
        return;
    r.readInt16(s.SCHALT_MERKER);
}

void UPD_STATUS_SCHREIBEN(const store::Database& db, const UpdateStatus& s, store::Common& common) {
    try {
        store::writeFileReplacing(statusPath(db), statusLine(db.DB_FAMILIE, s));
    } catch (const store::Error& e) {
        common.FEHLER_MELDUNG(e);
    }
}

void statusErsetzen(FileReplacement& ersetzung, const store::Database& db,
                    const UpdateStatus& status) {
    const std::string name = store::statusFileName(db.TCM_OPTION, db.NUT_OPTION);
    const bool vorhanden = store::checkRegularFile(db.pfad(name), store::FileAccess::ReadWrite);
    NewFile& neu = ersetzung.newFile();
    neu.write(statusLine(db.DB_FAMILIE, status));
    // The old file is dropped only when it stood before, and the rename then moves the new file
    // under the status name; when none stood, only the rename happens.
    if (vorhanden) ersetzung.drop(name);
    ersetzung.rename(neu.name(), name);
}

void UPD_STATUS_LADEN(store::Database& db, UpdateStatus& status, store::Common& common) {
    const std::string path = db.pfad(store::statusFileName(db.TCM_OPTION, db.NUT_OPTION));
    // Only a result of exactly 1 counts as present; any other result writes a fresh status with
    // family 0.
    if (store::DATEI_VORHANDEN(path) == 1) {
        UPD_STATUS_LESEN(db, status);
    } else {
        db.DB_FAMILIE = 0;
        UPD_STATUS_SCHREIBEN(db, status, common);
    }
}

} // namespace velorin::maintenance
