// Watches a rectangle of the X screen at a high rate and reports when its
// pixels change: the measuring eye of the deal and memory scripts, and of
// the end-to-end test that watches a window's outline animation.
//
//   screenwatch deal X Y W H  BX BY BW BH  GAMEPID XPID  -- command...
//     Runs the command (the click on Deal), then grabs the region X Y W H about
//     every half millisecond (WATCH_PAUSE_US sets the pause between grabs)
//     until the region BX BY BW BH (the Hit Me button) looks different from
//     how it looked before the command. Prints one line:
//     "deal_ms frames fps max_gap_ms game_cpu_ms x_cpu_ms", or "settled ..." when
//     the button never changed and the region came to rest (a blackjack).
//     WATCH_GAPS=1 also lists on standard error every gap over 30 ms and when
//     in the deal it came.
//   screenwatch settle X Y W H QUIET_MS TIMEOUT_MS
//     Waits until the region has not changed for QUIET_MS.
//   screenwatch outlines X Y W H TIMEOUT_MS -- command...
//     Grabs the region, runs the command (what opens a small window), then
//     grabs it as often as it can for TIMEOUT_MS. The outline animations
//     invert what they cover: whenever the pixels that are the exact inverse
//     of the first grab change, prints one line, "count left top width
//     height": how many there are and their bounds, in screen pixels.
//
// Built as build/bench/vq_screenwatch.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

class Grabber {
public:
    Grabber(Display* display, int x, int y, int w, int h) : display_(display), x_(x), y_(y) {
        const int screen = DefaultScreen(display);
        image_ = XShmCreateImage(display, DefaultVisual(display, screen),
                                 DefaultDepth(display, screen), ZPixmap, nullptr, &shm_, w, h);
        shm_.shmid = shmget(IPC_PRIVATE, image_->bytes_per_line * image_->height, IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(display, &shm_);
        XSync(display, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);
        size_ = static_cast<size_t>(image_->bytes_per_line) * image_->height;
    }
    ~Grabber() {
        XShmDetach(display_, &shm_);
        shmdt(shm_.shmaddr);
        image_->data = nullptr;
        XDestroyImage(image_);
    }
    // Grabs the region; true when it differs from the previous grab.
    bool Changed() {
        XShmGetImage(display_, DefaultRootWindow(display_), image_, x_, y_, AllPlanes);
        const bool changed =
            previous_.size() != size_ || std::memcmp(previous_.data(), image_->data, size_) != 0;
        if (changed)
            previous_.assign(image_->data, image_->data + size_);
        return changed;
    }
    std::vector<char> Snapshot() {
        Changed();
        return previous_;
    }
    // The pixels of a 32-bit screen as last grabbed, row after row.
    const std::uint32_t* Pixels() const {
        return reinterpret_cast<const std::uint32_t*>(previous_.data());
    }
    int Stride() const { return image_->bytes_per_line / 4; }
    int Width() const { return image_->width; }
    int Height() const { return image_->height; }
    bool ThirtyTwoBits() const { return image_->bits_per_pixel == 32; }

private:
    Display* display_;
    int x_, y_;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
    size_t size_ = 0;
    std::vector<char> previous_;
};

// CPU time a process has used so far, all its threads, in milliseconds.
double CpuMs(int pid) {
    double total = 0;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (!d)
        return 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        FILE* f = std::fopen((dir + "/" + e->d_name + "/schedstat").c_str(), "r");
        if (!f)
            continue;
        unsigned long long ns = 0;
        if (std::fscanf(f, "%llu", &ns) == 1)
            total += ns / 1e6;
        std::fclose(f);
    }
    closedir(d);
    return total;
}

// The pause between two grabs of a deal: WATCH_PAUSE_US, else 400 us.
useconds_t GrabPauseUs() {
    const char* text = std::getenv("WATCH_PAUSE_US");
    const int us = text ? std::atoi(text) : 0;
    return static_cast<useconds_t>(us > 0 && us <= 100000 ? us : 400);
}

int Deal(Display* display, char** argv, int argc) {
    if (argc < 12)
        return 64;
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), w = std::atoi(argv[4]),
              h = std::atoi(argv[5]);
    const int bx = std::atoi(argv[6]), by = std::atoi(argv[7]), bw = std::atoi(argv[8]),
              bh = std::atoi(argv[9]);
    const int gamePid = std::atoi(argv[10]), xPid = std::atoi(argv[11]);
    char** command = argv + 13; // after "--"
    Grabber table(display, x, y, w, h), button(display, bx, by, bw, bh);
    const std::vector<char> disabled = button.Snapshot();
    table.Changed();
    const double game0 = CpuMs(gamePid), x0 = CpuMs(xPid);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    std::vector<Clock::time_point> frames;
    Clock::time_point end{};
    bool enabled = false;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (table.Changed())
            frames.push_back(now);
        if (button.Snapshot() != disabled) {
            end = now;
            enabled = true;
            break;
        }
        // At rest for a second and a half after moving: the round settled at once.
        const Clock::time_point last = frames.empty() ? start : frames.back();
        if (Ms(now - last) > 1500 && !frames.empty()) {
            end = last;
            break;
        }
        if (Ms(now - start) > 20000) {
            end = now;
            break;
        }
        usleep(GrabPauseUs());
    }
    const double gameCpu = CpuMs(gamePid) - game0, xCpu = CpuMs(xPid) - x0;
    waitpid(child, nullptr, 0);
    double maxGap = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        maxGap = std::max(maxGap, Ms(frames[i] - frames[i - 1]));
        if (std::getenv("WATCH_GAPS") && Ms(frames[i] - frames[i - 1]) > 30)
            std::fprintf(stderr, "gap %.1f ms at %.0f ms (frame %zu of %zu)\n",
                         Ms(frames[i] - frames[i - 1]), Ms(frames[i - 1] - start), i,
                         frames.size());
    }
    const double span = frames.size() > 1 ? Ms(frames.back() - frames.front()) : 0;
    const double fps = span > 0 ? (frames.size() - 1) * 1000.0 / span : 0;
    std::printf("%s %.0f %zu %.1f %.1f %.0f %.0f\n", enabled ? "dealt" : "settled", Ms(end - start),
                frames.size(), fps, maxGap, gameCpu, xCpu);
    return 0;
}

int Settle(Display* display, char** argv, int argc) {
    if (argc < 8)
        return 64;
    Grabber region(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                   std::atoi(argv[5]));
    const double quiet = std::atof(argv[6]), timeout = std::atof(argv[7]);
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    region.Changed();
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (region.Changed())
            last = now;
        if (Ms(now - last) >= quiet)
            return 0;
        if (Ms(now - start) > timeout)
            return 1;
        usleep(2000);
    }
}

int Outlines(Display* display, char** argv, int argc) {
    if (argc < 9 || std::strcmp(argv[7], "--") != 0)
        return 64;
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    Grabber region(display, x, y, std::atoi(argv[4]), std::atoi(argv[5]));
    const double timeout = std::atof(argv[6]);
    if (!region.ThirtyTwoBits()) {
        std::fprintf(stderr, "screenwatch: the screen has no 32-bit pixels\n");
        return 69;
    }
    region.Changed();
    const std::vector<std::uint32_t> first(
        region.Pixels(), region.Pixels() + static_cast<size_t>(region.Stride()) * region.Height());
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[8], argv + 8);
        _exit(127);
    }
    const Clock::time_point start = Clock::now();
    std::string last;
    while (Ms(Clock::now() - start) < timeout) {
        if (!region.Changed())
            continue;
        const std::uint32_t* now = region.Pixels();
        long count = 0;
        int left = region.Width(), top = region.Height(), right = -1, bottom = -1;
        for (int row = 0; row < region.Height(); ++row) {
            const size_t at = static_cast<size_t>(row) * region.Stride();
            for (int column = 0; column < region.Width(); ++column) {
                if (((now[at + column] ^ first[at + column]) & 0xffffffu) != 0xffffffu)
                    continue;
                ++count;
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
        if (count == 0)
            continue;
        const std::string line = std::to_string(count) + " " + std::to_string(x + left) + " " +
                                 std::to_string(y + top) + " " + std::to_string(right - left + 1) +
                                 " " + std::to_string(bottom - top + 1);
        if (line != last)
            std::printf("%s\n", line.c_str());
        last = line;
    }
    waitpid(child, nullptr, 0);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "screenwatch: no X display with MIT-SHM\n");
        return 69;
    }
    if (argc > 1 && std::strcmp(argv[1], "deal") == 0)
        return Deal(display, argv, argc);
    if (argc > 1 && std::strcmp(argv[1], "settle") == 0)
        return Settle(display, argv, argc);
    if (argc > 1 && std::strcmp(argv[1], "outlines") == 0)
        return Outlines(display, argv, argc);
    std::fprintf(stderr, "usage: screenwatch deal|settle|outlines ...\n");
    return 64;
}
