// What the tests of whole-file replacement, sorting and index rebuilding share: file
// operations that fail or end the process at a chosen call, a progress line that records, and
// a data folder with library databases written record by record.
#pragma once

#include "maintenance/database_sort.hpp"
#include "maintenance/file_operations.hpp"
#include "maintenance/file_replacement.hpp"
#include "search/keyword_builder.hpp"
#include "search/sorting.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"
#include "support/progress_recorders.hpp"
#include "support/record_files.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velorin::test {

// The system's file operations, counted: the n-th call of one of them can fail (as on a full
// disk, naming the file it was on), and the n-th call of any can end the process (SIGKILL) before
// it, after it, or half-way through a write. Flushes may be counted only: a killed process loses
// nothing the system already has.
class TestOps : public maintenance::PosixFileOperations {
  public:
    enum Op {
        Create,
        Append,
        Write,
        Flush,
        Close,
        FlushFolder,
        Rename,
        Link,
        Remove,
        Replace,
        kOps
    };
    enum When { Before, After, Midway };

    explicit TestOps(bool linkOnly = false) : PosixFileOperations(linkOnly) {}

    std::array<int, kOps> failAt{}; // fail the n-th call of an operation (1-based)
    std::array<int, kOps> calls{};
    int total = 0;
    int killAt = 0; // end the process at this call (1-based)
    When killWhen = Before;
    bool realFlush = true;
    double free = -2;               // free space to report; -2: the system's
    std::function<void(Op)> before; // runs before each call

    // Every call in order with its path (a rename's and a link's source), a rename's or a
    // link's target, and whether it succeeded, when protokollieren is set.
    struct Aufruf {
        Op op;
        std::string path, to;
        int n = 0;
        bool ok = false;
    };
    bool protokollieren = false;
    std::vector<Aufruf> protokoll;

    int create(const std::string& path, unsigned mode) override {
        const int n = step(Create, path);
        return finish(n, PosixFileOperations::create(path, mode));
    }
    int append(const std::string& path) override {
        const int n = step(Append, path);
        return finish(n, PosixFileOperations::append(path));
    }
    void write(int fd, std::string_view bytes, const std::string& path) override {
        const int n = step(Write, path);
        if (killAt == n && killWhen == Midway) {
            PosixFileOperations::write(fd, bytes.substr(0, bytes.size() / 2), path);
            ::raise(SIGKILL);
        }
        PosixFileOperations::write(fd, bytes, path);
        finish(n);
    }
    void flush(int fd, const std::string& path) override {
        const int n = step(Flush, path);
        if (realFlush) PosixFileOperations::flush(fd, path);
        finish(n);
    }
    void close(int fd, const std::string& path) override {
        const int n = step(Close, path);
        PosixFileOperations::close(fd, path);
        finish(n);
    }
    void flushFolder(const std::string& folder) override {
        const int n = step(FlushFolder, folder);
        if (realFlush) PosixFileOperations::flushFolder(folder);
        finish(n);
    }
    // Without renameat2, the link and the removal it makes are operations of their own.
    void rename(const std::string& from, const std::string& to) override {
        const int n = step(Rename, from, to);
        PosixFileOperations::rename(from, to);
        finish(n);
    }
    void replace(const std::string& from, const std::string& to) override {
        const int n = step(Replace, from, to);
        PosixFileOperations::replace(from, to);
        finish(n);
    }
    void link(const std::string& from, const std::string& to) override {
        const int n = step(Link, from, to);
        PosixFileOperations::link(from, to);
        finish(n);
    }
    void remove(const std::string& path) override {
        const int n = step(Remove, path);
        PosixFileOperations::remove(path);
        finish(n);
    }
    double freeSpace(const std::string& folder) override {
        return free == -2 ? PosixFileOperations::freeSpace(folder) : free;
    }

  private:
    // Counts a call and returns its number.
    int step(Op op, const std::string& path, const std::string& to = {}) {
        const int n = ++total;
        ++calls[op];
        if (protokollieren) protokoll.push_back({op, path, to, n});
        if (before) before(op);
        if (killAt == n && killWhen == Before) ::raise(SIGKILL);
        if (failAt[op] == calls[op]) throw store::systemError(ENOSPC, path);
        return n;
    }
    int finish(int n, int result = 0) {
        for (auto it = protokoll.rbegin(); it != protokoll.rend(); ++it) {
            if (it->n == n) {
                it->ok = true;
                break;
            }
        }
        if (killAt == n && killWhen == After) ::raise(SIGKILL);
        return result;
    }
};

// Runs body in a child process and waits for it: true when the child was killed (SIGKILL),
// false when it ran to its end.
inline bool inChild(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed";
    return false;
}

inline std::string point(bool linkOnly, int k, TestOps::When when) {
    static const char* const kWann[] = {"before", "after", "half-way through"};
    return std::string(linkOnly ? "link and remove" : "renameat2") + ", killed " + kWann[when] +
           " operation " + std::to_string(k);
}

// The kill points of a run: before each operation, after the last, and half-way through
// each write. After one operation is before the next, and an operation that changes no name
// and no content (a flush, which the tests leave out, a close, an open for appending) leaves
// the folder as the one before it: the point before the operation after it is left out.
inline std::vector<std::pair<int, TestOps::When>> killPoints(const std::vector<TestOps::Op>& ops,
                                                             int from = 1) {
    auto unveraendert = [](TestOps::Op op) {
        return op == TestOps::Flush || op == TestOps::FlushFolder || op == TestOps::Close ||
               op == TestOps::Append;
    };
    std::vector<std::pair<int, TestOps::When>> points;
    const int n = static_cast<int>(ops.size());
    for (int k = from; k <= n; ++k) {
        const TestOps::Op op = ops[static_cast<std::size_t>(k - 1)];
        if (k == from || !unveraendert(ops[static_cast<std::size_t>(k - 2)]))
            points.emplace_back(k, TestOps::Before);
        if (op == TestOps::Write) points.emplace_back(k, TestOps::Midway);
    }
    points.emplace_back(n, TestOps::After);
    return points;
}

// A library record whose fields 1, 2, 3 and 26 are given, padded as a saved record holds them.
inline std::string libraryRecord(const std::string& name, const std::string& feld2 = "",
                                 const std::string& feld3 = "", const std::string& feld26 = "",
                                 const std::string& feld27 = "Text") {
    store::Felder feld;
    feld[1] = name;
    feld[2] = feld2;
    feld[3] = feld3;
    feld[26] = feld26;
    feld[27] = feld27;
    for (int k = 1; k <= store::BIB_FELDER; ++k)
        feld[k] = store::padRight(feld[k], store::bibFeld(k).width);
    return store::bibSatzBilden(feld, "01.02.25 TEST    ");
}

inline std::string keyOf(const std::string& record) {
    store::Felder feld;
    store::bibSatzZerlegen(record, feld, false);
    return store::bibSchluessel(feld);
}

struct MaintenanceFixture : ::testing::Test, DiensteMitCommon {
    TempDir dir;
    store::Database db;
    search::WorkLines lines;
    RecordingLabel label;
    TestOps ops;
    maintenance::DatabaseSort sort{common, db, lines, label, ops};

    MaintenanceFixture() {
        db.DATENPFAD_SETZEN(dir.path());
        db.TCM_OPTION = 0;
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
        ops.free = -1;
    }

    // Writes a database file: record 1 the count, record r + 2 the text texts[r].
    void writeFile(const std::string& name, std::size_t length, std::int16_t count,
                   const std::vector<std::string>& texts) const {
        store::RandomAccessFile f(dir.file(name), length, store::RandomAccessFile::Mode::Create);
        f.writeCount(count);
        for (std::size_t i = 0; i < texts.size(); ++i)
            f.writeText(static_cast<long>(i + 2), texts[i]);
    }

    // A library pair from records 2 on, its index keys made from the records, both counts the
    // last record number.
    void writePair(const std::string& data, const std::string& index,
                   const std::vector<std::string>& records) const {
        std::vector<std::string> keys;
        for (const auto& r : records)
            keys.push_back(keyOf(r));
        const auto count = static_cast<std::int16_t>(records.size() + 1);
        writeFile(data, store::SATZ_LAENGE, count, records);
        writeFile(index, store::INDEX_SATZ_LAENGE, count, keys);
    }

    std::string bytes(const std::string& name) const { return dir.read(name); }

    std::int16_t count(const std::string& name, std::size_t length) const {
        return store::RandomAccessFile(dir.file(name), length, store::RandomAccessFile::Mode::Read)
            .readCount();
    }
    std::string record(const std::string& name, long n, std::size_t length) const {
        return store::RandomAccessFile(dir.file(name), length, store::RandomAccessFile::Mode::Read)
            .readText(n);
    }
    std::string name(const std::string& data, long n) const {
        return store::trimBlanks(record(data, n, store::SATZ_LAENGE).substr(0, 32));
    }

    // Every file of the folder with its bytes, the lock file apart.
    std::map<std::string, std::string> folder() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            const std::string n = e.path().filename().string();
            if (n != maintenance::kLockName) files[n] = dir.read(n);
        }
        return files;
    }

    // The names and sizes of a folder's files, for failure messages.
    static std::string describe(const std::map<std::string, std::string>& files) {
        std::string text;
        for (const auto& [n, b] : files)
            text += n + " (" + std::to_string(b.size()) + ") ";
        return text;
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : services.messages)
            texts.push_back(m.text);
        return texts;
    }
};

} // namespace velorin::test
