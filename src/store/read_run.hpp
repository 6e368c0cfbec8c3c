// A run over a bound table that only reads it (the patient cards for statistics, letters and
// reminders): the window's record is dealt with first as the table's Validate answers for a
// read (the card index asks its leave question: stored or dropped), the records are read from
// the first to the end apart from the window's record, and at its end, also on an early return
// or a throw, the first record shows in the window.
#pragma once

#include "store/table_binding.hpp"

#include <span>
#include <string>

namespace velorin::store {

class Leselauf {
  public:
    explicit Leselauf(TableBinding& kartei) : kartei(kartei) {}
    ~Leselauf() {
        if (!begonnen) return;
        kartei.readEnd();
        kartei.showFirst();
    }
    Leselauf(const Leselauf&) = delete;
    Leselauf& operator=(const Leselauf&) = delete;

    // The pending edit stored or dropped, the read begun on the first record with the given
    // columns; false, with nothing read, when the window's checks refused it.
    bool beginnen(std::span<const int> spalten) {
        if (!kartei.storePending(TableBinding::kRead)) return false;
        begonnen = true;
        kartei.readFirst(spalten);
        return true;
    }

    // A text field of the record read: a missing one (NULL) is a single blank.
    std::string feld(int spalte) const {
        const auto& wert = kartei.readField(spalte);
        return wert ? *wert : std::string(" ");
    }

  private:
    TableBinding& kartei;
    bool begonnen = false;
};

} // namespace velorin::store
