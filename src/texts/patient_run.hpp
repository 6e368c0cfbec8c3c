// A run over the patient cards that only reads them: it stores what is pending on the card
// window's card as a move would, reads the cards from the first to the end apart from the
// window's card, and at its end shows the first card in the window.
#pragma once

#include "store/table_binding.hpp"

#include <span>
#include <string>

namespace velorin::texts {

class PatientenLauf {
  public:
    explicit PatientenLauf(store::TableBinding& kartei) : kartei(kartei) {}
    ~PatientenLauf() {
        if (!begonnen) return;
        kartei.readEnd();
        kartei.showFirst();
    }
    PatientenLauf(const PatientenLauf&) = delete;
    PatientenLauf& operator=(const PatientenLauf&) = delete;

    // The pending edit stored, the read begun on the first card with the given columns;
    // false, with nothing read, when the card window's checks refused the move.
    bool beginnen(std::span<const int> spalten) {
        if (!kartei.storePending()) return false;
        begonnen = true;
        kartei.readFirst(spalten);
        return true;
    }

    // A text field of the card read: a missing one (NULL) is a single blank.
    std::string feld(int spalte) const {
        const auto& wert = kartei.readField(spalte);
        return wert ? *wert : std::string(" ");
    }

  private:
    store::TableBinding& kartei;
    bool begonnen = false;
};

} // namespace velorin::texts
