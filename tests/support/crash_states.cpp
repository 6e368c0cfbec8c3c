#include "support/crash_states.hpp"

#include "app/startup.hpp"
#include "billing/invoice_booking.hpp"
#include "billing/number_files.hpp"
#include "maintenance/file_replacement.hpp"
#include "maintenance/maintenance_fixture.hpp"
#include "store/common.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"
#include "store/record_rollback.hpp"
#include "store/run_lock.hpp"
#include "store/table_binding.hpp"
#include "support/fakes.hpp"
#include "support/io_faults.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace velorin::test {

namespace fs = std::filesystem;

namespace {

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

// Applies a write's bytes [von, bis) or a cut.
void anwenden(std::string& bytes, const Op& op, std::size_t von, std::size_t bis) {
    if (op.kind == Op::Truncate) {
        bytes.resize(static_cast<std::size_t>(op.at));
        return;
    }
    const auto at = static_cast<std::size_t>(op.at) + von;
    if (bytes.size() < at + (bis - von)) bytes.resize(at + (bis - von));
    bytes.replace(at, bis - von, op.bytes, von, bis - von);
}

void anwenden(std::string& bytes, const Op& op, std::size_t laenge) {
    anwenden(bytes, op, 0, laenge);
}

// The units in which a file's unflushed writes reach the disk: a crash may keep a unit written
// since the file's last flush without the others, a later one without an earlier one. A unit
// reaches the disk as the system held it at some moment, with a prefix of the writes to it. The
// model of pages, and that of sectors.
constexpr std::uint64_t kSeite = 4096;
constexpr std::uint64_t kSektor = 512;
// The cuts of a file count as one unit of their own: a prefix of them survives.
constexpr std::uint64_t kSchnitte = ~std::uint64_t{0};

// A piece of a file's writes and cuts not yet flushed: a cut whole, a write by the units it
// touches.
struct Stueck {
    std::size_t op;        // the operation
    std::size_t von, bis;  // a write's bytes within it
    std::uint64_t einheit; // the unit, or kSchnitte
};

// The pieces of the writes and cuts liste[von .. bis) of a file, in their order, for units of
// the size given.
std::vector<Stueck> stueckeVon(const std::vector<Op>& ops, const std::vector<std::size_t>& liste,
                               std::size_t von, std::size_t bis, std::uint64_t groesse) {
    std::vector<Stueck> s;
    for (std::size_t i = von; i < bis; ++i) {
        const Op& op = ops[liste[i]];
        if (op.kind != Op::Write) {
            s.push_back({liste[i], 0, 0, kSchnitte});
            continue;
        }
        for (std::size_t a = 0; a < op.bytes.size();) {
            const std::uint64_t pos = op.at + a;
            const std::size_t b =
                std::min<std::size_t>(op.bytes.size(), a + (groesse - pos % groesse));
            s.push_back({liste[i], a, b, pos / groesse});
            a = b;
        }
    }
    return s;
}

// The files as the recording numbers them, those of the folder first in name order.
struct Dateien {
    std::map<std::string, int> namen;               // the names before the first operation
    std::vector<std::string> anfang;                // each file's bytes then (none: made later)
    std::vector<std::vector<std::size_t>> schritte; // the writes and cuts of each file

    explicit Dateien(const CrashRecorder& r) {
        for (const auto& [name, bytes] : r.before()) {
            namen[name] = static_cast<int>(anfang.size());
            anfang.push_back(bytes);
        }
        std::size_t zahl = anfang.size();
        for (const Op& op : r.ops())
            if (op.kind == Op::Create) zahl = std::max(zahl, static_cast<std::size_t>(op.file) + 1);
        anfang.resize(zahl);
        schritte.resize(zahl);
        for (std::size_t i = 0; i < r.ops().size(); ++i) {
            const Op& op = r.ops()[i];
            if (op.kind == Op::Write || op.kind == Op::Truncate)
                schritte[static_cast<std::size_t>(op.file)].push_back(i);
        }
    }
};

// How many of each file's writes and cuts are made, and how many flushed, at a crash point.
struct Fortschritt {
    std::vector<std::size_t> getan, sicher;

    explicit Fortschritt(std::size_t dateien) : getan(dateien, 0), sicher(dateien, 0) {}
    void nach(const Op& op) {
        const auto f = static_cast<std::size_t>(op.file);
        if (op.kind == Op::Write || op.kind == Op::Truncate) ++getan[f];
        if (op.kind == Op::Flush) sicher[f] = getan[f];
    }
};

// Where the crash falls: after the first k operations.
std::string wo(const std::vector<Op>& ops, std::size_t k) {
    return k == 0 ? std::string("vor dem ersten Vorgang")
                  : "nach Vorgang " + std::to_string(k) + " von " + std::to_string(ops.size()) +
                        " (" + CrashRecorder::describe(ops[k - 1]) + ")";
}

// What a crash leaves of one file: the first n of its writes and cuts, the next write perhaps
// half; or, where maske is set, the writes and cuts up to its last flush and of the pieces after
// it those marked '1' (of each page a prefix of its pieces).
struct Wahl {
    std::size_t n = 0;
    bool halb = false;
    std::string maske = {};
};

// The bytes of each file as a crash may leave them, its unflushed writes reaching the disk in
// units of the size given, made once each.
class Inhalte {
  public:
    Inhalte(const CrashRecorder& r, Dateien dateien, std::uint64_t groesse)
        : ops(r.ops()), schritte(std::move(dateien.schritte)), groesse(groesse) {
        for (auto& b : dateien.anfang)
            ganz.push_back({std::make_shared<const std::string>(std::move(b))});
    }

    struct Inhalt {
        std::shared_ptr<const std::string> bytes;
        std::string abdruck;
    };

    // The pieces of the file's writes and cuts after the first sicher, up to the first getan.
    const std::vector<Stueck>& stuecke(int datei, std::size_t sicher, std::size_t getan) {
        const auto schluessel = std::make_tuple(datei, sicher, getan);
        if (const auto it = zerlegt.find(schluessel); it != zerlegt.end()) return it->second;
        return zerlegt
            .emplace(schluessel, stueckeVon(ops, schritte[static_cast<std::size_t>(datei)], sicher,
                                            getan, groesse))
            .first->second;
    }

    // The file after its first n writes and cuts, with the next write cut half-way or not.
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

    // The file as a crash leaves it by the choice, its writes after the first sicher (its last
    // flush) up to the first getan not yet durable.
    const Inhalt& von(int datei, const Wahl& w, std::size_t sicher, std::size_t getan) {
        if (w.maske.empty()) return von(datei, w.n, w.halb);
        const auto schluessel = std::make_tuple(datei, sicher, getan, w.maske);
        if (const auto it = teilweise.find(schluessel); it != teilweise.end()) return it->second;
        std::string b = *von(datei, sicher, false).bytes;
        const std::vector<Stueck>& s = stuecke(datei, sicher, getan);
        for (std::size_t i = 0; i < s.size(); ++i)
            if (w.maske[i] == '1') anwenden(b, ops[s[i].op], s[i].von, s[i].bis);
        auto bytes = std::make_shared<const std::string>(std::move(b));
        const std::string abdruck = fingerabdruck(*bytes);
        return teilweise.emplace(schluessel, Inhalt{std::move(bytes), abdruck}).first->second;
    }

  private:
    const std::vector<Op>& ops;
    std::vector<std::vector<std::size_t>> schritte; // the writes and cuts of each file
    std::uint64_t groesse;
    std::vector<std::vector<std::shared_ptr<const std::string>>> ganz;
    std::map<std::tuple<int, std::size_t, bool>, Inhalt> fertig;
    std::map<std::tuple<int, std::size_t, std::size_t>, std::vector<Stueck>> zerlegt;
    std::map<std::tuple<int, std::size_t, std::size_t, std::string>, Inhalt> teilweise;
};

// The bounds of the states a crash point gives. A file whose unflushed pages can stand in at
// most kAlleSeitenstaendeBis ways together takes each of them; one with more, kStichproben of
// them drawn with a fixed seed. The files' choices are combined in every way while that gives
// at most kAlleKombinationenBis states; beyond, the prefixes of all files together (the states
// of a file system that keeps a file's writes in order), each file's choices with the other
// files as flushed or as written, and kZufallsKombinationen combinations drawn with a fixed
// seed.
constexpr std::size_t kAlleSeitenstaendeBis = 64;
constexpr std::size_t kStichproben = 16;
constexpr std::size_t kAlleKombinationenBis = 512;
constexpr std::size_t kZufallsKombinationen = 64;
constexpr std::uint64_t kSaat = 0x5eed'c4a5'4000'0001ull;
// The same for sectors: a file's unflushed sectors every way they can stand together while they
// are at most kAlleSeitenstaendeBis ways, else kSektorStichproben; each other file as flushed
// and as written while the file's ways are at most kBeideStaendeBis, else one of the two by turns.
constexpr std::size_t kSektorStichproben = 8;
constexpr std::size_t kBeideStaendeBis = 16;
constexpr std::uint64_t kSektorSaat = 0x5eed'0512'0000'0001ull;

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

// The names whose bytes differ between two folders.
std::string unterschiede(const Folder& a, const Folder& b) {
    std::set<std::string> alle;
    for (const auto& [n, _] : a)
        alle.insert(n);
    for (const auto& [n, _] : b)
        alle.insert(n);
    std::string text;
    for (const std::string& n : alle) {
        const auto x = a.find(n), y = b.find(n);
        const bool gleich = x != a.end() && y != b.end() && x->second == y->second;
        if (!gleich) text += (text.empty() ? "" : ", ") + n;
    }
    return text;
}

// A fresh folder for the states, in memory where the system offers a file system there (the
// states are looked at, never crashed, and the starts' flushes cost nothing there), removed with
// its content at the end.
class Pruefordner {
  public:
    Pruefordner() {
        std::error_code ec;
        const fs::path speicher = "/dev/shm";
        const fs::path wo = fs::is_directory(speicher, ec) && ::access(speicher.c_str(), W_OK) == 0
                                ? speicher
                                : fs::temp_directory_path();
        std::string muster = (wo / "velorin-crash-XXXXXX").string();
        if (!::mkdtemp(muster.data())) throw std::runtime_error("mkdtemp failed");
        pfad_ = muster + "/";
    }
    ~Pruefordner() {
        std::error_code ec;
        fs::remove_all(pfad_, ec);
    }
    Pruefordner(const Pruefordner&) = delete;
    Pruefordner& operator=(const Pruefordner&) = delete;
    std::string file(const std::string& name) const { return pfad_ + name; }

  private:
    std::string pfad_;
};

// Lifts what a run barred in the folder (ending in "/"): the replacements' bars, and the
// rollbacks' bars of the files named and of those there now.
void barsLoesen(const std::string& ordner, std::vector<std::string> namen) {
    store::clearUnfinished(ordner);
    for (const auto& e : fs::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
    for (const std::string& name : namen)
        store::clearRollbackBar(ordner + name);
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

namespace {

// The path of what a descriptor stands for, as the system gives it; empty where it gives none.
std::string pfadVon(int fd) {
    char pfad[4096];
    const ssize_t n =
        ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), pfad, sizeof pfad);
    return n > 0 ? std::string(pfad, static_cast<std::size_t>(n)) : std::string();
}

// A path given to a call relative to the folder of a descriptor.
std::string pfadIn(int ordner, const char* pfad) {
    if (ordner == AT_FDCWD || pfad[0] == '/') return pfad;
    return pfadVon(ordner) + "/" + pfad;
}

} // namespace

// The operations as they reach the system, from the calls of the test binary. What a descriptor
// stands for comes from the path the system gives it: at once where the call that made it could
// make or cut a file, else at its first write, cut or flush. A flush of the folder's own
// descriptor makes its names durable. Calls of other threads on other files pass; the lock keeps
// them apart from the writer's.
class CrashRecorder::Calls final : public FileCallWatcher {
  public:
    explicit Calls(CrashRecorder& r) : r_(r) { watchFileCalls(this); }
    ~Calls() override { end(); }
    Calls(const Calls&) = delete;
    Calls& operator=(const Calls&) = delete;

    void end() {
        watchFileCalls(nullptr);
        const std::lock_guard lock(m_);
        over_ = true;
    }

    void opened(int fd, int flags) override {
        const std::lock_guard lock(m_);
        if (over_) return;
        const std::string pfad = pfadVon(fd);
        const std::string name = r_.inFolder(pfad);
        const bool stand = r_.names_.contains(name);
        r_.opened(fd, pfad);
        if (stand && (flags & O_TRUNC) != 0) r_.truncated(fd, 0);
    }
    void closed(int fd) override {
        const std::lock_guard lock(m_);
        r_.handles_.erase(fd);
    }
    void written(int fd, const void* p, std::size_t n, std::optional<off_t> at) override {
        const std::lock_guard lock(m_);
        if (over_ || file(fd) < 0) return;
        // A positional write to a file open for appending goes to its end all the same.
        struct stat st {};
        off_t ab = 0;
        if (at && (::fcntl(fd, F_GETFL) & O_APPEND) == 0)
            ab = *at;
        else if (at && ::fstat(fd, &st) == 0)
            ab = st.st_size - static_cast<off_t>(n);
        else if (!at)
            ab = ::lseek(fd, 0, SEEK_CUR) - static_cast<off_t>(n);
        r_.written(fd, static_cast<std::uint64_t>(ab),
                   std::string_view(static_cast<const char*>(p), n));
    }
    void truncated(int fd, off_t size) override {
        const std::lock_guard lock(m_);
        if (!over_ && file(fd) >= 0) r_.truncated(fd, static_cast<std::uint64_t>(size));
    }
    void flushed(int fd) override {
        const std::lock_guard lock(m_);
        if (over_) return;
        const int f = file(fd);
        if (f == kFolder) r_.ops_.push_back({Op::FolderFlush});
        if (f >= 0) r_.flushed(fd);
        if (f == -1 && !r_.made_.empty()) {
            // The folder that holds a folder made: the made one's name is durable now.
            const std::string pfad = pfadVon(fd);
            for (const std::string& gemacht : r_.made_)
                if (fs::path(gemacht).parent_path().string() == pfad) {
                    r_.ops_.push_back({Op::AboveFlush, -1, pfad});
                    break;
                }
        }
    }
    void madeFolder(int dir, const char* path) override {
        const std::lock_guard lock(m_);
        if (over_) return;
        std::error_code ec;
        std::string pfad = fs::weakly_canonical(pfadIn(dir, path), ec).string();
        while (pfad.size() > 1 && pfad.back() == '/')
            pfad.pop_back();
        if (ec || !(pfad == r_.folder_ || r_.folder_.starts_with(pfad + "/"))) return;
        r_.made_.push_back(pfad);
        r_.ops_.push_back({Op::MakeFolder, -1, pfad});
        // Descriptors found elsewhere before are looked at again: one may stand for it now.
        std::erase_if(r_.handles_, [](const auto& h) { return h.second == -1; });
    }
    void renamed(int fromDir, const char* from, int toDir, const char* to) override {
        const std::lock_guard lock(m_);
        if (!over_) r_.renamed(pfadIn(fromDir, from), pfadIn(toDir, to));
    }
    void linked(int fromDir, const char* from, int toDir, const char* to) override {
        const std::lock_guard lock(m_);
        if (!over_) r_.linked(pfadIn(fromDir, from), pfadIn(toDir, to));
    }
    void removed(int dir, const char* path) override {
        const std::lock_guard lock(m_);
        if (!over_) r_.removed(pfadIn(dir, path));
    }

  private:
    static constexpr int kFolder = -2;

    // The file of the folder the descriptor stands for, kFolder for the folder, -1 for another.
    int file(int fd) {
        if (const auto it = r_.handles_.find(fd); it != r_.handles_.end()) return it->second;
        const std::string pfad = pfadVon(fd);
        int f = -1;
        if (pfad == r_.folder_) {
            f = kFolder;
        } else if (const auto n = r_.names_.find(r_.inFolder(pfad)); n != r_.names_.end()) {
            f = n->second;
        }
        r_.handles_[fd] = f;
        return f;
    }

    CrashRecorder& r_;
    std::mutex m_;
    bool over_ = false;
};

namespace {

// The folder as the recorder compares paths: its links resolved as far as it exists, without a
// "/" at its end.
std::string ordnerPfad(const std::string& folder) {
    std::string s = fs::weakly_canonical(folder).string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace

CrashRecorder::CrashRecorder(const std::string& folder)
    : folder_(ordnerPfad(folder)), before_(fs::exists(folder) ? readFolder(folder) : Folder{}) {
    for (const auto& entry : before_)
        names_[entry.first] = files_++;
    calls_ = std::make_unique<Calls>(*this);
}

CrashRecorder::~CrashRecorder() {
    stop();
}

void CrashRecorder::stop() {
    if (!recording_) return;
    recording_ = false;
    calls_->end();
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
    const std::string name = p.filename().string();
    return it->second == folder_ && !gesperrt(name) ? name : std::string();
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
    case Op::MakeFolder:
        return "Ordner anlegen " + fs::path(op.name).filename().string();
    case Op::AboveFlush:
        return "Ordner darüber sichern";
    }
    return "";
}

Folder CrashRecorder::replayed(std::size_t n) const {
    std::map<std::string, int> namen;
    std::vector<std::string> inhalt;
    for (const auto& [name, bytes] : before_) {
        namen[name] = static_cast<int>(inhalt.size());
        inhalt.push_back(bytes);
    }
    inhalt.resize(static_cast<std::size_t>(files_));
    for (std::size_t i = 0; i < n; ++i) {
        const Op& op = ops_[i];
        if (op.kind == Op::Write || op.kind == Op::Truncate)
            anwenden(inhalt[static_cast<std::size_t>(op.file)], op, op.bytes.size());
        umbenennen(namen, op);
    }
    Folder files;
    for (const auto& [name, datei] : namen)
        files[name] = inhalt[static_cast<std::size_t>(datei)];
    return files;
}

namespace {

// Calls f with every combination z of choices z[i] < grenze[i].
void jedeKombination(const std::vector<std::size_t>& grenze,
                     const std::function<void(const std::vector<std::size_t>&)>& f) {
    std::vector<std::size_t> z(grenze.size(), 0);
    for (;;) {
        f(z);
        std::size_t i = 0;
        while (i < z.size() && ++z[i] == grenze[i])
            z[i++] = 0;
        if (i == z.size()) break;
    }
}

// The pieces of each unit, in the units' order.
using Einheiten = std::map<std::uint64_t, std::vector<std::size_t>>;

Einheiten einheitenVon(const std::vector<Stueck>& stuecke) {
    Einheiten e;
    for (std::size_t i = 0; i < stuecke.size(); ++i)
        e[stuecke[i].einheit].push_back(i);
    return e;
}

// The ways the units can stand after a crash, as masks of the pieces: each unit with a prefix of
// its pieces. Every way while they are at most kAlleSeitenstaendeBis; of more, stichproben drawn
// with the seed. With the masks of none and of all the pieces.
std::vector<std::string> einheitenstaende(const Einheiten& einheiten, std::size_t stuecke,
                                          std::size_t stichproben, std::uint64_t saat) {
    std::vector<std::size_t> groessen; // the states of each unit: none to all of its pieces
    std::size_t zahl = 1;
    for (const auto& einheit : einheiten) {
        groessen.push_back(einheit.second.size() + 1);
        zahl = std::min(zahl * groessen.back(), kAlleSeitenstaendeBis + 1);
    }
    std::vector<std::string> masken;
    auto maske = [&](const std::vector<std::size_t>& stand) {
        std::string m(stuecke, '0');
        std::size_t p = 0;
        for (const auto& einheit : einheiten) {
            for (std::size_t j = 0; j < stand[p]; ++j)
                m[einheit.second[j]] = '1';
            ++p;
        }
        masken.push_back(std::move(m));
    };
    if (zahl <= kAlleSeitenstaendeBis) {
        jedeKombination(groessen, maske);
        return masken;
    }
    std::vector<std::size_t> stand(groessen.size(), 0);
    std::mt19937_64 zufall(saat);
    for (std::size_t j = 0; j < stichproben; ++j) {
        for (std::size_t p = 0; p < stand.size(); ++p)
            stand[p] = static_cast<std::size_t>(zufall() % groessen[p]);
        maske(stand);
    }
    return masken;
}

// Whether a mask keeps some of the pieces and not all: none or all the prefixes of the file's
// writes give.
bool teilweise(const std::string& maske) {
    return maske.find('1') != std::string::npos && maske.find('0') != std::string::npos;
}

// The ways the unflushed pages of a file can stand after a crash, as masks of its pieces: each
// page with a prefix of its pieces, but for every page with none or all.
std::vector<std::string> seitenstaende(const std::vector<Stueck>& stuecke, std::uint64_t saat) {
    const Einheiten seiten = einheitenVon(stuecke);
    if (seiten.size() < 2 && stuecke.size() < 2) return {};
    std::vector<std::string> masken = einheitenstaende(seiten, stuecke.size(), kStichproben, saat);
    std::erase_if(masken, [](const std::string& m) { return !teilweise(m); });
    return masken;
}

// The states the model of sectors adds, with the last crash point of each.
std::vector<CrashState> sektorZustaende(const CrashRecorder& recording) {
    const std::vector<Op>& ops = recording.ops();
    Dateien dateien(recording);
    std::map<std::string, int> namen = dateien.namen;
    std::map<std::string, int> namenSicher = namen; // as of the folder's last flush
    const std::size_t zahl = dateien.anfang.size();
    Inhalte inhalte(recording, std::move(dateien), kSektor);
    Fortschritt stand(zahl);
    const std::vector<std::size_t>& getan = stand.getan;
    const std::vector<std::size_t>& sicher = stand.sicher;
    std::vector<CrashState> zustaende;
    // A state of the names given, each file's bytes as inhalt gives them.
    auto zustand = [&](std::size_t k, std::string how, const std::map<std::string, int>& welche,
                       const auto& inhalt) {
        CrashState z;
        z.point = k;
        z.end = k == ops.size();
        z.how = std::move(how);
        std::map<int, int> ersterName;
        for (const auto& [name, datei] : welche) {
            const auto [it, neu] = ersterName.emplace(datei, static_cast<int>(z.files.size()));
            z.files.push_back({name, inhalt(datei), neu ? -1 : it->second});
        }
        zustaende.push_back(std::move(z));
    };
    auto nach = [&](int datei, std::size_t n) { return inhalte.von(datei, n, false).bytes; };
    for (std::size_t k = 0; k <= ops.size(); ++k) {
        if (k > 0) {
            const Op& op = ops[k - 1];
            stand.nach(op);
            if (namensaenderung(op.kind)) umbenennen(namen, op);
            if (op.kind == Op::FolderFlush) namenSicher = namen;
        }
        zustand(k, wo(ops, k) + "; nur Gesichertes erhalten", namenSicher,
                [&](int datei) { return nach(datei, sicher[static_cast<std::size_t>(datei)]); });
        std::vector<int> sichtbar;
        for (const auto& [name, datei] : namen)
            if (std::find(sichtbar.begin(), sichtbar.end(), datei) == sichtbar.end())
                sichtbar.push_back(datei);
        for (const int datei : sichtbar) {
            const auto d = static_cast<std::size_t>(datei);
            const std::vector<Stueck>& stuecke = inhalte.stuecke(datei, sicher[d], getan[d]);
            const Einheiten sektoren = einheitenVon(stuecke);
            if (sektoren.size() < 2) continue;
            const std::vector<std::string> masken = einheitenstaende(
                sektoren, stuecke.size(), kSektorStichproben, kSektorSaat ^ (k << 20) ^ d);
            for (std::size_t w = 0; w < masken.size(); ++w) {
                const std::string& maske = masken[w];
                if (!teilweise(maske)) continue; // as flushed, as written
                const auto& inhalt =
                    inhalte.von(datei, {sicher[d], false, maske}, sicher[d], getan[d]);
                std::string erhalten;
                for (std::size_t i = 0; i < maske.size(); ++i)
                    if (maske[i] == '1')
                        erhalten += (erhalten.empty() ? "" : ",") + std::to_string(i + 1);
                for (const bool geschrieben : {false, true}) {
                    if (masken.size() > kBeideStaendeBis && geschrieben != (w % 2 == 1)) continue;
                    zustand(k,
                            wo(ops, k) + "; von " + std::to_string(stuecke.size()) +
                                " ungesicherten Sektorstücken " + erhalten +
                                " erhalten, die übrigen Dateien " +
                                (geschrieben ? "wie geschrieben" : "wie gesichert"),
                            namen, [&](int andere) {
                                const auto a = static_cast<std::size_t>(andere);
                                return andere == datei
                                           ? inhalt.bytes
                                           : nach(andere, geschrieben ? getan[a] : sicher[a]);
                            });
                }
            }
        }
    }
    return zustaende;
}

} // namespace

std::vector<CrashState> crashStates(const CrashRecorder& recording) {
    const std::vector<Op>& ops = recording.ops();
    Dateien aufgenommen(recording);
    const std::size_t dateien = aufgenommen.anfang.size();
    const std::vector<std::vector<std::size_t>> schritte = aufgenommen.schritte;
    std::vector<std::map<std::string, int>> namenNach{aufgenommen.namen}; // after m name changes
    for (const Op& op : ops) {
        if (namensaenderung(op.kind)) {
            namenNach.push_back(namenNach.back());
            umbenennen(namenNach.back(), op);
        }
    }
    Inhalte inhalte(recording, std::move(aufgenommen), kSeite);

    std::vector<CrashState> states;
    std::unordered_map<std::string, std::size_t> gesehen; // the states by their bytes
    Fortschritt stand(dateien);
    const std::vector<std::size_t>& getan = stand.getan;
    const std::vector<std::size_t>& sicher = stand.sicher;
    std::size_t namenGetan = 0, namenSicher = 0;
    for (std::size_t k = 0; k <= ops.size(); ++k) {
        if (k > 0) {
            const Op& op = ops[k - 1];
            stand.nach(op);
            if (op.kind == Op::FolderFlush) namenSicher = namenGetan;
            if (namensaenderung(op.kind)) ++namenGetan;
        }
        const std::string punkt = wo(ops, k);
        for (std::size_t m = namenSicher; m <= namenGetan; ++m) {
            const auto& namen = namenNach[m];
            // The files the names show, and what each may hold: n of its writes and cuts, the
            // next write perhaps half; or any of its unflushed pieces.
            std::vector<int> sichtbar;
            for (const auto& [name, datei] : namen)
                if (std::find(sichtbar.begin(), sichtbar.end(), datei) == sichtbar.end())
                    sichtbar.push_back(datei);
            std::vector<std::vector<Wahl>> wahl;
            std::vector<std::size_t> praefixe; // each file's prefix choices, the first of its list
            for (const int datei : sichtbar) {
                const auto d = static_cast<std::size_t>(datei);
                auto& w = wahl.emplace_back();
                for (std::size_t n = sicher[d]; n <= getan[d]; ++n) {
                    w.push_back({n, false});
                    if (n == getan[d]) continue;
                    const Op& naechster = ops[schritte[d][n]];
                    if (naechster.kind == Op::Write && naechster.bytes.size() >= 2)
                        w.push_back({n, true});
                }
                praefixe.push_back(w.size());
                for (std::string& maske :
                     seitenstaende(inhalte.stuecke(datei, sicher[d], getan[d]),
                                   kSaat ^ (k * 0x9e3779b97f4a7c15ull) ^ (m << 20) ^ d))
                    w.push_back({sicher[d], false, std::move(maske)});
            }
            // One state for the choice z[i] of each file i.
            auto zustand = [&](const std::vector<std::size_t>& z) {
                std::string schluessel;
                CrashState s;
                s.point = k;
                s.how = punkt + "; " + std::to_string(m) + " von " + std::to_string(namenGetan) +
                        " Namensänderungen erhalten";
                std::map<int, int> ersterName;
                for (const auto& [name, datei] : namen) {
                    const std::size_t i = static_cast<std::size_t>(
                        std::find(sichtbar.begin(), sichtbar.end(), datei) - sichtbar.begin());
                    const auto d = static_cast<std::size_t>(datei);
                    const Wahl& c = wahl[i][z[i]];
                    const auto& inhalt = inhalte.von(datei, c, sicher[d], getan[d]);
                    const auto [it, neu] =
                        ersterName.emplace(datei, static_cast<int>(s.files.size()));
                    s.files.push_back({name, inhalt.bytes, neu ? -1 : it->second});
                    schluessel += name + '\0' + inhalt.abdruck + '\0' +
                                  std::to_string(s.files.back().link) + '\0';
                    if (!neu) continue;
                    if (!c.maske.empty()) {
                        std::string erhalten;
                        for (std::size_t p = 0; p < c.maske.size(); ++p)
                            if (c.maske[p] == '1')
                                erhalten += (erhalten.empty() ? "" : ",") + std::to_string(p + 1);
                        s.how += "; " + name + ": von " + std::to_string(c.maske.size()) +
                                 " ungesicherten Seitenstücken " + erhalten + " erhalten";
                    } else if (c.n < getan[d] || c.halb) {
                        s.how += "; " + name + ": " + std::to_string(c.n) + " von " +
                                 std::to_string(getan[d]) + " Schreibvorgängen" +
                                 (c.halb ? ", der nächste zur Hälfte" : "");
                    }
                }
                const auto [bekannt, neu] = gesehen.emplace(schluessel, states.size());
                if (neu) states.push_back(std::move(s));
                states[bekannt->second].end = states[bekannt->second].end || k == ops.size();
            };
            std::vector<std::size_t> groessen;
            std::size_t kombinationen = 1;
            for (const auto& w : wahl) {
                groessen.push_back(w.size());
                kombinationen = std::min(kombinationen * w.size(), kAlleKombinationenBis + 1);
            }
            if (kombinationen <= kAlleKombinationenBis) {
                jedeKombination(groessen, zustand);
                continue;
            }
            jedeKombination(praefixe, zustand);
            for (std::size_t i = 0; i < wahl.size(); ++i) {
                for (const bool geschrieben : {false, true}) {
                    std::vector<std::size_t> z(wahl.size(), 0);
                    if (geschrieben)
                        for (std::size_t j = 0; j < z.size(); ++j)
                            z[j] = praefixe[j] - 1;
                    for (z[i] = 0; z[i] < wahl[i].size(); ++z[i])
                        zustand(z);
                }
            }
            std::mt19937_64 zufall(kSaat ^ (k << 24) ^ m);
            for (std::size_t r = 0; r < kZufallsKombinationen; ++r) {
                std::vector<std::size_t> z;
                for (const auto& w : wahl)
                    z.push_back(static_cast<std::size_t>(zufall() % w.size()));
                zustand(z);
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

namespace {

// The states in which the folder recorded is lost, with all it holds: a folder made, it or one
// above it, whose name the folder holding it had not yet made durable.
std::vector<CrashState> verloreneOrdner(const CrashRecorder& recording) {
    const std::vector<Op>& ops = recording.ops();
    std::map<std::string, bool> ungesichert; // the folders made, and whether their name may go
    std::vector<CrashState> zustaende;
    for (std::size_t k = 0; k <= ops.size(); ++k) {
        if (k > 0) {
            const Op& op = ops[k - 1];
            if (op.kind == Op::MakeFolder) ungesichert[op.name] = true;
            if (op.kind == Op::AboveFlush)
                for (auto& [ordner, offen] : ungesichert)
                    if (fs::path(ordner).parent_path().string() == op.name) offen = false;
        }
        for (const auto& [ordner, offen] : ungesichert) {
            if (!offen) continue;
            CrashState z;
            z.point = k;
            z.end = k == ops.size();
            z.how = wo(ops, k) + "; der angelegte Ordner " + fs::path(ordner).filename().string() +
                    " verloren";
            zustaende.push_back(std::move(z));
            break;
        }
    }
    return zustaende;
}

} // namespace

std::vector<CrashState> allCrashStates(const CrashRecorder& recording) {
    std::vector<CrashState> alle = crashStates(recording);
    for (CrashState& z : sektorZustaende(recording))
        alle.push_back(std::move(z));
    for (CrashState& z : verloreneOrdner(recording))
        alle.push_back(std::move(z));
    std::vector<CrashState> einmal;
    std::unordered_map<std::string, std::size_t> gesehen;
    for (CrashState& z : alle) {
        std::string k;
        for (const auto& f : z.files)
            k += f.name + '\0' + std::to_string(std::hash<std::string>{}(*f.bytes)) + '\0' +
                 std::to_string(f.bytes->size()) + '\0' + std::to_string(f.link) + '\0';
        const auto [it, neu] = gesehen.emplace(std::move(k), einmal.size());
        if (neu) {
            einmal.push_back(std::move(z));
            continue;
        }
        // Described where the crash falls last.
        CrashState& erster = einmal[it->second];
        if (z.point > erster.point) {
            erster.point = z.point;
            erster.how = std::move(z.how);
        }
        erster.end = erster.end || z.end;
    }
    return einmal;
}

std::vector<std::string> programStart(const std::string& ordner,
                                      const std::vector<CrashUnit>& units) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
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
    barsLoesen(ordner, namen);
    return start.services.texts();
}

CrashCheck checkCrashStates(const CrashRecorder& recording, const Folder& after,
                            const std::vector<CrashUnit>& units,
                            const std::vector<std::size_t>& marks, const NextStart& start,
                            const ExtraCheck& extra) {
    Pruefordner basis;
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
    auto dateien = [&units](std::size_t i) {
        std::string text;
        for (const std::string& name : units[i].files)
            text += (text.empty() ? "" : ", ") + name;
        for (const auto& tabelle : units[i].tables)
            text += (text.empty() ? "" : ", ") + tabelle.first;
        return "{" + text + "}";
    };
    // The folder before the writer and the folder it left, each as the next start leaves it:
    // what an earlier fault left there is dealt with by then.
    CrashCheck check;
    const std::string altOrdner = ausbreiten(recording.before(), "alt");
    const std::string neuOrdner = ausbreiten(after, "neu");
    const std::vector<std::string> roh = werte(altOrdner), geschrieben = werte(neuOrdner);
    const std::size_t hinweiseAlt = start(altOrdner, units).size();
    const std::size_t hinweiseNeu = start(neuOrdner, units).size();
    const std::vector<std::string> alt = werte(altOrdner), neu = werte(neuOrdner);
    const Folder altRest = rest(readFolder(altOrdner), units);
    const Folder neuRest = rest(readFolder(neuOrdner), units);
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (roh[i] != geschrieben[i] && neu[i] != geschrieben[i])
            check.takenBack.push_back(
                dateien(i) + (neu[i] == alt[i] ? " wie vor dem Schreiber" : " weder alt noch neu"));
    }
    // What each finished step left, as the next start leaves it.
    std::vector<std::vector<std::string>> versprochen;
    for (std::size_t m = 0; m < marks.size(); ++m) {
        const std::string ordner =
            ausbreiten(recording.replayed(marks[m]), "schritt" + std::to_string(m));
        start(ordner, units);
        versprochen.push_back(werte(ordner));
    }

    const std::vector<CrashState> states = allCrashStates(recording);
    check.states = states.size();
    const std::string ordner = basis.file("z") + "/";
    for (const CrashState& state : states) {
        fs::remove_all(ordner);
        fs::create_directory(ordner);
        materialise(state, ordner);
        const Folder vorher = readFolder(ordner);
        std::vector<std::string> befunde =
            extra ? extra(vorher, state.end) : std::vector<std::string>{};
        const std::vector<std::string> hinweise = start(ordner, units);
        const std::vector<std::string> jetzt = werte(ordner);
        for (std::size_t i = 0; i < units.size(); ++i) {
            bool ganz = jetzt[i] == alt[i] || jetzt[i] == neu[i];
            for (std::size_t m = 0; m < marks.size() && !ganz; ++m)
                ganz = jetzt[i] == versprochen[m][i];
            if (!ganz) befunde.push_back(dateien(i) + " weder alt noch neu");
        }
        for (std::size_t i = 0; i < units.size() && state.end; ++i) {
            if (jetzt[i] == alt[i] && alt[i] != neu[i]) {
                check.undone.push_back(state.how + ": " + dateien(i) + " alt");
                break;
            }
        }
        // The last step finished before the crash, and what it and every later one left.
        for (std::size_t m = marks.size(); m-- > 0;) {
            if (marks[m] > state.point) continue;
            for (std::size_t i = 0; i < units.size(); ++i) {
                bool gehalten = jetzt[i] == neu[i];
                for (std::size_t l = m; l < marks.size() && !gehalten; ++l)
                    gehalten = jetzt[i] == versprochen[l][i];
                if (!gehalten)
                    check.broken.push_back(state.how + ": " + dateien(i) +
                                           " nicht wie nach Schritt " + std::to_string(m + 1));
            }
            break;
        }
        const Folder r = rest(readFolder(ordner), units);
        if (r != altRest && r != neuRest) befunde.push_back("übrige Dateien: " + namen(r));
        // A start on the folder before the writer or after it says what it says there (nothing
        // where no fault was left); on any other, one notice at most for the writer's work,
        // besides those for what an earlier fault left.
        const std::size_t erlaubt = vorher == recording.before() ? hinweiseAlt
                                    : vorher == after            ? hinweiseNeu
                                                                 : hinweiseAlt + 1;
        if (hinweise.size() > erlaubt) {
            std::string text;
            for (const std::string& h : hinweise)
                text += " \"" + h + "\"";
            befunde.push_back(std::to_string(hinweise.size()) + " Hinweise:" + text);
        }
        // A second start finds nothing left to do (where the first did nothing, it does the
        // same on the same folder).
        const Folder nachErstem = readFolder(ordner);
        if (nachErstem != vorher || !hinweise.empty()) {
            const std::vector<std::string> zweite = start(ordner, units);
            const Folder nachZweitem = readFolder(ordner);
            if (nachZweitem != nachErstem)
                befunde.push_back("der zweite Start ändert " +
                                  unterschiede(nachErstem, nachZweitem));
            for (const std::string& h : zweite)
                befunde.push_back("der zweite Start sagt \"" + h + "\"");
        }
        if (befunde.empty()) continue;
        std::string zeile = state.how + ":";
        for (const std::string& b : befunde)
            zeile += " " + b + ";";
        check.findings.push_back(zeile);
    }
    return check;
}

void liftBars(const std::string& folder) {
    barsLoesen(folder, {});
}

std::string describe(Leftover leftover) {
    switch (leftover) {
    case Leftover::None:
        return "None";
    case Leftover::RollbackOwed:
        return "RollbackOwed";
    case Leftover::RollbackOwedStillFailing:
        return "RollbackOwedStillFailing";
    case Leftover::BookingNote:
        return "BookingNote";
    case Leftover::JournalTurnedBack:
        return "JournalTurnedBack";
    case Leftover::JournalForwards:
        return "JournalForwards";
    }
    return "";
}

namespace {

constexpr const char* kDaten = "DATV1.MED";
constexpr const char* kIndex = "DATV1.IND";

// The pair of DATV1 with two records, where the folder has neither file.
void paarSichern(const std::string& folder) {
    if (fs::exists(folder + kDaten) || fs::exists(folder + kIndex)) return;
    const std::vector<std::string> saetze = {libraryRecord("Kamille"), libraryRecord("Salbei")};
    store::RandomAccessFile d(folder + kDaten, store::SATZ_LAENGE,
                              store::RandomAccessFile::Mode::Create);
    store::RandomAccessFile i(folder + kIndex, store::INDEX_SATZ_LAENGE,
                              store::RandomAccessFile::Mode::Create);
    d.writeCount(3);
    i.writeCount(3);
    for (std::size_t n = 0; n < saetze.size(); ++n) {
        d.writeText(static_cast<long>(n + 2), saetze[n]);
        i.writeText(static_cast<long>(n + 2), keyOf(saetze[n]));
    }
}

// The slot a new record of the pair goes to: after the last its index file counts.
long naechsterSatz(const std::string& folder) {
    const store::RandomAccessFile i(folder + kIndex, store::INDEX_SATZ_LAENGE,
                                    store::RandomAccessFile::Mode::Read);
    const std::int16_t zahl = i.readCount();
    for (const auto& [name, laenge] :
         {std::pair{kDaten, store::SATZ_LAENGE}, std::pair{kIndex, store::INDEX_SATZ_LAENGE}}) {
        if (zahl < 1 || fs::file_size(folder + name) < static_cast<std::uintmax_t>(zahl) * laenge)
            throw std::runtime_error("no pair to leave a fault in: " + folder + name);
    }
    return zahl + 1;
}

// The pair with one record more, as bytes of the data and the index file.
std::pair<std::string, std::string> paarMitSatz(const std::string& folder,
                                                const std::string& name) {
    TempDir entwurf;
    fs::copy_file(folder + kDaten, entwurf.file(kDaten));
    fs::copy_file(folder + kIndex, entwurf.file(kIndex));
    {
        store::RandomAccessFile d(entwurf.file(kDaten), store::SATZ_LAENGE,
                                  store::RandomAccessFile::Mode::ReadWrite);
        store::RandomAccessFile i(entwurf.file(kIndex), store::INDEX_SATZ_LAENGE,
                                  store::RandomAccessFile::Mode::ReadWrite);
        const auto n = static_cast<std::int16_t>(naechsterSatz(entwurf.path()));
        const std::string satz = libraryRecord(name);
        d.writeCount(n);
        d.writeText(n, satz);
        i.writeCount(n);
        i.writeText(n, keyOf(satz));
    }
    return {entwurf.read(kDaten), entwurf.read(kIndex)};
}

// Makes the file read-only (or unreadable) until the object goes or gone() is called.
class Rechte {
  public:
    Rechte(std::string path, fs::perms rechte) : path_(std::move(path)) {
        vorher_ = fs::status(path_).permissions();
        fs::permissions(path_, rechte);
    }
    ~Rechte() { gone(); }
    Rechte(const Rechte&) = delete;
    Rechte& operator=(const Rechte&) = delete;
    void gone() {
        if (!path_.empty()) fs::permissions(path_, vorher_);
        path_.clear();
    }

  private:
    std::string path_;
    fs::perms vorher_{};
};

std::optional<std::string> lesen(const std::string& path) {
    return store::readWholeFile(path, std::string::npos);
}

void erwarten(bool da, const std::string& was) {
    if (!da) throw std::runtime_error("the earlier fault did not leave " + was);
}

// A start whose recovery met a fault; its notices go with it.
void gescheiterterStart(const std::string& folder) {
    DiensteMitCommon start;
    app::absturzResteBeheben(folder, start.common);
}

LeftoverSetup ruecknahme(const std::string& folder, bool bleibt) {
    paarSichern(folder);
    LeftoverSetup setup;
    setup.units = {{{kDaten, kIndex}}};
    setup.whole = {{kDaten, lesen(folder + kDaten)}, {kIndex, lesen(folder + kIndex)}};
    {
        // A new record saved: its rollback file written, the data file's writes made, and the
        // index file's not yet.
        const long n = naechsterSatz(folder);
        store::RandomAccessFile d(folder + kDaten, store::SATZ_LAENGE,
                                  store::RandomAccessFile::Mode::ReadWrite);
        const store::RandomAccessFile i(folder + kIndex, store::INDEX_SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
        const std::string satz = libraryRecord("Geisterdroge");
        const auto zahl = static_cast<std::int16_t>(n);
        store::writeSaveRollback(folder, store::saveRollbackFor(d, i, n, zahl, satz, keyOf(satz)));
        d.writeCount(zahl);
        d.writeText(n, satz);
    }
    // The put-back cannot open the index file.
    auto schreibschutz = std::make_shared<Rechte>(
        folder + kIndex, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    gescheiterterStart(folder);
    erwarten(store::saveRollbackLeft(folder), "VELORIN.RCK");
    if (bleibt) {
        setup.faultGone = [schreibschutz] { schreibschutz->gone(); };
    } else {
        schreibschutz->gone();
    }
    return setup;
}

LeftoverSetup buchungsnotiz(const std::string& folder) {
    const std::string kartei = folder + store::kPatientenDatei;
    DiensteMitCommon vorher;
    vorher.common.DATUM_HEUTE = "30.12.11";
    if (!fs::exists(kartei)) {
        store::TableFileLog log;
        store::TableBinding karte(vorher.common, log);
        if (!karte.open(kartei, store::kKartei, store::TableBinding::Sharing::Exclusive))
            throw std::runtime_error("cannot make " + kartei);
        karte.addNew();
        karte.setValue(store::karteiSpalten::name, "Muster");
        karte.updateRecord();
    }
    if (!fs::exists(folder + billing::kRechNrDatei))
        ungesichertSchreiben(folder + billing::kRechNrDatei, " 124 , 10 \r\n");
    LeftoverSetup setup;
    setup.units = {{{billing::kRechNrDatei}, {{store::kPatientenDatei, &store::kKartei}}}};
    setup.whole = {{billing::kRechNrDatei, lesen(folder + billing::kRechNrDatei)}};
    {
        // Numbered, the card not stored and the number not put back: the note stays.
        billing::Nummern n;
        erwarten(billing::rechnungNummerieren(vorher.common, n, folder + billing::kRechNrDatei, "",
                                              "Muster")
                     .has_value(),
                 "a numbering");
    }
    {
        const Rechte unlesbar(kartei, fs::perms::none);
        gescheiterterStart(folder);
    }
    erwarten(fs::exists(folder + billing::kBuchungsNotiz), billing::kBuchungsNotiz);
    return setup;
}

LeftoverSetup journal(const std::string& folder, bool vorwaerts) {
    paarSichern(folder);
    const auto [daten, index] = paarMitSatz(folder, "Journaldroge");
    LeftoverSetup setup;
    setup.units = {{{kDaten, kIndex}}};
    setup.whole = vorwaerts ? decltype(setup.whole){{kDaten, daten}, {kIndex, index}}
                            : decltype(setup.whole){{kDaten, lesen(folder + kDaten)},
                                                    {kIndex, lesen(folder + kIndex)}};
    // The journal's rename (1), the pair dropped (2, 3), the new data file in place (4); the
    // new index file's rename fails, and so does every rename after it, and with vorwaerts
    // every flush of the folder from then on.
    TestOps ops;
    int umbenennungen = 0;
    bool gescheitert = false;
    ops.before = [&](TestOps::Op op) {
        const bool umbenennen =
            op == TestOps::Rename || op == TestOps::Replace || op == TestOps::Link;
        if (umbenennen && ++umbenennungen > 4) gescheitert = true;
        if (gescheitert && (umbenennen || (vorwaerts && op == TestOps::FlushFolder)))
            throw store::systemError(EIO, folder + kIndex);
    };
    {
        const maintenance::ReplacementLock lock(folder);
        maintenance::FileReplacement r(folder, ops, kDaten);
        maintenance::NewFile& d = r.newFile();
        d.write(daten);
        maintenance::NewFile& i = r.newFile();
        i.write(index);
        r.drop(kDaten);
        r.drop(kIndex);
        r.rename(d.name(), kDaten);
        r.rename(i.name(), kIndex);
        try {
            (void)r.commit();
        } catch (const std::exception&) {
            // The journal stays for the next start.
        }
    }
    erwarten(fs::exists(folder + maintenance::kJournalName), maintenance::kJournalName);
    return setup;
}

} // namespace

LeftoverSetup leaveLeftover(Leftover leftover, const std::string& folder) {
    switch (leftover) {
    case Leftover::None:
        break;
    case Leftover::RollbackOwed:
        return ruecknahme(folder, false);
    case Leftover::RollbackOwedStillFailing:
        return ruecknahme(folder, true);
    case Leftover::BookingNote:
        return buchungsnotiz(folder);
    case Leftover::JournalTurnedBack:
        return journal(folder, false);
    case Leftover::JournalForwards:
        return journal(folder, true);
    }
    return {};
}

} // namespace velorin::test
