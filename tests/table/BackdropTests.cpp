// The gradient backdrop: its band arithmetic, directions, solid fill and the
// refresh notification of its setters.

#include "table/Backdrop.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr std::uint32_t Unpainted = 0xff123456u; // no band colour has this

// Packs an opaque pixel with red in bits 16 to 23, green in 8 to 15 and blue lowest. The channels
// are not masked, so each must lie in 0..255 or it spills into its neighbour.
std::uint32_t Rgb(int r, int g, int b) {
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

} // namespace

TEST(BackdropTest, BandThicknessAndStartsRoundHalvesToEven) {
    struct Case {
        int size, thickness;
    };
    // The expected values match size / 256 + 0.5 rounded half to even: 512 gives 2.5 and so 2, 768
    // gives 3.5 and so 4. At 640 the bands start at 0, 2, 5, 8, so a thickness of 3 is needed to
    // close the widest gap.
    for (const Case c :
         {Case{500, 2}, Case{512, 2}, Case{640, 3}, Case{662, 3}, Case{768, 4}, Case{1024, 4}})
        EXPECT_EQ(TBackdrop::BandThickness(c.size), c.thickness) << c.size;
    EXPECT_EQ(TBackdrop::BandStart(1, 640), 2); // round(2.5)
    EXPECT_EQ(TBackdrop::BandStart(3, 640), 8); // round(7.5)
    EXPECT_EQ(TBackdrop::BandStart(255, 662), 659);
}

TEST(BackdropTest, BandsCoverEveryPixelInEveryDirection) {
    for (int size : {500, 640, 662, 1024, 100, 3}) {
        for (TFillDirection direction : {drLeftRight, drRightLeft, drUpDown, drDownUp}) {
            SCOPED_TRACE(testing::Message() << size << " direction " << direction);
            const bool across = direction == drLeftRight || direction == drRightLeft;
            // The size under test runs along the gradient; the other side is a fixed 5 pixels.
            TBitmap bitmap(across ? size : 5, across ? 5 : size);
            bitmap.Fill(PixelToColor(Unpainted));
            TBackdrop backdrop;
            backdrop.SetDirection(direction);
            backdrop.SetEnabled(true);
            backdrop.PaintTo(bitmap);
            EXPECT_EQ(backdrop.Bitmap(), &bitmap);
            int unpainted = 0;
            for (int y = 0; y < bitmap.Height(); ++y)
                for (int x = 0; x < bitmap.Width(); ++x)
                    unpainted += bitmap.Pixel(x, y) == Unpainted;
            EXPECT_EQ(unpainted, 0);
            // Black where band 0 lies, white at the other end.
            const bool reversed = direction == drRightLeft || direction == drDownUp;
            // The same two corners serve all four directions: (0, 0) is both the left and the top
            // end, the last pixel both the right and the bottom end.
            const std::uint32_t first = bitmap.Pixel(0, 0);
            const std::uint32_t last = bitmap.Pixel(bitmap.Width() - 1, bitmap.Height() - 1);
            // Below 256 pixels the bands share pixels and the ends need not be pure. At size 100
            // band 255 would start at round(99.6) = 100, past the last pixel 99.
            if (size >= 256) {
                EXPECT_EQ(first, reversed ? Rgb(255, 255, 255) : Rgb(0, 0, 0));
                EXPECT_EQ(last, reversed ? Rgb(0, 0, 0) : Rgb(255, 255, 255));
            }
        }
    }
}

// With red and blue held at 7 and 9, green alone runs from 0 to 255 and so names the band. At
// width 662 band 1 starts at round(2.59) = 3, which leaves pixels 0 to 2 to band 0, and band 255
// starts at 659.
TEST(BackdropTest, WideBitmapHasThreePixelBandsAtBothEnds) {
    TBitmap bitmap(662, 2);
    TBackdrop backdrop;
    backdrop.SetChangeRColour(false);
    backdrop.SetChangeBColour(false);
    backdrop.SetStartR(7);
    backdrop.SetStartB(9);
    backdrop.SetEnabled(true);
    backdrop.PaintTo(bitmap);
    for (int x : {0, 1, 2})
        EXPECT_EQ(bitmap.Pixel(x, 1), Rgb(7, 0, 9)) << x;
    EXPECT_EQ(bitmap.Pixel(3, 1), Rgb(7, 1, 9));
    EXPECT_EQ(bitmap.Pixel(658, 1), Rgb(7, 254, 9));
    for (int x : {659, 660, 661})
        EXPECT_EQ(bitmap.Pixel(x, 1), Rgb(7, 255, 9)) << x;

    backdrop.SetDirection(drRightLeft);
    backdrop.PaintTo(bitmap);
    EXPECT_EQ(bitmap.Pixel(0, 0), Rgb(7, 255, 9));
    EXPECT_EQ(bitmap.Pixel(661, 0), Rgb(7, 0, 9));
}

TEST(BackdropTest, NoChangingChannelGivesTheStartColour) {
    TBitmap bitmap(660, 429);
    TBackdrop backdrop;
    backdrop.SetChangeRColour(false);
    backdrop.SetChangeGColour(false);
    backdrop.SetChangeBColour(false);
    backdrop.SetStartR(100);
    backdrop.SetStartG(150);
    backdrop.SetStartB(120);
    backdrop.SetEnabled(true);
    backdrop.PaintTo(bitmap);
    TBitmap expected(660, 429);
    // A TColor holds red in its low byte and blue in its high one, the reverse of the order in
    // Rgb.
    expected.Fill(100 + 256 * 150 + 65536 * 120);
    EXPECT_EQ(bitmap, expected);
}

TEST(BackdropTest, DisabledBackdropPaintsNothing) {
    TBitmap bitmap(300, 10);
    bitmap.Fill(PixelToColor(Unpainted));
    const TBitmap before = bitmap;
    TBackdrop backdrop;
    backdrop.PaintTo(bitmap);
    EXPECT_EQ(bitmap, before);
    EXPECT_EQ(backdrop.Bitmap(), nullptr);
    TBitmap empty;
    // Enabled first, because a disabled backdrop would return without ever meeting the empty
    // bitmap.
    backdrop.SetEnabled(true);
    backdrop.PaintTo(empty); // nothing to fill, no fault
    EXPECT_TRUE(empty.Empty());
}

TEST(BackdropTest, SettersFireOnlyOnAChange) {
    TBackdrop backdrop;
    int fired = 0;
    backdrop.RefreshEvent = [&] { ++fired; };
    // Each value must differ from the default of a new backdrop, or the first call would count as
    // no change and fire nothing.
    const std::function<void()> changes[] = {
        [&] { backdrop.SetChangeRColour(false); },
        [&] { backdrop.SetChangeGColour(false); },
        [&] { backdrop.SetChangeBColour(false); },
        [&] { backdrop.SetDirection(drDownUp); },
        [&] { backdrop.SetStartR(1); },
        [&] { backdrop.SetStartG(2); },
        [&] { backdrop.SetStartB(3); },
    };
    for (const auto& change : changes) {
        fired = 0;
        change();
        EXPECT_EQ(fired, 1); // even while disabled
        change();
        EXPECT_EQ(fired, 1); // the same value again
    }
    fired = 0;
    backdrop.SetEnabled(true);
    backdrop.SetEnabled(true);
    EXPECT_EQ(fired, 1);
    backdrop.SetEnabled(false);
    EXPECT_EQ(fired, 1); // turning off is silent
    EXPECT_FALSE(backdrop.Enabled());
}
