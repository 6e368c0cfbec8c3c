// The window steps that the switching sequences and the main menu's library commands hand to
// the windows, beside those they share with the picker and card pages (cards::KartenSchritte)
// and with the update procedures (maintenance::UpdateFensterSchritte). The window registry
// carries them out.
#pragma once

#include "cards/card_steps.hpp"
#include "cards/record_card.hpp"
#include "maintenance/update_window_steps.hpp"

#include <concepts>

namespace velorin::app {

struct SetupTexte;

class UmschaltSchritte {
  public:
    virtual ~UmschaltSchritte() = default;
    // The captions of the picker, the search screen, the list screen and the card pages for
    // the kind and set in force.
    virtual void fensterTitel() = 0;
    // The picker's caption: the name of the kind.
    virtual void pickerTitel() = 0;
    // Card page 1 laid out for the kind and the set.
    virtual void maskeWaehlen() = 0;
    // Both record-card pages hidden.
    virtual void kartenVerbergen() = 0;
    // The disease card, the update window and card page 1's progress bar hidden.
    virtual void krankheitUndUpdateVerbergen() = 0;
    // Card page 1's progress bar set to the record count and the record number.
    virtual void fortschrittSetzen() = 0;
    // After a set switch on a card page: the search repeated or its hits marked again.
    virtual void sucheNachSatzwechsel(cards::Seite seite) = 0;
    // The picker's name-language button captioned for the kind and set.
    virtual void sprachKnopfBeschriften() = 0;
    // The picker's name box emptied and focused.
    virtual void pickerNamensfeldLeeren() = 0;
    // The search screen's term boxes set for the kind.
    virtual void suchfelderSetzen() = 0;
    // The search screen's set-switch button light green.
    virtual void suchUmschalterGruen() = 0;
    // The search screen's panel of the current kind on, the others off.
    virtual void suchArtPanelsZeigen() = 0;
    // The search screen shown with the focus in its first term box.
    virtual void suchmaskeZeigen() = 0;
    // The keyword popup hidden.
    virtual void stichwortPopupVerbergen() = 0;
    // The symptom-list window shown (when hidden) with an empty search box.
    virtual void symptomfensterZeigen() = 0;
    // The symptom lists hidden, and shown again.
    virtual void symptomlistenVerbergen() = 0;
    virtual void symptomlistenZeigen() = 0;
    // The symptom-list window's search box emptied.
    virtual void symptomSuchfeldLeeren() = 0;
    // The symptom list black on light grey.
    virtual void symptomlisteFarben() = 0;
    // The captions of the active family and set.
    virtual void familieBeschriften() = 0;
    // The setup tabs' captions of the active set.
    virtual void setupTexteSetzen(const SetupTexte& texte) = 0;
    // The options of the active set onto the setup tabs.
    virtual void setupAnzeigen() = 0;
    // The update window's busy pointer.
    virtual void updateFensterSanduhr() = 0;
};

// The main menu's own window steps.
class HauptmenueSchritte {
  public:
    virtual ~HauptmenueSchritte() = default;
    // The main window's about text shown instead of the start picture, and hidden again.
    virtual void aboutZeigen() = 0;
    virtual void aboutVerbergen() = 0;
};

// Before a kind opens: the record-card pages hidden for the disease card, else the disease
// card and the update window.
inline void andereKartenVerbergen(UmschaltSchritte& fenster, bool krankheit) {
    if (krankheit) {
        fenster.kartenVerbergen();
    } else {
        fenster.krankheitUndUpdateVerbergen();
    }
}

// The window steps a switching sequence hands on, by the interface each belongs to. Made from
// one object that carries out all three (the window registry, a test's recorder).
struct SchaltFenster {
    template <class Fenster>
    requires std::derived_from<Fenster, UmschaltSchritte> SchaltFenster(Fenster& fenster)
        : karten(fenster), update(fenster), umschalten(fenster) {}

    cards::KartenSchritte& karten;
    maintenance::UpdateFensterSchritte& update;
    UmschaltSchritte& umschalten;
};

} // namespace velorin::app
