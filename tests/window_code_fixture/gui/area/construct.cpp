#include "store/state.hpp"

#include <memory>

void zuruecksetzen(const store::Database& db) {
    std::allocator<store::Database> a;
    std::allocator_traits<std::allocator<store::Database>>::construct(a, &db);
}
