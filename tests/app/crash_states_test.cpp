// Every writer of the data folder, and the backup, crashed with the system at every state the
// file-system models of support/crash_states.hpp (pages and sectors) allow, on
// a clean folder and on one holding what an earlier fault left: after the next start, what each
// writer keeps whole is wholly old or wholly new, with at most one notice for its work, and none
// where nothing was left, and a second start finds nothing to do; a crash after a finished step
// or the writer's end, and the next start on what it left, never take its change back. The
// start's recovery is crashed the same way, and notes and journals no writer makes are set
// aside. Each test prints how many states its writer can leave.
#include "app/backup.hpp"
#include "app/program.hpp"
#include "app/startup.hpp"
#include "billing/fee_schedules.hpp"
#include "billing/invoice_lines.hpp"
#include "billing/number_files.hpp"
#include "layout/window_layout.hpp"
#include "maintenance/database_swap.hpp"
#include "maintenance/job_fixture.hpp"
#include "maintenance/journal_format.hpp"
#include "maintenance/record_export.hpp"
#include "recipe/exchange_files.hpp"
#include "recipe/recipe_fixture.hpp"
#include "search/keyword_builder.hpp"
#include "settings/settings.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"
#include "store/record_rollback.hpp"
#include "store/run_lock.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "support/booking_windows.hpp"
#include "support/crash_states.hpp"
#include "support/patient_index_fixture.hpp"
#include "support/program_fixture.hpp"
#include "support/program_steps_recorder.hpp"
#include "support/record_fixture.hpp"
#include "support/window_layout_fixture.hpp"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <unistd.h>

using namespace velorin;
using test::CrashUnit;
using test::libraryRecord;

namespace {

using test::Leftover;

// The recorder of the writer running now, and the crash points after which a step of it had
// finished.
const test::CrashRecorder* laufenderRecorder = nullptr;
std::vector<std::size_t> fertigeSchritte;

// Called by a writer between its steps: what it wrote so far is promised.
void schrittFertig() {
    fertigeSchritte.push_back(laufenderRecorder->ops().size());
}

// How a writer is checked where it is not a writer of the data folder.
struct Pruefart {
    test::NextStart start = test::programStart;
    // Made from the folder before and after the writer: what each state must keep besides.
    std::function<test::ExtraCheck(const test::Folder&, const test::Folder&)> zusatz = {};
    // Where the earlier fault is left, when not in the folder recorded.
    std::string fehlerOrdner = {};
};

// Runs the writer on the folder under a recorder and checks every state a crash can leave, and the
// next start on the folder as the writer left it. With a leftover, the folder first holds what an
// earlier fault left (support/crash_states.hpp): the writer may refuse and leave the folder as it
// was, or go on; the next start must not take a finished writer's change back. known: a finding
// reported and not yet mended; while the states still show it the test is skipped with it, and once
// they show none the test fails, so that the mark goes with the mend.
void expectWholeAfterAnyCrash(const std::string& writer, const std::string& folder,
                              const std::function<void()>& run, std::vector<CrashUnit> units,
                              Leftover leftover = Leftover::None, const char* known = nullptr,
                              test::LeftoverSetup* left = nullptr, const Pruefart& art = {}) {
    const std::string fehlerOrdner = art.fehlerOrdner.empty() ? folder : art.fehlerOrdner;
    const test::LeftoverSetup setup = test::leaveLeftover(leftover, fehlerOrdner);
    if (left) *left = setup;
    // What the leftover's note keeps whole, where the writer's units do not hold it already.
    for (CrashUnit u : fehlerOrdner == folder ? setup.units : std::vector<CrashUnit>{}) {
        auto gehalten = [&units](const auto& teil) {
            for (const CrashUnit& w : units) {
                if (std::find(w.files.begin(), w.files.end(), teil) != w.files.end()) return true;
                for (const auto& t : w.tables)
                    if (t.first == teil) return true;
            }
            return false;
        };
        std::erase_if(u.files, gehalten);
        std::erase_if(u.tables, [&](const auto& t) { return gehalten(t.first); });
        if (!u.files.empty() || !u.tables.empty()) units.push_back(std::move(u));
    }
    test::CrashRecorder recorder(folder);
    laufenderRecorder = &recorder;
    fertigeSchritte.clear();
    run();
    recorder.stop();
    laufenderRecorder = nullptr;
    const std::vector<std::size_t> schritte = std::exchange(fertigeSchritte, {});
    if (setup.faultGone) setup.faultGone();
    const test::Folder after = test::readFolder(folder);
    test::liftBars(folder);
    test::liftBars(fehlerOrdner);
    ASSERT_TRUE(recorder.replayed() == after) << "an operation of the writer was not recorded";
    const bool refused = recorder.before() == after;
    if (leftover == Leftover::None) {
        ASSERT_FALSE(refused) << "the writer changed nothing";
    }
    const test::CrashCheck check = test::checkCrashStates(
        recorder, after, units, schritte, art.start,
        art.zusatz ? art.zusatz(recorder.before(), after) : test::ExtraCheck{});
    const std::string name =
        writer + (leftover == Leftover::None ? "" : " over " + test::describe(leftover));
    std::cout << "[  crash   ] " << name << ": " << check.states << " states"
              << (refused ? " (refused)" : "") << std::endl;
    ::testing::Test::RecordProperty("crash_states", static_cast<int>(check.states));
    auto liste = [](const std::vector<std::string>& zeilen) {
        std::string text;
        for (std::size_t i = 0; i < zeilen.size() && i < 5; ++i)
            text += "\n  " + zeilen[i];
        if (zeilen.size() > 5) text += "\n  ... " + std::to_string(zeilen.size() - 5) + " more";
        return text;
    };
    if (known) {
        if (check.findings.empty() && check.undone.empty() && check.takenBack.empty() &&
            check.broken.empty())
            FAIL() << name << " is whole now: take its mark away";
        GTEST_SKIP() << known << ": " << check.findings.size() << " of " << check.states
                     << " states" << liste(check.findings) << liste(check.undone)
                     << liste(check.broken) << liste(check.takenBack);
    }
    EXPECT_TRUE(check.findings.empty()) << name << ": " << check.findings.size() << " of "
                                        << check.states << " states" << liste(check.findings);
    EXPECT_TRUE(check.undone.empty())
        << name << ": " << check.undone.size()
        << " states a crash after the writer's end can leave take its change back"
        << liste(check.undone);
    EXPECT_TRUE(check.broken.empty())
        << name << ": " << check.broken.size()
        << " states a crash after a finished step can leave do not hold what it wrote"
        << liste(check.broken);
    EXPECT_TRUE(check.takenBack.empty())
        << name << ": the next start on the folder the writer left takes its change back"
        << liste(check.takenBack);
}

// The leftovers every writer runs over, in the tests' names.
const auto kLeftovers = ::testing::Values(Leftover::None, Leftover::RollbackOwed,
                                          Leftover::RollbackOwedStillFailing, Leftover::BookingNote,
                                          Leftover::JournalTurnedBack, Leftover::JournalForwards);
std::string leftoverName(const ::testing::TestParamInfo<Leftover>& info) {
    return test::describe(info.param);
}

class StilleListen : public search::StichwortlistenFenster {
  public:
    void listeFuellen(search::Stichwortart, std::vector<std::string>) override {}
    void repertorisationGrau() override {}
};

// The model itself: a file's unflushed pages reach the disk each on its own, a later one without
// an earlier one, but a page only with the writes to it in their order; a flushed write stays.
TEST(CrashStatesModel, PagesSurviveOnTheirOwnAndInOrder) {
    test::TempDir dir;
    const std::string alt(3 * 4096, 'o');
    dir.write("X", alt);
    test::CrashRecorder recorder(dir.path());
    recorder.opened(1, dir.file("X"));
    recorder.written(1, 0, "A");
    recorder.flushed(1);
    recorder.written(1, 4096, std::string(4096, 'B'));
    recorder.written(1, 2 * 4096, "C");
    recorder.written(1, 2 * 4096 + 1, "D");
    recorder.stop();
    std::set<std::string> staende;
    for (const test::CrashState& s : test::crashStates(recorder))
        staende.insert(*s.files.at(0).bytes);
    // The first page as flushed, the second written or not, the third as given.
    auto stand = [&](bool zweite, const std::string& dritte) {
        std::string b = alt;
        b[0] = 'A';
        if (zweite) std::fill_n(b.begin() + 4096, 4096, 'B');
        return b.replace(2 * 4096, dritte.size(), dritte);
    };
    // The third page without the second.
    EXPECT_TRUE(staende.contains(stand(false, "C")));
    EXPECT_TRUE(staende.contains(stand(false, "CD")));
    EXPECT_TRUE(staende.contains(stand(true, "")));
    // A page holds a prefix of the writes to it: never the later one alone.
    EXPECT_FALSE(staende.contains(stand(false, "oD")));
    EXPECT_FALSE(staende.contains(stand(true, "oD")));
    // Nothing after the flush without the flushed write.
    EXPECT_FALSE(staende.contains(std::string(alt).replace(4096, 4096, std::string(4096, 'B'))));
}

// The check itself: a writer that finishes the save a rollback is owed for, instead of waiting
// for it, has its change taken back by the next start, and the check says so.
TEST(CrashStatesModel, AChangeTheNextStartTakesBackIsFound) {
    test::TempDir dir;
    const test::LeftoverSetup setup = test::leaveLeftover(Leftover::RollbackOwed, dir.path());
    test::CrashRecorder recorder(dir.path());
    {
        // The index file's writes of the save the rollback is for, made without a word to it.
        store::RandomAccessFile index(dir.file("DATV1.IND"), store::INDEX_SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::ReadWrite);
        const std::int16_t n = index.readCount() + 1;
        index.writeCount(n);
        index.writeText(n, test::keyOf(libraryRecord("Geisterdroge")));
        index.flush();
    }
    recorder.stop();
    const test::CrashCheck check =
        test::checkCrashStates(recorder, test::readFolder(dir.path()), setup.units, {});
    test::liftBars(dir.path());
    // Every state of the writer is as that start leaves it: only the start on what the writer
    // left shows the fault.
    EXPECT_TRUE(check.findings.empty());
    EXPECT_EQ(check.takenBack,
              std::vector<std::string>{"{DATV1.MED, DATV1.IND} wie vor dem Schreiber"});
}

// The sectors: a write's sectors reach the disk each on its own, also within one page, a
// sector with the writes to it in their order; a flushed write stays.
TEST(CrashStatesModel, SectorsOfOneWriteReachTheDiskInAnyOrder) {
    test::TempDir dir;
    const std::string alt(4096, 'o');
    dir.write("X", alt);
    test::CrashRecorder recorder(dir.path());
    recorder.opened(1, dir.file("X"));
    recorder.written(1, 0, "F");
    recorder.flushed(1);
    recorder.written(1, 256, std::string(768, 'A')); // the second half of sector 0, sector 1
    recorder.written(1, 600, "B");
    recorder.stop();
    std::set<std::string> seiten, sektoren;
    for (const test::CrashState& s : test::crashStates(recorder))
        seiten.insert(*s.files.at(0).bytes);
    for (const test::CrashState& s : test::allCrashStates(recorder))
        sektoren.insert(*s.files.at(0).bytes);
    auto stand = [&](bool a0, bool a1, bool b) {
        std::string s = alt;
        s[0] = 'F';
        if (a0) std::fill_n(s.begin() + 256, 256, 'A');
        if (a1) std::fill_n(s.begin() + 512, 512, 'A');
        if (b) s[600] = 'B';
        return s;
    };
    // Sector 1 without sector 0 of the same write: only the sectors give it.
    EXPECT_TRUE(sektoren.contains(stand(false, true, false)));
    EXPECT_FALSE(seiten.contains(stand(false, true, false)));
    EXPECT_TRUE(sektoren.contains(stand(true, false, false)));
    EXPECT_TRUE(sektoren.contains(stand(false, true, true)));
    // A sector holds a prefix of the writes to it: never the later one alone.
    EXPECT_FALSE(sektoren.contains(stand(true, false, true)));
    EXPECT_FALSE(sektoren.contains(stand(false, false, true)));
    // Nothing after the flush without the flushed write.
    for (const std::string& s : sektoren) {
        if (s.find_first_of("AB") != std::string::npos) {
            EXPECT_EQ(s[0], 'F');
        }
    }
    for (const std::string& s : seiten)
        EXPECT_TRUE(sektoren.contains(s));
}

// The check itself: a second start that still changes the folder or says something is found,
// and so is a state after a finished step that does not hold what the step wrote.
TEST(CrashStatesModel, ASecondStartAndABrokenPromiseAreFound) {
    test::TempDir dir;
    dir.write("A", "alt");
    test::CrashRecorder recorder(dir.path());
    recorder.opened(1, dir.file("A"));
    recorder.written(1, 0, "neu"); // finished without a flush
    const std::size_t schritt = recorder.ops().size();
    recorder.opened(2, dir.file("B"));
    recorder.written(2, 0, "b");
    recorder.flushed(2);
    recorder.folderFlushed(dir.path());
    recorder.stop();
    dir.write("A", "neu");
    dir.write("B", "b");
    const test::CrashCheck check = test::checkCrashStates(
        recorder, test::readFolder(dir.path()), {{{"A"}}, {{"B"}}}, {schritt},
        [](const std::string& ordner, const std::vector<CrashUnit>&) {
            // A start that leaves a mark of every run, and speaks where it finds one.
            const bool wieder = std::filesystem::exists(ordner + "Z");
            std::ofstream(ordner + "Z", std::ios::app) << "z";
            return std::vector<std::string>(wieder ? 1 : 0, "noch einmal");
        });
    ASSERT_FALSE(check.findings.empty());
    EXPECT_NE(check.findings[0].find("der zweite Start ändert Z"), std::string::npos)
        << check.findings[0];
    EXPECT_NE(check.findings[0].find("der zweite Start sagt \"noch einmal\""), std::string::npos)
        << check.findings[0];
    ASSERT_FALSE(check.broken.empty());
    EXPECT_NE(check.broken[0].find("{A} nicht wie nach Schritt 1"), std::string::npos)
        << check.broken[0];
}

// The recorder hears the operations from the system calls as they reach the system: a write at
// the position a seek left or at the end of a file open for appending (also a positional one,
// which Linux appends), a file made or cut by its opening, a descriptor opened before the
// recorder, the folder's own flush, names changed relative to a folder's descriptor; a call that
// failed, a file elsewhere, the lock files and anything after stop() leave nothing.
TEST(CrashStatesModel, TheOperationsAreHeardFromTheSystemCalls) {
    test::TempDir dir;
    test::TempDir anderswo;
    dir.write("A", "0123456789");
    dir.write("B", "b");
    const int a = ::open(dir.file("A").c_str(), O_RDWR);
    ASSERT_GE(a, 0);
    test::CrashRecorder recorder(dir.path());
    ASSERT_EQ(::lseek(a, 4, SEEK_SET), 4);
    ASSERT_EQ(::write(a, "xy", 2), 2);
    ASSERT_EQ(::fsync(a), 0);
    ASSERT_EQ(::close(a), 0);

    const int c = ::open(dir.file("C").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(c, 0);
    ASSERT_EQ(::write(c, "abc", 3), 3);
    ASSERT_EQ(::pwrite(c, "Z", 1, 10), 1);
    ASSERT_EQ(::ftruncate(c, 5), 0);
    ASSERT_EQ(::fdatasync(c), 0);
    ASSERT_EQ(::close(c), 0);

    const int b = ::open(dir.file("B").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(b, 0);
    ASSERT_EQ(::pwrite(b, "q", 1, 0), 1);
    ASSERT_EQ(::write(b, "r", 1), 1);
    ASSERT_EQ(::close(b), 0);
    ASSERT_EQ(::close(::open(dir.file("B").c_str(), O_WRONLY | O_TRUNC)), 0);

    const int fremd = ::open(anderswo.file("X").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_EQ(::write(fremd, "x", 1), 1);
    ASSERT_EQ(::fsync(fremd), 0);
    ASSERT_EQ(::close(fremd), 0);
    const int sperre = ::open(dir.file(store::kLaufSperreName).c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_EQ(::write(sperre, "1", 1), 1);
    ASSERT_EQ(::close(sperre), 0);
    EXPECT_NE(::rename(dir.file("fehlt").c_str(), dir.file("auch").c_str()), 0);
    EXPECT_NE(::unlink(dir.file("fehlt").c_str()), 0);

    ASSERT_EQ(::rename(dir.file("C").c_str(), dir.file("D").c_str()), 0);
    ASSERT_EQ(::link(dir.file("D").c_str(), dir.file("E").c_str()), 0);
    ASSERT_EQ(::unlink(dir.file("E").c_str()), 0);
    const int ordner = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(ordner, 0);
    ASSERT_EQ(::renameat2(ordner, "D", ordner, "F", RENAME_NOREPLACE), 0);
    ASSERT_EQ(::fsync(ordner), 0);
    ASSERT_EQ(::close(ordner), 0);
    recorder.stop();
    const int danach = ::open(dir.file("A").c_str(), O_WRONLY | O_TRUNC);
    ASSERT_EQ(::write(danach, "danach", 6), 6);
    ASSERT_EQ(::close(danach), 0);

    std::vector<std::string> gehoert;
    for (const test::CrashRecorder::Op& op : recorder.ops())
        gehoert.push_back(test::CrashRecorder::describe(op));
    // The files by number: A 0, B 1 (as they stood), C 2.
    EXPECT_EQ(gehoert, (std::vector<std::string>{
                           "schreiben Datei 0 ab 4 (2 Bytes)",
                           "sichern Datei 0",
                           "anlegen C",
                           "schreiben Datei 2 ab 0 (3 Bytes)",
                           "schreiben Datei 2 ab 10 (1 Bytes)",
                           "kürzen Datei 2 auf 5",
                           "sichern Datei 2",
                           "schreiben Datei 1 ab 1 (1 Bytes)",
                           "schreiben Datei 1 ab 2 (1 Bytes)",
                           "kürzen Datei 1 auf 0",
                           "umbenennen C in D",
                           "verknüpfen D als E",
                           "entfernen E",
                           "umbenennen D in F",
                           "Ordner sichern",
                       }));
    EXPECT_EQ(recorder.replayed(),
              (test::Folder{{"A", "0123xy6789"}, {"B", ""}, {"F", std::string("abc\0\0", 5)}}));
}

// A folder made is heard (mkdir) with the flush of the folder above it: until that flush, a crash
// can lose the folder with every file in it, flushed or not, also after the writer's end.
TEST(CrashStatesModel, AFolderMadeIsLostUntilTheFolderAboveIsFlushed) {
    test::TempDir dir;
    for (const bool obenGesichert : {false, true}) {
        SCOPED_TRACE(obenGesichert ? "flushed above" : "not flushed above");
        const std::string name = obenGesichert ? "B" : "A";
        const std::string neu = dir.file(name);
        test::CrashRecorder recorder(neu);
        ASSERT_EQ(::mkdir(neu.c_str(), 0777), 0);
        const int datei = ::open((neu + "/X").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_EQ(::write(datei, "x", 1), 1);
        ASSERT_EQ(::fsync(datei), 0);
        ASSERT_EQ(::close(datei), 0);
        for (const std::string& ordner : {neu, dir.path()}) {
            if (ordner == dir.path() && !obenGesichert) continue;
            const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY);
            ASSERT_EQ(::fsync(fd), 0);
            ASSERT_EQ(::close(fd), 0);
        }
        recorder.stop();
        std::vector<std::string> gehoert;
        for (const test::CrashRecorder::Op& op : recorder.ops())
            gehoert.push_back(test::CrashRecorder::describe(op));
        std::vector<std::string> erwartet = {"Ordner anlegen " + name, "anlegen X",
                                             "schreiben Datei 0 ab 0 (1 Bytes)", "sichern Datei 0",
                                             "Ordner sichern"};
        if (obenGesichert) erwartet.emplace_back("Ordner darüber sichern");
        EXPECT_EQ(gehoert, erwartet);
        bool verlorenAmEnde = false;
        for (const test::CrashState& z : test::allCrashStates(recorder))
            verlorenAmEnde = verlorenAmEnde || (z.end && z.files.empty());
        EXPECT_EQ(verlorenAmEnde, !obenGesichert);
    }
}

// The jobs that replace whole database files, and the files of the update status.
struct CrashStatesJobs : test::JobFixture, ::testing::WithParamInterface<Leftover> {

    CrashStatesJobs() {
        common.DATUM_HEUTE = "12.12.26";
        maintenance::UPD_STATUS_SCHREIBEN(db, status, common);
    }
    void expectWhole(const std::string& writer, const std::function<void()>& run,
                     const std::vector<CrashUnit>& units, const char* known = nullptr) {
        expectWholeAfterAnyCrash(writer, dir.path(), run, units, GetParam(), known);
    }
};

TEST_P(CrashStatesJobs, Sort) {
    // A live key whose name is blank: its other key fields make it live.
    writePair("DATV1.MED", "DATV1.IND",
              {libraryRecord("Zebra"), libraryRecord("*OLD"), libraryRecord("apfel"),
               libraryRecord("", "Wegwarte")});
    writePair("DATV1.BAK", "INDV1.BAK", {libraryRecord("Vorher")});
    expectWhole("sort",
                [&] {
                    maintenance::DatabaseSort(common, db, lines, label,
                                              maintenance::systemDateien())
                        .sortieren(store::kDrogen);
                },
                {{{"DATV1.MED", "DATV1.IND", "DATV1.BAK", "INDV1.BAK"}}});
}

TEST_P(CrashStatesJobs, IndexRebuild) {
    writeFile("DATV1.MED", store::SATZ_LAENGE, 3, {libraryRecord("Zebra"), libraryRecord("apfel")});
    // Stale: the keys of other records.
    writeFile("DATV1.IND", store::INDEX_SATZ_LAENGE, 3,
              {test::keyOf(libraryRecord("Alt")), test::keyOf(libraryRecord("Birke"))});
    expectWhole("index rebuild",
                [&] {
                    maintenance::DatabaseSort(common, db, lines, label,
                                              maintenance::systemDateien())
                        .indexReorganisieren(store::kDrogen);
                },
                {{{"DATV1.IND"}}});
}

TEST_P(CrashStatesJobs, Swap) {
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("ARNICA")});
    writePair("DATV1.UPM", "DATV1.UPI", {libraryRecord("BELLIS")});
    services.answers = {store::kCancel};
    expectWhole("swap",
                [&] {
                    maintenance::TAUSCHEN(1, db, status, common, screens,
                                          maintenance::systemDateien());
                },
                {{{"DATV1.MED", "DATV1.IND", "DATV1.UPM", "DATV1.UPI", "HOM_STAT.UPD"}}});
}

// A complete merge: a new record appended, and one the delivery marks deleted over the own
// record of its name, which it deletes.
TEST_P(CrashStatesJobs, Merge) {
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("ARNICA"), libraryRecord("CALENDULA")});
    writePair("DATV1.UPM", "DATV1.UPI", {libraryRecord("BELLIS"), libraryRecord("*calendula")});
    w.UPD_MODUS = 1;
    w.UPD_ABFRAGE = 0;
    expectWhole("merge",
                [&] {
                    const store::BusyHold busy(common);
                    maintenance::UpdateMerge(common, db, status, w, {screens, zeilen},
                                             maintenance::systemDateien())
                        .DATV_UPD(store::kDrogen);
                },
                {{{"DATV1.MED", "DATV1.IND", "HOM_STAT.UPD"}}});
}

TEST_P(CrashStatesJobs, Conversion) {
    const auto format = maintenance::AltFormat::DAT;
    writeFile(maintenance::altDatei(format, 1),
              static_cast<std::size_t>(maintenance::altSatzLaenge(format)), 2, {"ALT 1"});
    dir.write(maintenance::altIndex(format), "alt");
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("ARNICA")});
    expectWhole("conversion",
                [&] {
                    maintenance::Konvertierung(common, db, z, anzeige, maintenance::systemDateien())
                        .direkt(format);
                },
                {{{"DATV1.MED", "DATV1.IND", "DATV1.ME", "DATV1.IN"}},
                 {{"DATV2.MED", "DATV2.IND"}},
                 {{"DATV3.MED", "DATV3.IND"}},
                 {{"DATV4.MED", "DATV4.IND"}}});
}

TEST_P(CrashStatesJobs, UpdateStatus) {
    status.AKTUAL[maintenance::DB1] = 1;
    status.AKTUAL_DATUM[maintenance::DB1] = "12.12.26";
    expectWhole("update status", [&] { maintenance::UPD_STATUS_SCHREIBEN(db, status, common); },
                {{{"HOM_STAT.UPD"}}});
}

// A record saved into its own slot, and a new one appended.
struct CrashStatesRecords : test::RecordFixture, ::testing::WithParamInterface<Leftover> {
    CrashStatesRecords() {
        save("Kamille");
        save("Salbei");
    }
    // The record of the slot read, marked as deleted and saved as the card's command does.
    void loeschmarke(std::int16_t satzNr) {
        db.SATZ_NR = satzNr;
        store.DATENSATZ_LESEN_ZEIGEN();
        store.LOESCHMARKE_SETZEN();
        store.SPEICHERN_WAHL();
    }
};

TEST_P(CrashStatesRecords, SaveOfAnExistingRecord) {
    expectWholeAfterAnyCrash(
        "record save, existing record", dir.path(), [&] { save("Salbei", "Salvia", "Neuer Text"); },
        {{{"DATV1.MED", "DATV1.IND"}}}, GetParam());
}

TEST_P(CrashStatesRecords, SaveOfANewRecord) {
    expectWholeAfterAnyCrash(
        "record save, new record", dir.path(), [&] { save("Thymian"); },
        {{{"DATV1.MED", "DATV1.IND"}}}, GetParam());
}

// The delete mark: the record's name marked and saved into its own slot.
TEST_P(CrashStatesRecords, DeleteMark) {
    expectWholeAfterAnyCrash(
        "delete mark", dir.path(), [&] { loeschmarke(3); }, {{{"DATV1.MED", "DATV1.IND"}}},
        GetParam());
}

// Two steps: the mark finished, then another record saved. Whatever a crash in the second
// leaves, the mark stays.
TEST_P(CrashStatesRecords, DeleteMarkThenASave) {
    expectWholeAfterAnyCrash(
        "delete mark, then a save", dir.path(),
        [&] {
            loeschmarke(3);
            schrittFertig();
            services.answers.push_back(store::kYes); // the live Kamille is replaced
            save("Kamille", "Matricaria", "Neuer Text");
        },
        {{{"DATV1.MED", "DATV1.IND"}}}, GetParam());
}

struct CrashStatesRecipe : test::RezeptFixture, ::testing::WithParamInterface<Leftover> {};

TEST_P(CrashStatesRecipe, ExchangeFiles) {
    eintrag("Kamillenbl\xFCten", "Matricaria", "20");
    ASSERT_TRUE(recipe::Rezeptdateien(r, s, db, common).REZEPT_SCHREIBEN());
    eintrag("Pfefferminzbl\xE4tter", "Mentha", "10");
    expectWholeAfterAnyCrash(
        "recipe exchange", dir.path(),
        [&] { recipe::Rezeptdateien(r, s, db, common).REZEPT_SCHREIBEN(); },
        {{{recipe::kRezeptUse, recipe::kRezeptSum}}}, GetParam());
}

struct CrashStatesPatients : test::KarteiFixture, ::testing::WithParamInterface<Leftover> {};

TEST_P(CrashStatesPatients, CardSave) {
    karten({"Adler", "Berger"});
    z.Data1.close();
    expectWholeAfterAnyCrash(
        "patient card save", dir.path(),
        [&] {
            ASSERT_TRUE(kartei().laden(pfad()));
            z.Data1.setValue(store::karteiSpalten::strasse, "Weg 1");
            kartei().speichern();
            z.Data1.close();
        },
        {{{}, {{store::kPatientenDatei, &store::kKartei}}}}, GetParam());
}

// The fee schedules and the invoice booking on small tables.
struct CrashStatesTables : ::testing::Test,
                           test::DiensteMitCommon,
                           ::testing::WithParamInterface<Leftover> {
    test::TempDir dir;
    store::TableFileLog log;
    store::TableBinding karte{common, log};
    test::FakeBuchungsFenster fenster{karte};

    CrashStatesTables() { common.DATUM_HEUTE = "30.12.11"; }
};

TEST_P(CrashStatesTables, FeeScheduleRowChange) {
    const std::string pfad = dir.file(store::kGebuehrenDateien[0]);
    auto oeffnen = [&](store::TableBinding& b) {
        ASSERT_TRUE(b.open(pfad, store::kHpgeburen, store::TableBinding::Sharing::Shared));
    };
    {
        store::TableBinding b(common, log);
        oeffnen(b);
        for (const char* nr : {"01", "02"}) {
            b.addNew();
            b.setValue(store::hpgeburenSpalten::gebhnr, nr);
            b.setValue(store::hpgeburenSpalten::gbhpreis, "25.00");
            b.updateRecord();
        }
    }
    expectWholeAfterAnyCrash(
        "fee schedule row", dir.path(),
        [&] {
            store::TableBinding b(common, log);
            oeffnen(b);
            b.setValue(store::hpgeburenSpalten::gbhpreis, "30.00");
            ASSERT_TRUE(b.updateRecord());
        },
        {{{}, {{store::kGebuehrenDateien[0], &store::kHpgeburen}}}}, GetParam());
}

// The booking says it is one unit: the number file raised and the card stored, or neither.
TEST_P(CrashStatesTables, InvoiceBooking) {
    const std::string pfad = dir.file(store::kPatientenDatei);
    auto oeffnen = [&] {
        ASSERT_TRUE(karte.open(pfad, store::kKartei, store::TableBinding::Sharing::Exclusive));
    };
    oeffnen();
    karte.addNew();
    karte.setValue(store::karteiSpalten::name, "Muster");
    karte.updateRecord();
    karte.close();
    dir.write(billing::kRechNrDatei, " 124 , 10 \r\n");
    fenster.zeilen = {
        billing::datumAnhaengen(billing::gebuehrenZeile("01", "Beratung", "25.00"), "15.12.11")};
    billing::AbrechnungZustand zustand{common, log};
    expectWholeAfterAnyCrash(
        "invoice booking", dir.path(),
        [&] {
            oeffnen();
            zustand.patient = patients::angezeigteKarte(karte); // the fee window opened on it
            billing::Rechnungsbuchung(common, zustand, karte, {fenster, fenster}, {},
                                      dir.file(billing::kRechNrDatei))
                .neueRechnung();
            karte.close();
        },
        {{{billing::kRechNrDatei}, {{store::kPatientenDatei, &store::kKartei}}}}, GetParam());
}

// The small files written whole: options, language and family, the invoice number.
struct CrashStatesSmallFiles : ::testing::Test,
                               test::DiensteMitCommon,
                               ::testing::WithParamInterface<Leftover> {
    test::TempDir dir;
    store::Database db;
    settings::Options options;

    CrashStatesSmallFiles() {
        db.DATENPFAD_SETZEN(dir.path());
        db.TCM_OPTION = 0;
    }
    void einstellungenSchreiben(const std::string& titel) {
        settings::USER_DEF_SCHREIBEN(db, options, common);
        settings::SPRACHE_SCHREIBEN(db, options, common);
        settings::TCM_HOM_SCHREIBEN(db, common, titel);
    }
};

TEST_P(CrashStatesSmallFiles, Settings) {
    einstellungenSchreiben("Alt");
    options.FENSTER_MERKEN = 1;
    options.SPRACHE_DROGEN = 1;
    expectWholeAfterAnyCrash(
        "settings", dir.path(), [&] { einstellungenSchreiben("Neu"); },
        {{{settings::optionFileName(0, 0)}},
         {{settings::languageFileName(0, 0, 0)}},
         {{settings::kFamilienDatei}}},
        GetParam());
}

TEST_P(CrashStatesSmallFiles, InvoiceNumber) {
    billing::Nummern n;
    n.RECHNUNGS_NR = 124;
    const std::string pfad = dir.file(billing::kRechNrDatei);
    ASSERT_TRUE(billing::RechNr_Schreiben(common, n, pfad));
    // Set by hand in the invoice number window.
    n.RECHNUNGS_NR = 130;
    expectWholeAfterAnyCrash(
        "invoice number", dir.path(), [&] { billing::RechNr_Schreiben(common, n, pfad); },
        {{{billing::kRechNrDatei}}}, GetParam());
}

struct CrashStatesLayout : test::LayoutFixture, ::testing::WithParamInterface<Leftover> {};

TEST_P(CrashStatesLayout, LayoutFiles) {
    starten();
    beenden("Alt");
    state.ZOOM_FAKTOR = 2;
    expectWholeAfterAnyCrash(
        "layout", dir.path(), [&] { beenden("Neu"); },
        {{{layout::kPositionenDatei}}, {{layout::kGroessenDatei}}}, GetParam());
}

struct CrashStatesKeywords : test::MaintenanceFixture, ::testing::WithParamInterface<Leftover> {};

// The six keyword files of a set, rebuilt from one record of each database.
TEST_P(CrashStatesKeywords, Rebuild) {
    settings::Options options;
    search::StichwortlistenZustand lists;
    StilleListen listen;
    services.secondsPerYield = 0.01;
    auto datenbanken = [&](const std::string& text) {
        for (const char* n : {"1", "2", "3"})
            writePair(std::string("DATV") + n + ".MED", std::string("DATV") + n + ".IND",
                      {libraryRecord("Mittel", "", "", "", ">" + text + "<")});
    };
    auto bauen = [&] {
        search::KeywordBuilder(common, db, options, lines, {lists, listen}, label).SUCH_INDEX();
    };
    datenbanken("Husten");
    bauen();
    const test::Folder vorher = test::readFolder(dir.path());
    datenbanken("Fieber");
    std::vector<CrashUnit> dateien;
    for (const auto& [name, bytes] : vorher)
        if (!name.starts_with("DATV")) dateien.push_back({{name}});
    ASSERT_EQ(dateien.size(), 6u);
    expectWholeAfterAnyCrash("keyword rebuild", dir.path(), bauen, dateien, GetParam());
}

// The start's recovery itself, crashed at every state on a folder holding what an earlier fault
// left, and the next start after each: what the note keeps is wholly as the next start leaves
// the folder, which is as before the earlier fault, or as a journal going forwards makes it.
struct CrashStatesRecovery : ::testing::Test,
                             test::DiensteMitCommon,
                             ::testing::WithParamInterface<Leftover> {
    test::TempDir dir;
};

TEST_P(CrashStatesRecovery, StartOverTheLeftover) {
    test::LeftoverSetup setup;
    expectWholeAfterAnyCrash(
        "start", dir.path(), [&] { app::absturzResteBeheben(dir.path(), common); }, {}, GetParam(),
        nullptr, &setup);
    test::DiensteMitCommon naechster;
    app::absturzResteBeheben(dir.path(), naechster.common);
    for (const auto& [name, bytes] : setup.whole)
        EXPECT_TRUE(store::readWholeFile(dir.file(name), std::string::npos) == bytes) << name;
    test::liftBars(dir.path());
}

// The backup at the end: the backup folder recorded, the earlier fault left in the data
// folder. Each file of the backup is wholly old or new after a crash, and the database pair
// too, but for the moment between its two renames: then the other new copy stands complete
// under its temporary name. The next backup removes what a crash left under such names. The
// set across its files is wholly the previous one, wholly the new one, or marked as not whole.
struct CrashStatesBackup : test::MaintenanceFixture, ::testing::WithParamInterface<Leftover> {
    test::TempDir sicherung;
    app::Program program{services, services, services, dir.path()};
    app::Backup backup{program.common, program.db, program.main};

    // Each file of the set, whole on its own; the set across files by the extra check.
    static std::vector<CrashUnit> units() {
        std::vector<CrashUnit> u;
        for (const char* name : app::kSicherungsDateien)
            u.push_back({{name}});
        return u;
    }
};

// What the next start says of the backup folder, and what the next backup does there before it
// copies: it removes what a crash left under a writer's temporary name, and, once it has copied
// every file, the mark of a set not whole (which the extra check finds wherever a set is mixed).
std::vector<std::string> naechsteSicherung(const std::string& ordner,
                                           const std::vector<CrashUnit>&) {
    std::vector<std::string> hinweise;
    if (app::sicherungUnvollstaendig(ordner)) hinweise.emplace_back("Sicherung nicht vollständig");
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        if (store::isWriterTemporaryName(e.path().filename().string()) ||
            e.path().filename() == app::kSicherungUnvollstaendig)
            std::filesystem::remove(e.path());
    return hinweise;
}

test::ExtraCheck sicherungsPaarGanz(const test::Folder& vorher, const test::Folder& nachher) {
    return [vorher, nachher](const test::Folder& z, bool nachEnde) {
        auto bytes = [](const test::Folder& f, const std::string& n) {
            const auto it = f.find(n);
            return it == f.end() ? std::optional<std::string>() : it->second;
        };
        const std::string d = "DATV1.MED", i = "DATV1.IND";
        const bool altD = bytes(z, d) == bytes(vorher, d), neuD = bytes(z, d) == bytes(nachher, d);
        const bool altI = bytes(z, i) == bytes(vorher, i), neuI = bytes(z, i) == bytes(nachher, i);
        auto wartet = [&](const std::string& name) {
            for (const auto& [n, inhalt] : z)
                if (store::isWriterTemporaryName(n) && n.starts_with("." + name + ".") &&
                    std::optional<std::string>(inhalt) == bytes(nachher, name))
                    return true;
            return false;
        };
        std::vector<std::string> befunde;
        if (!((altD && altI) || (neuD && neuI) || (neuD && altI && wartet(i)) ||
              (altD && neuI && wartet(d))))
            befunde.emplace_back("das Paar DATV1.MED, DATV1.IND der Sicherung gemischt");
        // The whole set, across its files: wholly the previous one, wholly the new one, or
        // marked as not whole.
        bool alt = true, neu = true;
        for (const char* name : app::kSicherungsDateien) {
            alt = alt && bytes(z, name) == bytes(vorher, name);
            neu = neu && bytes(z, name) == bytes(nachher, name);
        }
        if (!alt && !neu && !z.contains(app::kSicherungUnvollstaendig))
            befunde.emplace_back("die Sicherung gemischt, ohne Vermerk");
        // Once the backup has returned, its closing message has said whether the set is whole:
        // a crash then must not bring back the mark it removed.
        if (nachEnde && z.contains(app::kSicherungUnvollstaendig) !=
                            nachher.contains(app::kSicherungUnvollstaendig))
            befunde.emplace_back(nachher.contains(app::kSicherungUnvollstaendig)
                                     ? "der Vermerk nach dem Ende verloren"
                                     : "der Vermerk nach dem Ende wieder da");
        return befunde;
    };
}

// The backup leaves the mark of a set not whole exactly where a file of the set in the data
// folder has no equal copy in the backup folder.
void vermerktNurWoNichtGanz(const std::string& daten, const std::string& ordner) {
    std::vector<std::string> fehlend;
    for (const char* name : app::kSicherungsDateien) {
        const auto original = store::readWholeFile(daten + name, std::string::npos);
        if (original && store::readWholeFile(ordner + name, std::string::npos) != original)
            fehlend.emplace_back(name);
    }
    EXPECT_EQ(app::sicherungUnvollstaendig(ordner), !fehlend.empty())
        << (fehlend.empty() ? "" : "nicht gesichert: " + fehlend.front());
}

// Over a previous backup of this data folder.
TEST_P(CrashStatesBackup, Backup) {
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("Kamille"), libraryRecord("Salbei")});
    dir.write("VLHILF.MED", "Hilfe von heute");
    dir.write("RECHNR.MED", " 127 , 13 \r\n");
    const std::string ordner = sicherung.file("VEVOZER/");
    std::filesystem::create_directories(ordner);
    sicherung.write(std::string("VEVOZER/") + app::kSicherungsMarke,
                    app::datenordnerName(dir.path()) + "\n");
    sicherung.write("VEVOZER/RECHNR.MED", " 126 , 13 \r\n");
    // The previous backup: a pair that agrees, of other records.
    {
        test::TempDir gestern;
        store::RandomAccessFile d(gestern.file("DATV1.MED"), store::SATZ_LAENGE,
                                  store::RandomAccessFile::Mode::Create);
        store::RandomAccessFile i(gestern.file("DATV1.IND"), store::INDEX_SATZ_LAENGE,
                                  store::RandomAccessFile::Mode::Create);
        d.writeCount(2);
        d.writeText(2, libraryRecord("Gestern"));
        i.writeCount(2);
        i.writeText(2, test::keyOf(libraryRecord("Gestern")));
        d.flush();
        i.flush();
        sicherung.write("VEVOZER/DATV1.MED", gestern.read("DATV1.MED"));
        sicherung.write("VEVOZER/DATV1.IND", gestern.read("DATV1.IND"));
    }
    sicherung.write("VEVOZER/VLHILF.MED", "Hilfe von gestern");
    program.main.sicherungsOrdner = ordner;
    expectWholeAfterAnyCrash("backup", ordner, [&] { backup.sichern(); }, units(), GetParam(),
                             nullptr, nullptr, {naechsteSicherung, sicherungsPaarGanz, dir.path()});
    vermerktNurWoNichtGanz(dir.path(), ordner);
}

// The first backup: neither the place nor the backup folder is there yet. Both are made, and
// flushed into the folder above them, so that a crash after the backup never loses it. Files
// of the set stand before and after the invoice number, up to the last ones of the set.
TEST_P(CrashStatesBackup, FirstBackup) {
    writePair("DATV1.MED", "DATV1.IND", {libraryRecord("Kamille"), libraryRecord("Salbei")});
    dir.write("VLHILF.MED", "Hilfe von heute");
    dir.write("RECHNR.MED", " 127 , 13 \r\n");
    dir.write("STEUNR.MED", "123/456/78901\r\n");
    dir.write("USER_TCM.DEF", " 20 , 20 , 1 \r\n");
    const std::string ordner = sicherung.file("VEVOZER/Praxis/");
    program.main.sicherungsOrdner = ordner;
    expectWholeAfterAnyCrash("first backup", ordner, [&] { backup.sichern(); }, units(), GetParam(),
                             nullptr, nullptr, {naechsteSicherung, sicherungsPaarGanz, dir.path()});
    EXPECT_EQ(program.main.sicherungsOrdner, ordner);
    vermerktNurWoNichtGanz(dir.path(), ordner);
}

// The record export: a record the run went past (the question for the next one came) is on the
// disk in both target files.
struct CrashStatesExport : test::JobFixture {
    // Each question, a step finished.
    struct Fragen : test::RecordingServices {
        std::function<void()> beiFrage;
        int show(const std::string& text, int style, const std::string& title) override {
            if (beiFrage) beiFrage();
            return RecordingServices::show(text, style, title);
        }
    } fragen;
    store::Common fragend{fragen, fragen, fragen};
    const std::vector<std::string> namen = {"Arnica", "Bellis", "Calendula"};

    CrashStatesExport() {
        writePair("DATV1.UPM", "DATV1.UPI",
                  {libraryRecord(namen[0]), libraryRecord(namen[1]), libraryRecord(namen[2])});
    }
    void exportieren() {
        maintenance::PRIV_ROUTINE(fragend, db, screens, zeilen, "DATV1.UPM", "DATV1.UPI");
    }
};

TEST_F(CrashStatesExport, ARecordTheRunWentPastIsOnTheDisk) {
    fragen.answers = {store::kYes, store::kYes, store::kYes};
    test::CrashRecorder recorder(dir.path());
    std::vector<std::size_t> fragenBei; // the operations done when each question came
    fragen.beiFrage = [&] { fragenBei.push_back(recorder.ops().size()); };
    exportieren();
    recorder.stop();
    ASSERT_EQ(fragen.messages.size(), 3u);
    ASSERT_EQ(dir.read(maintenance::kZielDaten).size(), 4 * store::SATZ_LAENGE);
    // The records before the question for record n + 2 (of the target files) are promised.
    test::TempDir z;
    std::size_t zustaende = 0;
    for (const test::CrashState& zustand : test::allCrashStates(recorder)) {
        // The records before the last question come, and all at the run's end.
        const std::size_t fertig =
            zustand.end ? 4
                        : static_cast<std::size_t>(
                              std::upper_bound(fragenBei.begin(), fragenBei.end(), zustand.point) -
                              fragenBei.begin());
        if (fertig < 2) continue;
        ++zustaende;
        std::filesystem::remove_all(z.file("s"));
        std::filesystem::create_directory(z.file("s"));
        test::materialise(zustand, z.file("s/"));
        const store::RandomAccessFile d(z.file("s/") + maintenance::kZielDaten, store::SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
        const store::RandomAccessFile i(z.file("s/") + maintenance::kZielIndex,
                                        store::INDEX_SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
        EXPECT_GE(d.readCount(), static_cast<std::int16_t>(fertig)) << zustand.how;
        EXPECT_GE(i.readCount(), static_cast<std::int16_t>(fertig)) << zustand.how;
        for (std::size_t n = 2; n <= fertig; ++n) {
            const std::string name = namen[n - 2];
            EXPECT_TRUE(d.readText(static_cast<long>(n)).starts_with(name)) << zustand.how;
            EXPECT_TRUE(i.readText(static_cast<long>(n)).starts_with(name)) << zustand.how;
        }
    }
    std::cout << "[  crash   ] record export: " << zustaende << " states after a question"
              << std::endl;
    EXPECT_GT(zustaende, 0u);
}

// A pair a replacement of this run left unfinished is not exported: its names may hold
// another pair's data until the next start.
TEST_F(CrashStatesExport, ABarredPairIsNotExported) {
    store::markUnfinished(dir.file("DATV1.UPM"), "Die Dateiumstellung ist nicht abgeschlossen.");
    fragen.answers = {store::kYes, store::kYes, store::kYes};
    exportieren();
    store::clearUnfinished(dir.path());
    EXPECT_EQ(fragen.texts(),
              std::vector<std::string>{"Die Dateiumstellung ist nicht abgeschlossen."});
    EXPECT_FALSE(std::filesystem::exists(dir.file(maintenance::kZielDaten)));
    EXPECT_FALSE(std::filesystem::exists(dir.file(maintenance::kZielIndex)));
}

// Notes and journals whose checksum holds but which no save or job of this program writes: the
// start sets each aside once, with one notice naming the file and the database, and writes
// nothing; a second start finds nothing to do.
struct CrashStatesNotes : test::MaintenanceFixture {
    const std::vector<std::string> saetze = {libraryRecord("Kamille"), libraryRecord("Salbei"),
                                             libraryRecord("Melisse"), libraryRecord("Thymian"),
                                             libraryRecord("Anis")};
    test::Folder anfang;

    CrashStatesNotes() {
        writePair("DATV1.MED", "DATV1.IND", saetze); // count 6
        anfang = test::readFolder(dir.path());
    }

    // A rollback of a save into the slot that matches the pair as it stands (the save done),
    // with the counts before the save given, and the count after where it is not as it stands.
    std::string rueckgabe(long satz, std::int16_t zahlDaten, std::int16_t zahlIndex,
                          std::optional<std::int16_t> zahlNachher = std::nullopt) const {
        const store::RandomAccessFile d(dir.file("DATV1.MED"), store::SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
        const store::RandomAccessFile i(dir.file("DATV1.IND"), store::INDEX_SATZ_LAENGE,
                                        store::RandomAccessFile::Mode::Read);
        store::SaveRollback r{"DATV1.MED",      "DATV1.IND",      d.snapshot(satz),
                              i.snapshot(satz), d.snapshot(satz), i.snapshot(satz)};
        auto zahl = [](std::int16_t n) {
            const auto u = static_cast<std::uint16_t>(n);
            return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
        };
        r.data.count = zahl(zahlDaten);
        r.index.count = zahl(zahlIndex);
        if (zahlNachher) r.dataAfter.count = r.indexAfter.count = zahl(*zahlNachher);
        return store::encodeSaveRollback(r);
    }

    // The folder as made, with the other files given and the note; a start and a second one,
    // both checked.
    void erwarteBeiseite(const std::string& was, const std::string& note, const std::string& bytes,
                         const test::Folder& dazu = {}) {
        SCOPED_TRACE(was);
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            std::filesystem::remove_all(e.path());
        test::Folder vorher = anfang;
        for (const auto& [name, inhalt] : dazu)
            vorher[name] = inhalt;
        vorher[note] = bytes;
        for (const auto& [name, inhalt] : vorher)
            dir.write(name, inhalt);
        test::DiensteMitCommon start, zweiter;
        app::absturzResteBeheben(dir.path(), start.common);
        const test::Folder nachher = test::readFolder(dir.path());
        app::absturzResteBeheben(dir.path(), zweiter.common);
        test::liftBars(dir.path());
        EXPECT_FALSE(nachher.contains(note)) << "the note was not set aside";
        bool beiseite = false;
        for (const auto& [name, inhalt] : nachher)
            beiseite = beiseite || (name.starts_with(note + ".ALT") && inhalt == bytes);
        EXPECT_TRUE(beiseite) << "no " << note << ".ALT holds the note";
        for (const char* datei : {"DATV1.MED", "DATV1.IND"}) {
            EXPECT_TRUE(nachher.contains(datei) && nachher.at(datei) == vorher.at(datei))
                << datei << " was written or is gone";
        }
        const auto texte = start.services.texts();
        EXPECT_EQ(texte.size(), 1u);
        for (const std::string& text : texte) {
            EXPECT_NE(text.find(note), std::string::npos) << text;
            EXPECT_NE(text.find("DATV1"), std::string::npos) << text;
        }
        for (const std::string& text : zweiter.services.texts())
            ADD_FAILURE() << "the second start says: " << text;
        EXPECT_TRUE(test::readFolder(dir.path()) == nachher) << "the second start wrote";
    }
};

TEST_F(CrashStatesNotes, CraftedRollbacksAndJournalsAreSetAside) {
    using maintenance::journalText;
    const std::string rck = store::kSaveRollbackName, jnl = maintenance::kJournalName;
    erwarteBeiseite("a rollback with the count 3 before a save into slot 2 of 6", rck,
                    rueckgabe(2, 3, 3));
    erwarteBeiseite("a rollback with the count 3000 before the save", rck,
                    rueckgabe(2, 3000, 3000));
    erwarteBeiseite("a rollback whose data and index counts disagree", rck, rueckgabe(6, 6, 5));
    erwarteBeiseite("a rollback whose count after is not the larger of before and the slot", rck,
                    rueckgabe(3, 6, 6, 7));
    {
        // A rollback of a new record 6 while the data file holds one record more.
        const std::string note = rueckgabe(6, 5, 5);
        store::RandomAccessFile d(dir.file("DATV1.MED"), store::SATZ_LAENGE,
                                  store::RandomAccessFile::Mode::ReadWrite);
        d.writeText(7, libraryRecord("Dahinter"));
        erwarteBeiseite("a rollback of a file longer than its save left it", rck, note,
                        {{"DATV1.MED", dir.read("DATV1.MED")}});
    }
    erwarteBeiseite("a journal renaming the pair to the sort's saved names", jnl,
                    journalText({{"DATV1.MED", "DATV1.BAK"}, {"DATV1.IND", "INDV1.BAK"}}, {}));
    erwarteBeiseite("a journal renaming 10 bytes over the data file", jnl,
                    journalText({{"VELORIN_1_1.TMP", "DATV1.MED"}}, {{"VELORIN_1_1.TMP", 10}}),
                    {{"VELORIN_1_1.TMP", "0123456789"}});
    erwarteBeiseite("a journal renaming the data file over its index", jnl,
                    journalText({{"DATV1.MED", "DATV1.IND"}}, {}));
    erwarteBeiseite("a journal of two pairs", jnl,
                    journalText({{"DATV2.MED", "DATV2.BAK"}, {"VELORIN_1_1.TMP", "DATV1.IND"}},
                                {{"VELORIN_1_1.TMP", store::INDEX_SATZ_LAENGE}}),
                    {{"VELORIN_1_1.TMP", std::string(store::INDEX_SATZ_LAENGE, '\0')},
                     {"DATV2.MED", "zweite Datenbank"}});
}

// A fuzz loop of the same: rollbacks that match the pair as it stands but whose counts no save
// could have written, and journals holding a rename no job makes among others drawn at random.
// The first draw that fails ends its loop.
TEST_F(CrashStatesNotes, DrawnNotesWithLyingCountsAndRenamesAreSetAside) {
    std::mt19937_64 zufall(0x5eed'0079'0000'0001ull);
    auto zahl = [&](int bis) { return static_cast<int>(zufall() % static_cast<unsigned>(bis)); };
    for (int n = 0; n < 100 && !HasFailure(); ++n) {
        // The slot of a save and the counts before it; the files hold count 6 after it.
        const long satz = 2 + zahl(5);
        auto vorher = static_cast<std::int16_t>(zahl(3001));
        while (std::max<long>(vorher, satz) == 6)
            vorher = static_cast<std::int16_t>(zahl(3001));
        const auto index = zahl(2) ? vorher : static_cast<std::int16_t>(zahl(3001));
        erwarteBeiseite("rollback " + std::to_string(n) + ": slot " + std::to_string(satz) +
                            ", counts before " + std::to_string(vorher) + " and " +
                            std::to_string(index),
                        store::kSaveRollbackName, rueckgabe(satz, vorher, index));
    }
    const std::vector<std::string> namen = {
        "DATV1.MED", "DATV1.IND", "DATV1.BAK",       "INDV1.BAK",       "DATV1.UPM",   "DATV1.UPI",
        "DATV2.MED", "DATV2.IND", "VELORIN_1_1.TMP", "VELORIN_1_2.TMP", "HOM_STAT.UPD"};
    const std::vector<maintenance::JournalRename> fremd = {{"DATV1.MED", "DATV1.IND"},
                                                           {"DATV1.IND", "DATV2.MED"},
                                                           {"DATV1.MED", "INDV1.BAK"},
                                                           {"DATV1.IND", "HOM_STAT.UPD"},
                                                           {"DATV1.MED", "DATV1.UPI"}};
    for (int n = 0; n < 100 && !HasFailure(); ++n) {
        std::vector<maintenance::JournalRename> umbenennungen;
        for (int k = zahl(4); k > 0; --k)
            umbenennungen.push_back({namen[static_cast<std::size_t>(zahl(11))],
                                     namen[static_cast<std::size_t>(zahl(11))]});
        umbenennungen.insert(umbenennungen.begin() +
                                 zahl(static_cast<int>(umbenennungen.size()) + 1),
                             fremd[static_cast<std::size_t>(zahl(5))]);
        test::Folder dazu;
        std::vector<std::pair<std::string, std::uint64_t>> groessen;
        for (const char* tmp : {"VELORIN_1_1.TMP", "VELORIN_1_2.TMP"}) {
            dazu[tmp] = std::string(static_cast<std::size_t>(zahl(400)), 'x');
            groessen.emplace_back(tmp, dazu[tmp].size());
        }
        std::string text;
        for (const auto& r : umbenennungen)
            text += " " + r.from + ">" + r.to;
        erwarteBeiseite("journal " + std::to_string(n) + ":" + text, maintenance::kJournalName,
                        maintenance::journalText(umbenennungen, groessen), dazu);
    }
}

INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesRecovery,
                         ::testing::Values(Leftover::RollbackOwed,
                                           Leftover::RollbackOwedStillFailing,
                                           Leftover::BookingNote, Leftover::JournalTurnedBack,
                                           Leftover::JournalForwards),
                         leftoverName);

INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesJobs, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesRecords, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesRecipe, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesPatients, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesTables, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesSmallFiles, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesLayout, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesKeywords, kLeftovers, leftoverName);
INSTANTIATE_TEST_SUITE_P(Leftovers, CrashStatesBackup, kLeftovers, leftoverName);

} // namespace
