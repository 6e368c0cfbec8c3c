// "&Ergänzen" of the fee window: the fees of the invoice list added to the invoice on the
// patient card shown, the new balance into the card's balance box, back to the card. It joins
// the fee window and the card window, so it lives with the window owner.
#pragma once

#include "gui/common/window_declarations.hpp"

namespace velorin::patients::ui {
class Form9;
}
namespace velorin::billing::ui {
class Form10;
class Form20;
} // namespace velorin::billing::ui

namespace velorin::app::ui {

// The state the command works on.
struct ErgaenzenZustand {
    store::Common& common;
    const settings::Options& options;
    patients::KarteiZustand& kartei;
};

// On the windows it joins: the patient card shown, the fee window, the invoice-number window.
void rechnungErgaenzen(const ErgaenzenZustand& zustand, patients::ui::Form9& karte,
                       billing::ui::Form10& form10, billing::ui::Form20& form20);

} // namespace velorin::app::ui
