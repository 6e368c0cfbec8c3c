// The record cards by their window numbers: page 1 and page 2 of the record card, the disease
// card, and none (no page takes the focus back). Both pages stand for the record card's record,
// whose kind and set store/card_kind.hpp gives; the enum stands apart from it because the
// Database it reads names a card page itself (FOKUS_ZURUECK).
#pragma once

#include <cstdint>

namespace velorin::store {

enum class Karte : std::int16_t { Keine = 0, Seite1 = 3, Seite2 = 4, Krankheitskarte = 18 };

} // namespace velorin::store
