/*
 * Passes each step that the update and swap procedures hand over to the matching method of the
 * convert-and-update window; verbinden must have set that window before any step runs.
 */
#include "gui/maintenance/update_step_runner.hpp"

#include "gui/maintenance/convert_window.hpp"

namespace velorin::maintenance::ui {

void UpdateSchrittAusfuehrer::ayurSeiteGruen() {
    fenster_->AYUR_GRUEN();
}

void UpdateSchrittAusfuehrer::tcmSeiteGruen() {
    fenster_->TCM_GRUEN();
}

void UpdateSchrittAusfuehrer::statusZeigen() {
    fenster_->STATUS_UPD();
}

void UpdateSchrittAusfuehrer::normalerZeiger() {
    fenster_->setBusy(false);
}

} // namespace velorin::maintenance::ui
