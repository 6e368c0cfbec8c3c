// The program's join of its states and windows: the record stores it hands out.
#include "app/program.hpp"

#include <optional>

namespace velorin::app {

store::RecordStore Verbund::records(store::Herkunft herkunft) const {
    store::RecordStore r(herkunft, program.common, program.db, fenster.karte, fenster.picker,
                         {store::Speicherung::Dauerhaft, grossschrift()});
    r.ereignisInKraftSetzen();
    return r;
}

store::RecordStore Verbund::ablauf() const {
    return store::RecordStore(std::nullopt, program.common, program.db, fenster.karte,
                              fenster.picker, {store::Speicherung::Dauerhaft, grossschrift()});
}

} // namespace velorin::app
