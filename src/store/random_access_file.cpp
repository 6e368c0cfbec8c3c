#include "store/random_access_file.hpp"

#include "store/error.hpp"
#include "store/files.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <sys/uio.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace velorin::store {

namespace {

// Counts the writes of this process to random-access files; a read-ahead taken before a
// write is not used after it.
std::atomic<std::uint64_t> writeGeneration{0};

constexpr std::size_t kReadAheadBytes = 1 << 20;
// How many heads of records (readTextHead) a background read reads at once.
constexpr std::size_t kKoepfeVoraus = 32;

// Up to count bytes from off to ziel; the number of bytes read, and 0 or the error of a failed
// read.
std::pair<std::size_t, int> preadAll(int fd, char* ziel, std::uint64_t off, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        const ssize_t r = ::pread(fd, ziel + got, count - got, static_cast<off_t>(off + got));
        if (r < 0) {
            if (errno == EINTR) continue;
            return {got, errno};
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return {got, 0};
}

} // namespace

// Parts of the file read on a thread of its own: asked for by the reader, which takes the
// bytes once they are there. A read is of `stuecke` pieces of `count` bytes each, the first at
// off and each next one `abstand` bytes further (one piece: a stretch of records; many: the
// heads of records one after the other), laid one behind the other into the buffer. The thread
// touches only its buffer and the pieces' counts, and only while a read is asked for and not
// done.
struct RandomAccessFile::BackgroundRead {
    explicit BackgroundRead(int fd) : fd(fd), worker([this] { run(); }) {}
    ~BackgroundRead() {
        {
            const std::lock_guard lock(m);
            stop = true;
        }
        cv.notify_all();
        worker.join();
    }

    // Asks for a read, once a read under way is done.
    void ask(std::uint64_t off, std::size_t count, std::uint64_t abstand, std::size_t stuecke,
             std::uint64_t generation) {
        std::unique_lock lock(m);
        cv.wait(lock, [this] { return !asked || done; });
        this->off = off;
        this->count = count;
        this->abstand = abstand;
        this->stuecke = stuecke;
        this->generation = generation;
        asked = true;
        done = false;
        lock.unlock();
        cv.notify_all();
    }
    // Whether the read asked for is this one and no write came after the asking.
    bool holds(std::uint64_t off, std::size_t count, std::uint64_t abstand, std::size_t stuecke,
               std::uint64_t generation) const {
        return asked && this->off == off && this->count == count && this->abstand == abstand &&
               this->stuecke == stuecke && this->generation == generation;
    }
    // Waits for the read asked for; after it the reader may take the buffer and the counts,
    // and must say taken() before asking again.
    void wait() {
        std::unique_lock lock(m);
        cv.wait(lock, [this] { return done; });
    }
    void taken() {
        const std::lock_guard lock(m);
        asked = false;
    }
    // Whether the read asked for is done and read the bytes at o: within its one piece, or
    // at the start of one of its pieces.
    bool hasRead(std::uint64_t o) {
        const std::lock_guard lock(m);
        if (!asked || !done || o < off) return false;
        const std::uint64_t d = o - off;
        if (stuecke == 1) return d < count;
        return d % abstand == 0 && d / abstand < stuecke;
    }

    void run() {
        std::unique_lock lock(m);
        for (;;) {
            cv.wait(lock, [this] { return stop || (asked && !done); });
            if (stop) return;
            const std::uint64_t o = off;
            const std::size_t c = count;
            const std::uint64_t a = abstand;
            const std::size_t k = stuecke;
            lock.unlock();
            if (buffer.size() < c * k) buffer.resize(c * k);
            gots.assign(k, 0);
            int e = 0;
            std::size_t fehlerStueck = k;
            for (std::size_t i = 0; i < k && e == 0; ++i) {
                std::tie(gots[i], e) = preadAll(fd, buffer.data() + i * c, o + i * a, c);
                if (e != 0) fehlerStueck = i;
            }
            lock.lock();
            error = e;
            errorPiece = fehlerStueck;
            done = true;
            cv.notify_all();
        }
    }

    const int fd;
    std::mutex m;
    std::condition_variable cv;
    bool asked = false; // a read is asked for (and its bytes not taken yet)
    bool done = false;  // the read asked for is done
    bool stop = false;
    std::uint64_t off = 0;
    std::size_t count = 0;
    std::uint64_t abstand = 0;
    std::size_t stuecke = 1;
    std::uint64_t generation = 0; // the write generation when it was asked for
    std::string buffer;
    std::vector<std::size_t> gots; // per piece: the bytes read
    int error = 0;                 // the error of the failed piece, which ended the read
    std::size_t errorPiece = 0;
    std::thread worker; // last: it starts at once and uses the members above
};

RandomAccessFile::RandomAccessFile(std::string path, std::size_t recordLength, Mode mode)
    : path_(std::move(path)), recordLength_(recordLength) {
    if (recordLength_ < 2) throw Error(kBadRecordLength, "Falsche Datensatzlänge");
    // A FIFO or device under the name is refused, never waited on.
    const bool write = mode != Mode::Read;
    fd_ = openRegularFile(path_, write ? FileAccess::ReadWrite : FileAccess::Read,
                          mode == Mode::Create);
    // Writing a record never makes a file: a database file that is gone stays gone, so that
    // what took its place (a replacement left unfinished) is not covered by a new, empty one.
    if (fd_ < 0 && mode == Mode::ReadWrite) throw systemError(ENOENT, path_);
}

RandomAccessFile::~RandomAccessFile() {
    close();
}

RandomAccessFile::RandomAccessFile(RandomAccessFile&& other) noexcept
    : recordLength_(other.recordLength_) {
    *this = std::move(other);
}

RandomAccessFile& RandomAccessFile::operator=(RandomAccessFile&& other) noexcept {
    if (this == &other) return *this;
    close();
    // The file with all that was read of it and the background read on its descriptor; the
    // other is left closed with nothing held.
    path_ = std::exchange(other.path_, {});
    recordLength_ = other.recordLength_;
    fd_ = std::exchange(other.fd_, -1);
    ahead_ = std::exchange(other.ahead_, {});
    aheadFirst_ = std::exchange(other.aheadFirst_, 0);
    aheadCount_ = std::exchange(other.aheadCount_, 0);
    aheadGeneration_ = std::exchange(other.aheadGeneration_, 0);
    lastRead_ = std::exchange(other.lastRead_, 0);
    viewed_ = std::exchange(other.viewed_, {});
    background_ = std::move(other.background_);
    koepfe_ = std::exchange(other.koepfe_, {});
    kopfGots_ = std::exchange(other.kopfGots_, {});
    kopfErster_ = std::exchange(other.kopfErster_, 0);
    kopfBytes_ = std::exchange(other.kopfBytes_, 0);
    kopfGeneration_ = std::exchange(other.kopfGeneration_, 0);
    kopfFehler_ = std::exchange(other.kopfFehler_, 0);
    kopfFehlerStueck_ = std::exchange(other.kopfFehlerStueck_, 0);
    sizeSeen_ = std::exchange(other.sizeSeen_, 0);
    sizeGeneration_ = std::exchange(other.sizeGeneration_, 0);
    return *this;
}

void RandomAccessFile::close() {
    // The background read uses the descriptor: it ends first.
    background_.reset();
    kopfGots_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::uint64_t RandomAccessFile::offset(long n) const {
    if (n < 1) throw Error(kBadRecordNumber, "Falsche Datensatznummer");
    return static_cast<std::uint64_t>(n - 1) * recordLength_;
}

std::size_t RandomAccessFile::readInto(std::string& buffer, std::uint64_t off,
                                       std::size_t count) const {
    // The buffer keeps its size between calls, so a reused buffer is neither cleared nor
    // allocated again.
    if (buffer.size() < count) buffer.resize(count);
    if (fd_ < 0) return 0;
    const auto [got, error] = preadAll(fd_, buffer.data(), off, count);
    if (error != 0) throw systemError(error, path_);
    return got;
}

void RandomAccessFile::readAheadInBackground() {
    if (fd_ >= 0 && !background_) background_ = std::make_unique<BackgroundRead>(fd_);
}

bool RandomAccessFile::readAheadHolds(long n) const {
    if (n >= aheadFirst_ && n < aheadFirst_ + aheadCount_) return true;
    if (n >= kopfErster_ && n < kopfErster_ + static_cast<long>(kopfGots_.size())) return true;
    return background_ && background_->hasRead(offset(n));
}

std::size_t RandomAccessFile::readAheadPart(std::uint64_t off, std::size_t count) const {
    std::size_t got = 0;
    if (background_ && background_->holds(off, count, 0, 1, writeGeneration)) {
        background_->wait();
        const int error = background_->error;
        got = background_->gots[0];
        if (error == 0) std::swap(ahead_, background_->buffer);
        background_->taken();
        if (error != 0) throw systemError(error, path_);
    } else {
        got = readInto(ahead_, off, count);
    }
    // A whole part read: the next one is read while this one is looked at.
    if (background_ && got == count) background_->ask(off + count, count, 0, 1, writeGeneration);
    return got;
}

std::size_t RandomAccessFile::readHead(long n, std::size_t bytes, std::string& buffer) const {
    const std::uint64_t off = offset(n);
    if (!background_) return readInto(buffer, off, bytes);
    // The heads read in the background, taken as a whole when the reader reaches the first.
    const auto gehalten = [&] {
        return n >= kopfErster_ && n < kopfErster_ + static_cast<long>(kopfGots_.size()) &&
               kopfBytes_ == bytes && kopfGeneration_ == writeGeneration;
    };
    if (!gehalten() &&
        background_->holds(off, bytes, recordLength_, kKoepfeVoraus, writeGeneration)) {
        background_->wait();
        std::swap(koepfe_, background_->buffer);
        kopfGots_ = background_->gots;
        kopfFehler_ = background_->error;
        kopfFehlerStueck_ = background_->errorPiece;
        background_->taken();
        kopfErster_ = n;
        kopfBytes_ = bytes;
        kopfGeneration_ = writeGeneration;
        // The heads behind them, unless the file ended within these.
        if (kopfFehler_ == 0 && kopfGots_.back() == bytes)
            background_->ask(off + kKoepfeVoraus * recordLength_, bytes, recordLength_,
                             kKoepfeVoraus, writeGeneration);
    }
    if (gehalten()) {
        const auto i = static_cast<std::size_t>(n - kopfErster_);
        if (kopfFehler_ != 0 && i >= kopfFehlerStueck_) {
            if (i == kopfFehlerStueck_) throw systemError(kopfFehler_, path_);
            return readInto(buffer, off, bytes);
        }
        if (buffer.size() < bytes) buffer.resize(bytes);
        std::memcpy(buffer.data(), koepfe_.data() + i * bytes, kopfGots_[i]);
        return kopfGots_[i];
    }
    // Read here, and the heads behind it asked for.
    const std::size_t got = readInto(buffer, off, bytes);
    if (got == bytes)
        background_->ask(off + recordLength_, bytes, recordLength_, kKoepfeVoraus, writeGeneration);
    return got;
}

std::string RandomAccessFile::readBytes(std::uint64_t off, std::size_t count) const {
    std::string out;
    out.resize(readInto(out, off, count));
    return out;
}

void RandomAccessFile::writeBytes(std::uint64_t off, std::string_view bytes) {
    if (fd_ < 0) throw systemError(EBADF, path_);
    ++writeGeneration;
    aheadCount_ = 0;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w =
            ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(off + done));
        if (w < 0) {
            if (errno == EINTR) continue;
            throw systemError(errno, path_);
        }
        done += static_cast<std::size_t>(w);
    }
}

std::int16_t RandomAccessFile::readCount() const {
    const std::string b = readBytes(0, 2);
    if (b.size() < 2) return 0;
    const auto lo = static_cast<unsigned char>(b[0]);
    const auto hi = static_cast<unsigned char>(b[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void RandomAccessFile::writeCount(std::int16_t count) {
    const auto u = static_cast<std::uint16_t>(count);
    const char b[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    writeBytes(0, std::string_view(b, 2));
}

std::string_view RandomAccessFile::textOfRecord(std::string_view rec) const {
    if (rec.size() < 2) return {};
    const std::size_t len = static_cast<unsigned char>(rec[0]) |
                            (static_cast<std::size_t>(static_cast<unsigned char>(rec[1])) << 8);
    if (len > recordLength_ - 2) throw damagedFile(path_);
    if (rec.size() < len + 2) return {};
    return rec.substr(2, len);
}

std::string RandomAccessFile::readText(long n) const {
    std::string text;
    readTextInto(n, text);
    return text;
}

std::optional<std::string_view> RandomAccessFile::readAhead(long n) const {
    const std::uint64_t off = offset(n);
    const bool following = n == lastRead_ + 1;
    lastRead_ = n;
    if (aheadCount_ > 0 && aheadGeneration_ != writeGeneration) aheadCount_ = 0;
    if (following && !(n >= aheadFirst_ && n < aheadFirst_ + aheadCount_) &&
        recordLength_ <= kReadAheadBytes / 4) {
        // Records read one after the other: read the next megabyte of them at once.
        aheadGeneration_ = writeGeneration;
        // Nothing stands in the read-ahead should the read fail.
        aheadCount_ = 0;
        aheadFirst_ = n;
        aheadCount_ = static_cast<long>(
            readAheadPart(off, kReadAheadBytes / recordLength_ * recordLength_) / recordLength_);
    }
    if (n < aheadFirst_ || n >= aheadFirst_ + aheadCount_) return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(n - aheadFirst_) * recordLength_;
    return textOfRecord(std::string_view(ahead_).substr(at, recordLength_));
}

std::string_view RandomAccessFile::readTextView(long n) const {
    if (fd_ < 0) return {};
    if (const auto text = readAhead(n)) return *text;
    readTextInto(n, viewed_);
    return viewed_;
}

void RandomAccessFile::readTextInto(long n, std::string& text) const {
    if (fd_ < 0) {
        text.clear();
        return;
    }
    const std::uint64_t off = offset(n);
    if (const auto ahead = readAhead(n)) {
        text.assign(*ahead);
        return;
    }
    // One read of the whole record: the length word apart, the text straight into the result,
    // whose buffer is reused from call to call.
    text.resize(recordLength_ - 2);
    unsigned char head[2];
    iovec parts[2] = {{head, 2}, {text.data(), text.size()}};
    std::size_t got = 0;
    for (;;) {
        const ssize_t r = ::preadv(fd_, parts, 2, static_cast<off_t>(off));
        if (r < 0) {
            if (errno == EINTR) continue;
            throw systemError(errno, path_);
        }
        got = static_cast<std::size_t>(r);
        break;
    }
    if (got >= 2 && got < recordLength_) {
        // A short read inside the file (rare): read the rest the slow way.
        const std::string rest = readBytes(off + got, recordLength_ - got);
        std::memcpy(text.data() + (got - 2), rest.data(), rest.size());
        got += rest.size();
    }
    const std::size_t len = got < 2 ? 0 : head[0] | (static_cast<std::size_t>(head[1]) << 8);
    if (len > recordLength_ - 2) throw damagedFile(path_);
    text.resize(got < len + 2 ? 0 : len);
}

std::string_view RandomAccessFile::readTextHead(long n, std::size_t count,
                                                std::string& buffer) const {
    if (fd_ < 0) return {};
    const std::uint64_t off = offset(n);
    count = std::min(count, recordLength_ - 2);
    const std::size_t got = readHead(n, count + 2, buffer);
    if (got < 2) return {};
    const std::size_t len = static_cast<unsigned char>(buffer[0]) |
                            (static_cast<std::size_t>(static_cast<unsigned char>(buffer[1])) << 8);
    if (len > recordLength_ - 2) throw damagedFile(path_);
    const std::size_t head = std::min(len, count);
    if (got < head + 2) return {};
    // Whether the file holds the whole text: its size is looked up again only when the text
    // would end beyond the size seen last, or after a write of the process.
    const std::uint64_t end = off + 2 + len;
    if (end > sizeSeen_ || sizeGeneration_ != writeGeneration) {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) throw systemError(errno, path_);
        sizeSeen_ = static_cast<std::uint64_t>(st.st_size);
        sizeGeneration_ = writeGeneration;
    }
    if (end > sizeSeen_) return {};
    return std::string_view(buffer).substr(2, head);
}

std::vector<std::string> RandomAccessFile::readTexts(long first, long last) const {
    std::vector<std::string> texts;
    if (last < first) return texts;
    // One read for the whole run of records.
    const std::string block =
        readBytes(offset(first), static_cast<std::size_t>(last - first + 1) * recordLength_);
    texts.reserve(static_cast<std::size_t>(last - first + 1));
    for (long n = first; n <= last; ++n) {
        const std::size_t at = static_cast<std::size_t>(n - first) * recordLength_;
        texts.emplace_back(at >= block.size()
                               ? std::string_view()
                               : textOfRecord(std::string_view(block).substr(at, recordLength_)));
    }
    return texts;
}

void RandomAccessFile::writeText(long n, std::string_view text) {
    if (text.size() > recordLength_ - 2) throw Error(kBadRecordLength, "Falsche Datensatzlänge");
    std::string rec(recordLength_, '\0');
    rec[0] = static_cast<char>(text.size() & 0xFF);
    rec[1] = static_cast<char>((text.size() >> 8) & 0xFF);
    rec.replace(2, text.size(), text);
    writeBytes(offset(n), rec);
}

RandomAccessFile::Snapshot RandomAccessFile::snapshot(long n) const {
    Snapshot s;
    s.record = n;
    if (fd_ < 0) return s;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw systemError(errno, path_);
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.count = readBytes(0, 2);
    s.bytes = readBytes(offset(n), recordLength_);
    return s;
}

void RandomAccessFile::restore(const Snapshot& before) {
    if (fd_ < 0) throw systemError(EBADF, path_);
    ++writeGeneration;
    aheadCount_ = 0;
    if (!before.count.empty()) writeBytes(0, before.count);
    if (!before.bytes.empty()) writeBytes(offset(before.record), before.bytes);
    if (::ftruncate(fd_, static_cast<off_t>(before.size)) != 0) throw systemError(errno, path_);
}

void RandomAccessFile::flush() {
    if (fd_ < 0) throw systemError(EBADF, path_);
    // A file system that cannot flush keeps what it has (as for the folders).
    if (::fsync(fd_) != 0) {
        if (errno != EINVAL) throw systemError(errno, path_);
        return;
    }
}

long RandomAccessFile::recordsInFile() const {
    if (fd_ < 0) return 0;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw systemError(errno, path_);
    const auto size = static_cast<std::uint64_t>(st.st_size);
    return static_cast<long>((size + recordLength_ - 1) / recordLength_);
}

} // namespace velorin::store
