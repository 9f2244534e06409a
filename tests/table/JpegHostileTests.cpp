// Broken JPEG files: every one fails with "JPEG error #n" and leaves the
// picture (and the table's background picture) as it was.

#include "tests/table/TableFixture.h"

#include "platform/Exceptions.h"
#include "platform/JpegImage.h"

#include <QBuffer>
#include <QImage>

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

// The frame header's height and width, rewritten.
QByteArray WithDeclaredSize(QByteArray bytes, int width, int height) {
    const int sof = static_cast<int>(bytes.indexOf("\xff\xc0"));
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
    for (auto [w, h] : {std::pair{65535, 65535}, {16385, 10}, {10, 16385}, {0, 90}, {120, 0}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        ExpectJpegError(WithDeclaredSize(valid, w, h));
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
