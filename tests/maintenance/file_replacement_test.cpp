// Replacing whole files: the rename that never replaces, the commit and what is given up
// before it, the recovery of a journal in both directions, the checks that refuse a journal,
// the lock, and the start's removal of temporary files.
#include "maintenance_fixture.hpp"
#include "store/files.hpp"

using namespace velorin;
using maintenance::JournalRename;
using test::TestOps;

namespace {

const std::string kBeiseite =
    "Die Datei VELORIN.JNL einer Dateiumstellung ist beschädigt oder stammt nicht von diesem "
    "Programm. Es wurde nichts umbenannt; die Datei liegt jetzt unter VELORIN.JNL.ALT.";
const std::string kAbgeschlossen = "Eine unterbrochene Dateiumstellung wurde abgeschlossen: "
                                   "DATV1.BAK, DATV1.MED, DATV1.IND, INDV1.BAK";
const std::string kNichtAbgeschlossen =
    "Eine unterbrochene Dateiumstellung konnte nicht abgeschlossen werden: DATV1.BAK, DATV1.MED, "
    "DATV1.IND, INDV1.BAK";

// A pair of one record, and as the sort writes it: the record padded to its full length, its
// key as the index holds it.
const std::string kAlteDaten = test::recordFile(store::SATZ_LAENGE, {"Arnika"});
const std::string kAlterIndex = test::recordFile(store::INDEX_SATZ_LAENGE, {"Arnika"});
const std::string kNeueDaten =
    test::recordFile(store::SATZ_LAENGE, {store::padRight("Arnika", store::SATZ_TEXT_LAENGE)});
const std::string kNeuerIndex = test::recordFile(
    store::INDEX_SATZ_LAENGE, {store::padRight("Arnika", store::INDEX_SCHLUESSEL_LAENGE)});

// A folder as a sort leaves it at its commit: the current pair, the previous work data file
// (no work index), both new files under temporary names, and the journal of the renames.
struct RecoveryTest : test::MaintenanceFixture {
    const std::vector<JournalRename> renames = {{"DATV1.BAK", "VELORIN_7_3.TMP"},
                                                {"DATV1.MED", "DATV1.BAK"},
                                                {"DATV1.IND", "INDV1.BAK"},
                                                {"VELORIN_7_1.TMP", "DATV1.MED"},
                                                {"VELORIN_7_2.TMP", "DATV1.IND"}};
    const std::string journal = maintenance::journalText(
        renames, {{"VELORIN_7_1.TMP", kNeueDaten.size()}, {"VELORIN_7_2.TMP", kNeuerIndex.size()}});
    const std::map<std::string, std::string> before = {
        {"DATV1.MED", kAlteDaten}, {"DATV1.IND", kAlterIndex}, {"DATV1.BAK", "previous"}};
    const std::map<std::string, std::string> after = {{"DATV1.MED", kNeueDaten},
                                                      {"DATV1.IND", kNeuerIndex},
                                                      {"DATV1.BAK", kAlteDaten},
                                                      {"INDV1.BAK", kAlterIndex}};

    RecoveryTest() { reset(); }

    void reset() const {
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        for (const auto& [n, b] : before)
            dir.write(n, b);
        dir.write("VELORIN_7_1.TMP", kNeueDaten);
        dir.write("VELORIN_7_2.TMP", kNeuerIndex);
    }

    // Makes renames first .. last of the journal, or undoes them (last first).
    void apply(int first, int last, bool undo = false) const {
        for (int i = undo ? last : first; undo ? i >= first : i <= last; i += undo ? -1 : 1) {
            const auto& r = renames[static_cast<std::size_t>(i - 1)];
            std::filesystem::rename(dir.file(undo ? r.to : r.from), dir.file(undo ? r.from : r.to));
        }
    }

    void recover() {
        services.messages.clear();
        maintenance::recoverAtStart(dir.path(), common, ops);
    }
};

// A sound journal goes on from its first rename not noted: a cut last note counts as missing,
// a rename made but not noted counts as done, a journal with every rename noted only goes.
// Notes lost to a crash of the system, or kept while their renames were lost, count as the
// folder shows the renames.
TEST_F(RecoveryTest, ASoundJournalIsCarriedOnToItsEnd) {
    struct Fall {
        const char* notes;
        int made;
    };
    const Fall faelle[] = {{"", 0},
                           {"D 1;\n", 1},
                           {"D 1;\nD 2", 1},
                           {"D 1;\nD 2;\nD", 2},
                           {"D 1;\n", 2},
                           {"D 1;\nD 2;\nD 3;\nD 4;\nD 5;\n", 5},
                           {"D 1;\nD 2;\n\nD 3;\n", 3},
                           {"", 3},
                           {"D 1;\n", 4},
                           {"", 5},
                           {"D 1;\nD 2;\nD 3;\n", 1},
                           {"D 1;\nD 2;\nD 3;\nD 4;\nD 5;\n", 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.notes);
        reset();
        apply(1, f.made);
        dir.write("VELORIN.JNL", journal + f.notes);
        recover();
        EXPECT_TRUE(folder() == after) << describe(folder());
        EXPECT_EQ(messages(), std::vector<std::string>{kAbgeschlossen});
    }
}

// A journal with the turn is undone from its last rename, each undo noted; the new files,
// back under their temporary names, go.
TEST_F(RecoveryTest, ATurnedJournalIsUndone) {
    struct Fall {
        const char* notes;
        int made;   // renames made
        int undone; // of them undone, from the last
    };
    const Fall faelle[] = {{"T;\n", 0, 0},
                           {"D 1;\nD 2;\nD 3;\nT;\n", 3, 0},
                           {"D 1;\nD 2;\nD 3;\nT;\n", 4, 0},
                           {"D 1;\nD 2;\nD 3;\nT;\nU 4;\n", 4, 1},
                           {"D 1;\nD 2;\nD 3;\nT;\nU 3;\n", 3, 1},
                           {"D 1;\nD 2;\nD 3;\nT;\nU 3;\nU 2", 3, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.notes);
        reset();
        apply(1, f.made);
        if (f.undone > 0) apply(f.made - f.undone + 1, f.made, true);
        dir.write("VELORIN.JNL", journal + f.notes);
        recover();
        EXPECT_TRUE(folder() == before) << describe(folder());
        EXPECT_EQ(messages(), std::vector<std::string>{kAbgeschlossen});
    }
}

// Where a rename was made by linking the new name and the old name is still there, the
// recovery finishes it: forwards the old name goes, backwards the new one.
TEST_F(RecoveryTest, ARenameCutShortBetweenLinkAndRemovalIsFinished) {
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        reset();
        apply(1, 1);
        std::filesystem::create_hard_link(dir.file("DATV1.MED"), dir.file("DATV1.BAK"));
        dir.write("VELORIN.JNL", journal + (turned ? "D 1;\nT;\n" : "D 1;\n"));
        recover();
        EXPECT_TRUE(folder() == (turned ? before : after)) << describe(folder());
        EXPECT_EQ(messages(), std::vector<std::string>{kAbgeschlossen});
    }
}

// A journal that is not readable whole (empty, cut short, another program's bytes, a byte
// changed), whose notes are no replacement's, or whose folder contradicts it (a source missing,
// a new file missing or of another size) would refuse every replacement for good: it is set
// aside once with one notice, nothing is renamed, and the next start finds nothing. A command
// that replaces files finds it the same way and then does its work.
TEST_F(RecoveryTest, ADamagedJournalIsSetAsideOnceAndTheJobsGoOn) {
    std::vector<std::pair<std::string, std::string>> faelle; // what, journal
    for (std::size_t n = 0; n < journal.size(); ++n)
        faelle.emplace_back("cut at " + std::to_string(n), journal.substr(0, n));
    std::string falsch = journal;
    falsch[falsch.find("DATV1.IND")] = 'X';
    faelle.emplace_back("bad checksum", falsch);
    faelle.emplace_back("another program's file", "Irgendein Text\n");
    std::string zufall;
    for (int i = 0; i < 300; ++i)
        zufall += static_cast<char>((i * 131 + 17) % 256);
    faelle.emplace_back("random bytes", zufall);
    faelle.emplace_back("a missing source (a swap of a pair not there)",
                        maintenance::journalText({{"DATV2.MED", "DATV2.XXX"},
                                                  {"DATV2.UPM", "DATV2.MED"},
                                                  {"DATV2.XXX", "DATV2.UPM"},
                                                  {"DATV2.IND", "DATV2.XXX"},
                                                  {"DATV2.UPI", "DATV2.IND"},
                                                  {"DATV2.XXX", "DATV2.UPI"}},
                                                 {}));
    faelle.emplace_back("a new file of another size",
                        maintenance::journalText(renames, {{"VELORIN_7_1.TMP", kNeueDaten.size()},
                                                           {"VELORIN_7_2.TMP", 9}}));
    faelle.emplace_back("notes out of order", journal + "D 2;\n");
    faelle.emplace_back("a note past the renames",
                        journal + "D 1;\nD 2;\nD 3;\nD 4;\nD 5;\nD 6;\n");
    faelle.emplace_back("an undo without the turn", journal + "D 1;\nU 1;\n");
    faelle.emplace_back("an unknown note", journal + "X 1;\n");
    faelle.emplace_back("a missing new file", journal);
    for (const bool befehl : {false, true}) {
        for (const auto& [was, text] : faelle) {
            SCOPED_TRACE(std::string(befehl ? "a sort, " : "at start, ") + was);
            reset();
            if (befehl)
                writePair("DATV1.MED", "DATV1.IND",
                          {test::libraryRecord("Salbei"), test::libraryRecord("Baldrian")});
            dir.write("VELORIN.JNL", text);
            if (was == "a missing new file") std::filesystem::remove(dir.file("VELORIN_7_2.TMP"));
            auto erwartet = folder();
            erwartet["VELORIN.JNL.ALT"] = text;
            erwartet.erase("VELORIN.JNL");
            // The changed byte hides the rename of the index to the work name: the readable
            // renames then show the index under the name its new file takes, as if the renames
            // had begun, and the temporary files are kept.
            const bool behalten = was == "bad checksum";
            const std::string meldung =
                kBeiseite + (behalten ? "\r\rDamit nichts verloren geht, wurden diese Dateien "
                                        "umbenannt: VELORIN_7_1.TMP in VELORIN_7_1.TMP.ALT, "
                                        "VELORIN_7_2.TMP in VELORIN_7_2.TMP.ALT."
                                      : "");
            services.messages.clear();
            if (befehl) {
                sort.sortieren(store::kDrogen);
                EXPECT_EQ(name("DATV1.MED", 2), "Baldrian");
                EXPECT_EQ(name("DATV1.MED", 3), "Salbei");
                EXPECT_FALSE(std::filesystem::exists(dir.file("VELORIN.JNL")));
                ASSERT_FALSE(messages().empty());
                EXPECT_EQ(messages()[0], meldung);
            } else {
                maintenance::recoverAtStart(dir.path(), common, ops);
                for (const std::string tmp : {"VELORIN_7_1.TMP", "VELORIN_7_2.TMP"}) {
                    if (behalten && erwartet.contains(tmp)) erwartet[tmp + ".ALT"] = erwartet[tmp];
                    erwartet.erase(tmp);
                }
                EXPECT_TRUE(folder() == erwartet) << describe(folder());
                EXPECT_EQ(messages(), std::vector<std::string>{meldung});
            }
            recover();
            EXPECT_TRUE(services.messages.empty());
        }
    }
}

// A journal written whole (its checksum holds) whose renames are not exactly those of one job
// (its pair, its own temporary and work names, in its order) is never carried out: the start
// sets it aside once with a notice naming it and the files it names, renames nothing else, and
// removes the temporary files, which no replacement holds then; the next start finds nothing.
// So does every command that replaces files, which then goes on.
TEST_F(RecoveryTest, AJournalOfNoJobIsSetAsideOnceAndNothingIsRenamed) {
    using maintenance::journalText;
    const std::string keinAuftrag =
        " Umbenennungen, die keine Dateiumstellung dieses Programms so vornimmt. Es wurde nichts "
        "umbenannt; die Datei liegt jetzt unter VELORIN.JNL.ALT.";
    // The sort's renames in the order given; a 6th: the work index on to the conversion's name.
    const auto sortiert = [&](std::vector<int> reihe) {
        std::vector<JournalRename> r;
        for (const int i : reihe)
            r.push_back(i == 6 ? JournalRename{"INDV1.BAK", "DATV1.IN"}
                               : renames[static_cast<std::size_t>(i - 1)]);
        return r;
    };
    const std::vector<std::pair<std::string, std::uint64_t>> groessen = {
        {"VELORIN_7_1.TMP", kNeueDaten.size()}, {"VELORIN_7_2.TMP", kNeuerIndex.size()}};
    const struct {
        const char* fall;
        std::string text;
        const char* dateien; // as the notice names them
    } faelle[] = {
        {"the pair to the sort's work names alone",
         journalText({{"DATV1.MED", "DATV1.BAK"}, {"DATV1.IND", "INDV1.BAK"}}, {}),
         "DATV1.MED, DATV1.BAK, DATV1.IND und INDV1.BAK"},
        {"a new file of 10 bytes over the data file alone",
         journalText({{"DATV1.MED", "VELORIN_7_4.TMP"}, {"VELORIN_7_5.TMP", "DATV1.MED"}},
                     {{"VELORIN_7_5.TMP", 10}}),
         "DATV1.MED"},
        {"the sort's renames in another order", journalText(sortiert({1, 2, 4, 3, 5}), groessen),
         "DATV1.BAK, DATV1.MED, DATV1.IND und INDV1.BAK"},
        {"the sort's renames without the new index",
         journalText(sortiert({1, 2, 3, 4}), {groessen[0]}),
         "DATV1.BAK, DATV1.MED, DATV1.IND und INDV1.BAK"},
        {"a new file without its size", journalText(renames, {groessen[0]}),
         "DATV1.BAK, DATV1.MED, DATV1.IND und INDV1.BAK"},
        {"a size for a new file no rename puts in place",
         journalText(renames, {groessen[0], groessen[1], {"VELORIN_7_5.TMP", 10}}),
         "DATV1.BAK, DATV1.MED, DATV1.IND und INDV1.BAK"},
        {"the sort's renames and one more", journalText(sortiert({1, 2, 3, 4, 5, 6}), groessen),
         "DATV1.BAK, DATV1.MED, DATV1.IND, INDV1.BAK und DATV1.IN"},
        {"two files dropped into one temporary name",
         journalText({{"DATV1.MED", "VELORIN_7_6.TMP"},
                      {"DATV1.IND", "VELORIN_7_6.TMP"},
                      {"VELORIN_7_1.TMP", "DATV1.MED"},
                      {"VELORIN_7_2.TMP", "DATV1.IND"}},
                     groessen),
         "DATV1.MED und DATV1.IND"},
        {"the data file of one pair and the index file of another",
         journalText({{"DATV1.MED", "DATV1.BAK"},
                      {"DATV2.IND", "INDV1.BAK"},
                      {"VELORIN_7_1.TMP", "DATV1.MED"},
                      {"VELORIN_7_2.TMP", "DATV2.IND"}},
                     groessen),
         "DATV1.MED, DATV1.BAK, DATV2.IND und INDV1.BAK"},
        {"a name spelt two ways",
         journalText({{"DATV1.MED", "DATV1.BAK"},
                      {"DATV1.IND", "INDV1.BAK"},
                      {"VELORIN_7_1.TMP", "datv1.med"},
                      {"VELORIN_7_2.TMP", "DATV1.IND"}},
                     groessen),
         "DATV1.MED, DATV1.BAK, DATV1.IND, INDV1.BAK und datv1.med"},
        {"a swap of the data file alone",
         journalText(
             {{"DATV1.MED", "DATV1.XXX"}, {"DATV1.UPM", "DATV1.MED"}, {"DATV1.XXX", "DATV1.UPM"}},
             {}),
         "DATV1.MED, DATV1.XXX und DATV1.UPM"},
        {"the data file over its index", journalText({{"DATV1.MED", "DATV1.IND"}}, {}),
         "DATV1.MED und DATV1.IND"},
        {"a path", journalText({{"DATV1.MED", "../x"}}, {}), "DATV1.MED"},
        {"an unknown file", journalText({{"DATV1.MED", "FOO.BAR"}}, {}), "DATV1.MED"},
        {"no renames", journalText({}, {}), "eine unbekannte Datenbank"},
    };
    for (const bool befehl : {false, true}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(befehl ? "an index rebuild, " : "at start, ") + f.fall);
            reset();
            dir.write("VELORIN_7_5.TMP", "0123456789");
            dir.write("VELORIN.JNL", f.text + "D 1;\n");
            auto erwartet = folder();
            erwartet["VELORIN.JNL.ALT"] = erwartet.at("VELORIN.JNL");
            erwartet.erase("VELORIN.JNL");
            services.messages.clear();
            if (befehl) {
                writePair("DATV1.MED", "DATV1.IND", {test::libraryRecord("Baldrian")});
                erwartet["DATV1.MED"] = bytes("DATV1.MED");
                sort.indexReorganisieren(store::kDrogen);
                EXPECT_EQ(record("DATV1.IND", 2, store::INDEX_SATZ_LAENGE),
                          test::keyOf(test::libraryRecord("Baldrian")));
                erwartet["DATV1.IND"] = bytes("DATV1.IND");
            } else {
                maintenance::recoverAtStart(dir.path(), common, ops);
                for (const char* tmp : {"VELORIN_7_1.TMP", "VELORIN_7_2.TMP", "VELORIN_7_5.TMP"})
                    erwartet.erase(tmp);
            }
            EXPECT_TRUE(folder() == erwartet) << describe(folder());
            ASSERT_FALSE(messages().empty());
            EXPECT_EQ(messages()[0],
                      std::string("Die Datei VELORIN.JNL nennt für ") + f.dateien + keinAuftrag);
            EXPECT_EQ(messages().size(), befehl ? 2u : 1u);
            EXPECT_FALSE(store::unfinishedMessage(dir.file("DATV1.MED")));
            // Set aside, it stays so.
            recover();
            EXPECT_TRUE(services.messages.empty());
        }
    }
}

// A journal that can never be read as one (a folder, a FIFO, a file that may not be read, one
// longer than any journal) would refuse every replacement for good: it is set aside the same
// way, with a notice naming it.
TEST_F(RecoveryTest, AJournalThatCannotBeReadIsSetAside) {
    const test::HangGuard guard;
    const std::string pfad = dir.file("VELORIN.JNL");
    const struct {
        const char* fall;
        std::function<void()> machen;
        const char* warum;
    } faelle[] = {
        {"a folder", [&] { std::filesystem::create_directory(pfad); }, "ist ein Ordner"},
        {"a FIFO", [&] { dir.fifo("VELORIN.JNL"); }, "ist keine gewöhnliche Datei"},
        {"a file that may not be read",
         [&] {
             dir.write("VELORIN.JNL", journal);
             std::filesystem::permissions(pfad, std::filesystem::perms::none);
         },
         "ist vor dem Lesen geschützt"},
        {"a file longer than any journal",
         [&] { dir.write("VELORIN.JNL", journal + std::string(1 << 20, '\n')); },
         "ist größer als jede solche Notiz"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        reset();
        f.machen();
        const auto art = std::filesystem::symlink_status(pfad).type();
        services.messages.clear();
        maintenance::recoverAtStart(dir.path(), common, ops);
        EXPECT_EQ(messages(),
                  std::vector<std::string>{
                      std::string("Die Datei VELORIN.JNL einer Dateiumstellung ") + f.warum +
                      " und kann nicht gelesen werden; welche Datenbank sie betrifft, "
                      "ist nicht zu erkennen. Es wurde nichts umbenannt; die Datei "
                      "liegt jetzt unter VELORIN.JNL.ALT."});
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(pfad)));
        EXPECT_EQ(std::filesystem::symlink_status(pfad + ".ALT").type(), art);
        for (const auto& [name, inhalt] : before)
            EXPECT_EQ(bytes(name), inhalt) << name;
        std::filesystem::permissions(pfad + ".ALT", std::filesystem::perms::owner_all);
    }
}

// A damaged journal set aside while its renames had begun says which database files are
// missing and where their data lie; the temporary files it names, which hold them, are kept
// under names the start does not remove, and nothing else is touched.
TEST_F(RecoveryTest, ADamagedJournalSetAsideSaysWhichFilesAreMissingAndWhereTheirDataLie) {
    apply(1, 3);
    std::string falsch = journal;
    char& pruefziffer = falsch[falsch.rfind("P ") + 2];
    pruefziffer = pruefziffer == '0' ? '1' : '0';
    dir.write("VELORIN.JNL", falsch);
    auto erwartet = folder();
    erwartet["VELORIN.JNL.ALT"] = falsch;
    erwartet.erase("VELORIN.JNL");
    for (const char* tmp : {"VELORIN_7_1.TMP", "VELORIN_7_2.TMP", "VELORIN_7_3.TMP"}) {
        erwartet[std::string(tmp) + ".ALT"] = erwartet.at(tmp);
        erwartet.erase(tmp);
    }
    recover();
    EXPECT_TRUE(folder() == erwartet) << describe(folder());
    EXPECT_EQ(
        messages(),
        std::vector<std::string>{
            "Die Datei VELORIN.JNL einer Dateiumstellung ist beschädigt oder stammt nicht von "
            "diesem Programm. Es wurde nichts umbenannt; die Datei liegt jetzt unter "
            "VELORIN.JNL.ALT.\r\rEs fehlen DATV1.MED, DATV1.IND. Die bisherigen Daten liegen in "
            "DATV1.BAK, INDV1.BAK. Die neuen Daten liegen in VELORIN_7_1.TMP.ALT, "
            "VELORIN_7_2.TMP.ALT. Bis die Dateien wieder unter ihren Namen stehen, fehlt diese "
            "Datenbank.\r\rDamit nichts verloren geht, wurden diese Dateien umbenannt: "
            "VELORIN_7_3.TMP in VELORIN_7_3.TMP.ALT, VELORIN_7_1.TMP in VELORIN_7_1.TMP.ALT, "
            "VELORIN_7_2.TMP in VELORIN_7_2.TMP.ALT."});
    recover();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(folder() == erwartet) << describe(folder());
}

// A note the folder contradicts is not followed: an undo noted while the rename still stands,
// and a journal whose notes the folder shows neither made nor unmade. The journal is set aside,
// its temporary files kept under names of their own, and the notice says which file is missing.
TEST_F(RecoveryTest, ANoteTheFolderContradictsIsNotFollowed) {
    struct Fall {
        const char* notes;
        int made;
    };
    const Fall faelle[] = {{"D 1;\nD 2;\nD 3;\nT;\nU 3;\n", 3},
                           {"D 1;\nD 2;\nD 3;\nT;\nU 3;\nU 2;\n", 3},
                           {"D 1;\nD 2;\nT;\n", 4}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.notes);
        reset();
        apply(1, f.made);
        dir.write("VELORIN.JNL", journal + f.notes);
        std::map<std::string, std::string> erwartet;
        for (const auto& [n, b] : folder()) {
            erwartet[n == "VELORIN.JNL" || maintenance::isTemporaryName(n) ? n + ".ALT" : n] = b;
        }
        recover();
        EXPECT_TRUE(folder() == erwartet) << describe(folder());
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].rfind(kBeiseite + "\r\rEs fehl", 0), 0u) << messages()[0];
        EXPECT_NE(messages()[0].find("DATV1.IND"), std::string::npos);
    }
}

// Notes that ran ahead of the renames (a crash of the system kept them and lost the renames):
// the recovery notes nothing twice, so that when one of its renames fails, the journal it
// leaves is read again and the next start finishes.
TEST_F(RecoveryTest, NotesAheadOfTheRenamesAreNotWrittenTwice) {
    apply(1, 2);
    dir.write("VELORIN.JNL", journal + "D 1;\nD 2;\nD 3;\n");
    TestOps o;
    o.failAt[TestOps::Rename] = 2; // rename 4
    services.messages.clear();
    maintenance::recoverAtStart(dir.path(), common, o);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].starts_with(kNichtAbgeschlossen)) << messages()[0];
    EXPECT_EQ(bytes("VELORIN.JNL"), journal + "D 1;\nD 2;\nD 3;\n");
    recover();
    EXPECT_TRUE(folder() == after) << describe(folder());
    EXPECT_EQ(messages(), std::vector<std::string>{kAbgeschlossen});
}

// A rename that fails (a full disk) keeps the journal with what was done noted, and the notice
// says where the data lies; once the fault has passed, the next start finishes.
TEST_F(RecoveryTest, AFailingRenameKeepsTheJournal) {
    dir.write("VELORIN.JNL", journal);
    TestOps voll;
    voll.failAt[TestOps::Rename] = 3;
    services.messages.clear();
    maintenance::recoverAtStart(dir.path(), common, voll);
    EXPECT_EQ(messages(),
              std::vector<std::string>{
                  kNichtAbgeschlossen +
                  "\r\rDie Daten liegen jetzt unter diesen Namen: DATV1.MED in "
                  "VELORIN_7_1.TMP, DATV1.IND in VELORIN_7_2.TMP, INDV1.BAK in DATV1.IND."});
    EXPECT_EQ(bytes("VELORIN.JNL"), journal + "D 1;\nD 2;\n");
    EXPECT_EQ(bytes("VELORIN_7_3.TMP"), "previous");
    // Until a start finishes, the files take no save.
    for (const char* name : {"DATV1.MED", "DATV1.IND", "DATV1.BAK", "INDV1.BAK"})
        EXPECT_TRUE(store::unfinishedMessage(dir.file(name))) << name;
    recover();
    EXPECT_TRUE(folder() == after) << describe(folder());
    EXPECT_EQ(messages(), std::vector<std::string>{kAbgeschlossen});
    EXPECT_FALSE(store::unfinishedMessage(dir.file("DATV1.MED")));
}

// Without a journal the start removes the temporary files of replacements silently and
// nothing else; beside a damaged journal, which it sets aside, it removes them too; while another
// program holds the lock it removes nothing.
TEST_F(RecoveryTest, TheStartRemovesTemporaryFilesOnlyWithoutAJournal) {
    dir.write("VELORIN_1.TMP", "not of the pattern");
    dir.write("velorin_7_9.tmp", "not of the pattern");
    auto rest = before;
    rest["VELORIN_1.TMP"] = "not of the pattern";
    rest["velorin_7_9.tmp"] = "not of the pattern";

    dir.write("VELORIN.JNL", "damaged");
    {
        const maintenance::ReplacementLock andere(dir.path());
        recover();
        EXPECT_TRUE(std::filesystem::exists(dir.file("VELORIN_7_1.TMP")));
    }
    recover();
    EXPECT_FALSE(std::filesystem::exists(dir.file("VELORIN_7_1.TMP")));
    EXPECT_EQ(bytes("VELORIN.JNL.ALT"), "damaged");
    std::filesystem::remove(dir.file("VELORIN.JNL.ALT"));
    reset();
    dir.write("VELORIN_1.TMP", "not of the pattern");
    dir.write("velorin_7_9.tmp", "not of the pattern");
    {
        const maintenance::ReplacementLock andere(dir.path());
        recover();
        EXPECT_TRUE(std::filesystem::exists(dir.file("VELORIN_7_1.TMP")));
    }
    recover();
    EXPECT_TRUE(folder() == rest) << describe(folder());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(RecoveryTest, ANoticeAtStartOnlyForAJournal) {
    dir.write("VELORIN.JNL", journal);
    {
        // Another program holding the lock: nothing happens, no notice.
        const maintenance::ReplacementLock andere(dir.path());
        recover();
        EXPECT_TRUE(services.messages.empty());
        EXPECT_TRUE(std::filesystem::exists(dir.file("VELORIN.JNL")));
    }
    recover();
    EXPECT_EQ(messages(), std::vector<std::string>{kAbgeschlossen});
    recover();
    EXPECT_TRUE(services.messages.empty());
}

// A journal with every rename made needs no note more: where none can be written, it only goes.
TEST_F(RecoveryTest, AJournalOfRenamesAllMadeGoesWithoutNotes) {
    apply(1, 5);
    dir.write("VELORIN.JNL", journal + "D 1;\nD 2;\nD 3;\nD 4;\n");
    TestOps o;
    o.failAt[TestOps::Append] = 1;
    services.messages.clear();
    maintenance::recoverAtStart(dir.path(), common, o);
    EXPECT_TRUE(folder() == after) << describe(folder());
    EXPECT_EQ(messages(), std::vector<std::string>{kAbgeschlossen});
    EXPECT_FALSE(store::unfinishedMessage(dir.file("DATV1.MED")));
}

// A journal cut in the middle of a note by a crash while a start carried it on: the next start
// writes its notes on lines of their own, and a third one reads them.
TEST_F(RecoveryTest, ANoteCutByACrashIsFollowedOnALineOfItsOwn) {
    struct Fall {
        const char* notes;
        int made;
    };
    const Fall faelle[] = {{"D 1;\nD ", 2}, {"D 1;\nD", 1}, {"D 1;\nD 2", 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.notes);
        reset();
        apply(1, f.made);
        dir.write("VELORIN.JNL", journal + f.notes);
        // Rename 3 fails: the recovery stops after the note of rename 2.
        TestOps voll;
        voll.failAt[TestOps::Rename] = 3 - f.made;
        services.messages.clear();
        maintenance::recoverAtStart(dir.path(), common, voll);
        EXPECT_EQ(bytes("VELORIN.JNL"), journal + f.notes + "\nD 2;\n");
        recover();
        EXPECT_TRUE(folder() == after) << describe(folder());
        EXPECT_EQ(messages(), std::vector<std::string>{kAbgeschlossen});
    }
}

// A journal damaged into another that passes every other check: its checksum alone sets it
// aside, and nothing is renamed.
TEST_F(RecoveryTest, TheChecksumSetsAsideANameChangedIntoAnotherAllowedOne) {
    std::string falsch = journal;
    falsch.replace(falsch.find("R DATV1.IND INDV1.BAK"), 21, "R DATV1.IND INDV2.BAK");
    dir.write("VELORIN.JNL", falsch);
    recover();
    auto erwartet = before;
    erwartet["VELORIN.JNL.ALT"] = falsch;
    EXPECT_TRUE(folder() == erwartet) << describe(folder());
    EXPECT_EQ(messages(), std::vector<std::string>{kBeiseite});
}

// The temporary files the writers of single files (settings, status, window layout) leave in
// a crash go at the start, even beside a journal that is refused; names of another pattern
// stay, and nothing goes while another program holds the lock.
TEST_F(RecoveryTest, TheStartRemovesTheWritersTemporaryFiles) {
    const std::vector<std::string> weg = {".HOM_STAT.UPD.4711.0.tmp", ".FENSTER.POS.12.345.tmp",
                                          ".VELPAT.sqlite.9.2.tmp-journal"};
    const std::vector<std::string> bleiben = {".HOM_STAT.UPD.tmp",
                                              ".HOM_STAT.UPD.12.tmp",
                                              "HOM_STAT.UPD.1.2.tmp",
                                              ".HOM_STAT.UPD.1.2.TMP",
                                              "..1.2.tmp",
                                              ".HOM_STAT.UPD.1.x.tmp"};
    for (const bool mitJournal : {false, true}) {
        SCOPED_TRACE(mitJournal);
        reset();
        if (mitJournal) dir.write("VELORIN.JNL", "damaged");
        for (const auto& n : weg)
            dir.write(n, "x");
        for (const auto& n : bleiben)
            dir.write(n, "x");
        {
            const maintenance::ReplacementLock andere(dir.path());
            recover();
            for (const auto& n : weg)
                EXPECT_TRUE(std::filesystem::exists(dir.file(n))) << n;
        }
        recover();
        for (const auto& n : weg)
            EXPECT_FALSE(std::filesystem::exists(dir.file(n))) << n;
        for (const auto& n : bleiben)
            EXPECT_TRUE(std::filesystem::exists(dir.file(n))) << n;
    }
}

namespace {

// Whether an operation changes a name or a content of the folder.
bool aendert(TestOps::Op op) {
    return op == TestOps::Rename || op == TestOps::Link || op == TestOps::Remove ||
           op == TestOps::Write || op == TestOps::Create;
}

// The flushes the journal protocol needs, in the calls of one run. Before the journal is
// renamed into place: every new file and the journal. From the call ab on, as on the way
// back and in a recovery: the folder after every rename and the journal after every note,
// before anything else changes.
void expectFlushes(const std::vector<TestOps::Aufruf>& p, const std::string& folder,
                   std::size_t ab) {
    const std::string journal = folder + maintenance::kJournalName;
    auto folgt = [&p](std::size_t i, auto passt) {
        for (std::size_t k = i + 1; k < p.size(); ++k) {
            if (passt(p[k])) return true;
            if (aendert(p[k].op)) return false;
        }
        return false;
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        if (!a.ok) continue;
        if (i >= ab && a.op == TestOps::Rename) {
            EXPECT_TRUE(folgt(i, [](const auto& b) { return b.op == TestOps::FlushFolder; }))
                << "no folder flush after renaming " << a.path << " to " << a.to;
        }
        if (i >= ab && a.op == TestOps::Write && a.path == journal) {
            EXPECT_TRUE(folgt(
                i, [&](const auto& b) { return b.op == TestOps::Flush && b.path == journal; }))
                << "no flush after note " << i;
        }
        if (a.op != TestOps::Rename || a.to != journal) continue;
        std::size_t entwurf = 0;
        for (std::size_t k = 0; k < i; ++k) {
            if (p[k].op != TestOps::Create) continue;
            if (p[k].path == a.path) {
                entwurf = k;
                continue;
            }
            EXPECT_TRUE(std::any_of(
                p.begin() + static_cast<long>(k), p.begin() + static_cast<long>(i),
                [&](const auto& b) { return b.op == TestOps::Flush && b.path == p[k].path; }))
                << "new file " << p[k].path << " not flushed before the journal";
        }
        EXPECT_TRUE(
            std::any_of(p.begin() + static_cast<long>(entwurf), p.begin() + static_cast<long>(i),
                        [&](const auto& b) { return b.op == TestOps::Flush && b.path == a.path; }))
            << "the journal not flushed before its rename";
    }
}

std::size_t anzahl(const std::vector<TestOps::Aufruf>& p, TestOps::Op op) {
    return static_cast<std::size_t>(
        std::count_if(p.begin(), p.end(), [op](const auto& a) { return a.op == op; }));
}

} // namespace

// A commit that goes through flushes each new file and the journal before the journal takes
// its name, and the folder once, after its last rename and removal: no more. One that turns
// back flushes the folder and the journal before its turn, and every step back; recoveries in
// both directions, one of them moving a file aside, flush every step.
TEST_F(RecoveryTest, ACommitFlushesOnlyWhatItsGuaranteeNeeds) {
    struct Fall {
        const char* was;
        std::function<void()> lauf;
        int umbenennungen; // at least, to be sure the run got as far
    };
    auto commit = [this](bool imWeg) {
        reset();
        if (imWeg) dir.write("INDV1.BAK", "in the way");
        maintenance::FileReplacement r(dir.path(), ops, "DATV1.MED");
        maintenance::NewFile& daten = r.newFile();
        daten.write("new data");
        maintenance::NewFile& index = r.newFile();
        index.write("new index");
        r.drop("DATV1.BAK");
        r.rename("DATV1.MED", "DATV1.BAK");
        r.rename("DATV1.IND", "INDV1.BAK");
        r.rename(daten.name(), "DATV1.MED");
        r.rename(index.name(), "DATV1.IND");
        try {
            EXPECT_FALSE(r.commit());
        } catch (const store::Error&) {
            EXPECT_TRUE(imWeg);
        }
    };
    const Fall faelle[] = {
        {"commit", [&] { commit(false); }, 6},
        {"commit turned back", [&] { commit(true); }, 5},
        {"recovery forwards",
         [&] {
             reset();
             apply(1, 1);
             dir.write("VELORIN.JNL", journal + "D 1;\n");
             recover();
         },
         4},
        {"recovery backwards, a file moved aside",
         [&] {
             reset();
             apply(1, 3);
             dir.write("VELORIN.JNL", journal + "D 1;\nD 2;\nD 3;\nT;\n");
             dir.write("DATV1.IND", "since");
             recover();
         },
         4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ops.protokollieren = true;
        ops.protokoll.clear();
        f.lauf();
        const auto& p = ops.protokoll;
        EXPECT_GE(std::count_if(p.begin(), p.end(),
                                [](const auto& a) { return a.op == TestOps::Rename && a.ok; }),
                  f.umbenennungen);
        const std::string was = f.was;
        std::size_t ab = 0;
        if (was == "commit") {
            ab = p.size();
            EXPECT_EQ(anzahl(p, TestOps::Flush), 3u);
            ASSERT_EQ(anzahl(p, TestOps::FlushFolder), 1u);
            EXPECT_EQ(p.back().op, TestOps::FlushFolder);
        }
        if (was == "commit turned back") {
            const auto fehlschlag = std::find_if(
                p.begin(), p.end(), [](const auto& a) { return a.op == TestOps::Rename && !a.ok; });
            ASSERT_NE(fehlschlag, p.end());
            ab = static_cast<std::size_t>(fehlschlag - p.begin());
            ASSERT_LT(ab + 1, p.size());
            EXPECT_EQ(p[ab + 1].op, TestOps::FlushFolder) << "the renames made not flushed";
        }
        expectFlushes(p, dir.path(), ab);
    }
}

// A swap turns each file of a pair in a circle, so that after 0, 3 and 6 renames the same
// names stand and the folder cannot show how far the renames got.
struct CircleTest : test::MaintenanceFixture {
    const std::vector<JournalRename> renames = {
        {"DATV1.MED", "DATV1.XXX"}, {"DATV1.UPM", "DATV1.MED"}, {"DATV1.XXX", "DATV1.UPM"},
        {"DATV1.IND", "DATV1.XXX"}, {"DATV1.UPI", "DATV1.IND"}, {"DATV1.XXX", "DATV1.UPI"}};
    const std::string journal = maintenance::journalText(renames, {});
    const std::map<std::string, std::string> before = {{"DATV1.MED", "own data"},
                                                       {"DATV1.IND", "own index"},
                                                       {"DATV1.UPM", "delivered data"},
                                                       {"DATV1.UPI", "delivered index"}};
    const std::map<std::string, std::string> after = {{"DATV1.MED", "delivered data"},
                                                      {"DATV1.IND", "delivered index"},
                                                      {"DATV1.UPM", "own data"},
                                                      {"DATV1.UPI", "own index"}};

    void reset(int made) const {
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        for (const auto& [n, b] : before)
            dir.write(n, b);
        for (int i = 1; i <= made; ++i) {
            const auto& r = renames[static_cast<std::size_t>(i - 1)];
            std::filesystem::rename(dir.file(r.from), dir.file(r.to));
        }
    }
    static std::string notes(int done) {
        std::string text;
        for (int i = 1; i <= done; ++i)
            text += "D " + std::to_string(i) + ";\n";
        return text;
    }
};

// Its commit flushes each rename and its note before the next rename, so that the notes lag
// the folder by one rename at most; the recovery then carries it on from any such state, and
// refuses notes the folder contradicts instead of taking a repeated state for the one it saw.
TEST_F(CircleTest, ItsProgressIsReadFromNotesFlushedOneByOne) {
    reset(0);
    ops.protokollieren = true;
    {
        maintenance::FileReplacement r(dir.path(), ops, "DATV1.MED");
        for (const auto& [von, nach] : renames)
            r.rename(von, nach);
        EXPECT_FALSE(r.commit());
    }
    EXPECT_TRUE(folder() == after) << describe(folder());
    const auto& p = ops.protokoll;
    const auto journalDa = std::find_if(p.begin(), p.end(), [&](const auto& a) {
        return a.op == TestOps::Rename && a.to == dir.file("VELORIN.JNL");
    });
    ASSERT_NE(journalDa, p.end());
    expectFlushes(p, dir.path(), static_cast<std::size_t>(journalDa - p.begin()) + 1);

    const std::string abgeschlossen = "Eine unterbrochene Dateiumstellung wurde abgeschlossen: "
                                      "DATV1.MED, DATV1.XXX, DATV1.UPM, DATV1.IND, DATV1.UPI";
    for (int made = 0; made <= 6; ++made) {
        for (const int noted : {made - 1, made}) {
            if (noted < 0) continue;
            SCOPED_TRACE(std::to_string(made) + " made, " + std::to_string(noted) + " noted");
            reset(made);
            dir.write("VELORIN.JNL", journal + notes(noted));
            services.messages.clear();
            maintenance::recoverAtStart(dir.path(), common, ops);
            EXPECT_TRUE(folder() == after) << describe(folder());
            EXPECT_EQ(messages(), std::vector<std::string>{abgeschlossen});
        }
    }
    // Notes two or more renames away from a folder that stands as after 0, 3 or 6.
    for (const int noted : {1, 4}) {
        SCOPED_TRACE(noted);
        reset(3);
        dir.write("VELORIN.JNL", journal + notes(noted));
        auto erwartet = folder();
        erwartet["VELORIN.JNL.ALT"] = erwartet.at("VELORIN.JNL");
        erwartet.erase("VELORIN.JNL");
        services.messages.clear();
        maintenance::recoverAtStart(dir.path(), common, ops);
        EXPECT_TRUE(folder() == erwartet) << describe(folder());
        EXPECT_EQ(messages(), std::vector<std::string>{kBeiseite});
    }
}

// The first flush of the folder (after the journal and the first rename) fails: the swap is
// turned back before its second rename, and the folder is as before, without a journal.
TEST_F(CircleTest, AFailedFirstFlushOfTheFolderTurnsTheSwapBack) {
    reset(0);
    TestOps o;
    o.failAt[TestOps::FlushFolder] = 1;
    o.protokollieren = true;
    {
        maintenance::FileReplacement r(dir.path(), o, "DATV1.MED");
        for (const auto& [von, nach] : renames)
            r.rename(von, nach);
        EXPECT_THROW(static_cast<void>(r.commit()), store::Error);
    }
    EXPECT_TRUE(folder() == before) << describe(folder());
    for (const auto& a : o.protokoll) {
        EXPECT_FALSE(a.op == TestOps::Rename && a.path == dir.file("DATV1.UPM"))
            << "the second rename was made";
    }
}

// One file replaced by one new one needs no journal: the new file flushed, renamed over the
// old one, the folder flushed, and nothing else. Killed at any operation, the next start
// leaves the old file or the new one under the name and no temporary file; a new file onto a
// name that is free is renamed without replacing.
TEST_F(RecoveryTest, OneFileIsReplacedByOneRenameWithoutAJournal) {
    for (const bool ersetzt : {true, false}) {
        SCOPED_TRACE(ersetzt ? "over the old file" : "onto a free name");
        auto frisch = [&] {
            reset();
            for (const char* name : {"VELORIN_7_1.TMP", "VELORIN_7_2.TMP"})
                std::filesystem::remove(dir.file(name));
            if (!ersetzt) std::filesystem::remove(dir.file("DATV1.IND"));
        };
        auto ersetzen = [&](TestOps& mit) {
            maintenance::FileReplacement r(dir.path(), mit, "DATV1.IND");
            maintenance::NewFile& index = r.newFile();
            index.write("rebuilt index");
            if (ersetzt) r.drop("DATV1.IND");
            r.rename(index.name(), "DATV1.IND");
            EXPECT_FALSE(r.commit());
        };
        frisch();
        const auto vorher = folder();
        TestOps zaehler;
        zaehler.realFlush = false;
        zaehler.protokollieren = true;
        ersetzen(zaehler);
        const auto nachher = folder();
        ASSERT_EQ(nachher.at("DATV1.IND"), "rebuilt index");
        std::vector<TestOps::Op> ops;
        for (const auto& a : zaehler.protokoll)
            ops.push_back(a.op);
        EXPECT_EQ(ops, (std::vector<TestOps::Op>{
                           TestOps::Create, TestOps::Write, TestOps::Flush, TestOps::Close,
                           ersetzt ? TestOps::Replace : TestOps::Rename, TestOps::FlushFolder}));
        for (const auto& [k, when] : test::killPoints(ops)) {
            frisch();
            EXPECT_TRUE(test::inChild([&, k = k, when = when] {
                TestOps toedlich;
                toedlich.realFlush = false;
                toedlich.killAt = k;
                toedlich.killWhen = when;
                ersetzen(toedlich);
            }));
            recover();
            EXPECT_TRUE(folder() == vorher || folder() == nachher)
                << test::point(false, k, when) << describe(folder());
            EXPECT_TRUE(services.messages.empty());
        }
    }
}

// A journal that cannot be finished stands in the folder: a one-file replacement does not go
// past it with its one rename, and the old file stays as it is.
TEST_F(RecoveryTest, OneFileIsNotReplacedPastAJournalLeftInPlace) {
    reset();
    dir.write("VELORIN.JNL", "Irgendein Text\n");
    const std::string alt = folder().at("DATV1.IND");
    TestOps ops;
    ops.realFlush = false;
    maintenance::FileReplacement r(dir.path(), ops, "DATV1.IND");
    maintenance::NewFile& index = r.newFile();
    index.write("rebuilt index");
    r.drop("DATV1.IND");
    r.rename(index.name(), "DATV1.IND");
    std::optional<store::Error> hinweis;
    try {
        hinweis = r.commit();
    } catch (const std::exception&) {
        // Refused with an error: what matters is what stays on disk.
    }
    EXPECT_EQ(folder().at("DATV1.IND"), alt);
    EXPECT_EQ(folder().at("VELORIN.JNL"), "Irgendein Text\n");
}

// A rename never replaces: onto a name that is taken it renames nothing and says so, with the
// system's rename and with link and removal alike.
TEST(NoReplaceRename, ATakenNameIsNotReplaced) {
    for (const bool linkOnly : {false, true}) {
        SCOPED_TRACE(linkOnly);
        test::TempDir dir;
        dir.write("A.MED", "a");
        dir.write("B.MED", "b");
        maintenance::PosixFileOperations ops(linkOnly);
        try {
            ops.rename(dir.file("A.MED"), dir.file("B.MED"));
            ADD_FAILURE() << "renamed onto a taken name";
        } catch (const maintenance::NameTaken& e) {
            EXPECT_EQ(e.description(),
                      "Die Datei B.MED ist bereits vorhanden und wird nicht ersetzt");
        }
        EXPECT_EQ(dir.read("A.MED"), "a");
        EXPECT_EQ(dir.read("B.MED"), "b");
        ops.rename(dir.file("A.MED"), dir.file("C.MED"));
        EXPECT_FALSE(std::filesystem::exists(dir.file("A.MED")));
        EXPECT_EQ(dir.read("C.MED"), "a");
    }
}

struct ReplacementTest : test::MaintenanceFixture {};

// Given up before its commit, a replacement leaves nothing behind; committed, it drops what
// it drops and leaves neither journal nor temporary files.
TEST_F(ReplacementTest, GivenUpOrCommitted) {
    dir.write("DATV1.MED", "old");
    dir.write("DATV1.IND", "old index");
    dir.write("DATV1.BAK", "previous");
    const auto vorher = folder();
    {
        maintenance::FileReplacement r(dir.path(), ops, "DATV1.MED");
        r.newFile().write("new");
        r.drop("DATV1.BAK");
    }
    EXPECT_TRUE(folder() == vorher) << describe(folder());
    {
        maintenance::FileReplacement r(dir.path(), ops, "DATV1.MED");
        maintenance::NewFile& daten = r.newFile();
        daten.write("new");
        maintenance::NewFile& index = r.newFile();
        index.write("new index");
        r.drop("DATV1.BAK");
        r.rename("DATV1.MED", "DATV1.BAK");
        r.rename("DATV1.IND", "INDV1.BAK");
        r.rename(daten.name(), "DATV1.MED");
        r.rename(index.name(), "DATV1.IND");
        EXPECT_FALSE(r.commit());
    }
    EXPECT_TRUE(folder() == (std::map<std::string, std::string>{{"DATV1.MED", "new"},
                                                                {"DATV1.IND", "new index"},
                                                                {"DATV1.BAK", "old"},
                                                                {"INDV1.BAK", "old index"}}))
        << describe(folder());
}

// A failing rename turns the replacement back; a name taken says which.
TEST_F(ReplacementTest, AFailingRenameTurnsBack) {
    dir.write("DATV1.MED", "old");
    dir.write("DATV1.IND", "old index");
    dir.write("INDV1.BAK", "in the way");
    const auto vorher = folder();
    maintenance::FileReplacement r(dir.path(), ops, "DATV1.MED");
    maintenance::NewFile& daten = r.newFile();
    daten.write("new");
    maintenance::NewFile& index = r.newFile();
    index.write("new index");
    r.rename("DATV1.MED", "DATV1.BAK");
    r.rename("DATV1.IND", "INDV1.BAK");
    r.rename(daten.name(), "DATV1.MED");
    r.rename(index.name(), "DATV1.IND");
    try {
        EXPECT_FALSE(r.commit());
        ADD_FAILURE() << "committed onto a taken name";
    } catch (const maintenance::NameTaken& e) {
        EXPECT_EQ(e.description(),
                  "Die Datei INDV1.BAK ist bereits vorhanden und wird nicht ersetzt");
    }
    EXPECT_TRUE(folder() == vorher) << describe(folder());
}

// Turned back in full, with neither the last undo noted nor the journal removed: the new files
// stay beside the journal, and the next start only tidies up.
TEST_F(ReplacementTest, ATurnBackWhoseJournalStaysLeavesWhatTheNextStartNeeds) {
    dir.write("DATV1.MED", "old");
    dir.write("DATV1.IND", "old index");
    dir.write("INDV1.BAK", "in the way");
    const auto vorher = folder();
    TestOps o;
    o.failAt[TestOps::Write] = 6; // the new files, the journal, "D 1", "T", "U 1"
    o.failAt[TestOps::Remove] = 1;
    {
        maintenance::FileReplacement r(dir.path(), o, "DATV1.MED");
        maintenance::NewFile& daten = r.newFile();
        daten.write("new data");
        maintenance::NewFile& index = r.newFile();
        index.write("new index");
        r.rename("DATV1.MED", "DATV1.BAK");
        r.rename("DATV1.IND", "INDV1.BAK");
        r.rename(daten.name(), "DATV1.MED");
        r.rename(index.name(), "DATV1.IND");
        EXPECT_THROW(static_cast<void>(r.commit()), maintenance::NameTaken);
    }
    ASSERT_TRUE(folder().contains("VELORIN.JNL"));
    services.messages.clear();
    maintenance::recoverAtStart(dir.path(), common, ops);
    EXPECT_TRUE(folder() == vorher) << describe(folder());
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "Eine unterbrochene Dateiumstellung wurde "
                              "abgeschlossen: DATV1.MED, DATV1.BAK, DATV1.IND, INDV1.BAK"});
}

// Only a journal the next start carries out is written: renames that are no job's (the pair to
// the sort's work names without a new pair, a new file that is never renamed into place) are
// refused before anything is renamed, naming the database, and leave no file behind.
TEST_F(ReplacementTest, RenamesOfNoJobAreRefusedBeforeTheJournal) {
    dir.write("DATV1.MED", "old");
    dir.write("DATV1.IND", "old index");
    const auto vorher = folder();
    for (const bool neueDatei : {false, true}) {
        SCOPED_TRACE(neueDatei ? "a new file not put in place" : "the pair to the work names");
        maintenance::FileReplacement r(dir.path(), ops, "DATV1.MED");
        if (neueDatei) r.newFile().write("new");
        r.rename("DATV1.MED", "DATV1.BAK");
        r.rename("DATV1.IND", "INDV1.BAK");
        try {
            static_cast<void>(r.commit());
            ADD_FAILURE() << "committed";
        } catch (const store::Error& e) {
            EXPECT_NE(e.description().find("(" + dir.file("DATV1.MED") + ")"), std::string::npos)
                << e.description();
        }
        EXPECT_TRUE(folder() == vorher) << describe(folder());
    }
}

TEST(ReplacementLock, OneHolderAtATime) {
    test::TempDir dir;
    test::DiensteMitCommon dienste;
    {
        const maintenance::ReplacementLock erster(dir.path());
        EXPECT_TRUE(erster.held());
        EXPECT_FALSE(maintenance::ReplacementLock(dir.path()).held());
        EXPECT_THROW(
            maintenance::beginReplacement(dir.path(), dienste.common, maintenance::systemDateien()),
            store::Error);
    }
    EXPECT_TRUE(
        maintenance::beginReplacement(dir.path(), dienste.common, maintenance::systemDateien()));
    EXPECT_TRUE(dienste.services.messages.empty());
}

} // namespace
