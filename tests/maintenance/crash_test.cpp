// A sort killed (SIGKILL) at any file operation, while it turns back, or while a later start
// carries its journal on: after the next start the pair is the old one or the sorted one,
// byte for byte, with the previous work pair kept unless the old pair took its names; the
// sorted one wherever the sort's journal stood. And a second program object does not touch the
// files while a sort holds the lock.
#include "app/program.hpp"
#include "maintenance_fixture.hpp"

using namespace velorin;
using test::killPoints;
using test::libraryRecord;
using test::point;
using test::TestOps;

namespace {

const std::string kAbgeschlossen = "Eine unterbrochene Dateiumstellung wurde abgeschlossen: "
                                   "DATV1.BAK, INDV1.BAK, DATV1.MED, DATV1.IND";

struct CrashTest : test::MaintenanceFixture {
    std::map<std::string, std::string> before, after;

    CrashTest() {
        frisch();
        before = folder();
        sortieren(ops);
        after = folder();
    }

    void frisch() const {
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        // A live key whose name is blank: its other key fields make it live.
        writePair("DATV1.MED", "DATV1.IND",
                  {libraryRecord("Zebra"), libraryRecord("*OLD"), libraryRecord("apfel"),
                   libraryRecord("", "Wegwarte")});
        writePair("DATV1.BAK", "INDV1.BAK", {libraryRecord("Vorher")});
    }

    void restore(const std::map<std::string, std::string>& files) const {
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        for (const auto& [n, b] : files)
            dir.write(n, b);
    }

    void sortieren(maintenance::FileOperations& mit) {
        maintenance::DatabaseSort(common, db, lines, label, mit).sortieren(store::kDrogen);
    }

    static TestOps counted(bool linkOnly) {
        TestOps o(linkOnly);
        o.free = -1;
        o.realFlush = false;
        return o;
    }

    // The next start: the pair must be the old or the sorted one (only the sorted one, where
    // sortiert says so), and a journal left behind gives one notice.
    void expectOldOrNewAfterTheNextStart(const std::string& was,
                                         std::optional<bool> sortiert = std::nullopt) {
        SCOPED_TRACE(was);
        const bool journal = std::filesystem::exists(dir.file("VELORIN.JNL"));
        test::DiensteMitCommon start;
        TestOps ohneFlush = counted(false);
        maintenance::recoverAtStart(dir.path(), start.common, ohneFlush);
        const auto now = folder();
        EXPECT_TRUE(sortiert ? now == (*sortiert ? after : before) : now == before || now == after)
            << describe(now);
        std::vector<std::string> texts;
        for (const auto& m : start.services.messages)
            texts.push_back(m.text);
        EXPECT_EQ(texts,
                  journal ? std::vector<std::string>{kAbgeschlossen} : std::vector<std::string>{});
    }
};

// Killed before its journal stands, the sort leaves the old pair; from then on the sorted one.
TEST_F(CrashTest, KilledAtAnyOperationTheSortEndsOldOrOnceItsJournalStandsNew) {
    for (const bool linkOnly : {false, true}) {
        frisch();
        TestOps zaehler = counted(linkOnly);
        std::vector<TestOps::Op> ops;
        zaehler.before = [&ops](TestOps::Op op) { ops.push_back(op); };
        sortieren(zaehler);
        ASSERT_TRUE(folder() == after);
        ASSERT_EQ(name("DATV1.MED", 3), ""); // the blank-named record, by its key WEGWARTE
        // The journal is the first name that comes: by a rename, or without renameat2 by the
        // link that the rename makes first.
        const auto journal =
            std::find(ops.begin(), ops.end(), linkOnly ? TestOps::Link : TestOps::Rename);
        ASSERT_NE(journal, ops.end());
        const int steht = static_cast<int>(journal - ops.begin()) + 1;
        for (const auto& [k, when] : killPoints(ops)) {
            frisch();
            EXPECT_TRUE(test::inChild([&, k = k, when = when] {
                TestOps toedlich = counted(linkOnly);
                toedlich.killAt = k;
                toedlich.killWhen = when;
                sortieren(toedlich);
            })) << point(linkOnly, k, when);
            expectOldOrNewAfterTheNextStart(point(linkOnly, k, when),
                                            k > steht || (k == steht && when == TestOps::After));
        }
    }
}

// A rename fails and the sort turns back; killed at any operation from there on.
TEST_F(CrashTest, KilledWhileTurningBack) {
    for (const bool linkOnly : {false, true}) {
        // Rename 1 puts the journal in place; renames 2 to 7 are the sort's.
        for (int fehlt = 2; fehlt <= 7; ++fehlt) {
            frisch();
            TestOps zaehler = counted(linkOnly);
            zaehler.failAt[TestOps::Rename] = fehlt;
            std::vector<TestOps::Op> ops;
            int fehlerBei = 0, umbenannt = 0;
            zaehler.before = [&](TestOps::Op op) {
                ops.push_back(op);
                if (op == TestOps::Rename && ++umbenannt == fehlt)
                    fehlerBei = static_cast<int>(ops.size());
            };
            sortieren(zaehler);
            ASSERT_TRUE(folder() == before) << describe(folder());
            for (const auto& [k, when] : killPoints(ops, fehlerBei + 1)) {
                frisch();
                EXPECT_TRUE(test::inChild([&, k = k, when = when] {
                    TestOps toedlich = counted(linkOnly);
                    toedlich.failAt[TestOps::Rename] = fehlt;
                    toedlich.killAt = k;
                    toedlich.killWhen = when;
                    sortieren(toedlich);
                }));
                expectOldOrNewAfterTheNextStart("rename " + std::to_string(fehlt) + " failing, " +
                                                point(linkOnly, k, when));
            }
        }
    }
}

// A start that carries a journal on is killed at any operation; the start after it finishes.
TEST_F(CrashTest, KilledWhileCarryingAJournalOn) {
    for (const bool linkOnly : {false, true}) {
        // The sort killed after the journal and after each of its first five renames, and
        // once after the first undo of a sort turned back at its fourth rename.
        struct Abbruch {
            int failRename;
            int killAfterRename;
        };
        std::vector<Abbruch> abbrueche;
        for (int r = 1; r <= 6; ++r)
            abbrueche.push_back({0, r});
        abbrueche.push_back({5, 6});
        for (const Abbruch& a : abbrueche) {
            frisch();
            test::inChild([&] {
                TestOps toedlich = counted(linkOnly);
                toedlich.failAt[TestOps::Rename] = a.failRename;
                int umbenannt = 0;
                toedlich.before = [&](TestOps::Op op) {
                    if (op == TestOps::Rename && ++umbenannt == a.killAfterRename + 1)
                        ::raise(SIGKILL);
                };
                sortieren(toedlich);
            });
            ASSERT_TRUE(std::filesystem::exists(dir.file("VELORIN.JNL")));
            const auto abgebrochen = folder();
            // The operations the recovery takes.
            TestOps zaehler = counted(linkOnly);
            std::vector<TestOps::Op> ops;
            zaehler.before = [&ops](TestOps::Op op) { ops.push_back(op); };
            test::DiensteMitCommon still;
            maintenance::recoverAtStart(dir.path(), still.common, zaehler);
            for (const auto& [k, when] : killPoints(ops)) {
                restore(abgebrochen);
                EXPECT_TRUE(test::inChild([&, k = k, when = when] {
                    TestOps toedlich = counted(linkOnly);
                    toedlich.killAt = k;
                    toedlich.killWhen = when;
                    maintenance::recoverAtStart(dir.path(), still.common, toedlich);
                }));
                expectOldOrNewAfterTheNextStart("sort killed after rename " +
                                                std::to_string(a.killAfterRename) +
                                                ", its recovery " + point(linkOnly, k, when));
            }
        }
    }
}

// While a sort holds the lock, a second program object neither recovers, nor removes, nor
// sorts or rebuilds anything.
TEST_F(CrashTest, ASecondProgramObjectTouchesNothingWhileASortHoldsTheLock) {
    frisch();
    test::RecordingServices zweiteDienste;
    app::Program zweites{zweiteDienste, zweiteDienste, zweiteDienste, dir.path()};
    zweites.db.TCM_OPTION = 0;
    zweites.db.DATEINAMEN_SETZEN();
    test::RecordingLabel zweiteZeile;
    maintenance::DatabaseSort zweiterSort(zweites.common, zweites.db, zweites.workLines,
                                          zweiteZeile, maintenance::systemDateien());
    TestOps erste = counted(false);
    int umbenannt = 0;
    bool geprueft = false;
    erste.before = [&](TestOps::Op op) {
        // Inside the commit: the journal and the temporary files stand.
        if (op != TestOps::Rename || ++umbenannt != 3) return;
        const auto mitten = folder();
        maintenance::recoverAtStart(zweites.db.DATENPFAD, zweites.common,
                                    maintenance::systemDateien());
        zweiterSort.sortieren(store::kDrogen);
        zweiterSort.indexReorganisieren(store::kDrogen);
        EXPECT_TRUE(folder() == mitten) << describe(folder());
        geprueft = true;
    };
    sortieren(erste);
    EXPECT_TRUE(geprueft);
    EXPECT_TRUE(folder() == after) << describe(folder());
    // The second program's commands each reported the lock.
    ASSERT_EQ(zweiteDienste.messages.size(), 2u);
    for (const auto& m : zweiteDienste.messages)
        EXPECT_TRUE(m.text.starts_with("Fehler 75 - ")) << m.text;
}

} // namespace
