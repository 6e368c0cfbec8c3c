// What the core needs of the desktop: message boxes, the beep, sound, the event loop and the
// clocks. The windows implement these interfaces; tests record them.
#pragma once

#include <string>

namespace velorin::store {

// Answers of message boxes.
enum Answer : int { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

// Message-box styles in use (sums of the classic message-box flags).
enum Style : int {
    kStyleNotice = 0,        // OK only
    kStyleCritical = 16,     // OK, stop icon
    kStyleAbout = 32,        // OK, question icon
    kStyleQuestion = 36,     // Yes/No, question icon
    kStyleWarning = 48,      // OK, exclamation icon
    kStyleContinue = 52,     // Yes/No, exclamation icon
    kStyleQuestionNo = 292,  // Yes/No, question icon, No as default
    kStyleWarningNo = 308,   // Yes/No, exclamation icon, No as default
    kStyleYesNoCancel = 563, // Yes/No/Cancel, exclamation icon, Cancel as default
};

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Shows a modal message (texts in UTF-8) and returns the button chosen.
    virtual int show(const std::string& text, int style, const std::string& title) = 0;
};

class Sound {
  public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
    // Starts playing a sound file and returns at once; a missing file plays nothing.
    virtual void play(const std::string& path) = 0;
};

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds on a monotonic clock.
    virtual double now() = 0;
    virtual CalendarDate today() = 0;
    // Lets the window system handle pending events once.
    virtual void yield() = 0;
    // Lets the window system handle events for a short while without using the processor:
    // the step of a timed wait.
    virtual void idle() { yield(); }
    // Whether a job that goes record by record shows its progress now: it sets its bars or its
    // progress line and yields only where this answers true, and once more after its last
    // record. The desktop answers true at most about every 30 ms, so that the progress costs
    // little beside the job while the bar still moves and Esc is still answered at once; here
    // every time.
    virtual bool progressDue() { return true; }
};

class Launcher {
  public:
    virtual ~Launcher() = default;
    // Starts the program at an absolute path as a process of its own, without a shell, and
    // returns at once; false when it could not be started.
    virtual bool startProgram(const std::string& path) = 0;
};

} // namespace velorin::store
