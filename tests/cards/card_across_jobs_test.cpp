// A card shown across a job that replaced or reordered its files (the update window's swap and
// merge, the sort, the index rebuild) writes only over the record it read: where the record of
// its name now holds other fields, "&Speichern", "&Overwrite", "&Entfernen" and a job's save
// question are refused with a message, nothing is written and the card keeps its edits; where
// the record only moved, the card's write lands in it and every other record stays byte for
// byte.
#include "cards/card_commands.hpp"
#include "cards/card_protocol.hpp"
#include "maintenance/database_swap.hpp"
#include "maintenance/job_fixture.hpp"
#include "store/text.hpp"
#include "support/record_fixture.hpp"
#include "support/store_access.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

using namespace velorin;
using cards::Schreibbefehl;
using store::Karte;

namespace {

struct KarteUeberJob : test::RecordFixture {
    test::Protokoll fenster;
    test::RecordingScreens screens;
    maintenance::UpdateStatus status;
    maintenance::UpdateWindowState w;
    test::StilleZeilen zeilen;
    search::WorkLines lines;
    test::RecordingLabel label;

    KarteUeberJob() { common.DATUM_HEUTE = "12.12.26"; }

    // The practice's drugs (Salbei 2, Fenchel 3, Kamille 4) and the delivered pair, whose
    // Kamille is another version; the practice's diseases and their delivered pair alike.
    void bestand() {
        for (const char* d : {"DATV1.MED", "DATV1.IND", "DATV4.MED", "DATV4.IND", "DATV1.UPM",
                              "DATV1.UPI", "DATV4.UPM", "DATV4.UPI", "HOM_STAT.UPD"})
            std::filesystem::remove(dir.file(d));
        status = {};
        // A card bound to the files of an earlier run would look for its record in these.
        open(store::kDrogen);
        db.datensatzkarte.felderLeeren();
        store.karteZuordnen();
        for (const char* n : {"Salbei", "Fenchel", "Kamille"})
            save(n, "", std::string("Text der Praxis: ") + n);
        lieferung("DATV1",
                  {test::libraryRecord("Kamille", "Matricaria", "", "", "Text der Lieferung"),
                   test::libraryRecord("Guduchi", "Tinospora", "", "", "Neu")});
        open(store::kKrankheiten);
        createPair();
        for (const char* n : {"Gastritis", "Migräne"}) {
            db.krankheitskarte.felderLeeren();
            store.karteZuordnen();
            db.krankheitskarte.feldSetzen(1, store::utf8ToCp1252(n));
            db.krankheitskarte.feldSetzen(12, "Therapie der Praxis");
            db.SUCH_NAME = store::utf8ToCp1252(n);
            store.SPEICHERPLATZ_FINDEN();
        }
        store::Felder feld;
        feld[1] = "Gastritis";
        feld[12] = "Therapie der Lieferung";
        for (int k = 1; k <= store::KRANKHEIT_FELDER; ++k)
            feld[k] = store::padRight(feld[k], store::krankheitFeld(k).width);
        lieferung("DATV4", {store::krankheitSatzBilden(feld, "24.11.26 UPDATE  ")});
        open(store::kDrogen);
    }
    // A delivered pair (".UPM", ".UPI") of records from record 2 on.
    void lieferung(const std::string& stamm, const std::vector<std::string>& saetze) const {
        store::RandomAccessFile daten(dir.file(stamm + ".UPM"), store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::Create);
        store::RandomAccessFile index(dir.file(stamm + ".UPI"), store::INDEX_SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::Create);
        const auto zahl = static_cast<std::int16_t>(saetze.size() + 1);
        daten.writeCount(zahl);
        index.writeCount(zahl);
        for (std::size_t i = 0; i < saetze.size(); ++i) {
            daten.writeText(static_cast<long>(i + 2), saetze[i]);
            index.writeText(static_cast<long>(i + 2), saetze[i].substr(0, 150));
        }
    }

    // The record of the name on the card of its kind, read as the picker reads it.
    void lesen(std::int16_t dbArt, const std::string& name) {
        open(dbArt);
        card = test::CountingCard{};
        for (int n = 2; n <= db.SATZ_ZAHL; ++n)
            if (store::trimBlanks(db.NAMEN1[static_cast<std::size_t>(n)]) == name) {
                db.SATZ_NR = static_cast<std::int16_t>(n);
                store.DATENSATZ_HOLEN();
                return;
            }
        FAIL() << name << " is not in " << db.DATEN_DATEI;
    }

    // The jobs, as the update window and the Toolbox run them on the kind of the active set.
    void tauschen(std::int16_t dbArt, int antwort) {
        services.answers = {antwort};
        maintenance::TAUSCHEN(dbArt, db, status, common, screens, maintenance::systemDateien());
    }
    void mischen(std::int16_t dbArt, std::int16_t modus) {
        w.UPD_MODUS = modus;
        w.UPD_ABFRAGE = 0;
        const store::BusyHold busy(common);
        maintenance::UpdateMerge(common, db, status, w, {screens, zeilen},
                                 maintenance::systemDateien())
            .DATV_UPD(dbArt);
    }
    maintenance::DatabaseSort sortierung() {
        return maintenance::DatabaseSort(common, db, lines, label, maintenance::systemDateien());
    }

    // A command pressed on a card, its question answered Yes.
    void schreiben(Schreibbefehl b, Karte k) {
        auto karte =
            test::satzspeicher(common, db, card, picker,
                               k == Karte::Krankheitskarte ? store::Herkunft::Krankheitskarte
                                                           : store::Herkunft::Datensatzkarte);
        services.answers = {store::kYes};
        cards::SCHREIBEN(b, k, common, db, karte, fenster, fenster);
    }

    // The records of a data file by their slots, byte for byte.
    std::map<long, std::string> saetze(const std::string& datei) const {
        std::map<long, std::string> out;
        const long zahl = count(datei, store::SATZ_LAENGE);
        for (long n = 2; n <= zahl; ++n)
            out[n] = record(datei, n, store::SATZ_LAENGE);
        return out;
    }
    static std::string feld(const std::string& satz, int k, bool krankheit = false) {
        const store::FieldSpan f = krankheit ? store::krankheitFeld(k) : store::bibFeld(k);
        return store::trimBlanks(satz.substr(f.start, f.width));
    }
};

} // namespace

// Each job under a card that shows the practice's Kamille with an edit typed, then each way of
// writing the card: where the job brought another version of Kamille, nothing is written and
// the card keeps its edit (and its name: no delete mark goes into a box it is not written
// with); where Kamille only moved or stayed, the card's write lands in it alone.
TEST_F(KarteUeberJob, ACardWritesOnlyOverTheRecordItRead) {
    const struct {
        const char* fall;
        std::function<void(KarteUeberJob&)> job;
        bool andereFassung; // Kamille in the files afterwards is another version
    } jobs[] = {
        {"swap", [](KarteUeberJob& t) { t.tauschen(1, store::kNo); }, true},
        {"swap and back",
         [](KarteUeberJob& t) {
             t.tauschen(1, store::kNo);
             t.tauschen(1, store::kOk);
         },
         false},
        {"complete merge", [](KarteUeberJob& t) { t.mischen(1, 1); }, true},
        {"supplement merge", [](KarteUeberJob& t) { t.mischen(1, 0); }, false},
        {"sort", [](KarteUeberJob& t) { t.sortierung().sortieren(1); }, false},
        {"index rebuild", [](KarteUeberJob& t) { t.sortierung().indexReorganisieren(1); }, false},
    };
    for (const auto& j : jobs) {
        for (const Schreibbefehl b :
             {Schreibbefehl::Speichern, Schreibbefehl::Ueberschreiben, Schreibbefehl::Entfernen}) {
            SCOPED_TRACE(std::string(j.fall) + ", command " + std::to_string(int(b)));
            bestand();
            lesen(store::kDrogen, "Kamille");
            card.tippen(7, "neu");
            j.job(*this);
            const auto vorher = saetze("DATV1.MED");
            const std::string index = bytes("DATV1.IND");
            services.messages.clear();
            schreiben(b, Karte::Seite1);

            const auto nachher = saetze("DATV1.MED");
            if (j.andereFassung) {
                EXPECT_TRUE(nachher == vorher);
                EXPECT_TRUE(bytes("DATV1.IND") == index);
                EXPECT_EQ(services.messages.empty() ? "" : services.messages.back().text,
                          "Die Datenbank DATV1.MED wurde neu geordnet, seit die Karte gelesen "
                          "wurde, und der Datensatz 'Kamille' wurde darin inzwischen geändert - "
                          "die Karte wird nicht gespeichert, damit kein anderer Datensatz "
                          "überschrieben wird. Ihre Änderungen bleiben auf der Karte.");
                EXPECT_EQ(card.form3[7], "neu");
                EXPECT_EQ(card.form3[1], "Kamille");
                EXPECT_EQ(db.datensatzkarte.feld(7), "neu");
                EXPECT_EQ(db.TEXT_GEAENDERT, 1);
                continue;
            }
            // The one record that changed is Kamille's, wherever the job put it.
            long geschrieben = 0;
            for (const auto& [n, satz] : nachher) {
                if (vorher.count(n) && vorher.at(n) == satz) continue;
                EXPECT_EQ(geschrieben, 0) << "a second record written: " << n;
                geschrieben = n;
                EXPECT_EQ(feld(vorher.at(n), 1), "Kamille");
                EXPECT_EQ(feld(satz, 1), b == Schreibbefehl::Entfernen ? "*Kamille" : "Kamille");
                EXPECT_EQ(feld(satz, 7), "neu");
                EXPECT_EQ(feld(satz, 27), "Text der Praxis: Kamille");
            }
            EXPECT_NE(geschrieben, 0);
            EXPECT_EQ(nachher.size(), vorher.size());
        }
    }
}

// The way: the delivered version read onto the card after a swap, edited, saved into
// the delivered file by "Ja" to the question of the swap back, which then brings the practice's
// file back under the card. "&Speichern" with nothing typed writes nothing: the practice's
// Kamille stays byte for byte as it was before the first swap. Swapped in once more, the card's
// own record is there again, and the card saves into it.
TEST_F(KarteUeberJob, TheSavedVersionIsNotWrittenOverThePracticesAfterTheSwapBack) {
    bestand();
    const std::string praxis = bytes("DATV1.MED"), praxisIndex = bytes("DATV1.IND");
    tauschen(1, store::kNo);
    lesen(store::kDrogen, "Kamille");
    ASSERT_EQ(db.datensatzkarte.feld(27), "Text der Lieferung");
    card.tippen(7, "m75");
    // The question the swap back asks first, answered Yes: the card's edit into DATV1.MED,
    // which is the delivered file until the swap.
    services.answers = {store::kYes};
    ASSERT_TRUE(store.kartenFragen(true, true));
    ASSERT_EQ(feld(record("DATV1.MED", 2, store::SATZ_LAENGE), 7), "m75");
    tauschen(1, store::kOk);
    ASSERT_TRUE(bytes("DATV1.MED") == praxis);
    ASSERT_EQ(feld(record("DATV1.UPM", 2, store::SATZ_LAENGE), 7), "m75");

    services.messages.clear();
    schreiben(Schreibbefehl::Speichern, Karte::Seite1);
    EXPECT_TRUE(bytes("DATV1.MED") == praxis);
    EXPECT_TRUE(bytes("DATV1.IND") == praxisIndex);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("'Kamille' wurde darin inzwischen geändert"),
              std::string::npos);

    // The job's own question, answered Yes to an edit made now, is refused the same way and
    // stops the job; the card keeps its edit.
    card.tippen(9, "Zweite");
    services.messages.clear();
    services.answers = {store::kYes};
    EXPECT_FALSE(store.kartenFragen(true, true));
    EXPECT_TRUE(bytes("DATV1.MED") == praxis);
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(db.datensatzkarte.feld(9), "Zweite");
    EXPECT_EQ(db.TEXT_GEAENDERT, 1);

    // The delivered file back under the card: its record as last saved, written in place.
    services.answers = {store::kNo};
    ASSERT_TRUE(store.kartenFragen(true, true));
    tauschen(1, store::kNo);
    services.messages.clear();
    schreiben(Schreibbefehl::Speichern, Karte::Seite1);
    EXPECT_TRUE(services.messages.empty());
    const std::string satz = record("DATV1.MED", 2, store::SATZ_LAENGE);
    EXPECT_EQ(feld(satz, 7), "m75");
    EXPECT_EQ(feld(satz, 9), "Zweite");
    EXPECT_EQ(feld(satz, 27), "Text der Lieferung");
    EXPECT_TRUE(bytes("DATV1.UPM") == praxis);
}

// The disease card keeps to the same rule across a swap of the diseases.
TEST_F(KarteUeberJob, TheDiseaseCardWritesOnlyOverTheRecordItRead) {
    for (const bool zurueck : {false, true}) {
        SCOPED_TRACE(zurueck ? "swapped and back" : "swapped");
        bestand();
        lesen(store::kKrankheiten, "Gastritis");
        card.krankheitTippen(5, "neu");
        tauschen(4, store::kNo);
        if (zurueck) tauschen(4, store::kOk);
        const auto vorher = saetze("DATV4.MED");
        services.messages.clear();
        schreiben(Schreibbefehl::Speichern, Karte::Krankheitskarte);
        const auto nachher = saetze("DATV4.MED");
        if (!zurueck) {
            EXPECT_TRUE(nachher == vorher);
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_NE(services.messages[0].text.find("'Gastritis' wurde darin inzwischen geändert"),
                      std::string::npos);
            EXPECT_EQ(card.form18[5], "neu");
            continue;
        }
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(feld(nachher.at(2), 5, true), "neu");
        EXPECT_EQ(feld(nachher.at(2), 12, true), "Therapie der Praxis");
        EXPECT_TRUE(nachher.at(3) == vorher.at(3));
    }
}
