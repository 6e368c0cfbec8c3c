// The hover texts of the record card's bars (rules A to H), of the disease card and of the
// picker's status line, as tables over the card state.
#include "cards/hover_texts.hpp"
#include "settings/settings.hpp"
#include "store/database.hpp"

#include <gtest/gtest.h>

using namespace velorin;
using cards::Leistenknopf;
using store::Karte;

namespace {

// Test state for the bar texts: a database holding kind and set, the options, the card state and
// the in-list flag. text() hands all four to cards::leistenText, so a case only sets the fields it
// cares about and leaves the rest at their defaults.
struct Zustand {
    store::Database db;
    settings::Options o;
    cards::RecordCardState karte;
    // Passed to leistenText as the note-list flag. Rule F switches it between 1 and 0 to pick "aus
    // der Merkliste entfernen" or "befindet sich nicht in der Merkliste".
    std::int16_t inMerkliste = 0;

    // Only kind, TCM option, NUT option and family are written here. Flags such as SUCH_MODUS or
    // VON_KARTEI keep the Database defaults until a case sets them.
    Zustand(std::int16_t dbArt, std::int16_t tcm, std::int16_t nut, std::int16_t familie) {
        db.DB_ART = dbArt;
        db.TCM_OPTION = tcm;
        db.NUT_OPTION = nut;
        db.DB_FAMILIE = familie;
    }
    // The page defaults to Seite1. Most tables call both pages and expect the same text; the photo
    // button is the case where Seite2 differs.
    std::string text(Leistenknopf rolle, Karte seite = Karte::Seite1) {
        return cards::leistenText(rolle, seite, db, inMerkliste, o, karte);
    }
};

// The sets as the set test names them: tcm, nut, familie.
struct Satz {
    // Written to TCM_OPTION, NUT_OPTION and DB_FAMILIE, in that order, by the Zustand constructor.
    std::int16_t tcm, nut, familie;
};
// The six sets used below. A set with NUT_OPTION on and TCM_OPTION off never occurs among them.
constexpr Satz kPhyto{0, 0, 0}, kHom{0, 0, 1}, kAyur{1, 0, 0}, kTcm{1, 0, 1}, kNut{1, 1, 0},
    kTcmNut{1, 1, 1};

// Returned by value. A fresh Zustand per case keeps one case's flags out of the next.
Zustand zustand(std::int16_t dbArt, Satz s) {
    return Zustand(dbArt, s.tcm, s.nut, s.familie);
}

} // namespace

// Later tests override earlier ones. Kartei alone gives "Zurück zur Patientenkartei", but list and
// kartei together give "Zurück zur Bearbeitung". So does the row with all five flags set, where
// the list test is the last one that holds.
TEST(Leistentexte, RuleAKeepsTheLastTestThatHolds) {
    struct Fall {
        std::int16_t dbArt;
        Satz satz;
        // Mapped, in order, to SUCH_MODUS, VON_LISTE, VON_VOLLINFO, the kind of the way back, and
        // VON_KARTEI.
        std::int16_t such, liste, voll, vorher, kartei;
        const char* text;
    };
    // With the full-info flag, the previous kind picks the text: kind 2 gives
    // "Rezepturbearbeitung" and kind 3 gives "Arzneimittelbearbeitung". Previous kind 1 falls back
    // to "Neue Droge auswählen". Kind 4 has no text at all.
    const Fall faelle[] = {
        {1, kPhyto, 0, 0, 0, 0, 0, "Neue Droge auswählen "},
        {1, kHom, 0, 0, 0, 0, 0, "Neues Einzelmittel auswählen "},
        {1, kNut, 0, 0, 0, 0, 0, "Neues Nutriment auswählen "},
        {1, kPhyto, 0, 0, 1, 2, 0, "Zurück zur Rezepturbearbeitung "}, // looked up from kind 2
        {1, kHom, 0, 0, 1, 2, 0, "Zurück zur Komplexmittelbearbeitung "},
        {1, kPhyto, 0, 0, 1, 3, 0, "Zurück zur Arzneimittelbearbeitung "}, // from kind 3
        {1, kPhyto, 0, 0, 1, 1, 0, "Neue Droge auswählen "},               // a drug from a drug
        {1, kTcm, 1, 0, 0, 0, 0, "Zurück zur Volltext-Suche und weiter zur Rezepturbearbeitung "},
        {1, kHom, 1, 0, 0, 0, 0,
         "Zurück zur Volltext-Suche und weiter zur Komplexmittelbearbeitung "},
        {2, kHom, 0, 0, 0, 0, 0, "Neues Komplexmittel auswählen "},
        {2, kAyur, 0, 0, 0, 0, 0, "Neue Rezeptur auswählen "},
        {2, kPhyto, 1, 0, 0, 0, 0, "Zurück zur Volltext-Suche "},
        {3, kPhyto, 0, 0, 0, 0, 0, "Neues Arzneimittel auswählen "},
        {3, kPhyto, 1, 0, 0, 0, 0, "Zurück zur Volltext-Suche "},
        {2, kPhyto, 0, 0, 0, 0, 1, "Zurück zur Patientenkartei "},
        {2, kPhyto, 0, 1, 0, 0, 1, "Zurück zur Bearbeitung "}, // list and card index both set
        {1, kPhyto, 1, 1, 1, 2, 1, "Zurück zur Bearbeitung "},
        {4, kPhyto, 0, 0, 0, 0, 0, ""},
    };
    for (const Fall& f : faelle) {
        Zustand z = zustand(f.dbArt, f.satz);
        z.db.SUCH_MODUS = f.such;
        z.db.VON_LISTE = f.liste;
        z.db.VON_VOLLINFO = f.voll;
        // Only the way back's kind is filled in; its other fields keep their defaults. setzeVorher
        // stores it in the database.
        store::Database::Rueckweg rueckweg;
        rueckweg.dbArt = f.vorher;
        z.db.setzeVorher(rueckweg);
        z.db.VON_KARTEI = f.kartei;
        // The streamed text names the failing row. The same text must come from both pages.
        EXPECT_EQ(z.text(Leistenknopf::Eins), f.text) << f.text;
        EXPECT_EQ(z.text(Leistenknopf::Eins, Karte::Seite2), f.text);
    }
}

// The save and overwrite suffixes go by kind and set. kNut gives "Nutrimentbez", but kTcmNut, with
// the family bit also set, falls back to "Drogenbez". Kind 3 uses "Namen" like homeopathic
// singles.
TEST(Leistentexte, RulesBAndCByKindAndSet) {
    struct Fall {
        std::int16_t dbArt;
        Satz satz;
        const char *speichern, *ueberschreiben;
    };
    const Fall faelle[] = {
        {1, kHom, "unter gleichem Namen ", "mit geändertem Namen "},
        {1, kNut, "unter gleicher Nutrimentbez ", "mit geänderter Nutrimentbez "},
        {1, kPhyto, "unter gleicher Drogenbez ", "mit geänderter Drogenbez "},
        {1, kTcmNut, "unter gleicher Drogenbez ", "mit geänderter Drogenbez "},
        {2, kHom, "unter gleicher Komplexbez ", "mit geänderter Komplexbez "},
        {2, kAyur, "unter gleicher Rezepturbez ", "mit geänderter Rezepturbez "},
        {3, kTcm, "unter gleichem Namen ", "mit geändertem Namen "},
    };
    for (const Fall& f : faelle) {
        Zustand z = zustand(f.dbArt, f.satz);
        EXPECT_EQ(z.text(Leistenknopf::Speichern),
                  std::string("Speichern des aktuellen Datensatzes ") + f.speichern);
        EXPECT_EQ(z.text(Leistenknopf::Ueberschreiben),
                  std::string("Überschreiben des aktuellen Datensatzes ") + f.ueberschreiben);
    }
    // Kind 4 has no save text, so the result is empty rather than a bare prefix.
    EXPECT_EQ(zustand(4, kPhyto).text(Leistenknopf::Speichern), "");
}

// Drucken on Seite1 is checked before search mode is set. With SUCH_MODUS 1, Seite2's print button
// becomes the step back to the previous record.
TEST(Leistentexte, RulesDEAndGAndTheFixedTexts) {
    Zustand z = zustand(1, kPhyto);
    EXPECT_EQ(z.text(Leistenknopf::Drucken), "Drucken des aktuellen Datensatzes ");
    z.db.SUCH_MODUS = 1;
    EXPECT_EQ(z.text(Leistenknopf::Drucken, Karte::Seite2), "Zurück zum vorherigen Datensatz ");

    struct Fall {
        std::int16_t dbArt;
        Satz satz;
        std::int16_t voll;
        const char* text;
    };
    // Kinds 2 and 3 print the patient recipe whatever VON_VOLLINFO is. Kind 1 with kHom and the
    // full-info flag is disabled. Otherwise each set names the one it switches to, for example
    // kAyur gives TCM and kTcm gives AYURVEDA.
    const Fall faelle[] = {
        {2, kPhyto, 1, "Drucken des PatientenRezeptes auf Formular "},
        {3, kTcm, 0, "Drucken des PatientenRezeptes auf Formular "},
        {1, kHom, 1, "Schaltfläche ist deaktiviert "},
        {1, kPhyto, 0, "Auf die HOM-Datenbank umschalten "},
        {1, kHom, 0, "Auf die PHYTO-Datenbank umschalten "},
        {1, kAyur, 0, "Auf die TCM-Datenbank umschalten "},
        {1, kTcm, 0, "Auf die AYURVEDA-Datenbank umschalten "},
        {1, kNut, 0, "Auf die Drogen-Datenbank umschalten "},
        {1, kTcmNut, 0, "Auf die Nutrimente-Datenbank umschalten "},
    };
    for (const Fall& f : faelle) {
        Zustand e = zustand(f.dbArt, f.satz);
        e.db.VON_VOLLINFO = f.voll;
        EXPECT_EQ(e.text(Leistenknopf::Umschalten), f.text);
    }
    // For kind 2 the name wording follows the set: kPhyto yields single remedies, kAyur yields
    // drugs.
    EXPECT_EQ(zustand(2, kPhyto).text(Leistenknopf::Namen),
              "Umschalten zwischen deutschen und lateinischen Einzelmittelbezeichnungen ");
    EXPECT_EQ(zustand(2, kAyur).text(Leistenknopf::Namen),
              "Umschalten zwischen deutschen und lateinischen Drogenbezeichnungen ");
    // These four texts depend on nothing in the state; they are checked once on the kind 1 kPhyto
    // state.
    EXPECT_EQ(z.text(Leistenknopf::Hauptmenue), "Zurück zum Hauptmenü ");
    EXPECT_EQ(z.text(Leistenknopf::Weiter), "Suche fortsetzen ");
    EXPECT_EQ(z.text(Leistenknopf::Merken), "Betätigen, falls irrtümlich VERGESSEN gewählt wurde ");
    EXPECT_EQ(z.text(Leistenknopf::Seite), "Zwischen den Textseiten hin- und herschalten ");
}

// The bar texts go by the kind and set of the record card's own record, whatever kind and set
// another step left in force (a look-up from the patient card, the setup dialog's mask option
// setting DB_ART 0, a job).
TEST(Leistentexte, ByTheKindAndSetOfTheCardsOwnRecord) {
    using L = Leistenknopf;
    // Each row says which text a role must show once the card's own record is bound with that kind
    // and set.
    struct Fall {
        std::int16_t dbArt;
        Satz satz;
        Leistenknopf rolle;
        const char* text;
    };
    const Fall faelle[] = {
        {1, kPhyto, L::Eins, "Neue Droge auswählen "},
        {3, kPhyto, L::Eins, "Neues Arzneimittel auswählen "},
        {2, kHom, L::Eins, "Neues Komplexmittel auswählen "},
        {1, kPhyto, L::Umschalten, "Auf die HOM-Datenbank umschalten "},
        {1, kTcm, L::Umschalten, "Auf die AYURVEDA-Datenbank umschalten "},
        {1, kTcmNut, L::Umschalten, "Auf die Nutrimente-Datenbank umschalten "},
        {2, kHom, L::Umschalten, "Drucken des PatientenRezeptes auf Formular "},
        {3, kTcm, L::Umschalten, "Drucken des PatientenRezeptes auf Formular "},
        {2, kHom, L::Speichern, "Speichern des aktuellen Datensatzes unter gleicher Komplexbez "},
        {1, kNut, L::Ueberschreiben,
         "Überschreiben des aktuellen Datensatzes mit geänderter Nutrimentbez "},
        {1, kTcm, L::Foto, "Anzeigen der TCM-Droge als Grafikbild "},
        {3, kAyur, L::Foto, "Anzeigen des Arzneimittels als Grafikbild "},
        {2, kHom, L::Namen,
         "Umschalten zwischen deutschen und lateinischen Einzelmittelbezeichnungen "},
        {1, kAyur, L::Namen, "Umschalten zwischen deutschen und lateinischen Drogenbezeichnungen "},
    };
    // Six other kind and set pairs put in force on the database, including kind 0 and kind 4,
    // which on their own give different or empty texts. Every row is checked under each one: 14
    // rows times 6 pairs, on both pages.
    const std::pair<std::int16_t, Satz> inKraft[] = {{0, kPhyto},  {4, kAyur}, {1, kHom},
                                                     {2, kTcmNut}, {3, kNut},  {1, kTcm}};
    for (const Fall& f : faelle) {
        for (const auto& [dbArt, satz] : inKraft) {
            SCOPED_TRACE(testing::Message() << f.text << " with kind " << dbArt << " in force");
            Zustand z = zustand(dbArt, satz);
            store::CardRecord& karte = z.db.datensatzkarte;
            // Takes the card's current binding and changes only kind, set and data file before
            // binding it back. Fields the test does not name keep their values.
            store::CardRecord::Bindung b = karte.bindung();
            b.dbArt = f.dbArt;
            b.tcmOption = f.satz.tcm;
            b.nutOption = f.satz.nut;
            b.familie = f.satz.familie;
            b.datenDatei = "/daten/DATV.MED";
            karte.binden(b);
            // The expected text is the one the row's kind and set give in the tables above. For
            // example, 1 with kTcm on Umschalten gives AYURVEDA, whatever DB_ART the database
            // holds.
            EXPECT_EQ(z.text(f.rolle), f.text);
            EXPECT_EQ(z.text(f.rolle, Karte::Seite2), f.text);
        }
    }
}

// The name comes from field 1. With field 1 cleared, the text starts with the blank that otherwise
// follows the name.
TEST(Leistentexte, RuleFNamesTheRecordInOrOutOfTheList) {
    Zustand z = zustand(2, kPhyto);
    z.db.FELD[1] = "Arnika ";
    z.inMerkliste = 1;
    EXPECT_EQ(z.text(Leistenknopf::Vergessen), "Arnika aus der Merkliste entfernen ");
    z.inMerkliste = 0;
    EXPECT_EQ(z.text(Leistenknopf::Vergessen, Karte::Seite2),
              "Arnika befindet sich nicht in der Merkliste ");
    z.db.FELD[1].clear();
    EXPECT_EQ(z.text(Leistenknopf::Vergessen), " befindet sich nicht in der Merkliste ");

    // A drug: the set's name language first, then field 3 names it.
    Zustand d = zustand(1, kHom);
    // SPRACHE_HOM applies because the set is kHom. leistenText copies it into NAMEN_SPRACHE
    // (checked below), and with language 1 it names the drug by field 3 instead of field 1.
    d.o.SPRACHE_HOM = 1;
    d.db.FELD[1] = "Bergwohlverleih";
    d.db.FELD[3] = "Arnica montana";
    EXPECT_EQ(d.text(Leistenknopf::Vergessen),
              "Arnica montana befindet sich nicht in der Merkliste ");
    // A side effect of asking for the text: the database's name language is left changed.
    EXPECT_EQ(d.db.NAMEN_SPRACHE, 1);
}

TEST(Leistentexte, RuleHByThePagesPhotoKindAndSet) {
    struct Fall {
        std::int16_t dbArt;
        Satz satz;
        const char* text;
    };
    // Seite1's photo text goes by kind and set. Kind 4 gives nothing there, yet Seite2 still
    // answers "Ausblenden des Grafikbildes".
    const Fall faelle[] = {
        {1, kPhyto, "Anzeigen der Stammpflanze oder des Stoffes als Grafikbild "},
        {1, kHom, "Anzeigen der Stammpflanze oder des Stoffes als Grafikbild "},
        {1, kTcm, "Anzeigen der TCM-Droge als Grafikbild "},
        {1, kAyur, "Anzeigen der Stammpflanze als Grafikbild "},
        {1, kNut, "Anzeigen der Stammpflanze als Grafikbild "},
        {2, kHom, "Anzeigen des Grafikbildes "},
        {3, kTcm, "Anzeigen des Arzneimittels als Grafikbild "},
        {4, kTcm, ""},
    };
    for (const Fall& f : faelle) {
        Zustand z = zustand(f.dbArt, f.satz);
        EXPECT_EQ(z.text(Leistenknopf::Foto), f.text);
        // After this flag is set, Seite1 must give the same text as before, while Seite2 gives the
        // hide text in every row.
        z.karte.FOTO_AN_FORM4 = 1; // the other page's photo does not count
        EXPECT_EQ(z.text(Leistenknopf::Foto), f.text);
        EXPECT_EQ(z.text(Leistenknopf::Foto, Karte::Seite2), "Ausblenden des Grafikbildes ");
    }
}

TEST(Leistentexte, ButtonRolesOfBothPages) {
    // leistenknopf writes a role only when the page and button number have one, so r is read only
    // after a true result.
    Leistenknopf r;
    ASSERT_TRUE(cards::leistenknopf(Karte::Seite2, 7, r));
    EXPECT_EQ(r, Leistenknopf::Ueberschreiben);
    ASSERT_TRUE(cards::leistenknopf(Karte::Seite2, 4, r));
    EXPECT_EQ(r, Leistenknopf::Drucken);
    ASSERT_TRUE(cards::leistenknopf(Karte::Seite1, 9, r));
    EXPECT_EQ(r, Leistenknopf::Umschalten);
    // Button 13 on Seite2 and button 15 on Seite1 have no role, so the call returns false.
    EXPECT_FALSE(cards::leistenknopf(Karte::Seite2, 13, r));
    EXPECT_FALSE(cards::leistenknopf(Karte::Seite1, 15, r));
}

TEST(Krankheitstexte, TheTenButtons) {
    // The second argument switches button 1 to the way back to the patient card. The third
    // switches button 9 between showing and hiding the picture.
    EXPECT_EQ(cards::krankheitText(1, 0, 0), "Neue Krankheit auswählen ");
    EXPECT_EQ(cards::krankheitText(1, 1, 0), "Zurück zur Patientenkartei ");
    EXPECT_EQ(cards::krankheitText(9, 0, 1), "Ausblenden des Grafikbildes ");
    EXPECT_EQ(cards::krankheitText(9, 0, 0), "Anzeigen der Krankheit als Grafikbild ");
    EXPECT_EQ(cards::krankheitText(10, 0, 0),
              "Farbmarkierung aufheben und zum Textanfang zurückkehren ");
    EXPECT_EQ(cards::krankheitText(5, 0, 0), "Suchtext in rechtes Feld eintragen oder mit der "
                                             "Maus im großen Textfeld markieren ");
    // Every one of the ten disease texts ends in a blank, like the bar texts.
    for (int k = 1; k <= 10; ++k) {
        const std::string t = cards::krankheitText(k, 0, 0);
        EXPECT_EQ(t.back(), ' ') << k;
    }
}

TEST(Pickertexte, ByKindSetAndNameLanguage) {
    using cards::Pickersteuer;
    struct Fall {
        Pickersteuer steuer;
        std::int16_t dbArt;
        Satz satz;
        // sprache is written to NAMEN_SPRACHE. halten is the third argument of pickerText: with it
        // set, Command1 has no text and Command2 reads "Zurück".
        std::int16_t sprache, halten;
        const char* text;
    };
    // Unlike the bar's disabled text, the picker texts carry no trailing blank.
    const char* deaktiviert = "Schaltfläche ist deaktiviert";
    // Text1 orders the languages by NAMEN_SPRACHE: 1 gives "(dt, lat)", 0 gives "(lat, dt)".
    // Command3 is disabled for kinds 2 and 3. Command4 is disabled for kind 3 and for kind 2 with
    // kNut; kind 2 with kPhyto offers HOM.
    const Fall faelle[] = {
        {Pickersteuer::Command1, 1, kPhyto, 0, 0, "Gewählten Namen suchen und Datensatz anzeigen"},
        {Pickersteuer::Command1, 1, kPhyto, 0, 1, ""},
        {Pickersteuer::Command2, 3, kPhyto, 0, 1, "Zurück"},
        {Pickersteuer::List1, 4, kPhyto, 0, 0, "Namen per DblClick auswählen"},
        {Pickersteuer::Text1, 1, kPhyto, 1, 0,
         "Droge (dt, lat), Stammpflanze (lat) oder Synonym (dt) eingeben."},
        {Pickersteuer::Text1, 1, kPhyto, 0, 0,
         "Droge (lat, dt), Stammpflanze (lat) oder Synonym (dt) eingeben."},
        {Pickersteuer::Text1, 2, kPhyto, 0, 0,
         "Rezepturbezeichnung, Urheber oder Synonym (dt) eingeben."},
        {Pickersteuer::Text1, 3, kPhyto, 0, 0,
         "Arzneimittelname, Hersteller oder Synonym (dt) eingeben."},
        {Pickersteuer::Text1, 4, kPhyto, 1, 0,
         "Bezeichnung der Krankheit (dt, lat) oder Synonym (dt) eingeben."},
        {Pickersteuer::Text1, 4, kPhyto, 0, 0,
         "Bezeichnung der Krankheit (lat, dt) oder Synonym (dt) eingeben."},
        {Pickersteuer::Text1, 0, kPhyto, 0, 0, ""},
        {Pickersteuer::Command3, 2, kPhyto, 0, 0, deaktiviert},
        {Pickersteuer::Command3, 3, kPhyto, 0, 0, deaktiviert},
        {Pickersteuer::Command3, 1, kHom, 1, 0, "Einzelmittelnamen in Latein anzeigen"},
        {Pickersteuer::Command3, 1, kPhyto, 1, 0, "Drogenbezeichnungen in Deutsch anzeigen"},
        {Pickersteuer::Command3, 1, kTcm, 1, 0, "Drogenbezeichnungen in Chinesisch anzeigen"},
        {Pickersteuer::Command3, 1, kNut, 1, 0, "Nutrimentsbezeichnungen in Deutsch anzeigen"},
        {Pickersteuer::Command3, 1, kAyur, 1, 0, "Drogenbezeichnungen in Deutsch anzeigen"},
        {Pickersteuer::Command3, 1, kHom, 0, 0, "Einzelmittelnamen in Deutsch anzeigen"},
        {Pickersteuer::Command3, 1, kPhyto, 0, 0, "Drogenbezeichnungen in Latein anzeigen"},
        {Pickersteuer::Command3, 1, kNut, 0, 0, "Nutrimentsbezeichnungen in Latein anzeigen"},
        {Pickersteuer::Command3, 1, kTcmNut, 0, 0, "Drogenbezeichnungen in Latein anzeigen"},
        {Pickersteuer::Command3, 4, kPhyto, 1, 0, "Krankheitsbezeichnungen in Deutsch anzeigen"},
        {Pickersteuer::Command3, 4, kPhyto, 0, 0, "Krankheitsbezeichnungen in Latein anzeigen"},
        {Pickersteuer::Command4, 3, kPhyto, 0, 0, deaktiviert},
        {Pickersteuer::Command4, 2, kNut, 0, 0, deaktiviert},
        {Pickersteuer::Command4, 2, kPhyto, 0, 0, "Auf die HOM-Datenbanken umschalten"},
        {Pickersteuer::Command4, 1, kHom, 0, 0, "Auf die PHYTO-Datenbanken umschalten"},
        {Pickersteuer::Command4, 1, kAyur, 0, 0, "Auf die TCM-Datenbanken umschalten"},
        {Pickersteuer::Command4, 1, kTcm, 0, 0, "Auf die AYURVEDA-Datenbanken umschalten"},
        {Pickersteuer::Command4, 1, kTcmNut, 0, 0, "Auf die NUTRIMENTE-Datenbank umschalten"},
        {Pickersteuer::Command4, 1, kNut, 0, 0, "Auf die TCM-Drogen-Datenbank umschalten"},
    };
    for (const Fall& f : faelle) {
        Zustand z = zustand(f.dbArt, f.satz);
        z.db.NAMEN_SPRACHE = f.sprache;
        EXPECT_EQ(cards::pickerText(f.steuer, z.db, f.halten), f.text) << f.text;
    }
    // The texts of the picker's own list, whatever kind and language another step put in
    // force (a look-up of a disease from the patient card).
    Zustand z = zustand(store::kKrankheiten, kAyur);
    z.db.NAMEN_SPRACHE = 1;
    z.db.namenlisteArt = store::kDrogen;
    z.db.namenlisteSprache = 0;
    // The result matches the kind 1 kAyur row above, so both the list's kind and the database's
    // set are in play.
    EXPECT_EQ(cards::pickerText(Pickersteuer::Command4, z.db, 0),
              "Auf die TCM-Datenbanken umschalten");
    // The drug text in "(lat, dt)" order follows the list's language 0, not NAMEN_SPRACHE 1.
    EXPECT_EQ(cards::pickerText(Pickersteuer::Text1, z.db, 0),
              "Droge (lat, dt), Stammpflanze (lat) oder Synonym (dt) eingeben.");
}
