#include "store/note_file.hpp"

#include "store/error.hpp"
#include "store/files.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velorin::store {

std::uint32_t noteChecksum(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

namespace {

// The checksum the notes of the earlier version carried (FNV-1a): such a note reads as whole,
// so that its head sets it aside as another version's instead of its being taken for one cut
// short and removed.
std::uint64_t fruehererPruefwert(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

void zahlAnhaengen(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint64_t zahlLesen(std::string_view bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<std::uint64_t>(
                 static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]))
             << (8 * i);
    return v;
}

} // namespace

NoteWriter::NoteWriter(std::string_view head) : out_(head) {
    out_ += '\n';
}

NoteWriter& NoteWriter::number(std::uint64_t value) {
    zahlAnhaengen(out_, value);
    return *this;
}

NoteWriter& NoteWriter::text(std::string_view text) {
    zahlAnhaengen(out_, text.size());
    out_ += text;
    return *this;
}

std::string NoteWriter::bytes() const {
    std::string out = out_;
    zahlAnhaengen(out, noteChecksum(out));
    return out;
}

NoteReader::NoteReader(std::string_view head, std::string_view bytes) {
    const std::size_t kopf = head.size() + 1;
    if (bytes.size() < kopf + 8 || !bytes.starts_with(head) || bytes[head.size()] != '\n' ||
        !noteWhole(bytes)) {
        ok_ = false;
        return;
    }
    rest_ = bytes.substr(kopf, bytes.size() - 8 - kopf);
}

std::uint64_t NoteReader::number() {
    if (!ok_ || rest_.size() < 8) {
        ok_ = false;
        return 0;
    }
    const std::uint64_t v = zahlLesen(rest_);
    rest_.remove_prefix(8);
    return v;
}

std::string NoteReader::text() {
    const std::uint64_t n = number();
    if (!ok_ || n > rest_.size()) {
        ok_ = false;
        return {};
    }
    std::string t(rest_.substr(0, static_cast<std::size_t>(n)));
    rest_.remove_prefix(static_cast<std::size_t>(n));
    return t;
}

namespace {

// A note that could not be written whole and flushed is removed, so that it never stands
// complete while the work it guards has not begun; where even that fails, the caller bars
// what the note is about.
void notizVerwerfen(const std::string& path) {
    try {
        removeNoteFile(path);
    } catch (const Error&) {
        // It stays; the caller finds it and bars what it is about.
    }
}

[[noreturn]] void nichtGeschrieben(int e, const std::string& path) {
    notizVerwerfen(path);
    throw systemError(e, path);
}

} // namespace

void writeNoteFile(const std::string& path, std::string_view bytes) {
    // A link under the note's name is never written through.
    const int fd = ::open(path.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ELOOP) throw linkInPlace(path);
    if (fd < 0) throw systemError(errno, path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) {
            const int e = errno;
            ::close(fd);
            nichtGeschrieben(e, path);
        }
        done += static_cast<std::size_t>(w);
    }
    const int r = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    if (r != 0 && e != EINVAL) nichtGeschrieben(e, path);
    // The note's name must be on the disk too before the work it guards begins.
    try {
        flushFolderOfOrFail(path);
    } catch (const Error&) {
        notizVerwerfen(path);
        throw;
    }
}

void removeNoteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw systemError(errno, path);
    // The removal is the end of the work the note guarded: it must last.
    flushFolderOfOrFail(path);
}

std::optional<std::string> readNoteFile(const std::string& path) {
    try {
        return readSmallFile(path, 1 << 20);
    } catch (const Error&) {
        return std::nullopt;
    }
}

bool noteWhole(std::string_view bytes) {
    if (bytes.size() < 8) return false;
    const std::uint64_t wert = zahlLesen(bytes.substr(bytes.size() - 8));
    const std::string_view davor = bytes.substr(0, bytes.size() - 8);
    return wert == noteChecksum(davor) || wert == fruehererPruefwert(davor);
}

std::optional<std::string> noteUnusable(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    // A link, whatever it leads to and whether it leads anywhere, is no note the program wrote:
    // read through, it would be another file; written through, a file outside the folder.
    if (S_ISLNK(st.st_mode)) return "ist eine Verknüpfung";
    if (S_ISDIR(st.st_mode)) return "ist ein Ordner";
    if (!S_ISREG(st.st_mode)) return "ist keine gewöhnliche Datei";
    // As the readers judge it: without a read permission bit, for the superuser too.
    if ((st.st_mode & 0444) == 0 || (::access(path.c_str(), R_OK) != 0 && errno == EACCES))
        return "ist vor dem Lesen geschützt";
    if (static_cast<std::uint64_t>(st.st_size) > kSmallFileLimit)
        return "ist größer als jede solche Notiz";
    return std::nullopt;
}

std::optional<std::string> setUnusableNoteAside(const std::string& path, std::string_view what) {
    const auto warum = noteUnusable(path);
    if (!warum) return std::nullopt;
    try {
        const std::string neu = setNoteAside(path);
        return std::string(what) + " " + *warum +
               " und kann nicht gelesen werden. Es wurde nichts geändert; sie liegt jetzt unter " +
               neu + ".";
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string setNoteAside(const std::string& path) {
    const std::string ordner = path.substr(0, path.rfind('/') + 1);
    const std::string name = path.substr(ordner.size());
    for (int k = 1; k <= 99; ++k) {
        const std::string neu = name + ".ALT" + (k == 1 ? "" : std::to_string(k));
        const std::string ziel = ordner + neu;
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) == 0) {
            // Moved under the new name at once.
        } else if (errno == EEXIST) {
            continue;
        } else if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
            throw systemError(errno, path);
        } else if (::link(path.c_str(), ziel.c_str()) == 0) {
            // Without renameat2: a second name, then the first one removed.
            removeNoteFile(path);
        } else if (errno == EEXIST) {
            continue;
        } else {
            throw systemError(errno, path);
        }
        // Should the move not last, the next start finds the note again and sets it aside anew.
        flushFolderOf(path);
        return neu;
    }
    throw systemError(EEXIST, path + ".ALT");
}

} // namespace velorin::store
