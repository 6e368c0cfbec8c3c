// The fee window and the patient card as a booking drives them, in memory: the invoice lines,
// head and date are set by the test, the card's boxes are the binding's values, and the steps
// are counted.
#pragma once

#include "billing/invoice_booking.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velorin::test {

class FakeBuchungsFenster : public billing::BuchungsFenster, public billing::BuchungsKarte {
  public:
    explicit FakeBuchungsFenster(store::TableBinding& karte) : karte(karte) {}
    std::vector<std::string> rechnungsZeilen() const override { return zeilen; }
    std::string kopf() const override { return kopfText; }
    void setKopf(const std::string& t) override { kopfText = t; }
    std::string rechnungsDatum() const override { return text6; }
    void setRechnungsDatum(const std::string& t) override { text6 = t; }
    void verbergen() override { ++verborgen; }
    void setBusy(bool) override {}
    // The card: its boxes are the binding's values.
    std::string name() const override { return karte.value(store::kartei::name); }
    std::string saldo() const override { return karte.value(store::kartei::schulden); }
    void rechnungZeigen(const std::string& text, const std::string& s) override {
        if (vorDemSpeichern) std::exchange(vorDemSpeichern, nullptr)();
        karte.setValue(store::kartei::textrech, text);
        karte.setValue(store::kartei::schulden, s);
    }
    void zahlungBeenden() override { ++zahlungBeendet; }
    void rechnungFokus() override { ++gebucht; }

    store::TableBinding& karte;
    std::vector<std::string> zeilen;
    std::string kopfText = std::string(70, '.');
    std::string text6 = "30.12.11";
    int zahlungBeendet = 0;
    int verborgen = 0;
    int gebucht = 0;
    std::function<void()> vorDemSpeichern; // once, when the booking shows its invoice
};

} // namespace velorin::test
