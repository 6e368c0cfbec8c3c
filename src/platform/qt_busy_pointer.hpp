// The Qt stand-in of store::BusyPointer: the hourglass over every window of the program while
// one of these lives and is switched on. They nest; the normal pointer returns when the last
// one ends or is switched off. Made switched on, a local one holds the hourglass for its scope.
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

    // This pointer's hourglass on, or off (given up before it ends); switching it on or off
    // twice changes nothing.
    void setBusy(bool an) override;

  private:
    bool active_ = false;
};

} // namespace velorin::platform
