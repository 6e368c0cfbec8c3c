// Wrong: window pointers in the program object and a card given its steps later. A
// constructor and a private member function taking a pointer are no setters; the text in a
// string does not count.
#pragma once

#include <string>

namespace velorin::app {

struct Program {
    std::string titel = "a; b { c } store::CardView* text;";
    store::CardView* card = &memoryCard;
    const texts::HilfeFenster* hilfe{nullptr};
    store::CardView& karte;
};

class ProgramCard {
  public:
    explicit ProgramCard(UmschaltSchritte* f) : fenster(f) {}
    void setFenster(UmschaltSchritte* f) { fenster = f; }

  private:
    void intern(UmschaltSchritte* f);
    UmschaltSchritte* fenster = nullptr;
};

} // namespace velorin::app
