// Test doubles of the desktop services: they record messages, beeps and sounds, answer
// questions from a queue, and run a clock that moves only when told or when yielded to.
#pragma once

#include "store/common.hpp"
#include "store/services.hpp"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace velorin::test {

struct ShownMessage {
    std::string text;
    int style;
    std::string title;
};

class RecordingServices : public store::MessageSink, public store::Sound, public store::Clock {
  public:
    int show(const std::string& text, int style, const std::string& title) override {
        messages.push_back({text, style, title});
        if (beimZeigen) beimZeigen();
        if (answers.empty()) return store::kOk;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void beep() override { ++beeps; }
    void play(const std::string& path) override { played.push_back(path); }
    double now() override { return seconds; }
    store::CalendarDate today() override { return date; }
    void yield() override {
        ++yields;
        seconds += secondsPerYield;
        if (beimWarten) beimWarten();
    }

    // The texts of the messages shown, in their order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages)
            out.push_back(m.text);
        return out;
    }

    std::vector<ShownMessage> messages;
    std::deque<int> answers;
    int beeps = 0;
    std::vector<std::string> played;
    double seconds = 1000.0;
    double secondsPerYield = 0.25;
    int yields = 0;
    store::CalendarDate date{2026, 12, 12};
    std::function<void()> beimWarten; // runs at each yield: what the events let through do
    std::function<void()> beimZeigen; // runs while each message is shown: presses meanwhile
};

// The desktop services recorded and the program's common state on them, as a fixture's base.
struct DiensteMitCommon {
    RecordingServices services;
    store::Common common{services, services, services};
};

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder with a trailing "/".
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    // Makes a FIFO under name; write() and read() must not be used on it, they would wait.
    void fifo(const std::string& name) const;

  private:
    std::string path_;
};

// The folder's own name, the last part of its path.
std::string ordnerName(const TempDir& dir);
// A folder's path without the "/" at its end.
std::string ohneSchraegstrich(std::string path);

// A new, empty library database: its data and index file (full paths), where the kind has
// neither yet. Saving a record writes only into files that exist.
void createDatabase(const std::string& data, const std::string& index);

// Ends the test process when it has not been destroyed within the given seconds: code that
// waits on a FIFO by mistake then fails the test instead of holding the run up for ever.
class HangGuard {
  public:
    explicit HangGuard(unsigned seconds = 30);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

} // namespace velorin::test
