/*
 * Reads and writes RIFF WAVE bytes. Parse walks the chunks once, checks the format chunk, notes
 * where the samples lie and copies them out at the end; BuildMono16 writes the plain 44-byte
 * header and the samples after it. Numbers are put together byte by byte, so the host's byte order
 * does not matter.
 */
#include "platform/WaveFile.h"
#include "platform/LittleEndian.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cstring>

namespace {

[[noreturn]] void NotAWave(const std::string& name) {
    throw EStreamError("Not a valid wave sound: " + name);
}

std::uint32_t U32(const unsigned char* p) {
    // The top byte is widened to unsigned first; shifted as an int, a value of 128 or more would
    // run into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

using Platform::PutU16;
using Platform::PutU32;

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatExtensible = 0xfffe;
// The tail of the PCM sub-format GUID of WAVE_FORMAT_EXTENSIBLE, after its
// leading 16-bit format code.
constexpr unsigned char PcmGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};

} // namespace

TWaveData TWaveData::Parse(const QByteArray& bytes, const std::string& name) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::uint64_t size = static_cast<std::uint64_t>(bytes.size());
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        NotAWave(name);
    // The chunks end where the RIFF header says; a file shorter than that is
    // truncated. Bytes after it are ignored.
    const std::uint64_t end = static_cast<std::uint64_t>(U32(p + 4)) + 8;
    // The size field counts what follows its own 8 bytes, so it must be at least 4 to cover
    // "WAVE". The sum is 64-bit and cannot wrap.
    if (end > size || end < 12)
        NotAWave(name);

    bool haveFormat = false, haveData = false;
    TWaveData wave;
    std::uint64_t dataOffset = 0, dataSize = 0;
    std::uint64_t pos = 12;
    // A tail of fewer than 8 bytes cannot hold a chunk header and is ignored. The condition also
    // keeps body at or below end, so the subtraction below cannot wrap.
    while (pos + 8 <= end) {
        const unsigned char* chunk = p + pos;
        const std::uint64_t chunkSize = U32(chunk + 4);
        const std::uint64_t body = pos + 8;
        if (chunkSize > end - body)
            NotAWave(name);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (haveFormat || chunkSize < 16)
                NotAWave(name);
            const unsigned char* f = p + body;
            std::uint16_t tag = U16(f);
            if (tag == FormatExtensible) {
                // The extensible form holds its real format code in the first two bytes of the
                // GUID at offset 24; the 14 bytes after them must match for that code to count.
                if (chunkSize < 40 || std::memcmp(f + 26, PcmGuidTail, 14) != 0)
                    NotAWave(name);
                tag = U16(f + 24);
            }
            wave.Channels = U16(f + 2);
            // Capped so that the value stays positive as an int; a capped rate is still far above
            // MaxSampleRate and is refused below.
            wave.SampleRate = static_cast<int>(std::min<std::uint32_t>(U32(f + 4), 1u << 30));
            const std::uint32_t byteRate = U32(f + 8);
            const std::uint16_t blockAlign = U16(f + 12);
            wave.BitsPerSample = U16(f + 14);
            // The derived fields must agree with the basic ones: 16-bit stereo at 44100 needs a
            // block of 4 bytes and a byte rate of 176400. The rate's range is tested before the
            // multiplication, which keeps the product within 32 bits.
            if (tag != FormatPcm || wave.Channels < 1 || wave.Channels > 2 ||
                (wave.BitsPerSample != 8 && wave.BitsPerSample != 16) ||
                wave.SampleRate < MinSampleRate || wave.SampleRate > MaxSampleRate ||
                blockAlign != wave.BytesPerFrame() ||
                byteRate != static_cast<std::uint32_t>(wave.SampleRate) * blockAlign)
                NotAWave(name);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (haveData || chunkSize > MaxPcmSize)
                NotAWave(name);
            // Only the place is noted, because the format chunk may come after the data.
            dataOffset = body;
            dataSize = chunkSize;
            haveData = true;
        }
        // Chunks are padded to an even length; the pad of the last may be missing.
        pos = body + chunkSize + (chunkSize & 1);
    }
    // The order matters: haveFormat guarantees a frame size of at least 1, so the remainder never
    // divides by zero. A sound that ends inside a frame is refused.
    if (!haveFormat || !haveData || dataSize % wave.BytesPerFrame() != 0)
        NotAWave(name);
    wave.Pcm = QByteArray(bytes.constData() + dataOffset, static_cast<qsizetype>(dataSize));
    return wave;
}

QByteArray TWaveData::BuildMono16(int sampleRate, const std::vector<std::int16_t>& samples) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray out("RIFF");
    // The 36 is "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8). For 100
    // samples the data is 200 bytes, this field 236 and the whole file 244.
    PutU32(out, 36 + dataSize);
    out.append("WAVEfmt ");
    PutU32(out, 16);
    PutU16(out, FormatPcm);
    PutU16(out, 1);
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: one channel of two bytes per sample, as the block size and bit depth below
    // also say.
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.append("data");
    PutU32(out, dataSize);
    for (const std::int16_t s : samples)
        PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}
