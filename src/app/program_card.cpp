#include "app/program_card.hpp"

namespace velorin::app {

void ProgramCard::MASKE_PRUF() {
    if (cards::masks::MASKE_PRUF(masken, db.FELD[1], db.TCM_OPTION) && screens)
        screens->run(store::Step::MASKE_WAEHLEN);
}

} // namespace velorin::app
