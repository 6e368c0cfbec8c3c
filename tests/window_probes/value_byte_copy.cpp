// A window file that copies bytes over a watched value through its address.
#include "store/database.hpp"

#include <cstdint>
#include <cstring>

void probe(velorin::store::Database& db) {
    const std::int16_t sieben = 7;
    std::memcpy((void*)&db.SATZ_NR, &sieben, sizeof sieben);
}
