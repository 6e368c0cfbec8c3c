#include "store/random_access_file.hpp"

#include "store/error.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velorin::store {

RandomAccessFile::RandomAccessFile(std::string path, std::size_t recordLength, Mode mode)
    : path_(std::move(path)), recordLength_(recordLength) {
    if (recordLength_ < 2) throw Error(kBadRecordLength, "Falsche Datensatzlänge");
    if (mode == Mode::ReadWrite) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) throw systemError(errno, path_);
    } else {
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0 && errno != ENOENT) throw systemError(errno, path_);
    }
    if (fd_ >= 0) {
        struct stat st {};
        if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            throw systemError(EISDIR, path_);
        }
    }
}

RandomAccessFile::~RandomAccessFile() {
    close();
}

RandomAccessFile::RandomAccessFile(RandomAccessFile&& other) noexcept
    : path_(std::move(other.path_)), recordLength_(other.recordLength_),
      fd_(std::exchange(other.fd_, -1)) {}

RandomAccessFile& RandomAccessFile::operator=(RandomAccessFile&& other) noexcept {
    if (this != &other) {
        close();
        path_ = std::move(other.path_);
        recordLength_ = other.recordLength_;
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void RandomAccessFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::uint64_t RandomAccessFile::offset(long n) const {
    if (n < 1) throw Error(kBadRecordNumber, "Falsche Datensatznummer");
    return static_cast<std::uint64_t>(n - 1) * recordLength_;
}

std::string RandomAccessFile::readBytes(std::uint64_t off, std::size_t count) const {
    std::string out;
    if (fd_ < 0 || count == 0) return out;
    out.resize(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t r =
            ::pread(fd_, out.data() + got, count - got, static_cast<off_t>(off + got));
        if (r < 0) {
            if (errno == EINTR) continue;
            throw systemError(errno, path_);
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    out.resize(got);
    return out;
}

void RandomAccessFile::writeBytes(std::uint64_t off, std::string_view bytes) {
    if (fd_ < 0) throw systemError(EBADF, path_);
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

std::string RandomAccessFile::readText(long n) const {
    // One read of the whole record: the length word and the text behind it.
    std::string rec = readBytes(offset(n), recordLength_);
    if (rec.size() < 2) return {};
    const std::size_t len = static_cast<unsigned char>(rec[0]) |
                            (static_cast<std::size_t>(static_cast<unsigned char>(rec[1])) << 8);
    if (len > recordLength_ - 2) throw damagedFile(path_);
    if (rec.size() < len + 2) return {};
    rec.erase(0, 2);
    rec.resize(len);
    return rec;
}

void RandomAccessFile::writeText(long n, std::string_view text) {
    if (text.size() > recordLength_ - 2) throw Error(kBadRecordLength, "Falsche Datensatzlänge");
    std::string rec(recordLength_, '\0');
    rec[0] = static_cast<char>(text.size() & 0xFF);
    rec[1] = static_cast<char>((text.size() >> 8) & 0xFF);
    rec.replace(2, text.size(), text);
    writeBytes(offset(n), rec);
}

long RandomAccessFile::recordsInFile() const {
    if (fd_ < 0) return 0;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw systemError(errno, path_);
    const auto size = static_cast<std::uint64_t>(st.st_size);
    return static_cast<long>((size + recordLength_ - 1) / recordLength_);
}

} // namespace velorin::store
