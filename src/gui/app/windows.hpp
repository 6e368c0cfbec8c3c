// The window registry: it makes the program's windows in their load order, loads them
// (FORMEN_LADEN, starten), gives a window by name (form), and joins the step objects of the
// window folders and of app's sequences (ProgrammSchrittAusfuehrer) to the windows. What a window
// folder needs of the windows of other folders (its …Umfeld) and what every window needs
// (gui::Fensterdienste) it implements here, where every window is known. A new window is made
// in the constructor, loaded in FORMEN_LADEN and named in the layout's set of windows.
#pragma once

#include "gui/app/app_surroundings.hpp"
#include "gui/app/program_step_runner.hpp"
#include "gui/billing/billing_surroundings.hpp"
#include "gui/billing/invoice_step_runner.hpp"
#include "gui/cards/card_step_runner.hpp"
#include "gui/cards/cards_surroundings.hpp"
#include "gui/common/window_declarations.hpp"
#include "gui/common/window_services.hpp"
#include "gui/maintenance/maintenance_surroundings.hpp"
#include "gui/patients/patients_surroundings.hpp"
#include "gui/recipe/recipe_surroundings.hpp"
#include "gui/search/search_step_runner.hpp"
#include "gui/search/search_surroundings.hpp"
#include "layout/window_geometry.hpp"
#include "search/search_views.hpp"

#include <array>
#include <cstdint>
#include <memory>

class QWidget;

namespace velorin::store {
class Launcher;
}

namespace velorin::app {
struct Program;
struct Verbund;
} // namespace velorin::app

namespace velorin::print {
struct CommonDialog;
class CommonDialogAnzeige;
} // namespace velorin::print
namespace velorin::print::ui {
class Form11;
}
namespace velorin::platform {
class QtBusyPointer;
class QtPrinterService;
} // namespace velorin::platform

namespace velorin::recipe::ui {
class Form6;
class Form8;
} // namespace velorin::recipe::ui

namespace velorin::patients::ui {
class Form9;
}

namespace velorin::billing {
class BuchungsKarte;
}
namespace velorin::billing::ui {
class Form10;
class Form14;
class Form20;
} // namespace velorin::billing::ui

namespace velorin::search {
enum class KartenSeite : int;
}
namespace velorin::cards::ui {
class Form2;
class Form18;
class RecordCards;
} // namespace velorin::cards::ui

namespace velorin::maintenance::ui {
class Form19;
class UpdateSchrittAusfuehrer;
} // namespace velorin::maintenance::ui

namespace velorin::search {
class SuchlaufFenster;
}
namespace velorin::texts::ui {
class Form12;
class Form15;
class Texteditorfenster;
class EditorInhalte;
} // namespace velorin::texts::ui
namespace velorin::search::ui {
class Form5;
class Form7;
class Form22;
} // namespace velorin::search::ui

namespace velorin::app::ui {

class Form1;
class Form23;

// The program's windows by what they are, as the window layout names them; the start window,
// which has no layout, is form23().
using Fenster = layout::Fenster;

class Windows : public cards::ui::KartenUmfeld,
                public gui::Fensterdienste,
                public HauptmenueUmfeld,
                public search::ui::SuchUmfeld,
                public recipe::ui::RezeptUmfeld,
                public billing::ui::RechnungsUmfeld,
                public maintenance::ui::KonvertierUmfeld,
                public patients::ui::KarteiUmfeld,
                public search::SearchSwitching {
  public:
    // Every window is made here, as designed and hidden; none has run its load step yet. Then
    // the program's states are joined to the windows that show its data (verbund), and the
    // main window, which runs app's sequences on that join, is made last.
    Windows(Program& program, store::Launcher& launcher);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // The start window's load step: the windows loaded hidden (the main window's start-up
    // runs first, with its messages), the start window shown for its wait, then the main
    // window shown.
    void starten();
    // The load steps of the windows, in the load order.
    void FORMEN_LADEN();

    // cards::ui::KartenUmfeld: what the card windows and steps need of other folders' windows.
    void hauptfensterVerbergen() override;
    void karteiEinblenden() override;
    void listenmaskeEinblenden() override;
    void listenSchalterAus() override;
    void suchfeldFokus() override;
    void setBusy(bool an) override;
    void listenfensterVerbergen() override;
    void symptomfensterHeben() override;
    void karteiVerbergen() override;
    bool fensterSichtbar(cards::Fenster fenster) const override;
    void fensterVerbergen(cards::Fenster fenster) override;
    void fensterZeigen(cards::Fenster fenster, bool aktivieren) override;
    void satzWechseln(SwitchCaller caller) override;
    bool nachschlagen(std::int16_t art, const std::string& markiert, const std::string& leerMeldung,
                      const std::string& nichtGefundenMeldung) override;
    void nachschlagenZurueck() override;
    bool patientenRezept(search::KartenSeite seite) override;
    void merklisteZeigen() override;
    // What the card windows ask of each other, handed on to the card step class.
    bool karteSichtbar(cards::Karte karte) const override;
    void karteAktivieren(cards::Karte karte) override;
    void kartenblasenVerbergen() override;
    void krankheitsfotoVerbergen() override;
    void pickerEintragLeeren() override;

    // What the list screen and the alcohol mixer need of the windows of other folders.
    bool druckerwahlSichtbar() const override;
    void druckerwahlVerbergen() override;
    void zurueckZurSuche(const search::PanelFarben& panel5) override;
    void suchfeld1Leeren() override;
    void seite1FortschrittVerbergen() override;
    void nachArtwechsel() override;

    // What the main window needs of the windows of other folders.
    void alkoholmischerZeigen() override;
    void textfensterZeigen() override;
    void briefkopfZeigen() override;
    void rezeptkopfZeigen() override;
    void serienbriefZeigen() override;
    void statistikZeigen() override;
    void mahnwesenZeigen() override;
    void convertOeffnen() override;
    void karteiZeigen() override;
    void druckerDialog() override;
    void suchfensterVerbergen() override;
    void hilfeNeuLesen() override;

    // What the patient card index (Form9) needs of the windows of other folders.
    void rechnungOeffnen() override;
    bool gebuehrenfensterGebaut() const override;
    void vollinfoZeigen(std::int16_t kind, const std::string& ladeInfo) override;
    void bibliothekBearbeiten(std::int16_t kind) override;

    // What the fee and invoice number windows need of the patient card: the card the booking
    // writes to, and "&Ergänzen" on the card's invoice; and what they ask of each other,
    // handed on to the invoice step class.
    billing::BuchungsKarte& buchungsKarte() const override;
    void rechnungErgaenzen() override;
    void rechnungsnummernOeffnen() override;
    void rechnungsnummernVerbergen() override;
    platform::RichTextField& rechnungskopf() const override;

    // What the convert-and-update window (Form19) needs of the windows of other folders.
    void programmhilfeLaden() override;
    void updatehilfeLaden() override;
    bool satzPanelGedrueckt(SetPanel panel) override;
    std::string satzPanelHinweis(SetPanel panel, const std::string& statuszeile) override;
    void satzPanelLosgelassen(SetPanel panel) override;
    bool vorDateijobFragen() override;
    void nachDateijob() override;

    // What every window needs: the windows as the window layout sees them and the layout over
    // them, the print services every print command runs through (on the system's printers),
    // the help window shown and focused, and the main window shown.
    layout::ui::FensterAdapter& fenster() const override { return *fenster_; }
    layout::Fensterlayout fensterlayout() const override;
    print::Druck& druck() const override { return *druck_; }
    const texts::EditorTexte& editorTexte() const override;
    void hilfeZeigen() override;
    // The main window shown when hidden, and given the focus (a work window's main-menu path).
    void hauptfensterZeigen() override;

    // Window helpers of the steps above.
    void hilfeLaden(int hilfeNr); // HILFE_NR set and its help file read into the help window
    void LISTENFENSTER_AUS();     // hide the keyword popup and the symptom lists where visible
    void MERKLISTE_ZEIGEN();      // the result list into the list screen's name list

    // The window by name, and each window.
    QWidget* form(Fenster fenster) const;

    Form1& form1() const { return *form1_; }
    cards::ui::RecordCards& karten() const { return *karten_; }
    Form23& form23() const { return *form23_; }
    cards::ui::Form2& form2() const { return *form2_; }
    cards::ui::Form18& form18() const { return *form18_; }
    search::ui::Form5& form5() const { return *form5_; }
    // The search screen as a search run drives it.
    search::SuchlaufFenster& suchmaske() const override;
    search::ui::Form7& form7() const { return *form7_; }
    search::ui::Form22& form22() const { return *form22_; }
    print::ui::Form11& form11() const { return *form11_; }
    recipe::ui::Form6& form6() const { return *form6_; }
    // "Bearbeiten" of the list and recipe screen over the result list; false when it is empty.
    bool listenmaskeBearbeiten() override;
    void listenmaskeText1Leeren() override;
    recipe::ui::Form8& form8() const { return *form8_; }
    patients::ui::Form9& form9() const { return *form9_; }
    billing::ui::Form10& form10() const { return *form10_; }
    billing::ui::Form14& form14() const { return *form14_; }
    billing::ui::Form20& form20() const { return *form20_; }
    texts::ui::Form12& form12() const { return *form12_; }
    maintenance::ui::Form19& form19() const { return *form19_; }
    // The letterhead, prescription-header and serial-letter text editors.
    texts::ui::Texteditorfenster& form13() const { return *form13_; }
    texts::ui::Texteditorfenster& form16() const { return *form16_; }
    texts::ui::Texteditorfenster& form17() const { return *form17_; }
    // The statistics and serial letters.
    texts::ui::Form15& form15() const { return *form15_; }
    // The printer choice's common dialog values, shared by the letterhead editors.
    print::CommonDialog& commonDialog() const;

    // The steps of app's sequences on the windows as a whole, of the picker and the card pages,
    // of the update window and of the fee and invoice number windows.
    ProgrammSchrittAusfuehrer& programmSchrittAusfuehrer() const {
        return *programmSchrittAusfuehrer_;
    }
    cards::ui::KartenSchrittAusfuehrer& kartenSchrittAusfuehrer() const {
        return *kartenSchrittAusfuehrer_;
    }
    maintenance::ui::UpdateSchrittAusfuehrer& updateSchrittAusfuehrer() const {
        return *updateSchrittAusfuehrer_;
    }
    billing::ui::RechnungsSchrittAusfuehrer& rechnungsSchrittAusfuehrer() const {
        return *rechnungsSchrittAusfuehrer_;
    }

    // The steps a switching sequence hands on.
    SchaltFenster schaltFenster();

    // The search screen's switches: a kind panel and the set switch, run by the switching
    // sequences.
    bool suchArtWaehlen(std::int16_t kind) override;
    void satzWechsel() override;

    // The program's states joined to the windows that show its data.
    Verbund& verbund() const { return *verbund_; }

  private:
    // After the windows are made: the windows by name (Fenster), the folders' step objects
    // onto their windows and the windows that work side by side joined, and the print services
    // onto the printer choice.
    void namenOrdnen();
    void verbinden();
    void druckVerbinden();
    // A window shown when hidden.
    static void einblenden(QWidget* fenster);
    // The window a card rule names.
    QWidget* kartenNachbar(cards::Fenster fenster) const;

    Program& p;
    std::unique_ptr<layout::ui::FensterAdapter> fenster_; // made first: the windows register
    // The step objects: the windows take them when they are made.
    std::unique_ptr<cards::ui::KartenSchrittAusfuehrer> kartenSchrittAusfuehrer_;
    std::unique_ptr<maintenance::ui::UpdateSchrittAusfuehrer> updateSchrittAusfuehrer_;
    std::unique_ptr<billing::ui::RechnungsSchrittAusfuehrer> rechnungsSchrittAusfuehrer_;
    std::unique_ptr<ProgrammSchrittAusfuehrer> programmSchrittAusfuehrer_;
    // The steps on the search windows.
    std::unique_ptr<search::ui::SuchSchrittAusfuehrer> suchSchrittAusfuehrer_;
    std::unique_ptr<Form23> form23_;
    std::unique_ptr<cards::ui::Form2> form2_;                 // the record picker
    std::unique_ptr<cards::ui::RecordCards> karten_;          // the record card's two pages
    std::unique_ptr<search::ui::Form22> form22_;              // the keyword popup
    std::unique_ptr<search::ui::Form5> form5_;                // the search screen
    std::unique_ptr<search::ui::Form7> form7_;                // the symptom lists
    std::unique_ptr<recipe::ui::Form6> form6_;                // the list and recipe screen
    std::unique_ptr<print::ui::Form11> form11_;               // the printer choice
    std::unique_ptr<recipe::ui::Form8> form8_;                // the alcohol mixer
    std::unique_ptr<texts::ui::Form12> form12_;               // the help and multi-purpose text
    std::unique_ptr<texts::ui::Texteditorfenster> form13_;    // the letterhead
    std::unique_ptr<texts::ui::Texteditorfenster> form16_;    // the prescription header
    std::unique_ptr<texts::ui::Texteditorfenster> form17_;    // the serial-letter text
    std::unique_ptr<texts::ui::EditorInhalte> editorInhalte_; // what the prints take of them
    std::unique_ptr<cards::ui::Form18> form18_;               // the disease card
    std::unique_ptr<maintenance::ui::Form19> form19_;         // the convert-and-update window
    std::unique_ptr<patients::ui::Form9> form9_;              // the patient card index
    std::unique_ptr<texts::ui::Form15> form15_;               // the statistics
    std::unique_ptr<billing::ui::Form10> form10_;             // fees and invoices
    std::unique_ptr<billing::ui::Form14> form14_;             // reminders
    std::unique_ptr<billing::ui::Form20> form20_;             // the invoice number window
    std::unique_ptr<platform::QtPrinterService> drucker_;
    std::unique_ptr<platform::QtBusyPointer> busyPointer_; // the print runs' hourglass
    std::unique_ptr<print::Druck> druck_;
    std::unique_ptr<Verbund> verbund_; // made once the windows it joins are made
    std::unique_ptr<Form1> form1_;     // the main window, made last
    std::array<QWidget*, layout::kFensterZahl + 1> nachName_{}; // by Fenster
};

} // namespace velorin::app::ui
