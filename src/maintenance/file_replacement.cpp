#include "maintenance/file_replacement.hpp"

#include "maintenance/journal_steps.hpp"

#include "store/record_rollback.hpp"

#include "store/common.hpp"
#include "store/services.hpp"

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace velorin::maintenance {

namespace {

constexpr std::size_t kPuffer = 1 << 20;

constexpr std::string_view kVollzogen =
    "Die Änderung ist vollständig durchgeführt. Ihr Protokoll wird beim nächsten Programmstart "
    "entfernt.";

// Runs f; an error it raises becomes the error of the database file.
template <typename F> void alsDatenbank(const std::string& database, F&& f) {
    try {
        f();
    } catch (const NameTaken&) {
        throw;
    } catch (const store::Error& e) {
        throw replacementError(e, database);
    }
}

// Raises the error that stopped a commit as the database file's error, with zusatz after it.
[[noreturn]] void werfen(const std::exception_ptr& fehler, const std::string& database,
                         const std::string& zusatz) {
    try {
        std::rethrow_exception(fehler);
    } catch (const NameTaken& e) {
        if (zusatz.empty()) throw;
        throw replacementError(e, database, zusatz);
    } catch (const store::Error& e) {
        throw replacementError(e, database, zusatz);
    }
}

} // namespace

store::Error replacementError(const store::Error& error, const std::string& database,
                              const std::string& zusatz) {
    std::string text = error.description();
    if (!dynamic_cast<const NameTaken*>(&error)) {
        const std::size_t klammer = text.rfind(" (");
        if (klammer != std::string::npos && text.ends_with(')')) text.erase(klammer);
        text += " (" + database + ")";
    }
    if (!zusatz.empty()) text += "\r\r" + zusatz;
    return store::Error(error.number(), text);
}

ReplacementLock::ReplacementLock(const std::string& folder) {
    fd_ = ::open((folder + kLockName).c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        error_ = errno;
    } else if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        error_ = errno == EINTR ? EWOULDBLOCK : errno;
        ::close(fd_);
        fd_ = -1;
    }
}

ReplacementLock::~ReplacementLock() {
    if (fd_ >= 0) ::close(fd_);
}

NewFile::NewFile(const std::string& folder, FileOperations& ops, unsigned mode,
                 std::string database)
    : database_(std::move(database)), ops_(ops) {
    // Room for a full buffer and one more record, so that appending never moves it.
    buffer_.reserve(kPuffer + (1 << 15));
    // A name left by an earlier run of the same process number is passed over.
    for (int versuch = 0;; ++versuch) {
        name_ = temporaryName();
        path_ = folder + name_;
        try {
            alsDatenbank(database_, [&] { fd_ = ops_.create(path_, mode); });
            return;
        } catch (const NameTaken&) {
            if (versuch >= 100) throw;
        }
    }
}

NewFile::~NewFile() {
    if (fd_ < 0) return;
    try {
        ops_.close(fd_, path_);
    } catch (const std::exception&) {
        // The file is given up.
    }
}

void NewFile::write(std::string_view bytes) {
    buffer_.append(bytes);
    size_ += bytes.size();
    if (buffer_.size() >= kPuffer) drain();
}

void NewFile::drain() {
    alsDatenbank(database_, [&] { ops_.write(fd_, buffer_, path_); });
    buffer_.clear();
}

void NewFile::finish() {
    if (fd_ < 0) return;
    drain();
    alsDatenbank(database_, [&] {
        ops_.flush(fd_, path_);
        const int fd = fd_;
        fd_ = -1;
        ops_.close(fd, path_);
    });
}

FileReplacement::FileReplacement(std::string folder, FileOperations& ops,
                                 const std::string& database)
    : folder_(std::move(folder)), ops_(ops), database_(folder_ + database) {}

FileReplacement::~FileReplacement() {
    if (!committed_) removeTemporaries();
}

NewFile& FileReplacement::newFile(unsigned mode) {
    newFiles_.push_back(std::make_unique<NewFile>(folder_, ops_, mode, database_));
    return *newFiles_.back();
}

void FileReplacement::drop(const std::string& name) {
    dropped_.push_back(temporaryName());
    renames_.push_back({name, dropped_.back()});
}

void FileReplacement::rename(const std::string& from, const std::string& to) {
    renames_.push_back({from, to});
}

void FileReplacement::removeTemporaries() {
    for (auto& f : newFiles_) {
        const std::string path = folder_ + f->name();
        f.reset();
        stillEntfernen(ops_, path);
    }
    newFiles_.clear();
}

std::optional<store::Error> FileReplacement::commit() {
    // The journal of an earlier replacement of the same command, in place but not removed,
    // goes first; one that asks for more is left, and the journal's name is taken below.
    if (present(folder_ + kJournalName)) fortsetzen(folder_, ops_, true);
    if (einzeln() && !present(folder_ + kJournalName)) return einzelnErsetzen();
    Journal j{renames_, {}};
    for (auto& f : newFiles_)
        j.sizes.emplace_back(f->name(), 0);
    // Only a journal the next start carries out is written: one of another shape would be set
    // aside there, and a crash would leave its renames half made.
    if (!einerUmstellung(j)) {
        removeTemporaries();
        throw replacementError(store::Error(store::kBadFileName,
                                            "Die Umbenennungen sind keine Dateiumstellung "
                                            "dieses Programms"),
                               database_);
    }
    j.sizes.clear();
    {
        std::unique_ptr<NewFile> entwurf;
        try {
            for (auto& f : newFiles_) {
                f->finish();
                j.sizes.emplace_back(f->name(), f->size());
            }
            entwurf = std::make_unique<NewFile>(folder_, ops_, 0, database_);
            entwurf->write(journalText(j.renames, j.sizes));
            entwurf->finish();
            ops_.rename(folder_ + entwurf->name(), folder_ + kJournalName);
        } catch (...) {
            const std::exception_ptr fehler = std::current_exception();
            if (entwurf) {
                const std::string path = folder_ + entwurf->name();
                entwurf.reset();
                stillEntfernen(ops_, path);
            }
            removeTemporaries();
            werfen(fehler, database_, "");
        }
    }
    // The journal stands: from here on the replacement is carried to an end, forwards or
    // back.
    // Its names need no flush of the folder yet: a file system keeps the changes of names
    // in one folder in the order they were made, so none of the renames below can outlast a
    // crash without the journal, nor the journal without the new files.
    committed_ = true;
    const int n = static_cast<int>(j.renames.size());
    Ausfuehrung a(folder_, ops_, true, 0);
    // Renames in a circle bring names back: the folder cannot show how far they got, so each
    // rename and its note are flushed before the next one.
    a.jedenSchrittSichern = staendeWiederholen(j);
    std::exception_ptr fehler = a.ausfuehren(vorwaerts(j, 1));
    if (a.stand == n) {
        // Every rename made: the replacement is in place, whatever becomes of its journal. A
        // journal that stays has every rename done, and the next start only removes it. One
        // flush of the folder at the end makes the renames and the removals durable.
        std::optional<store::Error> hinweis;
        try {
            a.journalEntfernen();
        } catch (const store::Error& e) {
            hinweis = replacementError(e, database_, std::string(kVollzogen));
        }
        for (const auto& name : dropped_)
            stillEntfernen(ops_, folder_ + name);
        a.ordnerSichern();
        return hinweis;
    }
    // Turned back: the renames made and their notes flushed, then the turn, so that a crash
    // from here on is carried on backwards; every step of the way back is flushed.
    bool gewendet = false;
    try {
        a.jedenSchrittSichern = true;
        ops_.flushFolder(folder_);
        a.notieren("T");
        gewendet = true;
    } catch (const std::exception&) {
        // Without the turn the journal points forwards; see below.
    }
    if (gewendet) a.ausfuehren(rueckwaerts(j, a.stand));
    if (a.stand == 0) {
        // No rename in effect: every file is as it was. A journal that cannot be removed
        // stays with the new files: with the turn, the next start only removes them; one
        // without it would be carried forwards, and is dealt with below.
        bool entfernt = false;
        try {
            a.journalEntfernen();
            entfernt = true;
        } catch (const std::exception&) {
            // See above.
        }
        if (entfernt) removeTemporaries();
        if (entfernt || gewendet) werfen(fehler, database_, "");
    }
    // The journal stays for the next start to carry on; until then the files are not written.
    const std::string ort = verbleib(j, a.stand, gewendet);
    offenMerken(folder_, j, ort);
    werfen(fehler, database_, absaetze({std::string(kWiederherstellung), ort}));
}

bool FileReplacement::einzeln() const {
    if (newFiles_.size() != 1) return false;
    const std::string& neu = newFiles_.front()->name();
    if (renames_.size() == 1) return dropped_.empty() && renames_[0].from == neu;
    return renames_.size() == 2 && dropped_.size() == 1 && renames_[0].to == dropped_[0] &&
           renames_[1].from == neu && renames_[1].to == renames_[0].from;
}

std::optional<store::Error> FileReplacement::einzelnErsetzen() {
    const Umbenennung& r = renames_.back();
    try {
        newFiles_.front()->finish();
        // One rename puts the new file in place, over the old one where it replaces one: a
        // crash leaves the one or the other under the name, and a new file left under its
        // temporary name goes at the next start.
        if (dropped_.empty()) {
            ops_.rename(folder_ + r.from, folder_ + r.to);
        } else {
            ops_.replace(folder_ + r.from, folder_ + r.to);
        }
    } catch (...) {
        const std::exception_ptr fehler = std::current_exception();
        removeTemporaries();
        werfen(fehler, database_, "");
    }
    committed_ = true;
    try {
        ops_.flushFolder(folder_);
    } catch (const std::exception&) {
        // The file is in place; a folder that cannot be flushed keeps its names as it can.
    }
    return std::nullopt;
}

std::unique_ptr<ReplacementLock> beginReplacement(const std::string& folder, store::Common& common,
                                                  FileOperations& ops, bool datenbanken) {
    auto lock = std::make_unique<ReplacementLock>(folder);
    if (!lock->held()) {
        // Held by another: the system has no better word for it than a busy file.
        const int e = lock->error() == EWOULDBLOCK ? EBUSY : lock->error();
        throw store::systemError(e, folder + kLockName);
    }
    if (present(folder + kJournalName)) {
        const RecoveryResult result = recoverJournal(folder, ops);
        // The journal of a replacement in place, which could not be removed at its end, only
        // went: the user has been told, and the command goes on. So does it past a journal set
        // aside, which renamed nothing, once its notice is shown.
        if (!result.aufgeraeumt) {
            showRecovery(result, common);
            if (result.outcome != Recovery::SetAside) return nullptr;
        }
    }
    // A record save's rollback owed is put back before any file of the folder is replaced;
    // where that cannot be done yet, no job runs, so that the next start finds the files the
    // rollback was made for.
    if (!datenbanken) return lock;
    std::string hinweis;
    if (const auto verweigert = store::settleOwedRollback(folder, &hinweis)) {
        common.MELDUNG_ZEIGEN(*verweigert, store::kStyleWarning);
        return nullptr;
    }
    if (!hinweis.empty()) common.MELDUNG_ZEIGEN(hinweis, store::kStyleWarning);
    return lock;
}

void fehlerZeigen(store::Common& common, const std::exception& e) {
    if (const auto* vergeben = dynamic_cast<const NameTaken*>(&e)) {
        common.MELDUNG_ZEIGEN(vergeben->description(), store::kStyleWarning);
    } else {
        common.MELDUNG_ZEIGEN(store::fehlerText(e), store::kStyleWarning);
    }
}

} // namespace velorin::maintenance
