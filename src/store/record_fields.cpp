// The field buffer and the card's boxes, write protection and the change test.
#include "store/files.hpp"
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
    db.setKarteInGebrauch(krankheit);
    db.karteInGebrauch().binden(bindungInKraft(false, krankheit));
    if (!krankheit) card.satzGebunden();
}

void RecordStore::feldAnzeigen(bool krankheit, int feld, const std::string& text) {
    // A box gives its line breaks back as CR LF, whatever bytes it was shown: the record holds
    // what the box shows, so that a save writes what the user saw.
    (krankheit ? db.krankheitskarte : db.datensatzkarte).feldSetzen(feld, toCrLf(text));
    if (krankheit)
        card.showDiseaseField(feld, text);
    else
        card.showRecordField(feld, text);
}

void RecordStore::zeigen(bool titel, bool gelesen) {
    db.setKarteInGebrauch(false);
    CardRecord& k = db.karteInGebrauch();
    k.binden(bindungInKraft(gelesen, false), db.FELD, BIB_FELDER);
    for (int f = 1; f <= BIB_FELDER; ++f)
        feldAnzeigen(false, f, db.FELD[f]);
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
    eingabenHolen();
    CardRecord& k = db.datensatzkarte;
    for (int f = 1; f <= BIB_FELDER; ++f)
        db.FELD[f] = k.feld(f);
    k.vomSchirmGenommen();
}

void RecordStore::KRANKHEIT_IN_MASKE() {
    krankheitZeigen(false);
}

void RecordStore::krankheitZeigen(bool gelesen) {
    db.setKarteInGebrauch(true);
    db.karteInGebrauch().binden(bindungInKraft(gelesen, true), db.FELD, KRANKHEIT_FELDER);
    for (int f = 1; f <= KRANKHEIT_FELDER; ++f)
        feldAnzeigen(true, f, db.FELD[f]);
}

void RecordStore::KRANKHEIT_AUS_MASKE() {
    eingabenHolen();
    const CardRecord& k = db.krankheitskarte;
    for (int f = 1; f <= KRANKHEIT_FELDER; ++f)
        db.FELD[f] = k.feld(f);
}

void RecordStore::feldZeigen(int feld, const std::string& text) {
    if (feld < 1 || feld > BIB_FELDER) return;
    eingabenUebernehmen();
    feldAnzeigen(false, feld, text);
}

void RecordStore::krankheitsfeldZeigen(int feld, const std::string& text) {
    if (feld < 1 || feld > KRANKHEIT_FELDER) return;
    eingabenUebernehmen();
    feldAnzeigen(true, feld, text);
}

void RecordStore::eingabenHolen() {
    for (Eingabe& e : card.eingabenUebergeben())
        (e.krankheit ? db.krankheitskarte : db.datensatzkarte).eingeben(e.feld, std::move(e.text));
}

void RecordStore::eingabenUebernehmen() {
    eingabenHolen();
    // Each card's flags are its own: in force for the card in use, kept with the other's record.
    for (const bool krankheit : {false, true}) {
        CardRecord& k = krankheit ? db.krankheitskarte : db.datensatzkarte;
        for (int f = 1; f < CardRecord::kFeldPlaetze; ++f) {
            if (!k.offen(f)) continue;
            if (aenderungPruefen(krankheit, f)) card.eingabeZeigen(krankheit, f, k.feld(f));
        }
    }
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
            db.NAME_GEAENDERT = 1;
        else
            db.TEXT_GEAENDERT = 1;
        return;
    }
    CardRecord& k = krankheit ? db.krankheitskarte : db.datensatzkarte;
    k.aenderungenMerken(name ? std::int16_t(1) : k.nameGeaendert(),
                        name ? k.textGeaendert() : std::int16_t(1));
}

bool RecordStore::aenderungPruefen(bool krankheit, int feld) {
    CardRecord& k = krankheit ? db.krankheitskarte : db.datensatzkarte;
    k.uebernehmen(feld);
    // Compared with the record as the card read or last saved it, as a box shows both: a line
    // break is one whatever its bytes (a long text from another tool may hold a lone LF or CR
    // where the box gives CR LF).
    const std::string& text = k.feld(feld);
    if (toCrLf(trimBlanks(text)) != toCrLf(trimBlanks(k.gelesen()[static_cast<std::size_t>(feld)])))
        aenderungMelden(feld == 1, krankheit);
    // The long text of a library record is never trimmed or upper-cased.
    if (!krankheit && feld == BIB_FELDER) return false;
    if (text.empty()) return true;
    const std::string sauber = grossschrift_ ? toUpper(trimBlanks(text)) : trimBlanks(text);
    k.feldSetzen(feld, sauber);
    return true;
}

} // namespace velorin::store
