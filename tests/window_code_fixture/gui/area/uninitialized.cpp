#include "store/state.hpp"

#include <memory>

void zuruecksetzen(const store::Database& db) {
    std::uninitialized_default_construct_n(&db, 1);
}
