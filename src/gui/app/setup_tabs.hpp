// SSTab1, the setup dialog: six tabs lying hidden on the main window in the place of the
// start picture, where every box sets its option at once.
#pragma once

#include "app/program_window_steps.hpp"
#include "app/setup.hpp"
#include "cards/card_steps.hpp"
#include "maintenance/update_window_steps.hpp"

#include <QCheckBox>
#include <QTabWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace velorin::app {
class Hauptfensterbefehle;
}

namespace velorin::app::ui {

// A check box of the dialog that also reports the release of a mouse button over it, after
// the click the release may have made.
class SetupCheckBox : public QCheckBox {
    Q_OBJECT
  public:
    using QCheckBox::QCheckBox;

  signals:
    void mouseUp();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// SSTab1: the setup dialog.
class SetupTabs : public QTabWidget {
    Q_OBJECT
  public:
    // befehle: the main window's commands, which make the setup's rules.
    SetupTabs(Hauptfensterbefehle& befehle, ProgrammSchritte& fenster,
              cards::KartenSchritte& karten, maintenance::UpdateFensterSchritte& update,
              QWidget* parent);

    // SETUP_TEXTE: the captions and text colours of the family.
    void texteSetzen(const SetupTexte& texte);
    // SETUP_ANZEIGEN: the values onto the controls, none of their events run.
    void anzeigen(const SetupAnzeige& anzeige);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void seiteBauen(int reiter);
    void randSeiteBauen(QWidget* seite);
    void boxenBreiteSetzen();
    Setup setup();

    void Check_Click(int box, bool ticked);
    void Check_MouseUp(int box);

    Hauptfensterbefehle& befehle;
    ProgrammSchritte& fenster;
    cards::KartenSchritte& karten;
    maintenance::UpdateFensterSchritte& update;
    // The box whose click a card with kept edits turned back: its release re-lays nothing.
    int zurueckgewiesen = 0;
    std::array<SetupCheckBox*, kCheckBoxCount + 1> Check{}; // Check1 to Check35
    std::array<QLineEdit*, 9> Text{};                       // Text1 to Text8, the margins
    std::array<QLabel*, 6> grau{}; // tabs 2 to 6: Label8, Label12 to Label15
    QLabel* Label4 = nullptr;
    QLabel* Label9 = nullptr;
};

} // namespace velorin::app::ui
