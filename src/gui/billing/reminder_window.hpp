// Form14: the reminder window. "&Zahlungserinnerungen" prints a payment reminder for every
// card with an open balance whose last invoice is at least the days in Text1 old, "&Liste
// offener Posten" a list of those late payers with their total. Loaded hidden with the other
// windows; shown by the main menu's "&Mahnwesen", hidden by "&Abbrechen".
#pragma once

#include "app/billing_window_commands.hpp"
#include "billing/reminders.hpp"
#include "gui/common/work_window.hpp"

#include <QWidget>

class QLineEdit;

namespace velorin::billing::ui {

class Form14 : public QWidget, public gui::Arbeitsfenster, private MahnFenster {
    Q_OBJECT
  public:
    // The program's states the window shows, read-only, and the commands that make its
    // reminder runs over the patient table.
    struct Zustand {
        const store::Common& common;
        const settings::Options& options;
        const billing::AbrechnungZustand& abrechnung; // the tax number line
        app::Abrechnungsbefehle& befehle;
    };

    // Made as designed and hidden; registers with the window layout (F3, the resize rule).
    Form14(const Zustand& zustand, gui::Fensterdienste& dienste);

    // "&Mahnwesen": shown when hidden, the focus in the days box.
    void zeigen();

    Mahnwesen& mahnwesen() { return mahn; }

    platform::Label* Label1; // the status and hint line
    platform::SSCommand* SSCommand1;
    platform::SSCommand* SSCommand2;
    platform::SSPanel* SSPanel1;
    QLineEdit* Text1; // the days
    platform::SSPanel* SSPanel2;
    platform::Label* Label2; // the running total
    platform::SSCommand* SSCommand3;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window manager's close request acts as "&Abbrechen".
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_KeyDown(int& keyCode);
    void SSCommand1_Click(); // "&Zahlungserinnerungen"
    void SSCommand2_Click(); // "&Liste offener Posten"
    void SSCommand3_Click(); // "&Abbrechen"
    void hover(QObject* watched);

    // MahnFenster
    void setLabel1(const std::string& text) override;
    std::string label1() const override;
    void setLabel2(const std::string& text) override;
    void text1Fokus() override;

    Zustand p;
    Mahnwesen mahn;
};

} // namespace velorin::billing::ui
