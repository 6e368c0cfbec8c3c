// The desktop side of the core's services: message boxes, beep, sound, clocks, event loop,
// starting other programs, the decimal separator of the desktop's language.
#pragma once

#include "platform/sound_player.hpp"
#include "store/services.hpp"

#include <QElapsedTimer>
#include <QLocale>

#include <optional>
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
    // True at most every kProgressInterval seconds of now(), and at the first asking.
    bool progressDue() override;
    // path: an absolute path in the system's encoding; started without a shell.
    bool startProgram(const std::string& path) override;

    // How often a job shows its progress and lets events through: often enough that the bar
    // moves smoothly and Esc is answered within about 50 ms, seldom enough that painting the
    // bars and handling events cost little beside the job (two bars painted for each of 3,000
    // records took longer than the search they showed).
    static constexpr double kProgressInterval = 0.030; // seconds

  private:
    QElapsedTimer timer_;
    std::optional<double> progressShown_; // when progressDue last answered true
    SoundPlayer sound_;
};

} // namespace velorin::platform
