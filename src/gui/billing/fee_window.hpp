// Form10: the fee and invoice window. Its upper part keeps the seven fee schedules (the bound
// boxes Text1 to Text3, the navigator Data1, the fee commands, the fee list List1 and the
// schedule panels); its lower part holds the invoice list, the invoice heads on Data2 with
// their head box, the invoice date and the date lists. The rules sit in billing/.
#pragma once

#include "app/billing_window_commands.hpp"
#include "billing/fee_schedules.hpp"
#include "billing/fee_window_rules.hpp"
#include "billing/invoice_heads.hpp"
#include "gui/common/work_window.hpp"
#include "platform/qt_busy_pointer.hpp"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace velorin::billing::ui {

class RechnungsUmfeld;

class Form10 : public QWidget,
               public gui::Arbeitsfenster,
               private GebuehrenFenster,
               private KopfFenster {
    Q_OBJECT
  public:
    // The program's states the window shows, read-only, and the commands it hands what it does
    // to them.
    struct Zustand {
        const store::Common& common;
        const store::Database& db; // the fee schedules' paths
        const settings::Options& options;
        const patients::KarteiZustand& kartei; // RECHSCHALT
        const billing::AbrechnungZustand& abrechnung;
        app::Abrechnungsbefehle& befehle;
    };

    // Made hidden with the program's windows; registers with the window layout.
    Form10(const Zustand& zustand, gui::Fensterdienste& dienste, RechnungsUmfeld& umfeld);
    ~Form10() override;

    // The load step: Data1 bound to the first schedule, Data2 to the invoice heads, the first
    // schedule's colours. The fee list stays empty until "&GebührenListe".
    void Form_Load();
    // "&Rechnung && Gebühren" on the patient card: beeps outside the card's invoice view;
    // otherwise the window is for the card the card index shows now, until it is opened again,
    // and is shown with today's date as the invoice date (the card's own date of its last
    // invoice stays with extending and cancelling) and the focus in Text1.
    void oeffnen();
    void titelSetzen(const std::string& caption);
    // The program ends: both tables closed.
    void schliessen();

    billing::Gebuehren gebuehren();
    billing::Koepfe koepfe();

    // The invoice list, the dates and the booking (form10_invoice.cpp).
    // List1's double click or Enter: the fee line of that row into List2.
    void uebertragen(int zeile);
    void eintragLoeschen();     // List2's double click and "&Eintrag löschen"
    void listeLoeschen();       // "&Liste löschen"
    void schalter();            // "&Gebühren-Übertrag"
    void DATUMLIST();           // a choice in the date block
    void datumUebertragen();    // "Datum übertragen"
    void rechnungsDatumRegel(); // Text6 normalised
    void datumInKopf();         // "&RechnDatum"
    void neueRechnung();        // "&Neue Rech"
    void ergaenzen();           // "&Ergänzen"
    void abbrechen();           // "&Abbrechen", and the close box
    void rechnungsNr();         // "RechnungsNr": the invoice number window
    // List2's lines, Windows-1252.
    std::vector<std::string> rechnungsZeilen() const;
    // Whether the user set the invoice date in Text6 since the window was opened.
    bool rechnungsDatumGesetzt() const { return rechnungsDatumGesetzt_; }

    std::array<QLineEdit*, 7> Text{};                 // Text1 .. Text6 (Text5 unused)
    std::array<QListWidget*, 6> List{};               // List1 .. List5
    std::array<platform::SSCommand*, 10> SSCommand{}; // SSCommand1 .. SSCommand9
    std::array<platform::SSPanel*, 15> SSPanel{};     // SSPanel1 .. SSPanel14
    std::array<platform::Label*, 5> Label{};          // Label1 .. Label4
    platform::DataNavigator* Data1;                   // the fee schedule's navigator
    platform::DataNavigator* Data2;                   // the invoice heads' navigator
    platform::RichTextField* RichTextBox1;            // the invoice head

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void steuerBauen();
    void navigatorenBauen();   // the fees' and the invoice heads' navigation bars
    void rechnungstextBauen(); // the invoice text with its typing rule
    void gebuehrenBoxenBauen();
    void befehleVerbinden();
    void hinweiseVerbinden();
    void captionsEinpassen();
    // A handler of the hint line of the given form over a control.
    void hinweis(QWidget* steuer, Hinweisform form, std::function<std::string()> text);
    void label1(Hinweisform form, const std::string& text);
    void Form_KeyDown(int keyCode);
    void rechnungVerbinden();
    // Runs a step of booking or cancelling on this window and the patient card.
    template <class Schritt> void buchung(Schritt schritt);
    void schalterZeigen();
    // List5 with the years around the clock's current year.
    void jahreZeigen();

    // GebuehrenFenster.
    void listeZeigen(const std::vector<std::string>& zeilen) override;
    void listeMarkieren(int index) override;
    void werteZeigen() override;
    void gebuehrenFreigeben(bool offen) override;
    void ordnungFaerben(int ordnung) override;
    void text1Fokus() override;
    void setBusy(bool an) override;
    void warnen(const std::string& text) override;
    // KopfFenster.
    void kopfFokus() override;

    Zustand p;
    RechnungsUmfeld& umfeld;
    platform::BoundWidgets* gebuehrenBindung_;
    platform::BoundWidgets* kopfBindung_;
    // The fee schedule's and the heads' events while the window lives.
    std::unique_ptr<billing::GebuehrenEreignisse> gebuehrenEreignisse_;
    std::unique_ptr<billing::KopfEreignisse> kopfEreignisse_;
    struct Hinweis {
        Hinweisform form;
        std::function<std::string()> text;
    };
    std::map<QObject*, Hinweis> hinweise_; // by the control (or list viewport) moved over
    bool list2Doppelklick_ = false;        // a double click on the empty invoice list is under way
    bool rechnungsDatumGesetzt_ = false;   // the user edited Text6 since the window was opened
    int busyDepth_ = 0;
    platform::QtBusyPointer busyPointer_{false};
};

} // namespace velorin::billing::ui
