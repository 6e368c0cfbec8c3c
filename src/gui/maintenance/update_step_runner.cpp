#include "gui/maintenance/update_step_runner.hpp"

#include "gui/maintenance/convert_window.hpp"

namespace velorin::maintenance::ui {

void Updateschritte::ayurSeiteGruen() {
    fenster_->AYUR_GRUEN();
}

void Updateschritte::tcmSeiteGruen() {
    fenster_->TCM_GRUEN();
}

void Updateschritte::statusZeigen() {
    fenster_->STATUS_UPD();
}

void Updateschritte::normalerZeiger() {
    fenster_->sanduhr(false);
}

} // namespace velorin::maintenance::ui
