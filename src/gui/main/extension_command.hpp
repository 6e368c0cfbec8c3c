// "&Ergänzen" of the fee window: the fees of the invoice list added to the invoice on the
// patient card shown, the new balance into the card's balance box, back to the card. It joins
// the fee window and the card window, so it lives with the window owner.
#pragma once

namespace velorin::app {
struct Program;
}
namespace velorin::billing::ui {
class Form10;
}

namespace velorin::app::ui {

class Windows;

void rechnungErgaenzen(Program& p, Windows& windows, billing::ui::Form10& form10);

} // namespace velorin::app::ui
