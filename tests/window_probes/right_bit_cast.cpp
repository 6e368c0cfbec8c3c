// A window file that makes the right to write the program-wide state out of bytes.
#include "store/database.hpp"

#include <bit>

void probe(velorin::store::Database& db) {
    db.setzeSatzNr(std::bit_cast<velorin::store::Schreibrecht>(char{}), 7);
}
