// The program's start-up and shut-down: the main window's load step, the test for the
// databases of kinds 1 and 2, the quit question, the shut-down with its backup of the data
// files (the backup itself in app/backup.hpp), and the backup-program command.
#pragma once

#include "app/backup.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace velorin::store {
class Launcher;
class RunLock;
struct Common;
} // namespace velorin::store

namespace velorin::cards {
class KartenSchritte;
}
namespace velorin::app {

class ProgrammSchritte;

struct Program;
struct Verbund;

// Build switches and constants the start-up fixes.
inline constexpr int TCM_AUSGABE = 1; // the family switch to AYURVEDA/TCM is offered
inline constexpr const char* ESC_STOP_TEXT = "   ESC STOP";

// The message of a start on a data folder that another run of the program holds.
std::string datenordnerBelegtMeldung(const std::string& ordner);
// The start's first step, before any file of the data folder is opened: the run lock of the
// folder, held as long as the lock returned lives. When another run holds the folder, the
// message (style 16) and nothing: the start ends there, with kDatenordnerBelegtExit. A folder
// that cannot be locked at all (one that cannot be written) runs without the lock.
std::unique_ptr<store::RunLock> datenordnerSperren(store::Common& common,
                                                   const std::string& ordner);
inline constexpr int kDatenordnerBelegtExit = 1;

// What the start carries on or turns back before it reads any file of the data folder: a
// replacement of database files, a record save and a booking that a crash cut short, each with
// its notice. The table files roll back what SQLite left unfinished when they are opened.
void absturzResteBeheben(const std::string& ordner, store::Common& common);

class StartUp {
  public:
    StartUp(Verbund& verbund, ProgrammSchritte& fenster, cards::KartenSchritte& karten);

    // The main window's load step, all of it, ending with the start-file test.
    void FORM1_LADEN();
    // The test for the data and index files of kinds 1 and 2 of the active set.
    void startDateiTest();
    static std::string startDateiMeldung(const std::string& daten1, const std::string& index1,
                                         const std::string& daten2, const std::string& index2);
    // The start window's wait before the main window shows.
    void startWarten(double seconds = 6);

    // "&Quit": true when the program is to shut down. A changed record card and a changed help
    // text are offered for saving once the question is answered Yes; a card that keeps its
    // edits, or a help text save that fails, keeps the program open.
    bool mQuit();
    // The shut-down: sizes of the backup set, settings written, windows closed, the backup
    // (app/backup.hpp).
    void herunterfahren();

    // "&Datensicherung": starts the user's backup program of the data folder.
    void mDatSich(store::Launcher& launcher);

    void DATEI_NICHT_GEFUNDEN();

  private:
    Program& p;
    Verbund& v;
    ProgrammSchritte& fenster;
    cards::KartenSchritte& karten;
};

} // namespace velorin::app
