// The desktop side of the core's services: message boxes, beep, sound, clocks, event loop,
// starting other programs, the decimal separator of the desktop's language.
#pragma once

#include "platform/sound_player.hpp"
#include "store/services.hpp"

#include <QElapsedTimer>
#include <QLocale>

#include <string>

namespace velorin::platform {

// The decimal separator of the desktop's language (UTF-8), for numbers shown to the user.
std::string decimalSeparator(const QLocale& locale = QLocale::system());

class DesktopServices : public store::MessageSink,
                        public store::Sound,
                        public store::Clock,
                        public store::Launcher {
  public:
    DesktopServices();

    // The message box over the active window.
    int show(const std::string& text, int style, const std::string& title) override;
    void beep() override;
    // path: a file name in the system's encoding.
    void play(const std::string& path) override;
    double now() override;
    store::CalendarDate today() override;
    void yield() override;
    void idle() override;
    // path: an absolute path in the system's encoding; started without a shell.
    bool startProgram(const std::string& path) override;

  private:
    QElapsedTimer timer_;
    SoundPlayer sound_;
};

} // namespace velorin::platform
