#include "app/switching.hpp"

#include "app/family.hpp"
#include "app/program.hpp"
#include "app/setup.hpp"
#include "search/keyword_files.hpp"
#include "settings/settings.hpp"
#include "store/card_kind.hpp"
#include "store/colours.hpp"
#include "store/text.hpp"

#include <filesystem>
#include <tuple>

namespace velorin::app {

Switching::Switching(Verbund& verbund, SchaltFenster fenster)
    : p(verbund.program), v(verbund), fenster(fenster) {}

using store::kArzneimittel;
using store::kDrogen;
using store::kKrankheiten;
using store::kRezepturen;

namespace {

// The set of the record card's own record.
store::SetFlags kartenSet(const store::Database& db) {
    const store::Kartenart k = store::kartenArt(db, store::Karte::Seite1);
    return {k.tcmOption, k.nutOption, k.familie};
}

// Whether two sets are of one family (the side aside).
bool eigeneFamilie(store::SetFlags a, store::SetFlags b) {
    return a.tcmOption == b.tcmOption && (a.tcmOption == 0 || a.nutOption == b.nutOption);
}

} // namespace

void Switching::namenlisteFuellen() {
    v.ablauf().NAMENLISTE_FUELLEN(p.options.SPRACHE_DROGEN, p.options.SPRACHE_HOM,
                                  p.options.SPRACHE_KRANK);
}

void Switching::kernSchritte() {
    p.db.DATEIPFADE_SETZEN();
    v.ablauf().INDEX_LESEN();
    fenster.umschalten.fensterTitelSetzen(fensterTitel(p.db));
    if (p.db.DB_ART != kKrankheiten) fenster.umschalten.kartenmaskeWaehlen();
    namenlisteFuellen();
}

void Switching::stichwortlistenLaden(std::int16_t dbArt) {
    if (dbArt == kDrogen) {
        search::INDIKAT_INDI(p.db, v.stichwortlisten());
        search::INDIKAT_SYMP(p.db, v.stichwortlisten());
    } else if (dbArt == kRezepturen) {
        search::INDIKAT_INDI_REZ(p.db, v.stichwortlisten());
        search::INDIKAT_SYMP_REZ(p.db, v.stichwortlisten());
    } else if (dbArt == kArzneimittel) {
        search::INDIKAT_INDI_ARZ(p.db, v.stichwortlisten());
        search::INDIKAT_SYMP_ARZ(p.db, v.stichwortlisten());
    }
}

void Switching::oeffnen(std::int16_t dbArt, bool creating) {
    auto& db = p.db;
    if (p.common.beschaeftigt()) {
        p.common.sound->beep();
        return;
    }
    auto records = v.ablauf();
    if (creating) {
        // The card cleared and the one hidden are offered for saving first.
        if (!records.kartenFragen(true, true)) return;
        records.FELDER_LOESCHEN();
        if (dbArt == kKrankheiten) {
            records.KRANKHEIT_IN_MASKE();
        } else {
            records.FELDER_IN_MASKE();
        }
        db.TEXT_GEAENDERT = 0;
    }
    db.SUCH_MODUS = 0;
    // A card's command may have put another set's files of the kind in force: a new card
    // belongs to the kind's files of the active set.
    if (!db.dateienDerArtInKraft(dbArt) ||
        (!creating && (db.NAMENLISTE_NEU == 1 || !records.namenlisteVon(dbArt)))) {
        db.DB_ART = dbArt;
        kernSchritte();
    }
    // The empty card was laid out before its kind opened: it belongs to the kind's files.
    if (creating) records.karteZuordnen();
    if (!creating) pickerBeschriften(fenster.umschalten, db);
    db.NEUER_SATZ = creating ? 1 : 0;
    if (dbArt == kKrankheiten) {
        fenster.karten.krankheitKnoepfeBeschriften();
    } else {
        fenster.karten.seite1KnoepfeBeschriften();
        fenster.karten.seite2KnoepfeBeschriften();
    }
    if (creating) {
        fenster.karten.karteZeigen(dbArt == kKrankheiten ? store::Karte::Krankheitskarte
                                                         : store::Karte::Seite1);
    } else {
        fenster.karten.pickerZeigen();
    }
}

void Switching::sucheOeffnen() {
    auto& db = p.db;
    fenster.umschalten.krankheitUndUpdateVerbergen();
    v.ablauf().FELDER_LOESCHEN();
    db.SUCH_MODUS = 1;
    db.DB_ART = db.LETZTE_DB == 0 ? std::int16_t(kDrogen) : db.LETZTE_DB;
    db.suchArt = db.DB_ART;
    db.NAMEN_SPRACHE = db.DB_FAMILIE == 1 ? p.options.SPRACHE_HOM : p.options.SPRACHE_DROGEN;
    db.DATEIPFADE_SETZEN();
    stichwortlistenLaden(db.DB_ART);
    v.ablauf().INDEX_LESEN();
    fenster.umschalten.fensterTitelSetzen(fensterTitel(db));
    fenster.umschalten.kartenmaskeWaehlen();
    namenlisteFuellen();
    fenster.umschalten.suchfelderSetzen();
    p.search.SEITE2_SUCHE = 1;
    fenster.umschalten.suchUmschalterGruen();
    fenster.umschalten.suchArtPanelsZeigen();
    fenster.umschalten.symptomfensterZeigen();
    fenster.umschalten.suchmaskeZeigen();
    fenster.karten.hauptfensterVerbergen();
    p.common.clock->yield();
}

bool Switching::suchArtWaehlen(std::int16_t dbArt) {
    auto& db = p.db;
    if (db.DB_ART == dbArt) return true;
    // The cards give way to the new kind: their edits are offered while the files in force
    // are still those of the card's kind.
    if (!v.ablauf().kartenFragen(true, false)) return false;
    fenster.umschalten.kartenVerbergen();
    db.DB_ART = dbArt;
    db.suchArt = dbArt;
    db.DATEIPFADE_SETZEN();
    fenster.umschalten.symptomlistenVerbergen();
    stichwortlistenLaden(dbArt);
    fenster.umschalten.symptomlistenZeigen();
    v.ablauf().INDEX_LESEN();
    namenlisteFuellen();
    fenster.karten.seite1KnoepfeBeschriften();
    fenster.karten.seite2KnoepfeBeschriften();
    fenster.umschalten.fensterTitelSetzen(fensterTitel(db));
    fenster.umschalten.kartenmaskeWaehlen();
    // The list screen's right list held names of the kind left.
    v.fenster.rezeptliste.list2Leeren();
    return true;
}

bool Switching::vollinfo(std::int16_t dbArt, const std::string& markedText,
                         const std::string& leerMeldung, const std::string& nichtGefundenMeldung) {
    return lookUp(dbArt, markedText, true, leerMeldung, nichtGefundenMeldung);
}

bool Switching::vollinfoKartei(std::int16_t dbArt, const std::string& markedText,
                               const std::string& leerMeldung,
                               const std::string& nichtGefundenMeldung) {
    return lookUp(dbArt, markedText, false, leerMeldung, nichtGefundenMeldung);
}

bool Switching::lookUp(std::int16_t dbArt, std::string name, bool fromCard, const std::string& leer,
                       const std::string& nichtGefunden) {
    auto& db = p.db;
    if (p.common.beschaeftigt()) {
        p.common.sound->beep();
        return false;
    }
    const store::BusyHold busy(p.common);
    // A marking on the record card counts up to its first line end.
    if (const auto cr = name.find('\r'); fromCard && cr != std::string::npos) name.erase(cr);
    db.SUCH_NAME = store::toUpper(name);
    if (store::trimBlanks(db.SUCH_NAME).empty()) {
        // Nothing marked: no card is left or filled, so none is asked about, and the kind in
        // force stays.
        if (fromCard)
            db.VON_VOLLINFO = 0;
        else
            db.VON_KARTEI = 0;
        p.common.MELDUNG_ZEIGEN(leer, store::kStyleWarning);
        return false;
    }
    auto records = v.ablauf();
    if (fromCard) {
        // The look-up starts from the record card's own record, whatever another step left in
        // force; its unsaved edits are offered first, and the way back returns to the record
        // as saved.
        records.karteInKraftSetzen(false);
        if (!records.vorVerlassenFragen()) return false;
        const store::CardRecord& karte = db.datensatzkarte;
        db.VON_VOLLINFO = 1;
        // The record as read (or as just saved), not the name box as edited, in its own set.
        db.setzeVorher({db.DB_ART, db.SUCH_MODUS, store::toUpper(karte.gelesenerName()),
                        karte.satzNr(), std::int16_t(karte.satzNr() == 0 ? 1 : 0),
                        karte.gebunden() ? karte.datenDatei() : db.DATEN_DATEI,
                        karte.gebunden() ? karte.indexDatei() : db.INDEX_DATEI,
                        karte.gebunden() ? kartenSet(db) : db.dateienSet});
    } else {
        // The card the looked-up record goes on is offered for saving; the other one keeps
        // its edits where it stands. The patient card's look-up has no way back by kind: the
        // record card's way back (VORHER_DB) stays as its own look-up left it.
        db.setKarteInGebrauch(dbArt == kKrankheiten);
        if (!records.vorVerlassenFragen()) return false;
        db.VON_KARTEI = 1;
    }
    const std::int16_t vorher = fromCard ? db.VORHER_DB : db.DB_ART;
    const std::string vorherDaten = db.DATEN_DATEI, vorherIndex = db.INDEX_DATEI;
    const store::SetFlags vorherSet = db.dateienSet;
    // The card's look-up searches the databases of the card's own set, which its Info menu
    // names; the patient card's those of the active set.
    const store::SetFlags zielSet = fromCard ? kartenSet(db) : db.aktiverSet();
    // What the picker listed: filled again in its own kind when nothing is found.
    const auto liste = std::tuple(db.namenlisteArt, db.namenlisteSet, db.namenlisteDaten,
                                  db.namenlisteIndex, db.namenlisteSprachen);
    // The save question read the card's name into SUCH_NAME.
    db.SUCH_NAME = store::toUpper(name);
    db.DB_ART = dbArt;
    auto zurueck = [&] {
        db.DB_ART = vorher;
        if (fromCard)
            db.VON_VOLLINFO = 0;
        else
            db.VON_KARTEI = 0;
    };
    if (fromCard) {
        const auto [daten, index] = store::setDateiNamen(dbArt, zielSet);
        db.setzeDateien(db.pfad(daten), db.pfad(index), zielSet);
    } else {
        db.DATEIPFADE_SETZEN();
    }
    records.INDEX_LESEN();
    namenlisteFuellen();
    records.BEGRIFF_FINDEN();
    if (db.NAME_GEFUNDEN == 1) {
        if (fromCard) db.SUCH_MODUS = 0;
        // A record the patient card put on the record card leads back to the patient card
        // only: a look-up's way back from the record shown before ends here, as it does when
        // the card returns to the patient card.
        if (!fromCard && dbArt != kKrankheiten) db.VON_VOLLINFO = 0;
        fenster.umschalten.fensterTitelSetzen(fensterTitel(db));
        if (dbArt == kKrankheiten) {
            fenster.karten.krankheitKnoepfeBeschriften();
            fenster.umschalten.kartenmaskeWaehlen();
        } else {
            fenster.karten.seite1KnoepfeBeschriften();
            fenster.umschalten.kartenmaskeWaehlen();
            fenster.karten.seite2KnoepfeBeschriften();
        }
        fenster.karten.karteZeigen(dbArt == kKrankheiten ? store::Karte::Krankheitskarte
                                                         : store::Karte::Seite1);
        return true;
    }
    zurueck();
    // Nothing found: the kind and files in force before, the picker's own list again.
    if (vorherDaten.empty()) {
        db.DATEIPFADE_SETZEN();
    } else {
        db.setzeDateien(vorherDaten, vorherIndex, vorherSet);
    }
    records.INDEX_LESEN();
    if (std::get<0>(liste) == store::kKeineArt) {
        // No list before the look-up: the kind in force lists, as the sequence has it.
        namenlisteFuellen();
    } else {
        std::tie(db.namenlisteArt, db.namenlisteSet, db.namenlisteDaten, db.namenlisteIndex,
                 db.namenlisteSprachen) = liste;
        db.namenlisteVeraltet = true;
        records.namenlisteNachfuehren();
    }
    p.common.MELDUNG_ZEIGEN(nichtGefunden, store::kStyleWarning);
    return false;
}

void Switching::vollinfoZurueck() {
    auto& db = p.db;
    auto records = v.ablauf();
    db.VON_VOLLINFO = 0;
    db.DB_ART = db.VORHER_DB;
    db.SUCH_MODUS = db.VORHER_MODUS;
    // The files the look-up started from, in their own kind and set.
    if (db.VORHER_INDEX.empty()) {
        db.DATEIPFADE_SETZEN();
    } else {
        db.setzeDateien(db.VORHER_DATEN, db.VORHER_INDEX, db.VORHER_SET);
    }
    records.INDEX_LESEN();
    namenlisteFuellen();
    const auto leereKarte = [&] {
        records.FELDER_LOESCHEN();
        if (db.DB_ART == kKrankheiten) {
            records.KRANKHEIT_IN_MASKE();
        } else {
            records.FELDER_IN_MASKE();
        }
        db.NEUER_SATZ = 1;
    };
    if (db.VORHER_NEU == 1) {
        // The card showed a record never saved: back to that kind with an empty card.
        leereKarte();
    } else if (const int satz = herkunftFinden(); satz >= 2) {
        db.SATZ_NR = static_cast<std::int16_t>(satz);
        records.DATENSATZ_HOLEN();
    } else {
        // The record is gone from its files (a step between deleted, sorted or replaced
        // them): said so, and an empty card of its kind instead of another record.
        leereKarte();
        p.common.MELDUNG_ZEIGEN("Der Datensatz '" +
                                    store::cp1252ToUtf8(store::trimBlanks(db.VORHER_NAME)) +
                                    "' steht nicht mehr in der Datenbank " +
                                    std::filesystem::path(db.DATEN_DATEI).filename().string() + ".",
                                store::kStyleWarning);
    }
    fenster.karten.seitenfotoVerbergen(store::Karte::Seite1);
    fenster.umschalten.fensterTitelSetzen(fensterTitel(db));
    fenster.karten.seite1KnoepfeBeschriften();
    fenster.umschalten.kartenmaskeWaehlen();
    fenster.karten.seite2KnoepfeBeschriften();
    fenster.karten.seitenfotoVerbergen(store::Karte::Seite2);
}

int Switching::herkunftFinden() const {
    // By its name: the slot it was read from while that still bears the name, else the first
    // live record of the name; 0 when none does.
    const auto& db = p.db;
    const std::string name = store::platzName(db.VORHER_NAME);
    if (name.empty() || db.INDEX_UNBRAUCHBAR == db.INDEX_DATEI) return 0;
    const int zahl = std::min<int>(db.SATZ_ZAHL, store::MAX_SATZ_NR);
    const auto traegt = [&](int n) {
        return n >= 2 && n <= zahl &&
               store::platzName(db.NAMEN1[static_cast<std::size_t>(n)]) == name;
    };
    if (traegt(db.VORHER_SATZ)) return db.VORHER_SATZ;
    for (int n = 2; n <= zahl; ++n)
        if (traegt(n)) return n;
    return 0;
}

void Switching::satzWechsel(SwitchCaller caller) {
    auto& db = p.db;
    // The button of a card page works on the card's own record, the picker's on its list, the
    // search screen's on its kind: the store of that origin puts it in force.
    auto records =
        v.records(caller == SwitchCaller::Picker         ? store::Herkunft::Picker
                  : caller == SwitchCaller::SearchScreen ? store::Herkunft::Suchmaske
                                                         : store::Herkunft::Datensatzkarte);
    switch (caller) {
    case SwitchCaller::Picker:
        if (!(db.DB_ART == kDrogen || (db.DB_ART == kRezepturen && db.NUT_OPTION == 0))) return;
        break;
    case SwitchCaller::Page1:
    case SwitchCaller::Page2:
        if (db.DB_ART != kDrogen) {
            // The card's own prescription button prints the prescription; no switch here.
            if (p.common.beschaeftigt()) p.common.sound->beep();
            return;
        }
        // The button names the other side of the card's own family: a card kept over the
        // family switch has no side of the active family to switch to.
        if (db.VON_VOLLINFO == 1 || !eigeneFamilie(kartenSet(db), db.aktiverSet())) {
            p.common.sound->beep();
            return;
        }
        break;
    case SwitchCaller::SearchScreen:
        if (db.DB_ART != kDrogen && db.DB_ART != kRezepturen) return;
        break;
    }

    p.common.ESC_ABBRUCH = 0;
    if (p.common.beschaeftigt()) {
        p.common.sound->beep();
        return;
    }
    const store::BusyHold busy(p.common);
    try {
        satzWechselSchritte(caller, records);
    } catch (const std::exception& e) {
        db.DB_WECHSEL_LAEUFT = 0;
        fenster.karten.setBusy(false);
        p.common.FEHLER_MELDUNG(e);
    }
}

void Switching::satzWechselSchritte(SwitchCaller caller, store::RecordStore& records) {
    auto& db = p.db;
    const bool page = caller == SwitchCaller::Page1 || caller == SwitchCaller::Page2;
    if (caller == SwitchCaller::Page1) db.FOKUS_ZURUECK = store::Karte::Seite1;
    if (caller == SwitchCaller::Page2) db.FOKUS_ZURUECK = store::Karte::Seite2;
    if (caller == SwitchCaller::SearchScreen) fenster.umschalten.stichwortPopupVerbergen();
    // The switch reads the other set's record onto the record card: its edits are offered,
    // whichever card was in use.
    if (!records.kartenFragen(true, false)) return;
    db.setKarteInGebrauch(false);
    fenster.karten.setBusy(true);
    db.DB_WECHSEL_LAEUFT = 1;
    if (caller == SwitchCaller::Page2) {
        fenster.karten.seitenfotoVerbergen(store::Karte::Seite1);
        fenster.karten.seitenfotoVerbergen(store::Karte::Seite2);
    } else {
        fenster.karten.seitenfotoVerbergen(store::Karte::Seite2);
        fenster.karten.seitenfotoVerbergen(store::Karte::Seite1);
    }
    // A card page switches from its own record's side to the side its button names, which is
    // already active where the update window switched it since; the picker and the search
    // screen from the active side.
    const bool zuSeite0 = (page ? kartenSet(db).familie : db.DB_FAMILIE) == 1;
    const std::int16_t ziel = zuSeite0 ? 0 : 1;
    const bool geschaltet = ziel == db.DB_FAMILIE || (zuSeite0 ? SCHALT_AYUR() : SCHALT_TCM());
    db.DB_WECHSEL_LAEUFT = 0;
    if (!geschaltet) {
        // A refused switch leaves the screen on the set it had: nothing of the other side.
        fenster.karten.setBusy(false);
        return;
    }
    fenster.karten.setBusy(true);
    db.DATEIPFADE_SETZEN();
    records.INDEX_LESEN();
    if (!page) namenlisteFuellen();
    if (zuSeite0) {
        db.SATZNR_AYUR_HOLEN();
    } else {
        db.SATZNR_TCM_HOLEN();
    }
    if (page && db.SUCH_MODUS == 1) fenster.umschalten.fortschrittSetzen(db.SATZ_ZAHL, db.SATZ_NR);
    records.DATENSATZ_LESEN_ZEIGEN();
    fenster.umschalten.kartenmaskeWaehlen();
    fenster.umschalten.fensterTitelSetzen(fensterTitel(db));
    switch (caller) {
    case SwitchCaller::Picker:
        fenster.umschalten.sprachKnopfBeschriften(
            store::SPRACH_KNOPF(db.DB_ART, store::dbSet(db), db.NAMEN_SPRACHE));
        p.common.clock->yield();
        fenster.karten.setBusy(false);
        fenster.umschalten.pickerNamensfeldLeeren();
        break;
    case SwitchCaller::Page1:
    case SwitchCaller::Page2:
        p.common.clock->yield();
        namenlisteFuellen();
        fenster.umschalten.sucheNachSatzwechsel(
            caller == SwitchCaller::Page1 ? store::Karte::Seite1 : store::Karte::Seite2);
        fenster.karten.setBusy(false);
        break;
    case SwitchCaller::SearchScreen:
        fenster.umschalten.symptomSuchfeldLeeren();
        p.common.clock->yield();
        fenster.karten.setBusy(false);
        fenster.karten.suchfeldFokus();
        break;
    }
}

bool Switching::SCHALT_AYUR() {
    return schalten(0);
}

bool Switching::SCHALT_TCM() {
    return schalten(1);
}

std::string Switching::fehlendeDateienMeldung(std::int16_t side) const {
    const store::SetFiles f = store::setFiles(p.db.TCM_OPTION, p.db.NUT_OPTION, side);
    return std::string("Die Dateien  ") + f.data1 + ",  " + f.index1 + ",  " + f.data2 + ",  " +
           f.index2 + "  sind entweder teilweise oder komplett nicht vorhanden";
}

bool Switching::schalten(std::int16_t side) {
    auto& db = p.db;
    const store::SetFiles f = store::setFiles(db.TCM_OPTION, db.NUT_OPTION, side);
    for (const char* name : {f.data1, f.index1, f.data2, f.index2}) {
        if (store::DATEI_VORHANDEN(db.pfad(name)) == 0) {
            p.common.MELDUNG_ZEIGEN(fehlendeDateienMeldung(side), store::kStyleWarning);
            return false;
        }
    }

    // The new set's options and name languages are read first, then the languages of the set
    // being left are written; only when that succeeded does the new set take effect, all at once.
    store::Database neu;
    neu.DATENPFAD = db.DATENPFAD;
    neu.TCM_OPTION = db.TCM_OPTION;
    neu.NUT_OPTION = db.NUT_OPTION;
    neu.DB_FAMILIE = side;
    settings::Options optionen = p.options;
    settings::USER_DEF_LESEN(neu, optionen);
    settings::SPRACHE_LESEN(neu, optionen);
    if (!settings::SPRACHE_SCHREIBEN(db, p.options, p.common)) return false;
    db.DB_FAMILIE = side;
    p.options = optionen;
    db.DATEINAMEN_SETZEN();
    p.updStatus.SCHALT_MERKER = p.updStatus.SCHALT_MERKER == 0 ? 1 : 0;

    try {
        fenster.umschalten.updateFensterSanduhr();
        if (side == 0) {
            fenster.update.ayurSeiteGruen();
        } else {
            fenster.update.tcmSeiteGruen();
        }
        fenster.umschalten.familieBeschriften(FAMILIE_BESCHRIFTEN(p));
        fenster.umschalten.setupTexteSetzen(SETUP_TEXTE(store::dbSet(db)));
        fenster.umschalten.setupAnzeigen(SETUP_ANZEIGEN(p));
        maintenance::UPD_STATUS_SCHREIBEN(db, p.updStatus, p.common);
        fenster.umschalten.symptomlisteFarben();
        fenster.umschalten.symptomlistenVerbergen();
        if (db.DB_ART == kDrogen || db.DB_ART == kRezepturen) stichwortlistenLaden(db.DB_ART);
        fenster.umschalten.symptomlistenZeigen();
        p.common.clock->yield();
        fenster.update.statusZeigen();
        fenster.update.normalerZeiger();
        if (db.DB_WECHSEL_LAEUFT == 0) {
            // A card shown over the update window keeps its record, laid out by the options
            // read now (a mask option changed and not saved is read back).
            fenster.umschalten.kartenmaskeWaehlen();
            SCHALT_MELD();
            db.DB_ART = store::kKeineArt;
        }
    } catch (const std::exception& e) {
        fenster.update.normalerZeiger();
        p.common.FEHLER_MELDUNG(e);
    }
    return true;
}

std::string Switching::schaltMeldung() const {
    const auto& db = p.db;
    const char* text;
    if (db.TCM_OPTION == 0) {
        text = db.DB_FAMILIE == 1 ? "Die HOM-Einzelmittel-Datenbank und die Komplexmittel-Datenbank"
                                  : "Die PHYTO-Drogen-Datenbank und die REZEPTUR-Datenbank";
    } else if (db.DB_FAMILIE == 1) {
        text = "Die TCM-Drogen-Datenbank und die TCM-Rezeptur-Datenbank";
    } else if (db.NUT_OPTION == 1) {
        text = "Die NUTRIMENTE-Datenbank und die TCM-Rezeptur-Datenbank";
    } else {
        text = "Die AYURVEDA-Drogen-Datenbank und die REZEPTUR-Datenbank";
    }
    return std::string(text) + " sind jetzt die aktuellen Datenbanken";
}

void Switching::SCHALT_MELD() {
    p.common.MELDUNG_ZEIGEN(schaltMeldung(), store::kStyleWarning);
}

namespace {

enum Family { kPhytoHom, kAyurTcm, kNutTcm };

Family family(const store::Database& db) {
    if (db.TCM_OPTION == 0) return kPhytoHom;
    return db.NUT_OPTION == 1 ? kNutTcm : kAyurTcm;
}

} // namespace

std::string Switching::bereitsAktivMeldung(SetPanel panel) const {
    const Family f = family(p.db);
    if (panel == SetPanel::SSPanel17) {
        switch (f) {
        case kPhytoHom:
            return "Sie arbeiten bereits mit der PHYTO-Drogen-Datenbank und der REZEPTUR-Datenbank";
        case kAyurTcm:
            return "Sie arbeiten bereits mit der AYURVEDA-Drogen-Datenbank und der "
                   "REZEPTUR-Datenbank";
        case kNutTcm:
            return "Sie arbeiten bereits mit der NUTRIMENTE-Datenbank und der "
                   "TCM-Rezeptur-Datenbank";
        }
    }
    return f == kPhytoHom
               ? "Sie arbeiten bereits mit der HOM-Einzelmittel- und der Komplexmittel-Datenbank"
               : "Sie arbeiten bereits mit der TCM-Drogen- und der TCM-Rezeptur-Datenbank";
}

bool Switching::panelMouseDown(SetPanel) const {
    return !p.common.beschaeftigt();
}

std::string Switching::panelHoverText(SetPanel panel, const std::string& statusLine) const {
    if (p.options.HILFE_ANZEIGEN != 1 || p.common.beschaeftigt()) return {};
    static const char* const kTexte[2][3][2] = {
        // SSPanel17: active, not active; by family PHYTO/HOM, AYURVEDA/TCM, NUTRIMENTE/TCM
        {{"Die PHYTO-Drogen-Datenbank und die REZEPTUR-Datenbank sind aktiv ",
          "Umschalten auf die PHYTO-Drogen-Datenbank und die REZEPTUR-Datenbank"},
         {"Die AYURVEDA-Drogen-Datenbank und die REZEPTUR-Datenbank sind aktiv ",
          "Umschalten auf die AYURVEDA-Drogen-Datenbank und die REZEPTUR-Datenbank"},
         {"Die NUTRIMENTE-Datenbank und die TCM-Rezeptur-Datenbank sind aktiv ",
          "Umschalten auf die NUTRIMENTE-Datenbank"}},
        // SSPanel18
        {{"Die HOM-Einzelmittel-Datenbank und die Komplexmittel-Datenbank sind aktiv ",
          "Umschalten auf die HOM-Einzelmittel-Datenbank und die Komplexmittel-Datenbank"},
         {"Die TCM-Drogen-Datenbank und die TCM-Rezeptur-Datenbank sind aktiv ",
          "Umschalten auf TCM-Drogen-Datenbank und die TCM-Rezeptur-Datenbank"},
         {"Die TCM-Drogen-Datenbank und die TCM-Rezeptur-Datenbank sind aktiv ",
          "Umschalten auf die TCM-Drogen-Datenbank"}}};
    const int side = static_cast<int>(panel);
    const bool aktiv = p.db.DB_FAMILIE == side;
    std::string text = kTexte[side][family(p.db)][aktiv ? 0 : 1];
    if (aktiv) text += "@";
    return text == statusLine ? std::string() : text;
}

void Switching::panelMouseUp(SetPanel panel) {
    p.common.ESC_ABBRUCH = 0;
    if (p.common.beschaeftigt()) {
        p.common.sound->beep();
        return;
    }
    const store::BusyHold busy(p.common);
    const std::int16_t side = static_cast<std::int16_t>(panel);
    if (p.db.DB_FAMILIE != side) {
        // A card still shown keeps its record's files only until the switch.
        if (!v.ablauf().kartenFragen(true, true)) return;
        p.db.DB_ART = kDrogen;
        schalten(side);
        p.db.DB_ART = store::kKeineArt;
    } else {
        p.common.MELDUNG_ZEIGEN(bereitsAktivMeldung(panel), store::kStyleWarning);
    }
}

} // namespace velorin::app
