// The game's PNG reader: the toolkit reads PNG pictures with it exactly as
// with its own decoder, and reading one no longer loads the system's image
// plugins. Each test runs in a process of its own under CTest; the first one
// must also come first when the binary runs all of them in one process.

#include "platform/PngReader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The image plugins the process has loaded, from its memory map.
QStringList LoadedImagePlugins() {
    QFile maps("/proc/self/maps");
    QStringList plugins;
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no memory map)")};
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/")) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (!plugins.contains(path))
                plugins << path;
        }
    return plugins;
}

// A 7 x 5 picture with an alpha channel and a text chunk, as PNG bytes made
// outside the toolkit: saving a PNG with the toolkit would load its plugins.
const QByteArray
    SamplePng("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00"
              "\x00\x07\x00\x00\x00\x05\x08\x06\x00\x00\x00\x89\x9a\xf6\xd8\x00\x00\x00"
              "\x0c\x74\x45\x58\x74\x54\x69\x74\x6c\x65\x00\x73\x61\x6d\x70\x6c\x65\xf9"
              "\x5c\x55\xa7\x00\x00\x00\x5e\x49\x44\x41\x54\x78\xda\x15\xc9\x31\x01\x80"
              "\x40\x0c\x04\xc1\x53\x42\x1d\x11\x88\x48\x8d\x92\x73\xf0\x0e\x68\x68\xe2"
              "\x80\x06\x07\x34\x71\x80\x08\x44\xc0\xfe\xb4\x23\xa9\xbf\x45\xfd\xae\xea"
              "\x67\x53\xdf\x56\x9f\xbb\xfa\xb8\xd4\x43\x0a\x32\xc8\x20\x83\x0c\x32\xc8"
              "\x98\x99\x64\x92\x49\x26\x99\x64\x92\x39\xd3\xa4\x49\x93\x26\x4d\x9a\xf4"
              "\xcc\x22\x8b\x2c\xb2\xc8\x22\x8b\xac\x1e\x3f\x71\x48\x4d\x40\x52\xee\x51"
              "\xc4\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
              175);

// Its pixels: red 30 x, green 40 y, blue 200, alpha 255 - 20 x.
QRgb SamplePixel(int x, int y) {
    return qRgba(30 * x, 40 * y, 200, 255 - 20 * x);
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What the toolkit's own PNG decoder makes of the file.
QImage CarriedDecoderRead(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

class PngReader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Platform::InstallPngReader();
        path_ = dir_.filePath("sample.png");
        WriteBytes(path_, SamplePng);
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(PngReader, ReadsPicturesAsTheToolkitDoesWithoutLoadingImagePlugins) {
    const QImage expected = CarriedDecoderRead(path_);
    ASSERT_EQ(expected.size(), QSize(7, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(expected.pixel(x, y), SamplePixel(x, y));
    // The ways the game and the style sheets read picture files: by name and
    // through a pixmap.
    const QImage byName(path_);
    EXPECT_EQ(byName, expected);
    EXPECT_EQ(byName.text("Title"), "sample");
    EXPECT_EQ(QPixmap(path_).toImage(), QPixmap::fromImage(expected).toImage());
    QImageReader reader(path_);
    EXPECT_EQ(reader.format(), "png");
    EXPECT_EQ(reader.size(), QSize(7, 5));
    EXPECT_EQ(reader.imageFormat(), expected.format());
    EXPECT_EQ(reader.read(), expected);
    EXPECT_EQ(LoadedImagePlugins().join(", ").toStdString(), "");
    // Data in memory is not a file with a suffix: the toolkit asks every
    // plugin as before, and the picture is still the same.
    EXPECT_EQ(QImage::fromData(SamplePng, "png"), expected);
    EXPECT_EQ(QImage::fromData(SamplePng), expected);
}

TEST_F(PngReader, LeavesWhatIsNoPngToTheOtherReaders) {
    // A BMP picture under a PNG name is still read, by content, as before.
    const QString bmpNamedPng = dir_.filePath("bitmap.png");
    QImage sample(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            sample.setPixel(x, y, SamplePixel(x, y) | 0xff000000u);
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    ASSERT_TRUE(sample.save(&bmp, "bmp"));
    WriteBytes(bmpNamedPng, bmp.data());
    const QImage read(bmpNamedPng);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), sample);
}

TEST_F(PngReader, BrokenPngGivesNoPicture) {
    const QByteArray& whole = SamplePng;
    for (const QByteArray& broken :
         {whole.left(8), whole.left(whole.size() / 2), whole.left(8) + QByteArray(64, '\xff')}) {
        SCOPED_TRACE(broken.size());
        EXPECT_TRUE(QImage::fromData(broken, "png").isNull());
        EXPECT_TRUE(QImage::fromData(broken).isNull());
    }
}

} // namespace
