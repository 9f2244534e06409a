// Card themes at a screen's pixel ratio: the importer renders the cards at
// the card size x ratio, the deck carries those pictures with the ratio set
// (its logical geometry unchanged), each size has its own cache, and ratio 1
// converts exactly as it always has.

#include "tests/cards/CardsetFixture.h"
#include "tests/support/CardThemeFixture.h"
#include "tests/support/TestSupport.h"

#include "cards/CardDeck.h"
#include "cards/CardTheme.h"
#include "cards/ThemeImport.h"
#include "platform/Bitmap.h"
#include "platform/FileSystem.h"
#include "tests/cards/PictureChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <thread>

#include <zlib.h>

namespace {

using PictureChecks::FlatBlockShare;
using PictureChecks::Load;

using TestSupport::TThemeShape;

// A theme whose faces and back carry stripes of one device pixel at ratio 2
// (100 units are 142 pixels there): what a picture enlarged from 71 pixels
// cannot show.
TThemeShape StripedShape() {
    TThemeShape shape;
    const double pixel = 100.0 / 142;
    shape.inFaces = TestSupport::ThemeStripes(pixel, 2 * pixel, "#ffffff");
    shape.inBack = TestSupport::ThemeStripes(pixel, 2 * pixel, "#ffff00");
    return shape;
}

class ThemeRatioTest : public CardsetTest {
protected:
    void SetUp() override {
        CardsetTest::SetUp();
        MakeDeck(Dir("work/Cardsets"), "Standard");
        SetThemeImportProgram(VQ_PROGRAM_DIR "/vqblackjack-import-deck");
        TestSupport::WriteCardTheme(Dir("xdg-data"), "test-theme", "Test Theme", StripedShape());
        theme = *FindCardTheme("test-theme");
    }
    TCardTheme theme;
};

// The checksum of every picture of a deck folder, in the order of their names.
unsigned long FolderSum(const std::string& dir) {
    unsigned long sum = crc32(0, nullptr, 0);
    const QDir folder(QString::fromStdString(dir));
    for (const QString& name : folder.entryList({"*.bmp"}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = name.toUtf8() + file.readAll();
        sum = crc32(sum, reinterpret_cast<const Bytef*>(bytes.data()),
                    static_cast<uInt>(bytes.size()));
    }
    return sum;
}

TEST_F(ThemeRatioTest, RatioOneConvertsPixelForPixelAsBefore) {
    // The sum of this theme's deck as the importer wrote it before it knew of
    // pixel ratios.
    const unsigned long before = 2777639194ul;
    const std::string out = Dir("converted");
    ConvertCardTheme(theme, out);
    EXPECT_EQ(FolderSum(out), before);
}

TBitmap EnlargedTwice(const TBitmap& picture) {
    TBitmap out(picture.Width() * 2, picture.Height() * 2);
    out.StretchCopy(0, 0, out.Width(), out.Height(), picture);
    return out;
}

TEST_F(ThemeRatioTest, ADeckAtRatioTwoCarriesTheImportersRenderAtTwiceTheSizeAndSharp) {
    TCardDeck at1;
    at1.SetDeckName("carddecks/test-theme");
    TCardDeck deck;
    deck.SetPixelRatio(2);
    deck.SetDeckName("carddecks/test-theme");
    // The table's geometry is the one of ratio 1.
    EXPECT_EQ(deck.CardWidth, 71);
    EXPECT_EQ(deck.CardHeight, 99);
    EXPECT_EQ(deck.DeckDir(), Platform::PathJoin(ThemeCacheDir(2), "test-theme"));
    const std::string own = Dir("own-render");
    ConvertCardTheme(theme, own, 71, 2);

    // Every picture is the importer's own at 142 x 198, with the ratio set;
    // the shadows and the empty places follow the size.
    const auto same = [&](const TBitmap& picture, const std::string& file, int w, int h) {
        SCOPED_TRACE(file);
        EXPECT_EQ(picture.Ratio(), 2);
        EXPECT_EQ(picture.Width(), w);
        EXPECT_EQ(picture.Height(), h);
        TBitmap expected = Load(own, file);
        expected.SetRatio(2);
        EXPECT_TRUE(picture == expected);
    };
    for (int i = 1; i <= deck.CardCount; ++i)
        same(deck.Cards[i]->FaceImage, FaceFileName(deck.Cards[i]->Suit, deck.Cards[i]->Value), 142,
             198);
    same(deck.BackImage, "Back1.bmp", 142, 198);
    same(deck.MaskImage, "CardMask.bmp", 142, 198);
    same(deck.BottomImages[0], "Bottom01.bmp", 142, 198);
    same(deck.BottomImages[TCardDeck::BottomImageCount - 1], "Shade.bmp", 142, 198);
    same(deck.ShadowBottom, "Shadow00.bmp", 2 * at1.ShadowBottom.Width(),
         2 * at1.ShadowBottom.Height());
    same(deck.ShadowRight, "Shadow01.bmp", 2 * at1.ShadowRight.Width(),
         2 * at1.ShadowRight.Height());
    deck.SetCardBack(2);
    same(deck.BackImage, "Back2.bmp", 142, 198);

    // Sharp: the stripes of one device pixel are there, where a card
    // enlarged from 71 pixels has only blocks of four equal pixels.
    const TBitmap& face = deck.Cards[1]->FaceImage;
    const double sharp = FlatBlockShare(face, 10, 40, 130, 110);
    const double enlarged =
        FlatBlockShare(EnlargedTwice(at1.Cards[1]->FaceImage), 10, 40, 130, 110);
    EXPECT_GT(enlarged, 0.99);
    EXPECT_LT(sharp, 0.2);
    at1.SetCardBack(1);
    deck.SetCardBack(1);
    EXPECT_LT(FlatBlockShare(deck.BackImage, 10, 40, 130, 110), 0.2);
}

TEST_F(ThemeRatioTest, EachSizeHasItsOwnCacheAndAScreenChangeTakesTheOneOfItsRatio) {
    TCardDeck deck;
    deck.SetDeckName("carddecks/test-theme");
    const std::string one = Platform::PathJoin(ThemeCacheDir(), "test-theme");
    EXPECT_EQ(deck.DeckDir(), one);
    EXPECT_EQ(deck.MaskImage.Width(), 71);
    const QString stamp1 = QString::fromStdString(one + "/theme.txt");
    const QDateTime made1 = QFileInfo(stamp1).lastModified();

    // The folder of ratio 1 planted in the place of ratio 2, stamp and all:
    // not taken for cards of twice the size.
    const std::string two = Platform::PathJoin(ThemeCacheDir(2), "test-theme");
    QDir().mkpath(QString::fromStdString(two));
    for (const QString& name : QDir(QString::fromStdString(one)).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QString::fromStdString(one) + "/" + name,
                                QString::fromStdString(two) + "/" + name));
    EXPECT_FALSE(ThemeDeckCached(theme, 71, 2));
    EXPECT_TRUE(ThemeDeckCached(theme, 71, 1));

    // A move to a screen of ratio 2 renders the theme there once, and leaves
    // the folder of ratio 1 as it was.
    deck.SetPixelRatio(2);
    EXPECT_EQ(deck.DeckDir(), two);
    EXPECT_EQ(deck.MaskImage.Width(), 142);
    EXPECT_EQ(deck.Cards[5]->FaceImage.Width(), 142);
    EXPECT_EQ(deck.CardWidth, 71);
    EXPECT_TRUE(ThemeDeckCached(theme, 71, 2));
    EXPECT_EQ(QFileInfo(stamp1).lastModified(), made1);
    EXPECT_EQ(Load(one, "01c.bmp").Width(), 71);
    // And back: the pictures of ratio 1, from their own folder, unchanged.
    const QDateTime made2 = QFileInfo(QString::fromStdString(two + "/theme.txt")).lastModified();
    deck.SetPixelRatio(1);
    EXPECT_EQ(deck.MaskImage.Width(), 71);
    EXPECT_TRUE(deck.Cards[1]->FaceImage ==
                Load(one, FaceFileName(deck.Cards[1]->Suit, deck.Cards[1]->Value)));
    deck.SetPixelRatio(2);
    EXPECT_EQ(QFileInfo(QString::fromStdString(two + "/theme.txt")).lastModified(), made2)
        << "converted once";
    // No temporary folder is left in either cache.
    for (double ratio : {1.0, 2.0})
        EXPECT_EQ(QDir(QString::fromStdString(ThemeCacheDir(ratio)))
                      .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"test-theme"});
}

TEST_F(ThemeRatioTest, TwoConversionsOfOneThemeAtOnceGiveOneWholeFolder) {
    // The deck chooser and a move to another screen may both ask at once.
    std::string errors[2];
    std::thread others[2];
    for (int t = 0; t < 2; ++t)
        others[t] = std::thread([&, t] {
            try {
                CachedThemeDeck(theme, ThemeCardWidth, TThemeCacheUse::tcReuse, 2);
            } catch (const std::exception& error) {
                errors[t] = error.what();
            }
        });
    for (std::thread& thread : others)
        thread.join();
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    EXPECT_TRUE(ThemeDeckCached(theme, ThemeCardWidth, 2));
    TCardDeck deck;
    deck.SetPixelRatio(2);
    deck.SetDeckName("carddecks/test-theme");
    EXPECT_EQ(deck.MaskImage.Width(), 142);
    EXPECT_EQ(QDir(QString::fromStdString(ThemeCacheDir(2)))
                  .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"test-theme"});
}

TEST_F(ThemeRatioTest, TheImporterTakesARatioAndRefusesOneNoScreenHas) {
    const QString importer = VQ_PROGRAM_DIR "/vqblackjack-import-deck";
    const QString into = QString::fromStdString(Dir("cli"));
    const auto run = [&](const QStringList& arguments) {
        QProcess child;
        child.start(importer, arguments);
        EXPECT_TRUE(child.waitForFinished(60000));
        return std::pair{child.exitCode(), child.readAllStandardOutput()};
    };
    const auto [code, output] = run(
        {QString::fromStdString(theme.dir), "--ratio", "1.5", "--progress", "--into", into + "/a"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Load((into + "/a").toStdString(), "01c.bmp").Width(), 107);  // 71 x 1.5
    EXPECT_EQ(Load((into + "/a").toStdString(), "01c.bmp").Height(), 149); // 99 x 1.5
    // One line a picture rendered: the shape, 52 faces and two backs.
    EXPECT_TRUE(output.contains("progress 1 55\n")) << output.toStdString();
    EXPECT_TRUE(output.contains("progress 55 55\n")) << output.toStdString();
    for (const char* bad : {"0", "0.4", "4.5", "nan", "inf", "2x", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(
            run({QString::fromStdString(theme.dir), "--ratio", bad, "--into", into + "/b"}).first,
            2);
    }
    EXPECT_FALSE(QFileInfo::exists(into + "/b"));
}

} // namespace
