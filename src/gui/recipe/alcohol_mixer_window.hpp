// Form8: the alcohol mixer. Four boxes take the desired percentage, the grams of the liquid at
// hand, its percentage and the percentage of the liquid to add; "&Berechnen" shows in the
// banner how many grams to add. Loaded hidden with the other windows; shown and hidden only.
#pragma once

#include "gui/common/work_window.hpp"
#include "recipe/alcohol_mixer.hpp"

#include <QWidget>

class QLineEdit;

namespace velorin::recipe::ui {

class RezeptUmfeld;

class Form8 : public QWidget, public gui::Arbeitsfenster {
    Q_OBJECT
  public:
    // Made as designed and hidden; registers with the window layout (F3, the resize rule).
    Form8(const store::Common& common, gui::Fensterdienste& dienste, RezeptUmfeld& umfeld);

    // "&Alkohol-Mixer": shows the window when hidden and puts the focus into Text1.
    void zeigen();
    // The values the boxes gave.
    const AlkoholMixer& werte() const { return mixer_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window manager's close box acts as "&Abbrechen".
    void closeEvent(QCloseEvent* event) override;

  private:
    // The banner, the four captions and boxes, the commands, in their tab order; then the
    // boxes and commands joined to the mixer.
    void steuerelementeBauen();
    void verbinden();
    void Form_KeyDown(int& keyCode, int shift);
    void bannerEinpassen();
    void Command1_Click(); // "&Berechnen"
    void Command2_Click(); // "&Abbrechen"

    const store::Common& common;
    RezeptUmfeld& umfeld;
    platform::Label* Label1;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::Label* Label4;
    platform::Label* Label5;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    platform::SSCommand* Command1;
    platform::SSCommand* Command2;

    AlkoholMixer mixer_;
};

} // namespace velorin::recipe::ui
