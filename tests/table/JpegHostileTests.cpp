// Broken JPEG files: every one fails with "JPEG error #n" and leaves the
// picture (and the table's background picture) as it was.

#include "tests/table/TableFixture.h"

#include "platform/Exceptions.h"
#include "platform/JpegImage.h"
#include "tests/support/MemoryProbe.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <random>
#include <regex>

namespace {

QByteArray ValidJpeg(bool progressive = false) {
    QImage image(120, 90, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    if (progressive) {
        // Qt writes baseline files; mark the frame progressive so the decoder
        // takes its whole-image path and meets scans it cannot parse.
        const int sof = static_cast<int>(bytes.indexOf("\xff\xc0"));
        if (sof >= 0)
            bytes[sof + 1] = static_cast<char>(0xc2);
    }
    return bytes;
}

// A real JPEG of a small noisy picture; progressive files come in many scans.
QByteArray EncodedJpeg(bool progressive) {
    QImage image(120, 90, QImage::Format_RGB32);
    std::mt19937 random(5);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// Where each scan's header (the SOS marker) starts.
std::vector<qsizetype> ScanStarts(const QByteArray& bytes) {
    std::vector<qsizetype> starts;
    for (qsizetype at = bytes.indexOf("\xff\xda"); at >= 0; at = bytes.indexOf("\xff\xda", at + 2))
        starts.push_back(at);
    return starts;
}

// The file with an end marker put in at offset cut.
QByteArray EndedAt(const QByteArray& bytes, qsizetype cut) {
    return bytes.left(cut) + QByteArray("\xff\xd9", 2);
}

// The frame header's height and width, rewritten.
QByteArray WithDeclaredSize(QByteArray bytes, int width, int height) {
    qsizetype sof = bytes.indexOf("\xff\xc0");
    if (sof < 0)
        sof = bytes.indexOf("\xff\xc2"); // progressive
    EXPECT_GE(sof, 0);
    bytes[sof + 5] = static_cast<char>(height >> 8);
    bytes[sof + 6] = static_cast<char>(height & 0xff);
    bytes[sof + 7] = static_cast<char>(width >> 8);
    bytes[sof + 8] = static_cast<char>(width & 0xff);
    return bytes;
}

void ExpectJpegError(const QByteArray& bytes, int code = -1) {
    TJPEGImage image;
    image.LoadFromData(ValidJpeg());
    const TBitmap before = image.Bitmap();
    try {
        image.LoadFromData(bytes);
        ADD_FAILURE() << "decoded";
    } catch (const EInvalidGraphic& e) {
        EXPECT_TRUE(std::regex_match(e.what(), std::regex("JPEG error #[0-9]+"))) << e.what();
        if (code >= 0) {
            EXPECT_EQ(e.what(), "JPEG error #" + std::to_string(code));
        }
    }
    EXPECT_EQ(image.Bitmap(), before);
}

} // namespace

TEST(JpegHostileTest, ValidFileDecodesInBothModes) {
    for (TJPEGPerformance mode : {jpBestQuality, jpBestSpeed}) {
        TJPEGImage image;
        image.SetPerformance(mode);
        image.LoadFromData(ValidJpeg());
        EXPECT_EQ(image.Width(), 120);
        EXPECT_EQ(image.Height(), 90);
    }
}

TEST(JpegHostileTest, TruncatedFilesFail) {
    const QByteArray valid = ValidJpeg();
    for (double part : {0.9, 0.5, 0.2}) {
        SCOPED_TRACE(part);
        ExpectJpegError(valid.left(static_cast<qsizetype>(valid.size() * part)),
                        part > 0.3 ? TJPEGImage::TruncatedFileCode() : -1);
    }
    ExpectJpegError(valid.left(2)); // the start marker alone
    ExpectJpegError(QByteArray());
}

TEST(JpegHostileTest, GarbageFails) {
    std::mt19937 random(11);
    for (int n = 0; n < 8; ++n) {
        QByteArray bytes(64 + n * 300, '\0');
        for (auto& b : bytes)
            b = static_cast<char>(random());
        if (n % 2)
            bytes.replace(0, 2, "\xff\xd8"); // starts like a JPEG
        ExpectJpegError(bytes);
    }
}

TEST(JpegHostileTest, HugeOrEmptyDeclaredSizesFailBeforeDecoding) {
    const QByteArray valid = ValidJpeg();
    for (auto [w, h] : {std::pair{65535, 65535}, {8193, 10}, {10, 8193}, {0, 90}, {120, 0}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        ExpectJpegError(WithDeclaredSize(valid, w, h));
    }
}

TEST(JpegHostileTest, DataEndingBeforeTheLastScanFails) {
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const QByteArray file = EncodedJpeg(progressive);
        const std::vector<qsizetype> scans = ScanStarts(file);
        ASSERT_EQ(scans.size() > 1, progressive);
        TJPEGImage whole;
        whole.LoadFromData(file);
        ASSERT_EQ(whole.Width(), 120);
        const int eof = TJPEGImage::TruncatedFileCode();
        // An end marker right after the first scan's header, and in the middle of its data.
        ExpectJpegError(EndedAt(file, scans[0] + 14), eof);
        ExpectJpegError(EndedAt(file, (scans[0] + (scans.size() > 1 ? scans[1] : file.size())) / 2),
                        eof);
        // Whole scans, but not all of them: the picture is not complete.
        for (std::size_t k = 1; k < scans.size(); ++k) {
            SCOPED_TRACE(k);
            ExpectJpegError(EndedAt(file, scans[k]), eof);
        }
    }
}

TEST(JpegHostileTest, TinyFilesDeclaringHugePicturesCostLittle) {
    // About 150 bytes that end after the header, declaring the largest size a
    // JPEG can have, a size just past the limits, and one inside them.
    for (bool progressive : {false, true}) {
        const QByteArray file = EncodedJpeg(progressive);
        const QByteArray header = EndedAt(file, ScanStarts(file)[0] + 14);
        for (auto [w, h] : {std::pair{16384, 16384}, {8193, 8192}, {8192, 1024}}) {
            SCOPED_TRACE(testing::Message()
                         << (progressive ? "progressive " : "baseline ") << w << " x " << h);
            const QByteArray bytes = WithDeclaredSize(header, w, h);
            const std::int64_t cost =
                TestSupport::PeakMemoryGrowth([&] { ExpectJpegError(bytes); });
            if (cost < 0)
                GTEST_SKIP() << "the kernel does not let the peak memory be reset";
            // Only a progressive picture inside the limits gets its coefficient
            // buffer (2 bytes a pixel and component) before its scans are read.
            EXPECT_LT(cost,
                      progressive && w <= 8192 ? 64 * TestSupport::MiB : 8 * TestSupport::MiB);
        }
    }
}

TEST(JpegHostileTest, CorruptedDataEitherDecodesOrFailsCleanly) {
    const QByteArray valid = ValidJpeg();
    for (bool progressive : {false, true}) {
        const QByteArray source = progressive ? ValidJpeg(true) : valid;
        std::mt19937 random(3);
        for (int n = 0; n < 40; ++n) {
            QByteArray bytes = source;
            for (int flips = 0; flips < 1 + n % 5; ++flips)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            for (TJPEGPerformance mode : {jpBestQuality, jpBestSpeed}) {
                TJPEGImage image;
                image.SetPerformance(mode);
                try {
                    image.LoadFromData(bytes);
                    EXPECT_FALSE(image.Empty());
                    EXPECT_GT(image.Width(), 0);
                } catch (const EInvalidGraphic& e) {
                    EXPECT_EQ(std::string(e.what()).rfind("JPEG error #", 0), 0u) << e.what();
                }
            }
        }
    }
}

TEST_F(TableTest, BrokenJpegBackgroundKeepsThePictureName) {
    QTemporaryDir dir;
    const std::string good = dir.path().toStdString() + "/good.jpg";
    const std::string bad = dir.path().toStdString() + "/bad.jpg";
    TestSupport::WriteFile(good, ValidJpeg().toStdString());
    TestSupport::WriteFile(bad, ValidJpeg().left(500).toStdString());
    table_->SetBackgroundPicture(good);
    EXPECT_THROW(table_->SetBackgroundPicture(bad), EInvalidGraphic);
    EXPECT_EQ(table_->BackgroundPicture(), good);
    EXPECT_EQ(Px(0, 0), BackgroundPixel);
    EXPECT_EQ(table_->JpegImage().Width(), 120); // the decoded picture is kept
    EXPECT_NO_THROW(table_->RefreshBackground());
}
