// A fee window's file that names the held patient's private member through an explicit
// instantiation (which passes any access) and points it at another card, through the state the
// window is handed: it must not compile, the window holds that state read-only.
#include "gui/billing/fee_window.hpp"

#include <optional>

namespace velorin::billing::ui {
namespace {

using Glied = std::optional<patients::Patientenkarte> AbrechnungZustand::*;
Glied gehaltenerPatient();
template <Glied G> struct Schluessel {
    friend Glied gehaltenerPatient() { return G; }
};
template struct Schluessel<&AbrechnungZustand::patient_>;

} // namespace

void anderenHalten(const Form10::Zustand& z, const patients::Patientenkarte& andere) {
    z.abrechnung.*gehaltenerPatient() = andere;
}

} // namespace velorin::billing::ui
