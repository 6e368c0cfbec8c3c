// Faults of the table files: files that cannot be opened are refused with one message and
// left as they were, failed writes leave the file as it was and keep the edits, a missing
// file is created with its schema; texts round-trip through the file's UTF-8.
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"
#include "table_fixture.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace velorin::store;
using velorin::test::TableFixture;
using Sharing = TableBinding::Sharing;
namespace fs = std::filesystem;

namespace {

struct TableFaultTest : TableFixture {
    // A patient file with two cards, closed.
    void twoCards() {
        // ASSERT_TRUE inside a void helper returns only from twoCards, so the calling case goes on
        // and fails later on its own checks.
        ASSERT_TRUE(open());
        cards({"Abel", "Bauer"});
        // Closing releases the fixture's exclusive binding, so a case can alter the file with
        // plain SQL or hold it with another binding.
        kartei.close();
        validations.clear();
    }

    // Builds the message text the binding shows, e.g. fehler(70, "x") gives "Fehler 70 - x"; since
    // "Fehler " is 7 characters, substr(7) of it starts at the number, which stoi reads up to the
    // space.
    std::string fehler(int number, const std::string& text) const {
        return "Fehler " + std::to_string(number) + " - " + text;
    }
};

// Runs SQL on a file outside any binding.
void sql(const std::string& path, const std::string& statements) {
    // OPEN_CREATE lets a case build a file from nothing; the connection closes at the end of the
    // call, so its changes are on disk before the binding opens the file.
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(statements);
}

} // namespace

TEST_F(TableFaultTest, AFileThatCannotBeOpenedIsRefusedWithOneMessageAndLeftAsItWas) {
    const std::string p = path();
    const std::string beschaedigt = fehler(321, "Datei beschädigt: " + p);
    const std::string ungueltig = fehler(321, "Ungültiges Dateiformat: " + p);
    const std::string benutzt =
        fehler(75, "Datei wird von einem anderen Programm benutzt (" + p + ")");
    // Each case makes the file in its own way; a held case first opens it exclusively through a
    // second binding, so the tested open meets a file in use whichever sharing it asks for.
    const struct {
        const char* what;
        std::function<void()> make;
        bool held; // another binding holds the file exclusively
        Sharing sharing;
        std::string message;
    } cases[] = {
        {"a renamed Access file",
         [&] { dir.write(kPatientenDatei, std::string("\0\1\0\0Standard Jet DB\0", 20)); }, false,
         Sharing::Exclusive, beschaedigt},
        {"no table KARTEI", [&] { sql(p, "CREATE TABLE PATIENT (name TEXT)"); }, false,
         Sharing::Exclusive, ungueltig},
        {"a column missing",
         [&] {
             // Starting from a valid two-card file, the damage is then done outside any binding.
             twoCards();
             sql(p, "ALTER TABLE KARTEI DROP COLUMN textkart");
         },
         false, Sharing::Exclusive, ungueltig},
        {"a newer format",
         [&] {
             twoCards();
             sql(p, "PRAGMA user_version = 2");
         },
         false, Sharing::Exclusive, ungueltig},
        {"read-only",
         [&] {
             twoCards();
             fs::permissions(p, fs::perms::owner_read | fs::perms::group_read);
         },
         false, Sharing::Exclusive, fehler(70, "Zugriff verweigert (" + p + ")")},
        {"held, opened exclusively", [&] { twoCards(); }, true, Sharing::Exclusive, benutzt},
        {"held, opened shared", [&] { twoCards(); }, true, Sharing::Shared, benutzt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the file first makes every case build from nothing, independent of the case
        // before.
        fs::remove(p);
        c.make();
        log = {};
        // The bytes before the open are compared after the holder closes, proving the refused open
        // changed nothing.
        const std::string before = dir.read(kPatientenDatei);
        TableBinding halter(common, log);
        if (c.held) {
            ASSERT_TRUE(halter.open(p, kKartei, Sharing::Exclusive));
        }
        services.messages.clear();
        std::vector<int> codes;
        // The code arrives by reference; recording it lets the test check that the code passed
        // matches the number in the message.
        kartei.onError = [&](int& code, int&) {
            codes.push_back(code);
            code = 0; // as the windows' handlers do: the message still shows, once
        };

        EXPECT_FALSE(kartei.open(p, kKartei, c.sharing));
        EXPECT_EQ(services.texts(), std::vector<std::string>{c.message});
        // The single code must equal the message's number, e.g. 321 for "Fehler 321 - ...".
        EXPECT_EQ(codes, std::vector<int>{std::stoi(c.message.substr(7))});
        // The log must show a refusal and no creation: a file that exists but cannot be opened is
        // never replaced by a new one.
        EXPECT_TRUE(log.refused.contains(p));
        EXPECT_FALSE(log.created.contains(p));

        // Closed: every operation does nothing, and a walk ends at once.
        EXPECT_FALSE(kartei.isOpen());
        // eof is true while closed, so a walk such as the fixture's column() stops before its
        // first row.
        EXPECT_TRUE(kartei.eof());
        EXPECT_FALSE(kartei.moveFirst());
        EXPECT_FALSE(kartei.findFirst(karteiSpalten::name, "Abel"));
        kartei.setValue(karteiSpalten::name, "Neu");
        // setValue on a closed binding keeps nothing, so value reads back empty.
        EXPECT_EQ(kartei.value(karteiSpalten::name), "");
        EXPECT_FALSE(kartei.update());
        EXPECT_EQ(kartei.recordCount(), 0);
        // None of the calls on the closed binding adds a message: only the open's one remains.
        EXPECT_EQ(services.messages.size(), 1u);

        halter.close();
        EXPECT_EQ(dir.read(kPatientenDatei), before);
        // Owner read and write are given back after every case, undoing the read-only case before
        // the next one rebuilds the file.
        fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
        // The handler captures codes, which ends with this iteration, so it is removed before the
        // next case.
        kartei.onError = nullptr;
    }
}

TEST_F(TableFaultTest, AMissingFileIsCreatedWithItsSchemaAndAnOldAccessFileIsLeftAlone) {
    // A file of the old name stands beside the new one; opening must create the new file and leave
    // this one byte for byte.
    dir.write("VELPAT.MDB", "Standard Jet DB");
    ASSERT_TRUE(open());
    EXPECT_TRUE(log.created.contains(path()));
    EXPECT_TRUE(kartei.eof());
    kartei.close();
    EXPECT_EQ(dir.read("VELPAT.MDB"), "Standard Jet DB");
    // Nothing else is left in the folder: no temporary file, no journal.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    // directory_iterator gives no order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"VELPAT.MDB", "VELPAT.sqlite"}));

    SQLite::Database db(path(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("PRAGMA user_version").getInt(), kTabellenFormat);
    std::vector<std::string> columns;
    SQLite::Statement info(db, "SELECT name, type, pk FROM pragma_table_info('KARTEI')");
    while (info.executeStep()) {
        columns.push_back(info.getColumn(0).getString());
        // columns.size() is the 1-based position after the push: the first column is INTEGER and
        // the primary key (pk 1), every other TEXT with pk 0.
        EXPECT_EQ(info.getColumn(1).getString(), columns.size() == 1 ? "INTEGER" : "TEXT");
        EXPECT_EQ(info.getColumn(2).getInt(), columns.size() == 1 ? 1 : 0);
    }
    EXPECT_EQ(columns, (std::vector<std::string>{"id",       "name",    "vorname",  "strasse",
                                                 "wohnort",  "kasse",   "gebdat",   "telefonp",
                                                 "telefond", "bearzt",  "medikam",  "cave1",
                                                 "cave2",    "diag1",   "diag2",    "schulden",
                                                 "zusatz1",  "zusatz2", "textrech", "textkart"}));
    // Exactly one index on KARTEI, and its only column is name.
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM pragma_index_list('KARTEI')").getInt(), 1);
    EXPECT_EQ(db.execAndGet("SELECT name FROM pragma_index_info((SELECT name FROM "
                            "pragma_index_list('KARTEI')))")
                  .getString(),
              "name");
}

TEST_F(TableFaultTest, FailedWritesLeaveTheFileAsItWasAndKeepTheEdits) {
    twoCards();
    const std::string before = dir.read(kPatientenDatei);
    // The file's size in 4096-byte units, e.g. 12288 bytes gives 3; with this limit the file
    // cannot grow, so the 100000-character note cannot be stored.
    const long pages = static_cast<long>(before.size() / 4096);
    const std::string bad = fehler(57, "Fehler beim Lesen oder Schreiben (" + path() + ")");
    const struct {
        const char* what;
        int column;
        std::string text;
        bool atEnd;
        std::string message;
    } cases[] = {
        {"name too long", karteiSpalten::name, std::string(26, 'x'), false, bad},
        {"new name too long", karteiSpalten::name, std::string(26, 'x'), true, bad},
        {"sex too long", karteiSpalten::zusatz1, "MW", false, bad},
        {"disk full", karteiSpalten::textkart, std::string(100000, 'n'), false,
         fehler(61, "Datenträger voll (" + path() + ")")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(open());
        kartei.setPageLimit(pages);
        // With atEnd the edits go to the last card instead of the first.
        if (c.atEnd) kartei.moveLast();
        kartei.setValue(karteiSpalten::vorname, "Anna");
        kartei.setValue(c.column, c.text);
        // Messages, repositions and the bookmark are taken after the edits, so only what moveNext
        // does is checked.
        services.messages.clear();
        repositions.clear();
        const auto where = kartei.bookmark();

        // Moving must store the pending edits first; the store fails, so the move is refused.
        EXPECT_FALSE(kartei.moveNext());
        EXPECT_EQ(services.texts(), std::vector<std::string>{c.message});
        // No Reposition fires, and the bookmark shows the record was not left.
        EXPECT_TRUE(repositions.empty());
        EXPECT_EQ(kartei.bookmark(), where);
        EXPECT_EQ(kartei.value(c.column), c.text);
        EXPECT_EQ(kartei.value(karteiSpalten::vorname), "Anna");
        // The edits stay pending and marked changed, so a second store tries again: updateRecord
        // fails and brings the second message.
        EXPECT_TRUE(kartei.changed(karteiSpalten::vorname));
        EXPECT_FALSE(kartei.updateRecord());
        EXPECT_EQ(services.messages.size(), 2u);

        kartei.close();
        // The refused edits never reach the file, not even when it is closed.
        EXPECT_EQ(dir.read(kPatientenDatei), before);
    }
    // The widths count characters, not the bytes of the file's UTF-8.
    ASSERT_TRUE(open());
    // 25 copies of a byte above 127 are 25 characters but more bytes in the file's UTF-8; they
    // pass the width that 26 characters exceed.
    kartei.setValue(karteiSpalten::name, std::string(25, '\xe4'));
    EXPECT_TRUE(kartei.moveNext());
    EXPECT_EQ(services.messages.size(), 2u);
}

// A link standing at the file's rollback journal, which SQLite never opens through a link, is
// named in the message, not the table file, whether it leads to a file or nowhere: at the
// opening, or at the first change stored. The link and what it leads to stay as they were.
TEST_F(TableFaultTest, ALinkAtTheRollbackJournalIsNamed) {
    // SQLite's rollback journal for a file is its path with "-journal" added.
    const std::string journal = path() + "-journal";
    const std::string verknuepfung = fehler(75, "Verknüpfung an Stelle einer Datei: " + journal);
    for (const bool fuehrtZuDatei : {true, false}) {
        SCOPED_TRACE(fuehrtZuDatei ? "a link to a file" : "a dangling link");
        fs::remove(path());
        twoCards();
        const std::string before = dir.read(kPatientenDatei);
        const std::string ziel = dir.file("anderswo");
        // The target is removed first, so in the dangling case nothing stands where the link
        // leads.
        fs::remove(ziel);
        if (fuehrtZuDatei) dir.write("anderswo", "fremd");
        fs::remove(journal);
        fs::create_symlink(ziel, journal);
        services.messages.clear();
        // Whether the open or the first store brings the message, exactly one message is expected.
        if (open()) {
            kartei.setValue(karteiSpalten::vorname, "Anna");
            EXPECT_FALSE(kartei.updateRecord());
        }
        EXPECT_EQ(services.texts(), std::vector<std::string>{verknuepfung});
        kartei.close();
        EXPECT_EQ(dir.read(kPatientenDatei), before);
        EXPECT_TRUE(fs::is_symlink(journal));
        EXPECT_EQ(fs::read_symlink(journal), ziel);
        EXPECT_EQ(fs::exists(ziel), fuehrtZuDatei);
        if (fuehrtZuDatei) {
            EXPECT_EQ(dir.read("anderswo"), "fremd");
        }
        // The link goes, so the next case and the later tests find a plain folder.
        fs::remove(journal);
    }
}

TEST_F(TableFaultTest, EveryByteAndLineBreakRoundTripsThroughTheFilesUtf8) {
    std::string alle;
    // All 256 byte values, NUL included, then CR LF line breaks.
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    alle += "\r\nZeile 2\r\n";
    // The binding's values are bytes of the Windows code page, so the name is converted into them;
    // the file itself must hold the UTF-8 form, searched for below.
    const std::string name = utf8ToCp1252("Müller-Lüdenscheidt ß");
    ASSERT_TRUE(open());
    kartei.setValue(karteiSpalten::name, name);
    kartei.setValue(karteiSpalten::textkart, alle);
    ASSERT_TRUE(kartei.update());
    kartei.close();
    // The file holds UTF-8.
    EXPECT_NE(dir.read(kPatientenDatei).find("Müller-Lüdenscheidt ß"), std::string::npos);

    ASSERT_TRUE(open());
    // Reading back after a reopen gives the code-page bytes again, each of the 256 unchanged.
    EXPECT_EQ(kartei.field(karteiSpalten::name), name);
    EXPECT_EQ(kartei.field(karteiSpalten::textkart), alle);
    // A search with the whole text, NUL bytes and line breaks included, finds the stored card.
    EXPECT_TRUE(kartei.findFirst(karteiSpalten::textkart, alle));
    EXPECT_TRUE(services.messages.empty());
}
