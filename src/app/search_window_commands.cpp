/*
 * Builds the search screen's and the symptom lists' rule objects from the program's writable
 * state, one per request. It also resets the list screen's position when a repertorisation result
 * takes that list's place.
 */
#include "app/search_window_commands.hpp"

#include "app/program.hpp"

#include <utility>

namespace velorin::app {

Suchbefehle::Suchbefehle(Program& program,
                         std::function<store::RecordStore(store::Herkunft)> records)
    : p(program), records(std::move(records)) {}

search::Suchmaske Suchbefehle::suchmaske(search::Suchmaske::Fensterseite fenster,
                                         search::SearchSwitching& umschaltung) {
    // The record store for the search screen's origin is asked from the records callback anew on
    // each call.
    return search::Suchmaske({p.common, p.db, p.search}, records(store::Herkunft::Suchmaske), p.options, fenster,
                             umschaltung);
}

search::SymptomLists Suchbefehle::symptomlisten(search::SymptomlistenFenster& fenster,
                                                search::SuchmaskenFenster& suchmaske) {
    return search::SymptomLists(p.common, p.search, p.db, p.options, fenster, suchmaske);
}

void Suchbefehle::listenPlatzLoeschen() {
    p.rezept.AKT_EINTRAG = 0;
    p.rezept.SICHT_ZEILE = 0;
}

} // namespace velorin::app
