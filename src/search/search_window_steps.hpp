// The window steps that the search screen's rules hand to the program's windows.
#pragma once

namespace velorin::search {

class SuchmaskenSchritte {
  public:
    virtual ~SuchmaskenSchritte() = default;
    // The command bars of both record-card pages and the picker's buttons for the kind, set
    // and mode now in force: page 1 first, then page 2.
    virtual void kartenKnoepfeBeschriften() = 0;
    // The hover bubbles of both record-card pages hidden where shown, their state kept.
    virtual void seitenblasenVerbergen() = 0;
};

} // namespace velorin::search
