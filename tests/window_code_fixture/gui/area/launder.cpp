#include "store/state.hpp"

#include <new>

int lesen(const store::Database& db) {
    return std::launder(&db)->FELD;
}
