#include "platform/Bitmap.h"

#include "platform/Exceptions.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace {

const char* const InvalidBitmap = "Bitmap image is not valid";

std::uint32_t ReadU32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t ReadU16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

[[noreturn]] void Invalid() {
    throw EInvalidGraphic(InvalidBitmap);
}

// Checks the headers of a BMP before the decoder sees it: sizes, offsets, the
// palette and, for uncompressed pictures, that every row is in the file.
// Returns the number of palette entries (0 for true-colour pictures).
int ValidateBmpHeaders(const QByteArray& data) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
    const auto size = static_cast<std::uint64_t>(data.size());
    if (size < 14 + 12 || p[0] != 'B' || p[1] != 'M')
        Invalid();
    const std::uint64_t offBits = ReadU32(p + 10);
    const std::uint32_t headerSize = ReadU32(p + 14);
    std::int64_t width = 0, height = 0;
    int bpp = 0;
    std::uint32_t compression = 0, colorsUsed = 0, imageSize = 0;
    int paletteEntrySize = 4;
    if (headerSize == 12) {
        width = ReadU16(p + 18);
        height = static_cast<std::int16_t>(ReadU16(p + 20));
        bpp = ReadU16(p + 24);
        paletteEntrySize = 3;
    } else if (headerSize >= 40 && headerSize <= 124) {
        if (size < 14 + static_cast<std::uint64_t>(headerSize))
            Invalid();
        width = static_cast<std::int32_t>(ReadU32(p + 18));
        height = static_cast<std::int32_t>(ReadU32(p + 22));
        if (ReadU16(p + 26) != 1)
            Invalid();
        bpp = ReadU16(p + 28);
        compression = ReadU32(p + 30);
        imageSize = ReadU32(p + 34);
        colorsUsed = ReadU32(p + 46);
    } else {
        Invalid();
    }
    const std::int64_t rows = height < 0 ? -height : height;
    if (width <= 0 || rows <= 0 || width > TBitmap::MaxSide || rows > TBitmap::MaxSide)
        Invalid();
    switch (bpp) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        Invalid();
    }
    const bool rle8 = compression == 1, rle4 = compression == 2, bitfields = compression == 3;
    if (compression > 3 || (rle8 && bpp != 8) || (rle4 && bpp != 4) ||
        (bitfields && bpp != 16 && bpp != 32) || ((rle8 || rle4) && height < 0))
        Invalid();

    int paletteEntries = 0;
    if (bpp <= 8) {
        const std::uint32_t maxEntries = 1u << bpp;
        if (colorsUsed > maxEntries)
            Invalid();
        paletteEntries = static_cast<int>(colorsUsed ? colorsUsed : maxEntries);
    }
    std::uint64_t headersEnd = 14 + static_cast<std::uint64_t>(headerSize);
    if (bitfields && headerSize == 40)
        headersEnd += 12; // the three colour masks follow the header
    if (offBits < headersEnd + static_cast<std::uint64_t>(paletteEntries) * paletteEntrySize ||
        offBits >= size)
        Invalid();
    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
    if (compression == 0 || bitfields) {
        if (offBits + rowBytes * static_cast<std::uint64_t>(rows) > size)
            Invalid();
    } else if (imageSize != 0 && offBits + imageSize > size) {
        Invalid();
    }
    return paletteEntries;
}

} // namespace

TBitmap::TBitmap(int width, int height) {
    SetSize(width, height);
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height, 0xff000000u);
    const int keepW = std::min(width, width_), keepH = std::min(height, height_);
    for (int y = 0; y < keepH; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * width, Row(y), keepW * 4u);
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
}

void TBitmap::Fill(TColor color) {
    std::fill(pixels_.begin(), pixels_.end(), ColorToPixel(color));
}

TColor TBitmap::PixelColor(int x, int y) const {
    return PixelToColor(Pixel(x, y));
}

void TBitmap::Combine(RasterOp op, int dx, int dy, const TBitmap& src, int sx, int sy, int w,
                      int h) {
    // Clip the source rectangle to the source, then the destination to this bitmap.
    if (sx < 0) {
        dx -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        dy -= sy;
        h += sy;
        sy = 0;
    }
    w = std::min(w, src.width_ - sx);
    h = std::min(h, src.height_ - sy);
    if (dx < 0) {
        sx -= dx;
        w += dx;
        dx = 0;
    }
    if (dy < 0) {
        sy -= dy;
        h += dy;
        dy = 0;
    }
    w = std::min(w, width_ - dx);
    h = std::min(h, height_ - dy);
    if (w <= 0 || h <= 0)
        return;
    // Copying a bitmap onto itself with overlap needs the right row order.
    const bool backwards = &src == this && dy > sy;
    for (int i = 0; i < h; ++i) {
        const int row = backwards ? h - 1 - i : i;
        std::uint32_t* d = Row(dy + row) + dx;
        const std::uint32_t* s = src.Row(sy + row) + sx;
        switch (op) {
        case RasterOp::Copy:
            std::memmove(d, s, static_cast<size_t>(w) * 4);
            break;
        case RasterOp::And:
            for (int x = 0; x < w; ++x)
                d[x] &= s[x];
            break;
        case RasterOp::Or:
            for (int x = 0; x < w; ++x)
                d[x] |= s[x];
            break;
        }
    }
}

void TBitmap::CopyRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h) {
    Combine(RasterOp::Copy, dx, dy, src, sx, sy, w, h);
}
void TBitmap::AndRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h) {
    Combine(RasterOp::And, dx, dy, src, sx, sy, w, h);
}
void TBitmap::OrRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h) {
    Combine(RasterOp::Or, dx, dy, src, sx, sy, w, h);
}

void TBitmap::Stretch(RasterOp op, int dx, int dy, int dw, int dh, const TBitmap& src) {
    if (dw <= 0 || dh <= 0 || src.Empty())
        return;
    const int x0 = std::max(dx, 0), x1 = std::min(dx + dw, width_);
    const int y0 = std::max(dy, 0), y1 = std::min(dy + dh, height_);
    if (x0 >= x1 || y0 >= y1)
        return;
    // Source column for every destination column, computed once.
    std::vector<int> columns(static_cast<size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x)
        columns[x - x0] = static_cast<int>(static_cast<std::int64_t>(x - dx) * src.width_ / dw);
    for (int y = y0; y < y1; ++y) {
        const int syRow = static_cast<int>(static_cast<std::int64_t>(y - dy) * src.height_ / dh);
        const std::uint32_t* s = src.Row(syRow);
        std::uint32_t* d = Row(y);
        switch (op) {
        case RasterOp::Copy:
            for (int x = x0; x < x1; ++x)
                d[x] = s[columns[x - x0]];
            break;
        case RasterOp::And:
            for (int x = x0; x < x1; ++x)
                d[x] &= s[columns[x - x0]];
            break;
        case RasterOp::Or:
            for (int x = x0; x < x1; ++x)
                d[x] |= s[columns[x - x0]];
            break;
        }
    }
}

void TBitmap::StretchCopy(int dx, int dy, int dw, int dh, const TBitmap& src) {
    Stretch(RasterOp::Copy, dx, dy, dw, dh, src);
}
void TBitmap::StretchAnd(int dx, int dy, int dw, int dh, const TBitmap& src) {
    Stretch(RasterOp::And, dx, dy, dw, dh, src);
}
void TBitmap::StretchOr(int dx, int dy, int dw, int dh, const TBitmap& src) {
    Stretch(RasterOp::Or, dx, dy, dw, dh, src);
}

void TBitmap::LoadFromFile(const std::string& fileName) {
    QFile file(QString::fromLocal8Bit(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(FormatMessage("Cannot open file %s", fileName));
    // Files larger than the largest valid picture are refused before reading.
    constexpr qint64 MaxFileSize = 14 + 124 + 1024 + qint64(MaxSide) * MaxSide * 4;
    if (file.size() > MaxFileSize)
        Invalid();
    LoadFromBmpData(file.readAll());
}

void TBitmap::LoadFromBmpData(const QByteArray& data) {
    const int paletteEntries = ValidateBmpHeaders(data);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        Invalid();
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
        image.format() == QImage::Format_MonoLSB) {
        // An index beyond the palette is a broken file, not black.
        const int colors = std::min(image.colorCount(), paletteEntries ? paletteEntries : 256);
        if (image.format() == QImage::Format_Indexed8) {
            for (int y = 0; y < image.height(); ++y) {
                const uchar* line = image.constScanLine(y);
                for (int x = 0; x < image.width(); ++x)
                    if (line[x] >= colors)
                        Invalid();
            }
        } else if (colors < 2) {
            Invalid();
        }
    }
    Assign(image);
}

void TBitmap::SaveToFile(const std::string& fileName) const {
    const int rowBytes = ((width_ * 3) + 3) & ~3;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes) * height_;
    QByteArray out(static_cast<qsizetype>(54 + dataSize), '\0');
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    auto put32 = [](unsigned char* at, std::uint32_t v) {
        at[0] = v & 0xff;
        at[1] = (v >> 8) & 0xff;
        at[2] = (v >> 16) & 0xff;
        at[3] = (v >> 24) & 0xff;
    };
    p[0] = 'B';
    p[1] = 'M';
    put32(p + 2, 54 + dataSize);
    put32(p + 10, 54);
    put32(p + 14, 40);
    put32(p + 18, static_cast<std::uint32_t>(width_));
    put32(p + 22, static_cast<std::uint32_t>(height_));
    p[26] = 1;
    p[28] = 24;
    put32(p + 34, dataSize);
    put32(p + 38, 2835); // 72 dpi
    put32(p + 42, 2835);
    for (int y = 0; y < height_; ++y) {
        unsigned char* d = p + 54 + static_cast<size_t>(height_ - 1 - y) * rowBytes;
        const std::uint32_t* s = Row(y);
        for (int x = 0; x < width_; ++x) {
            d[x * 3 + 0] = s[x] & 0xff;
            d[x * 3 + 1] = (s[x] >> 8) & 0xff;
            d[x * 3 + 2] = (s[x] >> 16) & 0xff;
        }
    }
    QSaveFile file(QString::fromLocal8Bit(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        throw EFCreateError(FormatMessage("Cannot create file %s", fileName));
}

QImage TBitmap::AsImage() const {
    if (Empty())
        return QImage();
    return QImage(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_, width_ * 4,
                  QImage::Format_RGB32);
}

void TBitmap::Assign(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            pixels[static_cast<size_t>(y) * rgb.width() + x] = line[x] | 0xff000000u;
    }
    pixels_ = std::move(pixels);
    width_ = rgb.width();
    height_ = rgb.height();
}
