// A window file that swaps the program-wide state with one of its own.
#include "store/database.hpp"

#include <utility>

void probe(velorin::store::Database& db) {
    velorin::store::Database andere;
    std::swap(db, andere);
}
