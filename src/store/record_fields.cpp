// The field buffer and the card's boxes, write protection and the change test.
#include "store/record_store.hpp"
#include "store/text.hpp"

namespace velorin::store {

void RecordStore::karteZuordnen() {
    db.KARTE = {db.DB_ART, db.DATEN_DATEI, db.INDEX_DATEI};
}

void RecordStore::zeigen(bool titel) {
    karteZuordnen();
    for (int k = 1; k <= 25; ++k)
        card.setForm3Box(k, db.FELD[k]);
    card.setForm4Box(2, db.FELD[26]);
    card.setForm4Box(1, db.FELD[27]);
    if (titel) card.setForm4Text5(card.form3Box(1));
}

void RecordStore::FELDER_IN_MASKE() {
    zeigen(false);
}

void RecordStore::DATENSATZ_ZEIGEN() {
    zeigen(true);
    card.DATENSATZ_GEZEIGT();
}

void RecordStore::FELDER_AUS_MASKE() {
    for (int k = 1; k <= 25; ++k)
        db.FELD[k] = card.form3Box(k);
    db.FELD[26] = card.form4Box(2);
    db.FELD[27] = card.form4Box(1);
}

void RecordStore::KRANKHEIT_IN_MASKE() {
    karteZuordnen();
    for (int k = 1; k <= KRANKHEIT_FELDER; ++k)
        card.setForm18Box(k, db.FELD[k]);
}

void RecordStore::KRANKHEIT_AUS_MASKE() {
    for (int k = 1; k <= KRANKHEIT_FELDER; ++k)
        db.FELD[k] = card.form18Box(k);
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

void RecordStore::SCHREIBSCHUTZ_PRUF() {
    const std::string t = toUpper(trimBlanks(db.FELD[3]));
    db.SCHREIBSCHUTZ =
        !db.URHEBER_MARKE.empty() && t.find(db.URHEBER_MARKE) != std::string::npos ? 1 : 0;
}

void RecordStore::URHEBER_MARKE_BILDEN() {
    // The tag is put together from character codes so that it stands in no text of the program.
    static constexpr char kCodes[] = {86, 69, 76, 79, 82, 45, 72, 80};
    db.URHEBER_MARKE = trimBlanks(std::string(kCodes, sizeof kCodes));
    db.URHEBER_MARKE_LAENGE = static_cast<std::int16_t>(db.URHEBER_MARKE.size());
}

void RecordStore::FELD_AENDERUNG_PRUF(bool grossschrift) {
    const int k = db.FELD_NUMMER;
    if (k >= 1 && k <= 60 && trimBlanks(db.FELD_TEXT) != trimBlanks(db.FELD[k])) {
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
