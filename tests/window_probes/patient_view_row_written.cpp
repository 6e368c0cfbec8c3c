// A patient window's file that writes a row of the card index itself: it must not compile, the
// window reads the patient table and writes through the cores' commands.
#include "patients/patient_index.hpp"

#include <string>
#include <utility>

namespace velorin::patients::ui {

bool saldoSchreiben(KarteiZustand& kartei, store::TableBinding::Bookmark zeile) {
    const std::pair<int, std::string> saldo{store::karteiSpalten::schulden, "0.00"};
    return kartei.Data1.ansicht().updateRow(zeile, {&saldo, 1});
}

} // namespace velorin::patients::ui
