#include "app/backup.hpp"

#include "store/common.hpp"
#include "store/database.hpp"
#include "store/error.hpp"
#include "store/files.hpp"
#include "store/note_file.hpp"
#include "store/record_rollback.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace velorin::app {

const std::array<const char*, 47> kSicherungsDateien = {
    "DATV1.MED",     "DATV1.IND",     "DATV2.MED",     "DATV2.IND",       "DATV3.MED",
    "DATV3.IND",     "DATV4.MED",     "DATV4.IND",     "DATV1.HOM",       "DATV1.HOI",
    "DATV2.HOM",     "DATV2.HOI",     "DATV1.TCM",     "DATV1.TCI",       "DATV2.TCM",
    "DATV2.TCI",     "GEBUR1.sqlite", "GEBUR2.sqlite", "GEBUR3.sqlite",   "GEBUR4.sqlite",
    "GEBUR5.sqlite", "GEBUR6.sqlite", "GEBUR7.sqlite", "RECHKOPF.sqlite", "VELPAT.sqlite",
    "GLWTXT.MED",    "REZKOPF.MED",   "VLHILF.MED",    "UPHILF.MED",      "HOM_STAT.UPD",
    "TCM_STAT.UPD",  "NUT_STAT.UPD",  "HOM_SYMP.MED",  "HOM_INDK.MED",    "TCM_SYMP.MED",
    "TCM_INDK.MED",  "AYU_SYMP.MED",  "AYU_INDK.MED",  "NUT_SYMP.MED",    "NUT_INDK.MED",
    "BRKOPF.MED",    "RECHNR.MED",    "STEUNR.MED",    "TCM_HOM.DEF",     "USER_HOM.DEF",
    "USER_TCM.DEF",  "USER_NUT.DEF"};

const char* const kSicherungsMarke = "DATENORDNER.TXT";
const char* const kDatenordnerKennung = "VELORIN.ID";
const char* const kSicherungUnvollstaendig = "SICHERUNG_UNVOLLSTAENDIG.TXT";
const char* const kSicherungUnvollstaendigText =
    "Diese Sicherung ist nicht vollständig: sie wurde unterbrochen, oder Dateien konnten nicht "
    "kopiert werden. Ihre Dateien stammen zum Teil aus einer früheren Sicherung. Die nächste "
    "Sicherung beim Verlassen des Programms vervollständigt sie.\n";

namespace {

// The path itself when it exists, else the nearest folder above it that does: it stands for
// a folder not yet created.
std::filesystem::path nearestExisting(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec).lexically_normal();
    while (!p.empty() && !std::filesystem::exists(p, ec) && p != p.root_path())
        p = p.parent_path();
    return p;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

std::string withSlash(std::string s) {
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

// A folder that exists and can be written, or that can be made in a folder that can be.
bool usable(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path f(folder);
    if (std::filesystem::is_directory(f, ec)) return ::access(f.c_str(), W_OK | X_OK) == 0;
    if (std::filesystem::exists(f, ec)) return false;
    const auto parent = f.parent_path();
    return std::filesystem::is_directory(parent, ec) && ::access(parent.c_str(), W_OK | X_OK) == 0;
}

double fileSize(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<double>(st.st_size);
}

} // namespace

std::string mountPoint(const std::string& path) {
    std::filesystem::path p = nearestExisting(path);
    struct stat st {};
    if (p.empty() || ::stat(p.c_str(), &st) != 0) return "/";
    while (p != p.root_path()) {
        struct stat parent {};
        if (::stat(p.parent_path().c_str(), &parent) != 0 || parent.st_dev != st.st_dev) break;
        p = p.parent_path();
    }
    std::string s = p.string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::string datenordnerName(const std::string& datenpfad) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(datenpfad, ec);
    const std::filesystem::path aufgeloest = std::filesystem::weakly_canonical(p, ec);
    if (!ec) p = aufgeloest;
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

namespace {

// Whether anything (a link too) stands under the name in the folder.
bool steht(const store::OpenFolder& ordner, const std::string& name) {
    struct stat st {};
    return ::fstatat(ordner.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// The first line of a mark that names the data folder by its identity; the path follows it.
constexpr std::string_view kKennungsZeile = "Kennung ";

// An identity as the data folder keeps it: 32 hexadecimal digits.
bool gueltigeKennung(std::string_view k) {
    return k.size() == 32 && std::all_of(k.begin(), k.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string ohneZeilenende(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// The identity the data folder (without "/" at its end) keeps; empty where it keeps none that
// reads as one. Never read through a link.
std::string kennungLesen(const std::string& datenordner) {
    try {
        const store::OpenFolder ordner(datenordner + "/");
        const auto inhalt = store::readSmallFile(ordner, kDatenordnerKennung, 256);
        if (!inhalt) return {};
        std::string k = ohneZeilenende(*inhalt);
        return gueltigeKennung(k) ? k : std::string();
    } catch (const store::Error&) {
        return {};
    }
}

// The data folder as the backup knows it: its path, the identity it keeps and, for the marks of
// an earlier version that name only a path, when it was made.
struct Datenordner {
    std::string pfad;    // datenordnerName
    std::string kennung; // empty where it has none yet
    std::optional<timespec> geboren;
    struct stat st {}; // device and inode: the folder itself at another path
};

Datenordner datenordnerAnsehen(const std::string& datenpfad) {
    Datenordner d;
    d.pfad = datenordnerName(datenpfad);
    d.kennung = kennungLesen(d.pfad);
    ::stat(d.pfad.c_str(), &d.st);
    struct statx sx {};
    if (::statx(AT_FDCWD, d.pfad.c_str(), 0, STATX_BTIME, &sx) == 0 &&
        (sx.stx_mask & STATX_BTIME) && sx.stx_btime.tv_sec > 0)
        d.geboren = timespec{sx.stx_btime.tv_sec, static_cast<long>(sx.stx_btime.tv_nsec)};
    return d;
}

// Gives the data folder an identity where it keeps none: 128 random bits, written whole and
// flushed with the folder before any mark names it. A file under the name that holds none is
// replaced; a link, a folder or a FIFO there is left, and raises store::Error.
std::string kennungSichern(const std::string& datenordner) {
    if (std::string k = kennungLesen(datenordner); !k.empty()) return k;
    std::random_device zufall;
    std::string neu;
    for (int i = 0; i < 4; ++i) {
        const unsigned v = zufall();
        for (int n = 7; n >= 0; --n)
            neu += "0123456789abcdef"[(v >> (4 * n)) & 0xf];
    }
    const store::OpenFolder ordner(datenordner + "/");
    if (!store::writeFileIfAbsent(ordner, kDatenordnerKennung, neu + "\n")) {
        store::writeFileReplacing(ordner, kDatenordnerKennung, neu + "\n");
        ordner.flush();
    }
    std::string k = kennungLesen(datenordner);
    if (k.empty()) throw store::damagedFile(datenordner + "/" + kDatenordnerKennung);
    return k;
}

// What a backup folder's mark names: the data folder's identity and path, or only the path (a
// mark of an earlier version), with when the mark was written.
struct Marke {
    std::string kennung;
    std::string pfad;
    std::optional<timespec> geschrieben;
};

std::string markenText(const Datenordner& d) {
    return std::string(kKennungsZeile) + d.kennung + "\n" + d.pfad + "\n";
}

// The backup folder's mark: nothing where the folder has none, one that names nothing where
// one stands that cannot be read (no data folder claims it). A link under the mark's name is
// no mark the program wrote: it is read as one that names nothing.
std::optional<Marke> markeLesen(const store::OpenFolder& ordner) {
    std::optional<std::string> inhalt;
    try {
        inhalt = store::readSmallFile(ordner, kSicherungsMarke, 4096);
    } catch (const store::Error&) {
        return Marke{};
    }
    if (!inhalt) return std::nullopt;
    Marke m;
    const std::string& s = *inhalt;
    const std::size_t kopf = kKennungsZeile.size() + 32;
    if (s.starts_with(kKennungsZeile) && s.size() > kopf && s[kopf] == '\n' &&
        gueltigeKennung(std::string_view(s).substr(kKennungsZeile.size(), 32))) {
        m.kennung = s.substr(kKennungsZeile.size(), 32);
        m.pfad = ohneZeilenende(s.substr(kopf + 1));
    } else {
        m.pfad = ohneZeilenende(s);
    }
    struct stat st {};
    if (::fstatat(ordner.fd(), kSicherungsMarke, &st, AT_SYMLINK_NOFOLLOW) == 0)
        m.geschrieben = st.st_mtim;
    return m;
}

// Another data folder than this one stands at the path and keeps the same identity: a copy of
// this folder still in use there (not this folder itself, reached there through a link).
bool andererMitKennung(const std::string& pfad, const Datenordner& ich) {
    const std::string echt = datenordnerName(pfad);
    struct stat st {};
    if (::stat(echt.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (st.st_dev == ich.st.st_dev && st.st_ino == ich.st.st_ino) return false;
    return kennungLesen(echt) == ich.kennung;
}

// Whether the mark names this data folder. A mark with an identity: where it is this folder's,
// at its path, or at a path where no other folder keeps that identity (this folder was renamed
// or moved there from; a copy still in use there keeps that mark). A mark of an earlier version,
// which names only the path: at this folder's path, unless the folder was made after the mark was
// written (a new folder put at the path of the one that wrote it); where the file systems do not
// tell when, the path alone.
bool gehoert(const Marke& marke, const Datenordner& ich) {
    if (!marke.kennung.empty()) {
        if (marke.kennung != ich.kennung) return false;
        return marke.pfad == ich.pfad || !andererMitKennung(marke.pfad, ich);
    }
    if (marke.pfad.empty() || marke.pfad != ich.pfad) return false;
    if (!ich.geboren || !marke.geschrieben) return true;
    // Two seconds for the file systems that keep times that coarsely.
    return ich.geboren->tv_sec <= marke.geschrieben->tv_sec + 2;
}

// A folder that holds no backup: no mark and nothing but what a crashed writer left under a
// temporary name. A crash after the folder was made and before its mark was written leaves one.
bool ohneSicherung(const store::OpenFolder& ordner) {
    if (steht(ordner, kSicherungsMarke)) return false;
    try {
        const auto namen = ordner.names();
        return std::all_of(namen.begin(), namen.end(),
                           [](const std::string& n) { return store::isWriterTemporaryName(n); });
    } catch (const store::Error&) {
        return false;
    }
}

// The folder (ending in "/") opened, never through a link; nothing where it cannot be.
std::optional<store::OpenFolder> oeffnen(const std::string& ordner) {
    try {
        return store::OpenFolder(ordner);
    } catch (const store::Error&) {
        return std::nullopt;
    }
}

// The folder in ort whose mark names the data folder; nothing where none does. A mark of its
// identity at its path comes first, then one of its identity, then one of an earlier version.
std::optional<std::string> markierterOrdner(const std::string& ort, const Datenordner& ich) {
    std::error_code ec;
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ort, ec))
        if (!e.is_symlink(ec) && e.is_directory(ec)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    std::optional<std::string> gefunden;
    int bester = 3;
    for (const std::string& name : namen) {
        const auto ordner = oeffnen(withSlash(ort) + name + "/");
        const auto marke = ordner ? markeLesen(*ordner) : std::nullopt;
        if (!marke || !gehoert(*marke, ich)) continue;
        const int rang = marke->kennung.empty() ? 2 : marke->pfad == ich.pfad ? 0 : 1;
        if (rang < bester) {
            bester = rang;
            gefunden = name;
        }
    }
    return gefunden;
}

// The k-th name a backup folder of the data folder may take: its name without leading dots (a
// backup folder is never hidden), then with "-2", "-3", ...
std::string ordnerName(const std::string& datenordner, int k) {
    std::string name = std::filesystem::path(datenordner).filename().string();
    name.erase(0, std::min(name.size(), name.find_first_not_of('.')));
    if (name.empty()) name = "Datenordner";
    return k <= 1 ? name : name + "-" + std::to_string(k);
}

constexpr int kOrdnerNamen = 1000;

// The folder in ort that holds, or is to hold, the backup of the data folder: the one whose
// mark names it, else the first free one named after it ("Praxis", "Praxis-2", ...). A
// folder of another data folder's backup, or one the user made with files in it, is never
// taken.
std::string eigenerOrdner(const std::string& ort, const Datenordner& ich) {
    if (auto markiert = markierterOrdner(ort, ich)) return *markiert;
    std::error_code ec;
    std::string kandidat = ordnerName(ich.pfad, 1);
    for (int k = 2; k <= kOrdnerNamen; ++k) {
        const auto status = std::filesystem::symlink_status(ort + kandidat, ec);
        if (!std::filesystem::exists(status)) break;
        if (std::filesystem::is_directory(status)) {
            const auto ordner = oeffnen(ort + kandidat + "/");
            if (ordner && ohneSicherung(*ordner)) break;
        }
        kandidat = ordnerName(ich.pfad, k);
    }
    return kandidat;
}

// Makes the folder (without "/" at its end) and the folders above it that are missing, each
// flushed into the folder above it, so that a backup made in it does not vanish with the
// system. A folder standing there is left. Raises store::Error.
void ordnerMachen(const std::string& pfad) {
    if (::mkdir(pfad.c_str(), 0777) == 0) {
        store::flushFolderOfOrFail(pfad);
        return;
    }
    if (errno == EEXIST) return;
    if (errno != ENOENT) throw store::systemError(errno, pfad);
    const std::string oben = std::filesystem::path(pfad).parent_path().string();
    if (oben.empty() || oben == pfad) throw store::systemError(ENOENT, pfad);
    ordnerMachen(oben);
    if (::mkdir(pfad.c_str(), 0777) == 0) {
        store::flushFolderOfOrFail(pfad);
    } else if (errno != EEXIST) {
        throw store::systemError(errno, pfad);
    }
}

// Takes the folder (ending in "/") for the data folder's backup where it is free or the data
// folder's already: made here, or standing without any backup, it is claimed by the mark,
// which is written only where none stands, so that of two programs taking it at once only one
// gets it. The folder is opened once, never through a link, and all the backup does in it goes
// through that: a link or another folder put under its name afterwards is never written. It is
// given where its mark, read through it, names the data folder; a mark of an earlier version, or
// one of the path the folder had before it was renamed, is then written anew, whole, with the
// folder's identity and path. Another data folder's backup, a folder of the user's, a link or a
// file under the name are left as they are. Raises store::Error.
std::optional<store::OpenFolder> ordnerNehmen(const std::string& ordner, const Datenordner& ich) {
    const std::string pfad = ordner.substr(0, ordner.size() - 1);
    const bool gemacht = ::mkdir(pfad.c_str(), 0777) == 0;
    if (!gemacht && errno != EEXIST) throw store::systemError(errno, pfad);
    // Its name is on the disk before anything is copied into it.
    if (gemacht) store::flushFolderOfOrFail(pfad);
    auto genommen = oeffnen(ordner);
    if (!genommen) return std::nullopt;
    if (!gemacht) {
        const auto marke = markeLesen(*genommen);
        if (!marke && !ohneSicherung(*genommen)) return std::nullopt;
        if (marke && !gehoert(*marke, ich)) return std::nullopt;
    }
    // Written here, or by another program that claimed it in between.
    store::writeFileIfAbsent(*genommen, kSicherungsMarke, markenText(ich));
    const auto marke = markeLesen(*genommen);
    if (!marke || !gehoert(*marke, ich)) return std::nullopt;
    if (marke->kennung != ich.kennung || marke->pfad != ich.pfad) {
        store::writeFileReplacing(*genommen, kSicherungsMarke, markenText(ich));
        genommen->flush();
        const auto neu = markeLesen(*genommen);
        if (!neu || neu->kennung != ich.kennung || neu->pfad != ich.pfad) return std::nullopt;
    }
    return genommen;
}

// The place (a folder that holds the backup folders) as it really is: a link at its own name,
// such as a backup disk linked in, followed, so that the backup and its messages name where it
// lies. Nothing where a link there leads nowhere (a disk not mounted) or in a circle: the
// place cannot be written.
std::optional<std::string> echterOrt(const std::string& ort) {
    std::error_code ec;
    const std::filesystem::path p =
        std::filesystem::weakly_canonical(std::filesystem::absolute(ort, ec), ec);
    if (ec) return std::nullopt;
    struct stat st {};
    if (::lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return std::nullopt;
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace

bool Backup::sicherungsOrdnerWaehlen() {
    if (m.sicherungsOrte.empty()) {
        m.sicherungsOrte = {mountPoint(db.DATENPFAD) + "VEVOZER",
                            withSlash(homeFolder()) + "VEVOZER"};
    }
    const Datenordner ich = datenordnerAnsehen(db.DATENPFAD);
    for (const auto& gegeben : m.sicherungsOrte) {
        const auto ort = echterOrt(gegeben);
        if (!ort || !usable(*ort)) continue;
        const std::string ordner = withSlash(*ort) + eigenerOrdner(withSlash(*ort), ich);
        // A folder not made yet is made with the place, which can be.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(ordner, ec)) && !usable(ordner))
            continue;
        m.sicherungsOrdner = withSlash(ordner);
        m.AktuPlatte = mountPoint(*ort);
        return true;
    }
    const std::string ort =
        withSlash(echterOrt(m.sicherungsOrte.back()).value_or(m.sicherungsOrte.back()));
    m.sicherungsOrdner = withSlash(ort + eigenerOrdner(ort, ich));
    m.AktuPlatte = mountPoint(m.sicherungsOrdner);
    return false;
}

void Backup::PLATZ_VB_BEDARF_PRUF() {
    double sum = 0;
    for (const char* name : kSicherungsDateien)
        sum += fileSize(db.pfad(name));
    m.SichVB_Bedarf = sum;
}

void Backup::PLATZ_VL_BEDARF_PRUF() {
    double sum = 0;
    for (const char* name : kSicherungsDateien)
        sum += fileSize(store::findFile(m.sicherungsOrdner, name));
    m.SichVL_Bedarf = sum;
}

void Backup::freienPlatzPruefen() {
    common.PLATZ_FREI(nearestExisting(m.sicherungsOrdner).string(), m.FreierPlatz, m.MbytesPub);
}

namespace {

// The database pairs of the backup set: each kind's data file and its index file, in every set.
const std::vector<std::pair<std::string, std::string>>& datenbankPaare() {
    static const std::vector<std::pair<std::string, std::string>> paare = [] {
        auto imSatz = [](const std::string& name) {
            return std::find(kSicherungsDateien.begin(), kSicherungsDateien.end(), name) !=
                   kSicherungsDateien.end();
        };
        std::vector<std::pair<std::string, std::string>> v = {{"DATV3.MED", "DATV3.IND"},
                                                              {"DATV4.MED", "DATV4.IND"}};
        for (const std::int16_t tcm : {0, 1})
            for (const std::int16_t nut : {0, 1})
                for (const std::int16_t familie : {0, 1}) {
                    const store::SetFiles f = store::setFiles(tcm, nut, familie);
                    v.emplace_back(f.data1, f.index1);
                    v.emplace_back(f.data2, f.index2);
                }
        std::vector<std::pair<std::string, std::string>> paare;
        for (const auto& paar : v)
            if (imSatz(paar.first) && imSatz(paar.second) &&
                std::find(paare.begin(), paare.end(), paar) == paare.end())
                paare.push_back(paar);
        return paare;
    }();
    return paare;
}

// The pair of which the name is one file, or nothing.
const std::pair<std::string, std::string>* paarVon(const std::string& name) {
    for (const auto& paar : datenbankPaare())
        if (paar.first == name || paar.second == name) return &paar;
    return nullptr;
}

// The name of a file that could not be copied, with the reason where a link stands in the
// place of its copy: it is never written through, nor replaced.
std::string fehlerName(const store::OpenFolder& ordner, const std::string& name) {
    struct stat st {};
    const std::string kopie = store::findFile(ordner, name);
    if (::fstatat(ordner.fd(), kopie.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        return name + " (in der Sicherung steht an seiner Stelle eine Verknüpfung)";
    return name;
}

// What stands under a name of the set in the data folder, looked at without following a link:
// nothing, a regular file, or something else, with what it is.
struct Quelle {
    enum Art { Fehlt, Datei, Anderes } art;
    std::string grund = {};
};

Quelle quelleAnsehen(const std::string& pfad) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0) {
        if (errno == ENOENT) return {Quelle::Fehlt};
        return {Quelle::Anderes, "im Datenordner nicht lesbar"};
    }
    if (S_ISREG(st.st_mode)) return {Quelle::Datei};
    const std::string da = "im Datenordner steht an seiner Stelle ";
    if (S_ISDIR(st.st_mode)) return {Quelle::Anderes, da + "ein Ordner"};
    if (S_ISFIFO(st.st_mode)) return {Quelle::Anderes, da + "eine FIFO"};
    if (!S_ISLNK(st.st_mode)) return {Quelle::Anderes, da + "keine gewöhnliche Datei"};
    char ziel[PATH_MAX];
    const ssize_t n = ::readlink(pfad.c_str(), ziel, sizeof ziel);
    const std::string verknuepfung =
        da + "eine Verknüpfung" +
        (n > 0 ? " nach " + std::string(ziel, static_cast<std::size_t>(n)) : std::string());
    struct stat z {};
    if (::stat(pfad.c_str(), &z) == 0) return {Quelle::Anderes, verknuepfung};
    if (errno == ELOOP) return {Quelle::Anderes, verknuepfung + ", die im Kreis führt"};
    if (errno == ENOENT || errno == ENOTDIR)
        return {Quelle::Anderes, verknuepfung + ", deren Ziel fehlt"};
    return {Quelle::Anderes, verknuepfung + ", deren Ziel nicht erreichbar ist"};
}

bool gleicherName(const std::string& a, const std::string& b) {
    return store::toUpper(a) == store::toUpper(b);
}

// The pair a rollback still owed in the folder is for: its data and index file's bare names;
// both empty where the file does not tell (it cannot be read or is no rollback of a pair).
std::pair<std::string, std::string> offenesPaar(const std::string& folder) {
    const auto bytes = store::readNoteFile(folder + store::kSaveRollbackName);
    const auto r = bytes ? store::decodeSaveRollback(*bytes) : std::nullopt;
    if (!r || !store::saveRollbackFits(*r)) return {};
    return {r->dataName, r->indexName};
}

// The backup folder taken for the data folder, opened once, with sicherungsOrdner naming it:
// the one chosen where it is still free or this data folder's, else the one whose mark names
// the data folder, else the next free name; nothing where none could be.
std::optional<store::OpenFolder> sicherungsOrdnerNehmen(MainWindowState& m,
                                                        const Datenordner& ich) {
    std::string gewaehlt = m.sicherungsOrdner;
    while (gewaehlt.size() > 1 && gewaehlt.back() == '/')
        gewaehlt.pop_back();
    const std::filesystem::path p(gewaehlt);
    const std::string ort = withSlash(p.parent_path().string());
    const std::string erster = p.filename().string();
    ordnerMachen(p.parent_path().string());
    std::optional<store::OpenFolder> genommen;
    auto nehmen = [&](const std::string& name) {
        genommen = ordnerNehmen(ort + name + "/", ich);
        if (!genommen) return false;
        m.sicherungsOrdner = ort + name + "/";
        return true;
    };
    if (nehmen(erster)) return genommen;
    if (const auto markiert = markierterOrdner(ort, ich); markiert && nehmen(*markiert))
        return genommen;
    for (int k = 1; k <= kOrdnerNamen; ++k) {
        const std::string name = ordnerName(ich.pfad, k);
        if (name != erster && nehmen(name)) return genommen;
    }
    return std::nullopt;
}

} // namespace

bool sicherungUnvollstaendig(const std::string& ordner) {
    struct stat st {};
    return ::lstat((ordner + kSicherungUnvollstaendig).c_str(), &st) == 0;
}

namespace {

// The file's copy stands in the folder (through a link too).
bool kopieDa(const store::OpenFolder& ordner, const std::string& name) {
    struct stat st {};
    return ::fstatat(ordner.fd(), store::findFile(ordner, name).c_str(), &st, 0) == 0;
}

} // namespace

Backup::Sicherung Backup::sichern() {
    Sicherung ergebnis;
    const std::string& datenordner = db.DATENPFAD;
    // The data folder is known by its identity, which it is given here where it has none yet:
    // a new folder put at the path of another never takes that one's backup.
    Datenordner ich = datenordnerAnsehen(datenordner);
    try {
        ich.kennung = kennungSichern(ich.pfad);
    } catch (const store::Error& e) {
        ergebnis.fehler.push_back(std::string(kDatenordnerKennung) + " (" + e.what() + ")");
        return ergebnis;
    }
    // The folder is taken here, as the copy begins: the chosen one where it is still free or
    // this data folder's, else the next free name. Another data folder's backup is never
    // written over.
    std::optional<store::OpenFolder> genommen;
    try {
        genommen = sicherungsOrdnerNehmen(m, ich);
    } catch (const store::Error&) {
    }
    if (!genommen) {
        ergebnis.fehler.emplace_back(kSicherungsMarke);
        return ergebnis;
    }
    // Every file of the set is made, replaced and removed in the folder taken, by its
    // descriptor.
    const store::OpenFolder& ordner = *genommen;
    // What a crash cut short in an earlier backup lies under a writer's temporary name.
    try {
        for (const std::string& name : ordner.names())
            if (store::isWriterTemporaryName(name)) store::removeQuietly(ordner, name);
    } catch (const store::Error&) {
        // They stay; the next backup removes them.
    }
    // The set is marked unfinished before its first file changes, and the mark goes only once
    // every file is copied: a crash, or a file that could not be copied, leaves a set that says
    // it is not whole, which the next start reports and the next backup finishes.
    const std::string vermerk = kSicherungUnvollstaendig;
    ergebnis.vorigeUnvollstaendig = steht(ordner, vermerk);
    try {
        store::writeFileReplacing(ordner, vermerk, kSicherungUnvollstaendigText);
    } catch (const store::Error&) {
        ergebnis.fehler.emplace_back(kSicherungUnvollstaendig);
        return ergebnis;
    }

    // A record save's rollback owed is put back first where writing works again, as a save
    // would; a pair that still owes it would be copied half-written.
    std::string hinweis;
    const bool rueckgabeOffen = store::settleOwedRollback(datenordner, &hinweis).has_value();
    if (!hinweis.empty()) common.MELDUNG_ZEIGEN(hinweis, store::kStyleWarning);
    const auto offen =
        rueckgabeOffen ? offenesPaar(datenordner) : std::pair<std::string, std::string>{};

    auto zurueckhalten = [&](const std::pair<std::string, std::string>& paar,
                             const std::string& grund) {
        ergebnis.zurueckgehalten.push_back(paar.first + " und " + paar.second + ": " + grund);
    };
    auto gesperrt = [&](const std::string& name) {
        return store::unfinishedMessage(db.pfad(name)).has_value() ||
               store::unfinishedMessage(datenordner + name).has_value();
    };

    for (const char* name : kSicherungsDateien) {
        const std::string quelle = db.pfad(name);
        const auto* paar = paarVon(name);
        if (paar) {
            // A pair is copied with its data file, whole.
            if (paar->first != name) continue;
            const std::string quellen[2] = {quelle, db.pfad(paar->second)};
            const Quelle q[2] = {quelleAnsehen(quellen[0]), quelleAnsehen(quellen[1])};
            const bool da[2] = {q[0].art != Quelle::Fehlt, q[1].art != Quelle::Fehlt};
            if (!da[0] && !da[1]) continue;
            // A rollback file that does not tell its pair holds every pair.
            const bool schuldet = rueckgabeOffen && (offen.first.empty() ||
                                                     (gleicherName(offen.first, paar->first) &&
                                                      gleicherName(offen.second, paar->second)));
            if (schuldet) {
                zurueckhalten(*paar, "eine unterbrochene Speicherung konnte noch nicht "
                                     "zurückgenommen werden");
                continue;
            }
            if (gesperrt(paar->first) || gesperrt(paar->second)) {
                zurueckhalten(*paar, "ihre Dateien sind gesperrt, bis eine unterbrochene Änderung "
                                     "beim nächsten Start abgeschlossen ist");
                continue;
            }
            bool keineDatei = false;
            for (int i = 0; i < 2; ++i) {
                if (q[i].art != Quelle::Anderes) continue;
                ergebnis.fehler.push_back((i == 0 ? paar->first : paar->second) + " (" +
                                          q[i].grund + ")");
                keineDatei = true;
            }
            if (keineDatei) continue;
            if (!da[0] || !da[1]) {
                zurueckhalten(*paar,
                              (da[0] ? paar->second : paar->first) + " fehlt im Datenordner");
                continue;
            }
            // Both new copies complete and flushed before either takes its name: a crash, or
            // a copy that fails, leaves the previous pair.
            try {
                const std::string ziele[2] = {store::findFile(ordner, paar->first),
                                              store::findFile(ordner, paar->second)};
                store::PreparedReplacement daten(ordner, ziele[0],
                                                 store::PreparedReplacement::CopyOf{quellen[0]});
                store::PreparedReplacement index(ordner, ziele[1],
                                                 store::PreparedReplacement::CopyOf{quellen[1]});
                daten.commit();
                index.commit();
            } catch (const store::Error&) {
                ergebnis.fehler.push_back(fehlerName(ordner, paar->first));
                ergebnis.fehler.push_back(fehlerName(ordner, paar->second));
            }
            common.clock->yield();
            continue;
        }
        // A name under which nothing stands is not part of this backup; anything else that is
        // no regular file (a link, also one that leads nowhere, a folder, a FIFO) is named with
        // what it is.
        const Quelle q = quelleAnsehen(quelle);
        if (q.art == Quelle::Fehlt) continue;
        if (q.art == Quelle::Anderes) {
            ergebnis.fehler.push_back(std::string(name) + " (" + q.grund + ")");
            continue;
        }
        // A table file the binding refused in this run may be damaged, and one it created
        // empty in this run must not replace a copy that holds the cards: both keep the copy.
        const auto& tabellen = db.tabellenDateien;
        if (tabellen.refused.contains(quelle) ||
            (tabellen.created.contains(quelle) && kopieDa(ordner, name))) {
            ergebnis.fehler.emplace_back(name);
            continue;
        }
        try {
            store::copyFileReplacing(quelle, ordner, store::findFile(ordner, name));
        } catch (const store::Error&) {
            ergebnis.fehler.push_back(fehlerName(ordner, name));
        }
        common.clock->yield();
    }
    if (ergebnis.fehler.empty() && ergebnis.zurueckgehalten.empty()) {
        try {
            store::removeFile(ordner, vermerk);
        } catch (const store::Error&) {
            ergebnis.fehler.emplace_back(kSicherungUnvollstaendig);
        }
    }
    ergebnis.unvollstaendig = steht(ordner, vermerk);
    return ergebnis;
}

} // namespace velorin::app
