// A patient window's file that casts the constness of the card index's view away to write a
// row: it must not compile.
#include "patients/patient_index.hpp"

#include <string>
#include <utility>

namespace velorin::patients::ui {

bool saldoSchreiben(KarteiZustand& kartei, store::TableBinding::Bookmark zeile) {
    const std::pair<int, std::string> saldo{store::karteiSpalten::schulden, "0.00"};
    const auto ansicht = kartei.Data1.ansicht();
    return const_cast<store::TableBinding&>(ansicht).updateRow(zeile, {&saldo, 1});
}

} // namespace velorin::patients::ui
