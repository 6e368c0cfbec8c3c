// The hover texts by card state: rules A to H of the record card's bars, the disease card's
// buttons and the picker's status line.
#include "cards/hover_texts.hpp"
#include "store/database.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace velorin;
using cards::BarKnopf;
using cards::HoverLage;

namespace {

// The sets by TCM_OPTION, NUT_OPTION, DB_FAMILIE.
HoverLage phyto() {
    return {.TCM_OPTION = 0, .NUT_OPTION = 0, .DB_FAMILIE = 0};
}
HoverLage hom() {
    return {.TCM_OPTION = 0, .NUT_OPTION = 0, .DB_FAMILIE = 1};
}
HoverLage ayurveda() {
    return {.TCM_OPTION = 1, .NUT_OPTION = 0, .DB_FAMILIE = 0};
}
HoverLage tcm(std::int16_t nut = 0) {
    return {.TCM_OPTION = 1, .NUT_OPTION = nut, .DB_FAMILIE = 1};
}
HoverLage nutrimente() {
    return {.TCM_OPTION = 1, .NUT_OPTION = 1, .DB_FAMILIE = 0};
}

HoverLage mit(HoverLage l, std::int16_t art, std::int16_t suchModus = 0) {
    l.DB_ART = art;
    l.SUCH_MODUS = suchModus;
    return l;
}

} // namespace

// Rule A: the last test that holds wins; the list beats the patient card, which beats all else.
TEST(HoverTexte, NewChoiceOrBack) {
    auto lookup = [](HoverLage l, std::int16_t vorher) {
        l = mit(l, 1);
        l.VON_VOLLINFO = 1;
        l.VORHER_DB = vorher;
        return l;
    };
    auto kartei = [](HoverLage l) {
        l.VON_KARTEI = 1;
        return l;
    };
    auto liste = [](HoverLage l) {
        l.VON_LISTE = 1;
        return l;
    };
    const struct {
        HoverLage lage;
        const char* text;
    } faelle[] = {
        {mit(phyto(), 1), "Neue Droge auswählen "},
        {mit(hom(), 1), "Neues Einzelmittel auswählen "},
        {mit(nutrimente(), 1), "Neues Nutriment auswählen "},
        {mit(tcm(), 1), "Neue Droge auswählen "},
        {lookup(phyto(), 2), "Zurück zur Rezepturbearbeitung "},
        {lookup(hom(), 2), "Zurück zur Komplexmittelbearbeitung "},
        {lookup(hom(), 3), "Zurück zur Arzneimittelbearbeitung "},
        {lookup(phyto(), 1), "Neue Droge auswählen "},
        {mit(phyto(), 1, 1), "Zurück zur Volltext-Suche und weiter zur Rezepturbearbeitung "},
        {mit(hom(), 1, 1), "Zurück zur Volltext-Suche und weiter zur Komplexmittelbearbeitung "},
        {mit(hom(), 2), "Neues Komplexmittel auswählen "},
        {mit(ayurveda(), 2), "Neue Rezeptur auswählen "},
        {mit(phyto(), 2, 1), "Zurück zur Volltext-Suche "},
        {mit(phyto(), 3), "Neues Arzneimittel auswählen "},
        {mit(phyto(), 3, 1), "Zurück zur Volltext-Suche "},
        {kartei(mit(phyto(), 2)), "Zurück zur Patientenkartei "},
        {kartei(lookup(phyto(), 2)), "Zurück zur Patientenkartei "},
        {liste(mit(hom(), 1, 1)), "Zurück zur Bearbeitung "},
        {liste(kartei(lookup(phyto(), 3))), "Zurück zur Bearbeitung "},
        {mit(phyto(), 0), ""},
        {kartei(mit(phyto(), 0)), "Zurück zur Patientenkartei "},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(barText(BarKnopf::NeuwahlZurueck, f.lage), f.text) << f.text;
}

// Rules B and C by kind and set; kinds outside 1 to 3 pass an empty text.
TEST(HoverTexte, SaveAndOverwrite) {
    const struct {
        HoverLage lage;
        const char *speichern, *ueberschreiben;
    } faelle[] = {
        {mit(hom(), 1), "Speichern des aktuellen Datensatzes unter gleichem Namen ",
         "Überschreiben des aktuellen Datensatzes mit geändertem Namen "},
        {mit(nutrimente(), 1), "Speichern des aktuellen Datensatzes unter gleicher Nutrimentbez ",
         "Überschreiben des aktuellen Datensatzes mit geänderter Nutrimentbez "},
        {mit(tcm(), 1), "Speichern des aktuellen Datensatzes unter gleicher Drogenbez ",
         "Überschreiben des aktuellen Datensatzes mit geänderter Drogenbez "},
        {mit(hom(), 2), "Speichern des aktuellen Datensatzes unter gleicher Komplexbez ",
         "Überschreiben des aktuellen Datensatzes mit geänderter Komplexbez "},
        {mit(nutrimente(), 2), "Speichern des aktuellen Datensatzes unter gleicher Rezepturbez ",
         "Überschreiben des aktuellen Datensatzes mit geänderter Rezepturbez "},
        {mit(phyto(), 3), "Speichern des aktuellen Datensatzes unter gleichem Namen ",
         "Überschreiben des aktuellen Datensatzes mit geändertem Namen "},
        {mit(phyto(), 4), "", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(barText(BarKnopf::Speichern, f.lage), f.speichern);
        EXPECT_EQ(barText(BarKnopf::Ueberschreiben, f.lage), f.ueberschreiben);
    }
}

// Rules D, E and G.
TEST(HoverTexte, PrintSetSwitchAndNames) {
    EXPECT_EQ(barText(BarKnopf::DruckenZurueck, mit(phyto(), 1, 1)),
              "Zurück zum vorherigen Datensatz ");
    EXPECT_EQ(barText(BarKnopf::DruckenZurueck, mit(phyto(), 1)),
              "Drucken des aktuellen Datensatzes ");

    HoverLage vollinfo = mit(hom(), 1);
    vollinfo.VON_VOLLINFO = 1;
    HoverLage rezeptImLookup = mit(phyto(), 2);
    rezeptImLookup.VON_VOLLINFO = 1;
    const struct {
        HoverLage lage;
        const char* text;
    } faelle[] = {
        {mit(phyto(), 2), "Drucken des PatientenRezeptes auf Formular "},
        {rezeptImLookup, "Drucken des PatientenRezeptes auf Formular "},
        {mit(phyto(), 4), "Drucken des PatientenRezeptes auf Formular "},
        {vollinfo, "Schaltfläche ist deaktiviert "},
        {mit(phyto(), 1), "Auf die HOM-Datenbank umschalten "},
        {mit(hom(), 1), "Auf die PHYTO-Datenbank umschalten "},
        {mit(ayurveda(), 1), "Auf die TCM-Datenbank umschalten "},
        {mit(tcm(), 1), "Auf die AYURVEDA-Datenbank umschalten "},
        {mit(nutrimente(), 1), "Auf die Drogen-Datenbank umschalten "},
        {mit(tcm(1), 1), "Auf die Nutrimente-Datenbank umschalten "},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(barText(BarKnopf::SatzRezept, f.lage), f.text) << f.text;

    EXPECT_EQ(barText(BarKnopf::Namenswechsel, mit(hom(), 2)),
              "Umschalten zwischen deutschen und lateinischen Einzelmittelbezeichnungen ");
    EXPECT_EQ(barText(BarKnopf::Namenswechsel, mit(tcm(), 2)),
              "Umschalten zwischen deutschen und lateinischen Drogenbezeichnungen ");
}

// Rule F from the name and list word the caller set; rule H by the page's photo, kind and set.
TEST(HoverTexte, NoteListAndPhoto) {
    HoverLage l = mit(phyto(), 1);
    l.IN_MERKLISTE = 1;
    EXPECT_EQ(barText(BarKnopf::AusMerkliste, l, "Arnika", " Merkliste "),
              "Arnika aus der Merkliste entfernen ");
    l.IN_MERKLISTE = 0;
    EXPECT_EQ(barText(BarKnopf::AusMerkliste, l, "Arnika", " Merkliste "),
              "Arnika befindet sich nicht in der Merkliste ");
    EXPECT_EQ(barText(BarKnopf::AusMerkliste, l, "", " Merkliste "),
              " befindet sich nicht in der Merkliste ");

    const struct {
        HoverLage lage;
        const char* text;
    } faelle[] = {
        {mit(phyto(), 1), "Anzeigen der Stammpflanze oder des Stoffes als Grafikbild "},
        {mit(hom(), 1), "Anzeigen der Stammpflanze oder des Stoffes als Grafikbild "},
        {mit(tcm(), 1), "Anzeigen der TCM-Droge als Grafikbild "},
        {mit(ayurveda(), 1), "Anzeigen der Stammpflanze als Grafikbild "},
        {mit(nutrimente(), 1), "Anzeigen der Stammpflanze als Grafikbild "},
        {mit(hom(), 2), "Anzeigen des Grafikbildes "},
        {mit(phyto(), 3), "Anzeigen des Arzneimittels als Grafikbild "},
        {mit(phyto(), 4), ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(barText(BarKnopf::Foto, f.lage), f.text);
        HoverLage gezeigt = f.lage;
        gezeigt.FOTO = 1;
        EXPECT_EQ(barText(BarKnopf::Foto, gezeigt), "Ausblenden des Grafikbildes ");
    }
}

// The two pages number their buttons differently; page 2 has no names button.
TEST(HoverTexte, ButtonsOfBothPages) {
    const struct {
        int seite1, seite2;
        BarKnopf rolle;
    } faelle[] = {{1, 1, BarKnopf::NeuwahlZurueck}, {3, 7, BarKnopf::Ueberschreiben},
                  {4, 3, BarKnopf::Loeschen},       {5, 6, BarKnopf::Seitenwechsel},
                  {6, 8, BarKnopf::Anlegen},        {7, 9, BarKnopf::Hauptmenue},
                  {8, 4, BarKnopf::DruckenZurueck}, {9, 5, BarKnopf::SatzRezept},
                  {12, 12, BarKnopf::AusMerkliste}, {14, 14, BarKnopf::Foto}};
    for (const auto& f : faelle) {
        EXPECT_EQ(cards::barRolle(1, f.seite1), f.rolle);
        EXPECT_EQ(cards::barRolle(2, f.seite2), f.rolle);
    }
    EXPECT_EQ(cards::barRolle(1, 13), BarKnopf::Namenswechsel);
    EXPECT_FALSE(cards::barRolle(2, 13));
    EXPECT_FALSE(cards::barRolle(1, 15));
    EXPECT_EQ(barText(BarKnopf::Hauptmenue, {}), "Zurück zum Hauptmenü ");
    EXPECT_EQ(barText(BarKnopf::Vergessen, {}),
              "Betätigen, falls irrtümlich VERGESSEN gewählt wurde ");
}

TEST(HoverTexte, DiseaseCard) {
    EXPECT_EQ(cards::krankheitText(1, 0, 0), "Neue Krankheit auswählen ");
    EXPECT_EQ(cards::krankheitText(1, 1, 0), "Zurück zur Patientenkartei ");
    EXPECT_EQ(cards::krankheitText(9, 0, 1), "Ausblenden des Grafikbildes ");
    EXPECT_EQ(cards::krankheitText(9, 0, 0), "Anzeigen der Krankheit als Grafikbild ");
    EXPECT_EQ(cards::krankheitText(10, 0, 0),
              "Farbmarkierung aufheben und zum Textanfang zurückehren ");
    using S = cards::SuchfeldSchritt;
    for (int n = 1; n <= 10; ++n) {
        EXPECT_FALSE(cards::krankheitText(n, 0, 0).empty());
        EXPECT_EQ(cards::krankheitSuchfeld(n), n == 5             ? S::VorherZeigen
                                               : n == 4 || n == 8 ? S::NachherVerbergen
                                                                  : S::Keiner);
    }
}

TEST(HoverTexte, PickerStatusLine) {
    using P = cards::PickerSteuer;
    auto db = [](std::int16_t art, std::int16_t tcm, std::int16_t nut, std::int16_t fam,
                 std::int16_t sprache) {
        store::Database d;
        d.DB_ART = art;
        d.TCM_OPTION = tcm;
        d.NUT_OPTION = nut;
        d.DB_FAMILIE = fam;
        d.NAMEN_SPRACHE = sprache;
        return d;
    };
    EXPECT_EQ(pickerText(P::Command1, db(1, 0, 0, 0, 0), 0),
              "Gewählten Namen suchen und Datensatz anzeigen");
    EXPECT_EQ(pickerText(P::Command1, db(1, 0, 0, 0, 0), 1), "");
    EXPECT_EQ(pickerText(P::Command2, db(1, 0, 0, 0, 0), 1), "Zurück");
    EXPECT_EQ(pickerText(P::List1, db(1, 0, 0, 0, 0), 0), "Namen per DblClick auswählen");

    const struct {
        store::Database d;
        const char *text1, *command3, *command4;
    } faelle[] = {
        {db(1, 0, 0, 0, 1), "Droge (dt, lat), Stammpflanze (lat) oder Synonym (dt) eingeben.",
         "Drogenbezeichnungen in Deutsch anzeigen", "Auf die HOM-Datenbanken umschalten"},
        {db(1, 0, 0, 1, 1), "Droge (dt, lat), Stammpflanze (lat) oder Synonym (dt) eingeben.",
         "Einzelmittelnamen in Latein anzeigen", "Auf die PHYTO-Datenbanken umschalten"},
        {db(1, 0, 0, 1, 0), "Droge (lat, dt), Stammpflanze (lat) oder Synonym (dt) eingeben.",
         "Einzelmittelnamen in Deutsch anzeigen", "Auf die PHYTO-Datenbanken umschalten"},
        {db(1, 0, 0, 0, 0), "Droge (lat, dt), Stammpflanze (lat) oder Synonym (dt) eingeben.",
         "Drogenbezeichnungen in Latein anzeigen", "Auf die HOM-Datenbanken umschalten"},
        {db(1, 1, 0, 1, 1), "Droge (dt, lat), Stammpflanze (lat) oder Synonym (dt) eingeben.",
         "Drogenbezeichnungen in Chinesisch anzeigen", "Auf die AYURVEDA-Datenbanken umschalten"},
        {db(1, 1, 1, 0, 1), "Droge (dt, lat), Stammpflanze (lat) oder Synonym (dt) eingeben.",
         "Nutrimentsbezeichnungen in Deutsch anzeigen", "Auf die TCM-Drogen-Datenbank umschalten"},
        {db(1, 1, 0, 0, 1), "Droge (dt, lat), Stammpflanze (lat) oder Synonym (dt) eingeben.",
         "Drogenbezeichnungen in Deutsch anzeigen", "Auf die TCM-Datenbanken umschalten"},
        {db(1, 1, 1, 0, 0), "Droge (lat, dt), Stammpflanze (lat) oder Synonym (dt) eingeben.",
         "Nutrimentsbezeichnungen in Latein anzeigen", "Auf die TCM-Drogen-Datenbank umschalten"},
        {db(1, 1, 1, 1, 0), "Droge (lat, dt), Stammpflanze (lat) oder Synonym (dt) eingeben.",
         "Drogenbezeichnungen in Latein anzeigen", "Auf die NUTRIMENTE-Datenbank umschalten"},
        {db(2, 0, 0, 1, 0), "Rezepturbezeichnung, Urheber oder Synonym (dt) eingeben.",
         "Schaltfläche ist deaktiviert", "Auf die PHYTO-Datenbanken umschalten"},
        {db(2, 1, 1, 0, 0), "Rezepturbezeichnung, Urheber oder Synonym (dt) eingeben.",
         "Schaltfläche ist deaktiviert", "Schaltfläche ist deaktiviert"},
        {db(3, 0, 0, 0, 0), "Arzneimittelname, Hersteller oder Synonym (dt) eingeben.",
         "Schaltfläche ist deaktiviert", "Schaltfläche ist deaktiviert"},
        {db(4, 0, 0, 0, 1), "Bezeichnung der Krankheit (dt, lat) oder Synonym (dt) eingeben.",
         "Krankheitsbezeichnungen in Deutsch anzeigen", "Schaltfläche ist deaktiviert"},
        {db(4, 0, 0, 0, 0), "Bezeichnung der Krankheit (lat, dt) oder Synonym (dt) eingeben.",
         "Krankheitsbezeichnungen in Latein anzeigen", "Schaltfläche ist deaktiviert"},
        {db(5, 0, 0, 0, 0), "", "Schaltfläche ist deaktiviert", "Schaltfläche ist deaktiviert"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(pickerText(P::Text1, f.d, 0), f.text1) << f.text1;
        EXPECT_EQ(pickerText(P::Command3, f.d, 0), f.command3) << f.command3;
        EXPECT_EQ(pickerText(P::Command4, f.d, 0), f.command4) << f.command4;
    }
}
