/*
 * Computes what the search screen shows (panel colours, button colours and captions, hover texts,
 * typing hints) as free functions over SearchState and Database, and carries out the screen's
 * commands and events in Suchmaske. The term slots SUCH_BEGRIFF are indexed from 1 to
 * BEGRIFF_SLOTS and are kept equal to the boxes through feldSchreiben and feldZeigen;
 * AKTIV_SUCHFELD holds the focused box, or a value outside that range before any box had the
 * focus. Most commands follow the same order: return at once while busy, take a BusyHold, clear
 * ESC_ABBRUCH, and let the record card keep or offer its edits before anything is replaced.
 * "&Suchen" then builds a SearchRun over the same state for one run.
 */
#include "search/search_screen.hpp"

#include "search/search_run.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

#include <exception>

namespace velorin::search {

namespace {

// Chosen by tippHinweis when the keyword list window (form7) is visible, since only then can a
// term be picked from a list.
const char* const kTippHinweisMitListe =
    "Suchbegriff eintippen, oder Feld anklicken und Begriff aus Liste wählen!";
const char* const kTippHinweis = "Bitte Suchbegriff eintippen!";

// Box numbers run from 1 to BEGRIFF_SLOTS; 0 stands for "no box", as naechstesFeld returns it and
// AKTIV_SUCHFELD may hold it.
bool giltFeld(int n) {
    return n >= 1 && n <= BEGRIFF_SLOTS;
}

// The four sets as the hover texts tell them apart: PHYTO, HOM, AYURVEDA, TCM.
enum class Satz { Phyto, Hom, Ayurveda, Tcm };

// TCM_OPTION 0 selects the PHYTO/HOM family and any other value the AYURVEDA/TCM family; within
// it, DB_FAMILIE 1 gives HOM or TCM and every other value PHYTO or AYURVEDA. Example: TCM_OPTION
// 2, DB_FAMILIE 1 gives Tcm.
Satz satzVon(const store::Database& db) {
    if (db.TCM_OPTION == 0) return db.DB_FAMILIE == 1 ? Satz::Hom : Satz::Phyto;
    return db.DB_FAMILIE == 1 ? Satz::Tcm : Satz::Ayurveda;
}

const char* satzName(Satz satz) {
    switch (satz) {
    case Satz::Phyto:
        return "PHYTO";
    case Satz::Hom:
        return "HOM";
    case Satz::Ayurveda:
        return "AYURVEDA";
    case Satz::Tcm:
        return "TCM";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

// The other set of the family, which the set switch turns to.
Satz andererSatz(Satz satz) {
    switch (satz) {
    case Satz::Phyto:
        return Satz::Hom;
    case Satz::Hom:
        return Satz::Phyto;
    case Satz::Ayurveda:
        return Satz::Tcm;
    case Satz::Tcm:
        return Satz::Ayurveda;
    }
    return satz;
}

// The side of the family that speaks of symptoms (HOM, TCM) rather than texts.
bool symptomSeite(Satz satz) {
    return satz == Satz::Hom || satz == Satz::Tcm;
}

// With drugs or recipes in force, the text offers the other set of the family. With any other kind
// it asks the user to change the kind first. PHYTO and AYURVEDA share the default wording.
std::string umschaltText(Satz satz, std::int16_t dbArt) {
    if (dbArt == store::kDrogen || dbArt == store::kRezepturen)
        return std::string("Auf die ") + satzName(andererSatz(satz)) + "-Datenbanken umschalten";
    switch (satz) {
    case Satz::Hom:
        return "Zuerst von Arzneimittel auf HOM-Einzelmittel oder Komplexmittel umschalten!";
    case Satz::Tcm:
        return "Zuerst von Arzneimittel auf TCM-Drogen oder TCM-Rezepturen umschalten!";
    default:
        return "Zuerst von Arzneimittel auf DROGEN oder REZEPTUREN umschalten!";
    }
}

// The text always offers the mode not in force (SCHNELLSUCHE 1 is quick mode). Only the drug kind
// names the set, and there the quick mode of every set but HOM is described as a recipe proposal.
// Example: Tcm, drugs, mode 0 gives "Umschalten auf TCM-Schnellsuche = automatischer
// Rezepturvorschlag".
std::string modusText(Satz satz, std::int16_t dbArt, std::int16_t schnellsuche) {
    if (dbArt != store::kDrogen) {
        return schnellsuche == 1
                   ? "Umschalten auf SequenzSuche = Datensätze einzeln anzeigen"
                   : "Umschalten auf Schnellsuche = durchsucht ganze Datenbank ohne Stops";
    }
    const std::string name = satzName(satz);
    if (schnellsuche == 1)
        return "Umschalten auf " + name + "-SequenzSuche = Datensätze einzeln anzeigen";
    if (satz == Satz::Hom)
        return "Umschalten auf HOM-Schnellsuche = durchsucht ganze Datenbank ohne Stops";
    return "Umschalten auf " + name + "-Schnellsuche = automatischer Rezepturvorschlag";
}

std::string rezepturDatenbank(Satz satz) {
    switch (satz) {
    case Satz::Hom:
        return "HOM-Komplexmittel";
    case Satz::Tcm:
        return "TCM-Rezeptur";
    default:
        return "REZEPTUR";
    }
}

// The kind panels (1 to 3) say "current" when DB_ART matches their kind and otherwise offer to
// switch to it. The option panels offer "ausschalten" while their flag is nonzero. SSPanel5
// explains that it is unavailable until the result list holds at least one entry. SSPanel6 only
// words the same CAUSA_SUCHE flag differently for HOM.
std::string panelText(Steuer steuer, Satz satz, const SearchState& s, std::int16_t dbArt) {
    auto aktuell = [](const std::string& datenbank) {
        return "Die " + datenbank + "-Datenbank ist die aktuelle Such-Datenbank";
    };
    auto wechsel = [](const std::string& datenbank) {
        return "Auf Suche innerhalb der " + datenbank + "-Datenbank umschalten";
    };
    auto schalter = [](std::int16_t an) { return an != 0 ? "ausschalten" : "einschalten"; };
    switch (steuer) {
    case Steuer::SSPanel1: {
        const std::string db = std::string(satzName(satz)) + "-Drogen";
        return dbArt == store::kDrogen ? aktuell(db) : wechsel(db);
    }
    case Steuer::SSPanel2:
        return dbArt == store::kRezepturen ? aktuell(rezepturDatenbank(satz))
                                           : wechsel(rezepturDatenbank(satz));
    case Steuer::SSPanel3:
        return dbArt == store::kArzneimittel ? aktuell("ARZNEIMITTEL") : wechsel("ARZNEIMITTEL");
    case Steuer::SSPanel4:
        return std::string("Suche inclusive Seite 2 eines Datensatzes ") + schalter(s.SEITE2_SUCHE);
    case Steuer::SSPanel5:
        if (s.MERKLISTE_ANZAHL < 1)
            return "Rezeptur bzw. Liste per Suche erweitern - erst nach einem Suchlauf möglich";
        return std::string("Rezeptur bzw. Liste per Text-Suche um ") +
               (satz == Satz::Phyto || satz == Satz::Hom ? "Einzelmittel" : "Drogen") +
               " ergänzen - " + schalter(s.LISTE_ERGAENZEN);
    case Steuer::SSPanel6:
        if (satz == Satz::Hom)
            return std::string("Suche inclusive Causa ") + schalter(s.CAUSA_SUCHE);
        return std::string("Suche inclusive der Contra-Indikationen ") + schalter(s.CAUSA_SUCHE);
    default:
        // Controls that are not panels get an empty text; hoverText answers the buttons before it
        // reaches this function.
        return {};
    }
}

} // namespace

PanelFarben panelFarben(bool an) {
    // On is inset teal with white text (bevel 1); off is raised grey with navy text (bevel 2).
    return an ? PanelFarben{kPetrol, kWeiss, 1} : PanelFarben{kGrau, kDunkelblau, 2};
}

std::optional<std::array<bool, 3>> artPanels(std::int16_t dbArt) {
    // Kinds below kDrogen or above kArzneimittel give no answer, so the panels stay as they are.
    // Example: DB_ART kRezepturen gives {false, true, false}.
    if (dbArt < store::kDrogen || dbArt > store::kArzneimittel) return std::nullopt;
    return std::array<bool, 3>{dbArt == store::kDrogen, dbArt == store::kRezepturen,
                               dbArt == store::kArzneimittel};
}

bool echterBegriff(std::string_view text1) {
    // Trimming first means a box holding only blanks, or the placeholder padded with blanks, does
    // not count as a real term.
    const std::string_view t = store::trimBlanksView(text1);
    return !t.empty() && t != kPlatzhalter;
}

std::uint32_t suchenFarbe(std::string_view text1) {
    return echterBegriff(text1) ? kHellgruen : kGrau;
}

std::uint32_t bearbeitenFarbe(std::int16_t merklisteAnzahl) {
    // A zero or negative result-list count greys "&Bearbeiten".
    return merklisteAnzahl <= 0 ? kGrau : kHellgruen;
}

std::uint32_t umschalterFarbe(std::int16_t dbArt) {
    return dbArt == store::kDrogen || dbArt == store::kRezepturen ? kHellgruen : kGrau;
}

ModusKnoepfe modusKnoepfe(std::int16_t schnellsuche) {
    if (schnellsuche == 1) return {"&Suchen @", "&SequenzSuche"};
    return {"&Suchen", "&Schnellsuche"};
}

void modusUmschalten(SearchState& s, SuchlaufFenster& screen) {
    // Any value other than 1 becomes 1 (e.g. 2 becomes 1), and the captions are then taken from
    // the new value.
    s.SCHNELLSUCHE = s.SCHNELLSUCHE == 1 ? 0 : 1;
    const ModusKnoepfe k = modusKnoepfe(s.SCHNELLSUCHE);
    screen.setCommand2Caption(k.Command2);
    screen.setCommand6Caption(k.Command6);
}

void tasteUnten(SearchState& s, store::Common& common, SuchlaufFenster& screen, Taste taste) {
    // The refused F2 returns before the abort flag is written, so ESC_ABBRUCH keeps its value
    // during a repertorisation.
    if (taste == Taste::F2 && s.REPERT_LAEUFT == 1) {
        common.sound->beep();
        return;
    }
    common.ESC_ABBRUCH = taste == Taste::Esc ? 1 : 0;
    if (taste == Taste::F2) modusUmschalten(s, screen);
}

std::optional<bool> optionUmschalten(SearchState& s, OptionPanel panel) {
    // The reference binds to the clicked panel's own flag, so the steps below change that flag in
    // place.
    std::int16_t& wert = panel == OptionPanel::SSPanel4   ? s.SEITE2_SUCHE
                         : panel == OptionPanel::SSPanel5 ? s.LISTE_ERGAENZEN
                                                          : s.CAUSA_SUCHE;
    if (wert == 1) {
        wert = 0;
        return false;
    }
    // A value outside 0 and 1 is left as it is and reported as "no change".
    if (wert != 0) return std::nullopt;
    if (panel == OptionPanel::SSPanel5 && s.MERKLISTE_ANZAHL <= 0) return std::nullopt;
    wert = 1;
    return true;
}

// Hoch from box 1 gives 0; Enter and Runter wrap from the last box to box 1. Example: n 3 with
// Hoch gives 2, and n BEGRIFF_SLOTS with Runter gives 1.
int naechstesFeld(int n, FeldTaste taste) {
    if (!giltFeld(n)) return 0;
    if (taste == FeldTaste::Hoch) return n == 1 ? 0 : n - 1;
    return n == BEGRIFF_SLOTS ? 1 : n + 1;
}

std::optional<std::string> hoverText(Steuer steuer, const SearchState& s, const store::Database& db,
                                     std::int16_t hilfeAnzeigen, bool beschaeftigt) {
    // The set switch and the mode button still answer during a run, as F2 does.
    const bool waehrendLauf = steuer == Steuer::Command5 || steuer == Steuer::Command6;
    // The order of these checks matters. Busy suppression comes first, then the held hint on
    // "&Bearbeiten", which shows even with the help off; the help switch is tested only after
    // both.
    if (beschaeftigt && !waehrendLauf) return std::nullopt;
    if (steuer == Steuer::Command3 && s.HINWEIS_HALTEN == 1)
        return "Zuerst suchen, dann bearbeiten!";
    if (hilfeAnzeigen != 1) return std::nullopt;

    const Satz satz = satzVon(db);
    switch (steuer) {
    case Steuer::Command1:
        return "Zurück zum Hauptmenü";
    case Steuer::Command2:
        // Tests slot 1, not the box text, so the text follows the last slot update.
        if (!echterBegriff(s.SUCH_BEGRIFF[1])) return "Bitte Suchbegriff eingeben!";
        return s.SCHNELLSUCHE == 1 ? "Schnellsuche innerhalb der gewählten Datenbank starten"
                                   : "SequenzSuche innerhalb der gewählten Datenbank starten";
    case Steuer::Command3:
        return std::string("Liste bzw. ") + (satz == Satz::Hom ? "Komplexmittel" : "Rezeptur") +
               " bearbeiten: Mengeneingabe, archivieren etc.";
    case Steuer::Command4:
        return "Zu löschendes Textfeld unten anklicken und Knopf betätigen";
    case Steuer::Command5:
        return umschaltText(satz, db.DB_ART);
    case Steuer::Command6:
        return modusText(satz, db.DB_ART, s.SCHNELLSUCHE);
    case Steuer::Command7:
        return std::string("UND-ODER-SUCHE nach den markierten ") +
               (symptomSeite(satz) ? ">Symptomen<" : ">Texten<") + " und/oder Indikationen";
    case Steuer::Command8:
        return std::string("Alle in den Listen markierten Indikationen und ") +
               (satz == Satz::Hom ? "Symptome" : "Suchtexte") + " demarkieren";
    case Steuer::Command9:
        return std::string("Markierte ") + (symptomSeite(satz) ? ">Symptome<" : ">Texte<") +
               " und/oder Indikationen in blaue Textfelder übernehmen";
    default:
        return panelText(steuer, satz, s, db.DB_ART);
    }
}

namespace {

// The typing hint when the box is empty or the first box holds the placeholder.
std::optional<std::string> tippHinweis(const SearchState& s, int n, bool form7Sichtbar) {
    // An invalid n counts as an empty box. While slot 1 holds the placeholder, the hint shows
    // whatever box n holds.
    const bool leer = !giltFeld(n) || s.SUCH_BEGRIFF[static_cast<std::size_t>(n)].empty();
    if (!leer && s.SUCH_BEGRIFF[1] != kPlatzhalter) return std::nullopt;
    return form7Sichtbar ? kTippHinweisMitListe : kTippHinweis;
}

} // namespace

std::optional<std::string> HILFE_ANZ(const SearchState& s, int hilfUber, std::int16_t hilfeAnzeigen,
                                     bool beschaeftigt, bool form7Sichtbar) {
    // No hint while busy or with the help switched off.
    if (beschaeftigt || hilfeAnzeigen != 1) return std::nullopt;
    return tippHinweis(s, hilfUber, form7Sichtbar);
}

std::optional<std::string> HILFE_PRUF(const SearchState& s, std::int16_t hilfeAnzeigen,
                                      bool form7Sichtbar) {
    // While HINWEIS_HALTEN or SUCHE_ERFOLGLOS is set, no text is returned, so the status line
    // keeps its message.
    if (s.HINWEIS_HALTEN == 1 || s.SUCHE_ERFOLGLOS == 1 || hilfeAnzeigen != 1) return std::nullopt;
    return tippHinweis(s, s.AKTIV_SUCHFELD, form7Sichtbar);
}

std::string trefferText(const store::Database& db) {
    // Field 1 is trimmed and converted from Windows-1252, because status texts are UTF-8. Example:
    // SATZ_NR 42 gives "Treffer: <name> - Datensatz 42".
    return "Treffer: " + store::cp1252ToUtf8(store::trimBlanks(db.FELD[1])) + " - Datensatz " +
           std::to_string(db.SATZ_NR);
}

bool eintragUebernehmen(SearchState& s, SuchlaufFenster& screen, std::string_view eintrag) {
    // Without a focused box nothing is written and false is returned.
    const int n = s.AKTIV_SUCHFELD;
    if (!giltFeld(n)) return false;
    std::string& slot = s.SUCH_BEGRIFF[static_cast<std::size_t>(n)];
    slot = store::trimBlanks(eintrag);
    screen.setSuchfeld(n, slot);
    return true;
}

int uebernehmen(SearchState& s, SuchlaufFenster& screen, const std::vector<std::string>& markiert) {
    // n counts the taken entries; the pre-increment puts the first entry at index 1. The break
    // happens only after n exceeds kRepertBegriffeMax, so index kRepertBegriffeMax + 1 is still
    // filled.
    int n = 0;
    for (const std::string& eintrag : markiert) {
        if (n > kRepertBegriffeMax) break;
        s.UEBERNAHME_BEGRIFF[static_cast<std::size_t>(++n)] = store::trimBlanks(eintrag);
    }
    // The boxes' change events carry the entries into the slots as well.
    for (int i = 1; i <= BEGRIFF_SLOTS; ++i)
        s.SUCH_BEGRIFF[static_cast<std::size_t>(i)] =
            s.UEBERNAHME_BEGRIFF[static_cast<std::size_t>(i)];
    // The entries are shown before they are cleared.
    s.UEBERNAHME_ANZEIGEN(screen);
    // Clearing indices 1 to n leaves the take-over array empty again, so a later call with fewer
    // entries copies empty strings into the boxes beyond its count.
    for (int i = 1; i <= n; ++i)
        s.UEBERNAHME_BEGRIFF[static_cast<std::size_t>(i)].clear();
    return n;
}

// --- Suchmaske ---

bool Suchmaske::beschaeftigtTest() {
    // When this returns true, each command returns without acting.
    return common.beschaeftigtTest();
}

void Suchmaske::status(const std::optional<std::string>& text) {
    // No text means the status line keeps what it shows.
    if (text) view.setStatusText(*text);
}

void Suchmaske::Form_Load() {
    umschalterGruen();
    artPanelsZeigen();
}

void Suchmaske::umschalterGruen() {
    view.setKnopfFarbe(SuchmaskenFenster::Knopf::Command5, umschalterFarbe(db.DB_ART));
}

void Suchmaske::artPanelsZeigen() {
    if (const auto an = artPanels(db.DB_ART)) {
        for (int k = 0; k < 3; ++k)
            view.setPanel(k + 1, panelFarben((*an)[static_cast<std::size_t>(k)]));
    }
}

bool Suchmaske::kartenAenderungenFragen() {
    // The record store is asked only while a card page is visible; with no card, the command
    // always goes on.
    return !(card.form3Sichtbar() || card.form4Sichtbar()) || records.vorVerlassenFragen();
}

void Suchmaske::abbrechen() {
    if (beschaeftigtTest()) return;
    const store::BusyHold busy(common);
    common.ESC_ABBRUCH = 0;
    // If the card keeps its edits, the screen stays open with the search state untouched.
    if (!kartenAenderungenFragen()) return;
    search.LISTE_ERGAENZEN = 0;
    db.FOKUS_ZURUECK = store::Karte::Keine;
    // The kind in force is remembered before the search kind is reset.
    db.LETZTE_DB = db.DB_ART;
    db.suchArt = store::kKeineArt;
    search.SUCHE_ERFOLGLOS = 0;
    records.FELDER_LOESCHEN();
    view.verlassen();
    card.text27Verbergen();
}

void Suchmaske::suchen() {
    SearchState& s = search;
    if (beschaeftigtTest()) return;
    const store::BusyHold busy(common);
    common.ESC_ABBRUCH = 0;
    s.SUCHE_ERFOLGLOS = 0;
    // Without a real first term nothing runs. The placeholder is written only with the help on,
    // box 1 gets the focus, and a yield lets the screen repaint.
    if (!echterBegriff(s.SUCH_BEGRIFF[1])) {
        if (options.HILFE_ANZEIGEN == 1) feldSchreiben(1, kPlatzhalter);
        view.text1Fokus();
        common.clock->yield();
        return;
    }
    // Every later path, including the exception path through the catch, falls through to
    // setBusy(false), except the early return, which clears it itself.
    view.setBusy(true);
    try {
        if (!kartenAenderungenFragen()) {
            view.setBusy(false);
            return;
        }
        db.SUCH_MODUS = 1;
        schritte.kartenKnoepfeBeschriften();
        // Compacts the slots, keeps or clears the result list, resets the hit histories and
        // start records and prepares the terms.
        s.neueSuche(*common.clock);
        suchfelderZeigen();
        if (s.LISTE_ERGAENZEN != 1) view.listenPlatzLoeschen();
        s.AKTIV_SUCHFELD = 1;
        db.NEUER_SATZ = 0;
        db.TEXT_GEAENDERT = 0;
        db.NAME_GEAENDERT = 0;
        db.SATZNR_AYUR = kErsterSatz;
        db.SATZNR_TCM = kErsterSatz;
        // The mode is taken before the run because F2 may toggle SCHNELLSUCHE during it; the mode
        // at the start decides whether a hit is shown.
        const bool schritt = s.SCHNELLSUCHE != 1;
        SearchRun lauf({common, db, s}, records, view, card, windows);
        // SUCHLAUF returns false when an error ended the run (already reported); the result list
        // is checked only after a run that ended normally.
        if (lauf.SUCHLAUF()) {
            s.MERKLISTE_PRUF(db);
            // A step search that stopped at a hit has stored it in the fresh hit history.
            if (schritt && s.verlauf(db).TREFFER_ENDE > 0) view.trefferZeigen(trefferText(db));
        }
    } catch (const std::exception& e) {
        common.FEHLER_MELDUNG(e);
    }
    view.setBusy(false);
}

void Suchmaske::entfernen() {
    if (beschaeftigtTest()) return;
    const store::BusyHold busy(common);
    common.ESC_ABBRUCH = 0;
    const int n = search.AKTIV_SUCHFELD;
    // Without a focused box the command does nothing.
    if (!giltFeld(n)) return;
    feldSchreiben(n, "");
    view.suchfeldFokus(n);
}

void Suchmaske::umschalten() {
    // For drugs and recipes the set switch is handed to satzWechsel without the busy test made
    // here.
    if (db.DB_ART == store::kDrogen || db.DB_ART == store::kRezepturen) {
        umschaltung.satzWechsel();
        return;
    }
    // With finished medicines the switch only clears the abort flag and hides the popup.
    common.ESC_ABBRUCH = 0;
    if (beschaeftigtTest()) return;
    if (windows.form22Sichtbar()) windows.form22Verbergen();
}

void Suchmaske::modusKlick() {
    if (beschaeftigtTest()) return;
    if (windows.form22Sichtbar()) windows.form22Verbergen();
    modusUmschalten(search, view);
    view.text1Fokus();
}

void Suchmaske::repertorisation() {
    if (beschaeftigtTest()) return;
    // The run reads the records it matches into the field buffer the card was read from.
    {
        const store::BusyHold busy(common);
        // The busy guard covers only the question to the card and is released before the
        // repertorisation starts. The screen is passed twice, once as SuchlaufFenster and once as
        // RepertorisationsFenster.
        if (!kartenAenderungenFragen()) return;
    }
    const std::vector<std::string> markiert = listen.markierteEintraege();
    Repertorisation({common, db, search}, records, view, card, windows, view)
        .repertorisieren(markiert);
}

void Suchmaske::demarkieren() {
    // Returns silently while busy, unlike the commands that use beschaeftigtTest.
    if (common.beschaeftigt()) return;
    listen.markierungenLoeschen();
    // With no marks left, the AND/OR search button is greyed.
    view.setKnopfFarbe(SuchmaskenFenster::Knopf::Command7, kGrau);
    view.text1Fokus();
}

void Suchmaske::selectUebernehmen() {
    if (common.beschaeftigt()) return;
    uebernehmen(search, view, listen.markierteEintraege());
    view.text1Fokus();
}

void Suchmaske::artPanelKlick(std::int16_t dbArt) {
    if (beschaeftigtTest()) return;
    {
        const store::BusyHold busy(common);
        common.ESC_ABBRUCH = 0;
        // Lights the clicked panel at once, comparing panel number k directly with the kind, and
        // yields so the change is painted before the slower kind switch.
        for (int k = 1; k <= 3; ++k)
            view.setPanel(k, panelFarben(k == dbArt));
        common.clock->yield();
        try {
            // Switches only when the kind differs; a click on the current kind only repaints the
            // panels and shows the popup.
            if (db.DB_ART != dbArt) {
                if (!umschaltung.suchArtWaehlen(dbArt)) {
                    // The card kept its edits: its kind stays in force and the card in front.
                    artPanelsZeigen();
                    return;
                }
                umschalterGruen();
            }
        } catch (const std::exception& e) {
            common.FEHLER_MELDUNG(e);
        }
        // Also reached after a reported exception, so the keyword popup is shown either way.
        if (!windows.form7Sichtbar()) windows.form7Zeigen();
    }
    // The focus and the yield with the flag given back: other commands may run.
    view.text1Fokus();
    common.clock->yield();
}

void Suchmaske::optionPanelKlick(OptionPanel panel) {
    if (beschaeftigtTest()) return;
    {
        const store::BusyHold busy(common);
        common.ESC_ABBRUCH = 0;
        if (const auto an = optionUmschalten(search, panel))
            view.setPanel(static_cast<int>(panel) + 4, panelFarben(*an));
    }
    view.text1Fokus();
    common.clock->yield();
}

void Suchmaske::tasteUnten(Taste taste) {
    search::tasteUnten(search, common, view, taste);
}

void Suchmaske::mausFlaeche() {
    common.ESC_ABBRUCH = 0;
    search.HINWEIS_HALTEN = 0;
    mausRahmen();
}

void Suchmaske::mausRahmen() {
    if (!common.beschaeftigt()) view.setStatusText("");
}

void Suchmaske::mausBand() {
    common.ESC_ABBRUCH = 0;
    search.HINWEIS_HALTEN = 0;
}

void Suchmaske::flaecheKlick() {
    if (windows.form22Sichtbar()) windows.form22Verbergen();
}

void Suchmaske::fensterFokusVerloren() {
    search.HINWEIS_HALTEN = 0;
}

void Suchmaske::mausUeber(Steuer steuer) {
    status(hoverText(steuer, search, db, options.HILFE_ANZEIGEN, common.beschaeftigt()));
}

void Suchmaske::feldGeaendert(int n, const std::string& text) {
    if (!giltFeld(n)) return;
    search.SUCH_BEGRIFF[static_cast<std::size_t>(n)] = text;
    // Editing a box clears the failed-search flag, so HILFE_PRUF hints again.
    search.SUCHE_ERFOLGLOS = 0;
    if (n == 1) view.setKnopfFarbe(SuchmaskenFenster::Knopf::Command2, suchenFarbe(text));
}

void Suchmaske::feldZeigen(int n) {
    // n is not checked here; callers pass valid box numbers.
    const std::string& slot = search.SUCH_BEGRIFF[static_cast<std::size_t>(n)];
    if (view.suchfeld(n) != slot) view.setSuchfeld(n, slot);
}

void Suchmaske::feldSchreiben(int n, const std::string& text) {
    search.SUCH_BEGRIFF[static_cast<std::size_t>(n)] = text;
    feldZeigen(n);
}

void Suchmaske::suchfelderZeigen() {
    for (int i = 1; i <= BEGRIFF_SLOTS; ++i)
        feldZeigen(i);
}

void Suchmaske::verdichten() {
    search.BEGRIFFE_VERDICHTEN(*common.clock);
    suchfelderZeigen();
}

void Suchmaske::hilfePruf() {
    status(HILFE_PRUF(search, options.HILFE_ANZEIGEN, windows.form7Sichtbar()));
}

void Suchmaske::feldFokus(int n) {
    SearchState& s = search;
    if (!giltFeld(n)) return;
    // Boxes after the first only record the focus and refresh the hint.
    if (n != 1) {
        s.AKTIV_SUCHFELD = static_cast<std::int16_t>(n);
        hilfePruf();
        return;
    }
    schritte.seitenblasenVerbergen();
    s.AKTIV_SUCHFELD = 1;
    for (int i = 1; i <= BEGRIFF_SLOTS; ++i)
        s.SUCH_BEGRIFF[static_cast<std::size_t>(i)] = view.suchfeld(i);
    // Turns panel 4 on when its flag is set, but never turns it off here.
    if (s.SEITE2_SUCHE == 1) view.setPanel(4, panelFarben(true));
    view.setPanel(5, panelFarben(s.LISTE_ERGAENZEN != 0));
    umschalterGruen();
    view.setKnopfFarbe(SuchmaskenFenster::Knopf::Command3, bearbeitenFarbe(s.MERKLISTE_ANZAHL));
    const std::int16_t dbArt = db.DB_ART;
    if ((dbArt == store::kDrogen || dbArt == store::kRezepturen) && !windows.form7Sichtbar()) {
        windows.form7Zeigen();
        view.suchfeldFokus(1);
    }
}

// Example: box 2 is left holding "x" while box 1 is empty. Slot 1 becomes empty, verdichten moves
// "x" up, and zurueck is 1. Slot 1 is then "x", so the box-2 test leaves zurueck at 1, and box 1
// gets the focus.
int Suchmaske::feldVerlassen(int n) {
    SearchState& s = search;
    if (!giltFeld(n)) return 0;
    auto slot = [&s](int i) -> const std::string& {
        return s.SUCH_BEGRIFF[static_cast<std::size_t>(i)];
    };
    feldSchreiben(n, store::trimBlanks(view.suchfeld(n)));

    int zurueck = 0;
    // Boxes 1 and 2: a term in box 2 under an empty first box, or one holding the
    // placeholder, moves up.
    if (n <= 2 && !slot(2).empty() && (slot(1).empty() || slot(1) == kPlatzhalter)) {
        feldSchreiben(1, "");
        verdichten();
        zurueck = 1;
    }
    if (n == 1) {
        if (zurueck != 0) view.suchfeldFokus(zurueck);
        hilfePruf();
        return zurueck;
    }
    // A box emptied between two terms closes the gap and keeps the focus.
    if (n < BEGRIFF_SLOTS && !slot(n + 1).empty() && slot(n).empty()) {
        verdichten();
        zurueck = n;
    }
    // After box 2 the focus returns to box 1 while that holds no real term.
    if (n == 2 && (slot(1).empty() || slot(1) == kPlatzhalter)) zurueck = 1;
    // For every box after the first, the slots are compacted again even when nothing moved above.
    verdichten();
    if (zurueck != 0) view.suchfeldFokus(zurueck);
    return zurueck;
}

void Suchmaske::mausUeberFeld(int n) {
    status(HILFE_ANZ(search, n, options.HILFE_ANZEIGEN, common.beschaeftigt(),
                     windows.form7Sichtbar()));
}

bool Suchmaske::platzhalterLeeren() const {
    // Compared untrimmed, so only the exact placeholder text is emptied.
    return search.SUCH_BEGRIFF[1] == kPlatzhalter;
}

} // namespace velorin::search
