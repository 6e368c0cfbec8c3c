#include "maintenance/journal_recovery.hpp"

#include "maintenance/file_replacement.hpp"
#include "maintenance/journal_steps.hpp"

#include "store/common.hpp"
#include "store/files.hpp"
#include "store/note_file.hpp"
#include "store/services.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>

namespace velorin::maintenance {

namespace {

constexpr std::string_view kNichtSpeichern = " Bis dahin wird nichts in sie gespeichert.";

} // namespace

bool present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

namespace {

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

} // namespace

Ausfuehrung::Ausfuehrung(const std::string& folder, FileOperations& ops, bool cleanEnd, int stand)
    : stand(stand), folder(folder), journal(folder + kJournalName), ops(ops), cleanEnd(cleanEnd) {}

Ausfuehrung::~Ausfuehrung() {
    schliessen();
}

std::exception_ptr Ausfuehrung::ausfuehren(const std::vector<Schritt>& schritte) {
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

void Ausfuehrung::notieren(const std::string& note) {
    if (fd < 0) fd = ops.append(journal);
    const std::string zeile = (cleanEnd ? "" : "\n") + note + ";\n";
    cleanEnd = false;
    ops.write(fd, zeile, journal);
    if (jedenSchrittSichern) ops.flush(fd, journal);
    cleanEnd = true;
}

void Ausfuehrung::schliessen() {
    if (fd < 0) return;
    try {
        ops.close(fd, journal);
    } catch (const std::exception&) {
        // The notes were flushed one by one.
    }
    fd = -1;
}

void Ausfuehrung::journalEntfernen() {
    schliessen();
    ops.remove(journal);
    if (jedenSchrittSichern) ordnerSichern();
}

void Ausfuehrung::ordnerSichern() {
    try {
        ops.flushFolder(folder);
    } catch (const std::exception&) {
        // See above.
    }
}

void Ausfuehrung::beiseiteStellen(const std::string& name) {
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

namespace {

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

} // namespace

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

namespace {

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
    // may have been taken since by another file, which a rename to come would meet as taken
    // (belegteZiele).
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

// The names the plan's renames going forwards would give that are taken when their rename
// comes: the journal finds there another file than it expects (a pair put back by hand, a
// journal no job of this folder wrote), and is not carried out.
std::vector<std::string> belegteZiele(const Plan& p, const std::string& folder) {
    std::map<std::string, bool> da;
    auto ist = [&](const std::string& name) -> bool {
        const auto it = da.find(name);
        return it != da.end() ? it->second : (da[name] = present(folder + name));
    };
    std::vector<std::string> belegt;
    for (const Schritt& s : p.schritte) {
        if (s.art == Schritt::Entfernen) da[s.from] = false;
        if (s.art != Schritt::Umbenennen || s.rueck) continue;
        if (ist(s.to) && std::find(belegt.begin(), belegt.end(), s.to) == belegt.end())
            belegt.push_back(s.to);
        da[s.from] = false;
        da[s.to] = true;
    }
    return belegt;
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

} // namespace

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

namespace {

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

} // namespace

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

namespace {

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

bool temporaereDa(const std::string& folder) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (isTemporaryName(name) || store::isWriterTemporaryName(name)) return true;
    }
    return false;
}

// Renames the file under name to the first free one of "<name>.ALT", "<name>.ALT2", ...: kept
// for a look, under no name the start reads or removes. Its new bare name.
std::string aufAltNamen(const std::string& folder, FileOperations& ops, const std::string& name) {
    for (int k = 1;; ++k) {
        const std::string neu = name + ".ALT" + (k == 1 ? "" : std::to_string(k));
        if (present(folder + neu) && k < 100) continue;
        try {
            ops.rename(folder + name, folder + neu);
        } catch (const NameTaken&) {
            if (k >= 100) throw;
            continue;
        }
        try {
            ops.flushFolder(folder);
        } catch (const std::exception&) {
            // Should the move not last, the next start finds the file under its name again.
        }
        return neu;
    }
}

std::string journalBeiseite(const std::string& folder, FileOperations& ops) {
    return aufAltNamen(folder, ops, kJournalName);
}

// The journal, which is not to be carried out, set aside; the notice says why (grund, a
// sentence about it), that nothing was renamed (or, zurueck, that the renames made were undone)
// and, after it, danach (where data lie).
RecoveryResult beiseitelegen(const std::string& folder, FileOperations& ops,
                             const std::string& grund, const std::string& danach = {},
                             bool zurueck = false) {
    RecoveryResult result;
    try {
        result.outcome = Recovery::SetAside;
        const std::string neu = journalBeiseite(folder, ops);
        result.hinweis = absaetze(
            {grund +
                 (zurueck ? " Die bisherigen Dateien stehen wieder unter ihren Namen; die Datei "
                            "liegt jetzt unter "
                          : " Es wurde nichts umbenannt; die Datei liegt jetzt unter ") +
                 neu + ".",
             danach});
    } catch (const std::exception& e) {
        result.outcome = Recovery::Refused;
        result.hinweis = absaetze({grund + " Sie konnte nicht beiseitegelegt werden (" + e.what() +
                                       ") und bleibt für den nächsten Start.",
                                   danach});
    }
    return result;
}

// The renames a journal's bytes name, read line by line whatever else they hold: for a notice
// about a journal that is not carried out, and nothing is done with them.
std::vector<Umbenennung> genannteUmbenennungen(std::string_view rest) {
    std::vector<Umbenennung> renames;
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        const auto w = words(rest.substr(0, nl));
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
        if (w.size() == 3 && w[0] == "R" && isReplaceableName(w[1]) && isReplaceableName(w[2]))
            renames.push_back({std::string(w[1]), std::string(w[2])});
    }
    return renames;
}

// For the notice of a journal not carried out: the database files its renames name that are
// missing now, and where their data lie; umbenannt: files kept since under other names.
std::string fehlendeDateien(const std::string& folder, const std::vector<Umbenennung>& renames,
                            const std::map<std::string, std::string>& umbenannt = {}) {
    const auto wo = [&umbenannt](const std::string& name) {
        const auto it = umbenannt.find(name);
        return it == umbenannt.end() ? name : it->second;
    };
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
            if (s.from == r.from && present(folder + wo(s.to)))
                irgendwo = true, merken(alt, wo(s.to));
            if (s.to == r.from && present(folder + wo(s.from)))
                irgendwo = true, merken(neu, wo(s.from));
        }
        if (irgendwo) merken(fehlt, r.from);
    }
    if (fehlt.empty()) return {};
    std::string text = (fehlt.size() == 1 ? "Es fehlt " : "Es fehlen ") + aufzaehlen(fehlt) + ".";
    if (!alt.empty()) text += " Die bisherigen Daten liegen in " + aufzaehlen(alt) + ".";
    if (!neu.empty()) text += " Die neuen Daten liegen in " + aufzaehlen(neu) + ".";
    return text + " Bis die Dateien wieder unter ihren Namen stehen, fehlt diese Datenbank.";
}

std::string fehlendeDateien(const std::string& folder) {
    std::optional<std::string> bytes;
    try {
        bytes = store::readSmallFile(folder + kJournalName);
    } catch (const store::Error&) {
        return {};
    }
    return bytes ? fehlendeDateien(folder, genannteUmbenennungen(*bytes)) : std::string();
}

// Whether the folder no longer stands as at the commit of the renames: a database file the
// first of its renames takes away is missing, or a name the first of its renames gives is taken.
bool begonnen(const std::string& folder, const std::vector<Umbenennung>& renames) {
    std::set<std::string> gesehen;
    for (const auto& r : renames) {
        if (gesehen.insert(r.from).second && !isTemporaryName(r.from) && !present(folder + r.from))
            return true;
        if (gesehen.insert(r.to).second && present(folder + r.to)) return true;
    }
    return false;
}

// A journal not to be carried out, set aside with the temporary files it names: they may hold
// the user's data, which the start would remove as left-overs, and are first kept under names
// of their own. The notice says why (grund), where the data lie, and vorweg, what the folder
// holds, before that.
RecoveryResult mitTemporaerenBeiseite(const std::string& folder, FileOperations& ops,
                                      const std::vector<Umbenennung>& renames,
                                      const std::string& grund, const std::string& vorweg = {}) {
    std::map<std::string, std::string> umbenannt;
    std::vector<std::string> teile;
    try {
        for (const auto& r : renames) {
            for (const std::string* n : {&r.from, &r.to}) {
                if (!isTemporaryName(*n) || umbenannt.contains(*n) || !present(folder + *n))
                    continue;
                umbenannt[*n] = aufAltNamen(folder, ops, *n);
                teile.push_back(*n + " in " + umbenannt[*n]);
            }
        }
    } catch (const std::exception& e) {
        // Beside the journal a left-over temporary file stays, as the start removes none
        // while the journal stands.
        RecoveryResult result;
        result.outcome = Recovery::Refused;
        result.hinweis = absaetze({grund + " Sie konnte nicht beiseitegelegt werden (" + e.what() +
                                       ") und bleibt für den nächsten Start.",
                                   vorweg, fehlendeDateien(folder, renames, umbenannt)});
        return result;
    }
    const std::string behalten =
        teile.empty()
            ? std::string()
            : "Damit nichts verloren geht, wurden diese Dateien umbenannt: " + aufzaehlen(teile) +
                  ".";
    return beiseitelegen(folder, ops, grund,
                         absaetze({vorweg, fehlendeDateien(folder, renames, umbenannt), behalten}));
}

constexpr std::string_view kBeschaedigtGrund =
    " einer Dateiumstellung ist beschädigt oder stammt nicht von diesem Programm.";

// A journal that cannot be read whole, or whose folder contradicts it, is set aside. Where its
// renames had begun, the temporary files it names may hold
// the user's data, which the start would remove as left-overs: they are first kept under names
// of their own, and the notice says where the data lie.
RecoveryResult beschaedigtBeiseite(const std::string& folder, FileOperations& ops,
                                   std::string_view bytes) {
    const auto renames = genannteUmbenennungen(bytes);
    const std::string grund =
        std::string("Die Datei ") + kJournalName + std::string(kBeschaedigtGrund);
    if (!begonnen(folder, renames)) return beiseitelegen(folder, ops, grund);
    return mitTemporaerenBeiseite(folder, ops, renames, grund);
}

// A journal going forwards whose renames would find their names taken is set aside as it is,
// with the temporary files it names kept: nothing is renamed over a file that stands, and its
// pair is not barred. The notice says what the folder holds, as read from it.
RecoveryResult belegtBeiseite(const std::string& folder, FileOperations& ops, const Gelesen& g,
                              const std::vector<std::string>& belegt) {
    const std::string grund = std::string("Die Datei ") + kJournalName +
                              " einer unterbrochenen Dateiumstellung würde Dateien unter " +
                              aufzaehlen(belegt) + " einsetzen, wo schon " +
                              (belegt.size() == 1 ? "eine steht" : "welche stehen") +
                              "; sie wird nicht ausgeführt.";
    std::vector<std::string> stehen;
    for (const std::string& name : dateinamen(g.journal)) {
        if (present(folder + name)) stehen.push_back(name);
    }
    const std::string imOrdner =
        stehen.empty() ? std::string()
                       : "Im Ordner " + std::string(stehen.size() == 1 ? "steht " : "stehen ") +
                             aufzaehlen(stehen) + " unverändert.";
    return mitTemporaerenBeiseite(folder, ops, g.journal.renames, grund, imOrdner);
}

// The steps of a plan before its first rename: the notes of renames found made, the removal of
// the second name of one cut short.
std::vector<Schritt> vorweg(const Plan& p) {
    std::vector<Schritt> s;
    for (const Schritt& schritt : p.schritte) {
        if (schritt.art == Schritt::Umbenennen) break;
        s.push_back(schritt);
    }
    return s;
}

// A journal going forwards whose new files are not as the program writes them is not carried
// out: with no rename in effect it is set aside; otherwise the renames made are turned back
// first, every step noted and flushed, so that the old files stand under their names again and
// a pair is never left half old, half new. A turn-back cut short leaves the journal, turned,
// for the next start, which carries it back without looking at the new files.
RecoveryResult neueVerwerfen(const std::string& folder, FileOperations& ops, const Gelesen& g,
                             const Plan& plan, const std::vector<std::string>& fremde) {
    std::vector<std::string> namen;
    for (const auto& n : fremde) {
        if (std::find(namen.begin(), namen.end(), n) == namen.end()) namen.push_back(n);
    }
    const std::string grund =
        std::string("Die Datei ") + kJournalName +
        " einer unterbrochenen Dateiumstellung nennt neue Dateien für " + aufzaehlen(namen) +
        ", die nicht so sind, wie dieses Programm sie schreibt; sie werden nicht eingesetzt. Die "
        "Arbeit kann erneut ausgeführt werden.";
    const auto erst = vorweg(plan);
    const int stand = erst.empty() ? plan.stand : erst.back().danach;
    if (stand == 0) return beiseitelegen(folder, ops, grund);

    Ausfuehrung a(folder, ops, g.cleanEnd, plan.stand);
    std::exception_ptr fehler = a.ausfuehren(erst);
    bool gewendet = false;
    if (!fehler) {
        try {
            ops.flushFolder(folder);
            a.notieren("T");
            gewendet = true;
        } catch (...) {
            fehler = std::current_exception();
        }
    }
    if (!fehler) fehler = a.ausfuehren(rueckwaerts(g.journal, a.stand));
    a.schliessen();
    if (fehler) {
        RecoveryResult result;
        result.outcome = Recovery::Incomplete;
        result.names = aufzaehlen(dateinamen(g.journal));
        const std::string ort = verbleib(g.journal, a.stand, gewendet);
        result.hinweis = absaetze({ort, beiseiteText(a.beiseite)});
        offenMerken(folder, g.journal, ort);
        return result;
    }
    store::clearUnfinished(folder);
    return beiseitelegen(folder, ops, grund, beiseiteText(a.beiseite), true);
}

} // namespace

// Carries a left-over journal on; nurErledigt: only one with nothing left but its removal.
RecoveryResult fortsetzen(const std::string& folder, FileOperations& ops, bool nurErledigt) {
    RecoveryResult result;
    const std::string path = folder + kJournalName;
    if (!present(path)) return result;
    // A journal that can never be read would refuse every replacement for good. A link is
    // never followed: what it leads to is no journal, and only the link is set aside.
    struct stat st {};
    const bool verknuepfung = ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    const auto warum = verknuepfung ? std::optional<std::string>("ist eine Verknüpfung")
                                    : store::noteUnusable(path);
    if (warum) {
        if (nurErledigt) return {};
        return beiseitelegen(folder, ops,
                             std::string("Die Datei ") + kJournalName + " einer Dateiumstellung " +
                                 *warum +
                                 " und kann nicht gelesen werden; welche Datenbank sie betrifft, "
                                 "ist nicht zu erkennen.");
    }
    result.outcome = Recovery::Refused;
    std::optional<std::string> bytes;
    try {
        bytes = store::readSmallFile(path);
    } catch (const store::Error&) {
        return result;
    }
    if (!bytes) return result;
    bool fremd = false;
    const auto g = lesen(*bytes, &fremd);
    if (nurErledigt && !g) return {};
    if (fremd) {
        return beiseitelegen(folder, ops,
                             std::string("Die Datei ") + kJournalName + " nennt für " +
                                 journalDateien(*bytes) +
                                 " Umbenennungen, die keine Dateiumstellung dieses Programms so "
                                 "vornimmt.");
    }
    // Cut short, changed or another program's: it was never written whole by a replacement,
    // whose renames follow only a journal written whole.
    if (!g) return beschaedigtBeiseite(folder, ops, *bytes);
    const Plan plan = planen(*g, folder);
    if (nurErledigt && !plan.erledigt()) return {};
    // With every rename where the journal's direction takes it, nothing is moved: the files,
    // which the program may have written since, need not be as the journal found them.
    if (!plan.erledigt() && !pruefen(*g, plan, folder))
        return beschaedigtBeiseite(folder, ops, *bytes);
    // Going forwards, no rename is made over a file that stands: the journal is then not this
    // folder's as it is now. Turning back moves such a file aside instead.
    if (!plan.erledigt() && !g->turned) {
        const auto belegt = belegteZiele(plan, folder);
        if (!belegt.empty()) return belegtBeiseite(folder, ops, *g, belegt);
    }
    // Going forwards, only files the program could have written are put under a name; turning
    // back needs no look at them.
    if (!plan.erledigt() && !g->turned) {
        const auto erst = vorweg(plan);
        const auto dateien = lage(g->journal, erst.empty() ? plan.stand : erst.back().danach);
        const auto fremde = ungeschriebeneNeue(g->journal, folder, [&](const std::string& name) {
            for (const auto& [ort, datei] : dateien) {
                if (datei == name) return ort;
            }
            return name;
        });
        if (!fremde.empty()) return neueVerwerfen(folder, ops, *g, plan, fremde);
    }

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
    case Recovery::SetAside:
        break; // the notice says it all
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
    // Beside a journal set aside the temporary files are no replacement's any more.
    if (result.outcome == Recovery::None || result.outcome == Recovery::Completed ||
        result.outcome == Recovery::SetAside)
        temporaereEntfernen(folder, ops);
    // Never part of a journal: they go whatever became of it.
    schreiberResteEntfernen(folder, ops);
}

} // namespace velorin::maintenance
