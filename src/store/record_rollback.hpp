// The rollback file of a record save. Before a save writes a record and its key in place, what
// those writes overwrite (the count and the slot of the data file and of the index file) is kept
// in a small file of the data folder and flushed; the writes are flushed in turn, and only then
// does the file go. A crash, or a second fault while a failed save is turned back, leaves it, and
// the next start puts the pair back as it was before the save: the pair is wholly old or wholly
// new.
#pragma once

#include "store/random_access_file.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velorin::store {

inline constexpr const char* kSaveRollbackName = "VELORIN.RCK";

struct SaveRollback {
    std::string dataName; // bare names of the pair in the folder
    std::string indexName;
    RandomAccessFile::Snapshot data;
    RandomAccessFile::Snapshot index;
};

// The file's bytes, and the rollback they hold: nothing when they are cut short, changed or
// another program's (such a file was never complete, so no write of its save had begun).
std::string encodeSaveRollback(const SaveRollback& rollback);
std::optional<SaveRollback> decodeSaveRollback(std::string_view bytes);

// Writes the rollback file of the folder (ending in "/") and flushes it and the folder. Raises
// store::Error when it cannot; nothing of the save is written then.
void writeSaveRollback(const std::string& folder, const SaveRollback& rollback);
// Removes the file and flushes the folder. Raises store::Error when it cannot.
void removeSaveRollback(const std::string& folder);
// Whether the folder holds a rollback file.
bool saveRollbackLeft(const std::string& folder);
// The rollback the folder's file holds, when it is whole: owed to its pair until the next
// start puts it back, and never to be overwritten by another save.
std::optional<SaveRollback> owedSaveRollback(const std::string& folder);

// At start: a rollback file left by a save puts its pair back and goes. The notice to show, or
// nothing when there was none (or only a file cut short, which goes without a word). A pair
// that cannot be put back keeps the file for the next start, its files refuse saves until
// then, and the notice says so.
std::optional<std::string> recoverSaveRollback(const std::string& folder);

// Before any writer touches a pair of the folder (a save, a job replacing database files): a
// rollback owed is put back now where that can be done, as the start would, and its notice goes
// to *notice. Nothing when the writer may go on; else the message that refuses it, naming the
// database and what the next start will do.
std::optional<std::string> settleOwedRollback(const std::string& folder, std::string* notice);

} // namespace velorin::store
