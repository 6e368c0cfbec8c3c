// Form3: page 1 of the record card. Fields 1 to 25 of a library record in 25 rich-text boxes,
// the fourteen labels of the field mask, the note-list count Text27, the search run's progress
// bar, the record photo, the hover bubble and the command bar. The mask lays labels and boxes
// out; the record store fills the boxes.
#pragma once

#include "cards/masks/mask_plan.hpp"
#include "gui/cards/card_controls.hpp"
#include "gui/common/window_declarations.hpp"

#include <array>

class QLineEdit;
class QProgressBar;

namespace velorin::cards::ui {

class Form3 : public Kartenseite {
    Q_OBJECT
  public:
    Form3(const Kartendaten& daten, gui::Fensterdienste& dienste, KartenUmfeld& umfeld);

    platform::RichTextField* box(int k) const { return RichTextBox[static_cast<std::size_t>(k)]; }
    platform::Label* label(int k) const { return Label[static_cast<std::size_t>(k)]; }
    QLineEdit* text27() const { return Text27; }
    QProgressBar* fortschritt() const { return ProgressBar1; }
    platform::PictureBox* bild() const { return Picture1; }
    platform::QtSpeechBubble* blase() const { return Text26; }
    platform::PopupMenu* infoMenu() const { return mInfo; }

    // MASKE_WAEHLEN: the mask's rows, visibilities, captions and colours.
    void maskeAnwenden(const masks::MaskPlan& plan);
    // KNOPF_TEXTE_SEITE1: captions, colours and visibilities of the bar.
    void knopfTexte(const store::CommandBar& bar);
    // The set-switch button's caption (FAMILIE_BESCHRIFTEN while drugs are open).
    void umschaltKnopf(const std::string& caption);
    // Its rows of the colour scheme and the label style.
    void farbschema();
    // The note-list colours of MERK_TEST.
    void merkFarbenSetzen(const MerkFarben& farben) override;
    // Text27's back colour (its text stays navy).
    void text27Farbe(std::uint32_t back);
    // The focus into the name box.
    void box1Fokus();
    // FOTO_AUS_FORM3: the photo hidden.
    void fotoVerbergen();

  private:
    void feldboxenBauen();
    void labelsBauen();
    void nebenelementeBauen();
    void infomenueBauen();
    // Mask places are pixels of the page at the design scale; the window's are at its dpi.
    double pixel(double entwurf) const;
    void setTop(QWidget* w, float top);

    std::array<platform::RichTextField*, masks::kBoxes + 1> RichTextBox{};
    std::array<platform::Label*, masks::kLabels + 1> Label{};
    QLineEdit* Text27;
    QProgressBar* ProgressBar1;
    platform::PictureBox* Picture1;
    platform::QtSpeechBubble* Text26;
    platform::PopupMenu* mInfo;
};

} // namespace velorin::cards::ui
