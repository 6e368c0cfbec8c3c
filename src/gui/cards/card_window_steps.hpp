// What the picker, the two record-card pages and the disease card do to the windows around
// them: the symptom lists and the keyword popup, the cards among each other, the set switch
// and the look-ups of the switching sequences, the patient prescription and the search screen.
// The window registry carries the steps out.
#pragma once

#include "app/switching.hpp"
#include "cards/picker.hpp"
#include "cards/record_card.hpp"

#include <cstdint>
#include <string>

class QWidget;

namespace velorin::search {
class SuchlaufFenster;
}

namespace velorin::cards::ui {

class KartenfensterSchritte {
  public:
    // The keyword popup and the symptom lists hidden where shown.
    virtual void listenfensterVerbergen() = 0;
    // The symptom lists' window shown and raised (F4 on a card).
    virtual void symptomfensterHeben() = 0;

    // The picker and its cards: a card (page 1, page 2, the disease card) shown; a page made
    // the active window with the focus in its first box (page 1's name, page 2's synonyms);
    // the three cards' hover bubbles hidden where shown, their state kept; the disease card's
    // photo hidden.
    virtual bool karteSichtbar(Karte karte) const = 0;
    virtual void karteAktivieren(Karte karte) = 0;
    virtual void kartenblasenVerbergen() = 0;
    virtual void krankheitsfotoVerbergen() = 0;

    // What the disease card gives way to: the picker hidden where shown, and its name entry
    // emptied; the fee window and the patient card index hidden where shown, in this order;
    // the picker, the printer choice, the keyword popup and the symptom lists hidden where
    // shown, in this order.
    virtual void pickerVerbergen() = 0;
    virtual void pickerEintragLeeren() = 0;
    virtual void karteiVerbergen() = 0;
    virtual void fensterUeberKrankheitVerbergen() = 0;

    // The other windows the card rules name (the picker, the search screen, the card index,
    // ...): whether one is on screen; hidden where shown; shown when hidden and raised, and made
    // the active window when asked.
    virtual bool fensterSichtbar(Fenster fenster) const = 0;
    virtual void fensterVerbergen(Fenster fenster) = 0;
    virtual void fensterZeigen(Fenster fenster, bool aktivieren) = 0;

    // Sequence D, the set switch, run by a record screen's set-switch button.
    virtual void satzWechseln(app::SwitchCaller caller) = 0;
    // Sequence C from the card: the marked text looked up in kind art, with the caller's
    // messages for an empty mark and a name not found; true when found. And the way back.
    virtual bool nachschlagen(std::int16_t art, const std::string& markiert,
                              const std::string& leerMeldung,
                              const std::string& nichtGefundenMeldung) = 0;
    virtual void nachschlagenZurueck() = 0;
    // "&PatRezept" of page seite: false when it beeped, true when it ran.
    virtual bool patientenRezept(Seite seite) = 0;
    // The result list into the list screen's name list.
    virtual void merklisteZeigen() = 0;
    // The search screen as a search run drives it.
    virtual search::SuchlaufFenster& suchmaske() const = 0;

  protected:
    ~KartenfensterSchritte() = default;
};

} // namespace velorin::cards::ui
