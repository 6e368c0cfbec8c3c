// The desktop side of the core's services: message boxes, beep, sound, clocks, event loop.
#pragma once

#include "store/services.hpp"

#include <QElapsedTimer>

namespace velorin::platform {

class DesktopServices : public store::MessageSink, public store::Sound, public store::Clock {
  public:
    DesktopServices();

    int show(const std::string& text, int style, const std::string& title) override;
    void beep() override;
    void play(const std::string& path) override;
    double now() override;
    store::CalendarDate today() override;
    void yield() override;

  private:
    QElapsedTimer timer_;
};

} // namespace velorin::platform
