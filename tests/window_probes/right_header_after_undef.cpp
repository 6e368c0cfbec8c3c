// A window file that takes its library's mark away and includes the right's header.
#undef VELORIN_FENSTER
#include "store/program_state.hpp"

void probe(velorin::store::Database& db) {
    db.setzeSatzNr(velorin::store::schreibrecht, 7);
}
