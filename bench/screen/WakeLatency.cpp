// How late a sleeping thread wakes on this machine: sleeps 1 ms again and
// again for a number of seconds and reports the worst delay past the 1 ms.
// Run beside the deal measurement under load, it tells whether a frame gap
// came from the game or from the machine: with "fifo" the thread runs in the
// real-time class, above every ordinary process, so a long delay then is time
// the processor itself was not running (on a virtual machine, time the host
// took away), which no program can avoid.
//
//   vq_wakelatency [seconds] [fifo]
// Prints "worst_ms N over_20ms N over_40ms N".

#include <sched.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5;
    if (argc > 2 && std::strcmp(argv[2], "fifo") == 0) {
        sched_param param{};
        param.sched_priority = 50;
        if (sched_setscheduler(0, SCHED_FIFO, &param) != 0)
            std::perror("vq_wakelatency: real-time class");
    }
    double worst = 0;
    int over20 = 0, over40 = 0;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(seconds > 0 ? seconds : 5));
    while (Clock::now() < end) {
        const Clock::time_point before = Clock::now();
        const timespec pause{0, 1000000};
        nanosleep(&pause, nullptr);
        const double late =
            std::chrono::duration<double, std::milli>(Clock::now() - before).count() - 1;
        worst = late > worst ? late : worst;
        over20 += late > 20;
        over40 += late > 40;
    }
    std::printf("worst_ms %.1f over_20ms %d over_40ms %d\n", worst, over20, over40);
    return 0;
}
