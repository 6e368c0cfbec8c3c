// The card a window holds for its patient: found again by its row whatever card the index shows,
// read and written there; a card typed new found among the rows added since; a card gone,
// renamed or without a name told apart, and the message naming the patient.
#include "patients/patient_card.hpp"
#include "store/table_files.hpp"
#include "support/patient_index_fixture.hpp"

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace velorin;
using patients::Kartenstand;
using patients::Kartenzugriff;
using patients::Patientenkarte;
using store::TableBinding;
namespace spalte = store::karteiSpalten;

namespace {

using Spalte = std::vector<std::string>;

struct PatientenkarteTest : test::KarteiFixture {
    // The card of the row the index stands on, taken as a window opening on it takes it.
    Patientenkarte nehmen() { return patients::angezeigteKarte(z.Data1); }
    void auf(const char* name) {
        for (z.Data1.moveFirst(); !z.Data1.eof(); z.Data1.moveNext())
            if (z.Data1.value(spalte::name) == name) return;
    }
    // A column of every row, read past the binding after it is closed.
    Spalte gespeichert(int position) {
        z.Data1.close();
        SQLite::Database db(pfad(), SQLite::OPEN_READONLY);
        SQLite::Statement s(db, std::string("SELECT \"") + store::kKartei.columns[position].name +
                                    "\" FROM KARTEI ORDER BY id");
        Spalte out;
        while (s.executeStep())
            out.push_back(s.getColumn(0).isNull() ? "<null>" : s.getColumn(0).getString());
        return out;
    }
};

// Held on Bauer, the index elsewhere: Bauer's own values are read and only the columns given
// are written into his row; the card shown keeps its typed edits, unstored. On Bauer himself the
// values as his boxes show them are read, and the store takes every typed value with it.
TEST_F(PatientenkarteTest, ReadAndWrittenByItsRowWhateverTheIndexShows) {
    karten({"Abel", "Bauer", "Claus"});
    auf("Bauer");
    z.Data1.setValue(spalte::schulden, "12.00");
    z.Data1.moveNext(); // stores 12.00 on Bauer
    auf("Bauer");
    Patientenkarte bauer = nehmen();
    auf("Abel");
    z.Data1.setValue(spalte::strasse, "Weg 1");
    Kartenzugriff zugriff(z.Data1, bauer);
    ASSERT_EQ(zugriff.stand(), Kartenstand::Da);
    EXPECT_FALSE(zugriff.angezeigt());
    EXPECT_EQ(zugriff.wert(spalte::schulden), "12.00");
    EXPECT_EQ(zugriff.wert(spalte::textrech), "");
    const std::pair<int, std::string> werte[] = {{spalte::schulden, "37.00"},
                                                 {spalte::zusatz2, "01.12.26"}};
    ASSERT_TRUE(zugriff.speichern(werte));
    EXPECT_EQ(z.Data1.value(spalte::name), "Abel");
    EXPECT_EQ(z.Data1.value(spalte::strasse), "Weg 1");
    EXPECT_TRUE(z.Data1.changed(spalte::strasse));

    // On Bauer: a typed balance is the balance; the store writes the typed street with it.
    z.Data1.discard();
    auf("Bauer");
    z.Data1.setValue(spalte::schulden, "40.00");
    z.Data1.setValue(spalte::strasse, "Gasse 2");
    ASSERT_EQ(zugriff.stand(), Kartenstand::Da);
    EXPECT_TRUE(zugriff.angezeigt());
    EXPECT_EQ(zugriff.wert(spalte::schulden), "40.00");
    const std::pair<int, std::string> text[] = {{spalte::textrech, "Rechnung"}};
    ASSERT_TRUE(zugriff.speichern(text));
    EXPECT_FALSE(kartei().geaendert());
    EXPECT_EQ(gespeichert(spalte::schulden), (Spalte{"<null>", "40.00", "<null>"}));
    EXPECT_EQ(gespeichert(spalte::strasse), (Spalte{"<null>", "Gasse 2", "<null>"}));
    EXPECT_EQ(gespeichert(spalte::zusatz2), (Spalte{"<null>", "01.12.26", "<null>"}));
    EXPECT_EQ(gespeichert(spalte::textrech), (Spalte{"<null>", "Rechnung", "<null>"}));
}

// How a held card stands after what other steps did meanwhile, and the message that names it.
TEST_F(PatientenkarteTest, GoneRenamedOrWithoutANameIsToldApart) {
    struct Fall {
        const char* was;
        std::function<void(PatientenkarteTest&)> danach; // on Bauer's card, held
        Kartenstand stand;
    };
    const auto umbenennen = [](PatientenkarteTest& t) {
        const std::pair<int, std::string> name[] = {{spalte::name, "Baumann"}};
        t.z.Data1.updateRow(*t.z.Data1.bookmark(), name);
    };
    const Fall faelle[] = {
        {"nothing", [](PatientenkarteTest&) {}, Kartenstand::Da},
        {"the index moved", [](PatientenkarteTest& t) { t.z.Data1.moveFirst(); }, Kartenstand::Da},
        {"deleted",
         [](PatientenkarteTest& t) {
             t.services.answers = {store::kYes};
             t.kartei().loeschen();
         },
         Kartenstand::Geloescht},
        {"renamed and stored",
         [&](PatientenkarteTest& t) {
             umbenennen(t);
             t.z.Data1.moveFirst();
         },
         Kartenstand::Umbenannt},
        {"another name typed on it",
         [](PatientenkarteTest& t) { t.z.Data1.setValue(spalte::name, "Baumann"); },
         Kartenstand::Umbenannt},
        {"its name typed again",
         [](PatientenkarteTest& t) { t.z.Data1.setValue(spalte::name, " Bauer "); },
         Kartenstand::Da},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        karten({"Abel", "Bauer", "Claus"});
        auf("Bauer");
        Patientenkarte bauer = nehmen();
        f.danach(*this);
        EXPECT_EQ(Kartenzugriff(z.Data1, bauer).stand(), f.stand);
        z.Data1.close();
        std::remove(pfad().c_str());
    }

    karten({"Abel", ""});
    z.Data1.moveLast();
    Patientenkarte ohne = nehmen();
    EXPECT_EQ(Kartenzugriff(z.Data1, ohne).stand(), Kartenstand::OhneName);

    Patientenkarte bauer{3, 0, "Bauer", "Paul"};
    EXPECT_EQ(patients::kartenMeldung("Nicht: ", Kartenstand::Geloescht, bauer),
              "Nicht: die Karte von Paul Bauer gibt es nicht mehr.");
    EXPECT_EQ(patients::kartenMeldung("Nicht: ", Kartenstand::Umbenannt, bauer),
              "Nicht: die Karte von Paul Bauer trägt jetzt einen anderen Namen.");
    Patientenkarte oezdemir{3, 0, "\xD6zdemir", ""};
    EXPECT_EQ(patients::kartenMeldung("", Kartenstand::Geloescht, oezdemir),
              "die Karte von Özdemir gibt es nicht mehr.");
}

// A card typed new past the last one has no row: stored by the window's own step it takes the
// row added, stored by another step it is found among the rows added since by its name; dropped
// it is gone, and two namesakes added since leave it open which one it is.
TEST_F(PatientenkarteTest, ACardTypedNewIsFoundOnceStored) {
    const auto neu = [this](const char* name) {
        z.Data1.moveLast();
        z.Data1.moveNext();
        z.Data1.setValue(spalte::name, name);
        return nehmen();
    };
    karten({"Abel"});
    Patientenkarte dora = neu("Dora");
    EXPECT_FALSE(dora.zeile);
    Kartenzugriff zugriff(z.Data1, dora);
    ASSERT_EQ(zugriff.stand(), Kartenstand::Da);
    EXPECT_TRUE(zugriff.angezeigt());
    const std::pair<int, std::string> datum[] = {{spalte::zusatz2, "01.12.26"}};
    ASSERT_TRUE(zugriff.speichern(datum));
    ASSERT_TRUE(dora.zeile);
    EXPECT_EQ(z.Data1.bookmark(), dora.zeile);
    EXPECT_EQ(z.Data1.value(spalte::zusatz2), "01.12.26");

    // Stored by a move, then the index elsewhere.
    Patientenkarte emil = neu("Emil");
    z.Data1.moveFirst();
    Kartenzugriff emils(z.Data1, emil);
    ASSERT_EQ(emils.stand(), Kartenstand::Da);
    EXPECT_FALSE(emils.angezeigt());
    EXPECT_EQ(emil.zeile, z.Data1.lastBookmark());

    // Dropped: "Nein" to the leave question of a run.
    Patientenkarte fritz = neu("Fritz");
    services.answers = {store::kNo};
    EXPECT_TRUE(z.Data1.storePending(TableBinding::kRead));
    z.Data1.moveFirst();
    EXPECT_EQ(Kartenzugriff(z.Data1, fritz).stand(), Kartenstand::Geloescht);

    // Still typed, under another name now; and two namesakes stored since.
    Patientenkarte gerd = neu("Gerd");
    z.Data1.setValue(spalte::name, "Gerda");
    EXPECT_EQ(Kartenzugriff(z.Data1, gerd).stand(), Kartenstand::Umbenannt);
    z.Data1.setValue(spalte::name, "Gerd");
    z.Data1.moveFirst();
    neu("Gerd");
    z.Data1.moveFirst();
    EXPECT_EQ(Kartenzugriff(z.Data1, gerd).stand(), Kartenstand::Mehrdeutig);
}

} // namespace
