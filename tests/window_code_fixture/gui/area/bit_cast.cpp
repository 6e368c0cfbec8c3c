#include "store/state.hpp"

#include <bit>
#include <cstdint>

void schreiben(const store::Database& db) {
    const auto adresse = std::bit_cast<std::uintptr_t>(&db);
    (void)adresse;
}
