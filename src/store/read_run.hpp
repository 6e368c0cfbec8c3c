// A run over a bound table that only reads it (the patient cards for statistics, letters and
// reminders): it stores what is pending on the window's record as a move would, reads the
// records from the first to the end apart from the window's record, and at its end, also on
// an early return or a throw, shows the first record in the window.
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

    // The pending edit stored, the read begun on the first record with the given columns;
    // false, with nothing read, when the window's checks refused the move.
    bool beginnen(std::span<const int> spalten) {
        if (!kartei.storePending()) return false;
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
