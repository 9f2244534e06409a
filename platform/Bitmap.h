#pragma once
// A bitmap of 32-bit pixels and the whole-rectangle raster operations that all
// card drawing is made of: copy, AND, OR, and their scaled forms.
//
// A bitmap may stand for a picture of a smaller logical size on a screen of a
// higher pixel ratio (Ratio(): device pixels a logical pixel). The raster
// operations take logical positions and sizes; a logical length L is
// round(L x ratio) device pixels wherever it lies, so a picture laid at a
// position covers exactly what a save of that position grabbed. Two bitmaps of
// one ratio combine pixel for pixel; a source of another ratio is scaled to
// the destination's (nearest pixel). At ratio 1 every operation is the plain
// pixel operation.
//
// Pixels are stored as 0xffRRGGBB, rows top to bottom, so that a bitmap can be
// shown through a QImage of Format_RGB32 without a copy. The top byte stays 0xff
// through AND and OR of two such pixels.
//
// A copy shares the pixels of the bitmap it was made from until either is
// drawn on (copy on write): a deck's faces handed to its cards, or the saves
// of a stack's cards that hold the same pixels, are kept once.
//
// A bitmap may be promised: its size and ratio known at once, its pixels
// painted the first time anything reads them, once for it and all its copies.

#include <QImage>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using TColor = std::uint32_t; // 0x00BBGGRR, red in the low byte

// The largest picture a file may declare for what the game uses it for. A file
// that declares more is refused before anything is allocated for its pixels,
// so a few bytes claiming a huge picture cost nothing.
struct TPictureLimits {
    int MaxSide;
    std::int64_t MaxPixels;

    constexpr bool Allow(std::int64_t width, std::int64_t height) const {
        return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide &&
               width * height <= MaxPixels;
    }

    // A table's background: no table shows more than a few thousand pixels a side.
    static const TPictureLimits Background;
    // A picture of a card set (faces, backs, mask, bottoms, shadow strips): a
    // deck holds more than 250 bitmaps of the card's size.
    static const TPictureLimits Card;
};
inline constexpr TPictureLimits TPictureLimits::Background{8192, 8192LL * 8192};
inline constexpr TPictureLimits TPictureLimits::Card{1024, 512LL * 512};

class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height);
    // A bitmap of width x height pixels at ratio whose pixels are paint's
    // picture (fitted to that size), painted on whichever thread first reads
    // them. A generated deck's faces at a higher ratio are kept so: a card's
    // face costs its memory once the card is shown.
    static TBitmap Promised(int width, int height, double ratio, std::function<QImage()> paint);
    // A copy whose pixels are kept compressed until they are first read:
    // for pictures kept long and seldom read, such as the saves beneath a
    // stack's cards (most of them a card's back, which packs to a few per
    // cent). Copies of it share the one packing.
    TBitmap Packed() const;
    // Whether the pixels are there: false only for a promise or a packing
    // not read yet.
    bool Painted() const;

    // The size in pixels (device pixels).
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // Device pixels a logical pixel (1 unless set); AsImage carries it.
    double Ratio() const { return ratio_; }
    void SetRatio(double ratio) { ratio_ = ratio > 0 ? ratio : 1.0; }
    // A logical length in this bitmap's device pixels.
    int Device(int logical) const;
    // The size in logical pixels.
    int LogicalWidth() const;
    int LogicalHeight() const;

    // Resizes (in pixels); the new pixels are black, pixels inside both sizes
    // are kept. The ratio stays.
    void SetSize(int width, int height);
    void Fill(TColor color);

    // A row to draw on: pixels shared with another bitmap are copied first.
    std::uint32_t* Row(int y) { return Own() + static_cast<size_t>(y) * width_; }
    const std::uint32_t* Row(int y) const { return Data() + static_cast<size_t>(y) * width_; }
    std::uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, std::uint32_t argb) { Row(y)[x] = argb | 0xff000000u; }
    // The pixel as a TColor (0x00BBGGRR).
    TColor PixelColor(int x, int y) const;

    // Raster operations: the src rectangle (sx, sy, w, h) combined into this
    // bitmap at (dx, dy), all logical. Both rectangles are clipped to their
    // bitmaps.
    void CopyRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h);
    void AndRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h);
    void OrRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h);
    // Whole-source shorthands: the whole source at the logical (dx, dy).
    void Copy(int dx, int dy, const TBitmap& src) { Whole(RasterOp::Copy, dx, dy, src); }
    void And(int dx, int dy, const TBitmap& src) { Whole(RasterOp::And, dx, dy, src); }
    void Or(int dx, int dy, const TBitmap& src) { Whole(RasterOp::Or, dx, dy, src); }
    // Becomes the src rectangle (sx, sy, w, h) (logical) at src's ratio: the
    // save of what a picture laid there will cover. Pixels outside src keep
    // what they held when the size is unchanged.
    void Grab(const TBitmap& src, int sx, int sy, int w, int h);
    // Whether Grab(src, sx, sy, w, h) would leave this bitmap as it is.
    bool Holds(const TBitmap& src, int sx, int sy, int w, int h) const;
    // Whether the two hold one copy of their pixels between them.
    bool SharesPixels(const TBitmap& other) const { return pixels_ && pixels_ == other.pixels_; }

    // The whole source scaled (nearest neighbour) into the logical rectangle
    // (dx, dy, dw, dh) of this bitmap, clipped to it.
    void StretchCopy(int dx, int dy, int dw, int dh, const TBitmap& src);
    void StretchAnd(int dx, int dy, int dw, int dh, const TBitmap& src);
    void StretchOr(int dx, int dy, int dw, int dh, const TBitmap& src);

    // Loads a Windows BMP file. Raises EFOpenError "Cannot open file %s" when it
    // cannot be read and EInvalidGraphic "Bitmap image is not valid" when it is
    // not a valid BMP or declares a picture beyond limits; the bitmap is
    // unchanged then.
    void LoadFromFile(const std::string& fileName,
                      const TPictureLimits& limits = TPictureLimits::Background);
    // Decodes BMP bytes held in memory, with the same checks.
    void LoadFromBmpData(const QByteArray& data,
                         const TPictureLimits& limits = TPictureLimits::Background);
    // Writes a 24-bit BMP file, whole or not at all (a link at fileName is
    // replaced, never written through). Raises EFCreateError.
    void SaveToFile(const std::string& fileName) const;

    // A QImage that shares this bitmap's pixels, with the bitmap's ratio; valid
    // while the bitmap is neither resized nor destroyed.
    QImage AsImage() const;
    // Takes a copy of any QImage, converted to opaque pixels, and its ratio.
    void Assign(const QImage& image);
    QImage ToImage() const { return AsImage().copy(); }

    // The same size, ratio and pixels.
    bool operator==(const TBitmap& other) const;

private:
    enum class RasterOp { Copy, And, Or };
    // Device-pixel forms of the operations.
    void Combine(RasterOp op, int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h);
    void Stretch(RasterOp op, int dx, int dy, int dw, int dh, const TBitmap& src);
    // The src rectangle (device pixels) scaled into the destination rectangle.
    void StretchPart(RasterOp op, int dx, int dy, int dw, int dh, const TBitmap& src, int sx,
                     int sy, int sw, int sh);
    void Logical(RasterOp op, int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h);
    void Whole(RasterOp op, int dx, int dy, const TBitmap& src);
    // The pixels, or the promise of them until they are first read.
    struct TPixels {
        std::vector<std::uint32_t> data;
        // Set while promised: makes width x height pixels.
        std::function<std::vector<std::uint32_t>()> paint;
        std::atomic<bool> painted{true};
        std::mutex painting;
    };
    // A bitmap of this size and ratio whose pixels paint makes when first read.
    static TBitmap Promise(int width, int height, double ratio,
                           std::function<std::vector<std::uint32_t>()> paint);
    // Paints a promise's pixels unless another thread did so first.
    void Keep() const;

    // The pixels to read, and to write (no longer shared once it returns).
    const std::uint32_t* Data() const {
        if (!pixels_)
            return nullptr;
        if (!pixels_->painted.load(std::memory_order_acquire))
            Keep();
        return pixels_->data.data();
    }
    std::uint32_t* Own();
    void Take(std::vector<std::uint32_t> pixels) {
        pixels_ = std::make_shared<TPixels>();
        pixels_->data = std::move(pixels);
    }

    int width_ = 0;
    int height_ = 0;
    double ratio_ = 1.0;
    std::shared_ptr<TPixels> pixels_; // null while there are none
};

// Converts between TColor (0x00BBGGRR) and a pixel (0xffRRGGBB).
constexpr std::uint32_t ColorToPixel(TColor c) {
    return 0xff000000u | ((c & 0xffu) << 16) | (c & 0xff00u) | ((c >> 16) & 0xffu);
}
constexpr TColor PixelToColor(std::uint32_t p) {
    return ((p & 0xffu) << 16) | (p & 0xff00u) | ((p >> 16) & 0xffu);
}
