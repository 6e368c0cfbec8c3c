#include "store/record_rollback.hpp"

#include "store/database.hpp"
#include "store/error.hpp"
#include "store/files.hpp"
#include "store/note_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velorin::store {

namespace {

using Snapshot = RandomAccessFile::Snapshot;

constexpr std::string_view kKopf = "VELORIN-RCK 2";
// The heads of this file in every format; one of another format cannot be checked against its
// pair.
constexpr std::string_view kKopfStamm = "VELORIN-RCK ";
// The unit a disk keeps whole (a sector): a write a crash tears leaves each sector of the file
// as it was or as written, in any order; a larger page of the system is written back as
// sectors of its own.
constexpr std::uint64_t kSektor = 512;

std::string pfad(const std::string& folder) {
    return folder + kSaveRollbackName;
}

std::string nameVon(const std::string& pfad) {
    return pfad.substr(pfad.rfind('/') + 1);
}

// Whether the names are a data file and its index file as the program pairs them for a save:
// those of every kind in every set, in any case.
bool istPaar(std::string_view daten, std::string_view index) {
    static const std::vector<std::pair<std::string, std::string>> paare = [] {
        std::vector<std::pair<std::string, std::string>> v;
        for (const std::int16_t tcm : {0, 1})
            for (const std::int16_t nut : {0, 1})
                for (const std::int16_t familie : {0, 1}) {
                    Database db;
                    db.TCM_OPTION = tcm;
                    db.NUT_OPTION = nut;
                    db.DB_FAMILIE = familie;
                    db.DATEINAMEN_SETZEN();
                    for (int dbArt = kDrogen; dbArt <= kKrankheiten; ++dbArt)
                        v.emplace_back(toUpper(db.datenDateiName(dbArt)),
                                       toUpper(db.indexDateiName(dbArt)));
                }
        return v;
    }();
    return std::find(paare.begin(), paare.end(), std::pair{toUpper(daten), toUpper(index)}) !=
           paare.end();
}

// The count the bytes of record 1 hold (0 for a file shorter than them).
int zahlIn(std::string_view zahl) {
    if (zahl.size() < 2) return 0;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(
        static_cast<unsigned char>(zahl[0]) | (static_cast<unsigned char>(zahl[1]) << 8)));
}

bool zahlImBereich(std::string_view zahl) {
    return zahlIn(zahl) >= 0 && zahlIn(zahl) <= MAX_SATZ_NR;
}

// Whether a file's size before the save holds the records its count counts and no more: the
// last of them begun, none after it (a count of 0 or 1 counts none; the file holds at most the
// count's record then). Every writer of the pairs leaves them so, and a save keeps them so.
bool groesseZaehlt(const Snapshot& vorher, std::uint64_t laenge) {
    const auto saetze = static_cast<std::uint64_t>(std::max(zahlIn(vorher.count), 1));
    return vorher.size <= saetze * laenge && (saetze == 1 || vorher.size > (saetze - 1) * laenge);
}

// One file of a rollback within its records' layout (see saveRollbackFits).
bool teilPasst(const Snapshot& vorher, const Snapshot& nachher, std::uint64_t laenge) {
    const auto satz = static_cast<std::uint64_t>(vorher.record);
    if (nachher.record != vorher.record || vorher.size > (MAX_SATZ_NR + 1) * laenge) return false;
    const std::uint64_t ab = (satz - 1) * laenge;
    const std::uint64_t alteBytes = vorher.size > ab ? std::min(laenge, vorher.size - ab) : 0;
    return vorher.count.size() == std::min<std::uint64_t>(vorher.size, 2) &&
           vorher.bytes.size() == alteBytes && zahlImBereich(vorher.count) &&
           nachher.size == std::max(vorher.size, satz * laenge) && nachher.count.size() == 2 &&
           zahlImBereich(nachher.count) && nachher.bytes.size() == laenge;
}

// Whether bytes of a file from offset ab on, as far as the file holds them now, are in every
// part within one sector of the file either those before the save (zero where the file ended
// before) or those it wrote.
bool sektorweise(std::string_view jetzt, std::string_view alt, std::string_view neu,
                 std::uint64_t ab) {
    if (jetzt.size() > neu.size()) return false;
    for (std::size_t i = 0; i < jetzt.size();) {
        const auto ende = static_cast<std::size_t>(
            std::min<std::uint64_t>(jetzt.size(), i + kSektor - (ab + i) % kSektor));
        bool altHier = true;
        for (std::size_t j = i; j < ende && altHier; ++j)
            altHier = jetzt[j] == (j < alt.size() ? alt[j] : '\0');
        if (!altHier && jetzt.substr(i, ende - i) != neu.substr(i, ende - i)) return false;
        i = ende;
    }
    return true;
}

// Whether a file holds what its part of the rollback was made for: a size from the one before
// the save to the one after it, and count and slot as before, as after, or torn between.
bool haelt(const Snapshot& jetzt, const Snapshot& vorher, const Snapshot& nachher,
           std::uint64_t laenge) {
    return jetzt.size >= vorher.size && jetzt.size <= nachher.size &&
           sektorweise(jetzt.count, vorher.count, nachher.count, 0) &&
           sektorweise(jetzt.bytes, vorher.bytes, nachher.bytes,
                       static_cast<std::uint64_t>(vorher.record - 1) * laenge);
}

// The pair put back as it was, both files flushed, where both hold what the rollback was made
// for; false, with nothing written, where one does not (or is gone). Raises store::Error.
bool zuruecklegen(const std::string& folder, const SaveRollback& r) {
    const struct {
        const std::string& name;
        const Snapshot& vorher;
        const Snapshot& nachher;
        std::size_t laenge;
    } teile[] = {{r.dataName, r.data, r.dataAfter, SATZ_LAENGE},
                 {r.indexName, r.index, r.indexAfter, INDEX_SATZ_LAENGE}};
    std::vector<RandomAccessFile> dateien;
    for (const auto& t : teile) {
        const std::string datei = findFile(folder, t.name);
        if (::access(datei.c_str(), F_OK) != 0) return false;
        RandomAccessFile f(datei, t.laenge, RandomAccessFile::Mode::ReadWrite);
        if (!haelt(f.snapshot(t.vorher.record), t.vorher, t.nachher, t.laenge)) return false;
        dateien.push_back(std::move(f));
    }
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        dateien[i].restore(teile[i].vorher);
        dateien[i].flush();
    }
    return true;
}

// Rollback files of this run whose pair was put back but which could not be removed, by folder:
// harmless, so no writer waits for them.
struct Zurueckgelegt {
    std::mutex lock;
    std::map<std::string, std::string> noten; // the file's bytes by folder
};

Zurueckgelegt& zurueckgelegt() {
    static Zurueckgelegt z;
    return z;
}

void vergessen(const std::string& folder) {
    Zurueckgelegt& z = zurueckgelegt();
    const std::lock_guard guard(z.lock);
    z.noten.erase(folder);
}

bool schonZurueckgelegt(const std::string& folder, const std::string& bytes) {
    Zurueckgelegt& z = zurueckgelegt();
    const std::lock_guard guard(z.lock);
    const auto it = z.noten.find(folder);
    return it != z.noten.end() && it->second == bytes;
}

// How the folder's rollback file was dealt with.
struct Ausgang {
    bool offen = false; // it stays owed: writers of the pairs wait for the next start
    std::optional<std::string> meldung;
};

// The database a file names, for a notice: by its data file where that is a plain name.
std::string datenbankGenannt(std::string_view daten) {
    const bool schlicht =
        daten.size() <= 64 && nurDateiname(daten) &&
        std::all_of(daten.begin(), daten.end(), [](char c) { return c > ' ' && c < 0x7F; });
    return schlicht ? std::string(daten) : std::string("eine unbekannte Datenbank");
}

constexpr std::string_view kNichtsGespeichert =
    "bis dahin wird in diese Datenbank nicht gespeichert, und ihre Dateien werden nicht "
    "umgestellt.";

constexpr std::string_view kAusserhalb =
    " nennt Dateien, Größen, Datensatzzahlen oder einen Datensatz außerhalb der Datenbank oder "
    "so, wie keine Speicherung sie hinterlässt, und stammt nicht von einer Speicherung.";

// The file, which is not to be put back, set aside under a name of its own; the notice says
// why (grund, a sentence about the file) and that nothing was changed.
Ausgang beiseitelegen(const std::string& folder, const std::string& grund) {
    const std::string text = std::string("Die Rücknahmedatei ") + kSaveRollbackName + " " + grund +
                             " Es wurde nichts geändert";
    try {
        return {false, text + "; die Datei liegt jetzt unter " + setNoteAside(pfad(folder)) + "."};
    } catch (const Error& e) {
        return {true, text + ". Sie konnte nicht beiseitegelegt werden (" + e.what() +
                          ") und bleibt für den nächsten Start; " +
                          std::string(kNichtsGespeichert)};
    }
}

Ausgang behandeln(const std::string& folder) {
    // What can never be read as the file would refuse every save for good.
    if (const auto warum = noteUnusable(pfad(folder)))
        return beiseitelegen(folder, *warum +
                                         " und kann nicht gelesen werden; welche Datenbank sie "
                                         "betrifft, ist nicht zu erkennen.");
    std::optional<std::string> bytes;
    try {
        bytes = readSmallFile(pfad(folder));
    } catch (const Error& e) {
        return {true, std::string("Die Rücknahmedatei ") + kSaveRollbackName +
                          " kann nicht gelesen werden (" + e.what() +
                          "). Sie bleibt für den nächsten Start; " +
                          std::string(kNichtsGespeichert)};
    }
    if (!bytes) return {};
    const std::optional<SaveRollback> r = decodeSaveRollback(*bytes);
    if (!r) {
        // Whole, but of another format, or not a rollback of this one: it cannot be checked.
        const std::string_view kopf = std::string_view(*bytes).substr(0, bytes->find('\n'));
        NoteReader anders(kopf, *bytes);
        if (kopf.starts_with(kKopfStamm) && anders.ok()) {
            const std::string daten = anders.text();
            return beiseitelegen(folder, "für " + datenbankGenannt(daten) +
                                             (kopf == kKopf ? std::string(kAusserhalb)
                                                            : " stammt von einer anderen "
                                                              "Programmversion und kann nicht "
                                                              "geprüft werden."));
        }
        // Cut short or not ours: it was never complete, so its save wrote nothing.
        try {
            removeSaveRollback(folder);
        } catch (const Error&) {
            // It stays, harmless; the next start tries again, a save writes over it.
        }
        return {};
    }
    if (!saveRollbackFits(*r))
        return beiseitelegen(folder,
                             "für " + datenbankGenannt(r->dataName) + std::string(kAusserhalb));
    const std::string nr = std::to_string(r->data.record);
    try {
        if (!zuruecklegen(folder, *r)) {
            for (const std::string* name : {&r->dataName, &r->indexName})
                clearRollbackBar(findFile(folder, *name));
            return beiseitelegen(folder, "einer unterbrochenen Speicherung von Datensatz " + nr +
                                             " in " + r->dataName + " passt nicht zu " +
                                             r->dataName + " und " + r->indexName +
                                             ": sie stehen dort weder wie vor noch wie nach "
                                             "dieser Speicherung.");
        }
    } catch (const Error& e) {
        const std::string text = "Eine unterbrochene Speicherung von Datensatz " + nr + " in " +
                                 r->dataName + " konnte nicht zurückgenommen werden (" + e.what() +
                                 "). Die Datei " + kSaveRollbackName +
                                 " bleibt; sobald wieder geschrieben werden kann, spätestens "
                                 "beim nächsten Start, wird sie erneut angewandt; " +
                                 std::string(kNichtsGespeichert);
        markUnfinished(findFile(folder, r->dataName), text, Bar::Rollback);
        markUnfinished(findFile(folder, r->indexName), text, Bar::Rollback);
        return {true, text};
    }
    for (const std::string* name : {&r->dataName, &r->indexName})
        clearRollbackBar(findFile(folder, *name));
    std::string text = "Eine unterbrochene Speicherung wurde zurückgenommen: " + r->dataName +
                       " und " + r->indexName +
                       " stehen wieder wie vor der Speicherung von Datensatz " + nr + ".";
    if (const auto fehler = removePutBackRollback(folder))
        text += std::string(" Die Datei ") + kSaveRollbackName + " konnte nicht entfernt werden (" +
                *fehler +
                "); sie bleibt ohne Wirkung, da beide Dateien schon wieder wie vor der "
                "Speicherung stehen.";
    return {false, text};
}

void teilAnhaengen(NoteWriter& out, const Snapshot& s) {
    out.number(s.size).text(s.count).text(s.bytes);
}

Snapshot teilLesen(NoteReader& in, long satz) {
    Snapshot s;
    s.record = satz;
    s.size = in.number();
    s.count = in.text();
    s.bytes = in.text();
    return s;
}

// What a save of count and text into the slot of before leaves in a file of records of the
// given length, as writeCount and writeText write them.
Snapshot nachSpeichern(const Snapshot& before, std::size_t recordLength, std::int16_t count,
                       std::string_view text) {
    if (text.size() > recordLength - 2) throw Error(kBadRecordLength, "Falsche Datensatzlänge");
    Snapshot s;
    s.record = before.record;
    s.size = std::max<std::uint64_t>(before.size,
                                     static_cast<std::uint64_t>(before.record) * recordLength);
    const auto zahl = static_cast<std::uint16_t>(count);
    s.count = {static_cast<char>(zahl & 0xFF), static_cast<char>(zahl >> 8)};
    s.bytes.assign(recordLength, '\0');
    s.bytes[0] = static_cast<char>(text.size() & 0xFF);
    s.bytes[1] = static_cast<char>((text.size() >> 8) & 0xFF);
    s.bytes.replace(2, text.size(), text);
    return s;
}

} // namespace

SaveRollback saveRollbackFor(const RandomAccessFile& data, const RandomAccessFile& index,
                             long satzNr, std::int16_t count, std::string_view text,
                             std::string_view key) {
    SaveRollback r{nameVon(data.path()), nameVon(index.path()), data.snapshot(satzNr),
                   index.snapshot(satzNr)};
    r.dataAfter = nachSpeichern(r.data, SATZ_LAENGE, count, text);
    r.indexAfter = nachSpeichern(r.index, INDEX_SATZ_LAENGE, count, key);
    return r;
}

bool saveRollbackFits(const SaveRollback& r) {
    // A save goes at most one past the last record its index file counts, and writes into both
    // files the larger of that count and its slot.
    const int zahl = zahlIn(r.index.count);
    const int danach = std::max<int>(zahl, static_cast<int>(r.data.record));
    return istPaar(r.dataName, r.indexName) && r.data.record >= 2 &&
           r.data.record <= std::min(std::max(zahl, 1) + 1, MAX_SATZ_NR) &&
           r.index.record == r.data.record && teilPasst(r.data, r.dataAfter, SATZ_LAENGE) &&
           teilPasst(r.index, r.indexAfter, INDEX_SATZ_LAENGE) && zahlIn(r.data.count) == zahl &&
           zahlIn(r.dataAfter.count) == danach && zahlIn(r.indexAfter.count) == danach &&
           groesseZaehlt(r.data, SATZ_LAENGE) && groesseZaehlt(r.index, INDEX_SATZ_LAENGE);
}

std::string encodeSaveRollback(const SaveRollback& r) {
    NoteWriter out(kKopf);
    out.text(r.dataName).text(r.indexName).number(static_cast<std::uint64_t>(r.data.record));
    for (const Snapshot* s : {&r.data, &r.dataAfter, &r.index, &r.indexAfter})
        teilAnhaengen(out, *s);
    return out.bytes();
}

std::optional<SaveRollback> decodeSaveRollback(std::string_view bytes) {
    NoteReader l(kKopf, bytes);
    SaveRollback r;
    r.dataName = l.text();
    r.indexName = l.text();
    // A slot beyond any record reads as one past the highest: it fails the layout.
    const auto satz = static_cast<long>(
        std::min<std::uint64_t>(l.number(), static_cast<std::uint64_t>(MAX_SATZ_NR) + 1));
    for (Snapshot* s : {&r.data, &r.dataAfter, &r.index, &r.indexAfter})
        *s = teilLesen(l, satz);
    if (!l.complete()) return std::nullopt;
    return r;
}

void writeSaveRollback(const std::string& folder, const SaveRollback& r) {
    // A file put back before stands no longer: this one is owed until its save is over.
    vergessen(folder);
    writeNoteFile(pfad(folder), encodeSaveRollback(r));
}

void removeSaveRollback(const std::string& folder) {
    removeNoteFile(pfad(folder));
}

std::optional<std::string> removePutBackRollback(const std::string& folder) {
    try {
        removeSaveRollback(folder);
        vergessen(folder);
        return std::nullopt;
    } catch (const Error& e) {
        if (const auto bytes = readNoteFile(pfad(folder))) {
            Zurueckgelegt& z = zurueckgelegt();
            const std::lock_guard guard(z.lock);
            z.noten[folder] = *bytes;
        }
        return e.what();
    }
}

bool saveRollbackLeft(const std::string& folder) {
    // A link counts too, though it leads nowhere: it is set aside as no note.
    struct stat st {};
    return ::lstat(pfad(folder).c_str(), &st) == 0;
}

std::optional<std::string> recoverSaveRollback(const std::string& folder) {
    return behandeln(folder).meldung;
}

std::optional<std::string> settleOwedRollback(const std::string& folder, std::string* notice) {
    if (!saveRollbackLeft(folder)) return std::nullopt;
    // Put back in this run, only not removed: it asks for nothing more.
    if (const auto bytes = readNoteFile(pfad(folder));
        bytes && schonZurueckgelegt(folder, *bytes)) {
        removePutBackRollback(folder);
        return std::nullopt;
    }
    Ausgang a = behandeln(folder);
    if (a.offen) return a.meldung;
    if (a.meldung && notice) *notice = *a.meldung;
    return std::nullopt;
}

} // namespace velorin::store
