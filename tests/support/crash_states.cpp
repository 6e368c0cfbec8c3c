#include "support/crash_states.hpp"

#include "app/startup.hpp"
#include "maintenance/file_replacement.hpp"
#include "store/common.hpp"
#include "store/files.hpp"
#include "store/run_lock.hpp"
#include "store/table_binding.hpp"
#include "support/fakes.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>
#include <unordered_map>

namespace velorin::test {

namespace fs = std::filesystem;

namespace {

// The SQLite files: a VFS around the system's, made the default while a recorder lives, that
// tells the store's write observer what SQLite does to its files. The system's VFS flushes a
// folder (after the first flush of a journal it made, and where a delete asks for it) through
// its "openDirectory" call: for as long, that call is one that tells the observer too.
struct Huelle {
    sqlite3_vfs vfs{};
    sqlite3_io_methods methoden{};
    sqlite3_vfs* system = nullptr;
    sqlite3_syscall_ptr ordnerOeffnen = nullptr;
    // While the system deletes a file: whether it flushed the folder after it.
    bool imLoeschen = false;
    bool ordnerGesichert = false;
};

Huelle huelle;

// Each file of the VFS: the method table and then the system's file.
sqlite3_file* innen(sqlite3_file* f) {
    return f + 1;
}

std::intptr_t kennung(sqlite3_file* f) {
    return reinterpret_cast<std::intptr_t>(f);
}

std::string ordnerVon(const char* pfad) {
    return fs::path(pfad).parent_path().string();
}

// A method of the system's file, called on the file inside ours.
template <auto Methode, typename... Args> int weiter(sqlite3_file* f, Args... args) {
    return (innen(f)->pMethods->*Methode)(innen(f), args...);
}

int dateiSchreiben(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    const int rc = weiter<&sqlite3_io_methods::xWrite>(f, p, n, at);
    if (store::WriteObserver* o = store::writeObserver(); o && rc == SQLITE_OK)
        o->written(kennung(f), static_cast<std::uint64_t>(at),
                   std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(n)));
    return rc;
}
int dateiKuerzen(sqlite3_file* f, sqlite3_int64 size) {
    const int rc = weiter<&sqlite3_io_methods::xTruncate>(f, size);
    if (store::WriteObserver* o = store::writeObserver(); o && rc == SQLITE_OK)
        o->truncated(kennung(f), static_cast<std::uint64_t>(size));
    return rc;
}
int dateiSichern(sqlite3_file* f, int flags) {
    const int rc = weiter<&sqlite3_io_methods::xSync>(f, flags);
    if (store::WriteObserver* o = store::writeObserver(); o && rc == SQLITE_OK)
        o->flushed(kennung(f));
    return rc;
}

int oeffnen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out);

int loeschen(sqlite3_vfs*, const char* name, int dirSync) {
    huelle.imLoeschen = true;
    huelle.ordnerGesichert = false;
    const int rc = huelle.system->xDelete(huelle.system, name, dirSync);
    huelle.imLoeschen = false;
    if (store::WriteObserver* o = store::writeObserver(); o && rc == SQLITE_OK) {
        o->removed(name);
        if (huelle.ordnerGesichert) o->folderFlushed(ordnerVon(name));
    }
    return rc;
}

// The system's "openDirectory": it opens the folder of the file named to flush it.
int ordnerZumSichern(const char* pfad, int* fd) {
    using Aufruf = int (*)(const char*, int*);
    const int rc = reinterpret_cast<Aufruf>(huelle.ordnerOeffnen)(pfad, fd);
    if (rc != SQLITE_OK) return rc;
    if (huelle.imLoeschen) {
        huelle.ordnerGesichert = true;
    } else if (store::WriteObserver* o = store::writeObserver()) {
        o->folderFlushed(ordnerVon(pfad));
    }
    return rc;
}

void vfsEinsetzen() {
    if (!huelle.system) {
        huelle.system = sqlite3_vfs_find(nullptr);
        huelle.vfs = *huelle.system;
        huelle.vfs.pNext = nullptr;
        huelle.vfs.zName = "velorin-aufnahme";
        huelle.vfs.szOsFile = static_cast<int>(sizeof(sqlite3_file)) + huelle.system->szOsFile;
        huelle.vfs.xOpen = oeffnen;
        huelle.vfs.xDelete = loeschen;
        // Version 1: no shared memory, no memory-mapped reads; the files are written through
        // the methods above.
        huelle.methoden.iVersion = 1;
        using M = sqlite3_io_methods;
        huelle.methoden.xClose = weiter<&M::xClose>;
        huelle.methoden.xRead = weiter<&M::xRead, void*, int, sqlite3_int64>;
        huelle.methoden.xWrite = dateiSchreiben;
        huelle.methoden.xTruncate = dateiKuerzen;
        huelle.methoden.xSync = dateiSichern;
        huelle.methoden.xFileSize = weiter<&M::xFileSize, sqlite3_int64*>;
        huelle.methoden.xLock = weiter<&M::xLock, int>;
        huelle.methoden.xUnlock = weiter<&M::xUnlock, int>;
        huelle.methoden.xCheckReservedLock = weiter<&M::xCheckReservedLock, int*>;
        huelle.methoden.xFileControl = weiter<&M::xFileControl, int, void*>;
        huelle.methoden.xSectorSize = weiter<&M::xSectorSize>;
        huelle.methoden.xDeviceCharacteristics = weiter<&M::xDeviceCharacteristics>;
    }
    huelle.ordnerOeffnen = huelle.system->xGetSystemCall(huelle.system, "openDirectory");
    if (!huelle.ordnerOeffnen) throw std::runtime_error("SQLite without openDirectory");
    huelle.system->xSetSystemCall(huelle.system, "openDirectory",
                                  reinterpret_cast<sqlite3_syscall_ptr>(ordnerZumSichern));
    sqlite3_vfs_register(&huelle.vfs, 1);
}

// A connection opened meanwhile keeps the VFS, which then only passes its calls on.
void vfsEntfernen() {
    huelle.system->xSetSystemCall(huelle.system, "openDirectory", nullptr);
    sqlite3_vfs_register(huelle.system, 1);
    sqlite3_vfs_unregister(&huelle.vfs);
}

int oeffnen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    f->pMethods = nullptr;
    const int rc = huelle.system->xOpen(huelle.system, name, innen(f), flags, out);
    if (rc != SQLITE_OK || !innen(f)->pMethods) return rc;
    f->pMethods = &huelle.methoden;
    if (store::WriteObserver* o = store::writeObserver();
        o && name && (flags & SQLITE_OPEN_READWRITE))
        o->opened(kennung(f), name);
    return rc;
}

// A file written without a flush: the states are looked at, never crashed.
void ungesichertSchreiben(const std::string& pfad, const std::string& bytes) {
    std::ofstream out(pfad, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + pfad);
}

bool gesperrt(const std::string& name) {
    return name == maintenance::kLockName || name == store::kLaufSperreName;
}

// Two hashes of the bytes, to tell states apart without keeping them.
std::string fingerabdruck(std::string_view bytes) {
    std::uint64_t fnv = 1469598103934665603ull;
    for (const char c : bytes) {
        fnv ^= static_cast<unsigned char>(c);
        fnv *= 1099511628211ull;
    }
    const std::uint64_t h = std::hash<std::string_view>{}(bytes);
    return std::string(reinterpret_cast<const char*>(&fnv), 8) +
           std::string(reinterpret_cast<const char*>(&h), 8) + std::to_string(bytes.size());
}

using Op = CrashRecorder::Op;

bool namensaenderung(Op::Kind k) {
    return k == Op::Create || k == Op::Rename || k == Op::Link || k == Op::Remove;
}

void umbenennen(std::map<std::string, int>& namen, const Op& op) {
    switch (op.kind) {
    case Op::Create:
        namen[op.name] = op.file;
        break;
    case Op::Rename:
    case Op::Link: {
        const auto it = namen.find(op.name);
        if (it == namen.end()) break;
        const int datei = it->second;
        if (op.kind == Op::Rename) namen.erase(it);
        namen[op.to] = datei;
        break;
    }
    case Op::Remove:
        namen.erase(op.name);
        break;
    default:
        break;
    }
}

void anwenden(std::string& bytes, const Op& op, std::size_t laenge) {
    if (op.kind == Op::Truncate) {
        bytes.resize(static_cast<std::size_t>(op.at));
        return;
    }
    const auto at = static_cast<std::size_t>(op.at);
    if (bytes.size() < at + laenge) bytes.resize(at + laenge);
    bytes.replace(at, laenge, op.bytes, 0, laenge);
}

// The bytes of each file after its first so many writes and cuts, with a last write cut
// half-way or not, made once each.
class Inhalte {
  public:
    Inhalte(const CrashRecorder& r, std::vector<std::string> anfang,
            std::vector<std::vector<std::size_t>> schritte)
        : ops(r.ops()), schritte(std::move(schritte)) {
        for (auto& b : anfang)
            ganz.push_back({std::make_shared<const std::string>(std::move(b))});
    }

    struct Inhalt {
        std::shared_ptr<const std::string> bytes;
        std::string abdruck;
    };

    const Inhalt& von(int datei, std::size_t n, bool halb) {
        const auto schluessel = std::make_tuple(datei, n, halb);
        if (const auto it = fertig.find(schluessel); it != fertig.end()) return it->second;
        auto& reihe = ganz[static_cast<std::size_t>(datei)];
        const auto& liste = schritte[static_cast<std::size_t>(datei)];
        while (reihe.size() <= n) {
            std::string b = *reihe.back();
            const Op& op = ops[liste[reihe.size() - 1]];
            anwenden(b, op, op.bytes.size());
            reihe.push_back(std::make_shared<const std::string>(std::move(b)));
        }
        std::shared_ptr<const std::string> bytes = reihe[n];
        if (halb) {
            std::string b = *bytes;
            const Op& op = ops[liste[n]];
            anwenden(b, op, op.bytes.size() / 2);
            bytes = std::make_shared<const std::string>(std::move(b));
        }
        return fertig.emplace(schluessel, Inhalt{bytes, fingerabdruck(*bytes)}).first->second;
    }

  private:
    const std::vector<Op>& ops;
    std::vector<std::vector<std::size_t>> schritte; // the writes and cuts of each file
    std::vector<std::vector<std::shared_ptr<const std::string>>> ganz;
    std::map<std::tuple<int, std::size_t, bool>, Inhalt> fertig;
};

// The rows of a table file, as one text.
std::string zeilen(const std::string& pfad, const store::TableSchema& schema) {
    if (!fs::exists(pfad)) return "fehlt";
    try {
        SQLite::Database db(pfad, SQLite::OPEN_READONLY);
        SQLite::Statement s(db, std::string("SELECT * FROM \"") + schema.table + "\" ORDER BY id");
        std::string text;
        while (s.executeStep()) {
            for (int i = 0; i < s.getColumnCount(); ++i) {
                const SQLite::Column c = s.getColumn(i);
                text += c.isNull() ? std::string("NULL") : "'" + c.getString() + "'";
                text += i + 1 < s.getColumnCount() ? "|" : "\n";
            }
        }
        return text;
    } catch (const std::exception& e) {
        return std::string("unlesbar: ") + e.what();
    }
}

// The value of a unit in a folder, as one text.
std::string wert(const std::string& ordner, const CrashUnit& u) {
    std::string text;
    for (const std::string& name : u.files) {
        const auto bytes = store::readWholeFile(ordner + name, std::string::npos);
        text += name + (bytes ? "=" + *bytes : " fehlt") + "\n";
    }
    for (const auto& [name, schema] : u.tables)
        text += name + ":\n" + zeilen(ordner + name, *schema);
    return text;
}

// The files of a folder that belong to no unit, SQLite's journals apart.
Folder rest(const Folder& ordner, const std::vector<CrashUnit>& units) {
    Folder r = ordner;
    for (const CrashUnit& u : units) {
        for (const std::string& name : u.files)
            r.erase(name);
        for (const auto& tabelle : u.tables)
            r.erase(tabelle.first);
    }
    std::erase_if(r, [](const auto& d) { return d.first.ends_with("-journal"); });
    return r;
}

std::string namen(const Folder& ordner) {
    std::string text;
    for (const auto& [name, bytes] : ordner)
        text += (text.empty() ? "" : ", ") + name + " (" + std::to_string(bytes.size()) + ")";
    return text.empty() ? "nichts" : text;
}

} // namespace

Folder readFolder(const std::string& folder) {
    Folder files;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || gesperrt(name)) continue;
        files[name] = store::readWholeFile(e.path().string(), std::string::npos).value_or("");
    }
    return files;
}

CrashRecorder::CrashRecorder(const std::string& folder)
    : folder_(fs::canonical(folder).string()), before_(readFolder(folder)) {
    for (const auto& entry : before_)
        names_[entry.first] = files_++;
    vfsEinsetzen();
    store::observeWrites(this);
}

CrashRecorder::~CrashRecorder() {
    stop();
}

void CrashRecorder::stop() {
    if (!recording_) return;
    recording_ = false;
    store::observeWrites(nullptr);
    vfsEntfernen();
}

std::string CrashRecorder::inFolder(const std::string& path) {
    const fs::path p(path);
    const std::string parent = p.parent_path().string();
    auto it = canonical_.find(parent);
    if (it == canonical_.end()) {
        std::error_code ec;
        const fs::path c = fs::weakly_canonical(parent.empty() ? "." : parent, ec);
        it = canonical_.emplace(parent, ec ? parent : c.string()).first;
    }
    return it->second == folder_ ? p.filename().string() : std::string();
}

int CrashRecorder::fileOf(std::intptr_t handle) const {
    const auto it = handles_.find(handle);
    return it == handles_.end() ? -1 : it->second;
}

void CrashRecorder::opened(std::intptr_t file, const std::string& path) {
    const std::string name = inFolder(path);
    if (name.empty()) {
        handles_[file] = -1;
        return;
    }
    if (const auto it = names_.find(name); it != names_.end()) {
        handles_[file] = it->second;
        return;
    }
    const int neu = files_++;
    names_[name] = neu;
    handles_[file] = neu;
    ops_.push_back({Op::Create, neu, name});
}

void CrashRecorder::written(std::intptr_t file, std::uint64_t offset, std::string_view bytes) {
    if (const int f = fileOf(file); f >= 0)
        ops_.push_back({Op::Write, f, "", "", offset, std::string(bytes)});
}

void CrashRecorder::truncated(std::intptr_t file, std::uint64_t size) {
    if (const int f = fileOf(file); f >= 0) ops_.push_back({Op::Truncate, f, "", "", size});
}

void CrashRecorder::flushed(std::intptr_t file) {
    if (const int f = fileOf(file); f >= 0) ops_.push_back({Op::Flush, f});
}

void CrashRecorder::folderFlushed(const std::string& folder) {
    std::error_code ec;
    const fs::path c = fs::weakly_canonical(folder, ec);
    std::string s = c.string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    if (!ec && s == folder_) ops_.push_back({Op::FolderFlush});
}

void CrashRecorder::renamed(const std::string& from, const std::string& to) {
    const std::string von = inFolder(from), nach = inFolder(to);
    if (von.empty() || !names_.contains(von)) return;
    if (nach.empty()) return removed(from);
    ops_.push_back({Op::Rename, -1, von, nach});
    umbenennen(names_, ops_.back());
}

void CrashRecorder::linked(const std::string& from, const std::string& to) {
    const std::string von = inFolder(from), nach = inFolder(to);
    if (von.empty() || nach.empty() || !names_.contains(von)) return;
    ops_.push_back({Op::Link, -1, von, nach});
    umbenennen(names_, ops_.back());
}

void CrashRecorder::removed(const std::string& path) {
    const std::string name = inFolder(path);
    if (name.empty() || !names_.contains(name)) return;
    ops_.push_back({Op::Remove, -1, name});
    umbenennen(names_, ops_.back());
}

std::string CrashRecorder::describe(const Op& op) {
    switch (op.kind) {
    case Op::Create:
        return "anlegen " + op.name;
    case Op::Write:
        return "schreiben Datei " + std::to_string(op.file) + " ab " + std::to_string(op.at) +
               " (" + std::to_string(op.bytes.size()) + " Bytes)";
    case Op::Truncate:
        return "kürzen Datei " + std::to_string(op.file) + " auf " + std::to_string(op.at);
    case Op::Flush:
        return "sichern Datei " + std::to_string(op.file);
    case Op::FolderFlush:
        return "Ordner sichern";
    case Op::Rename:
        return "umbenennen " + op.name + " in " + op.to;
    case Op::Link:
        return "verknüpfen " + op.name + " als " + op.to;
    case Op::Remove:
        return "entfernen " + op.name;
    }
    return "";
}

Folder CrashRecorder::replayed() const {
    std::map<std::string, int> namen;
    std::vector<std::string> inhalt;
    for (const auto& [name, bytes] : before_) {
        namen[name] = static_cast<int>(inhalt.size());
        inhalt.push_back(bytes);
    }
    inhalt.resize(static_cast<std::size_t>(files_));
    for (const Op& op : ops_) {
        if (op.kind == Op::Write || op.kind == Op::Truncate)
            anwenden(inhalt[static_cast<std::size_t>(op.file)], op, op.bytes.size());
        umbenennen(namen, op);
    }
    Folder files;
    for (const auto& [name, datei] : namen)
        files[name] = inhalt[static_cast<std::size_t>(datei)];
    return files;
}

std::vector<CrashState> crashStates(const CrashRecorder& recording) {
    const std::vector<Op>& ops = recording.ops();
    // The files as the recording numbers them: those of the folder first, in name order.
    std::map<std::string, int> anfangsnamen;
    std::vector<std::string> anfang;
    for (const auto& [name, bytes] : recording.before()) {
        anfangsnamen[name] = static_cast<int>(anfang.size());
        anfang.push_back(bytes);
    }
    std::size_t dateien = anfang.size();
    for (const Op& op : ops)
        if (op.kind == Op::Create)
            dateien = std::max(dateien, static_cast<std::size_t>(op.file) + 1);
    anfang.resize(dateien);
    std::vector<std::vector<std::size_t>> schritte(dateien);
    std::vector<std::map<std::string, int>> namenNach{anfangsnamen}; // after m name changes
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const Op& op = ops[i];
        if (op.kind == Op::Write || op.kind == Op::Truncate)
            schritte[static_cast<std::size_t>(op.file)].push_back(i);
        if (namensaenderung(op.kind)) {
            namenNach.push_back(namenNach.back());
            umbenennen(namenNach.back(), op);
        }
    }
    Inhalte inhalte(recording, std::move(anfang), schritte);

    std::vector<CrashState> states;
    std::unordered_map<std::string, std::size_t> gesehen; // the states by their bytes
    std::vector<std::size_t> getan(dateien, 0), sicher(dateien, 0);
    std::size_t namenGetan = 0, namenSicher = 0;
    for (std::size_t k = 0; k <= ops.size(); ++k) {
        if (k > 0) {
            const Op& op = ops[k - 1];
            const auto f = static_cast<std::size_t>(op.file);
            if (op.kind == Op::Write || op.kind == Op::Truncate) ++getan[f];
            if (op.kind == Op::Flush) sicher[f] = getan[f];
            if (op.kind == Op::FolderFlush) namenSicher = namenGetan;
            if (namensaenderung(op.kind)) ++namenGetan;
        }
        const std::string wo = k == 0 ? std::string("vor dem ersten Vorgang")
                                      : "nach Vorgang " + std::to_string(k) + " von " +
                                            std::to_string(ops.size()) + " (" +
                                            CrashRecorder::describe(ops[k - 1]) + ")";
        for (std::size_t m = namenSicher; m <= namenGetan; ++m) {
            const auto& namen = namenNach[m];
            // The files the names show, and what each may hold: n of its writes and cuts, the
            // next write perhaps half.
            std::vector<int> sichtbar;
            for (const auto& [name, datei] : namen)
                if (std::find(sichtbar.begin(), sichtbar.end(), datei) == sichtbar.end())
                    sichtbar.push_back(datei);
            std::vector<std::vector<std::pair<std::size_t, bool>>> wahl;
            for (const int datei : sichtbar) {
                const auto d = static_cast<std::size_t>(datei);
                auto& w = wahl.emplace_back();
                for (std::size_t n = sicher[d]; n <= getan[d]; ++n) {
                    w.emplace_back(n, false);
                    if (n == getan[d]) continue;
                    const Op& naechster = ops[schritte[d][n]];
                    if (naechster.kind == Op::Write && naechster.bytes.size() >= 2)
                        w.emplace_back(n, true);
                }
            }
            std::vector<std::size_t> zaehler(sichtbar.size(), 0);
            for (;;) {
                std::string schluessel;
                CrashState s;
                s.how = wo + "; " + std::to_string(m) + " von " + std::to_string(namenGetan) +
                        " Namensänderungen erhalten";
                std::map<int, int> ersterName;
                for (const auto& [name, datei] : namen) {
                    const std::size_t i = static_cast<std::size_t>(
                        std::find(sichtbar.begin(), sichtbar.end(), datei) - sichtbar.begin());
                    const auto [n, halb] = wahl[i][zaehler[i]];
                    const auto& inhalt = inhalte.von(datei, n, halb);
                    const auto [it, neu] =
                        ersterName.emplace(datei, static_cast<int>(s.files.size()));
                    s.files.push_back({name, inhalt.bytes, neu ? -1 : it->second});
                    schluessel += name + '\0' + inhalt.abdruck + '\0' +
                                  std::to_string(s.files.back().link) + '\0';
                    const auto d = static_cast<std::size_t>(datei);
                    if (neu && (n < getan[d] || halb))
                        s.how += "; " + name + ": " + std::to_string(n) + " von " +
                                 std::to_string(getan[d]) + " Schreibvorgängen" +
                                 (halb ? ", der nächste zur Hälfte" : "");
                }
                const auto [bekannt, neu] = gesehen.emplace(schluessel, states.size());
                if (neu) states.push_back(std::move(s));
                states[bekannt->second].end = states[bekannt->second].end || k == ops.size();
                // The next combination.
                std::size_t i = 0;
                while (i < zaehler.size() && ++zaehler[i] == wahl[i].size())
                    zaehler[i++] = 0;
                if (i == zaehler.size()) break;
            }
        }
    }
    return states;
}

void materialise(const CrashState& state, const std::string& folder) {
    for (const CrashState::File& f : state.files) {
        const std::string pfad = folder + f.name;
        if (f.link >= 0) {
            const std::string erster = folder + state.files[static_cast<std::size_t>(f.link)].name;
            if (::link(erster.c_str(), pfad.c_str()) != 0)
                throw std::runtime_error("link failed: " + pfad);
            continue;
        }
        ungesichertSchreiben(pfad, *f.bytes);
    }
}

CrashCheck checkCrashStates(const CrashRecorder& recording, const Folder& after,
                            const std::vector<CrashUnit>& units) {
    TempDir basis;
    auto werte = [&units](const std::string& ordner) {
        std::vector<std::string> w;
        for (const CrashUnit& u : units)
            w.push_back(wert(ordner, u));
        return w;
    };
    auto ausbreiten = [&basis](const Folder& files, const std::string& name) {
        const std::string ordner = basis.file(name) + "/";
        fs::create_directory(ordner);
        for (const auto& [n, bytes] : files)
            ungesichertSchreiben(ordner + n, bytes);
        return ordner;
    };
    const std::vector<std::string> alt = werte(ausbreiten(recording.before(), "alt"));
    const std::vector<std::string> neu = werte(ausbreiten(after, "neu"));
    const Folder altRest = rest(recording.before(), units), neuRest = rest(after, units);

    CrashCheck check;
    const std::vector<CrashState> states = crashStates(recording);
    check.states = states.size();
    const std::string ordner = basis.file("z") + "/";
    for (const CrashState& state : states) {
        fs::remove_all(ordner);
        fs::create_directory(ordner);
        materialise(state, ordner);
        const Folder vorher = readFolder(ordner);
        DiensteMitCommon start;
        {
            app::absturzResteBeheben(ordner, start.common);
            store::TableFileLog log;
            for (const CrashUnit& u : units) {
                for (const auto& [name, schema] : u.tables) {
                    if (!fs::exists(ordner + name)) continue;
                    store::TableBinding tabelle(start.common, log);
                    tabelle.open(ordner + name, *schema, store::TableBinding::Sharing::Shared);
                }
            }
        }
        store::clearUnfinished(ordner);
        std::vector<std::string> befunde;
        const std::vector<std::string> jetzt = werte(ordner);
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (jetzt[i] == alt[i] || jetzt[i] == neu[i]) continue;
            std::string dateien;
            for (const std::string& name : units[i].files)
                dateien += (dateien.empty() ? "" : ", ") + name;
            for (const auto& tabelle : units[i].tables)
                dateien += (dateien.empty() ? "" : ", ") + tabelle.first;
            befunde.push_back("{" + dateien + "} weder alt noch neu");
        }
        for (std::size_t i = 0; i < units.size() && state.end; ++i) {
            if (jetzt[i] == alt[i] && alt[i] != neu[i]) {
                check.undone.push_back(state.how);
                break;
            }
        }
        const Folder r = rest(readFolder(ordner), units);
        if (r != altRest && r != neuRest) befunde.push_back("übrige Dateien: " + namen(r));
        const std::vector<std::string> hinweise = start.services.texts();
        const bool nichtsZuTun = vorher == recording.before() || vorher == after;
        if (hinweise.size() > (nichtsZuTun ? 0u : 1u)) {
            std::string text;
            for (const std::string& h : hinweise)
                text += " \"" + h + "\"";
            befunde.push_back(std::to_string(hinweise.size()) + " Hinweise:" + text);
        }
        if (befunde.empty()) continue;
        std::string zeile = state.how + ":";
        for (const std::string& b : befunde)
            zeile += " " + b + ";";
        check.findings.push_back(zeile);
    }
    return check;
}

} // namespace velorin::test
