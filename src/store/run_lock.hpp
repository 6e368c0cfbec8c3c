// The lock a run of the program holds on its data folder from before it opens any file there
// until it ends, so that a second copy on the same folder cannot write records the first has
// in hand. It is a lock of the system on an open file ("VELORIN.RUN"): it goes with the
// process, also when the process is killed, and a program the run starts does not inherit it.
#pragma once

#include <string>

namespace velorin::store {

inline constexpr const char* kLaufSperreName = "VELORIN.RUN";

class RunLock {
  public:
    enum class State {
        Held,      // this run holds the folder
        Taken,     // another run holds it
        Unguarded, // the lock file cannot be made, opened or locked (a folder that cannot
                   // be written): the run goes without
    };

    // Takes the lock at once or not at all; folder with or without a trailing "/". Nothing is
    // written into the lock file, and one that exists is only opened.
    explicit RunLock(const std::string& folder);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    State state() const { return state_; }

  private:
    int fd_ = -1;
    State state_ = State::Unguarded;
};

} // namespace velorin::store
