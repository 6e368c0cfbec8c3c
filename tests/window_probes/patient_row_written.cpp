// A fee window's file that writes a row of the patient table through the state the window is
// handed: it must not compile, the window holds that state read-only.
#include "gui/billing/fee_window.hpp"
#include "patients/patient_index.hpp"
#include "store/table_files.hpp"

#include <string>
#include <utility>

namespace velorin::billing::ui {

bool saldoSchreiben(const Form10::Zustand& z, store::TableBinding::Bookmark zeile) {
    const std::pair<int, std::string> saldo{store::karteiSpalten::schulden, "0.00"};
    return z.kartei.Data1.updateRow(zeile, {&saldo, 1});
}

} // namespace velorin::billing::ui
