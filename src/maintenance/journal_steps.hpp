// What the replacement (file_replacement.cpp), the journal's reading (journal_format.cpp) and
// its recovery (journal_recovery.cpp) share: the journal as read, the steps that carry it out
// and the texts about it. Internal to the maintenance library, not part of its interface.
#pragma once

#include "maintenance/file_operations.hpp"
#include "maintenance/journal_format.hpp"
#include "maintenance/journal_recovery.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin::maintenance {

// ---- journal_format.cpp

std::string temporaryName();

using Umbenennung = JournalRename;

// What a journal records at the commit.
struct Journal {
    std::vector<Umbenennung> renames;
    std::vector<std::pair<std::string, std::uint64_t>> sizes; // new files by temporary name
};

// A journal as read back: what it records, and its notes. Notes are lines ending in ";":
// "D i;" rename i done, "T;" the turn, "U i;" rename i undone. A line without the ";" is a
// note cut off by a crash or a failed write and counts as missing.
struct Gelesen {
    Journal journal;
    int done = 0; // renames noted done: 1 .. done
    bool turned = false;
    int firstUndone = 0;  // the first rename noted undone, 0 for none
    int lastUndone = 0;   // the last one (the lowest)
    bool cleanEnd = true; // the file ends with a whole line
};

std::vector<std::string_view> words(std::string_view line);
// Whether the renames, in their order, and the new files are exactly those of one job that
// replaces files (a sort, an index rebuild, a swap, a merge, a conversion, the recipe exchange):
// its pair, its own temporary names and work names, in the job's order, each new file with its
// size once.
bool einerUmstellung(const Journal& j);
// Reads a journal; nothing when it fails a check of its form. fremd, where given, tells a
// journal written whole (its checksum holds) whose renames are no job's (einerUmstellung): it
// is never carried out.
std::optional<Gelesen> lesen(std::string_view bytes, bool* fremd = nullptr);
// The database files a journal's bytes name, for a notice: each name a replacement gives that
// is no temporary one, in their order ("DATV1.MED, DATV1.BAK und DATV1.IND"), or "eine
// unbekannte Datenbank".
std::string journalDateien(std::string_view bytes);

// ---- journal_checks.cpp

// The new files of a journal that are not as a job of the program leaves them, each by the name
// its rename gives it: a library pair's count and sizes and the agreement of its counts, a
// status or recipe exchange file's lines. ort: where a file known at the commit by a name of
// the journal stands now.
std::vector<std::string>
ungeschriebeneNeue(const Journal& j, const std::string& folder,
                   const std::function<std::string(const std::string&)>& ort);

// ---- journal_recovery.cpp

inline constexpr std::string_view kWiederherstellung =
    "Die Datenbank wird beim nächsten Programmstart wiederhergestellt.";

bool present(const std::string& path);
void stillEntfernen(FileOperations& ops, const std::string& path);

// One step of carrying a journal out: a rename, the removal of the second name of a rename
// made by link and removal that was cut short, or only the note of a rename found done.
struct Schritt {
    enum Art { Umbenennen, Entfernen, NurNotiz } art;
    std::string from, to; // Entfernen removes from
    std::string note;     // empty: no note
    int danach = 0;       // the renames in effect after it: 1 .. danach
    bool rueck = false;   // a step of the turn-back
};

// Carries out steps, noting each in the journal.
class Ausfuehrung {
  public:
    Ausfuehrung(const std::string& folder, FileOperations& ops, bool cleanEnd, int stand);
    ~Ausfuehrung();

    // Carries the steps out; the error that stopped them, or nothing. A file that has taken
    // the name a turn-back gives back is moved aside first.
    std::exception_ptr ausfuehren(const std::vector<Schritt>& schritte);

    // Appends a note, flushed when every step is. After a note that failed half-way, the next
    // one begins on a line of its own.
    void notieren(const std::string& note);

    void schliessen();

    // Removes the journal: the replacement is over. Should the removal not last, the next
    // start finds every rename made and only removes the journal.
    void journalEntfernen();

    // Flushes the folder once the replacement is in place; a folder that cannot be flushed
    // keeps its names as the system can.
    void ordnerSichern();

    int stand; // the renames in effect: 1 .. stand
    // Whether each rename and note is flushed before the next step. A commit going forwards
    // flushes the folder once at its end instead: a crash of the system before then may lose
    // notes, and the next start reads from the folder how far the renames got.
    bool jedenSchrittSichern = true;
    // Files moved aside: the name they had, the name they have now.
    std::vector<std::pair<std::string, std::string>> beiseite;

  private:
    // Renames the file under name to the first free one of "<name>.ALT", "<name>.ALT2", ...
    void beiseiteStellen(const std::string& name);

    const std::string& folder;
    const std::string journal;
    FileOperations& ops;
    bool cleanEnd;
    int fd = -1;
};

std::vector<Schritt> vorwaerts(const Journal& j, int ab);
std::vector<Schritt> rueckwaerts(const Journal& j, int ab);
bool staendeWiederholen(const Journal& j);
std::string verbleib(const Journal& j, int stand, bool rueckwaerts);
std::string absaetze(std::initializer_list<std::string> teile);
void offenMerken(const std::string& folder, const Journal& j, const std::string& ort);
RecoveryResult fortsetzen(const std::string& folder, FileOperations& ops, bool nurErledigt);

} // namespace velorin::maintenance
