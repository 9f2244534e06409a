/*
 * Builds short sounds from decaying sine waves and filtered noise bursts. The Add methods mix into
 * one floating-point buffer, so sounds may overlap and exceed full scale while building. Render
 * then scales the whole buffer by its loudest sample and rounds to 16 bits, so amplitudes given
 * earlier count only relative to one another.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Synth {

// A xorshift step never turns a non-zero state into zero, and the constructor replaces seed 0, so
// the sequence cannot stick. States 1 to 4294967295 map to just above -1 up to just below 1.
double Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

Track::Track(int sampleRate, double seconds)
    : rate(sampleRate), samples(static_cast<std::size_t>(std::lround(sampleRate * seconds)), 0.0) {}

namespace {

double Envelope(double t, double attack, double decay) {
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return rise * std::exp(-t / decay);
}

} // namespace

void Track::AddPartial(double start, double length, double frequency, double amplitude,
                       double attack, double decay) {
    // Partials above the Nyquist limit would fold back as noise.
    if (frequency >= rate * 0.47)
        return;
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>(length * rate);
    // The second test cuts a sound off at the end of the track, which never grows.
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // A few milliseconds of release keep a cut note from clicking.
        const double release = std::min(1.0, (length - t) / 0.004);
        samples[first + i] +=
            amplitude * Envelope(t, attack, decay) * release * std::sin(2 * Pi * frequency * t);
    }
}

void Track::AddNoise(double start, double length, double amplitude, double lowpass, double highpass,
                     double attack, double decay, std::uint32_t seed) {
    Noise noise(seed);
    const double lowAlpha = 1.0 - std::exp(-2 * Pi * lowpass / rate);
    const double highAlpha = std::exp(-2 * Pi * highpass / rate);
    double low = 0, high = 0, previousLow = 0;
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>(length * rate);
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The low-pass runs first; the high-pass then passes on changes in its output, hence
        // previousLow.
        low += lowAlpha * (noise.Next() - low);
        high = highAlpha * (high + low - previousLow);
        previousLow = low;
        samples[first + i] += amplitude * Envelope(t, attack, decay) * high;
    }
}

std::vector<std::int16_t> Track::Render(double peak) const {
    // Starting above zero keeps a silent track from dividing by zero.
    double loudest = 1e-9;
    for (const double s : samples)
        loudest = std::max(loudest, std::abs(s));
    const double gain = peak / loudest;
    // A hundredth of a second: at 8000 Hz, 80 samples, the last scaled by 1/80.
    const std::size_t fade = std::min<std::size_t>(samples.size(), rate / 100);
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double v = samples[i] * gain;
        const std::size_t fromEnd = samples.size() - i;
        if (fromEnd < fade)
            v *= static_cast<double>(fromEnd) / fade;
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return out;
}

} // namespace Synth
