// The field buffer and the card's boxes, write protection and the change test.
#include "store/files.hpp"
#include "store/record_store.hpp"
#include "store/text.hpp"

namespace velorin::store {

std::int16_t RecordStore::artInKraft() const {
    // A DB_ART of 0 (a job or an option left it so) names no kind: the files in force do.
    return db.DB_ART >= kDrogen && db.DB_ART <= kKrankheiten ? db.DB_ART : db.artDerDateien();
}

void RecordStore::binden(bool gelesen, bool krankheit) {
    const std::int16_t art = krankheit ? std::int16_t(kKrankheiten) : artInKraft();
    db.setCardInUse(krankheit);
    CardRecord& k = karte();
    k.kind = art;
    k.tcmOption = db.TCM_OPTION;
    k.nutOption = db.NUT_OPTION;
    k.family = db.DB_FAMILIE;
    k.dataFile = db.DATEN_DATEI;
    k.indexFile = db.INDEX_DATEI;
    k.generation = pairGeneration(k.dataFile, k.indexFile);
    k.slot = gelesen ? db.SATZ_NR : std::int16_t(0);
    k.nameAsRead = gelesen ? trimBlanks(db.FELD[1]) : std::string();
    // Protected by the record itself: a recipe or finished medicine with the maker's tag.
    k.writeProtected =
        gelesen && (art == kRezepturen || art == kArzneimittel) && urheberMarkeIn(db.FELD[3]);
    k.pending.reset();
}

void RecordStore::karteZuordnen() {
    binden(false, artInKraft() == kKrankheiten);
}

void RecordStore::zeigen(bool titel, bool gelesen) {
    binden(gelesen, false);
    CardRecord& k = karte();
    for (int f = 1; f <= BIB_FELDER; ++f) {
        k.fields[f] = db.FELD[f];
        k.asRead[f] = db.FELD[f];
        card.showRecordField(f, db.FELD[f]);
    }
    if (titel) card.showTitle(k.fields[1]);
}

void RecordStore::FELDER_IN_MASKE() {
    zeigen(false, false);
}

void RecordStore::DATENSATZ_ZEIGEN() {
    zeigen(true, true);
    card.DATENSATZ_GEZEIGT();
}

void RecordStore::FELDER_AUS_MASKE() {
    const CardRecord& k = db.recordCard;
    for (int f = 1; f <= BIB_FELDER; ++f)
        db.FELD[f] = k.fields[f];
}

void RecordStore::KRANKHEIT_IN_MASKE() {
    krankheitZeigen(false);
}

void RecordStore::krankheitZeigen(bool gelesen) {
    binden(gelesen, true);
    CardRecord& k = karte();
    for (int f = 1; f <= KRANKHEIT_FELDER; ++f) {
        k.fields[f] = db.FELD[f];
        k.asRead[f] = db.FELD[f];
        card.showDiseaseField(f, db.FELD[f]);
    }
}

void RecordStore::KRANKHEIT_AUS_MASKE() {
    const CardRecord& k = db.diseaseCard;
    for (int f = 1; f <= KRANKHEIT_FELDER; ++f)
        db.FELD[f] = k.fields[f];
}

void RecordStore::feldZeigen(int feld, const std::string& text) {
    if (feld < 1 || feld > BIB_FELDER) return;
    if (db.recordCard.pending.any()) eingabenUebernehmen();
    db.recordCard.fields[feld] = text;
    card.showRecordField(feld, text);
}

void RecordStore::krankheitsfeldZeigen(int feld, const std::string& text) {
    if (feld < 1 || feld > KRANKHEIT_FELDER) return;
    if (db.diseaseCard.pending.any()) eingabenUebernehmen();
    db.diseaseCard.fields[feld] = text;
    card.showDiseaseField(feld, text);
}

void RecordStore::eingabenUebernehmen() {
    if (db.recordCard.pending.none() && db.diseaseCard.pending.none()) return;
    card.EINGABE_UEBERNEHMEN();
    // What no window took (its card not shown, or no window at all): the change test's flags.
    CardRecord& k = karte();
    const std::string feldText = db.FELD_TEXT;
    const std::int16_t feldNummer = db.FELD_NUMMER;
    for (int f = 1; f < static_cast<int>(k.pending.size()); ++f) {
        if (!k.pending.test(static_cast<std::size_t>(f))) continue;
        db.FELD_TEXT = k.fields[f];
        db.FELD_NUMMER = static_cast<std::int16_t>(f);
        FELD_AENDERUNG_PRUF(false);
    }
    db.FELD_TEXT = feldText;
    db.FELD_NUMMER = feldNummer;
    // The other card's edits stay pending: its change test compares with its own reading.
    k.pending.reset();
}

void RecordStore::FELDER_LOESCHEN() {
    for (auto& f : db.FELD)
        f.clear();
    for (auto& f : db.FELD_GROSS)
        f.clear();
    db.FELD_GROSS_LAENGE.fill(0);
    for (auto* zeilen : {&db.REZ_ZEILE, &db.REZ_LINKS, &db.REZ_RECHTS}) {
        for (auto& z : *zeilen)
            z.clear();
    }
    db.SCHREIBSCHUTZ = 0;
}

bool RecordStore::urheberMarkeIn(const std::string& feld3) const {
    const std::string t = toUpper(trimBlanks(feld3));
    return !db.URHEBER_MARKE.empty() && t.find(db.URHEBER_MARKE) != std::string::npos;
}

void RecordStore::SCHREIBSCHUTZ_PRUF() {
    db.SCHREIBSCHUTZ = urheberMarkeIn(db.FELD[3]) ? 1 : 0;
}

void RecordStore::URHEBER_MARKE_BILDEN() {
    // The tag is put together from character codes so that it stands in no text of the program.
    static constexpr char kCodes[] = {86, 69, 76, 79, 82, 45, 72, 80};
    db.URHEBER_MARKE = trimBlanks(std::string(kCodes, sizeof kCodes));
    db.URHEBER_MARKE_LAENGE = static_cast<std::int16_t>(db.URHEBER_MARKE.size());
}

void RecordStore::FELD_AENDERUNG_PRUF(bool grossschrift) {
    const int k = db.FELD_NUMMER;
    // Compared with the record as the card read or last saved it.
    const Felder& gelesen = karte().asRead;
    if (k >= 1 && k <= 60 && trimBlanks(db.FELD_TEXT) != trimBlanks(gelesen[k])) {
        if (k == 1) {
            db.NAME_GEAENDERT = 1;
        } else {
            db.TEXT_GEAENDERT = 1;
        }
    }
    if (db.FELD_TEXT.empty()) return;
    db.FELD_TEXT = trimBlanks(db.FELD_TEXT);
    if (grossschrift) db.FELD_TEXT = toUpper(db.FELD_TEXT);
}

} // namespace velorin::store
