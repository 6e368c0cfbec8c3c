// A window file that defines the right to write the program-wide state itself.
#include "store/database.hpp"

namespace velorin::store {
struct Schreibrecht {
    explicit constexpr Schreibrecht() = default;
};
} // namespace velorin::store

void probe(velorin::store::Database& db) {
    db.setzeSatzNr(velorin::store::Schreibrecht{}, 7);
}
