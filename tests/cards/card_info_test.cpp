// Page 1's Info menu, the clipboard texts of the cards, the look-up of marked text, and the
// record photos: names by kind and set, unsafe names, the photo button and its messages.
#include "cards/card_info.hpp"
#include "cards/record_photos.hpp"
#include "store/captions.hpp"
#include "store/card_kind.hpp"
#include "store/card_record.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace velorin;
using store::Karte;

namespace {

// Builds a database whose TCM_OPTION, NUT_OPTION and DB_FAMILIE pick the set and whose DB_ART
// picks the kind, kDrogen unless given; the tests take their kind and set in force from here.
store::Database satz(std::int16_t tcm, std::int16_t nut, std::int16_t familie,
                     std::int16_t dbArt = store::kDrogen) {
    store::Database db;
    db.TCM_OPTION = tcm;
    db.NUT_OPTION = nut;
    db.DB_FAMILIE = familie;
    db.DB_ART = dbArt;
    return db;
}

} // namespace

TEST(InfoMenue, CaptionsBySetAndKind) {
    struct Fall {
        std::int16_t tcm, nut, familie, dbArt;
        const char *name, *drog, *rez;
    };
    const char* rezeptur = "&Rezepturbez in die Zwischenablage kopieren";
    // The name caption changes with the family and kind, and the search captions with the three
    // options; e.g. TCM 1, NUT 1, family 0 searches the Nutrimente database for drugs but the TCM
    // recipe database for recipes.
    const Fall faelle[] = {
        {0, 0, 0, 2, rezeptur, "aus der &PHYTO-Drogen-Datenbank",
         "aus der &PHYTO-Rezeptur-Datenbank"},
        {0, 1, 1, 2, "&Komplexbez in die Zwischenablage kopieren",
         "aus der &HOM-Einzelmittel-Datenbank", "aus der &HOM-Komplexmittel-Datenbank"},
        {1, 0, 0, 2, rezeptur, "aus der &Drogen-Datenbank", "aus der &Rezeptur-Datenbank"},
        {1, 1, 1, 2, rezeptur, "aus der &TCM-Drogen-Datenbank", "aus der &TCM-Rezeptur-Datenbank"},
        {1, 1, 0, 2, rezeptur, "aus der &Nutrimente-Datenbank", "aus der &TCM-Rezeptur-Datenbank"},
        {0, 0, 1, 3, "&Arzneimittel-Namen in die Zwischenablage kopieren",
         "aus der &HOM-Einzelmittel-Datenbank", "aus der &HOM-Komplexmittel-Datenbank"},
    };
    for (const Fall& f : faelle) {
        const cards::InfoMenue m = cards::INFO_MENUE(satz(f.tcm, f.nut, f.familie, f.dbArt));
        // The first, third and last captions are the same in every case; the braces take the
        // recipe caption before the drug caption.
        EXPECT_EQ(m, (cards::InfoMenue{"&Rezeptur komplett in die Zwischenablage kopieren", f.name,
                                       "&Vollinformation zum markierten Text", f.rez, f.drog,
                                       "aus der &Arzneimittel-Datenbank"}))
            << f.tcm << f.nut << f.familie << f.dbArt;
    }
}

// The Info menu of page 1 goes by the kind and set of the record card's own record, whatever
// kind and set another step left in force: its captions, its copy entries (off for a drug) and
// the name copy, which takes the card's own name as read, whatever record FELD holds since and
// whatever was typed into the name box since.
TEST(InfoMenue, ByTheKindAndSetOfTheCardsOwnRecord) {
    // The kind and set bound to the card itself, whether the copy entries are on, and the captions
    // expected from them.
    struct Fall {
        std::int16_t dbArt, tcm, nut, familie;
        bool kopieren;
        const char *name, *drog;
    };
    const Fall faelle[] = {
        {store::kDrogen, 0, 0, 0, false, "&Rezepturbez in die Zwischenablage kopieren",
         "aus der &PHYTO-Drogen-Datenbank"},
        {store::kRezepturen, 0, 0, 1, true, "&Komplexbez in die Zwischenablage kopieren",
         "aus der &HOM-Einzelmittel-Datenbank"},
        {store::kArzneimittel, 1, 0, 1, true, "&Arzneimittel-Namen in die Zwischenablage kopieren",
         "aus der &TCM-Drogen-Datenbank"},
    };
    // Each row is the kind, TCM, NUT and family left in force, which satz takes as k[1], k[2],
    // k[3], k[0].
    const std::int16_t inKraft[][4] = {
        {0, 0, 0, 0}, {1, 1, 1, 0}, {2, 1, 0, 0}, {3, 0, 0, 1}, {4, 1, 0, 1}};
    for (const Fall& f : faelle) {
        for (const auto& k : inKraft) {
            SCOPED_TRACE(testing::Message() << "card " << f.dbArt << f.tcm << f.nut << f.familie
                                            << ", in force " << k[0] << k[1] << k[2] << k[3]);
            store::Database db = satz(k[1], k[2], k[3], k[0]);
            store::CardRecord& karte = db.datensatzkarte;
            // Starts from the card's current binding and overwrites kind, set, file, record number
            // and read name, so only the card's own values differ from what is in force.
            store::CardRecord::Bindung b = karte.bindung();
            b.dbArt = f.dbArt;
            b.tcmOption = f.tcm;
            b.nutOption = f.nut;
            b.familie = f.familie;
            b.datenDatei = "/daten/DATV.MED";
            b.satzNr = 5;
            b.gelesenerName = "Gastrolind Tropfen";
            store::Felder gelesen{};
            gelesen[1] = "Gastrolind Tropfen";
            // Field 1 as read holds the same name as gelesenerName; the typing and FELD below must
            // not change what the name copy returns.
            karte.binden(b, gelesen, store::BIB_FELDER);
            karte.eingeben(1, "Gastrolind Tropfen ge\xe4ndert");
            db.FELD[1] = "Erk\xe4ltung"; // a disease looked up from the patient card
            const cards::InfoMenue m = cards::INFO_MENUE(db);
            EXPECT_EQ(m.mNurName, f.name);
            EXPECT_EQ(m.mSuchDrog, f.drog);
            EXPECT_EQ(cards::kopierEintraege(db), f.kopieren);
            // For the card bound as a drug the copy entries are off, and the name copy yields
            // nothing.
            if (!f.kopieren)
                EXPECT_FALSE(cards::NAMEN_KOPIE(db));
            else
                EXPECT_EQ(cards::NAMEN_KOPIE(db), "Gastrolind Tropfen");
        }
    }
    // A card no step has bound goes by the kind and set in force; a record never saved is
    // named as the program filled it (an archived recipe), not by what was typed since.
    store::Database db = satz(0, 0, 0, store::kDrogen);
    // No card is bound here, so the kind in force decides: a drug gives no copy entries, a
    // medicine does.
    EXPECT_FALSE(cards::kopierEintraege(db));
    db.DB_ART = store::kArzneimittel;
    EXPECT_TRUE(cards::kopierEintraege(db));
    store::CardRecord::Bindung neu = db.datensatzkarte.bindung();
    neu.dbArt = store::kRezepturen;
    neu.datenDatei = "/daten/DATV2.MED";
    store::Felder gefuellt{};
    // The filled name has spaces on both ends; the name copy returns it trimmed, "Neue Rezeptur".
    gefuellt[1] = " Neue Rezeptur ";
    db.datensatzkarte.binden(neu, gefuellt, store::BIB_FELDER);
    db.datensatzkarte.eingeben(1, "Andere Rezeptur");
    EXPECT_EQ(cards::NAMEN_KOPIE(db), "Neue Rezeptur");
    // The fields taken from the screen (a print, a record copy): the name as it stood then.
    db.datensatzkarte.vomSchirmGenommen();
    db.datensatzkarte.eingeben(1, "Dritte Rezeptur");
    EXPECT_EQ(cards::NAMEN_KOPIE(db), "Andere Rezeptur");
}

TEST(Zwischenablage, RecordCopyOfARecipeAndAFinishedMedicine) {
    store::CardRecord card;
    card.feldSetzen(1, " Teemix ");
    card.feldSetzen(8, "  Kamille 20,0");
    card.feldSetzen(9, "Pfefferminze 30,0 Fenchel 10,0  "); // 30 characters trimmed
    card.feldSetzen(11, "Melisse 10,0");
    card.feldSetzen(2, "Teemischung"); // fields 2 to 7 are never copied
    card.feldSetzen(19, "nach dem Essen");
    // Recipe copy: trimmed name, the underline, an empty line, then fields 8, 9 and 11 as stored
    // with their spaces; empty field 10 and field 19 give no line.
    EXPECT_EQ(cards::DATENSATZ_KOPIE(store::kRezepturen, card),
              "Teemix\r\n" + std::string(30, '_') +
                  "\r\n\r\n  Kamille 20,0\r\nPfefferminze 30,0 Fenchel 10,0  \r\nMelisse "
                  "10,0\r\n");

    store::CardRecord arznei;
    arznei.feldSetzen(1, "Tropfen");
    arznei.feldSetzen(16, "nicht kopiert");
    // A medicine copy is its name followed by two empty lines; field 16 is left out.
    EXPECT_EQ(cards::DATENSATZ_KOPIE(store::kArzneimittel, arznei), "Tropfen\r\n\r\n\r\n");
    // A drug record has no record copy at all.
    EXPECT_FALSE(cards::DATENSATZ_KOPIE(store::kDrogen, card));

    // With no card bound the name copy trims FELD[1], and a drug in force gives none.
    store::Database db = satz(0, 0, 0, store::kRezepturen);
    db.FELD[1] = " Teemix  ";
    EXPECT_EQ(cards::NAMEN_KOPIE(db), "Teemix");
    db.DB_ART = store::kDrogen;
    EXPECT_FALSE(cards::NAMEN_KOPIE(db));

    // On page 2 a blank-only text gives no copy while other text is kept untrimmed; on the disease
    // card only an empty text gives none.
    EXPECT_FALSE(cards::LANGTEXT_KOPIE(Karte::Seite2, "   "));
    EXPECT_EQ(cards::LANGTEXT_KOPIE(Karte::Seite2, " a "), " a ");
    EXPECT_EQ(cards::LANGTEXT_KOPIE(Karte::Krankheitskarte, "   "), "   ");
    EXPECT_FALSE(cards::LANGTEXT_KOPIE(Karte::Krankheitskarte, ""));
}

// Target 1 names drugs, 2 recipes and 3 medicines, with the set choosing the word; target 3 says
// Arzneimittel whatever the set.
TEST(Vollinfo, MessagesByEntryAndSet) {
    struct Fall {
        std::int16_t ziel, tcm, nut, familie;
        const char *leer, *datenbank;
    };
    const Fall faelle[] = {
        {3, 1, 0, 1, "des Arzneimittels, zu dem", "Arzneimittel"},
        {1, 0, 0, 0, "der PHYTO-Droge, zu der", "PHYTO-Drogen"},
        {1, 0, 0, 1, "des HOM-Einzelmittels, zu dem", "HOM-Einzelmittel"},
        {1, 1, 0, 0, "der AYURVEDA-Droge, zu der", "AYURVEDA-Drogen"},
        {1, 1, 0, 1, "der TCM-Droge, zu der", "TCM-Drogen"},
        {1, 1, 1, 0, "des Nutriments, zu dem", "Nutrimente"},
        {2, 0, 0, 0, "der PHYTO-Rezeptur, zu der", "PHYTO-Rezeptur"},
        {2, 0, 0, 1, "des HOM-Komplexmittels, zu dem", "HOM-Komplexmittel"},
        {2, 1, 0, 0, "der Rezeptur, zu der", "Rezeptur"},
        {2, 1, 1, 0, "der TCM-Rezeptur, zu der", "TCM-Rezeptur"},
    };
    for (const Fall& f : faelle) {
        const store::Database db = satz(f.tcm, f.nut, f.familie);
        EXPECT_EQ(cards::vollinfoLeerMeldung(f.ziel, db),
                  std::string("Sie müssen zuerst den Namen ") + f.leer +
                      " Sie Vollinformation wünschen, markieren");
        // The marked text is quoted as given, leading and trailing spaces and the ü byte included.
        EXPECT_EQ(cards::vollinfoNichtGefundenMeldung(f.ziel, db, " arnica \xFC"),
                  std::string("Der Datensatz ' arnica ü' wurde in der ") + f.datenbank +
                      "-Datenbank nicht gefunden  -  entweder ist er dort nicht vorhanden, oder "
                      "die Schreibweise stimmt nicht überein");
    }
}

namespace {

// Records, in call order, the window steps VOLLINFO asks for; yield does nothing.
class Nachschlagen : public cards::VollinfoFenster {
  public:
    void text27Verbergen() override { log += "Text27 "; }
    void fortschrittVerbergen() override { log += "Balken "; }
    void namensFokus() override { log += "Fokus "; }
    void suchworteNeu() override { log += "Farben "; }
    void fotosAus() override { log += "Fotos "; }
    void yield() override {}
    std::string log;
};

} // namespace

TEST(Vollinfo, TheFirstMarkedLineGoesToSequenceCAndTheCardFollows) {
    store::Database db = satz(0, 0, 0, store::kRezepturen);
    cards::RecordCardState karte;
    Nachschlagen fenster;
    std::string gesucht, nichtGefunden;
    bool finden = true;
    // Checks the target and empty-name message it is handed, keeps the marked text and the
    // not-found message, sets a return path with modus 1, and answers found or not by finden.
    const cards::VollinfoSequenz sequenz = [&](std::int16_t ziel, const std::string& markiert,
                                               const std::string& leer, const std::string& nicht) {
        EXPECT_EQ(ziel, store::kDrogen);
        EXPECT_EQ(leer, cards::vollinfoLeerMeldung(store::kDrogen, db));
        gesucht = markiert;
        nichtGefunden = nicht;
        store::Database::Rueckweg rueckweg;
        rueckweg.modus = 1;
        db.setzeVorher(rueckweg);
        return finden;
    };
    karte.LadeInfo = "Kamille\r\n20,0 g";
    // Only the first line of LadeInfo, up to the CRLF, is looked up.
    cards::VOLLINFO(store::kDrogen, karte, db, sequenz, fenster);
    EXPECT_EQ(gesucht, "Kamille");
    // On success every window step is asked for, in this order, with the name focus twice.
    EXPECT_EQ(fenster.log, "Text27 Balken Fokus Farben Fotos Fokus ");
    EXPECT_EQ(karte.LadeInfo, "");

    finden = false;
    fenster.log.clear();
    karte.LadeInfo = "Kamile";
    cards::VOLLINFO(store::kDrogen, karte, db, sequenz, fenster);
    // The not-found message quotes the whole marked text.
    EXPECT_EQ(nichtGefunden.substr(0, 24), "Der Datensatz 'Kamile' w");
    // When nothing is found only the photos are switched off and the name gets focus; LadeInfo is
    // emptied either way.
    EXPECT_EQ(fenster.log, "Fotos Fokus ");
    EXPECT_EQ(karte.LadeInfo, "");
}

// --- Photos ---

TEST(Fotos, TheNameBoxByKindAndSet) {
    // Drug cards of PHYTO, HOM and AYURVEDA take the photo name from field 2, TCM from field 3.
    EXPECT_EQ(cards::fotoFeld(store::kartenArt(satz(0, 0, 0), store::Karte::Seite1)), 2);
    EXPECT_EQ(cards::fotoFeld(store::kartenArt(satz(0, 0, 1), store::Karte::Seite1)),
              2); // HOM
    EXPECT_EQ(cards::fotoFeld(store::kartenArt(satz(1, 0, 0), store::Karte::Seite1)),
              2); // AYURVEDA
    EXPECT_EQ(cards::fotoFeld(store::kartenArt(satz(1, 0, 1), store::Karte::Seite1)),
              3); // TCM
    // Recipes and the two further kinds take it from field 1, whatever the set; kind 0 gives 0.
    for (std::int16_t dbArt : {2, 3, 4})
        EXPECT_EQ(cards::fotoFeld(store::kartenArt(satz(1, 0, 1, dbArt), store::Karte::Seite1)), 1);
    EXPECT_EQ(cards::fotoFeld(store::kartenArt(satz(0, 0, 0, 0), store::Karte::Seite1)), 0);
}

namespace {

// Fails for any path holding "kaputt", else keeps the path and counts as visible; NULLSPRECH calls
// are counted.
class Bild : public cards::Fotoanzeige {
  public:
    bool zeigen(const std::string& pfad) override {
        if (pfad.find("kaputt") != std::string::npos) return false;
        gezeigt = pfad;
        offen = true;
        return true;
    }
    bool sichtbar() const override { return offen; }
    void verbergen() override { offen = false; }
    void NULLSPRECH() override { ++blasenAus; }
    std::string gezeigt;
    bool offen = false;
    int blasenAus = 0;
};

// The photo button state flag is handed to FOTO_KNOPF by reference, which sets it to 1 on showing
// a picture and back to 0 on hiding it, as the tests check.
struct Fotoordner : ::testing::Test, test::DiensteMitCommon {
    test::TempDir dir;
    store::Database db = satz(0, 0, 0);
    Bild bild;
    std::int16_t flag = 0;

    // The data path is the temporary folder, so photo folders are looked up beneath it.
    Fotoordner() { db.DATENPFAD_SETZEN(dir.path()); }
    void datei(const std::string& name) {
        // Creates the photo subfolder before writing, since the file may be the first in it.
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        dir.write(name, "bild");
    }
    cards::Fotoknopf druecken(const std::string& name) {
        // TCM_OPTION is read at each press, so a test can change it between presses to pick
        // another placeholder.
        return cards::FOTO_KNOPF(flag, name, common, db, bild, db.TCM_OPTION);
    }
};

} // namespace

TEST_F(Fotoordner, JpgBeforeBmpWithoutRegardToCaseAndTheSecondPressHides) {
    datei("velphoto/Arnica montana.bmp");
    datei("velphoto/Arnica montana.JPG");
    // Both files are found although the extensions differ in case.
    EXPECT_EQ(cards::fotoDateien(db, "Arnica montana").size(), 2u);
    // The JPG is shown rather than the BMP, flag turns 1 and the bubble is switched off once.
    EXPECT_EQ(druecken("Arnica montana"), cards::Fotoknopf::Gezeigt);
    EXPECT_EQ(bild.gezeigt, dir.file("velphoto/Arnica montana.JPG"));
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(bild.blasenAus, 1);
    // A second press while a picture is visible hides it and sets flag back to 0, with no message
    // and no busy state left.
    EXPECT_EQ(druecken("Arnica montana"), cards::Fotoknopf::Versteckt);
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(bild.offen);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(common.beschaeftigt());
}

TEST_F(Fotoordner, PlaceholderByFamilyThenTheMessageAndWithoutItTheMessageAlone) {
    // The picture fails to show, so the press falls back to the placeholder of the set in force.
    datei("VelPhoto/kaputt.jpg"); // unreadable: counts as missing
    datei("VelPhoto/werbung2.bmp");
    db.TCM_OPTION = 1;
    // With TCM_OPTION 1 the placeholder is werbung2.bmp; it is shown and flag turns 1 just as for
    // a real photo.
    EXPECT_EQ(druecken("kaputt"), cards::Fotoknopf::Platzhalter);
    EXPECT_EQ(bild.gezeigt, dir.file("VelPhoto/werbung2.bmp"));
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].style, 48);
    // The message names the missing file, the three accepted extensions and the folder under the
    // data path.
    EXPECT_EQ(services.messages[0].text,
              "Die Datei 'kaputt' ist nicht vorhanden\r\rSie können die fehlende Datei, falls "
              "verfügbar, wahlweise als\r\rkaputt.BMP\rkaputt.GIF\rkaputt.JPG\r\rin das "
              "Verzeichnis [" +
                  dir.path() + "VelPhoto] kopieren.");
    // Pressing again hides the placeholder.
    druecken("kaputt");
    EXPECT_EQ(flag, 0);

    db.TCM_OPTION = 0; // werbung1.bmp is missing
    // With no placeholder for the set the press reports Fehlt, flag stays 0, and the message still
    // comes.
    EXPECT_EQ(druecken("Salbei"), cards::Fotoknopf::Fehlt);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(services.messages.size(), 2u);
    // An empty name shows nothing and adds no message.
    EXPECT_EQ(druecken(""), cards::Fotoknopf::Leer); // nothing shown, nothing said
    EXPECT_EQ(services.messages.size(), 2u);
}

TEST_F(Fotoordner, UnsafeNamesTouchNoFileOutsideThePhotoFolder) {
    // Files lie where a name escaping the folder, a subfolder or a dot name would reach them.
    for (const char* n : {"x.jpg", "VelPhoto/a/b.jpg", "VelPhoto/..jpg", "VelPhoto/.jpg"})
        datei(n);
    dir.write("VelPhoto/a\\b.jpg", "bild");
    dir.write(std::string("VelPhoto/x\x01.jpg"), "bild");
    const std::string aussen = dir.file("x");
    // Relative and absolute paths, both separators, a bare "..", a control character and an
    // embedded NUL, the last built with an explicit length of 3.
    for (const std::string& name :
         {std::string("../x"), aussen, std::string("/x"), std::string("a/b"), std::string("a\\b"),
          std::string(".."), std::string("x\x01"), std::string("x\0y", 3)}) {
        EXPECT_FALSE(cards::fotoNameSicher(name)) << name;
        EXPECT_TRUE(cards::fotoDateien(db, name).empty()) << name;
        // Reset before each press so each name is judged as a first press.
        flag = 0;
        EXPECT_EQ(druecken(name), cards::Fotoknopf::Fehlt) << name;
        EXPECT_EQ(bild.gezeigt, "");
    }
    // Spaces and dots inside a name are accepted.
    EXPECT_TRUE(cards::fotoNameSicher("Arnica montana L."));
}
