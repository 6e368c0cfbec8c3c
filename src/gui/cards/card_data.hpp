// The program's state the card windows work on, as references to the parts they use.
#pragma once

#include "gui/common/window_declarations.hpp"
#include "store/record_store.hpp"

#include <functional>

namespace velorin::app {
class Kartenbefehle;
}
namespace velorin::search {
struct SearchState;
}
namespace velorin::recipe {
struct RecipeState;
}

namespace velorin::cards {
struct RecordCardState;
}

namespace velorin::cards::ui {

// What the picker reads and writes: the library (read-only), the options, the search flags and
// the record store.
struct Satzdaten {
    store::Common& common;
    const store::Database& db;
    settings::Options& options;
    search::SearchState& search;
    // The record store over the card and the picker the program holds at the time of the call
    // (the window registry points them at its windows once they are made), for a command of
    // the given origin, whose own state it has put in force.
    std::function<store::RecordStore(store::Herkunft)> records;
    // The card folder's commands: what the windows do to the program's state.
    app::Kartenbefehle& befehle;
};

// What the cards' field editing adds: the card's own state and the recipe names it switches.
struct Kartendaten : Satzdaten {
    RecordCardState& karte;
    recipe::RecipeState& rezept;
};

} // namespace velorin::cards::ui
