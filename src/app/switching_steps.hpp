// The window steps that the switching sequences and the main menu's library commands hand to
// the windows, beside those they share with the picker and card pages (cards::KartenSchritte),
// with the update procedures (maintenance::UpdateFensterSchritte) and with start-up, setup and
// the family switch (BeschriftungsSchritte). A step class of the windows carries them out.
#pragma once

#include "app/caption_steps.hpp"
#include "cards/card_steps.hpp"
#include "cards/record_card.hpp"
#include "maintenance/update_window_steps.hpp"

#include <concepts>
#include <string>

namespace velorin::app {

class UmschaltSchritte : public BeschriftungsSchritte {
  public:
    virtual ~UmschaltSchritte() = default;
    // The picker's caption: the name of the kind.
    virtual void pickerTitelSetzen(const std::string& titel) = 0;
    // Both record-card pages hidden.
    virtual void kartenVerbergen() = 0;
    // The disease card, the update window and card page 1's progress bar hidden.
    virtual void krankheitUndUpdateVerbergen() = 0;
    // Card page 1's progress bar set to the record count and the record number.
    virtual void fortschrittSetzen(int satzZahl, int satzNr) = 0;
    // After a set switch on a card page: the search repeated or its hits marked again.
    virtual void sucheNachSatzwechsel(store::Karte seite) = 0;
    // The picker's name-language button captioned (for diseases its set-switch button blanked).
    virtual void sprachKnopfBeschriften(const store::PickerButtons& knoepfe) = 0;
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
    // The update window's busy pointer.
    virtual void updateFensterSanduhr() = 0;
};

// The main menu's own window steps.
class HauptmenueSchritte {
  public:
    virtual ~HauptmenueSchritte() = default;
    // The main window's about text shown instead of the start picture, with a line naming the
    // data folder beneath it, and hidden again.
    virtual void aboutZeigen(const std::string& datenordner) = 0;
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

// The picker captioned with the name of the kind in force (a picker without a kind keeps its
// caption).
inline void pickerBeschriften(UmschaltSchritte& fenster, const store::Database& db) {
    if (const auto titel = fensterTitel(db).Form2) fenster.pickerTitelSetzen(*titel);
}

// The window steps a switching sequence hands on, by the interface each belongs to. Made from
// one object that carries out all three (a test's recorder), or from the three (the windows).
struct SchaltFenster {
    template <class Fenster>
    requires std::derived_from<Fenster, UmschaltSchritte> SchaltFenster(Fenster& fenster)
        : karten(fenster), update(fenster), umschalten(fenster) {}
    // The three from the objects that carry them out.
    SchaltFenster(cards::KartenSchritte& karten, maintenance::UpdateFensterSchritte& update,
                  UmschaltSchritte& umschalten)
        : karten(karten), update(update), umschalten(umschalten) {}

    cards::KartenSchritte& karten;
    maintenance::UpdateFensterSchritte& update;
    UmschaltSchritte& umschalten;
};

} // namespace velorin::app
