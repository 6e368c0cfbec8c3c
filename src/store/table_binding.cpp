/*
 * Binds one table of an SQLite file to a recordset-like cursor. open makes the file if needed,
 * checks its format and prepares the statements in Sql. The position is place_ (a row, the end or
 * a deleted row) with id_; stored_ holds that row as read and typed_ the edits not yet written,
 * both in Windows-1252 while the file holds UTF-8. Moves, finds and adds ask onValidate, write
 * pending edits through writing(), load the new row, then tell the view and onReposition.
 * writeGroup joins a command's writes into one transaction that a failure rolls back together with
 * position and edits.
 */
#include "store/table_binding.hpp"

#include "store/common.hpp"
#include "store/error.hpp"
#include "store/files.hpp"
#include "store/text.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velorin::store {

namespace {

// The smallest id; bound to "id > ?" it lets a query start before every row.
constexpr std::int64_t kBeforeAll = std::numeric_limits<std::int64_t>::min();

// A name of the schema as an SQL identifier.
std::string ident(std::string_view name) {
    // Double quotes make the name an SQL identifier, so a schema name that is also an SQL keyword
    // still works.
    return "\"" + std::string(name) + "\"";
}

// The columns of the table after the hidden id, as a select list.
std::string columnList(const TableSchema& schema) {
    // For columns a and b this gives `, "a", "b"`, ready to follow "SELECT id".
    std::string list;
    for (const TableColumn& c : schema.columns)
        list += ", " + ident(c.name);
    return list;
}

// The answer for SQLite's busy and locked codes: another connection holds the file.
Error lockedFile(const std::string& path) {
    return Error(kPathFileAccess, "Datei wird von einem anderen Programm benutzt (" + path + ")");
}

Error invalidFormat(const std::string& path) {
    return Error(kDamagedFile, "Ungültiges Dateiformat: " + path);
}

// lstat looks at the link itself instead of its target; a path that does not exist answers false.
bool isLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The error of the catalogue for a failure of SQLite on the file at path.
Error sqliteError(const SQLite::Exception& e, sqlite3* handle, const std::string& path) {
    // Maps SQLite result codes onto the catalogue's errno-style errors; for example SQLITE_FULL
    // becomes the ENOSPC error on path.
    switch (e.getErrorCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return lockedFile(path);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return damagedFile(path);
    case SQLITE_FULL:
        return systemError(ENOSPC, path);
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
        return systemError(EACCES, path);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        // SQLite opens its rollback journal beside the file never through a link: a link
        // standing there is named, not the table file.
        if (const std::string journal = path + "-journal"; isLink(journal))
            return linkInPlace(journal);
        // For I/O and open failures the operating system's errno decides. Without a handle it
        // counts as 0 and falls through to EIO.
        switch (handle ? sqlite3_system_errno(handle) : 0) {
        case ENOSPC:
        case EDQUOT:
            return systemError(ENOSPC, path);
        case EACCES:
        case EPERM:
        case EROFS:
            return systemError(EACCES, path);
        default:
            break;
        }
        break;
    default:
        break;
    }
    // Every code not matched above, including an I/O failure with an unknown errno, becomes an
    // input/output error.
    return systemError(EIO, path);
}

// The statements that create a table file's schema, in one transaction.
std::string schemaSql(const TableSchema& schema) {
    std::string sql =
        "BEGIN; CREATE TABLE " + ident(schema.table) + " (id INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const TableColumn& c : schema.columns) {
        sql += ", " + ident(c.name) + " TEXT";
        // A width of 0 or less sets no limit; a longer text makes the insert or update fail on the
        // CHECK.
        if (c.width > 0)
            sql += " CHECK (length(" + ident(c.name) + ") <= " + std::to_string(c.width) + ")";
    }
    sql += ");";
    if (schema.indexedColumn)
        sql += " CREATE INDEX " + ident(std::string(schema.table) + "_" + schema.indexedColumn) +
               " ON " + ident(schema.table) + " (" + ident(schema.indexedColumn) + ");";
    // user_version records the format, which checkFormat compares when the file is opened.
    sql += " PRAGMA user_version = " + std::to_string(kTabellenFormat) + "; COMMIT;";
    return sql;
}

// Creates the file with its schema under a temporary name in the same folder and renames it
// into place once complete.
void createFile(const std::string& path, const TableSchema& schema) {
    // The process id and an atomic counter keep temporary names apart between processes and
    // between calls in this one.
    static std::atomic<unsigned> counter{0};
    const auto slash = path.rfind('/');
    // "/data/x.db" gives dir "/data/", base "x.db" and a tmp such as "/data/.x.db.1234.0.tmp";
    // without a slash, dir is empty.
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string tmp = dir + "." + base + "." + std::to_string(::getpid()) + "." +
                            std::to_string(counter++) + ".tmp";
    auto removeTmp = [&] {
        removeQuietly(tmp);
        removeQuietly(tmp + "-journal");
    };
    // The inner catch maps a schema failure while the handle still exists, so sqlite3_system_errno
    // can be read. The resulting Error reaches catch (...), which removes the temporary files. An
    // open failure has no handle and maps with nullptr.
    try {
        SQLite::Database db(tmp, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        try {
            db.exec(schemaSql(schema));
        } catch (const SQLite::Exception& e) {
            throw sqliteError(e, db.getHandle(), path);
        }
    } catch (const SQLite::Exception& e) {
        removeTmp();
        throw sqliteError(e, nullptr, path);
    } catch (...) {
        removeTmp();
        throw;
    }
    // The database object has been destroyed at the end of the try, so the file is closed before
    // the rename. Renaming within the same folder means an opener of path sees either no file or a
    // complete one.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        removeTmp();
        throw systemError(e, path);
    }
}

// Both names are upper-cased before comparing, because SQL column names match regardless of case.
bool sameName(std::string_view a, std::string_view b) {
    return toUpper(a) == toUpper(b);
}

// Refuses a file of a newer format, or one whose table lacks the id or a column.
void checkFormat(SQLite::Database& db, const TableSchema& schema, const std::string& path) {
    // A user_version above this program's format is refused; an older one or 0 passes on to the
    // column check.
    if (db.execAndGet("PRAGMA user_version").getInt() > kTabellenFormat) throw invalidFormat(path);
    // A missing table gives no rows here, so the "id" check below refuses the file.
    SQLite::Statement info(db, "SELECT name FROM pragma_table_info(?1)");
    info.bind(1, schema.table);
    std::vector<std::string> names;
    while (info.executeStep())
        names.push_back(info.getColumn(0).getString());
    auto has = [&](const char* column) {
        for (const auto& n : names)
            if (sameName(n, column)) return true;
        return false;
    };
    // Columns the file has beyond the schema are allowed; only a missing one refuses it.
    if (!has("id")) throw invalidFormat(path);
    for (const TableColumn& c : schema.columns)
        if (!has(c.name)) throw invalidFormat(path);
}

// Resets a statement when it goes out of scope, so that no read lock outlives its use.
struct Resetting {
    SQLite::Statement& s;
    // The reset on entry also clears a step left over from an earlier use of the same shared
    // statement.
    explicit Resetting(SQLite::Statement& s) : s(s) { s.tryReset(); }
    ~Resetting() { s.tryReset(); }
};

// Counts a handler running, also when it throws.
struct InHandler {
    int& depth;
    // While the depth is above 0, close and validateAnswer skip onValidate, so a handler that
    // calls back into the binding does not run the handler again.
    explicit InHandler(int& depth) : depth(depth) { ++depth; }
    ~InHandler() { --depth; }
};

} // namespace

// The open file with the statements the binding reuses.
struct TableBinding::Sql {
    // The initialisers rely on declaration order: db, table and select come before the statements
    // built from them. Because members are destroyed in reverse, every statement is finalised
    // before db closes the file.
    Sql(std::unique_ptr<SQLite::Database> database, const TableSchema& schema)
        : db(std::move(database)), table(ident(schema.table)),
          select("SELECT id" + columnList(schema) + " FROM " + table),
          first(*db, select + " ORDER BY id LIMIT 1"),
          last(*db, select + " ORDER BY id DESC LIMIT 1"),
          next(*db, select + " WHERE id > ?1 ORDER BY id LIMIT 1"),
          previous(*db, select + " WHERE id < ?1 ORDER BY id DESC LIMIT 1"),
          byId(*db, select + " WHERE id = ?1"), count(*db, "SELECT count(*) FROM " + table),
          insert(*db, insertSql(schema)), update(*db, updateSql(schema)),
          remove(*db, "DELETE FROM " + table + " WHERE id = ?1") {}

    // Every column is written; unchanged ones as NULL.
    static std::string insertSql(const TableSchema& schema) {
        // Columns a and b give INSERT INTO "T" ("a", "b") VALUES (?1, ?2).
        std::string names, values;
        for (std::size_t i = 0; i < schema.columns.size(); ++i) {
            names += (i ? ", " : "") + ident(schema.columns[i].name);
            values += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        return "INSERT INTO " + ident(schema.table) + " (" + names + ") VALUES (" + values + ")";
    }

    // Parameter 2i+1 says whether column i is written, 2i+2 is its value; the last one is the id.
    static std::string updateSql(const TableSchema& schema) {
        // Two columns give SET "a" = CASE WHEN ?1 THEN ?2 ELSE "a" END, "b" = CASE WHEN ?3 THEN ?4
        // ELSE "b" END WHERE id = ?5.
        std::string sql = "UPDATE " + ident(schema.table) + " SET ";
        const std::size_t n = schema.columns.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::string c = ident(schema.columns[i].name);
            sql += (i ? ", " : "") + c + " = CASE WHEN ?" + std::to_string(2 * i + 1) + " THEN ?" +
                   std::to_string(2 * i + 2) + " ELSE " + c + " END";
        }
        return sql + " WHERE id = ?" + std::to_string(2 * n + 1);
    }

    // The statement that finds the first (forward) or last row after a given id whose column
    // equals a text.
    SQLite::Statement& find(const TableSchema& schema, int column, bool forward) {
        // Statements are cached per column and direction. Both directions take ?2 as a lower bound
        // on the id; the backward one orders DESC, so it yields the last match above ?2.
        auto key = std::make_pair(column, forward);
        auto it = finds.find(key);
        if (it == finds.end()) {
            const std::string sql =
                "SELECT id FROM " + table + " WHERE " + ident(schema.columns[column].name) +
                " = ?1 AND id > ?2 ORDER BY id" + (forward ? "" : " DESC") + " LIMIT 1";
            // try_emplace builds the statement in place. Map nodes do not move, so the returned
            // reference stays valid while Sql lives.
            it = finds.try_emplace(key, *db, sql).first;
        }
        return it->second;
    }

    std::unique_ptr<SQLite::Database> db;
    std::string table;
    std::string select;
    SQLite::Statement first, last, next, previous, byId, count, insert, update, remove;
    // Prepared on first use by find() and kept until the file closes.
    std::map<std::pair<int, bool>, SQLite::Statement> finds;
    // The statement of a read apart from the position, while one runs.
    std::unique_ptr<SQLite::Statement> reader;
};

// Nothing is open until open() succeeds; until then every guarded operation returns false.
TableBinding::TableBinding(Common& common, TableFileLog& log) : common_(common), log_(log) {}

TableBinding::~TableBinding() = default;

bool TableBinding::isOpen() const {
    return sql_ != nullptr;
}

bool TableBinding::open(const std::string& path, const TableSchema& schema, Sharing sharing) {
    if (isOpen()) close();
    // The count grows so that any column value taken from the previous file counts as changed.
    ++rowChanges_;
    // resize keeps the counts of positions already present; only new positions start at 0.
    columnWrites_.resize(schema.columns.size(), 0);
    // Only the address is kept: the schema must stay alive while the binding uses it, and reopen
    // relies on it.
    schema_ = &schema;
    sharing_ = sharing;
    path_ = path;
    place_ = Place::End;
    id_ = 0;
    stored_.assign(schema.columns.size(), std::nullopt);
    typed_.assign(schema.columns.size(), std::nullopt);
    try {
        bool created = false;
        // A false answer from checkRegularFile leads to a fresh file with the schema being made at
        // path.
        if (!checkRegularFile(path, FileAccess::ReadWrite)) {
            createFile(path, schema);
            created = true;
        }
        // Never through a link, which checkRegularFile refuses before: none may take the
        // name between.
        auto db =
            std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
        try {
            // A commit removes its rollback journal; EXTRA flushes the folder after that, so
            // that a crash of the system right after a stored change cannot bring the journal
            // back and the next open take the change back.
            db->exec("PRAGMA synchronous = EXTRA");
            if (sharing == Sharing::Exclusive) {
                // The lock is taken now and, in this locking mode, kept until closing.
                db->exec("PRAGMA locking_mode = EXCLUSIVE");
                // The exclusive transaction takes the lock here, so a file another connection
                // holds fails at open, through SQLITE_BUSY to lockedFile, rather than at the first
                // write.
                db->exec("BEGIN EXCLUSIVE");
            }
            // checkFormat runs inside this try so that its SQLite failures are mapped; its own
            // format Error passes to the outer catch unchanged.
            checkFormat(*db, schema, path);
            if (sharing == Sharing::Exclusive) db->exec("COMMIT");
            sql_ = std::make_unique<Sql>(std::move(db), schema);
        } catch (const SQLite::Exception& e) {
            // If the Sql constructor threw while preparing, db has already been moved from and is
            // null, so the error is mapped without a handle.
            throw sqliteError(e, db ? db->getHandle() : nullptr, path);
        }
        // A file is logged as created only once it has opened successfully.
        if (created) log_.created.insert(path);
        // An empty table leaves the position at the end.
        go(Step::First);
    } catch (const std::exception& e) {
        sql_.reset();
        log_.refused.insert(path);
        place_ = Place::End;
        stored_.assign(schema.columns.size(), std::nullopt);
        fail(e);
        filled();
        return false;
    }
    filled();
    reposition();
    return true;
}

bool TableBinding::reopen(const std::string& path) {
    // A binding that was never opened has no schema to reopen with; a failed open still left one.
    if (!schema_) return false;
    const TableSchema& schema = *schema_;
    const Sharing sharing = sharing_;
    close();
    return open(path, schema, sharing);
}

void TableBinding::close() {
    if (!isOpen()) return;
    // The answer of onValidate is not consulted here: a close always goes ahead.
    if (onValidate && handlerDepth_ == 0) {
        InHandler in(handlerDepth_);
        onValidate(kClose);
    }
    // Writes a group made before the close stay.
    if (groupBegun_) {
        // tryExec means a failed commit cannot throw out of close.
        sql_->db->tryExec("COMMIT");
        groupBegun_ = false;
    }
    sql_.reset();
    ++rowChanges_;
    reading_ = false;
    place_ = Place::End;
    showNone();
    filled();
}

// Runs an operation of an open binding outside a failed group; a failure inside it is
// reported and makes it return false.
template <class F> bool TableBinding::guarded(F body) {
    // While groupFailed() answers true, every guarded operation returns false without touching the
    // file, until writeGroup ends the group.
    if (!isOpen() || groupFailed()) return false;
    try {
        return body();
    } catch (const std::exception& e) {
        fail(e);
        return false;
    }
}

// Runs the statements of one write in a transaction of its own, or in the group's.
template <class F> void TableBinding::writing(F body) {
    SQLite::Database& db = *sql_->db;
    // Inside a group, the first write opens the transaction and later writes join it; writeGroup
    // commits it.
    if (groupDepth_ > 0) {
        if (!groupBegun_) {
            db.exec("BEGIN");
            groupBegun_ = true;
        }
        body();
        return;
    }
    db.exec("BEGIN");
    try {
        body();
        db.exec("COMMIT");
    } catch (...) {
        // SQLite may already have rolled back by itself. sqlite3_get_autocommit answers true when
        // no transaction is open, and then ROLLBACK is skipped.
        if (!sqlite3_get_autocommit(db.getHandle())) db.tryExec("ROLLBACK");
        throw;
    }
}

void TableBinding::fail(const std::exception& error) {
    Error err = Error(0, "");
    // SQLite exceptions map through sqliteError, catalogue Errors pass as they are, and anything
    // else becomes EIO on path_.
    if (const auto* s = dynamic_cast<const SQLite::Exception*>(&error)) {
        err = sqliteError(*s, sql_ ? sql_->db->getHandle() : nullptr, path_);
    } else if (const auto* e = dynamic_cast<const Error*>(&error)) {
        err = *e;
    } else {
        err = systemError(EIO, path_);
    }
    // Only the first failure inside a group rolls back and restores the state saved at its start;
    // later failures in the same group are only reported.
    if (groupDepth_ > 0 && !groupFailed_) {
        groupFailed_ = true;
        if (sql_) {
            SQLite::Database& db = *sql_->db;
            if (!sqlite3_get_autocommit(db.getHandle())) db.tryExec("ROLLBACK");
            groupBegun_ = false;
            ++rowChanges_;
            // The file is as it was when the command began: so are the position and the edits.
            place_ = groupStart_.place;
            id_ = groupStart_.id;
            try {
                // If the start row can no longer be read back, the position goes to the end and
                // its values are cleared.
                if (place_ == Place::Row && !goTo(Place::Row, id_)) place_ = Place::End;
            } catch (const std::exception&) {
                place_ = Place::End;
            }
            if (place_ != Place::Row) showNone();
            typed_ = groupStart_.typed;
        }
    }
    int code = err.number();
    int response = kDisplay;
    if (onError) {
        InHandler in(handlerDepth_);
        // onError sees the error number before the error is handed to common_.FEHLER_MELDUNG.
        onError(code, response);
    }
    common_.FEHLER_MELDUNG(err);
    // After a group failure the view is refilled from the restored position and edits.
    if (groupFailed_ && groupDepth_ > 0) {
        filled();
        reposition();
    }
}

TableBinding::ValidateAnswer TableBinding::validateAnswer(int action) {
    // While a handler runs, or without onValidate, the action proceeds unasked.
    if (handlerDepth_ > 0 || !onValidate) return ValidateAnswer::GoOn;
    ValidateAnswer answer;
    {
        InHandler in(handlerDepth_);
        answer = onValidate(action);
    }
    // The handler may have closed the binding or failed a group; either way the action is
    // cancelled.
    if (!isOpen() || groupFailed()) return ValidateAnswer::Cancel;
    if (answer == ValidateAnswer::Discard) {
        dropTyped();
        filled();
    }
    if (answer == ValidateAnswer::CancelToLast) {
        // At the end, typed values are dropped first so that no new row is added; on a row they
        // are written. The position then moves to the last row.
        if (place_ == Place::End) dropTyped();
        writePending(false);
        go(Step::Last);
        filled();
        reposition();
    }
    return answer;
}

bool TableBinding::validate(int action) {
    const ValidateAnswer answer = validateAnswer(action);
    // CancelToLast has already moved the position itself, so like Cancel it stops the caller.
    return answer == ValidateAnswer::GoOn || answer == ValidateAnswer::Discard;
}

// Returns whether anything was written. Example: with three columns and only column 1 typed on a
// row, it binds ?1=0, ?2=NULL, ?3=1, ?4=the text, ?5=0, ?6=NULL, ?7=id_.
bool TableBinding::writePending(bool always) {
    if (place_ == Place::Deleted) return false;
    bool any = false;
    for (const auto& t : typed_)
        any = any || t.has_value();
    // With always set at the end, a row is inserted even with nothing typed, giving all columns
    // NULL; update() and updateRecord() use this.
    if (!any && !(always && place_ == Place::End)) return false;
    Sql& sql = *sql_;
    if (place_ == Place::Row) {
        writing([&] {
            Resetting r(sql.update);
            for (std::size_t i = 0; i < typed_.size(); ++i) {
                const int p = static_cast<int>(2 * i + 1);
                sql.update.bind(p, typed_[i] ? 1 : 0);
                if (typed_[i]) {
                    sql.update.bind(p + 1, cp1252ToUtf8(*typed_[i]));
                } else {
                    sql.update.bind(p + 1);
                }
            }
            sql.update.bind(static_cast<int>(2 * typed_.size() + 1), id_);
            sql.update.exec();
        });
        // The typed values become the stored ones only after writing() has returned; inside a
        // group, a later failure restores typed_ from the group start.
        for (std::size_t i = 0; i < typed_.size(); ++i) {
            if (!typed_[i]) continue;
            ++columnWrites_[i];
            stored_[i] = std::exchange(typed_[i], std::nullopt);
        }
    } else {
        writing([&] {
            Resetting r(sql.insert);
            for (std::size_t i = 0; i < typed_.size(); ++i) {
                if (typed_[i]) {
                    sql.insert.bind(static_cast<int>(i + 1), cp1252ToUtf8(*typed_[i]));
                } else {
                    sql.insert.bind(static_cast<int>(i + 1));
                }
            }
            sql.insert.exec();
        });
        // An inserted row is not loaded: the position stays at the end with empty values, and
        // rowChanges_ grows because the row set has changed.
        ++rowChanges_;
        dropTyped();
    }
    written();
    return true;
}

namespace {

// The values of a row read by a statement whose first column is the id.
void readRow(SQLite::Statement& s, std::int64_t& id, std::vector<std::optional<std::string>>& out) {
    // Column 0 is the id, and columns 1..n fill out[0..n-1]. NULL becomes an empty optional; text
    // is converted to Windows-1252.
    id = s.getColumn(0).getInt64();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const SQLite::Column c = s.getColumn(static_cast<int>(i + 1));
        if (c.isNull()) {
            out[i].reset();
        } else {
            out[i] =
                utf8ToCp1252(std::string_view(c.getText(), static_cast<std::size_t>(c.getBytes())));
        }
    }
}

} // namespace

// The optional parameter is bound to ?1. When no row comes back, the position, values and edits
// stay as they were; only a found row replaces them and drops the edits.
bool TableBinding::take(SQLite::Statement& s, std::optional<Bookmark> parameter) {
    std::vector<std::optional<std::string>> values(stored_.size());
    std::int64_t id = 0;
    {
        Resetting r(s);
        if (parameter) s.bind(1, *parameter);
        if (!s.executeStep()) return false;
        readRow(s, id, values);
    }
    place_ = Place::Row;
    id_ = id;
    stored_ = std::move(values);
    dropTyped();
    return true;
}

bool TableBinding::go(Step step) {
    Sql& sql = *sql_;
    bool found = false;
    switch (step) {
    case Step::First:
        found = take(sql.first);
        break;
    case Step::Last:
        found = take(sql.last);
        break;
    case Step::Next:
        // Next from the end stays there and only drops the edits. From a deleted row, id_ still
        // holds the deleted id, so the next row above it is found.
        if (place_ == Place::End) {
            dropTyped();
            return true;
        }
        found = take(sql.next, id_);
        break;
    case Step::Previous:
        found = place_ == Place::End ? take(sql.last) : take(sql.previous, id_);
        break;
    }
    if (found) return true;
    // Nothing there: the first row stays, the place of a deleted first row goes to the new
    // first row, everything else reaches the end.
    if (step == Step::Previous && place_ == Place::Row) return goTo(Place::Row, id_);
    if (step == Step::Previous && place_ == Place::Deleted) return go(Step::First);
    place_ = Place::End;
    showNone();
    // Next on the last row reaches the end and answers true; First or Last on an empty table ends
    // there and answers false.
    return step == Step::Next;
}

bool TableBinding::goTo(Place place, Bookmark id) {
    // A row that matches no id leaves the position unchanged and answers false. The other places
    // keep id_ as it was.
    if (place == Place::Row) return take(sql_->byId, id);
    place_ = place;
    showNone();
    return true;
}

void TableBinding::dropTyped() {
    std::fill(typed_.begin(), typed_.end(), std::nullopt);
}

void TableBinding::showNone() {
    std::fill(stored_.begin(), stored_.end(), std::nullopt);
    dropTyped();
}

void TableBinding::filled() {
    // Tells the view that the bound values have been replaced, after every load, write or drop
    // that changes them.
    if (view_) view_->boundValuesFilled();
}

void TableBinding::reposition() {
    if (!onReposition) return;
    InHandler in(handlerDepth_);
    onReposition();
}

void TableBinding::written() {
    // Inside a group the notice waits until writeGroup has committed, and then comes only once.
    if (groupDepth_ > 0) {
        groupWrote_ = true;
        return;
    }
    if (!onWritten) return;
    InHandler in(handlerDepth_);
    onWritten();
}

bool TableBinding::moveBy(int action, Step step) {
    // Order: ask, write pending edits, move, refresh the view, tell onReposition. The result is
    // true even when the move reaches the end; false comes from the validation, a failed group or
    // an error.
    return guarded([&] {
        if (!validate(action)) return false;
        writePending(false);
        go(step);
        filled();
        reposition();
        return true;
    });
}

bool TableBinding::moveFirst() {
    return moveBy(kMoveFirst, Step::First);
}

bool TableBinding::moveLast() {
    return moveBy(kMoveLast, Step::Last);
}

bool TableBinding::moveNext() {
    return moveBy(kMoveNext, Step::Next);
}

bool TableBinding::movePrevious() {
    return moveBy(kMovePrevious, Step::Previous);
}

bool TableBinding::eof() const {
    return !isOpen() || place_ == Place::End;
}

bool TableBinding::lastRow() {
    // Reads with the next statement without moving; a failed read answers false.
    if (!isOpen() || place_ != Place::Row) return false;
    bool last = false;
    guarded([&] {
        Resetting r(sql_->next);
        sql_->next.bind(1, id_);
        last = !sql_->next.executeStep();
        return true;
    });
    return last;
}

long TableBinding::recordCount() {
    // 0 when the binding is closed or the count fails.
    long n = 0;
    guarded([&] {
        Resetting r(sql_->count);
        if (sql_->count.executeStep()) n = static_cast<long>(sql_->count.getColumn(0).getInt64());
        return true;
    });
    return n;
}

// Gives the stored value only, not a typed edit; value() prefers the edit. Outside a row, the
// answer is a reference to a static empty value.
const std::optional<std::string>& TableBinding::field(int position) const {
    static const std::optional<std::string> none;
    if (!isOpen() || place_ != Place::Row || position < 0 ||
        position >= static_cast<int>(stored_.size()))
        return none;
    return stored_[static_cast<std::size_t>(position)];
}

std::optional<TableBinding::Bookmark> TableBinding::bookmark() const {
    if (!isOpen() || place_ != Place::Row) return std::nullopt;
    return id_;
}

bool TableBinding::setBookmark(Bookmark bookmark) {
    return guarded([&] {
        if (!validate(kBookmark)) return false;
        {
            Resetting r(sql_->byId);
            sql_->byId.bind(1, bookmark);
            if (!sql_->byId.executeStep()) return false;
        }
        writePending(false);
        if (!goTo(Place::Row, bookmark)) return false;
        filled();
        reposition();
        return true;
    });
}

bool TableBinding::find(int column, std::string_view text, bool forward, bool fromCurrent) {
    if (!schema_ || column < 0 || column >= static_cast<int>(schema_->columns.size())) return false;
    return guarded([&] {
        if (!validate(kFind)) return false;
        // Texts are compared in UTF-8, as stored, with "=", so the match is exact and
        // case-sensitive.
        const std::string utf8 = cp1252ToUtf8(text);
        auto search = [&]() -> std::optional<Bookmark> {
            // Searching from the current place at the end finds nothing. findLast starts from
            // kBeforeAll going backward, so it gives the last match in the whole table.
            if (fromCurrent && place_ == Place::End) return std::nullopt;
            SQLite::Statement& s = sql_->find(*schema_, column, forward);
            Resetting r(s);
            s.bind(1, utf8);
            s.bind(2, fromCurrent ? id_ : kBeforeAll);
            if (!s.executeStep()) return std::nullopt;
            return s.getColumn(0).getInt64();
        };
        std::optional<Bookmark> target = search();
        // Without a match the edits stay unwritten and the position stays.
        if (!target) return false;
        // A written row may change what the criterion finds.
        if (writePending(false)) target = search();
        if (!target || !goTo(Place::Row, *target)) return false;
        filled();
        reposition();
        return true;
    });
}

bool TableBinding::findFirst(int column, std::string_view text) {
    return find(column, text, true, false);
}

bool TableBinding::findNext(int column, std::string_view text) {
    return find(column, text, true, true);
}

bool TableBinding::findLast(int column, std::string_view text) {
    return find(column, text, false, false);
}

bool TableBinding::addNew() {
    return guarded([&] {
        if (!validate(kAddNew)) return false;
        writePending(false);
        // The end with empty values: values typed next are inserted by the following writePending.
        goTo(Place::End, 0);
        filled();
        reposition();
        return true;
    });
}

bool TableBinding::edit() const {
    return isOpen() && place_ == Place::Row;
}

bool TableBinding::update() {
    return guarded([&] {
        // At the end this inserts a row even with nothing typed; on a row without edits it writes
        // nothing and still answers true.
        if (!validate(kUpdate) || place_ == Place::Deleted) return false;
        writePending(true);
        filled();
        return true;
    });
}

bool TableBinding::updateRecord() {
    // Like update(), but without asking onValidate.
    return guarded([&] {
        if (place_ == Place::Deleted) return false;
        writePending(true);
        filled();
        return true;
    });
}

bool TableBinding::updateColumn(int position) {
    if (position < 0 || position >= static_cast<int>(typed_.size())) return false;
    return guarded([&] {
        // Only the row position can write a single column; with nothing typed in it, the answer is
        // true without a write.
        if (place_ != Place::Row) return false;
        const auto i = static_cast<std::size_t>(position);
        if (!typed_[i]) return true;
        Sql& sql = *sql_;
        writing([&] {
            Resetting r(sql.update);
            // Every flag is 0 except column i, so other typed columns stay pending.
            for (std::size_t c = 0; c < typed_.size(); ++c) {
                const int p = static_cast<int>(2 * c + 1);
                sql.update.bind(p, c == i ? 1 : 0);
                if (c == i) {
                    sql.update.bind(p + 1, cp1252ToUtf8(*typed_[i]));
                } else {
                    sql.update.bind(p + 1);
                }
            }
            sql.update.bind(static_cast<int>(2 * typed_.size() + 1), id_);
            sql.update.exec();
        });
        ++columnWrites_[i];
        stored_[i] = std::exchange(typed_[i], std::nullopt);
        written();
        return true;
    });
}

bool TableBinding::deleteRecord() {
    return guarded([&] {
        if (!validate(kDelete) || place_ != Place::Row) return false;
        writing([&] {
            Resetting r(sql_->remove);
            sql_->remove.bind(1, id_);
            sql_->remove.exec();
        });
        ++rowChanges_;
        // id_ keeps the deleted id so that Next and Previous continue from its place.
        place_ = Place::Deleted;
        showNone();
        written();
        filled();
        reposition();
        return true;
    });
}

bool TableBinding::storePending(int action) {
    return guarded([&] {
        const ValidateAnswer answer = validateAnswer(action);
        // After CancelToLast, validateAnswer has already written and moved, so nothing is left to
        // do but answer true.
        if (answer == ValidateAnswer::Cancel || !isOpen() || groupFailed()) return false;
        // Discard has dropped what was typed: nothing is left to write.
        if (answer == ValidateAnswer::GoOn && writePending(false)) filled();
        return true;
    });
}

bool TableBinding::showFirst() {
    return guarded([&] {
        // Refuses while edits are unwritten, and does not ask onValidate.
        if (std::any_of(typed_.begin(), typed_.end(), [](const auto& t) { return t.has_value(); }))
            return false;
        go(Step::First);
        filled();
        reposition();
        return true;
    });
}

// Reads with a statement of its own, so the position is untouched. Positions {2, 0} give SELECT
// id, "c2", "c0" FROM T WHERE id > ?1 ORDER BY id; out-of-range positions are skipped both here
// and in readColumns_, keeping the two aligned.
bool TableBinding::readFirst(std::span<const int> positions) {
    reading_ = false;
    if (!isOpen() || !schema_) return false;
    // read_ is indexed by column position; columns not read stay empty.
    read_.assign(schema_->columns.size(), std::nullopt);
    std::string sql = "SELECT id";
    for (int p : positions)
        if (p >= 0 && p < static_cast<int>(schema_->columns.size()))
            sql += ", " + ident(schema_->columns[static_cast<std::size_t>(p)].name);
    sql += " FROM " + sql_->table + " WHERE id > ?1 ORDER BY id";
    try {
        // A statement that cannot be prepared ends the read with false and no report.
        sql_->reader = std::make_unique<SQLite::Statement>(*sql_->db, sql);
    } catch (const SQLite::Exception&) {
        sql_->reader.reset();
        return false;
    }
    readColumns_.clear();
    for (int p : positions)
        if (p >= 0 && p < static_cast<int>(schema_->columns.size())) readColumns_.push_back(p);
    reading_ = true;
    readBound_ = false;
    readId_ = kBeforeAll;
    return readStep();
}

bool TableBinding::readNext() {
    return reading_ && readStep();
}

bool TableBinding::readStep() {
    // The values of the previous row are cleared first, so a column that is NULL in this row reads
    // as empty.
    std::fill(read_.begin(), read_.end(), std::nullopt);
    if (!isOpen() || !sql_->reader) {
        reading_ = false;
        return false;
    }
    SQLite::Statement& s = *sql_->reader;
    // A step disturbed by a write of the connection (a rollback) starts again after the last
    // row read, once.
    for (int versuch = 0; versuch < 2; ++versuch) {
        try {
            // After a failure the statement is bound again with readId_, the id of the last row
            // read, so the read resumes after that row without repeating it.
            if (!readBound_) {
                s.tryReset();
                s.bind(1, readId_);
                readBound_ = true;
            }
            if (!s.executeStep()) break;
            readId_ = s.getColumn(0).getInt64();
            for (std::size_t i = 0; i < readColumns_.size(); ++i) {
                const SQLite::Column c = s.getColumn(static_cast<int>(i + 1));
                if (!c.isNull())
                    read_[static_cast<std::size_t>(readColumns_[i])] = utf8ToCp1252(
                        std::string_view(c.getText(), static_cast<std::size_t>(c.getBytes())));
            }
            return true;
        } catch (const SQLite::Exception&) {
            readBound_ = false;
        }
    }
    // The end or a second failure frees the statement, releasing its read lock.
    readEnd();
    return false;
}

void TableBinding::readEnd() {
    reading_ = false;
    if (sql_) sql_->reader.reset();
}

const std::optional<std::string>& TableBinding::readField(int position) const {
    static const std::optional<std::string> none;
    // Outside a running read every position answers with the static empty value.
    if (!reading_ || position < 0 || position >= static_cast<int>(read_.size())) return none;
    return read_[static_cast<std::size_t>(position)];
}

void TableBinding::discard() {
    dropTyped();
    filled();
}

std::vector<std::optional<std::string>> TableBinding::columnValues(int position) {
    return spaltenWerte(position, std::nullopt);
}

std::vector<std::optional<std::string>> TableBinding::columnValuesHolding(int position,
                                                                          std::string_view text) {
    return spaltenWerte(position, text);
}

// Gives every value of one column in id order, NULLs included; with haelt, only rows whose value
// contains it, found with instr. The statement is prepared on each call; a failure gives an empty
// list, as an empty table does.
std::vector<std::optional<std::string>>
TableBinding::spaltenWerte(int position, std::optional<std::string_view> haelt) {
    std::vector<std::optional<std::string>> values;
    if (!schema_ || position < 0 || position >= static_cast<int>(schema_->columns.size()))
        return values;
    const bool read = guarded([&] {
        const std::string spalte = ident(schema_->columns[position].name);
        SQLite::Statement s(*sql_->db, "SELECT " + spalte + " FROM " + sql_->table +
                                           (haelt ? " WHERE instr(" + spalte + ", ?) > 0" : "") +
                                           " ORDER BY id");
        if (haelt) s.bind(1, cp1252ToUtf8(*haelt));
        while (s.executeStep()) {
            const SQLite::Column c = s.getColumn(0);
            if (c.isNull()) {
                values.emplace_back();
            } else {
                values.emplace_back(utf8ToCp1252(
                    std::string_view(c.getText(), static_cast<std::size_t>(c.getBytes()))));
            }
        }
        return true;
    });
    if (!read) values.clear();
    return values;
}

std::optional<std::vector<std::optional<std::string>>> TableBinding::row(Bookmark bookmark) {
    // Reads any row without moving; empty when the bookmark matches no row or the read fails.
    std::optional<std::vector<std::optional<std::string>>> values;
    guarded([&] {
        Resetting r(sql_->byId);
        sql_->byId.bind(1, bookmark);
        if (!sql_->byId.executeStep()) return true;
        std::int64_t id = 0;
        values.emplace(stored_.size());
        readRow(sql_->byId, id, *values);
        return true;
    });
    return values;
}

std::vector<TableBinding::Bookmark> TableBinding::rowsAfter(Bookmark bookmark) {
    std::vector<Bookmark> rows;
    // The ids above bookmark in ascending order; a failure gives an empty list.
    const bool read = guarded([&] {
        SQLite::Statement s(*sql_->db,
                            "SELECT id FROM " + sql_->table + " WHERE id > ?1 ORDER BY id");
        s.bind(1, bookmark);
        while (s.executeStep())
            rows.push_back(s.getColumn(0).getInt64());
        return true;
    });
    if (!read) rows.clear();
    return rows;
}

TableBinding::Bookmark TableBinding::lastBookmark() {
    // 0 when the table is empty or the read fails.
    Bookmark last = 0;
    guarded([&] {
        Resetting r(sql_->last);
        if (sql_->last.executeStep()) last = sql_->last.getColumn(0).getInt64();
        return true;
    });
    return last;
}

bool TableBinding::updateRow(Bookmark bookmark,
                             std::span<const std::pair<int, std::string>> values) {
    if (!schema_) return false;
    const std::size_t n = schema_->columns.size();
    // Every position is checked before anything is written, so one bad position writes nothing and
    // answers false without a report.
    for (const auto& [position, text] : values)
        if (position < 0 || static_cast<std::size_t>(position) >= n) return false;
    return guarded([&] {
        Sql& sql = *sql_;
        bool found = false;
        writing([&] {
            Resetting r(sql.update);
            for (std::size_t c = 0; c < n; ++c) {
                const int p = static_cast<int>(2 * c + 1);
                // All flags are cleared first, then set for the given positions; a position given
                // twice is written with its last text.
                sql.update.bind(p, 0);
                sql.update.bind(p + 1);
            }
            for (const auto& [position, text] : values) {
                const int p = 2 * position + 1;
                sql.update.bind(p, 1);
                sql.update.bind(p + 1, cp1252ToUtf8(text));
            }
            sql.update.bind(static_cast<int>(2 * n + 1), bookmark);
            // exec returns the number of rows changed, so 0 means no row has that id.
            found = sql.update.exec() == 1;
        });
        if (!found) return false;
        // Only when bookmark is the current row are the shown values replaced and those columns'
        // edits dropped.
        const bool current = place_ == Place::Row && id_ == bookmark;
        for (const auto& [position, text] : values) {
            const auto i = static_cast<std::size_t>(position);
            ++columnWrites_[i];
            if (!current) continue;
            stored_[i] = text;
            typed_[i].reset();
            if (view_) view_->boundValueSet(position);
        }
        written();
        return true;
    });
}

// Pairs of id and value, sorted by value and then id; rows whose value is NULL or empty are left
// out. expected only reserves space.
TableBinding::IndexValues TableBinding::indexValues(std::size_t expected) {
    IndexValues read;
    if (!schema_ || !schema_->indexedColumn) return read;
    const bool ok = guarded([&] {
        read.bookmarks.reserve(expected);
        read.values.reserve(expected);
        // "> ''" passes every text but the empty one, and no NULL; ordered as the index is,
        // the query reads the index alone.
        const std::string column = ident(schema_->indexedColumn);
        const std::string sql = "SELECT id, " + column + " FROM " + sql_->table + " WHERE " +
                                column + " > '' ORDER BY " + column + ", id";
        // Through SQLite's own calls: the wrapper's columns would cost more than the names.
        sqlite3* const db = sql_->db->getHandle();
        sqlite3_stmt* step = nullptr;
        if (const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &step, nullptr); rc != SQLITE_OK)
            throw SQLite::Exception(db, rc);
        // The unique_ptr finalises the statement on every exit, including the throws below, which
        // guarded reports through fail.
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> fertig(step, sqlite3_finalize);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(step)) == SQLITE_ROW) {
            // A BLOB passes too, an empty one as well.
            std::string value = utf8ToCp1252(
                std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(step, 1)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(step, 1))));
            // A value that comes out empty after conversion is skipped as well, such as an empty
            // BLOB.
            if (value.empty()) continue;
            read.bookmarks.push_back(sqlite3_column_int64(step, 0));
            read.values.push_back(std::move(value));
        }
        if (rc != SQLITE_DONE) throw SQLite::Exception(db, rc);
        return true;
    });
    if (!ok) read = {};
    return read;
}

// Any row change or write of that column raises the sum; with 5 row changes and 2 column writes it
// answers 7. Out of range it counts the row changes only.
std::uint64_t TableBinding::columnChanges(int position) const {
    const std::uint64_t writes = position >= 0 && position < static_cast<int>(columnWrites_.size())
                                     ? columnWrites_[static_cast<std::size_t>(position)]
                                     : 0;
    return rowChanges_ + writes;
}

// The typed edit wins, then the stored value, then the static empty string.
const std::string& TableBinding::value(int position) const {
    static const std::string empty;
    if (position < 0 || position >= static_cast<int>(typed_.size())) return empty;
    const auto i = static_cast<std::size_t>(position);
    if (typed_[i]) return *typed_[i];
    return stored_[i] ? *stored_[i] : empty;
}

void TableBinding::setValue(int position, std::string_view text) {
    if (!isOpen() || position < 0 || position >= static_cast<int>(typed_.size())) return;
    const auto i = static_cast<std::size_t>(position);
    const std::string_view shown = stored_[i] ? std::string_view(*stored_[i]) : std::string_view();
    // Typing the stored value again clears the edit, so nothing is written. A NULL stored value
    // compares as empty, so typing "" over NULL leaves no edit.
    if (text == shown) {
        typed_[i].reset();
    } else {
        typed_[i] = std::string(text);
    }
    if (view_) view_->boundValueSet(position);
}

bool TableBinding::changed(int position) const {
    if (position < 0 || position >= static_cast<int>(typed_.size())) return false;
    return typed_[static_cast<std::size_t>(position)].has_value();
}

bool TableBinding::writeGroup(const std::function<void()>& command) {
    // Only the outermost call resets the group state and saves the position and edits to restore
    // after a failure.
    if (groupDepth_ == 0) {
        groupFailed_ = false;
        groupBegun_ = false;
        groupWrote_ = false;
        groupStart_ = {place_, id_, typed_};
    }
    ++groupDepth_;
    try {
        command();
    } catch (...) {
        // A command that throws at the outermost level rolls back whatever the group wrote and
        // rethrows.
        if (--groupDepth_ == 0 && groupBegun_ && sql_) {
            sql_->db->tryExec("ROLLBACK");
            groupBegun_ = false;
            ++rowChanges_;
        }
        throw;
    }
    // A nested call answers for the group so far; the outermost one commits.
    if (--groupDepth_ > 0) return !groupFailed_;
    bool ok = isOpen() && !groupFailed_;
    if (ok && groupBegun_) {
        // The depth is raised again during the commit so that a failed COMMIT takes fail's group
        // path: roll back and restore the saved state.
        ++groupDepth_;
        try {
            sql_->db->exec("COMMIT");
        } catch (const std::exception& e) {
            fail(e);
            ok = false;
        }
        --groupDepth_;
    }
    groupBegun_ = false;
    groupFailed_ = false;
    // onWritten runs once for the whole group, and only when the group wrote and committed.
    if (std::exchange(groupWrote_, false) && ok) written();
    return ok;
}

void TableBinding::setPageLimit(long pages) {
    if (!isOpen()) return;
    // max_page_count caps the file's size in pages; a write beyond it fails with SQLITE_FULL,
    // which maps to ENOSPC. A failure of this statement throws to the caller.
    sql_->db->exec("PRAGMA max_page_count = " + std::to_string(pages));
}

} // namespace velorin::store
