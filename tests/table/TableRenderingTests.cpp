// The table's background (colour, gradient, tiled and stretched pictures,
// JPEG), laying the cards on a new background, painting, and following the
// owner window's size.

#include "tests/table/TableFixture.h"

#include "platform/Exceptions.h"
#include "tests/support/MemoryProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdlib>
#include <functional>
#include <set>

using FixtureCardset::CardHeight;
using FixtureCardset::CardWidth;

namespace {

std::uint32_t Pattern(int x, int y) {
    return 0xff000000u | (static_cast<std::uint32_t>(x) << 16) |
           (static_cast<std::uint32_t>(y) << 8) | 0x55u;
}

// A BMP whose every pixel tells where in the picture it lies.
std::string WritePatternBmp(const std::string& name, int width, int height) {
    TBitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, Pattern(x, y));
    picture.SaveToFile(name);
    return name;
}

constexpr std::uint32_t JpegPixel = 0xff3c82c8u;

std::string WriteSolidJpeg(const std::string& name, int width = 64, int height = 48) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(JpegPixel);
    EXPECT_TRUE(image.save(QString::fromStdString(name), "JPG", 95));
    return name;
}

// A picture of smooth colour gradients: tens of thousands of colours.
std::string WriteGradientJpeg(const std::string& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y,
                qRgb(x * 255 / width, y * 255 / height, (x + y) * 127 / (width + height) + 64));
    EXPECT_TRUE(image.save(QString::fromStdString(name), "JPG", 95));
    return name;
}

int Channel(std::uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 0xff);
}

bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance)
            return false;
    return true;
}

class TableRenderingTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        ASSERT_TRUE(pictures_.isValid());
        dir_ = pictures_.path().toStdString() + "/";
    }
    bool AllPixels(std::uint32_t pixel) const {
        const TBitmap& image = table_->TableImage();
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                if (image.Pixel(x, y) != pixel)
                    return false;
        return true;
    }
    QTemporaryDir pictures_;
    std::string dir_;
};

} // namespace

TEST_F(TableRenderingTest, ColourFillsTheWholeTableAtItsSize) {
    EXPECT_EQ(table_->TableImage().Width(), 500);
    EXPECT_EQ(table_->TableImage().Height(), 400);
    EXPECT_TRUE(AllPixels(BackgroundPixel));
    EXPECT_EQ(table_->BackgroundPicture(), "None");
}

TEST_F(TableRenderingTest, RebuildAtTheSameSizeReusesThePictureAndStartsItAfresh) {
    // A table-sized block allocated on every rebuild (each bankruptcy resets
    // the table) made the game grow by one picture each time.
    table_->BackDrop()->SetEnabled(true);
    table_->PlaceDeck(300, 200);
    table_->MoveCard(table_->DealCard(), 20, 20);
    const std::uint32_t* pixels = table_->TableImage().Row(0);
    table_->RefreshBackground();
    EXPECT_EQ(table_->TableImage().Row(0), pixels);
    // Nothing of the old picture is left: it equals a new table's.
    TCardTable fresh(owner_.get());
    fresh.BackDrop()->SetEnabled(true);
    fresh.PlaceDeck(300, 200);
    fresh.DealCard();
    fresh.RefreshBackground();
    EXPECT_TRUE(table_->TableImage() == fresh.TableImage());
    // A new size gets a picture of that size.
    table_->SetTableBounds(0, 0, 400, 300);
    EXPECT_EQ(table_->TableImage().Width(), 400);
    EXPECT_EQ(table_->TableImage().Height(), 300);
}

TEST_F(TableRenderingTest, NoneEmptyAndVanishedNamesGiveTheColour) {
    const std::string picture = WritePatternBmp(dir_ + "tile.bmp", 20, 20);
    for (const std::string& name :
         {std::string("None"), std::string(), dir_ + "missing.bmp", picture}) {
        SCOPED_TRACE(name);
        table_->SetBackgroundPicture(WritePatternBmp(picture, 20, 20));
        ASSERT_EQ(table_->BackgroundPicture(), picture);
        if (name == picture) {
            QFile::remove(QString::fromStdString(picture)); // vanishes before a rebuild
            table_->RefreshBackground();
        } else {
            table_->SetBackgroundPicture(name);
        }
        EXPECT_EQ(table_->BackgroundPicture(), "None");
        EXPECT_TRUE(AllPixels(BackgroundPixel));
    }
}

TEST_F(TableRenderingTest, SmallPictureIsTiledAndClippedAtTheEdges) {
    table_->resize(250, 200);
    table_->SetBackgroundPicture(WritePatternBmp(dir_ + "tile.bmp", 100, 80));
    const TBitmap& image = table_->TableImage();
    ASSERT_EQ(image.Width(), 250);
    ASSERT_EQ(image.Height(), 200);
    // Three columns (the last 50 wide) and three rows (the last 40 high).
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 250; ++x)
            wrong += image.Pixel(x, y) != Pattern(x % 100, y % 80);
    EXPECT_EQ(wrong, 0);
}

TEST_F(TableRenderingTest, StretchedPictureCoversTheTable) {
    table_->resize(250, 200);
    const std::string picture = WritePatternBmp(dir_ + "small.bmp", 10, 8);
    table_->SetBackgroundPicture(picture);
    EXPECT_EQ(Px(15, 10), Pattern(5, 2)); // tiled
    table_->SetStretchBackground(true);   // rebuilds at once
    EXPECT_EQ(Px(0, 0), Pattern(0, 0));
    EXPECT_EQ(Px(249, 199), Pattern(9, 7));
    EXPECT_EQ(Px(125, 100), Pattern(5, 4));
    EXPECT_EQ(Px(24, 24), Pattern(0, 0));
    EXPECT_EQ(Px(25, 25), Pattern(1, 1));
}

TEST_F(TableRenderingTest, JpegNamesAreDecodedWhateverTheirEndingAndCase) {
    for (const char* name : {"upper.JPG", "lower.jpg", "long.jpeg", "long.JPEG"}) {
        for (TJPEGPerformance mode : {jpBestQuality, jpBestSpeed}) {
            SCOPED_TRACE(std::string(name) + (mode == jpBestSpeed ? " speed" : " quality"));
            table_->SetJpegPerformance(mode);
            table_->SetBackgroundPicture(WriteSolidJpeg(dir_ + name));
            EXPECT_EQ(table_->BackgroundPicture(), dir_ + name);
            EXPECT_EQ(table_->JpegImage().Performance(), mode);
            long sum[3] = {0, 0, 0};
            bool allNear = true;
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x) {
                    const std::uint32_t p = Px(x, y);
                    allNear = allNear && Near(p, JpegPixel, 4);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += Channel(p, 8 * c);
                }
            EXPECT_TRUE(allNear);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(sum[c] / (64 * 48), Channel(JpegPixel, 8 * c), 2);
            table_->SetBackgroundPicture("None");
        }
    }
}

TEST_F(TableRenderingTest, BestSpeedDecodesInTrueColourLikeBestQuality) {
    table_->resize(300, 200);
    table_->SetBackgroundPicture(WriteGradientJpeg(dir_ + "gradient.jpg", 300, 200));
    const TBitmap quality = table_->TableImage();
    table_->SetJpegPerformance(jpBestSpeed);
    table_->RefreshBackground();
    const TBitmap& speed = table_->TableImage();
    ASSERT_EQ(speed.Width(), 300);
    std::set<std::uint32_t> qualityColours, speedColours;
    long error = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            qualityColours.insert(quality.Pixel(x, y));
            speedColours.insert(speed.Pixel(x, y));
            for (int shift : {0, 8, 16})
                error += std::abs(Channel(quality.Pixel(x, y), shift) -
                                  Channel(speed.Pixel(x, y), shift));
        }
    // A colour map would leave at most 256 colours and errors of a map step.
    EXPECT_GT(qualityColours.size(), 5000u);
    EXPECT_GE(speedColours.size(), qualityColours.size() * 9 / 10);
    EXPECT_LT(static_cast<double>(error) / (300 * 200 * 3), 1.5);
}

TEST_F(TableRenderingTest, StretchedJpegIsKeptAtTheSmallestScaleThatCoversTheTable) {
    table_->resize(660, 429);
    table_->SetStretchBackground(true);
    const std::string name = WriteGradientJpeg(dir_ + "large.jpg", 4096, 3072);
    const std::int64_t cost =
        TestSupport::PeakMemoryGrowth([&] { table_->SetBackgroundPicture(name); });
    // 2/8 of the picture is the smallest scale at least 660 x 429.
    EXPECT_EQ(table_->JpegImage().Width(), 1024);
    EXPECT_EQ(table_->JpegImage().Height(), 768);
    // Decoding the whole picture would take 48 MiB, and a copy of it as much again.
    if (cost >= 0) {
        EXPECT_LT(cost, 16 * TestSupport::MiB);
    }
    // Stretched: the corners come from the picture's corners.
    EXPECT_TRUE(Near(Px(0, 0), qRgb(0, 0, 64), 4));
    EXPECT_TRUE(Near(Px(659, 428), qRgb(254, 254, 190), 4));

    // The file now holds garbage: a larger table decodes the kept bytes again.
    TestSupport::WriteFile(name, "garbage");
    table_->resize(1100, 800);
    table_->RefreshBackground();
    EXPECT_EQ(table_->JpegImage().Width(), 1536);
    EXPECT_EQ(table_->JpegImage().Height(), 1152);
    // Tiling shows the picture's own pixels: it is decoded whole.
    table_->SetStretchBackground(false);
    EXPECT_EQ(table_->JpegImage().Width(), 4096);
    EXPECT_EQ(table_->JpegImage().Height(), 3072);
    EXPECT_EQ(table_->BackgroundPicture(), name);
}

TEST_F(TableRenderingTest, JpegUnderAnotherExtensionIsReadAsBitmapAndFails) {
    const std::string jpeg = WriteSolidJpeg(dir_ + "picture.jpe");
    try {
        table_->SetBackgroundPicture(jpeg);
        FAIL() << "no error";
    } catch (const EInvalidGraphic& e) {
        EXPECT_STREQ(e.what(), "Bitmap image is not valid");
    }
}

TEST_F(TableRenderingTest, FailedPictureShowsTheColourAndKeepsTheOldName) {
    const std::string good = WritePatternBmp(dir_ + "good.bmp", 30, 30);
    table_->SetBackgroundPicture(good);
    table_->PlaceDeck(300, 200);
    TestSupport::WriteFile(dir_ + "bad.bmp", "BM not really a bitmap");
    TestSupport::WriteFile(dir_ + "bad.jpg", std::string("\xff\xd8\xff\xe0 garbage", 12));
    for (const std::string& bad : {dir_ + "bad.bmp", dir_ + "bad.jpg"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(table_->SetBackgroundPicture(bad), EInvalidGraphic);
        EXPECT_EQ(table_->BackgroundPicture(), good);
        EXPECT_EQ(Px(0, 0), BackgroundPixel);
        EXPECT_EQ(Px(335, 250), Shows(Card(52))); // the stack was laid again
    }
    table_->RefreshBackground(); // the old picture comes back
    EXPECT_EQ(Px(0, 0), Pattern(0, 0));
}

TEST_F(TableRenderingTest, BackdropGradientAndPicturesReplaceEachOther) {
    TBackdrop* backdrop = table_->BackDrop();
    backdrop->SetChangeRColour(false);
    backdrop->SetChangeBColour(false);
    backdrop->SetStartR(10);
    backdrop->SetStartB(20);
    backdrop->SetEnabled(true); // paints at once
    EXPECT_EQ(Px(0, 0), 0xff0a0014u);
    EXPECT_EQ(Px(499, 0), 0xff0aff14u);

    // A picture turns the backdrop off; its colours then change nothing.
    const std::string picture = WritePatternBmp(dir_ + "p.bmp", 16, 16);
    table_->SetBackgroundPicture(picture);
    EXPECT_FALSE(backdrop->Enabled());
    backdrop->SetStartR(99);
    EXPECT_EQ(Px(3, 4), Pattern(3, 4));
    EXPECT_EQ(table_->BackgroundPicture(), picture);
    // The colour now shows plainly.
    table_->SetColor(0x0000ff);
    EXPECT_TRUE(AllPixels(0xffff0000u));

    // Enabling it again brings the gradient back and drops the picture.
    table_->SetBackgroundPicture(picture);
    backdrop->SetEnabled(true);
    EXPECT_EQ(table_->BackgroundPicture(), "None");
    EXPECT_EQ(Px(499, 0), 0xff63ff14u);
}

TEST_F(TableRenderingTest, RebuildKeepsTheStackAndShadesAndPaintBringsTableCardsBack) {
    for (bool bufferFix : {true, false}) {
        SCOPED_TRACE(bufferFix);
        table_->SetBufferFix(bufferFix);
        table_->GatherDeck();
        table_->PlaceDeck(300, 200);
        TCard* dealt = table_->DealCard();
        dealt->FaceUp = true;
        table_->MoveCard(dealt, 20, 20);
        TShadeSlot& slot = Deck().ShadeSlots[39];
        slot.Shown = true;
        slot.X = 150;
        slot.Y = 20;
        Deck().SetCardBack(2);

        table_->SetColor(0x00ff00);
        const std::uint32_t green = 0xff00ff00u;
        EXPECT_EQ(Px(335, 250), FixtureCardset::BackPixel(2)); // stack, with the new back
        EXPECT_EQ(Px(55, 60), green);                          // the dealt card is gone
        EXPECT_EQ(Px(160, 30), green & FixtureCardset::ShadePixel);
        EXPECT_FALSE(dealt->Drawn);

        table_->Paint();
        EXPECT_EQ(Px(55, 60), bufferFix ? Shows(dealt) : green);
        EXPECT_EQ(dealt->Drawn, bufferFix);
        slot.Shown = false;
        Deck().SetCardBack(1);
    }
}

namespace {

// What the game's main window does to its new table, before the window shows.
void SetUpLikeTheMainWindow(TCardTable& table) {
    table.SetStretchBackground(true);
    table.SetAlign(alClient);
    table.SetTableBounds(0, 0, 660, 429);
    TBackdrop* backdrop = table.BackDrop();
    backdrop->SetChangeRColour(false);
    backdrop->SetChangeGColour(false);
    backdrop->SetChangeBColour(false);
    backdrop->SetDirection(drLeftRight);
    backdrop->SetStartR(100);
    backdrop->SetStartG(150);
    backdrop->SetStartB(120);
    table.SetColor(0x408000);
    table.SetBackgroundPicture("None");
    backdrop->SetEnabled(true);
}

} // namespace

TEST_F(TableRenderingTest, AHiddenTableSetUpLikeTheGamesShowsWhatAFreshDrawingGives) {
    // The bare table of the game's start: the backdrop over all of it.
    QWidget window;
    window.resize(660, 429);
    auto* table = new TCardTable(&window);
    SetUpLikeTheMainWindow(*table);
    // A backdrop with no changing channel is its start colour all over.
    TBitmap fresh(660, 429);
    fresh.Fill(100 + 256 * 150 + 65536 * 120);
    EXPECT_TRUE(table->TableImage() == fresh);

    // With a stack, a shade and a dealt card about, the hidden table (drawn
    // when its picture is wanted) and a shown one (drawn at every setting)
    // end with the same picture, before the cards are laid again and after.
    QWidget shownWindow;
    shownWindow.resize(660, 429);
    auto* shown = new TCardTable(&shownWindow);
    shownWindow.show();
    ASSERT_TRUE(shown->isVisible());
    for (TCardTable* t : {table, shown}) {
        t->SetColor(0x000080);
        t->PlaceDeck(300, 200);
        TCard* dealt = t->DealCard();
        dealt->FaceUp = true;
        t->MoveCard(dealt, 20, 20);
        t->ShowShade(0, 150, 20, 1);
        SetUpLikeTheMainWindow(*t);
    }
    EXPECT_TRUE(table->TableImage() == shown->TableImage());
    EXPECT_EQ(table->TableImage().Pixel(335, 250), FixtureCardset::BackPixel(1));
    EXPECT_FALSE(table->TableCard(1)->Drawn);
    table->Paint();
    shown->Paint();
    EXPECT_TRUE(table->TableImage() == shown->TableImage());
    EXPECT_EQ(table->TableImage().Pixel(55, 60), Shows(table->TableCard(1)));

    // A card dealt off the placed stack after a new background, and moved:
    // it leaves the new colour behind, not the old background.
    for (TCardTable* t : {table, shown}) {
        t->BackDrop()->SetEnabled(false);
        t->SetColor(0x000080);
        t->MoveCard(t->DealCard(), 120, 20);
    }
    EXPECT_TRUE(table->TableImage() == shown->TableImage());
    EXPECT_EQ(table->TableImage().Pixel(300, 200), 0xff800000u); // the stack's corner
}

TEST_F(TableRenderingTest, BlitRunsNoPaintButAPaintStillOwedFollows) {
    owner_->resize(600, 500);
    owner_->show();
    QCoreApplication::processEvents();
    TCard* first = Lay(1, 20, 20);
    // A gradient rebuild lays no table card and asks for a paint, which has
    // not run yet when the next card is placed (a synchronous screen copy).
    table_->BackDrop()->SetChangeRColour(false);
    table_->BackDrop()->SetEnabled(true);
    EXPECT_FALSE(first->Drawn);
    Lay(2, 200, 20);
    EXPECT_FALSE(first->Drawn) << "the screen copy ran the paint";
    for (int i = 0; i < 20 && !first->Drawn; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(first->Drawn) << "the owed paint was lost";
    EXPECT_EQ(Px(55, 60), Shows(first));
}

TEST_F(TableRenderingTest, ClientAlignedTableFollowsItsWindowAboveTheMinimum) {
    table_->SetAlign(alClient);
    owner_->resize(640, 480);
    owner_->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(table_->size(), QSize(640, 480));

    owner_->resize(400, 300); // below 500 x 400 outer size: refused
    QCoreApplication::processEvents();
    EXPECT_EQ(owner_->frameGeometry().size(), QSize(500, 400));
    EXPECT_EQ(table_->size(), owner_->size());

    owner_->resize(700, 520);
    QCoreApplication::processEvents();
    EXPECT_EQ(owner_->size(), QSize(700, 520));
    EXPECT_EQ(table_->size(), QSize(700, 520));
    EXPECT_EQ(table_->TableImage().Width(), 700);
    EXPECT_EQ(table_->TableImage().Height(), 520);
    EXPECT_EQ(Px(699, 519), BackgroundPixel);
}

TEST_F(TableRenderingTest, UnalignedTableKeepsItsSizeUnlessAutoResize) {
    table_->move(10, 20);
    owner_->resize(640, 480);
    owner_->show();
    QCoreApplication::processEvents();
    owner_->resize(660, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(table_->size(), QSize(500, 400));
    table_->SetAutoResize(true);
    owner_->resize(700, 520);
    QCoreApplication::processEvents();
    EXPECT_EQ(table_->geometry(), QRect(10, 20, 690, 500));
    EXPECT_EQ(table_->TableImage().Width(), 690);
}

TEST_F(TableRenderingTest, JpegIsNotReadAgainWhenTheTableIsRebuilt) {
    table_->SetAlign(alClient);
    table_->SetStretchBackground(true);
    owner_->resize(640, 480);
    owner_->show();
    QCoreApplication::processEvents();
    const std::string name = WriteSolidJpeg(dir_ + "kept.jpg");
    table_->SetBackgroundPicture(name);
    // The file now holds garbage: reading it again would fail.
    TestSupport::WriteFile(name, "garbage");
    owner_->resize(700, 520);
    QCoreApplication::processEvents();
    EXPECT_EQ(table_->TableImage().Width(), 700);
    EXPECT_TRUE(Near(Px(650, 500), JpegPixel, 4));
    EXPECT_NO_THROW(table_->RefreshBackground());
    // Another decoding option decodes the kept bytes again, not the file.
    EXPECT_NO_THROW(table_->SetJpegPerformance(jpBestSpeed));
    EXPECT_NO_THROW(table_->RefreshBackground());
    EXPECT_TRUE(Near(Px(10, 10), JpegPixel, 4));
    EXPECT_EQ(table_->BackgroundPicture(), name);
}

TEST_F(TableRenderingTest, MinimumSizeNeverLowersAWindowsOwnMinimum) {
    QWidget fixed;
    fixed.setFixedSize(662, 529);
    auto* onFixed = new TCardTable(&fixed); // owned by the window
    EXPECT_EQ(fixed.minimumSize(), QSize(662, 529));
    onFixed->SetMinWidth(500); // setting the limits again keeps the window's own
    onFixed->SetMinHeight(400);
    EXPECT_EQ(fixed.minimumSize(), QSize(662, 529));
    QWidget free;
    auto* other = new TCardTable(&free);
    EXPECT_EQ(free.minimumSize(), QSize(500, 400)); // no frame before it is shown
    other->SetMinWidth(520);
    EXPECT_EQ(free.minimumSize(), QSize(520, 400));
    other->SetMinWidth(510); // a minimum the table set itself may go down again
    EXPECT_EQ(free.minimumSize(), QSize(510, 400));
}

TEST_F(TableRenderingTest, BackgroundRebuildsPaintAtOnceAndLeaveQueuedInputWaiting) {
    owner_->resize(600, 500);
    owner_->show();
    QCoreApplication::processEvents();
    TCard* card = Lay(1, 20, 20);
    const std::string name = WritePatternBmp(dir_ + "rebuilt.bmp", 16, 16);
    const std::function<void()> rebuilds[] = {
        [this] { table_->SetColor(0x102030); },
        [this, name] { table_->SetBackgroundPicture(name); },
        [this] { table_->RefreshBackground(); },
    };
    for (const auto& rebuild : rebuilds) {
        // Input that waits in the queue, as a click would.
        bool delivered = false;
        QObject receiver;
        QMetaObject::invokeMethod(
            &receiver, [&delivered] { delivered = true; }, Qt::QueuedConnection);
        rebuild();
        EXPECT_FALSE(delivered) << "queued input ran inside the background rebuild";
        // The new background and the card on it are on the screen already.
        EXPECT_TRUE(card->Drawn);
        EXPECT_EQ(Px(55, 60), Shows(card));
        QCoreApplication::processEvents();
        EXPECT_TRUE(delivered);
    }
}
