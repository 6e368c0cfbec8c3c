// The patient card index on a small table: the list fill and its marking, the list following
// the names stored (read from the name's index, in the order a full read gave), the pick from
// the list and the namesake commands, the check that drops a blank new card, the notes written
// alone when their box is left, leaving with the save question, a missing file, the balance
// colour.
#include "patients/patient_card.hpp"
#include "patients/patient_index.hpp"
#include "store/common.hpp"
#include "store/list_order.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"
#include "support/patient_index_fixture.hpp"

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace velorin;
using patients::Kartei;
using store::TableBinding;
namespace spalte = store::karteiSpalten;

namespace {

struct KarteiTest : test::KarteiFixture {
    // A step of the card index that would store the card shown, and what its questions are
    // answered.
    struct Schritt {
        const char* wie;
        std::function<void(KarteiTest&)> tun;
        std::vector<int> antworten;
    };
    // The steps that store the card on their way: a run's "Ja", the navigator's moves, the list
    // pick, the name search, "&PatientenListe", "&Neuer Patient".
    static std::vector<Schritt> speicherndeSchritte() {
        return {
            {"a run's Ja",
             [](KarteiTest& t) { EXPECT_FALSE(t.z.Data1.storePending(TableBinding::kRead)); },
             {store::kYes}},
            {"the navigator's first",
             [](KarteiTest& t) { EXPECT_FALSE(t.z.Data1.moveFirst()); },
             {}},
            {"the navigator's next", [](KarteiTest& t) { EXPECT_FALSE(t.z.Data1.moveNext()); }, {}},
            {"the navigator's last", [](KarteiTest& t) { EXPECT_FALSE(t.z.Data1.moveLast()); }, {}},
            {"a pick from the list", [](KarteiTest& t) { t.kartei().listenWahl("Lehmann"); }, {}},
            {"the next namesake", [](KarteiTest& t) { t.kartei().naechsterName(); }, {}},
            {"\"&PatientenListe\"", [](KarteiTest& t) { t.kartei().patientenListe(); }, {}},
            {"\"&Neuer Patient\"", [](KarteiTest& t) { t.kartei().neuerPatient(); }, {}},
        };
    }
    // The card index on Meier, Becker and Lehmann, its list filled and Becker picked, Becker's
    // boxes typed over with the texts given and "Weg 9" as the street; then the step, its
    // questions answered. The messages it showed, the question first where it asked one.
    std::vector<std::string> aufBecker(const Schritt& s, int spalte, const char* text) {
        karten({"Meier", "Becker", "Lehmann"});
        kartei().PATIENTENLISTE_FUELLEN();
        kartei().listenWahl("Becker");
        EXPECT_EQ(zeile(), 2);
        z.Data1.setValue(spalte, text);
        z.Data1.setValue(spalte::strasse, "Weg 9");
        services.messages.clear();
        services.answers.assign(s.antworten.begin(), s.antworten.end());
        s.tun(*this);
        return services.texts();
    }

    // The row of the current card, from 1, by its first name; 0 for none.
    int zeile() const {
        const std::string& v = z.Data1.value(spalte::vorname);
        return v.empty() ? 0 : std::stoi(v.substr(1));
    }

    // The names stored, read past the binding after it is closed.
    std::vector<std::string> gespeichert(int position) {
        z.Data1.close();
        SQLite::Database db(pfad(), SQLite::OPEN_READONLY);
        SQLite::Statement s(db, std::string("SELECT \"") + store::kKartei.columns[position].name +
                                    "\" FROM KARTEI ORDER BY id");
        std::vector<std::string> out;
        while (s.executeStep())
            out.push_back(s.getColumn(0).isNull() ? "<null>" : s.getColumn(0).getString());
        return out;
    }
};

TEST_F(KarteiTest, PickAndNamesakes) {
    karten({"Meier", "O'Brien", "Schulze", "Meier"});
    // Before any pick the three commands do nothing and do not beep.
    kartei().naechsterName();
    kartei().letzterName();
    EXPECT_EQ(zeile(), 1);
    EXPECT_EQ(services.beeps, 0);

    kartei().PATIENTENLISTE_FUELLEN();
    EXPECT_EQ(fenster.liste, (std::vector<std::string>{"Meier", "Meier", "O'Brien", "Schulze"}));
    EXPECT_EQ(zeile(), 4); // the fill leaves the table on its last card

    kartei().listenWahl("O'Brien");
    EXPECT_EQ(zeile(), 2);
    EXPECT_EQ(z.FINDE, "name = 'O'Brien'");
    EXPECT_EQ(fenster.markiert, 2);

    kartei().listenWahl("Meier");
    EXPECT_EQ(zeile(), 1);
    EXPECT_EQ(fenster.markiert, 0);
    kartei().naechsterName();
    EXPECT_EQ(zeile(), 4);
    kartei().letzterName();
    EXPECT_EQ(zeile(), 4);
    kartei().ersterName();
    EXPECT_EQ(zeile(), 1);
    EXPECT_EQ(services.beeps, 0);

    // While busy they beep and stay, and so does a pick from the list.
    const store::BusyHold busy(common);
    kartei().naechsterName();
    kartei().listenWahl("Schulze");
    EXPECT_EQ(zeile(), 1);
    EXPECT_EQ(services.beeps, 2);
}

TEST_F(KarteiTest, MarkingComparesExactlyAndTrimsTheNameBox) {
    karten({"MEIER", "Meier", "Abcdefghijklmnopqrstuvwxy"});
    kartei().PATIENTENLISTE_FUELLEN();
    fenster.listeMarkieren(-1);
    z.Data1.moveFirst(); // MEIER
    EXPECT_EQ(fenster.markiert, 1);
    fenster.markiert = -1;
    z.Data1.moveNext(); // Meier: the entry of its own spelling
    EXPECT_EQ(fenster.liste.at(static_cast<std::size_t>(fenster.markiert)), "Meier");
    // A name box with blanks around is trimmed and still marks its entry.
    z.Data1.setValue(spalte::name, "  Meier ");
    kartei().LISTEN_POSITION();
    EXPECT_EQ(z.Data1.value(spalte::name), "Meier");
    EXPECT_EQ(fenster.liste.at(static_cast<std::size_t>(fenster.markiert)), "Meier");
    // A name nobody has leaves the marking.
    z.Data1.setValue(spalte::name, "Zander");
    kartei().LISTEN_POSITION();
    EXPECT_EQ(fenster.liste.at(static_cast<std::size_t>(fenster.markiert)), "Meier");
}

TEST_F(KarteiTest, FillKeepsUntrimmedNamesSkipsEmptyOnesAndStoresPendingEdits) {
    karten({"Erster", nullptr, " Zander", "Abel"});
    z.Data1.setValue(spalte::name, "Bauer"); // typed on the first card, not stored yet
    kartei().PATIENTENLISTE_FUELLEN();
    EXPECT_EQ(fenster.liste, (std::vector<std::string>{" Zander", "Abel", "Bauer"}));
    EXPECT_EQ(zeile(), 4);
    EXPECT_EQ(gespeichert(spalte::name),
              (std::vector<std::string>{"Bauer", "<null>", " Zander", "Abel"}));
}

// The names come from the name's index, in the order of its bytes: the list is still what a
// stable sort of the names in card order gives. Spellings equal but for case, and namesakes,
// stand in the order of their cards ("Meier", "MEIER", "meier", "Meier"), not in the index's
// ("MEIER", "Meier", "Meier", "meier"); NULL and empty names are left out, blanks, umlauts and
// ligatures kept.
TEST_F(KarteiTest, ListIsTheStableSortOfTheNamesInCardOrder) {
    karten({"Meier", "MEIER",      nullptr,    "M\xfcller", "",        " ",
            "meier", "Mueller",    "Muller",   "\xc4pfel",  "apfel",   "Fu\xdf",
            "Fuss",  "\xd6zdemir", "van Gogh", "Meier",     "  Meier", "Zander",
            "\xdf",  "\x8cuvre",   "Oeuvre",   "1. Meier"});
    std::vector<std::string> vollGelesen;
    for (const auto& name : z.Data1.columnValues(spalte::name))
        if (name && !name->empty()) vollGelesen.push_back(*name);
    store::listenSortieren(vollGelesen);
    kartei().PATIENTENLISTE_FUELLEN();
    EXPECT_EQ(fenster.liste, vollGelesen);
    std::vector<std::string> meier;
    for (const std::string& n : fenster.liste)
        if (store::toUpper(n) == "MEIER") meier.push_back(n);
    EXPECT_EQ(meier, (std::vector<std::string>{"Meier", "MEIER", "meier", "Meier"}));
}

TEST_F(KarteiTest, BlankNewCardIsDroppedOnAMoveButNotInAnEmptyTable) {
    karten({"Meier", "Schulze"});
    z.Data1.moveFirst();
    z.Data1.addNew();
    EXPECT_TRUE(z.Data1.eof());
    EXPECT_EQ(z.EREIGNIS, TableBinding::kAddNew);
    z.Data1.moveFirst();
    EXPECT_FALSE(z.Data1.eof());
    EXPECT_EQ(zeile(), 2); // the last card, not the first
    EXPECT_EQ(z.Data1.recordCount(), 2);

    // In an empty table the move goes on.
    karten({});
    z.Data1.close();
    std::remove(pfad().c_str());
    ASSERT_TRUE(kartei().laden(pfad()));
    EXPECT_TRUE(z.Data1.moveFirst());
}

TEST_F(KarteiTest, LeavingAsksAndStoresOrDiscards) {
    karten({"Meier", "Schulze"});
    // Nothing edited: no question, the window hidden, the main window shown.
    kartei().hauptmenue();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(fenster.verborgen);
    EXPECT_TRUE(fenster.hauptfenster);

    // No shows the stored card again.
    z.Data1.setValue(spalte::strasse, "Weg 1");
    services.answers = {store::kNo};
    kartei().hauptmenue();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, patients::kVerlassenFrage);
    EXPECT_EQ(services.messages[0].style, store::kStyleQuestionNo);
    EXPECT_EQ(z.Data1.value(spalte::strasse), "");
    EXPECT_FALSE(kartei().geaendert());

    // Yes with an empty name box writes nothing and says so; the card stays open with its edits,
    // and the program does not end over them.
    z.Data1.setValue(spalte::name, "  ");
    z.Data1.setValue(spalte::strasse, "Weg 2");
    fenster.verborgen = fenster.hauptfenster = false;
    services.answers = {store::kYes, store::kOk, store::kYes, store::kOk};
    kartei().hauptmenue();
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[2].text, patients::kOhneNameNichtGespeichert);
    EXPECT_FALSE(fenster.verborgen);
    EXPECT_FALSE(fenster.hauptfenster);
    EXPECT_FALSE(kartei().vorVerlassenFragen());
    EXPECT_EQ(z.Data1.field(spalte::name), "Meier");
    EXPECT_FALSE(z.Data1.field(spalte::strasse));
    EXPECT_TRUE(kartei().geaendert());
    z.Data1.discard();

    // Yes on a new card stores it, and the table stands on it.
    z.Data1.addNew();
    z.Data1.setValue(spalte::name, "Neu");
    z.Data1.setValue(spalte::vorname, "V3");
    services.answers = {store::kYes};
    kartei().hauptmenue();
    EXPECT_FALSE(z.Data1.eof());
    EXPECT_EQ(zeile(), 3);
    EXPECT_EQ(z.Data1.value(spalte::name), "Neu");
    EXPECT_EQ(gespeichert(spalte::name), (std::vector<std::string>{"Meier", "Schulze", "Neu"}));
    EXPECT_EQ(gespeichert(spalte::strasse),
              (std::vector<std::string>{"<null>", "<null>", "<null>"}));
}

// While a step runs, "&Hauptmenü" only beeps: the card keeps its edits and no main window
// comes up beside it, from which a run could start under the step.
TEST_F(KarteiTest, LeavingWhileBusyBeepsAndKeepsTheWindow) {
    karten({"Meier"});
    z.Data1.setValue(spalte::strasse, "Weg 1");
    const store::BusyHold busy(common);
    kartei().hauptmenue();
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(fenster.verborgen);
    EXPECT_FALSE(fenster.hauptfenster);
    EXPECT_TRUE(kartei().geaendert());
}

// Yes to the save question on a full disk: the store's message, and the card stays open with
// its edits, on an existing card and on a new one; once the disk has room, leaving stores it.
TEST_F(KarteiTest, LeavingOnAFullDiskKeepsTheCardOpen) {
    for (const bool neu : {false, true}) {
        SCOPED_TRACE(neu ? "new card" : "stored card");
        karten({"Meier"});
        const long seiten = static_cast<long>(dir.read(store::kPatientenDatei).size() / 4096);
        z.Data1.setPageLimit(seiten);
        if (neu) {
            z.Data1.addNew();
            z.Data1.setValue(spalte::name, "Neu");
        }
        z.Data1.setValue(spalte::textkart, std::string(100000, 'n'));
        services.messages.clear();
        fenster.verborgen = fenster.hauptfenster = false;
        services.answers = {store::kYes};
        kartei().hauptmenue();
        ASSERT_EQ(services.messages.size(), 2u);
        EXPECT_EQ(services.messages[1].text, "Fehler 61 - Datenträger voll (" + pfad() + ")");
        EXPECT_FALSE(fenster.verborgen);
        EXPECT_FALSE(fenster.hauptfenster);
        EXPECT_TRUE(kartei().geaendert());
        EXPECT_EQ(z.Data1.eof(), neu);
        EXPECT_EQ(z.Data1.value(spalte::textkart), std::string(100000, 'n'));
        EXPECT_FALSE(common.beschaeftigt());

        z.Data1.setPageLimit(1000000);
        services.answers = {store::kYes};
        kartei().hauptmenue();
        EXPECT_TRUE(fenster.verborgen);
        EXPECT_TRUE(fenster.hauptfenster);
        EXPECT_EQ(gespeichert(spalte::textkart).back(), std::string(100000, 'n'));
        std::remove(pfad().c_str());
    }
}

TEST_F(KarteiTest, NewCardWithNoOnLeavingIsDropped) {
    karten({"Meier", "Schulze"});
    z.Data1.addNew();
    z.Data1.setValue(spalte::name, "Neu");
    services.answers = {store::kNo};
    kartei().hauptmenue();
    EXPECT_FALSE(z.Data1.eof());
    EXPECT_EQ(zeile(), 2);
    EXPECT_EQ(z.Data1.recordCount(), 2);
}

// Leaving the notes writes the notes alone: the other boxes' edits wait for the card's own
// store, where No to the save question discards them and the notes stay stored.
TEST_F(KarteiTest, LeavingTheNotesStoresTheNotesAlone) {
    karten({"Meier", "Schulze"});
    z.Data1.setValue(spalte::telefonp, "089 999");
    z.Data1.setValue(spalte::name, "Maier");
    z.Data1.setValue(spalte::textkart, "Tee\r\nam Abend");
    kartei().notizenVerlassen();
    EXPECT_FALSE(z.Data1.changed(spalte::textkart));
    EXPECT_TRUE(kartei().geaendert());
    services.answers = {store::kNo};
    kartei().hauptmenue();
    EXPECT_EQ(services.texts(), (std::vector<std::string>{patients::kVerlassenFrage}));
    EXPECT_EQ(z.Data1.value(spalte::telefonp), "");
    EXPECT_EQ(z.Data1.value(spalte::textkart), "Tee\r\nam Abend");
    // A new card keeps its notes in the box.
    z.Data1.addNew();
    z.Data1.setValue(spalte::textkart, "neu");
    kartei().notizenVerlassen();
    EXPECT_EQ(z.Data1.recordCount(), 2);
    EXPECT_EQ(gespeichert(spalte::name), (std::vector<std::string>{"Meier", "Schulze"}));
    EXPECT_EQ(gespeichert(spalte::telefonp), (std::vector<std::string>{"<null>", "<null>"}));
    EXPECT_EQ(gespeichert(spalte::textkart),
              (std::vector<std::string>{"Tee\r\nam Abend", "<null>"}));
}

TEST_F(KarteiTest, ClosingAtTheEndAsksForPendingEdits) {
    karten({"Meier"});
    z.Data1.setValue(spalte::strasse, "Weg 1");
    services.answers = {store::kYes};
    kartei().schliessen();
    EXPECT_FALSE(z.Data1.isOpen());
    EXPECT_EQ(gespeichert(spalte::strasse), (std::vector<std::string>{"Weg 1"}));
}

TEST_F(KarteiTest, WithoutTheFileTheListIsEmptyAtOnce) {
    test::HangGuard guard(20);
    dir.write(store::kPatientenDatei, "kein SQLite");
    EXPECT_FALSE(kartei().laden(pfad()));
    EXPECT_EQ(services.messages.size(), 1u); // the binding's one message
    kartei().PATIENTENLISTE_FUELLEN();
    EXPECT_TRUE(fenster.liste.empty());
    EXPECT_EQ(fenster.fuellungen, 1);
    kartei().listenWahl("Meier");
    kartei().naechsterName();
    kartei().hauptmenue();
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(KarteiTest, NavigatorReleaseAddsANewCardsName) {
    karten({"Meier"});
    kartei().PATIENTENLISTE_FUELLEN();
    z.Data1.addNew();
    z.Data1.setValue(spalte::name, "Abel");
    kartei().navigatorLosgelassen();
    EXPECT_EQ(fenster.liste, (std::vector<std::string>{"Abel", "Meier"}));
    EXPECT_EQ(fenster.fokus, 1);
}

// "&Neuer Patient", a name typed, and the card stored by any of the steps that store a card:
// the list shows the new name in its sorted place at once, with the card the table stands on
// marked. A card renamed and stored likewise leaves its old name.
TEST_F(KarteiTest, ListFollowsTheNamesAsCardsAreStored) {
    struct Fall {
        const char* wie;
        const char* name;
        std::function<void(KarteiTest&)> speichern;
        std::vector<std::string> liste;
    };
    const std::vector<std::string> mitAbel{"Abel", "Meier", "Schulze"};
    const Fall faelle[] = {
        {"a booking", "Abel",
         [](KarteiTest& t) {
             patients::Patientenkarte karte = patients::angezeigteKarte(t.z.Data1);
             const std::pair<int, std::string> datum[] = {{spalte::zusatz2, "02.03.26"}};
             patients::Kartenzugriff(t.z.Data1, karte).speichern(datum);
         },
         mitAbel},
        {"a move of the navigator", "Abel", [](KarteiTest& t) { t.z.Data1.moveFirst(); }, mitAbel},
        {"a pick from the list", "Abel", [](KarteiTest& t) { t.kartei().listenWahl("Schulze"); },
         mitAbel},
        {"Yes on leaving", "Abel",
         [](KarteiTest& t) {
             t.services.answers = {store::kYes};
             t.kartei().hauptmenue();
         },
         mitAbel},
        {"a statistics run", "Abel", [](KarteiTest& t) { t.z.Data1.storePending(); }, mitAbel},
        {"\"&Speichern\"", "Abel", [](KarteiTest& t) { t.kartei().speichern(); }, mitAbel},
        {"a namesake",
         "Meier",
         [](KarteiTest& t) { t.z.Data1.moveFirst(); },
         {"Meier", "Meier", "Schulze"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        karten({"Meier", "Schulze"});
        kartei().PATIENTENLISTE_FUELLEN();
        kartei().neuerPatient();
        ASSERT_EQ(fenster.liste, (std::vector<std::string>{"Meier", "Schulze"}));
        z.Data1.setValue(spalte::name, f.name);
        f.speichern(*this);
        EXPECT_FALSE(kartei().geaendert());
        EXPECT_EQ(fenster.liste, f.liste);
        EXPECT_EQ(z.liste, f.liste);
        if (fenster.markiert >= 0) {
            EXPECT_EQ(fenster.liste.at(static_cast<std::size_t>(fenster.markiert)),
                      z.Data1.value(spalte::name));
        }
        z.Data1.close();
        std::remove(pfad().c_str());
    }

    // A stored card renamed and stored by a move: the old name goes, the new one comes.
    karten({"Meier", "Schulze"});
    kartei().PATIENTENLISTE_FUELLEN();
    z.Data1.setValue(spalte::name, "Bauer"); // on Schulze, the last card
    z.Data1.moveFirst();
    EXPECT_EQ(fenster.liste, (std::vector<std::string>{"Bauer", "Meier"}));
    EXPECT_EQ(fenster.markiert, 1); // Meier, where the move went
}

// A write that changes no name and adds or deletes no card leaves the list as it is, but what
// the list shows beside the stored names goes at the next write of any card: a new card's name
// the navigator put in when the card was dropped, the names of the file before another one was
// opened.
TEST_F(KarteiTest, ListShowsTheStoredNamesAgainAtTheNextWrite) {
    const auto notizenSpeichern = [this](const char* text) {
        z.Data1.setValue(spalte::textkart, text);
        kartei().notizenVerlassen();
    };
    karten({"Meier", "Schulze"});
    kartei().PATIENTENLISTE_FUELLEN();
    z.Data1.addNew();
    z.Data1.setValue(spalte::name, "Abel");
    kartei().navigatorLosgelassen();
    ASSERT_EQ(fenster.liste, (std::vector<std::string>{"Abel", "Meier", "Schulze"}));
    z.Data1.discard();
    z.Data1.moveLast();
    const int fuellungen = fenster.fuellungen;
    notizenSpeichern("erste");
    EXPECT_EQ(fenster.liste, (std::vector<std::string>{"Meier", "Schulze"}));
    EXPECT_EQ(fenster.fuellungen, fuellungen + 1);
    notizenSpeichern("zweite");
    EXPECT_EQ(fenster.fuellungen, fuellungen + 1);

    // The file closed, a card added past the binding, the file opened again.
    z.Data1.close();
    karten({"Zander"});
    notizenSpeichern("dritte");
    EXPECT_EQ(fenster.liste, (std::vector<std::string>{"Meier", "Schulze", "Zander"}));
}

// The list follows only what is in the file, and only once it was filled.
TEST_F(KarteiTest, ListIsLeftWhenNothingWasStoredOrItWasNeverFilled) {
    karten({"Meier"});
    // Never filled: a new card stored past the end fills nothing in.
    z.Data1.addNew();
    z.Data1.setValue(spalte::name, "Abel");
    z.Data1.moveFirst();
    EXPECT_EQ(z.Data1.recordCount(), 2);
    EXPECT_TRUE(fenster.liste.empty());
    EXPECT_EQ(fenster.fuellungen, 0);

    // A booking the full disk takes back shows nothing new.
    kartei().PATIENTENLISTE_FUELLEN();
    kartei().neuerPatient();
    const int fuellungen = fenster.fuellungen;
    z.Data1.setValue(spalte::name, "Zander");
    z.Data1.setValue(spalte::textkart, std::string(100000, 'n'));
    z.Data1.setPageLimit(static_cast<long>(dir.read(store::kPatientenDatei).size() / 4096));
    patients::Patientenkarte karte = patients::angezeigteKarte(z.Data1);
    const std::pair<int, std::string> datum[] = {{spalte::zusatz2, "02.03.26"}};
    EXPECT_FALSE(patients::Kartenzugriff(z.Data1, karte).speichern(datum));
    EXPECT_EQ(fenster.liste, (std::vector<std::string>{"Abel", "Meier"}));
    EXPECT_EQ(fenster.fuellungen, fuellungen);
}

// A stored card never loses its name: every step that would store the card with its name box
// emptied stops before anything is written. A run's "Ja" to the leave question says so (its
// "Nein" drops the edits); a move (the navigator's moves, the list pick, the name search,
// "&PatientenListe", "&Neuer Patient") asks whether to drop the edits, No as the default: No
// keeps the card with its edits where it stands, Yes drops them and the step goes on. Becker
// stays stored under his name either way.
TEST_F(KarteiTest, NoStepStoresAStoredCardWithoutItsName) {
    struct Schritt {
        const char* wie;
        std::function<void(KarteiTest&)> tun;
        int nachJa; // the row the card index stands on after Yes; 0: a run, no such question
    };
    const Schritt schritte[] = {
        {"a run's Ja",
         [](KarteiTest& t) { EXPECT_FALSE(t.z.Data1.storePending(TableBinding::kRead)); }, 0},
        {"the navigator's first", [](KarteiTest& t) { t.z.Data1.moveFirst(); }, 1},
        {"the navigator's next", [](KarteiTest& t) { t.z.Data1.moveNext(); }, 3},
        {"the navigator's last", [](KarteiTest& t) { t.z.Data1.moveLast(); }, 3},
        {"a pick from the list", [](KarteiTest& t) { t.kartei().listenWahl("Lehmann"); }, 3},
        {"the next namesake", [](KarteiTest& t) { t.kartei().naechsterName(); }, 2},
        {"\"&PatientenListe\"", [](KarteiTest& t) { t.kartei().patientenListe(); }, 2},
        {"\"&Neuer Patient\"", [](KarteiTest& t) { t.kartei().neuerPatient(); }, 4},
    };
    for (const Schritt& s : schritte) {
        for (const int antwort : {store::kNo, store::kYes}) {
            if (s.nachJa == 0 && antwort == store::kNo) continue;
            SCOPED_TRACE(std::string(s.wie) + (antwort == store::kYes ? ", Ja" : ", Nein"));
            karten({"Meier", "Becker", "Lehmann"});
            kartei().PATIENTENLISTE_FUELLEN();
            kartei().listenWahl("Becker");
            ASSERT_EQ(zeile(), 2);
            const std::vector<std::string> liste = fenster.liste;
            z.Data1.setValue(spalte::name, "");
            z.Data1.setValue(spalte::strasse, "Weg 9");
            services.messages.clear();
            services.answers = {antwort};
            s.tun(*this);
            if (s.nachJa == 0) {
                EXPECT_EQ(services.texts(), (std::vector<std::string>{
                                                patients::kVerlassenFrage,
                                                patients::kOhneNameNichtGespeichert}));
            } else {
                ASSERT_EQ(services.texts(),
                          (std::vector<std::string>{patients::kOhneNameVerwerfen}));
                EXPECT_EQ(services.messages[0].style, store::kStyleWarningNo);
            }
            if (antwort == store::kNo || s.nachJa == 0) {
                EXPECT_EQ(zeile(), 2);
                EXPECT_EQ(z.Data1.value(spalte::name), "");
                EXPECT_EQ(z.Data1.value(spalte::strasse), "Weg 9");
                EXPECT_EQ(z.findeName, "Becker");
                EXPECT_EQ(fenster.liste, liste);
                EXPECT_EQ(fenster.liste.at(static_cast<std::size_t>(fenster.markiert)), "Becker");
            } else {
                EXPECT_FALSE(kartei().geaendert());
                EXPECT_EQ(z.Data1.recordCount(), s.nachJa == 4 ? 4 : 3);
                if (s.nachJa == 4) {
                    EXPECT_EQ(z.Data1.value(spalte::vorname), "");
                } else {
                    EXPECT_EQ(zeile(), s.nachJa);
                }
            }
            std::vector<std::string> namen = {"Meier", "Becker", "Lehmann"};
            if (s.nachJa == 4 && antwort == store::kYes) namen.push_back("<null>");
            EXPECT_EQ(gespeichert(spalte::name), namen);
            EXPECT_EQ(gespeichert(spalte::strasse), std::vector<std::string>(namen.size(), "<null>"));
            std::remove(pfad().c_str());
        }
    }
}

// A list pick refused on a card whose name box is empty: the list marks the card that stays,
// not the entry clicked; where that card has no stored name (a row "&Neuer Patient" made, or a
// name of blanks), or its name stands in no entry, it marks none.
TEST_F(KarteiTest, ARefusedListPickMarksTheCardThatStays) {
    struct Fall {
        const char* wie;
        const char* gespeichert; // the stored name of the card refused
        const char* markiert;    // the entry marked after the refusal; nullptr: none
    };
    const Fall faelle[] = {
        {"a named card", "Becker", "Becker"},
        {"a row without a name", nullptr, nullptr},
        {"a name of blanks", "   ", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        karten({"Meier", "Becker", "Lehmann"});
        kartei().PATIENTENLISTE_FUELLEN();
        z.Data1.moveFirst();
        z.Data1.moveNext();
        z.Data1.setValue(spalte::name, f.gespeichert ? f.gespeichert : "");
        ASSERT_TRUE(z.Data1.updateRecord());
        kartei().LISTEN_POSITION(); // the name box trimmed, as the card is shown
        z.Data1.setValue(spalte::name, "");
        z.Data1.setValue(spalte::strasse, "Weg 9");
        // The click marks the entry clicked before the pick runs.
        const auto lehmann = std::find(fenster.liste.begin(), fenster.liste.end(), "Lehmann");
        ASSERT_NE(lehmann, fenster.liste.end());
        fenster.markiert = static_cast<int>(lehmann - fenster.liste.begin());
        services.answers = {store::kNo};
        kartei().listenWahl("Lehmann");
        EXPECT_EQ(zeile(), 2);
        if (f.markiert) {
            ASSERT_GE(fenster.markiert, 0);
            EXPECT_EQ(fenster.liste.at(static_cast<std::size_t>(fenster.markiert)), f.markiert);
        } else {
            EXPECT_EQ(fenster.markiert, -1);
        }
        z.Data1.close();
        std::remove(pfad().c_str());
    }
}

// A card the user did not edit is never refused, whatever its stored values hold: a card left
// by an older version or another tool with a name of blanks, the first name, street and town
// blanks too, is shown with its name box trimmed, and the card index moves on and off it, runs
// start and the window is left, all without a question; nothing of it is written that was not
// there (blanks aside).
TEST_F(KarteiTest, ACardWithBlanksOnlyIsNoEdit) {
    karten({"Meier", "Becker", "Lehmann"});
    auto& b = z.Data1;
    b.moveFirst();
    b.moveNext();
    for (const auto& [spalteNr, wert] : std::initializer_list<std::pair<int, const char*>>{
             {spalte::name, "   "},
             {spalte::vorname, "  "},
             {spalte::strasse, "   "},
             {spalte::wohnort, "   "}})
        b.setValue(spalteNr, wert);
    ASSERT_TRUE(b.updateRecord());
    kartei().PATIENTENLISTE_FUELLEN();
    b.moveFirst();
    services.messages.clear();
    // Onto it and off it by the navigator, the list and the name commands.
    EXPECT_TRUE(b.moveNext());
    EXPECT_EQ(b.value(spalte::name), ""); // the name box trimmed as the card is shown
    EXPECT_FALSE(kartei().geaendert());
    EXPECT_TRUE(b.moveNext());
    EXPECT_EQ(b.value(spalte::vorname), "V3");
    EXPECT_TRUE(b.movePrevious());
    kartei().listenWahl("Meier");
    EXPECT_EQ(b.value(spalte::vorname), "V1");
    EXPECT_TRUE(b.moveNext());
    kartei().patientenListe();
    kartei().naechsterName();
    kartei().neuerPatient();
    EXPECT_EQ(b.recordCount(), 4);
    EXPECT_TRUE(b.movePrevious());
    EXPECT_TRUE(b.movePrevious());
    EXPECT_EQ(b.value(spalte::name), "");
    // A run, the notes left and the window left: no question.
    EXPECT_TRUE(b.storePending(TableBinding::kRead));
    kartei().hauptmenue();
    EXPECT_TRUE(fenster.verborgen);
    EXPECT_TRUE(services.messages.empty()) << services.texts().front();
    for (const int s : {spalte::name, spalte::vorname, spalte::strasse, spalte::wohnort})
        EXPECT_EQ(store::trimBlanks(gespeichert(s).at(1)), "") << s;
    EXPECT_EQ(gespeichert(spalte::vorname).at(0), "V1");
}

// A balance typed as "1.000,50" shows "1.000.50", which would be read as 1.00: no step stores
// it. Each step that would store the card (a run's "Ja", the navigator's moves, the list pick,
// the name search, "&PatientenListe", "&Neuer Patient", "&Speichern", leaving with "Ja") shows
// the one message with the form to use and stops before anything moves or is written; the card
// keeps the balance as typed, and its other edits.
TEST_F(KarteiTest, NoStepStoresABalanceThatIsNoPlainAmount) {
    std::vector<Schritt> schritte = speicherndeSchritte();
    schritte.push_back({"\"&Speichern\"", [](KarteiTest& t) { t.kartei().speichern(); }, {}});
    schritte.push_back({"leaving with Ja",
                        [](KarteiTest& t) {
                            t.kartei().hauptmenue();
                            EXPECT_FALSE(t.fenster.verborgen);
                        },
                        {store::kYes}});
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.wie);
        const std::vector<std::string> gezeigt = aufBecker(s, spalte::schulden, "1.000.50");
        std::vector<std::string> erwartet;
        if (!s.antworten.empty()) erwartet.push_back(patients::kVerlassenFrage);
        erwartet.push_back(store::betragUnklarMeldung("1.000.50"));
        EXPECT_EQ(gezeigt, erwartet);
        EXPECT_EQ(zeile(), 2);
        EXPECT_EQ(z.Data1.value(spalte::schulden), "1.000.50");
        EXPECT_EQ(z.Data1.value(spalte::strasse), "Weg 9");
        EXPECT_EQ(fenster.liste.at(static_cast<std::size_t>(fenster.markiert)), "Becker");
        EXPECT_EQ(gespeichert(spalte::schulden), (std::vector<std::string>(3, "<null>")));
        EXPECT_EQ(gespeichert(spalte::strasse), (std::vector<std::string>(3, "<null>")));
        std::remove(pfad().c_str());
    }

    // Typed as 1000,50 it is stored as typed.
    karten({"Meier"});
    z.Data1.setValue(spalte::schulden, "1000.50");
    services.messages.clear();
    kartei().speichern();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(gespeichert(spalte::schulden), (std::vector<std::string>{"1000.50"}));
}

// Notes typed on a card that is not stored with a name wait for the card's own store: the row
// "&Neuer Patient" makes holds nothing until the card is stored with its name, and No to the
// leave question drops them with the rest, so the next new patient starts on an empty card.
TEST_F(KarteiTest, NotesOfACardWithoutAStoredNameWaitForItsStore) {
    karten({"Meier"});
    kartei().PATIENTENLISTE_FUELLEN();
    kartei().neuerPatient();
    ASSERT_EQ(z.Data1.recordCount(), 2);
    z.Data1.setValue(spalte::name, "Xaver");
    z.Data1.setValue(spalte::textkart, "Allergie Penicillin");
    kartei().notizenVerlassen();
    EXPECT_TRUE(z.Data1.changed(spalte::textkart));
    services.answers = {store::kNo};
    kartei().hauptmenue();
    kartei().neuerPatient();
    EXPECT_EQ(z.Data1.value(spalte::textkart), "");
    EXPECT_EQ(z.Data1.recordCount(), 2);
    EXPECT_EQ(gespeichert(spalte::textkart), (std::vector<std::string>{"<null>", "<null>"}));
}

// "&Neuer Patient" gives a new patient only a row that holds nothing (blanks and a balance of
// zero are nothing). A last row without a name that holds a balance, notes or an invoice (left
// by an older version) is no one's to take: the new card comes after it and is shown with a
// message that names what the nameless row holds and where it stands now, right before the new
// card; an empty last row is taken as it is.
TEST_F(KarteiTest, ANewPatientNeverTakesOverANamelessRowThatHoldsSomething) {
    struct Fall {
        const char* wie;
        int spalte;
        const char* wert;
        const char* gemeldet; // nullptr: no message, the row is taken
    };
    const Fall faelle[] = {
        {"a balance", spalte::schulden, "-7.00", "einen Saldo von -7.00"},
        {"notes", spalte::textkart, "Allergie", "Notizen"},
        {"an invoice", spalte::textrech, "Rechnung 127-26", "eine Rechnung"},
        {"a first name", spalte::vorname, "Hans", "Angaben"},
        {"a name of blanks and a balance", spalte::name, "   ", "einen Saldo von 5.00"},
        {"blanks", spalte::strasse, "  ", nullptr},
        {"a balance of zero", spalte::schulden, "0.00", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        karten({"Meier", nullptr}, false);
        z.Data1.moveLast();
        z.Data1.setValue(f.spalte, f.wert);
        if (f.spalte == spalte::name) z.Data1.setValue(spalte::schulden, "5.00");
        ASSERT_TRUE(z.Data1.updateRecord());
        z.Data1.moveFirst();
        services.messages.clear();
        kartei().neuerPatient();
        if (f.gemeldet) {
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0].text, std::string(patients::kNamenloseKarte1) +
                                                     f.gemeldet + patients::kNamenloseKarte2);
            EXPECT_EQ(z.Data1.recordCount(), 3);
        } else {
            EXPECT_TRUE(services.messages.empty());
            EXPECT_EQ(z.Data1.recordCount(), 2);
        }
        // The card shown is the new patient's, and holds nothing.
        EXPECT_TRUE(z.Data1.lastRow());
        for (int i = 0; i < static_cast<int>(store::kKartei.columns.size()); ++i)
            EXPECT_EQ(store::trimBlanks(z.Data1.value(i)),
                      i == spalte::schulden && !f.gemeldet && f.spalte == spalte::schulden ? f.wert
                                                                                           : "")
                << i;
        // The arrow back reaches the nameless card the message names.
        if (f.gemeldet) {
            EXPECT_TRUE(z.Data1.movePrevious());
            EXPECT_EQ(z.Data1.field(f.spalte), f.wert);
        }
        z.Data1.close();
        std::remove(pfad().c_str());
    }
}

// "&Löschen" deletes a stored row without a name too (its name box empty, or showing a name of
// blanks trimmed), after its question, which names what the row holds; No keeps it. A new card
// past the end with an empty name box, and a named card whose name box was emptied, only beep.
TEST_F(KarteiTest, ANamelessRowIsDeletedAfterItsQuestion) {
    struct Fall {
        const char* wie;
        const char* name;  // stored on the middle row
        const char* saldo; // stored on the middle row
        std::string frage;
    };
    const Fall faelle[] = {
        {"a row without a name holding a balance", nullptr, "12.00",
         std::string(patients::kNamenlosLoeschen) + "einen Saldo von 12.00. " +
             patients::kLoeschenFrage},
        {"a name of blanks", "   ", nullptr, patients::kLoeschenFrage},
    };
    for (const Fall& f : faelle) {
        for (const int antwort : {store::kNo, store::kYes}) {
            SCOPED_TRACE(std::string(f.wie) + (antwort == store::kYes ? ", Ja" : ", Nein"));
            karten({"Meier", "Becker", "Lehmann"});
            auto& b = z.Data1;
            b.moveFirst();
            b.moveNext();
            b.setValue(spalte::name, f.name ? f.name : "");
            b.setValue(spalte::vorname, "");
            if (f.saldo) b.setValue(spalte::schulden, f.saldo);
            ASSERT_TRUE(b.updateRecord());
            b.moveFirst();
            b.moveNext(); // the name box trimmed as the card is shown
            b.setValue(spalte::strasse, "Weg 9");
            services.messages.clear();
            services.answers = {antwort};
            kartei().loeschen();
            ASSERT_EQ(services.texts(), std::vector<std::string>{f.frage});
            EXPECT_EQ(services.beeps, 0);
            if (antwort == store::kYes) {
                EXPECT_EQ(b.recordCount(), 2);
                EXPECT_EQ(zeile(), 3); // the card after it
                EXPECT_EQ(gespeichert(spalte::vorname), (std::vector<std::string>{"V1", "V3"}));
            } else {
                EXPECT_EQ(b.recordCount(), 3);
                EXPECT_EQ(b.value(spalte::strasse), "Weg 9");
                EXPECT_EQ(gespeichert(spalte::vorname), (std::vector<std::string>{"V1", "", "V3"}));
            }
            std::remove(pfad().c_str());
        }
    }

    // Only a beep: a new card past the end, a named card whose name box was emptied.
    karten({"Meier", "Becker"});
    auto& b = z.Data1;
    b.addNew();
    b.setValue(spalte::vorname, "Neu");
    services.messages.clear();
    kartei().loeschen();
    b.discard();
    b.moveFirst();
    b.setValue(spalte::name, "");
    kartei().loeschen();
    EXPECT_EQ(services.beeps, 2);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(gespeichert(spalte::name), (std::vector<std::string>{"Meier", "Becker"}));
}

// While another step holds the busy flag the card index's commands only beep: one beep each,
// nothing stored, the list and the card as they were (a new card typed past the last one stays
// typed and out of the list).
TEST_F(KarteiTest, CommandsOnlyBeepWhileBusy) {
    struct Befehl {
        const char* wie;
        void (Kartei::*tun)();
    };
    const Befehl befehle[] = {
        {"\"&Neuer Patient\"", &Kartei::neuerPatient},
        {"the navigator released", &Kartei::navigatorLosgelassen},
        {"\"&PatientenListe\"", &Kartei::patientenListe},
        {"\"&Speichern\"", &Kartei::speichern},
        {"\"&Löschen\"", &Kartei::loeschen},
        {"\"&Hauptmenü\"", &Kartei::hauptmenue},
    };
    for (const Befehl& b : befehle) {
        SCOPED_TRACE(b.wie);
        karten({"Meier", "Schulze"});
        kartei().PATIENTENLISTE_FUELLEN();
        z.Data1.addNew();
        z.Data1.setValue(spalte::name, "Abel");
        const std::vector<std::string> liste = fenster.liste;
        const int fuellungen = fenster.fuellungen;
        const int beeps = services.beeps;
        {
            const store::BusyHold busy(common);
            Kartei k = kartei();
            (k.*b.tun)();
            EXPECT_TRUE(common.beschaeftigt());
        }
        EXPECT_EQ(services.beeps, beeps + 1);
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(fenster.liste, liste);
        EXPECT_EQ(fenster.fuellungen, fuellungen);
        EXPECT_TRUE(z.Data1.eof());
        EXPECT_EQ(z.Data1.value(spalte::name), "Abel");
        EXPECT_EQ(gespeichert(spalte::name), (std::vector<std::string>{"Meier", "Schulze"}));
        std::remove(pfad().c_str());
    }
}

TEST(Saldo, RedWhileSomethingIsOwed) {
    EXPECT_EQ(patients::saldoFarbe("12.50"), patients::kSaldoOffen);
    EXPECT_EQ(patients::saldoFarbe("0"), patients::kSaldoAusgeglichen);
    EXPECT_EQ(patients::saldoFarbe("0.00"), patients::kSaldoAusgeglichen);
    EXPECT_EQ(patients::saldoFarbe("-25.00"), patients::kSaldoAusgeglichen);
    EXPECT_EQ(patients::saldoFarbe(""), patients::kSaldoAusgeglichen);
    EXPECT_EQ(patients::saldoFarbe(" 0.001"), patients::kSaldoOffen);
}

} // namespace
