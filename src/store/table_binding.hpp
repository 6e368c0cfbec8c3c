// The data control of the patient card, the fee schedules and the invoice heads: one table of
// a SQLite file with a current position, the values of the boxes bound to it, and the events
// the windows handle. Texts cross it as Windows-1252 bytes (memo texts with CR LF); the file
// holds them as UTF-8, converted here once each way.
#pragma once

#include "store/table_files.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SQLite {
class Statement;
}

namespace velorin::store {

struct Common;

// What the bound values are shown in: filled anew from the binding whenever they were read
// again (a move, an open, a write), and a column's boxes whenever its value was set.
class BoundView {
  public:
    virtual ~BoundView() = default;
    virtual void boundValuesFilled() = 0;
    virtual void boundValueSet(int position) = 0;
};

// The values of the current row as the boxes bound to a binding show and type them: a value
// set is typed there, and stored only when a move, or a store of the binding's owner, stores
// the row; no other row is reached.
class BoundValues {
  public:
    virtual const std::string& value(int position) const = 0;
    virtual void setValue(int position, std::string_view text) = 0;
    virtual void setBoundView(BoundView* view) = 0;

  protected:
    ~BoundValues() = default;
};

// The moves of a navigation bar over a binding. Each runs the binding's Validate first, whose
// handler decides what becomes of the values typed at the row it leaves.
class TableMoves {
  public:
    virtual bool moveFirst() = 0;
    virtual bool moveLast() = 0;
    virtual bool moveNext() = 0;
    virtual bool movePrevious() = 0;
    virtual bool lastRow() = 0;

  protected:
    ~TableMoves() = default;
};

// The position is on a row, or at the end after the last row, where a new record is typed (the
// add state: the boxes show NULL; an empty table is always there). After a delete it is the
// deleted row's place until the next move. Every write is one transaction; every failure of
// the file fires Error, shows one message through FEHLER_MELDUNG and leaves the file, the
// position and the bound values as they were (in a group of writes: when the group began).
// A closed binding does nothing.
class TableBinding final : private BoundValues, private TableMoves {
  public:
    enum class Sharing { Exclusive, Shared };
    // The action a Validate handler is asked about.
    enum Action : int {
        kMoveFirst = 1,
        kMovePrevious = 2,
        kMoveNext = 3,
        kMoveLast = 4,
        kAddNew = 5,
        kUpdate = 6,
        kDelete = 7,
        kFind = 8,
        kBookmark = 9,
        kClose = 10,
        kRead = 11, // a run that reads every row is about to begin (storePending)
    };
    // GoOn lets the action run. CancelToLast drops the values typed at the end and moves to
    // the last row (without asking again), then Reposition runs; the action does not happen.
    // Discard drops the values typed at the position and lets the action run.
    enum class ValidateAnswer { GoOn, Cancel, CancelToLast, Discard };
    // Error responses as the handler receives them: the message shows in either case.
    enum Response : int { kContinue = 0, kDisplay = 1 };
    using Bookmark = std::int64_t;

    TableBinding(Common& common, TableFileLog& log);
    ~TableBinding();
    TableBinding(const TableBinding&) = delete;
    TableBinding& operator=(const TableBinding&) = delete;

    // The binding as boxes type into it and as a navigation bar moves it. The bases are private,
    // so that no cast leads from either back to the binding and its writes.
    BoundValues& eingaben() { return *this; }
    TableMoves& navigation() { return *this; }

    // Opens the table of the file at path, on its first row. An exclusive open takes the lock
    // at once and holds it until closing; a shared one locks only while it reads or writes. A
    // missing file is created with its schema. A file that cannot be opened is left as it is;
    // the binding stays closed, the bound values show NULL. False after a failure.
    bool open(const std::string& path, const TableSchema& schema, Sharing sharing);
    // Closes and opens another file of the same table in the same way.
    bool reopen(const std::string& path);
    // Runs Validate (its answer cannot keep the file open), writes nothing and closes.
    void close();
    bool isOpen() const;
    const std::string& path() const { return path_; }

    // Each move first runs Validate, then writes the changed values of the position it
    // leaves (at the end: inserts a row when a value was typed), then moves and runs
    // Reposition. False when Validate cancelled, nothing was found, or the write failed.
    bool moveFirst() override;
    bool moveLast() override;
    // From the last row to the end; at the end it stays there.
    bool moveNext() override;
    // From the end to the last row; on the first row it stays there.
    bool movePrevious() override;
    bool eof() const; // at the end, or closed
    // True on the table's last row.
    bool lastRow() override;
    long recordCount();

    // The stored value of the current row at a position; nothing for NULL, at the end, and
    // after a delete.
    const std::optional<std::string>& field(int position) const;

    // The current row's bookmark; nothing at the end.
    std::optional<Bookmark> bookmark() const;
    // Makes the bookmarked row current; false, with the position kept, when it is gone.
    bool setBookmark(Bookmark bookmark);

    // The first, next (after the current position) or last row whose column holds exactly the
    // text (case and blanks count; NULL never matches). Without a match the position stays.
    bool findFirst(int column, std::string_view text);
    bool findNext(int column, std::string_view text);
    bool findLast(int column, std::string_view text);

    // Goes to the end (the add state).
    bool addNew();
    // True when there is a current row whose values may be set and stored.
    bool edit() const;
    // Stores the changed bound values: into the current row, or at the end as a new last row
    // (all NULL when nothing was typed), staying at the end. update() runs Validate first,
    // updateRecord() does not.
    bool update();
    bool updateRecord();
    // Stores the bound value of one column alone into the current row, without Validate; the
    // other changed values stay as typed. True when there was nothing to store; false at the
    // end (a new row is stored whole), after a delete, or when the write failed.
    bool updateColumn(int position);
    // Deletes the current row; afterwards movePrevious() reaches the row before it and
    // moveNext() the row after it or the end.
    bool deleteRecord();
    // Drops the values typed at the position: the boxes show the stored ones again.
    void discard();

    // The stored values of one column of every row, in table order, read in one query
    // (NULL as nothing); empty when closed or when the read fails.
    std::vector<std::optional<std::string>> columnValues(int position);
    // The same of the rows whose value holds the text (a search for it, not a whole scan by the
    // caller).
    std::vector<std::optional<std::string>> columnValuesHolding(int position,
                                                                std::string_view text);

    // Rows by their bookmark, apart from the position: a row keeps its bookmark for its life,
    // and rows added later get greater ones (a bookmark is never used again, also after a
    // delete). The stored values of a row (NULL as nothing), read in one query; none when no
    // row has it, the binding is closed or the read fails (its message shown).
    std::optional<std::vector<std::optional<std::string>>> row(Bookmark bookmark);
    // The bookmarks of the rows added after the row of a bookmark, in table order.
    std::vector<Bookmark> rowsAfter(Bookmark bookmark);
    // The last row's bookmark; 0 for an empty table.
    Bookmark lastBookmark();
    // Stores texts into columns of the row of a bookmark, without Validate and without a move,
    // in one write (or in the group's). On the current row the bound values of those columns
    // become the stored ones and are shown; other values typed there stay typed. False when no
    // row has the bookmark or the write failed (its message shown).
    bool updateRow(Bookmark bookmark, std::span<const std::pair<int, std::string>> values);

    // Values of the indexed column with their rows, side by side.
    struct IndexValues {
        std::vector<Bookmark> bookmarks;
        std::vector<std::string> values;
    };
    // The values of the schema's indexed column that are neither NULL nor empty, each with its
    // row, in the index's order (the bytes of their UTF-8 text, then the row), read in one
    // query from the index alone: no row is read. Room is made for as many as expected at
    // first. Empty when closed, without an indexed column, or when the read fails.
    IndexValues indexValues(std::size_t expected = 0);

    // A count that changes whenever the stored values of a column may have changed through
    // this binding: the column written into a row, a row added or deleted, writes taken back,
    // the file opened or closed. While it stays the same, the column holds what it held (writes
    // of other programs aside, which an exclusive open rules out).
    std::uint64_t columnChanges(int position) const;

    // A run that only reads the rows (the statistics, the serial letters) first stores what a
    // move of the window would store: Validate for the action, then the changed values. An
    // answer CancelToLast (nothing typed worth keeping) is carried out and counts as stored, and
    // so does Discard, which drops what was typed. False when Validate cancelled, the write
    // failed or the binding is closed.
    bool storePending(int action = kMoveFirst);
    // Makes the first row current without Validate and without writing, and refills the
    // view; false, with nothing changed, while values are typed at the position.
    bool showFirst();

    // Reads the rows in table order apart from the position: the position, the bound values
    // and the view stay as they are, no handler runs and nothing is written. Only the columns
    // asked for are read (the others read as NULL). readFirst() begins a read on the first
    // row, readNext() goes on; both are false at the end, which readEof() also tells. A row
    // that cannot be read ends the read without a message; readEnd() and closing end it too
    // (a read left standing would hold the file's read lock).
    bool readFirst(std::span<const int> positions);
    bool readNext();
    void readEnd();
    bool readEof() const { return !reading_; }
    const std::optional<std::string>& readField(int position) const;

    // The bound values, the record of the current row as the boxes show it and the user
    // edits it: per column the text shown ("" for NULL) and whether it differs from the stored
    // value as shown. Setting the stored text again clears the change. A value set is shown
    // at once in the column's boxes.
    const std::string& value(int position) const override;
    void setValue(int position, std::string_view text) override;
    bool changed(int position) const;

    // Runs a command whose writes become one transaction. When one of them fails, all are
    // rolled back, the position and the bound values return to where they were when the
    // command began, and the rest of the command does nothing. False after a failure.
    bool writeGroup(const std::function<void()>& command);

    // The most pages the open file may grow to (SQLite's page-count limit): a write beyond it
    // fails as on a full disk.
    void setPageLimit(long pages);

    void setBoundView(BoundView* view) override { view_ = view; }
    const TableSchema* schema() const { return schema_; }

    // Events. A move started inside a handler runs without Validate.
    std::function<ValidateAnswer(int action)> onValidate;
    std::function<void()> onReposition;
    std::function<void(int& code, int& response)> onError;
    // Rows were written (stored, added or deleted) and are in the file: right after a write
    // of its own, at the end of a group whose writes were committed; never for writes a
    // failure took back.
    std::function<void()> onWritten;

  private:
    struct Sql;
    enum class Place { End, Row, Deleted };
    enum class Step { First, Last, Next, Previous };

    // Validate for an action; false when the action is not to run. Handles CancelToLast.
    bool validate(int action);
    // Validate's answer (GoOn without a handler, Cancel when the binding went away), with
    // CancelToLast carried out.
    ValidateAnswer validateAnswer(int action);
    // The next row of the read, or its end.
    bool readStep();
    // Writes the changed values of the position; at the end only when something was typed,
    // unless always. False after a failure.
    bool writePending(bool always);
    // Moves without Validate and without writing; false when nothing was found.
    bool go(Step step);
    bool goTo(Place place, Bookmark id);
    // Makes the row a statement finds current (its parameter 1 bound to the given value);
    // false, with nothing changed, when it finds none.
    bool take(SQLite::Statement& statement, std::optional<Bookmark> parameter = std::nullopt);
    bool moveBy(int action, Step step);
    bool find(int column, std::string_view text, bool forward, bool fromCurrent);
    // A write is in the file, or will be when its group commits: onWritten then.
    void written();
    // The bound values without the typed ones; with nothing stored either (the end).
    void dropTyped();
    void showNone();
    void filled();
    void reposition();
    // Reports a failure: one message, Error, and for a group the rollback.
    void fail(const std::exception& error);
    template <class F> bool guarded(F body);
    std::vector<std::optional<std::string>> spaltenWerte(int position,
                                                         std::optional<std::string_view> haelt);
    template <class F> void writing(F body);
    bool groupFailed() const { return groupDepth_ > 0 && groupFailed_; }

    struct Snapshot {
        Place place;
        Bookmark id;
        std::vector<std::optional<std::string>> typed;
    };

    Common& common_;
    TableFileLog& log_;
    std::unique_ptr<Sql> sql_;
    const TableSchema* schema_ = nullptr;
    Sharing sharing_ = Sharing::Exclusive;
    std::string path_;
    Place place_ = Place::End;
    Bookmark id_ = 0;
    std::vector<std::optional<std::string>> stored_;
    std::vector<std::optional<std::string>> typed_;
    BoundView* view_ = nullptr;
    int handlerDepth_ = 0;
    int groupDepth_ = 0;
    bool groupFailed_ = false;
    bool groupBegun_ = false;
    bool groupWrote_ = false;
    Snapshot groupStart_;
    bool reading_ = false;
    std::vector<int> readColumns_;
    bool readBound_ = false; // the read's statement has its start bound
    Bookmark readId_ = 0;    // the last row read
    std::vector<std::optional<std::string>> read_;
    // What columnChanges counts: changes of whole rows, and writes into each column.
    std::uint64_t rowChanges_ = 0;
    std::vector<std::uint64_t> columnWrites_;
};

} // namespace velorin::store
