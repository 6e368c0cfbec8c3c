// A card window's file that writes a field of the program's field buffer, through the library
// it is handed: the library is read-only to a window.
#include "gui/cards/card_data.hpp"

namespace velorin::cards::ui {

void probe(Kartendaten& d) {
    d.db.FELD[1] = "Anderer Name";
}

} // namespace velorin::cards::ui
