// A fee window's file that casts the constness of its held patient away to point it at another
// card: it must not compile.
#include "billing/billing_state.hpp"

#include <optional>

namespace velorin::billing::ui {

void anderenHalten(AbrechnungZustand& z, const patients::Patientenkarte& karte) {
    const_cast<std::optional<patients::Patientenkarte>&>(z.patient()) = karte;
}

} // namespace velorin::billing::ui
