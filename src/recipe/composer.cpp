/*
 * Runs the recipe list screen: it filters amount keys and pastes, looks a named record up onto the
 * record card, and handles the Rezeptmaske events that keep the two list boxes, the amount box and
 * the search state's list arrays in step. The list arrays are 1-based with MERKLISTE_ANZAHL
 * entries, while view rows are 0-based, so an entry is its row plus one throughout. Handlers that
 * change the card or the list test the busy flag and hold it for their run. Those that replace the
 * card's boxes first pass speichernFrage. liste() builds a Rezeptliste over the shared pieces on
 * each call.
 */
#include "recipe/composer.hpp"

#include "print/print_run.hpp"
#include "recipe/amounts.hpp"
#include "recipe/energetics.hpp"
#include "recipe/exchange_files.hpp"
#include "recipe/recipe_print.hpp"
#include "recipe/recipe_state.hpp"
#include "search/hit_colouring.hpp"
#include "search/search_state.hpp"
#include "settings/settings.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <cctype>

namespace velorin::recipe {

namespace {

// Indexes the list arrays with the entry clamped to 0 through kMerklisteMax + 1, so a row or count
// outside that range lands on a boundary slot.
std::size_t at(int i) {
    return static_cast<std::size_t>(std::clamp(i, 0, search::kMerklisteMax + 1));
}

// The decimals after the first point.
std::size_t stellen(std::string_view text) {
    // Only digits directly after the first point count: "1.25" gives 2, "1.2x5" gives 1, and "12"
    // gives 0.
    const std::size_t punkt = text.find('.');
    if (punkt == std::string_view::npos) return 0;
    std::size_t n = 0;
    while (punkt + 1 + n < text.size() &&
           std::isdigit(static_cast<unsigned char>(text[punkt + 1 + n])))
        ++n;
    return n;
}

// More decimals than the prints show.
bool zuVieleStellen(std::string_view text) {
    return stellen(text) > static_cast<std::size_t>(kMengenDezimalen);
}

} // namespace

Menge mengeAusFeld(std::string_view text) {
    Menge m = mengeWert(text);
    // The sign is dropped, and an amount at or above kMengeGrenze is stored as kMengeMax.
    if (m < 0) m = -m;
    return m >= kMengeGrenze ? kMengeMax : m;
}

void mengenTaste(const store::Common& common, std::int16_t& keyAscii, std::string_view text,
                 std::size_t von, std::size_t bis) {
    common.TASTEN_FILTER(kMengenZeichen, keyAscii);
    // A typed comma is taken as the decimal point; any key other than a digit or a point passes on
    // unchecked.
    if (keyAscii == ',') keyAscii = '.';
    if (keyAscii != '.' && (keyAscii < '0' || keyAscii > '9')) return;
    // The text the key would leave: more decimals than the prints show are refused.
    bis = std::min(bis, text.size());
    von = std::min(von, bis);
    std::string neu(text.substr(0, von));
    neu += static_cast<char>(keyAscii);
    neu += text.substr(bis);
    if (!zuVieleStellen(neu)) return;
    // A refused key is zeroed so the box never receives it, and a beep tells the user.
    keyAscii = 0;
    common.sound->beep();
}

std::optional<std::string> mengenEinfuegung(std::string text, std::string_view bisher) {
    std::replace(text.begin(), text.end(), ',', '.');
    // Commas become points before the test, and an empty paste passes the character and length
    // tests. A paste with too many decimals passes only when the box already held at least as
    // many.
    const bool zeichen = text.find_first_not_of("1234567890.") == std::string::npos;
    const bool stellenPassen = !zuVieleStellen(text) || stellen(text) <= stellen(bisher);
    if (zeichen && stellenPassen && text.size() <= std::size_t(kMengenLaenge)) return text;
    return std::nullopt;
}

std::int16_t DOPPELTEST(const search::SearchState& s, std::string_view test) {
    // Names 1 and 3 of every entry are compared trimmed. A test starting with "*" counts as a
    // duplicate as soon as the list has one entry, and an empty list gives 0 for any test.
    for (int i = 1; i <= s.MERKLISTE_ANZAHL; ++i) {
        if (store::trimBlanks(s.LISTE_NAME1[at(i)]) == test ||
            store::trimBlanks(s.LISTE_NAME3[at(i)]) == test || test.starts_with('*'))
            return 1;
    }
    return 0;
}

std::string vollinfoName(std::string_view name, const store::Database& db) {
    std::string n = store::trimBlanks(name);
    // For drugs without the TCM option, "+", "#" and apostrophes become blanks and the name is
    // trimmed again, so a marked name is looked up bare.
    if (db.DB_ART == store::kDrogen && db.TCM_OPTION == 0) {
        std::replace_if(
            n.begin(), n.end(), [](char c) { return c == '+' || c == '#' || c == '\''; }, ' ');
        n = store::trimBlanks(n);
    }
    return n;
}

bool satzFinden(store::Database& db, store::RecordStore& records, std::string_view name) {
    // The name is compared upper-cased and trimmed against the upper-cased, trimmed names of all
    // three name arrays.
    const std::string gesucht = store::toUpper(store::trimBlanks(name));
    // The record card holds library records only: no disease is read onto it.
    if (gesucht.empty() || db.DB_ART < store::kDrogen || db.DB_ART > store::kArzneimittel)
        return false;
    // The name is looked up among the names of the files it is read from.
    records.namenAktualisieren();
    db.NAME_GEFUNDEN = 0;
    // The scan stops at the record count or at the last index of NAMEN1, whichever is lower; the
    // size test in gleich guards the other two arrays.
    const int bis = std::min<int>(db.SATZ_ZAHL, static_cast<int>(db.NAMEN1.size()) - 1);
    for (int n = 2; n <= bis; ++n) {
        const auto gleich = [&](const std::vector<std::string>& namen) {
            return n < static_cast<int>(namen.size()) &&
                   store::toUpper(store::trimBlanks(namen[static_cast<std::size_t>(n)])) == gesucht;
        };
        if (!gleich(db.NAMEN1) && !gleich(db.NAMEN2) && !gleich(db.NAMEN3)) continue;
        // The first match ends the scan either way. A failed read restores SATZ_NR and returns
        // false without trying BEGRIFF_FINDEN, though SUCH_NAME keeps the new name.
        const std::int16_t vorher = db.SATZ_NR;
        db.SUCH_NAME = gesucht;
        db.SATZ_NR = static_cast<std::int16_t>(n);
        if (records.DATENSATZ_LESEN_ZEIGEN()) {
            db.NAME_GEFUNDEN = 1;
            return true;
        }
        db.SATZ_NR = vorher;
        return false;
    }
    // Without a match in the name arrays, the search by term decides, and NAME_GEFUNDEN, reset
    // above, reports its result.
    db.SUCH_NAME = gesucht;
    records.BEGRIFF_FINDEN();
    return db.NAME_GEFUNDEN == 1;
}

// --- Rezeptmaske ---

Rezeptliste Rezeptmaske::liste() const {
    return {t.r, t.s, t.lines, t.db, t.options};
}

bool Rezeptmaske::speichernFrage() {
    // The list screen fills the record card, whichever card was in use.
    return t.records.kartenFragen(true, false);
}

void Rezeptmaske::summeZeigen() {
    SUMMEN_BILDEN(r, s);
    // MENGE_TEXT rounds its argument in place, so a copy is passed and r.MENGE_SUMME keeps the
    // exact sum that SUMMEN_BILDEN just formed.
    Menge summe = r.MENGE_SUMME;
    view.setLabel1(" " + MENGE_TEXT(summe));
}

void Rezeptmaske::auswahl(int row) {
    view.list1Auswaehlen(row);
    zeileGewaehlt();
}

bool Rezeptmaske::BEARBEITEN() {
    // Refused while busy. With an empty list, only HINWEIS_HALTEN is set and false is returned, so
    // the screen is not shown.
    if (common.beschaeftigtTest()) return false;
    store::BusyHold busy(common);
    common.ESC_ABBRUCH = 0;
    db.FOKUS_ZURUECK = store::Karte::Keine;
    if (s.MERKLISTE_ANZAHL <= 0) {
        s.HINWEIS_HALTEN = 1;
        return false;
    }
    db.NEUER_SATZ = 0;
    zeilenNeuZeigen();
    liste().MERKLISTE_ZEIGEN(view);
    view.setLabel6("");
    view.suchfensterVerbergen();
    view.zeigen();
    // The full-information button is green only when the right list has rows and its current row
    // is marked.
    view.setCommand6Farbe(view.list2Anzahl() > 0 && view.list2AktuellMarkiert() ? kVollinfoGruen
                                                                                : kVollinfoGrau);
    view.setAdjuvantien(search::panelFarben(s.LISTE_ERGAENZEN == 1));
    view.mengenfeldFokus();
    return true;
}

void Rezeptmaske::zeilenNeuZeigen() {
    // Rows are redrawn and the first entry is chosen, and the amount box shows entry 1's amount;
    // at(1) keeps this in range on an empty list too.
    liste().REZEPTLISTE_ZEIGEN(view);
    r.SICHT_ZEILE = 0;
    r.AKT_EINTRAG = 1;
    if (view.list1Anzahl() > 0) auswahl(0);
    view.setText1(mengenFeldText(s.LISTE_MENGE[at(1)]));
}

void Rezeptmaske::abbrechen() {
    // Leaving the screen clears VON_LISTE and greys the full-information button before the search
    // mask returns with the adjuvant panel colours.
    db.VON_LISTE = 0;
    view.setCommand6Farbe(kVollinfoGrau);
    view.verbergen();
    view.suchmaskeZeigen(search::panelFarben(s.LISTE_ERGAENZEN == 1));
}

void Rezeptmaske::loeschen() {
    if (common.beschaeftigtTest()) return;
    store::BusyHold busy(common);
    // For drugs, the name language is taken from the options by family before choosing which name
    // the message shows.
    if (db.DB_ART == store::kDrogen)
        db.NAMEN_SPRACHE = db.DB_FAMILIE == 0 ? t.options.SPRACHE_DROGEN : t.options.SPRACHE_HOM;
    const bool tcmHomDrogen = db.DB_FAMILIE == 1 && db.DB_ART == store::kDrogen;
    // The family-1 drug case flips the choice: name language 1 shows name 3 for family 0 but name
    // 1 for family 1, and any other language does the reverse.
    const bool feld3 = db.NAMEN_SPRACHE == 1 ? !tcmHomDrogen : tcmHomDrogen;
    const int eintrag = view.list1Auswahl() + 1;
    std::string name = eintrag >= 1
                           ? store::trimBlanks((feld3 ? s.LISTE_NAME3 : s.LISTE_NAME1)[at(eintrag)])
                           : std::string();
    // List names are stored in Windows-1252 and converted for the message; an empty one is
    // replaced by a generic phrase.
    name = name.empty() ? std::string("diesen Namen") : store::cp1252ToUtf8(name);
    // The last entry is never deleted here, and DROGE_ENTF also refuses below two entries.
    if (view.list1Anzahl() < 2) {
        common.MELDUNG_ZEIGEN("Als letzter Listeneintrag kann " + name + " nicht gelöscht werden",
                              store::kStyleWarning);
        return;
    }
    if (common.MELDUNG_ZEIGEN("Möchten Sie " + name + " aus der Liste löschen?",
                              store::kStyleQuestionNo) == store::kYes)
        DROGE_ENTF();
}

void Rezeptmaske::ergaenzen() {
    if (common.beschaeftigtTest()) return;
    store::BusyHold busy(common);
    // The names of the files in force, whatever file's names another step read last.
    t.records.namenAktualisieren();
    liste().NAMENLISTE2_FUELLEN(view);
}

void Rezeptmaske::archivieren() {
    if (common.beschaeftigtTest()) return;
    store::BusyHold busy(common);
    // Only drug lists are archived; any other kind gets a status text, a held hint and a beep.
    if (db.DB_ART != store::kDrogen) {
        view.setStatus(kArchivAbgelehnt);
        r.HINWEIS_HALTEN = 1;
        common.sound->beep();
        return;
    }
    if (!speichernFrage()) return;
    db.FOKUS_ZURUECK = store::Karte::Keine;
    // The hourglass is switched off on each way out: a refused archive, success and an exception.
    view.setBusy(true);
    try {
        if (!rezeptArchivieren(r, s, common, db, t.records)) {
            view.setBusy(false);
            return;
        }
        t.records.FELDER_IN_MASKE();
        db.SUCH_MODUS = 0;
        // The recipe kind is opened only when its files are not already in force, with DB_ART set
        // before it.
        if (!db.dateienDerArtInKraft(store::kRezepturen)) {
            db.DB_ART = store::kRezepturen;
            t.wechsel.artOeffnen(store::kRezepturen);
        }
        // The new recipe was put on the card before its kind opened: it belongs to the recipes.
        t.records.karteZuordnen();
        db.VON_LISTE = 0;
        db.NEUER_SATZ = 1;
        t.schritte.kartenKnoepfeBeschriften();
        view.setBusy(false);
        view.karteZeigen(true);
        // The weighed-out recipe is on the card and in no file yet: it counts as edited, so
        // that leaving it asks first.
        db.setKarteInGebrauch(false);
        db.TEXT_GEAENDERT = 1;
        db.NAME_GEAENDERT = 0;
    } catch (const std::exception& e) {
        view.setBusy(false);
        common.FEHLER_MELDUNG(e);
    }
}

void Rezeptmaske::drucken() {
    if (!t.druck) return;
    // A sum left behind by a delete in the amount box is never printed.
    SUMMEN_BILDEN(r, s);
    t.druck->DRUCKLAUF(rezdruckTitel(db, s, common.clock->today()), [this] {
        if (db.DB_ART == store::kDrogen) PRAKPR(r.energetik, s);
        REZDRUCK(t.druck->printer, r, s, t.lines, db, t.options, t.programmTitel);
    });
}

void Rezeptmaske::vollinfoFaerben() {
    // The words are found in the fields as the boxes show them.
    t.records.eingabenHolen();
    const store::CardRecord& karte = t.db.datensatzkarte;
    // In a repertory list, each stored term is tested and colours the card only where the record
    // matches it. SATZ_TREFFER is reset after each hit, so the next term starts unmatched.
    if (s.REPERT_LISTE == 1) {
        view.suchfeld1Leeren();
        // A term count outside 1 to kBegriffFelder - 1 leaves the search box cleared and nothing
        // coloured.
        if (s.REPERT_ZAHL < 1 || s.REPERT_ZAHL > search::kBegriffFelder - 1) return;
        for (int k = 1; k <= s.REPERT_ZAHL; ++k) {
            s.VERGLEICH_TEXT = store::trimBlanks(s.REPERT_BEGRIFF[at(k)]);
            s.TEXT_VERGLEICH(db);
            if (s.SATZ_TREFFER != 1) continue;
            s.SATZ_TREFFER = 0;
            t.karte.faerben(search::SUCHWORTE_FAERBEN_SEITE1(s, karte));
            t.karte.faerben(search::SUCHWORTE_FAERBEN_SEITE2(s, karte));
        }
        return;
    }
    // TREFFER_MARKIEREN: the shown record tested against the search terms.
    s.satzVergleich(db);
    t.karte.faerben(search::SUCHWORTE_FAERBEN_SEITE1(s, karte));
    t.karte.faerben(search::SUCHWORTE_FAERBEN_SEITE2(s, karte));
}

void Rezeptmaske::vollinformation() {
    if (common.beschaeftigtTest()) return;
    store::BusyHold busy(common);
    std::string name;
    // The name comes from the list last touched: ZeigVol 2 takes the right list's current row;
    // otherwise the left list's chosen entry is taken as shown.
    if (r.ZeigVol == 2) {
        name = view.list2Zeile(view.list2Aktuell());
    } else if (const int row = view.list1Auswahl(); row >= 0 && row < s.MERKLISTE_ANZAHL) {
        name = liste().gezeigterName(row + 1);
    }
    name = vollinfoName(name, db);
    // Without a chosen name the card stays as it is: its edits are offered only before a
    // record is read onto it.
    if (!name.empty() && !speichernFrage()) return;
    r.HINWEIS_HALTEN = 1;
    // VON_LISTE is set before the empty-name return, so an empty choice still leaves it at 1; a
    // failed look-up clears it again.
    db.VON_LISTE = 1;
    if (name.empty()) return;
    view.setBusy(true);
    try {
        if (!satzFinden(db, t.records, name)) {
            view.setBusy(false);
            db.VON_LISTE = 0;
            common.MELDUNG_ZEIGEN(kNichtGefunden, store::kStyleWarning);
            return;
        }
        db.SUCH_MODUS = 0;
        t.schritte.kartenKnoepfeBeschriften();
        vollinfoFaerben();
        view.setBusy(false);
        view.karteZeigen(false);
    } catch (const std::exception& e) {
        view.setBusy(false);
        common.FEHLER_MELDUNG(e);
    }
}

void Rezeptmaske::energetik() {
    energetikZeigen(r.energetik, s, db, view);
}

void Rezeptmaske::adjuvantien() {
    // Only 0 and 1 toggle. Switching on needs at least one entry, and any other value leaves the
    // panel unchanged.
    if (s.LISTE_ERGAENZEN == 1) {
        s.LISTE_ERGAENZEN = 0;
    } else if (s.LISTE_ERGAENZEN == 0 && s.MERKLISTE_ANZAHL > 0) {
        s.LISTE_ERGAENZEN = 1;
    } else {
        return;
    }
    view.setAdjuvantien(search::panelFarben(s.LISTE_ERGAENZEN == 1));
}

std::optional<std::string> Rezeptmaske::hoverText(MaskenSteuer steuer) {
    const bool hilfe = t.options.HILFE_ANZEIGEN == 1;
    const auto zeile = [](std::string text) { return store::trimBlanks(text); };
    // The first switch runs whether help is on or not. The lists and the amount box clear the held
    // hint, and the left list selects row 0 when none is chosen. A held hint shows on the right
    // list even with help off. Only the second switch depends on help.
    switch (steuer) {
    case MaskenSteuer::List1:
        r.HINWEIS_HALTEN = 0;
        if (view.list1Anzahl() > 0 && view.list1Auswahl() < 0) auswahl(0);
        if (hilfe && view.list1Anzahl() > 0)
            return "In das schmale blaue Feld links neben dieser Liste bzw. Rezeptur werden die "
                   "Mengen eingetragen";
        return std::nullopt;
    case MaskenSteuer::Text1:
        r.HINWEIS_HALTEN = 0;
        if (hilfe) return "In dieses Feld werden die Mengen eingetragen";
        return std::nullopt;
    case MaskenSteuer::List2: {
        if (view.list2Anzahl() == 0) return std::nullopt;
        if (r.HINWEIS_HALTEN == 1) return kNameVorhanden;
        if (!hilfe) return std::nullopt;
        const char* was = "Drogen";
        if (db.TCM_OPTION == 0 && db.DB_FAMILIE == 1) was = "Einzelmittel";
        if (db.TCM_OPTION == 1 && db.NUT_OPTION == 1 && db.DB_FAMILIE != 1) was = "Nutrimente";
        return std::string(was) +
               " bzw. Namen mit DblClick oder ENTER nach links in die Liste bzw. Rezeptur "
               "übernehmen";
    }
    default:
        break;
    }
    if (!hilfe) return std::nullopt;
    switch (steuer) {
    case MaskenSteuer::Command1:
        return "Zurück zur Volltext-Suche";
    case MaskenSteuer::Command2:
        return "Namen aus der Liste bzw. Rezeptur entfernen - in der Liste anklicken und Knopf "
               "oder F5 betätigen ( doppelte Namen löschen mit F4 )";
    case MaskenSteuer::Command3:
        return "Rechte Liste auffüllen und die linke Liste per Einzelwahl mit DblClick aus der "
               "rechten Liste ergänzen";
    case MaskenSteuer::Command4:
        // While a hint is held, the archive button repeats the refusal instead of its help.
        return r.HINWEIS_HALTEN == 1 ? kArchivAbgelehnt
                                     : "Rezeptur formatieren und in Rezepturmaske einfügen";
    case MaskenSteuer::Command5:
        return "Drucken der aktuellen Liste bzw. Rezeptur";
    case MaskenSteuer::Command6: {
        if (view.list1Anzahl() == 0 && view.list2Anzahl() == 0)
            return "Sie müssen zuerst den Knopf <Ergänzen> betätigen!";
        const int row1 = view.list1Auswahl();
        const int row2 = view.list2Aktuell();
        if ((row1 >= 0 && !zeile(view.list1Zeile(row1)).empty()) ||
            (row2 >= 0 && !zeile(view.list2Zeile(row2)).empty()))
            return "Vollinformation zu dem in einer der beiden Listen markierten Namen anzeigen";
        return "Sie müssen zuerst per MausClick einen Namen aus einer der beiden Listen wählen!";
    }
    case MaskenSteuer::Command7:
        return kEnergetikHilfe;
    case MaskenSteuer::SSPanel1:
        return std::string("Liste bzw. Rezeptur durch erneute Volltext-Suche um Adjuvantien "
                           "ergänzen - ") +
               (s.LISTE_ERGAENZEN == 1 ? "ausschalten" : "einschalten");
    default:
        return std::nullopt;
    }
}

void Rezeptmaske::mausNeutral(bool zeileLeeren) {
    r.HINWEIS_HALTEN = 0;
    if (zeileLeeren) view.setStatus("");
}

void Rezeptmaske::zeileGewaehlt() {
    if (view.list1Anzahl() == 0) return;
    if (view.list1Auswahl() < 0) view.list1Auswaehlen(0);
    const int row = view.list1Auswahl();
    // The 0-based row becomes the 1-based entry, whose two names and energetics text go to the
    // boxes behind a blank.
    r.AKT_EINTRAG = static_cast<std::int16_t>(row + 1);
    const std::size_t e = at(row + 1);
    view.setText2(" " + s.LISTE_NAME1[e]);
    view.setText3(" " + s.LISTE_NAME3[e]);
    view.setLabel6(" " + s.LISTE_ENERGETIK[e]);
    // The box goes on from the amount of the row chosen, not of the row left (whose own
    // amount its change and leave steps have stored).
    liste().mengeZeigen(view);
}

void Rezeptmaske::listeLosgelassen(int liste) {
    const int row = liste == 1 ? view.list1Auswahl() : view.list2Aktuell();
    const std::string text = row < 0      ? std::string()
                             : liste == 1 ? view.list1Zeile(row)
                                          : view.list2Zeile(row);
    // A blank row greys the full-information button and leaves ZeigVol as it was; otherwise
    // ZeigVol records which list vollinformation reads.
    if (store::trimBlanks(text).empty()) {
        view.setCommand6Farbe(kVollinfoGrau);
        return;
    }
    view.setCommand6Farbe(kVollinfoGruen);
    r.ZeigVol = static_cast<std::int16_t>(liste);
}

void Rezeptmaske::mengeGeaendert(const std::string& text) {
    if (view.list1Anzahl() == 0) return;
    if (view.list1Auswahl() < 0) view.list1Auswaehlen(0);
    r.AKT_EINTRAG = static_cast<std::int16_t>(view.list1Auswahl() + 1);
    // Each change stores the amount into the chosen entry at once, keeps that row's text in ZXX
    // and reformats the row.
    s.LISTE_MENGE[at(r.AKT_EINTRAG)] = mengeAusFeld(text);
    r.ZXX = view.list1Zeile(view.list1Auswahl());
    liste().LIST1_FORMAT(view);
}

void Rezeptmaske::mengenfeldBetreten() {
    const int row = view.list1Auswahl();
    if (view.list1Anzahl() > 0 && row >= 0 && !store::trimBlanks(view.list1Zeile(row)).empty()) {
        view.setCommand6Farbe(kVollinfoGruen);
        r.ZeigVol = 1;
    } else {
        view.setCommand6Farbe(kVollinfoGrau);
    }
    // A box showing "0" is emptied on entry, so typing replaces it.
    if (view.text1() == "0") view.setText1("");
    summeZeigen();
}

void Rezeptmaske::mengenfeldVerlassen() {
    if (view.list1Anzahl() > 0) liste().ZADD(view);
}

void Rezeptmaske::tasteMengenfeld(MengenTaste taste) {
    // F5 and F4 act before the empty-list test; both of their handlers also return on an empty
    // list.
    if (taste == MengenTaste::F5) DROGE_ENTF();
    if (taste == MengenTaste::F4) DOPPELT_ENTF();
    if (view.list1Anzahl() == 0) return;
    if (view.list1Auswahl() < 0) auswahl(0);
    const int row = view.list1Auswahl();
    const bool runter = taste == MengenTaste::Runter || taste == MengenTaste::Enter;
    // Down and Enter move only above the last row, and Up only below the first; ZADD runs after
    // the move.
    if (runter && row < view.list1Anzahl() - 1) {
        auswahl(row + 1);
        liste().ZADD(view);
    }
    if (taste == MengenTaste::Hoch && row > 0) {
        auswahl(row - 1);
        liste().ZADD(view);
    }
    zeileGewaehlt();
    summeZeigen();
}

void Rezeptmaske::tasteList1() {
    r.ZeigVol = 1;
    zeileGewaehlt();
}

void Rezeptmaske::tasteList2(MengenTaste taste) {
    r.ZeigVol = 2;
    // ZeigVol is set even when busy, so full information follows the right list afterwards.
    if (common.beschaeftigtTest()) return;
    if (taste == MengenTaste::Enter) hinzufuegen(true);
}

void Rezeptmaske::list2Doppelklick() {
    if (common.beschaeftigtTest()) return;
    hinzufuegen(false);
}

void Rezeptmaske::hinzufuegen(bool enter) {
    store::BusyHold busy(common);
    const int row2 = view.list2Aktuell();
    if (row2 < 0) return;
    const std::string zeile = view.list2Zeile(row2);
    const std::string test = store::trimBlanks(zeile);
    const bool zeilen = view.list2Anzahl() > 0;
    // A held hint keeps kNameVorhanden shown on hover; the status text is set only for Enter on a
    // filled list.
    if (DOPPELTEST(s, test) == 1) {
        r.HINWEIS_HALTEN = 1;
        if (enter && zeilen) view.setStatus(kNameVorhanden);
        common.sound->beep();
        return;
    }
    // A full list ignores the name without a message.
    if (s.MERKLISTE_ANZAHL >= search::kMerklisteMax) return;
    // The look-up replaces the card's boxes: an edited record is offered for saving first.
    if (!speichernFrage()) return;
    if (!satzFinden(db, t.records, test)) {
        view.setStatus(kNameFehlt);
        common.sound->beep();
        return;
    }
    // Both pages' bars for the record now on the card: a record of the list's kind, also where
    // the patient card had put another kind's record there.
    t.records.knopfTexte();
    r.HINWEIS_HALTEN = 0;
    if (enter && zeilen) view.setStatus(kUebernommen);
    // The new entry takes boxes 1, 3 and 5 of the record just read and an amount of 0. Its view
    // row is kNullSpalte before the right list's text, and the counter label shows its place.
    ++s.MERKLISTE_ANZAHL;
    const std::size_t neu = at(s.MERKLISTE_ANZAHL);
    s.LISTE_NAME1[neu] = store::trimBlanks(db.FELD[1]);
    s.LISTE_NAME3[neu] = store::trimBlanks(db.FELD[3]);
    s.LISTE_ENERGETIK[neu] = store::trimBlanks(db.FELD[5]);
    s.LISTE_MENGE[neu] = 0;
    view.list1Hinzufuegen(std::string(kNullSpalte) + zeile);
    auswahl(view.list1Anzahl() - 1);
    view.setText1("");
    r.AKT_EINTRAG = static_cast<std::int16_t>(view.list1Auswahl() + 1);
    view.setLabel7(std::to_string(r.AKT_EINTRAG) + " von " + std::to_string(s.MERKLISTE_ANZAHL));
}

void Rezeptmaske::schriftGewechselt() {
    if (view.list1Anzahl() == 0) return;
    r.SICHT_ZEILE = 0;
    auswahl(0);
    liste().ZADD(view);
    zeileGewaehlt();
}

void Rezeptmaske::DROGE_ENTF() {
    if (view.list1Anzahl() == 0) return;
    const int row = std::max(view.list1Auswahl(), 0);
    r.AKT_EINTRAG = static_cast<std::int16_t>(row + 1);
    // The chosen entry is recorded first; with fewer than two entries nothing is removed.
    if (s.MERKLISTE_ANZAHL < 2 || view.list1Anzahl() < 2) return;
    // The entry's name is cleared before ZRUCK, and the view row is removed after.
    s.LISTE_NAME1[at(r.AKT_EINTRAG)].clear();
    liste().ZRUCK();
    view.list1Entfernen(row);
    // The entry that moved up into the place, or the one before after the last.
    auswahl(std::min(row, view.list1Anzahl() - 1));
    liste().ZADD(view);
    view.mengenfeldFokus();
}

void Rezeptmaske::DOPPELT_ENTF() {
    if (view.list1Anzahl() == 0) return;
    const int row = std::max(view.list1Auswahl(), 0);
    r.AKT_EINTRAG = static_cast<std::int16_t>(row + 1);
    Rezeptliste l = liste();
    // The loop bound is the count at the start, while MERKLISTE_ANZAHL itself is tested in each
    // pass. Only neighbouring equal names are compared, the later one is cleared, and ZRUCK runs
    // after each comparison.
    const int anzahl = s.MERKLISTE_ANZAHL;
    for (int z = 1; z <= anzahl; ++z) {
        // Below two entries, the loop stops early with SICHT_ZEILE 1 and without redrawing.
        if (s.MERKLISTE_ANZAHL < 2) {
            r.SICHT_ZEILE = 1;
            return;
        }
        if (s.LISTE_NAME1[at(z)] == s.LISTE_NAME1[at(z + 1)]) s.LISTE_NAME1[at(z + 1)].clear();
        l.ZRUCK();
    }
    l.ZADD(view);
    l.REZEPTLISTE_ZEIGEN(view);
    auswahl(std::min(row, view.list1Anzahl() - 1));
}

} // namespace velorin::recipe
