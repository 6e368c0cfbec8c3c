// The command bar of the patient card on a small table: new, save and delete at the ends of
// the table, the list refill, the pick values; and the rules without a table: hover texts by
// view, the note search, the marked subject, the resize rule and the navigation bar's scale.
#include "patients/patient_card_rules.hpp"
#include "patients/patient_index.hpp"
#include "store/common.hpp"
#include "store/table_files.hpp"
#include "support/fakes.hpp"
#include "support/patient_index_fixture.hpp"

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <string>
#include <vector>

using namespace velorin;
using patients::Kartei;
using store::TableBinding;
namespace spalte = store::karteiSpalten;

namespace {

// The cards hold nothing but their names.
struct BefehleTest : test::KarteiFixture {
    void karten(std::initializer_list<const char*> namen) { KarteiFixture::karten(namen, false); }

    // The card whose name is given becomes current.
    void auf(const char* name) { ASSERT_TRUE(z.Data1.findFirst(spalte::name, name)); }

    std::vector<std::string> namen() {
        std::vector<std::string> out;
        for (const auto& n : z.Data1.columnValues(spalte::name))
            out.push_back(n.value_or("<null>"));
        return out;
    }
};

using Namen = std::vector<std::string>;

TEST_F(BefehleTest, DeleteLandsWhereTheTableLeavesIt) {
    struct Fall {
        std::initializer_list<const char*> vorher;
        const char* loeschen;
        Namen nachher;
        std::string gezeigt; // the name of the card shown afterwards, "" for none
    };
    const Fall faelle[] = {
        {{"A", "B", "C"}, "B", {"A", "C"}, "C"},
        {{"A", "B", ""}, "B", {"A"}, "A"},
        {{"A", "B"}, "B", {"A"}, "A"},
        {{"A"}, "A", {}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.loeschen + std::string(" of ") + std::to_string(f.vorher.size()));
        z.Data1.close();
        std::remove(pfad().c_str());
        karten(f.vorher);
        auf(f.loeschen);
        services.answers = {store::kYes};
        kartei().loeschen();
        EXPECT_EQ(services.messages.back().text, patients::kLoeschenFrage);
        EXPECT_EQ(services.messages.back().style, store::kStyleQuestionNo);
        EXPECT_EQ(namen(), f.nachher);
        EXPECT_EQ(z.Data1.value(spalte::name), f.gezeigt);
        EXPECT_EQ(fenster.liste.size(), f.nachher.size());
    }
}

TEST_F(BefehleTest, DeleteKeepsAFollowingCardWithNotesAndAsksFirst) {
    karten({"A", "B", ""});
    // A row without a name that holds notes, as an older version could leave it.
    z.Data1.moveLast();
    z.Data1.setValue(spalte::textkart, "Notizen ohne Namen");
    ASSERT_TRUE(z.Data1.updateRecord());
    auf("B");
    // No deletes nothing; an empty name box only beeps.
    services.answers = {store::kNo};
    kartei().loeschen();
    EXPECT_EQ(namen(), (Namen{"A", "B", "<null>"}));
    z.Data1.setValue(spalte::name, " ");
    kartei().loeschen();
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(services.messages.size(), 1u);
    z.Data1.discard();

    services.answers = {store::kYes};
    kartei().loeschen();
    EXPECT_EQ(namen(), (Namen{"A", "<null>"}));
    EXPECT_EQ(z.Data1.value(spalte::textkart), "Notizen ohne Namen");
}

// A new card is added only behind a last card that holds something: an empty last card is the
// new card already and is shown, so that presses never pile up nameless cards. Typed on without
// a name, the new card is not stored by the next press: its question, whose default keeps the
// card with what was typed.
TEST_F(BefehleTest, NewCardIsAddedOnceAndReusedWhileItHoldsNothing) {
    karten({"A", "B"});
    kartei().neuerPatient();
    kartei().neuerPatient();
    EXPECT_EQ(namen(), (Namen{"A", "B", "<null>"}));
    EXPECT_FALSE(z.Data1.eof());
    EXPECT_EQ(z.Data1.value(spalte::name), "");
    z.Data1.setValue(spalte::textkart, "Tee");
    z.Data1.setValue(spalte::name, "  ");
    kartei().neuerPatient();
    EXPECT_EQ(services.texts(), (std::vector<std::string>{patients::kOhneNameVerwerfen}));
    EXPECT_EQ(namen(), (Namen{"A", "B", "<null>"}));
    EXPECT_EQ(z.Data1.value(spalte::textkart), "Tee");
    z.Data1.setValue(spalte::name, "C");
    kartei().neuerPatient();
    EXPECT_EQ(namen(), (Namen{"A", "B", "C", "<null>"}));
    EXPECT_EQ(fenster.fokus, 4);
}

TEST_F(BefehleTest, SaveStoresTheNamedCardAndNothingWithoutAName) {
    karten({});
    // The first card of an empty table: typed in the add state and stored.
    z.Data1.setValue(spalte::name, "Neu");
    kartei().speichern();
    EXPECT_EQ(namen(), (Namen{"Neu"}));
    EXPECT_FALSE(z.Data1.eof());
    EXPECT_EQ(fenster.liste, (std::vector<std::string>{"Neu"}));

    z.Data1.setValue(spalte::strasse, "Weg 1");
    kartei().speichern();
    EXPECT_EQ(z.Data1.field(spalte::strasse), "Weg 1");

    // An empty name box writes nothing.
    z.Data1.setValue(spalte::name, "  ");
    z.Data1.setValue(spalte::strasse, "Weg 2");
    kartei().speichern();
    EXPECT_EQ(z.Data1.field(spalte::name), "Neu");
    EXPECT_EQ(z.Data1.field(spalte::strasse), "Weg 1");
    EXPECT_TRUE(services.messages.empty());

    // While busy: a beep, nothing stored, the focus still into the name box.
    z.Data1.setValue(spalte::name, "Anders");
    const int fokus = fenster.fokus;
    const store::BusyHold busy(common);
    kartei().speichern();
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(z.Data1.field(spalte::name), "Neu");
    EXPECT_EQ(fenster.fokus, fokus + 1);
}

TEST_F(BefehleTest, ListRefillKeepsTheCard) {
    karten({"B", "A", "C"});
    auf("A");
    kartei().patientenListe();
    EXPECT_EQ(fenster.liste, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(z.Data1.value(spalte::name), "A");
}

TEST_F(BefehleTest, PickHandsOverTheBoxesTrimmedOrNothing) {
    karten({"Meier"});
    z.Data1.setValue(spalte::vorname, " Hans ");
    z.Data1.setValue(spalte::strasse, " Weg 1");
    z.Data1.setValue(spalte::wohnort, "12345 Ort ");
    kartei().uebernehmen();
    EXPECT_EQ(z.REZEPT_PATNAME, "Hans Meier");
    EXPECT_EQ(z.REZEPT_PATSTRASSE, "Weg 1");
    EXPECT_EQ(z.REZEPT_PATORT, "12345 Ort");
    kartei().abbrechen();
    EXPECT_EQ(z.REZEPT_PATNAME, "");
    EXPECT_EQ(z.REZEPT_PATORT, "");

    // A card picked with neither first name nor name still hands over a patient: one blank.
    const auto leer = patients::rezeptPatient("  ", "", "Weg 1", "");
    EXPECT_EQ(leer.name, " ");
    EXPECT_EQ(leer.strasse, "Weg 1");
    EXPECT_EQ(patients::rezeptPatient("", "Meier", "", "").name, "Meier");
}

TEST(KartenRegeln, HoverTextsByView) {
    EXPECT_STREQ(patients::hoverText(12, 0), "Karteikarte drucken ");
    EXPECT_STREQ(patients::hoverText(12, 1), "Rechnung drucken ");
    EXPECT_STREQ(patients::hoverText(13, 1), "Nur aktiv, wenn Karteikarte sichtbar! ");
    EXPECT_STREQ(patients::hoverText(7, 1), "Karteikarte bearbeiten ");
    EXPECT_STREQ(patients::hoverText(9, 1), "Speichern des aktuellen Datensatzes ");
    EXPECT_EQ(patients::hoverText(6, 0), nullptr);
    for (int n = 1; n <= 13; ++n) {
        for (int ansicht : {0, 1}) {
            const char* t = patients::hoverText(n, ansicht);
            EXPECT_TRUE(!t || std::string(t).back() == ' ') << n;
        }
    }
}

TEST(KartenRegeln, NoteSearchWrapsAndStartsAgain) {
    std::int32_t such = 0;
    std::int32_t pos = 0;
    const std::string notizen = "Arnika hilft. arnika wirkt.";
    std::vector<int> starts;
    for (int i = 0; i < 3; ++i)
        starts.push_back(patients::BEGRIFFSUCHE(" arnika ", notizen, such, pos).start.value_or(-1));
    EXPECT_EQ(starts, (std::vector<int>{0, 14, 0}));
    EXPECT_EQ(such, 7);

    // A hit on the third line is counted in the stored text, line breaks included.
    such = 1;
    const auto t = patients::BEGRIFFSUCHE("tee", "Erste\r\nZweite\r\nTee am Abend", such, pos);
    EXPECT_EQ(t.start, 15);
    EXPECT_EQ(t.laenge, 3);

    // An absent term: no hit, the search at the start again; an empty term: nothing at all.
    such = 9;
    const auto fehlt = patients::BEGRIFFSUCHE("Weide", notizen, such, pos);
    EXPECT_FALSE(fehlt.start);
    EXPECT_FALSE(fehlt.leer);
    EXPECT_EQ(such, 1);
    EXPECT_EQ(pos, 0);
    such = 5;
    EXPECT_TRUE(patients::BEGRIFFSUCHE("   ", notizen, such, pos).leer);
    EXPECT_EQ(such, 5);
}

TEST(KartenRegeln, SubjectIsTheFirstLineTrimmed) {
    EXPECT_EQ(patients::betreff("Wei\xdf"
                                "dorn\r\nTee"),
              "Wei\xdf"
              "dorn");
    EXPECT_EQ(patients::betreff("Wei\xdf"
                                "dorn\nTee"),
              "Wei\xdf"
              "dorn");
    EXPECT_EQ(patients::betreff("  Arnika  "), "Arnika");
    EXPECT_FALSE(patients::betreff("   "));
    EXPECT_FALSE(patients::betreff(""));
}

TEST(KartenRegeln, ResizeRule) {
    using patients::KARTEI_GROESSE;
    auto g = KARTEI_GROESSE({14000, 10000, true}, 0, 0);
    EXPECT_FALSE(g.anheben);
    EXPECT_FLOAT_EQ(g.breiteFaktor, 14000.0f / 11970);
    EXPECT_FLOAT_EQ(g.hoeheFaktor, 10000.0f / 9000);
    EXPECT_FLOAT_EQ(g.userBreite, 14000);
    EXPECT_FALSE(g.fett);
    EXPECT_TRUE(KARTEI_GROESSE({15000, 11000, true}, 0, 0).fett);

    // Too small: grown to the standard in the direction that was too small.
    g = KARTEI_GROESSE({10000, 9500, true}, 0, 0);
    EXPECT_TRUE(g.anheben);
    EXPECT_FLOAT_EQ(g.breite, 11970);
    EXPECT_FLOAT_EQ(g.hoehe, 9500);
    // At the standard width the factor is 1 and the user width stays; a minimised window is
    // not grown.
    g = KARTEI_GROESSE({11970, 9500, true}, 13000, 0);
    EXPECT_FLOAT_EQ(g.breiteFaktor, 1);
    EXPECT_FLOAT_EQ(g.userBreite, 13000);
    EXPECT_FALSE(KARTEI_GROESSE({200, 100, false}, 0, 0).anheben);

    EXPECT_TRUE(patients::gebuehrenfensterFolgt(true, true, true));
    EXPECT_FALSE(patients::gebuehrenfensterFolgt(true, false, true));
    EXPECT_FALSE(patients::gebuehrenfensterFolgt(true, true, false));
}

TEST(KartenRegeln, ScaleFactorsAreCorrectedAndPlaceTheDataControl) {
    struct Case {
        float breite, hoehe;
        float breiteNeu, hoeheNeu;
        bool standard;
    };
    const Case cases[] = {
        {1.5f, 2.0f, 1.5f, 2.0f, false},  {0.8f, 1.0f, 1.0f, 1.0f, true},
        {1.0f, 0.5f, 1.0f, 1.0f, true},   {3.5f, 1.2f, 1.3f, 1.2f, false},
        {3.0f, 3.01f, 3.0f, 1.3f, false}, {0.9f, 4.0f, 1.0f, 1.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.breite << " x " << c.hoehe);
        const auto k = patients::KARTEI_SKALIEREN(c.breite, c.hoehe);
        EXPECT_FLOAT_EQ(k.breiteFaktor, c.breiteNeu);
        EXPECT_FLOAT_EQ(k.hoeheFaktor, c.hoeheNeu);
        EXPECT_EQ(k.standardGroesse, c.standard);
        EXPECT_FLOAT_EQ(k.left, 8 * c.breiteNeu);
        EXPECT_FLOAT_EQ(k.top, 285 * c.hoeheNeu);
        EXPECT_FLOAT_EQ(k.height, 23 * c.hoeheNeu);
        EXPECT_FLOAT_EQ(k.width, 171 * c.breiteNeu);
    }
}

} // namespace
