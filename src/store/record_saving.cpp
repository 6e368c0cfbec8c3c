// Saving records: the slot rule, the savers of both layouts, the delete mark, the save prompt.
#include "store/files.hpp"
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

// Puts back what a failed save wrote into a file; the failure itself is what is shown.
void zuruecksetzen(RandomAccessFile& datei, const RandomAccessFile::Snapshot& vorher) {
    try {
        datei.restore(vorher);
    } catch (const Error&) {
        // The file stays as the failed write left it.
    }
}

} // namespace

std::int16_t RecordStore::kartenArt() const {
    return db.KARTE.art != kKeineArt ? db.KARTE.art : db.DB_ART;
}

bool RecordStore::herkunftPruefen() {
    const Database::Kartenherkunft& k = db.KARTE;
    if (k.daten.empty() || (k.daten == db.DATEN_DATEI && k.index == db.INDEX_DATEI)) return true;
    const auto name = [](const std::string& pfad) {
        return std::filesystem::path(pfad).filename().string();
    };
    common.MELDUNG_ZEIGEN("Der Datensatz der Karte gehört zu " + name(k.daten) +
                              " und wird nicht in " + name(db.DATEN_DATEI) + " gespeichert",
                          kStyleWarning);
    return false;
}

std::string RecordStore::nameBox() const {
    return kartenArt() == kKrankheiten ? card.form18Box(1) : card.form3Box(1);
}

void RecordStore::setNameBox(const std::string& text) {
    if (kartenArt() == kKrankheiten) {
        card.setForm18Box(1, text);
    } else {
        card.setForm3Box(1, text);
    }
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
    // The slot rule reads the name index of the files in force: only the card's own.
    if (!herkunftPruefen()) return false;
    const std::string getippt = platzName(db.SUCH_NAME);
    db.SUCH_NAME = getippt;
    db.NAME_ERSTES_ZEICHEN = db.SUCH_NAME.substr(0, 1);
    db.SUCH_NAME = suchName(db.SUCH_NAME);
    db.SUCH_NAME_LAENGE = static_cast<std::int16_t>(db.SUCH_NAME.size());

    const std::int16_t vorherNr = db.SATZ_NR;
    std::int16_t zahl = 0;
    try {
        zahl = indexZahl();
    } catch (const Error& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
    db.SATZ_ZAHL = zahl;
    std::vector<std::string> namen(static_cast<std::size_t>(std::max<int>(zahl, 1) + 1));
    for (int n = 2; n <= zahl; ++n)
        namen[static_cast<std::size_t>(n)] = platzName(db.NAMEN1[static_cast<std::size_t>(n)]);

    // The record on the card keeps its own slot while it bears the name it was read or last
    // saved under, even where a namesake stands before it.
    const int gelesen =
        db.NEUER_SATZ != 1 && db.SATZ_NR >= 2 && db.SATZ_NR <= zahl ? db.SATZ_NR : 0;
    const Speicherplatz platz =
        gelesen && namen[static_cast<std::size_t>(gelesen)] == getippt
            ? Speicherplatz{static_cast<std::int16_t>(gelesen), Platz::Namensgleich}
            : SPEICHERPLATZ_WAEHLEN(db.SUCH_NAME, zahl, namen);
    if (platz.fall == Platz::Voll) {
        common.DATENBANK_VOLL_MELD();
        return false;
    }
    // Another live record of the name is replaced only when the user says so.
    if (platz.fall == Platz::Namensgleich && platz.satzNr != gelesen && db.SCHREIBSCHUTZ != 1) {
        const std::string name = trimBlanks(db.NAMEN1[static_cast<std::size_t>(platz.satzNr)]);
        if (common.MELDUNG_ZEIGEN("'" + cp1252ToUtf8(name) +
                                      "' ist bereits ein eigener Datensatz - diesen Datensatz "
                                      "mit der Karte überschreiben?",
                                  kStyleQuestionNo) != kYes)
            return false;
    }
    if (platz.fall == Platz::ErsterSatz || platz.fall == Platz::Anhaengen)
        db.SATZ_ZAHL = platz.satzNr;
    db.SATZ_NR = platz.satzNr;
    if (speichern(kartenArt() == kKrankheiten)) return true;
    // Nothing written: the card stays on the record it showed.
    db.SATZ_NR = vorherNr;
    db.SATZ_ZAHL = zahl;
    return false;
}

void RecordStore::SPEICHERN_WAHL() {
    speichern(kartenArt() == kKrankheiten);
}

void RecordStore::DATENSATZ_SPEICHERN() {
    speichern(false);
}

void RecordStore::KRANKHEIT_SPEICHERN() {
    speichern(true);
}

bool RecordStore::speichern(bool krankheit) {
    if (db.SCHREIBSCHUTZ == 1) return false;
    if (trimBlanks(nameBox()).empty()) {
        common.sound->beep();
        return false;
    }
    if (!herkunftPruefen()) return false;
    // Files a replacement of this run left unfinished are restored at the next start; a
    // record saved now would be lost then, or stand in the way.
    for (const std::string* datei : {&db.DATEN_DATEI, &db.INDEX_DATEI}) {
        if (const auto meldung = unfinishedMessage(*datei)) {
            common.MELDUNG_ZEIGEN(*meldung, kStyleWarning);
            return false;
        }
    }
    try {
        // The box texts as they stand, padded to their widths; a text too long for its field
        // is refused before any file is opened.
        Felder felder;
        const int anzahl = krankheit ? KRANKHEIT_FELDER : BIB_FELDER;
        if (krankheit) {
            for (int k = 1; k <= KRANKHEIT_FELDER; ++k)
                felder[k] = card.form18Box(k);
        } else {
            for (int k = 1; k <= 25; ++k)
                felder[k] = card.form3Box(k);
            felder[26] = card.form4Box(2);
            felder[27] = card.form4Box(1);
        }
        for (int k = 1; k <= anzahl; ++k) {
            const std::size_t width = krankheit ? krankheitFeld(k).width : bibFeld(k).width;
            if (felder[k].size() > width)
                throw Error(kFieldTooLong, "Der Text von Feld " + std::to_string(k) +
                                               " ist länger als " + std::to_string(width) +
                                               " Zeichen");
            felder[k] = padRight(felder[k], width);
        }
        const std::string stempel = padRight(db.URHEBER_MARKE, 8);
        const std::string tail = padRight(common.DATUM_HEUTE, 8) + " " + stempel;
        const std::string text =
            krankheit ? krankheitSatzBilden(felder, tail) : bibSatzBilden(felder, tail);
        const std::string key = krankheit ? krankheitSchluessel(felder) : bibSchluessel(felder);

        if (db.SATZ_NR == 0) db.SATZ_NR = 2;
        if (db.SATZ_NR < 2 || db.SATZ_NR > MAX_SATZ_NR)
            throw Error(kBadRecordNumber, "Falsche Datensatznummer");
        // The count never falls below the one the index file holds.
        const std::int16_t zahl = std::max(indexZahl(), db.SATZ_NR);

        // Data file, then index file, each count and record; when a later write fails, the
        // earlier ones are put back, so that neither file holds a record the other lacks.
        // Both files are opened first: a missing one is refused before anything is written.
        RandomAccessFile daten(db.DATEN_DATEI, SATZ_LAENGE, RandomAccessFile::Mode::ReadWrite);
        RandomAccessFile index(db.INDEX_DATEI, INDEX_SATZ_LAENGE,
                               RandomAccessFile::Mode::ReadWrite);
        const RandomAccessFile::Snapshot datenVorher = daten.snapshot(db.SATZ_NR);
        try {
            daten.writeCount(zahl);
            daten.writeText(db.SATZ_NR, text);
            const RandomAccessFile::Snapshot indexVorher = index.snapshot(db.SATZ_NR);
            try {
                index.writeCount(zahl);
                index.writeText(db.SATZ_NR, key);
            } catch (const Error&) {
                zuruecksetzen(index, indexVorher);
                throw;
            }
        } catch (const Error&) {
            zuruecksetzen(daten, datenVorher);
            throw;
        }
        db.SATZ_ZAHL = zahl;
        db.SATZ_STEMPEL = tail;
        db.SATZ_TEXT = text;
        const int n = db.SATZ_NR;
        db.NAMEN1[n] = felder[1];
        db.NAMEN2[n] = felder[2];
        db.NAMEN3[n] = felder[3];
        db.NAMEN4[n] = krankheit ? felder[4] : felder[26];
        for (int k = 1; k <= anzahl; ++k)
            db.FELD[k] = std::move(felder[k]);
        db.NAMENLISTE_NEU = 1;
        db.NEUER_SATZ = 0;
        db.TEXT_GEAENDERT = 0;
        db.NAME_GEAENDERT = 0;
        return true;
    } catch (const Error& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
}

void RecordStore::LOESCHMARKE_SETZEN() {
    if (db.SCHREIBSCHUTZ == 1 || beginsWithStar(db.FELD[1])) return;
    db.FELD[1] = trimBlanks(("*" + db.FELD[1]).substr(0, 32));
    setNameBox(db.FELD[1]);
}

std::string RecordStore::namensBezeichnung() const {
    switch (kartenArt()) {
    case kDrogen:
        if (db.TCM_OPTION == 0 && db.DB_FAMILIE == 1) return "Der deutsche Name des Einzelmittels";
        if (db.TCM_OPTION == 1 && db.NUT_OPTION == 1 && db.DB_FAMILIE == 0)
            return "Die Nutrimentbezeichnung";
        return "Die Drogenbezeichnung";
    case kRezepturen:
        return db.TCM_OPTION == 0 ? "Die Komplexbezeichnung" : "Die Rezepturbezeichnung";
    case kArzneimittel:
        return "Der Arzneimittelname";
    default:
        return "Die Krankheitsbezeichnung";
    }
}

bool RecordStore::unsavedEdits() {
    card.EINGABE_UEBERNEHMEN();
    db.SUCH_NAME = trimBlanks(nameBox());
    if (db.SUCH_NAME.empty() || db.SCHREIBSCHUTZ == 1) return false;
    return db.TEXT_GEAENDERT == 1 || db.NAME_GEAENDERT == 1;
}

Speicherantwort RecordStore::SPEICHERN_FRAGE() {
    try {
        if (!unsavedEdits()) return Speicherantwort::Verworfen;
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
        card.KNOPF_TEXTE();
        return gespeichert ? Speicherantwort::Gespeichert : Speicherantwort::Behalten;
    } catch (const Error& e) {
        common.FEHLER_MELDUNG(e);
        return Speicherantwort::Behalten;
    }
}

} // namespace velorin::store
