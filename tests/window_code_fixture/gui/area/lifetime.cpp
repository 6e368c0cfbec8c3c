#include "store/state.hpp"

#include <memory>

// The whole state ended and made anew from a window.
void zuruecksetzen(const store::Database& db) {
    std::destroy_at(&db); std::construct_at(&db);
}
