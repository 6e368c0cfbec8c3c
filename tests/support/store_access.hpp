// The tests' record store: for a window's origin, or with none as app's sequences and the jobs
// take it.
#pragma once

#include "store/record_store.hpp"

#include <optional>

namespace velorin::test {

inline store::RecordStore
satzspeicher(store::Common& common, store::Database& db, store::CardView& card,
             store::PickerView& picker, std::optional<store::Herkunft> herkunft = std::nullopt,
             store::Speicherung speicherung = store::Speicherung::Dauerhaft,
             store::Grossschrift grossschrift = store::Grossschrift::Aus) {
    return {herkunft, common, db, card, picker, {speicherung, grossschrift}};
}

} // namespace velorin::test
