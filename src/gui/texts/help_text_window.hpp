// Form12: the help and multi-purpose text window. It shows the program help or the update
// help as plain text the user may change and save, steps through the hits of a search term
// with each hit marked red, clears the marks, copies and pastes through a context menu and
// prints the text word-wrapped. Loaded hidden with the other windows; shown and hidden only.
#pragma once

#include "gui/common/work_window.hpp"
#include "gui/texts/text_window.hpp"
#include "texts/help_text.hpp"
#include "texts/text_print.hpp"

#include <QWidget>

class QLineEdit;

namespace velorin::texts::ui {

class Form12 : public QWidget, public gui::Arbeitsfenster, public HilfeFenster, public DruckKnopf {
    Q_OBJECT
  public:
    // Made as designed and hidden; registers with the window layout (F3, the resize rule and
    // its bold step, the font set).
    Form12(TextfensterZustand zustand, gui::Fensterdienste& dienste);

    // The load step: the help file of HILFE_NR.
    void Form_Load();
    // HILFE_LESEN; false when a changed text could not be saved and stays.
    bool HILFE_LESEN();
    // HILFE_NR set to the help text hilfeNr (1 the program's, 2 the update's) and read.
    void hilfeLaden(std::int16_t hilfeNr);
    // F1 elsewhere: shown when hidden, and focused.
    void zeigen();
    // "&Multifunktionaltext": shown without taking the focus.
    void anzeigen();
    Hilfetext hilfe();

    // HilfeFenster
    std::string suchbegriff() const override;
    std::string text() const override;
    void setText(const std::string& text) override;
    void markieren(int start, int length, std::uint32_t bgr) override;
    void caret(int position) override;
    void allesSchwarz() override;

    // DruckKnopf
    void knopfSetzen(const std::string& caption, std::uint32_t foreColor) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window manager's close request acts as "&Abbrechen".
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_KeyDown(int& keyCode);
    void SSCommand1_Click(); // "&BegriffSuche"
    void SSCommand2_Click(); // "&Speichern"
    void SSCommand3_Click(); // "&Abbrechen"
    void SSCommand4_Click(); // "&Drucken"
    void SSCommand5_Click(); // "SkipColor"
    // The status line's text for the mouse over a control; the window's area empties it.
    void hover(QObject* watched);

    TextfensterZustand z;

    platform::Label* Label1;
    QLineEdit* Text1;
    platform::SSCommand* SSCommand1;
    platform::SSCommand* SSCommand2;
    platform::SSCommand* SSCommand3;
    platform::SSCommand* SSCommand4;
    platform::SSCommand* SSCommand5;
    platform::RichTextField* RichTextBox1;
    platform::PopupMenu* mBearbeit;
};

} // namespace velorin::texts::ui
