#pragma once
// The clock the window animations are timed with: a high-resolution counter
// (the monotonic clock, counted in 100-nanosecond ticks, so 10 MHz).

#include <cstdint>

namespace Platform {

// Ticks per second of HighResCounter().
constexpr std::int64_t HighResCounterFrequency = 10'000'000;

std::int64_t HighResFrequency();
// The monotonic clock in 100-nanosecond ticks.
std::int64_t HighResCounter();

} // namespace Platform
