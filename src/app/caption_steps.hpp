// The window steps that follow the kind, set and family in force and that both the switching
// sequences and start-up, setup and the family switch hand to the windows: the window captions,
// card page 1's mask, the family's captions and the setup tabs. The sequences compute what the
// windows show; a step class of the windows carries the steps out.
#pragma once

#include "app/version.hpp"
#include "store/captions.hpp"
#include "store/database.hpp"

namespace velorin::app {

struct Familienbeschriftung;
struct SetupAnzeige;
struct SetupTexte;

// The captions of the picker, the search screen, the list screen and the card pages for the
// kind and set in force.
inline store::WindowCaptions fensterTitel(const store::Database& db) {
    return store::FENSTER_TITEL(db.DB_ART, store::dbSet(db), PROGRAMM_VERSION);
}

class BeschriftungsSchritte {
  public:
    // The captions of the picker, the search screen, the list screen and the card pages; the
    // card pages name the kind and set of their own record (store::kartenArt), which are those
    // in force only on a card no step has bound yet.
    virtual void fensterTitelSetzen(const store::WindowCaptions& titel) = 0;
    // Card page 1 laid out again (after an option, a kind or family switch) for the kind and
    // set of the card's own record: a card keeps its record's mask until another record is put
    // on it; a card no step has bound takes the kind and set in force.
    virtual void kartenmaskeWaehlen() = 0;
    // The captions of the active family and set: main menu, about text, set-switch buttons,
    // search screen and update window.
    virtual void familieBeschriften(const Familienbeschriftung& beschriftung) = 0;
    // The setup tabs' captions of the active set, and the options onto their controls.
    virtual void setupTexteSetzen(const SetupTexte& texte) = 0;
    virtual void setupAnzeigen(const SetupAnzeige& anzeige) = 0;

  protected:
    ~BeschriftungsSchritte() = default;
};

} // namespace velorin::app
