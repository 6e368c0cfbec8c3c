// The window registry: it makes the program's windows in their load order, loads them
// (FORMEN_LADEN, starten), gives a window by name (form), and joins the step objects of the
// window folders and of app's sequences (ProgrammSchrittAusfuehrer) to the windows. What a window
// folder needs of the windows of other folders (its …Umfeld) is carried out by the classes it
// makes for that (gui/app/folder_connections.hpp; the invoice folder's by its step class), which
// it hands to the windows; what every window needs (gui::Fensterdienste) and the work windows the
// main menu opens (HauptmenueUmfeld) it gives itself. A new window is made in the constructor,
// loaded in FORMEN_LADEN and named in the layout's set of windows.
#pragma once

#include "gui/app/app_surroundings.hpp"
#include "gui/app/program_step_runner.hpp"
#include "gui/billing/invoice_step_runner.hpp"
#include "gui/cards/card_step_runner.hpp"
#include "gui/common/window_declarations.hpp"
#include "gui/common/window_services.hpp"
#include "gui/search/search_step_runner.hpp"
#include "layout/window_geometry.hpp"

#include <array>
#include <cstdint>
#include <memory>

class QWidget;

namespace velorin::gui {
class Befehlssperre;
}
namespace velorin::store {
class Launcher;
}

namespace velorin::app {
class Kartenbefehle;
struct Program;
struct Verbund;
class Hauptfensterbefehle;
class Rezeptbefehle;
class Suchbefehle;
class Textbefehle;
class Wartungsbefehle;
class Karteibefehle;
class Abrechnungsbefehle;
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

namespace velorin::billing::ui {
class Form10;
class Form14;
class Form20;
} // namespace velorin::billing::ui

namespace velorin::cards::ui {
class Form2;
class Form18;
class RecordCards;
} // namespace velorin::cards::ui

namespace velorin::maintenance::ui {
class Form19;
class UpdateSchrittAusfuehrer;
} // namespace velorin::maintenance::ui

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

class KartenAnschluss;
class Suchumschaltung;
class RezeptAnschluss;
class KarteiAnschluss;
class KonvertierAnschluss;

class Windows : public gui::Fensterdienste, public HauptmenueUmfeld {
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
    // The abort flag, the messages and the busy guard of the program's common state.
    void abbruchSetzen(std::int16_t wert) override;
    int meldung(const std::string& text, std::int32_t stil) override;
    [[nodiscard]] store::BusyHold halten() override;

    // The work windows the main menu opens, and the help text read again (HauptmenueUmfeld).
    void alkoholmischerZeigen() override;
    void textfensterZeigen() override;
    void briefkopfZeigen() override;
    void rezeptkopfZeigen() override;
    void serienbriefZeigen() override;
    void statistikZeigen() override;
    void mahnwesenZeigen() override;
    void convertOeffnen() override;
    void karteiZeigen() override;
    void hilfeNeuLesen() override;

    // The window by name, and each window.
    QWidget* form(Fenster fenster) const;

    Form1& form1() const { return *form1_; }
    cards::ui::RecordCards& karten() const { return *karten_; }
    Form23& form23() const { return *form23_; }
    cards::ui::Form2& form2() const { return *form2_; }
    cards::ui::Form18& form18() const { return *form18_; }
    search::ui::Form5& form5() const { return *form5_; }
    search::ui::Form7& form7() const { return *form7_; }
    search::ui::Form22& form22() const { return *form22_; }
    print::ui::Form11& form11() const { return *form11_; }
    recipe::ui::Form6& form6() const { return *form6_; }
    recipe::ui::Form8& form8() const { return *form8_; }
    patients::ui::Form9& form9() const { return *form9_; }
    billing::ui::Form10& form10() const { return *form10_; }
    // The fee window, null until it is made (the card index is made before it).
    billing::ui::Form10* gebuehrenfenster() const { return form10_.get(); }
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
    // of the search windows, of the update window and of the fee and invoice number windows.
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
    search::ui::SuchSchrittAusfuehrer& suchSchrittAusfuehrer() const {
        return *suchSchrittAusfuehrer_;
    }

    // The steps a switching sequence hands on.
    SchaltFenster schaltFenster();

    // The program's states joined to the windows that show its data.
    Verbund& verbund() const { return *verbund_; }

  private:
    // After the windows are made: the windows by name (Fenster), the folders' step objects
    // onto their windows and the windows that work side by side joined, and the print services
    // onto the printer choice.
    void namenOrdnen();
    void verbinden();
    void druckVerbinden();

    Program& p;
    std::unique_ptr<layout::ui::FensterAdapter> fenster_; // made first: the windows register
    // The commands the patient card, fee, invoice number and reminder windows hand what they do
    // to the program's state, which they hold read-only: made before the windows and what joins
    // them.
    std::unique_ptr<Karteibefehle> karteibefehle_;
    std::unique_ptr<Abrechnungsbefehle> abrechnungsbefehle_;
    // The hourglass of the card steps and the print runs.
    std::unique_ptr<platform::QtBusyPointer> busyPointer_;
    // What each window folder needs of the windows of other folders, and the search screen's
    // switches: the windows take them when they are made, and they reach the windows only when
    // a call runs.
    std::unique_ptr<KartenAnschluss> kartenAnschluss_; // also the search step class's
    std::unique_ptr<Suchumschaltung> suchumschaltung_;
    std::unique_ptr<RezeptAnschluss> rezeptAnschluss_;
    std::unique_ptr<KarteiAnschluss> karteiAnschluss_;
    std::unique_ptr<KonvertierAnschluss> konvertierAnschluss_;
    // What the search, recipe, text and maintenance windows do to the program: the windows
    // take them when they are made, with the program's state read-only.
    std::unique_ptr<Suchbefehle> suchbefehle_;
    std::unique_ptr<Rezeptbefehle> rezeptbefehle_;
    std::unique_ptr<Textbefehle> textbefehle_;
    std::unique_ptr<Wartungsbefehle> wartungsbefehle_;
    // The step objects: the windows take them when they are made.
    std::unique_ptr<cards::ui::KartenSchrittAusfuehrer> kartenSchrittAusfuehrer_;
    std::unique_ptr<maintenance::ui::UpdateSchrittAusfuehrer> updateSchrittAusfuehrer_;
    std::unique_ptr<billing::ui::RechnungsSchrittAusfuehrer> rechnungsSchrittAusfuehrer_;
    std::unique_ptr<ProgrammSchrittAusfuehrer> programmSchrittAusfuehrer_;
    // The steps on the search windows.
    std::unique_ptr<search::ui::SuchSchrittAusfuehrer> suchSchrittAusfuehrer_;
    std::unique_ptr<Form23> form23_;
    // What the card windows do to the program's state (before them: they hold it).
    std::unique_ptr<Kartenbefehle> kartenbefehle_;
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
    std::unique_ptr<print::Druck> druck_;
    std::unique_ptr<Verbund> verbund_; // made once the windows it joins are made
    // What the main window and its setup tabs do to the program, on that join.
    std::unique_ptr<Hauptfensterbefehle> hauptfensterbefehle_;
    std::unique_ptr<Form1> form1_; // the main window, made last
    // The patient card, the fee window and the invoice number window take no command while
    // a step runs.
    std::unique_ptr<gui::Befehlssperre> befehlssperre_;
    std::array<QWidget*, layout::kFensterZahl + 1> nachName_{}; // by Fenster
};

} // namespace velorin::app::ui
