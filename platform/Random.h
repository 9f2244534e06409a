#pragma once
// The process-wide pseudo-random generator. The game seeds it once at start-up
// from the time of day; tests seed it with a fixed number to get repeatable deals.

#include <cstdint>

namespace Platform {

// Seeds from the milliseconds since midnight.
void Randomize();
// Seeds with a fixed value and starts the sequence over.
void SetRandSeed(std::uint32_t seed);
// The seed the current sequence started from.
std::uint32_t RandSeed();
// How many numbers have been drawn since the last seeding.
std::uint64_t RandDraws();
// A uniform integer in 0 .. range-1, every value equally likely; 0 when range <= 0.
int Random(int range);

} // namespace Platform
