#include "store/database.hpp"

#include "store/common.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"
#include "store/text.hpp"

namespace velorin::store {

SetFiles setFiles(std::int16_t tcmOption, std::int16_t nutOption, std::int16_t dbFamilie) {
    if (tcmOption == 0) {
        if (dbFamilie == 1)
            return {"DATV1.HOM", "DATV1.HOI", "DATV2.HOM", "DATV2.HOI",
                    "HOM1.UPM",  "HOM1.UPI",  "HOM2.UPM",  "HOM2.UPI"};
        return {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND",
                "DATV1.UPM", "DATV1.UPI", "DATV2.UPM", "DATV2.UPI"};
    }
    if (dbFamilie == 1)
        return {"DATV1.TCM", "DATV1.TCI", "DATV2.TCM", "DATV2.TCI",
                "TCM1.UPM",  "TCM1.UPI",  "TCM2.UPM",  "TCM2.UPI"};
    if (nutOption == 1)
        return {"DATV1.NUT", "DATV1.NUI", "DATV2.TCM", "DATV2.TCI",
                "NUT1.UPM",  "NUT1.UPI",  "TCM2.UPM",  "TCM2.UPI"};
    return {"DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND",
            "DATV1.UPM", "DATV1.UPI", "DATV2.UPM", "DATV2.UPI"};
}

std::pair<std::string, std::string> setDateiNamen(std::int16_t dbArt, SetFlags set) {
    if (dbArt == kArzneimittel) return {"DATV3.MED", "DATV3.IND"};
    if (dbArt == kKrankheiten) return {"DATV4.MED", "DATV4.IND"};
    const SetFiles f = setFiles(set.tcmOption, set.nutOption, set.familie);
    if (dbArt == kRezepturen) return {f.data2, f.index2};
    return {f.data1, f.index1};
}

namespace {

// A path's bare file name, upper-cased: the data folder may spell the names in any case.
std::string bareName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return toUpper(slash == std::string::npos ? path : path.substr(slash + 1));
}

bool dateienDesSets(std::int16_t dbArt, const std::string& daten, const std::string& index,
                    SetFlags set) {
    const auto [d, i] = setDateiNamen(dbArt, set);
    return bareName(daten) == d && bareName(index) == i;
}

} // namespace

const char* statusFileName(std::int16_t tcmOption, std::int16_t nutOption) {
    if (tcmOption == 0) return "HOM_STAT.UPD";
    return nutOption == 1 ? "NUT_STAT.UPD" : "TCM_STAT.UPD";
}

void Database::DATENPFAD_SETZEN(const std::string& programFolder) {
    DATENPFAD = programFolder;
    if (DATENPFAD.empty() || DATENPFAD.back() != '/') DATENPFAD += '/';
}

void Database::DATEINAMEN_SETZEN() {
    const SetFiles f = setFiles(TCM_OPTION, NUT_OPTION, DB_FAMILIE);
    DATEI_DB1 = f.data1;
    INDEX_DB1 = f.index1;
    DATEI_DB2 = f.data2;
    INDEX_DB2 = f.index2;
    DATEI_DB3 = "DATV3.MED";
    INDEX_DB3 = "DATV3.IND";
    DATEI_DB4 = "DATV4.MED";
    INDEX_DB4 = "DATV4.IND";
    UPD_DATEI_DB1 = f.updData1;
    UPD_INDEX_DB1 = f.updIndex1;
    UPD_DATEI_DB2 = f.updData2;
    UPD_INDEX_DB2 = f.updIndex2;
}

const std::string& Database::datenDateiName(int dbArt) const {
    switch (dbArt) {
    case 1:
        return DATEI_DB1;
    case 2:
        return DATEI_DB2;
    case 3:
        return DATEI_DB3;
    default:
        return DATEI_DB4;
    }
}

const std::string& Database::indexDateiName(int dbArt) const {
    switch (dbArt) {
    case 1:
        return INDEX_DB1;
    case 2:
        return INDEX_DB2;
    case 3:
        return INDEX_DB3;
    default:
        return INDEX_DB4;
    }
}

std::int16_t Database::artDerDateien() const {
    for (std::int16_t dbArt = kDrogen; dbArt <= kKrankheiten; ++dbArt)
        if (!DATEN_DATEI.empty() && pfad(datenDateiName(dbArt)) == DATEN_DATEI) return dbArt;
    return DB_ART;
}

SetFlags Database::setDerDateien(std::int16_t dbArt) const {
    const SetFlags gesetzt = dateienSet;
    if (dbArt < kDrogen || dbArt > kKrankheiten) return gesetzt;
    if (dateienDesSets(dbArt, DATEN_DATEI, INDEX_DATEI, gesetzt)) return gesetzt;
    const SetFlags aktiv = aktiverSet();
    const std::int16_t andereFamilie = TCM_OPTION == 1 ? 0 : 1;
    // The active set, the other side of its family, then the other family's sets.
    const SetFlags kandidaten[] = {
        aktiv,
        {TCM_OPTION, NUT_OPTION, static_cast<std::int16_t>(DB_FAMILIE == 1 ? 0 : 1)},
        {andereFamilie, 0, 0},
        {andereFamilie, 0, 1},
        {1, 1, 0},
    };
    for (const SetFlags& s : kandidaten)
        if (dateienDesSets(dbArt, DATEN_DATEI, INDEX_DATEI, s)) return s;
    // Files of no set's names (a tool's own pair): the active set.
    return aktiv;
}

bool Database::dateienDerArtInKraft(std::int16_t dbArt) const {
    if (DB_ART != dbArt || dbArt < kDrogen || dbArt > kKrankheiten) return false;
    // PHYTO and AYURVEDA share their files: the set they were put in force for tells.
    if (dateienSet != aktiverSet()) return false;
    return DATEN_DATEI == pfad(datenDateiName(dbArt)) && INDEX_DATEI == pfad(indexDateiName(dbArt));
}

std::string Database::pfad(const std::string& name) const {
    return findFile(DATENPFAD, name);
}

void Database::DATEIPFADE_SETZEN() {
    if (DB_ART < 1 || DB_ART > 4) return;
    setzeDateien(pfad(datenDateiName(DB_ART)), pfad(indexDateiName(DB_ART)));
}

void Database::SATZNR_MERKEN() {
    if (DB_ART != kDrogen && DB_ART != kRezepturen) return;
    // The side of the files read, which a card or list of the other side may have put in force.
    if (setDerDateien(DB_ART).familie == 1) {
        SATZNR_TCM = SATZ_NR;
    } else {
        SATZNR_AYUR = SATZ_NR;
    }
}

namespace {

// A remembered number taken back within 2 .. the count of the current data file; 2 when the
// database holds no record.
std::int16_t withinDatabase(std::int16_t remembered, const std::string& dataFile) {
    std::int16_t n = remembered < 2 ? std::int16_t(2) : remembered;
    try {
        const std::int16_t count =
            RandomAccessFile(dataFile, SATZ_LAENGE, RandomAccessFile::Mode::Read).readCount();
        if (n > count) n = count < 2 ? std::int16_t(2) : count;
    } catch (const Error&) {
        // An unreadable file is reported by the reader that follows.
    }
    return n;
}

} // namespace

void Database::SATZNR_AYUR_HOLEN() {
    SATZ_NR = withinDatabase(SATZNR_AYUR, DATEN_DATEI);
}

void Database::SATZNR_TCM_HOLEN() {
    SATZ_NR = withinDatabase(SATZNR_TCM, DATEN_DATEI);
}

void Database::setKarteInGebrauch(bool krankheit) {
    if (krankheit == krankheitskarteInGebrauch) return;
    karteInGebrauch().aenderungenMerken(NAME_GEAENDERT, TEXT_GEAENDERT);
    krankheitskarteInGebrauch = krankheit;
    NAME_GEAENDERT = karteInGebrauch().nameGeaendert();
    TEXT_GEAENDERT = karteInGebrauch().textGeaendert();
}

void Database::setzeDateien(std::string daten, std::string index) {
    setzeDateien(std::move(daten), std::move(index), aktiverSet());
}

void Database::setzeDateien(std::string daten, std::string index, SetFlags set) {
    DATEN_DATEI = std::move(daten);
    INDEX_DATEI = std::move(index);
    dateienSet = set;
}

void Database::setzeAenderungen(std::int16_t name, std::int16_t text) {
    NAME_GEAENDERT = name;
    TEXT_GEAENDERT = text;
}

void Database::setzeVorher(Rueckweg r) {
    VORHER_DB = r.dbArt;
    VORHER_MODUS = r.modus;
    VORHER_NAME = std::move(r.name);
    VORHER_SATZ = r.satzNr;
    VORHER_NEU = r.neu;
    VORHER_DATEN = std::move(r.daten);
    VORHER_INDEX = std::move(r.index);
    VORHER_SET = r.set;
}

std::vector<std::string>& Database::namenAendern(int teil) {
    switch (teil) {
    case 1:
        return NAMEN1;
    case 2:
        return NAMEN2;
    case 3:
        return NAMEN3;
    default:
        return NAMEN4;
    }
}

InKraftHalt::~InKraftHalt() {
    // No kind was in force: the job's files stay, no kind is open.
    if (daten.empty()) {
        db.DB_ART = kKeineArt;
        return;
    }
    // Record and count stay as the job left them where it worked on the files in force.
    // Where it worked on others, the count goes back to the files in force; names the job
    // read of its own files are then read again at their next use, so that no list takes
    // their names by the count of another file.
    if (db.DATEN_DATEI != daten) {
        db.SATZ_NR = satzNr;
        db.SATZ_ZAHL = satzZahl;
        if (db.namesFile != index) db.namesFile.clear();
    }
    db.DB_ART = dbArt_;
    db.setzeDateien(daten, index, set);
}

} // namespace velorin::store
