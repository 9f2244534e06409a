#include "platform/Random.h"

#include <QTime>

#include <random>

namespace Platform {
namespace {
// The Mersenne Twister: its output sequence is fixed by the C++ standard, so a
// seed gives the same deals with every compiler and library.
struct TGenerator {
    std::uint32_t seed = 0;
    std::uint64_t draws = 0;
    std::mt19937 engine{0};
};

TGenerator& Generator() {
    static TGenerator generator;
    return generator;
}
} // namespace

void Randomize() {
    SetRandSeed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

void SetRandSeed(std::uint32_t value) {
    TGenerator& g = Generator();
    g.seed = value;
    g.draws = 0;
    g.engine.seed(value);
}

std::uint32_t RandSeed() {
    return Generator().seed;
}

std::uint64_t RandDraws() {
    return Generator().draws;
}

int Random(int range) {
    if (range <= 0)
        return 0;
    TGenerator& g = Generator();
    ++g.draws;
    // Rejection keeps every value equally likely: numbers at or above the
    // largest multiple of range below 2^32 would favour the low values.
    const std::uint64_t span = std::uint64_t{1} << 32;
    const std::uint64_t limit = span - span % static_cast<std::uint64_t>(range);
    std::uint64_t x;
    do
        x = g.engine();
    while (x >= limit);
    return static_cast<int>(x % static_cast<std::uint64_t>(range));
}

} // namespace Platform
