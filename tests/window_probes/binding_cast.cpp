// A patient window's file that casts the boxes' way into the card index, which it is handed,
// back to the binding to write any row: a C-style cast passes the private base, and the window
// libraries refuse it.
#include "store/table_binding.hpp"
#include "store/table_files.hpp"

#include <string>
#include <utility>

namespace velorin::patients::ui {

bool saldoSchreiben(store::BoundValues& eingaben, store::TableBinding::Bookmark zeile) {
    const std::pair<int, std::string> saldo{store::karteiSpalten::schulden, "0.00"};
    return ((store::TableBinding&)eingaben).updateRow(zeile, {&saldo, 1});
}

} // namespace velorin::patients::ui
