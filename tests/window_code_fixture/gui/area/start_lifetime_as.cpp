#include "store/state.hpp"

#include <memory>

// The library's start_lifetime_as (C++23): the bytes taken as another object.
void schreiben(const store::Database& db) {
    std::start_lifetime_as<store::Database>(&db);
}
