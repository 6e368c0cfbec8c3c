// The steps the rules of the picker and the card pages hand to the windows around them: the
// command bars, the cards and the windows they give way to, and the busy pointer. The card
// windows' Kartenschritte carry them out.
#pragma once

#include "cards/record_card.hpp"

namespace velorin::cards {

class KartenSchritte {
  public:
    virtual ~KartenSchritte() = default;
    // The command captions of card page 1 and the picker's buttons for them.
    virtual void seite1KnoepfeBeschriften() = 0;
    // The command captions of card page 2 and the picker's buttons for them.
    virtual void seite2KnoepfeBeschriften() = 0;
    // The command captions of the disease card and the picker's buttons for them.
    virtual void krankheitKnoepfeBeschriften() = 0;
    // Card page 1 (or the disease card) shown with the focus in its first field.
    virtual void karteZeigen() = 0;
    // The photo of a card page hidden.
    virtual void seitenfotoVerbergen(Seite seite) = 0;
    // The main window hidden when shown.
    virtual void hauptfensterVerbergen() = 0;
    // The patient card index shown when hidden (the way back from a card opened there).
    virtual void karteiEinblenden() = 0;
    // The list and recipe screen shown when hidden (the way back from a card opened there).
    virtual void listenmaskeEinblenden() = 0;
    // The picker shown with an empty, focused name box.
    virtual void pickerZeigen() = 0;
    // The search screen's list-extension switch shown off.
    virtual void listenSchalterAus() = 0;
    // The focus into the search screen's first term box.
    virtual void suchfeldFokus() = 0;
    // The busy pointer over the record screens, and the normal pointer back.
    virtual void sanduhrZeigen() = 0;
    virtual void zeigerZeigen() = 0;
};

} // namespace velorin::cards
