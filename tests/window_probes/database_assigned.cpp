// A window file that sets the program-wide state anew as a whole.
#include "store/database.hpp"

void probe(velorin::store::Database& db) {
    db = velorin::store::Database{};
}
