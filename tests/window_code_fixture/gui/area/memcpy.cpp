#include "store/state.hpp"

#include <cstring>

void schreiben(const store::Database& db) {
    const store::Database* lesend = &db;
    store::Database* schreibend = nullptr;
    std::memcpy(&schreibend, &lesend, sizeof schreibend);
    schreibend->FELD = 1;
}
