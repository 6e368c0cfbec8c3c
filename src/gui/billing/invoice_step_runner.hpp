// What the fee window and the invoice number window need of the windows around them
// (RechnungsUmfeld), carried out here: what they ask of each other on them, and the patient
// card window as the booking drives it, as the registry joins them.
#pragma once

#include "gui/billing/billing_surroundings.hpp"

namespace velorin::billing::ui {

class Form10;
class Form20;

class RechnungsSchrittAusfuehrer : public RechnungsUmfeld {
  public:
    // The windows, once made (they take these steps as their RechnungsUmfeld when they are
    // made), and the patient card window's booking card.
    void verbinden(Form10& gebuehren, Form20& nummern, BuchungsKarte& karte);

    BuchungsKarte& buchungsKarte() const override { return *karte_; }
    void rechnungsnummernOeffnen() override;
    void rechnungsnummernVerbergen() override;
    platform::RichTextField& rechnungskopf() const override;

  private:
    Form10* gebuehren_ = nullptr;
    Form20* nummern_ = nullptr;
    BuchungsKarte* karte_ = nullptr;
};

} // namespace velorin::billing::ui
