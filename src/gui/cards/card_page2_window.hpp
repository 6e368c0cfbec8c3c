// Form4: page 2 of the record card. The long text (field 27) and the synonyms (field 26), the
// status line Text5 that names the record, tells its revision date and counts the room left in
// the long text, the label "Syn", the hover bubble, the record photo and the command bar.
#pragma once

#include "gui/cards/card_controls.hpp"
#include "gui/common/window_declarations.hpp"

#include <array>

class QLineEdit;

namespace velorin::cards::ui {

class Form3;

class Form4 : public Kartenseite {
    Q_OBJECT
  public:
    Form4(const Kartendaten& daten, gui::Fensterdienste& dienste, KartenUmfeld& umfeld,
          Form3& form3);

    // Box 1 the long text, box 2 the synonyms.
    platform::RichTextField* box(int k) const { return RichTextBox[static_cast<std::size_t>(k)]; }
    QLineEdit* text5() const { return Text5; }
    QLineEdit* text4() const { return Text4; }
    platform::QtSpeechBubble* blase() const { return Text3; }
    platform::PictureBox* bild() const { return Picture1; }
    platform::PopupMenu* bearbeitMenu() const { return mBearbeit; }

    // The status line's text (Windows-1252).
    std::string statusText() const;
    void setStatusText(const std::string& cp1252);

    // KNOPF_TEXTE_SEITE2.
    void knopfTexte(const store::CommandBar& bar);
    void umschaltKnopf(const std::string& caption);
    // The long text's back colour and the bubble's, which every mask sets.
    void maskenFarben(std::uint32_t langtext, std::uint32_t blase);
    void farbschema();
    void merkFarbenSetzen(const MerkFarben& farben) override;
    void fotoVerbergen();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // The status line shows the name of the record (box 1 of page 1) when it shows another text.
    void nameZeigen();
    void langtextGeaendert();

    Form3& form3;
    std::array<platform::RichTextField*, 3> RichTextBox{};
    QLineEdit* Text5;
    QLineEdit* Text4;
    platform::QtSpeechBubble* Text3;
    platform::PictureBox* Picture1;
    platform::PopupMenu* mBearbeit;
    // The control of the page that has, or last had, the focus.
    QWidget* aktivesSteuer_ = nullptr;
};

} // namespace velorin::cards::ui
