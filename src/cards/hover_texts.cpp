#include "cards/hover_texts.hpp"

#include "store/database.hpp"

#include <array>

namespace velorin::cards {

namespace {

// The five sets as the hover texts tell them apart.
enum class Satz { Hom, Phyto, Tcm, Nutrimente, Ayurveda };

Satz satz(const HoverLage& l) {
    if (l.TCM_OPTION == 0) return l.DB_FAMILIE == 1 ? Satz::Hom : Satz::Phyto;
    if (l.DB_FAMILIE == 1) return Satz::Tcm;
    return l.NUT_OPTION != 0 ? Satz::Nutrimente : Satz::Ayurveda;
}

// Rule A: ten tests in order, the last that holds decides.
std::string neuwahlText(const HoverLage& l) {
    const Satz s = satz(l);
    const bool hom = s == Satz::Hom;
    const bool nut = s == Satz::Nutrimente;
    const char* e = hom   ? "Neues Einzelmittel auswählen "
                    : nut ? "Neues Nutriment auswählen "
                          : "Neue Droge auswählen ";
    const char* r =
        hom ? "Zurück zur Komplexmittelbearbeitung " : "Zurück zur Rezepturbearbeitung ";
    const char* vs = hom ? "Zurück zur Volltext-Suche und weiter zur Komplexmittelbearbeitung "
                         : "Zurück zur Volltext-Suche und weiter zur Rezepturbearbeitung ";
    const char* k = hom ? "Neues Komplexmittel auswählen " : "Neue Rezeptur auswählen ";
    const bool ohneListe = l.VON_LISTE == 0;
    const struct {
        bool gilt;
        const char* text;
    } tests[] = {
        {l.DB_ART == 1 && l.SUCH_MODUS == 0 && ohneListe, e},
        {l.DB_ART == 1 && l.VON_VOLLINFO == 1 && l.VORHER_DB == 2, r},
        {l.DB_ART == 1 && l.SUCH_MODUS == 1 && ohneListe, vs},
        {l.DB_ART == 2 && l.SUCH_MODUS == 0 && ohneListe, k},
        {l.DB_ART == 1 && l.VON_VOLLINFO == 1 && l.VORHER_DB == 3,
         "Zurück zur Arzneimittelbearbeitung "},
        {l.DB_ART == 2 && l.SUCH_MODUS == 1 && ohneListe, "Zurück zur Volltext-Suche "},
        {l.DB_ART == 3 && l.SUCH_MODUS == 0 && ohneListe, "Neues Arzneimittel auswählen "},
        {l.DB_ART == 3 && l.SUCH_MODUS == 1 && ohneListe, "Zurück zur Volltext-Suche "},
        {l.VON_KARTEI == 1, "Zurück zur Patientenkartei "},
        {l.VON_LISTE == 1, "Zurück zur Bearbeitung "},
    };
    std::string text;
    for (const auto& t : tests)
        if (t.gilt) text = t.text;
    return text;
}

// Rules B and C: the same cases with their own beginning and name words.
std::string speichernText(const HoverLage& l, bool ueberschreiben) {
    const std::string anfang = ueberschreiben
                                   ? "Überschreiben des aktuellen Datensatzes mit geänderte"
                                   : "Speichern des aktuellen Datensatzes unter gleiche";
    const auto name = [&] { return anfang + "m Namen "; };
    const auto bez = [&](const char* wort) { return anfang + "r " + wort + "bez "; };
    const Satz s = satz(l);
    switch (l.DB_ART) {
    case 1:
        if (s == Satz::Hom) return name();
        return bez(s == Satz::Nutrimente ? "Nutriment" : "Drogen");
    case 2:
        return bez(s == Satz::Hom ? "Komplex" : "Rezeptur");
    case 3:
        return name();
    default:
        return {};
    }
}

// Rule E: the first case that holds.
std::string satzRezeptText(const HoverLage& l) {
    if (l.DB_ART != 1) return "Drucken des PatientenRezeptes auf Formular ";
    if (l.VON_VOLLINFO != 0) return "Schaltfläche ist deaktiviert ";
    switch (satz(l)) {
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
    return l.NUT_OPTION == 0 ? "Auf die AYURVEDA-Datenbank umschalten "
                             : "Auf die Nutrimente-Datenbank umschalten ";
}

// Rule H: the page's photo first, then by kind and set.
std::string fotoText(const HoverLage& l) {
    if (l.FOTO == 1) return "Ausblenden des Grafikbildes ";
    switch (l.DB_ART) {
    case 1:
        switch (satz(l)) {
        case Satz::Phyto:
        case Satz::Hom:
            return "Anzeigen der Stammpflanze oder des Stoffes als Grafikbild ";
        case Satz::Tcm:
            return "Anzeigen der TCM-Droge als Grafikbild ";
        default:
            return "Anzeigen der Stammpflanze als Grafikbild ";
        }
    case 2:
        return "Anzeigen des Grafikbildes ";
    case 3:
        return "Anzeigen des Arzneimittels als Grafikbild ";
    default:
        return {};
    }
}

} // namespace

HoverLage HoverLage::aus(const store::Database& db) {
    HoverLage l;
    l.DB_ART = db.DB_ART;
    l.TCM_OPTION = db.TCM_OPTION;
    l.NUT_OPTION = db.NUT_OPTION;
    l.DB_FAMILIE = db.DB_FAMILIE;
    l.SUCH_MODUS = db.SUCH_MODUS;
    l.VON_LISTE = db.VON_LISTE;
    l.VON_KARTEI = db.VON_KARTEI;
    l.VON_VOLLINFO = db.VON_VOLLINFO;
    l.VORHER_DB = db.VORHER_DB;
    return l;
}

std::optional<BarKnopf> barRolle(int seite, int n) {
    using K = BarKnopf;
    // By button number, 1 to 14; page 2 has no names button.
    static constexpr std::array<K, 14> seite1 = {
        K::NeuwahlZurueck, K::Speichern,    K::Ueberschreiben, K::Loeschen,   K::Seitenwechsel,
        K::Anlegen,        K::Hauptmenue,   K::DruckenZurueck, K::SatzRezept, K::Weiter,
        K::Vergessen,      K::AusMerkliste, K::Namenswechsel,  K::Foto};
    static constexpr std::array<K, 14> seite2 = {K::NeuwahlZurueck, K::Speichern,  K::Loeschen,
                                                 K::DruckenZurueck, K::SatzRezept, K::Seitenwechsel,
                                                 K::Ueberschreiben, K::Anlegen,    K::Hauptmenue,
                                                 K::Weiter,         K::Vergessen,  K::AusMerkliste,
                                                 K::Namenswechsel,  K::Foto};
    if (n < 1 || n > 14 || (seite != 1 && n == 13)) return std::nullopt;
    return (seite == 1 ? seite1 : seite2)[n - 1];
}

std::string barText(BarKnopf knopf, const HoverLage& l, const std::string& MERK_NAME,
                    const std::string& MERKLISTE_TITEL) {
    switch (knopf) {
    case BarKnopf::NeuwahlZurueck:
        return neuwahlText(l);
    case BarKnopf::Speichern:
        return speichernText(l, false);
    case BarKnopf::Ueberschreiben:
        return speichernText(l, true);
    case BarKnopf::Loeschen:
        return "Aktuellen Datensatz zum Löschen vormerken ";
    case BarKnopf::Seitenwechsel:
        return "Zwischen den Textseiten hin- und herschalten ";
    case BarKnopf::Anlegen:
        return "Aktuellen Text löschen, um neuen Datensatz anzulegen ";
    case BarKnopf::Hauptmenue:
        return "Zurück zum Hauptmenü ";
    case BarKnopf::DruckenZurueck:
        return l.SUCH_MODUS == 1 ? "Zurück zum vorherigen Datensatz "
                                 : "Drucken des aktuellen Datensatzes ";
    case BarKnopf::SatzRezept:
        return satzRezeptText(l);
    case BarKnopf::Weiter:
        return "Suche fortsetzen ";
    case BarKnopf::Vergessen:
        return "Betätigen, falls irrtümlich VERGESSEN gewählt wurde ";
    case BarKnopf::AusMerkliste:
        return l.IN_MERKLISTE == 1 ? MERK_NAME + " aus der" + MERKLISTE_TITEL + "entfernen "
                                   : MERK_NAME + " befindet sich nicht in der" + MERKLISTE_TITEL;
    case BarKnopf::Namenswechsel:
        return l.TCM_OPTION == 0
                   ? "Umschalten zwischen deutschen und lateinischen Einzelmittelbezeichnungen "
                   : "Umschalten zwischen deutschen und lateinischen Drogenbezeichnungen ";
    case BarKnopf::Foto:
        return fotoText(l);
    }
    return {};
}

std::string krankheitText(int n, std::int16_t VON_KARTEI, std::int16_t FOTO_AN_FORM18) {
    switch (n) {
    case 1:
        return VON_KARTEI == 1 ? "Zurück zur Patientenkartei " : "Neue Krankheit auswählen ";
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
        return FOTO_AN_FORM18 == 1 ? "Ausblenden des Grafikbildes "
                                   : "Anzeigen der Krankheit als Grafikbild ";
    case 10:
        return "Farbmarkierung aufheben und zum Textanfang zurückehren ";
    default:
        return {};
    }
}

SuchfeldSchritt krankheitSuchfeld(int n) {
    if (n == 5) return SuchfeldSchritt::VorherZeigen;
    if (n == 4 || n == 8) return SuchfeldSchritt::NachherVerbergen;
    return SuchfeldSchritt::Keiner;
}

std::string pickerText(PickerSteuer steuer, const store::Database& db,
                       std::int16_t HINWEIS_HALTEN) {
    const std::int16_t art = db.DB_ART;
    const bool deutsch = db.NAMEN_SPRACHE == 1;
    const bool hom = db.DB_FAMILIE == 1;
    const bool nut = db.NUT_OPTION == 1;
    switch (steuer) {
    case PickerSteuer::Command1:
        return HINWEIS_HALTEN == 0 ? "Gewählten Namen suchen und Datensatz anzeigen" : "";
    case PickerSteuer::Command2:
        return "Zurück";
    case PickerSteuer::List1:
        return "Namen per DblClick auswählen";
    case PickerSteuer::Text1:
        switch (art) {
        case 1:
            return deutsch ? "Droge (dt, lat), Stammpflanze (lat) oder Synonym (dt) eingeben."
                           : "Droge (lat, dt), Stammpflanze (lat) oder Synonym (dt) eingeben.";
        case 2:
            return "Rezepturbezeichnung, Urheber oder Synonym (dt) eingeben.";
        case 3:
            return "Arzneimittelname, Hersteller oder Synonym (dt) eingeben.";
        case 4:
            return deutsch ? "Bezeichnung der Krankheit (dt, lat) oder Synonym (dt) eingeben."
                           : "Bezeichnung der Krankheit (lat, dt) oder Synonym (dt) eingeben.";
        default:
            return {};
        }
    case PickerSteuer::Command3:
        if (art == 4)
            return deutsch ? "Krankheitsbezeichnungen in Deutsch anzeigen"
                           : "Krankheitsbezeichnungen in Latein anzeigen";
        if (art != 1) return "Schaltfläche ist deaktiviert";
        if (deutsch) {
            if (db.TCM_OPTION == 0)
                return hom ? "Einzelmittelnamen in Latein anzeigen"
                           : "Drogenbezeichnungen in Deutsch anzeigen";
            if (db.TCM_OPTION == 1) {
                if (hom) return "Drogenbezeichnungen in Chinesisch anzeigen";
                return nut ? "Nutrimentsbezeichnungen in Deutsch anzeigen"
                           : "Drogenbezeichnungen in Deutsch anzeigen";
            }
            return {};
        }
        if (db.TCM_OPTION == 0)
            return hom ? "Einzelmittelnamen in Deutsch anzeigen"
                       : "Drogenbezeichnungen in Latein anzeigen";
        if (db.TCM_OPTION == 1)
            return nut && !hom ? "Nutrimentsbezeichnungen in Latein anzeigen"
                               : "Drogenbezeichnungen in Latein anzeigen";
        return {};
    case PickerSteuer::Command4:
        if (!(art == 1 || (art == 2 && db.NUT_OPTION == 0))) return "Schaltfläche ist deaktiviert";
        if (db.TCM_OPTION == 0)
            return hom ? "Auf die PHYTO-Datenbanken umschalten"
                       : "Auf die HOM-Datenbanken umschalten";
        if (db.TCM_OPTION == 1 && db.NUT_OPTION == 0)
            return hom ? "Auf die AYURVEDA-Datenbanken umschalten"
                       : "Auf die TCM-Datenbanken umschalten";
        if (db.TCM_OPTION == 1 && nut)
            return hom ? "Auf die NUTRIMENTE-Datenbank umschalten"
                       : "Auf die TCM-Drogen-Datenbank umschalten";
        return {};
    }
    return {};
}

} // namespace velorin::cards
