#pragma once
// The two clocks the window animations are timed with: a high-resolution
// counter (the monotonic clock, counted in 100-nanosecond ticks, so 10 MHz) and
// the processor's cycle counter.

#include <cstdint>

namespace Platform {

// Ticks per second of HighResCounter().
constexpr std::int64_t HighResCounterFrequency = 10'000'000;

std::int64_t HighResFrequency();
// The monotonic clock in 100-nanosecond ticks.
std::int64_t HighResCounter();

// The processor's cycle counter: the time-stamp counter on x86-64; on other
// processors the monotonic clock in nanoseconds stands in for it, so the
// measured "clock" there is 1000 MHz.
std::uint64_t CycleCounter();
// What CycleCounter() reads, for messages and measurements.
const char* CycleCounterSource();

} // namespace Platform
