// What the fee window and the invoice number window do to the windows around them: the patient
// card the booking writes to, the number window opened or hidden, the extension of the card's
// invoice, and the fee window's head box the number goes into. RechnungsSchrittAusfuehrer in this
// folder carries them out.
#pragma once

#include "gui/common/window_declarations.hpp"

namespace velorin::billing {
class BuchungsKarte;
}

namespace velorin::billing::ui {

// The fee window's steps.
class GebuehrenfensterSchritte {
  public:
    // The patient card as the booking sees it (the patient card window's).
    virtual billing::BuchungsKarte& buchungsKarte() const = 0;
    // "RechnungsNr": the invoice number window opened.
    virtual void rechnungsnummernOeffnen() = 0;
    // The invoice number window hidden when shown (booking or leaving the fee window).
    virtual void rechnungsnummernVerbergen() = 0;
    // "&Ergänzen": the fees of the invoice list added to the invoice on the patient card.
    virtual void rechnungErgaenzen() = 0;

  protected:
    ~GebuehrenfensterSchritte() = default;
};

// The invoice number window's steps.
class RechnungsnummernSchritte {
  public:
    // The fee window's invoice head box, which the transferred number goes into.
    virtual platform::RichTextField& rechnungskopf() const = 0;

  protected:
    ~RechnungsnummernSchritte() = default;
};

} // namespace velorin::billing::ui
