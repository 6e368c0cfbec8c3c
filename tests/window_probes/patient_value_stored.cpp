// A patient window's file that stores a value it typed into the shown card: it must not compile,
// the boxes' way into the card index (what the window's commands hand it) only types into the
// card, which its core stores.
#include "store/table_binding.hpp"
#include "store/table_files.hpp"

namespace velorin::patients::ui {

bool saldoSpeichern(store::BoundValues& karte) {
    karte.setValue(store::karteiSpalten::schulden, "0.00");
    return karte.updateColumn(store::karteiSpalten::schulden);
}

} // namespace velorin::patients::ui
