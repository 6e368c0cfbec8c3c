// The record card the program's record store fills until the card windows are plugged in: the
// card held in memory, plus the complex test after every recipe read (shown or read by a
// search), which has the card mask chosen again when the test's answer changed.
#pragma once

#include "cards/masks/field_masks.hpp"
#include "store/card_view.hpp"
#include "store/database.hpp"
#include "store/screens.hpp"

namespace velorin::app {

class ProgramCard : public store::MemoryCard {
  public:
    ProgramCard(const store::Database& db, cards::masks::MaskState& masken)
        : db(db), masken(masken) {}
    // Emptying the boxes keeps the card's ties to the program.
    using store::MemoryCard::operator=;

    // The window owner that runs MASKE_WAEHLEN; none: the test alone.
    void setScreens(store::Screens* s) { screens = s; }

    void MASKE_PRUF() override;

  private:
    const store::Database& db;
    cards::masks::MaskState& masken;
    store::Screens* screens = nullptr;
};

} // namespace velorin::app
