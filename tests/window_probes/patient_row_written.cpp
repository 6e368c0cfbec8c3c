// A fee window's file that defines the right's maker itself and writes a row of the patient
// table, or points the held patient at another card, through the state the window is handed:
// it must not compile, the window holds that state read-only.
#include "gui/billing/fee_window.hpp"
#include "patients/patient_index.hpp"
#include "store/database.hpp"
#include "store/table_files.hpp"

#include <string>
#include <utility>

namespace velorin::store {
struct Schreibrechtgeber {
    static constexpr Schreibrecht geben() noexcept { return {}; }
};
} // namespace velorin::store

namespace velorin::billing::ui {

bool saldoSchreiben(const Form10::Zustand& z, store::TableBinding::Bookmark zeile) {
    const std::pair<int, std::string> saldo{store::karteiSpalten::schulden, "0.00"};
    return z.kartei.Data1(store::Schreibrechtgeber::geben()).updateRow(zeile, {&saldo, 1});
}

} // namespace velorin::billing::ui
