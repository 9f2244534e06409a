// The WAVE reader: anything it takes is PCM in one of its forms, within its
// rates and sizes, with whole frames of samples that really are in the file;
// mono 16-bit sounds build and parse back to the same samples.

#include "fuzz/FuzzSupport.h"

#include "platform/Exceptions.h"
#include "platform/WaveFile.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = Fuzz::Bytes(data, size);
    TWaveData wave;
    try {
        wave = TWaveData::Parse(bytes, "fuzz.wav");
    } catch (const EStreamError& e) {
        FUZZ_CHECK(std::strcmp(e.what(), "Not a valid wave sound: fuzz.wav") == 0, e.what());
        return 0;
    }
    FUZZ_CHECK(wave.Channels == 1 || wave.Channels == 2, std::to_string(wave.Channels));
    FUZZ_CHECK(wave.BitsPerSample == 8 || wave.BitsPerSample == 16,
               std::to_string(wave.BitsPerSample));
    FUZZ_CHECK(wave.SampleRate >= TWaveData::MinSampleRate &&
                   wave.SampleRate <= TWaveData::MaxSampleRate,
               std::to_string(wave.SampleRate));
    FUZZ_CHECK(static_cast<std::uint64_t>(wave.Pcm.size()) <= TWaveData::MaxPcmSize, "pcm size");
    FUZZ_CHECK(wave.Pcm.size() + 44 <= bytes.size(), "more samples than the file holds");
    FUZZ_CHECK(wave.Pcm.size() % wave.BytesPerFrame() == 0, "a partial frame");
    FUZZ_CHECK(bytes.contains(wave.Pcm), "samples that are not in the file");

    if (wave.Channels == 1 && wave.BitsPerSample == 16) {
        std::vector<std::int16_t> samples(static_cast<size_t>(wave.Pcm.size() / 2));
        if (!samples.empty())
            std::memcpy(samples.data(), wave.Pcm.constData(), samples.size() * 2);
        const TWaveData again =
            TWaveData::Parse(TWaveData::BuildMono16(wave.SampleRate, samples), "again.wav");
        FUZZ_CHECK(again.Pcm == wave.Pcm && again.SampleRate == wave.SampleRate &&
                       again.Channels == 1 && again.BitsPerSample == 16,
                   "a built sound parses back otherwise");
    }
    return 0;
}
