#pragma once
// A RIFF WAVE sound held in memory: uncompressed PCM, mono or stereo, 8 or 16
// bits per sample. Reading checks every chunk against the bytes really there,
// so a broken file is refused instead of being played as noise.

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

struct TWaveData {
    static constexpr int MinSampleRate = 1000;
    static constexpr int MaxSampleRate = 192000;
    static constexpr std::uint32_t MaxPcmSize = 64u * 1024 * 1024;

    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;
    QByteArray Pcm; // the samples as stored in the file's data chunk

    bool Empty() const { return Pcm.isEmpty(); }
    int BytesPerFrame() const { return Channels * BitsPerSample / 8; }
    std::int64_t FrameCount() const {
        return BytesPerFrame() > 0 ? Pcm.size() / BytesPerFrame() : 0;
    }
    double Duration() const {
        return SampleRate > 0 ? static_cast<double>(FrameCount()) / SampleRate : 0.0;
    }

    // Raises EStreamError "Not a valid wave sound: <name>" unless bytes are a
    // complete RIFF WAVE of PCM samples in one of the forms above.
    static TWaveData Parse(const QByteArray& bytes, const std::string& name);
    // A mono 16-bit PCM RIFF WAVE file of the samples.
    static QByteArray BuildMono16(int sampleRate, const std::vector<std::int16_t>& samples);
};
