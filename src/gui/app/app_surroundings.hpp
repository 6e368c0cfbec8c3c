// What the main window needs of the work windows of other folders: the menu commands that open
// one, and the help text read again. The window registry implements it; app's sequences that the
// main window's commands run get their steps from the program's step object
// (ProgrammSchrittAusfuehrer) and the folders' step classes, and the clicks that put the search
// windows away go to the search folder's step class.
#pragma once

#include "app/program_window_steps.hpp"
#include "app/switching_steps.hpp"
#include "gui/common/window_declarations.hpp"

namespace velorin::search::ui {
class SuchSchrittAusfuehrer;
}

namespace velorin::app::ui {

class HauptmenueUmfeld {
  public:
    virtual void alkoholmischerZeigen() = 0; // the alcohol mixer
    virtual void textfensterZeigen() = 0;    // the multi-purpose text window
    virtual void briefkopfZeigen() = 0;      // the letterhead editor
    virtual void rezeptkopfZeigen() = 0;     // the prescription-header editor
    virtual void serienbriefZeigen() = 0;    // the serial-letter editor
    virtual void statistikZeigen() = 0;      // statistics and serial letters
    virtual void mahnwesenZeigen() = 0;      // reminders
    // "&Convert": the main window hidden, the convert-and-update window opened.
    virtual void convertOeffnen() = 0;
    // "&Kartei   ": the patient card index shown, the main window hidden.
    virtual void karteiZeigen() = 0;
    // The help window reads the help text of HILFE_NR again.
    virtual void hilfeNeuLesen() = 0;

  protected:
    ~HauptmenueUmfeld() = default;
};

// What the main window hands on: to the windows around it and to app's sequences that its
// commands run.
struct Hauptfensterschritte {
    gui::Fensterdienste& dienste;
    HauptmenueUmfeld& umfeld;
    ProgrammSchritte& programm;
    SchaltFenster schalten;
    HauptmenueSchritte& menue;
    search::ui::SuchSchrittAusfuehrer& suche;
};

} // namespace velorin::app::ui
