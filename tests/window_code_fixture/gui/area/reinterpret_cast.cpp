#include "store/state.hpp"

#include <cstdint>

void schreiben(const store::Database& db) {
    const auto adresse = reinterpret_cast<std::uintptr_t>(&db);
    (void)adresse;
}
