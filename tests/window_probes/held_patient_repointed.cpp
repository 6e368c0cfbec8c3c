// A fee window's file that points the held patient at another card through the state the window
// is handed: it must not compile, the window holds that state read-only.
#include "gui/billing/fee_window.hpp"

namespace velorin::billing::ui {

void anderenHalten(const Form10::Zustand& z, const patients::Patientenkarte& andere) {
    z.abrechnung.patient = andere;
}

} // namespace velorin::billing::ui
