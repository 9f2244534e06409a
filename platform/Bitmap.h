#pragma once
// A bitmap of 32-bit pixels and the whole-rectangle raster operations that all
// card drawing is made of: copy, AND, OR, and their scaled forms.
//
// Pixels are stored as 0xffRRGGBB, rows top to bottom, so that a bitmap can be
// shown through a QImage of Format_RGB32 without a copy. The top byte stays 0xff
// through AND and OR of two such pixels.

#include <QImage>

#include <cstdint>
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

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // Resizes; the new pixels are black, pixels inside both sizes are kept.
    void SetSize(int width, int height);
    void Fill(TColor color);

    std::uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const std::uint32_t* Row(int y) const {
        return pixels_.data() + static_cast<size_t>(y) * width_;
    }
    std::uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, std::uint32_t argb) { Row(y)[x] = argb | 0xff000000u; }
    // The pixel as a TColor (0x00BBGGRR).
    TColor PixelColor(int x, int y) const;

    // Raster operations: the src rectangle (sx, sy, w, h) combined into this
    // bitmap at (dx, dy). Both rectangles are clipped to their bitmaps.
    void CopyRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h);
    void AndRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h);
    void OrRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h);
    // Whole-source shorthands.
    void Copy(int dx, int dy, const TBitmap& src) {
        CopyRect(dx, dy, src, 0, 0, src.width_, src.height_);
    }
    void And(int dx, int dy, const TBitmap& src) {
        AndRect(dx, dy, src, 0, 0, src.width_, src.height_);
    }
    void Or(int dx, int dy, const TBitmap& src) {
        OrRect(dx, dy, src, 0, 0, src.width_, src.height_);
    }

    // The whole source scaled (nearest neighbour) into the rectangle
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

    // A QImage that shares this bitmap's pixels; valid while the bitmap is
    // neither resized nor destroyed.
    QImage AsImage() const;
    // Takes a copy of any QImage, converted to opaque pixels.
    void Assign(const QImage& image);
    QImage ToImage() const { return AsImage().copy(); }

    bool operator==(const TBitmap& other) const = default;

private:
    enum class RasterOp { Copy, And, Or };
    void Combine(RasterOp op, int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h);
    void Stretch(RasterOp op, int dx, int dy, int dw, int dh, const TBitmap& src);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Converts between TColor (0x00BBGGRR) and a pixel (0xffRRGGBB).
constexpr std::uint32_t ColorToPixel(TColor c) {
    return 0xff000000u | ((c & 0xffu) << 16) | (c & 0xff00u) | ((c >> 16) & 0xffu);
}
constexpr TColor PixelToColor(std::uint32_t p) {
    return ((p & 0xffu) << 16) | (p & 0xff00u) | ((p >> 16) & 0xffu);
}
