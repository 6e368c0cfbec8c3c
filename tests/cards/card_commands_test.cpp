// Save, overwrite and delete-mark on a temporary database through the card commands, with
// their notices and questions; a new record; the first button's ways back in their order.
#include "cards/card_commands.hpp"
#include "cards/card_protocol.hpp"
#include "search/search_state.hpp"
#include "settings/settings.hpp"
#include "store/card_kind.hpp"
#include "store/text.hpp"
#include "support/record_fixture.hpp"
#include "support/store_access.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

using namespace velorin;
using cards::Schreibbefehl;
using store::Karte;

namespace {

struct Befehle : test::RecordFixture {
    test::Protokoll fenster;
    search::SearchState suche;
    settings::Options optionen;

    Befehle() {
        for (const char* n : {"Kamille", "Salbei"})
            save(n); // records 2, 3
        lesen(2);
    }
    // Record n read onto the card, as the card shows it.
    void lesen(std::int16_t n) {
        card = test::CountingCard{};
        db.datensatzkarte.felderLeeren();
        db.krankheitskarte.felderLeeren();
        db.SATZ_NR = n;
        store.DATENSATZ_LESEN_ZEIGEN();
    }
    // A command pressed on card k: its store is that card's, with the upper-case option given.
    void schreiben(Schreibbefehl b, Karte k = Karte::Seite1,
                   store::Grossschrift gross = store::Grossschrift::Aus) {
        auto karte =
            test::satzspeicher(common, db, card, picker,
                               k == Karte::Krankheitskarte ? store::Herkunft::Krankheitskarte
                                                           : store::Herkunft::Datensatzkarte,
                               store::Speicherung::Dauerhaft, gross);
        cards::SCHREIBEN(b, k, common, db, karte, fenster, fenster);
    }
    std::string name(int n) const { return store::trimBlanks(db.NAMEN1[n]); }
    // A file of the data folder by its full path, byte for byte.
    std::string inhalt(const std::string& pfad) const {
        return bytes(pfad.substr(pfad.rfind('/') + 1));
    }
};

} // namespace

TEST_F(Befehle, SaveFindsTheSlotByTheName) {
    card.tippen(7, "neu");
    schreiben(Schreibbefehl::Speichern);
    EXPECT_EQ(db.SATZ_NR, 2); // its own slot
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(fenster.log.back(), "Fokus Name 3");

    card.tippen(1, "kamillenbl\xFC"
                   "ten"); // renamed: a further record
    schreiben(Schreibbefehl::Speichern, Karte::Seite2);
    EXPECT_EQ(db.SATZ_NR, 4);
    EXPECT_EQ(name(2), "Kamille");
    EXPECT_EQ(fenster.log.back(), "Fokus Langtext");
    const std::vector<std::string> bar = {"seite2KnoepfeBeschriften", "seite1KnoepfeBeschriften"};
    EXPECT_TRUE(std::search(fenster.log.begin(), fenster.log.end(), bar.begin(), bar.end()) !=
                fenster.log.end());
}

// A write that fails with an error the store does not catch still gives the normal pointer back.
TEST_F(Befehle, AFailedWriteRestoresThePointer) {
    // The delete mark shows the marked name on the card inside the busy pointer.
    struct Abbrechende : test::CountingCard {
        void showRecordField(int, const std::string&) override {
            throw std::runtime_error("Anzeigefehler");
        }
    } karte;
    store::RecordStore abbrechend = test::satzspeicher(common, db, karte, picker);
    for (Schreibbefehl b : {Schreibbefehl::Entfernen}) {
        fenster.log.clear();
        services.answers = {store::kYes};
        EXPECT_THROW(cards::SCHREIBEN(b, Karte::Seite1, common, db, abbrechend, fenster, fenster),
                     std::runtime_error);
        EXPECT_EQ(std::count(fenster.log.begin(), fenster.log.end(), "sanduhrZeigen"), 1);
        ASSERT_FALSE(fenster.log.empty());
        EXPECT_EQ(fenster.log.back(), "zeigerZeigen");
        EXPECT_FALSE(common.beschaeftigt());
    }
}

TEST_F(Befehle, OverwriteKeepsTheSlotAndAsksFirst) {
    db.datensatzkarte.feldSetzen(1, "Kamillenkraut");
    services.answers = {store::kNo};
    schreiben(Schreibbefehl::Ueberschreiben);
    EXPECT_EQ(services.texts().back(), cards::kUeberschreibenFrage);
    EXPECT_EQ(services.messages.back().style, store::kStyleQuestionNo);
    EXPECT_EQ(name(2), "Kamille"); // No writes nothing

    services.answers = {store::kYes};
    schreiben(Schreibbefehl::Ueberschreiben);
    EXPECT_EQ(db.SATZ_NR, 2);
    EXPECT_EQ(name(2), "Kamillenkraut");
    for (int n = 2; n <= db.SATZ_ZAHL; ++n)
        EXPECT_NE(name(n), "Kamille");
    EXPECT_FALSE(common.beschaeftigt());
}

TEST_F(Befehle, DeleteMarkAndItsRevival) {
    const std::string lang(32, 'L');
    db.datensatzkarte.feldSetzen(1, lang);
    schreiben(Schreibbefehl::Speichern); // record 4, a 32-character name
    services.answers = {store::kYes};
    schreiben(Schreibbefehl::Entfernen, Karte::Seite2);
    EXPECT_EQ(services.texts().back(), cards::kLoeschenFrage);
    EXPECT_EQ(name(4), "*" + lang.substr(0, 31));
    EXPECT_EQ(card.form3[1], "*" + lang.substr(0, 31)); // page 1's name field shows the mark
    EXPECT_EQ(fenster.log.back(), "Fokus Langtext");

    // The marked slot is taken by the next new name.
    db.datensatzkarte.feldSetzen(1, "Thymian");
    schreiben(Schreibbefehl::Speichern);
    EXPECT_EQ(db.SATZ_NR, 4);
    EXPECT_EQ(db.SATZ_ZAHL, 4);
}

TEST_F(Befehle, NoticesAndRefusals) {
    // A new record: overwrite and delete-mark refuse; page 2 gives way to page 1.
    const std::int16_t gelesen = db.datensatzkarte.satzNr();
    store.karteZuordnen();
    db.datensatzkarte.feldSetzen(1, "Kamille");
    fenster.offen = {2, 3, 4};
    schreiben(Schreibbefehl::Ueberschreiben, Karte::Seite2);
    schreiben(Schreibbefehl::Entfernen, Karte::Seite1);
    EXPECT_EQ(services.texts(),
              (std::vector<std::string>{cards::kVorUeberschreiben, cards::kVorLoeschen}));
    EXPECT_EQ(fenster.offen, (std::set<int>{3}));
    EXPECT_EQ(name(2), "Kamille");

    // A protected record: the notice, no question, nothing written.
    services.messages.clear();
    lesen(gelesen);
    store::CardRecord::Bindung geschuetzt = db.datensatzkarte.bindung();
    geschuetzt.schreibgeschuetzt = true; // as read
    db.datensatzkarte.binden(geschuetzt);
    db.datensatzkarte.feldSetzen(1, "Kamille neu");
    const std::int16_t zahl = db.SATZ_ZAHL;
    for (Schreibbefehl b :
         {Schreibbefehl::Speichern, Schreibbefehl::Ueberschreiben, Schreibbefehl::Entfernen})
        schreiben(b);
    EXPECT_EQ(services.texts(), std::vector<std::string>(3, cards::kSchreibgeschuetzt));
    EXPECT_EQ(services.messages[0].style, store::kStyleWarning);
    EXPECT_EQ(db.SATZ_ZAHL, zahl);
    EXPECT_EQ(name(2), "Kamille");

    // Busy: a beep only.
    services.messages.clear();
    {
        const store::BusyHold busy(common);
        schreiben(Schreibbefehl::Speichern);
        EXPECT_EQ(services.beeps, 1);
        EXPECT_TRUE(services.messages.empty());
    }
}

// Overwrite and delete mark write only the card's own record: a card never saved refuses them
// whatever slot and "new" mark another step (a picker opened, a merge) left in force, and the
// files stay byte for byte.
TEST_F(Befehle, OverwriteOfACardNeverSavedWritesNothingWhateverIsInForce) {
    struct Fall {
        const char* schritt;
        std::function<void(Befehle&)> danach; // what another step leaves in force
    };
    const std::vector<Fall> faelle = {
        {"a picker opened a record's slot", [](Befehle& b) { b.db.SATZ_NR = 3; }},
        {"a merge cleared the new mark",
         [](Befehle& b) {
             b.db.SATZ_NR = 2;
             b.db.NEUER_SATZ = 0;
         }},
    };
    int lauf = 0;
    for (const Fall& f : faelle) {
        for (Schreibbefehl b : {Schreibbefehl::Ueberschreiben, Schreibbefehl::Entfernen}) {
            SCOPED_TRACE(f.schritt);
            const std::string erste = "Erste " + std::to_string(++lauf);
            const std::string zweite = "Zweite " + std::to_string(lauf);
            store.karteZuordnen();
            db.datensatzkarte.feldSetzen(1, erste);
            schreiben(Schreibbefehl::Speichern); // a record of the card's own
            const std::int16_t ersteSatzNr = db.datensatzkarte.satzNr();
            cards::NEU_ANLEGEN(Karte::Seite1, common, db, store, suche, fenster, fenster);
            db.datensatzkarte.feldSetzen(1, zweite);
            f.danach(*this);
            const std::string daten = inhalt(db.DATEN_DATEI), index = inhalt(db.INDEX_DATEI);
            services.messages.clear();
            services.answers = {store::kYes};
            schreiben(b);
            EXPECT_EQ(services.texts(), std::vector<std::string>{b == Schreibbefehl::Entfernen
                                                                     ? cards::kVorLoeschen
                                                                     : cards::kVorUeberschreiben});
            EXPECT_EQ(inhalt(db.DATEN_DATEI), daten);
            EXPECT_EQ(inhalt(db.INDEX_DATEI), index);
            // Saved, the card takes a slot of its own by its name.
            schreiben(Schreibbefehl::Speichern);
            EXPECT_EQ(name(db.datensatzkarte.satzNr()), zweite);
            EXPECT_EQ(name(ersteSatzNr), erste);
            EXPECT_EQ(name(2), "Kamille");
            EXPECT_EQ(name(3), "Salbei");
            services.answers.clear();
        }
    }
}

// Save and overwrite press on one card while the other holds the record in use: each writes
// its own record into its own files.
TEST_F(Befehle, EachCardSavesItsOwnRecord) {
    open(store::kKrankheiten);
    createPair();
    store.KRANKHEIT_IN_MASKE();
    card.krankheitTippen(1, "Gastritis");
    schreiben(Schreibbefehl::Speichern, Karte::Krankheitskarte);
    const std::string krank = inhalt(db.DATEN_DATEI);
    EXPECT_EQ(db.krankheitskarte.satzNr(), 2);
    open(store::kDrogen);
    db.SATZ_NR = 3;
    store.DATENSATZ_LESEN_ZEIGEN(); // Salbei: the record card in use, the drugs in force
    // The disease card's edit saved by its own button lands in the diseases.
    card.krankheitTippen(3, "Magen");
    schreiben(Schreibbefehl::Speichern, Karte::Krankheitskarte);
    EXPECT_EQ(db.DB_ART, store::kKrankheiten);
    EXPECT_NE(inhalt(db.krankheitskarte.datenDatei()), krank);
    EXPECT_EQ(name(2), "Gastritis");
    // The record card's overwrite writes Salbei's slot, not the disease card's.
    card.tippen(7, "Blatt");
    services.answers = {store::kYes};
    schreiben(Schreibbefehl::Ueberschreiben, Karte::Seite1);
    EXPECT_EQ(db.DB_ART, store::kDrogen);
    EXPECT_EQ(name(3), "Salbei");
    EXPECT_NE(inhalt(db.datensatzkarte.datenDatei()).find("Blatt"), std::string::npos);
}

// What the user typed reaches the file through the change test of the save: trimmed and, with
// the upper-case option, upper-cased; the long text of a library record as typed. The boxes show
// what was saved.
TEST_F(Befehle, ASaveTakesTheTypedBoxesCleaned) {
    using G = store::Grossschrift;
    struct Fall {
        Karte karte;
        int feld;
        const char* getippt;
        G gross;
        const char* gespeichert; // the field in the file, without its padding
    };
    const Fall faelle[] = {
        {Karte::Seite1, 7, "  Bl\xE4tter ", G::Aus, "Bl\xE4tter"},
        {Karte::Seite1, 7, " bl\xE4tter und Bl\xFCten ", G::An, "BL\xC4TTER UND BL\xDCTEN"},
        {Karte::Seite1, 25, "   ", G::An, ""},
        {Karte::Seite2, 26, " katzenkraut ", G::An, "KATZENKRAUT"},
        {Karte::Seite2, 27, "  Lang,  l\xE4nger ", G::An, "  Lang,  l\xE4nger "},
        {Karte::Seite1, 1, " kamille  ", G::An, "KAMILLE"}, // the same name: its own slot
        {Karte::Krankheitskarte, 5, " krampf ", G::An, "KRAMPF"},
        {Karte::Krankheitskarte, 12, " tee  trinken ", G::An, "TEE  TRINKEN"},
        {Karte::Krankheitskarte, 12, " Tee ", G::Aus, "Tee"},
    };
    // The width of a field: library records fields 1 to 4 of 32, 5 to 25 of 82, 26 of 54, 27
    // of 30256 characters; disease records 1 to 4 of 32, 5 to 11 of 82, 12 of 31458.
    const auto breite = [](bool krankheit, int k) -> std::size_t {
        if (k <= 4) return 32;
        if (krankheit) return k <= 11 ? 82 : 31458;
        return k <= 25 ? 82 : k == 26 ? 54 : 30256;
    };
    bool krankheitGeoeffnet = false;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.feld) + " \"" + f.getippt + "\"");
        const bool krankheit = f.karte == Karte::Krankheitskarte;
        if (krankheit && !krankheitGeoeffnet) {
            open(store::kKrankheiten);
            createPair();
            store.KRANKHEIT_IN_MASKE();
            card.krankheitTippen(1, "Gastritis");
            schreiben(Schreibbefehl::Speichern, Karte::Krankheitskarte);
            krankheitGeoeffnet = true;
        }
        if (krankheit)
            card.krankheitTippen(f.feld, f.getippt);
        else
            card.tippen(f.feld, f.getippt);
        schreiben(Schreibbefehl::Speichern, f.karte, f.gross);
        const store::CardRecord& satz = krankheit ? db.krankheitskarte : db.datensatzkarte;
        ASSERT_EQ(satz.satzNr(), 2);
        std::size_t start = 0;
        for (int k = 1; k < f.feld; ++k)
            start += breite(krankheit, k);
        const std::string gespeichert = record(
            satz.datenDatei().substr(satz.datenDatei().rfind('/') + 1), 2, store::SATZ_LAENGE);
        std::string erwartet = f.gespeichert;
        erwartet.resize(breite(krankheit, f.feld), ' ');
        EXPECT_EQ(gespeichert.substr(start, erwartet.size()), erwartet);
        const std::string& box = krankheit      ? card.form18[f.feld]
                                 : f.feld <= 25 ? card.form3[f.feld]
                                 : f.feld == 26 ? card.form4[2]
                                                : card.form4[1];
        EXPECT_EQ(box, f.gespeichert);
    }
}

TEST_F(Befehle, AFullDatabaseTakesOnlyKnownNames) {
    for (const std::string& datei : {db.DATEN_DATEI, db.INDEX_DATEI}) {
        const std::uint64_t laenge = datei == db.DATEN_DATEI ? store::SATZ_LAENGE : 160;
        {
            store::RandomAccessFile f(datei, static_cast<std::size_t>(laenge),
                                      store::RandomAccessFile::Mode::Create);
            f.writeCount(3000);
        }
        // The files hold the records they count.
        std::filesystem::resize_file(datei, 3000 * laenge);
    }
    db.datensatzkarte.feldSetzen(1, "Neuer Name");
    schreiben(Schreibbefehl::Speichern);
    EXPECT_EQ(services.texts(), (std::vector<std::string>{"Die aktuelle Datenbank ist voll"}));
    db.datensatzkarte.feldSetzen(1, "Salbei"); // the name of record 3: replaced after a Yes
    services.answers.push_back(store::kYes);
    schreiben(Schreibbefehl::Speichern);
    EXPECT_EQ(db.SATZ_NR, 3);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].style, store::kStyleQuestionNo);
}

TEST_F(Befehle, NameNoticeByKindAndSet) {
    struct Fall {
        std::int16_t dbArt, tcm, nut, familie;
        const char* text;
    };
    const Fall faelle[] = {
        {1, 0, 0, 1,
         "Zunächst müssen Sie im Feld >Name (dt)< den deutschen Namen des "
         "Einzelmittels eintragen"},
        {1, 1, 1, 0,
         "Zunächst müssen Sie im Feld >Nutrimentbez< die Bezeichnung des Nutriments "
         "eintragen"},
        {1, 1, 0, 1, "Zunächst müssen Sie im Feld >Drogenbez< die Bezeichnung der Droge eintragen"},
        {2, 0, 0, 1,
         "Zunächst müssen Sie im Feld >Komplexbez< die Bezeichnung des Komplexmittels "
         "eintragen"},
        {2, 1, 0, 1,
         "Zunächst müssen Sie im Feld >Rezepturbez< die Bezeichnung der Rezeptur "
         "eintragen"},
        {3, 0, 0, 0, "Zunächst müssen Sie im Feld >Name< den Namen des Arzneimittels eintragen"},
        {4, 0, 0, 0,
         "Zunächst müssen Sie im Feld >Krankheit< die Bezeichnung der Krankheit "
         "eintragen"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(cards::namensHinweis({f.dbArt, f.tcm, f.nut, f.familie}), f.text);
    }
    // An empty name on page 1: the notice, the picker hidden, nothing written.
    fenster.offen = {2, 3};
    db.datensatzkarte.feldSetzen(1, "   ");
    schreiben(Schreibbefehl::Speichern);
    EXPECT_EQ(services.texts().back(),
              "Zunächst müssen Sie im Feld >Drogenbez< die Bezeichnung der Droge eintragen");
    EXPECT_EQ(fenster.offen, (std::set<int>{3}));
}

TEST_F(Befehle, NewRecordEmptiesThePagesAndAsksFirst) {
    db.datensatzkarte.feldSetzen(7, "geändert");
    db.datensatzkarte.feldSetzen(27, "Langtext");
    db.TEXT_GEAENDERT = 1;
    db.SUCH_MODUS = 1;
    services.answers = {store::kNo};
    fenster.offen = {3, 4};
    cards::NEU_ANLEGEN(Karte::Seite2, common, db, store, suche, fenster, fenster);
    EXPECT_EQ(services.texts(),
              (std::vector<std::string>{"Text wurde geändert - Änderungen speichern?"}));
    EXPECT_EQ(db.NEUER_SATZ, 1);
    EXPECT_EQ(card.form3[1], "");
    EXPECT_EQ(card.form3[7], "");
    EXPECT_EQ(card.form4[1], "");
    EXPECT_EQ(fenster.offen, (std::set<int>{3}));
    ASSERT_FALSE(fenster.log.empty());
    EXPECT_EQ(fenster.log.back(), "Fokus Name 3");
}

TEST(Rueckweg, CasesInTheirOrder) {
    struct Fall {
        std::int16_t kartei, vollinfo, liste, suchModus;
        cards::Rueckweg weg;
    };
    using W = cards::Rueckweg;
    const Fall faelle[] = {
        {1, 1, 1, 1, W::Kartei},         {0, 1, 1, 1, W::Vollinfo}, {0, 0, 1, 1, W::Liste},
        {0, 0, 0, 1, W::SucheVerlassen}, {0, 0, 0, 0, W::Neuwahl},
    };
    for (const Fall& f : faelle) {
        store::Database db;
        db.VON_KARTEI = f.kartei;
        db.VON_VOLLINFO = f.vollinfo;
        db.VON_LISTE = f.liste;
        db.SUCH_MODUS = f.suchModus;
        EXPECT_EQ(cards::RUECKWEG(db), f.weg);
    }
}

TEST_F(Befehle, FirstButtonWays) {
    // From the patient card after a look-up: back there in one press, both flags cleared.
    db.VON_KARTEI = 1;
    db.VON_VOLLINFO = 1;
    fenster.offen = {3, 4};
    cards::ZURUECK(Karte::Seite1, common, db, store, suche, optionen, fenster, fenster);
    EXPECT_EQ(fenster.log,
              (std::vector<std::string>{
                  "verbergen 4", "seitenfotoVerbergen 4", "seite2KnoepfeBeschriften", "verbergen 3",
                  "seitenfotoVerbergen 3", "seite1KnoepfeBeschriften", "karteiEinblenden"}));
    EXPECT_EQ(db.VON_VOLLINFO, 0);
    EXPECT_EQ(db.FOKUS_ZURUECK, store::Karte::Seite1);

    // Opened from the list after a look-up: first the record before, then the list.
    db.VON_VOLLINFO = 1;
    db.VON_LISTE = 1;
    fenster.log.clear();
    cards::ZURUECK(Karte::Seite2, common, db, store, suche, optionen, fenster, fenster);
    EXPECT_EQ(fenster.log.at(1), "vollinfoZurueck");
    fenster.log.clear();
    db.VON_VOLLINFO = 0;
    cards::ZURUECK(Karte::Seite2, common, db, store, suche, optionen, fenster, fenster);
    EXPECT_EQ(fenster.log.back(), "listenmaskeEinblenden");
    EXPECT_EQ(db.VON_LISTE, 0);

    // By name: a new choice, the list refilled after a save.
    fenster.log.clear();
    db.NAMENLISTE_NEU = 1;
    suche.LISTE_ERGAENZEN = 1;
    cards::ZURUECK(Karte::Seite1, common, db, store, suche, optionen, fenster, fenster);
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"MENGE_SUMME 0", "seite1KnoepfeBeschriften",
                                                     "seite2KnoepfeBeschriften", "pickerZeigen"}));
    EXPECT_FALSE(picker.names.empty());
    EXPECT_EQ(suche.LISTE_ERGAENZEN, 0);

    // Search hits: the pages go, the search screen comes with the switch off; the edit is
    // offered for saving first.
    fenster.log.clear();
    fenster.offen = {3, 4, 11};
    db.SUCH_MODUS = 1;
    db.TEXT_GEAENDERT = 1;
    services.answers = {store::kNo};
    cards::ZURUECK(Karte::Seite1, common, db, store, suche, optionen, fenster, fenster);
    EXPECT_EQ(services.texts().back(), "Text wurde geändert - Änderungen speichern?");
    EXPECT_EQ(fenster.offen, (std::set<int>{5, 7}));
    EXPECT_EQ(fenster.log.back(), "suchfeldFokus");
    EXPECT_EQ(db.FELD[1], "");
    EXPECT_FALSE(common.beschaeftigt());
}

TEST_F(Befehle, DiseaseCardFirstButton) {
    // Opened from the patient card: the card goes, its bar reads "&Neuwahl" again.
    db.VON_KARTEI = 1;
    fenster.offen = {18, 7};
    cards::ZURUECK_KRANKHEIT(common, db, store, suche, optionen, fenster, fenster);
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"MENGE_SUMME 0", "Text1 leer", "verbergen 18",
                                                     "krankheitKnoepfeBeschriften"}));
    EXPECT_EQ(db.VON_KARTEI, 0);

    // By name: the work windows go, the picker comes; the card stays.
    fenster.log.clear();
    fenster.offen = {18, 7, 11, 22};
    cards::ZURUECK_KRANKHEIT(common, db, store, suche, optionen, fenster, fenster);
    EXPECT_EQ(fenster.offen, (std::set<int>{18}));
    EXPECT_EQ(fenster.log.back(), "pickerZeigen");
    EXPECT_FALSE(common.beschaeftigt());
}

// The command bars follow the card's mode as the database state holds it, page 1 with its
// own buttons, and give the picker its language button.
TEST(CardCommandBars, FollowTheDatabaseState) {
    struct Fall {
        std::int16_t dbArt, suchModus, neuerSatz, vonKartei;
        std::string erster, krankheitErster;
        bool dtLat;
    };
    const Fall faelle[] = {
        {store::kDrogen, 0, 0, 0, "&Neuwahl", "&Neuwahl", false},
        {store::kDrogen, 1, 0, 0, "&Abbrechen", "&Neuwahl", false},
        {store::kDrogen, 0, 0, 1, "&Zurück", "&Zurück", false},
        {store::kRezepturen, 0, 1, 0, "&Neuwahl", "&Neuwahl", true},
        {store::kRezepturen, 1, 1, 0, "&Abbrechen", "&Neuwahl", false},
    };
    for (const Fall& f : faelle) {
        store::Database db;
        db.DB_ART = f.dbArt;
        db.SUCH_MODUS = f.suchModus;
        db.NEUER_SATZ = f.neuerSatz;
        db.VON_KARTEI = f.vonKartei;
        SCOPED_TRACE(f.erster + " kind " + std::to_string(f.dbArt));
        const store::CommandBar seite1 = cards::knopfleiste(Karte::Seite1, db);
        const store::CommandBar seite2 = cards::knopfleiste(Karte::Seite2, db);
        EXPECT_EQ(seite1.first.caption, f.erster);
        EXPECT_EQ(seite2.first.caption, f.erster);
        EXPECT_EQ(seite1.dtLat, f.dtLat);
        EXPECT_FALSE(seite2.dtLat);
        EXPECT_EQ(seite1.hitDisplay, f.suchModus == 1);
        EXPECT_EQ(cards::krankheitsleiste(db).SSCommand1.caption, f.krankheitErster);
    }
    store::Database db;
    db.DB_ART = store::kDrogen;
    for (std::int16_t sprache : {0, 1}) {
        db.NAMEN_SPRACHE = sprache;
        EXPECT_EQ(cards::knopfleiste(Karte::Seite2, db).picker.Command3,
                  store::SPRACH_KNOPF(db.DB_ART, store::dbSet(db), sprache).Command3);
    }
}
