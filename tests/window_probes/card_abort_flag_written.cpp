// A card window's file that sets the abort flag in the program's common state it is handed: the
// state is read-only to a window, which sets the flag through its window services.
#include "gui/cards/card_data.hpp"
#include "store/common.hpp"

namespace velorin::cards::ui {

void probe(Kartendaten& d) {
    d.common.ESC_ABBRUCH = 1;
}

} // namespace velorin::cards::ui
