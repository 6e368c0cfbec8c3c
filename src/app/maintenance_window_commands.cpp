/*
 * Turns the convert-and-update window's actions into work on the program's maintenance state. The
 * mode setters store their value in p.wartung, and the jobs (conversion, swap, merge, status
 * reset) are either run at once or returned as objects built on the program's common, database and
 * update-status parts.
 */
#include "app/maintenance_window_commands.hpp"

#include "app/program.hpp"
#include "maintenance/database_swap.hpp"
#include "maintenance/file_operations.hpp"
#include "maintenance/update_display.hpp"

namespace velorin::app {

Wartungsbefehle::Wartungsbefehle(Program& program) : p(program) {}

// There is no range check: any value is stored as given.
void Wartungsbefehle::updateModusSetzen(std::int16_t wert) {
    p.wartung.UPD_MODUS = wert;
}

void Wartungsbefehle::abfrageSetzen(std::int16_t wert) {
    p.wartung.UPD_ABFRAGE = wert;
}

void Wartungsbefehle::einzelUpdateSetzen(std::int16_t wert) {
    p.wartung.EinzelUpdate = wert;
}

void Wartungsbefehle::ohneArt() {
    maintenance::ohneArt(p.db);
}

// Built anew for each call and returned by value; systemDateien() is called again for each job
// built.
maintenance::Konvertierung
Wartungsbefehle::konvertierung(maintenance::KonvertierungsAnzeige& anzeige) {
    return maintenance::Konvertierung(p.common, p.db, p.wartung.konvertierung, anzeige,
                                      maintenance::systemDateien());
}

// Runs the swap at once, unlike konvertierung and abgleich, which only build their job; the
// window's steps are passed on to it.
void Wartungsbefehle::tauschen(std::int16_t dbArt, maintenance::UpdateFensterSchritte& schritte) {
    maintenance::TAUSCHEN(dbArt, p.db, p.updStatus, p.common, schritte,
                          maintenance::systemDateien());
}

bool Wartungsbefehle::tauschWarnung(std::int16_t dbArt) {
    return maintenance::tauschWarnung(dbArt, p.db, p.updStatus, p.wartung, p.common);
}

maintenance::UpdateMerge Wartungsbefehle::abgleich(maintenance::UpdateMerge::Fensterseite fenster) {
    return maintenance::UpdateMerge(p.common, p.db, p.updStatus, p.wartung, fenster,
                                    maintenance::systemDateien());
}

void Wartungsbefehle::statusNull(maintenance::UpdateFensterSchritte& schritte) {
    maintenance::STATUS_NULL(p.db, p.updStatus, p.common, schritte);
}

} // namespace velorin::app
