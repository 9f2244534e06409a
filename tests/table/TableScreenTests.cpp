// What reaches the screen: run on a private X server (run_under_xvfb.sh), the
// pixels on the screen are compared with the table picture while and after a
// card slides, without the event loop running in between.

#include "tests/table/TableFixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace {

// How many pixels of the rectangle differ between the screen and the picture.
int ScreenDifferences(QWidget* window, const TBitmap& picture, const QRect& rect) {
    const QImage shot =
        window->screen()
            ->grabWindow(window->winId(), rect.x(), rect.y(), rect.width(), rect.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    if (shot.size() != rect.size())
        return rect.width() * rect.height();
    int differences = 0;
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x)
            differences += (shot.pixel(x, y) & 0xffffffu) !=
                           (picture.Pixel(rect.x() + x, rect.y() + y) & 0xffffffu);
    return differences;
}

class TableScreenTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        table_->SetAlign(alClient);
        owner_->resize(600, 450);
        owner_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner_.get()));
        QTest::qWait(50);
    }
};

} // namespace

TEST_F(TableScreenTest, ScreenFollowsTheTablePictureDuringAndAfterASlide) {
    ASSERT_EQ(ScreenDifferences(owner_.get(), table_->TableImage(), QRect(0, 0, 600, 450)), 0);
    table_->PlaceDeck(450, 300);
    TCard* card = table_->DealCard();
    card->FaceUp = true;
    table_->SetCardSpeed(20);
    int stepsChecked = 0;
    table_->SetAnimationObserver([&](const TAnimationStep& step) {
        // Each step is on the screen as soon as it is drawn.
        EXPECT_EQ(ScreenDifferences(owner_.get(), table_->TableImage(), step.Blit), 0)
            << "step at " << step.X << ", " << step.Y;
        ++stepsChecked;
    });
    table_->MoveCard(card, 40, 30);
    EXPECT_GT(stepsChecked, 10);
    const QRect place(40, 30, FixtureCardset::CardWidth + 4, FixtureCardset::CardHeight + 4);
    EXPECT_EQ(ScreenDifferences(owner_.get(), table_->TableImage(), place), 0);
    EXPECT_EQ(ScreenDifferences(owner_.get(), table_->TableImage(), QRect(440, 290, 90, 110)), 0);
}

TEST_F(TableScreenTest, TurnFramesReachTheScreen) {
    TCard* card = table_->CardDeck()->Cards[1].get();
    table_->PlaceCard(card, 100, 100);
    int framesChecked = 0;
    table_->SetAnimationObserver([&](const TAnimationStep& step) {
        EXPECT_EQ(ScreenDifferences(owner_.get(), table_->TableImage(), step.Blit), 0)
            << "frame at p = " << step.Progress;
        ++framesChecked;
    });
    table_->TurnOverCard(card);
    EXPECT_EQ(framesChecked, 32);
}

TEST_F(TableScreenTest, PaintAfterAClearingShowsTheWholeTable) {
    table_->PlaceDeck(450, 300);
    for (int i = 0; i < 3; ++i)
        table_->MoveCard(table_->DealCard(), 30 + 80 * i, 30);
    table_->ClearTableCards();
    table_->Paint();
    EXPECT_EQ(ScreenDifferences(owner_.get(), table_->TableImage(), QRect(0, 0, 600, 450)), 0);
    // The paint that clearing asked for runs later and changes nothing.
    QTest::qWait(50);
    EXPECT_EQ(ScreenDifferences(owner_.get(), table_->TableImage(), QRect(0, 0, 600, 450)), 0);
}
