// The card's windows and the steps they run, as a log; the visible windows as a set.
#pragma once

#include "cards/card_commands.hpp"
#include "cards/card_steps.hpp"

#include <set>
#include <string>
#include <vector>

namespace velorin::test {

using store::Karte;

// The steps of the windows around the cards, logged by their names.
class Schrittprotokoll : public cards::KartenSchritte {
  public:
    void seite1KnoepfeBeschriften() override { notieren("seite1KnoepfeBeschriften"); }
    void seite2KnoepfeBeschriften() override { notieren("seite2KnoepfeBeschriften"); }
    void krankheitKnoepfeBeschriften() override { notieren("krankheitKnoepfeBeschriften"); }
    void karteZeigen(store::Karte) override { notieren("karteZeigen"); }
    void seitenfotoVerbergen(Karte s) override {
        notieren("seitenfotoVerbergen " + std::to_string(int(s)));
    }
    void hauptfensterVerbergen() override { notieren("hauptfensterVerbergen"); }
    void karteiEinblenden() override { notieren("karteiEinblenden"); }
    void karteiVerbergen() override { notieren("karteiVerbergen"); }
    void fensterUeberKrankheitVerbergen() override { notieren("fensterUeberKrankheitVerbergen"); }
    void listenmaskeEinblenden() override { notieren("listenmaskeEinblenden"); }
    void pickerZeigen() override { notieren("pickerZeigen"); }
    void listenSchalterAus() override { notieren("listenSchalterAus"); }
    void suchfeldFokus() override { notieren("suchfeldFokus"); }
    // Busy states are logged as sanduhrZeigen and zeigerZeigen.
    void setBusy(bool an) override { notieren(an ? "sanduhrZeigen" : "zeigerZeigen"); }
    // Visibility comes only from offen, which only zeigen and verbergen change.
    bool sichtbar(cards::Fenster f) const override { return offen.contains(int(f)); }
    void verbergen(cards::Fenster f) override {
        // The window number is logged even when it was not open; erasing a missing entry changes
        // nothing.
        notieren("verbergen " + std::to_string(int(f)));
        offen.erase(int(f));
    }
    void zeigen(cards::Fenster f) override {
        notieren("zeigen " + std::to_string(int(f)));
        offen.insert(int(f));
    }
    // Showing the main window is neither logged nor tracked.
    void hauptfensterZeigen() override {}

    // Every logged step in call order, shared with Protokoll through notieren.
    std::vector<std::string> log;
    std::set<int> offen;

  protected:
    void notieren(const std::string& was) { log.push_back(was); }
};

// The card's windows and the steps around them in one log.
class Protokoll : public cards::KartenFenster, public Schrittprotokoll {
  public:
    // Steps without a body are left out of the log so the expected logs stay short.
    void pickerEintragLeeren() override {}
    // Bubbles switched off are counted in blasenAus rather than logged.
    void NULLSPRECH(Karte) override { ++blasenAus; }
    void merklisteGekuerzt() override { notieren("Merkliste gekuerzt"); }
    void text27Verbergen() override {}
    // The card number is logged as its int value.
    void farbeZurueck(Karte s) override { notieren("FARBE_ZURUECK " + std::to_string(int(s))); }
    void fotoKnopfSchwarz(Karte) override {}
    void namensFokus(Karte k) override { notieren("Fokus Name " + std::to_string(int(k))); }
    void langtextFokus() override { notieren("Fokus Langtext"); }
    void krankheitFotoAus() override {}
    void krankheitFotoKnopfSchwarz() override {}
    void krankheitSuchfeldLeeren() override { notieren("Text1 leer"); }
    void vollinfoZurueck() override { notieren("vollinfoZurueck"); }
    void mengeSummeNull() override { notieren("MENGE_SUMME 0"); }

    int blasenAus = 0;
};

} // namespace velorin::test
