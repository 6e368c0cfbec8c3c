#include "store/state.hpp"

#include <memory>

void beenden(const store::Database& db) {
    std::destroy(&db, &db + 1);
}
