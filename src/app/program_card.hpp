// The record card the program's record store fills while no card windows are plugged in (tools
// and tests): the card held in memory, plus the complex test after every recipe read, which has
// the card mask chosen again when a shown record needs the other mask.
#pragma once

#include "app/switching_steps.hpp"
#include "cards/masks/field_masks.hpp"
#include "cards/record_card.hpp"
#include "store/card_view.hpp"
#include "store/database.hpp"

namespace velorin::app {

class ProgramCard : public store::MemoryCard {
  public:
    ProgramCard(const store::Database& db, cards::masks::MaskState& masken) : komplex(db, masken) {}
    // Emptying the boxes keeps the card's ties to the program.
    using store::MemoryCard::operator=;

    // The windows that lay the card mask out again; none: the test alone.
    void setFenster(UmschaltSchritte* f) { fenster = f; }

    void MASKE_PRUF() override;
    void DATENSATZ_GEZEIGT() override;

  private:
    cards::KomplexPruefung komplex;
    UmschaltSchritte* fenster = nullptr;
};

} // namespace velorin::app
