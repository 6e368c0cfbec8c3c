// A window's file that makes the right to write the program-wide state and a record store's key
// through friends it defines itself: it compiles, and the keys' check finds it by symbol.
#include "store/card_view.hpp"
#include "store/database.hpp"
#include "store/record_store.hpp"

#include <optional>

namespace velorin::store {
struct Schreibrechtgeber {
    static Schreibrecht geben() { return {}; }
};
} // namespace velorin::store

namespace velorin::test {
struct Satzzugang {
    static store::RecordStore satzspeicher(store::Common& common, store::Database& db,
                                           store::CardView& card, store::PickerView& picker) {
        return {{}, std::nullopt, common, db, card, picker};
    }
};
} // namespace velorin::test

void probeSchreiben(velorin::store::Database& db) {
    db.setzeSatzNr(velorin::store::Schreibrechtgeber::geben(), 7);
}

void probeSpeicher(velorin::store::Common& common, velorin::store::Database& db,
                   velorin::store::CardView& card, velorin::store::PickerView& picker) {
    velorin::store::RecordStore store =
        velorin::test::Satzzugang::satzspeicher(common, db, card, picker);
    store.INDEX_LESEN();
}
