/*
 * Chooses the hover-bubble texts for the record card's bar buttons, the disease card's buttons and
 * the picker's controls. leistenknopf turns a page's button number into a role. leistenText then
 * picks the text from that role, the card's kind and set (store::kartenArt for the page), the
 * program's modes, and the card's photo and note-list state, handing the kind-dependent roles to
 * the rule helpers. satz reduces the set flags to one of five sets for those helpers to branch on.
 * krankheitText and pickerText work only from their arguments and the database.
 */
#include "cards/hover_texts.hpp"

#include "cards/hit_steps.hpp"
#include "settings/settings.hpp"
#include "store/card_kind.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

namespace velorin::cards {

namespace {

// The set test of the bar texts, in its order: HOM, PHYTO, TCM (whatever NUT_OPTION holds),
// NUTRIMENTE, AYURVEDA.
enum class Satz { Phyto, Hom, Ayurveda, Tcm, Nutrimente };

// tcmOption decides first: when it is 0, familie picks HOM (1) or PHYTO. Otherwise familie 1 gives
// TCM whatever nutOption holds, and the rest split on nutOption. For example, tcmOption 1, familie
// 0 and nutOption 1 give Nutrimente.
Satz satz(const store::Kartenart& k) {
    if (k.tcmOption == 0) return k.familie == 1 ? Satz::Hom : Satz::Phyto;
    if (k.familie == 1) return Satz::Tcm;
    return k.nutOption != 0 ? Satz::Nutrimente : Satz::Ayurveda;
}

// Rule A: ten tests, the last that holds wins. The kind and set are the card's; the modes
// (search, list, look-up, card index) as the program holds them.
std::string regelA(const store::Database& db, const store::Kartenart& k) {
    // Each test overwrites t, so a later test beats an earlier one, and no hit leaves t empty.
    // Example: kind 1 in name mode with VON_KARTEI 1 first gets "Neue Droge auswählen ", then ends
    // as "Zurück zur Patientenkartei ".
    const Satz s = satz(k);
    const bool hom = s == Satz::Hom, nut = s == Satz::Nutrimente;
    const std::string bearbeitung = hom ? "Komplexmittelbearbeitung " : "Rezepturbearbeitung ";
    const int dbArt = k.dbArt;
    // name and suche both need VON_LISTE 0, so at most one holds. The final VON_LISTE test
    // overrides everything before it.
    const bool name = db.SUCH_MODUS == 0 && db.VON_LISTE == 0;
    const bool suche = db.SUCH_MODUS == 1 && db.VON_LISTE == 0;
    std::string t;
    if (dbArt == 1 && name)
        t = hom ? "Neues Einzelmittel auswählen "
                : (nut ? "Neues Nutriment auswählen " : "Neue Droge auswählen ");
    if (dbArt == 1 && db.VON_VOLLINFO == 1 && db.VORHER_DB == 2) t = "Zurück zur " + bearbeitung;
    if (dbArt == 1 && suche) t = "Zurück zur Volltext-Suche und weiter zur " + bearbeitung;
    if (dbArt == 2 && name) t = hom ? "Neues Komplexmittel auswählen " : "Neue Rezeptur auswählen ";
    // This test comes after the search-mode test. A kind-1 card opened from full info with
    // VORHER_DB 3 therefore names the medicine editing even in search mode, while VORHER_DB 2
    // gives way to the search text.
    if (dbArt == 1 && db.VON_VOLLINFO == 1 && db.VORHER_DB == 3)
        t = "Zurück zur Arzneimittelbearbeitung ";
    if (dbArt == 2 && suche) t = "Zurück zur Volltext-Suche ";
    if (dbArt == 3 && name) t = "Neues Arzneimittel auswählen ";
    if (dbArt == 3 && suche) t = "Zurück zur Volltext-Suche ";
    if (db.VON_KARTEI == 1) t = "Zurück zur Patientenkartei ";
    if (db.VON_LISTE == 1) t = "Zurück zur Bearbeitung ";
    return t;
}

// Rules B and C: the name's word by kind and set.
std::string regelBC(const store::Kartenart& k, const char* vorne, const char* stamm) {
    // The word takes "em " only for "Namen", else "er ". For example, kind 2 in a non-HOM set with
    // stamm "geändert" gives "Überschreiben des aktuellen Datensatzes mit geänderter Rezepturbez
    // ". Kinds other than 1 to 3 give an empty text.
    const Satz s = satz(k);
    std::string wort;
    switch (k.dbArt) {
    case 1:
        wort = s == Satz::Hom ? "Namen" : (s == Satz::Nutrimente ? "Nutrimentbez" : "Drogenbez");
        break;
    case 2:
        wort = s == Satz::Hom ? "Komplexbez" : "Rezepturbez";
        break;
    case 3:
        wort = "Namen";
        break;
    default:
        return {};
    }
    // "gleichem Namen" / "geändertem Namen", else "gleicher ..." / "geänderter ...".
    return std::string(vorne) + stamm + (wort == "Namen" ? "em " : "er ") + wort + " ";
}

// Kinds other than 1 always get the print text, even from full info. A kind-1 card from full info
// reads as deactivated. Otherwise the text names the set the button switches to: PHYTO to HOM, HOM
// to PHYTO, AYURVEDA to TCM, NUTRIMENTE to the drug database.
std::string regelE(const store::Database& db, const store::Kartenart& k) {
    if (k.dbArt != 1) return "Drucken des PatientenRezeptes auf Formular ";
    if (db.VON_VOLLINFO != 0) return "Schaltfläche ist deaktiviert ";
    switch (satz(k)) {
    case Satz::Phyto:
        return "Auf die HOM-Datenbank umschalten ";
    case Satz::Hom:
        return "Auf die PHYTO-Datenbank umschalten ";
    case Satz::Ayurveda:
        return "Auf die TCM-Datenbank umschalten ";
    case Satz::Nutrimente:
        return "Auf die Drogen-Datenbank umschalten ";
    case Satz::Tcm:
        break;
    }
    // The TCM set switches by nutOption: 0 leads to AYURVEDA, anything else to Nutrimente.
    return k.nutOption == 0 ? "Auf die AYURVEDA-Datenbank umschalten "
                            : "Auf die Nutrimente-Datenbank umschalten ";
}

// A shown photo always gives the hide text, before the kind is looked at. Kinds outside 1 to 3
// give an empty text.
std::string regelH(const store::Kartenart& k, std::int16_t fotoAn) {
    if (fotoAn == 1) return "Ausblenden des Grafikbildes ";
    switch (k.dbArt) {
    case 1:
        if (k.tcmOption == 0) return "Anzeigen der Stammpflanze oder des Stoffes als Grafikbild ";
        // With tcmOption set, only the TCM set (familie 1) names the TCM drug; AYURVEDA and
        // NUTRIMENTE name the source plant.
        return satz(k) == Satz::Tcm ? "Anzeigen der TCM-Droge als Grafikbild "
                                    : "Anzeigen der Stammpflanze als Grafikbild ";
    case 2:
        return "Anzeigen des Grafikbildes ";
    case 3:
        return "Anzeigen des Arzneimittels als Grafikbild ";
    default:
        return {};
    }
}

} // namespace

// k counts from 1 and indexes the page's table at k-1. The two pages order their roles
// differently: for example, k 3 is Ueberschreiben on page 1 but Loeschen on page 2. Numbers
// outside 1 to 14, and page 2's button 13, return false and leave rolle as it was.
bool leistenknopf(Karte seite, int k, Leistenknopf& rolle) {
    using L = Leistenknopf;
    // Page 1's buttons 1 to 14 and page 2's, by role.
    static constexpr L seite1[] = {L::Eins,       L::Speichern, L::Ueberschreiben, L::Loeschen,
                                   L::Seite,      L::Anlegen,   L::Hauptmenue,     L::Drucken,
                                   L::Umschalten, L::Weiter,    L::Merken,         L::Vergessen,
                                   L::Namen,      L::Foto};
    static constexpr L seite2[] = {L::Eins,       L::Speichern, L::Loeschen,       L::Drucken,
                                   L::Umschalten, L::Seite,     L::Ueberschreiben, L::Anlegen,
                                   L::Hauptmenue, L::Weiter,    L::Merken,         L::Vergessen,
                                   L::Namen,      L::Foto};
    if (k < 1 || k > 14 || (seite == Karte::Seite2 && k == 13)) return false;
    rolle = (seite == Karte::Seite1 ? seite1 : seite2)[k - 1];
    return true;
}

std::string leistenText(Leistenknopf rolle, Karte seite, store::Database& db,
                        std::int16_t inMerkliste, const settings::Options& o,
                        RecordCardState& karte) {
    // The kind and set are those of the given page, so the same role can read differently on each
    // page.
    const store::Kartenart k = store::kartenArt(db, seite);
    switch (rolle) {
    case Leistenknopf::Eins:
        return regelA(db, k);
    case Leistenknopf::Speichern:
        return regelBC(k, "Speichern des aktuellen Datensatzes unter ", "gleich");
    case Leistenknopf::Ueberschreiben:
        return regelBC(k, "Überschreiben des aktuellen Datensatzes mit ", "geändert");
    case Leistenknopf::Loeschen:
        return "Aktuellen Datensatz zum Löschen vormerken ";
    case Leistenknopf::Seite:
        return "Zwischen den Textseiten hin- und herschalten ";
    case Leistenknopf::Anlegen:
        return "Aktuellen Text löschen, um neuen Datensatz anzulegen ";
    case Leistenknopf::Hauptmenue:
        return "Zurück zum Hauptmenü ";
    case Leistenknopf::Drucken:
        // The same button reads as a step back while SUCH_MODUS is 1, and as printing otherwise.
        return db.SUCH_MODUS == 1 ? "Zurück zum vorherigen Datensatz "
                                  : "Drucken des aktuellen Datensatzes ";
    case Leistenknopf::Umschalten:
        return regelE(db, k);
    case Leistenknopf::Weiter:
        return "Suche fortsetzen ";
    case Leistenknopf::Merken:
        return "Betätigen, falls irrtümlich VERGESSEN gewählt wurde ";
    // Building this text writes state as well: for a drug MERK_NAME_SETZEN sets db.NAMEN_SPRACHE,
    // and the card's MERK_NAME and, for kinds 1 to 3, its list word are set. Hovering thus leaves
    // them as the next note-list message uses them.
    case Leistenknopf::Vergessen: {
        MERK_NAME_SETZEN(db, o, karte);
        MERKLISTE_TITEL_SETZEN(db, karte);
        const std::string name = store::cp1252ToUtf8(karte.MERK_NAME);
        if (inMerkliste == 1) return name + " aus der" + karte.MERKLISTE_TITEL + "entfernen ";
        return name + " befindet sich nicht in der" + karte.MERKLISTE_TITEL;
    }
    case Leistenknopf::Namen:
        return k.tcmOption == 0
                   ? "Umschalten zwischen deutschen und lateinischen Einzelmittelbezeichnungen "
                   : "Umschalten zwischen deutschen und lateinischen Drogenbezeichnungen ";
    case Leistenknopf::Foto:
        // Each page has its own photo flag: FOTO_AN_FORM3 for page 1 and FOTO_AN_FORM4 for page 2.
        return regelH(k, seite == Karte::Seite1 ? karte.FOTO_AN_FORM3 : karte.FOTO_AN_FORM4);
    }
    // Reached only for a role value that no case names.
    return {};
}

// Buttons 1 to 10 of the disease card. Only button 1, which follows vonKartei, and button 9, which
// follows fotoAn, vary. Any other number gives an empty text.
std::string krankheitText(int k, std::int16_t vonKartei, std::int16_t fotoAn) {
    switch (k) {
    case 1:
        return vonKartei == 1 ? "Zurück zur Patientenkartei " : "Neue Krankheit auswählen ";
    case 2:
        return "Speichern des aktuellen Datensatzes unter gleicher Krankheitsbezeichnung ";
    case 3:
        return "Überschreiben des aktuellen Datensatzes mit geänderter Krankheitsbezeichnung ";
    case 4:
        return "Datensatz zum Löschen vormerken ";
    case 5:
        return "Suchtext in rechtes Feld eintragen oder mit der Maus im großen Textfeld "
               "markieren ";
    case 6:
        return "Aktuellen Text löschen, um neuen Datensatz anzulegen ";
    case 7:
        return "Zurück zum Hauptmenü ";
    case 8:
        return "Drucken des aktuellen Datensatzes ";
    case 9:
        return fotoAn == 1 ? "Ausblenden des Grafikbildes "
                           : "Anzeigen der Krankheit als Grafikbild ";
    case 10:
        return "Farbmarkierung aufheben und zum Textanfang zurückkehren ";
    default:
        return {};
    }
}

std::string pickerText(Pickersteuer steuer, const store::Database& db, std::int16_t hinweisHalten) {
    // The kind and name language of the picker's own list, whatever another step put in force.
    const bool eigene =
        db.namenlisteArt >= store::kDrogen && db.namenlisteArt <= store::kKrankheiten;
    const int dbArt = eigene ? db.namenlisteArt : db.DB_ART;
    const bool eins = (eigene ? db.namenlisteSprache : db.NAMEN_SPRACHE) == 1;
    switch (steuer) {
    case Pickersteuer::Command1:
        // While hinweisHalten is nonzero this control shows an empty text.
        return hinweisHalten == 0 ? "Gewählten Namen suchen und Datensatz anzeigen" : "";
    case Pickersteuer::Command2:
        return "Zurück";
    case Pickersteuer::List1:
        return "Namen per DblClick auswählen";
    case Pickersteuer::Text1:
        switch (dbArt) {
        case 1:
            return eins ? "Droge (dt, lat), Stammpflanze (lat) oder Synonym (dt) eingeben."
                        : "Droge (lat, dt), Stammpflanze (lat) oder Synonym (dt) eingeben.";
        case 2:
            return "Rezepturbezeichnung, Urheber oder Synonym (dt) eingeben.";
        case 3:
            return "Arzneimittelname, Hersteller oder Synonym (dt) eingeben.";
        case 4:
            return eins ? "Bezeichnung der Krankheit (dt, lat) oder Synonym (dt) eingeben."
                        : "Bezeichnung der Krankheit (lat, dt) oder Synonym (dt) eingeben.";
        default:
            return {};
        }
    // The text names the language the list switches to, while the set flags come from the
    // database's TCM_OPTION, DB_FAMILIE and NUT_OPTION, not the picker's list. Example: kind 1,
    // language 1, TCM_OPTION 1, DB_FAMILIE 0 and NUT_OPTION 1 give "Nutrimentsbezeichnungen in
    // Deutsch anzeigen".
    case Pickersteuer::Command3: {
        const bool tcm = db.TCM_OPTION == 1, seite1 = db.DB_FAMILIE == 1, nut = db.NUT_OPTION == 1;
        if (dbArt == 4)
            return eins ? "Krankheitsbezeichnungen in Deutsch anzeigen"
                        : "Krankheitsbezeichnungen in Latein anzeigen";
        if (dbArt != 1) return "Schaltfläche ist deaktiviert";
        if (eins) {
            if (!tcm)
                return seite1 ? "Einzelmittelnamen in Latein anzeigen"
                              : "Drogenbezeichnungen in Deutsch anzeigen";
            if (seite1) return "Drogenbezeichnungen in Chinesisch anzeigen";
            return nut ? "Nutrimentsbezeichnungen in Deutsch anzeigen"
                       : "Drogenbezeichnungen in Deutsch anzeigen";
        }
        if (!tcm)
            return seite1 ? "Einzelmittelnamen in Deutsch anzeigen"
                          : "Drogenbezeichnungen in Latein anzeigen";
        // Outside language 1 with TCM on, the nutriment wording applies only when DB_FAMILIE is
        // not 1.
        return nut && !seite1 ? "Nutrimentsbezeichnungen in Latein anzeigen"
                              : "Drogenbezeichnungen in Latein anzeigen";
    }
    case Pickersteuer::Command4: {
        // Enabled only for kind 1, or for kind 2 with NUT_OPTION 0. Every other kind reads as
        // deactivated.
        if (!(dbArt == 1 || (dbArt == 2 && db.NUT_OPTION == 0)))
            return "Schaltfläche ist deaktiviert";
        const bool seite1 = db.DB_FAMILIE == 1;
        if (db.TCM_OPTION == 0)
            return seite1 ? "Auf die PHYTO-Datenbanken umschalten"
                          : "Auf die HOM-Datenbanken umschalten";
        if (db.NUT_OPTION == 0)
            return seite1 ? "Auf die AYURVEDA-Datenbanken umschalten"
                          : "Auf die TCM-Datenbanken umschalten";
        // With TCM_OPTION and NUT_OPTION both 1, family 1 switches to NUTRIMENTE and the other
        // family to the TCM drug database.
        return seite1 ? "Auf die NUTRIMENTE-Datenbank umschalten"
                      : "Auf die TCM-Drogen-Datenbank umschalten";
    }
    }
    // Reached only for a control value that no case names.
    return {};
}

} // namespace velorin::cards
