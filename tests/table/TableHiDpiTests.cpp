// The table on a screen of a higher pixel ratio: its picture has the screen's
// pixels while every position stays logical, cards land where a save of their
// place grabbed, and the screen gets the picture one to one.
//
// The ratio is the toolkit's scale factor, which must be set before the
// application exists: CTest runs this binary once per ratio with
// QT_SCALE_FACTOR set and VQ_EXPECT_RATIO saying what the table should see,
// and once on two offscreen screens of different ratios (VQ_TWO_SCREENS).

#include "tests/table/TableFixture.h"

#include "cards/CardTheme.h"
#include "cards/DeckPainter.h"
#include "cards/GeneratedDecks.h"
#include "cards/ThemeImport.h"
#include "tests/support/CardThemeFixture.h"
#include "tests/support/TestSupport.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using FixtureCardset::CardHeight;
using FixtureCardset::CardWidth;

namespace {

double ExpectedRatio() {
    const char* value = std::getenv("VQ_EXPECT_RATIO");
    return value ? std::atof(value) : 1.0;
}

int Dev(int logical, double ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}

class TableHiDpiTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        ratio_ = ExpectedRatio();
        table_->SetTableBounds(0, 0, 301, 203); // odd sizes: 1.5 rounds them
    }
    double ratio_ = 1.0;
};

TEST_F(TableHiDpiTest, PictureHasTheScreensPixelsAndTheLogicalSize) {
    EXPECT_DOUBLE_EQ(table_->PixelRatio(), ratio_);
    const TBitmap& image = table_->TableImage();
    EXPECT_DOUBLE_EQ(image.Ratio(), ratio_);
    EXPECT_EQ(image.Width(), Dev(301, ratio_));
    EXPECT_EQ(image.Height(), Dev(203, ratio_));
    EXPECT_EQ(image.LogicalWidth(), 301);
    EXPECT_EQ(image.LogicalHeight(), 203);
    EXPECT_EQ(image.AsImage().devicePixelRatio(), ratio_);
    EXPECT_EQ(table_->width(), 301); // the control itself stays logical
}

TEST_F(TableHiDpiTest, CardCoversItsPlaceInDevicePixelsAndLiftsCleanly) {
    const TBitmap fresh = table_->TableImage();
    TCard* card = Lay(1, 37, 21);
    const TBitmap& image = table_->TableImage();
    const int left = Dev(37, ratio_), top = Dev(21, ratio_);
    const int w = Dev(CardWidth, ratio_), h = Dev(CardHeight, ratio_);
    const int midY = top + h / 2, midX = left + w / 2;
    // A row and a column through the middle: background, then the face
    // exactly over the card's device width, then background.
    EXPECT_EQ(image.Pixel(left - 1, midY), BackgroundPixel);
    EXPECT_EQ(image.Pixel(left, midY), Shows(card));
    EXPECT_EQ(image.Pixel(left + w - 1, midY), Shows(card));
    EXPECT_EQ(image.Pixel(left + w, midY), BackgroundPixel);
    EXPECT_EQ(image.Pixel(midX, top - 1), BackgroundPixel);
    EXPECT_EQ(image.Pixel(midX, top), Shows(card));
    EXPECT_EQ(image.Pixel(midX, top + h - 1), Shows(card));
    EXPECT_EQ(image.Pixel(midX, top + h), BackgroundPixel);
    // The card's save holds the table's pixels at the table's ratio.
    EXPECT_EQ(card->SavedBackground.Width(), w);
    EXPECT_DOUBLE_EQ(card->SavedBackground.Ratio(), ratio_);

    // Slid away with its shadow and then taken off, it leaves the table as it
    // was: every save matched what was drawn over it.
    table_->MoveCard(card, 150, 90);
    table_->TurnOverCard(card);
    table_->ClearTableCards();
    EXPECT_TRUE(table_->TableImage() == fresh);
}

TEST_F(TableHiDpiTest, StackSharesAndPacksItsCardsSavesYetEachHoldsWhatItCoveredAndLiftsToIt) {
    // Laid as the game lays its shoe: a pixel up and left every 7 cards.
    table_->SetPlaceDeckOffset(7);
    const int count = Deck().CardCount, x = 40, y = 30;
    const TBitmap fresh = table_->TableImage();
    // What saving each card's place just before drawing it gives, and the
    // picture once card i is laid (after[count + 1]: none is).
    std::vector<TBitmap> saves(count + 1), after(count + 2);
    after[count + 1] = fresh;
    int offset = 0;
    for (int i = count; i >= 1; --i) {
        after[i] = after[i + 1];
        saves[i].Grab(after[i], x + offset, y + offset, CardWidth, CardHeight);
        after[i].And(x + offset, y + offset, Deck().MaskImage);
        after[i].Or(x + offset, y + offset, Deck().BackImage);
        if (i % 7 == 0)
            --offset;
    }
    table_->PlaceDeck(x, y);
    EXPECT_TRUE(table_->TableImage() == after[1]);
    // Kept packed until read, as a card is lifted.
    for (int i = 1; i <= count; ++i)
        EXPECT_FALSE(Card(i)->SavedBackground.Painted()) << "card " << i;
    std::vector<const TBitmap*> kept;
    for (int i = 1; i <= count; ++i) {
        const TBitmap& save = Card(i)->SavedBackground;
        EXPECT_TRUE(save == saves[i]) << "card " << i;
        if (std::none_of(kept.begin(), kept.end(),
                         [&save](const TBitmap* k) { return k->SharesPixels(save); }))
            kept.push_back(&save);
    }
    // A run of cards at one place keeps two pictures: its first card's save,
    // and the one every card above that shares.
    EXPECT_LE(kept.size(), 2u * (count / 7 + 1));

    // Dealt one by one and slid away over the stack and the cards slid
    // before, each card leaves the stack as it was before that card was laid.
    const int left = x - count / 7, top = y - count / 7;
    const int w = CardWidth + count / 7, h = CardHeight + count / 7;
    for (int i = 1; i <= count; ++i) {
        TCard* card = table_->DealCard();
        ASSERT_EQ(card, Card(i));
        table_->MoveCard(card, 150 + 2 * (i % 10), 90 + (i % 7));
        TBitmap shown, wanted;
        shown.Grab(table_->TableImage(), left, top, w, h);
        wanted.Grab(after[i + 1], left, top, w, h);
        EXPECT_TRUE(shown == wanted) << "card " << i;
    }
    table_->ClearTableCards();
    EXPECT_TRUE(table_->TableImage() == fresh);

    // Laid again and gathered with part of it dealt: the table as it was.
    table_->GatherDeck();
    table_->PlaceDeck(x, y);
    for (int i = 1; i <= 5; ++i)
        table_->MoveCard(table_->DealCard(), 200, 40 + 10 * i);
    table_->GatherDeck();
    EXPECT_TRUE(table_->TableImage() == fresh);
}

TEST_F(TableHiDpiTest, SecondDeckTakesTheTablesRatioAndItsCardsCoverTheirPlace) {
    // Made as a stored state's second deck is, at ratio 1.
    TCardDeck second;
    ASSERT_EQ(second.PixelRatio(), 1.0);
    table_->SetSecondDeck(&second);
    EXPECT_DOUBLE_EQ(second.PixelRatio(), ratio_);
    const int w = Dev(CardWidth, ratio_), h = Dev(CardHeight, ratio_);
    EXPECT_EQ(second.MaskImage.Width(), w);
    EXPECT_EQ(second.Cards[3]->FaceImage.Height(), h);
    EXPECT_EQ(second.CardWidth, CardWidth);

    TCard* card = second.Cards[3].get();
    card->FaceUp = true;
    table_->PlaceCard(card, 37, 21);
    const TBitmap& image = table_->TableImage();
    const int left = Dev(37, ratio_), midY = Dev(21, ratio_) + h / 2;
    const std::uint32_t face = FixtureCardset::FacePixel(card->Suit, card->Value);
    EXPECT_EQ(image.Pixel(left, midY), face);
    EXPECT_EQ(image.Pixel(left + w - 1, midY), face);
    EXPECT_EQ(image.Pixel(left + w, midY), BackgroundPixel);
    table_->ClearTableCards();
    table_->SetSecondDeck(nullptr);
}

TEST_F(TableHiDpiTest, ScreenGetsThePictureOneToOne) {
    owner_->resize(301, 203);
    owner_->show();
    Lay(3, 10, 10);
    table_->MoveCard(Card(3), 120, 60);
    const QImage shown = table_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = table_->TableImage().AsImage();
    ASSERT_EQ(shown.size(), picture.size());
    EXPECT_EQ(shown.devicePixelRatio(), ratio_);
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            differing += shown.pixel(x, y) != picture.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Shown larger or smaller (View > Table Size), the table keeps its logical
// size and places, lays its widget out at the scale and draws its picture at
// the screen's ratio times the scale; the screen still gets it one to one and
// the mouse reaches the card under it.
TEST_F(TableHiDpiTest, ShownAtATableSizeKeepsLogicalPlacesAndTheMouseFindsTheCard) {
    for (const double scale : {1.5, 0.75, 2.0}) {
        SCOPED_TRACE(scale);
        table_->SetViewScale(scale);
        const double device = ratio_ * scale;
        EXPECT_EQ(table_->TableWidth(), 301);
        EXPECT_EQ(table_->TableHeight(), 203);
        EXPECT_EQ(table_->size(), QSize(Dev(301, scale), Dev(203, scale)));
        EXPECT_DOUBLE_EQ(table_->PixelRatio(), device);
        owner_->resize(table_->size());
        owner_->show();
        TCard* card = Lay(4, 37, 21);
        const TBitmap& image = table_->TableImage();
        EXPECT_EQ(image.Width(), Dev(301, device));
        EXPECT_EQ(image.LogicalWidth(), 301);
        const int left = Dev(37, device), midY = Dev(21, device) + Dev(CardHeight, device) / 2;
        EXPECT_EQ(image.Pixel(left - 1, midY), BackgroundPixel);
        EXPECT_EQ(image.Pixel(left, midY), Shows(card));
        EXPECT_EQ(image.Pixel(left + Dev(CardWidth, device) - 1, midY), Shows(card));

        table_->MoveCard(card, 150, 90);
        const QImage shown = table_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = table_->TableImage().AsImage();
        // The widget's device size is its rounded size times the ratio, which at
        // a fractional product may be a pixel beyond the picture's.
        EXPECT_LE(std::abs(shown.width() - picture.width()), 1);
        EXPECT_LE(std::abs(shown.height() - picture.height()), 1);
        const QSize common = shown.size().boundedTo(picture.size());
        int differing = 0;
        for (int y = 0; y < common.height(); ++y)
            for (int x = 0; x < common.width(); ++x)
                differing += shown.pixel(x, y) != picture.pixel(x, y);
        EXPECT_EQ(differing, 0);

        TCard* clicked = nullptr;
        table_->OnCardClickEvent = [&clicked](TCard* c, Qt::MouseButton) { clicked = c; };
        // Just inside the card's right edge on the widget, outside it logically
        // at the unscaled place.
        const QPoint inside(std::lround((150 + CardWidth - 2) * scale),
                            std::lround((90 + 5) * scale));
        QTest::mouseClick(table_, Qt::LeftButton, {}, inside);
        EXPECT_EQ(clicked, card);
        clicked = nullptr;
        QTest::mouseClick(table_, Qt::LeftButton, {},
                          QPoint(std::lround((150 + CardWidth + 3) * scale), inside.y()));
        EXPECT_EQ(clicked, nullptr);
        table_->ClearTableCards();
        owner_->hide();
    }
}

TEST(TableHiDpi, PaintedDeckShowsThePaintersOwnCardAtTheScreensPixels) {
    TCardTable::SetAnimationPacing(false);
    const double ratio = ExpectedRatio();
    TestSupport::ScopedCurrentDir inProgram(TestSupport::ProgramDir());
    QWidget owner;
    auto* table = new TCardTable(&owner);
    table->SetColor(0x408000);
    TCard* card = table->CardDeck()->Cards[7].get();
    card->FaceUp = true;
    table->PlaceCard(card, 13, 9);

    const DeckPainter painter(ScaledStyle(GeneratedDeckStyles().front(), ratio));
    const QImage mask = painter.Mask();
    const QImage face = painter.Face(card->Suit, card->Value);
    ASSERT_EQ(face.width(), Dev(71, ratio));
    const TBitmap& image = table->TableImage();
    const int left = Dev(13, ratio), top = Dev(9, ratio);
    int differing = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const std::uint32_t expected =
                (ColorToPixel(0x408000) & mask.pixel(x, y)) | face.pixel(x, y);
            differing += image.Pixel(left + x, top + y) != (expected | 0xff000000u);
        }
    EXPECT_EQ(differing, 0);
}

// Two offscreen screens side by side, the second of ratio 2 (see the
// configuration beside this file); only in that run.
TEST_F(TableHiDpiTest, MovedToAScreenOfAnotherRatioDrawsAtTheNewOne) {
    if (!std::getenv("VQ_TWO_SCREENS"))
        GTEST_SKIP() << "runs on two offscreen screens only";
    QScreen* plain = nullptr;
    QScreen* fine = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        (screen->devicePixelRatio() == 2.0 ? fine : plain) = screen;
    ASSERT_TRUE(plain && fine);
    ASSERT_EQ(plain->devicePixelRatio(), 1.0);
    owner_->setGeometry(QRect(plain->geometry().topLeft() + QPoint(10, 10), QSize(301, 203)));
    owner_->show();
    TCard* card = Lay(2, 40, 30);
    ASSERT_EQ(table_->TableImage().Width(), 301);

    owner_->windowHandle()->setScreen(fine);
    owner_->move(fine->geometry().topLeft() + QPoint(10, 10));
    QCoreApplication::processEvents();
    ASSERT_EQ(owner_->screen(), fine);

    const TBitmap& image = table_->TableImage();
    EXPECT_DOUBLE_EQ(image.Ratio(), 2.0);
    EXPECT_EQ(image.Width(), 602);
    // The card lies where it lay, drawn again at the new ratio.
    EXPECT_EQ(image.Pixel(80 + 70, 60 + 96), Shows(card));
    EXPECT_EQ(image.Pixel(79, 60 + 96), BackgroundPixel);
    EXPECT_EQ(card->X, 40);
    EXPECT_EQ(card->Y, 30);
}

// A card theme's deck on a move to the screen of ratio 2: the window gets its
// picture at once, the deck its theme's pictures at that ratio when the
// theme is converted, which the window does not wait for.
TEST_F(TableHiDpiTest, MovedToAScreenOfAnotherRatioAThemeDeckIsConvertedBesideTheWindow) {
    if (!std::getenv("VQ_TWO_SCREENS"))
        GTEST_SKIP() << "runs on two offscreen screens only";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string root = home.path().toStdString();
    const TestSupport::ScopedEnv data("XDG_DATA_HOME", root + "/data");
    const TestSupport::ScopedEnv dirs("XDG_DATA_DIRS", root + "/none");
    const TestSupport::ScopedEnv cache("XDG_CACHE_HOME", root + "/cache");
    TestSupport::WriteCardTheme(root + "/data", "test-theme", "Test Theme");
    SetThemeImportProgram(VQ_PROGRAM_DIR "/vqblackjack-import-deck");
    QScreen* plain = nullptr;
    QScreen* fine = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        (screen->devicePixelRatio() == 2.0 ? fine : plain) = screen;
    ASSERT_TRUE(plain && fine);
    owner_->setGeometry(QRect(plain->geometry().topLeft() + QPoint(10, 10), QSize(301, 203)));
    owner_->show();
    Deck().SetDeckName("carddecks/test-theme");
    TCard* card = Lay(2, 40, 30);
    ASSERT_EQ(Deck().MaskImage.Width(), 71);

    owner_->windowHandle()->setScreen(fine);
    owner_->move(fine->geometry().topLeft() + QPoint(10, 10));
    QCoreApplication::processEvents();
    ASSERT_EQ(owner_->screen(), fine);
    EXPECT_DOUBLE_EQ(table_->TableImage().Ratio(), 2.0);
    EXPECT_EQ(Deck().PixelRatio(), 1.0) << "the window waited for the conversion";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Deck().PixelRatio() == 2.0; }, 60000));

    EXPECT_EQ(Deck().MaskImage.Width(), 142);
    EXPECT_EQ(card->FaceImage.Width(), 142);
    EXPECT_EQ(Deck().CardWidth, 71);
    EXPECT_TRUE(ThemeDeckCached(*FindCardTheme("test-theme"), ThemeCardWidth, 2));
    // The card lies where it lay, drawn again with the theme's pictures of ratio 2.
    const TBitmap& image = table_->TableImage();
    EXPECT_EQ(image.Pixel(80 + 70, 60 + 98), card->FaceImage.Pixel(70, 98));
    EXPECT_EQ(image.Pixel(79, 60 + 98), BackgroundPixel);
    SetThemeImportProgram({});
}

} // namespace
