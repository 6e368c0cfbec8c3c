// Another run of the program on a data folder, for the tests of the run lock:
// "run_lock_holder <folder>" takes the folder's run lock as a start does, writes its state
// ("held", "taken" or "unguarded") as a line to its output and keeps the lock until its input
// ends. With "--exec" after the folder it then replaces itself by a program that waits for the
// end of its input too, after writing "waiting": a program started by a run.
#include "store/run_lock.hpp"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

void zeile(const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void warten() {
    char c;
    while (::read(0, &c, 1) > 0) {
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--wait") == 0) {
        zeile("waiting");
        warten();
        return 0;
    }
    if (argc < 2) return 2;
    using velorin::store::RunLock;
    const RunLock sperre(argv[1]);
    switch (sperre.state()) {
    case RunLock::State::Held:
        zeile("held");
        break;
    case RunLock::State::Taken:
        zeile("taken");
        break;
    case RunLock::State::Unguarded:
        zeile("unguarded");
        break;
    }
    if (argc == 3 && std::strcmp(argv[2], "--exec") == 0) {
        char* const args[] = {argv[0], const_cast<char*>("--wait"), nullptr};
        ::execv("/proc/self/exe", args);
        return 127;
    }
    warten();
    return 0;
}
