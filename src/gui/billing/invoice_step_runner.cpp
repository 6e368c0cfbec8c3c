#include "gui/billing/invoice_step_runner.hpp"

#include "gui/billing/fee_window.hpp"
#include "gui/billing/invoice_number_window.hpp"

namespace velorin::billing::ui {

void Rechnungsschritte::verbinden(Form10& gebuehren, Form20& nummern) {
    gebuehren_ = &gebuehren;
    nummern_ = &nummern;
}

void Rechnungsschritte::rechnungsnummernOeffnen() {
    nummern_->oeffnen();
}

void Rechnungsschritte::rechnungsnummernVerbergen() {
    if (nummern_->isVisible()) nummern_->hide();
}

platform::RichTextField& Rechnungsschritte::rechnungskopf() const {
    return *gebuehren_->RichTextBox1;
}

} // namespace velorin::billing::ui
