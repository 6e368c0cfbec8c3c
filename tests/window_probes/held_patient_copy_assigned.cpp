// A fee window's file that points the held patient at another card: it must not compile, the
// fee window only reads the card its opening took.
#include "billing/billing_state.hpp"
#include "patients/patient_card.hpp"

namespace velorin::billing::ui {

void patientUmsetzen(AbrechnungZustand& z, const patients::Patientenkarte& andere) {
    z.patient() = andere;
}

} // namespace velorin::billing::ui
