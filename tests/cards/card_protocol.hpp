// The card's windows and the steps they run, as a log; the visible windows as a set.
#pragma once

#include "cards/card_commands.hpp"
#include "store/screens.hpp"

#include <set>
#include <string>
#include <vector>

namespace velorin::test {

using cards::Karte;
using cards::Seite;

class Protokoll : public cards::KartenFenster, public store::Screens {
  public:
    bool sichtbar(int form) const override { return offen.contains(form); }
    void verbergen(int form) override {
        notieren("verbergen " + std::to_string(form));
        offen.erase(form);
    }
    void zeigen(int form) override {
        notieren("zeigen " + std::to_string(form));
        offen.insert(form);
    }
    void pickerEintragLeeren() override {}
    void NULLSPRECH(Seite) override { ++blasenAus; }
    void nullsprech(Karte) override {}
    void fotoAus(Seite s) override { notieren("FOTO_AUS " + std::to_string(int(s))); }
    void text27Verbergen() override {}
    void farbeZurueck(Seite s) override { notieren("FARBE_ZURUECK " + std::to_string(int(s))); }
    void fotoKnopfSchwarz(Seite) override {}
    void hauptfensterZeigen() override {}
    void namensFokus(Karte k) override { notieren("Fokus Name " + std::to_string(int(k))); }
    void langtextFokus() override { notieren("Fokus Langtext"); }
    void krankheitFotoAus() override {}
    void krankheitFotoKnopfSchwarz() override {}
    void krankheitSuchfeldLeeren() override { notieren("Text1 leer"); }
    void vollinfoZurueck() override { notieren("vollinfoZurueck"); }
    void mengeSummeNull() override { notieren("MENGE_SUMME 0"); }
    void run(store::Step step) override { notieren(store::stepName(step)); }

    std::set<int> offen;
    int blasenAus = 0;
    std::vector<std::string> log;

  private:
    void notieren(const std::string& was) { log.push_back(was); }
};

} // namespace velorin::test
