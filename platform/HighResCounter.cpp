/*
 * Turns monotonic clock readings into ticks that match a constant rate.
 */
#include "platform/HighResCounter.h"

#include <ctime>

namespace Platform {
namespace {

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

std::int64_t HighResFrequency() {
    return HighResCounterFrequency;
}

std::int64_t HighResCounter() {
    // Integer division drops the remainder: 1,250 ns gives 12 ticks.
    return MonotonicNanoseconds() / 100;
}

} // namespace Platform
