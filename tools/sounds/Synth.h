#pragma once
// Building blocks of the game's synthesised sounds. Everything is
// deterministic: the same build gives the same bytes.

#include <cstdint>
#include <vector>

namespace Synth {

constexpr double Pi = 3.14159265358979323846;

// A sound being built: floating-point samples, mixed into, then written out.
struct Track {
    int rate;
    std::vector<double> samples;

    Track(int sampleRate, double seconds);
    // Adds a sine partial from time start with the given amplitude, attack
    // and exponential decay (time constant in seconds).
    void AddPartial(double start, double length, double frequency, double amplitude, double attack,
                    double decay);
    // Adds a burst of filtered noise: lowpass/highpass as one-pole corner
    // frequencies, with attack and decay.
    void AddNoise(double start, double length, double amplitude, double lowpass, double highpass,
                  double attack, double decay, std::uint32_t seed);
    // Scales so the loudest sample is peak (0..1) and converts to 16 bits,
    // with a short fade at the end so the sound stops without a click.
    std::vector<std::int16_t> Render(double peak) const;
};

// A small reproducible pseudo-random generator.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double Next(); // -1..1

private:
    std::uint32_t state_;
};

// Frequency of a note given in semitones from A4 (440 Hz).
double Note(int semitonesFromA4);

} // namespace Synth
