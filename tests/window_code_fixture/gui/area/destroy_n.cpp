#include "store/state.hpp"

#include <memory>

void beenden(const store::Database& db) {
    std::destroy_n(&db, 1);
}
