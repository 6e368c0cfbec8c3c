#include "maintenance/journal_steps.hpp"

#include "maintenance/update_status.hpp"

#include "store/database.hpp"
#include "store/record_store.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace velorin::maintenance {

namespace {

// The library pairs a journal may replace: the data file and its index, and the delivered data
// file the merge takes its records from.
struct Paar {
    const char* daten;
    const char* index;
    const char* lieferung;
};
constexpr Paar kPaare[] = {
    {"DATV1.MED", "DATV1.IND", "DATV1.UPM"}, {"DATV2.MED", "DATV2.IND", "DATV2.UPM"},
    {"DATV3.MED", "DATV3.IND", "DATV3.UPM"}, {"DATV4.MED", "DATV4.IND", "DATV4.UPM"},
    {"DATV1.HOM", "DATV1.HOI", "HOM1.UPM"},  {"DATV2.HOM", "DATV2.HOI", "HOM2.UPM"},
    {"DATV1.TCM", "DATV1.TCI", "TCM1.UPM"},  {"DATV2.TCM", "DATV2.TCI", "TCM2.UPM"},
    {"DATV1.NUT", "DATV1.NUI", "NUT1.UPM"}};

// The delivered pair the conversion copies byte for byte into the disease pair.
constexpr const char* kKopieDaten = "DATV4.XME";
constexpr const char* kKopieIndex = "DATV4.XIN";

// A regular file of the folder, never followed through a link: its size, its first bytes.
struct Datei {
    bool da = false;
    std::uint64_t groesse = 0;
    std::string anfang; // at most the first two bytes
};

// Opens a file of the folder to be looked at: never through a link, which would show another
// file than the one a rename puts in place, and never waiting on a FIFO. -1 where it fails.
int oeffnen(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
}

Datei ansehen(const std::string& path) {
    Datei d;
    const int fd = oeffnen(path);
    if (fd < 0) return d;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        d.da = true;
        d.groesse = static_cast<std::uint64_t>(st.st_size);
        char b[2];
        const ssize_t r = ::pread(fd, b, 2, 0);
        if (r > 0) d.anfang.assign(b, static_cast<std::size_t>(r));
    }
    ::close(fd);
    return d;
}

// The whole of a small file (a status or exchange file); nothing when it is no regular file
// or longer than any such file.
std::optional<std::string> kleineDatei(const std::string& path) {
    // Looked at and read through one descriptor: no other file can take the name between.
    const int fd = oeffnen(path);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > (1 << 20)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t gelesen = 0;
    while (gelesen < out.size()) {
        const ssize_t r =
            ::pread(fd, out.data() + gelesen, out.size() - gelesen, static_cast<off_t>(gelesen));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        gelesen += static_cast<std::size_t>(r);
    }
    ::close(fd);
    if (gelesen != out.size()) return std::nullopt;
    return out;
}

// Whether two files hold the same bytes.
bool gleicheBytes(const std::string& a, const std::string& b) {
    const Datei da = ansehen(a), db = ansehen(b);
    if (!da.da || !db.da || da.groesse != db.groesse) return false;
    const int fa = oeffnen(a);
    const int fb = oeffnen(b);
    bool gleich = fa >= 0 && fb >= 0;
    std::string pa(1 << 16, '\0'), pb(1 << 16, '\0');
    for (std::uint64_t pos = 0; gleich && pos < da.groesse; pos += pa.size()) {
        const auto n =
            static_cast<std::size_t>(std::min<std::uint64_t>(pa.size(), da.groesse - pos));
        gleich = ::pread(fa, pa.data(), n, static_cast<off_t>(pos)) == static_cast<ssize_t>(n) &&
                 ::pread(fb, pb.data(), n, static_cast<off_t>(pos)) == static_cast<ssize_t>(n) &&
                 std::equal(pa.begin(), pa.begin() + static_cast<std::ptrdiff_t>(n), pb.begin());
    }
    if (fa >= 0) ::close(fa);
    if (fb >= 0) ::close(fb);
    return gleich;
}

// The count in record 1 as the store reads it: 0 for a file shorter than two bytes.
int zahl(const Datei& d) {
    if (d.anfang.size() < 2) return 0;
    const auto lo = static_cast<unsigned char>(d.anfang[0]);
    const auto hi = static_cast<unsigned char>(d.anfang[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

// A file written front to back (the sort, the index rebuild, the conversion): the count, and
// after it the counted records 2 .. count whole; without a record it ends after the count.
bool geschrieben(const Datei& d, std::uint64_t laenge) {
    const int c = zahl(d);
    if (d.anfang.size() < 2 || c < 0 || c > store::MAX_SATZ_NR) return false;
    return d.groesse == (c <= 1 ? 2 : static_cast<std::uint64_t>(c) * laenge);
}

// A file the merge wrote over the old one (alt): as long as the old one or as the count asks,
// the records before the last whole, the last one new and whole or as the old file held it.
bool abgeglichen(const Datei& d, std::uint64_t laenge, const Datei& alt) {
    const int c = zahl(d);
    if (!alt.da || c < 0 || c > store::MAX_SATZ_NR) return false;
    const std::uint64_t alteSaetze = (alt.groesse + laenge - 1) / laenge;
    const std::uint64_t letzter =
        std::max<std::uint64_t>(alteSaetze, static_cast<std::uint64_t>(c));
    if (letzter == 0) return d.groesse == 0;
    if (letzter == 1) return d.groesse == std::max<std::uint64_t>(2, std::min(laenge, alt.groesse));
    const std::uint64_t davor = (letzter - 1) * laenge;
    const std::uint64_t altesEnde =
        letzter <= alteSaetze ? std::min(laenge, alt.groesse - davor) : 0;
    return d.anfang.size() == 2 && (d.groesse == davor + laenge || d.groesse == davor + altesEnde);
}

// The names a pair's records bear, read from a regular file of the folder as oeffnen opens it:
// of a data record its field 1, of an index record the key's first part, which is field 1.
class Namen {
  public:
    Namen(const std::string& path, std::uint64_t laenge) : laenge_(laenge), fd_(oeffnen(path)) {
        struct stat st {};
        if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Namen() {
        if (fd_ >= 0) ::close(fd_);
    }
    Namen(const Namen&) = delete;
    Namen& operator=(const Namen&) = delete;

    // The name of record r, as the slot rule compares it (trimmed, upper case); nothing where
    // the record cannot be read or its length word is more than the record holds.
    std::optional<std::string> name(long r) const {
        const store::FieldSpan feld = store::bibFeld(1);
        const auto text = anfang(r, feld.start + feld.width);
        if (!text) return std::nullopt;
        return store::platzName(
            std::string_view(*text).substr(std::min(feld.start, text->size()), feld.width));
    }

    // Whether index record r holds a live key as the sort collects it: not empty after
    // trimming, not marked deleted; every key field counts, not the name alone.
    std::optional<bool> lebenderSchluessel(long r) const {
        const auto text = anfang(r, laenge_);
        if (!text) return std::nullopt;
        const std::string_view key = store::trimBlanksView(*text);
        return !key.empty() && key.front() != '*';
    }

  private:
    // The first bis characters of record r's text; nothing where the record cannot be read or
    // its length word is more than the record holds.
    std::optional<std::string> anfang(long r, std::size_t bis) const {
        if (fd_ < 0) return std::nullopt;
        std::string b(2 + std::min<std::size_t>(bis, laenge_ - 2), '\0');
        const ssize_t n = ::pread(fd_, b.data(), b.size(),
                                  static_cast<off_t>(static_cast<std::uint64_t>(r - 1) * laenge_));
        if (n < 2) return std::nullopt;
        const std::size_t laenge =
            static_cast<unsigned char>(b[0]) |
            (static_cast<std::size_t>(static_cast<unsigned char>(b[1])) << 8);
        if (laenge + 2 > laenge_) return std::nullopt;
        return b.substr(2, std::min(laenge, static_cast<std::size_t>(n) - 2));
    }

    std::uint64_t laenge_;
    int fd_;
};

// A record that the slot rule counts as live: a name, not marked deleted.
bool lebend(const std::optional<std::string>& name) {
    return name && !name->empty() && name->front() != '*';
}

// Whether a pair's index names the data records in order, records 2 .. count.
bool gleicheNamen(const std::string& daten, const std::string& index, int zahl) {
    const Namen d(daten, store::SATZ_LAENGE), i(index, store::INDEX_SATZ_LAENGE);
    for (long r = 2; r <= zahl; ++r) {
        const auto a = d.name(r), b = i.name(r);
        if (!a || !b || *a != *b) return false;
    }
    return true;
}

// The names the delivered data file marks deleted, without their "*", as the slot rule seeks
// them; nothing where the file is no regular file or its count cannot be.
std::optional<std::set<std::string>> geloeschteNamen(const std::string& lieferung) {
    const int c = zahl(ansehen(lieferung));
    if (c < 0 || c > store::MAX_SATZ_NR) return std::nullopt;
    const Namen l(lieferung, store::SATZ_LAENGE);
    std::set<std::string> namen;
    for (long r = 2; r <= c; ++r) {
        const auto name = l.name(r);
        if (!name) return std::nullopt;
        if (name->starts_with('*')) namen.insert(name->substr(1));
    }
    return namen;
}

// Whether a merged pair (count anzahl) keeps what the merge keeps of the old one: no fewer
// records; each record as it was, or named alike in both files; at the place of a live record
// only a record of its name, or the one the delivery marks deleted under that name (which
// deletes it: its place is then free for any record); and no live name more often than the old
// pair held it, at most once where it held it once or not at all. The merge copies the old
// records as they are (an index the old pair had out of step stays so) and writes each record
// it puts in with its key. lieferung: the delivered data file, read only where a live record's
// place holds another name.
bool abgleichBehaelt(const std::string& neuDaten, const std::string& neuIndex, int anzahl,
                     const std::string& altDaten, const std::string& altIndex,
                     const std::string& lieferung) {
    const int alteZahl = zahl(ansehen(altIndex));
    if (anzahl < alteZahl || anzahl < zahl(ansehen(altDaten))) return false;
    const Namen nd(neuDaten, store::SATZ_LAENGE), ni(neuIndex, store::INDEX_SATZ_LAENGE);
    const Namen ad(altDaten, store::SATZ_LAENGE), ai(altIndex, store::INDEX_SATZ_LAENGE);
    bool gelesen = false;
    std::optional<std::set<std::string>> geloescht;
    const auto vonLieferungGeloescht = [&](const std::string& name) {
        if (!gelesen) geloescht = geloeschteNamen(lieferung);
        gelesen = true;
        return geloescht && geloescht->contains(name);
    };
    std::map<std::string, int> alteNamen, neueNamen; // live names and how often they stand
    for (long r = 2; r <= anzahl; ++r) {
        const auto daten = nd.name(r), index = ni.name(r);
        if (!daten || !index) return false;
        const bool alt = r <= alteZahl;
        const auto bisher = alt ? ai.name(r) : std::nullopt;
        if (lebend(bisher)) ++alteNamen[*bisher];
        if (lebend(index)) ++neueNamen[*index];
        if (alt && daten == ad.name(r) && index == bisher) continue;
        if (*daten != *index) return false;
        if (alt && lebend(bisher) && index != bisher && *index != "*" + *bisher &&
            !vonLieferungGeloescht(*bisher))
            return false;
    }
    return std::all_of(neueNamen.begin(), neueNamen.end(), [&](const auto& n) {
        const auto it = alteNamen.find(n.first);
        return n.second <= std::max(1, it == alteNamen.end() ? 0 : it->second);
    });
}

// Whether a sorted pair (count anzahl) holds the old one's live records, each once: the records
// whose keys the old index holds live (by all their key fields, as the sort collects them), by
// the names their data records bear (the sort writes each key anew from its record).
bool sortierungBehaelt(const std::string& neuDaten, int anzahl, const std::string& altDaten,
                       const std::string& altIndex) {
    const int alteZahl = zahl(ansehen(altIndex));
    const Namen nd(neuDaten, store::SATZ_LAENGE);
    const Namen ad(altDaten, store::SATZ_LAENGE), ai(altIndex, store::INDEX_SATZ_LAENGE);
    std::vector<std::string> alte, neue;
    for (long r = 2; r <= alteZahl; ++r) {
        const auto lebt = ai.lebenderSchluessel(r);
        if (!lebt) return false;
        if (!*lebt) continue;
        const auto name = ad.name(r);
        if (!name) return false;
        alte.push_back(*name);
    }
    for (long r = 2; r <= anzahl; ++r) {
        const auto name = nd.name(r);
        if (!name) return false;
        neue.push_back(*name);
    }
    std::sort(alte.begin(), alte.end());
    std::sort(neue.begin(), neue.end());
    return alte == neue;
}

bool gleicherName(const std::string& a, std::string_view b) {
    return store::toUpper(a) == store::toUpper(std::string(b));
}

// The name under which a file stands in the folder: as given, or else in another case.
std::string imOrdner(const std::string& folder, const std::string& name) {
    struct stat st {};
    if (::lstat((folder + name).c_str(), &st) == 0) return name;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string n = e.path().filename().string();
        if (gleicherName(n, name)) return n;
    }
    return name;
}

// Whether every line of the text ends in CR LF and holds neither CR nor LF otherwise; the
// lines without their ends.
std::optional<std::vector<std::string_view>> zeilen(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t ende = text.find("\r\n");
        if (ende == std::string_view::npos) return std::nullopt;
        const std::string_view zeile = text.substr(0, ende);
        if (zeile.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
        out.push_back(zeile);
        text.remove_prefix(ende + 2);
    }
    return out;
}

std::vector<std::string_view> posten(std::string_view zeile) {
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t komma = zeile.find(',');
        out.push_back(zeile.substr(0, komma));
        if (komma == std::string_view::npos) return out;
        zeile.remove_prefix(komma + 1);
    }
}

// A number as the item lines write it: " 12 " or "-3 ".
bool ganzzahl(std::string_view p) {
    if (p.size() < 3 || (p.front() != ' ' && p.front() != '-') || p.back() != ' ') return false;
    const std::string_view ziffern = p.substr(1, p.size() - 2);
    return std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The status file of the updates: one item line, the family, each database's three flags
// with their dates, the switch mark and two empty items (update_status.cpp).
bool statusForm(std::string_view text) {
    const auto z = zeilen(text);
    if (!z || z->size() != 1) return false;
    const auto p = posten(z->front());
    if (p.size() != 1 + 3 * 2 * kUpdDbCount + 1 + 2) return false;
    for (std::size_t i = 0; i < p.size() - 2; ++i) {
        const bool zahlPosten = i == 0 || i == p.size() - 3 || i % 2 == 1;
        if (zahlPosten && !ganzzahl(p[i])) return false;
    }
    return p[p.size() - 2].empty() && p.back().empty();
}

// The recipe list (recipe/exchange_files.cpp): a line for each drug, an empty line, the
// closing line with the total.
bool rezeptListeForm(std::string_view text) {
    static const std::string kSchluss = "M.f.spec." + std::string(57, ' ');
    const auto z = zeilen(text);
    if (!z || z->size() < 2 || !(*z)[z->size() - 2].empty() || !z->back().starts_with(kSchluss) ||
        z->back().size() == kSchluss.size())
        return false;
    return std::none_of(z->begin(), z->end() - 2, [](std::string_view l) { return l.empty(); });
}

// The recipe sums: the sum of the first amounts, then an item line of six numbers.
bool rezeptSummeForm(std::string_view text) {
    const auto z = zeilen(text);
    if (!z || z->size() != 2 || z->front().empty()) return false;
    const auto p = posten((*z)[1]);
    return p.size() == 6 && std::all_of(p.begin(), p.end(), ganzzahl);
}

} // namespace

std::vector<std::string>
ungeschriebeneNeue(const Journal& j, const std::string& folder,
                   const std::function<std::string(const std::string&)>& ort) {
    // Each new file by the name its rename gives it.
    std::vector<std::pair<std::string, std::string>> neue; // name, temporary name
    for (const auto& [tmp, groesse] : j.sizes) {
        for (const auto& r : j.renames) {
            if (r.from == tmp) neue.emplace_back(r.to, tmp);
        }
    }
    const auto neuerName = [&](std::string_view name) -> const std::string* {
        for (const auto& n : neue) {
            if (gleicherName(n.first, name)) return &n.second;
        }
        return nullptr;
    };
    // The file known at the commit by a name of the journal, where it stands now: the merge
    // drops the old file, the index rebuild reads the data file in place.
    const auto bisherPfad = [&](std::string_view name) -> std::string {
        for (const auto& r : j.renames) {
            if (gleicherName(r.from, name) && !isTemporaryName(r.from)) return folder + ort(r.from);
        }
        return folder + imOrdner(folder, std::string(name));
    };
    const auto bisher = [&](std::string_view name) { return ansehen(bisherPfad(name)); };
    const auto fallen = [&](std::string_view name) {
        return std::any_of(j.renames.begin(), j.renames.end(), [&](const Umbenennung& r) {
            return gleicherName(r.from, name) && isTemporaryName(r.to);
        });
    };

    // Each file in its own form first.
    const auto paarVon = [](const std::string& gross) -> const Paar* {
        for (const Paar& p : kPaare) {
            if (gross == p.daten || gross == p.index) return &p;
        }
        return nullptr;
    };
    std::vector<std::string> schlecht;
    std::vector<std::pair<std::string, bool>> kopie; // pair files: name, copied as delivered
    for (const auto& [name, tmp] : neue) {
        const std::string pfad = folder + ort(tmp);
        const std::string gross = store::toUpper(name);
        bool gut = false;
        if (const Paar* p = paarVon(gross)) {
            const bool daten = gross == p->daten;
            const std::uint64_t laenge = daten ? store::SATZ_LAENGE : store::INDEX_SATZ_LAENGE;
            const Datei d = ansehen(pfad);
            // The conversion copies a delivered disease pair as it is.
            const bool kopiert =
                (gross == "DATV4.MED" || gross == "DATV4.IND") &&
                gleicheBytes(pfad, folder + imOrdner(folder, daten ? kKopieDaten : kKopieIndex));
            const bool abgleich = fallen(p->daten) && fallen(p->index);
            gut = kopiert || (d.da && (geschrieben(d, laenge) ||
                                       (abgleich && abgeglichen(d, laenge, bisher(name)))));
            kopie.emplace_back(name, kopiert);
        } else if (gross.ends_with("_STAT.UPD")) {
            const auto text = kleineDatei(pfad);
            gut = text && statusForm(*text);
        } else if (gross == "REZEPT.USE") {
            const auto text = kleineDatei(pfad);
            gut = text && rezeptListeForm(*text);
        } else if (gross == "REZEPT.SUM") {
            const auto text = kleineDatei(pfad);
            gut = text && rezeptSummeForm(*text);
        }
        if (!gut) schlecht.push_back(name);
    }
    const std::vector<std::string> formFalsch = schlecht;
    // Then the counts of a pair written by a job agree: of both new files, or of a new index
    // and the data file it was made from. No job writes a data file without its index.
    for (const auto& [name, kopiert] : kopie) {
        if (kopiert || std::find(formFalsch.begin(), formFalsch.end(), name) != formFalsch.end())
            continue;
        const Paar* p = paarVon(store::toUpper(name));
        const bool daten = store::toUpper(name) == p->daten;
        const std::string* andere = neuerName(daten ? p->index : p->daten);
        const int c = zahl(ansehen(folder + ort(*neuerName(name))));
        bool gut = false;
        if (andere) {
            // One not in its form is named on its own.
            const bool andereFalsch =
                std::any_of(formFalsch.begin(), formFalsch.end(), [&](const std::string& n) {
                    return gleicherName(n, daten ? p->index : p->daten);
                });
            gut = andereFalsch || c == zahl(ansehen(folder + ort(*andere)));
        } else if (!daten) {
            const Datei datenDatei = bisher(p->daten);
            gut = datenDatei.da && c == zahl(datenDatei);
        }
        if (!gut) schlecht.push_back(name);
    }
    // Then what the job's own rule asks of the pair it left, read from the records: the index
    // names the data records in order; the merge shortens nothing and keeps each live record at
    // its place; the sort holds the old pair's live records. Crafted files of the right sizes
    // and counts (records of zeros, a count lowered) are no pair a job leaves.
    const auto eintrag = [&](std::string_view name) -> const std::pair<std::string, std::string>* {
        for (const auto& n : neue) {
            if (gleicherName(n.first, name)) return &n;
        }
        return nullptr;
    };
    const auto istSchlecht = [&](const std::pair<std::string, std::string>* n) {
        return n && std::find(schlecht.begin(), schlecht.end(), n->first) != schlecht.end();
    };
    const auto istKopie = [&](const std::pair<std::string, std::string>* n) {
        return n && std::any_of(kopie.begin(), kopie.end(),
                                [&](const auto& k) { return k.first == n->first && k.second; });
    };
    const auto sortiert = [&](std::string_view name) {
        return std::any_of(j.renames.begin(), j.renames.end(), [&](const Umbenennung& r) {
            return gleicherName(r.from, name) && store::toUpper(r.to).ends_with(".BAK");
        });
    };
    for (const Paar& p : kPaare) {
        const auto* daten = eintrag(p.daten);
        const auto* index = eintrag(p.index);
        if (!index || istSchlecht(index) || istSchlecht(daten) || istKopie(index) ||
            istKopie(daten))
            continue;
        const std::string indexPfad = folder + ort(index->second);
        const std::string datenPfad = daten ? folder + ort(daten->second) : bisherPfad(p.daten);
        const int c = zahl(ansehen(indexPfad));
        bool gut = false;
        if (daten && fallen(p.daten) && fallen(p.index)) {
            gut = abgleichBehaelt(datenPfad, indexPfad, c, bisherPfad(p.daten), bisherPfad(p.index),
                                  folder + imOrdner(folder, p.lieferung));
        } else {
            gut = gleicheNamen(datenPfad, indexPfad, c) &&
                  (!daten || !sortiert(p.daten) ||
                   sortierungBehaelt(datenPfad, c, bisherPfad(p.daten), bisherPfad(p.index)));
        }
        if (gut) continue;
        if (daten) schlecht.push_back(daten->first);
        schlecht.push_back(index->first);
    }
    // In the journal's order.
    std::vector<std::string> geordnet;
    for (const auto& [name, tmp] : neue) {
        if (std::find(schlecht.begin(), schlecht.end(), name) != schlecht.end())
            geordnet.push_back(name);
    }
    return geordnet;
}

} // namespace velorin::maintenance
