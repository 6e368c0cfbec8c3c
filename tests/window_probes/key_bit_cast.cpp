// A window file that makes the record store's key out of bytes.
#include "store/record_store.hpp"

#include <bit>

void probe() {
    auto schluessel = std::bit_cast<velorin::store::RecordStore::Zugang>(char{});
    (void)schluessel;
}
