// The rollback file of a record save. Before a save writes a record and its key in place, what
// those writes overwrite (the count and the slot of the data file and of the index file, with
// the files' sizes) is kept in a small file of the data folder together with what the writes
// put there, and flushed; the writes are flushed in turn, and only then does the file go. A
// crash, or a second fault while a failed save is turned back, leaves it, and the next start
// puts the pair back as it was before the save: the pair is wholly old or wholly new.
//
// The file is put back only where it fits the pair as the pair now stands, as a hot journal
// must: each file as long as before the save, as after it or between, and every part of its
// count and slot within one sector of the file (512 bytes, the unit a disk keeps whole)
// holding the bytes before the save or those the save wrote (a write torn part-way leaves some
// of each, in any order). A file that holds anything else was written since (the file is older
// than the pair), and one whose names, slot, counts or sizes lie outside the records' own
// layout or are not those a save leaves was not made by a save, nor is a file that cannot be
// read at all (a folder): such a file is set aside under a name of its own ("VELORIN.RCK.ALT",
// "VELORIN.RCK.ALT2", ...), nothing is written, and a notice says so.
#pragma once

#include "store/random_access_file.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::store {

inline constexpr const char* kSaveRollbackName = "VELORIN.RCK";

// A save's rollback: the pair's bare names and, for each file, the count and the slot as the
// save found them and as it leaves them (the record of every part is the slot).
struct SaveRollback {
    std::string dataName;
    std::string indexName;
    RandomAccessFile::Snapshot data; // before the save
    RandomAccessFile::Snapshot index;
    RandomAccessFile::Snapshot dataAfter = {}; // as the save leaves them
    RandomAccessFile::Snapshot indexAfter = {};
};

// The rollback of a save of count and a record's text (its key in the index file) into the
// slot of both files as they stand.
SaveRollback saveRollbackFor(const RandomAccessFile& data, const RandomAccessFile& index,
                             long satzNr, std::int16_t count, std::string_view text,
                             std::string_view key);

// Whether the rollback lies within its files' own record layout and is one a save could have
// made: the bare names of a data file and its index file as the program pairs them, one slot
// from 2 to MAX_SATZ_NR at most one past the last record the index file counted, counts within
// 0 to MAX_SATZ_NR, the data file's count before the index file's, each file's size before
// holding the records its count counts and no more, the bytes before exactly those the file
// held there (the count's two, the slot's one record, fewer where the file ended), the bytes
// after a whole count and record, the count after in both files the larger of the count before
// and the slot, and the size after the one the save leaves. Only such a rollback is written or
// put back: one that counts otherwise would cut records off, or count records the files lack.
bool saveRollbackFits(const SaveRollback& rollback);

// The file's bytes, and the rollback they hold: nothing when they are cut short, changed or
// not a whole rollback of this format.
std::string encodeSaveRollback(const SaveRollback& rollback);
std::optional<SaveRollback> decodeSaveRollback(std::string_view bytes);

// Writes the rollback file of the folder (ending in "/") and flushes it and the folder. Raises
// store::Error when it cannot; nothing of the save is written then.
void writeSaveRollback(const std::string& folder, const SaveRollback& rollback);
// Removes the file and flushes the folder. Raises store::Error when it cannot.
void removeSaveRollback(const std::string& folder);
// The pair was put back as the folder's rollback file holds it: the file is removed. Where
// that fails, the file stays, harmless now (it holds the bytes the pair holds again), and is
// kept in mind as put back, so that no writer of this run waits for it; the error, or nothing.
std::optional<std::string> removePutBackRollback(const std::string& folder);
// Whether the folder holds a rollback file.
bool saveRollbackLeft(const std::string& folder);

// At start: a rollback file left by a save puts its pair back and goes, or is set aside where
// it does not fit the pair. The notice to show, or nothing when there was none (or only a file
// cut short, which goes without a word). A pair that cannot be put back keeps the file for the
// next start, its files refuse saves until then, and the notice says so.
std::optional<std::string> recoverSaveRollback(const std::string& folder);

// Before any writer touches a pair of the folder (a save, a job replacing database files): a
// rollback owed is dealt with now where that can be done, as the start would, and its notice
// goes to *notice. Nothing when the writer may go on; else the message that refuses it, naming
// the database and what the next start will do.
std::optional<std::string> settleOwedRollback(const std::string& folder, std::string* notice);

} // namespace velorin::store
