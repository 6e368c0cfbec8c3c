// Files of equal-sized records: record n begins at byte (n - 1) x record length. Record 1
// holds a 16-bit little-endian count; a text is a 16-bit little-endian length followed by
// that many Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::store {

class RandomAccessFile {
  public:
    enum class Mode {
        Read,      // a missing file reads as empty and is not created
        ReadWrite, // a missing file is refused with the error "file not found", naming it
        Create,    // read and write; a missing file is created (a new database)
    };

    // Raises store::Error for a name under which stands no regular file (a folder, a FIFO, a
    // device) or a file that may not be read, or written in the modes that write.
    RandomAccessFile(std::string path, std::size_t recordLength, Mode mode);
    ~RandomAccessFile();
    RandomAccessFile(const RandomAccessFile&) = delete;
    RandomAccessFile& operator=(const RandomAccessFile&) = delete;
    // A move hands on the file with all that was read of it, the background read included;
    // the moved-from object is left closed, holding nothing.
    RandomAccessFile(RandomAccessFile&& other) noexcept;
    RandomAccessFile& operator=(RandomAccessFile&& other) noexcept;

    const std::string& path() const { return path_; }
    std::size_t recordLength() const { return recordLength_; }
    bool exists() const { return fd_ >= 0; }

    // The count in record 1: 0 for a missing or empty file.
    std::int16_t readCount() const;
    void writeCount(std::int16_t count);

    // The text of record n (n >= 1). A record past the end of the file, or one whose text
    // the file cuts off, reads as empty text. A stored length that does not fit the record
    // raises a damaged-file error.
    std::string readText(long n) const;
    // The same into text, reusing its buffer.
    void readTextInto(long n, std::string& text) const;
    // The same as a view that lasts until the next read of this file: records read one after
    // the other come straight from the read-ahead, without a copy.
    std::string_view readTextView(long n) const;
    // The first bytes of the text of record n, at most count of them, as a view into buffer
    // (reused from call to call): only those bytes are read. The same rules as for the whole
    // text: a record past the end of the file, or one whose text the file cuts off, reads as
    // empty text; a stored length that does not fit the record raises a damaged-file error.
    std::string_view readTextHead(long n, std::size_t count, std::string& buffer) const;
    // From now on, while records are read one after the other, the next part of the file is
    // read on a thread of its own while the records before it are looked at: for a reader that
    // works on every record of a whole file, which then seldom waits for a read. What is read
    // and when a read fails stay as without.
    void readAheadInBackground();
    // Whether the bytes of record n (its head, where heads are read ahead) stand read already:
    // in the read-ahead, or by a background read that is done. For a test that must know the
    // bytes were read before a write it makes.
    bool readAheadHolds(long n) const;

    // The texts of records first to last, read in one go; the same rules per record.
    std::vector<std::string> readTexts(long first, long last) const;
    // Writes the text into record n and fills the rest of the record with zero bytes.
    void writeText(long n, std::string_view text);

    // What writing the count and record n changes, as the file holds it now; restore() puts
    // it back byte for byte, with the file's old length, after a later write of the same
    // change failed.
    struct Snapshot {
        long record = 0;
        std::uint64_t size = 0;
        std::string count; // bytes 0 and 1 (fewer in a shorter file)
        std::string bytes; // record n's bytes within the file
    };
    Snapshot snapshot(long n) const;
    void restore(const Snapshot& before);

    // Makes what was written durable: flushed to the disk. Raises store::Error when it fails.
    void flush();

    // Number of whole or partial records the file holds.
    long recordsInFile() const;
    void close();

  private:
    std::uint64_t offset(long n) const;
    std::string_view textOfRecord(std::string_view record) const;
    // The text of record n from the read-ahead, which is refilled when records are read one
    // after the other; nothing when the record is not there.
    std::optional<std::string_view> readAhead(long n) const;
    std::string readBytes(std::uint64_t offset, std::size_t count) const;
    // Reads up to count bytes into the front of buffer; the number of bytes read.
    std::size_t readInto(std::string& buffer, std::uint64_t offset, std::size_t count) const;
    // The same into the read-ahead, taken from the background read where it holds them.
    std::size_t readAheadPart(std::uint64_t offset, std::size_t count) const;
    // The first bytes of record n into buffer, as readInto reads them; with a background read,
    // taken from the heads it read ahead.
    std::size_t readHead(long n, std::size_t bytes, std::string& buffer) const;
    void writeBytes(std::uint64_t offset, std::string_view bytes);

    std::string path_;
    std::size_t recordLength_;
    int fd_ = -1;

    // Records read ahead while records are read one after the other (a search run reads a
    // whole database that way); dropped by any write of the process to any such file.
    mutable std::string ahead_;
    mutable long aheadFirst_ = 0;
    mutable long aheadCount_ = 0;
    mutable std::uint64_t aheadGeneration_ = 0;
    mutable long lastRead_ = 0;
    mutable std::string viewed_; // a record read outside the read-ahead for a view
    struct BackgroundRead;
    std::unique_ptr<BackgroundRead> background_; // see readAheadInBackground
    // The heads of records kopfErster_ on that a background read read, kopfBytes_ each.
    mutable std::string koepfe_;
    mutable std::vector<std::size_t> kopfGots_;
    mutable long kopfErster_ = 0;
    mutable std::size_t kopfBytes_ = 0;
    mutable std::uint64_t kopfGeneration_ = 0;
    mutable int kopfFehler_ = 0; // the error of the read of head kopfFehlerStueck_
    mutable std::size_t kopfFehlerStueck_ = 0;
    // The file's size as last seen by readTextHead, and the write generation it was seen at.
    mutable std::uint64_t sizeSeen_ = 0;
    mutable std::uint64_t sizeGeneration_ = 0;
    // Every member is handed on by the move assignment.
};

} // namespace velorin::store
