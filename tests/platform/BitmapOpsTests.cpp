// Raster operations of TBitmap: clipping at both bitmaps, AND, OR, overlap
// within one bitmap, and the scaled forms.

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// A bitmap whose every pixel is different, so a pixel out of place shows.
TBitmap Numbered(int w, int h, std::uint32_t salt) {
    TBitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, (salt * 0x10101u) ^ static_cast<std::uint32_t>(y * 0x1301 + x * 0x71));
    return b;
}

enum class Op { Copy, And, Or };

// The definition, pixel by pixel: every pixel of the rectangle that lies in both
// bitmaps is combined, nothing else changes.
TBitmap Expected(Op op, TBitmap dst, const TBitmap& src, int dx, int dy, int sx, int sy, int w,
                 int h) {
    const TBitmap before = dst;
    // Offsets in the cases stay above -256, so no pixel lies further in than that.
    for (int j = 0; j < std::min(h, 256); ++j)
        for (int i = 0; i < std::min(w, 256); ++i) {
            const int x = dx + i, y = dy + j, u = sx + i, v = sy + j;
            if (x < 0 || y < 0 || x >= dst.Width() || y >= dst.Height() || u < 0 || v < 0 ||
                u >= src.Width() || v >= src.Height())
                continue;
            const std::uint32_t s = src.Pixel(u, v), d = before.Pixel(x, y);
            dst.SetPixel(x, y, op == Op::Copy ? s : op == Op::And ? (d & s) : (d | s));
        }
    return dst;
}

void Apply(Op op, TBitmap& dst, const TBitmap& src, int dx, int dy, int sx, int sy, int w, int h) {
    switch (op) {
    case Op::Copy:
        dst.CopyRect(dx, dy, src, sx, sy, w, h);
        break;
    case Op::And:
        dst.AndRect(dx, dy, src, sx, sy, w, h);
        break;
    case Op::Or:
        dst.OrRect(dx, dy, src, sx, sy, w, h);
        break;
    }
}

struct Rect {
    int dx, dy, sx, sy, w, h;
};

// Inside, off every edge of the destination, off every edge of the source, both
// at once, empty and negative sizes, and rectangles far larger than either.
const Rect Rects[] = {
    {2, 3, 1, 1, 4, 3},       {-3, 2, 0, 0, 6, 4},
    {5, -2, 1, 0, 6, 6},      {7, 6, 0, 0, 5, 5},
    {1, 1, -2, -1, 5, 4},     {0, 0, 4, 3, 9, 9},
    {-2, -2, -3, -1, 20, 20}, {3, 3, 0, 0, 0, 4},
    {3, 3, 0, 0, -4, 4},      {12, 0, 0, 0, 4, 4},
    {0, 0, 7, 0, 4, 4},       {-100, -100, 0, 0, 90, 90},
    {2, 1, 6, 4, 3, 3},       {0, 0, 0, 0, 1 << 30, 1 << 30},
};

TEST(BitmapRasterOps, CombineMatchesDefinitionForEveryClippingCase) {
    const TBitmap src = Numbered(7, 5, 3);
    for (Op op : {Op::Copy, Op::And, Op::Or})
        for (const Rect& r : Rects) {
            TBitmap dst = Numbered(9, 8, 11);
            const TBitmap want = Expected(op, dst, src, r.dx, r.dy, r.sx, r.sy, r.w, r.h);
            Apply(op, dst, src, r.dx, r.dy, r.sx, r.sy, r.w, r.h);
            EXPECT_EQ(dst, want) << "op " << static_cast<int>(op) << " rect " << r.dx << "," << r.dy
                                 << " from " << r.sx << "," << r.sy << " " << r.w << "x" << r.h;
        }
}

TEST(BitmapRasterOps, OverlappingCombineWithinOneBitmapReadsTheOriginalPixels) {
    // Moving a piece of the table picture over itself, in every direction.
    const Rect moves[] = {{1, 2, 0, 0, 6, 5},
                          {0, 0, 1, 2, 6, 5},
                          {2, 0, 0, 0, 6, 6},
                          {0, 0, 2, 0, 6, 6},
                          {1, 1, 0, 0, 8, 7}};
    for (Op op : {Op::Copy, Op::And, Op::Or})
        for (const Rect& r : moves) {
            TBitmap b = Numbered(9, 8, 5);
            const TBitmap copy = b;
            const TBitmap want = Expected(op, b, copy, r.dx, r.dy, r.sx, r.sy, r.w, r.h);
            Apply(op, b, b, r.dx, r.dy, r.sx, r.sy, r.w, r.h);
            EXPECT_EQ(b, want) << "op " << static_cast<int>(op) << " move " << r.dx - r.sx << ","
                               << r.dy - r.sy;
        }
}

TEST(BitmapRasterOps, MaskThenFaceGivesCardOverTable) {
    // The two passes of drawing a card: AND with the mask, OR with the face.
    TBitmap table(3, 1), mask(3, 1), face(3, 1);
    table.Fill(0x00336699);
    mask.SetPixel(0, 0, 0xffffff); // corner: table shows through
    mask.SetPixel(1, 0, 0x000000);
    mask.SetPixel(2, 0, 0x000000);
    face.SetPixel(0, 0, 0x000000); // black outside the card
    face.SetPixel(1, 0, 0xffffff);
    face.SetPixel(2, 0, 0x123456);
    table.And(0, 0, mask);
    table.Or(0, 0, face);
    EXPECT_EQ(table.PixelColor(0, 0), 0x00336699u);
    EXPECT_EQ(table.Pixel(1, 0), 0xffffffffu);
    EXPECT_EQ(table.Pixel(2, 0), 0xff123456u);
}

TEST(BitmapRasterOps, StretchPicksNearestSourcePixelsAndClips) {
    TBitmap src(2, 2);
    src.SetPixel(0, 0, 0x000001);
    src.SetPixel(1, 0, 0x000002);
    src.SetPixel(0, 1, 0x000003);
    src.SetPixel(1, 1, 0x000004);

    TBitmap up(4, 4);
    up.StretchCopy(0, 0, 4, 4, src);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(up.Pixel(x, y), src.Pixel(x / 2, y / 2)) << x << "," << y;

    // Half off the top-left edge: only the visible quarter lands, from the
    // source's bottom-right pixel; the rest is left alone.
    TBitmap clipped(3, 3);
    clipped.Fill(0x00ffffff);
    clipped.StretchCopy(-2, -2, 4, 4, src);
    EXPECT_EQ(clipped.Pixel(0, 0), src.Pixel(1, 1));
    EXPECT_EQ(clipped.Pixel(1, 1), src.Pixel(1, 1));
    EXPECT_EQ(clipped.Pixel(2, 0), 0xffffffffu);
    EXPECT_EQ(clipped.Pixel(0, 2), 0xffffffffu);

    TBitmap down(1, 1);
    down.StretchCopy(0, 0, 1, 1, Numbered(4, 4, 1));
    EXPECT_EQ(down.Pixel(0, 0), Numbered(4, 4, 1).Pixel(0, 0));

    TBitmap anded(4, 2), ored(4, 2);
    anded.Fill(0x00ffff00);
    ored.Fill(0x00000100);
    anded.StretchAnd(0, 0, 4, 2, src);
    ored.StretchOr(0, 0, 4, 2, src);
    EXPECT_EQ(anded.Pixel(3, 1), 0xff000004u & ColorToPixel(0x00ffff00));
    EXPECT_EQ(ored.Pixel(2, 0), 0xff000002u | ColorToPixel(0x00000100));

    TBitmap untouched = Numbered(3, 3, 9);
    const TBitmap before = untouched;
    untouched.StretchCopy(0, 0, 0, 3, src);
    untouched.StretchCopy(0, 0, -3, 3, src);
    untouched.StretchCopy(5, 5, 3, 3, src);
    untouched.StretchCopy(0, 0, 3, 3, TBitmap());
    EXPECT_EQ(untouched, before);
}

TEST(BitmapRasterOps, ResizeKeepsOverlapAndBlackensNewPixels) {
    TBitmap b = Numbered(3, 2, 4);
    const TBitmap before = b;
    b.SetSize(4, 3);
    EXPECT_EQ(b.Pixel(2, 1), before.Pixel(2, 1));
    EXPECT_EQ(b.Pixel(3, 0), 0xff000000u);
    EXPECT_EQ(b.Pixel(0, 2), 0xff000000u);
    b.SetSize(-1, 5);
    EXPECT_TRUE(b.Empty());
}

TEST(BitmapColors, TColorIsRedInTheLowByte) {
    TBitmap b(1, 1);
    b.Fill(0x000000ff); // red
    EXPECT_EQ(b.Pixel(0, 0), 0xffff0000u);
    EXPECT_EQ(b.PixelColor(0, 0), 0x000000ffu);
    EXPECT_EQ(b.AsImage().pixelColor(0, 0), QColor(255, 0, 0));
}

// Bitmaps of a pixel ratio: positions and sizes are logical, a source of the
// same ratio is copied pixel for pixel, one of another ratio is scaled.
TEST(BitmapRatio, LogicalOperationsLandOnTheDevicePixelsOfTheirPlace) {
    TBitmap src(4, 4); // ratio 1, pixel (x, y) tells where it lies
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            src.SetPixel(x, y, 0x10u * x + 0x1000u * y + 1);

    TBitmap fine(20, 20);
    fine.SetRatio(2);
    EXPECT_EQ(fine.LogicalWidth(), 10);
    fine.CopyRect(3, 2, src, 1, 1, 2, 2); // logical: 2 x 2 from (1, 1) to (3, 2)
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 6 && x < 10 && y >= 4 && y < 8;
            const std::uint32_t want =
                inside ? src.Pixel(1 + (x - 6) / 2, 1 + (y - 4) / 2) : 0xff000000u;
            ASSERT_EQ(fine.Pixel(x, y), want) << x << "," << y;
        }

    // A save of a place is exactly what a picture laid there covers, at 1.5
    // where logical edges fall between pixels.
    TBitmap table(30, 30);
    table.SetRatio(1.5);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            table.SetPixel(x, y, 0x20000u + 0x100u * y + x);
    const TBitmap before = table;
    TBitmap card(table.Device(7), table.Device(5)); // a 7 x 5 card at the table's ratio
    card.Fill(0x00ff00);
    card.SetRatio(1.5);
    TBitmap save;
    save.Grab(table, 3, 5, 7, 5);
    EXPECT_EQ(save.Width(), 11); // round(7 x 1.5)
    EXPECT_EQ(save.Height(), 8);
    EXPECT_EQ(save.Ratio(), 1.5);
    EXPECT_EQ(save.Pixel(0, 0), before.Pixel(5, 8)); // round(3 x 1.5), round(5 x 1.5)
    table.Copy(3, 5, card);
    EXPECT_EQ(table.Pixel(5, 8), ColorToPixel(0x00ff00));
    EXPECT_EQ(table.Pixel(15, 15), ColorToPixel(0x00ff00));
    EXPECT_EQ(table.Pixel(16, 15), before.Pixel(16, 15));
    table.Copy(3, 5, save);
    EXPECT_TRUE(table == before);

    // The image the screen gets carries the ratio.
    EXPECT_EQ(table.AsImage().devicePixelRatio(), 1.5);
    EXPECT_EQ(src.AsImage().devicePixelRatio(), 1.0);
}

} // namespace

TEST(BitmapSharing, CopiesShareUntilOneIsDrawnOnAndTheOtherKeepsItsPixels) {
    const TBitmap table = Numbered(40, 30, 7);
    TBitmap copy = table;
    EXPECT_TRUE(copy.SharesPixels(table));
    // Every way of drawing on the copy leaves the original as it was.
    const TBitmap face = Numbered(10, 10, 3);
    for (int way = 0; way < 5; ++way) {
        TBitmap drawn = table;
        switch (way) {
        case 0:
            drawn.Copy(5, 5, face);
            break;
        case 1:
            drawn.StretchAnd(0, 0, 40, 30, face);
            break;
        case 2:
            drawn.SetPixel(0, 0, 0);
            break;
        case 3:
            drawn.Fill(0x123456);
            break;
        case 4:
            drawn.SetSize(20, 20);
            break;
        }
        EXPECT_FALSE(drawn.SharesPixels(table)) << way;
        EXPECT_FALSE(drawn == table) << way;
        EXPECT_TRUE(Numbered(40, 30, 7) == table) << way;
    }
    // A bitmap compares by its pixels, shared or not.
    EXPECT_TRUE(copy == Numbered(40, 30, 7));
    EXPECT_FALSE(copy == Numbered(40, 30, 8));
}

TEST(BitmapSharing, HoldsSaysWhetherAGrabWouldChangeAnythingAndAHeldGrabStaysShared) {
    const TBitmap table = Numbered(40, 30, 7);
    // Inside, and off each edge of the table, where the grab keeps what the
    // save held outside it.
    for (const Rect r :
         {Rect{0, 0, 5, 6, 10, 9}, Rect{0, 0, -3, -4, 10, 9}, Rect{0, 0, 35, 25, 10, 9}}) {
        TBitmap save(10, 9);
        save.Grab(table, r.sx, r.sy, r.w, r.h);
        EXPECT_TRUE(save.Holds(table, r.sx, r.sy, r.w, r.h)) << r.sx;
        EXPECT_FALSE(save.Holds(table, r.sx + 1, r.sy, r.w, r.h)) << r.sx;
        EXPECT_FALSE(save.Holds(table, r.sx, r.sy, r.w + 1, r.h)) << r.sx;
        TBitmap saved(10, 9); // its pixels, not shared
        saved.Copy(0, 0, save);
        TBitmap shared = save;
        shared.Grab(table, r.sx, r.sy, r.w, r.h);
        EXPECT_TRUE(shared.SharesPixels(save)) << r.sx;
        shared.Grab(table, r.sx + 1, r.sy + 1, r.w, r.h);
        EXPECT_FALSE(shared.SharesPixels(save)) << r.sx;
        // What the grab gives a save of its own holding the same pixels.
        TBitmap own(10, 9);
        own.Copy(0, 0, save);
        own.Grab(table, r.sx + 1, r.sy + 1, r.w, r.h);
        EXPECT_TRUE(shared == own) << r.sx;
        EXPECT_TRUE(save == saved) << r.sx;
    }
    // Another ratio is another picture, whatever the pixels.
    TBitmap save;
    save.Grab(table, 0, 0, 10, 10);
    TBitmap other = table;
    other.SetRatio(2);
    EXPECT_FALSE(save.Holds(other, 0, 0, 5, 5));
}

TEST(BitmapPromise, PaintedOnceWhenFirstReadForEveryCopyOnAnyThreadAndFittedToItsSize) {
    const QImage picture = Numbered(30, 24, 5).ToImage(); // narrower than promised
    std::atomic<int> paintings{0};
    const TBitmap promised = TBitmap::Promised(40, 20, 2.0, [&] {
        ++paintings;
        return picture;
    });
    EXPECT_EQ(promised.Width(), 40);
    EXPECT_EQ(promised.LogicalWidth(), 20);
    EXPECT_EQ(promised.Ratio(), 2.0);
    EXPECT_FALSE(promised.Painted());

    // Filled, a copy needs nothing painted; copied, the others wait.
    TBitmap filled = promised;
    filled.Fill(0x123456);
    TBitmap drawn = promised;
    const TBitmap kept = promised;
    EXPECT_EQ(paintings, 0);
    EXPECT_FALSE(kept.Painted());

    std::vector<std::thread> readers;
    std::vector<std::uint32_t> read(4);
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] { read[t] = kept.Pixel(3, 2); });
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(paintings, 1);
    EXPECT_TRUE(promised.Painted());
    for (std::uint32_t pixel : read)
        EXPECT_EQ(pixel, Numbered(30, 24, 5).Pixel(3, 2));
    // The picture's part that fits, and black where it gives nothing.
    const TBitmap source = Numbered(30, 24, 5);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(kept.Pixel(x, y), x < 30 ? source.Pixel(x, y) : 0xff000000u) << x << "," << y;
    EXPECT_EQ(filled.Pixel(39, 19), ColorToPixel(0x123456));

    // Drawn on, a copy leaves the others as painted.
    drawn.SetPixel(0, 0, 0);
    EXPECT_EQ(drawn.Pixel(0, 0), 0xff000000u);
    EXPECT_EQ(kept.Pixel(0, 0), source.Pixel(0, 0));
    EXPECT_EQ(paintings, 1);
}

TEST(BitmapPacking, APackingReadsAsThePixelsPackedAndAGrabOverItKeepsWhatLiesOffTheTable) {
    TBitmap save = Numbered(10, 9, 4);
    save.SetRatio(1.5);
    const TBitmap packed = save.Packed();
    EXPECT_FALSE(packed.Painted());
    EXPECT_EQ(packed.Width(), 10);
    EXPECT_EQ(packed.Ratio(), 1.5);
    const TBitmap copy = packed;
    EXPECT_TRUE(copy.SharesPixels(packed));
    EXPECT_TRUE(copy == save);
    EXPECT_TRUE(packed.Painted());

    // A grab inside the table replaces every pixel; one off its edge keeps
    // what the save held there.
    const TBitmap table = Numbered(40, 30, 7), plain = Numbered(10, 9, 4);
    for (const int at : {5, -3}) {
        TBitmap grabbed = plain.Packed();
        grabbed.Grab(table, at, at, 10, 9);
        TBitmap wanted = plain;
        wanted.Grab(table, at, at, 10, 9);
        EXPECT_TRUE(grabbed == wanted) << at;
    }
    EXPECT_EQ(Numbered(10, 9, 4).Pixel(0, 0), [&] {
        TBitmap offTheTable = plain.Packed();
        offTheTable.Grab(table, -3, -3, 10, 9);
        return offTheTable.Pixel(0, 0);
    }());
    // Nothing to pack gives nothing packed.
    EXPECT_TRUE(TBitmap().Packed().Empty());
}
