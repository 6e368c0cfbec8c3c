// The program's state the card windows show, as read-only references to the parts they use, and
// the commands they hand every change to. A window names the origin of its command
// (store::Herkunft) and never holds a record store.
#pragma once

#include "gui/common/window_declarations.hpp"
#include "store/record_store.hpp"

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

// What the card windows show, read-only: the program's common state, the library, the options
// and the search state; and the card folder's commands, which do to the program's state what the
// windows ask.
struct Satzdaten {
    const store::Common& common;
    const store::Database& db;
    const settings::Options& options;
    const search::SearchState& search;
    app::Kartenbefehle& befehle;
};

// What the cards' field editing adds: the card's own state and the recipe names it switches.
struct Kartendaten : Satzdaten {
    const RecordCardState& karte;
    const recipe::RecipeState& rezept;
};

} // namespace velorin::cards::ui
