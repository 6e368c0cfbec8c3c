// Merging delivered update records into the own database by name, and the record export: where
// each record goes in both modes, with and without the question, the end messages and flags,
// the refusals before anything is read, errors and crashes that leave the old pair, and Esc.
#include "maintenance/record_export.hpp"
#include "maintenance/update_merge.hpp"
#include "maintenance_fixture.hpp"
#include "store/record_store.hpp"
#include "support/program_fixture.hpp"
#include "support/store_access.hpp"

#include <algorithm>
#include <random>
#include <set>

using namespace velorin;
using maintenance::UpdateMerge;
using test::TestOps;

namespace {

// The tail every update record carries. bibSatzBilden appends it, and the checks find it at
// STEMPEL_POSITION of a merged record, which tells update records from own ones.
constexpr const char* kUpdateStempel = "24.11.26 UPDATE  ";

// A record of the update file: its name and text, with the update's own tail.
std::string updateSatz(const std::string& name, const std::string& text = "Neu") {
    // Fields are indexed from 1. Only name, Latin name, German name and text are set; all other
    // fields stay blank.
    store::Felder feld;
    feld[1] = name;
    feld[2] = "Latein " + name;
    feld[26] = "Deutsch";
    feld[27] = text;
    // Every field is padded to its width before the record is built. That makes two calls with the
    // same arguments give the same bytes, which the slot checks compare.
    for (int k = 1; k <= store::BIB_FELDER; ++k)
        feld[k] = store::padRight(feld[k], store::bibFeld(k).width);
    return store::bibSatzBilden(feld, kUpdateStempel);
}

// Collects the merge's progress lines: lines read and lines written go to separate lists, with
// empty texts dropped. The font and centring calls go, in order, into log, which
// SupplementCompleteAndTheQuery compares as "[f]", "[l]", "[c]".
class RecordingLines : public maintenance::UpdateLines {
  public:
    void jobSchrift() override { log.push_back("[f]"); }
    void leseZeile(const std::string& text) override {
        if (!text.empty()) gelesen.push_back(text);
    }
    void schreibZeile(const std::string& text) override {
        if (!text.empty()) geschrieben.push_back(text);
    }
    void leseZeileZentriert(bool zentriert) override { log.push_back(zentriert ? "[c]" : "[l]"); }
    std::vector<std::string> gelesen, geschrieben, log;
};

// A clock that sets the abort flag at its n-th yield, as Esc pressed during it does.
class EscNach : public store::Clock {
  public:
    EscNach(store::Common& common, int nach) : common(common), nach(nach) {}
    double now() override { return 0; }
    store::CalendarDate today() override { return {2026, 12, 12}; }
    // Counts each yield and sets ESC_ABBRUCH only at exactly the nach-th. With nach = 0 it never
    // fires, and later yields change nothing.
    void yield() override {
        if (++yields == nach) common.ESC_ABBRUCH = 1;
    }
    store::Common& common;
    int nach;
    int yields = 0;
};

struct MergeTest : test::MaintenanceFixture {
    test::RecordingScreens screens;
    maintenance::UpdateStatus status;
    maintenance::UpdateWindowState w;
    RecordingLines lines;

    // The date the merge stamps into the flags and the status file. The checks look for
    // "12.12.26".
    MergeTest() { common.DATUM_HEUTE = "12.12.26"; }

    void eigene(const std::vector<std::string>& records) const {
        writePair("DATV1.MED", "DATV1.IND", records);
    }
    void lieferung(const std::vector<std::string>& records) const {
        writePair("DATV1.UPM", "DATV1.UPI", records);
    }
    // Mode 1 is the complete update and 0 the supplement. The query flag asks before a namesake is
    // overwritten or a delivered deletion is taken.
    void modus(std::int16_t updModus, std::int16_t abfrage) {
        w.UPD_MODUS = updModus;
        w.UPD_ABFRAGE = abfrage;
    }
    // Runs DATV_UPD under a BusyHold, then checks that the busy flag still stands after the run
    // returns. So the merge must not lift a hold it did not take.
    void merge(maintenance::FileOperations& mit, std::int16_t dbArt = 1) {
        const store::BusyHold busy(common);
        UpdateMerge(common, db, status, w, {screens, lines}, mit).DATV_UPD(dbArt);
        EXPECT_TRUE(common.beschaeftigt()) << "the busy guard holds for the whole run";
    }
    void merge() { merge(ops); }
    // Both files of the own pair joined, so one comparison sees a change in either of them.
    std::string paar() const { return bytes("DATV1.MED") + "|" + bytes("DATV1.IND"); }
    // Record n of the own data file. Record 1 is never a data record here; records start at 2.
    std::string daten(long n) const { return record("DATV1.MED", n, store::SATZ_LAENGE); }
    std::string letzteMeldung() const { return services.messages.back().text; }
    int letzterStil() const { return services.messages.back().style; }

    // The own pair of the fixture of the merge's rules.
    void arnicaBellisCalendula() const {
        // ARNICA in record 2, the deleted *BELLIS in 3 and CALENDULA in 4, so the data count is 4.
        eigene({test::libraryRecord("ARNICA"), test::libraryRecord("*BELLIS"),
                test::libraryRecord("CALENDULA")});
    }
};

} // namespace

TEST_F(MergeTest, SupplementCompleteAndTheQuery) {
    struct Fall {
        const char* was;
        std::int16_t modus, abfrage;
        std::deque<int> antworten;
        bool arnicaErsetzt;
        bool aktual; // else supplemented
        const char* meldung;
    };
    // The delivery is arnica, DROSERA and ECHINACEA. Supplement keeps ARNICA, and complete
    // replaces it unless the query is answered No. Every mode adds the two new names.
    const Fall faelle[] = {
        {"supplement", 0, 1, {}, false, false, "Die PHYTO-DROGEN-DATENBANK wurde ergänzt"},
        {"complete",
         1,
         0,
         {},
         true,
         true,
         "Die PHYTO-DROGEN-DATENBANK wurde ergänzt und aktualisiert"},
        {"query yes",
         1,
         1,
         {store::kYes},
         true,
         true,
         "Die PHYTO-DROGEN-DATENBANK wurde ergänzt und aktualisiert"},
        {"query no",
         1,
         1,
         {store::kNo},
         false,
         true,
         "Die PHYTO-DROGEN-DATENBANK wurde ergänzt und aktualisiert"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        services.messages.clear();
        // Status, lines and messages are reset, and the pair rewritten, so each case starts from
        // the same files and flags.
        status = {};
        lines = {};
        arnicaBellisCalendula();
        const std::string arnica = daten(2);
        lieferung({updateSatz("arnica"), updateSatz("DROSERA"), updateSatz("ECHINACEA")});
        modus(f.modus, f.abfrage);
        // Answers are taken in order, one per question. An empty queue fits the cases that never
        // ask.
        services.answers = f.antworten;
        merge();

        EXPECT_EQ(daten(2), f.arnicaErsetzt ? updateSatz("arnica") : arnica);
        // DROSERA takes record 3, the slot *BELLIS freed, so only ECHINACEA is appended, as record
        // 5.
        EXPECT_EQ(daten(3), updateSatz("DROSERA")) << "the deleted slot is reused";
        EXPECT_EQ(daten(4), test::libraryRecord("CALENDULA"));
        EXPECT_EQ(daten(5), updateSatz("ECHINACEA"));
        EXPECT_EQ(daten(5).substr(store::STEMPEL_POSITION), kUpdateStempel);
        EXPECT_EQ(count("DATV1.MED", store::SATZ_LAENGE), 5);
        EXPECT_EQ(count("DATV1.IND", store::INDEX_SATZ_LAENGE), 5);
        // The index record of an appended record is the key of its data record.
        EXPECT_EQ(record("DATV1.IND", 5, store::INDEX_SATZ_LAENGE),
                  test::keyOf(updateSatz("ECHINACEA")));
        // The mode picks the flag: complete sets AKTUAL and supplement ERGAENZT, each with today's
        // date, and the other flag stays 0.
        const auto& flag = f.aktual ? status.AKTUAL : status.ERGAENZT;
        const auto& datum = f.aktual ? status.AKTUAL_DATUM : status.ERGAENZT_DATUM;
        EXPECT_EQ(flag[maintenance::DB1], 1);
        EXPECT_EQ(datum[maintenance::DB1], "12.12.26");
        EXPECT_EQ((f.aktual ? status.ERGAENZT : status.AKTUAL)[maintenance::DB1], 0);
        EXPECT_EQ(letzteMeldung(), f.meldung);
        EXPECT_EQ(letzterStil(), store::kStyleNotice);
        // Only complete mode with the query on asks. The question names ARNICA as the own record
        // spells it, not as delivered.
        if (f.abfrage == 1 && f.modus == 1) {
            EXPECT_EQ(services.messages.at(0).text, "ARNICA bereits vorhanden - überschreiben ?");
            EXPECT_EQ(services.messages.at(0).style, store::kStyleYesNoCancel);
        }
        // The first line read is the first delivered record, named as delivered.
        EXPECT_EQ(lines.gelesen.at(0), " Lese aus.......DATV1.UPM... arnica");
        EXPECT_EQ(lines.geschrieben.back(), " Ergänze........DATV1.MED... ECHINACEA");
        // The first written line belongs to the first record put in place. It is ARNICA when
        // ARNICA is replaced, else DROSERA, which shows the delivery is walked in order.
        EXPECT_EQ(lines.geschrieben.front(), f.arnicaErsetzt
                                                 ? " Aktualisiere...DATV1.MED... ARNICA"
                                                 : " Aktualisiere...DATV1.MED... DROSERA");
        EXPECT_EQ(lines.log, (std::vector<std::string>{"[f]", "[l]", "[c]"}));
        EXPECT_EQ(db.DB_ART, 0);
        // The name index holds the merged pair.
        EXPECT_EQ(db.SATZ_ZAHL, 5);
        // NAMEN1 is indexed by record number and already holds the merged pair, DROSERA in record
        // 3.
        EXPECT_EQ(store::trimBlanks(db.NAMEN1[3]), "DROSERA");
        // The family in force is HOM here, so the merge's date goes into HOM_STAT.UPD.
        EXPECT_NE(dir.read("HOM_STAT.UPD").find("12.12.26"), std::string::npos);
        EXPECT_EQ(screens.steps.back(), "statusZeigen");
    }
}

// A record the delivery marks deleted asks in its own words before it deletes the own record;
// with the query off it deletes it without a word.
TEST_F(MergeTest, ADeliveredDeletionAsksInItsOwnWords) {
    // Answer 0 stands for the query off: no question is asked, and the delivered deletion goes
    // through. kNo keeps SALBEI, and kYes takes the deleted record into record 3. The second
    // answer, kNo, is for the ARNICA question that follows.
    for (const int antwort : {int(store::kNo), int(store::kYes), 0}) {
        SCOPED_TRACE(antwort);
        services.messages.clear();
        eigene({test::libraryRecord("ARNICA"), test::libraryRecord("SALBEI")});
        const std::string salbei = daten(3);
        lieferung({updateSatz("*Salbei"), updateSatz("arnica")});
        modus(1, antwort ? 1 : 0);
        services.answers = {antwort, store::kNo};
        merge();
        if (antwort) {
            // Three messages: the deletion question, the namesake question and the end message.
            ASSERT_EQ(services.messages.size(), 3u);
            EXPECT_EQ(services.messages[0].text,
                      "SALBEI ist in der Lieferung gelöscht - eigenen Datensatz löschen ?");
            EXPECT_EQ(services.messages[0].style, store::kStyleYesNoCancel);
            EXPECT_EQ(services.messages[1].text, "ARNICA bereits vorhanden - überschreiben ?");
        } else {
            // With the query off, the end message is the only message.
            EXPECT_EQ(services.messages.size(), 1u);
        }
        EXPECT_EQ(daten(3), antwort == store::kNo ? salbei : updateSatz("*Salbei"));
    }
}

TEST_F(MergeTest, CancelAndEscStopBetweenRecords) {
    // Cancel at the namesake: what came before is put in place, the rest is not taken.
    arnicaBellisCalendula();
    // DROSERA comes first and is new, so it is written into record 3 before the ARNICA question is
    // cancelled. ECHINACEA is never reached.
    lieferung({updateSatz("DROSERA"), updateSatz("arnica"), updateSatz("ECHINACEA")});
    modus(1, 1);
    services.answers = {store::kCancel};
    merge();
    EXPECT_EQ(daten(3), updateSatz("DROSERA"));
    EXPECT_EQ(daten(2), test::libraryRecord("ARNICA"));
    // The count stays 4, because DROSERA reused the freed record and nothing was appended.
    EXPECT_EQ(count("DATV1.MED", store::SATZ_LAENGE), 4);
    EXPECT_EQ(count("DATV1.IND", store::INDEX_SATZ_LAENGE), 4);
    // What Cancel leaves in place still counts as an update, so the flag and date are set.
    EXPECT_EQ(status.AKTUAL[maintenance::DB1], 1);
    EXPECT_EQ(status.AKTUAL_DATUM[maintenance::DB1], "12.12.26");
    EXPECT_EQ(letzteMeldung(), "Aktualisierung abgebrochen");
    EXPECT_EQ(letzterStil(), store::kStyleWarning);
    // Cancel does not set the abort flag that Esc sets.
    EXPECT_EQ(common.ESC_ABBRUCH, 0);

    // Esc before the first write: nothing changes, no flag.
    status = {};
    arnicaBellisCalendula();
    lieferung({updateSatz("arnica"), updateSatz("DROSERA")});
    const std::string vorher = paar();
    modus(0, 1);
    EscNach esc(common, 1);
    // The merge asks common for its clock, so the EscNach must be put there before the run. At the
    // first yield no record has been written yet.
    common.clock = &esc;
    merge();
    EXPECT_EQ(paar(), vorher);
    EXPECT_EQ(status.AKTUAL[maintenance::DB1] + status.ERGAENZT[maintenance::DB1], 0);
    EXPECT_EQ(letzteMeldung(), "Aktualisierung abgebrochen");
}

TEST_F(MergeTest, SlotCases) {
    struct Fall {
        const char* was;
        std::vector<std::string> eigene; // empty: count 0
        std::vector<std::string> update;
        std::int16_t modus;
        std::vector<std::string> namen; // records 2 on afterwards
        const char* meldung;
    };
    // Take the second case: "Arnica" matches the live "ARNICA" in record 3, even though the
    // deleted "*ARNICA MONTANA" in record 2 comes first and begins with that name. So record 3 is
    // replaced and record 2 stays.
    const Fall faelle[] = {
        {"a deleted update record replaces and so deletes the own one",
         {"X", "Y"},
         {"*X"},
         1,
         {"*X", "Y"},
         "Die PHYTO-DROGEN-DATENBANK wurde aktualisiert"},
        {"a live namesake wins over an earlier deleted entry of that beginning",
         {"*ARNICA MONTANA", "ARNICA"},
         {"Arnica"},
         1,
         {"*ARNICA MONTANA", "Arnica"},
         "Die PHYTO-DROGEN-DATENBANK wurde aktualisiert"},
        {"without a live one the deleted entry counts as the match",
         {"*ARNICA MONTANA", "BELLIS"},
         {"ARNICA"},
         1,
         {"ARNICA", "BELLIS"},
         "Die PHYTO-DROGEN-DATENBANK wurde aktualisiert"},
        {"and is skipped in supplement mode",
         {"*ARNICA MONTANA", "BELLIS"},
         {"ARNICA"},
         0,
         {"*ARNICA MONTANA", "BELLIS"},
         "Die PHYTO-DROGEN-DATENBANK wurde geprüft"},
        {"blank names are passed over",
         {"A"},
         {"", "  "},
         1,
         {"A"},
         "Die PHYTO-DROGEN-DATENBANK wurde geprüft"},
        {"an empty database begins at record 2",
         {},
         {"A"},
         0,
         {"A"},
         "Die PHYTO-DROGEN-DATENBANK wurde aktualisiert"},
    };
    // Each case writes the own pair and the delivery afresh, so no case sees the files of the one
    // before.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<std::string> own, upd;
        for (const auto& n : f.eigene)
            own.push_back(test::libraryRecord(n));
        for (const auto& n : f.update)
            upd.push_back(updateSatz(n));
        // An empty database is written with count 0, and the merge begins writing at record 2 all
        // the same.
        if (own.empty()) {
            writeFile("DATV1.MED", store::SATZ_LAENGE, 0, {});
            writeFile("DATV1.IND", store::INDEX_SATZ_LAENGE, 0, {});
        } else {
            eigene(own);
        }
        lieferung(upd);
        modus(f.modus, 0);
        merge();
        std::vector<std::string> namen;
        // Names are read from record 2 up to the count, the same range Fall.namen lists.
        for (long n = 2; n <= count("DATV1.MED", store::SATZ_LAENGE); ++n)
            namen.push_back(name("DATV1.MED", n));
        EXPECT_EQ(namen, f.namen);
        EXPECT_EQ(letzteMeldung(), f.meldung);
    }
}

TEST_F(MergeTest, UpdateCountsZeroAndOneAreOnlyChecked) {
    // Records start at 2, so a count of 0 or 1 holds no update record. The pair stays, the end
    // message says "geprüft" and no flag is set.
    for (const std::int16_t n : {0, 1}) {
        arnicaBellisCalendula();
        const std::string vorher = paar();
        writeFile("DATV1.UPM", store::SATZ_LAENGE, n, {});
        writeFile("DATV1.UPI", store::INDEX_SATZ_LAENGE, n, {});
        modus(1, 0);
        merge();
        EXPECT_EQ(paar(), vorher);
        EXPECT_EQ(letzteMeldung(), "Die PHYTO-DROGEN-DATENBANK wurde geprüft");
        EXPECT_EQ(status.AKTUAL[maintenance::DB1], 0);
    }
}

TEST_F(MergeTest, AFullDatabaseRefusesNewNamesOneByOne) {
    // Count 3000: a sparse data file, a full index; record 10 is deleted.
    std::vector<std::string> keys;
    // Keys for records 2 to MAX_SATZ_NR. Record 10 is the only deleted one, and so the only free
    // slot.
    for (int r = 2; r <= store::MAX_SATZ_NR; ++r)
        keys.push_back(
            test::keyOf(test::libraryRecord(r == 10 ? "*GONE" : "N" + std::to_string(r))));
    writeFile("DATV1.IND", store::INDEX_SATZ_LAENGE, store::MAX_SATZ_NR, keys);
    writeFile("DATV1.MED", store::SATZ_LAENGE, store::MAX_SATZ_NR,
              {test::libraryRecord("N2"), test::libraryRecord("N3"), test::libraryRecord("N4"),
               test::libraryRecord("N5")});
    // NEU1 takes the deleted record 10 and n5 replaces N5 by name. NEU2 and NEU3 find no slot and
    // get one "voll" message each, and the run goes on after each.
    lieferung({updateSatz("NEU1"), updateSatz("NEU2"), updateSatz("n5"), updateSatz("NEU3")});
    ops.realFlush = false;
    modus(1, 0);
    merge();
    EXPECT_EQ(daten(10), updateSatz("NEU1"));
    EXPECT_EQ(daten(5), updateSatz("n5"));
    // The count stays at MAX_SATZ_NR: nothing is appended beyond it.
    EXPECT_EQ(count("DATV1.MED", store::SATZ_LAENGE), store::MAX_SATZ_NR);
    EXPECT_EQ(services.texts(),
              (std::vector<std::string>{"Die aktuelle Datenbank ist voll",
                                        "Die aktuelle Datenbank ist voll",
                                        "Die PHYTO-DROGEN-DATENBANK wurde aktualisiert"}));
    EXPECT_EQ(services.beeps, 4);
    EXPECT_EQ(status.AKTUAL[maintenance::DB1], 1);
}

TEST_F(MergeTest, RefusalsBeforeAnythingIsRead) {
    struct Fall {
        const char* was;
        std::function<void()> vorbereiten;
        std::vector<std::string> meldungen;
    };
    // Every refusal made after the delivery was found ends with the end message of a run that
    // wrote nothing. A missing update file has no end message.
    const std::string geprueft = "Die PHYTO-DROGEN-DATENBANK wurde geprüft";
    const Fall faelle[] = {
        {"counts that differ",
         [&] {
             // An index count of 3 against a data count of 4.
             writeFile("DATV1.IND", store::INDEX_SATZ_LAENGE, 3, {"a", "b"});
         },
         {"Die Dateien DATV1.MED und DATV1.IND passen nicht zusammen - bitte zuerst die "
          "Index-Reorganisation ausführen",
          geprueft}},
        {"a count beyond 3000",
         [&] {
             // Both counts agree but lie beyond the limit, and the data file is named in the
             // damage message.
             writeFile("DATV1.MED", store::SATZ_LAENGE, 3001, {});
             writeFile("DATV1.IND", store::INDEX_SATZ_LAENGE, 3001, {});
         },
         {"Fehler 321 - Datei beschädigt: " + dir.file("DATV1.MED"), geprueft}},
        {"the target index missing",
         [&] { std::filesystem::remove(dir.file("DATV1.IND")); },
         {"Datei DATV1.IND ist nicht vorhanden", geprueft}},
        {"the update index missing",
         [&] { std::filesystem::remove(dir.file("DATV1.UPI")); },
         {"Update-Dateien  DATV1.UPM  und  DATV1.UPI  nicht vorhanden"}},
        {"too little room",
         [&] {
             // Free space exactly at the two own files plus twice 32256 + 160. The merge refuses
             // at that value, and the run after the loop shows that one byte more passes.
             ops.free = static_cast<double>(std::filesystem::file_size(dir.file("DATV1.MED")) +
                                            std::filesystem::file_size(dir.file("DATV1.IND")) +
                                            2 * (32256 + 160));
         },
         {"Plattenspeicher nicht ausreichend", geprueft}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        services.messages.clear();
        ops.free = -1;
        arnicaBellisCalendula();
        lieferung({updateSatz("DROSERA"), updateSatz("ECHINACEA")});
        f.vorbereiten();
        // The folder is taken after the case's own change, so a refusal must leave that changed
        // folder as it stands.
        const auto vorher = folder();
        modus(1, 0);
        merge();
        auto nachher = folder();
        // HOM_STAT.UPD is left out of both sides, so a status file written or rewritten during the
        // refusal does not count. Every other file must be unchanged.
        nachher.erase("HOM_STAT.UPD");
        auto erwartet = vorher;
        erwartet.erase("HOM_STAT.UPD");
        EXPECT_EQ(nachher, erwartet) << describe(nachher);
        EXPECT_EQ(services.texts(), f.meldungen);
        EXPECT_EQ(status.AKTUAL[maintenance::DB1], 0);
        // A refusal also puts DB_ART back to 0.
        EXPECT_EQ(db.DB_ART, 0);
    }
    // With one more byte free the run goes on.
    services.messages.clear();
    arnicaBellisCalendula();
    lieferung({updateSatz("DROSERA"), updateSatz("ECHINACEA")});
    ops.free = static_cast<double>(std::filesystem::file_size(dir.file("DATV1.MED")) +
                                   std::filesystem::file_size(dir.file("DATV1.IND")) +
                                   2 * (32256 + 160) + 1);
    merge();
    EXPECT_EQ(letzteMeldung(), "Die PHYTO-DROGEN-DATENBANK wurde ergänzt und aktualisiert");
}

TEST_F(MergeTest, ADamagedUpdateRecordEndsTheRunWithNothingChanged) {
    arnicaBellisCalendula();
    lieferung({updateSatz("DROSERA"), updateSatz("ECHINACEA")});
    // Record 3 claims more text than a record text holds.
    {
        store::RandomAccessFile f(dir.file("DATV1.UPM"), store::SATZ_LAENGE,
                                  store::RandomAccessFile::Mode::Create);
        // Record 3 is overwritten with one character more than SATZ_TEXT_LAENGE.
        f.writeText(3, std::string(store::SATZ_TEXT_LAENGE + 1, 'x'));
    }
    const std::string vorher = paar();
    modus(1, 0);
    merge();
    EXPECT_EQ(paar(), vorher);
    ASSERT_EQ(services.messages.size(), 2u);
    // The damage is reported as a Fehler 321 message, followed by the end message of a run that
    // wrote nothing.
    EXPECT_EQ(services.messages[0].text.rfind("Fehler 321 - ", 0), 0u);
    EXPECT_EQ(letzteMeldung(), "Die PHYTO-DROGEN-DATENBANK wurde geprüft");
    EXPECT_EQ(status.AKTUAL[maintenance::DB1], 0);
    // Had DROSERA been put in place, it would stand at record 3 instead of *BELLIS.
    EXPECT_EQ(store::trimBlanks(db.NAMEN1[3]), "*BELLIS") << "the names of the pair in place";

    // A count beyond the records the file holds reads blank records, which are skipped. A
    // record shorter than a record text is written padded with blanks to its full length.
    services.messages.clear();
    lieferung({updateSatz("DROSERA")});
    std::filesystem::remove(dir.file("DATV1.UPM"));
    // Count 7 with two records: DROSERA at 2 and the short text at 3, so records 4 to 7 read
    // blank.
    writeFile("DATV1.UPM", store::SATZ_LAENGE, 7, {updateSatz("DROSERA"), "ECHINACEA kurz"});
    merge();
    EXPECT_EQ(daten(3), updateSatz("DROSERA"));
    // The short record is appended at 5, since DROSERA took the freed record 3 and ARNICA and
    // CALENDULA hold 2 and 4.
    const std::string kurz = daten(5);
    EXPECT_EQ(kurz.substr(0, 14), "ECHINACEA kurz");
    EXPECT_EQ(kurz.size(), store::SATZ_TEXT_LAENGE);
    EXPECT_EQ(kurz.find_first_not_of(' ', 14), std::string::npos);
    // Its index key is taken from the padded text, not from the 14 characters delivered.
    EXPECT_EQ(record("DATV1.IND", 5, store::INDEX_SATZ_LAENGE),
              test::keyOf(store::padRight("ECHINACEA kurz", store::SATZ_TEXT_LAENGE)));
    EXPECT_EQ(letzteMeldung(), "Die PHYTO-DROGEN-DATENBANK wurde ergänzt und aktualisiert");
}

// An error ends the run with nothing put in place; after its message the end message gives
// the outcome of that, in either mode, as a run that wrote nothing ends. Only Esc or Cancel
// before the error make it "Aktualisierung abgebrochen".
TEST_F(MergeTest, AnErrorEndsWithTheOutcomeOfWhatStands) {
    struct Fall {
        const char* was;
        std::int16_t modus;
        int escNach; // the yield at which Esc is pressed; 0: none
        const char* meldung;
        int stil;
    };
    const Fall faelle[] = {
        {"complete", 1, 0, "Die PHYTO-DROGEN-DATENBANK wurde geprüft", store::kStyleNotice},
        {"supplement", 0, 0, "Die PHYTO-DROGEN-DATENBANK wurde geprüft", store::kStyleNotice},
        {"Esc before the error", 1, 1, "Aktualisierung abgebrochen", store::kStyleWarning},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        arnicaBellisCalendula();
        lieferung({updateSatz("DROSERA"), updateSatz("arnica"), updateSatz("ECHINACEA")});
        const std::string vorher = paar();
        status = {};
        services.messages.clear();
        modus(f.modus, 0);
        EscNach esc(common, f.escNach);
        common.clock = &esc;
        TestOps o;
        o.free = -1;
        // The first Write call of these ops fails, and nothing of the merge is put in place.
        o.failAt[TestOps::Write] = 1; // the merged pair cannot be written
        merge(o);
        // The fixture's clock is put back before esc goes out of scope, so no later run yields to
        // a dead object.
        common.clock = &services;
        EXPECT_EQ(paar(), vorher);
        ASSERT_EQ(services.messages.size(), 2u);
        // The write failure is reported as a Fehler 61 message, followed by the end message.
        EXPECT_EQ(services.messages[0].text.rfind("Fehler 61 - ", 0), 0u);
        EXPECT_EQ(letzteMeldung(), f.meldung);
        EXPECT_EQ(letzterStil(), f.stil);
        // The abort flag is cleared by the end of the run, even in the case where Esc set it.
        EXPECT_EQ(common.ESC_ABBRUCH, 0);
        EXPECT_EQ(status.AKTUAL[maintenance::DB1] + status.ERGAENZT[maintenance::DB1], 0);
    }
}

// Both sides edited, in both modes: a fixed case and random ones, each slot checked against a
// small reference of the rule, and the invariants of the merged pair.
TEST_F(MergeTest, BothSidesEditedKeepTheOwnRecordsAndTheRule) {
    // Variants of the same names in case, leading and trailing blanks, "*" and longer tails, so
    // the random cases keep hitting every match rule.
    const std::vector<std::string> pool = {"Arnica",
                                           "ARNICA",
                                           " arnica",
                                           "Arnica montana",
                                           "*Arnica",
                                           "*ARNICA MONTANA",
                                           "Bellis",
                                           "*bellis",
                                           "Calendula",
                                           "CALENDULA ",
                                           "*Calendula officinalis",
                                           "Drosera",
                                           "*Drosera",
                                           "Echinacea",
                                           "Eigene Mischung",
                                           "*",
                                           "Fenchel",
                                           "*Fenchel",
                                           "Ginkgo",
                                           "ginkgo biloba",
                                           "Hamamelis",
                                           "*Hamamelis"};
    // A fixed seed keeps the 40 random cases the same on every run.
    std::mt19937 rng(20261212);
    auto zufall = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

    struct Lage {
        std::vector<std::string> eigene, update;
    };
    std::vector<Lage> lagen = {
        {{"Arnica", "*Bellis", "Eigene Mischung", "*Calendula officinalis", "Drosera", "Ginkgo"},
         {"arnica", "*DROSERA", "Bellis", "Hamamelis", "Calendula", "Fenchel", "ARNICA"}}};
    for (int i = 0; i < 40; ++i) {
        Lage l;
        std::set<std::string> lebend;
        // Up to 50 own records. A name whose platzName is empty, or live and already taken, is
        // dropped, so the own pair never holds two live records of one name.
        const int ne = zufall(51);
        for (int k = 0; k < ne; ++k) {
            const std::string n = pool[static_cast<std::size_t>(zufall(int(pool.size())))] +
                                  (zufall(3) == 0 ? " " + std::to_string(zufall(9)) : "");
            const std::string p = store::platzName(n);
            if (p.empty() || (p[0] != '*' && !lebend.insert(p).second)) continue;
            l.eigene.push_back(n);
        }
        const int nu = zufall(51);
        // About one delivered name in twenty is blanks only, which the merge must pass over.
        for (int k = 0; k < nu; ++k)
            l.update.push_back(zufall(20) == 0
                                   ? std::string("   ")
                                   : pool[static_cast<std::size_t>(zufall(int(pool.size())))] +
                                         (zufall(3) == 0 ? " " + std::to_string(zufall(9)) : ""));
        lagen.push_back(l);
    }

    for (std::size_t li = 0; li < lagen.size(); ++li) {
        const Lage& l = lagen[li];
        for (const std::int16_t m : {0, 1}) {
            SCOPED_TRACE("case " + std::to_string(li) + ", mode " + std::to_string(m));
            std::vector<std::string> own, upd;
            for (const auto& n : l.eigene)
                own.push_back(test::libraryRecord(n, "", "", "", "Eigen " + n));
            for (std::size_t u = 0; u < l.update.size(); ++u)
                upd.push_back(updateSatz(l.update[u], "Update " + std::to_string(u)));
            eigene(own);
            lieferung(upd);
            const std::string altDaten = bytes("DATV1.MED");
            modus(m, 0);
            services.messages.clear();
            merge();

            // The reference: by slot, the name compared and the update record written there.
            std::vector<std::string> namen = {"", ""};
            for (const auto& n : l.eigene)
                namen.push_back(store::platzName(n));
            // quelle[r] is the delivery index written to record r, or -1 where the own record was
            // left.
            std::vector<int> quelle(namen.size(), -1);
            int zahl = static_cast<int>(namen.size()) - 1;
            for (std::size_t u = 0; u < l.update.size(); ++u) {
                std::string s = store::platzName(l.update[u]);
                if (s.empty()) continue;
                // The "*" is dropped for the match only. The record written keeps it, as
                // namen[satzNr] below shows.
                if (s[0] == '*') s.erase(0, 1);
                int satzNr = 0;
                bool namensgleich = false;
                // First rule: a live own record of exactly that name.
                for (int r = 2; r <= zahl && !satzNr; ++r)
                    if (namen[r] == s && (namen[r].empty() || namen[r][0] != '*')) satzNr = r;
                // Second rule: a deleted own record whose name after the "*" begins with it, as
                // "*ARNICA MONTANA" does for "ARNICA".
                for (int r = 2; r <= zahl && !satzNr; ++r)
                    if (!namen[r].empty() && namen[r][0] == '*' &&
                        namen[r].substr(1, s.size()) == s)
                        satzNr = r;
                // Only these two count as a namesake, and supplement mode passes over the
                // delivered record.
                namensgleich = satzNr != 0;
                // Third rule: the first deleted record of any name takes the record. With none, it
                // is appended as the next record.
                for (int r = 2; r <= zahl && !satzNr; ++r)
                    if (!namen[r].empty() && namen[r][0] == '*') satzNr = r;
                if (namensgleich && m == 0) continue;
                if (!satzNr) {
                    satzNr = ++zahl;
                    namen.emplace_back();
                    quelle.push_back(-1);
                }
                namen[satzNr] = store::platzName(l.update[u]);
                quelle[satzNr] = static_cast<int>(u);
            }

            ASSERT_EQ(count("DATV1.MED", store::SATZ_LAENGE), std::max(zahl, 1));
            ASSERT_EQ(count("DATV1.IND", store::INDEX_SATZ_LAENGE), std::max(zahl, 1));
            std::set<std::string> lebend;
            const std::string neuDaten = bytes("DATV1.MED");
            for (int r = 2; r <= zahl; ++r) {
                SCOPED_TRACE("record " + std::to_string(r));
                const std::string text = daten(r);
                if (quelle[r] >= 0) {
                    EXPECT_EQ(text, upd[static_cast<std::size_t>(quelle[r])]);
                } else {
                    // An own record the update left: byte for byte where it was.
                    const auto von = static_cast<std::size_t>(r - 1) * store::SATZ_LAENGE;
                    EXPECT_EQ(neuDaten.substr(von, store::SATZ_LAENGE),
                              altDaten.substr(von, store::SATZ_LAENGE));
                }
                // In supplement mode an own live record never receives a delivered one.
                if (m == 0 && r - 2 < static_cast<int>(l.eigene.size())) {
                    const std::string eigen = store::platzName(l.eigene[r - 2]);
                    if (eigen[0] != '*') {
                        EXPECT_LT(quelle[r], 0) << "supplement changes no own live record";
                    }
                }
                EXPECT_EQ(record("DATV1.IND", r, store::INDEX_SATZ_LAENGE), test::keyOf(text));
                // The name is read from the first 32 characters. No two live records may share it
                // after the merge.
                const std::string n = store::platzName(text.substr(0, 32));
                if (!n.empty() && n[0] != '*') {
                    EXPECT_TRUE(lebend.insert(n).second) << "two live records named " << n;
                }
            }
        }
    }
}

namespace {

// The merge of the crash and error tests: a few own records, a namesake, a record the delivery
// marks deleted over the own one of its name (which the complete merge deletes) and new names,
// the first of them in the place that deletion freed.
struct SafetyTest : MergeTest {
    // before and after hold the pair around one undisturbed merge, and writes holds the number of
    // Write calls it made. The failure and kill cases compare against these.
    std::string before, after;
    int writes = 0;

    void frisch() const {
        // The whole folder is wiped, so no temporary or status file of the run before is left
        // over.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        eigene({test::libraryRecord("ARNICA"), test::libraryRecord("*BELLIS"),
                test::libraryRecord("CALENDULA")});
        lieferung({updateSatz("DROSERA"), updateSatz("arnica"), updateSatz("*calendula"),
                   updateSatz("ECHINACEA"), updateSatz("FENCHEL")});
    }
    // The same ops for every run here, so the call numbers of one run match those of the next and
    // can serve as kill and failure points.
    static TestOps gezaehlt() {
        TestOps o;
        o.free = -1;
        o.realFlush = false;
        return o;
    }
    SafetyTest() {
        modus(1, 0);
        frisch();
        before = paar();
        TestOps o = gezaehlt();
        merge(o);
        after = paar();
        writes = o.calls[TestOps::Write];
    }
    // After the next start's recovery: the pair is one of the two, no temporary file is left,
    // and the start says at most that it finished the merge.
    void expectOneOf(const std::string& a, const std::string& b, const std::string& was) {
        SCOPED_TRACE(was);
        test::DiensteMitCommon still;
        TestOps o = gezaehlt();
        // The recovery runs with fresh services, so only the start's own messages are checked
        // below.
        maintenance::recoverAtStart(dir.path(), still.common, o);
        const std::string jetzt = paar();
        // The pair after recovery must equal a or b.
        EXPECT_TRUE(jetzt == a || jetzt == b);
        for (const auto& [n, inhalt] : folder())
            EXPECT_FALSE(maintenance::isTemporaryName(n)) << n;
        for (const std::string& text : still.services.texts())
            EXPECT_TRUE(text.starts_with("Eine unterbrochene Dateiumstellung wurde abgeschlossen"))
                << text;
    }
};

} // namespace

TEST_F(SafetyTest, AFailingOperationLeavesTheOldPair) {
    // The undisturbed merge must change the pair and write at least once. Otherwise the loop below
    // would prove nothing.
    ASSERT_NE(before, after);
    ASSERT_GT(writes, 0);
    for (const TestOps::Op op :
         {TestOps::Create, TestOps::Write, TestOps::Flush, TestOps::Rename}) {
        for (int k = 1; k <= 6; ++k) {
            frisch();
            status = {};
            services.messages.clear();
            TestOps o = gezaehlt();
            // The k-th call of one kind of operation fails. For a kind with fewer calls, the first
            // k that does not fail ends its loop.
            o.failAt[op] = k;
            merge(o);
            if (o.calls[op] < k) break; // fewer calls: nothing failed
            SCOPED_TRACE("operation " + std::to_string(op) + ", call " + std::to_string(k));
            EXPECT_EQ(paar(), before);
            EXPECT_EQ(status.AKTUAL[maintenance::DB1], 0);
            EXPECT_EQ(letzteMeldung(), "Die PHYTO-DROGEN-DATENBANK wurde geprüft");
            // Every failing kind and call gives the same message, naming DATV1.MED.
            EXPECT_EQ(services.messages.front().text,
                      "Fehler 61 - Datenträger voll (" + dir.file("DATV1.MED") + ")");
            // The name index holds count 4, the count of the old pair with records 2 to 4.
            EXPECT_EQ(db.SATZ_ZAHL, 4) << "the name index holds the old pair";
        }
    }
}

// Killed before its journal stands, the merge leaves the old pair; from then on, the next start
// carries the journal the merge wrote on to the merged pair, whatever the kill point.
TEST_F(SafetyTest, KilledAtEachStepOfTheCommitLeavesTheOldPairOrOnceItsJournalStandsTheMerged) {
    frisch();
    TestOps zaehler = gezaehlt();
    std::vector<TestOps::Op> schritte;
    // Each operation is recorded in order before it runs, which gives the kill points.
    zaehler.before = [&schritte](TestOps::Op op) { schritte.push_back(op); };
    merge(zaehler);
    ASSERT_EQ(paar(), after);
    // The own CALENDULA marked deleted, ECHINACEA in its place.
    ASSERT_EQ(name("DATV1.MED", 4), "ECHINACEA");
    // The merged pair comes with its status: "aktualisiert" and the day.
    const auto aktualisiert = [this] {
        return std::filesystem::exists(dir.file("HOM_STAT.UPD")) &&
               dir.read("HOM_STAT.UPD").find("12.12.26") != std::string::npos;
    };
    ASSERT_TRUE(aktualisiert());
    // The first rename puts the journal in place.
    const auto journal = std::find(schritte.begin(), schritte.end(), TestOps::Rename);
    ASSERT_NE(journal, schritte.end());
    // steht is the 1-based call number of the first rename.
    const int steht = static_cast<int>(journal - schritte.begin()) + 1;
    for (const auto& [k, when] : test::killPoints(schritte)) {
        frisch();
        // The killed merge runs through inChild, and the test then plays the next start on the
        // files it left.
        EXPECT_TRUE(test::inChild([&, k = k, when = when] {
            TestOps toedlich = gezaehlt();
            toedlich.killAt = k;
            toedlich.killWhen = when;
            merge(toedlich);
        }));
        // The result is merged when the kill comes after the rename, or after it at the rename
        // itself. For steht = 7, a kill before call 7 leaves before, and a kill after call 7 gives
        // after.
        const bool gemerged = k > steht || (k == steht && when == TestOps::After);
        const std::string& soll = gemerged ? after : before;
        const std::string was = "killed at operation " + std::to_string(k);
        // Both arguments are the same, so exactly one outcome is allowed.
        expectOneOf(soll, soll, was);
        // The status file with the day comes only with the merged pair.
        EXPECT_EQ(aktualisiert(), gemerged) << was;
    }
}

TEST_F(SafetyTest, EscAfterKRecordsPutsExactlyThoseInPlace) {
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("Esc after " + std::to_string(k) + " records");
        // The pair with exactly the first k update records merged.
        frisch();
        // An update count of k + 1 holds exactly the first k records. This undisturbed merge
        // therefore gives the pair that Esc after k records must leave.
        writeFile("DATV1.UPM", store::SATZ_LAENGE, static_cast<std::int16_t>(k + 1), {});
        TestOps o = gezaehlt();
        merge(o);
        const std::string mitK = paar();

        frisch();
        EscNach esc(common, k);
        common.clock = &esc;
        std::vector<TestOps::Op> schritte;
        TestOps zaehler = gezaehlt();
        zaehler.before = [&schritte](TestOps::Op op) { schritte.push_back(op); };
        merge(zaehler);
        EXPECT_EQ(paar(), mitK);
        EXPECT_EQ(letzteMeldung(), "Aktualisierung abgebrochen");
        // Only k = 2 also runs every kill point. The clock is put back before going on either way.
        if (k != 2) {
            common.clock = &services;
            continue;
        }
        for (const auto& [kill, when] : test::killPoints(schritte)) {
            frisch();
            EXPECT_TRUE(test::inChild([&, kill = kill, when = when] {
                EscNach e(common, k);
                common.clock = &e;
                TestOps toedlich = gezaehlt();
                toedlich.killAt = kill;
                toedlich.killWhen = when;
                merge(toedlich);
            }));
            // A kill may leave only the old pair or the pair with the k records merged.
            expectOneOf(before, mitK, "killed at operation " + std::to_string(kill));
        }
        common.clock = &services;
    }
}

TEST(UpdateMergeTexts, DatabaseLabelsBySet) {
    store::Database db;
    struct Fall {
        std::int16_t tcm, nut, familie, dbArt;
        const char* label;
    };
    // The label follows dbArt and the set. With tcm 1 and nut 1, the family decides between the
    // NUTRIMENTE (0) and TCM (1) drug labels.
    const Fall faelle[] = {
        {0, 1, 0, 1, " PHYTO-DROGEN-DATENBANK "},     {0, 0, 0, 2, " REZEPTUR-DATENBANK "},
        {0, 0, 1, 1, " HOM-EINZELMITTEL-DATENBANK "}, {0, 0, 1, 2, " HOM-KOMPLEXMITTEL-DATENBANK "},
        {1, 0, 0, 1, " DROGEN-DATENBANK "},           {1, 0, 0, 2, " REZEPTUR-DATENBANK "},
        {1, 1, 1, 1, " TCM-DROGEN-DATENBANK "},       {1, 0, 1, 2, " TCM-REZEPTUR-DATENBANK "},
        {1, 1, 0, 1, " NUTRIMENTE-DATENBANK "},       {1, 1, 0, 2, " TCM-REZEPTUR-DATENBANK "},
        {1, 0, 1, 3, " ARZNEIMITTEL-DATENBANK "},     {0, 0, 0, 4, " DATENBANK FÜR KRANKHEITEN "},
    };
    for (const Fall& f : faelle) {
        db.TCM_OPTION = f.tcm;
        db.NUT_OPTION = f.nut;
        db.DB_FAMILIE = f.familie;
        EXPECT_EQ(maintenance::datenbankBezeichnung(f.dbArt, db), f.label);
    }
    // The file name is padded with dots to a fixed width: HOM1.UPM gets four, DATV1.UPM three.
    EXPECT_EQ(maintenance::leseZeile("HOM1.UPM", "Arnica"), " Lese aus.......HOM1.UPM.... Arnica");
}

// The record export, armed in place of the merge.
struct ExportTest : MergeTest {
    // EinzelUpdate 1 turns the run into the export, and the run sets it back to 0.
    ExportTest() { w.EinzelUpdate = 1; }
    bool ziel() const { return std::filesystem::exists(dir.file("ZIEL_DAT.MED")); }
    std::string zielSatz(long n) const { return record("ZIEL_DAT.MED", n, store::SATZ_LAENGE); }
};

TEST_F(ExportTest, EachRecordIsAskedForAndWrittenFromRecordTwo) {
    arnicaBellisCalendula();
    const std::string vorher = paar();
    // The blank record is passed over without a question. A record answered No leaves no gap, so
    // Zimt goes to record 3.
    lieferung({updateSatz("arnica"), updateSatz("  "), updateSatz("*Xylit"), updateSatz("Zimt")});
    services.answers = {store::kYes, store::kNo, store::kYes};
    merge();
    EXPECT_EQ(w.EinzelUpdate, 0);
    EXPECT_EQ(services.texts(),
              (std::vector<std::string>{
                  "arnica in ZIEL_DAT.MED schreiben ?", "*Xylit in ZIEL_DAT.MED schreiben ?",
                  "Zimt in ZIEL_DAT.MED schreiben ?", "Die PHYTO-DROGEN-DATENBANK wurde geprüft"}));
    EXPECT_EQ(services.messages[0].style, store::kStyleYesNoCancel);
    EXPECT_EQ(zielSatz(2), updateSatz("arnica"));
    EXPECT_EQ(zielSatz(3), updateSatz("Zimt"));
    // The target count is the last record written, for data and index alike.
    EXPECT_EQ(count("ZIEL_DAT.MED", store::SATZ_LAENGE), 3);
    EXPECT_EQ(count("ZIEL_DAT.IND", store::INDEX_SATZ_LAENGE), 3);
    EXPECT_EQ(record("ZIEL_DAT.IND", 3, store::INDEX_SATZ_LAENGE), test::keyOf(updateSatz("Zimt")));
    EXPECT_EQ(paar(), vorher) << "the own database is not touched";
    EXPECT_EQ(status.AKTUAL[maintenance::DB1] + status.ERGAENZT[maintenance::DB1], 0);

    // A second run overwrites from record 2 on; "*Xylit" goes with its "*".
    w.EinzelUpdate = 1;
    services.messages.clear();
    // The second run writes afresh from record 2, so the target count falls to 2.
    services.answers = {store::kNo, store::kYes, store::kNo};
    merge();
    EXPECT_EQ(zielSatz(2), updateSatz("*Xylit"));
    EXPECT_EQ(zielSatz(3), updateSatz("Zimt"));
    EXPECT_EQ(count("ZIEL_DAT.MED", store::SATZ_LAENGE), 2);
}

TEST_F(ExportTest, NoToAllWritesNothingAndEscEndsIt) {
    arnicaBellisCalendula();
    lieferung({updateSatz("arnica"), updateSatz("Zimt")});
    services.answers = {store::kNo, store::kNo};
    merge();
    // With No to every record, ZIEL_DAT.MED is never created.
    EXPECT_FALSE(ziel());

    // Esc, then Yes: nothing written, the run ends.
    w.EinzelUpdate = 1;
    services.messages.clear();
    // Esc fires at the first yield, and the Yes that follows still writes nothing. Two questions
    // and the abort message make the three messages.
    services.answers = {store::kNo, store::kYes};
    EscNach esc(common, 1);
    common.clock = &esc;
    merge();
    common.clock = &services;
    EXPECT_FALSE(ziel());
    EXPECT_EQ(letzteMeldung(), "Aktualisierung abgebrochen");
    EXPECT_EQ(services.messages.size(), 3u);

    // Cancel ends it too.
    w.EinzelUpdate = 1;
    services.messages.clear();
    services.answers = {store::kCancel};
    merge();
    EXPECT_EQ(services.texts(), (std::vector<std::string>{"arnica in ZIEL_DAT.MED schreiben ?",
                                                          "Aktualisierung abgebrochen"}));
}

TEST_F(ExportTest, ADiseaseRecordKeepsItsTextAndTheLibraryKey) {
    store::Felder feld;
    feld[1] = "Grippe";
    feld[2] = "Influenza";
    feld[3] = "Virus";
    feld[4] = "Feld vier";
    // The disease key is the record's first 96 characters and the 54 from position 1850, as the
    // expected key shows. Field 12 is long enough to reach that far.
    feld[12] = std::string(1200, 'k') + "Bei 1851";
    for (int k = 1; k <= store::KRANKHEIT_FELDER; ++k)
        feld[k] = store::padRight(feld[k], store::krankheitFeld(k).width);
    const std::string text = store::krankheitSatzBilden(feld, kUpdateStempel);
    // The own DATV4 pair is empty, and the export takes its records from DATV4.UPM.
    writePair("DATV4.MED", "DATV4.IND", {});
    writeFile("DATV4.UPM", store::SATZ_LAENGE, 2, {text});
    writeFile("DATV4.UPI", store::INDEX_SATZ_LAENGE, 2, {});
    services.answers = {store::kYes};
    merge(ops, 4);
    EXPECT_EQ(zielSatz(2), text);
    EXPECT_EQ(record("ZIEL_DAT.IND", 2, store::INDEX_SATZ_LAENGE),
              text.substr(0, 96) + text.substr(1850, 54));
    EXPECT_EQ(letzteMeldung(), "Die DATENBANK FÜR KRANKHEITEN wurde geprüft");
}

// A merge of another kind than the one in force leaves the name index marked as that kind's:
// the kind in force reads its own names again at their next use, and the card's "new" mark
// stays the card's.
TEST_F(MergeTest, AMergeOfAnotherKindLeavesNoNamesInTheKindInForce) {
    arnicaBellisCalendula();
    writePair("DATV2.MED", "DATV2.IND",
              {test::libraryRecord("TRIPHALA"), test::libraryRecord("KOMPLEX")});
    writePair("DATV2.UPM", "DATV2.UPI", {test::libraryRecord("NEUREZEPT")});
    store::MemoryCard karte;
    store::MemoryPicker picker;
    store::RecordStore records = test::satzspeicher(common, db, karte, picker);
    // The drug kind is in force with a new drug card, while the merge runs on the recipes.
    db.DB_ART = store::kDrogen;
    db.DATEIPFADE_SETZEN();
    records.INDEX_LESEN();
    records.karteZuordnen(); // a new drug card
    db.NEUER_SATZ = 1;
    modus(1, 0);
    merge(ops, store::kRezepturen);
    ASSERT_NE(bytes("DATV2.MED").find("NEUREZEPT"), std::string::npos);
    // The kind in force and the card's "new" mark come back as they were.
    EXPECT_EQ(db.DB_ART, store::kDrogen);
    EXPECT_EQ(db.NEUER_SATZ, 1);
    // namenAktualisieren reads the drug names again, so NAMEN1 holds ARNICA and CALENDULA, not
    // recipe names.
    records.namenAktualisieren();
    EXPECT_EQ(store::trimBlanks(db.NAMEN1[2]), "ARNICA");
    EXPECT_EQ(store::trimBlanks(db.NAMEN1[4]), "CALENDULA");
    EXPECT_EQ(db.SATZ_ZAHL, 4);
}

TEST_F(MergeTest, DiseaseRecordsTakeTheDiseaseKey) {
    auto krankheit = [](const std::string& name) {
        store::Felder feld;
        feld[1] = name;
        feld[4] = "Vierter " + name;
        feld[12] = "Beschwerden";
        for (int k = 1; k <= store::KRANKHEIT_FELDER; ++k)
            feld[k] = store::padRight(feld[k], store::krankheitFeld(k).width);
        return store::krankheitSatzBilden(feld, kUpdateStempel);
    };
    const std::string grippe = krankheit("Grippe");
    writeFile("DATV4.MED", store::SATZ_LAENGE, 2, {krankheit("GRIPPE")});
    // The own index holds the key of the delivered record. The own data record is GRIPPE, so the
    // name match is made on the record itself.
    writeFile("DATV4.IND", store::INDEX_SATZ_LAENGE, 2, {grippe.substr(0, 128)});
    writeFile("DATV4.UPM", store::SATZ_LAENGE, 2, {grippe});
    writeFile("DATV4.UPI", store::INDEX_SATZ_LAENGE, 2, {});
    modus(1, 0);
    merge(ops, 4);
    EXPECT_EQ(record("DATV4.MED", 2, store::SATZ_LAENGE), grippe);
    // The merged key is 150 characters: the record's first 128 and 22 blanks.
    EXPECT_EQ(record("DATV4.IND", 2, store::INDEX_SATZ_LAENGE),
              grippe.substr(0, 128) + std::string(22, ' '));
    // The disease name index shows field 4, not field 1.
    EXPECT_EQ(store::trimBlanks(db.NAMEN4[2]), "Vierter Grippe");
    EXPECT_EQ(status.AKTUAL[maintenance::DB4], 1);
    EXPECT_EQ(letzteMeldung(), "Die DATENBANK FÜR KRANKHEITEN wurde aktualisiert");
}
