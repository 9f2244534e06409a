// Starts a program and watches the X server for its windows, the way a player
// sees them: when the first window with a given title is mapped, when its
// pixels first differ from the empty screen beneath it (its first painted
// frame), and optionally when a second window appears; it can answer that
// window with a key (through xdotool). Then it lets the program idle and reads
// its resident memory and the processor ticks it used while idle.
//
//   vq_firstframe [--second TITLE WxH [--answer KEY]] [--idle SECONDS]
//                 TITLE WxH -- PROGRAM [ARGS...]
// A size of "any" matches every size. Prints one "name value" line per figure.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct TWanted {
    std::string title;
    int width = -1; // -1: any
    int height = -1;
};

struct TFound {
    Window id = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

std::optional<TWanted> ParseWanted(const std::string& title, const std::string& size) {
    TWanted w{title};
    if (size == "any")
        return w;
    if (std::sscanf(size.c_str(), "%dx%d", &w.width, &w.height) != 2)
        return std::nullopt;
    return w;
}

std::string Title(Display* d, Window w) {
    XTextProperty prop;
    std::string title;
    if (XGetWMName(d, w, &prop) && prop.value) {
        title.assign(reinterpret_cast<char*>(prop.value), prop.nitems);
        XFree(prop.value);
    }
    return title;
}

// Windows come and go while the probe looks at them (a menu, an animation's
// overlay): a request about one that has gone fails, and is skipped, instead
// of ending the probe.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Looks through the top levels and, under a window manager, their frames.
std::optional<TFound> Find(Display* d, Window parent, const TWanted& wanted, int depth) {
    Window root, up, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, parent, &root, &up, &children, &count))
        return std::nullopt;
    std::optional<TFound> found;
    for (unsigned i = count; i-- > 0 && !found;) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable)
            continue;
        if (Title(d, children[i]) == wanted.title &&
            (wanted.width < 0 || (a.width == wanted.width && a.height == wanted.height))) {
            TFound f{children[i], 0, 0, a.width, a.height};
            Window child;
            XTranslateCoordinates(d, children[i], root, 0, 0, &f.x, &f.y, &child);
            found = f;
        } else if (depth > 0) {
            found = Find(d, children[i], wanted, depth - 1);
        }
    }
    if (children)
        XFree(children);
    return found;
}

// The screen's pixels over a rectangle, clipped to the screen.
std::vector<unsigned long> Grab(Display* d, int x, int y, int w, int h) {
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, sw), y1 = std::min(y + h, sh);
    std::vector<unsigned long> pixels;
    if (x1 <= x0 || y1 <= y0)
        return pixels;
    XImage* image = XGetImage(d, DefaultRootWindow(d), x0, y0, static_cast<unsigned>(x1 - x0),
                              static_cast<unsigned>(y1 - y0), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.reserve(static_cast<size_t>((x1 - x0) * (y1 - y0)));
    for (int j = 0; j < y1 - y0; ++j)
        for (int i = 0; i < x1 - x0; ++i)
            pixels.push_back(XGetPixel(image, i, j));
    XDestroyImage(image);
    return pixels;
}

double Ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

long StatusKib(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(field) + 1, nullptr, 10);
    return -1;
}

long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

int Usage() {
    std::fprintf(stderr, "usage: vq_firstframe [--second TITLE WxH [--answer KEY]] "
                         "[--idle SECONDS] TITLE WxH -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<TWanted> first, second;
    std::string answer;
    double idleSeconds = 5;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string arg = argv[i];
        if (arg == "--second" && i + 2 < argc) {
            second = ParseWanted(argv[i + 1], argv[i + 2]);
            i += 2;
        } else if (arg == "--answer" && i + 1 < argc) {
            answer = argv[++i];
        } else if (arg == "--idle" && i + 1 < argc) {
            idleSeconds = std::atof(argv[++i]);
        } else if (!first && i + 1 < argc) {
            first = ParseWanted(argv[i], argv[i + 1]);
            ++i;
        } else {
            return Usage();
        }
    }
    if (!first || i + 1 >= argc)
        return Usage();
    char** program = argv + i + 1;

    Display* d = XOpenDisplay(nullptr);
    XSetErrorHandler(IgnoreError);
    if (!d) {
        std::fprintf(stderr, "vq_firstframe: cannot open the display\n");
        return 1;
    }
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    const std::vector<unsigned long> empty = Grab(d, 0, 0, sw, sh);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(program[0], program);
        _exit(127);
    }
    auto alive = [&] { return waitpid(pid, nullptr, WNOHANG) == 0; };
    auto fail = [&](const char* what) {
        std::fprintf(stderr, "vq_firstframe: %s\n", what);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return 1;
    };
    const auto poll = std::chrono::milliseconds(2);
    const double timeoutMs = 30000;

    std::optional<TFound> main;
    while (!(main = Find(d, DefaultRootWindow(d), *first, 2))) {
        if (!alive() || Ms(start) > timeoutMs)
            return fail("the window never appeared");
        std::this_thread::sleep_for(poll);
    }
    const double mapped = Ms(start);
    // Painted: most of the window's pixels differ from the empty screen there.
    double painted = -1;
    while (painted < 0) {
        const auto now = Grab(d, main->x, main->y, main->width, main->height);
        size_t differ = 0, total = 0;
        for (int y = 0; y < main->height; ++y)
            for (int x = 0; x < main->width; ++x) {
                const int sx = main->x + x, sy = main->y + y;
                if (sx < 0 || sy < 0 || sx >= sw || sy >= sh)
                    continue;
                const size_t k = total++;
                if (k < now.size() && now[k] != empty[static_cast<size_t>(sy * sw + sx)])
                    ++differ;
            }
        if (total && differ * 2 > total)
            painted = Ms(start);
        else if (!alive() || Ms(start) > timeoutMs)
            return fail("the window was never painted");
        else
            std::this_thread::sleep_for(poll);
    }
    std::printf("mapped_ms %.1f\npainted_ms %.1f\n", mapped, painted);

    if (second) {
        std::optional<TFound> next;
        while (!(next = Find(d, DefaultRootWindow(d), *second, 2))) {
            if (!alive() || Ms(start) > timeoutMs)
                return fail("the second window never appeared");
            std::this_thread::sleep_for(poll);
        }
        std::printf("second_ms %.1f\n", Ms(start));
        if (!answer.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const std::string command = "xdotool windowfocus --sync " + std::to_string(next->id) +
                                        " key " + answer + " >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0)
                return fail("xdotool could not answer the second window");
        }
    }
    std::fflush(stdout);

    // Idle: the first second settles, the rest is counted.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long ticksBefore = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(std::max(idleSeconds - 1, 0.5)));
    std::printf("rss_kib %ld\nidle_ticks %ld\n", StatusKib(pid, "VmRSS:"),
                CpuTicks(pid) - ticksBefore);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    return 0;
}
