#include "maintenance/database_sort.hpp"

#include "maintenance/file_operations.hpp"
#include "maintenance/file_replacement.hpp"
#include "maintenance/record_writer.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/services.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velorin::maintenance {

namespace {

using store::DbSet;

// The pause between the phases of a run, in seconds.
constexpr double kPause = 2;

std::string bareName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Size and permission bits of the file under the name; nothing there: size 0, bits 0.
std::pair<double, unsigned> sizeAndMode(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {0, 0};
    return {static_cast<double>(st.st_size), static_cast<unsigned>(st.st_mode & 07777)};
}

bool present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A file the replacement will rename or remove must be a regular file that may be read and
// written, as for every file the program replaces: a read-only one is left as it is.
void mustBeReplaceable(const std::string& path) {
    const int fd = store::openRegularFile(path, store::FileAccess::ReadWrite);
    if (fd >= 0) ::close(fd);
}

// The count in record 1 of a database file, refused outside 0 .. 3000.
std::int16_t checkedCount(const store::RandomAccessFile& file) {
    const std::int16_t count = file.readCount();
    if (count < 0 || count > store::MAX_SATZ_NR) throw store::damagedFile(file.path());
    return count;
}

// A record text as the sort copies it: blanks up to the full length.
void padRecord(std::string& text) {
    if (text.size() < store::SATZ_TEXT_LAENGE) text.resize(store::SATZ_TEXT_LAENGE, ' ');
}

} // namespace

std::string indexSchluessel(std::string_view text, bool krankheit, store::Felder& feld) {
    for (const int k : {1, 2, 3, 4, 26}) {
        const store::FieldSpan span = store::bibFeld(k);
        feld[k].assign(span.start < text.size() ? text.substr(span.start, span.width)
                                                : std::string_view());
        feld[k].resize(span.width, ' ');
    }
    return krankheit ? store::krankheitSchluessel(feld) : store::bibSchluessel(feld);
}

SortWorkFiles sortWorkFiles(std::int16_t dbArt, const store::Database& db) {
    std::string zusatz;
    if (dbArt != store::kArzneimittel) {
        if (db.TCM_OPTION == 0) {
            if (db.DB_FAMILIE == 1) zusatz = "_HO";
        } else if (db.DB_FAMILIE == 1) {
            zusatz = "_TC";
        } else if (db.NUT_OPTION == 1) {
            zusatz = "_NU";
        }
    }
    const std::string k = std::to_string(dbArt);
    return {"DATV" + k + zusatz + ".BAK", "INDV" + k + zusatz + ".BAK"};
}

namespace {

// The words of a kind and set: the label of an index rebuild and the database's name in the
// closing text of a sort. In the order of DbSet: PHYTO, HOM, AYURVEDA, TCM, NUTRIMENTE and
// TCM beside NUTRIMENTE.
struct Benennung {
    const char* label;
    const char* datenbank;
};
constexpr Benennung kBenennung[4][6] = {
    {{"PHYTO-Drogen", "PHYTO-DROGEN"},
     {"HOM-Einzelmittel", "HOM-EINZELMITTEL"},
     {"Drogen", "DROGEN"},
     {"TCM-Drogen", "TCM-DROGEN"},
     {"Nutrimente", "NUTRIMENTE"},
     {"TCM-Drogen", "TCM-DROGEN"}},
    {{"PHYTO-Rezepturen", "PHYTO-REZEPTUR"},
     {"HOM-Komplexmittel", "HOM-KOMPLEXMITTEL"},
     {"Rezepturen", "REZEPTUR"},
     {"TCM-Rezepturen", "TCM-REZEPTUR"},
     {"TCM-Rezepturen", "TCM-REZEPTUR"},
     {"TCM-Rezepturen", "TCM-REZEPTUR"}},
    {{"Arzneimittel", "ARZNEIMITTEL"},
     {"Arzneimittel", "ARZNEIMITTEL"},
     {"Arzneimittel", "ARZNEIMITTEL"},
     {"Arzneimittel", "ARZNEIMITTEL"},
     {"Arzneimittel", "ARZNEIMITTEL"},
     {"Arzneimittel", "ARZNEIMITTEL"}},
    {{"Krankheiten", "KRANKHEITEN"},
     {"Krankheiten", "KRANKHEITEN"},
     {"Krankheiten", "KRANKHEITEN"},
     {"Krankheiten", "KRANKHEITEN"},
     {"Krankheiten", "KRANKHEITEN"},
     {"Krankheiten", "KRANKHEITEN"}},
};

const Benennung& benennung(std::int16_t dbArt, DbSet set) {
    const int k = std::clamp<int>(dbArt, 1, 4) - 1;
    return kBenennung[k][static_cast<int>(set)];
}

} // namespace

std::string sortClosingText(std::int16_t dbArt, DbSet set) {
    return std::string(" Schreiben der ") + benennung(dbArt, set).datenbank + "-DATENBANK beendet ";
}

std::string indexLabel(std::int16_t dbArt, DbSet set) {
    return benennung(dbArt, set).label;
}

void DatabaseSort::fehler(const std::exception& e) {
    // The busy guard holds while the message is up, so no other command starts on the files.
    fehlerZeigen(common, e);
}

void DatabaseSort::sortieren(std::int16_t dbArt) {
    common.ESC_ABBRUCH = 0;
    // Only kinds 1 to 3 are sorted; the disease database has no work pair.
    if (dbArt < store::kDrogen || dbArt > store::kArzneimittel) return;
    if (common.beschaeftigt()) {
        common.sound->beep();
        return;
    }
    const store::BusyHold busy(common);
    {
        // A picker or card shown over the job stays on the kind in force.
        const store::InKraftHalt inKraft(db);
        db.DB_ART = dbArt;
        db.DATEIPFADE_SETZEN();
        try {
            sortierenGeprueft(dbArt);
        } catch (const std::exception& e) {
            fehler(e);
            lines.ZZ = 0;
        }
    }
    label2.setBusy(false);
}

void DatabaseSort::sortierenGeprueft(std::int16_t dbArt) {
    const std::string datMed = db.DATEN_DATEI;
    const std::string indMed = db.INDEX_DATEI;
    if (store::DATEI_VORHANDEN(indMed) == 0 || store::DATEI_VORHANDEN(datMed) == 0) {
        common.MELDUNG_ZEIGEN(search::kDateiNichtVorhanden, store::kStyleWarning);
        return;
    }
    const auto lock = beginReplacement(db.DATENPFAD, common, ops);
    if (!lock) return;

    // Refused before anything is written: counts that cannot be, or that do not match, since
    // records beyond the index's count would be lost; and too little room for the new pair.
    const store::RandomAccessFile daten(datMed, store::SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
    const store::RandomAccessFile index(indMed, store::INDEX_SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
    const std::int16_t datenZahl = checkedCount(daten);
    const std::int16_t indexZahl = checkedCount(index);
    if (std::max<std::int16_t>(datenZahl, 1) != std::max<std::int16_t>(indexZahl, 1)) {
        common.MELDUNG_ZEIGEN("Die Dateien " + bareName(datMed) + " und " + bareName(indMed) +
                                  " passen nicht zusammen - bitte zuerst die "
                                  "Index-Reorganisation ausführen",
                              store::kStyleWarning);
        return;
    }
    const SortWorkFiles work = sortWorkFiles(dbArt, db);
    for (const std::string& datei : {datMed, indMed, db.pfad(work.daten), db.pfad(work.index)}) {
        if (present(datei)) mustBeReplaceable(datei);
    }
    const double frei = ops.freeSpace(db.DATENPFAD);
    const double bedarf = sizeAndMode(datMed).first + sizeAndMode(indMed).first;
    if (frei >= 0 && frei <= bedarf) {
        common.PLATTE_VOLL_MELD();
        return;
    }
    label2.setBusy(true);
    DATENBANKEN_SORTIEREN(dbArt, daten, index, indexZahl);
}

void DatabaseSort::DATENBANKEN_SORTIEREN(std::int16_t dbArt, const store::RandomAccessFile& daten,
                                         const store::RandomAccessFile& index,
                                         std::int16_t indexZahl) {
    const std::string& datMed = daten.path();
    const std::string& indMed = index.path();
    const SortWorkFiles work = sortWorkFiles(dbArt, db);
    const std::string datBak = db.pfad(work.daten);
    const std::string indBak = db.pfad(work.index);

    lines.LISTENZEILEN_LOESCHEN();
    label2.label2Text("");
    label2.label2Sichtbar(true);
    label2.label2Zentriert(true);
    label2.label2Text(" Index wird gelesen ");
    common.WARTEN(kPause);

    // The live keys, upper-cased as SORTING compares them, with their record numbers.
    std::vector<std::pair<std::string, std::int16_t>> schluessel;
    std::string text;
    for (std::int16_t r = 2; r <= indexZahl; ++r) {
        index.readTextInto(r, text);
        const std::string_view key = store::trimBlanksView(text);
        if (!key.empty() && key[0] != '*') schluessel.emplace_back(store::toUpper(key), r);
        if (r == indexZahl || common.clock->progressDue()) common.clock->yield();
    }
    const auto satzZahl = static_cast<std::int16_t>(schluessel.size() + 1);
    label2.label2Text(" " + std::to_string(schluessel.size()) + " Sätze werden sortiert ");
    lines.ZZ = satzZahl;
    // SORTING's order (upper-cased bytes compared unsigned, a beginning before the longer
    // text), equal keys by record number.
    std::sort(schluessel.begin(), schluessel.end());
    common.WARTEN(kPause);
    label2.label2Text(" Sortierte Datei wird geschrieben ");
    common.WARTEN(kPause);
    label2.label2Text("");
    label2.label2Zentriert(false);

    FileReplacement ersetzung(db.DATENPFAD, ops, bareName(datMed));
    NewFile& neueDaten = ersetzung.newFile(sizeAndMode(datMed).second);
    NewFile& neuerIndex = ersetzung.newFile(sizeAndMode(indMed).second);
    RecordWriter datenSchreiber(neueDaten, store::SATZ_LAENGE, satzZahl);
    RecordWriter indexSchreiber(neuerIndex, store::INDEX_SATZ_LAENGE, satzZahl);
    store::Felder feld;
    for (const auto& [key, r] : schluessel) {
        daten.readTextInto(r, text);
        padRecord(text);
        const std::string neuerSchluessel = indexSchluessel(text, false, feld);
        // The progress line and the events now and then, and at the last record.
        const bool zeigen = r == schluessel.back().second || common.clock->progressDue();
        if (zeigen) label2.label2Text(" Schreibe... " + store::cp1252ToUtf8(feld[1]));
        datenSchreiber.append(text);
        indexSchreiber.append(neuerSchluessel);
        if (zeigen) common.clock->yield();
    }
    // The previous work pair goes; the current pair takes the work names, the sorted pair
    // the current names.
    for (const std::string& alt : {datBak, indBak}) {
        if (present(alt)) ersetzung.drop(bareName(alt));
    }
    ersetzung.rename(bareName(datMed), bareName(datBak));
    ersetzung.rename(bareName(indMed), bareName(indBak));
    ersetzung.rename(neueDaten.name(), bareName(datMed));
    ersetzung.rename(neuerIndex.name(), bareName(indMed));
    if (const auto hinweis = ersetzung.commit()) fehler(*hinweis);

    db.SATZ_ZAHL = satzZahl;
    lines.LISTENZEILEN_LOESCHEN();
    label2.label2Text("");
    label2.label2Zentriert(true);
    label2.label2Text(sortClosingText(dbArt, store::dbSet(db)));
    common.WARTEN(kPause);
    label2.label2Text("");
    label2.label2Sichtbar(false);
    label2.label2Zentriert(false);
    lines.ZZ = 0;
}

void DatabaseSort::indexReorganisieren(std::int16_t dbArt) {
    if (common.beschaeftigt()) {
        common.sound->beep();
        return;
    }
    {
        const store::InKraftHalt inKraft(db);
        db.DB_ART = dbArt;
        db.DATEIPFADE_SETZEN();
        label2.setBusy(true);
        INDEX_REORG();
    }
    label2.setBusy(false);
}

void DatabaseSort::INDEX_REORG() {
    if (store::DATEI_VORHANDEN(db.DATEN_DATEI) == 0) {
        common.MELDUNG_ZEIGEN(search::kDateiNichtVorhanden, store::kStyleWarning);
        return;
    }
    const store::BusyHold busy(common);
    try {
        const auto lock = beginReplacement(db.DATENPFAD, common, ops);
        if (lock) {
            const std::string indexDatei = db.INDEX_DATEI;
            const store::RandomAccessFile daten(db.DATEN_DATEI, store::SATZ_LAENGE,
                                                store::RandomAccessFile::Mode::Read);
            const std::int16_t zahl = checkedCount(daten);
            const bool altesIndex = present(indexDatei);
            if (altesIndex) mustBeReplaceable(indexDatei);
            label2.label2Sichtbar(true);
            label2.label2Zentriert(false);

            const bool krankheit = db.DB_ART == store::kKrankheiten;
            const std::string bezeichnung = indexLabel(db.DB_ART, store::dbSet(db));
            const std::string vorsilbe = " Index..." + bezeichnung + "... ";
            FileReplacement ersetzung(db.DATENPFAD, ops, bareName(indexDatei));
            NewFile& neuerIndex = ersetzung.newFile(sizeAndMode(indexDatei).second);
            RecordWriter schreiber(neuerIndex, store::INDEX_SATZ_LAENGE, zahl);
            store::Felder feld;
            std::string notiert; // the label, noted per record
            // Only the bytes of the key fields are read of each record, into one buffer.
            const store::FieldSpan letztes = store::bibFeld(26);
            std::string kopf;
            for (std::int16_t r = 2; r <= zahl; ++r) {
                schreiber.append(indexSchluessel(
                    daten.readTextHead(r, letztes.start + letztes.width, kopf), krankheit, feld));
                notiert = bezeichnung;
                if (r == zahl || common.clock->progressDue()) {
                    label2.label2Text(vorsilbe + store::cp1252ToUtf8(feld[1]));
                    common.clock->yield();
                }
            }
            if (altesIndex) ersetzung.drop(bareName(indexDatei));
            ersetzung.rename(neuerIndex.name(), bareName(indexDatei));
            if (const auto hinweis = ersetzung.commit()) fehler(*hinweis);

            db.SATZ_ZAHL = zahl;
            db.SATZ_NR = static_cast<std::int16_t>(std::max(2, zahl + 1));
            common.WARTEN(kPause);
            label2.label2Text("");
            label2.label2Sichtbar(false);
            common.MELDUNG_ZEIGEN("Index..." + notiert + " erfolgreich reorganisiert",
                                  store::kStyleNotice);
        }
    } catch (const std::exception& e) {
        fehler(e);
    }
}

} // namespace velorin::maintenance
