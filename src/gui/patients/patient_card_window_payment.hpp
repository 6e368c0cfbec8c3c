// The patient card window's payment side, made by the window (patient_card_window_payment.cpp):
// its payment controls as the payment rules see them, a step of those rules run on them, and the
// card as the fee window's booking drives it.
#pragma once

#include "billing/invoice_booking.hpp"
#include "billing/payment.hpp"
#include "gui/patients/patient_card_window.hpp"

#include <memory>

namespace velorin::patients::ui {

// The card's payment controls (Text20, the balance Text19, the payment-mode panel SSPanel2).
std::unique_ptr<billing::ZahlungsFelder> zahlungsfelderFuer(Form9& f, const Form9::Zustand& p);

// Runs a step of the payment rules on the card.
void zahlungsSchritt(Form9& f, const Form9::Zustand& p, void (*schritt)(billing::Zahlung&));

// The card window as the fee window's booking drives it: its payment mode and its focus.
std::unique_ptr<billing::BuchungsKarte> buchungskarteFuer(Form9& f, const Form9::Zustand& p);

} // namespace velorin::patients::ui
