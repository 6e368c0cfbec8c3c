// The program object: made once in main(), owns the state of every subsystem until exit. Its
// states are made first; the windows take references to them; then the registry joins the
// states to the windows that show the program's data (Verbund).
#pragma once

#include "app/program_card.hpp"
#include "app/startup.hpp"
#include "app/version.hpp"
#include "billing/billing_state.hpp"
#include "layout/layout_state.hpp"
#include "maintenance/update_display.hpp"
#include "maintenance/update_status.hpp"
#include "patients/patient_index.hpp"
#include "recipe/composer_view.hpp"
#include "recipe/recipe_state.hpp"
#include "search/keyword_files.hpp"
#include "search/search_state.hpp"
#include "search/sorting.hpp"
#include "settings/settings.hpp"
#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/record_store.hpp"
#include "texts/help_text.hpp"

#include <string>

namespace velorin::app {

struct Program {
    Program(store::MessageSink& sink, store::Sound& sound, store::Clock& clock,
            const std::string& programFolder)
        : common(sink, sound, clock) {
        db.DATENPFAD_SETZEN(programFolder);
    }

    const std::string PROGRAMM_TITEL = programmTitel();

    store::Common common;
    store::Database db;
    maintenance::UpdateStatus updStatus;
    maintenance::UpdateWindowState wartung; // the convert-and-update window's modes
    settings::Options options;
    search::SearchState search;
    search::WorkLines workLines;                    // SORTIER_ZEILEN, ZZ
    search::StichwortlistenZustand stichwortlisten; // the keyword file the lists were loaded from
    MainWindowState main;
    layout::LayoutState layout; // window sizes, user sizes, layout values

    recipe::RecipeState rezept; // the recipe list's sums, the exchange-file mode, the energetics

    cards::masks::MaskState masken; // KOMPLEX_SATZ, the last complex test of a recipe read
    cards::RecordCardState karte;   // the record card's own state

    patients::KarteiZustand kartei{common, db.tabellenDateien}; // the patient table and its list
    billing::AbrechnungZustand abrechnung{common, db.tabellenDateien}; // numbers, fee tables

    texts::TexteZustand texte; // HILFE_NR and the help window's state
};

// The windows that show the program's data as its rules fill them: the record card and the
// picker the record store fills, the list screen's lists, the symptom lists' keyword lists and
// the help window's text. One set for the program's life.
struct Datenfenster {
    store::CardView& karte;
    store::PickerView& picker;
    recipe::RezeptlistenFenster& rezeptliste;
    search::StichwortlistenFenster& stichwortlisten;
    texts::HilfeFenster& hilfe;
};

// The program's states joined to the windows that show its data: what app's sequences run on.
// The window registry makes it once the windows are made; a program without windows (tests)
// makes it on the stand-ins in memory (Speicherfenster). It lives as long as the program.
struct Verbund {
    Program& program;
    Datenfenster fenster;

    // The record store on the program's card and picker for a command of the given origin,
    // whose own state it has put in force unless a step holds the busy flag (no event of a
    // window turns a running step's state under it); cheap, made for each command. The change
    // test cleans the user's edits with the upper-case option as it stands.
    store::RecordStore records(store::Herkunft herkunft) const;
    // The record store for a sequence of app's own, which puts in force what it opens.
    store::RecordStore ablauf() const;
    // The option GROSSSCHRIFT as the record store takes it.
    store::Grossschrift grossschrift() const {
        return program.options.GROSSSCHRIFT == 1 ? store::Grossschrift::An
                                                 : store::Grossschrift::Aus;
    }
    // The keyword lists with the window that shows them.
    search::Stichwortlisten stichwortlisten() const {
        return {program.stichwortlisten, fenster.stichwortlisten};
    }
};

// The windows that show the program's data, held in memory: what a program without windows
// fills. The card runs the complex test and has the mask chosen through schritte.
struct Speicherfenster {
    Speicherfenster(Program& program, BeschriftungsSchritte& schritte)
        : karte(program.db, program.masken, schritte) {}

    Datenfenster datenfenster() { return {karte, picker, rezeptliste, stichwortlisten, hilfe}; }

    ProgramCard karte;
    store::MemoryPicker picker;
    recipe::MemoryComposer rezeptliste;
    search::Speicherstichwortlisten stichwortlisten;
    texts::MemoryHelpText hilfe;
};

} // namespace velorin::app
