#include "platform/Random.h"

#include <QTime>

namespace Platform {
namespace {
std::uint32_t seed = 0;
}

void Randomize() {
    SetRandSeed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

void SetRandSeed(std::uint32_t value) {
    seed = value;
}

std::uint32_t RandSeed() {
    return seed;
}

int Random(int range) {
    if (range <= 0)
        return 0;
    // Linear congruential step; the high 32 bits of seed * range give a value
    // below range without the bias of a plain modulo.
    seed = seed * 134775813u + 1u;
    return static_cast<int>(
        (static_cast<std::uint64_t>(seed) * static_cast<std::uint64_t>(range)) >> 32);
}

} // namespace Platform
