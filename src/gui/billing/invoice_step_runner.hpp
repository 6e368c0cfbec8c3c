// The steps the fee window and the invoice number window hand to each other, carried out on
// them. The patient card the booking writes to and the extension of its invoice belong to the
// card index; they come in from outside.
#pragma once

#include "gui/billing/invoice_window_steps.hpp"

namespace velorin::billing::ui {

class Form10;
class Form20;

// "&Ergänzen" on the patient card's invoice, carried out where the card index is.
class RechnungsErgaenzung {
  public:
    virtual void rechnungErgaenzen() = 0;

  protected:
    ~RechnungsErgaenzung() = default;
};

class Rechnungsschritte : public GebuehrenfensterSchritte, public RechnungsnummernSchritte {
  public:
    explicit Rechnungsschritte(RechnungsErgaenzung& ergaenzung) : ergaenzung(ergaenzung) {}

    // The windows and the patient card, once made (the windows take these steps when made).
    void verbinden(Form10& gebuehren, Form20& nummern, BuchungsKarte& karte);

    BuchungsKarte& buchungsKarte() const override { return *karte_; }
    void rechnungsnummernOeffnen() override;
    void rechnungsnummernVerbergen() override;
    void rechnungErgaenzen() override { ergaenzung.rechnungErgaenzen(); }
    platform::RichTextField& rechnungskopf() const override;

  private:
    RechnungsErgaenzung& ergaenzung;
    Form10* gebuehren_ = nullptr;
    Form20* nummern_ = nullptr;
    BuchungsKarte* karte_ = nullptr;
};

} // namespace velorin::billing::ui
