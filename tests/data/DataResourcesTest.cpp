// The data compiled into the program: every sound and picture is there, in
// the format, size, rate and length its window relies on.

#include "data/DataResources.h"
#include "platform/SkinFile.h"
#include "platform/WaveFile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Reads the sounds, pictures and skin through Qt's resource paths and checks what the program's
// own decoders and Qt's image classes make of them. The sound and picture tests walk a table of
// expected values, tracing the path so that a failure names its resource. The resources are set up
// before each access, so no test depends on another having run first. A path that cannot be opened
// yields an empty array here, which the size checks on the sounds and the ace turn into a failure
// before any byte is looked at.
QByteArray Resource(const QString& path) {
    InitDataResources();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DataResourcesTest, SoundsHaveTheirRatesAndLengths) {
    const struct {
        const char* path;
        int rate;
        double seconds;
    } sounds[] = {{":/sounds/card.wav", 8000, 0.51},
                  {":/sounds/bet.wav", 44100, 0.35},
                  {":/sounds/shuffle.wav", 8000, 0.51},
                  {":/sounds/dealerwins.wav", 44100, 0.50},
                  {":/sounds/playerwins.wav", 8000, 4.88}};
    for (const auto& s : sounds) {
        SCOPED_TRACE(s.path);
        const QByteArray bytes = Resource(s.path);
        ASSERT_FALSE(bytes.isEmpty());
        const TWaveData wave = TWaveData::Parse(bytes, s.path);
        EXPECT_EQ(wave.SampleRate, s.rate);
        EXPECT_EQ(wave.Channels, 1);
        EXPECT_EQ(wave.BitsPerSample, 16);
        // The tolerance is in seconds: 0.51 accepts about 0.49 to 0.53, or 160 frames either way
        // at 8000 Hz.
        EXPECT_NEAR(wave.Duration(), s.seconds, 0.02);
        // Audible, not clipped, and ending in silence rather than a click.
        const auto* pcm = reinterpret_cast<const std::int16_t*>(wave.Pcm.constData());
        int peak = 0;
        // One frame is one 16-bit sample only because the sounds are mono; with two channels this
        // index would stop halfway through the data.
        for (std::int64_t i = 0; i < wave.FrameCount(); ++i)
            peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
        EXPECT_GT(peak, 8000);
        // Samples are widened to int first, so -32768 gives 32768 and fails here just as 32767
        // does.
        EXPECT_LT(peak, 32767);
        EXPECT_LT(std::abs(static_cast<int>(pcm[wave.FrameCount() - 1])), 200);
    }
}

TEST(DataResourcesTest, PicturesHaveTheirFormatsAndSizes) {
    const struct {
        const char* path;
        const char* format;
        int width, height;
        bool transparent;
    } pictures[] = {{":/pictures/cash.png", "png", 48, 48, true},
                    {":/pictures/player.png", "png", 48, 48, true},
                    {":/pictures/dealer.png", "png", 48, 48, true},
                    {":/pictures/hiscores.png", "png", 16, 16, true},
                    {":/pictures/banner.jpg", "jpeg", 380, 161, false},
                    {":/pictures/aceofdiamonds.bmp", "bmp", 79, 123, false}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.path);
        InitDataResources();
        QImageReader reader(p.path);
        EXPECT_EQ(reader.format(), QByteArray(p.format));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(p.width, p.height));
        EXPECT_EQ(image.hasAlphaChannel(), p.transparent);
        if (p.transparent) {
            // See-through around the figure, solid in its middle.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            // Three quarters of the way down: (24, 36) in a 48 x 48 picture, (8, 12) in the 16 x
            // 16 one.
            EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() * 3 / 4)), 255);
        }
    }
}

TEST(DataResourcesTest, TheAceIsA256ColourBitmapWithATransparentCornerColour) {
    const QByteArray bmp = Resource(":/pictures/aceofdiamonds.bmp");
    // A BMP's 14-byte file header and 40-byte info header make 54 bytes, so offset 28, the low
    // byte of the bit count, can be read.
    ASSERT_GE(bmp.size(), 54);
    EXPECT_EQ(bmp[28], 8) << "bits per pixel";
    const QImage ace = QImage::fromData(bmp, "BMP");
    EXPECT_EQ(ace.format(), QImage::Format_Indexed8);
    EXPECT_LE(ace.colorCount(), 256);
    // The four corner pixels carry the colour that is drawn transparent; the
    // card itself never uses it.
    const QRgb key = ace.pixel(0, ace.height() - 1);
    EXPECT_EQ(ace.pixel(0, 0), key);
    EXPECT_EQ(ace.pixel(ace.width() - 1, 0), key);
    EXPECT_EQ(ace.pixel(ace.width() - 1, ace.height() - 1), key);
    // The margin of 8 leaves out the corners; in a 79 x 123 picture x runs from 8 to 70 and y from
    // 8 to 114. The first match ends the test instead of reporting thousands of pixels.
    for (int y = 8; y < ace.height() - 8; ++y)
        for (int x = 8; x < ace.width() - 8; ++x)
            ASSERT_NE(ace.pixel(x, y), key) << x << "," << y;
    // A red diamond in the middle of a light card.
    const QColor middle = ace.pixelColor(ace.width() / 2, ace.height() / 2);
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 80);
    EXPECT_GT(ace.pixelColor(ace.width() / 2, 12).lightness(), 200);
}

TEST(DataResourcesTest, TheBuiltInSkinIsAValidSkin) {
    const QByteArray bytes = Resource(":/skins/MetalGreen.skn");
    const TSkinFile skin = TSkinFile::Decode(bytes, "MetalGreen.skn");
    ASSERT_NE(skin.Find(TSkinFile::StyleSheetName), nullptr);
    // The style sheet accounts for one entry, so at least one more must come with it.
    EXPECT_GT(skin.Entries.size(), 1u);
}

} // namespace
