// The editing of one card's field boxes (page 1, page 2 or the disease card): every change
// noted in GEAENDERT_FELD, the move keys with the clean-up, the typing rules, the clean-up when a
// box is left (also by its window going behind another), the hand-over of the boxes the user
// edited to the record store, and the keys the card window previews. A box is a view: the
// record store writes the record from what is handed over and shows what it sets. The rules
// are the core's and the record store's; this applies them to the boxes.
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

    // The boxes of this card the user edited, or a leave handling marked, since they were last
    // handed over or filled, handed over once to the record store
    // (store::CardView::eingabenUebergeben) and forgotten here.
    std::vector<store::Eingabe> eingabenUebergeben();
    // GEAENDERT_FELD, the box changed last: one for the three cards, which their window set
    // shares (until then the card's own).
    void geaendertFeldTeilen(std::int16_t& geaendertFeld);
    // The cleaned text of a record field the user edited, shown in its box; a box that holds the
    // focus keeps its caret.
    void eingabeZeigen(int feld, const std::string& text);

    // The window's key down and key press (the key preview runs them before the box's).
    void fensterTaste(int& keyCode);
    void fensterZeichen(int& keyAscii);

    // The index of a box of the card, 0 for another control.
    int boxNummer(const QWidget* w) const;

  private:
    class AuswahlHalten;
    // Marks the boxes a clean-up names and has the record store take every marked box.
    void uebergeben(const Uebergabe& u);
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
    // Per box: the user edited it (or a leave handling marked it), and nothing took it since.
    std::vector<bool> bearbeitet_;
    // Whether the user's edit of a box waits to be taken.
    bool offen(int box) const;
    std::int16_t eigenesGeaendertFeld_ = 0;
    std::int16_t* geaendertFeld_ = &eigenesGeaendertFeld_;
    Kartendaten d;
    gui::Fensterdienste& dienste;
    KartenUmfeld& umfeld;
};

} // namespace velorin::cards::ui
