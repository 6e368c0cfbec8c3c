// Sorting a database and rebuilding its index: the results, the work names of every set, the
// texts of the progress line and the messages, what is refused before anything is written, and
// that any failing file operation leaves the old files as they were.
#include "maintenance_fixture.hpp"
#include "support/sparse_clock.hpp"

#include <sys/stat.h>

using namespace velorin;
using store::INDEX_SATZ_LAENGE;
using store::SATZ_LAENGE;
using test::keyOf;
using test::libraryRecord;

namespace {

struct SortTest : test::MaintenanceFixture {
    // The busy guard at each message.
    std::vector<bool> busyAtMessage;

    SortTest() {
        services.date = {2025, 2, 1};
        label.log.clear();
    }

    void runSort(std::int16_t dbArt = 1) {
        recordBusy();
        sort.sortieren(dbArt);
    }
    void runIndex(std::int16_t dbArt = 1) {
        recordBusy();
        sort.indexReorganisieren(dbArt);
    }
    void recordBusy() {
        struct Sink : store::MessageSink {
            SortTest* t;
            int show(const std::string& text, int style, const std::string& title) override {
                t->busyAtMessage.push_back(t->common.beschaeftigt());
                return t->services.show(text, style, title);
            }
        };
        static thread_local Sink sink;
        sink.t = this;
        common.sink = &sink;
    }

    // The example of mixed keys: records 2 to 8.
    std::vector<std::string> mixed() const {
        return {libraryRecord("Zebra"), libraryRecord("*OLD"),     libraryRecord("apfel"),
                libraryRecord(""),      libraryRecord("\xC4pfel"), libraryRecord("10X"),
                libraryRecord("9Y")};
    }

    std::vector<std::string> names(const std::string& data) const {
        std::vector<std::string> out;
        for (long n = 2; n <= count(data, SATZ_LAENGE); ++n)
            out.push_back(name(data, n));
        return out;
    }

    // The sorted pair must be dense and its keys made from its records.
    void expectKeysFromRecords(const std::string& data, const std::string& index) const {
        const std::int16_t n = count(data, SATZ_LAENGE);
        EXPECT_EQ(count(index, INDEX_SATZ_LAENGE), n);
        EXPECT_EQ(bytes(data).size(), n > 1 ? std::size_t(n) * SATZ_LAENGE : 2u);
        EXPECT_EQ(bytes(index).size(), n > 1 ? std::size_t(n) * INDEX_SATZ_LAENGE : 2u);
        for (long r = 2; r <= n; ++r)
            EXPECT_EQ(record(index, r, INDEX_SATZ_LAENGE), keyOf(record(data, r, SATZ_LAENGE)));
    }
};

TEST_F(SortTest, LiveRecordsComeDenseInKeyOrderAndTheOldPairTakesTheWorkNames) {
    writePair("DATV1.MED", "DATV1.IND", mixed());
    dir.write("DATV1.FEL", "left alone"); // the swap names of old are not used
    const auto before = folder();
    lines.SORTIER_ZEILEN[7] = "left over";
    lines.ZZ = 7;
    db.DB_ART = store::kDrogen;
    runSort();

    EXPECT_EQ(names("DATV1.MED"),
              (std::vector<std::string>{"10X", "9Y", "apfel", "Zebra", "\xC4pfel"}));
    EXPECT_EQ(count("DATV1.MED", SATZ_LAENGE), 6);
    expectKeysFromRecords("DATV1.MED", "DATV1.IND");
    EXPECT_EQ(record("DATV1.MED", 3, SATZ_LAENGE), mixed()[6]);
    // The previous pair under the work names, byte for byte; nothing else is left.
    EXPECT_TRUE(bytes("DATV1.BAK") == before.at("DATV1.MED"));
    EXPECT_TRUE(bytes("INDV1.BAK") == before.at("DATV1.IND"));
    EXPECT_EQ(bytes("DATV1.FEL"), "left alone");
    EXPECT_EQ(folder().size(), 5u);
    EXPECT_TRUE(services.messages.empty());
    // The state it leaves.
    EXPECT_EQ(db.DB_ART, 0);
    EXPECT_EQ(db.SATZ_ZAHL, 6);
    EXPECT_EQ(lines.ZZ, 0);
    EXPECT_TRUE(lines.SORTIER_ZEILEN[7].empty());
    EXPECT_FALSE(common.beschaeftigt());
}

// Records are copied by number: namesakes, a name with leading blanks and a blank name beside
// a second name each come out once, in key order, equal keys by record number.
TEST_F(SortTest, EveryLiveRecordComesOutExactlyOnce) {
    writePair(
        "DATV1.MED", "DATV1.IND",
        {libraryRecord("A", "", "", "", "first A"), libraryRecord("  Lead", "", "", "", "lead"),
         libraryRecord("", "Zweitname", "", "", "blank name"),
         libraryRecord("A", "", "", "", "second A"), libraryRecord("a", "", "", "", "small a")});
    runSort();
    std::vector<std::string> texts;
    for (long r = 2; r <= 6; ++r) {
        store::Felder feld;
        store::bibSatzZerlegen(record("DATV1.MED", r, SATZ_LAENGE), feld, true);
        texts.push_back(feld[27]);
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"first A", "second A", "small a", "lead", "blank name"}));
    expectKeysFromRecords("DATV1.MED", "DATV1.IND");
}

// An empty database (counts 0 or 1) gives a pair that holds record 1 = 1 only.
TEST_F(SortTest, AnEmptyDatabaseGivesRecordOneOnly) {
    const std::vector<std::pair<int, int>> zahlen = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};
    for (const auto& [data, index] : zahlen) {
        SCOPED_TRACE(std::to_string(data) + "/" + std::to_string(index));
        writeFile("DATV3.MED", SATZ_LAENGE, std::int16_t(data), {});
        writeFile("DATV3.IND", INDEX_SATZ_LAENGE, std::int16_t(index), {});
        const auto before = folder();
        runSort(3);
        EXPECT_EQ(bytes("DATV3.MED"), std::string("\x01\x00", 2));
        EXPECT_EQ(bytes("DATV3.IND"), std::string("\x01\x00", 2));
        EXPECT_TRUE(bytes("DATV3.BAK") == before.at("DATV3.MED"));
        EXPECT_EQ(db.SATZ_ZAHL, 1);
        EXPECT_TRUE(services.messages.empty());
    }
}

// A second sort makes the pair sorted first the work pair; the pair before it is gone.
TEST_F(SortTest, ASecondSortMakesTheFirstSortedPairTheWorkPair) {
    writePair("DATV2.MED", "DATV2.IND", mixed());
    runSort(2);
    const auto first = folder();
    runSort(2);
    EXPECT_TRUE(bytes("DATV2.BAK") == first.at("DATV2.MED"));
    EXPECT_TRUE(bytes("INDV2.BAK") == first.at("DATV2.IND"));
    EXPECT_TRUE(bytes("DATV2.MED") == first.at("DATV2.MED"));
    EXPECT_EQ(folder().size(), 4u);
}

// The work pair and the closing text follow the kind and the active set.
TEST_F(SortTest, WorkNamesAndClosingTextsOfEverySet) {
    struct Fall {
        std::int16_t tcm, nut, familie, dbArt;
        const char *data, *index, *workData, *workIndex, *closing;
    };
    const Fall faelle[] = {
        {0, 0, 0, 1, "DATV1.MED", "DATV1.IND", "DATV1.BAK", "INDV1.BAK", "PHYTO-DROGEN"},
        {0, 0, 1, 1, "DATV1.HOM", "DATV1.HOI", "DATV1_HO.BAK", "INDV1_HO.BAK", "HOM-EINZELMITTEL"},
        {1, 0, 0, 1, "DATV1.MED", "DATV1.IND", "DATV1.BAK", "INDV1.BAK", "DROGEN"},
        {1, 0, 1, 1, "DATV1.TCM", "DATV1.TCI", "DATV1_TC.BAK", "INDV1_TC.BAK", "TCM-DROGEN"},
        {1, 1, 0, 1, "DATV1.NUT", "DATV1.NUI", "DATV1_NU.BAK", "INDV1_NU.BAK", "NUTRIMENTE"},
        {0, 0, 0, 2, "DATV2.MED", "DATV2.IND", "DATV2.BAK", "INDV2.BAK", "PHYTO-REZEPTUR"},
        {0, 0, 1, 2, "DATV2.HOM", "DATV2.HOI", "DATV2_HO.BAK", "INDV2_HO.BAK", "HOM-KOMPLEXMITTEL"},
        {1, 0, 0, 2, "DATV2.MED", "DATV2.IND", "DATV2.BAK", "INDV2.BAK", "REZEPTUR"},
        {1, 0, 1, 2, "DATV2.TCM", "DATV2.TCI", "DATV2_TC.BAK", "INDV2_TC.BAK", "TCM-REZEPTUR"},
        {1, 1, 0, 2, "DATV2.TCM", "DATV2.TCI", "DATV2_NU.BAK", "INDV2_NU.BAK", "TCM-REZEPTUR"},
        {0, 0, 1, 3, "DATV3.MED", "DATV3.IND", "DATV3.BAK", "INDV3.BAK", "ARZNEIMITTEL"},
        {1, 0, 1, 3, "DATV3.MED", "DATV3.IND", "DATV3.BAK", "INDV3.BAK", "ARZNEIMITTEL"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.workData) + " " + f.closing);
        test::TempDir ordner;
        db.DATENPFAD_SETZEN(ordner.path());
        db.TCM_OPTION = f.tcm;
        db.NUT_OPTION = f.nut;
        db.DB_FAMILIE = f.familie;
        db.DATEINAMEN_SETZEN();
        store::RandomAccessFile(ordner.file(f.data), SATZ_LAENGE,
                                store::RandomAccessFile::Mode::Create)
            .writeCount(1);
        store::RandomAccessFile(ordner.file(f.index), INDEX_SATZ_LAENGE,
                                store::RandomAccessFile::Mode::Create)
            .writeCount(1);
        label.log.clear();
        runSort(f.dbArt);
        EXPECT_TRUE(std::filesystem::exists(ordner.file(f.workData)));
        EXPECT_TRUE(std::filesystem::exists(ordner.file(f.workIndex)));
        EXPECT_NE(std::find(label.log.begin(), label.log.end(),
                            std::string(" Schreiben der ") + f.closing + "-DATENBANK beendet "),
                  label.log.end());
    }
}

// The progress line with the texts of the run, the four pauses of two seconds, and the line
// hidden at the end.
TEST_F(SortTest, ProgressLineAndPauses) {
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("Salbei"), libraryRecord("Kamille")});
    runSort();
    const std::string kamille = " Schreibe... " + store::padRight("Kamille", 32);
    const std::string salbei = " Schreibe... " + store::padRight("Salbei", 32);
    EXPECT_EQ(label.log,
              (std::vector<std::string>{
                  "[s]", "", "[v]", "[c]", " Index wird gelesen ", " 2 Sätze werden sortiert ",
                  " Sortierte Datei wird geschrieben ", "", "[l]", kamille, salbei, "", "[c]",
                  " Schreiben der PHYTO-DROGEN-DATENBANK beendet ", "", "[h]", "[l]", "[n]"}));
}

// Progress never due, as between two showings on the desktop: the sort's writing and the
// index rebuild still end on the line of their last record.
TEST_F(SortTest, ProgressNowAndThenStillShowsTheLastRecordsLine) {
    writePair("DATV1.MED", "DATV1.IND",
              {libraryRecord("Salbei"), libraryRecord("Zimt"), libraryRecord("Kamille"),
               libraryRecord("Anis"), libraryRecord("Fenchel")});
    test::SeltenerFortschritt selten(services);
    common.clock = &selten;
    const auto zeilen = [this](const std::string& anfang) {
        std::vector<std::string> out;
        for (const std::string& t : label.texts)
            if (t.starts_with(anfang)) out.push_back(t);
        return out;
    };
    runSort();
    EXPECT_GT(selten.gefragt, 0);
    EXPECT_EQ(zeilen(" Schreibe... "),
              std::vector<std::string>{" Schreibe... " + store::padRight("Zimt", 32)});
    // The sorted pair's last record is Zimt.
    label.texts.clear();
    runIndex();
    const std::vector<std::string> index = zeilen(" Index...");
    ASSERT_EQ(index.size(), 1u);
    EXPECT_TRUE(index[0].ends_with("... " + store::padRight("Zimt", 32))) << index[0];
    common.clock = &services;
}

// The pauses pass on the clock: four of two seconds, the records' yields besides.
TEST_F(SortTest, FourPausesOfTwoSeconds) {
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("Salbei")});
    services.secondsPerYield = 0.25;
    const double start = services.seconds;
    runSort();
    // Each pause ends on the first step at or past two seconds; one yield per key read and
    // per record written.
    EXPECT_DOUBLE_EQ(services.seconds - start, 4 * 2.0 + 2 * 0.25);
}

// Refused before anything is written: the folder stays byte for byte, one message, the
// state as before the command.
TEST_F(SortTest, RefusalsChangeNothing) {
    struct Fall {
        const char* was;
        std::int16_t data, index;
        double free; // -1: unknown
        std::string message;
    };
    const double need = 3.0 * SATZ_LAENGE + 3 * INDEX_SATZ_LAENGE;
    const Fall faelle[] = {
        {"counts differ", 3, 2, -1,
         "Die Dateien DATV1.MED und DATV1.IND passen nicht zusammen - bitte zuerst die "
         "Index-Reorganisation ausführen"},
        {"data count 3001", 3001, 3, -1, "Fehler 321 - Datei beschädigt: " + dir.file("DATV1.MED")},
        {"index count 3001", 3, 3001, -1,
         "Fehler 321 - Datei beschädigt: " + dir.file("DATV1.IND")},
        {"negative count", 3, -2, -1, "Fehler 321 - Datei beschädigt: " + dir.file("DATV1.IND")},
        {"free space equal to the need", 3, 3, need, "Plattenspeicher nicht ausreichend"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        writePair("DATV1.MED", "DATV1.IND", {libraryRecord("B"), libraryRecord("A")});
        writeFile("DATV1.MED", SATZ_LAENGE, f.data, {});
        writeFile("DATV1.IND", INDEX_SATZ_LAENGE, f.index, {});
        dir.write("DATV1.BAK", "previous data");
        services.messages.clear();
        busyAtMessage.clear();
        ops.free = f.free;
        const auto before = folder();
        runSort();
        EXPECT_TRUE(folder() == before) << describe(folder());
        EXPECT_EQ(messages(), std::vector<std::string>{f.message});
        EXPECT_EQ(busyAtMessage, std::vector<bool>{true});
        EXPECT_FALSE(common.beschaeftigt());
        EXPECT_EQ(db.DB_ART, 0);
    }
    // One byte more than the need is enough.
    ops.free = need + 1;
    services.messages.clear();
    runSort();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(names("DATV1.MED"), (std::vector<std::string>{"A", "B"}));
}

// The disease database is not sorted: the command touches nothing, not even a journal, and the
// next sort of another kind runs.
TEST_F(SortTest, KindFourIsRefusedBeforeAnythingIsWritten) {
    writePair("DATV4.MED", "DATV4.IND", {libraryRecord("Zahnschmerz"), libraryRecord("Asthma")});
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("B"), libraryRecord("A")});
    const auto before = folder();
    test::TestOps zaehler;
    maintenance::DatabaseSort(common, db, lines, label, zaehler).sortieren(store::kKrankheiten);
    EXPECT_EQ(zaehler.total, 0);
    EXPECT_TRUE(folder() == before) << describe(folder());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(common.beschaeftigt());
    runSort();
    EXPECT_EQ(names("DATV1.MED"), (std::vector<std::string>{"A", "B"}));
}

TEST_F(SortTest, MissingOrReadOnlyFilesAreRefused) {
    writeFile("DATV1.IND", INDEX_SATZ_LAENGE, 1, {});
    runSort();
    EXPECT_EQ(messages(), std::vector<std::string>{"Datei nicht vorhanden"});
    EXPECT_FALSE(std::filesystem::exists(dir.file("DATV1.BAK")));

    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("B"), libraryRecord("A")});
    ::chmod(dir.file("DATV1.MED").c_str(), 0444);
    const auto before = folder();
    services.messages.clear();
    runSort();
    EXPECT_TRUE(folder() == before) << describe(folder());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.starts_with("Fehler 70 - Zugriff verweigert"));
}

TEST_F(SortTest, WhileBusyTheCommandsOnlyBeep) {
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("B"), libraryRecord("A")});
    const auto before = folder();
    const store::BusyHold busy(common);
    common.ESC_ABBRUCH = 1;
    runSort();
    EXPECT_EQ(common.ESC_ABBRUCH, 0);
    runIndex();
    EXPECT_EQ(services.beeps, 2);
    EXPECT_TRUE(folder() == before) << describe(folder());
    EXPECT_TRUE(common.beschaeftigt());
    EXPECT_EQ(db.DB_ART, 0);
}

// Every failing file operation of a sort, at every call: the command reports it, and once the
// next start has looked at the folder, the files are either all as before or all as after a
// sort, byte for byte. Where the command leaves no journal behind, they are as before at once.
TEST_F(SortTest, AnyFailingFileOperationLeavesTheOldPairWhole) {
    for (const bool linkOnly : {false, true}) {
        auto setUp = [&] {
            std::filesystem::remove_all(dir.path());
            std::filesystem::create_directory(dir.path());
            writePair("DATV1.MED", "DATV1.IND", mixed());
            writePair("DATV1.BAK", "INDV1.BAK", {libraryRecord("Vorher")});
        };
        setUp();
        const auto before = folder();
        test::TestOps zaehler(linkOnly);
        zaehler.free = -1;
        zaehler.realFlush = false;
        maintenance::DatabaseSort(common, db, lines, label, zaehler).sortieren(1);
        const auto after = folder();
        ASSERT_NE(after, before);
        for (int op = 0; op < test::TestOps::kOps; ++op) {
            for (int n = 1; n <= zaehler.calls[op]; ++n) {
                SCOPED_TRACE("linkOnly " + std::to_string(linkOnly) + ", operation " +
                             std::to_string(op) + ", call " + std::to_string(n));
                setUp();
                test::TestOps fehler(linkOnly);
                fehler.free = -1;
                fehler.realFlush = false;
                fehler.failAt[op] = n;
                services.messages.clear();
                maintenance::DatabaseSort(common, db, lines, label, fehler).sortieren(1);
                const bool journal = std::filesystem::exists(dir.file("VELORIN.JNL"));
                if (!journal && !services.messages.empty()) {
                    EXPECT_TRUE(folder() == before) << describe(folder());
                }
                // The message names the database, never the journal. Where the journal stays,
                // it says either that the sort is in place, or that the next start restores
                // the database and where the data lies until then, and only then does it name
                // temporary files.
                for (const auto& m : services.messages) {
                    EXPECT_NE(m.text.find("(" + dir.file("DATV1.MED") + ")"), std::string::npos)
                        << m.text;
                    EXPECT_EQ(m.text.find("VELORIN.JNL"), std::string::npos) << m.text;
                    const bool offen =
                        m.text.find("\r\rDie Datenbank wird beim nächsten Programmstart "
                                    "wiederhergestellt.\r\rDie Daten liegen jetzt unter diesen "
                                    "Namen: ") != std::string::npos;
                    const bool vollzogen =
                        m.text.ends_with("\r\rDie Änderung ist vollständig durchgeführt. Ihr "
                                         "Protokoll wird beim nächsten Programmstart entfernt.");
                    EXPECT_EQ(offen || vollzogen, journal) << m.text;
                    EXPECT_EQ(m.text.find(".TMP") != std::string::npos, offen) << m.text;
                    if (vollzogen) {
                        auto ohneJournal = folder();
                        ohneJournal.erase("VELORIN.JNL");
                        EXPECT_TRUE(ohneJournal == after) << describe(folder());
                    }
                }
                maintenance::recoverAtStart(dir.path(), common, fehler);
                const auto now = folder();
                EXPECT_TRUE(now == before || now == after) << describe(now);
                EXPECT_FALSE(common.beschaeftigt());
            }
        }
    }
}

// A damaged journal does not block the commands: the first one sets it aside with its notice
// and does its work, the next finds none. Only while it cannot be set aside does it stay, and
// the command refuses with the notice, touching nothing.
TEST_F(SortTest, ADamagedJournalIsSetAsideAndTheCommandsGoOn) {
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("B"), libraryRecord("A")});
    dir.write("VELORIN.JNL", "not a journal\n");
    const auto before = folder();
    ops.failAt[test::TestOps::Rename] = 1;
    runSort();
    EXPECT_TRUE(folder() == before) << describe(folder());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].starts_with(
        "Die Datei VELORIN.JNL ist beschädigt oder stammt nicht von diesem Programm - es wurde "
        "nichts verändert\r\rDie Datei VELORIN.JNL einer Dateiumstellung ist beschädigt oder "
        "stammt nicht von diesem Programm. Sie konnte nicht beiseitegelegt werden ("))
        << messages()[0];
    EXPECT_TRUE(messages()[0].ends_with(") und bleibt für den nächsten Start.")) << messages()[0];

    services.messages.clear();
    runSort();
    EXPECT_EQ(name("DATV1.MED", 2), "A");
    EXPECT_EQ(bytes("VELORIN.JNL.ALT"), "not a journal\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("VELORIN.JNL")));
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages()[0], "Die Datei VELORIN.JNL einer Dateiumstellung ist beschädigt oder "
                             "stammt nicht von diesem Programm. Es wurde nichts umbenannt; die "
                             "Datei liegt jetzt unter VELORIN.JNL.ALT.");
    services.messages.clear();
    runIndex();
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Index...PHYTO-Drogen erfolgreich reorganisiert"});
}

// Another program holding the lock: the command reports it and touches nothing.
TEST_F(SortTest, AnotherHolderOfTheLockBlocksTheCommand) {
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("B"), libraryRecord("A")});
    const auto before = folder();
    const maintenance::ReplacementLock andere(dir.path());
    ASSERT_TRUE(andere.held());
    runSort();
    EXPECT_TRUE(folder() == before) << describe(folder());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.starts_with("Fehler 75 - "));
}

struct IndexTest : SortTest {};

// Data count 4 and no index file: the index is created, a deleted slot and an empty slot keep
// their keys, record 1 holds the count.
TEST_F(IndexTest, AnIndexIsWrittenFromItsDataFile) {
    const std::vector<std::string> records = {
        libraryRecord("ARNICA", "Arnika", "Arnica montana", "Bergwohlverleih"),
        libraryRecord("*BELLIS"), std::string()};
    writeFile("DATV1.MED", SATZ_LAENGE, 4, records);
    db.SATZ_NR = 7;
    runIndex();
    EXPECT_EQ(count("DATV1.IND", INDEX_SATZ_LAENGE), 4);
    EXPECT_EQ(bytes("DATV1.IND").size(), 4u * INDEX_SATZ_LAENGE);
    EXPECT_EQ(record("DATV1.IND", 2, INDEX_SATZ_LAENGE), keyOf(records[0]));
    EXPECT_TRUE(record("DATV1.IND", 3, INDEX_SATZ_LAENGE).starts_with("*BELLIS "));
    EXPECT_EQ(record("DATV1.IND", 4, INDEX_SATZ_LAENGE), std::string(150, ' '));
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Index...PHYTO-Drogen erfolgreich reorganisiert"});
    EXPECT_EQ(services.messages[0].style, store::kStyleNotice);
    EXPECT_EQ(busyAtMessage, std::vector<bool>{true});
    EXPECT_EQ(db.SATZ_ZAHL, 4);
    EXPECT_EQ(db.SATZ_NR, 5);
    EXPECT_EQ(db.DB_ART, 0);
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_EQ(folder().size(), 2u);
    EXPECT_EQ(label.log.back(), "[n]");
    EXPECT_FALSE(label.visible);
}

// A longer, stale index is replaced whole: records behind the count are not kept.
TEST_F(IndexTest, AnOldIndexIsReplacedWhole) {
    writeFile("DATV3.MED", SATZ_LAENGE, 2, {libraryRecord("Tropfen")});
    writeFile("DATV3.IND", INDEX_SATZ_LAENGE, 9, std::vector<std::string>(8, "stale"));
    runIndex(3);
    EXPECT_EQ(bytes("DATV3.IND").size(), 2u * INDEX_SATZ_LAENGE);
    EXPECT_EQ(record("DATV3.IND", 2, INDEX_SATZ_LAENGE), keyOf(libraryRecord("Tropfen")));
    EXPECT_EQ(folder().size(), 2u);
}

// A disease record's key holds fields 1 to 4 and 22 blanks.
TEST_F(IndexTest, DiseaseKeysHoldFieldsOneToFour) {
    store::Felder feld;
    const char* werte[] = {"", "Gastritis", "Magen", "Schleimhaut", "Entzuendung", "Beschwerden"};
    for (int k = 1; k <= store::KRANKHEIT_FELDER; ++k)
        feld[k] = store::padRight(k <= 5 ? werte[k] : "x", store::krankheitFeld(k).width);
    writeFile("DATV4.MED", SATZ_LAENGE, 2, {store::krankheitSatzBilden(feld, "01.02.25")});
    runIndex(4);
    EXPECT_EQ(record("DATV4.IND", 2, INDEX_SATZ_LAENGE),
              feld[1] + feld[2] + feld[3] + feld[4] + std::string(22, ' '));
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Index...Krankheiten erfolgreich reorganisiert"});
}

// A count of 0 or 1 writes record 1 only, and the message has no label.
TEST_F(IndexTest, AnEmptyDataFileWritesRecordOneOnly) {
    for (const std::int16_t zahl : {0, 1}) {
        SCOPED_TRACE(zahl);
        services.messages.clear();
        writeFile("DATV2.MED", SATZ_LAENGE, zahl, {});
        runIndex(2);
        EXPECT_EQ(bytes("DATV2.IND"), std::string({char(zahl), '\0'}));
        EXPECT_EQ(messages(), std::vector<std::string>{"Index... erfolgreich reorganisiert"});
    }
}

TEST_F(IndexTest, RefusalsWriteNothing) {
    runIndex();
    EXPECT_EQ(messages(), std::vector<std::string>{"Datei nicht vorhanden"});
    EXPECT_FALSE(std::filesystem::exists(dir.file("DATV1.IND")));

    writeFile("DATV1.MED", SATZ_LAENGE, 3001, {});
    writeFile("DATV1.IND", INDEX_SATZ_LAENGE, 2, {"old"});
    const auto before = folder();
    services.messages.clear();
    runIndex();
    EXPECT_TRUE(folder() == before) << describe(folder());
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Fehler 321 - Datei beschädigt: " + dir.file("DATV1.MED")});
    EXPECT_FALSE(common.beschaeftigt());
    EXPECT_EQ(db.DB_ART, 0);
}

// A data file shorter than its count reads as empty slots behind its end; a record whose
// stored length cannot be stops the rebuild with the common error and writes nothing.
TEST_F(IndexTest, ShortAndDamagedDataFilesFollowTheStoresReadingRules) {
    writeFile("DATV1.MED", SATZ_LAENGE, 5, {libraryRecord("ARNICA")});
    runIndex();
    EXPECT_EQ(count("DATV1.IND", INDEX_SATZ_LAENGE), 5);
    EXPECT_EQ(record("DATV1.IND", 2, INDEX_SATZ_LAENGE), keyOf(libraryRecord("ARNICA")));
    EXPECT_EQ(record("DATV1.IND", 5, INDEX_SATZ_LAENGE), std::string(150, ' '));

    std::string daten = bytes("DATV1.MED");
    daten[SATZ_LAENGE] = '\xFF';
    daten[SATZ_LAENGE + 1] = '\xFF';
    dir.write("DATV1.MED", daten);
    const auto before = folder();
    services.messages.clear();
    runIndex();
    EXPECT_TRUE(folder() == before) << describe(folder());
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Fehler 321 - Datei beschädigt: " + dir.file("DATV1.MED")});
}

// The progress prefix and the label of every kind and set.
TEST_F(IndexTest, LabelsOfEveryKindAndSet) {
    struct Fall {
        std::int16_t tcm, nut, familie, dbArt;
        const char* label;
    };
    const Fall faelle[] = {
        {0, 0, 0, 1, "PHYTO-Drogen"},
        {0, 0, 1, 1, "HOM-Einzelmittel"},
        {1, 0, 0, 1, "Drogen"},
        {1, 0, 1, 1, "TCM-Drogen"},
        {1, 1, 0, 1, "Nutrimente"},
        {0, 0, 0, 2, "PHYTO-Rezepturen"},
        {0, 0, 1, 2, "HOM-Komplexmittel"},
        {1, 0, 0, 2, "Rezepturen"},
        {1, 0, 1, 2, "TCM-Rezepturen"},
        {1, 1, 0, 2, "TCM-Rezepturen"},
        {0, 0, 1, 3, "Arzneimittel"},
        {1, 0, 0, 4, "Krankheiten"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.label);
        db.TCM_OPTION = f.tcm;
        db.NUT_OPTION = f.nut;
        db.DB_FAMILIE = f.familie;
        db.DATEINAMEN_SETZEN();
        writeFile(db.datenDateiName(f.dbArt), SATZ_LAENGE, 2, {libraryRecord("Name")});
        services.messages.clear();
        label.log.clear();
        runIndex(f.dbArt);
        EXPECT_EQ(messages(), std::vector<std::string>{std::string("Index...") + f.label +
                                                       " erfolgreich reorganisiert"});
        EXPECT_NE(
            std::find(label.log.begin(), label.log.end(),
                      std::string(" Index...") + f.label + "... " + store::padRight("Name", 32)),
            label.log.end());
    }
}

} // namespace
