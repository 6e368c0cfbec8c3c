// The fee window and the patient card window as a booking drives them, in memory: the invoice
// lines, head and date are set by the test, the card is the binding's record, whose view this
// is, and the steps are counted.
#pragma once

#include "billing/invoice_booking.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velorin::test {

class FakeBuchungsFenster : public billing::BuchungsFenster,
                            public billing::BuchungsKarte,
                            public store::BoundView {
  public:
    explicit FakeBuchungsFenster(store::TableBinding& karte) : karte(karte) {
        karte.setBoundView(this);
    }
    ~FakeBuchungsFenster() override { karte.setBoundView(nullptr); }
    FakeBuchungsFenster(const FakeBuchungsFenster&) = delete;
    FakeBuchungsFenster& operator=(const FakeBuchungsFenster&) = delete;
    std::vector<std::string> rechnungsZeilen() const override { return zeilen; }
    std::string kopf() const override {
        if (beimKopf) beimKopf();
        return kopfText;
    }
    void setKopf(const std::string& t) override { kopfText = t; }
    std::string rechnungsDatum() const override { return text6; }
    bool rechnungsDatumGesetzt() const override { return text6Gesetzt; }
    void setRechnungsDatum(const std::string& t) override { text6 = t; }
    void verbergen() override { ++verborgen; }
    void setBusy(bool) override {}
    // The card's view: the booking's invoice text shown is the moment before it is stored.
    void boundValuesFilled() override {}
    void boundValueSet(int position) override {
        if (position == store::karteiSpalten::textrech && vorDemSpeichern)
            std::exchange(vorDemSpeichern, nullptr)();
    }
    void zahlungBeenden() override { ++zahlungBeendet; }
    void zurKarte(store::TableBinding::Bookmark zeile) override {
        zurKarteGerufen.push_back(zeile);
    }
    void rechnungFokus() override { ++gebucht; }
    void karteFokus() override { ++ergaenzt; }

    store::TableBinding& karte;
    std::vector<std::string> zeilen;
    std::string kopfText = std::string(70, '.');
    std::string text6 = "30.12.11";
    bool text6Gesetzt = false; // the user set the date in Text6 since the window was opened
    int zahlungBeendet = 0;
    int verborgen = 0;
    int gebucht = 0;
    int ergaenzt = 0;
    std::vector<store::TableBinding::Bookmark> zurKarteGerufen;
    std::function<void()> vorDemSpeichern; // once, when the booking sets the card's invoice
    std::function<void()> beimKopf;        // whenever the head is read
};

} // namespace velorin::test
