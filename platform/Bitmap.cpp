/*
 * Holds 32-bit pixels in memory and combines, scales, loads and saves them. Reading a BMP goes in
 * two steps: the headers are checked into one record, then the pixels are decoded by it, and a
 * bitmap takes the result only when both succeed. Copies of a bitmap can share one block of
 * pixels, which is split off before one of them is drawn on. That block may also hold a painter
 * instead of pixels, run once under a lock when they are first needed. Drawing in logical units is
 * turned into device pixels by the ratio, then goes to a plain clipped copy when both ratios agree
 * and to a scaled one when they differ.
 */
#include "platform/Bitmap.h"

#include "platform/Exceptions.h"
#include "platform/FileSystem.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

const char* const InvalidBitmap = "Bitmap image is not valid";

// Put together byte by byte, lowest first, so neither the alignment of p nor the byte order of the
// machine matters. The top byte is cast before its shift because 128 or more shifted by 24 does
// not fit a signed int.
std::uint32_t ReadU32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t ReadU16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

[[noreturn]] void Invalid() {
    throw EInvalidGraphic(InvalidBitmap);
}

// What the headers of a BMP say, once checked.
struct BmpInfo {
    int width = 0;
    // The height without its sign; the sign is kept in topDown.
    int rows = 0;
    bool topDown = false;
    int bpp = 0;
    std::uint32_t compression = 0;      // 0 plain, 1 RLE8, 2 RLE4, 3 bitfields
    // Filled only for 1, 4 and 8 bits a pixel, and possibly shorter than the depth allows, so an
    // index needs a check before use.
    std::vector<std::uint32_t> palette; // 0xffRRGGBB
    // Set only for 16 and 32 bits a pixel; they stay 0 at the other depths.
    std::uint32_t masks[3] = {0, 0, 0}; // red, green, blue
    std::uint64_t offBits = 0;
    std::uint64_t dataEnd = 0; // end of the pixel data in the file
};

// Checks the headers of a BMP before any pixel is read: sizes, offsets, the
// palette and, for uncompressed pictures, that every row is in the file.
BmpInfo ReadBmpHeaders(const QByteArray& data, const TPictureLimits& limits) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
    const auto size = static_cast<std::uint64_t>(data.size());
    // A 14-byte file header and the smallest info header, 12 bytes. With these 26 bytes present,
    // every read up to the end of the 12-byte branch below lies inside the data.
    if (size < 14 + 12 || p[0] != 'B' || p[1] != 'M')
        Invalid();
    BmpInfo info;
    info.offBits = ReadU32(p + 10);
    const std::uint32_t headerSize = ReadU32(p + 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t colorsUsed = 0, imageSize = 0;
    int paletteEntrySize = 4;
    if (headerSize == 12) {
        width = ReadU16(p + 18);
        // The cast makes the 16-bit height signed, so that a negative one marks a top-down picture
        // here as in the longer headers.
        height = static_cast<std::int16_t>(ReadU16(p + 20));
        if (ReadU16(p + 22) != 1)
            Invalid();
        info.bpp = ReadU16(p + 24);
        paletteEntrySize = 3;
    } else if (headerSize >= 40 && headerSize <= 124) {
        // At least 54 bytes are certain after this, which covers the furthest field read below,
        // the colour count at offset 46.
        if (size < 14 + static_cast<std::uint64_t>(headerSize))
            Invalid();
        width = static_cast<std::int32_t>(ReadU32(p + 18));
        height = static_cast<std::int32_t>(ReadU32(p + 22));
        if (ReadU16(p + 26) != 1)
            Invalid();
        info.bpp = ReadU16(p + 28);
        info.compression = ReadU32(p + 30);
        imageSize = ReadU32(p + 34);
        colorsUsed = ReadU32(p + 46);
    } else {
        Invalid();
    }
    // Counted in 64 bits: the lowest 32-bit height has no positive counterpart in an int. The
    // limits are asked before width and rows are narrowed to int.
    const std::int64_t rows = height < 0 ? -height : height;
    if (!limits.Allow(width, rows))
        Invalid();
    info.width = static_cast<int>(width);
    info.rows = static_cast<int>(rows);
    info.topDown = height < 0;
    switch (info.bpp) {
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
    const std::uint32_t compression = info.compression;
    const bool rle8 = compression == 1, rle4 = compression == 2, bitfields = compression == 3;
    // Each run-length form goes with one depth only, masks go with 16 or 32 bits, and a run-length
    // picture has to be stored bottom-up.
    if (compression > 3 || (rle8 && info.bpp != 8) || (rle4 && info.bpp != 4) ||
        (bitfields && info.bpp != 16 && info.bpp != 32) || ((rle8 || rle4) && info.topDown))
        Invalid();

    // Moves past each part that is found (header, masks, palette), so that the pixel offset can be
    // checked against the end of all of them.
    std::uint64_t headersEnd = 14 + static_cast<std::uint64_t>(headerSize);
    if (bitfields) {
        // The three colour masks follow a 40-byte header and are part of longer ones.
        if (headerSize == 40)
            headersEnd += 12;
        if (size < 14 + 40 + 12)
            Invalid();
        // Offset 54 serves both layouts: it is the end of a 40-byte header (14 + 40) and, in a
        // longer one, the place of the masks inside it.
        for (int i = 0; i < 3; ++i)
            info.masks[i] = ReadU32(p + 54 + 4 * i);
    } else if (info.bpp == 16) {
        // Without masks of its own a 16-bit picture has five bits a channel, with red on top and
        // the highest bit unused.
        info.masks[0] = 0x7c00;
        info.masks[1] = 0x03e0;
        info.masks[2] = 0x001f;
    } else if (info.bpp == 32) {
        info.masks[0] = 0xff0000;
        info.masks[1] = 0x00ff00;
        info.masks[2] = 0x0000ff;
    }
    if (info.bpp <= 8) {
        const std::uint32_t maxEntries = 1u << info.bpp;
        if (colorsUsed > maxEntries)
            Invalid();
        // A count of 0 means a full palette. An 8-bit picture with a 40-byte header then has 256
        // entries of 4 bytes, so its headers end at 54 + 1024 = 1078.
        const std::uint32_t entries = colorsUsed ? colorsUsed : maxEntries;
        if (headersEnd + static_cast<std::uint64_t>(entries) * paletteEntrySize > size)
            Invalid();
        for (std::uint32_t i = 0; i < entries; ++i) {
            const unsigned char* e =
                p + headersEnd + static_cast<std::uint64_t>(i) * paletteEntrySize;
            // Entries are stored blue, green, red. A fourth byte, where there is one, is ignored
            // and the pixel made opaque.
            info.palette.push_back(0xff000000u | (e[2] << 16) | (e[1] << 8) | e[0]);
        }
        headersEnd += static_cast<std::uint64_t>(entries) * paletteEntrySize;
    }
    // Pixel data may start later than the headers end, but may not overlap them or start outside
    // the file.
    if (info.offBits < headersEnd || info.offBits >= size)
        Invalid();
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(width) * info.bpp + 31) / 32) * 4;
    if (!rle8 && !rle4) {
        info.dataEnd = info.offBits + rowBytes * static_cast<std::uint64_t>(rows);
        if (info.dataEnd > size)
            Invalid();
    } else {
        // How many bytes the runs take cannot be told from the picture's size. The stated image
        // size sets the end, or the end of the file when it is 0, and the decoder checks each read
        // against it.
        info.dataEnd = imageSize != 0 ? info.offBits + imageSize : size;
        if (info.dataEnd > size)
            Invalid();
    }
    return info;
}

// One colour channel of a packed pixel, scaled to the full 0..255 range, so a
// 5-bit 31 is 255 and white stays white.
struct Channel {
    // Finds where the channel lies and how wide it is. Mask 0x7c00 gives shift 10, 5 bits and max
    // 31. Only the lowest unbroken group of set bits is counted.
    explicit Channel(std::uint32_t mask) : mask(mask) {
        // An empty mask has no set bit for the loop below to stop at; such a channel reads as 0.
        if (!mask)
            return;
        while (!((mask >> shift) & 1u))
            ++shift;
        std::uint32_t m = mask >> shift;
        while (m & 1u) {
            ++bits;
            m >>= 1;
        }
        if (bits > 8) { // keep the top eight bits
            // A 10-bit channel at bit 20 becomes an 8-bit one at bit 22, dropping its two lowest
            // bits.
            shift += bits - 8;
            bits = 8;
        }
        max = (1u << bits) - 1;
    }
    std::uint32_t operator()(std::uint32_t pixel) const {
        if (!mask)
            return 0;
        const std::uint32_t v = (pixel >> shift) & max;
        // Adding half of max rounds to the nearest value: for 5 bits, 16 gives (4080 + 15) / 31 =
        // 132 and 31 gives 255.
        return (v * 255 + max / 2) / max;
    }
    std::uint32_t mask;
    int shift = 0;
    int bits = 0;
    std::uint32_t max = 1;
};

// Decodes the checked picture into 0xffRRGGBB pixels, rows top to bottom.
// Every index must lie in the palette and every run inside the picture.
std::vector<std::uint32_t> DecodeBmp(const QByteArray& data, const BmpInfo& info) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
    const int w = info.width, rows = info.rows;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * rows);
    auto outRow = [&](int fileRow) {
        // A bottom-up file starts with the lowest row: of 4 rows, file row 0 goes to row 3 of the
        // picture.
        const int y = info.topDown ? fileRow : rows - 1 - fileRow;
        return pixels.data() + static_cast<size_t>(y) * w;
    };
    auto colour = [&](std::uint32_t index) {
        if (index >= info.palette.size())
            Invalid();
        return info.palette[index];
    };

    if (info.compression == 1 || info.compression == 2) {
        const bool rle4 = info.compression == 2;
        std::uint64_t at = info.offBits;
        const std::uint64_t end = info.dataEnd;
        int x = 0, y = 0;
        // Writes at the cursor and moves it right without checking the position, so each caller
        // first makes sure that the whole run fits in the row.
        auto put = [&](std::uint32_t index) { outRow(y)[x++] = colour(index); };
        // Pixels that the runs skip, by a move, a short line or an early end of the bitmap, keep
        // the first palette colour.
        const std::uint32_t background = colour(0);
        std::fill(pixels.begin(), pixels.end(), background);
        // Every pass reads a pair of bytes: a count and a value to repeat, or a 0 followed by a
        // command. As each pass moves on by at least two bytes, the loop ends with the data.
        for (;;) {
            if (at + 2 > end) {
                if (y >= rows)
                    break; // every row is there; a missing end mark is forgiven
                Invalid();
            }
            const unsigned count = p[at], value = p[at + 1];
            at += 2;
            if (count > 0) {
                if (y >= rows || x + static_cast<int>(count) > w)
                    Invalid();
                // With 4 bits a pixel the two halves of the value alternate, high half first:
                // count 3 with value 0x12 gives 1, 2, 1.
                for (unsigned i = 0; i < count; ++i)
                    put(rle4 ? ((i & 1) ? value & 0x0f : value >> 4) : value);
                continue;
            }
            if (value == 0) { // end of line
                x = 0;
                ++y;
            } else if (value == 1) { // end of bitmap
                break;
            } else if (value == 2) { // move right and up
                if (at + 2 > end)
                    Invalid();
                x += p[at];
                y += p[at + 1];
                at += 2;
                // x may equal w, just past the last pixel, since an end of line can follow; a run
                // of pixels there is refused by its own check.
                if (x > w || y >= rows)
                    Invalid();
            } else { // absolute run of value indices
                const unsigned bytes = rle4 ? (value + 1) / 2 : value;
                // Absolute runs are padded to an even number of bytes: 5 pixels of 4 bits take 3
                // bytes and are stored in 4.
                const unsigned padded = (bytes + 1) & ~1u;
                if (y >= rows || x + static_cast<int>(value) > w || at + bytes > end)
                    Invalid();
                for (unsigned i = 0; i < value; ++i)
                    put(rle4 ? ((i & 1) ? p[at + i / 2] & 0x0f : p[at + i / 2] >> 4) : p[at + i]);
                // Only the bytes that hold pixels were checked, so a padding byte missing at the
                // very end is accepted; the minimum keeps the position from passing the end.
                at += std::min<std::uint64_t>(padded, end - at);
            }
            // y equals rows after the end of the last line, which is valid; one more line end is
            // not.
            if (y > rows)
                Invalid();
        }
        return pixels;
    }

    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(w) * info.bpp + 31) / 32) * 4;
    const Channel red(info.masks[0]), green(info.masks[1]), blue(info.masks[2]);
    for (int r = 0; r < rows; ++r) {
        // The header check has already made sure that all rows of an uncompressed picture lie in
        // the file, so there are no bounds checks on s here.
        const unsigned char* s = p + info.offBits + rowBytes * r;
        std::uint32_t* d = outRow(r);
        switch (info.bpp) {
        case 1:
            for (int x = 0; x < w; ++x)
                d[x] = colour((s[x >> 3] >> (7 - (x & 7))) & 1u);
            break;
        case 4:
            for (int x = 0; x < w; ++x)
                d[x] = colour((x & 1) ? s[x >> 1] & 0x0f : s[x >> 1] >> 4);
            break;
        case 8:
            for (int x = 0; x < w; ++x)
                d[x] = colour(s[x]);
            break;
        case 24:
            for (int x = 0; x < w; ++x)
                d[x] = 0xff000000u | (s[3 * x + 2] << 16) | (s[3 * x + 1] << 8) | s[3 * x];
            break;
        case 16:
        case 32:
            for (int x = 0; x < w; ++x) {
                const std::uint32_t v = info.bpp == 16 ? ReadU16(s + 2 * x) : ReadU32(s + 4 * x);
                d[x] = 0xff000000u | (red(v) << 16) | (green(v) << 8) | blue(v);
            }
            break;
        }
    }
    return pixels;
}

// An RGB32 picture's pixels, opaque, in a width x height bitmap: what lies
// outside the picture black.
std::vector<std::uint32_t> OpaquePixels(const QImage& rgb, int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height, 0xff000000u);
    const int w = std::min(width, rgb.width()), h = std::min(height, rgb.height());
    for (int y = 0; y < h; ++y) {
        // Each line is fetched through the image, since its rows may be longer in memory than its
        // width; the rows written here are packed without gaps.
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        std::uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < w; ++x)
            row[x] = line[x] | 0xff000000u;
    }
    return pixels;
}

} // namespace

TBitmap::TBitmap(int width, int height) {
    SetSize(width, height);
}

// Keeps the top left part common to both sizes and makes the rest opaque black: going from 100 x
// 50 to 80 x 60 keeps 80 x 50 and adds 10 black rows. Negative sizes count as 0, and an unchanged
// size leaves the pixels as they are.
void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height, 0xff000000u);
    const int keepW = std::min(width, width_), keepH = std::min(height, height_);
    const TBitmap& self = *this; // read, not drawn on: shared pixels stay shared
    for (int y = 0; keepW > 0 && y < keepH; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * width, self.Row(y), keepW * 4u);
    Take(std::move(pixels));
    // The new size is stored last, because the copying above still works by the old one.
    width_ = width;
    height_ = height;
}

// Makes a bitmap whose size is known now and whose pixels are painted later, by Keep. The painter
// may run long after this call, so what it refers to has to live until then. With an empty size
// the painter is dropped without being run.
TBitmap TBitmap::Promise(int width, int height, double ratio,
                         std::function<std::vector<std::uint32_t>()> paint) {
    TBitmap bitmap;
    if (width <= 0 || height <= 0)
        return bitmap;
    bitmap.pixels_ = std::make_shared<TPixels>();
    bitmap.pixels_->paint = std::move(paint);
    bitmap.pixels_->painted.store(false, std::memory_order_release);
    bitmap.width_ = width;
    bitmap.height_ = height;
    bitmap.SetRatio(ratio);
    return bitmap;
}

TBitmap TBitmap::Promised(int width, int height, double ratio, std::function<QImage()> paint) {
    return Promise(width, height, ratio, [width, height, paint = std::move(paint)] {
        // Whatever size the painter gave, the bitmap keeps the size it promised.
        return OpaquePixels(paint().convertToFormat(QImage::Format_RGB32), width, height);
    });
}

TBitmap TBitmap::Packed() const {
    // A bitmap without pixels has nothing to pack, and one not painted yet would have to be
    // painted first, so both are returned as they are.
    if (Empty() || !Painted())
        return *this;
    const size_t count = static_cast<size_t>(width_) * height_;
    // The quickest packing: a stack's saves are packed each time it is laid.
    QByteArray packed =
        qCompress(reinterpret_cast<const uchar*>(Data()), static_cast<qsizetype>(count * 4), 1);
    packed.squeeze(); // made with room for the pixels unpacked
    // The painter holds the packed bytes and the count by value and nothing of this bitmap, so the
    // result does not depend on this one staying alive.
    return Promise(width_, height_, ratio_, [packed, count] {
        const QByteArray bytes = qUncompress(packed);
        std::vector<std::uint32_t> pixels(count, 0xff000000u);
        // Copies no more than was unpacked and no more than fits; if unpacking gives nothing, the
        // pixels stay opaque black.
        std::memcpy(pixels.data(), bytes.constData(),
                    std::min(count * 4, static_cast<size_t>(bytes.size())));
        return pixels;
    });
}

bool TBitmap::Painted() const {
    // A bitmap without a pixel block counts as painted. The acquire pairs with the release at the
    // end of Keep: a thread that sees true also sees the finished pixels.
    return !pixels_ || pixels_->painted.load(std::memory_order_acquire);
}

// Runs the painter of a promise and keeps what it gives, for every bitmap sharing the block. It
// needs a pixel block to be there. If the painter throws, the flag and the painter stay as they
// were, and a later call tries again.
void TBitmap::Keep() const {
    TPixels& pixels = *pixels_;
    const std::lock_guard<std::mutex> lock(pixels.painting);
    // Asked again under the lock, as another thread may have painted while this one waited. The
    // lock orders the two threads, so a relaxed read is enough.
    if (pixels.painted.load(std::memory_order_relaxed))
        return;
    pixels.data = pixels.paint();
    // A painter that gave too few pixels is filled up with opaque black and one that gave too many
    // is cut, so that rows reckoned from the size stay inside the data.
    pixels.data.resize(static_cast<size_t>(width_) * height_, 0xff000000u);
    pixels.paint = nullptr; // what it held (a painter, the packed bytes) is not needed again
    pixels.painted.store(true, std::memory_order_release);
}

// Gives pixels that may be written. When other bitmaps share the block, this one first moves to a
// copy of its own, so the others do not see the change. Null for a bitmap without pixels.
std::uint32_t* TBitmap::Own() {
    if (!pixels_)
        return nullptr;
    if (pixels_.use_count() > 1) {
        auto own = std::make_shared<TPixels>();
        own->data.assign(Data(), Data() + static_cast<size_t>(width_) * height_);
        pixels_ = std::move(own);
    }
    Data(); // a promise is painted before it is drawn on
    return pixels_->data.data();
}

bool TBitmap::operator==(const TBitmap& other) const {
    if (width_ != other.width_ || height_ != other.height_ || ratio_ != other.ratio_)
        return false;
    // Bitmaps on the same block are equal without a look at the pixels, so comparing copies of a
    // promise does not paint it.
    if (pixels_ == other.pixels_ || Empty())
        return true;
    return std::equal(Data(), Data() + static_cast<size_t>(width_) * height_, other.Data());
}

void TBitmap::Fill(TColor color) {
    if (Empty())
        return;
    if (pixels_.use_count() > 1 || !Painted()) {
        // Nothing of the shared or promised pixels is kept: they need no copy
        // and no painting.
        Take(
            std::vector<std::uint32_t>(static_cast<size_t>(width_) * height_, ColorToPixel(color)));
        return;
    }
    std::fill(pixels_->data.begin(), pixels_->data.end(), ColorToPixel(color));
}

TColor TBitmap::PixelColor(int x, int y) const {
    return PixelToColor(Pixel(x, y));
}

namespace {
// One row of AND or OR between two bitmaps that share no pixels. Blocks of a
// fixed number of pixels let the compiler use vector instructions even where it
// would not vectorise a loop of unknown length.
template <typename Op>
inline void CombineRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int w,
                       Op op) {
    // A row of 19 pixels takes two blocks of 8 here and the last 3 in the loop after it.
    constexpr int Block = 8;
    int x = 0;
    for (; x + Block <= w; x += Block)
        for (int k = 0; k < Block; ++k)
            d[x + k] = op(d[x + k], s[x + k]);
    for (; x < w; ++x)
        d[x] = op(d[x], s[x]);
}

// Clips a w x h rectangle from (sx, sy) of a source of srcW x srcH pixels onto
// (dx, dy) of a destination of dstW x dstH: to the source, then to the
// destination. False when nothing of it is left.
bool ClipRects(int& dx, int& dy, int& sx, int& sy, int& w, int& h, int srcW, int srcH, int dstW,
               int dstH) {
    // Cutting on the left moves the destination by the same amount: sx = -3, dx = 5, w = 10
    // becomes sx = 0, dx = 8, w = 7.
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
    w = std::min(w, srcW - sx);
    h = std::min(h, srcH - sy);
    // Here the source moves along instead. sx grows by as much as w shrinks, so the right edge in
    // the source stays put and the first clipping still holds.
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
    w = std::min(w, dstW - dx);
    h = std::min(h, dstH - dy);
    return w > 0 && h > 0;
}
} // namespace

void TBitmap::Combine(RasterOp op, int dx, int dy, const TBitmap& src, int sx, int sy, int w,
                      int h) {
    // All values are device pixels here. After the clipping the loops below can work without
    // bounds checks; what falls outside either bitmap is left out and its destination pixels stay
    // unchanged.
    if (!ClipRects(dx, dy, sx, sy, w, h, src.width_, src.height_, width_, height_))
        return;
    if (&src == this && op != RasterOp::Copy) {
        // ANDing or ORing a bitmap with an overlapping part of itself would read
        // pixels already combined; combine with a copy of the part instead.
        TBitmap piece(w, h);
        // The rectangle is already clipped, so the piece is filled completely. The second call has
        // a different source and does not come back to this branch.
        piece.Combine(RasterOp::Copy, 0, 0, *this, sx, sy, w, h);
        Combine(op, dx, dy, piece, 0, 0, w, h);
        return;
    }
    if (&src == this) {
        // Copying a bitmap onto itself with overlap needs the right row order.
        const bool backwards = dy > sy;
        // Moving down has to start at the bottom: with dy = sy + 1, going from the top would
        // overwrite row sy + 1 before it was read. Overlap within a single row is left to memmove.
        for (int i = 0; i < h; ++i) {
            const int row = backwards ? h - 1 - i : i;
            std::memmove(Row(dy + row) + dx, src.Row(sy + row) + sx, static_cast<size_t>(w) * 4);
        }
        return;
    }
    // Two different bitmaps never share pixels: telling the compiler so lets it
    // combine whole vectors of pixels at a time.
    for (int i = 0; i < h; ++i) {
        std::uint32_t* __restrict d = Row(dy + i) + dx;
        const std::uint32_t* __restrict s = src.Row(sy + i) + sx;
        switch (op) {
        case RasterOp::Copy:
            std::memcpy(d, s, static_cast<size_t>(w) * 4);
            break;
        case RasterOp::And:
            CombineRow(d, s, w, [](std::uint32_t a, std::uint32_t b) { return a & b; });
            break;
        case RasterOp::Or:
            CombineRow(d, s, w, [](std::uint32_t a, std::uint32_t b) { return a | b; });
            break;
        }
    }
}

int TBitmap::Device(int logical) const {
    if (ratio_ == 1.0)
        return logical;
    // Rounds to the nearest pixel, halves away from zero: at ratio 1.5, 3 logical units are 4.5
    // and become 5.
    return static_cast<int>(std::lround(logical * ratio_));
}
int TBitmap::LogicalWidth() const {
    return ratio_ == 1.0 ? width_ : static_cast<int>(std::lround(width_ / ratio_));
}
int TBitmap::LogicalHeight() const {
    return ratio_ == 1.0 ? height_ : static_cast<int>(std::lround(height_ / ratio_));
}

void TBitmap::Logical(RasterOp op, int dx, int dy, const TBitmap& src, int sx, int sy, int w,
                      int h) {
    // With equal ratios a source pixel is a destination pixel and no scaling is needed. Otherwise
    // each side is converted by its own ratio: 10 units from a bitmap at ratio 1 cover 20 pixels
    // in one at ratio 2.
    if (ratio_ == src.ratio_) {
        Combine(op, Device(dx), Device(dy), src, src.Device(sx), src.Device(sy), Device(w),
                Device(h));
        return;
    }
    StretchPart(op, Device(dx), Device(dy), Device(w), Device(h), src, src.Device(sx),
                src.Device(sy), src.Device(w), src.Device(h));
}

void TBitmap::Whole(RasterOp op, int dx, int dy, const TBitmap& src) {
    if (ratio_ == src.ratio_) {
        Combine(op, Device(dx), Device(dy), src, 0, 0, src.width_, src.height_);
        return;
    }
    // Scales from the source's real pixel count and not from its rounded logical size: 101 pixels
    // at ratio 2 become 51 at ratio 1.
    const auto scaled = [&](int pixels) {
        return static_cast<int>(std::lround(pixels * ratio_ / src.ratio_));
    };
    Stretch(op, Device(dx), Device(dy), scaled(src.width_), scaled(src.height_), src);
}

void TBitmap::Grab(const TBitmap& src, int sx, int sy, int w, int h) {
    // Shared pixels that are what the grab would give stay shared (packed
    // ones are not unpacked to find out).
    if (pixels_.use_count() > 1 && Painted() && Holds(src, sx, sy, w, h))
        return;
    // Taken over before the next line, as Device converts by this bitmap's ratio and the sizes and
    // offsets have to be in pixels of src.
    ratio_ = src.ratio_;
    const int dw = Device(w), dh = Device(h), left = Device(sx), top = Device(sy);
    // Dropping the old pixels is right only when the rectangle lies wholly inside src. Otherwise
    // the copy is clipped, and the pixels it does not reach have to keep what they had.
    if ((pixels_.use_count() > 1 || !Painted()) && left >= 0 && top >= 0 &&
        left + dw <= src.width_ && top + dh <= src.height_) {
        // Every pixel is replaced: shared or packed ones need no copy first.
        pixels_.reset();
        // With the size at 0, SetSize neither returns early for an unchanged size nor copies rows
        // from the pixels just dropped.
        width_ = height_ = 0;
    }
    if (dw != width_ || dh != height_)
        SetSize(dw, dh);
    Combine(RasterOp::Copy, 0, 0, src, left, top, dw, dh);
}

bool TBitmap::Holds(const TBitmap& src, int sx, int sy, int w, int h) const {
    if (ratio_ != src.ratio_ || width_ != src.Device(w) || height_ != src.Device(h))
        return false;
    // The part of src that Grab would copy, clipped as Combine clips it.
    int dx = 0, dy = 0;
    sx = src.Device(sx);
    sy = src.Device(sy);
    w = width_;
    h = height_;
    // When clipping leaves nothing, the grab would copy nothing, so the pixels already are what it
    // would give.
    if (!ClipRects(dx, dy, sx, sy, w, h, src.width_, src.height_, width_, height_))
        return true;
    for (int i = 0; i < h; ++i)
        if (std::memcmp(Row(dy + i) + dx, src.Row(sy + i) + sx, static_cast<size_t>(w) * 4) != 0)
            return false;
    return true;
}

void TBitmap::CopyRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h) {
    Logical(RasterOp::Copy, dx, dy, src, sx, sy, w, h);
}
void TBitmap::AndRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h) {
    Logical(RasterOp::And, dx, dy, src, sx, sy, w, h);
}
void TBitmap::OrRect(int dx, int dy, const TBitmap& src, int sx, int sy, int w, int h) {
    Logical(RasterOp::Or, dx, dy, src, sx, sy, w, h);
}

void TBitmap::StretchPart(RasterOp op, int dx, int dy, int dw, int dh, const TBitmap& src, int sx,
                          int sy, int sw, int sh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || src.Empty())
        return;
    // Only the range of the loops is clipped, while positions are still counted from dx and dy. A
    // picture partly off the edge therefore samples the same source pixels as one fully visible.
    const int x0 = std::max(dx, 0), x1 = std::min(dx + dw, width_);
    const int y0 = std::max(dy, 0), y1 = std::min(dy + dh, height_);
    for (int y = y0; y < y1; ++y) {
        // Takes the nearest earlier source row without blending: 2 rows stretched to 4 are read as
        // 0, 0, 1, 1. The product is 64-bit since two large sizes can overflow an int.
        const int row = sy + static_cast<int>(static_cast<std::int64_t>(y - dy) * sh / dh);
        // The part asked for may reach beyond the source; destination pixels with no source pixel
        // stay as they are.
        if (row < 0 || row >= src.height_)
            continue;
        const std::uint32_t* s = src.Row(row);
        std::uint32_t* d = Row(y);
        for (int x = x0; x < x1; ++x) {
            const int column = sx + static_cast<int>(static_cast<std::int64_t>(x - dx) * sw / dw);
            if (column < 0 || column >= src.width_)
                continue;
            switch (op) {
            case RasterOp::Copy:
                d[x] = s[column];
                break;
            case RasterOp::And:
                d[x] &= s[column];
                break;
            case RasterOp::Or:
                d[x] |= s[column];
                break;
            }
        }
    }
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
    // The whole source is used and x - dx stays below dw, so each column is below the source's
    // width and needs no check, unlike in StretchPart.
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
    // Only the destination is converted to device pixels; the source is taken whole, so its ratio
    // plays no part.
    Stretch(RasterOp::Copy, Device(dx), Device(dy), Device(dw), Device(dh), src);
}
void TBitmap::StretchAnd(int dx, int dy, int dw, int dh, const TBitmap& src) {
    Stretch(RasterOp::And, Device(dx), Device(dy), Device(dw), Device(dh), src);
}
void TBitmap::StretchOr(int dx, int dy, int dw, int dh, const TBitmap& src) {
    Stretch(RasterOp::Or, Device(dx), Device(dy), Device(dw), Device(dh), src);
}

void TBitmap::LoadFromFile(const std::string& fileName, const TPictureLimits& limits) {
    // Files larger than the largest picture the limits allow (32 bits a pixel,
    // the largest headers and palette) are refused before reading.
    const qint64 maxFileSize = 14 + 124 + 1024 + limits.MaxPixels * 4;
    QByteArray data;
    const auto read = Platform::ReadRegularFile(fileName, maxFileSize, data);
    // A file over the limit is reported as an invalid picture, any other failure to read it as a
    // file that cannot be opened.
    if (read == Platform::TFileRead::frTooBig)
        Invalid();
    if (read != Platform::TFileRead::frRead)
        throw EFOpenError(FormatMessage("Cannot open file %s", fileName));
    LoadFromBmpData(data, limits);
}

void TBitmap::LoadFromBmpData(const QByteArray& data, const TPictureLimits& limits) {
    const BmpInfo info = ReadBmpHeaders(data, limits);
    // Checking and decoding both finish before this bitmap is touched, so a picture that is
    // refused leaves the old pixels, size and ratio in place.
    std::vector<std::uint32_t> pixels = DecodeBmp(data, info);
    Take(std::move(pixels));
    width_ = info.width;
    height_ = info.rows;
    // The resolution stored in a BMP is not read; one pixel of the file is one logical unit.
    ratio_ = 1.0;
}

void TBitmap::SaveToFile(const std::string& fileName) const {
    // Rounded up to a multiple of 4 as the format asks: 5 pixels are 15 bytes, stored in 16.
    const int rowBytes = ((width_ * 3) + 3) & ~3;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes) * height_;
    // Starts as zeros, so the fields not set below, such as the compression and the colour count,
    // and the padding of the rows are already right.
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
        // The height is written as positive, which means bottom-up rows, so the top row goes last
        // in the file. The highest byte of each pixel and the ratio are not saved.
        unsigned char* d = p + 54 + static_cast<size_t>(height_ - 1 - y) * rowBytes;
        const std::uint32_t* s = Row(y);
        for (int x = 0; x < width_; ++x) {
            d[x * 3 + 0] = s[x] & 0xff;
            d[x * 3 + 1] = (s[x] >> 8) & 0xff;
            d[x * 3 + 2] = (s[x] >> 16) & 0xff;
        }
    }
    if (!Platform::WriteFileAtomically(fileName, out))
        throw EFCreateError(FormatMessage("Cannot create file %s", fileName));
}

QImage TBitmap::AsImage() const {
    if (Empty())
        return QImage();
    // The image is laid over this bitmap's own pixels instead of a copy. The bitmap has to stay
    // alive, and should not be drawn on, as long as the image is in use.
    QImage image(reinterpret_cast<const uchar*>(Data()), width_, height_, width_ * 4,
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio_);
    return image;
}

void TBitmap::Assign(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // After the conversion each pixel is made opaque, so no transparency is carried over. An image
    // without pixels gives an empty bitmap.
    Take(OpaquePixels(rgb, rgb.width(), rgb.height()));
    width_ = rgb.width();
    height_ = rgb.height();
    // The ratio comes along with the pixels, so the picture keeps its logical size.
    SetRatio(image.devicePixelRatio());
}
