// The in-memory name index: loading it, looking a name up, filling the picker.
#include "store/captions.hpp"
#include "store/files.hpp"
#include "store/record_store.hpp"
#include "store/text.hpp"

#include <algorithm>

namespace velorin::store {

std::int16_t RecordStore::indexZahl() const {
    RandomAccessFile index(db.INDEX_DATEI, INDEX_SATZ_LAENGE, RandomAccessFile::Mode::Read);
    const std::int16_t zahl = index.readCount();
    // An index that could not be loaded would pair its keys with names it does not hold. One
    // that is missing is named so, with the step that makes it again from the data file.
    if (indexUnbrauchbar() && DATEI_VORHANDEN(db.INDEX_DATEI) == 0)
        throw Error(kFileNotFound, "Die Indexdatei " + std::string(db.INDEX_DATEI) +
                                       " fehlt; Toolbox, Index-Reorganisation baut sie aus der "
                                       "Datendatei neu auf");
    if (zahl < 0 || zahl > MAX_SATZ_NR || indexUnbrauchbar()) throw damagedFile(db.INDEX_DATEI);
    return zahl;
}

bool RecordStore::indexUnbrauchbar() const {
    return !db.INDEX_UNBRAUCHBAR.empty() && db.INDEX_UNBRAUCHBAR == db.INDEX_DATEI;
}

void RecordStore::indexVerwerfen() {
    db.INDEX_UNBRAUCHBAR = db.INDEX_DATEI;
    for (int teil = 1; teil <= 4; ++teil) {
        std::vector<std::string>& namen = db.namenAendern(teil);
        std::fill(namen.begin(), namen.end(), std::string());
    }
    // Searches run over the data file's own count, never over the kind loaded before.
    db.SATZ_ZAHL = 0;
    if (DATEI_VORHANDEN(db.DATEN_DATEI) == 0) return;
    RandomAccessFile daten(db.DATEN_DATEI, SATZ_LAENGE, RandomAccessFile::Mode::Read);
    const std::int16_t zahl = daten.readCount();
    if (zahl < 0 || zahl > MAX_SATZ_NR) throw damagedFile(db.DATEN_DATEI);
    db.SATZ_ZAHL = zahl;
}

void RecordStore::namenAktualisieren() {
    if (db.INDEX_DATEI.empty()) return;
    if (db.namesFile == db.INDEX_DATEI &&
        db.namesGeneration == pairGeneration(db.DATEN_DATEI, db.INDEX_DATEI))
        return;
    INDEX_LESEN();
    db.NAMENLISTE_NEU = 1;
}

void RecordStore::INDEX_LESEN() {
    // Noted first, so that an index that fails to load is not read again at every use.
    db.namesFile = db.INDEX_DATEI;
    db.namesGeneration = pairGeneration(db.DATEN_DATEI, db.INDEX_DATEI);
    bool verworfen = false;
    try {
        if (DATEI_VORHANDEN(db.INDEX_DATEI) == 0) {
            verworfen = true;
            indexVerwerfen();
            // Without records in the data file either, this is a new, empty database that a
            // save may begin; otherwise the index is missing and the kind stays unusable.
            if (db.SATZ_ZAHL == 0) {
                db.INDEX_UNBRAUCHBAR.clear();
                db.SATZ_ZAHL = 2;
            }
            return;
        }
        RandomAccessFile index(db.INDEX_DATEI, INDEX_SATZ_LAENGE, RandomAccessFile::Mode::Read);
        const std::int16_t zahl = index.readCount();
        if (zahl < 0 || zahl > MAX_SATZ_NR) throw damagedFile(db.INDEX_DATEI);
        const bool krankheit = db.DB_ART == kKrankheiten;
        // Read every key first, so a failing file is refused before any name is replaced.
        std::vector<std::array<std::string, 4>> teile;
        for (const std::string& key : index.readTexts(2, zahl))
            teile.push_back(schluesselTeile(key, krankheit));
        db.INDEX_UNBRAUCHBAR.clear();
        if (zahl == 0) {
            // An empty database: nothing of the database loaded before may stay listed.
            db.SATZ_ZAHL = 2;
            for (int teil = 1; teil <= 4; ++teil)
                db.namenAendern(teil)[2].clear();
            return;
        }
        db.SATZ_ZAHL = zahl;
        for (int n = 2; n <= zahl; ++n) {
            auto& t = teile[static_cast<std::size_t>(n - 2)];
            for (int teil = 1; teil <= 4; ++teil)
                db.namenAendern(teil)[static_cast<std::size_t>(n)] =
                    std::move(t[static_cast<std::size_t>(teil - 1)]);
        }
    } catch (const Error& e) {
        common.FEHLER_MELDUNG(e);
        if (verworfen) return; // the data file's count failed after a missing index
        try {
            indexVerwerfen();
        } catch (const Error& daten) {
            common.FEHLER_MELDUNG(daten);
        }
    }
}

bool RecordStore::NAMEN_TEILSUCHE(int n) const {
    const std::string joined = trimBlanks(db.NAMEN1[n]) + "~" + trimBlanks(db.NAMEN2[n]) + "~" +
                               trimBlanks(db.NAMEN3[n]) + "~" + trimBlanks(db.NAMEN4[n]);
    return toUpper(joined).find(db.SUCH_NAME) != std::string::npos;
}

void RecordStore::BEGRIFF_FINDEN() {
    if (trimBlanks(db.SUCH_NAME).empty()) {
        common.sound->beep();
        return;
    }
    db.NAME_GEFUNDEN = 0;
    db.SUCH_NAME = toUpper(trimBlanks(db.SUCH_NAME));
    namenAktualisieren();
    db.SUCH_NAME_LAENGE = static_cast<std::int16_t>(db.SUCH_NAME.size());
    try {
        db.SATZ_ZAHL = indexZahl();
    } catch (const Error& e) {
        common.FEHLER_MELDUNG(e);
        return;
    }
    const std::size_t l = db.SUCH_NAME.size();
    auto prefix = [&](const std::string& entry) {
        return toUpper(entry.substr(0, l)) == db.SUCH_NAME;
    };
    // A name as the picker lists it (chosen from the list, or typed whole) opens that record,
    // even where another record's other name begins with it and stands before.
    const auto gleich = [&](const std::string& entry) {
        return toUpper(trimBlanks(entry)) == db.SUCH_NAME;
    };
    int gefunden = 0;
    for (const auto* namen : {&db.NAMEN1, &db.NAMEN3})
        for (int n = 2; n <= db.SATZ_ZAHL && !gefunden; ++n)
            if (gleich(listenName(n, *namen))) gefunden = n;
    for (int n = 2; n <= db.SATZ_ZAHL && !gefunden; ++n) {
        if (prefix(db.NAMEN2[n]) || prefix(db.NAMEN1[n]) || prefix(db.NAMEN3[n])) gefunden = n;
        // A deleted record's other name as the picker lists it, with the delete mark.
        else if (geloescht(n) && prefix(listenName(n, db.NAMEN3)))
            gefunden = n;
    }
    for (int n = 2; n <= db.SATZ_ZAHL && !gefunden; ++n) {
        if (NAMEN_TEILSUCHE(n)) gefunden = n;
    }
    if (!gefunden) return;
    const std::int16_t vorher = db.SATZ_NR;
    db.SATZ_NR = static_cast<std::int16_t>(gefunden);
    const bool gelesen =
        db.DB_ART == kKrankheiten ? KRANKHEIT_LESEN_ZEIGEN() : DATENSATZ_LESEN_ZEIGEN();
    if (gelesen) {
        db.NAME_GEFUNDEN = 1;
    } else {
        db.SATZ_NR = vorher;
    }
}

bool RecordStore::geloescht(int n) const {
    return !db.NAMEN1[n].empty() && db.NAMEN1[n][0] == '*';
}

std::string RecordStore::listenName(int n, const std::vector<std::string>& namen) const {
    const std::string& name = namen[n];
    if (geloescht(n) && (name.empty() || name[0] != '*')) return "*" + name;
    return name;
}

void RecordStore::NAMENLISTE_FUELLEN(std::int16_t spracheDrogen, std::int16_t spracheHom,
                                     std::int16_t spracheKrank) {
    namenAktualisieren();
    db.NAMENLISTE_NEU = 0;
    // The side, family and name column of the files listed, whatever set is active by now (a
    // list refilled after the update window switched the set keeps its own column).
    const SetFlags set = db.setDerDateien(db.DB_ART);
    if (db.DB_ART == kDrogen) db.NAMEN_SPRACHE = set.familie == 1 ? spracheHom : spracheDrogen;
    if (db.DB_ART == kKrankheiten) db.NAMEN_SPRACHE = spracheKrank;

    const bool alternativ = db.NAMEN_SPRACHE == 1;
    const std::vector<std::string>* namen = &db.NAMEN1;
    if (set.tcmOption == 1) {
        if ((db.DB_ART == kDrogen || db.DB_ART == kKrankheiten) && alternativ) namen = &db.NAMEN3;
    } else if (db.DB_ART == kDrogen && set.familie == 1) {
        namen = alternativ ? &db.NAMEN1 : &db.NAMEN3; // HOM single remedies: Latin first
    } else if (alternativ) {
        namen = &db.NAMEN3;
    }
    std::vector<std::string> liste;
    // An index that could not be loaded lists nothing until a load succeeds.
    const int letzte = indexUnbrauchbar() ? 0 : std::min<int>(db.SATZ_ZAHL, MAX_SATZ_NR + 1);
    for (int n = 2; n <= letzte; ++n)
        liste.push_back(listenName(n, *namen));
    picker.setNameList(liste);
    // The language button names the column listed.
    picker.setCommand3(
        SPRACH_KNOPF(db.DB_ART, dbSet(set.tcmOption, set.nutOption, set.familie), db.NAMEN_SPRACHE)
            .Command3);
    db.namenlisteArt = db.DB_ART;
    // The set of the files listed: a name chosen opens in it, whatever set is active by then.
    db.namenlisteSet = set;
    db.namenlisteDaten = db.DATEN_DATEI;
    db.namenlisteIndex = db.INDEX_DATEI;
    db.namenlisteGeneration = pairGeneration(db.DATEN_DATEI, db.INDEX_DATEI);
    db.namenlisteSprachen = {spracheDrogen, spracheHom, spracheKrank};
    db.namenlisteSprache = db.NAMEN_SPRACHE;
    db.namenlisteVeraltet = false;
}

void RecordStore::dateienInKraftSetzen(std::int16_t dbArt, const std::string& daten,
                                       const std::string& index, SetFlags set) {
    db.DB_ART = dbArt;
    db.setzeDateien(daten, index, set);
    namenAktualisieren();
}

void RecordStore::pickerInKraftSetzen() {
    if (db.namenlisteArt < kDrogen || db.namenlisteArt > kKrankheiten) return;
    dateienInKraftSetzen(db.namenlisteArt, db.namenlisteDaten, db.namenlisteIndex,
                         db.namenlisteSet);
}

bool RecordStore::namenlisteVon(std::int16_t dbArt) const {
    return db.namenlisteArt == dbArt && dbArt >= kDrogen && dbArt <= kKrankheiten &&
           db.namenlisteIndex == db.pfad(db.indexDateiName(dbArt)) &&
           db.namenlisteSet == db.aktiverSet();
}

void RecordStore::namenlisteNachfuehren() {
    if (db.namenlisteArt < kDrogen || db.namenlisteArt > kKrankheiten) return;
    if (!db.namenlisteVeraltet &&
        db.namenlisteGeneration == pairGeneration(db.namenlisteDaten, db.namenlisteIndex))
        return;
    // Filled in the list's own kind; the kind in force stays (its names are read again at
    // their next use where the list's were loaded).
    const InKraftHalt inKraft(db);
    const std::int16_t sprache = db.NAMEN_SPRACHE;
    pickerInKraftSetzen();
    const auto [drogen, hom, krank] = db.namenlisteSprachen;
    NAMENLISTE_FUELLEN(drogen, hom, krank);
    if (inKraft.dbArt() != db.namenlisteArt) db.NAMEN_SPRACHE = sprache;
}

} // namespace velorin::store
