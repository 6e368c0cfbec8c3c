// A fee window's file that stores a value it typed into the shown card: it must not compile, the
// boxes only type into the card, which its core stores.
#include "patients/patient_index.hpp"

namespace velorin::billing::ui {

bool saldoSpeichern(patients::KarteiZustand& kartei) {
    store::BoundValues& karte = kartei.Data1.eingaben();
    karte.setValue(store::karteiSpalten::schulden, "0.00");
    return karte.updateColumn(store::karteiSpalten::schulden);
}

} // namespace velorin::billing::ui
