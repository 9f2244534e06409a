/*
 * Reads the monotonic clock for both counters, except that x86 builds take cycles from the
 * processor.
 */
#include "platform/HighResCounter.h"

#include <ctime>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define VQ_HAVE_RDTSC 1
#endif

namespace Platform {
namespace {

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before multiplying, so a 32-bit time_t cannot overflow.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

std::int64_t HighResFrequency() {
    return HighResCounterFrequency;
}

std::int64_t HighResCounter() {
    // Division drops the remainder: 1234 nanoseconds give 12 ticks.
    return MonotonicNanoseconds() / 100;
}

std::uint64_t CycleCounter() {
#ifdef VQ_HAVE_RDTSC
    return __rdtsc();
#else
    return static_cast<std::uint64_t>(MonotonicNanoseconds());
#endif
}

// Chosen by the same macro as CycleCounter, so the two agree.
const char* CycleCounterSource() {
#ifdef VQ_HAVE_RDTSC
    return "time-stamp counter (rdtsc)";
#else
    return "monotonic clock in nanoseconds (no cycle counter on this processor)";
#endif
}

} // namespace Platform
