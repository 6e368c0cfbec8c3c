// The table binding on a patient table: moves and the end, bookmarks, finds, the bound values
// and what a move writes, Validate and its answers, groups of writes, the values of the
// indexed column and the count of a column's changes.
#include "store/table_binding.hpp"
#include "store/text.hpp"
#include "table_fixture.hpp"

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <cstdint>
#include <utility>

using namespace velorin::store;
using velorin::test::TableFixture;
using ValidateAnswer = TableBinding::ValidateAnswer;
using Sharing = TableBinding::Sharing;

namespace {

using Names = std::vector<std::optional<std::string>>;

struct TableBindingTest : TableFixture {
    std::string at() const { return kartei.eof() ? "<end>" : kartei.value(karteiSpalten::name); }
};

// The file change counter of the SQLite header: one more for every committed write.
unsigned changeCounter(const std::string& bytes) {
    unsigned n = 0;
    for (int i = 24; i < 28; ++i)
        n = n << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return n;
}

} // namespace

TEST_F(TableBindingTest, MovesReachTheEndAfterTheLastRowAndStayOnTheFirst) {
    ASSERT_TRUE(open());
    // An empty table is always at the end.
    EXPECT_TRUE(kartei.eof());
    EXPECT_EQ(kartei.recordCount(), 0);
    for (auto move : {&TableBinding::moveFirst, &TableBinding::moveLast, &TableBinding::moveNext,
                      &TableBinding::movePrevious}) {
        EXPECT_TRUE((kartei.*move)());
        EXPECT_TRUE(kartei.eof());
    }
    EXPECT_EQ(kartei.recordCount(), 0);

    cards({"Abel", "Bauer", "Claus"});
    EXPECT_EQ(kartei.recordCount(), 3);
    const struct {
        bool (TableBinding::*move)();
        int action;
        const char* at;
    } steps[] = {
        {&TableBinding::moveFirst, TableBinding::kMoveFirst, "Abel"},
        {&TableBinding::movePrevious, TableBinding::kMovePrevious, "Abel"},
        {&TableBinding::moveNext, TableBinding::kMoveNext, "Bauer"},
        {&TableBinding::moveNext, TableBinding::kMoveNext, "Claus"},
        {&TableBinding::moveNext, TableBinding::kMoveNext, "<end>"},
        {&TableBinding::moveNext, TableBinding::kMoveNext, "<end>"},
        {&TableBinding::movePrevious, TableBinding::kMovePrevious, "Claus"},
        {&TableBinding::moveLast, TableBinding::kMoveLast, "Claus"},
        {&TableBinding::moveFirst, TableBinding::kMoveFirst, "Abel"},
    };
    for (const auto& step : steps) {
        validations.clear();
        repositions.clear();
        EXPECT_TRUE((kartei.*step.move)());
        EXPECT_EQ(at(), step.at);
        EXPECT_EQ(validations, std::vector<int>{step.action}) << step.at;
        EXPECT_EQ(repositions.size(), 1u) << step.at;
    }
    EXPECT_EQ(kartei.recordCount(), 3); // no move from the end inserted anything
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(TableBindingTest, BookmarksReturnToTheirRowButNotToADeletedOne) {
    ASSERT_TRUE(open());
    cards({"Abel", "Bauer", "Claus"});
    kartei.moveFirst();
    kartei.moveNext();
    const auto bauer = kartei.bookmark();
    ASSERT_TRUE(bauer);
    kartei.moveLast();
    validations.clear();
    EXPECT_TRUE(kartei.setBookmark(*bauer));
    EXPECT_EQ(at(), "Bauer");
    EXPECT_EQ(validations, std::vector<int>{TableBinding::kBookmark});

    EXPECT_TRUE(kartei.deleteRecord());
    kartei.moveLast();
    EXPECT_FALSE(kartei.setBookmark(*bauer));
    EXPECT_EQ(at(), "Claus");
    kartei.moveNext();
    EXPECT_FALSE(kartei.bookmark()); // the end has none
    // A new row never takes a deleted row's bookmark.
    cards({"Dora"});
    EXPECT_FALSE(kartei.setBookmark(*bauer));
}

TEST_F(TableBindingTest, FindsCompareTheStoredTextExactlyAndNullNeverMatches) {
    ASSERT_TRUE(open());
    cards({"Meier", "O'Brien", "meier", "Meier ", nullptr, "leer", "Meier", "MEIER"});
    // A stored text cleared in its box is "", not NULL.
    ASSERT_TRUE(kartei.findFirst(karteiSpalten::name, "leer"));
    kartei.setValue(karteiSpalten::name, "");
    const struct {
        bool (TableBinding::*find)(int, std::string_view);
        const char* text;
        int row; // 1-based in table order, 0: no match
    } cases[] = {
        {&TableBinding::findFirst, "O'Brien", 2}, {&TableBinding::findFirst, "o'brien", 0},
        {&TableBinding::findFirst, "Meier", 1},   {&TableBinding::findLast, "Meier", 7},
        {&TableBinding::findFirst, "meier", 3},   {&TableBinding::findFirst, "Meier ", 4},
        {&TableBinding::findFirst, "", 6},        {&TableBinding::findLast, "MEIER", 8},
        {&TableBinding::findFirst, "Mei", 0},
    };
    std::vector<TableBinding::Bookmark> rows;
    for (kartei.moveFirst(); !kartei.eof(); kartei.moveNext())
        rows.push_back(*kartei.bookmark());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        kartei.setBookmark(rows[4]); // the NULL name
        validations.clear();
        EXPECT_EQ((kartei.*c.find)(karteiSpalten::name, c.text), c.row != 0);
        EXPECT_EQ(kartei.bookmark(), rows[c.row ? c.row - 1 : 4]);
        EXPECT_EQ(validations, std::vector<int>{TableBinding::kFind});
    }
    // The next match after the current row; none after the last one.
    kartei.findFirst(karteiSpalten::name, "Meier");
    EXPECT_TRUE(kartei.findNext(karteiSpalten::name, "Meier"));
    EXPECT_EQ(kartei.bookmark(), rows[6]);
    EXPECT_FALSE(kartei.findNext(karteiSpalten::name, "Meier"));
    EXPECT_EQ(kartei.bookmark(), rows[6]);
}

TEST_F(TableBindingTest, UntypedColumnsStayNullAndShowEmpty) {
    ASSERT_TRUE(open());
    cards({"Abel"});
    kartei.moveFirst();
    EXPECT_EQ(kartei.field(karteiSpalten::name), "Abel");
    EXPECT_EQ(kartei.field(karteiSpalten::vorname), std::nullopt);
    EXPECT_EQ(kartei.value(karteiSpalten::vorname), "");

    // Typing "" into a NULL column changes nothing; clearing a stored text stores "".
    kartei.setValue(karteiSpalten::vorname, "");
    kartei.setValue(karteiSpalten::strasse, "Hauptstr. 1");
    EXPECT_FALSE(kartei.changed(karteiSpalten::vorname));
    kartei.moveNext();
    kartei.moveFirst();
    EXPECT_EQ(kartei.field(karteiSpalten::vorname), std::nullopt);
    EXPECT_EQ(kartei.field(karteiSpalten::strasse), "Hauptstr. 1");
    kartei.setValue(karteiSpalten::strasse, "");
    EXPECT_TRUE(kartei.changed(karteiSpalten::strasse));
    kartei.moveLast();
    EXPECT_EQ(kartei.field(karteiSpalten::strasse), "");
    EXPECT_EQ(kartei.field(karteiSpalten::kasse), std::nullopt);
}

// Two shared bindings on one file: a move writes only the columns changed in its own boxes,
// so another binding's write to the same row stays.
TEST_F(TableBindingTest, AMoveWritesOnlyTheChangedValues) {
    ASSERT_TRUE(open(Sharing::Shared));
    cards({"Abel", "Bauer"});
    TableBinding andere(common, log);
    ASSERT_TRUE(andere.open(path(), kKartei, Sharing::Shared));

    kartei.moveFirst();
    kartei.setValue(karteiSpalten::vorname, "Anna");
    andere.setValue(karteiSpalten::kasse, "AOK");
    EXPECT_TRUE(andere.moveNext());
    EXPECT_TRUE(kartei.moveNext());
    andere.close();

    kartei.moveFirst();
    EXPECT_EQ(kartei.field(karteiSpalten::name), "Abel");
    EXPECT_EQ(kartei.field(karteiSpalten::vorname), "Anna");
    EXPECT_EQ(kartei.field(karteiSpalten::kasse), "AOK");
    EXPECT_TRUE(services.messages.empty());
}

// A value the program sets is written by the next move; one typed back to the stored text
// is no change, and the move writes nothing.
TEST_F(TableBindingTest, AValueSetByTheProgramIsWrittenAndOneTypedBackIsNot) {
    ASSERT_TRUE(open());
    cards({"Abel", "Bauer"});
    kartei.close();
    const std::string before = dir.read(kPatientenDatei);

    ASSERT_TRUE(open());
    kartei.setValue(karteiSpalten::name, "Abele");
    EXPECT_TRUE(kartei.changed(karteiSpalten::name));
    EXPECT_EQ(kartei.value(karteiSpalten::name), "Abele");
    kartei.setValue(karteiSpalten::name, "Abel");
    EXPECT_FALSE(kartei.changed(karteiSpalten::name));
    kartei.moveNext();
    kartei.moveFirst();
    kartei.close();
    EXPECT_EQ(dir.read(kPatientenDatei), before);

    ASSERT_TRUE(open());
    kartei.setValue(karteiSpalten::zusatz2, "12.03.25"); // no box shows it
    kartei.moveNext();
    EXPECT_EQ(column(karteiSpalten::zusatz2), (Names{"12.03.25", std::nullopt}));
}

TEST_F(TableBindingTest, ValidateCancelLeavesPositionAndEdits) {
    ASSERT_TRUE(open());
    cards({"Abel", "Bauer"});
    kartei.moveFirst();
    kartei.setValue(karteiSpalten::vorname, "Anna");
    repositions.clear();
    kartei.onValidate = [](int) { return ValidateAnswer::Cancel; };
    EXPECT_FALSE(kartei.moveNext());
    EXPECT_FALSE(kartei.findFirst(karteiSpalten::name, "Bauer"));
    EXPECT_FALSE(kartei.deleteRecord());
    EXPECT_FALSE(kartei.update());
    EXPECT_EQ(at(), "Abel");
    EXPECT_EQ(kartei.value(karteiSpalten::vorname), "Anna");
    EXPECT_TRUE(repositions.empty());
    EXPECT_EQ(kartei.field(karteiSpalten::vorname), std::nullopt);
    // UpdateRecord stores without asking.
    EXPECT_TRUE(kartei.updateRecord());
    EXPECT_EQ(kartei.field(karteiSpalten::vorname), "Anna");
}

// An empty new card: leaving the end with a blank name is cancelled and
// the last row is shown; the values typed there are dropped.
TEST_F(TableBindingTest, CancelToLastDropsTheTypedValuesAndStandsOnTheLastRow) {
    ASSERT_TRUE(open());
    cards({"Abel", "Bauer"});
    kartei.onValidate = [this](int action) {
        validations.push_back(action);
        return kartei.eof() && trimBlanks(kartei.value(karteiSpalten::name)).empty() &&
                       kartei.recordCount() > 0
                   ? ValidateAnswer::CancelToLast
                   : ValidateAnswer::GoOn;
    };
    ASSERT_TRUE(kartei.eof());
    kartei.setValue(karteiSpalten::name, "   ");
    kartei.setValue(karteiSpalten::vorname, "Anna");
    validations.clear();
    repositions.clear();
    EXPECT_FALSE(kartei.movePrevious());
    EXPECT_EQ(validations, std::vector<int>{TableBinding::kMovePrevious});
    EXPECT_EQ(repositions, std::vector<std::string>{"Bauer"});
    EXPECT_EQ(kartei.value(karteiSpalten::vorname), "");
    EXPECT_EQ(kartei.recordCount(), 2);

    // With an empty table the move is not cancelled.
    ASSERT_TRUE(kartei.open(dir.file("LEER.sqlite"), kKartei, Sharing::Exclusive));
    kartei.setValue(karteiSpalten::vorname, "Anna");
    EXPECT_TRUE(kartei.moveFirst());
    EXPECT_EQ(kartei.recordCount(), 1);
}

// Discard: the values typed at the position are dropped, and the action goes on without
// writing them; a read run's storePending then has nothing left to store.
TEST_F(TableBindingTest, DiscardDropsTheTypedValuesAndGoesOn) {
    ASSERT_TRUE(open());
    cards({"Abel", "Bauer"});
    kartei.onValidate = [this](int action) {
        validations.push_back(action);
        return ValidateAnswer::Discard;
    };
    kartei.moveFirst();
    kartei.setValue(karteiSpalten::vorname, "Anna");
    validations.clear();
    EXPECT_TRUE(kartei.storePending(TableBinding::kRead));
    EXPECT_EQ(validations, std::vector<int>{TableBinding::kRead});
    EXPECT_EQ(kartei.value(karteiSpalten::vorname), "");
    EXPECT_EQ(at(), "Abel");
    kartei.setValue(karteiSpalten::vorname, "Anna");
    EXPECT_TRUE(kartei.moveNext());
    EXPECT_EQ(at(), "Bauer");
    EXPECT_EQ(column(karteiSpalten::vorname), (Names{std::nullopt, std::nullopt}));
}

// Rows by their bookmark, apart from the position: read, listed after a bookmark and written,
// the position and the values typed there staying as they are; a row that is gone is none.
TEST_F(TableBindingTest, RowsByTheirBookmarkApartFromThePosition) {
    ASSERT_TRUE(open());
    EXPECT_EQ(kartei.lastBookmark(), 0);
    cards({"Abel", "Bauer", "Claus"});
    kartei.moveFirst();
    const TableBinding::Bookmark abel = *kartei.bookmark();
    kartei.moveNext();
    const TableBinding::Bookmark bauer = *kartei.bookmark();
    kartei.moveLast();
    const TableBinding::Bookmark claus = *kartei.bookmark();
    EXPECT_EQ(kartei.lastBookmark(), claus);
    EXPECT_EQ(kartei.rowsAfter(abel), (std::vector<TableBinding::Bookmark>{bauer, claus}));
    EXPECT_EQ(kartei.rowsAfter(claus), std::vector<TableBinding::Bookmark>{});

    kartei.moveFirst(); // on Abel, with a typed first name
    kartei.setValue(karteiSpalten::vorname, "Anna");
    validations.clear();
    repositions.clear();
    const std::optional<Names> b = kartei.row(bauer);
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)[karteiSpalten::name], "Bauer");
    EXPECT_EQ((*b)[karteiSpalten::schulden], std::nullopt);

    const std::pair<int, std::string> werte[] = {{karteiSpalten::schulden, "25.00"},
                                                 {karteiSpalten::textrech, "\xC4\r\n"}};
    EXPECT_TRUE(kartei.updateRow(bauer, werte));
    EXPECT_EQ(at(), "Abel");
    EXPECT_EQ(kartei.value(karteiSpalten::vorname), "Anna");
    EXPECT_TRUE(validations.empty());
    EXPECT_TRUE(repositions.empty());
    EXPECT_EQ((*kartei.row(bauer))[karteiSpalten::textrech], "\xC4\r\n");

    // On the current row: the columns written show as stored, the other typed values stay.
    kartei.setValue(karteiSpalten::schulden, "1");
    EXPECT_TRUE(kartei.updateRow(abel, werte));
    EXPECT_EQ(kartei.field(karteiSpalten::schulden), "25.00");
    EXPECT_FALSE(kartei.changed(karteiSpalten::schulden));
    EXPECT_TRUE(kartei.changed(karteiSpalten::vorname));

    // Gone: nothing to read or write, and no row changes.
    kartei.discard();
    kartei.moveLast();
    ASSERT_TRUE(kartei.deleteRecord());
    EXPECT_FALSE(kartei.row(claus));
    EXPECT_FALSE(kartei.updateRow(claus, werte));
    EXPECT_EQ(kartei.rowsAfter(abel), std::vector<TableBinding::Bookmark>{bauer});
    EXPECT_EQ(column(karteiSpalten::schulden), (Names{"25.00", "25.00"}));
    EXPECT_EQ(column(karteiSpalten::vorname), (Names{std::nullopt, std::nullopt}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(TableBindingTest, AMoveInsideAHandlerRunsWithoutValidate) {
    ASSERT_TRUE(open());
    cards({"Abel", "Bauer", "Claus"});
    kartei.moveFirst();
    // The patient list's marking: a find from Reposition that brings the first namesake back.
    kartei.onReposition = [this] {
        repositions.push_back(kartei.value(karteiSpalten::name));
        if (kartei.value(karteiSpalten::name) == "Claus")
            kartei.findFirst(karteiSpalten::name, "Abel");
    };
    validations.clear();
    repositions.clear();
    kartei.moveLast();
    EXPECT_EQ(at(), "Abel");
    EXPECT_EQ(validations, std::vector<int>{TableBinding::kMoveLast});
    EXPECT_EQ(repositions, (std::vector<std::string>{"Claus", "Abel"}));
}

TEST_F(TableBindingTest, TheEndIsTheAddState) {
    ASSERT_TRUE(open());
    // AddNew and Update with nothing typed insert one all-NULL row ("&Neuer Patient").
    validations.clear();
    EXPECT_TRUE(kartei.addNew());
    EXPECT_TRUE(kartei.update());
    EXPECT_EQ(validations, (std::vector<int>{TableBinding::kAddNew, TableBinding::kUpdate}));
    EXPECT_EQ(kartei.recordCount(), 1);
    EXPECT_TRUE(kartei.eof());
    kartei.moveFirst();
    for (int i = 0; i < static_cast<int>(kKartei.columns.size()); ++i)
        EXPECT_EQ(kartei.field(i), std::nullopt) << i;

    // Update at the end stays there; the row before the end is the new one.
    cards({"Bauer"});
    kartei.addNew();
    kartei.setValue(karteiSpalten::name, "Claus");
    EXPECT_TRUE(kartei.updateRecord());
    EXPECT_TRUE(kartei.eof());
    EXPECT_EQ(kartei.value(karteiSpalten::name), "");
    EXPECT_TRUE(kartei.movePrevious());
    EXPECT_EQ(at(), "Claus");

    // A move from the end inserts a row only when something was typed.
    kartei.addNew();
    kartei.moveFirst();
    EXPECT_EQ(kartei.recordCount(), 3);
    kartei.addNew();
    kartei.setValue(karteiSpalten::name, "Dora");
    kartei.moveFirst();
    EXPECT_EQ(column(karteiSpalten::name), (Names{std::nullopt, "Bauer", "Claus", "Dora"}));
}

TEST_F(TableBindingTest, AfterADeleteTheMovesGoFromTheDeletedRowsPlace) {
    const struct {
        const char* deleted;
        bool (TableBinding::*move)();
        const char* then;
    } cases[] = {
        {"Bauer", &TableBinding::movePrevious, "Abel"},
        {"Bauer", &TableBinding::moveNext, "Claus"},
        {"Claus", &TableBinding::moveNext, "<end>"},
        {"Claus", &TableBinding::movePrevious, "Bauer"},
        {"Abel", &TableBinding::movePrevious, "Bauer"},
    };
    int table = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.deleted) + " then " + c.then);
        ASSERT_TRUE(kartei.open(dir.file(std::to_string(++table) + ".sqlite"), kKartei,
                                Sharing::Exclusive));
        cards({"Abel", "Bauer", "Claus"});
        ASSERT_TRUE(kartei.findFirst(karteiSpalten::name, c.deleted));
        validations.clear();
        repositions.clear();
        ASSERT_TRUE(kartei.deleteRecord());
        EXPECT_EQ(validations, std::vector<int>{TableBinding::kDelete});
        EXPECT_EQ(repositions.size(), 1u);
        EXPECT_FALSE(kartei.edit());
        EXPECT_FALSE(kartei.deleteRecord());
        EXPECT_TRUE((kartei.*c.move)());
        EXPECT_EQ(at(), c.then);
    }
    EXPECT_TRUE(services.messages.empty());
}

// Shared, so that every transaction counts in the file's header.
TEST_F(TableBindingTest, AGroupOfWritesIsOneTransaction) {
    auto counterAfter = [&](auto command) {
        open(Sharing::Shared);
        command();
        kartei.close();
        return changeCounter(dir.read(kPatientenDatei));
    };
    const unsigned start = counterAfter([] {});
    const unsigned single = counterAfter([&] { cards({"Abel", "Bauer", "Claus"}); });
    EXPECT_EQ(single, start + 3);
    const unsigned grouped = counterAfter([&] {
        EXPECT_TRUE(kartei.writeGroup([&] {
            cards({"Dora", "Emil"});
            kartei.moveFirst();
            kartei.setValue(karteiSpalten::vorname, "Anna");
            kartei.moveNext();
        }));
    });
    EXPECT_EQ(grouped, single + 1);
    open();
    EXPECT_EQ(column(karteiSpalten::name), (Names{"Abel", "Bauer", "Claus", "Dora", "Emil"}));
    kartei.moveFirst();
    EXPECT_EQ(kartei.field(karteiSpalten::vorname), "Anna");
}

// A failing write in a group rolls back the writes before it: the file, the position and the
// edits are as they were when the command began, and the rest of the command does nothing.
TEST_F(TableBindingTest, AFailedWriteRollsBackItsWholeGroup) {
    ASSERT_TRUE(open());
    cards({"Abel", "Bauer"});
    kartei.moveFirst();
    kartei.setValue(karteiSpalten::vorname, "Anna");
    int errors = 0;
    kartei.onError = [&](int& code, int&) {
        ++errors;
        EXPECT_EQ(code, 57);
        code = 0;
    };
    repositions.clear();
    bool lastStep = false;
    EXPECT_FALSE(kartei.writeGroup([&] {
        EXPECT_TRUE(kartei.moveNext()); // writes "Anna"
        kartei.addNew();
        kartei.setValue(karteiSpalten::name, std::string(26, 'x'));
        EXPECT_FALSE(kartei.update()); // the name is too long
        EXPECT_FALSE(kartei.moveFirst());
        lastStep = true;
    }));
    EXPECT_TRUE(lastStep);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(at(), "Abel");
    EXPECT_EQ(kartei.value(karteiSpalten::vorname), "Anna");
    EXPECT_TRUE(kartei.changed(karteiSpalten::vorname));
    EXPECT_EQ(repositions.back(), "Abel");
    kartei.onError = nullptr;
    // The binding works on after the group.
    EXPECT_TRUE(kartei.moveNext());
    EXPECT_EQ(column(karteiSpalten::vorname), (Names{"Anna", std::nullopt}));
}

// A read apart from the position: the binding's row, its typed values and its handlers stay
// untouched, only the columns asked for are read, a write of the binding in the middle does
// not end the read, readEnd and closing do. storePending stores what a move stores, and refuses on
// Cancel; showFirst refuses while values are typed.
TEST_F(TableBindingTest, ReadingApartFromThePosition) {
    ASSERT_TRUE(open());
    cards({"Abel", nullptr, "Claus", "Dora"});
    kartei.moveFirst();
    kartei.moveNext();
    kartei.setValue(karteiSpalten::vorname, "Berta");
    repositions.clear();
    validations.clear();
    const int spalten[] = {karteiSpalten::name};
    std::vector<std::string> gelesen;
    for (kartei.readFirst(spalten); !kartei.readEof(); kartei.readNext()) {
        gelesen.push_back(kartei.readField(karteiSpalten::name).value_or("<null>"));
        EXPECT_EQ(kartei.readField(karteiSpalten::vorname), std::nullopt);
        // A write of another row while the read stands in the table.
        if (gelesen.size() == 2) {
            kartei.moveLast();
            kartei.setValue(karteiSpalten::vorname, "D");
            kartei.update();
            kartei.moveFirst();
            kartei.moveNext();
            kartei.setValue(karteiSpalten::vorname, "Bea");
        }
    }
    EXPECT_EQ(kartei.recordCount(), 4);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(gelesen, (std::vector<std::string>{"Abel", "<null>", "Claus", "Dora"}));
    EXPECT_EQ(kartei.value(karteiSpalten::vorname), "Bea");
    EXPECT_FALSE(kartei.showFirst());
    EXPECT_EQ(kartei.value(karteiSpalten::vorname), "Bea");

    validations.clear();
    kartei.onValidate = [this](int action) {
        validations.push_back(action);
        return ValidateAnswer::Cancel;
    };
    EXPECT_FALSE(kartei.storePending());
    EXPECT_EQ(kartei.field(karteiSpalten::vorname), "Berta");
    kartei.onValidate = [this](int action) {
        validations.push_back(action);
        return ValidateAnswer::GoOn;
    };
    EXPECT_TRUE(kartei.storePending());
    EXPECT_EQ(validations, (std::vector<int>{TableBinding::kMoveFirst, TableBinding::kMoveFirst}));
    EXPECT_EQ(kartei.field(karteiSpalten::vorname), "Bea");
    EXPECT_TRUE(kartei.showFirst());
    EXPECT_EQ(at(), "Abel");

    EXPECT_TRUE(kartei.readFirst(spalten));
    kartei.readEnd();
    EXPECT_TRUE(kartei.readEof());
    EXPECT_TRUE(kartei.readFirst(spalten));
    kartei.close();
    EXPECT_TRUE(kartei.readEof());
    EXPECT_FALSE(kartei.readNext());
    EXPECT_EQ(kartei.readField(karteiSpalten::name), std::nullopt);
}

// The values of the indexed column (the name): every one that is neither NULL nor empty, blanks
// and umlauts kept, with its row, in the order of their UTF-8 bytes and then of their rows; the
// query reads the index alone (the plan of its text, as the binding builds it).
TEST_F(TableBindingTest, IndexValuesComeFromTheIndexInItsOrder) {
    ASSERT_TRUE(open());
    EXPECT_TRUE(kartei.indexValues().values.empty());
    cards({"Meier", nullptr, "", " ", "M\xfcller", "MEIER", "Muller", "Meier", "\xc4pfel"});
    std::vector<TableBinding::Bookmark> rows;
    for (kartei.moveFirst(); !kartei.eof(); kartei.moveNext())
        rows.push_back(*kartei.bookmark());
    ASSERT_EQ(rows.size(), 9u);
    std::vector<std::pair<TableBinding::Bookmark, std::string>> read;
    TableBinding::IndexValues values = kartei.indexValues();
    ASSERT_EQ(values.bookmarks.size(), values.values.size());
    for (std::size_t i = 0; i < values.values.size(); ++i)
        read.emplace_back(values.bookmarks[i], std::move(values.values[i]));
    EXPECT_EQ(read, (std::vector<std::pair<TableBinding::Bookmark, std::string>>{
                        {rows[3], " "},
                        {rows[5], "MEIER"},
                        {rows[0], "Meier"},
                        {rows[7], "Meier"},
                        {rows[6], "Muller"},
                        {rows[4], "M\xfcller"},
                        {rows[8], "\xc4pfel"},
                    }));

    kartei.close();
    EXPECT_TRUE(kartei.indexValues().values.empty());
    SQLite::Database db(path(), SQLite::OPEN_READONLY);
    SQLite::Statement plan(
        db, "EXPLAIN QUERY PLAN SELECT id, \"name\" FROM \"KARTEI\" WHERE \"name\" > '' ORDER BY "
            "\"name\", id");
    std::string steps;
    while (plan.executeStep())
        steps += plan.getColumn(3).getString() + ";";
    EXPECT_EQ(steps, "SEARCH KARTEI USING COVERING INDEX KARTEI_name (name>?);");
}

// A name another program stored as a BLOB passes the index's filter as a text does, after every
// text; an empty one is no name, as an empty text is not, and gives no empty entry.
TEST_F(TableBindingTest, IndexValuesSkipAnEmptyBlob) {
    ASSERT_TRUE(open());
    cards({"Meier"});
    kartei.close();
    {
        SQLite::Database db(path(), SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO KARTEI (name) VALUES (X''), (X'4D756C6C6572')");
    }
    ASSERT_TRUE(open());
    EXPECT_EQ(kartei.indexValues().values, (std::vector<std::string>{"Meier", "Muller"}));
}

// The count of a column's changes moves with every write that may change its values, and only
// then: a write of another column leaves it.
TEST_F(TableBindingTest, ColumnChangesCountWhatMayChangeAColumn) {
    const int name = karteiSpalten::name;
    const int vorname = karteiSpalten::vorname;
    ASSERT_TRUE(open());
    cards({"Abel", "Bauer"});
    kartei.moveFirst();
    std::uint64_t before = kartei.columnChanges(name);
    const auto changes = [&] {
        const std::uint64_t now = kartei.columnChanges(name);
        return std::exchange(before, now) != now;
    };
    kartei.setValue(vorname, "Anna");
    kartei.moveNext();
    EXPECT_FALSE(changes()) << "another column written";
    EXPECT_TRUE(kartei.writeGroup([&] {
        kartei.setValue(vorname, "Berta");
        kartei.moveFirst();
    }));
    EXPECT_FALSE(changes()) << "another column written in a group";
    kartei.setValue(name, "Adam");
    kartei.moveNext();
    EXPECT_TRUE(changes()) << "the column written";
    cards({nullptr});
    EXPECT_TRUE(changes()) << "a row added";
    kartei.moveFirst();
    kartei.deleteRecord();
    EXPECT_TRUE(changes()) << "a row deleted";
    kartei.moveFirst();
    kartei.onError = [](int& code, int&) { code = 0; };
    EXPECT_FALSE(kartei.writeGroup([&] {
        kartei.setValue(vorname, "Bea");
        kartei.moveNext();
        kartei.setValue(vorname, std::string(100, 'x')); // too long: the group is taken back
        kartei.moveFirst();
    }));
    EXPECT_TRUE(changes()) << "writes taken back";
    kartei.close();
    EXPECT_TRUE(changes()) << "the file closed";
    ASSERT_TRUE(open());
    EXPECT_TRUE(changes()) << "the file opened";
}
