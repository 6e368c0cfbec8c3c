// A record save's rollback owed (its turn-back failed) holds its pair: no job replaces the
// pair's files before the rollback is put back. Where the fault has passed, the job puts it
// back first and then runs; where it has not, the job refuses with one message and touches
// nothing, so that the next start finds the files the rollback was made for.
#include "maintenance_fixture.hpp"
#include "search/keyword_files.hpp"
#include "settings/settings.hpp"
#include "store/files.hpp"
#include "store/record_rollback.hpp"
#include "support/io_faults.hpp"

using namespace velorin;
using test::libraryRecord;

namespace {

struct OwedRollbackTest : test::MaintenanceFixture {
    std::string altDaten, altIndex; // the pair before the failed save
    settings::Options optionen;
    search::StichwortlistenZustand listenZustand;
    search::Speicherstichwortlisten listen;
    search::KeywordBuilder stichworte{common, db, optionen, lines, {listenZustand, listen}, label};

    OwedRollbackTest() {
        writePair("DATV1.MED", "DATV1.IND",
                  {libraryRecord("Zebra"), libraryRecord("Baldrian"), libraryRecord("Apfel")});
        altDaten = bytes("DATV1.MED");
        altIndex = bytes("DATV1.IND");
        // A save of record 3 as "BaldrianNEU" (its symptom "Geisterwort") wrote its data record,
        // then failed, and so did its turn-back: the rollback file stays, owed to the pair.
        store::RandomAccessFile daten(dir.file("DATV1.MED"), store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::ReadWrite);
        store::RandomAccessFile index(dir.file("DATV1.IND"), store::INDEX_SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::ReadWrite);
        const std::string neu = libraryRecord("BaldrianNEU", "", "", "", "Geisterwort");
        store::writeSaveRollback(
            dir.path(),
            store::saveRollbackFor(daten, index, 3, daten.readCount(), neu, index.readText(3)));
        daten.writeText(3, neu);
    }

    std::vector<std::string> fileNames() const {
        std::vector<std::string> out;
        for (const auto& [n, b] : folder())
            out.push_back(n);
        return out;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (long n = 2; n <= count("DATV1.MED", store::SATZ_LAENGE); ++n)
            out.push_back(name("DATV1.MED", n));
        return out;
    }
};

using Job = std::function<void(OwedRollbackTest&)>;
const std::pair<const char*, Job> kJobs[] = {
    {"sort", [](OwedRollbackTest& t) { t.sort.sortieren(store::kDrogen); }},
    {"index rebuild", [](OwedRollbackTest& t) { t.sort.indexReorganisieren(store::kDrogen); }},
    {"keyword rebuild", [](OwedRollbackTest& t) { t.stichworte.SUCH_INDEX(); }},
};

TEST_F(OwedRollbackTest, AJobRefusesWhileTheRollbackCannotBePutBack) {
    for (const auto& [was, job] : kJobs) {
        SCOPED_TRACE(was);
        const auto dateien = fileNames();
        const std::string note = bytes(store::kSaveRollbackName);
        services.messages.clear();
        test::fsyncScheitert = [](const std::string& p) { return p.ends_with("DATV1.MED"); };
        job(*this);
        test::fsyncScheitert = nullptr;
        // The job did not run: no file came or went, the records stand in their order, and
        // the rollback file is kept for the next start.
        EXPECT_EQ(fileNames(), dateien);
        EXPECT_EQ(names().front(), "Zebra");
        EXPECT_TRUE(bytes(store::kSaveRollbackName) == note);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_NE(services.messages[0].text.find("DATV1.MED"), std::string::npos);
        EXPECT_NE(services.messages[0].text.find("nächsten Start"), std::string::npos);
    }
}

TEST_F(OwedRollbackTest, AJobPutsTheRollbackBackFirstOnceTheFaultHasPassed) {
    sort.sortieren(store::kDrogen);
    EXPECT_FALSE(std::filesystem::exists(dir.file(store::kSaveRollbackName)));
    EXPECT_EQ(names(), (std::vector<std::string>{"Apfel", "Baldrian", "Zebra"}));
    ASSERT_FALSE(services.messages.empty());
    EXPECT_NE(services.messages[0].text.find("zurückgenommen"), std::string::npos);
    // The next start finds nothing to put back over the sorted pair.
    const auto sortiert = folder();
    EXPECT_FALSE(store::recoverSaveRollback(dir.path()));
    EXPECT_EQ(folder(), sortiert);
}

// The keyword rebuild reads the records only once the rollback is put back: no keyword of the
// half-written record comes into its lists.
TEST_F(OwedRollbackTest, TheKeywordRebuildPutsTheRollbackBackBeforeItReads) {
    stichworte.SUCH_INDEX();
    EXPECT_FALSE(std::filesystem::exists(dir.file(store::kSaveRollbackName)));
    EXPECT_EQ(bytes("DATV1.MED"), altDaten);
    ASSERT_FALSE(services.messages.empty());
    EXPECT_NE(services.messages[0].text.find("zurückgenommen"), std::string::npos);
    const auto dateien = folder();
    ASSERT_GT(dateien.size(), 2u); // keyword files were written
    for (const auto& [name, inhalt] : dateien)
        EXPECT_EQ(inhalt.find("Geisterwort"), std::string::npos) << name;
}

// The end of a replacement lifts the bars it set, never a rollback's; a rollback put back lifts
// its own, never a replacement's, in whichever order the two were set on the same file.
TEST(UnfinishedBars, EachEndLiftsOnlyItsOwnBar) {
    const std::string ordner = "/tmp/velorin-bars/";
    store::markUnfinished(ordner + "DATV1.MED", "Rücknahme", store::Bar::Rollback);
    store::markUnfinished(ordner + "DATV2.MED", "Umstellung");
    store::markUnfinished(ordner + "DATV1.MED", "Umstellung");
    store::clearUnfinished(ordner);
    EXPECT_EQ(store::unfinishedMessage(ordner + "DATV1.MED"), "Rücknahme");
    EXPECT_FALSE(store::unfinishedMessage(ordner + "DATV2.MED"));
    store::clearRollbackBar(ordner + "DATV1.MED");
    EXPECT_FALSE(store::unfinishedMessage(ordner + "DATV1.MED"));

    for (const bool rueckNahmeZuerst : {false, true}) {
        SCOPED_TRACE(rueckNahmeZuerst ? "the rollback's bar first" : "the replacement's first");
        store::markUnfinished(ordner + "DATV3.MED", "Rücknahme", store::Bar::Rollback);
        store::markUnfinished(ordner + "DATV4.MED", "Umstellung");
        if (rueckNahmeZuerst) {
            store::markUnfinished(ordner + "DATV4.MED", "Rücknahme", store::Bar::Rollback);
        } else {
            store::markUnfinished(ordner + "DATV4.MED", "Umstellung");
        }
        // The rollback's message speaks while it stands.
        store::markUnfinished(ordner + "DATV3.MED", "Umstellung");
        EXPECT_EQ(store::unfinishedMessage(ordner + "DATV3.MED"), "Rücknahme");
        for (const char* datei : {"DATV3.MED", "DATV4.MED"})
            store::clearRollbackBar(ordner + datei);
        EXPECT_EQ(store::unfinishedMessage(ordner + "DATV3.MED"), "Umstellung");
        EXPECT_EQ(store::unfinishedMessage(ordner + "DATV4.MED"), "Umstellung");
        store::clearUnfinished(ordner);
        EXPECT_FALSE(store::unfinishedMessage(ordner + "DATV3.MED"));
        EXPECT_FALSE(store::unfinishedMessage(ordner + "DATV4.MED"));
    }
}

} // namespace
