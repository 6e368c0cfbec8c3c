#include "store/state.hpp"

#include <new>

void zuruecksetzen(store::Database& db) {
    new (&db) store::Database;
}
