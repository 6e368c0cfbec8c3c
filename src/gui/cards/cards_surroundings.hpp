// What the picker, the two record-card pages, the disease card and the card step class need
// of the windows of other folders (KartenUmfeld): the symptom lists and the keyword popup, the
// set switch and the look-ups of the switching sequences, the patient prescription, the search
// and list screens, the card index, the main window hidden; carried out in gui/app
// (KartenAnschluss) where every window is known. What it asks of a window the card rules name
// (cards::Fenster) goes through its three calls on such a window. What the card windows ask of
// each other they ask of the card step class (KartenSchrittAusfuehrer) directly.
#pragma once

#include "app/switching.hpp"
#include "cards/picker.hpp"
#include "cards/record_card.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace velorin::search {
class SuchlaufFenster;
}

namespace velorin::cards::ui {

class KartenUmfeld {
  public:
    // A window outside the card folder (the search screen, the card index, ...): whether it
    // is on screen; hidden; shown when hidden and raised, made the active window when asked.
    virtual bool fensterSichtbar(Fenster fenster) const = 0;
    virtual void fensterVerbergen(Fenster fenster) = 0;
    virtual void fensterZeigen(Fenster fenster, bool aktivieren) = 0;
    // The same windows as the card rules and windows name them, on the three above: the
    // patient card index shown when hidden; the fee window and the card index hidden where
    // shown, in this order; the list and recipe screen shown when hidden; the keyword popup and
    // the symptom lists hidden where shown, in this order; the symptom lists shown and raised
    // (F4 on a card).
    void karteiEinblenden() { zeigenWennVerborgen(Fenster::Kartei); }
    void karteiVerbergen() { verbergenWennSichtbar({Fenster::Gebuehren, Fenster::Kartei}); }
    void listenmaskeEinblenden() { zeigenWennVerborgen(Fenster::Listenmaske); }
    void listenfensterVerbergen() {
        verbergenWennSichtbar({Fenster::Stichwortpopup, Fenster::Symptomlisten});
    }
    void symptomfensterHeben() { fensterZeigen(Fenster::Symptomlisten, false); }
    // The main window hidden when shown.
    virtual void hauptfensterVerbergen() = 0;
    // The search screen's list-extension switch shown off; the focus into its first term box.
    virtual void listenSchalterAus() = 0;
    virtual void suchfeldFokus() = 0;
    // Sequence D, the set switch, run by a record screen's set-switch button.
    virtual void satzWechseln(app::SwitchCaller caller) = 0;
    // Sequence C from the card: the marked text looked up in kind art, with the caller's
    // messages for an empty mark and a name not found; true when found. And the way back.
    virtual bool nachschlagen(std::int16_t dbArt, const std::string& markiert,
                              const std::string& leerMeldung,
                              const std::string& nichtGefundenMeldung) = 0;
    virtual void nachschlagenZurueck() = 0;
    // "&PatRezept" of page seite: false when it beeped, true when it ran.
    virtual bool patientenRezept(Karte seite) = 0;
    // The result list into the list screen's name list.
    virtual void merklisteZeigen() = 0;
    // The result list lost an entry on the card: the list screen's rows shown anew where it
    // shows them or the card's way back leads to it.
    virtual void merklisteGekuerzt() = 0;
    // The search screen as a search run drives it.
    virtual search::SuchlaufFenster& suchmaske() const = 0;

  protected:
    ~KartenUmfeld() = default;

  private:
    void zeigenWennVerborgen(Fenster fenster) {
        if (!fensterSichtbar(fenster)) fensterZeigen(fenster, false);
    }
    void verbergenWennSichtbar(std::initializer_list<Fenster> fenster) {
        for (Fenster f : fenster)
            if (fensterSichtbar(f)) fensterVerbergen(f);
    }
};

} // namespace velorin::cards::ui
