// The steps the fee window and the invoice number window hand to each other, carried out on
// them: the registry hands RechnungsUmfeld's calls of these on to here.
#pragma once

#include "gui/common/window_declarations.hpp"

namespace velorin::billing::ui {

class Form10;
class Form20;

class RechnungsSchrittAusfuehrer {
  public:
    // The windows, once made (they take the registry's RechnungsUmfeld when they are made).
    void verbinden(Form10& gebuehren, Form20& nummern);

    void rechnungsnummernOeffnen();
    void rechnungsnummernVerbergen();
    platform::RichTextField& rechnungskopf() const;

  private:
    Form10* gebuehren_ = nullptr;
    Form20* nummern_ = nullptr;
};

} // namespace velorin::billing::ui
