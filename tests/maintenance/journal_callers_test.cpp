// The commands that replace whole database files, at the two ends of a replacement that do not
// go as planned: every rename made but the journal not removable, where the change stands and
// counts and the journal goes at the next start however the files have changed since; and a
// turn-back that fails, where the files take no save until the next start restores them,
// moving aside what has taken their names.
#include "job_fixture.hpp"
#include "maintenance/conversion.hpp"
#include "maintenance/database_swap.hpp"
#include "maintenance/update_display.hpp"
#include "maintenance/update_merge.hpp"
#include "store/files.hpp"
#include "store/record_store.hpp"
#include "support/program_fixture.hpp"
#include "support/store_access.hpp"

using namespace velorin;
using test::TestOps;

namespace {

const std::string kVollzogen = "\r\rDie Änderung ist vollständig durchgeführt. Ihr Protokoll wird "
                               "beim nächsten Programmstart entfernt.";
const std::string kWiederherstellung =
    "Die Datenbank wird beim nächsten Programmstart wiederhergestellt.";

struct JournalCallerTest : test::JobFixture {

    // An empty data folder with a status file, and the program's state of a fresh start.
    void neu() {
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        // The state of a fresh start: the object made anew in its place (it cannot be assigned),
        // so what holds it keeps holding it.
        std::destroy_at(&db);
        std::construct_at(&db);
        db.DATENPFAD_SETZEN(dir.path());
        db.TCM_OPTION = 0;
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
        status = {};
        w = {};
        z = {};
        common.DATUM_HEUTE = "12.12.26";
        maintenance::UPD_STATUS_SCHREIBEN(db, status, common);
        services.messages.clear();
        services.answers.clear();
    }

    void mergen(maintenance::FileOperations& mit) {
        const store::BusyHold busy(common);
        maintenance::UpdateMerge(common, db, status, w, {screens, zeilen}, mit).DATV_UPD(1);
    }

    // What the program holds of the files: the status and drug names in memory.
    std::string zustand() const {
        std::string text =
            maintenance::statusLine(db.DB_FAMILIE, status) + "|" + std::to_string(db.SATZ_ZAHL);
        for (int n = 2; n <= 4; ++n)
            text += "|" + store::trimBlanks(db.NAMEN1[static_cast<std::size_t>(n)]);
        return text;
    }

    // Old databases of kinds 1 .. bis, one record each, and the old index that marks the format.
    void altesFormat(int bis) const {
        const auto f = maintenance::AltFormat::DAT;
        for (int dbArt = 1; dbArt <= bis; ++dbArt)
            writeFile(maintenance::altDatei(f, dbArt),
                      static_cast<std::size_t>(maintenance::altSatzLaenge(f)), 2,
                      {"ALT " + std::to_string(dbArt)});
        dir.write(maintenance::altIndex(f), "alt");
    }

    std::map<std::string, std::string> ohneJournal() const {
        auto files = folder();
        files.erase(maintenance::kJournalName);
        return files;
    }
};

struct Befehl {
    const char* name;
    std::function<void(JournalCallerTest&)> vorbereiten;
    std::function<void(JournalCallerTest&, maintenance::FileOperations&)> ausfuehren;
};

const Befehl kBefehle[] = {
    {"sort",
     [](JournalCallerTest& t) {
         t.writePair("DATV1.MED", "DATV1.IND",
                     {test::libraryRecord("Zebra"), test::libraryRecord("apfel")});
     },
     [](JournalCallerTest& t, maintenance::FileOperations& mit) {
         maintenance::DatabaseSort(t.common, t.db, t.lines, t.label, mit).sortieren(1);
     }},
    {"index rebuild",
     [](JournalCallerTest& t) {
         t.writeFile("DATV1.MED", store::SATZ_LAENGE, 3,
                     {test::libraryRecord("Zebra"), test::libraryRecord("apfel")});
         t.dir.write("DATV1.IND", "stale");
     },
     [](JournalCallerTest& t, maintenance::FileOperations& mit) {
         maintenance::DatabaseSort(t.common, t.db, t.lines, t.label, mit).indexReorganisieren(1);
     }},
    {"swap",
     [](JournalCallerTest& t) {
         for (const char* name : {"DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI"})
             t.dir.write(name, name);
         t.services.answers = {store::kCancel};
     },
     [](JournalCallerTest& t, maintenance::FileOperations& mit) {
         maintenance::TAUSCHEN(1, t.db, t.status, t.common, t.screens, mit);
     }},
    {"merge",
     [](JournalCallerTest& t) {
         t.writePair("DATV1.MED", "DATV1.IND", {test::libraryRecord("ARNICA")});
         t.writePair("DATV1.UPM", "DATV1.UPI", {test::libraryRecord("BELLIS")});
     },
     [](JournalCallerTest& t, maintenance::FileOperations& mit) { t.mergen(mit); }},
    {"conversion", [](JournalCallerTest& t) { t.altesFormat(1); },
     [](JournalCallerTest& t, maintenance::FileOperations& mit) {
         maintenance::Konvertierung(t.common, t.db, t.z, t.anzeige, mit)
             .direkt(maintenance::AltFormat::DAT);
     }},
};

} // namespace

// The journal of a replacement whose renames are all made cannot be removed: the command ends
// as it does when all goes well, with the files and the program's state of a success, and one
// notice more, which says that the change is in place. The next start removes the journal
// although the files have changed since.
TEST_F(JournalCallerTest, AJournalThatCannotBeRemovedLeavesTheChangeInPlace) {
    for (const Befehl& b : kBefehle) {
        // It replaces one file by one new one, without a journal.
        if (std::string_view(b.name) == "index rebuild") continue;
        SCOPED_TRACE(b.name);
        neu();
        b.vorbereiten(*this);
        const auto vorher = folder();
        b.ausfuehren(*this, ops);
        const auto nachher = folder();
        const auto meldungen = messages();
        const std::string erwartet = zustand();
        ASSERT_FALSE(nachher == vorher);
        ASSERT_FALSE(nachher.contains(maintenance::kJournalName));

        neu();
        b.vorbereiten(*this);
        TestOps o;
        o.free = -1;
        o.failAt[TestOps::Remove] = 1;
        b.ausfuehren(*this, o);
        ASSERT_TRUE(folder().contains(maintenance::kJournalName));
        EXPECT_TRUE(ohneJournal() == nachher) << describe(folder());
        EXPECT_EQ(zustand(), erwartet);
        auto gezeigt = messages();
        const auto hinweis = std::find_if(gezeigt.begin(), gezeigt.end(),
                                          [](const auto& m) { return m.ends_with(kVollzogen); });
        ASSERT_NE(hinweis, gezeigt.end()) << testing::PrintToString(gezeigt);
        EXPECT_TRUE(hinweis->starts_with("Fehler 61 - Datenträger voll (" + dir.path()))
            << *hinweis;
        gezeigt.erase(hinweis);
        EXPECT_EQ(gezeigt, meldungen);

        // Every file changed since, as saves and status writes change them.
        for (const auto& [name, inhalt] : ohneJournal())
            dir.write(name, inhalt + "geändert");
        const auto geaendert = ohneJournal();
        services.messages.clear();
        maintenance::recoverAtStart(dir.path(), common, ops);
        EXPECT_TRUE(folder() == geaendert) << describe(folder());
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_TRUE(services.messages[0].text.starts_with(
            "Eine unterbrochene Dateiumstellung wurde abgeschlossen: "))
            << services.messages[0].text;
    }
}

// Within the run, the next command removes such a journal without a word and goes on, and so
// does the next database of a conversion.
TEST_F(JournalCallerTest, TheNextCommandRemovesAJournalOfAChangeInPlace) {
    neu();
    kBefehle[0].vorbereiten(*this);
    TestOps o;
    o.free = -1;
    o.failAt[TestOps::Remove] = 1;
    kBefehle[0].ausfuehren(*this, o);
    ASSERT_TRUE(folder().contains(maintenance::kJournalName));
    services.messages.clear();
    maintenance::DatabaseSort(common, db, lines, label, ops).indexReorganisieren(1);
    EXPECT_FALSE(folder().contains(maintenance::kJournalName));
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Index...PHYTO-Drogen erfolgreich reorganisiert"});

    neu();
    altesFormat(2);
    TestOps zweite;
    zweite.free = -1;
    zweite.failAt[TestOps::Remove] = 1;
    kBefehle[4].ausfuehren(*this, zweite);
    EXPECT_FALSE(folder().contains(maintenance::kJournalName));
    EXPECT_EQ(name("DATV2.MED", 2), "ALT 2");
    EXPECT_EQ(std::count_if(services.messages.begin(), services.messages.end(),
                            [](const auto& m) { return m.text.ends_with(kVollzogen); }),
              1);
}

// A merge whose renames fail from the new status file on, and whose turn-back fails as well:
// the merged pair stands under its names, the own pair and the status under temporary ones.
// The message says that the next start restores the database and where the files are; no
// status is written after it. Until the next start a save into the database is refused with
// that message and changes no file. A file that has taken a name by then is moved aside, and
// the notice names it.
TEST_F(JournalCallerTest, AFailedTurnBackKeepsSavesOffUntilTheNextStartRestores) {
    neu();
    kBefehle[3].vorbereiten(*this);
    const std::string daten = bytes("DATV1.MED"), index = bytes("DATV1.IND");
    const std::string status0 = bytes("HOM_STAT.UPD");
    TestOps o;
    o.free = -1;
    int umbenannt = 0;
    // Rename 1 puts the journal in place, 2 to 5 the merged pair, 6 the status aside.
    o.before = [&umbenannt](TestOps::Op op) {
        if (op == TestOps::Rename && ++umbenannt >= 7) throw store::systemError(EACCES, "x");
    };
    mergen(o);
    ASSERT_EQ(services.messages.size(), 2u) << testing::PrintToString(messages());
    const std::string meldung = services.messages[0].text;
    EXPECT_TRUE(meldung.starts_with("Fehler 70 - Zugriff verweigert (" + dir.file("DATV1.MED") +
                                    ")\r\r" + kWiederherstellung +
                                    "\r\rDie Daten liegen jetzt unter diesen Namen: DATV1.MED in "))
        << meldung;
    EXPECT_EQ(services.messages[1].text, "Die PHYTO-DROGEN-DATENBANK wurde geprüft");
    EXPECT_FALSE(std::filesystem::exists(dir.file("HOM_STAT.UPD")))
        << "no status written after the error";
    // The names the message gives hold the own pair and the status.
    const auto ort = [&meldung](const std::string& name) {
        const std::size_t a = meldung.find(name + " in ") + name.size() + 4;
        return meldung.substr(a, meldung.find_first_of(",.", meldung.find(".TMP", a) + 4) - a);
    };
    EXPECT_EQ(bytes(ort("DATV1.MED")), daten);
    EXPECT_EQ(bytes(ort("DATV1.IND")), index);
    EXPECT_EQ(bytes(ort("HOM_STAT.UPD")), status0);

    // A save into the database, as the card saves.
    store::MemoryCard karte;
    store::MemoryPicker liste;
    store::RecordStore records = test::satzspeicher(common, db, karte, liste);
    auto speichern = [&] {
        db.DB_ART = store::kDrogen;
        db.DATEIPFADE_SETZEN();
        db.SATZ_NR = 2;
        records.DATENSATZ_LESEN_ZEIGEN(); // the card's own record, edited
        db.datensatzkarte.feldSetzen(1, "Neu");
        db.SCHREIBSCHUTZ = 0;
        services.messages.clear();
        records.SPEICHERN_WAHL();
    };
    const auto offen = folder();
    speichern();
    EXPECT_EQ(messages(), std::vector<std::string>{kWiederherstellung +
                                                   " Bis dahin wird nichts in sie gespeichert." +
                                                   meldung.substr(meldung.rfind("\r\r"))});
    EXPECT_TRUE(folder() == offen) << describe(folder());

    // A status file written by the next start, as a set switch writes it: moved aside, the
    // own pair and status back.
    dir.write("HOM_STAT.UPD", "inzwischen angelegt");
    services.messages.clear();
    maintenance::recoverAtStart(dir.path(), common, ops);
    EXPECT_EQ(messages(),
              std::vector<std::string>{
                  "Eine unterbrochene Dateiumstellung wurde abgeschlossen: DATV1.MED, DATV1.IND, "
                  "HOM_STAT.UPD\r\rDateien, die inzwischen unter diesen Namen angelegt worden "
                  "waren, wurden umbenannt: HOM_STAT.UPD in HOM_STAT.UPD.ALT."});
    EXPECT_TRUE(folder() ==
                (std::map<std::string, std::string>{{"DATV1.MED", daten},
                                                    {"DATV1.IND", index},
                                                    {"DATV1.UPM", bytes("DATV1.UPM")},
                                                    {"DATV1.UPI", bytes("DATV1.UPI")},
                                                    {"HOM_STAT.UPD", status0},
                                                    {"HOM_STAT.UPD.ALT", "inzwischen angelegt"}}))
        << describe(folder());

    // Restored, the database takes saves again.
    speichern();
    EXPECT_TRUE(services.messages.empty()) << testing::PrintToString(messages());
    EXPECT_EQ(name("DATV1.MED", 2), "Neu");
}

// A status file that cannot be read stops each job that replaces it with one message, which
// names it, and changes no file; the record export as well, as it ends like a merge.
TEST_F(JournalCallerTest, AStatusFileThatCannotBeReadGivesOneMessagePerJob) {
    const struct {
        const char* was;
        std::function<void()> job;
    } jobs[] = {
        {"merge", [&] { kBefehle[3].ausfuehren(*this, ops); }},
        {"record export",
         [&] {
             w.EinzelUpdate = 1;
             services.answers = {store::kYes};
             kBefehle[3].ausfuehren(*this, ops);
         }},
        {"swap", [&] { kBefehle[2].ausfuehren(*this, ops); }},
        {"reset", [&] { maintenance::STATUS_NULL(db, status, common, screens); }},
    };
    for (const auto& j : jobs) {
        SCOPED_TRACE(j.was);
        neu();
        kBefehle[3].vorbereiten(*this);
        for (const char* name : {"DATV1.UPM", "DATV1.UPI"}) {
            if (!std::filesystem::exists(dir.file(name))) dir.write(name, name);
        }
        std::filesystem::permissions(dir.file("HOM_STAT.UPD"), std::filesystem::perms::owner_write);
        const auto vorher = folder();
        j.job();
        ASSERT_EQ(services.messages.size(), 1u) << testing::PrintToString(messages());
        EXPECT_TRUE(services.messages[0].text.starts_with("Fehler 70 - Zugriff verweigert (" +
                                                          dir.file("HOM_STAT.UPD") + ")"))
            << services.messages[0].text;
        EXPECT_TRUE(folder() == vorher) << describe(folder());
    }
}
