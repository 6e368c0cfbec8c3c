// The right to write the watched program-wide state of store::Database (the kind, files, slot,
// count and "new" mark in force, the name index, the ways a card came, the look-up's way back,
// the revision date, the card in use and its change flags), the patient table's rows
// (store::Patiententabelle) and the fee window's held patient. The cores, app, the tools and
// the tests include this; a window's file does not compile with it: a window reads that state
// through its own record or its core, and writes none of it.
#pragma once

#if defined(VELORIN_FENSTER)
#error "A window writes no program-wide state: it asks its own record or its core."
#endif

#include "store/database.hpp"

namespace velorin::store {

// The one maker of the right.
struct Schreibrechtgeber {
    static constexpr Schreibrecht geben() noexcept { return {}; }
};
inline constexpr Schreibrecht schreibrecht = Schreibrechtgeber::geben();

} // namespace velorin::store
