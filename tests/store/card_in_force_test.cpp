// What a window's command puts in force before it reads the program-wide state, whatever
// another step left there: the card's kind, files, slot and "new" mark; the picker's kind and
// name language; both cards' save questions; the card's own revision date; and an in-place
// save in the card's own record layout.
#include "store/files.hpp"
#include "support/record_fixture.hpp"
#include "support/store_access.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velorin;

namespace {

struct InForce : test::RecordFixture {
    // What another window's step leaves in force: the diseases' files, another slot, the
    // "new" mark turned, the other card in use.
    void verwuerfeln(bool krankheitInGebrauch) {
        open(store::kKrankheiten);
        db.SATZ_NR = 9;
        db.NEUER_SATZ = db.NEUER_SATZ == 1 ? 0 : 1;
        db.setKarteInGebrauch(krankheitInGebrauch);
    }
};

} // namespace

TEST_F(InForce, ACardPutsItsOwnRecordInForce) {
    save("Arnika");
    save("Baldrian");
    const std::string daten = db.DATEN_DATEI, index = db.INDEX_DATEI;
    struct Fall {
        const char* was;
        std::int16_t satzNr; // the card's slot, 0 for a card never saved
    };
    for (const Fall f :
         {Fall{"saved at slot 2", 2}, Fall{"saved at slot 3", 3}, Fall{"never saved", 0}}) {
        SCOPED_TRACE(f.was);
        open(store::kDrogen);
        if (f.satzNr == 0) {
            store.FELDER_IN_MASKE();
            store.karteZuordnen();
        } else {
            db.SATZ_NR = f.satzNr;
            ASSERT_TRUE(store.DATENSATZ_LESEN_ZEIGEN());
        }
        verwuerfeln(true);
        test::satzspeicher(common, db, card, picker, store::Herkunft::Datensatzkarte)
            .ereignisInKraftSetzen();
        EXPECT_FALSE(db.krankheitskarteInGebrauch);
        EXPECT_EQ(db.DB_ART, store::kDrogen);
        EXPECT_EQ(db.DATEN_DATEI, daten);
        EXPECT_EQ(db.INDEX_DATEI, index);
        EXPECT_EQ(db.namesFile, index);
        EXPECT_EQ(db.NEUER_SATZ, f.satzNr == 0 ? 1 : 0);
        EXPECT_EQ(db.SATZ_NR, f.satzNr == 0 ? 9 : f.satzNr);
    }

    // While a step runs, an event of the card's window leaves the step's state alone.
    verwuerfeln(true);
    {
        const store::BusyHold busy(common);
        test::satzspeicher(common, db, card, picker, store::Herkunft::Datensatzkarte)
            .ereignisInKraftSetzen();
    }
    EXPECT_EQ(db.DB_ART, store::kKrankheiten);
    EXPECT_TRUE(db.krankheitskarteInGebrauch);
}

// The hit steps of a card left in search mode after its search screen was closed read the
// card's own kind and files, not those another step left in force.
TEST_F(InForce, HitStepsWithTheSearchScreenClosedReadTheCardsOwnFiles) {
    save("Arnika");
    save("Baldrian");
    const std::string daten = db.DATEN_DATEI;
    db.SATZ_NR = 3;
    ASSERT_TRUE(store.DATENSATZ_LESEN_ZEIGEN());
    db.suchArt = store::kKeineArt;
    verwuerfeln(true);
    test::satzspeicher(common, db, card, picker, store::Herkunft::Suchmaske)
        .ereignisInKraftSetzen();
    EXPECT_EQ(db.DB_ART, store::kDrogen);
    EXPECT_EQ(db.DATEN_DATEI, daten);
    EXPECT_FALSE(db.krankheitskarteInGebrauch);
}

// A disease card saved in place while the drugs are in force: its record in the disease layout,
// at its own slot of its own file.
TEST_F(InForce, AnInPlaceSaveKeepsTheCardsOwnLayout) {
    open(store::kKrankheiten);
    createPair();
    store.KRANKHEIT_IN_MASKE();
    store.karteZuordnen();
    db.krankheitskarte.feldSetzen(1, "Grippe");
    db.krankheitskarte.feldSetzen(12, "Therapie alt");
    db.SUCH_NAME = "Grippe";
    ASSERT_TRUE(store.SPEICHERPLATZ_FINDEN());
    const std::string datei = db.DATEN_DATEI;

    open(store::kDrogen);
    save("Arnika"); // the record card's save leaves the drugs in force
    db.setKarteInGebrauch(true);
    // A therapy longer than a library field: only the disease layout holds it.
    const std::string therapie = "Therapie neu: " + std::string(100, 'x');
    db.krankheitskarte.feldSetzen(12, therapie);
    db.TEXT_GEAENDERT = 1;

    // Saved with the drugs still in force: the store writes the card's own layout into its
    // own files whatever kind is in force.
    ASSERT_EQ(db.DB_ART, store::kDrogen);
    ASSERT_TRUE(store.SPEICHERN_WAHL());
    store::Felder felder;
    store::krankheitSatzZerlegen(
        store::RandomAccessFile(datei, store::SATZ_LAENGE, store::RandomAccessFile::Mode::Read)
            .readText(2),
        felder, true);
    EXPECT_EQ(felder[1], "Grippe");
    EXPECT_EQ(felder[12], therapie);
    EXPECT_EQ(count("DATV1.MED", store::SATZ_LAENGE), 2);
}

// Both cards are offered, the record card's first; a card that keeps its edits stops the step
// and is the card in use; otherwise the card in use stays.
TEST_F(InForce, EveryCardAStepHidesIsAsked) {
    save("Arnika");
    db.datensatzkarte.feldSetzen(7, "GEAENDERT");
    db.TEXT_GEAENDERT = 1;
    open(store::kKrankheiten);
    createPair();
    store.KRANKHEIT_IN_MASKE();
    store.karteZuordnen();
    db.krankheitskarte.feldSetzen(1, "Grippe");
    db.NAME_GEAENDERT = 1;

    services.answers = {store::kNo, store::kNo};
    EXPECT_TRUE(store.kartenFragen(true, true));
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text, "Text wurde geändert - Änderungen speichern?");
    EXPECT_EQ(services.messages[1].text,
              "Die Krankheitsbezeichnung wurde geändert - 'Grippe' als neuen Datensatz "
              "speichern?");
    EXPECT_TRUE(db.krankheitskarteInGebrauch);

    // Only the record card: the disease card's edits stay.
    db.datensatzkarte.feldSetzen(7, "WIEDER");
    db.setKarteInGebrauch(false);
    db.TEXT_GEAENDERT = 1;
    db.setKarteInGebrauch(true);
    db.NAME_GEAENDERT = 1;
    services.messages.clear();
    services.answers = {store::kNo};
    EXPECT_TRUE(store.kartenFragen(true, false));
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(db.krankheitskarteInGebrauch);
    EXPECT_EQ(db.NAME_GEAENDERT, 1);

    // A card without a name keeps its edits on "Nein" to dropping them: the step stops there.
    db.setKarteInGebrauch(false);
    db.datensatzkarte.feldSetzen(1, "");
    db.TEXT_GEAENDERT = 1;
    db.setKarteInGebrauch(true);
    services.messages.clear();
    services.answers = {store::kNo};
    EXPECT_FALSE(store.kartenFragen(true, true));
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_FALSE(db.krankheitskarteInGebrauch);
    EXPECT_EQ(db.TEXT_GEAENDERT, 1);
}

// The revision date is the one the card's own record bears in its file.
TEST_F(InForce, TheRevisionDateIsTheCardsOwn) {
    save("Arnika");
    const std::string datum = store::stempelDatum(record("DATV1.MED", 2, store::SATZ_LAENGE));
    ASSERT_EQ(datum.substr(0, 8), "12.12.26");
    db.SATZ_STEMPEL = "01.01.99 another";
    EXPECT_EQ(store::satzStempel(db.datensatzkarte), datum);

    store.FELDER_IN_MASKE(); // a new card
    store.karteZuordnen();
    EXPECT_EQ(store::satzStempel(db.datensatzkarte), "");
}

// A card read before its files were sorted anew: its revision date is the one its own record
// bears in the file, or none where it cannot tell, never the date of the record that moved into
// its slot.
TEST_F(InForce, TheRevisionDateAfterASortIsNeverAnotherRecords) {
    save("Calendula"); // record 2, 12.12.26
    services.date = {2027, 3, 4};
    common.DATUM_WAEHRUNG_SETZEN();
    save("Arnika"); // record 3, 04.03.27
    const std::string calendula = store::stempelDatum(record("DATV1.MED", 2, store::SATZ_LAENGE));
    const std::string arnika = store::stempelDatum(record("DATV1.MED", 3, store::SATZ_LAENGE));
    ASSERT_NE(calendula.substr(0, 8), arnika.substr(0, 8));
    db.SATZ_NR = 2;
    ASSERT_TRUE(store.DATENSATZ_LESEN_ZEIGEN()); // Calendula on the card
    ASSERT_EQ(store::satzStempel(db.datensatzkarte), calendula);

    // The pair written anew in the order of the names, as the sort writes it: Arnika, Calendula.
    const std::string daten = bytes("DATV1.MED"), index = bytes("DATV1.IND");
    const auto satz = [](const std::string& d, long n, std::size_t l) {
        return d.substr(static_cast<std::size_t>(n - 1) * l, l);
    };
    store::writeFileReplacing(db.DATEN_DATEI, satz(daten, 1, store::SATZ_LAENGE) +
                                                  satz(daten, 3, store::SATZ_LAENGE) +
                                                  satz(daten, 2, store::SATZ_LAENGE));
    store::writeFileReplacing(db.INDEX_DATEI, satz(index, 1, store::INDEX_SATZ_LAENGE) +
                                                  satz(index, 3, store::INDEX_SATZ_LAENGE) +
                                                  satz(index, 2, store::INDEX_SATZ_LAENGE));
    ASSERT_EQ(store::trimBlanks(record("DATV1.MED", 2, store::SATZ_LAENGE).substr(0, 32)),
              "Arnika");
    // Another card's save or read left its date in force.
    db.SATZ_STEMPEL = "01.01.99 another";
    const std::string datum = store::satzStempel(db.datensatzkarte);
    EXPECT_NE(datum, arnika);
    EXPECT_TRUE(datum.empty() || datum == calendula) << datum;
}

// The picker's list filled again in its own kind gives the kind in force its name language back.
TEST_F(InForce, ThePickersRefillKeepsTheLanguageInForce) {
    save("Arnika", "Arnica");
    open(store::kDrogen);
    store.NAMENLISTE_FUELLEN(0, 0, 0);
    EXPECT_EQ(db.namenlisteSprache, 0);
    open(store::kKrankheiten);
    createPair();
    db.NAMEN_SPRACHE = 1;
    db.namenlisteVeraltet = true;
    store.namenlisteNachfuehren();
    EXPECT_EQ(db.NAMEN_SPRACHE, 1);
    EXPECT_EQ(db.DB_ART, store::kKrankheiten);
    ASSERT_EQ(picker.names.size(), 1u);
    EXPECT_EQ(store::trimBlanks(picker.names[0]), "Arnika");
}

// A job on the picker's files while another kind stands in force leaves that kind's count; the
// picker's refill after the job lists its files' names by their own count, not by that one.
TEST_F(InForce, ThePickersRefillAfterAJobOnItsFilesCountsItsOwnRecords) {
    for (const char* name : {"Arnika", "Baldrian", "Calendula"})
        save(name);
    const std::string daten = db.DATEN_DATEI, index = db.INDEX_DATEI;
    store.NAMENLISTE_FUELLEN(0, 0, 0);
    ASSERT_EQ(picker.names.size(), 3u);
    open(store::kKrankheiten);
    save("Grippe");
    const std::int16_t krankheitsZahl = db.SATZ_ZAHL;
    {
        // The job reads the drugs' names and rewrites their pair.
        const store::InKraftHalt job(db);
        db.DB_ART = store::kDrogen;
        db.setzeDateien(daten, index);
        store::raiseFileGeneration(daten);
        store.INDEX_LESEN();
    }
    EXPECT_EQ(db.DB_ART, store::kKrankheiten);
    EXPECT_EQ(db.SATZ_ZAHL, krankheitsZahl);
    store.namenlisteNachfuehren();
    std::vector<std::string> namen;
    for (const std::string& n : picker.names)
        namen.push_back(store::trimBlanks(n));
    EXPECT_EQ(namen, (std::vector<std::string>{"Arnika", "Baldrian", "Calendula"}));
    EXPECT_EQ(db.DB_ART, store::kKrankheiten);
}

// A save into the picker's files while a step left other files in force (the save question of a
// job, say): the picker's list, filled again, holds the saved record's name.
TEST_F(InForce, ASaveBesideOtherFilesInForceReachesThePickersList) {
    save("Arnika");
    save("Baldrian");
    store.NAMENLISTE_FUELLEN(0, 0, 0);
    ASSERT_EQ(picker.names.size(), 2u);
    // The diseases' files in force, their names not read.
    db.DB_ART = store::kKrankheiten;
    db.DATEIPFADE_SETZEN();
    createPair();
    // A new drug on the card, still bound to the drugs' files.
    db.datensatzkarte.felderLeeren();
    db.datensatzkarte.feldSetzen(1, "Calendula");
    db.SCHREIBSCHUTZ = 0;
    db.SUCH_NAME = "Calendula";
    ASSERT_TRUE(store.SPEICHERPLATZ_FINDEN());
    std::vector<std::string> namen;
    for (const std::string& n : picker.names)
        namen.push_back(store::trimBlanks(n));
    EXPECT_EQ(namen, (std::vector<std::string>{"Arnika", "Baldrian", "Calendula"}));
    EXPECT_EQ(db.DB_ART, store::kKrankheiten);
}

// A card is bound to the set of the files it is read from or made for, whatever set is active
// by then: the set those files were put in force for where their names are that set's, else the
// set their names tell.
TEST_F(InForce, ACardIsBoundInTheSetOfItsFiles) {
    using store::SetFlags;
    const SetFlags phyto{0, 0, 0}, hom{0, 0, 1}, ayurveda{1, 0, 0}, tcm{1, 0, 1};
    struct Fall {
        const char* was;
        std::int16_t dbArt;
        SetFlags geoeffnet; // the set active when the kind was opened
        SetFlags danach;    // the set active when the card is bound
        bool perKarte;      // bound by a command of a card read before, after another step
        SetFlags soll;
    };
    const Fall faelle[] = {
        {"PHYTO drugs, HOM active since", store::kDrogen, phyto, hom, false, phyto},
        {"TCM drugs, PHYTO active since", store::kDrogen, tcm, phyto, false, tcm},
        {"HOM complexes, TCM active since", store::kRezepturen, hom, tcm, false, hom},
        {"AYURVEDA drugs, PHYTO active since", store::kDrogen, ayurveda, phyto, false, ayurveda},
        {"TCM finished medicines, PHYTO active since", store::kArzneimittel, tcm, phyto, false,
         tcm},
        {"an AYURVEDA card's new record, HOM active since", store::kDrogen, ayurveda, hom, true,
         ayurveda},
        {"a TCM card's new record, PHYTO active since", store::kDrogen, tcm, phyto, true, tcm},
    };
    const auto aktivieren = [this](SetFlags s) {
        db.TCM_OPTION = s.tcmOption;
        db.NUT_OPTION = s.nutOption;
        db.DB_FAMILIE = s.familie;
        db.DATEINAMEN_SETZEN();
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        aktivieren(f.geoeffnet);
        open(f.dbArt);
        save("Arnika");
        db.SATZ_NR = 2;
        ASSERT_TRUE(store.DATENSATZ_LESEN_ZEIGEN());
        aktivieren(f.danach);
        if (f.perKarte) {
            // Another window's step, then the card's "&Anlegen": a new record of its own.
            verwuerfeln(false);
            auto karte =
                test::satzspeicher(common, db, card, picker, store::Herkunft::Datensatzkarte);
            karte.herkunftInKraftSetzen();
            karte.FELDER_LOESCHEN();
            karte.FELDER_IN_MASKE();
        } else {
            // A new record on the files in force.
            store.FELDER_LOESCHEN();
            store.FELDER_IN_MASKE();
        }
        const store::CardRecord& k = db.datensatzkarte;
        EXPECT_EQ(k.dbArt(), f.dbArt);
        EXPECT_EQ((SetFlags{k.tcmOption(), k.nutOption(), k.familie()}), f.soll);
        EXPECT_EQ(k.satzNr(), 0);
    }
}
