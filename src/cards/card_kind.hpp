// The kind and set of the record on a card, for the card's own commands, hover texts and menus:
// its own record's, whatever kind and set another step left in force (print::kartenArt).
#pragma once

#include "cards/record_card.hpp"
#include "print/card_kind.hpp"

namespace velorin::cards {

inline print::Satzkarte satzkarte(Karte karte) {
    return karte == Karte::Krankheit ? print::Satzkarte::Krankheit : print::Satzkarte::Datensatz;
}

inline print::Kartenart kartenArt(const store::Database& db, Karte karte) {
    return print::kartenArt(db, satzkarte(karte));
}

} // namespace velorin::cards
