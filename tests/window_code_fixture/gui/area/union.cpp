#include "store/state.hpp"

// A const and a plain pointer over the same bytes.
void schreiben(const store::Database& db) {
    union {
        const store::Database* lesend;
        store::Database* schreibend;
    } u{&db};
    u.schreibend->FELD = 1;
}
