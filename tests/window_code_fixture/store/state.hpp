// The state a window is handed read-only, as a core declares it. A core's own words are not
// judged: the union and the copy below are no window's.
#pragma once

#include <cstring>

namespace store {

struct Database {
    int FELD = 0;
    union Wert {
        int zahl;
        float bruch;
    } wert{};
};

inline void kopieren(Database& ziel, const Database& quelle) {
    std::memcpy(&ziel.FELD, &quelle.FELD, sizeof ziel.FELD);
}

// A held patient the window reads and a core re-points.
class Gehalten {
  public:
    int patient() const { return patient_; }

  private:
    int patient_ = 0;
};

} // namespace store

// A cast hidden in a macro of a header below the windows.
#define BESCHREIBBAR(x) const_cast<store::Database&>(x)
