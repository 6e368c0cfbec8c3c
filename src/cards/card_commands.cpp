/*
 * Runs the commands of the record cards: saving, overwriting or marking a record as deleted,
 * starting a new card, going back from a page or from the disease card, and choosing the command
 * bar texts and the name prompt. Each of SCHREIBEN, NEU_ANLEGEN, ZURUECK and ZURUECK_KRANKHEIT
 * returns at once when beschaeftigtTest is true, then holds a BusyHold and calls
 * herkunftInKraftSetzen first. NEU_ANLEGEN and both back commands ask vorVerlassenFragen and stop
 * when it answers false. KartenSchritte shows and hides windows and sets captions, while
 * KartenFenster handles focus and the card's looks. The Database flags VON_KARTEI, VON_VOLLINFO,
 * VON_LISTE and SUCH_MODUS choose where going back leads.
 */
#include "cards/card_commands.hpp"

#include "search/search_state.hpp"
#include "settings/settings.hpp"
#include "store/card_kind.hpp"
#include "store/common.hpp"
#include "store/record_store.hpp"
#include "store/text.hpp"

namespace velorin::cards {

namespace {

// The command captions of a page.
void knoepfeBeschriften(Karte seite, KartenSchritte& schritte) {
    // Only Seite1 gets page 1's captions; any other page gets page 2's.
    if (seite == Karte::Seite1)
        schritte.seite1KnoepfeBeschriften();
    else
        schritte.seite2KnoepfeBeschriften();
}

// A page hidden together with its photo, when it is visible.
bool seiteVerbergen(Karte seite, KartenSchritte& schritte) {
    // Returns whether it hid anything, so ZURUECK recaptions only the pages it actually hid.
    if (!schritte.sichtbar(fensterDer(seite))) return false;
    schritte.verbergen(fensterDer(seite));
    schritte.seitenfotoVerbergen(seite);
    return true;
}

void namenlisteAuffrischen(store::Database& db, store::RecordStore& records,
                           const settings::Options& options) {
    // Acts only when NAMENLISTE_NEU is 1. A picker that is still kKeineArt, or that matches the
    // card's kind, index and file set, is filled with the language options.
    if (db.NAMENLISTE_NEU != 1) return;
    // A picker of another kind or files (opened beside the search screen, say) is filled again
    // in its own kind, not with the card's.
    if (db.namenlisteArt != store::kKeineArt &&
        (db.namenlisteArt != db.DB_ART || db.namenlisteIndex != db.INDEX_DATEI ||
         db.namenlisteSet != db.dateienSet)) {
        db.namenlisteVeraltet = true;
        records.namenlisteNachfuehren();
        return;
    }
    records.NAMENLISTE_FUELLEN(options.SPRACHE_DROGEN, options.SPRACHE_HOM, options.SPRACHE_KRANK);
}

} // namespace

std::string namensHinweis(const store::Kartenart& art) {
    if (art.dbArt == store::kKrankheiten)
        return "Zunächst müssen Sie im Feld >Krankheit< die Bezeichnung der Krankheit eintragen";
    // hom needs tcmOption 0 and familie 1. For example, a drug card with tcmOption 1, nutOption 1
    // and familie 0 asks for "Nutrimentbez". Kinds other than disease, drug and recipe keep "Name"
    // and the medicine wording.
    const bool hom = art.tcmOption == 0 && art.familie == 1;
    const char* label = "Name";
    const char* was = "den Namen des Arzneimittels";
    if (art.dbArt == store::kDrogen) {
        if (hom) {
            label = "Name (dt)";
            was = "den deutschen Namen des Einzelmittels";
        } else if (art.tcmOption == 1 && art.nutOption == 1 && art.familie == 0) {
            label = "Nutrimentbez";
            was = "die Bezeichnung des Nutriments";
        } else {
            label = "Drogenbez";
            was = "die Bezeichnung der Droge";
        }
    } else if (art.dbArt == store::kRezepturen) {
        label = hom ? "Komplexbez" : "Rezepturbez";
        was = hom ? "die Bezeichnung des Komplexmittels" : "die Bezeichnung der Rezeptur";
    }
    return std::string("Zunächst müssen Sie im Feld >") + label + "< " + was + " eintragen";
}

void SCHREIBEN(Schreibbefehl befehl, Karte karte, store::Common& common, store::Database& db,
               store::RecordStore& records, KartenSchritte& schritte, KartenFenster& fenster) {
    // Entfernen leaves a pending abort flag as it stands; every other command clears it before the
    // busy test.
    if (befehl != Schreibbefehl::Entfernen) common.ESC_ABBRUCH = 0;
    if (common.beschaeftigtTest()) return;
    store::BusyHold busy(common);
    const bool krankheit = karte == Karte::Krankheitskarte;
    records.herkunftInKraftSetzen();
    const Karte namensKarte =
        karte == Karte::Krankheitskarte ? Karte::Krankheitskarte : Karte::Seite1;
    const auto fertig = [&] {
        // Page 2 returns the focus to its long text; page 1 and the disease card return it to
        // their name field.
        if (karte == Karte::Seite2)
            fenster.langtextFokus();
        else
            fenster.namensFokus(namensKarte);
    };
    const auto melden = [&](const std::string& text) {
        fenster.NULLSPRECH(karte);
        common.MELDUNG_ZEIGEN(text, store::kStyleWarning);
    };
    // A notice that the name is missing or the record must be saved first: page 2 gives way to
    // page 1, whose name field gets the focus.
    const auto hinweis = [&](const std::string& text, bool name) {
        melden(text);
        if (karte == Karte::Seite1 && name && schritte.sichtbar(Fenster::Picker))
            schritte.verbergen(Fenster::Picker);
        if (karte == Karte::Seite2) {
            for (Fenster f : {Fenster::Picker, Fenster::KarteSeite2})
                if (schritte.sichtbar(f)) schritte.verbergen(f);
            schritte.zeigen(Fenster::KarteSeite1);
        }
        fenster.namensFokus(namensKarte);
    };

    // Pending edits are taken first, so the change flags stand whatever the save does.
    records.eingabenUebernehmen();
    const store::CardRecord& satz = krankheit ? db.krankheitskarte : db.datensatzkarte;
    // SUCH_NAME takes the trimmed field 1. A blank name gives a hint worded for page 1's kind,
    // even when the command came from page 2.
    db.SUCH_NAME = store::trimBlanks(satz.feld(1));
    if (db.SUCH_NAME.empty())
        return hinweis(
            namensHinweis(store::kartenArt(db, krankheit ? Karte::Krankheitskarte : Karte::Seite1)),
            true);
    // A write-protected record is neither written nor marked; only the message is shown and the
    // focus goes back.
    if (satz.schreibgeschuetzt()) {
        melden(kSchreibgeschuetzt);
        return fertig();
    }
    if (befehl == Schreibbefehl::Speichern) {
        {
            const store::BusyPointerHold setBusy(schritte);
            records.SPEICHERPLATZ_FINDEN();
        }
        // Both pages are recaptioned after saving, the card's own page first. The disease card
        // keeps its captions here.
        if (karte == Karte::Seite1) {
            schritte.seite1KnoepfeBeschriften();
            schritte.seite2KnoepfeBeschriften();
        } else if (karte == Karte::Seite2) {
            schritte.seite2KnoepfeBeschriften();
            schritte.seite1KnoepfeBeschriften();
        }
        return fertig();
    }
    // Only a record of the card's own, never a slot another step left in force, is
    // overwritten or marked.
    const bool loeschen = befehl == Schreibbefehl::Entfernen;
    // satzNr 0 means the card has no stored record of its own, so it asks for a save first and
    // writes nothing.
    if (satz.satzNr() == 0) return hinweis(loeschen ? kVorLoeschen : kVorUeberschreiben, false);
    fenster.NULLSPRECH(karte);
    // The question defaults to No; only kYes writes or marks.
    const int antwort = common.MELDUNG_ZEIGEN(loeschen ? kLoeschenFrage : kUeberschreibenFrage,
                                              store::kStyleQuestionNo);
    if (antwort == store::kYes) {
        const store::BusyPointerHold setBusy(schritte);
        // The mark goes into the name only once the card's own record is found: a refused
        // write leaves the card as it was.
        if (!loeschen) {
            records.SPEICHERN_WAHL();
        } else if (records.eigenenSatzFinden() >= 2) {
            records.LOESCHMARKE_SETZEN();
            records.SPEICHERN_WAHL();
        }
    }
    fertig();
}

void NEU_ANLEGEN(Karte karte, store::Common& common, store::Database& db,
                 store::RecordStore& records, search::SearchState& search, KartenSchritte& schritte,
                 KartenFenster& fenster) {
    if (common.beschaeftigtTest()) return;
    store::BusyHold busy(common);
    records.herkunftInKraftSetzen();
    // A refused leave question leaves the card and its flags unchanged; NEUER_SATZ is set only
    // after it is answered.
    if (!records.vorVerlassenFragen()) return;
    search.LISTE_ERGAENZEN = 0;
    db.NEUER_SATZ = 1;
    records.FELDER_LOESCHEN();
    if (karte == Karte::Krankheitskarte) {
        fenster.krankheitFotoKnopfSchwarz();
        records.KRANKHEIT_IN_MASKE();
        schritte.krankheitKnoepfeBeschriften();
        fenster.krankheitFotoAus();
        fenster.namensFokus(Karte::Krankheitskarte);
        return;
    }
    fenster.fotoKnopfSchwarz(Karte::Seite1);
    fenster.fotoKnopfSchwarz(Karte::Seite2);
    records.FELDER_IN_MASKE();
    schritte.seitenfotoVerbergen(Karte::Seite2);
    // Page 2 is hidden only when the command came from it, and page 1 is then shown with the
    // focus.
    if (karte == Karte::Seite2 && schritte.sichtbar(Fenster::KarteSeite2))
        schritte.verbergen(Fenster::KarteSeite2);
    schritte.seite1KnoepfeBeschriften();
    schritte.zeigen(Fenster::KarteSeite1);
    schritte.seitenfotoVerbergen(Karte::Seite1);
    fenster.namensFokus(Karte::Seite1);
}

store::CommandBar knopfleiste(Karte seite, const store::Database& db) {
    // Uses the database's current kind and options as the card's kind.
    return knopfleiste(seite, db, {db.DB_ART, db.TCM_OPTION, db.NUT_OPTION, db.DB_FAMILIE});
}

store::CommandBar knopfleiste(Karte seite, const store::Database& db, const store::Kartenart& art) {
    // Any page other than Seite1 gets page 2's texts.
    const auto leiste =
        seite == Karte::Seite1 ? store::KNOPF_TEXTE_SEITE1 : store::KNOPF_TEXTE_SEITE2;
    return leiste(art.dbArt, store::dbSet(art.tcmOption, art.nutOption, art.familie),
                  store::cardMode(db));
}

store::DiseaseBar krankheitsleiste(const store::Database& db) {
    return store::KNOPF_TEXTE_KRANKHEIT(db.DB_ART, store::dbSet(db), store::cardMode(db));
}

Rueckweg RUECKWEG(const store::Database& db) {
    // The first flag set wins. For example, with VON_KARTEI and VON_LISTE both 1 the way back is
    // Kartei, and VON_LISTE stays 1.
    if (db.VON_KARTEI == 1) return Rueckweg::Kartei;
    if (db.VON_VOLLINFO == 1) return Rueckweg::Vollinfo;
    if (db.VON_LISTE == 1) return Rueckweg::Liste;
    return db.SUCH_MODUS == 1 ? Rueckweg::SucheVerlassen : Rueckweg::Neuwahl;
}

void ZURUECK(Karte seite, store::Common& common, store::Database& db, store::RecordStore& records,
             search::SearchState& search, const settings::Options& options,
             KartenSchritte& schritte, KartenFenster& fenster) {
    if (common.beschaeftigtTest()) return;
    bool danachWarten = false;
    {
        store::BusyHold busy(common);
        records.herkunftInKraftSetzen();
        // FOKUS_ZURUECK is set before the leave question and reset to Keine when the question
        // refuses.
        db.FOKUS_ZURUECK = seite;
        fenster.NULLSPRECH(seite);
        if (!records.vorVerlassenFragen()) {
            db.FOKUS_ZURUECK = store::Karte::Keine;
            return;
        }
        namenlisteAuffrischen(db, records, options);
        switch (RUECKWEG(db)) {
        case Rueckweg::Kartei:
            db.VON_KARTEI = 0;
            db.VON_VOLLINFO = 0;
            // The other page is hidden first, then this one; each page that was actually hidden is
            // recaptioned.
            for (Karte s : {andereSeite(seite), seite})
                if (seiteVerbergen(s, schritte)) knoepfeBeschriften(s, schritte);
            schritte.karteiEinblenden();
            // The yield is put off until the BusyHold has ended, so the events it lets through do
            // not find the program busy.
            danachWarten = true;
            break;
        case Rueckweg::Vollinfo: {
            const store::BusyPointerHold setBusy(schritte);
            fenster.vollinfoZurueck();
            schritte.zeigen(Fenster::KarteSeite1);
            fenster.namensFokus(Karte::Seite1);
            break;
        }
        case Rueckweg::Liste:
            db.VON_LISTE = 0;
            seiteVerbergen(andereSeite(seite), schritte);
            seiteVerbergen(seite, schritte);
            fenster.farbeZurueck(Karte::Seite1);
            fenster.farbeZurueck(Karte::Seite2);
            schritte.listenmaskeEinblenden();
            break;
        case Rueckweg::Neuwahl:
        case Rueckweg::SucheVerlassen:
            common.ESC_ABBRUCH = 0;
            fenster.mengeSummeNull();
            search.LISTE_ERGAENZEN = 0;
            search.SUCHE_ERFOLGLOS = 0;
            // Neuwahl also covers SUCH_MODUS values other than 0 and 1, and those take the path
            // below. Only 0 keeps the pages and shows the picker.
            if (db.SUCH_MODUS == 0) {
                schritte.seite1KnoepfeBeschriften();
                schritte.seite2KnoepfeBeschriften();
                schritte.pickerZeigen();
                common.clock->yield();
                break;
            }
            records.FELDER_LOESCHEN();
            seiteVerbergen(andereSeite(seite), schritte);
            if (schritte.sichtbar(Fenster::Druckerwahl)) schritte.verbergen(Fenster::Druckerwahl);
            schritte.zeigen(Fenster::Symptomlisten);
            fenster.NULLSPRECH(seite);
            seiteVerbergen(seite, schritte);
            fenster.fotoKnopfSchwarz(Karte::Seite1);
            fenster.fotoKnopfSchwarz(Karte::Seite2);
            fenster.farbeZurueck(Karte::Seite1);
            fenster.farbeZurueck(Karte::Seite2);
            schritte.zeigen(Fenster::Suchmaske);
            schritte.listenSchalterAus();
            schritte.suchfeldFokus();
            break;
        }
    }
    if (danachWarten) common.clock->yield();
}

void ZURUECK_KRANKHEIT(store::Common& common, store::Database& db, store::RecordStore& records,
                       search::SearchState& search, const settings::Options& options,
                       KartenSchritte& schritte, KartenFenster& fenster) {
    if (common.beschaeftigtTest()) return;
    {
        store::BusyHold busy(common);
        records.herkunftInKraftSetzen();
        fenster.NULLSPRECH(Karte::Krankheitskarte);
        if (!records.vorVerlassenFragen()) return;
        namenlisteAuffrischen(db, records, options);
        common.ESC_ABBRUCH = 0;
        fenster.mengeSummeNull();
        search.LISTE_ERGAENZEN = 0;
        fenster.krankheitSuchfeldLeeren();
        if (db.VON_KARTEI == 1) {
            db.VON_KARTEI = 0;
            if (schritte.sichtbar(Fenster::Krankheitskarte)) {
                fenster.krankheitFotoAus();
                schritte.verbergen(Fenster::Krankheitskarte);
                schritte.krankheitKnoepfeBeschriften();
            }
        } else {
            for (Fenster f :
                 {Fenster::Druckerwahl, Fenster::Stichwortpopup, Fenster::Symptomlisten})
                if (schritte.sichtbar(f)) schritte.verbergen(f);
            schritte.pickerZeigen();
        }
    }
    // Reached only after the leave question has been answered yes; the yield runs after the
    // BusyHold has ended.
    common.clock->yield();
}

} // namespace velorin::cards
