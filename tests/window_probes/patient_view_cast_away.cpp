// A patient window's file that casts the read-only view of the card index, or the boxes' way
// into it, back to the binding to write a row: it must not compile.
#include "patients/patient_index.hpp"

#include <string>
#include <utility>

namespace velorin::patients::ui {

bool saldoSchreiben(KarteiZustand& kartei, store::TableBinding::Bookmark zeile) {
    const std::pair<int, std::string> saldo{store::karteiSpalten::schulden, "0.00"};
    auto& tabelle = static_cast<store::TableBinding&>(kartei.Data1.eingaben());
    return tabelle.updateRow(zeile, {&saldo, 1});
}

} // namespace velorin::patients::ui
