// A patient window's file that casts the boxes' way into the card index (what the window's
// commands hand it) back to the binding to write a row: it must not compile.
#include "store/table_binding.hpp"
#include "store/table_files.hpp"

#include <string>
#include <utility>

namespace velorin::patients::ui {

bool saldoSchreiben(store::BoundValues& eingaben, store::TableBinding::Bookmark zeile) {
    const std::pair<int, std::string> saldo{store::karteiSpalten::schulden, "0.00"};
    auto& tabelle = static_cast<store::TableBinding&>(eingaben);
    return tabelle.updateRow(zeile, {&saldo, 1});
}

} // namespace velorin::patients::ui
