#pragma once
// The process-wide pseudo-random generator. The game seeds it once at start-up
// from the time of day; tests seed it with a fixed number to get repeatable deals.

#include <cstdint>

namespace Platform {

// Seeds from the milliseconds since midnight.
void Randomize();
// Seeds with a fixed value.
void SetRandSeed(std::uint32_t seed);
std::uint32_t RandSeed();
// A uniform integer in 0 .. range-1; 0 when range <= 0.
int Random(int range);

} // namespace Platform
