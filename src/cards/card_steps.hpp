// The steps the rules of the picker and the card pages hand to windows as wholes: the windows
// they show, hide or ask about, the main window, the command bars' captions, the cards' photos,
// the windows the cards give way to, and the busy pointer. The card folder's
// KartenSchrittAusfuehrer carries them out.
#pragma once

#include "cards/record_card.hpp"
#include "store/common.hpp"

namespace velorin::cards {

class KartenSchritte : public store::BusyPointer {
  public:
    // Whether the window is visible; the window hidden; the window shown when hidden and
    // raised (page 1 and the search screen also made the active window).
    virtual bool sichtbar(Fenster fenster) const = 0;
    virtual void verbergen(Fenster fenster) = 0;
    virtual void zeigen(Fenster fenster) = 0;
    // The main window shown when hidden, and focused; hidden when shown.
    virtual void hauptfensterZeigen() = 0;
    virtual void hauptfensterVerbergen() = 0;
    // The command captions of card page 1 and the picker's buttons for them.
    virtual void seite1KnoepfeBeschriften() = 0;
    // The command captions of card page 2 and the picker's buttons for them.
    virtual void seite2KnoepfeBeschriften() = 0;
    // The command captions of the disease card and the picker's buttons for them.
    virtual void krankheitKnoepfeBeschriften() = 0;
    // Card page 1 or the disease card (the card the step filled) shown with the focus in its
    // first field.
    virtual void karteZeigen(Karte karte) = 0;
    // FOTO_AUS: the photo of a card page hidden.
    virtual void seitenfotoVerbergen(Karte seite) = 0;
    // The patient card index shown when hidden (the way back from a card opened there); the
    // fee window and the card index hidden where shown, in this order.
    virtual void karteiEinblenden() = 0;
    virtual void karteiVerbergen() = 0;
    // What the disease card gives way to: the picker, the printer choice, the keyword popup
    // and the symptom lists hidden where shown, in this order.
    virtual void fensterUeberKrankheitVerbergen() = 0;
    // The list and recipe screen shown when hidden (the way back from a card opened there).
    virtual void listenmaskeEinblenden() = 0;
    // The picker shown with an empty, focused name box.
    virtual void pickerZeigen() = 0;
    // The search screen's list-extension switch shown off.
    virtual void listenSchalterAus() = 0;
    // The focus into the search screen's first term box.
    virtual void suchfeldFokus() = 0;
    // store::BusyPointer: the busy pointer over the record screens (store::BusyPointerHold holds it
    // while a step runs), and the normal pointer back.
    void setBusy(bool an) override = 0;
};

} // namespace velorin::cards
