// Making a record store, and reading records of the current kind into FELD, with and without
// showing them.
#include "store/record_store.hpp"
#include "store/records.hpp"

namespace velorin::store {

namespace {

std::string readRecord(const std::string& path, std::int16_t satzNr) {
    RandomAccessFile datei(path, SATZ_LAENGE, RandomAccessFile::Mode::Read);
    return datei.readText(satzNr);
}

} // namespace

RecordStore::RecordStore(std::optional<Herkunft> herkunft, Common& common, Database& db,
                         CardView& card, PickerView& picker, Speicherweise weise)
    : common(common), db(db), card(card), picker(picker), herkunft_(herkunft),
      dauerhaft_(weise.speicherung == Speicherung::Dauerhaft),
      grossschrift_(weise.grossschrift == Grossschrift::An) {}

void RecordStore::DATENSATZ_HOLEN() {
    if (db.DB_ART == kKrankheiten) {
        KRANKHEIT_LESEN_ZEIGEN();
    } else {
        DATENSATZ_LESEN_ZEIGEN();
    }
}

bool RecordStore::DATENSATZ_LESEN_ZEIGEN() {
    // The change flags cleared below are the record card's; the disease card keeps its own.
    db.setKarteInGebrauch(false);
    db.NEUER_SATZ = 0;
    if (db.SATZ_NR == 0) db.SATZ_NR = 2;
    db.TEXT_GEAENDERT = 0;
    db.NAME_GEAENDERT = 0;
    try {
        db.SATZ_TEXT = readRecord(db.DATEN_DATEI, db.SATZ_NR);
    } catch (const Error& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
    bibSatzZerlegen(db.SATZ_TEXT, db.FELD, true);
    db.SATZ_STEMPEL = stempelDatum(db.SATZ_TEXT);
    if (db.DB_ART == kRezepturen) card.MASKE_PRUF();
    // Write protection by the kind of the files read, also where DB_ART names none.
    const std::int16_t dbArt = artInKraft();
    if (dbArt == kRezepturen || dbArt == kArzneimittel) {
        SCHREIBSCHUTZ_PRUF();
    } else {
        db.SCHREIBSCHUTZ = 0;
    }
    DATENSATZ_ZEIGEN();
    db.SATZNR_MERKEN();
    card.FOTO_KNOPF_PRUF();
    return true;
}

bool RecordStore::KRANKHEIT_LESEN_ZEIGEN() {
    db.setKarteInGebrauch(true);
    db.NEUER_SATZ = 0;
    if (db.SATZ_NR == 0) db.SATZ_NR = 2;
    db.TEXT_GEAENDERT = 0;
    db.NAME_GEAENDERT = 0;
    db.SCHREIBSCHUTZ = 0;
    try {
        db.SATZ_TEXT = readRecord(db.DATEN_DATEI, db.SATZ_NR);
    } catch (const Error& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
    krankheitSatzZerlegen(db.SATZ_TEXT, db.FELD, true);
    krankheitZeigen(true);
    card.FOTO_KNOPF_PRUF_KRANKHEIT();
    return true;
}

void RecordStore::karteInKraftSetzen(bool krankheit) {
    db.setKarteInGebrauch(krankheit);
    const CardRecord& k = karte();
    if (!k.gebunden()) return;
    dateienInKraftSetzen(k.dbArt(), k.datenDatei(), k.indexDatei(),
                         {k.tcmOption(), k.nutOption(), k.familie()});
    db.NEUER_SATZ = k.satzNr() == 0 ? 1 : 0;
    if (k.satzNr() >= 2) db.SATZ_NR = k.satzNr();
}

void RecordStore::herkunftInKraftSetzen() {
    if (!herkunft_) return;
    switch (*herkunft_) {
    case Herkunft::Datensatzkarte:
    case Herkunft::Krankheitskarte:
        karteInKraftSetzen(*herkunft_ == Herkunft::Krankheitskarte);
        break;
    case Herkunft::Eingabe:
    case Herkunft::Krankheitseingabe:
        db.setKarteInGebrauch(*herkunft_ == Herkunft::Krankheitseingabe);
        break;
    case Herkunft::Picker:
        pickerInKraftSetzen();
        break;
    case Herkunft::Rezeptliste:
    case Herkunft::Suchmaske:
        // The search screen's own kind in the active set, whatever a look-up or a card put in
        // force since. With the search screen closed, a card still stepping its hits steps
        // them in its own kind and files.
        if (db.suchArt < kDrogen || db.suchArt > kKrankheiten) {
            karteInKraftSetzen(false);
            break;
        }
        if (!db.dateienDerArtInKraft(db.suchArt))
            dateienInKraftSetzen(db.suchArt, db.pfad(db.datenDateiName(db.suchArt)),
                                 db.pfad(db.indexDateiName(db.suchArt)), db.aktiverSet());
        db.setKarteInGebrauch(false);
        break;
    case Herkunft::Druck:
        break;
    }
}

bool RecordStore::eigeneKrankheitskarte() const {
    if (!herkunft_) return db.krankheitskarteInGebrauch;
    switch (*herkunft_) {
    case Herkunft::Krankheitskarte:
    case Herkunft::Krankheitseingabe:
        return true;
    case Herkunft::Datensatzkarte:
    case Herkunft::Eingabe:
        return false;
    default:
        return db.krankheitskarteInGebrauch;
    }
}

bool RecordStore::DATENSATZ_LESEN(const RandomAccessFile& datei) {
    // The change flags are cleared also when the read fails.
    db.TEXT_GEAENDERT = 0;
    db.NAME_GEAENDERT = 0;
    try {
        datei.readTextInto(db.SATZ_NR < 2 ? 2 : db.SATZ_NR, db.SATZ_TEXT);
    } catch (const Error& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
    satzUebernehmen(db.SATZ_TEXT);
    return true;
}

void RecordStore::satzUebernehmen(std::string_view text) {
    db.TEXT_GEAENDERT = 0;
    db.NAME_GEAENDERT = 0;
    bibSatzZerlegen(text, db.FELD, true);
    if (db.DB_ART == kRezepturen) card.MASKE_PRUF();
}

std::string satzStempel(const CardRecord& karte) {
    if (!karte.gebunden() || karte.satzNr() < 2) return {};
    try {
        const std::string text = readRecord(karte.datenDatei(), karte.satzNr());
        Felder felder;
        if (karte.dbArt() == kKrankheiten)
            krankheitSatzZerlegen(text, felder, true);
        else
            bibSatzZerlegen(text, felder, true);
        if (platzName(felder[1]) != platzName(karte.gelesenerName())) return {};
        return stempelDatum(text);
    } catch (const Error&) {
        return {};
    }
}

void SATZ_ZERLEGEN(Database& db) {
    // Fields 5 to 7 keep their earlier contents: cut into a scratch buffer and copy the rest.
    Felder teile;
    bibSatzZerlegen(db.SATZ_TEXT, teile, false);
    for (int k = 1; k <= BIB_FELDER; ++k) {
        if (k < 5 || k > 7) db.FELD[k] = std::move(teile[k]);
    }
}

} // namespace velorin::store
