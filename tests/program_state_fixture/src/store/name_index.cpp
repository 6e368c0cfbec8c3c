// The four name arrays through non-const pointers of a range-for (a write), and through const
// ones (a read).
#include "store/record_store.hpp"

namespace velorin::store {

void RecordStore::indexVerwerfen() {
    for (auto* namen : {&db.NAMEN1, &db.NAMEN2, &db.NAMEN3, &db.NAMEN4})
        namen->clear();
}

std::size_t RecordStore::namenZahl() const {
    std::size_t zahl = 0;
    for (const auto* namen : {&db.NAMEN1, &db.NAMEN2, &db.NAMEN3, &db.NAMEN4})
        zahl += namen->size();
    return zahl;
}

} // namespace velorin::store
