// The skin file format and what a skin may contain: a round trip, then every
// way a file can be broken or hostile, each refused with the clear message
// while the skin in use stays as it was.

#include "tests/data/SkinTestHelpers.h"

#include "platform/Exceptions.h"
#include "platform/SkinData.h"
#include "platform/SkinFile.h"
#include "tests/support/MemoryProbe.h"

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
        {"arrow-up@2x.png", true},
        {"a@2x.png", true},
        {"@2x.png", false},
        {"a@3x.png", false},
        {"a@2x@2x.png", false},
        {"a@b.png", false},
        {"skin@2x.qss", false},
        {"../a@2x.png", false},
        {std::string(57, 'a') + "@2x.png", true},
        {std::string(58, 'a') + "@2x.png", false},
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

// A skin whose sheet gives n buttons each its own picture, all the same PNG.
QByteArray ManyPictures(int n, const QByteArray& png) {
    RawEntries entries{{"skin.qss", QByteArray()}};
    for (int i = 0; i < n; ++i) {
        const std::string picture = "p" + std::to_string(i) + ".png";
        // Each picture named twice: it is unpacked, and counted, once.
        entries[0].second += QByteArray::fromStdString(
            "QPushButton#b" + std::to_string(i) + " { image: url(skin:" + picture +
            "); border-image: url(skin:" + picture + "); }\n");
        entries.push_back({picture, png});
    }
    return RawSkin(Bundle(entries));
}

TEST_F(SkinInUseTest, PicturesBeyondTheSkinsPixelBudgetAreRefusedBeforeDecoding) {
    const int side = TspSkinData::MaxPictureSide;
    const QByteArray png = Png(side, side, Qt::red); // a few kilobytes
    const std::int64_t perPicture = std::int64_t(side) * side;
    ASSERT_EQ(TspSkinData::MaxTotalPixels % perPicture, 0);
    const int fit = static_cast<int>(TspSkinData::MaxTotalPixels / perPicture);
    // A thousand pictures of the largest size, 16 GiB decoded: refused at the
    // first one past the budget, before it is decoded. What the budget's own
    // pictures cost to check (decoded and encoded afresh, each freed after,
    // though a sanitizer build keeps freed memory aside) is all it costs.
    const std::int64_t budgetBytes = TspSkinData::MaxTotalPixels * 4;
    const std::int64_t cost =
        TestSupport::PeakMemoryGrowth([&] { ExpectRefusedAndUnchanged(ManyPictures(1000, png)); });
    if (cost >= 0) {
        EXPECT_LT(cost, 8 * budgetBytes);
    }
    ExpectRefusedAndUnchanged(ManyPictures(fit + 1, png));
    // Exactly the budget loads.
    TspSkinData other;
    EXPECT_NO_THROW(
        other.LoadSkin(TSkinFile::Decode(ManyPictures(fit, png), "full.skn"), "full.skn"));
    EXPECT_EQ(other.SkinFile(), "full.skn");
}

TEST_F(SkinInUseTest, StyleSheetsBeyondTheirSizeAreRefusedBeforeTheyAreCopied) {
    const QByteArray rule = "QPushButton { color: red; }\n";
    auto sheetOf = [&](qsizetype size) {
        QByteArray sheet = rule.repeated(size / rule.size() + 1);
        sheet.truncate(size);
        return sheet;
    };
    // Thirty megabytes of rules pack into a few dozen kilobytes.
    const QByteArray huge = RawSkin(Bundle({{"skin.qss", sheetOf(30 << 20)}}));
    const std::int64_t cost =
        TestSupport::PeakMemoryGrowth([&] { ExpectRefusedAndUnchanged(huge); });
    if (cost >= 0) { // the bundle unpacked, once
        EXPECT_LT(cost, 64 * TestSupport::MiB);
    }
    ExpectRefusedAndUnchanged(
        RawSkin(Bundle({{"skin.qss", sheetOf(TSkinFile::MaxStyleSheetSize + 1)}})));
    EXPECT_NO_THROW(TSkinFile::Decode(
        RawSkin(Bundle({{"skin.qss", sheetOf(TSkinFile::MaxStyleSheetSize)}})), Name));
    // Nor can such a skin be written.
    TSkinFile skin;
    skin.Add("skin.qss", sheetOf(TSkinFile::MaxStyleSheetSize + 1));
    EXPECT_THROW(skin.Encode(), EInvalidGraphic);
}

} // namespace
