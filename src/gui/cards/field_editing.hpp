// The editing of one card's field boxes (page 1, page 2 or the disease card): every change
// noted in GEAENDERT_FELD, the move keys with the clean-up, the typing rules, the clean-up when a
// box is left (also by its window going behind another) and, before a save question, for the box
// last edited or the box that holds the focus; and the keys the card window previews. The rules
// are the core's; this applies them to the boxes.
#pragma once

#include "cards/card_editing.hpp"
#include "gui/cards/card_data.hpp"
#include "gui/common/window_declarations.hpp"

#include <QObject>

#include <vector>

class QWidget;

namespace velorin::cards::ui {

class KartenUmfeld;

class Feldbearbeitung : public QObject {
  public:
    // boxen[k] is box k (index 0 unused); fenster is the card window that previews the keys.
    Feldbearbeitung(QWidget* fenster, Karte karte, std::vector<platform::RichTextField*> boxen,
                    const Kartendaten& daten, gui::Fensterdienste& dienste, KartenUmfeld& umfeld);

    // The leave handling of every box of this card the user edited and no leave handling has
    // taken since (the record's pending fields), wherever the focus is now: run before the
    // save question and before the program fills a box.
    void offeneEingabe();

    // The window's key down and key press (the key preview runs them before the box's).
    void fensterTaste(int& keyCode);
    void fensterZeichen(int& keyAscii);

    // The index of a box of the card, 0 for another control.
    int boxNummer(const QWidget* w) const;

  private:
    class Kasten;
    // The leave handling of box aktiv; an edit of the user in it counts as the box changed
    // last, whatever the program filled since.
    void verlassen(int aktiv);
    // The card's window went behind another one while one of its boxes had the focus.
    void fensterVerlassen();
    void tasteUnten(int box, int& keyCode);
    void zeichen(int box, int& keyAscii);

    // The origin of this card's typing, and of a command pressed by a key on it.
    store::Herkunft eingabe() const {
        return karte_ == Karte::Krankheitskarte ? store::Herkunft::Krankheitseingabe
                                                : store::Herkunft::Eingabe;
    }
    store::Herkunft kartenbefehl() const {
        return karte_ == Karte::Krankheitskarte ? store::Herkunft::Krankheitskarte
                                                : store::Herkunft::Datensatzkarte;
    }

    QWidget* fenster_;
    Karte karte_;
    std::vector<platform::RichTextField*> boxen_;
    // The record this card shows, and its pending flag of a box.
    store::CardRecord& satz() const;
    bool offen(int box) const;
    Kartendaten d;
    gui::Fensterdienste& dienste;
    KartenUmfeld& umfeld;
};

} // namespace velorin::cards::ui
