// A window file that casts the read-only view of a watched value away.
#include "store/database.hpp"

#include <cstdint>
#include <string>

void probe(velorin::store::Database& db) {
    const_cast<std::int16_t&>(*db.SATZ_NR) = 7;
    const_cast<std::string&>(*db.DATEN_DATEI) = "/tmp/anders";
}
