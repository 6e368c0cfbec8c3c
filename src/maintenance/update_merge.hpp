// Merging the records of a delivered update database (".UPM") into the own database of the
// same kind by name, and the update panels' warning before a complete merge into a
// swapped-in database.
//
// The merge decides record by record where each update record goes, in the target's name
// index held in memory, and writes nothing meanwhile. When it has taken every update record,
// or was stopped by Esc or Cancel after some were taken, it writes the merged pair complete
// under temporary names and puts it in place in one replacement (file_replacement.hpp): an
// error, or a crash, leaves the old pair as it was. Own records it does not replace are
// copied byte for byte.
#pragma once

#include "maintenance/update_display.hpp"
#include "maintenance/update_status.hpp"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store

namespace velorin::maintenance {

class FileOperations;

// The reading line (Label2) and the writing line (Label3) of the convert-and-update window.
// Texts are UTF-8.
class UpdateLines {
  public:
    virtual ~UpdateLines() = default;
    // Both lines in "Fixedsys" 9, as every job sets them when it begins.
    virtual void jobSchrift() = 0;
    virtual void leseZeile(const std::string& text) = 0;
    virtual void schreibZeile(const std::string& text) = 0;
    virtual void leseZeileZentriert(bool zentriert) = 0;
};

// " Lese aus......." + the file name with dots to 12 characters + " " + the name (cp1252).
std::string leseZeile(std::string_view datei, std::string_view name);
// " Ergänze........" (appending) or " Aktualisiere..." in front of the same.
std::string schreibZeile(bool ergaenzen, std::string_view datei, std::string_view name);

// The label of UPD_MELD for the target of kind 1 .. 4 in the active set, with its blanks:
// " PHYTO-DROGEN-DATENBANK ", " DATENBANK FÜR KRANKHEITEN ", ...
std::string datenbankBezeichnung(std::int16_t dbArt, const store::Database& db);

// What a run left: whether records were written (and put in place) and appended.
struct UpdateErgebnis {
    bool geschrieben = false; // SchreibZeiger
    bool angehaengt = false;  // SATZ_ANGEHAENGT
    bool gescheitert = false; // stopped by an error: nothing put in place
};

// The end message: "Aktualisierung abgebrochen" (48) after Esc or Cancel (the abort flag is
// cleared), else "Die" + label + outcome (0). A run stopped by an error put nothing in place:
// its outcome is that of a run that wrote nothing.
void UPD_MELD(std::int16_t dbArt, const UpdateErgebnis& e, std::int16_t updModus,
              const store::Database& db, store::Common& common);

// Step B of an update panel of kind 1 .. 4: in complete mode, with the kind's database of the
// active side swapped in, UPD_WARNUNG quoting the swap date. False when the merge must not
// start (No or Cancel); Yes switches the query on for good. The abort flag is 0 afterwards.
bool tauschWarnung(std::int16_t dbArt, const store::Database& db, const UpdateStatus& status,
                   UpdateWindowState& w, store::Common& common);

class UpdateMerge {
  public:
    // The update window as a merge drives it: its steps and its report lines.
    struct Fensterseite {
        UpdateFensterSchritte& schritte;
        UpdateLines& lines;
    };
    UpdateMerge(store::Common& common, store::Database& db, UpdateStatus& status,
                UpdateWindowState& w, Fensterseite fenster, FileOperations& ops)
        : common(common), db(db), status(status), w(w), schritte(fenster.schritte),
          lines(fenster.lines), ops(ops) {}

    // The entry routine of kind 1 .. 4 for the active side: DATV1_UPD or DATV1_TCM_UPD by
    // DB_FAMILIE, DATV2_UPD or DATV2_TCM_UPD, DATV3_UPD, DATV4_UPD. The update pair tested, the
    // run (or the armed record export), the status flags, the status written and shown, the
    // end message; DB_ART 0 afterwards. The caller holds the busy guard; it is held throughout.
    void DATV_UPD(std::int16_t dbArt);

  private:
    // The run; a run that puts records in place sets the flag it earns (table E) and writes
    // the status with them.
    UpdateErgebnis UPDATE_ROUTINE(const std::string& datMed, const std::string& indMed,
                                  const std::string& datUpm, const std::string& indUpi, UpdDb flag);
    void fehler(const std::exception& e);

    store::Common& common;
    store::Database& db;
    UpdateStatus& status;
    UpdateWindowState& w;
    UpdateFensterSchritte& schritte;
    UpdateLines& lines;
    FileOperations& ops;
};

} // namespace velorin::maintenance
