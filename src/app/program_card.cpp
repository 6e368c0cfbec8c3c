/*
 * Ties the card's complex test to its read and shown hooks.
 */
#include "app/program_card.hpp"

namespace velorin::app {

void ProgramCard::MASKE_PRUF() {
    komplex.gelesen();
}

void ProgramCard::DATENSATZ_GEZEIGT() {
    if (komplex.gezeigt()) fenster.kartenmaskeWaehlen();
}

} // namespace velorin::app
