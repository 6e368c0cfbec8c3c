// A card window's file that re-points the card's record to another slot, through the library
// it is handed: the record is read-only to a window.
#include "gui/cards/card_data.hpp"

namespace velorin::cards::ui {

void probe(Kartendaten& d) {
    d.db.datensatzkarte.wiedergefunden(2, 1);
}

} // namespace velorin::cards::ui
