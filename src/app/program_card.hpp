// The record card the program's record store fills in a program without windows (tests): the
// card held in memory, plus the complex test after every recipe read, which has the card mask
// chosen again when a shown record needs the other mask.
#pragma once

#include "app/caption_steps.hpp"
#include "cards/masks/field_masks.hpp"
#include "cards/record_card.hpp"
#include "store/card_view.hpp"
#include "store/database.hpp"

namespace velorin::app {

class ProgramCard : public store::MemoryCard {
  public:
    // fenster: the windows that lay the card mask out again.
    ProgramCard(const store::Database& db, cards::masks::MaskState& masken,
                BeschriftungsSchritte& fenster)
        : komplex(db, masken), fenster(fenster) {}
    // Emptying the boxes keeps the card's ties to the program.
    using store::MemoryCard::operator=;

    void MASKE_PRUF() override;
    void DATENSATZ_GEZEIGT() override;

  private:
    cards::KomplexPruefung komplex;
    BeschriftungsSchritte& fenster;
};

} // namespace velorin::app
