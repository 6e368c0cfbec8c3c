// Saving records: the slot rule, the savers of both layouts, the delete mark, the save prompt.
#include "store/card_kind.hpp"
#include "store/files.hpp"
#include "store/record_rollback.hpp"
#include "store/record_store.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <filesystem>

namespace velorin::store {

namespace {

constexpr int kFieldTooLong = 322;

bool beginsWithStar(const std::string& s) {
    return !s.empty() && s[0] == '*';
}

std::string ordnerVon(const std::string& pfad) {
    return pfad.substr(0, pfad.rfind('/') + 1);
}

std::string nameVon(const std::string& pfad) {
    return pfad.substr(pfad.rfind('/') + 1);
}

// The kind the saves and the delete mark take the card in use for: the kind its record holds,
// else the kind in force. It goes by the kind held, not by the binding (store::kartenArt): a
// disease card never filled, or a card bound while no kind was in force, takes the kind in
// force now.
std::int16_t artDerKarteInGebrauch(const Database& db) {
    const CardRecord& k = db.karteInGebrauch();
    return k.dbArt() != kKeineArt ? k.dbArt() : db.DB_ART;
}

// Whether record satzNr of the card's data file holds the fields the card read or last saved,
// compared trimmed as the change test compares a box with them: the record it may write over.
bool derGeleseneSatz(const CardRecord& k, int satzNr) {
    const RandomAccessFile daten(k.datenDatei(), SATZ_LAENGE, RandomAccessFile::Mode::Read);
    const std::string text = daten.readText(satzNr);
    const bool krankheit = k.dbArt() == kKrankheiten;
    Felder jetzt;
    if (krankheit)
        krankheitSatzZerlegen(text, jetzt, true);
    else
        bibSatzZerlegen(text, jetzt, true);
    for (int f = 1; f <= (krankheit ? KRANKHEIT_FELDER : BIB_FELDER); ++f) {
        const auto i = static_cast<std::size_t>(f);
        if (trimBlanksView(k.gelesen()[i]) != trimBlanksView(jetzt[i])) return false;
    }
    return true;
}

} // namespace

bool RecordStore::kartenNamen(std::vector<std::string>& namen, std::int16_t& zahl) {
    const CardRecord& k = db.karteInGebrauch();
    try {
        if (k.indexDatei() == db.INDEX_DATEI) {
            // The name index of the files in force, read again if they changed.
            namenAktualisieren();
            zahl = indexZahl();
            namen.assign(static_cast<std::size_t>(std::max<int>(zahl, 1) + 1), std::string());
            for (int n = 2; n <= zahl; ++n)
                namen[static_cast<std::size_t>(n)] =
                    platzName(db.NAMEN1[static_cast<std::size_t>(n)]);
            return true;
        }
        // Another kind is in force now: the card's own index file.
        RandomAccessFile index(k.indexDatei(), INDEX_SATZ_LAENGE, RandomAccessFile::Mode::Read);
        zahl = index.readCount();
        if (zahl < 0 || zahl > MAX_SATZ_NR) throw damagedFile(k.indexDatei());
        namen.assign(static_cast<std::size_t>(std::max<int>(zahl, 1) + 1), std::string());
        int n = 2;
        for (const std::string& key : index.readTexts(2, zahl))
            namen[static_cast<std::size_t>(n++)] =
                platzName(schluesselTeile(key, k.dbArt() == kKrankheiten)[0]);
        return true;
    } catch (const Error& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
}

int RecordStore::eigenerPlatz(const std::vector<std::string>& namen, std::int16_t zahl) {
    CardRecord& k = db.karteInGebrauch();
    if (k.satzNr() < 2) return 0;
    const std::uint64_t jetzt = pairGeneration(k.datenDatei(), k.indexDatei());
    if (k.generation() == jetzt) return k.satzNr() <= zahl ? k.satzNr() : 0;
    // The files were replaced or reordered since the card was read: its record is the one
    // live record that bears its name as read, where that record is still the one the card
    // read or last saved. Another version of the name (a swap, a merge or a conversion brought
    // it) is not written over.
    const std::string name = platzName(k.gelesenerName());
    int gefunden = 0, anzahl = 0;
    for (int n = 2; n <= zahl && !name.empty(); ++n) {
        if (namen[static_cast<std::size_t>(n)] != name) continue;
        if (!gefunden) gefunden = n;
        ++anzahl;
    }
    bool geaendert = false;
    if (anzahl == 1) {
        try {
            geaendert = !derGeleseneSatz(k, gefunden);
        } catch (const Error& e) {
            common.FEHLER_MELDUNG(e);
            return -1;
        }
        if (!geaendert) {
            k.wiedergefunden(static_cast<std::int16_t>(gefunden), jetzt);
            return gefunden;
        }
    }
    const std::string datei = std::filesystem::path(k.datenDatei()).filename().string();
    common.MELDUNG_ZEIGEN(
        std::string("Die Datenbank ") + datei +
            " wurde neu geordnet, seit die Karte gelesen wurde, und der Datensatz '" +
            cp1252ToUtf8(k.gelesenerName()) + "' " +
            (geaendert     ? "wurde darin inzwischen geändert"
             : anzahl == 0 ? "steht darin nicht mehr"
                           : "steht darin mehrfach") +
            " - die Karte wird nicht gespeichert, damit kein anderer Datensatz überschrieben "
            "wird. Ihre Änderungen bleiben auf der Karte.",
        kStyleWarning);
    return -1;
}

std::string RecordStore::kartenName() const {
    return db.karteInGebrauch().feld(1);
}

std::string platzName(std::string_view name) {
    return toUpper(trimBlanksView(name));
}

std::string suchName(std::string_view name) {
    std::string s = platzName(name);
    if (beginsWithStar(s)) s.erase(0, 1);
    return s;
}

Speicherplatz SPEICHERPLATZ_WAEHLEN(std::string_view name, int satzZahl,
                                    const std::vector<std::string>& namen) {
    if (satzZahl == 0) return {2, Platz::ErsterSatz};
    const std::size_t l = name.size();
    int wiederbelebt = 0, frei = 0;
    for (int n = 2; n <= satzZahl; ++n) {
        const std::string& s = namen[static_cast<std::size_t>(n)];
        if (!beginsWithStar(s)) {
            if (s == name) return {static_cast<std::int16_t>(n), Platz::Namensgleich};
            continue;
        }
        if (!frei) frei = n;
        if (!wiederbelebt && std::string_view(s).substr(1, l) == name) wiederbelebt = n;
    }
    if (wiederbelebt) return {static_cast<std::int16_t>(wiederbelebt), Platz::Wiederbelebt};
    if (frei) return {static_cast<std::int16_t>(frei), Platz::FreierPlatz};
    if (satzZahl >= MAX_SATZ_NR) return {0, Platz::Voll};
    return {static_cast<std::int16_t>(satzZahl + 1), Platz::Anhaengen};
}

bool RecordStore::SPEICHERPLATZ_FINDEN() {
    if (trimBlanks(db.SUCH_NAME).empty()) {
        common.sound->beep();
        return false;
    }
    // A card no step has bound belongs to the files in force.
    if (!karte().gebunden()) karteZuordnen();
    if (!ruecknahmeGeklaert()) return false;
    const std::string getippt = platzName(db.SUCH_NAME);
    db.SUCH_NAME = getippt;
    db.NAME_ERSTES_ZEICHEN = db.SUCH_NAME.substr(0, 1);
    db.SUCH_NAME = suchName(db.SUCH_NAME);
    db.SUCH_NAME_LAENGE = static_cast<std::int16_t>(db.SUCH_NAME.size());

    // The slot rule reads the names of the card's own files, as they are now.
    const std::int16_t vorherZahl = db.SATZ_ZAHL;
    std::vector<std::string> namen;
    std::int16_t zahl = 0;
    if (!kartenNamen(namen, zahl)) return false;
    const bool inKraft = karte().indexDatei() == db.INDEX_DATEI;
    if (inKraft) db.SATZ_ZAHL = zahl;

    // The record on the card keeps its own slot while it bears the name it was read or last
    // saved under, even where a namesake stands before it.
    const int eigen = eigenerPlatz(namen, zahl);
    if (eigen < 0) return false;
    const Speicherplatz platz =
        eigen && namen[static_cast<std::size_t>(eigen)] == getippt
            ? Speicherplatz{static_cast<std::int16_t>(eigen), Platz::Namensgleich}
            : SPEICHERPLATZ_WAEHLEN(db.SUCH_NAME, zahl, namen);
    if (platz.fall == Platz::Voll) {
        common.DATENBANK_VOLL_MELD();
        return false;
    }
    // Another live record of the name is replaced only when the user says so.
    if (platz.fall == Platz::Namensgleich && platz.satzNr != eigen &&
        !karte().schreibgeschuetzt()) {
        const std::string& name = namen[static_cast<std::size_t>(platz.satzNr)];
        const std::string gezeigt =
            inKraft ? trimBlanks(db.NAMEN1[static_cast<std::size_t>(platz.satzNr)]) : name;
        if (common.MELDUNG_ZEIGEN("'" + cp1252ToUtf8(gezeigt) +
                                      "' ist bereits ein eigener Datensatz - diesen Datensatz "
                                      "mit der Karte überschreiben?",
                                  kStyleQuestionNo) != kYes)
            return false;
    }
    if (speichern(artDerKarteInGebrauch(db) == kKrankheiten, platz.satzNr)) return true;
    // Nothing written: the card stays on the record it showed.
    db.SATZ_ZAHL = inKraft ? zahl : vorherZahl;
    return false;
}

bool RecordStore::ruecknahmeGeklaert() {
    // A rollback owed (a save whose turn-back failed) is put back before a slot is chosen on
    // the folder's files or anything writes them again; where it cannot be yet, nothing is
    // saved, so that its file stays for the next start.
    if (!dauerhaft_) return true;
    std::string hinweis;
    if (const auto verweigert = settleOwedRollback(ordnerVon(karte().datenDatei()), &hinweis)) {
        common.MELDUNG_ZEIGEN(*verweigert, kStyleWarning);
        return false;
    }
    if (!hinweis.empty()) common.MELDUNG_ZEIGEN(hinweis, kStyleWarning);
    return true;
}

std::int16_t RecordStore::eigenenSatzFinden() {
    if (!karte().gebunden()) karteZuordnen();
    if (!ruecknahmeGeklaert()) return 0;
    std::vector<std::string> namen;
    std::int16_t zahl = 0;
    if (!kartenNamen(namen, zahl)) return 0;
    const int eigen = eigenerPlatz(namen, zahl);
    if (eigen < 0) return 0;
    if (eigen == 0) {
        // A record never saved, or a slot its files do not hold: no slot of its own to write.
        const std::string datei = std::filesystem::path(karte().datenDatei()).filename().string();
        common.MELDUNG_ZEIGEN("Die Karte hat keinen eigenen Datensatz in " + datei +
                                  " - sie wird nicht überschrieben. Speichern Sie sie zuerst "
                                  "als neuen Datensatz.",
                              kStyleWarning);
        return 0;
    }
    return static_cast<std::int16_t>(eigen);
}

bool RecordStore::SPEICHERN_WAHL() {
    // In place: at the card's own slot, found again where its files changed under it.
    const std::int16_t eigen = eigenenSatzFinden();
    return eigen >= 2 && speichern(artDerKarteInGebrauch(db) == kKrankheiten, eigen);
}

bool RecordStore::speichern(bool krankheit, std::int16_t satzNr) {
    if (!karte().gebunden()) karteZuordnen();
    CardRecord& k = db.karteInGebrauch();
    if (k.schreibgeschuetzt()) return false;
    if (trimBlanks(kartenName()).empty()) {
        common.sound->beep();
        return false;
    }
    if (!ruecknahmeGeklaert()) return false;
    // Files a replacement of this run left unfinished are restored at the next start; a
    // record saved now would be lost then, or stand in the way.
    for (const std::string* datei : {&k.datenDatei(), &k.indexDatei()}) {
        if (const auto meldung = unfinishedMessage(*datei)) {
            common.MELDUNG_ZEIGEN(*meldung, kStyleWarning);
            return false;
        }
    }
    const bool inKraft = k.indexDatei() == db.INDEX_DATEI;
    try {
        // The record's fields as the card shows them, padded to their widths; a text too long
        // for its field is refused before any file is opened.
        Felder felder;
        const int anzahl = krankheit ? KRANKHEIT_FELDER : BIB_FELDER;
        for (int f = 1; f <= anzahl; ++f) {
            const std::size_t width = krankheit ? krankheitFeld(f).width : bibFeld(f).width;
            if (k.feld(f).size() > width)
                throw Error(kFieldTooLong, "Der Text von Feld " + std::to_string(f) +
                                               " ist länger als " + std::to_string(width) +
                                               " Zeichen");
            felder[f] = padRight(k.feld(f), width);
        }
        const std::string stempel = padRight(db.URHEBER_MARKE, 8);
        const std::string tail = padRight(common.DATUM_HEUTE, 8) + " " + stempel;
        const std::string text =
            krankheit ? krankheitSatzBilden(felder, tail) : bibSatzBilden(felder, tail);
        const std::string key = krankheit ? krankheitSchluessel(felder) : bibSchluessel(felder);

        if (satzNr < 2 || satzNr > MAX_SATZ_NR)
            throw Error(kBadRecordNumber, "Falsche Datensatznummer");

        // Data file, then index file, each count and record; when a later write fails, the
        // earlier ones are put back, so that neither file holds a record the other lacks.
        // Both files are opened first: a missing one is refused before anything is written.
        RandomAccessFile daten(k.datenDatei(), SATZ_LAENGE, RandomAccessFile::Mode::ReadWrite);
        RandomAccessFile index(k.indexDatei(), INDEX_SATZ_LAENGE,
                               RandomAccessFile::Mode::ReadWrite);
        // The count never falls below the one the index file holds.
        std::int16_t indexCount = 0;
        if (inKraft) {
            indexCount = indexZahl();
        } else {
            indexCount = index.readCount();
            if (indexCount < 0 || indexCount > MAX_SATZ_NR) throw damagedFile(k.indexDatei());
        }
        // A record goes at most one past the last: a slot beyond would leave a record of zero
        // bytes before it.
        if (satzNr > std::max<int>(indexCount, 1) + 1)
            throw Error(kBadRecordNumber, "Falsche Datensatznummer " + std::to_string(satzNr) +
                                              " - " + nameVon(k.datenDatei()) + " enthält nur " +
                                              std::to_string(indexCount) + " Datensätze");
        const std::int16_t zahl = std::max(indexCount, satzNr);
        schreibenMitRuecknahme(daten, index, satzNr, zahl, text, key);
        const int n = satzNr;
        if (inKraft) {
            // The record number in force is that of the files in force.
            db.SATZ_NR = satzNr;
            db.SATZ_ZAHL = zahl;
            // The name index follows the files it was read from.
            if (db.namesFile == k.indexDatei()) {
                const auto i = static_cast<std::size_t>(n);
                db.namenAendern(1)[i] = felder[1];
                db.namenAendern(2)[i] = felder[2];
                db.namenAendern(3)[i] = felder[3];
                db.namenAendern(4)[i] = krankheit ? felder[4] : felder[26];
            }
        } else if (db.namesFile == k.indexDatei()) {
            // Names read of these files while others stand in force: read again at their next
            // use, with these files' own count, so that no list keeps the name a slot had.
            db.namesFile.clear();
        }
        db.SATZ_STEMPEL = tail;
        db.SATZ_TEXT = text;
        // The slot was chosen on the files as they are now.
        k.gespeichert(satzNr, felder, anzahl, pairGeneration(k.datenDatei(), k.indexDatei()));
        for (int f = 1; f <= anzahl; ++f)
            db.FELD[f] = std::move(felder[f]);
        db.NAMENLISTE_NEU = 1;
        db.NEUER_SATZ = 0;
        db.TEXT_GEAENDERT = 0;
        db.NAME_GEAENDERT = 0;
        // A picker listing these files lists them as they are now.
        if (k.indexDatei() == db.namenlisteIndex) {
            db.namenlisteVeraltet = true;
            namenlisteNachfuehren();
        }
        return true;
    } catch (const Error& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
}

void RecordStore::schreibenMitRuecknahme(RandomAccessFile& daten, RandomAccessFile& index,
                                         std::int16_t satzNr, std::int16_t zahl,
                                         const std::string& text, const std::string& key) {
    const std::string ordner = ordnerVon(daten.path());
    const SaveRollback vorher = saveRollbackFor(daten, index, satzNr, zahl, text, key);
    // What the writes overwrite, and what they write, is on the disk before the first of them.
    // Only a rollback the next start would put back is written: one outside the records'
    // layout (a count out of its range, the data file counting otherwise than the index file,
    // a file holding more or fewer records than it counts) refuses the save. A rollback file
    // that could not be made durable is removed; one that could not be removed either bars the
    // pair until the next start has dealt with it.
    if (dauerhaft_) {
        if (!saveRollbackFits(vorher)) throw damagedFile(daten.path());
        try {
            writeSaveRollback(ordner, vorher);
        } catch (const Error&) {
            if (saveRollbackLeft(ordner)) {
                const std::string meldung =
                    "Die Rücknahmedatei für " + vorher.dataName +
                    " konnte weder gesichert noch entfernt werden. Sie wird geprüft, sobald wieder "
                    "geschrieben werden kann, spätestens beim nächsten Start; bis dahin wird in "
                    "diese Datenbank nicht gespeichert.";
                markUnfinished(daten.path(), meldung, Bar::Rollback);
                markUnfinished(index.path(), meldung, Bar::Rollback);
            }
            throw;
        }
    }
    try {
        daten.writeCount(zahl);
        daten.writeText(satzNr, text);
        index.writeCount(zahl);
        index.writeText(satzNr, key);
        if (dauerhaft_) {
            daten.flush();
            index.flush();
            removeSaveRollback(ordner);
        }
    } catch (const Error&) {
        // Both files put back as they were; should that fail too, the rollback file stays for
        // the next start, and no save goes into the pair until then. Once they are back, a
        // rollback file that cannot be removed is harmless: it holds what they hold.
        bool zurueck = false;
        try {
            daten.restore(vorher.data);
            index.restore(vorher.index);
            if (dauerhaft_) {
                daten.flush();
                index.flush();
            }
            zurueck = true;
        } catch (const Error& zweiter) {
            const std::string meldung =
                "Die Speicherung in " + vorher.dataName + " konnte nicht zurückgenommen werden (" +
                zweiter.what() +
                "). Der Datensatz wird wie vor der Speicherung hergestellt, sobald wieder "
                "geschrieben werden kann, spätestens beim nächsten Start; bis dahin wird in "
                "diese Datenbank nicht gespeichert, und ihre Dateien werden nicht umgestellt.";
            if (dauerhaft_ && saveRollbackLeft(ordner)) {
                markUnfinished(daten.path(), meldung, Bar::Rollback);
                markUnfinished(index.path(), meldung, Bar::Rollback);
                common.MELDUNG_ZEIGEN(meldung, kStyleWarning);
            }
        }
        if (zurueck && dauerhaft_) removePutBackRollback(ordner);
        throw;
    }
}

void RecordStore::LOESCHMARKE_SETZEN() {
    const CardRecord& k = db.karteInGebrauch();
    // The name as it was read, not an edited name box.
    const std::string gelesen =
        !k.gelesenerName().empty() ? k.gelesenerName() : trimBlanks(k.feld(1));
    if (k.schreibgeschuetzt() || beginsWithStar(gelesen)) return;
    db.FELD[1] = trimBlanks(("*" + gelesen).substr(0, 32));
    if (artDerKarteInGebrauch(db) == kKrankheiten) {
        krankheitsfeldZeigen(1, db.FELD[1]);
    } else {
        feldZeigen(1, db.FELD[1]);
    }
}

std::string RecordStore::namensBezeichnung() const {
    // By the set of the card's own record and the kind it holds.
    const Kartenart satz =
        kartenArt(db, db.krankheitskarteInGebrauch ? Karte::Krankheitskarte : Karte::Seite1);
    const std::int16_t tcm = satz.tcmOption, nut = satz.nutOption, familie = satz.familie;
    switch (artDerKarteInGebrauch(db)) {
    case kDrogen:
        if (tcm == 0 && familie == 1) return "Der deutsche Name des Einzelmittels";
        if (tcm == 1 && nut == 1 && familie == 0) return "Die Nutrimentbezeichnung";
        return "Die Drogenbezeichnung";
    case kRezepturen:
        return tcm == 0 ? "Die Komplexbezeichnung" : "Die Rezepturbezeichnung";
    case kArzneimittel:
        return "Der Arzneimittelname";
    default:
        return "Die Krankheitsbezeichnung";
    }
}

bool RecordStore::unsavedEdits() {
    eingabenUebernehmen();
    db.SUCH_NAME = trimBlanks(kartenName());
    if (db.SUCH_NAME.empty() || karte().schreibgeschuetzt()) return false;
    return db.TEXT_GEAENDERT == 1 || db.NAME_GEAENDERT == 1;
}

void RecordStore::eingabenVerwerfen() {
    // The record as read or last saved, or an empty card for a record never saved: the card
    // may stay shown (a job that keeps it up), and a later save must not find the dropped text.
    CardRecord& k = db.karteInGebrauch();
    const bool krankheit = db.krankheitskarteInGebrauch;
    const int anzahl = krankheit ? KRANKHEIT_FELDER : BIB_FELDER;
    Felder felder;
    if (k.satzNr() >= 2) {
        // Trimmed, as a read shows them (those of a save are padded).
        for (int f = 1; f <= anzahl; ++f)
            felder[static_cast<std::size_t>(f)] =
                trimBlanks(k.gelesen()[static_cast<std::size_t>(f)]);
    }
    k.binden(k.bindung(), felder, anzahl);
    for (int f = 1; f <= anzahl; ++f)
        feldAnzeigen(krankheit, f, felder[static_cast<std::size_t>(f)]);
    if (!krankheit && k.satzNr() >= 2) card.showTitle(felder[1]);
}

bool RecordStore::kartenFragen(bool datensatzkarte, bool krankheitskarte) {
    const bool vorher = db.krankheitskarteInGebrauch;
    for (const bool krankheit : {false, true}) {
        if (!(krankheit ? krankheitskarte : datensatzkarte)) continue;
        db.setKarteInGebrauch(krankheit);
        if (!vorVerlassenFragen()) return false;
    }
    db.setKarteInGebrauch(vorher);
    return true;
}

Speicherantwort RecordStore::SPEICHERN_FRAGE() {
    try {
        if (!unsavedEdits()) {
            // Typed into a card that has no name yet: it cannot be saved, and its edits go
            // only when the user says so.
            if (!db.SUCH_NAME.empty() || karte().schreibgeschuetzt() ||
                (db.TEXT_GEAENDERT != 1 && db.NAME_GEAENDERT != 1))
                return Speicherantwort::Verworfen;
            if (common.MELDUNG_ZEIGEN(namensBezeichnung() +
                                          " fehlt - die Karte kann nicht gespeichert werden. "
                                          "Ihre Eingaben verwerfen?",
                                      kStyleWarningNo) != kYes)
                return Speicherantwort::Behalten;
            db.TEXT_GEAENDERT = 0;
            db.NAME_GEAENDERT = 0;
            eingabenVerwerfen();
            return Speicherantwort::Verworfen;
        }
        const std::string frage = db.NAME_GEAENDERT == 1
                                      ? namensBezeichnung() + " wurde geändert - '" +
                                            cp1252ToUtf8(db.SUCH_NAME) +
                                            "' als neuen Datensatz speichern?"
                                      : std::string("Text wurde geändert - Änderungen speichern?");
        if (common.MELDUNG_ZEIGEN(frage, kStyleWarningNo) != kYes) {
            db.TEXT_GEAENDERT = 0;
            db.NAME_GEAENDERT = 0;
            return Speicherantwort::Verworfen;
        }
        const bool gespeichert = SPEICHERPLATZ_FINDEN();
        // The saved record card's bars (a new record's bar differs); the disease card's bar
        // does not change by a save.
        if (!db.krankheitskarteInGebrauch) card.KNOPF_TEXTE();
        return gespeichert ? Speicherantwort::Gespeichert : Speicherantwort::Behalten;
    } catch (const Error& e) {
        common.FEHLER_MELDUNG(e);
        return Speicherantwort::Behalten;
    }
}

} // namespace velorin::store
