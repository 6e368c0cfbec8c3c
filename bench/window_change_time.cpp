// Times a window's answer from outside the program, as a user sees it: a rectangle of a window
// on an X server grabbed, a command run (the key press or click, e.g. by xdotool), then the
// rectangle grabbed every millisecond until it has stopped changing for a while; the time from
// just before the command to the first grab that showed its last content. For
// patient_list_click.sh:
//
//     velorin_bild_warten <window id> <x> <y> <width> <height> <quiet ms> <command> [args...]
//
// Prints the seconds; exit code 1 when the rectangle did not change within 30 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

} // namespace

int main(int argc, char** argv) {
    if (argc < 8) {
        std::fprintf(stderr, "usage: velorin_bild_warten <window> <x> <y> <width> <height> "
                             "<quiet ms> <command> [args...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const auto fenster = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const int b = std::atoi(argv[4]), h = std::atoi(argv[5]);
    const auto ruhe = std::chrono::milliseconds(std::atoi(argv[6]));
    using Uhr = std::chrono::steady_clock;

    std::vector<unsigned long> zuletzt = grab(d, fenster, x, y, b, h);
    if (zuletzt.empty()) {
        std::fprintf(stderr, "cannot grab the window\n");
        return 2;
    }
    const Uhr::time_point start = Uhr::now();
    const pid_t kind = fork();
    if (kind == 0) {
        execvp(argv[7], argv + 7);
        _exit(127);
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
    int status = 0;
    waitpid(kind, &status, 0);
    XCloseDisplay(d);
    if (!veraendert) {
        std::fprintf(stderr, "the rectangle did not change\n");
        return 1;
    }
    std::printf("%.3f\n", std::chrono::duration<double>(geaendert - start).count());
    return 0;
}
