// Form20: the invoice number window over the fee window. It corrects the running invoice
// number, takes a typed one, sets its place in the head, transfers the next number into the
// fee window's head box and edits the tax number line. The rules sit in billing/.
#pragma once

#include "app/billing_window_commands.hpp"
#include "gui/common/work_window.hpp"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <string>

class QLineEdit;

namespace velorin::billing::ui {

class RechnungsUmfeld;

class Form20 : public QWidget, public gui::Arbeitsfenster {
    Q_OBJECT
  public:
    // The program's states the window shows, read-only, and the commands it hands what it does
    // to them (the number and tax number files among them).
    struct Zustand {
        const store::Common& common;
        const settings::Options& options;
        const billing::AbrechnungZustand& abrechnung;
        app::Abrechnungsbefehle& befehle;
    };

    // Made hidden with the program's windows; registers with the window layout.
    Form20(const Zustand& zustand, gui::Fensterdienste& dienste, RechnungsUmfeld& umfeld);
    ~Form20() override;

    // "RechnungsNr" of the fee window: beeps while busy; otherwise the numbers read from the
    // file, the window shown with them and the focus on the transfer.
    void oeffnen();
    // The tax number line into Text5 (at start and at the family switch, after it is read).
    void steuerNrZeigen();

    void korrektur(int schritt); // Command1 (-1), Command2 (+1)
    void uebertragen();          // Command3 "&RechnungsNr übertragen"
    void aenderungenSpeichern(); // Command4 "&Änderungen speichern"
    void abbrechen();            // Command5 "&Abbrechen", and the close box

    std::array<platform::Label*, 5> Label{};       // Label1 .. Label4
    std::array<platform::SSCommand*, 6> Command{}; // Command1 .. Command5
    std::array<QLineEdit*, 6> Text{};              // Text1 .. Text5

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void bauen();
    void nummerGetippt();
    void nummerZeigen();
    void labelLeeren();

    Zustand p;
    RechnungsUmfeld& umfeld;
    std::map<QObject*, const char*> hinweise_;
    bool tippen_ = false;
};

} // namespace velorin::billing::ui
