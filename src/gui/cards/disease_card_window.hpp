// Form18: the disease card. The twelve fields of a disease record in twelve rich-text boxes
// under nine labels, the command bar of ten buttons, the search-term box Text1 with which the
// therapy field's occurrences of a term are marked red, the hover bubble Text26 with its
// timer, the disease photo Picture1 and the boxes' popup menu mBearbeit.
#pragma once

#include "cards/disease_card.hpp"
#include "gui/cards/card_data.hpp"
#include "gui/common/work_window.hpp"
#include "store/captions.hpp"
#include "store/card_view.hpp"

#include <QWidget>

#include <array>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;

namespace velorin::cards::masks {
struct MaskState;
}

namespace velorin::cards::ui {

class Feldbearbeitung;
class Kartenhilfe;
class KartenSchrittAusfuehrer;
class KartenUmfeld;

class Form18 : public QWidget, public gui::Arbeitsfenster, private KrankheitFenster {
    Q_OBJECT
  public:
    // Made hidden with the program's windows; registers with the window layout (its font set,
    // F3, the resize rule).
    // The print takes the program title and the complex test of the last recipe read.
    Form18(const Kartendaten& daten, const masks::MaskState& masken,
           const std::string& programmTitel, gui::Fensterdienste& dienste,
           KartenSchrittAusfuehrer& kartenSchritte, KartenUmfeld& umfeld);
    ~Form18() override;

    // Box k (1 to 12) holds field k of the disease record, as Windows-1252 text.
    std::string box(int k) const;
    void setBox(int k, const std::string& text);

    // Steps of the core.
    void zeigen();                                      // shown, the focus in box 1
    void knopfTexte(const store::ButtonLook& command1); // SSCommand1's caption and colour
    void titelSetzen(const std::string& caption);       // the family's caption
    void farbschema();                                  // its rows: the label style
    // The close steps: the main-menu button, a close request of the desktop and the
    // shut-down run them.
    void schliessen();
    void NULLSPRECH() override; // the hover bubble hidden
    void fotoVerbergen();       // FOTO_AUS_FORM18: the disease photo hidden
    // The editing of its boxes: the hand-over of the user's edits and their cleaned texts.
    Feldbearbeitung& bearbeitung() const { return *bearbeitung_; }
    // "&Drucken": the disease printed after the printer choice.
    void drucken();
    // "&Foto": the disease's photo shown, or hidden by the second press.
    void fotoKnopf();
    // FOTO_KNOPF_PRUF_KRANKHEIT: the photo button teal when the disease has a photo.
    void fotoKnopfPruefen();

    const KrankheitZustand& zustand() const { return zustand_; }

    std::array<platform::RichTextField*, 13> RichTextBox{}; // 1 to 12
    std::array<platform::Label*, 10> Label{};               // 1 to 9
    std::array<platform::SSCommand*, 11> SSCommand{};       // 1 to 10
    QLineEdit* Text1;                                       // the search term
    platform::QtSpeechBubble* Text26;                       // the hover bubble, with Timer1
    platform::PictureBox* Picture1;                         // the disease photo
    platform::PopupMenu* mBearbeit;                         // "Kopieren", "Einfügen"

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The controls in the designed order; returns the field boxes by name.
    std::vector<std::pair<std::string, QWidget*>> steuerelementeBauen();
    void leisteVerbinden();
    void boxenVerbinden();
    // The card's rules for an event of the given origin (a command, or typing).
    Krankheitskarte karte(store::Herkunft herkunft);
    void Form_KeyDown(int& keyCode);

    // KrankheitFenster.
    std::string suchbegriff() const override;
    int therapieFinden(const std::string& begriff, int start) override;
    void therapieAuswahlFarbe(std::uint32_t bgr) override;
    void therapieCaret(int position) override;
    void therapieSchwarz() override;
    void feld1Fokus() override;
    void FOTO_AUS_FORM18() override;
    void eintraegeLeeren() override;
    void fotoKnopfSchwarz() override;

    Kartendaten d;
    const masks::MaskState& masken;
    const std::string& programmTitel;
    KartenSchrittAusfuehrer& kartenSchritte; // also what it asks of the picker
    KartenUmfeld& umfeld;
    KrankheitZustand zustand_;
    Kartenhilfe* hilfe_ = nullptr;
    Feldbearbeitung* bearbeitung_;
    platform::QtHoverBubble* blase_;
};

} // namespace velorin::cards::ui
