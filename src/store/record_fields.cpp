// The field buffer and the card's boxes, write protection and the change test.
#include "store/files.hpp"
#include "store/program_state.hpp"
#include "store/record_store.hpp"
#include "store/text.hpp"

namespace velorin::store {

std::int16_t RecordStore::artInKraft() const {
    // A DB_ART of 0 (a job or an option left it so) names no kind: the files in force do.
    return db.DB_ART >= kDrogen && db.DB_ART <= kKrankheiten ? db.DB_ART : db.artDerDateien();
}

CardRecord::Bindung RecordStore::bindungInKraft(bool gelesen, bool krankheit) const {
    CardRecord::Bindung b;
    b.dbArt = krankheit ? std::int16_t(kKrankheiten) : artInKraft();
    // The set of the files, never one the program switched to since they were put in force:
    // the user's text goes into the field the card's mask names.
    const SetFlags set = db.setDerDateien(b.dbArt);
    b.tcmOption = set.tcmOption;
    b.nutOption = set.nutOption;
    b.familie = set.familie;
    b.datenDatei = db.DATEN_DATEI;
    b.indexDatei = db.INDEX_DATEI;
    b.generation = pairGeneration(b.datenDatei, b.indexDatei);
    b.satzNr = gelesen ? db.SATZ_NR : std::int16_t(0);
    b.gelesenerName = gelesen ? trimBlanks(db.FELD[1]) : std::string();
    // Protected by the record itself: a recipe or finished medicine with the maker's tag.
    b.schreibgeschuetzt = gelesen && (b.dbArt == kRezepturen || b.dbArt == kArzneimittel) &&
                          urheberMarkeIn(db.FELD[3]);
    return b;
}

void RecordStore::karteZuordnen() {
    const bool krankheit = artInKraft() == kKrankheiten;
    db.setCardInUse(schreibrecht, krankheit);
    karte().binden(bindungInKraft(false, krankheit));
    if (!krankheit) card.satzGebunden();
}

void RecordStore::zeigen(bool titel, bool gelesen) {
    db.setCardInUse(schreibrecht, false);
    CardRecord& k = karte();
    k.binden(bindungInKraft(gelesen, false), db.FELD, BIB_FELDER);
    for (int f = 1; f <= BIB_FELDER; ++f)
        card.showRecordField(f, db.FELD[f]);
    if (titel) card.showTitle(k.feld(1));
    card.satzGebunden();
}

void RecordStore::FELDER_IN_MASKE() {
    zeigen(false, false);
}

void RecordStore::DATENSATZ_ZEIGEN() {
    zeigen(true, true);
    card.DATENSATZ_GEZEIGT();
}

void RecordStore::FELDER_AUS_MASKE() {
    const CardRecord& k = db.datensatzkarte;
    for (int f = 1; f <= BIB_FELDER; ++f)
        db.FELD[f] = k.feld(f);
}

void RecordStore::KRANKHEIT_IN_MASKE() {
    krankheitZeigen(false);
}

void RecordStore::krankheitZeigen(bool gelesen) {
    db.setCardInUse(schreibrecht, true);
    karte().binden(bindungInKraft(gelesen, true), db.FELD, KRANKHEIT_FELDER);
    for (int f = 1; f <= KRANKHEIT_FELDER; ++f)
        card.showDiseaseField(f, db.FELD[f]);
}

void RecordStore::KRANKHEIT_AUS_MASKE() {
    const CardRecord& k = db.krankheitskarte;
    for (int f = 1; f <= KRANKHEIT_FELDER; ++f)
        db.FELD[f] = k.feld(f);
}

void RecordStore::feldZeigen(int feld, const std::string& text) {
    if (feld < 1 || feld > BIB_FELDER) return;
    if (db.datensatzkarte.eingabenOffen()) eingabenUebernehmen();
    db.datensatzkarte.feldSetzen(feld, text);
    card.showRecordField(feld, text);
}

void RecordStore::krankheitsfeldZeigen(int feld, const std::string& text) {
    if (feld < 1 || feld > KRANKHEIT_FELDER) return;
    if (db.krankheitskarte.eingabenOffen()) eingabenUebernehmen();
    db.krankheitskarte.feldSetzen(feld, text);
    card.showDiseaseField(feld, text);
}

void RecordStore::eingabenUebernehmen() {
    if (!db.datensatzkarte.eingabenOffen() && !db.krankheitskarte.eingabenOffen()) return;
    // The windows' leave handling sets each card's flags with that card in use; the command
    // that asked goes on with its own card.
    const bool krankheit = db.krankheitskarteInGebrauch;
    card.EINGABE_UEBERNEHMEN();
    db.setCardInUse(schreibrecht, krankheit);
    // What no window took (its card not shown, or no window at all): the change test's flags.
    CardRecord& k = karte();
    const std::string feldText = db.FELD_TEXT;
    const std::int16_t feldNummer = db.FELD_NUMMER;
    for (int f = 1; f < CardRecord::kFeldPlaetze; ++f) {
        if (!k.offen(f)) continue;
        db.FELD_TEXT = k.feld(f);
        db.FELD_NUMMER = static_cast<std::int16_t>(f);
        aenderungPruefen(db.krankheitskarteInGebrauch, false);
    }
    db.FELD_TEXT = feldText;
    db.FELD_NUMMER = feldNummer;
    // The other card's edits stay pending: its change test compares with its own reading.
    k.alleUebernehmen();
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

void RecordStore::aenderungMelden(bool name) {
    aenderungMelden(name, eigeneKrankheitskarte());
}

void RecordStore::aenderungMelden(bool name, bool krankheit) {
    if (krankheit == db.krankheitskarteInGebrauch) {
        if (name)
            db.setzeNameGeaendert(schreibrecht, 1);
        else
            db.setzeTextGeaendert(schreibrecht, 1);
        return;
    }
    CardRecord& k = krankheit ? db.krankheitskarte : db.datensatzkarte;
    k.aenderungenMerken(name ? std::int16_t(1) : k.nameGeaendert(),
                        name ? k.textGeaendert() : std::int16_t(1));
}

void RecordStore::FELD_AENDERUNG_PRUF(bool grossschrift) {
    aenderungPruefen(eigeneKrankheitskarte(), grossschrift);
}

void RecordStore::aenderungPruefen(bool krankheit, bool grossschrift) {
    const int k = db.FELD_NUMMER;
    // Compared with the record as the card read or last saved it.
    const Felder& gelesen = (krankheit ? db.krankheitskarte : db.datensatzkarte).gelesen();
    if (k >= 1 && k <= 60 && trimBlanks(db.FELD_TEXT) != trimBlanks(gelesen[k]))
        aenderungMelden(k == 1, krankheit);
    if (db.FELD_TEXT.empty()) return;
    db.FELD_TEXT = trimBlanks(db.FELD_TEXT);
    if (grossschrift) db.FELD_TEXT = toUpper(db.FELD_TEXT);
}

} // namespace velorin::store
