/*
 * Lowers the nice value on construction as far as the resource limit allows, and puts the old
 * value back on destruction if the lowering succeeded.
 */
#include "platform/ProcessPriority.h"

#include <algorithm>
#include <cerrno>

#include <sys/resource.h>

namespace Platform {

TPriorityBoost::TPriorityBoost() {
    // -1 is also a valid nice value, so errno, cleared first, tells a failure.
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, 0);
    if (current == -1 && errno != 0)
        return;
    previous_ = current;
    // RLIMIT_NICE r lets an unprivileged thread go down to nice 20 - r.
    rlimit limit{};
    if (getrlimit(RLIMIT_NICE, &limit) != 0)
        return;
    const rlim_t allowance =
        limit.rlim_cur == RLIM_INFINITY ? 40 : std::min<rlim_t>(limit.rlim_cur, 40);
    // A limit of 30 gives a floor of -10.
    const int floor = 20 - static_cast<int>(allowance);
    const int target = std::max(floor, -20);
    if (target >= current)
        return;
    raised_ = setpriority(PRIO_PROCESS, 0, target) == 0;
}

TPriorityBoost::~TPriorityBoost() {
    if (raised_)
        setpriority(PRIO_PROCESS, 0, previous_);
}

} // namespace Platform
