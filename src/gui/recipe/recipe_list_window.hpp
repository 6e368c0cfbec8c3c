// Form6: the list and recipe screen. The left list holds the result list with an amount column,
// the amount box stands beside its selected row; the right list offers names to add. Its
// commands go back to the search, delete, fill the right list, archive a drug list as a new
// recipe, print, open an entry's record and compute the energetics. Loaded hidden with the
// other windows; shown and hidden only.
#pragma once

#include "gui/common/work_window.hpp"
#include "platform/qt_busy_pointer.hpp"
#include "recipe/composer.hpp"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace velorin::app {
class Rezeptbefehle;
}
namespace velorin::cards {
class KartenFenster;
class KartenSchritte;
} // namespace velorin::cards
namespace velorin::platform {
class Label;
class ProportionalResize;
class SSCommand;
class SSPanel;
template <class Base> class KeyControl;
} // namespace velorin::platform

namespace velorin::recipe::ui {

class RezeptUmfeld;

// What the list and recipe screen works on: the state it reads, and the recipe folder's
// commands, which make its rules for each event.
struct Form6Zustand {
    const store::Common& common;
    const store::Database& db;
    app::Rezeptbefehle& befehle;
};

class Form6 : public QWidget,
              public gui::Arbeitsfenster,
              public RezeptmaskenFenster,
              public ArtWechsel {
    Q_OBJECT
  public:
    // Made as designed and hidden; registers with the window layout (F3, the resize rule).
    Form6(Form6Zustand zustand, gui::Fensterdienste& dienste, RezeptmaskenSchritte& maskenSchritte,
          RezeptUmfeld& umfeld);
    ~Form6() override;

    // The window's rules, made for each event.
    Rezeptmaske maske();

    // The record card: the pages' hit colouring, their contents and the steps on the windows
    // around them; until given, none is there.
    void setKarte(search::TrefferkartenFenster* treffer, cards::KartenFenster* karte,
                  cards::KartenSchritte* kartenSchritte);
    // The load step: the "Adjuvantien" switch captioned and off.
    void Form_Load();
    // The search screen's "&Bearbeiten": false when the result list is empty.
    bool bearbeiten();
    // The result list into the name list (MERKLISTE_ZEIGEN).
    void merklisteZeigen();
    // The result list lost an entry elsewhere: the rows shown anew where the window shows them
    // or a card's way back leads to it.
    void merklisteGekuerzt();
    // The caption FENSTER_TITEL gives.
    void titelSetzen(const std::string& titel);
    // The amount box beside the selected row (fixed face) or on the sum line (scalable face).
    void mengenfeldPlatzieren();

    // RezeptlistenFenster.
    void list1Leeren() override;
    void list1Hinzufuegen(const std::string& zeile) override;
    int list1Anzahl() const override;
    int list1Auswahl() const override;
    void setList1Auswahlzeile(const std::string& zeile) override;
    void list2Leeren() override;
    void list2Hinzufuegen(const std::string& name) override;
    int list2Anzahl() const override;
    std::string list2Zeile(int row) const override;
    void list2Markieren(int row) override;
    void setLabel6(const std::string& text) override;
    void setLabel7(const std::string& text) override;
    void setText1(const std::string& text) override;

    // RezeptmaskenFenster.
    std::string list1Zeile(int row) const override;
    void list1Auswaehlen(int row) override;
    void list1Entfernen(int row) override;
    int list2Aktuell() const override;
    bool list2AktuellMarkiert() const override;
    std::string text1() const override;
    void setText2(const std::string& text) override;
    void setText3(const std::string& text) override;
    void setLabel1(const std::string& text) override;
    std::string label6() const override;
    void setStatus(const std::string& text) override;
    void setCommand6Farbe(std::uint32_t farbe) override;
    void setAdjuvantien(const search::PanelFarben& farben) override;
    void mengenfeldFokus() override;
    void setBusy(bool an) override;
    void zeigen() override;
    void verbergen() override;
    void suchfensterVerbergen() override;
    void suchmaskeZeigen(const search::PanelFarben& panel5) override;
    void suchfeld1Leeren() override;
    void karteZeigen(bool archiv) override;

    // ArtWechsel.
    void artOeffnen(std::int16_t dbArt) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The window manager's close box acts as "&Abbrechen".
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls in their design order (the tab and stacking order), from the tables of the
    // window's source; then the commands, the lists and the amount box joined to the rules.
    void steuerelementeBauen();
    void verbinden();
    void Form_KeyDown(int& keyCode, int shift);
    void hover(MaskenSteuer steuer);
    void groessenRegel();

    Form6Zustand z;
    RezeptmaskenSchritte& maskenSchritte;
    RezeptUmfeld& umfeld;
    platform::Label* Label4; // the status line
    platform::Label* Label5; // the frame behind lists and commands
    platform::SSCommand* Command1;
    platform::SSCommand* Command2;
    platform::SSCommand* Command3;
    platform::SSCommand* Command4;
    platform::SSCommand* Command5;
    platform::SSCommand* Command6;
    platform::SSCommand* Command7;
    QLineEdit* Text3;
    QLineEdit* Text2;
    platform::KeyControl<QListWidget>* List1;
    platform::KeyControl<QLineEdit>* Text1; // the amount box
    platform::KeyControl<QListWidget>* List2;
    platform::Label* Label1;     // the sum
    platform::Label* Label2;     // "SUMME"
    platform::Label* Label7;     // the entry counter
    platform::SSPanel* SSPanel1; // "Adjuvantien"
    platform::Label* Label6;     // field 5 or the energetics

    search::KeineKarte keineKarte_;
    search::TrefferkartenFenster* treffer_ = &keineKarte_;
    cards::KartenFenster* karte_ = nullptr;
    cards::KartenSchritte* kartenSchritte_ = nullptr;
    std::vector<std::string> list2Namen_; // List2's rows as cp1252, in the list's order
    platform::QtBusyPointer busyPointer_{false};
};

} // namespace velorin::recipe::ui
