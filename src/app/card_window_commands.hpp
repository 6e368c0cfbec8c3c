// What the card windows (the picker, the record card's pages, the disease card) do to the
// program's state beyond their own members: done here with the state the window registry hands
// over writable, while the windows hold it read-only.
#pragma once

#include "cards/hover_texts.hpp"

#include <string>

namespace velorin::app {

struct Program;

class Kartenbefehle {
  public:
    explicit Kartenbefehle(Program& p) : p(p) {}

    // The text of a record-card bar button on a page (cards::leistenText); its rule for the
    // note-list button refreshes the name it shows and, for a drug, the names' language.
    std::string leistenText(cards::Leistenknopf rolle, cards::Karte seite);

  private:
    Program& p;
};

} // namespace velorin::app
