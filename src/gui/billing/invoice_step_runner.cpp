/*
 * Keeps pointers to the fee window, the number window and the booking card, set by verbinden, and
 * forwards each RechnungsUmfeld request to them. Every method dereferences these pointers, so
 * verbinden must run before any of them is called.
 */
#include "gui/billing/invoice_step_runner.hpp"

#include "gui/billing/fee_window.hpp"
#include "gui/billing/invoice_number_window.hpp"

namespace velorin::billing::ui {

void RechnungsSchrittAusfuehrer::verbinden(Form10& gebuehren, Form20& nummern,
                                           BuchungsKarte& karte) {
    gebuehren_ = &gebuehren;
    nummern_ = &nummern;
    karte_ = &karte;
}

void RechnungsSchrittAusfuehrer::rechnungsnummernOeffnen() {
    nummern_->oeffnen();
}

void RechnungsSchrittAusfuehrer::rechnungsnummernVerbergen() {
    if (nummern_->isVisible()) nummern_->hide();
}

platform::RichTextField& RechnungsSchrittAusfuehrer::rechnungskopf() const {
    return *gebuehren_->RichTextBox1;
}

} // namespace velorin::billing::ui
