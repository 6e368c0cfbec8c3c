// The busy pointer of long actions: the hourglass over every window of the program while a
// guard lives and is switched on. Guards nest; the normal pointer returns when the last one
// ends or is switched off.
#pragma once

#include "store/common.hpp"

namespace velorin::platform {

class BusyPointer : public store::BusyPointer {
  public:
    // Switched on from the start, or off until sanduhr(true).
    explicit BusyPointer(bool an = true);
    ~BusyPointer() override;
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    // This guard's hourglass on, or off; switching it on or off twice changes nothing.
    void sanduhr(bool an) override;
    // Gives up this guard's hourglass before the guard ends; later calls do nothing.
    void restore() { sanduhr(false); }

  private:
    bool active_ = false;
};

} // namespace velorin::platform
