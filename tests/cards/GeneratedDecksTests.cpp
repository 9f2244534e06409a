// The card sets the build paints, loaded the way the game loads them: from the
// program folder, through the deck.

#include "cards/CardDeck.h"
#include "cards/DeckPainter.h"
#include "cards/GeneratedDecks.h"
#include "platform/FileSystem.h"
#include "tests/cards/PictureChecks.h"
#include "tests/support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using PictureChecks::FlatBlockShare;

struct Expected {
    const char* name;
    int width, height, backs, shadow;
};
const Expected Decks[] = {
    {"Standard", 71, 96, 9, 4},
    {"Large Print", 96, 130, 5, 5},
    {"Modern", 80, 112, 6, 4},
};

bool IsBlack(std::uint32_t pixel) {
    return (pixel & 0xffffffu) == 0;
}
bool IsWhite(std::uint32_t pixel) {
    return (pixel & 0xffffffu) == 0xffffffu;
}

// Where the mask lets the table through, the picture adds nothing to it.
int PixelsOutsideTheCard(const TBitmap& mask, const TBitmap& picture) {
    int wrong = 0;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (!IsBlack(mask.Pixel(x, y)) && !IsBlack(picture.Pixel(x, y)))
                ++wrong;
    return wrong;
}

TEST(GeneratedDecks, EveryDeckLoadsFromTheProgramFolder) {
    TestSupport::ScopedCurrentDir inProgram(TestSupport::ProgramDir());
    TCardDeck deck;
    EXPECT_EQ(deck.CardsetsDir, TestSupport::GeneratedCardsetsDir());
    const QStringList folders =
        QDir(QString::fromStdString(deck.CardsetsDir)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(folders.size(), static_cast<qsizetype>(std::size(Decks)));

    for (const Expected& e : Decks) {
        SCOPED_TRACE(e.name);
        deck.SetDeckName(e.name);
        ASSERT_EQ(deck.DeckName(), e.name);
        EXPECT_EQ(deck.CardWidth, e.width);
        EXPECT_EQ(deck.CardHeight, e.height);
        EXPECT_EQ(deck.BackCount, e.backs);
        const TBitmap& mask = deck.MaskImage;
        ASSERT_EQ(mask.Width(), e.width);
        ASSERT_EQ(mask.Height(), e.height);
        // Rounded corners: the four corner pixels show the table, the middle and
        // the middle of every edge are card.
        for (auto [x, y] :
             {std::pair{0, 0}, {e.width - 1, 0}, {0, e.height - 1}, {e.width - 1, e.height - 1}})
            EXPECT_TRUE(IsWhite(mask.Pixel(x, y))) << x << "," << y;
        for (auto [x, y] : {std::pair{e.width / 2, e.height / 2},
                            {e.width / 2, 0},
                            {0, e.height / 2},
                            {e.width - 1, e.height / 2}})
            EXPECT_TRUE(IsBlack(mask.Pixel(x, y))) << x << "," << y;

        for (int i = 1; i <= 52; ++i) {
            const TBitmap& face = deck.Cards[i]->FaceImage;
            ASSERT_EQ(face.Width(), e.width) << i;
            ASSERT_EQ(face.Height(), e.height) << i;
            EXPECT_EQ(PixelsOutsideTheCard(mask, face), 0)
                << FaceFileName(deck.Cards[i]->Suit, deck.Cards[i]->Value);
            EXPECT_FALSE(IsBlack(face.Pixel(e.width / 2, 1))) << "paper at the top edge";
        }
        for (int b = 1; b <= deck.BackCount; ++b) {
            deck.SetCardBack(b);
            ASSERT_EQ(deck.BackImage.Width(), e.width);
            EXPECT_EQ(PixelsOutsideTheCard(mask, deck.BackImage), 0) << "Back" << b;
        }
        // Drawn by AND: white where the table is to stay as it is, darker inside.
        for (int k = 0; k < TCardDeck::BottomImageCount; ++k) {
            const TBitmap& bottom = deck.BottomImages[k];
            ASSERT_EQ(bottom.Width(), e.width) << k;
            ASSERT_EQ(bottom.Height(), e.height) << k;
            EXPECT_TRUE(IsWhite(bottom.Pixel(0, 0))) << k;
            EXPECT_FALSE(IsWhite(bottom.Pixel(e.width / 2, 2))) << k << ": an outline";
        }
        EXPECT_LT(deck.BottomImages[6].Pixel(e.width / 2, e.height / 2) & 0xff, 0xc0u)
            << "the shade darkens";
        EXPECT_EQ(deck.ShadowRight.Width(), e.shadow);
        EXPECT_EQ(deck.ShadowRight.Height(), e.height);
        EXPECT_EQ(deck.ShadowBottom.Width(), e.width);
        EXPECT_EQ(deck.ShadowBottom.Height(), e.shadow);
        // Darkest next to the card, fading outwards.
        const int mid = e.height / 2;
        EXPECT_LT(deck.ShadowRight.Pixel(0, mid) & 0xff,
                  deck.ShadowRight.Pixel(e.shadow - 1, mid) & 0xff);
        EXPECT_LT(deck.ShadowRight.Pixel(0, mid) & 0xff, 0xe0u);
    }
}

// The shadow strips are ANDed over the table: over every felt they darken each
// channel and keep the channels in their order, so the felt keeps its hue.
TEST(GeneratedDecks, ShadowsDarkenTheFeltWithoutShiftingItsHue) {
    // The game's felt (red 100, green 150, blue 120), the table's own colour,
    // the choosers' silver, and colours a player may choose.
    const TColor felts[] = {0x789664, 0x408000, 0xC0C0C0, 0x1020A0, 0x5A3C28, 0xFFFFFF};
    TestSupport::ScopedCurrentDir inProgram(TestSupport::ProgramDir());
    TCardDeck deck;
    for (const Expected& e : Decks) {
        SCOPED_TRACE(e.name);
        deck.SetDeckName(e.name);
        for (const TBitmap* strip : {&deck.ShadowBottom, &deck.ShadowRight}) {
            for (int y = 0; y < strip->Height(); ++y)
                for (int x = 0; x < strip->Width(); ++x) {
                    const std::uint32_t shadow = strip->Pixel(x, y);
                    const std::uint32_t grey = shadow & 0xff;
                    ASSERT_EQ(shadow & 0xffffffu, grey * 0x010101u) << x << "," << y;
                    const std::uint32_t low = ~grey & 0xffu;
                    ASSERT_EQ(low & (low + 1), 0u) << "grey " << grey << " at " << x << "," << y;
                    for (TColor felt : felts) {
                        const std::uint32_t before = ColorToPixel(felt);
                        const std::uint32_t after = before & shadow;
                        for (int a = 0; a < 24; a += 8) {
                            const std::uint32_t ca = (before >> a) & 0xff, da = (after >> a) & 0xff;
                            EXPECT_LE(da, ca);
                            for (int b = 0; b < 24; b += 8) {
                                const std::uint32_t cb = (before >> b) & 0xff;
                                if (ca > cb) {
                                    EXPECT_GE(da, (after >> b) & 0xff)
                                        << std::hex << felt << " under grey " << grey;
                                }
                            }
                        }
                    }
                }
        }
        // Next to the card the shadow shows on the game's felt.
        const std::uint32_t felt = ColorToPixel(0x789664);
        const std::uint32_t shaded = felt & deck.ShadowRight.Pixel(0, e.height / 2);
        EXPECT_LT((shaded & 0xff) + ((shaded >> 8) & 0xff) + ((shaded >> 16) & 0xff),
                  (felt & 0xff) + ((felt >> 8) & 0xff) + ((felt >> 16) & 0xff) - 60);
    }
}

TEST(GeneratedDecks, SuitsHaveTheirColours) {
    TestSupport::ScopedCurrentDir inProgram(TestSupport::ProgramDir());
    TCardDeck deck;
    // The ace's centre pip fills the middle of the card: red hearts, black spades.
    auto centre = [&](int slot) {
        const TBitmap& f = deck.Cards[slot]->FaceImage;
        return f.PixelColor(f.Width() / 2, f.Height() / 2);
    };
    EXPECT_GT(centre(3) & 0xff, 0x80u);
    EXPECT_LT((centre(3) >> 8) & 0xff, 0x40u);
    EXPECT_LT(centre(4) & 0xff, 0x40u); // spade ace: dark
    deck.SetDeckName("Large Print");
    EXPECT_GT((centre(1) >> 8) & 0xff, 0x60u) << "green clubs";
    EXPECT_GT((centre(2) >> 16) & 0xff, 0x80u) << "blue diamonds";
}

TEST(GeneratedDecks, AtAHigherPixelRatioEveryPictureIsPaintedAtTheCardSizeTimesTheRatio) {
    TestSupport::ScopedCurrentDir inProgram(TestSupport::ProgramDir());
    TCardDeck deck;
    deck.SetCardBack(3);
    const TBitmap single = deck.Cards[5]->FaceImage;
    deck.SetPixelRatio(2);
    EXPECT_EQ(deck.CardWidth, 71); // positions and sizes stay logical
    EXPECT_EQ(deck.CardHeight, 96);
    EXPECT_EQ(deck.CardBack(), 3);

    // What the stack shows is painted at once; the faces and the empty places
    // when first shown, one painting for every card of a face.
    EXPECT_TRUE(deck.BackImage.Painted() && deck.MaskImage.Painted() &&
                deck.ShadowRight.Painted() && deck.ShadowBottom.Painted());
    for (int i = 1; i <= deck.CardCount; ++i)
        EXPECT_FALSE(deck.Cards[i]->FaceImage.Painted()) << "card " << i;
    for (const TBitmap& bottom : deck.BottomImages)
        EXPECT_FALSE(bottom.Painted());

    const DeckStyle style = ScaledStyle(GeneratedDeckStyles().front(), 2);
    const DeckPainter painter(style);
    const TCard& card = *deck.Cards[5];
    TCard twin(nullptr);
    twin.Assign(card); // a shoe's second deck holds its cards so
    EXPECT_EQ(card.FaceImage.LogicalWidth(), 71);
    EXPECT_FALSE(twin.FaceImage.Painted());
    TBitmap expected;
    expected.Assign(painter.Face(card.Suit, card.Value));
    EXPECT_EQ(card.FaceImage.Width(), 142);
    EXPECT_EQ(card.FaceImage.Ratio(), 2.0);
    EXPECT_TRUE(card.FaceImage.Width() == expected.Width() &&
                card.FaceImage.AsImage() == expected.AsImage());
    EXPECT_TRUE(twin.FaceImage.Painted() && twin.FaceImage.SharesPixels(card.FaceImage));
    EXPECT_FALSE(deck.Cards[6]->FaceImage.Painted());
    expected.Assign(painter.Back(3));
    EXPECT_TRUE(deck.BackImage.AsImage() == expected.AsImage());
    expected.Assign(painter.Mask());
    EXPECT_TRUE(deck.MaskImage.AsImage() == expected.AsImage());
    EXPECT_EQ(deck.ShadowRight.Width(), 8);
    EXPECT_EQ(deck.ShadowRight.LogicalWidth(), 4);
    EXPECT_EQ(deck.BottomImages[6].Width(), 142);

    // Sharp, not enlarged: a doubled card is all flat blocks.
    TBitmap doubled(142, 192);
    doubled.StretchCopy(0, 0, 142, 192, single);
    ASSERT_DOUBLE_EQ(FlatBlockShare(doubled), 1.0);
    EXPECT_LT(FlatBlockShare(card.FaceImage), 0.95);
    EXPECT_EQ(PixelsOutsideTheCard(deck.MaskImage, card.FaceImage), 0);

    // Back at ratio 1, the pictures are the files' again.
    deck.SetPixelRatio(1);
    EXPECT_TRUE(deck.Cards[5]->FaceImage == single);
}

TEST(GeneratedDecks, AtAFractionalRatioTheCardSizeRoundsLikeALogicalLength) {
    TestSupport::ScopedCurrentDir inProgram(TestSupport::ProgramDir());
    TCardDeck deck;
    deck.SetPixelRatio(1.5);
    EXPECT_EQ(deck.CardWidth, 71);
    EXPECT_EQ(deck.MaskImage.Width(), deck.MaskImage.Device(71)); // 107
    EXPECT_EQ(deck.MaskImage.Height(), 144);
    EXPECT_EQ(deck.Cards[1]->FaceImage.Width(), deck.MaskImage.Width());
    EXPECT_EQ(deck.ShadowBottom.Height(), 6);
}

} // namespace
