// What the convert-and-update window does to the program: the window holds the program's state
// read-only and hands each action here, which runs the maintenance jobs and sets the window's
// modes on the writable state, as the window did before. Made by the window registry before
// the windows.
#pragma once

#include "maintenance/conversion.hpp"
#include "maintenance/update_merge.hpp"

#include <cstdint>

namespace velorin::app {

struct Program;

class Wartungsbefehle {
  public:
    explicit Wartungsbefehle(Program& program);

    // The window's modes: the update mode (UPD_MODUS, 1 complete), the query before a merge
    // (UPD_ABFRAGE, 1 on) and the single-record update (EinzelUpdate, 1 armed).
    void updateModusSetzen(std::int16_t wert);
    void abfrageSetzen(std::int16_t wert);
    void einzelUpdateSetzen(std::int16_t wert);
    // No kind in force (DB_ART 0), as the window opens and is left.
    void ohneArt();

    // The conversion of the older formats, showing its progress on anzeige.
    maintenance::Konvertierung konvertierung(maintenance::KonvertierungsAnzeige& anzeige);
    // The swap of kind 1 .. 4.
    void tauschen(std::int16_t dbArt, maintenance::UpdateFensterSchritte& schritte);
    // The warning before a complete merge into a swapped-in database of kind 1 .. 4: false when
    // the merge must not start.
    bool tauschWarnung(std::int16_t dbArt);
    // The merge of the update records.
    maintenance::UpdateMerge abgleich(maintenance::UpdateMerge::Fensterseite fenster);
    // The update status reset.
    void statusNull(maintenance::UpdateFensterSchritte& schritte);

  private:
    Program& p;
};

} // namespace velorin::app
