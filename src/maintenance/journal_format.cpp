#include "maintenance/journal_format.hpp"

#include "maintenance/database_sort.hpp"
#include "maintenance/database_swap.hpp"
#include "maintenance/journal_steps.hpp"

#include "store/database.hpp"
#include "store/note_file.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <map>
#include <set>
#include <unistd.h>

namespace velorin::maintenance {

namespace {

// The journal's first line: this program's journal and the version of its format.
constexpr std::string_view kKopf = "VELORIN-DATEIUMSTELLUNG 1";
constexpr std::string_view kTempVorsilbe = "VELORIN_";
constexpr std::string_view kTempEndung = ".TMP";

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

std::atomic<unsigned> tempZaehler{0};

} // namespace

std::string temporaryName() {
    return std::string(kTempVorsilbe) + std::to_string(::getpid()) + "_" +
           std::to_string(tempZaehler++) + std::string(kTempEndung);
}

namespace {

bool digits(std::string_view s) {
    return !s.empty() && s.size() <= 10 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string hex8(std::uint32_t v) {
    static constexpr char kZiffern[] = "0123456789abcdef";
    std::string s(8, '0');
    for (int i = 7; i >= 0; --i, v >>= 4)
        s[static_cast<std::size_t>(i)] = kZiffern[v & 0xF];
    return s;
}

} // namespace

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

namespace {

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

} // namespace

namespace {

// One step of a job's renames as the job gives them: an old file dropped (renamed to a
// temporary name of its own), a new file put under a name, or a file renamed to another name.
// A step that a job makes only where its file stands is optional.
enum class Art { Fallen, Neu, Umbenennen };
struct Vorgabe {
    Art art;
    std::string name, ziel;
    bool wahlweise = false;
};
using Auftrag = std::vector<Vorgabe>;

Vorgabe fallen(const std::string& name, bool wahlweise = false) {
    return {Art::Fallen, name, {}, wahlweise};
}
Vorgabe neu(const std::string& name) {
    return {Art::Neu, name, {}};
}
Vorgabe umbenennen(const std::string& von, const std::string& nach, bool wahlweise = false) {
    return {Art::Umbenennen, von, nach, wahlweise};
}

// The renames of every job that replaces files through a journal, for every kind of every set,
// as the jobs give them (database_sort.cpp, database_swap.cpp, update_merge.cpp with
// update_status.cpp, conversion.cpp, exchange_files.cpp of the recipes); a replacement of one
// file takes the journal only where one stands already.
std::vector<Auftrag> auftraegeBilden() {
    std::vector<Auftrag> alle;
    const auto dazu = [&alle](Auftrag a) {
        if (std::find_if(alle.begin(), alle.end(), [&a](const Auftrag& b) {
                return a.size() == b.size() &&
                       std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                           return x.art == y.art && x.name == y.name && x.ziel == y.ziel &&
                                  x.wahlweise == y.wahlweise;
                       });
            }) == alle.end())
            alle.push_back(std::move(a));
    };
    for (const std::int16_t tcm : {0, 1})
        for (const std::int16_t nut : {0, 1})
            for (const std::int16_t familie : {0, 1}) {
                store::Database db;
                db.TCM_OPTION = tcm;
                db.NUT_OPTION = nut;
                db.DB_FAMILIE = familie;
                db.DATEINAMEN_SETZEN();
                const std::string status = store::statusFileName(tcm, nut);
                for (std::int16_t dbArt = store::kDrogen; dbArt <= store::kKrankheiten; ++dbArt) {
                    const std::string d = db.datenDateiName(dbArt);
                    const std::string i = db.indexDateiName(dbArt);
                    // The sort: the previous work pair dropped, the pair to the work names, the
                    // sorted pair to the pair's names.
                    if (dbArt != store::kKrankheiten) {
                        const SortWorkFiles w = sortWorkFiles(dbArt, db);
                        dazu({fallen(w.daten, true), fallen(w.index, true), umbenennen(d, w.daten),
                              umbenennen(i, w.index), neu(d), neu(i)});
                    }
                    // The index rebuild.
                    dazu({fallen(i, true), neu(i)});
                    // The swap: each file of the pair with its delivered one through the work
                    // name, then the status the swap leaves.
                    const Tausch t = tauschRoutine(dbArt, db);
                    Auftrag tausch = {
                        umbenennen(t.datei, t.arbeit),    umbenennen(t.updDatei, t.datei),
                        umbenennen(t.arbeit, t.updDatei), umbenennen(t.index, t.arbeit),
                        umbenennen(t.updIndex, t.index),  umbenennen(t.arbeit, t.updIndex)};
                    // The merge: the pair dropped, the merged pair in place, then the status.
                    Auftrag abgleich = {fallen(d), fallen(i), neu(d), neu(i)};
                    // The status is put in place with the pair; the pair's renames without it
                    // change nothing the job would not, and are taken too.
                    dazu(tausch);
                    dazu(abgleich);
                    for (Auftrag* a : {&tausch, &abgleich}) {
                        a->push_back(fallen(status, true));
                        a->push_back(neu(status));
                        dazu(*a);
                    }
                    // The conversion: the current pair kept under the names of its kind, the
                    // converted pair in place; a delivered pair copied to a name that is free.
                    const std::string k = std::to_string(dbArt);
                    dazu({umbenennen(d, "DATV" + k + ".ME", true),
                          umbenennen(i, "DATV" + k + ".IN", true), neu(d), neu(i)});
                    if (dbArt == store::kKrankheiten) {
                        dazu({neu(d)});
                        dazu({neu(i)});
                        dazu({neu(d), neu(i)});
                    }
                }
            }
    // The recipe exchange pair, each file replaced or made.
    dazu({fallen("REZEPT.USE", true), neu("REZEPT.USE"), fallen("REZEPT.SUM", true),
          neu("REZEPT.SUM")});
    return alle;
}

// Whether the renames from the i-th on are those of the job's steps from the k-th on, the new
// files among them by their temporary names (neue; every temporary name stands once, which
// einerUmstellung sees to). Each name of the job keeps the one spelling it has first (a name may
// stand in another case in the folder).
bool folgtAuftrag(const std::vector<Umbenennung>& renames, std::size_t i, const Auftrag& a,
                  std::size_t k, const std::set<std::string>& neue,
                  std::map<std::string, std::string> schreibung) {
    if (k == a.size()) return i == renames.size();
    const Vorgabe& v = a[k];
    if (v.wahlweise && folgtAuftrag(renames, i, a, k + 1, neue, schreibung)) return true;
    if (i == renames.size()) return false;
    const Umbenennung& r = renames[i];
    const auto gleich = [&schreibung](const std::string& name, const std::string& soll) {
        if (store::toUpper(name) != store::toUpper(soll)) return false;
        const auto [it, neuerName] = schreibung.emplace(store::toUpper(soll), name);
        return neuerName || it->second == name;
    };
    bool passt = false;
    switch (v.art) {
    case Art::Fallen:
        passt = isTemporaryName(r.to) && !neue.contains(r.to) && gleich(r.from, v.name);
        break;
    case Art::Neu:
        passt = neue.contains(r.from) && gleich(r.to, v.name);
        break;
    case Art::Umbenennen:
        passt = gleich(r.from, v.name) && gleich(r.to, v.ziel);
        break;
    }
    return passt && folgtAuftrag(renames, i + 1, a, k + 1, neue, std::move(schreibung));
}

} // namespace

bool einerUmstellung(const Journal& j) {
    static const std::vector<Auftrag> auftraege = auftraegeBilden();
    // Each temporary name once in the renames, each new file by its size once.
    std::set<std::string> temporaere, neue;
    for (const auto& r : j.renames) {
        for (const std::string* n : {&r.from, &r.to}) {
            if (isTemporaryName(*n) && !temporaere.insert(*n).second) return false;
        }
    }
    for (const auto& [name, groesse] : j.sizes) {
        if (!neue.insert(name).second) return false;
    }
    const std::size_t neueUmbenannt = static_cast<std::size_t>(
        std::count_if(j.renames.begin(), j.renames.end(),
                      [&neue](const Umbenennung& r) { return neue.contains(r.from); }));
    if (neueUmbenannt != neue.size()) return false;
    return std::any_of(auftraege.begin(), auftraege.end(), [&](const Auftrag& a) {
        return folgtAuftrag(j.renames, 0, a, 0, neue, {});
    });
}

namespace {

// Whether the journal's bytes hold its first line, then lines up to one whose checksum is that
// of all before it: the part the commit wrote whole, whatever it holds.
bool ganz(std::string_view bytes) {
    if (!bytes.starts_with(kKopf) || bytes.size() == kKopf.size() || bytes[kKopf.size()] != '\n')
        return false;
    std::size_t pos = kKopf.size() + 1;
    while (pos < bytes.size()) {
        const std::size_t nl = bytes.find('\n', pos);
        if (nl == std::string_view::npos) return false;
        const std::string_view zeile = bytes.substr(pos, nl - pos);
        if (zeile == "P " + hex8(store::noteChecksum(bytes.substr(0, pos)))) return true;
        pos = nl + 1;
    }
    return false;
}

} // namespace

std::string journalDateien(std::string_view bytes) {
    std::vector<std::string> namen;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t nl = bytes.find('\n', pos);
        const auto w = words(bytes.substr(pos, nl == std::string_view::npos ? nl : nl - pos));
        pos = nl == std::string_view::npos ? bytes.size() : nl + 1;
        if (w.size() != 3 || w[0] != "R") continue;
        for (const std::string_view name : {w[1], w[2]}) {
            if (isReplaceableName(name) && !isTemporaryName(name) &&
                std::find(namen.begin(), namen.end(), name) == namen.end())
                namen.emplace_back(name);
        }
    }
    if (namen.empty()) return "eine unbekannte Datenbank";
    std::string text = namen.front();
    for (std::size_t i = 1; i < namen.size(); ++i)
        text += (i + 1 == namen.size() ? " und " : ", ") + namen[i];
    return text;
}

std::optional<Gelesen> lesen(std::string_view bytes, bool* fremd) {
    if (fremd) *fremd = false;
    // A journal written whole whose renames are no job's, or not even names a job gives.
    const auto keinAuftrag = [&]() -> std::optional<Gelesen> {
        if (fremd) *fremd = ganz(bytes);
        return std::nullopt;
    };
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
        if (!l) return keinAuftrag();
        const auto w = words(*l);
        if (w[0] == "P") {
            if (w.size() != 2 || w[1] != hex8(store::noteChecksum(bytes.substr(0, start))))
                return keinAuftrag();
            break;
        }
        if (w.size() != 3) return keinAuftrag();
        if (w[0] == "R" && isReplaceableName(w[1]) && isReplaceableName(w[2])) {
            g.journal.renames.push_back({std::string(w[1]), std::string(w[2])});
        } else if (w[0] == "G" && isTemporaryName(w[1]) && size(w[2])) {
            g.journal.sizes.emplace_back(std::string(w[1]), *size(w[2]));
        } else {
            return keinAuftrag();
        }
    }
    // Whole from here on: only the renames of one job are carried out.
    if (!einerUmstellung(g.journal)) return keinAuftrag();
    const int n = static_cast<int>(g.journal.renames.size());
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

} // namespace velorin::maintenance
