#include "store/database.hpp"

#include "store/common.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"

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

bool Database::dateienDerArtInKraft(std::int16_t dbArt) const {
    if (DB_ART != dbArt || dbArt < kDrogen || dbArt > kKrankheiten) return false;
    return DATEN_DATEI == pfad(datenDateiName(dbArt)) && INDEX_DATEI == pfad(indexDateiName(dbArt));
}

std::string Database::pfad(const std::string& name) const {
    return findFile(DATENPFAD, name);
}

void Database::DATEIPFADE_SETZEN() {
    if (DB_ART < 1 || DB_ART > 4) return;
    DATEN_DATEI = pfad(datenDateiName(DB_ART));
    INDEX_DATEI = pfad(indexDateiName(DB_ART));
}

void Database::SATZNR_MERKEN() {
    if (DB_ART != kDrogen && DB_ART != kRezepturen) return;
    if (DB_FAMILIE == 1) {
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

} // namespace velorin::store
