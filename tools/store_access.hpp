// The demo-data tool's and the benchmarks' record store: they write and read libraries of their
// own, outside the program's windows, so their stores serve no window's origin.
#pragma once

#include "store/record_store.hpp"

#include <optional>

namespace velorin::werkzeuge {

inline store::RecordStore
satzspeicher(store::Common& common, store::Database& db, store::CardView& card,
             store::PickerView& picker,
             store::Speicherung speicherung = store::Speicherung::Dauerhaft) {
    return {std::nullopt, common, db, card, picker, {.speicherung = speicherung}};
}

} // namespace velorin::werkzeuge
