// The window steps that start-up, shut-down, the setup dialog and the family switch hand to
// the windows: the family's look, the setup tabs and the window layout. The window registry
// carries them out; the button captions of the card pages go through cards::KartenSchritte
// and the update window's status through maintenance::UpdateFensterSchritte.
#pragma once

#include "app/family.hpp"
#include "app/setup.hpp"
#include "store/captions.hpp"

#include <optional>

namespace velorin::app {

class ProgrammSchritte {
  public:
    virtual ~ProgrammSchritte() = default;

    // The start picture into the main window, shown or hidden as found; none keeps what it shows.
    virtual void startbildSetzen(const std::optional<Startbild>& bild) = 0;
    // The captions of the active family and set: main menu, about text, set-switch buttons,
    // search screen and update window.
    virtual void familieBeschriften(const Familienbeschriftung& beschriftung) = 0;
    // The window captions of the family.
    virtual void familienTitelSetzen(const store::FamilyCaptions& titel) = 0;
    // The captions of the picker, the search screen, the list screen and the card pages.
    virtual void fensterTitelSetzen(const store::WindowCaptions& titel) = 0;
    // Card page 1 laid out for the current kind and set.
    virtual void kartenmaskeWaehlen() = 0;
    // The colour scheme of the work windows for the active family.
    virtual void farbschemaSetzen() = 0;
    // The fixed background colours of single fields.
    virtual void feldfarbenSetzen() = 0;
    // The main window's title line, hidden progress line, about text and setup tabs.
    virtual void hauptfensterTitelSetzen() = 0;
    // The patient card's label of the ninth field.
    virtual void berufLabelSetzen() = 0;
    // The tax number line of the invoice number window, as read.
    virtual void steuerNrZeigen() = 0;
    // The patient card index scaled to its size.
    virtual void karteiSkalieren() = 0;

    // The setup tabs: their family's texts, the options on their controls, and the tabs shown
    // instead of the start picture or hidden again.
    virtual void setupTexteSetzen(const SetupTexte& texte) = 0;
    virtual void setupAnzeigen(const SetupAnzeige& anzeige) = 0;
    virtual void setupZeigen() = 0;
    virtual void setupVerbergen() = 0;

    // Every window to its standard size.
    virtual void standardGroessenSetzen() = 0;
    // Every window to its default place.
    virtual void standardPositionenSetzen() = 0;
    // The remembered places, and the remembered sizes, from the layout files.
    virtual void positionenLesen() = 0;
    virtual void groessenLesen() = 0;
    // The places, and the sizes, into the layout files.
    virtual void positionenSchreiben() = 0;
    virtual void groessenSchreiben() = 0;
    // The fixed, and the scalable, font mode.
    virtual void schriftFest() = 0;
    virtual void schriftDehnbar() = 0;
    // The list screen's amount box placed for the font mode.
    virtual void mengenfeldPlatzieren() = 0;
    // The main window from minimised or maximised back to normal.
    virtual void hauptfensterNormal() = 0;
    // The main window to 9165 x 8340 twips.
    virtual void hauptfensterWin7Groesse() = 0;
    // Card page 1 to its standard, then its stored size.
    virtual void seite1GroesseSetzen() = 0;
    // The list and recipe screen to its size for the font mode.
    virtual void listenmaskeGroesseSetzen() = 0;
    // Every window closed, last loaded first.
    virtual void fensterSchliessen() = 0;
};

} // namespace velorin::app
