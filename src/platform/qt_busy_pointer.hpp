// The busy pointer of long actions: the hourglass over every window of the program while a
// guard lives and is switched on. Guards nest; the normal pointer returns when the last one
// ends or is switched off.
#pragma once

#include "store/common.hpp"

namespace velorin::platform {

class QtBusyPointer : public store::BusyPointer {
  public:
    // Switched on from the start, or off until setBusy(true).
    explicit QtBusyPointer(bool an = true);
    ~QtBusyPointer() override;
    QtBusyPointer(const QtBusyPointer&) = delete;
    QtBusyPointer& operator=(const QtBusyPointer&) = delete;

    // This guard's hourglass on, or off (given up before the guard ends); switching it on or
    // off twice changes nothing.
    void setBusy(bool an) override;

  private:
    bool active_ = false;
};

} // namespace velorin::platform
