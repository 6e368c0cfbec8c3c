// What the list and recipe screen does to the program: the window holds the program's state
// read-only and hands each action here, which makes the list rules with the writable state, as
// the window did before. Made by the window registry before the windows.
#pragma once

#include "recipe/composer.hpp"
#include "store/record_store.hpp"

#include <functional>

namespace velorin::print {
class Druck;
}

namespace velorin::app {

struct Program;

class Rezeptbefehle {
  public:
    // records: the record store for a window's origin (app's Verbund, joined later).
    Rezeptbefehle(Program& program, std::function<store::RecordStore(store::Herkunft)> records);

    // The list screen's rules, for one event, on the store of the list screen's origin: the
    // screen (fenster, which also opens a kind), its steps on the windows around it, the
    // record card pages its hits colour, and the print services (none: nothing printed).
    recipe::Rezeptmaske rezeptmaske(recipe::RezeptmaskenFenster& fenster,
                                    recipe::ArtWechsel& wechsel,
                                    recipe::RezeptmaskenSchritte& schritte,
                                    search::TrefferkartenFenster& karte, print::Druck* druck);
    // The result list into the name list (MERKLISTE_ZEIGEN).
    void merklisteZeigen(recipe::RezeptlistenFenster& fenster);
    // The list screen's hint on its status line is no longer kept (the window lost the focus).
    void hinweisLoesen();

  private:
    Program& p;
    std::function<store::RecordStore(store::Herkunft)> records;
};

} // namespace velorin::app
