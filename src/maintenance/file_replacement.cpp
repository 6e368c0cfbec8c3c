#include "maintenance/file_replacement.hpp"

#include "store/common.hpp"
#include "store/files.hpp"
#include "store/services.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velorin::maintenance {

namespace {

// The journal's first line: this program's journal and the version of its format.
constexpr std::string_view kKopf = "VELORIN-DATEIUMSTELLUNG 1";
constexpr std::string_view kTempVorsilbe = "VELORIN_";
constexpr std::string_view kTempEndung = ".TMP";
constexpr std::size_t kPuffer = 1 << 20;

// The names a journal may hold besides temporary names.
constexpr const char* kErsetzbar[] = {
    // library files of the sets
    "DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND", "DATV3.MED", "DATV3.IND", "DATV4.MED",
    "DATV4.IND", "DATV1.HOM", "DATV1.HOI", "DATV2.HOM", "DATV2.HOI", "DATV1.TCM", "DATV1.TCI",
    "DATV2.TCM", "DATV2.TCI", "DATV1.NUT", "DATV1.NUI",
    // sort work files
    "DATV1.BAK", "INDV1.BAK", "DATV2.BAK", "INDV2.BAK", "DATV3.BAK", "INDV3.BAK", "DATV1_HO.BAK",
    "INDV1_HO.BAK", "DATV2_HO.BAK", "INDV2_HO.BAK", "DATV1_TC.BAK", "INDV1_TC.BAK", "DATV2_TC.BAK",
    "INDV2_TC.BAK", "DATV1_NU.BAK", "INDV1_NU.BAK", "DATV2_NU.BAK", "INDV2_NU.BAK",
    // swap work files
    "DATV1.XXX", "DATV2.XXX", "DATV3.XXX", "DATV4.XXX",
    // files saved by the conversion
    "DATV1.ME", "DATV1.IN", "DATV2.ME", "DATV2.IN", "DATV3.ME", "DATV3.IN", "DATV4.ME", "DATV4.IN",
    "DATV4.XME", "DATV4.XIN",
    // delivered updates
    "DATV1.UPM", "DATV1.UPI", "DATV2.UPM", "DATV2.UPI", "DATV3.UPM", "DATV3.UPI", "DATV4.UPM",
    "DATV4.UPI", "HOM1.UPM", "HOM1.UPI", "HOM2.UPM", "HOM2.UPI", "TCM1.UPM", "TCM1.UPI", "TCM2.UPM",
    "TCM2.UPI", "NUT1.UPM", "NUT1.UPI",
    // update status
    "HOM_STAT.UPD", "TCM_STAT.UPD", "NUT_STAT.UPD"};

constexpr std::string_view kWiederherstellung =
    "Die Datenbank wird beim nächsten Programmstart wiederhergestellt.";

std::atomic<unsigned> tempZaehler{0};

std::string temporaryName() {
    return std::string(kTempVorsilbe) + std::to_string(::getpid()) + "_" +
           std::to_string(tempZaehler++) + std::string(kTempEndung);
}

bool digits(std::string_view s) {
    return !s.empty() && s.size() <= 10 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::uint32_t crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string hex8(std::uint32_t v) {
    static constexpr char kZiffern[] = "0123456789abcdef";
    std::string s(8, '0');
    for (int i = 7; i >= 0; --i, v >>= 4)
        s[static_cast<std::size_t>(i)] = kZiffern[v & 0xF];
    return s;
}

using Umbenennung = JournalRename;

// What a journal records at the commit.
struct Journal {
    std::vector<Umbenennung> renames;
    std::vector<std::pair<std::string, std::uint64_t>> sizes; // new files by temporary name
};

// A journal as read back: what it records, and its notes. Notes are lines ending in ";":
// "D i;" rename i done, "T;" the turn, "U i;" rename i undone. A line without the ";" is a
// note cut off by a crash or a failed write and counts as missing.
struct Gelesen {
    Journal journal;
    int done = 0; // renames noted done: 1 .. done
    bool turned = false;
    int firstUndone = 0;  // the first rename noted undone, 0 for none
    int lastUndone = 0;   // the last one (the lowest)
    bool cleanEnd = true; // the file ends with a whole line
};

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t blank = line.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
        out.push_back(line.substr(start, end - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return out;
}

std::optional<int> number(std::string_view s) {
    if (!digits(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::optional<std::uint64_t> size(std::string_view s) {
    if (s.empty() || s.size() > 19 || (s.size() > 1 && s[0] == '0') ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// Reads a journal; nothing when it fails a check of its form.
std::optional<Gelesen> lesen(std::string_view bytes) {
    Gelesen g;
    std::size_t pos = 0;
    auto line = [&]() -> std::optional<std::string_view> {
        const std::size_t nl = bytes.find('\n', pos);
        if (nl == std::string_view::npos) return std::nullopt;
        const std::string_view l = bytes.substr(pos, nl - pos);
        pos = nl + 1;
        return l;
    };
    if (line() != kKopf) return std::nullopt;
    for (;;) {
        const std::size_t start = pos;
        const auto l = line();
        if (!l) return std::nullopt;
        const auto w = words(*l);
        if (w[0] == "P") {
            if (w.size() != 2 || w[1] != hex8(crc32(bytes.substr(0, start)))) return std::nullopt;
            break;
        }
        if (w.size() != 3) return std::nullopt;
        if (w[0] == "R" && isReplaceableName(w[1]) && isReplaceableName(w[2])) {
            g.journal.renames.push_back({std::string(w[1]), std::string(w[2])});
        } else if (w[0] == "G" && isTemporaryName(w[1]) && size(w[2])) {
            g.journal.sizes.emplace_back(std::string(w[1]), *size(w[2]));
        } else {
            return std::nullopt;
        }
    }
    const int n = static_cast<int>(g.journal.renames.size());
    if (n == 0) return std::nullopt;
    g.cleanEnd = bytes.empty() || bytes.back() == '\n';
    while (const auto l = line()) {
        if (l->empty() || l->back() != ';') continue; // a note cut off
        const auto w = words(l->substr(0, l->size() - 1));
        if (w.size() == 1 && w[0] == "T" && !g.turned) {
            g.turned = true;
            continue;
        }
        const auto i = w.size() == 2 ? number(w[1]) : std::nullopt;
        if (!i) return std::nullopt;
        if (w[0] == "D" && !g.turned && *i == g.done + 1 && *i <= n) {
            g.done = *i;
        } else if (w[0] == "U" && g.turned && g.firstUndone == 0 && *i >= 1 &&
                   (*i == g.done || (*i == g.done + 1 && *i <= n))) {
            g.firstUndone = g.lastUndone = *i;
        } else if (w[0] == "U" && g.firstUndone != 0 && *i == g.lastUndone - 1 && *i >= 1) {
            g.lastUndone = *i;
        } else {
            return std::nullopt;
        }
    }
    return g;
}

// One step of carrying a journal out: a rename, the removal of the second name of a rename
// made by link and removal that was cut short, or only the note of a rename found done.
struct Schritt {
    enum Art { Umbenennen, Entfernen, NurNotiz } art;
    std::string from, to; // Entfernen removes from
    std::string note;     // empty: no note
};

// How far a rename got: not done, done, or linked under its new name with the old name
// still there (one file under both).
enum class Stand { Offen, Erledigt, Verknuepft };

Stand stand(const std::string& folder, const std::string& from, const std::string& to) {
    struct stat a {
    }, b{};
    const bool von = ::lstat((folder + from).c_str(), &a) == 0;
    const bool nach = ::lstat((folder + to).c_str(), &b) == 0;
    if (!von && nach) return Stand::Erledigt;
    if (von && nach && a.st_dev == b.st_dev && a.st_ino == b.st_ino) return Stand::Verknuepft;
    return Stand::Offen;
}

// Carries out steps, noting each in the journal.
class Ausfuehrung {
  public:
    Ausfuehrung(const std::string& folder, FileOperations& ops, bool cleanEnd)
        : folder(folder), journal(folder + kJournalName), ops(ops), cleanEnd(cleanEnd) {}
    ~Ausfuehrung() { schliessen(); }

    // Carries the steps out; the error that stopped them, or nothing.
    std::exception_ptr ausfuehren(const std::vector<Schritt>& schritte) {
        for (const Schritt& s : schritte) {
            try {
                if (s.art == Schritt::Umbenennen) {
                    ops.rename(folder + s.from, folder + s.to);
                    ++umbenannt;
                } else if (s.art == Schritt::Entfernen) {
                    ops.remove(folder + s.from);
                }
                if (s.art != Schritt::NurNotiz) ops.flushFolder(folder);
                if (!s.note.empty()) notieren(s.note);
            } catch (...) {
                return std::current_exception();
            }
        }
        return nullptr;
    }

    // Appends a note and flushes it. After a note that failed half-way, the next one begins
    // on a line of its own.
    void notieren(const std::string& note) {
        if (fd < 0) fd = ops.append(journal);
        const std::string zeile = (cleanEnd ? "" : "\n") + note + ";\n";
        cleanEnd = false;
        ops.write(fd, zeile, journal);
        ops.flush(fd, journal);
        cleanEnd = true;
    }

    void schliessen() {
        if (fd < 0) return;
        try {
            ops.close(fd, journal);
        } catch (const std::exception&) {
            // The notes were flushed one by one.
        }
        fd = -1;
    }

    // Removes the journal: the replacement is over. Should the removal not last, the next
    // start finds every rename noted and only removes the journal.
    void journalEntfernen() {
        schliessen();
        ops.remove(journal);
        try {
            ops.flushFolder(folder);
        } catch (const std::exception&) {
            // See above.
        }
    }

    int umbenannt = 0; // renames carried out

  private:
    const std::string& folder;
    const std::string journal;
    FileOperations& ops;
    bool cleanEnd;
    int fd = -1;
};

void stillEntfernen(FileOperations& ops, const std::string& path) {
    try {
        ops.remove(path);
    } catch (const std::exception&) {
        // A temporary file left over goes at the next start.
    }
}

std::vector<Schritt> vorwaerts(const Journal& j, int ab) {
    std::vector<Schritt> s;
    for (int i = ab; i <= static_cast<int>(j.renames.size()); ++i) {
        const auto& r = j.renames[static_cast<std::size_t>(i - 1)];
        s.push_back({Schritt::Umbenennen, r.from, r.to, "D " + std::to_string(i)});
    }
    return s;
}

std::vector<Schritt> rueckwaerts(const Journal& j, int ab) {
    std::vector<Schritt> s;
    for (int i = ab; i >= 1; --i) {
        const auto& r = j.renames[static_cast<std::size_t>(i - 1)];
        s.push_back({Schritt::Umbenennen, r.to, r.from, "U " + std::to_string(i)});
    }
    return s;
}

// What a journal left by a crash still asks for, and where each new file stands now.
struct Plan {
    std::vector<Schritt> schritte;
    std::vector<std::pair<int, bool>> gemacht; // renames made so far, true: undone since
};

// The rest of a journal's work, beginning with the one rename that may have been carried
// out without its note.
Plan planen(const Gelesen& g, const std::string& folder) {
    const Journal& j = g.journal;
    const int n = static_cast<int>(j.renames.size());
    auto rename = [&](int i) -> const Umbenennung& {
        return j.renames[static_cast<std::size_t>(i - 1)];
    };
    Plan p;
    if (!g.turned) {
        int ab = g.done + 1;
        for (int i = 1; i <= g.done; ++i)
            p.gemacht.emplace_back(i, false);
        if (ab <= n) {
            const Stand s = stand(folder, rename(ab).from, rename(ab).to);
            const std::string note = "D " + std::to_string(ab);
            if (s == Stand::Erledigt) p.schritte.push_back({Schritt::NurNotiz, "", "", note});
            if (s == Stand::Verknuepft)
                p.schritte.push_back({Schritt::Entfernen, rename(ab).from, "", note});
            if (s != Stand::Offen) p.gemacht.emplace_back(ab++, false);
        }
        auto rest = vorwaerts(j, ab);
        p.schritte.insert(p.schritte.end(), rest.begin(), rest.end());
        return p;
    }
    int gemacht = g.firstUndone != 0 ? g.firstUndone : g.done;
    int ab = g.firstUndone != 0 ? g.lastUndone - 1 : gemacht;
    if (g.firstUndone == 0 && gemacht < n) {
        // The rename after the last one noted may have been made before the turn.
        const Stand s = stand(folder, rename(gemacht + 1).from, rename(gemacht + 1).to);
        if (s == Stand::Erledigt) ab = ++gemacht;
        if (s == Stand::Verknuepft)
            p.schritte.push_back({Schritt::Entfernen, rename(gemacht + 1).to, "", ""});
    }
    for (int i = 1; i <= gemacht; ++i)
        p.gemacht.emplace_back(i, i > ab);
    if (ab >= 1) {
        const Stand s = stand(folder, rename(ab).to, rename(ab).from);
        const std::string note = "U " + std::to_string(ab);
        if (s == Stand::Erledigt) p.schritte.push_back({Schritt::NurNotiz, "", "", note});
        if (s == Stand::Verknuepft)
            p.schritte.push_back({Schritt::Entfernen, rename(ab).to, "", note});
        if (s != Stand::Offen) p.gemacht[static_cast<std::size_t>(ab-- - 1)].second = true;
    }
    auto rest = rueckwaerts(j, ab);
    p.schritte.insert(p.schritte.end(), rest.begin(), rest.end());
    return p;
}

// Whether the plan can be carried out as the journal says: every rename still to come finds
// its source, and every new file stands where the renames made have put it, at its size.
bool pruefen(const Gelesen& g, const Plan& p, const std::string& folder) {
    std::map<std::string, bool> da;
    auto ist = [&](const std::string& name) -> bool {
        const auto it = da.find(name);
        return it != da.end() ? it->second : (da[name] = present(folder + name));
    };
    for (const Schritt& s : p.schritte) {
        if (s.art == Schritt::Entfernen) da[s.from] = false;
        if (s.art != Schritt::Umbenennen) continue;
        if (!ist(s.from)) return false;
        da[s.from] = false;
        da[s.to] = true;
    }
    const auto& renames = g.journal.renames;
    for (const auto& [name, groesse] : g.journal.sizes) {
        std::string ort = name;
        for (const auto& [i, rueck] : p.gemacht) {
            const auto& r = renames[static_cast<std::size_t>(i - 1)];
            if (ort == r.from) ort = r.to;
        }
        for (auto it = p.gemacht.rbegin(); it != p.gemacht.rend(); ++it) {
            const auto& r = renames[static_cast<std::size_t>(it->first - 1)];
            if (it->second && ort == r.to) ort = r.from;
        }
        struct stat st {};
        if (::lstat((folder + ort).c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            static_cast<std::uint64_t>(st.st_size) != groesse)
            return false;
    }
    return true;
}

std::string namensListe(const Journal& j) {
    std::vector<std::string> namen;
    for (const auto& r : j.renames) {
        for (const std::string* n : {&r.from, &r.to}) {
            if (!isTemporaryName(*n) && std::find(namen.begin(), namen.end(), *n) == namen.end())
                namen.push_back(*n);
        }
    }
    std::string text;
    for (const auto& n : namen)
        text += (text.empty() ? "" : ", ") + n;
    return text;
}

void temporaereEntfernen(const std::string& folder, FileOperations& ops) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (isTemporaryName(name)) stillEntfernen(ops, folder + name);
    }
}

// Runs f; an error it raises becomes the error of the database file.
template <typename F> void alsDatenbank(const std::string& database, F&& f) {
    try {
        f();
    } catch (const NameTaken&) {
        throw;
    } catch (const store::Error& e) {
        throw replacementError(e, database);
    }
}

// Raises the error that stopped a commit as the database file's error.
[[noreturn]] void werfen(const std::exception_ptr& fehler, const std::string& database,
                         bool journalBleibt) {
    try {
        std::rethrow_exception(fehler);
    } catch (const NameTaken& e) {
        if (!journalBleibt) throw;
        throw replacementError(e, database, true);
    } catch (const store::Error& e) {
        throw replacementError(e, database, journalBleibt);
    }
}

bool temporaereDa(const std::string& folder) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (isTemporaryName(e.path().filename().string())) return true;
    }
    return false;
}

} // namespace

store::Error replacementError(const store::Error& error, const std::string& database,
                              bool journalBleibt) {
    std::string text = error.description();
    if (!dynamic_cast<const NameTaken*>(&error)) {
        const std::size_t klammer = text.rfind(" (");
        if (klammer != std::string::npos && text.ends_with(')')) text.erase(klammer);
        text += " (" + database + ")";
    }
    if (journalBleibt) text += "\r\r" + std::string(kWiederherstellung);
    return store::Error(error.number(), text);
}

std::string journalText(const std::vector<JournalRename>& renames,
                        const std::vector<std::pair<std::string, std::uint64_t>>& sizes) {
    std::string text = std::string(kKopf) + "\n";
    for (const auto& r : renames)
        text += "R " + r.from + " " + r.to + "\n";
    for (const auto& [name, size] : sizes)
        text += "G " + name + " " + std::to_string(size) + "\n";
    return text + "P " + hex8(crc32(text)) + "\n";
}

bool isTemporaryName(std::string_view name) {
    if (!name.starts_with(kTempVorsilbe) || !name.ends_with(kTempEndung)) return false;
    const std::string_view mitte =
        name.substr(kTempVorsilbe.size(), name.size() - kTempVorsilbe.size() - kTempEndung.size());
    const std::size_t strich = mitte.find('_');
    return strich != std::string_view::npos && digits(mitte.substr(0, strich)) &&
           digits(mitte.substr(strich + 1));
}

bool isReplaceableName(std::string_view name) {
    if (isTemporaryName(name)) return true;
    const std::string gross = store::toUpper(name);
    return std::any_of(std::begin(kErsetzbar), std::end(kErsetzbar),
                       [&](const char* n) { return gross == n; });
}

ReplacementLock::ReplacementLock(const std::string& folder) {
    fd_ = ::open((folder + kLockName).c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        error_ = errno;
    } else if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        error_ = errno == EINTR ? EWOULDBLOCK : errno;
        ::close(fd_);
        fd_ = -1;
    }
}

ReplacementLock::~ReplacementLock() {
    if (fd_ >= 0) ::close(fd_);
}

NewFile::NewFile(const std::string& folder, FileOperations& ops, unsigned mode,
                 std::string database)
    : database_(std::move(database)), ops_(ops) {
    // Room for a full buffer and one more record, so that appending never moves it.
    buffer_.reserve(kPuffer + (1 << 15));
    // A name left by an earlier run of the same process number is passed over.
    for (int versuch = 0;; ++versuch) {
        name_ = temporaryName();
        path_ = folder + name_;
        try {
            alsDatenbank(database_, [&] { fd_ = ops_.create(path_, mode); });
            return;
        } catch (const NameTaken&) {
            if (versuch >= 100) throw;
        }
    }
}

NewFile::~NewFile() {
    if (fd_ < 0) return;
    try {
        ops_.close(fd_, path_);
    } catch (const std::exception&) {
        // The file is given up.
    }
}

void NewFile::write(std::string_view bytes) {
    buffer_.append(bytes);
    size_ += bytes.size();
    if (buffer_.size() >= kPuffer) drain();
}

void NewFile::drain() {
    alsDatenbank(database_, [&] { ops_.write(fd_, buffer_, path_); });
    buffer_.clear();
}

void NewFile::finish() {
    if (fd_ < 0) return;
    drain();
    alsDatenbank(database_, [&] {
        ops_.flush(fd_, path_);
        const int fd = fd_;
        fd_ = -1;
        ops_.close(fd, path_);
    });
}

FileReplacement::FileReplacement(std::string folder, FileOperations& ops,
                                 const std::string& database)
    : folder_(std::move(folder)), ops_(ops), database_(folder_ + database) {}

FileReplacement::~FileReplacement() {
    if (!committed_) removeTemporaries();
}

NewFile& FileReplacement::newFile(unsigned mode) {
    newFiles_.push_back(std::make_unique<NewFile>(folder_, ops_, mode, database_));
    return *newFiles_.back();
}

void FileReplacement::drop(const std::string& name) {
    dropped_.push_back(temporaryName());
    renames_.push_back({name, dropped_.back()});
}

void FileReplacement::rename(const std::string& from, const std::string& to) {
    renames_.push_back({from, to});
}

void FileReplacement::removeTemporaries() {
    for (auto& f : newFiles_) {
        const std::string path = folder_ + f->name();
        f.reset();
        stillEntfernen(ops_, path);
    }
    newFiles_.clear();
}

void FileReplacement::commit() {
    Journal j{renames_, {}};
    {
        std::unique_ptr<NewFile> entwurf;
        try {
            for (auto& f : newFiles_) {
                f->finish();
                j.sizes.emplace_back(f->name(), f->size());
            }
            ops_.flushFolder(folder_);
            entwurf = std::make_unique<NewFile>(folder_, ops_, 0, database_);
            entwurf->write(journalText(j.renames, j.sizes));
            entwurf->finish();
            ops_.rename(folder_ + entwurf->name(), folder_ + kJournalName);
        } catch (...) {
            const std::exception_ptr fehler = std::current_exception();
            if (entwurf) {
                const std::string path = folder_ + entwurf->name();
                entwurf.reset();
                stillEntfernen(ops_, path);
            }
            removeTemporaries();
            werfen(fehler, database_, false);
        }
    }
    // The journal stands: from here on the replacement is carried to an end, forwards or
    // back.
    committed_ = true;
    Ausfuehrung a(folder_, ops_, true);
    std::exception_ptr fehler;
    try {
        ops_.flushFolder(folder_);
    } catch (...) {
        fehler = std::current_exception();
    }
    if (!fehler) fehler = a.ausfuehren(vorwaerts(j, 1));
    if (!fehler) {
        try {
            a.journalEntfernen();
        } catch (...) {
            // Every rename is noted: the next start only removes the journal.
            werfen(std::current_exception(), database_, true);
        }
        for (const auto& name : dropped_)
            stillEntfernen(ops_, folder_ + name);
        return;
    }
    // Turned back: the note first, so that a crash from here on is carried on backwards. When
    // the turn cannot be made, the journal stays for the next start.
    try {
        a.notieren("T");
    } catch (const std::exception&) {
        werfen(fehler, database_, true);
    }
    if (a.ausfuehren(rueckwaerts(j, a.umbenannt))) werfen(fehler, database_, true);
    try {
        a.journalEntfernen();
    } catch (const std::exception&) {
        werfen(fehler, database_, true);
    }
    removeTemporaries();
    werfen(fehler, database_, false);
}

RecoveryResult recoverJournal(const std::string& folder, FileOperations& ops) {
    RecoveryResult result;
    const std::string path = folder + kJournalName;
    if (!present(path)) return result;
    result.outcome = Recovery::Refused;
    std::optional<std::string> bytes;
    try {
        bytes = store::readSmallFile(path);
    } catch (const store::Error&) {
        return result;
    }
    const auto g = bytes ? lesen(*bytes) : std::nullopt;
    if (!g) return result;
    const Plan plan = planen(*g, folder);
    if (!pruefen(*g, plan, folder)) return result;

    result.names = namensListe(g->journal);
    Ausfuehrung a(folder, ops, g->cleanEnd);
    if (a.ausfuehren(plan.schritte)) {
        result.outcome = Recovery::Incomplete;
        return result;
    }
    try {
        a.journalEntfernen();
    } catch (const std::exception&) {
        result.outcome = Recovery::Incomplete;
        return result;
    }
    // Dropped files, and new files of a replacement turned back, are left under temporary
    // names.
    for (const auto& r : g->journal.renames) {
        for (const std::string* n : {&r.from, &r.to}) {
            if (isTemporaryName(*n) && present(folder + *n)) stillEntfernen(ops, folder + *n);
        }
    }
    result.outcome = Recovery::Completed;
    return result;
}

void showRecovery(const RecoveryResult& result, store::Common& common) {
    switch (result.outcome) {
    case Recovery::None:
        return;
    case Recovery::Completed:
        common.MELDUNG_ZEIGEN("Eine unterbrochene Dateiumstellung wurde abgeschlossen: " +
                                  result.names,
                              store::kStyleWarning);
        return;
    case Recovery::Incomplete:
        common.MELDUNG_ZEIGEN(
            "Eine unterbrochene Dateiumstellung konnte nicht abgeschlossen werden: " + result.names,
            store::kStyleWarning);
        return;
    case Recovery::Refused:
        common.MELDUNG_ZEIGEN(std::string("Die Datei ") + kJournalName +
                                  " ist beschädigt oder stammt nicht von diesem Programm - es "
                                  "wurde nichts verändert",
                              store::kStyleWarning);
        return;
    }
}

void recoverAtStart(const std::string& folder, store::Common& common, FileOperations& ops) {
    // Without a journal or temporary files there is nothing to do, and no lock is needed to
    // see that: a replacement running elsewhere has one or the other from start to end.
    if (!present(folder + kJournalName) && !temporaereDa(folder)) return;
    const ReplacementLock lock(folder);
    if (!lock.held()) return;
    const RecoveryResult result = recoverJournal(folder, ops);
    showRecovery(result, common);
    if (result.outcome == Recovery::None || result.outcome == Recovery::Completed)
        temporaereEntfernen(folder, ops);
}

std::unique_ptr<ReplacementLock> beginReplacement(const std::string& folder, store::Common& common,
                                                  FileOperations& ops) {
    auto lock = std::make_unique<ReplacementLock>(folder);
    if (!lock->held()) {
        // Held by another: the system has no better word for it than a busy file.
        const int e = lock->error() == EWOULDBLOCK ? EBUSY : lock->error();
        throw store::systemError(e, folder + kLockName);
    }
    if (!present(folder + kJournalName)) return lock;
    showRecovery(recoverJournal(folder, ops), common);
    return nullptr;
}

void fehlerZeigen(store::Common& common, const std::exception& e) {
    if (const auto* vergeben = dynamic_cast<const NameTaken*>(&e)) {
        common.MELDUNG_ZEIGEN(vergeben->description(), store::kStyleWarning);
    } else {
        common.MELDUNG_ZEIGEN(store::fehlerText(e), store::kStyleWarning);
    }
}

} // namespace velorin::maintenance
