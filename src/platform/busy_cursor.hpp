// The busy pointer of long actions: the hourglass over every window of the program while a
// guard lives. Guards nest; the normal pointer returns when the last one ends.
#pragma once

namespace velorin::platform {

class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Gives up this guard's hourglass before the guard ends; later calls do nothing.
    void restore();

  private:
    bool active_ = true;
};

} // namespace velorin::platform
