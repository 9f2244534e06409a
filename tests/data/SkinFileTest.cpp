// The skin file format and what a skin may contain: a round trip, then every
// way a file can be broken or hostile, each refused with the clear message
// while the skin in use stays as it was.

#include "tests/data/SkinTestHelpers.h"

#include "platform/Exceptions.h"
#include "platform/SkinData.h"
#include "platform/SkinFile.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace SkinTest;

namespace {

const std::string Name = "test.skn";
const QByteArray Sheet = "QPushButton { color: red; }";

void ExpectNotASkin(const QByteArray& bytes) {
    try {
        TSkinFile::Decode(bytes, Name);
        FAIL() << "accepted";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(std::string(e.what()), "Not a valid skin file: test.skn");
    }
}

TEST(SkinFileTest, RoundTripKeepsEveryEntryByteForByte) {
    TSkinFile skin;
    skin.Add("skin.qss", Sheet);
    skin.Add("arrow-down.png", Png(9, 9, Qt::green));
    QByteArray binary(70000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>(i * 7919 % 256);
    skin.Add("noise.png", binary);

    QTemporaryDir dir;
    const std::string path = dir.filePath("round.skn").toStdString();
    skin.SaveToFile(path);
    const TSkinFile back = TSkinFile::LoadFromFile(path);
    ASSERT_EQ(back.Entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.Entries[i].Name, skin.Entries[i].Name);
        EXPECT_EQ(back.Entries[i].Data, skin.Entries[i].Data);
    }
}

TEST(SkinFileTest, EntryNamesArePlainFileNames) {
    const struct {
        std::string name;
        bool valid;
    } cases[] = {
        {"skin.qss", true},
        {"arrow-up.png", true},
        {"Panel_2.png", true},
        {"../evil.png", false},
        {"/etc/evil.png", false},
        {"sub/dir.png", false},
        {"a\\b.png", false},
        {".hidden.png", false},
        {"..png", false},
        {"", false},
        {".png", false},
        {"evil.exe", false},
        {"other.qss", false},
        {std::string("nul\0x.png", 9), false},
        {std::string(61, 'a') + ".png", false},
        {std::string(60, 'a') + ".png", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSkinFile::IsValidEntryName(c.name), c.valid) << c.name;
}

TEST(SkinFileTest, BrokenFilesAreRefusedWithTheirName) {
    const QByteArray bundle = Bundle({{"skin.qss", Sheet}, {"a.png", Png(4, 4, Qt::red)}});
    const QByteArray good = RawSkin(bundle);
    ASSERT_NO_THROW(TSkinFile::Decode(good, Name));

    QByteArray wrongMagic = good;
    wrongMagic[0] = 'X';
    QByteArray garbled = good;
    for (int i = TSkinFile::HeaderSize + 4; i < garbled.size() - 4; i += 5)
        garbled[i] = static_cast<char>(garbled[i] ^ 0x5a);
    QByteArray packedSizeTooBig = good;
    packedSizeTooBig[12] = static_cast<char>(packedSizeTooBig[12] + 1);

    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("VQSKIN"),
        good.left(TSkinFile::HeaderSize - 1),
        wrongMagic,
        RawSkin(bundle, 2), // a version this game does not know
        RawSkin(bundle, 0),
        good.left(good.size() - 7), // truncated
        good + "trailing",          // more than the header says
        garbled,
        packedSizeTooBig,
        RawSkin(bundle, 1, bundle.size() + 100),                     // bundle smaller than declared
        RawSkin(bundle, 1, bundle.size() - 3),                       // bundle larger than declared
        RawSkin(bundle, 1, 0xffffffffLL),                            // over the cap
        RawSkin(QByteArray("\x01\x00", 2)),                          // count cut short
        RawSkin(bundle + "x"),                                       // bytes after the last entry
        RawSkin(bundle.left(bundle.size() - 1)),                     // last entry cut short
        RawSkin(Bundle({{"a.png", Png(4, 4, Qt::red)}})),            // no style sheet
        RawSkin(Bundle({{"skin.qss", Sheet}, {"skin.qss", Sheet}})), // a name twice
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        ExpectNotASkin(cases[i]);
    }
}

TEST(SkinFileTest, CountsAndLengthsBeyondTheDataAreRefused) {
    QByteArray manyEntries("\xff\xff\x00\x00", 4);
    QByteArray hugeEntry = Bundle({{"skin.qss", Sheet}});
    // The style sheet's length field claims 4 GB.
    hugeEntry.replace(4 + 2 + 8, 4, QByteArray("\xff\xff\xff\xff", 4));
    ExpectNotASkin(RawSkin(manyEntries));
    ExpectNotASkin(RawSkin(hugeEntry));
}

TEST(SkinFileTest, NamesThatLeaveTheSkinAreRefusedReadingAndWriting) {
    for (const std::string bad : {"../../evil.png", "/tmp/evil.png", "dir/x.png", ".x.png"}) {
        SCOPED_TRACE(bad);
        ExpectNotASkin(RawSkin(Bundle({{"skin.qss", Sheet}, {bad, Png(2, 2, Qt::red)}})));
        TSkinFile skin;
        skin.Add("skin.qss", Sheet);
        skin.Add(bad, Png(2, 2, Qt::red));
        EXPECT_THROW(skin.Encode(), EInvalidGraphic);
    }
}

TEST(SkinFileTest, ABundleThatUnpacksBeyondTheCapIsRefused) {
    // Forty megabytes of zeros pack into a few kilobytes.
    const QByteArray bomb = Bundle({{"skin.qss", Sheet}, {"big.png", QByteArray(40 << 20, '\0')}});
    ExpectNotASkin(RawSkin(bomb, 1, TSkinFile::MaxBundleSize));
    ExpectNotASkin(RawSkin(bomb));
}

TEST(SkinFileTest, AMissingFileIsAnOpenError) {
    EXPECT_THROW(TSkinFile::LoadFromFile("/nonexistent/x.skn"), EFOpenError);
}

// The skin data component refuses what the file format allows but a skin
// must not do, and keeps the skin in use, pictures and all.
class SkinInUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        skinData.LoadSkin(TSkinFile::Decode(ButtonSkin(Qt::blue), "good.skn"), "good.skn");
        sheet = skinData.StyleSheet();
        const auto match = QRegularExpression(R"re(url\("([^"]+)"\))re").match(sheet);
        ASSERT_TRUE(match.hasMatch()) << sheet.toStdString();
        picture = match.captured(1);
        ASSERT_TRUE(QFile::exists(picture));
    }

    void ExpectRefusedAndUnchanged(const QByteArray& bytes) {
        QTemporaryDir dir;
        const std::string path = dir.filePath("bad.skn").toStdString();
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        try {
            skinData.LoadFromCompressedFile(path);
            FAIL() << "accepted";
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(std::string(e.what()), "Not a valid skin file: " + path);
        }
        EXPECT_EQ(skinData.SkinFile(), "good.skn");
        EXPECT_EQ(skinData.StyleSheet(), sheet);
        EXPECT_EQ(qApp->styleSheet(), sheet);
        EXPECT_TRUE(QFile::exists(picture));
    }

    TspSkinData skinData;
    QString sheet;
    QString picture;
};

TEST_F(SkinInUseTest, BrokenFileLeavesTheSkinInUse) {
    QByteArray truncated = ButtonSkin(Qt::red);
    truncated.chop(5);
    ExpectRefusedAndUnchanged(truncated);
    ExpectRefusedAndUnchanged("not a skin at all");
}

TEST_F(SkinInUseTest, StyleSheetsReachNothingOutsideTheSkin) {
    const QByteArray png = Png(4, 4, Qt::red);
    for (const QByteArray& sheetText : {
             QByteArray("QPushButton { image: url(/etc/passwd); }"),
             QByteArray("QPushButton { image: url(\"../a.png\"); }"),
             QByteArray("QPushButton { image: url(:/pictures/cash.png); }"),
             QByteArray("QPushButton { image: url(skin:missing.png); }"),
             QByteArray("QPushButton { image: url(skin:../a.png); }"),
             QByteArray("QPushButton { image: url(skin:skin.qss); }"),
             // url()s the picture pattern does not take apart, which the style
             // engine still reads as paths.
             QByteArray("QPushButton { image: url(\")kin:a.png\"); }"),
             QByteArray("QPushButton { image: u\\72l(/etc/passwd); }"),
             QByteArray("QPushButton { image: url(skin:a.png); } QLabel { image: u\\72l(a.png); }"),
         }) {
        SCOPED_TRACE(sheetText.toStdString());
        ExpectRefusedAndUnchanged(RawSkin(Bundle({{"skin.qss", sheetText}, {"a.png", png}})));
    }
}

TEST_F(SkinInUseTest, PicturesMustBeSensiblePngs) {
    const QByteArray jpeg = [] {
        QByteArray bytes;
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return bytes;
    }();
    QByteArray cutPng = Png(16, 16, Qt::red);
    cutPng.chop(cutPng.size() / 2);
    const QByteArray pictures[] = {
        QByteArray("garbage that is no picture"),
        jpeg,
        Png(TspSkinData::MaxPictureSide + 1, 1, Qt::red),
        cutPng,
    };
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        SCOPED_TRACE(i);
        ExpectRefusedAndUnchanged(RawSkin(Bundle(
            {{"skin.qss", "QPushButton { image: url(skin:a.png); }"}, {"a.png", pictures[i]}})));
    }
}

} // namespace
