// Form5, the search screen: the sixteen term boxes, the kind and option panels, the search and
// list commands, the status line and the progress bar of a running search; the symptom-list
// window docks at its right edge.
#pragma once

#include "gui/common/work_window.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "search/search_screen.hpp"
#include "search/search_window_steps.hpp"

#include <QRectF>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace velorin::app {
struct SearchScreenCaptions;
class Suchbefehle;
class UmschaltSchritte;
} // namespace velorin::app

namespace velorin::search::ui {

class SuchSchrittAusfuehrer;

// What the search screen works on: the common state it reads, and the search folder's
// commands, which make its rules for each event.
struct Form5Zustand {
    const store::Common& common;
    app::Suchbefehle& befehle;
};

// The windows the search screen's steps reach: the search's steps on the card windows, its
// switches, the record cards hidden on leaving (app::UmschaltSchritte::kartenVerbergen) and
// the steps on the search windows.
struct Form5Schritte {
    SuchmaskenSchritte& suche;
    SearchSwitching& umschaltung;
    app::UmschaltSchritte& umschalten;
    SuchSchrittAusfuehrer& fenster;
};

// Form5: the search screen.
class Form5 : public QWidget, public gui::Arbeitsfenster, public SuchmaskenFenster {
    Q_OBJECT
  public:
    Form5(Form5Zustand zustand, gui::Fensterdienste& dienste, Form5Schritte schritte);
    ~Form5() override;

    // The window's rules, made for each event.
    Suchmaske maske();

    // A button or panel as designed.
    struct Entwurf;

    // The load step.
    void Form_Load();

    // The marks of the symptom lists and the record card pages a step search shows its hits
    // on. Until they are given, none is there.
    void setMarkierteListen(MarkierteListenFenster* listen) {
        listen_ = listen ? listen : &keineListen_;
    }
    void setKarte(TrefferkartenFenster* karte);

    // Captions: the window's title and the family's captions (panels, list buttons, set
    // switch).
    void titelSetzen(const std::string& titel);
    void familieBeschriften(const app::SearchScreenCaptions& captions,
                            const std::string& umschaltKnopf);

    // SuchlaufFenster.
    void setSuchfeld(int n, const std::string& text) override;
    void setStatusText(const std::string& caption) override;
    void setStatusFett(bool bold) override;
    void setStatusFarbe(std::uint32_t colour) override;
    void setFortschrittMax(int maximum) override;
    void setFortschritt(int value) override;
    void setCommand2Caption(const std::string& caption) override;
    void setCommand6Caption(const std::string& caption) override;
    bool sichtbar() const override;
    void zeigen() override;
    void text1Fokus() override;

    // RepertorisationsFenster.
    void setBusy(bool an) override;
    void setFortschrittSichtbar(bool sichtbar) override;
    void setCommand3Farbe(std::uint32_t farbe) override;
    void listenPlatzLoeschen() override;

    // SuchmaskenFenster.
    std::string suchfeld(int n) const override;
    void suchfeldFokus(int n) override;
    void setPanel(int k, const PanelFarben& farben) override;
    void setKnopfFarbe(Knopf knopf, std::uint32_t farbe) override;
    void verlassen() override;
    void trefferZeigen(const std::string& text) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls in their order on the window: the frames and the status line, the top
    // buttons, the term boxes, the panels and list buttons, the progress bar, the bottom
    // buttons.
    void steuerelementeBauen();
    void rahmenBauen();
    void steuerBauen(const Entwurf& e);
    void suchfelderBauen();
    // A control named and placed at its design place (twips).
    void platz(QWidget* w, const char* name, const QRectF& ort);
    void panelVerbinden(platform::SSPanel* panel);
    // A click on a button or panel.
    void klick(Steuer steuer);
    platform::SSCommand* knopf(Steuer steuer) const {
        return knopf_[static_cast<std::size_t>(steuer)];
    }
    // The controls at their design places, scaled with the window.
    void anordnen();
    void andocken();
    // The window's resize rule: the layout's, then the symptom lists dock.
    void groessenRegel();
    int feldNummer(const QObject* o) const;
    bool tasteUnten(QObject* watched, QKeyEvent* event);
    bool feldEreignis(int n, QEvent* event);

    Form5Zustand z;
    Form5Schritte schritte;
    KeineKarte keineKarte_;
    TrefferkartenFenster* karte_ = &keineKarte_;
    KeineListen keineListen_;
    MarkierteListenFenster* listen_ = &keineListen_;
    platform::QtBusyPointer busyPointer_{false};
    std::vector<std::pair<QWidget*, QRectF>> plaetze_; // controls and their design places
    int fokusFeld_ = 0; // the term box whose focus event ran last, 0 after it lost the focus

    QLabel* Label6;                               // the status line
    QLabel* Label8;                               // band behind the top buttons
    QLabel* Label1;                               // frame of the kind panels
    QLabel* Label2;                               // frame of the option panels
    QLabel* Label4;                               // frame of the list buttons
    QLabel* Label3;                               // frame of the bottom buttons
    std::array<platform::SSCommand*, 9> knopf_{}; // Command1 .. Command9, by Steuer
    std::array<platform::SSPanel*, 7> SSPanel{};  // 1 .. 6
    std::array<QLineEdit*, 17> Text{};            // 1 .. 16
    QProgressBar* ProgressBar1;
};

} // namespace velorin::search::ui
