// Writes the five sounds of the main window into the folder named on the
// command line: card.wav, bet.wav, shuffle.wav, dealerwins.wav, playerwins.wav.

#include "Synth.h"

#include "platform/FileSystem.h"
#include "platform/WaveFile.h"

#include <QDir>

#include <cstdio>
#include <functional>
#include <string>

using Synth::Note;
using Synth::Track;

namespace {

// A card flicked off the deck: a crisp, bright snap and the softer slap of it
// landing on the cloth.
Track Card() {
    Track t(8000, 0.51);
    t.AddNoise(0.000, 0.05, 1.0, 3600, 900, 0.0005, 0.006, 11);
    t.AddNoise(0.004, 0.08, 0.45, 2200, 300, 0.002, 0.018, 12);
    t.AddNoise(0.060, 0.12, 0.35, 1400, 150, 0.002, 0.025, 13);
    t.AddPartial(0.060, 0.10, 180, 0.15, 0.002, 0.02);
    return t;
}

// A chip dropped on the bet: a metallic click with a second, smaller bounce.
Track Bet() {
    Track t(44100, 0.35);
    const double partials[][2] = {{2380, 1.0}, {4120, 0.7}, {5930, 0.45}, {8210, 0.3}};
    for (const double start : {0.0, 0.075}) {
        const double level = start == 0.0 ? 1.0 : 0.45;
        for (const auto& p : partials)
            t.AddPartial(start, 0.30 - start, p[0], 0.25 * p[1] * level, 0.0005,
                         0.06 / (1 + p[0] / 8000));
        t.AddNoise(start, 0.01, 0.5 * level, 12000, 3000, 0.0002, 0.002, 21 + int(start * 100));
    }
    return t;
}

// The riffle of a shuffle: a run of little card clicks, quick in the middle,
// swelling and fading.
Track Shuffle() {
    Track t(8000, 0.51);
    double at = 0.01;
    std::uint32_t seed = 31;
    Synth::Noise jitter(7);
    while (at < 0.44) {
        const double phase = at / 0.44;
        const double level = std::sin(Synth::Pi * phase) * 0.8 + 0.2;
        t.AddNoise(at, 0.02, level, 3200, 700, 0.0005, 0.003, seed++);
        at += 0.012 + 0.006 * std::abs(phase - 0.5) * 2 + 0.002 * jitter.Next();
    }
    t.AddNoise(0.44, 0.06, 0.6, 1500, 150, 0.002, 0.015, 99);
    return t;
}

void AddTone(Track& t, double start, double length, double frequency, double level) {
    const double harmonics[] = {1.0, 0.5, 0.28, 0.16, 0.08};
    for (int h = 0; h < 5; ++h)
        t.AddPartial(start, length, frequency * (h + 1), level * harmonics[h], 0.006,
                     0.22 / (1 + h * 0.5));
}

// The dealer takes the hand: three notes falling to a minor close.
Track DealerWins() {
    Track t(44100, 0.50);
    AddTone(t, 0.00, 0.16, Note(-2), 0.8); // G4
    AddTone(t, 0.15, 0.16, Note(-6), 0.8); // D#4
    AddTone(t, 0.30, 0.20, Note(-9), 1.0); // C4
    return t;
}

void AddBell(Track& t, double start, double length, double frequency, double level) {
    const double partials[][2] = {{1.0, 1.0}, {2.0, 0.45}, {3.0, 0.2}, {4.2, 0.1}};
    for (const auto& p : partials)
        t.AddPartial(start, length, frequency * p[0], level * p[1], 0.003, 0.35 / p[0]);
}

// The player wins: a bright, cheerful jingle rising to a ringing chord.
Track PlayerWins() {
    Track t(8000, 4.88);
    // (start in beats, length in beats, semitones from A4)
    const double beat = 0.18;
    const struct {
        double start, length;
        int note;
    } melody[] = {
        {0, 1, 3},  {1, 1, 7},   {2, 1, 10},  {3, 2, 15},  {5, 1, 10},  {6, 3, 15},
        {9, 1, 5},  {10, 1, 8},  {11, 1, 12}, {12, 2, 17}, {14, 1, 12}, {15, 3, 17},
        {18, 1, 7}, {19, 1, 10}, {20, 1, 14}, {21, 1, 19}, {22, 4, 22},
    };
    for (const auto& m : melody)
        AddBell(t, m.start * beat, m.length * beat + 0.25, Note(m.note), 0.6);
    // The closing chord rings out to the end.
    for (const int n : {3, 7, 10, 15})
        AddBell(t, 22 * beat, 4.88 - 22 * beat, Note(n), 0.35);
    return t;
}

bool Write(const QString& path, const Track& track) {
    const QByteArray bytes = TWaveData::BuildMono16(track.rate, track.Render(0.85));
    return Platform::WriteFileAtomically(path.toLocal8Bit().toStdString(), bytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    const struct {
        const char* name;
        std::function<Track()> make;
    } sounds[] = {{"card.wav", Card},
                  {"bet.wav", Bet},
                  {"shuffle.wav", Shuffle},
                  {"dealerwins.wav", DealerWins},
                  {"playerwins.wav", PlayerWins}};
    for (const auto& sound : sounds) {
        if (!Write(dir + "/" + sound.name, sound.make())) {
            std::fprintf(stderr, "cannot write %s\n", sound.name);
            return 1;
        }
    }
    return 0;
}
