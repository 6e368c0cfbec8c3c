// Handing the state on to be changed, through a database parameter of another name: to a
// non-const reference parameter, to std::swap, into a non-const pointer and by a range-for over
// references. A const reference parameter, a const range-for and a struct of its own with a
// like-named field are no writes.
#include "cards/card_commands.hpp"

namespace velorin::cards {

void satzSetzen(std::int16_t& satz, std::int16_t wert);
void zeigen(const std::string& name);

struct Modus {
    std::int16_t VON_KARTEI = 0;
};

void ZURUECK(store::Database& basis, Modus& mode) {
    satzSetzen(basis.SATZ_NR, 2);
    zeigen(basis.VORHER_NAME);
    std::swap(basis.VORHER_DATEN, basis.VORHER_INDEX);
    mode.VON_KARTEI = 1;
    for (auto& name : basis.NAMEN2)
        name.clear();
    for (const auto& name : basis.NAMEN3)
        zeigen(name);
    std::int16_t* neu = &basis.NEUER_SATZ;
    *neu = 1;
}

void SCHLIESSEN(store::Database& db) {
    if (db.VON_LISTE == 1) zeigen(db.VORHER_NAME);
}

} // namespace velorin::cards
