#include "store/record_rollback.hpp"

#include "store/database.hpp"
#include "store/error.hpp"
#include "store/files.hpp"
#include "store/write_observer.hpp"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <tuple>
#include <unistd.h>

namespace velorin::store {

namespace {

constexpr std::string_view kKopf = "VELORIN-RCK 1\n";

// FNV-1a over the bytes: a file cut short or changed fails it.
std::uint64_t pruefsumme(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

void zahlAnhaengen(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void textAnhaengen(std::string& out, std::string_view text) {
    zahlAnhaengen(out, text.size());
    out += text;
}

void schnappschussAnhaengen(std::string& out, const RandomAccessFile::Snapshot& s) {
    zahlAnhaengen(out, static_cast<std::uint64_t>(s.record));
    zahlAnhaengen(out, s.size);
    textAnhaengen(out, s.count);
    textAnhaengen(out, s.bytes);
}

struct Leser {
    std::string_view rest;
    bool gut = true;
    std::uint64_t zahl() {
        if (rest.size() < 8) {
            gut = false;
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<std::uint64_t>(
                     static_cast<unsigned char>(rest[static_cast<std::size_t>(i)]))
                 << (8 * i);
        rest.remove_prefix(8);
        return v;
    }
    std::string text() {
        const std::uint64_t n = zahl();
        if (!gut || n > rest.size()) {
            gut = false;
            return {};
        }
        std::string t(rest.substr(0, static_cast<std::size_t>(n)));
        rest.remove_prefix(static_cast<std::size_t>(n));
        return t;
    }
    RandomAccessFile::Snapshot schnappschuss() {
        RandomAccessFile::Snapshot s;
        s.record = static_cast<long>(zahl());
        s.size = zahl();
        s.count = text();
        s.bytes = text();
        return s;
    }
};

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
    std::string out(kKopf);
    textAnhaengen(out, r.dataName);
    textAnhaengen(out, r.indexName);
    schnappschussAnhaengen(out, r.data);
    schnappschussAnhaengen(out, r.index);
    zahlAnhaengen(out, pruefsumme(out));
    return out;
}

std::optional<SaveRollback> decodeSaveRollback(std::string_view bytes) {
    if (!bytes.starts_with(kKopf) || bytes.size() < kKopf.size() + 8) return std::nullopt;
    const std::string_view inhalt = bytes.substr(0, bytes.size() - 8);
    Leser summe{bytes.substr(bytes.size() - 8)};
    if (summe.zahl() != pruefsumme(inhalt)) return std::nullopt;
    Leser l{inhalt.substr(kKopf.size())};
    SaveRollback r;
    r.dataName = l.text();
    r.indexName = l.text();
    r.data = l.schnappschuss();
    r.index = l.schnappschuss();
    // Only bare names of the folder: the file never points anywhere else.
    if (!l.gut || !l.rest.empty() || !nurDateiname(r.dataName) || !nurDateiname(r.indexName) ||
        r.data.record < 1 || r.index.record < 1)
        return std::nullopt;
    return r;
}

void writeSaveRollback(const std::string& folder, const SaveRollback& r) {
    const std::string bytes = encodeSaveRollback(r);
    const std::string ziel = pfad(folder);
    const int fd = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw systemError(errno, ziel);
    if (WriteObserver* o = writeObserver()) {
        o->opened(fd, ziel);
        o->truncated(fd, 0);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) {
            const int e = errno;
            ::close(fd);
            throw systemError(e, ziel);
        }
        done += static_cast<std::size_t>(w);
    }
    reportWrite(fd, bytes);
    const int r2 = ::fsync(fd);
    const int e = errno;
    if (r2 == 0) {
        if (WriteObserver* o = writeObserver()) o->flushed(fd);
    }
    ::close(fd);
    if (r2 != 0 && e != EINVAL) throw systemError(e, ziel);
    flushFolderOf(ziel);
}

void removeSaveRollback(const std::string& folder) {
    const std::string ziel = pfad(folder);
    if (::unlink(ziel.c_str()) == 0) {
        if (WriteObserver* o = writeObserver()) o->removed(ziel);
    } else if (errno != ENOENT) {
        throw systemError(errno, ziel);
    }
    flushFolderOf(ziel);
}

bool saveRollbackLeft(const std::string& folder) {
    return ::access(pfad(folder).c_str(), F_OK) == 0;
}

std::optional<std::string> recoverSaveRollback(const std::string& folder) {
    std::optional<std::string> bytes;
    try {
        bytes = readSmallFile(pfad(folder), 1 << 20);
    } catch (const Error&) {
        bytes.reset();
    }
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
        const std::string text =
            "Eine unterbrochene Speicherung von Datensatz " + nr + " in " + r->dataName +
            " konnte nicht zurückgenommen werden (" + e.what() + "). Die Datei " +
            kSaveRollbackName +
            " bleibt für den nächsten Start; bis dahin wird in diese Datenbank nicht gespeichert.";
        markUnfinished(findFile(folder, r->dataName), text);
        markUnfinished(findFile(folder, r->indexName), text);
        return text;
    }
    return "Eine unterbrochene Speicherung wurde zurückgenommen: " + r->dataName + " und " +
           r->indexName + " stehen wieder wie vor der Speicherung von Datensatz " + nr + ".";
}

} // namespace velorin::store
