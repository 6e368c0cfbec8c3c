// What the search screen and the symptom lists do to the program: the window holds the
// program's state read-only and hands each action here, which makes the search rules with the
// writable state, as the windows did before. Made by the window registry before the windows.
#pragma once

#include "search/search_screen.hpp"
#include "search/symptom_lists.hpp"
#include "store/record_store.hpp"

#include <functional>

namespace velorin::app {

struct Program;

class Suchbefehle {
  public:
    // records: the record store for a window's origin (app's Verbund, joined later).
    Suchbefehle(Program& program, std::function<store::RecordStore(store::Herkunft)> records);

    // The search screen's rules, for one event, on the store of the search screen's origin.
    search::Suchmaske suchmaske(search::Suchmaske::Fensterseite fenster,
                                search::SearchSwitching& umschaltung);
    // The symptom lists' rules on their window and the search screen beside it.
    search::SymptomLists symptomlisten(search::SymptomlistenFenster& fenster,
                                       search::SuchmaskenFenster& suchmaske);
    // A repertorisation's result list takes the list screen's place: its row and its top row
    // back to the beginning.
    void listenPlatzLoeschen();

  private:
    Program& p;
    std::function<store::RecordStore(store::Herkunft)> records;
};

} // namespace velorin::app
