// The steps the card rules, the search screen, the list screen and the card windows hand to
// the picker, the two record-card pages and the disease card, carried out on those windows;
// the picker and the disease card ask it here, too, what they need of the other cards. What the
// steps ask of windows outside this folder (the card index, the list and search screens, the
// switching sequences) goes to the windows that own it through KartenUmfeld; the main window
// comes back through the window services, and the busy pointer is the program's, both handed
// over when the steps are made.
#pragma once

#include "cards/card_steps.hpp"
#include "gui/cards/cards_surroundings.hpp"
#include "recipe/composer_window_steps.hpp"
#include "search/search_window_steps.hpp"

class QWidget;

namespace velorin::store {
class BusyPointer;
struct Database;
} // namespace velorin::store
namespace velorin::gui {
class Fensterdienste;
}

namespace velorin::cards::ui {

class Form2;
class Form18;
class RecordCards;

class KartenSchrittAusfuehrer : public KartenSchritte,
                                public recipe::RezeptmaskenSchritte,
                                public search::SuchmaskenSchritte {
  public:
    KartenSchrittAusfuehrer(const store::Database& db, gui::Fensterdienste& dienste,
                            KartenUmfeld& umfeld, store::BusyPointer& sanduhr)
        : db(db), dienste(dienste), umfeld(umfeld), sanduhr(sanduhr) {}

    // The card windows, once made (they take these steps when they are made).
    void verbinden(Form2& picker, RecordCards& karten, Form18& krankheit);

    // cards::KartenSchritte.
    bool sichtbar(Fenster fenster) const override;
    void verbergen(Fenster fenster) override;
    void zeigen(Fenster fenster) override;
    void hauptfensterZeigen() override;
    void hauptfensterVerbergen() override { umfeld.hauptfensterVerbergen(); }
    void seite1KnoepfeBeschriften() override;
    void seite2KnoepfeBeschriften() override;
    void krankheitKnoepfeBeschriften() override;
    // Both pages' command captions with the picker's buttons.
    void kartenKnoepfeBeschriften() override;
    void karteZeigen(Karte karte) override;
    void seitenfotoVerbergen(Karte seite) override;
    void seitenblasenVerbergen() override;
    void pickerZeigen() override;
    void karteiEinblenden() override { umfeld.karteiEinblenden(); }
    void karteiVerbergen() override { umfeld.karteiVerbergen(); }
    void fensterUeberKrankheitVerbergen() override;
    void listenmaskeEinblenden() override { umfeld.listenmaskeEinblenden(); }
    void listenSchalterAus() override { umfeld.listenSchalterAus(); }
    void suchfeldFokus() override { umfeld.suchfeldFokus(); }
    void setBusy(bool an) override { sanduhr.setBusy(an); }

    // What the card windows ask of each other: whether a card (page 1, page 2, the disease
    // card) is shown; a page made the active window with the focus in its first box (page 1's
    // name, page 2's synonyms); the three cards' hover bubbles hidden where shown, their state
    // kept; the disease card's photo hidden; the picker's name entry emptied.
    bool karteSichtbar(Karte karte) const;
    void karteAktivieren(Karte karte);
    void kartenblasenVerbergen();
    void krankheitsfotoVerbergen();
    void pickerEintragLeeren();

  private:
    // The command captions of a card page and the picker's buttons for them.
    void knoepfeBeschriften(Karte seite);
    // The card windows held here by their names (the picker, pages 1 and 2, the disease card),
    // else nullptr: the others are reached through the windows of other folders.
    QWidget* eigenesFenster(Fenster fenster) const;

    const store::Database& db;
    gui::Fensterdienste& dienste;
    KartenUmfeld& umfeld;
    store::BusyPointer& sanduhr;
    Form2* picker_ = nullptr;
    RecordCards* karten_ = nullptr;
    Form18* krankheit_ = nullptr;
};

} // namespace velorin::cards::ui
