// Form15: the statistics window. The patient (part) number typed into Text1 selects patient
// cards, which "&Nur zählen" counts with the sum of their open amounts, "&Statistik drucken"
// lists on the printer and "&Serienbriefe drucken" writes a letter to each. Loaded hidden
// with the other windows; shown by the main menu's "&Statistik", hidden by "&Abbrechen".
#pragma once

#include "gui/common/work_window.hpp"
#include "texts/statistics.hpp"

#include <QWidget>

class QLineEdit;

namespace velorin::app {
class Textbefehle;
}

namespace velorin::texts::ui {

class Form15 : public QWidget, public gui::Arbeitsfenster, private StatistikFenster {
    Q_OBJECT
  public:
    // Made as designed and hidden; registers with the window layout (F3, the resize rule).
    // Its runs over the patient table are made by befehle.
    Form15(const store::Common& common, const settings::Options& options, app::Textbefehle& befehle,
           gui::Fensterdienste& dienste);

    // "&Statistik": shown when hidden, the focus in the entry.
    void zeigen();
    Statistik statistik();

    platform::Label* Label1; // the status line
    platform::SSCommand* SSCommand1;
    platform::SSCommand* SSCommand2;
    QLineEdit* Text1;
    platform::Label* Label2;
    platform::Label* Label3; // the count
    platform::Label* Label4;
    platform::Label* Label5; // the sum
    platform::SSCommand* SSCommand4;
    platform::SSCommand* SSCommand3;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window manager's close request acts as "&Abbrechen".
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_KeyDown(int& keyCode);
    void SSCommand1_Click(); // "&Statistik drucken"
    void SSCommand2_Click(); // "&Nur zählen"
    void SSCommand3_Click(); // "&Abbrechen"
    void SSCommand4_Click(); // "&Serienbriefe drucken"
    // A press on a run's button while the entry is empty: the message and a beep.
    void knopfGedrueckt();
    void hover(QObject* watched);

    // StatistikFenster
    std::string text1() const override;
    void setText1(const std::string& text) override;
    void setLabel3(const std::string& text) override;
    void setLabel5(const std::string& text) override;
    void text1Fokus() override;

    const store::Common& common;
    const settings::Options& options;
    app::Textbefehle& befehle;
};

} // namespace velorin::texts::ui
