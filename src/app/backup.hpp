// The backup of the data files at the shut-down: where it goes (a folder of its own for each data
// folder in VEVOZER at the root of the data folder's file system, else in the home folder), the
// sizes of the backup set it checks first, and the copy itself, a database pair only whole.
#pragma once

#include "store/files.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store

namespace velorin::app {

// The 47 files of the backup set, in the order they are summed and copied.
extern const std::array<const char*, 47> kSicherungsDateien;

// State of the main window used by the start-file test and the shut-down.
struct MainWindowState {
    std::string AktuPlatte;   // mount point of the backup folder, ending in "/"
    double SichVB_Bedarf = 0; // bytes of the backup set in the data folder
    double SichVL_Bedarf = 0; // bytes of its copies in the backup folder
    double SichTO_Bedarf = 0; // the extra bytes the backup needs
    double FreierPlatz = 0;   // bytes free for the backup folder
    std::string MbytesPub;    // the same as text
    double MBedarf = 0;       // the extra need in MB
    std::string PlatzBedarf;  // and as text

    // Where the backups go: the first of these folders that can be created and written.
    // Filled at start with "VEVOZER" at the mount point of the data folder, then "VEVOZER"
    // in the user's home folder. Each data folder's backup lies in a folder of its own there.
    std::vector<std::string> sicherungsOrte;
    std::string sicherungsOrdner; // the data folder's backup folder chosen, ending in "/"
};

// The file in a backup folder that names the data folder whose backup it holds: a line
// "Kennung " with the data folder's identity, then the data folder's path. A backup folder with
// another data folder's mark is never written. A mark of an earlier version holds only the path.
extern const char* const kSicherungsMarke;
// The file in the data folder that holds its identity (32 hexadecimal digits), written by its
// first backup: it goes with the folder through a rename or a move, and a new folder put at the
// folder's path has another.
extern const char* const kDatenordnerKennung;

// The file in a backup folder that says its set is not whole: written before the backup
// changes the first file, removed once every file is copied. Its text says so in words.
extern const char* const kSicherungUnvollstaendig;
extern const char* const kSicherungUnvollstaendigText;
// Whether the backup folder (ending in "/") holds a set that is not whole.
bool sicherungUnvollstaendig(const std::string& ordner);

// The mount point of the file system that holds path, ending in "/".
std::string mountPoint(const std::string& path);

// The data folder as a backup's mark names it: absolute, its links resolved, without the "/"
// at its end.
std::string datenordnerName(const std::string& datenpfad);

class Backup {
  public:
    Backup(store::Common& common, const store::Database& db, MainWindowState& main)
        : common(common), db(db), m(main) {}

    // The backup folder: in the first of the places that can be created and written, the
    // folder whose mark names the data folder, else the first free one named after the data
    // folder ("Praxis", "Praxis-2", ...), with the mount point it lies on; false when no place
    // can be written (the last place is taken all the same). A place that is a link (a backup
    // disk linked in) is taken where it leads, which sicherungsOrdner and the messages then
    // name; one that leads nowhere cannot be written.
    bool sicherungsOrdnerWaehlen();
    // The bytes of the backup set in the data folder and of its copies in the backup folder.
    void PLATZ_VB_BEDARF_PRUF();
    void PLATZ_VL_BEDARF_PRUF();
    // The bytes free where the backup goes: the folder, or the nearest folder above it.
    void freienPlatzPruefen();

    // What the backup did not copy.
    struct Sicherung {
        // Names that could not be copied, some with the reason in brackets.
        std::vector<std::string> fehler;
        // Database pairs that keep their previous copy, each as "<data> und <index>: <why>".
        std::vector<std::string> zurueckgehalten;
        // The set was marked as not whole before this backup (a crash cut the last one short),
        // and is still so marked after it.
        bool vorigeUnvollstaendig = false;
        bool unvollstaendig = false;
    };
    // Copies the backup set into the backup folder, taken first: the chosen one where it is
    // free or this data folder's, else the next free name, made and flushed into the folder
    // above it, and claimed by the data folder's mark, written only where none stands (of two
    // programs, one gets it; the other goes on to the next name). The data folder is given its
    // identity (kDatenordnerKennung) first where it has none; a mark names it by that identity,
    // and by its path where the mark is of an earlier version, and is written anew where the
    // folder was renamed since. sicherungsOrdner then names the folder taken. The folder is opened
    // once as it is taken, never through a link, and every file of the set is made, replaced and
    // removed through it: a link or another folder put under its name afterwards is never written.
    // The set is marked as not whole (kSicherungUnvollstaendig) until every file is copied. A link
    // in the place of a copy is not written through. A record save's rollback owed is put back
    // first where writing works again (with its notice). A database is copied only as a whole pair:
    // both new copies complete and flushed under temporary names before either takes its name.
    // Every file is copied through a buffer. A pair whose rollback is still owed, which this run
    // bars, or one of whose files is missing keeps its previous copy. A name of the set under which
    // anything but a regular file stands in the data folder (a link, also one that leads nowhere, a
    // folder, a FIFO) is not copied and named with what stands there; only a name under which
    // nothing stands is no part of the backup.
    Sicherung sichern();

  private:
    store::Common& common;
    const store::Database& db;
    MainWindowState& m;
};

} // namespace velorin::app
