// Another run of the program on a data folder, for the tests of the folder's run lock.
#pragma once

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace velorin::test {

// Another run of the program on a folder: a process of its own that holds the folder's run
// lock until it is told to end or is killed (tests/support/run_lock_holder.cpp).
class OtherRun {
  public:
    explicit OtherRun(const std::string& folder, bool execs = false) {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        std::string program = VELORIN_RUN_LOCK_HOLDER, exec = "--exec";
        char* args[] = {program.data(), const_cast<char*>(folder.c_str()),
                        execs ? exec.data() : nullptr, nullptr};
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::execv(args[0], args);
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    ~OtherRun() {
        if (input_ >= 0) ::close(input_);
        if (output_ >= 0) ::close(output_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    OtherRun(const OtherRun&) = delete;
    OtherRun& operator=(const OtherRun&) = delete;

    // The next line it wrote; empty when it ended.
    std::string line() {
        std::string text;
        char c;
        while (::read(output_, &c, 1) == 1 && c != '\n')
            text += c;
        return text;
    }
    // Ends it as a crash would: the lock is not let go by the program.
    void kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int input_ = -1, output_ = -1;
};

} // namespace velorin::test
