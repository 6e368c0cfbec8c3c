// The steps the card rules, the search screen and the list screen hand to the picker, the two
// record-card pages and the disease card, carried out on those windows. What the steps ask of
// windows outside this folder (the main window, the card index, the list and search screens,
// the busy pointer) goes to the windows that own it through KartenUmfeld.
#pragma once

#include "cards/card_steps.hpp"
#include "recipe/composer_window_steps.hpp"
#include "search/search_window_steps.hpp"

namespace velorin::store {
struct Database;
}

namespace velorin::cards::ui {

class Form2;
class Form18;
class RecordCards;

// The card steps on windows of other folders.
class KartenUmfeld {
  public:
    virtual void hauptfensterVerbergen() = 0;
    virtual void karteiEinblenden() = 0;
    virtual void listenmaskeEinblenden() = 0;
    virtual void listenSchalterAus() = 0;
    virtual void suchfeldFokus() = 0;
    virtual void sanduhrZeigen() = 0;
    virtual void zeigerZeigen() = 0;

  protected:
    ~KartenUmfeld() = default;
};

class Kartenschritte : public KartenSchritte,
                       public recipe::RezeptmaskenSchritte,
                       public search::SuchmaskenSchritte {
  public:
    Kartenschritte(const store::Database& db, KartenUmfeld& umfeld) : db(db), umfeld(umfeld) {}

    // The card windows, once made (they take these steps when they are made).
    void verbinden(Form2& picker, RecordCards& karten, Form18& krankheit);

    void seite1KnoepfeBeschriften() override;
    void seite2KnoepfeBeschriften() override;
    void krankheitKnoepfeBeschriften() override;
    // Both pages' command captions with the picker's buttons.
    void kartenKnoepfeBeschriften() override;
    void karteZeigen() override;
    void seitenfotoVerbergen(Seite seite) override;
    void seitenblasenVerbergen() override;
    void pickerZeigen() override;
    void hauptfensterVerbergen() override { umfeld.hauptfensterVerbergen(); }
    void karteiEinblenden() override { umfeld.karteiEinblenden(); }
    void listenmaskeEinblenden() override { umfeld.listenmaskeEinblenden(); }
    void listenSchalterAus() override { umfeld.listenSchalterAus(); }
    void suchfeldFokus() override { umfeld.suchfeldFokus(); }
    void sanduhrZeigen() override { umfeld.sanduhrZeigen(); }
    void zeigerZeigen() override { umfeld.zeigerZeigen(); }

  private:
    // The command captions of a card page and the picker's buttons for them.
    void knoepfeBeschriften(Seite seite);

    const store::Database& db;
    KartenUmfeld& umfeld;
    Form2* picker_ = nullptr;
    RecordCards* karten_ = nullptr;
    Form18* krankheit_ = nullptr;
};

} // namespace velorin::cards::ui
