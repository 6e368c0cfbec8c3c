#include "store/record_rollback.hpp"

#include "store/database.hpp"
#include "store/error.hpp"
#include "store/files.hpp"
#include "store/note_file.hpp"

#include <cstdint>
#include <tuple>
#include <unistd.h>

namespace velorin::store {

namespace {

constexpr std::string_view kKopf = "VELORIN-RCK 1";

void schnappschussAnhaengen(NoteWriter& out, const RandomAccessFile::Snapshot& s) {
    out.number(static_cast<std::uint64_t>(s.record)).number(s.size).text(s.count).text(s.bytes);
}

RandomAccessFile::Snapshot schnappschussLesen(NoteReader& in) {
    RandomAccessFile::Snapshot s;
    s.record = static_cast<long>(in.number());
    s.size = in.number();
    s.count = in.text();
    s.bytes = in.text();
    return s;
}

std::string pfad(const std::string& folder) {
    return folder + kSaveRollbackName;
}

// The pair of a rollback put back as it was, both files flushed.
void zuruecklegen(const std::string& folder, const SaveRollback& r) {
    for (const auto& [name, vorher, laenge] :
         {std::tuple{&r.dataName, &r.data, SATZ_LAENGE},
          std::tuple{&r.indexName, &r.index, INDEX_SATZ_LAENGE}}) {
        RandomAccessFile datei(findFile(folder, *name), laenge, RandomAccessFile::Mode::ReadWrite);
        datei.restore(*vorher);
        datei.flush();
    }
}

} // namespace

std::string encodeSaveRollback(const SaveRollback& r) {
    NoteWriter out(kKopf);
    out.text(r.dataName).text(r.indexName);
    schnappschussAnhaengen(out, r.data);
    schnappschussAnhaengen(out, r.index);
    return out.bytes();
}

std::optional<SaveRollback> decodeSaveRollback(std::string_view bytes) {
    NoteReader l(kKopf, bytes);
    SaveRollback r;
    r.dataName = l.text();
    r.indexName = l.text();
    r.data = schnappschussLesen(l);
    r.index = schnappschussLesen(l);
    // Only bare names of the folder: the file never points anywhere else.
    if (!l.complete() || !nurDateiname(r.dataName) || !nurDateiname(r.indexName) ||
        r.data.record < 1 || r.index.record < 1)
        return std::nullopt;
    return r;
}

void writeSaveRollback(const std::string& folder, const SaveRollback& r) {
    writeNoteFile(pfad(folder), encodeSaveRollback(r));
}

void removeSaveRollback(const std::string& folder) {
    removeNoteFile(pfad(folder));
}

bool saveRollbackLeft(const std::string& folder) {
    return ::access(pfad(folder).c_str(), F_OK) == 0;
}

std::optional<SaveRollback> owedSaveRollback(const std::string& folder) {
    const std::optional<std::string> bytes = readNoteFile(pfad(folder));
    if (!bytes) return std::nullopt;
    return decodeSaveRollback(*bytes);
}

std::optional<std::string> recoverSaveRollback(const std::string& folder) {
    const std::optional<std::string> bytes = readNoteFile(pfad(folder));
    if (!bytes) return std::nullopt;
    const std::optional<SaveRollback> r = decodeSaveRollback(*bytes);
    if (!r) {
        // Cut short or not ours: it was never complete, so its save wrote nothing.
        try {
            removeSaveRollback(folder);
        } catch (const Error&) {
            // It stays; the next start tries again.
        }
        return std::nullopt;
    }
    const std::string nr = std::to_string(r->data.record);
    try {
        zuruecklegen(folder, *r);
        removeSaveRollback(folder);
    } catch (const Error& e) {
        const std::string text = "Eine unterbrochene Speicherung von Datensatz " + nr + " in " +
                                 r->dataName + " konnte nicht zurückgenommen werden (" + e.what() +
                                 "). Die Datei " + kSaveRollbackName +
                                 " bleibt für den nächsten Start; bis dahin wird in diese "
                                 "Datenbank nicht gespeichert, und "
                                 "ihre Dateien werden nicht umgestellt.";
        markUnfinished(findFile(folder, r->dataName), text, Bar::Rollback);
        markUnfinished(findFile(folder, r->indexName), text, Bar::Rollback);
        return text;
    }
    for (const std::string* name : {&r->dataName, &r->indexName})
        clearRollbackBar(findFile(folder, *name));
    return "Eine unterbrochene Speicherung wurde zurückgenommen: " + r->dataName + " und " +
           r->indexName + " stehen wieder wie vor der Speicherung von Datensatz " + nr + ".";
}

std::optional<std::string> settleOwedRollback(const std::string& folder, std::string* notice) {
    if (!saveRollbackLeft(folder)) return std::nullopt;
    const std::optional<SaveRollback> owed = owedSaveRollback(folder);
    const std::optional<std::string> meldung = recoverSaveRollback(folder);
    if (!saveRollbackLeft(folder)) {
        if (meldung && notice) *notice = *meldung;
        return std::nullopt;
    }
    if (meldung) return meldung;
    return "Eine unterbrochene Speicherung in " +
           (owed ? owed->dataName : std::string("dieser Datenbank")) +
           " wird beim nächsten Start zurückgenommen. Bis dahin wird in diese Datenbank nicht "
           "gespeichert, und ihre Dateien werden nicht umgestellt.";
}

} // namespace velorin::store
