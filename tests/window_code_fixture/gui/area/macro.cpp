#include "store/state.hpp"

// The cast comes from a macro of the core's header: it stands in this line.
void schreiben(const store::Database& db) {
    BESCHREIBBAR(db).FELD = 1;
}
