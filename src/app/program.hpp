// The program object: made once in main(), owns the state of every subsystem until exit.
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
    search::WorkLines workLines;       // SORTIER_ZEILEN, ZZ
    search::KeywordLists keywordLists; // the indication and symptom keyword lists
    MainWindowState main;
    layout::LayoutState layout; // window sizes, user sizes, layout values

    recipe::RecipeState rezept; // the recipe list's sums, the exchange-file mode, the energetics
    // The list and recipe screen's lists, held in memory until its window is plugged in.
    recipe::MemoryComposer memoryComposer;
    recipe::RezeptlistenFenster* composer = &memoryComposer;

    cards::masks::MaskState masken; // KOMPLEX_SATZ, the last complex test of a recipe read
    cards::RecordCardState karte;   // the record card's own state

    patients::KarteiZustand kartei{common, db.tabellenDateien}; // the patient table and its list
    billing::AbrechnungZustand abrechnung{common, db.tabellenDateien}; // numbers, fee tables

    // The record card and picker the record store fills: held in memory until the windows
    // that show them are plugged in.
    ProgramCard memoryCard{db, masken};
    store::MemoryPicker memoryPicker;
    store::CardView* card = &memoryCard;
    store::PickerView* picker = &memoryPicker;

    texts::TexteZustand texte; // HILFE_NR and the help window's state
    // The help window, once it is made; the exit question reads its text.
    texts::HilfeFenster* hilfeFenster = nullptr;

    store::RecordStore records() { return store::RecordStore(common, db, *card, *picker); }
};

} // namespace velorin::app
