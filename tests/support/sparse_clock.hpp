// Clocks for the tests of the jobs that show their progress only now and then, as the desktop
// has it due at most every 30 ms, while the tests' usual clock has it due every time. The
// sparse one has progress due only where the test says (at every n-th asking, or at the
// askings it names); the timed one as the desktop has it, by the time of the clock under it.
// What a job must show at its first and last record regardless can then fail to show. An Esc
// pressed while the job asks waits, as the window system's key event does, until the job next
// lets the events through (a yield, or the step of a timed wait).
#pragma once

#include "store/common.hpp"
#include "store/services.hpp"

#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace velorin::test {

class SeltenerFortschritt : public store::Clock {
  public:
    // Progress due at every jede-th asking; with 0 at none.
    explicit SeltenerFortschritt(store::Clock& uhr, int jede = 0) : uhr(uhr), jede(jede) {}
    // Progress due at the askings named (1 the first), and at no other.
    SeltenerFortschritt(store::Clock& uhr, std::set<int> faelligBei)
        : uhr(uhr), jede(0), faelligBei(std::move(faelligBei)) {}

    double now() override { return uhr.now(); }
    store::CalendarDate today() override { return uhr.today(); }
    void yield() override {
        ++yields;
        escDurchlassen();
        uhr.yield();
    }
    void idle() override {
        escDurchlassen();
        uhr.idle();
    }
    bool progressDue() override {
        ++gefragt;
        if (gefragt == escFrage) escWartet = true;
        const bool faellig = faelligBei.contains(gefragt) || (jede > 0 && gefragt % jede == 0);
        if (faellig) ++faellige;
        return faellig;
    }

    // Esc pressed while the job asks for the frage-th time (1 the first); it reaches common at
    // the next yield or wait.
    void escBeiFrage(store::Common& common, int frage) {
        escCommon = &common;
        escFrage = frage;
    }

    int gefragt = 0;  // how often the job asked whether progress is due
    int faellige = 0; // how often it was
    int yields = 0;   // the yields through this clock
    bool escWartet = false;

  private:
    void escDurchlassen() {
        if (!escWartet) return;
        escWartet = false;
        escCommon->ESC_ABBRUCH = 1;
    }

    store::Clock& uhr;
    int jede;
    std::set<int> faelligBei;
    store::Common* escCommon = nullptr;
    int escFrage = 0;
};

// Progress due as on the desktop: at the first asking, then at the first asking once the
// interval has passed on the clock under it since it was last due. The test makes cards slow
// by moving that clock on where a card's work takes time (a page printed, a wait).
class FortschrittNachZeit : public store::Clock {
  public:
    explicit FortschrittNachZeit(store::Clock& uhr, double intervall = 0.030)
        : uhr(uhr), intervall(intervall) {}

    double now() override { return uhr.now(); }
    store::CalendarDate today() override { return uhr.today(); }
    void yield() override { uhr.yield(); }
    void idle() override { uhr.idle(); }
    bool progressDue() override {
        const double jetzt = uhr.now();
        if (zuletzt && jetzt - *zuletzt < intervall) return false;
        zuletzt = jetzt;
        return true;
    }

  private:
    store::Clock& uhr;
    double intervall;
    std::optional<double> zuletzt;
};

// Runs lauf with the clock in place of common's, and puts common's back after it.
inline void aufUhr(store::Common& common, store::Clock& uhr, const std::function<void()>& lauf) {
    store::Clock* const vorher = common.clock;
    common.clock = &uhr;
    lauf();
    common.clock = vorher;
}

} // namespace velorin::test
