// What the fee window and the invoice number window need of the windows around them
// (RechnungsUmfeld): of the card index (the patient card window as the booking drives it) and
// of each other (the number window opened or hidden, the fee window's head box the number goes
// into). The invoice step class implements it, joined by the registry to the card index's
// booking card.
#pragma once

#include "gui/common/window_declarations.hpp"

namespace velorin::billing {
class BuchungsKarte;
}

namespace velorin::billing::ui {

class RechnungsUmfeld {
  public:
    // The patient card as the booking sees it (the patient card window's).
    virtual billing::BuchungsKarte& buchungsKarte() const = 0;
    // "RechnungsNr": the invoice number window opened.
    virtual void rechnungsnummernOeffnen() = 0;
    // The invoice number window hidden when shown (booking or leaving the fee window).
    virtual void rechnungsnummernVerbergen() = 0;
    // The fee window's invoice head box, which the transferred number goes into.
    virtual platform::RichTextField& rechnungskopf() const = 0;

  protected:
    ~RechnungsUmfeld() = default;
};

} // namespace velorin::billing::ui
