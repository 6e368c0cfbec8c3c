// The steps the fee window and the invoice number window hand to each other, carried out on
// them. The patient card the booking writes to and the extension of its invoice belong to the
// card index; they come in from outside, through RechnungsUmfeld.
#pragma once

#include "gui/billing/invoice_window_steps.hpp"

namespace velorin::billing::ui {

class Form10;
class Form20;

// What the fee window's steps need of the windows of other folders: the patient card as the
// booking sees it, and "&Ergänzen" on the card's invoice, carried out where the card index is.
// gui/app implements it.
class RechnungsUmfeld {
  public:
    virtual BuchungsKarte& buchungsKarte() const = 0;
    virtual void rechnungErgaenzen() = 0;

  protected:
    ~RechnungsUmfeld() = default;
};

class RechnungsSchrittAusfuehrer : public GebuehrenfensterSchritte,
                                   public RechnungsnummernSchritte {
  public:
    explicit RechnungsSchrittAusfuehrer(RechnungsUmfeld& umfeld) : umfeld(umfeld) {}

    // The windows, once made (they take these steps when they are made).
    void verbinden(Form10& gebuehren, Form20& nummern);

    BuchungsKarte& buchungsKarte() const override { return umfeld.buchungsKarte(); }
    void rechnungsnummernOeffnen() override;
    void rechnungsnummernVerbergen() override;
    void rechnungErgaenzen() override { umfeld.rechnungErgaenzen(); }
    platform::RichTextField& rechnungskopf() const override;

  private:
    RechnungsUmfeld& umfeld;
    Form10* gebuehren_ = nullptr;
    Form20* nummern_ = nullptr;
};

} // namespace velorin::billing::ui
