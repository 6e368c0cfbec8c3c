#include "cards/picker.hpp"

#include "search/search_state.hpp"
#include "settings/settings.hpp"
#include "store/text.hpp"

namespace velorin::cards {

namespace {

std::string alsSuchName(const std::string& eintrag) {
    return store::toUpper(store::trimBlanks(eintrag));
}

} // namespace

void Picker::ERFOLGPRUF() {
    if (store::trimBlanks(fenster.eintrag()).empty()) {
        fenster.setLabel1(kSuchbegriffFehlt);
        fenster.eintragFokus();
        common.sound->beep();
        return;
    }
    // The name is looked up in the picker's own kind and files.
    records.pickerInKraftSetzen();
    // A card behind the picker shows another record next: the card of the picker's kind has
    // its changes offered for saving first, and a card that kept them stays with the picker
    // open over it. The question takes SUCH_NAME for the card's name, so the entry is taken
    // again.
    if (fenster.karteSichtbar(Karte::Seite1) || fenster.karteSichtbar(Karte::Seite2) ||
        fenster.karteSichtbar(Karte::Krankheitskarte)) {
        db.setKarteInGebrauch(db.DB_ART == store::kKrankheiten);
        if (!records.vorVerlassenFragen()) {
            fenster.eintragFokus();
            return;
        }
    }
    // The list shows its files as they are now.
    records.namenlisteNachfuehren();
    if (db.NAMENLISTE_NEU == 1)
        records.NAMENLISTE_FUELLEN(options.SPRACHE_DROGEN, options.SPRACHE_HOM,
                                   options.SPRACHE_KRANK);
    db.SUCH_NAME = alsSuchName(fenster.eintrag());

    {
        const store::BusyPointerHold setBusy(schritte);
        records.BEGRIFF_FINDEN();
    }
    if (db.NAME_GEFUNDEN != 1) {
        fenster.setLabel1(kSuchbegriffNichtGefunden);
        fenster.eintragFokus();
        common.sound->beep();
        return;
    }

    schritte.seite1KnoepfeBeschriften();
    schritte.seite2KnoepfeBeschriften();
    fenster.FOTO_AUS_FORM18();
    schritte.seitenfotoVerbergen(Karte::Seite1);
    schritte.seitenfotoVerbergen(Karte::Seite2);
    fenster.verbergen();
    karteAnzeigen();
}

void Picker::karteAnzeigen() {
    if (db.DB_ART != store::kKrankheiten) {
        const bool seite1 = fenster.karteSichtbar(Karte::Seite1);
        const bool seite2 = fenster.karteSichtbar(Karte::Seite2);
        if (seite1 || seite2) {
            // The card stays where it is; the page that called the picker gets the focus.
            if (db.FOKUS_ZURUECK == store::Karte::Seite1) {
                if (seite1) fenster.karteFokus(Karte::Seite1);
                db.FOKUS_ZURUECK = store::Karte::Keine;
            } else if (db.FOKUS_ZURUECK == store::Karte::Seite2) {
                if (seite2) fenster.karteFokus(Karte::Seite2);
                db.FOKUS_ZURUECK = store::Karte::Keine;
            }
            return;
        }
    }
    schritte.hauptfensterVerbergen();
    schritte.karteZeigen(db.DB_ART == store::kKrankheiten ? Karte::Krankheitskarte : Karte::Seite1);
    common.clock->yield();
}

void Picker::oeffnen(const std::optional<std::string>& eintrag) {
    if (common.beschaeftigtTest()) return;
    store::BusyHold busy(common);
    search.HINWEIS_HALTEN = 1;
    if (eintrag) fenster.setEintrag(*eintrag);
    db.SUCH_NAME = alsSuchName(fenster.eintrag());
    ERFOLGPRUF();
}

void Picker::Command1_Click() {
    oeffnen(std::nullopt);
}

void Picker::Command2_Click() {
    fenster.verbergen();
    const bool bibliothek = db.DB_ART >= store::kDrogen && db.DB_ART <= store::kArzneimittel;
    if (db.FOKUS_ZURUECK == store::Karte::Seite1) {
        db.FOKUS_ZURUECK = store::Karte::Keine;
        if (bibliothek && fenster.karteSichtbar(Karte::Seite1)) fenster.karteFokus(Karte::Seite1);
    } else if (db.FOKUS_ZURUECK == store::Karte::Seite2) {
        db.FOKUS_ZURUECK = store::Karte::Keine;
        if (bibliothek && fenster.karteSichtbar(Karte::Seite2)) fenster.karteFokus(Karte::Seite2);
    }
    db.VON_KARTEI = 0;
}

void Picker::Command3_Click() {
    records.pickerInKraftSetzen();
    if (db.DB_ART == store::kRezepturen || db.DB_ART == store::kArzneimittel) {
        fenster.setCommand3("");
        return;
    }
    db.NAMEN_SPRACHE = db.NAMEN_SPRACHE == 1 ? 0 : 1;
    if (db.DB_ART == store::kKrankheiten) {
        options.SPRACHE_KRANK = db.NAMEN_SPRACHE;
    } else if (db.DB_ART == store::kDrogen) {
        // The language of the side the listed drugs belong to; the refill names it on the
        // button.
        (db.setDerDateien(db.DB_ART).familie == 1 ? options.SPRACHE_HOM : options.SPRACHE_DROGEN) =
            db.NAMEN_SPRACHE;
    }
    records.NAMENLISTE_FUELLEN(options.SPRACHE_DROGEN, options.SPRACHE_HOM, options.SPRACHE_KRANK);
    fenster.setEintrag("");
    fenster.eintragFokus();
}

std::uint32_t Picker::Text1_Change() {
    const std::string eintrag = fenster.eintrag();
    db.SUCH_NAME = store::toUpper(eintrag);
    return store::trimBlanks(eintrag).empty() ? kOeffnenLeer : kOeffnenBereit;
}

void Picker::Text1_KeyDown(int keyCode) {
    if (common.beschaeftigtTest()) return;
    if (keyCode == 13) oeffnen(std::nullopt);
}

void Picker::List1_Click(const std::string& zeile) {
    fenster.setEintrag(store::trimBlanks(zeile));
}

void Picker::List1_DblClick(const std::string& zeile) {
    oeffnen(store::trimBlanks(zeile));
}

void Picker::List1_KeyDown(int keyCode, const std::optional<std::string>& zeile) {
    if (keyCode == 13) oeffnen(zeile.value_or(std::string()));
}

} // namespace velorin::cards
