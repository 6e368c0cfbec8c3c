// Times a window's answer from outside the program, as a user sees it: a rectangle of a window
// on an X server grabbed, a key press or click sent, then the rectangle grabbed every
// millisecond until it has stopped changing for a while; the time from the moment the press or
// click is sent to the first grab that showed its last content. The press or click is one
// xdotool command, but xdotool is started before the clock, reading its commands from a pipe,
// and has answered a first command: what the clock sees is the command written into the pipe
// and carried out, not the start of a process (66 to 158 ms on a loaded machine). For
// patient_list_click.sh and search_click.sh:
//
//     velorin_bild_warten <window id> <x> <y> <width> <height> <quiet ms> <xdotool command...>
//
// e.g. `... 500 key alt+p`. Prints the seconds; exit code 1 when the rectangle did not change
// within 30 s, 2 when xdotool or the window could not be reached.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The pixels of the rectangle.
std::vector<unsigned long> grab(Display* d, Window w, int x, int y, int b, int h) {
    std::vector<unsigned long> pixel;
    XImage* bild = XGetImage(d, w, x, y, static_cast<unsigned>(b), static_cast<unsigned>(h),
                             AllPlanes, ZPixmap);
    if (bild == nullptr) return pixel;
    pixel.reserve(static_cast<std::size_t>(b) * static_cast<std::size_t>(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < b; ++i)
            pixel.push_back(XGetPixel(bild, i, j));
    XDestroyImage(bild);
    return pixel;
}

// xdotool running, reading commands from a pipe ("xdotool -"), its answers read from another.
class Xdotool {
  public:
    Xdotool() {
        int ein[2], aus[2];
        if (::pipe(ein) != 0 || ::pipe(aus) != 0) return;
        kind_ = ::fork();
        if (kind_ == 0) {
            ::dup2(ein[0], STDIN_FILENO);
            ::dup2(aus[1], STDOUT_FILENO);
            for (const int fd : {ein[0], ein[1], aus[0], aus[1]})
                ::close(fd);
            ::execlp("xdotool", "xdotool", "-", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ein[0]);
        ::close(aus[1]);
        schreiben_ = ein[1];
        antworten_ = ::fdopen(aus[0], "r");
    }
    ~Xdotool() {
        if (schreiben_ >= 0) ::close(schreiben_); // xdotool ends at the end of its input
        if (antworten_ != nullptr) std::fclose(antworten_);
        if (kind_ > 0) ::waitpid(kind_, nullptr, 0);
    }
    Xdotool(const Xdotool&) = delete;
    Xdotool& operator=(const Xdotool&) = delete;

    // Started and connected to the X server: it has answered a command that prints a line.
    bool bereit() {
        char zeile[256];
        return kind_ > 0 && befehl("getmouselocation\n") &&
               std::fgets(zeile, sizeof zeile, antworten_) != nullptr;
    }
    // One command line written into the pipe; xdotool carries it out as it reads it.
    bool befehl(const std::string& zeile) const {
        return ::write(schreiben_, zeile.data(), zeile.size()) ==
               static_cast<ssize_t>(zeile.size());
    }

  private:
    pid_t kind_ = -1;
    int schreiben_ = -1;
    std::FILE* antworten_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 8) {
        std::fprintf(stderr, "usage: velorin_bild_warten <window> <x> <y> <width> <height> "
                             "<quiet ms> <xdotool command...>\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const auto fenster = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const int b = std::atoi(argv[4]), h = std::atoi(argv[5]);
    const auto ruhe = std::chrono::milliseconds(std::atoi(argv[6]));
    std::string befehl;
    for (int i = 7; i < argc; ++i)
        befehl += std::string(argv[i]) + (i + 1 < argc ? " " : "\n");
    using Uhr = std::chrono::steady_clock;

    Xdotool xdotool;
    if (!xdotool.bereit()) {
        std::fprintf(stderr, "xdotool did not start\n");
        return 2;
    }
    std::vector<unsigned long> zuletzt = grab(d, fenster, x, y, b, h);
    if (zuletzt.empty()) {
        std::fprintf(stderr, "cannot grab the window\n");
        return 2;
    }
    const Uhr::time_point start = Uhr::now();
    if (!xdotool.befehl(befehl)) {
        std::fprintf(stderr, "xdotool took no command\n");
        return 2;
    }
    Uhr::time_point geaendert{};
    bool veraendert = false;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const Uhr::time_point jetzt = Uhr::now();
        std::vector<unsigned long> bild = grab(d, fenster, x, y, b, h);
        if (!bild.empty() && bild != zuletzt) {
            zuletzt = std::move(bild);
            geaendert = jetzt;
            veraendert = true;
        } else if (veraendert && jetzt - geaendert >= ruhe) {
            break;
        }
        if (jetzt - start > std::chrono::seconds(30)) break;
    }
    XCloseDisplay(d);
    if (!veraendert) {
        std::fprintf(stderr, "the rectangle did not change\n");
        return 1;
    }
    std::printf("%.3f\n", std::chrono::duration<double>(geaendert - start).count());
    return 0;
}
