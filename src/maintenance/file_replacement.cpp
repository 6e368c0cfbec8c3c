#include "maintenance/file_replacement.hpp"

#include "store/record_rollback.hpp"

#include "store/common.hpp"
#include "store/files.hpp"
#include "store/note_file.hpp"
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
#include <set>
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
    "HOM_STAT.UPD", "TCM_STAT.UPD", "NUT_STAT.UPD",
    // the recipe exchange files
    "REZEPT.USE", "REZEPT.SUM"};

constexpr std::string_view kWiederherstellung =
    "Die Datenbank wird beim nächsten Programmstart wiederhergestellt.";
constexpr std::string_view kNichtSpeichern = " Bis dahin wird nichts in sie gespeichert.";
constexpr std::string_view kVollzogen =
    "Die Änderung ist vollständig durchgeführt. Ihr Protokoll wird beim nächsten Programmstart "
    "entfernt.";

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
            if (w.size() != 2 || w[1] != hex8(store::noteChecksum(bytes.substr(0, start))))
                return std::nullopt;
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
    int danach = 0;       // the renames in effect after it: 1 .. danach
    bool rueck = false;   // a step of the turn-back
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
    Ausfuehrung(const std::string& folder, FileOperations& ops, bool cleanEnd, int stand)
        : stand(stand), folder(folder), journal(folder + kJournalName), ops(ops),
          cleanEnd(cleanEnd) {}
    ~Ausfuehrung() { schliessen(); }

    // Carries the steps out; the error that stopped them, or nothing. A file that has taken
    // the name a turn-back gives back is moved aside first.
    std::exception_ptr ausfuehren(const std::vector<Schritt>& schritte) {
        for (const Schritt& s : schritte) {
            try {
                if (s.art == Schritt::Umbenennen) {
                    if (s.rueck && present(folder + s.to)) beiseiteStellen(s.to);
                    ops.rename(folder + s.from, folder + s.to);
                } else if (s.art == Schritt::Entfernen) {
                    ops.remove(folder + s.from);
                }
                stand = s.danach;
                if (s.art != Schritt::NurNotiz && jedenSchrittSichern) ops.flushFolder(folder);
                if (!s.note.empty()) notieren(s.note);
            } catch (...) {
                return std::current_exception();
            }
        }
        return nullptr;
    }

    // Appends a note, flushed when every step is. After a note that failed half-way, the next
    // one begins on a line of its own.
    void notieren(const std::string& note) {
        if (fd < 0) fd = ops.append(journal);
        const std::string zeile = (cleanEnd ? "" : "\n") + note + ";\n";
        cleanEnd = false;
        ops.write(fd, zeile, journal);
        if (jedenSchrittSichern) ops.flush(fd, journal);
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
    // start finds every rename made and only removes the journal.
    void journalEntfernen() {
        schliessen();
        ops.remove(journal);
        if (jedenSchrittSichern) ordnerSichern();
    }

    // Flushes the folder once the replacement is in place; a folder that cannot be flushed
    // keeps its names as the system can.
    void ordnerSichern() {
        try {
            ops.flushFolder(folder);
        } catch (const std::exception&) {
            // See above.
        }
    }

    int stand; // the renames in effect: 1 .. stand
    // Whether each rename and note is flushed before the next step. A commit going forwards
    // flushes the folder once at its end instead: a crash of the system before then may lose
    // notes, and the next start reads from the folder how far the renames got.
    bool jedenSchrittSichern = true;
    // Files moved aside: the name they had, the name they have now.
    std::vector<std::pair<std::string, std::string>> beiseite;

  private:
    // Renames the file under name to the first free one of "<name>.ALT", "<name>.ALT2", ...
    void beiseiteStellen(const std::string& name) {
        for (int k = 1;; ++k) {
            const std::string neu = name + ".ALT" + (k == 1 ? "" : std::to_string(k));
            if (present(folder + neu)) continue;
            try {
                ops.rename(folder + name, folder + neu);
            } catch (const NameTaken&) {
                if (k >= 100) throw;
                continue;
            }
            ops.flushFolder(folder);
            beiseite.emplace_back(name, neu);
            return;
        }
    }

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
        s.push_back({Schritt::Umbenennen, r.from, r.to, "D " + std::to_string(i), i});
    }
    return s;
}

std::vector<Schritt> rueckwaerts(const Journal& j, int ab) {
    std::vector<Schritt> s;
    for (int i = ab; i >= 1; --i) {
        const auto& r = j.renames[static_cast<std::size_t>(i - 1)];
        s.push_back({Schritt::Umbenennen, r.to, r.from, "U " + std::to_string(i), i - 1, true});
    }
    return s;
}

// What a journal left by a crash still asks for, and where each new file stands now.
struct Plan {
    std::vector<Schritt> schritte;
    std::vector<std::pair<int, bool>> gemacht; // renames made so far, true: undone since
    int stand = 0;                             // the renames in effect now: 1 .. stand

    // Whether the journal's renames are all where its direction takes them: nothing is left
    // but notes and the journal's removal.
    bool erledigt() const {
        return std::all_of(schritte.begin(), schritte.end(),
                           [](const Schritt& s) { return s.art == Schritt::NurNotiz; });
    }
};

// The presence of each name of the journal after 0, 1, .. n of its renames. A name is there at
// the commit when its first rename takes it away.
std::vector<std::map<std::string, bool>> namensStaende(const Journal& j) {
    std::map<std::string, bool> soll;
    for (const auto& r : j.renames) {
        for (const std::string* name : {&r.from, &r.to}) {
            if (!soll.contains(*name)) soll[*name] = name == &r.from;
        }
    }
    std::vector<std::map<std::string, bool>> staende{soll};
    for (const auto& r : j.renames) {
        soll[r.from] = false;
        soll[r.to] = true;
        staende.push_back(soll);
    }
    return staende;
}

// The presence of each name of the journal in the folder now.
std::map<std::string, bool> ordnerStand(const Journal& j, const std::string& folder) {
    std::map<std::string, bool> ist;
    for (const auto& r : j.renames) {
        for (const std::string* name : {&r.from, &r.to})
            ist[*name] = present(folder + *name);
    }
    return ist;
}

// Whether the names stand alike after two different counts of renames, as they do for renames
// in a circle: the folder cannot show then how far the renames got.
bool staendeWiederholen(const Journal& j) {
    const auto staende = namensStaende(j);
    for (std::size_t a = 0; a < staende.size(); ++a) {
        for (std::size_t b = a + 1; b < staende.size(); ++b) {
            if (staende[a] == staende[b]) return true;
        }
    }
    return false;
}

// The counts of renames (0 .. n, rising) after which every name of the journal is present or
// missing as it is in the folder now.
std::vector<int> passendeStaende(const Journal& j, const std::string& folder) {
    const auto ist = ordnerStand(j, folder);
    const auto staende = namensStaende(j);
    std::vector<int> passend;
    for (std::size_t i = 0; i < staende.size(); ++i) {
        if (staende[i] == ist) passend.push_back(static_cast<int>(i));
    }
    return passend;
}

// The renames made going forwards: as noted, with the one after them perhaps made without
// its note. A commit going forwards whose names never stand alike twice flushes neither its
// renames nor its notes one by one, so after a crash of the system its notes may lag behind
// the renames or run ahead of them; when the folder does not stand as the notes say, it is read
// from the folder, which then shows one count of renames. Where it shows none or several, the
// notes stand, and the check of the plan refuses them (pruefen).
int vorwaertsGemacht(const Gelesen& g, const std::string& folder) {
    const Journal& j = g.journal;
    const auto staende = passendeStaende(j, folder);
    auto passt = [&](int s) {
        return std::find(staende.begin(), staende.end(), s) != staende.end();
    };
    const bool verknuepft =
        g.done < static_cast<int>(j.renames.size()) &&
        stand(folder, j.renames[static_cast<std::size_t>(g.done)].from,
              j.renames[static_cast<std::size_t>(g.done)].to) == Stand::Verknuepft;
    if (passt(g.done) || passt(g.done + 1) || verknuepft || staende.size() != 1) return g.done;
    return staende.front();
}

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
        const int done = vorwaertsGemacht(g, folder);
        int ab = done + 1;
        for (int i = 1; i <= done; ++i)
            p.gemacht.emplace_back(i, false);
        p.stand = done;
        if (ab <= n) {
            const Stand s = stand(folder, rename(ab).from, rename(ab).to);
            const std::string note = "D " + std::to_string(ab);
            if (s == Stand::Erledigt) p.schritte.push_back({Schritt::NurNotiz, "", "", note, ab});
            if (s == Stand::Verknuepft)
                p.schritte.push_back({Schritt::Entfernen, rename(ab).from, "", note, ab});
            if (s == Stand::Erledigt) p.stand = ab;
            if (s != Stand::Offen) p.gemacht.emplace_back(ab++, false);
        }
        auto rest = vorwaerts(j, ab);
        p.schritte.insert(p.schritte.end(), rest.begin(), rest.end());
        // The notes stay in order: those missing for renames found made come first, and a
        // rename noted already is not noted again.
        for (auto& schritt : p.schritte) {
            if (schritt.danach <= g.done) schritt.note.clear();
        }
        for (int i = done; i > g.done; --i)
            p.schritte.insert(p.schritte.begin(),
                              {Schritt::NurNotiz, "", "", "D " + std::to_string(i), i});
        return p;
    }
    int gemacht = g.firstUndone != 0 ? g.firstUndone : g.done;
    int ab = g.firstUndone != 0 ? g.lastUndone - 1 : gemacht;
    if (g.firstUndone == 0 && gemacht < n) {
        // The rename after the last one noted may have been made before the turn.
        const Stand s = stand(folder, rename(gemacht + 1).from, rename(gemacht + 1).to);
        if (s == Stand::Erledigt) ab = ++gemacht;
        if (s == Stand::Verknuepft)
            p.schritte.push_back({Schritt::Entfernen, rename(gemacht + 1).to, "", "", gemacht});
    }
    for (int i = 1; i <= gemacht; ++i)
        p.gemacht.emplace_back(i, i > ab);
    p.stand = ab;
    if (ab >= 1) {
        const Stand s = stand(folder, rename(ab).to, rename(ab).from);
        const std::string note = "U " + std::to_string(ab);
        if (s == Stand::Erledigt) {
            p.schritte.push_back({Schritt::NurNotiz, "", "", note, ab - 1, true});
            p.stand = ab - 1;
        }
        if (s == Stand::Verknuepft)
            p.schritte.push_back({Schritt::Entfernen, rename(ab).to, "", note, ab - 1, true});
        if (s != Stand::Offen) p.gemacht[static_cast<std::size_t>(ab-- - 1)].second = true;
    }
    auto rest = rueckwaerts(j, ab);
    p.schritte.insert(p.schritte.end(), rest.begin(), rest.end());
    return p;
}

// Whether the plan can be carried out as the journal says: the folder stands as the plan takes
// it to (a note the folder contradicts is never followed), every rename still to come finds its
// source, and every new file stands where the renames made have put it, at its size.
bool pruefen(const Gelesen& g, const Plan& p, const std::string& folder) {
    // After the steps that only note a rename or remove the second name of one cut short, every
    // name the renames then in effect leave present must be present. A name they leave missing
    // may have been taken since by a new file, which a rename to come then meets as taken.
    auto namen = ordnerStand(g.journal, folder);
    int stand = p.stand;
    for (const Schritt& s : p.schritte) {
        if (s.art == Schritt::Umbenennen) break;
        if (s.art == Schritt::Entfernen) namen[s.from] = false;
        stand = s.danach;
    }
    const auto staende = namensStaende(g.journal);
    for (const auto& [name, da] : staende[static_cast<std::size_t>(stand)]) {
        if (da && !namen[name]) return false;
    }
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

// The names of the journal's files, temporary names apart, in the order they appear.
std::vector<std::string> dateinamen(const Journal& j) {
    std::vector<std::string> namen;
    for (const auto& r : j.renames) {
        for (const std::string* n : {&r.from, &r.to}) {
            if (!isTemporaryName(*n) && std::find(namen.begin(), namen.end(), *n) == namen.end())
                namen.push_back(*n);
        }
    }
    return namen;
}

std::string aufzaehlen(const std::vector<std::string>& teile) {
    std::string text;
    for (const auto& t : teile)
        text += (text.empty() ? "" : ", ") + t;
    return text;
}

// Each file of the journal by the name it has while renames 1 .. stand are in effect; a file
// is known by the name it had at the commit.
std::map<std::string, std::string> lage(const Journal& j, int stand) {
    std::map<std::string, std::string> dateien;
    std::set<std::string> gesehen;
    for (const auto& r : j.renames) {
        if (gesehen.insert(r.from).second) dateien[r.from] = r.from;
        gesehen.insert(r.to);
    }
    for (int i = 0; i < stand; ++i) {
        const auto& r = j.renames[static_cast<std::size_t>(i)];
        const auto it = dateien.find(r.from);
        if (it == dateien.end()) continue;
        std::string datei = std::move(it->second);
        dateien.erase(it);
        dateien[r.to] = std::move(datei);
    }
    return dateien;
}

// Where the user's data lies while renames 1 .. stand are in effect, for each name of the
// journal whose file lies under another name: the file that belongs under the name once the
// journal is carried to its end, backwards the one that was there at the commit. Empty when
// every file is under its name.
std::string verbleib(const Journal& j, int stand, bool rueckwaerts) {
    const auto jetzt = lage(j, stand);
    const auto ziel = lage(j, rueckwaerts ? 0 : static_cast<int>(j.renames.size()));
    std::vector<std::string> orte;
    for (const std::string& name : dateinamen(j)) {
        const auto soll = ziel.find(name);
        if (soll == ziel.end()) continue;
        for (const auto& [ort, datei] : jetzt) {
            if (datei == soll->second && ort != name) orte.push_back(name + " in " + ort);
        }
    }
    return orte.empty() ? std::string()
                        : "Die Daten liegen jetzt unter diesen Namen: " + aufzaehlen(orte) + ".";
}

// The files a recovery moved aside, for its notice.
std::string beiseiteText(const std::vector<std::pair<std::string, std::string>>& beiseite) {
    std::vector<std::string> teile;
    for (const auto& [alt, neu] : beiseite)
        teile.push_back(alt + " in " + neu);
    return teile.empty() ? std::string()
                         : "Dateien, die inzwischen unter diesen Namen angelegt worden waren, "
                           "wurden umbenannt: " +
                               aufzaehlen(teile) + ".";
}

// Texts joined by an empty line, empty ones left out.
std::string absaetze(std::initializer_list<std::string> teile) {
    std::string text;
    for (const auto& t : teile) {
        if (!t.empty()) text += (text.empty() ? "" : "\r\r") + t;
    }
    return text;
}

// The journal's files stay as they are until the next start: saves into them are refused
// with the message of where the data is.
void offenMerken(const std::string& folder, const Journal& j, const std::string& ort) {
    const std::string meldung = std::string(kWiederherstellung) + std::string(kNichtSpeichern) +
                                (ort.empty() ? "" : "\r\r" + ort);
    for (const std::string& name : dateinamen(j))
        store::markUnfinished(folder + name, meldung);
}

void temporaereEntfernen(const std::string& folder, FileOperations& ops) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (isTemporaryName(name)) stillEntfernen(ops, folder + name);
    }
}

// Removes what the writers of single files left behind in a crash.
void schreiberResteEntfernen(const std::string& folder, FileOperations& ops) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (store::isWriterTemporaryName(name)) stillEntfernen(ops, folder + name);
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

// Raises the error that stopped a commit as the database file's error, with zusatz after it.
[[noreturn]] void werfen(const std::exception_ptr& fehler, const std::string& database,
                         const std::string& zusatz) {
    try {
        std::rethrow_exception(fehler);
    } catch (const NameTaken& e) {
        if (zusatz.empty()) throw;
        throw replacementError(e, database, zusatz);
    } catch (const store::Error& e) {
        throw replacementError(e, database, zusatz);
    }
}

RecoveryResult fortsetzen(const std::string& folder, FileOperations& ops, bool nurErledigt);

bool temporaereDa(const std::string& folder) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (isTemporaryName(name) || store::isWriterTemporaryName(name)) return true;
    }
    return false;
}

} // namespace

store::Error replacementError(const store::Error& error, const std::string& database,
                              const std::string& zusatz) {
    std::string text = error.description();
    if (!dynamic_cast<const NameTaken*>(&error)) {
        const std::size_t klammer = text.rfind(" (");
        if (klammer != std::string::npos && text.ends_with(')')) text.erase(klammer);
        text += " (" + database + ")";
    }
    if (!zusatz.empty()) text += "\r\r" + zusatz;
    return store::Error(error.number(), text);
}

std::string journalText(const std::vector<JournalRename>& renames,
                        const std::vector<std::pair<std::string, std::uint64_t>>& sizes) {
    std::string text = std::string(kKopf) + "\n";
    for (const auto& r : renames)
        text += "R " + r.from + " " + r.to + "\n";
    for (const auto& [name, size] : sizes)
        text += "G " + name + " " + std::to_string(size) + "\n";
    return text + "P " + hex8(store::noteChecksum(text)) + "\n";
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

std::optional<store::Error> FileReplacement::commit() {
    // The journal of an earlier replacement of the same command, in place but not removed,
    // goes first; one that asks for more is left, and the journal's name is taken below.
    if (present(folder_ + kJournalName)) fortsetzen(folder_, ops_, true);
    if (einzeln() && !present(folder_ + kJournalName)) return einzelnErsetzen();
    Journal j{renames_, {}};
    {
        std::unique_ptr<NewFile> entwurf;
        try {
            for (auto& f : newFiles_) {
                f->finish();
                j.sizes.emplace_back(f->name(), f->size());
            }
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
            werfen(fehler, database_, "");
        }
    }
    // The journal stands: from here on the replacement is carried to an end, forwards or
    // back.
    // Its names need no flush of the folder yet: a file system keeps the changes of names
    // in one folder in the order they were made, so none of the renames below can outlast a
    // crash without the journal, nor the journal without the new files.
    committed_ = true;
    const int n = static_cast<int>(j.renames.size());
    Ausfuehrung a(folder_, ops_, true, 0);
    // Renames in a circle bring names back: the folder cannot show how far they got, so each
    // rename and its note are flushed before the next one.
    a.jedenSchrittSichern = staendeWiederholen(j);
    std::exception_ptr fehler = a.ausfuehren(vorwaerts(j, 1));
    if (a.stand == n) {
        // Every rename made: the replacement is in place, whatever becomes of its journal. A
        // journal that stays has every rename done, and the next start only removes it. One
        // flush of the folder at the end makes the renames and the removals durable.
        std::optional<store::Error> hinweis;
        try {
            a.journalEntfernen();
        } catch (const store::Error& e) {
            hinweis = replacementError(e, database_, std::string(kVollzogen));
        }
        for (const auto& name : dropped_)
            stillEntfernen(ops_, folder_ + name);
        a.ordnerSichern();
        return hinweis;
    }
    // Turned back: the renames made and their notes flushed, then the turn, so that a crash
    // from here on is carried on backwards; every step of the way back is flushed.
    bool gewendet = false;
    try {
        a.jedenSchrittSichern = true;
        ops_.flushFolder(folder_);
        a.notieren("T");
        gewendet = true;
    } catch (const std::exception&) {
        // Without the turn the journal points forwards; see below.
    }
    if (gewendet) a.ausfuehren(rueckwaerts(j, a.stand));
    if (a.stand == 0) {
        // No rename in effect: every file is as it was. A journal that cannot be removed
        // stays with the new files: with the turn, the next start only removes them; one
        // without it would be carried forwards, and is dealt with below.
        bool entfernt = false;
        try {
            a.journalEntfernen();
            entfernt = true;
        } catch (const std::exception&) {
            // See above.
        }
        if (entfernt) removeTemporaries();
        if (entfernt || gewendet) werfen(fehler, database_, "");
    }
    // The journal stays for the next start to carry on; until then the files are not written.
    const std::string ort = verbleib(j, a.stand, gewendet);
    offenMerken(folder_, j, ort);
    werfen(fehler, database_, absaetze({std::string(kWiederherstellung), ort}));
}

bool FileReplacement::einzeln() const {
    if (newFiles_.size() != 1) return false;
    const std::string& neu = newFiles_.front()->name();
    if (renames_.size() == 1) return dropped_.empty() && renames_[0].from == neu;
    return renames_.size() == 2 && dropped_.size() == 1 && renames_[0].to == dropped_[0] &&
           renames_[1].from == neu && renames_[1].to == renames_[0].from;
}

std::optional<store::Error> FileReplacement::einzelnErsetzen() {
    const Umbenennung& r = renames_.back();
    try {
        newFiles_.front()->finish();
        // One rename puts the new file in place, over the old one where it replaces one: a
        // crash leaves the one or the other under the name, and a new file left under its
        // temporary name goes at the next start.
        if (dropped_.empty()) {
            ops_.rename(folder_ + r.from, folder_ + r.to);
        } else {
            ops_.replace(folder_ + r.from, folder_ + r.to);
        }
    } catch (...) {
        const std::exception_ptr fehler = std::current_exception();
        removeTemporaries();
        werfen(fehler, database_, "");
    }
    committed_ = true;
    try {
        ops_.flushFolder(folder_);
    } catch (const std::exception&) {
        // The file is in place; a folder that cannot be flushed keeps its names as it can.
    }
    return std::nullopt;
}

namespace {

// Carries a left-over journal on; nurErledigt: only one with nothing left but its removal.
RecoveryResult fortsetzen(const std::string& folder, FileOperations& ops, bool nurErledigt) {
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
    if (nurErledigt && !plan.erledigt()) return {};
    // With every rename where the journal's direction takes it, nothing is moved: the files,
    // which the program may have written since, need not be as the journal found them.
    if (!plan.erledigt() && !pruefen(*g, plan, folder)) return result;

    result.names = aufzaehlen(dateinamen(g->journal));
    Ausfuehrung a(folder, ops, g->cleanEnd, plan.stand);
    // With nothing to carry out, the journal only goes: its notes are not needed then.
    const bool fehlgeschlagen = !plan.erledigt() && a.ausfuehren(plan.schritte) != nullptr;
    const std::string beiseite = beiseiteText(a.beiseite);
    if (fehlgeschlagen) {
        const std::string ort = verbleib(g->journal, a.stand, g->turned);
        result.outcome = Recovery::Incomplete;
        result.hinweis = absaetze({ort, beiseite});
        offenMerken(folder, g->journal, ort);
        return result;
    }
    try {
        a.journalEntfernen();
    } catch (const std::exception&) {
        // Every rename is where the journal takes it: the next start only removes it.
    }
    // Dropped files, and new files of a replacement turned back, are left under temporary
    // names.
    for (const auto& r : g->journal.renames) {
        for (const std::string* n : {&r.from, &r.to}) {
            if (isTemporaryName(*n) && present(folder + *n)) stillEntfernen(ops, folder + *n);
        }
    }
    store::clearUnfinished(folder);
    result.outcome = Recovery::Completed;
    result.hinweis = beiseite;
    result.aufgeraeumt = plan.erledigt() && !present(path);
    return result;
}

} // namespace

namespace {

// For the notice of a journal refused: the database files its renames name that are missing
// now, and where their data lie. The journal is read only for these names (its checksum
// failed or the folder contradicts it), and nothing is done with them.
std::string fehlendeDateien(const std::string& folder) {
    std::optional<std::string> bytes;
    try {
        bytes = store::readSmallFile(folder + kJournalName);
    } catch (const store::Error&) {
        return {};
    }
    std::vector<Umbenennung> renames;
    std::string_view rest = bytes.value_or("");
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        const auto w = words(rest.substr(0, nl));
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
        if (w.size() == 3 && w[0] == "R" && isReplaceableName(w[1]) && isReplaceableName(w[2]))
            renames.push_back({std::string(w[1]), std::string(w[2])});
    }
    std::vector<std::string> fehlt, alt, neu;
    const auto merken = [](std::vector<std::string>& liste, const std::string& name) {
        if (std::find(liste.begin(), liste.end(), name) == liste.end()) liste.push_back(name);
    };
    // A file a rename takes away stood before the replacement; one missing now lost its name
    // to the renames made. Its old data went under that rename's new name, its new data are
    // in the file renamed to its name.
    for (const Umbenennung& r : renames) {
        if (isTemporaryName(r.from) || present(folder + r.from)) continue;
        // Only a name that stood before: its first rename takes it away.
        const auto erste = std::find_if(renames.begin(), renames.end(), [&](const Umbenennung& s) {
            return s.from == r.from || s.to == r.from;
        });
        if (erste->from != r.from) continue;
        bool irgendwo = false;
        for (const Umbenennung& s : renames) {
            if (s.from == r.from && present(folder + s.to)) irgendwo = true, merken(alt, s.to);
            if (s.to == r.from && present(folder + s.from)) irgendwo = true, merken(neu, s.from);
        }
        if (irgendwo) merken(fehlt, r.from);
    }
    if (fehlt.empty()) return {};
    std::string text = (fehlt.size() == 1 ? "Es fehlt " : "Es fehlen ") + aufzaehlen(fehlt) + ".";
    if (!alt.empty()) text += " Die bisherigen Daten liegen in " + aufzaehlen(alt) + ".";
    if (!neu.empty()) text += " Die neuen Daten liegen in " + aufzaehlen(neu) + ".";
    return text + " Bis die Dateien wieder unter ihren Namen stehen, fehlt diese Datenbank.";
}

} // namespace

RecoveryResult recoverJournal(const std::string& folder, FileOperations& ops) {
    RecoveryResult result = fortsetzen(folder, ops, false);
    if (result.outcome == Recovery::Refused && result.hinweis.empty())
        result.hinweis = fehlendeDateien(folder);
    return result;
}

void showRecovery(const RecoveryResult& result, store::Common& common) {
    std::string text;
    switch (result.outcome) {
    case Recovery::None:
        return;
    case Recovery::Completed:
        text = "Eine unterbrochene Dateiumstellung wurde abgeschlossen: " + result.names;
        break;
    case Recovery::Incomplete:
        text =
            "Eine unterbrochene Dateiumstellung konnte nicht abgeschlossen werden: " + result.names;
        break;
    case Recovery::Refused:
        text = std::string("Die Datei ") + kJournalName +
               " ist beschädigt oder stammt nicht von diesem Programm - es wurde nichts verändert";
        break;
    }
    common.MELDUNG_ZEIGEN(absaetze({text, result.hinweis}), store::kStyleWarning);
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
    // Never part of a journal: they go whatever became of it.
    schreiberResteEntfernen(folder, ops);
}

std::unique_ptr<ReplacementLock> beginReplacement(const std::string& folder, store::Common& common,
                                                  FileOperations& ops, bool datenbanken) {
    auto lock = std::make_unique<ReplacementLock>(folder);
    if (!lock->held()) {
        // Held by another: the system has no better word for it than a busy file.
        const int e = lock->error() == EWOULDBLOCK ? EBUSY : lock->error();
        throw store::systemError(e, folder + kLockName);
    }
    if (present(folder + kJournalName)) {
        const RecoveryResult result = recoverJournal(folder, ops);
        // The journal of a replacement in place, which could not be removed at its end, only
        // went: the user has been told, and the command goes on.
        if (!result.aufgeraeumt) {
            showRecovery(result, common);
            return nullptr;
        }
    }
    // A record save's rollback owed is put back before any file of the folder is replaced;
    // where that cannot be done yet, no job runs, so that the next start finds the files the
    // rollback was made for.
    if (!datenbanken) return lock;
    std::string hinweis;
    if (const auto verweigert = store::settleOwedRollback(folder, &hinweis)) {
        common.MELDUNG_ZEIGEN(*verweigert, store::kStyleWarning);
        return nullptr;
    }
    if (!hinweis.empty()) common.MELDUNG_ZEIGEN(hinweis, store::kStyleWarning);
    return lock;
}

void fehlerZeigen(store::Common& common, const std::exception& e) {
    if (const auto* vergeben = dynamic_cast<const NameTaken*>(&e)) {
        common.MELDUNG_ZEIGEN(vergeben->description(), store::kStyleWarning);
    } else {
        common.MELDUNG_ZEIGEN(store::fehlerText(e), store::kStyleWarning);
    }
}

} // namespace velorin::maintenance
