#include "app/main_menu.hpp"

#include "app/program.hpp"
#include "app/switching.hpp"
#include "maintenance/database_sort.hpp"
#include "maintenance/file_operations.hpp"
#include "store/colours.hpp"

namespace velorin::app {

MainMenu::MainMenu(Verbund& verbund, SchaltFenster fenster, HauptmenueSchritte& menue)
    : p(verbund.program), v(verbund), fenster(fenster), menue(menue) {}

using store::kKrankheiten;

bool MainMenu::befehlPruefen(bool abbruchLoeschen, bool beschaeftigtTest) {
    if (abbruchLoeschen) p.common.ESC_ABBRUCH = 0;
    if (beschaeftigtTest && p.common.beschaeftigt()) {
        p.common.sound->beep();
        return false;
    }
    return true;
}

// Opening steps of a kind from the main menu: the picker lists the kind's names in the name
// language of its side (recipes and finished medicines always in the first).
void MainMenu::artOeffnen(std::int16_t dbArt) {
    auto& db = p.db;
    db.DB_ART = dbArt;
    if (dbArt == store::kDrogen) {
        db.NAMEN_SPRACHE = db.DB_FAMILIE == 1 ? p.options.SPRACHE_HOM : p.options.SPRACHE_DROGEN;
    } else if (dbArt == kKrankheiten) {
        db.NAMEN_SPRACHE = p.options.SPRACHE_KRANK;
    } else {
        db.NAMEN_SPRACHE = 0;
    }
    Switching(v, fenster).kernSchritte();
}

void MainMenu::knopfTexte(std::int16_t dbArt) {
    if (dbArt == kKrankheiten) {
        fenster.karten.krankheitKnoepfeBeschriften();
    } else {
        fenster.karten.seite1KnoepfeBeschriften();
        fenster.karten.seite2KnoepfeBeschriften();
    }
}

void MainMenu::anlegen(std::int16_t dbArt) {
    if (!befehlPruefen(true, true)) return;
    auto records = v.ablauf();
    // The card of the kind is cleared and the other one hidden: both are offered for saving
    // first, whichever was in use.
    if (!records.kartenFragen(true, true)) return;
    p.db.setKarteInGebrauch(dbArt == kKrankheiten);
    andereKartenVerbergen(fenster.umschalten, dbArt == kKrankheiten);
    records.FELDER_LOESCHEN();
    if (dbArt == kKrankheiten) {
        records.KRANKHEIT_IN_MASKE();
    } else {
        records.FELDER_IN_MASKE();
    }
    p.db.TEXT_GEAENDERT = 0;
    p.db.SUCH_MODUS = 0;
    // A card's command may have left another set's files of the kind in force (a card kept
    // over a family switch): the new card belongs to the kind's files of the active set, and
    // the picker its "&Neuwahl" shows lists that kind.
    if (p.db.NAMENLISTE_NEU == 1 || !p.db.dateienDerArtInKraft(dbArt) ||
        !records.namenlisteVon(dbArt))
        artOeffnen(dbArt);
    // The empty card was laid out before its kind opened: it belongs to the kind's files.
    records.karteZuordnen();
    p.db.NEUER_SATZ = 1;
    knopfTexte(dbArt);
    fenster.karten.karteZeigen(dbArt == kKrankheiten ? store::Karte::Krankheitskarte
                                                     : store::Karte::Seite1);
}

void MainMenu::bearbeiten(std::int16_t dbArt) {
    if (!befehlPruefen(true, true)) return;
    // The other card is hidden, the kind's own may be hidden for its picker: both are offered.
    if (!v.ablauf().kartenFragen(true, true)) return;
    andereKartenVerbergen(fenster.umschalten, dbArt == kKrankheiten);
    p.db.SUCH_MODUS = 0;
    if (p.db.DB_ART == dbArt) v.ablauf().namenAktualisieren();
    // A kind another step put in force (a card's command) may not be the one the picker lists.
    if (p.db.NAMENLISTE_NEU == 1 || !p.db.dateienDerArtInKraft(dbArt) ||
        !v.ablauf().namenlisteVon(dbArt)) {
        if (dbArt != kKrankheiten) fenster.umschalten.kartenVerbergen();
        artOeffnen(dbArt);
    }
    pickerBeschriften(fenster.umschalten, p.db);
    p.db.NEUER_SATZ = 0;
    knopfTexte(dbArt);
    fenster.karten.pickerZeigen();
}

void MainMenu::repertorium() {
    if (!befehlPruefen(true, true)) return;
    // The shown records are offered for saving and the cards are hidden before the kind
    // changes, so no card can later write into another kind's file.
    if (!v.ablauf().kartenFragen(true, true)) return;
    fenster.umschalten.kartenVerbergen();
    Switching(v, fenster).sucheOeffnen();
}

bool MainMenu::kartei() {
    if (!befehlPruefen(true, true)) return false;
    // Hiding the cards would leave their edits behind unsaved: they are offered first.
    if (!v.ablauf().kartenFragen(true, true)) return false;
    fenster.umschalten.kartenVerbergen();
    fenster.umschalten.krankheitUndUpdateVerbergen();
    p.db.NEUER_SATZ = 0;
    p.kartei.ZAHLUNG_MODUS = 0;
    p.db.SUCH_MODUS = 0;
    return true;
}

void MainMenu::toolbox() {
    // The save question belongs to the command chosen, not to the menu: a card with edits
    // stays shown, and each command that would change its files asks for itself.
    auto records = v.ablauf();
    const bool vorher = p.db.krankheitskarteInGebrauch;
    bool bearbeitet = false;
    for (const bool krankheit : {false, true}) {
        p.db.setKarteInGebrauch(krankheit);
        // Edits without a name count too: their question ("verwerfen?") is the command's.
        const bool offen =
            records.unsavedEdits() || ((p.db.TEXT_GEAENDERT == 1 || p.db.NAME_GEAENDERT == 1) &&
                                       !records.karte().schreibgeschuetzt());
        bearbeitet = offen || bearbeitet;
    }
    p.db.setKarteInGebrauch(vorher);
    if (bearbeitet) return;
    fenster.umschalten.kartenVerbergen();
    fenster.umschalten.krankheitUndUpdateVerbergen();
}

bool MainMenu::dateijobFreigeben() {
    if (!befehlPruefen(false, true)) return false;
    return vorDateijobFragen(v);
}

void MainMenu::info() {
    menue.aboutZeigen(p.db.DATENPFAD);
    p.common.MELDUNG_ZEIGEN("Zur Kenntnis genommen?", store::kStyleAbout);
    menue.aboutVerbergen();
}

void MainMenu::sortieren(std::int16_t dbArt, search::FortschrittszeilenFenster& label2) {
    if (!dateijobFreigeben()) return;
    maintenance::DatabaseSort(p.common, p.db, p.workLines, label2, maintenance::systemDateien())
        .sortieren(dbArt);
    namenNachDateijob(v);
}

void MainMenu::indexReorganisieren(std::int16_t dbArt, search::FortschrittszeilenFenster& label2) {
    if (!dateijobFreigeben()) return;
    maintenance::DatabaseSort(p.common, p.db, p.workLines, label2, maintenance::systemDateien())
        .indexReorganisieren(dbArt);
    namenNachDateijob(v);
}

bool vorDateijobFragen(Verbund& v) {
    return v.ablauf().kartenFragen(true, true);
}

void namenNachDateijob(Verbund& v) {
    // The picker lists its own kind's names as its files now hold them, and the kind in force
    // reads its names again where the job replaced its files.
    Program& p = v.program;
    auto records = v.ablauf();
    records.namenlisteNachfuehren();
    // The search goes on from the first record: the records its hits name were renumbered.
    p.search.verlaeufeZuruecksetzen();
    if (p.db.DB_ART < store::kDrogen || p.db.DB_ART > store::kKrankheiten) return;
    records.namenAktualisieren();
}

} // namespace velorin::app
