// Reading RIFF WAVE sounds: the forms the game plays are accepted, and every
// broken or hostile file is refused with the clear message instead of being
// played as noise.

#include "platform/Exceptions.h"
#include "platform/LittleEndian.h"
#include "platform/WaveSound.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Platform::PutU16;
using Platform::PutU32;

// The helpers nest: Format or Pcm bytes become the body of a Chunk, and chunks joined with +
// become the argument of Riff. The id must have four characters, since exactly four bytes are
// copied. The size field counts the body without its pad byte, so the body "odd" is stored with
// size 3 but takes 12 bytes in all.
QByteArray Chunk(const char* id, const QByteArray& body) {
    QByteArray out(id, 4);
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.append(body);
    if (body.size() % 2)
        out.append('\0');
    return out;
}

// Gives the 16-byte body of a format chunk. The byte rate and the block size are derived from the
// other arguments, so a test that wants them to disagree must patch the result: the byte rate
// starts at offset 8, the block size at offset 12. For 11025 Hz, 2 channels and 8 bits they are
// 22050 and 2.
QByteArray Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                  std::uint16_t bits) {
    QByteArray f;
    PutU16(f, tag);
    PutU16(f, channels);
    PutU32(f, rate);
    PutU32(f, rate * channels * bits / 8);
    PutU16(f, static_cast<std::uint16_t>(channels * bits / 8));
    PutU16(f, bits);
    return f;
}

QByteArray Riff(const QByteArray& chunks) {
    QByteArray out("RIFF");
    // The RIFF size leaves out its own eight-byte header but counts the four bytes of "WAVE",
    // hence the 4.
    PutU32(out, static_cast<std::uint32_t>(chunks.size() + 4));
    out.append("WAVE");
    out.append(chunks);
    return out;
}

QByteArray Pcm(int bytes) {
    QByteArray pcm(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        pcm[i] = static_cast<char>(i * 31);
    return pcm;
}

// FAIL returns from this function only, so a file wrongly accepted does not keep the caller's loop
// from trying the next ones. An exception of another type is not caught here and fails the test.
void ExpectRefused(const QByteArray& bytes) {
    try {
        TWaveData::Parse(bytes, "test.wav");
        FAIL() << "accepted";
    } catch (const EStreamError& e) {
        EXPECT_EQ(std::string(e.what()), "Not a valid wave sound: test.wav");
    }
}

TEST(WaveFileTest, BuiltSoundsReadBackExactly) {
    std::vector<std::int16_t> samples(4080);
    // The values wrap round the whole 16-bit range, so negative samples and both bytes of a sample
    // are exercised.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>((i * 977) % 65536 - 32768);
    const TWaveData wave = TWaveData::Parse(TWaveData::BuildMono16(8000, samples), "x");
    EXPECT_EQ(wave.SampleRate, 8000);
    EXPECT_EQ(wave.Channels, 1);
    EXPECT_EQ(wave.BitsPerSample, 16);
    EXPECT_EQ(wave.FrameCount(), 4080);
    EXPECT_DOUBLE_EQ(wave.Duration(), 0.51);
    ASSERT_EQ(wave.Pcm.size(), 8160);
    // Samples are stored low byte first. samples[1] is 977 - 32768 = -31791, or 0x83d1 in 16 bits,
    // so byte 2 is 0xd1 and byte 3 is 0x83.
    EXPECT_EQ(static_cast<std::uint8_t>(wave.Pcm[2]), samples[1] & 0xff);
    EXPECT_EQ(static_cast<std::uint8_t>(wave.Pcm[3]), (samples[1] >> 8) & 0xff);
}

TEST(WaveFileTest, OtherPlainPcmFormsAreAccepted) {
    QByteArray extensible = Format(0xfffe, 2, 22050, 16);
    PutU16(extensible, 22); // extension size
    PutU16(extensible, 16); // valid bits
    PutU32(extensible, 3);  // channel mask
    PutU16(extensible, 1);  // PCM sub-format
    // The rest of the 16-byte sub-format, whose first two bytes were just written. With the valid
    // bits and the mask this makes the 22 bytes announced as the extension size.
    extensible.append(QByteArray::fromHex("000000001000800000aa00389b71"));
    const struct {
        QByteArray file;
        int rate, channels, bits;
        std::int64_t frames;
    } cases[] = {
        {Riff(Chunk("fmt ", Format(1, 2, 11025, 8)) + Chunk("data", Pcm(400))), 11025, 2, 8, 200},
        // Unknown chunks are skipped, odd ones with their pad byte.
        {Riff(Chunk("LIST", "odd") + Chunk("fmt ", Format(1, 1, 44100, 16)) +
              Chunk("data", Pcm(10))),
         44100, 1, 16, 5},
        {Riff(Chunk("fmt ", extensible) + Chunk("data", Pcm(8))), 22050, 2, 16, 2},
        // Bytes after the end the RIFF header gives are not part of the sound.
        {Riff(Chunk("fmt ", Format(1, 1, 8000, 16)) + Chunk("data", Pcm(4))) + "junk", 8000, 1, 16,
         2},
    };
    for (const auto& c : cases) {
        const TWaveData wave = TWaveData::Parse(c.file, "x");
        EXPECT_EQ(wave.SampleRate, c.rate);
        EXPECT_EQ(wave.Channels, c.channels);
        EXPECT_EQ(wave.BitsPerSample, c.bits);
        EXPECT_EQ(wave.FrameCount(), c.frames);
    }
}

TEST(WaveFileTest, BrokenAndHostileFilesAreRefused) {
    const QByteArray fmt = Chunk("fmt ", Format(1, 1, 8000, 16));
    const QByteArray data = Chunk("data", Pcm(100));
    const QByteArray good = Riff(fmt + data);
    // Most cases below are small changes to this file or its chunks, so it must be accepted first;
    // otherwise their refusal would prove nothing.
    ASSERT_NO_THROW(TWaveData::Parse(good, "x"));

    QByteArray notRiff = good;
    notRiff.replace(0, 4, "RIFX");
    QByteArray notWave = good;
    notWave.replace(8, 4, "AVI ");
    QByteArray riffTooLong = good;
    // Raises the low byte of the RIFF size from 136 to 138, two bytes more than the file holds.
    riffTooLong[4] = static_cast<char>(riffTooLong[4] + 2);
    QByteArray hugeData = Chunk("data", QByteArray());
    // Overwrites the size field of an empty chunk with 0xfffffff0, stored low byte first. Read as
    // a signed 32-bit number it would be -16.
    hugeData.replace(4, 4, QByteArray("\xf0\xff\xff\xff", 4));
    QByteArray wrongBlockAlign = Format(1, 2, 8000, 16);
    // Two channels of 16 bits need 4 bytes a frame. The 100 data bytes divide evenly by 2 and by
    // 4, so only the field itself is at fault.
    wrongBlockAlign[12] = 2;
    QByteArray wrongByteRate = Format(1, 1, 8000, 16);
    // Turns the byte rate from 16000 into 15873 by changing its low byte.
    wrongByteRate[8] = 1;

    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("RIFF"),
        notRiff,
        notWave,
        good.left(good.size() - 10),                                 // data chunk cut short
        riffTooLong,                                                 // the header promises more
        Riff(fmt),                                                   // no samples at all
        Riff(data),                                                  // no format
        Riff(fmt + fmt + data),                                      // two formats
        Riff(fmt + Chunk("data", Pcm(101))),                         // half a frame at the end
        Riff(fmt + hugeData),                                        // an absurd size
        Riff(Chunk("fmt ", Format(1, 1, 8000, 16).left(14)) + data), // format too short
        Riff(Chunk("fmt ", Format(3, 1, 8000, 32)) + data),          // floating point
        Riff(Chunk("fmt ", Format(2, 1, 8000, 4)) + data),           // ADPCM
        Riff(Chunk("fmt ", Format(1, 1, 8000, 24)) + data),          // 24 bits
        Riff(Chunk("fmt ", Format(1, 0, 8000, 16)) + data),          // no channels
        Riff(Chunk("fmt ", Format(1, 6, 8000, 16)) + data),          // six channels
        Riff(Chunk("fmt ", Format(1, 1, 0, 16)) + data),             // no sample rate
        Riff(Chunk("fmt ", Format(1, 1, 4000000, 16)) + data),
        Riff(Chunk("fmt ", wrongBlockAlign) + data),
        Riff(Chunk("fmt ", wrongByteRate) + data),
        Riff(Chunk("fmt ", Format(0xfffe, 1, 8000, 16)) + data), // extensible without extension
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The cases carry no names, so the index is what identifies a failing one.
        SCOPED_TRACE(i);
        ExpectRefused(cases[i]);
    }
}

TEST(WaveFileTest, TheComponentKeepsItsSoundWhenANewOneIsRefused) {
    TLMDWaveComp component;
    component.SetWave(TWaveData::BuildMono16(8000, std::vector<std::int16_t>(800, 100)), "a");
    // The RIFF and WAVE marks are in place, so the refusal has to come from what is wrong around
    // them.
    EXPECT_THROW(component.SetWave("RIFF....WAVEjunk", "b"), EStreamError);
    EXPECT_EQ(component.Wave().FrameCount(), 800);
    // A file that cannot be opened is reported by a different exception than one whose contents
    // are refused.
    EXPECT_THROW(component.LoadFromFile("/nonexistent/sound.wav"), EFOpenError);

    QTemporaryDir dir;
    const QString path = dir.filePath("bad.wav");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF\x10\x00\x00\x00WAVEfmt ");
    // Closing flushes the buffered bytes to disk before the component opens the same path.
    file.close();
    try {
        component.LoadFromFile(path.toStdString());
        FAIL() << "accepted";
    } catch (const EStreamError& e) {
        EXPECT_EQ(std::string(e.what()), "Not a valid wave sound: " + path.toStdString());
    }
    // Still the 800 frames set at the start, after three failed attempts to replace them.
    EXPECT_EQ(component.Wave().FrameCount(), 800);
}

} // namespace
