// Small files that note a unit of work under way in the data folder: written whole and flushed
// with their folder before the work begins, removed once it is over, so that a crash between
// leaves the note for the next start to finish or turn the work back. Their bytes: a head line,
// fields each with its length, a checksum; a note cut short, changed or another program's reads
// as none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::store {

// The checksum of every note of the data folder (CRC-32): a note cut short or changed fails it.
std::uint32_t noteChecksum(std::string_view bytes);

class NoteWriter {
  public:
    explicit NoteWriter(std::string_view head);
    NoteWriter& number(std::uint64_t value);
    NoteWriter& text(std::string_view text);
    // The note's bytes, its checksum last.
    std::string bytes() const;

  private:
    std::string out_;
};

class NoteReader {
  public:
    // Nothing is read from bytes that fail the head or the checksum (ok() is false).
    NoteReader(std::string_view head, std::string_view bytes);
    std::uint64_t number();
    std::string text();
    // Every field read whole, none left over.
    bool complete() const { return ok_ && rest_.empty(); }
    bool ok() const { return ok_; }

  private:
    std::string_view rest_;
    bool ok_ = true;
};

// Writes the note (replacing one there), flushes it and its folder. Raises store::Error, also
// where a symbolic link stands under the name (never written through).
void writeNoteFile(const std::string& path, std::string_view bytes);
// Removes the note and flushes its folder; nothing when there is none. Raises store::Error,
// also when the folder cannot be flushed: the work it guarded is not over then.
void removeNoteFile(const std::string& path);
// The note's bytes; nothing when there is none or it cannot be read.
std::optional<std::string> readNoteFile(const std::string& path);
// Moves a note that is not to be carried out to the first free one of "<name>.ALT",
// "<name>.ALT2", ..., never over a file standing there, and flushes its folder: kept for a
// look, and no name the start reads or removes. Gives the new bare name. Raises store::Error.
std::string setNoteAside(const std::string& path);

// Whether the bytes end in the checksum of what stands before them: a note written whole, of
// whatever head or version. A note that fails it was cut short and never stood complete.
bool noteWhole(std::string_view bytes);

// Why what stands under the note's name can never be read as a note: a symbolic link (dangling or
// not), a folder, another kind of file than a regular one (a FIFO, a device), a file that may not
// be read, or one longer than
// any note (kSmallFileLimit). The reason as the predicate of a German sentence about the note
// ("ist ein Ordner"); nothing where a regular file that may be read stands, or nothing. A read
// that fails on such a file may pass and is no reason.
std::optional<std::string> noteUnusable(const std::string& path);

// A note that can never be read (noteUnusable) is set aside (setNoteAside): nothing of its
// work can be done, and it would refuse its writers for good. The notice comes back: what (the
// beginning of the sentence, "Die Notiz VELORIN.BUC einer unterbrochenen Rechnungsbuchung"),
// why, that nothing was changed and where the note now lies. Nothing where a note that may be
// read stands, or none, or where it cannot be set aside: the caller's read refuses it then.
std::optional<std::string> setUnusableNoteAside(const std::string& path, std::string_view what);

} // namespace velorin::store
