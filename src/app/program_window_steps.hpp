// The window steps that start-up, shut-down, the setup dialog and the family switch hand to
// the windows: the family's look, the setup tabs and the window layout. A step class of the
// windows carries them out; the captions, card mask and setup tabs they share with the switching
// sequences go through BeschriftungsSchritte, the button captions of the card pages through
// cards::KartenSchritte and the update window's status through maintenance::UpdateFensterSchritte.
#pragma once

#include "app/caption_steps.hpp"
#include "app/family.hpp"
#include "app/setup.hpp"
#include "store/captions.hpp"

#include <optional>

namespace velorin::app {

class ProgrammSchritte : public BeschriftungsSchritte {
  public:
    virtual ~ProgrammSchritte() = default;

    // The start picture into the main window, shown or hidden as found; none keeps what it shows.
    virtual void startbildSetzen(const std::optional<Startbild>& bild) = 0;
    // The window captions of the family.
    virtual void familienTitelSetzen(const store::FamilyCaptions& titel) = 0;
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

    // The setup tabs shown instead of the start picture, or hidden again.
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
    // The patient card's save question before the program ends; false when its card could not
    // be stored, and the program stays open.
    virtual bool karteiVorVerlassenFragen() = 0;
    // Every window closed, last loaded first.
    virtual void fensterSchliessen() = 0;
};

} // namespace velorin::app
