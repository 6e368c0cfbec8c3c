/*
 * Builds the list and recipe screen's rule objects from the program's writable state and makes the
 * one state change that screen asks for. Each call constructs a fresh object from the state as it
 * stands at that moment.
 */
#include "app/recipe_window_commands.hpp"

#include "app/program.hpp"
#include "recipe/recipe_list.hpp"

#include <utility>

namespace velorin::app {

Rezeptbefehle::Rezeptbefehle(Program& program,
                             std::function<store::RecordStore(store::Herkunft)> records)
    : p(program), records(std::move(records)) {}

recipe::Rezeptmaske Rezeptbefehle::rezeptmaske(recipe::RezeptmaskenFenster& fenster,
                                               recipe::ArtWechsel& wechsel,
                                               recipe::RezeptmaskenSchritte& schritte,
                                               search::TrefferkartenFenster& karte,
                                               print::Druck* druck) {
    // The record store is asked from the records callback for the list screen's origin on every
    // call; this object never holds one.
    return recipe::Rezeptmaske({p.rezept, p.search, p.workLines, p.common, p.db,
                                records(store::Herkunft::Rezeptliste), p.options, schritte, karte,
                                wechsel, druck, p.PROGRAMM_TITEL},
                               fenster);
}

void Rezeptbefehle::merklisteZeigen(recipe::RezeptlistenFenster& fenster) {
    // A temporary list object is built for this one call and gone when it returns.
    recipe::Rezeptliste(p.rezept, p.search, p.workLines, p.db, p.options).MERKLISTE_ZEIGEN(fenster);
}

void Rezeptbefehle::hinweisLoesen() {
    // Only the flag that keeps the hint is cleared; the hint's text is left alone.
    p.rezept.HINWEIS_HALTEN = 0;
}

} // namespace velorin::app
