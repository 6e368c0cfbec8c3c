// The patient card's look-ups in the libraries, from the context menu of its notes and invoice
// text: full information on the marked text in kind 1 to 4, and "&Bearbeiten", which opens a
// library's picker. Both leave VON_KARTEI set, so that the card shown offers "&Zurück" to the
// patient card. Unsaved edits of the card a look-up fills are offered for saving before it is
// filled, so a look-up never overwrites them; one with nothing marked asks nothing.
#pragma once

#include "app/switching_steps.hpp"

#include <cstdint>
#include <string>

namespace velorin::app {

struct Verbund;

class KarteiNachschlagen {
  public:
    KarteiNachschlagen(Verbund& verbund, SchaltFenster fenster) : v(verbund), fenster(fenster) {}

    // Full information on the marked text ladeInfo (Windows-1252) in kind 1 to 4, with the
    // set's messages for nothing marked and a name not found. True when the record is shown.
    bool vollinfo(std::int16_t dbArt, const std::string& ladeInfo);

    // "&Bearbeiten" of kind 1 to 4: the other library windows hidden, the library opened when
    // it is not the open one (or its list is stale), the picker shown with its caption.
    void bearbeiten(std::int16_t dbArt);

  private:
    Verbund& v;
    SchaltFenster fenster;
};

} // namespace velorin::app
