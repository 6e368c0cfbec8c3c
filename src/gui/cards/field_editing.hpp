// The editing of one card's field boxes (page 1, page 2 or the disease card): every change
// noted in GEAENDERT_FELD, the move keys with the clean-up, the typing rules, the clean-up when a
// box is left (also by its window going behind another), the hand-over of the boxes the user
// edited to a step that takes them, and the keys the card window previews. The rules are the
// core's and the record store's; this applies them to the boxes.
#pragma once

#include "cards/card_editing.hpp"
#include "gui/cards/card_data.hpp"
#include "gui/common/window_declarations.hpp"
#include "store/card_view.hpp"

#include <QObject>

#include <string>
#include <vector>

class QWidget;

namespace velorin::cards::ui {

class KartenUmfeld;

class Feldbearbeitung : public QObject {
  public:
    // boxen[k] is box k (index 0 unused); fenster is the card window that previews the keys.
    Feldbearbeitung(QWidget* fenster, Karte karte, std::vector<platform::RichTextField*> boxen,
                    const Kartendaten& daten, gui::Fensterdienste& dienste, KartenUmfeld& umfeld);

    // The boxes of this card the user edited and no leave handling has taken since, handed over
    // once to a step (store::CardView::eingabenUebergeben) and forgotten here.
    std::vector<store::Eingabe> eingabenUebergeben();
    // The cleaned text of a record field the user edited, shown in its box; a box that holds the
    // focus keeps its caret.
    void eingabeZeigen(int feld, const std::string& text);

    // The window's key down and key press (the key preview runs them before the box's).
    void fensterTaste(int& keyCode);
    void fensterZeichen(int& keyAscii);

    // The index of a box of the card, 0 for another control.
    int boxNummer(const QWidget* w) const;

  private:
    class Kasten;
    class AuswahlHalten;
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
    // Per box: the user edited it, and neither a leave handling nor a step took it since.
    std::vector<bool> bearbeitet_;
    // The record this card shows, and whether the user's edit of a box waits to be taken.
    store::CardRecord& satz() const;
    bool offen(int box) const;
    Kartendaten d;
    gui::Fensterdienste& dienste;
    KartenUmfeld& umfeld;
};

} // namespace velorin::cards::ui
