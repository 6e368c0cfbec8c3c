// What the fee window and the invoice number window need of the windows around them
// (RechnungsUmfeld), carried out here: what they ask of each other on them, the patient card the
// booking writes to and "&Ergänzen" onto the card's invoice as the registry joins them.
#pragma once

#include "gui/billing/billing_surroundings.hpp"

#include <functional>

namespace velorin::billing::ui {

class Form10;
class Form20;

class RechnungsSchrittAusfuehrer : public RechnungsUmfeld {
  public:
    // The windows, once made (they take these steps as their RechnungsUmfeld when they are
    // made), the patient card window's booking card, and "&Ergänzen", which joins the fee
    // window and the patient card and is carried out where both are known.
    void verbinden(Form10& gebuehren, Form20& nummern, BuchungsKarte& karte,
                   std::function<void()> ergaenzen);

    BuchungsKarte& buchungsKarte() const override { return *karte_; }
    void rechnungErgaenzen() override { ergaenzen_(); }
    void rechnungsnummernOeffnen() override;
    void rechnungsnummernVerbergen() override;
    platform::RichTextField& rechnungskopf() const override;

  private:
    Form10* gebuehren_ = nullptr;
    Form20* nummern_ = nullptr;
    BuchungsKarte* karte_ = nullptr;
    std::function<void()> ergaenzen_;
};

} // namespace velorin::billing::ui
