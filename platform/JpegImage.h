#pragma once
// A JPEG picture decoded with libjpeg. The compressed bytes are kept, so a
// change of the decoding option or of the size needed decodes again without
// reading the file.

#include "platform/Bitmap.h"

#include <QByteArray>
#include <QSize>

#include <string>

enum TJPEGPerformance { jpBestQuality, jpBestSpeed };

class TJPEGImage {
public:
    TJPEGImage() = default;

    // jpBestQuality: floating-point inverse DCT. jpBestSpeed: fast integer
    // inverse DCT; its single-pass colour quantising and ordered dither would
    // apply only to a picture reduced to a palette, and the game's pictures
    // are all true colour, so neither mode reduces colours.
    TJPEGPerformance Performance() const { return performance_; }
    void SetPerformance(TJPEGPerformance value);

    // A picture stretched over a table needs no more pixels than the table
    // has: with a size to cover, it is decoded at the smallest of the decoder's
    // scales (1/8, 2/8, ... 8/8) at which it still covers that size, or whole
    // when none does. An invalid size (the default) decodes it whole, as
    // tiling needs.
    void SetCoverSize(const QSize& size) { cover_ = size; }

    // Reads and decodes a file. Raises EFOpenError "Cannot open file %s" and
    // EInvalidGraphic "JPEG error #%d" (the decoder's message code), also for a
    // picture beyond the background limits and for data that ends before the
    // last scan; the picture is unchanged then.
    void LoadFromFile(const std::string& fileName);
    void LoadFromData(const QByteArray& data);

    bool Empty() const { return data_.isEmpty(); }
    // The size of the picture as decoded.
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    // The decoded pixels, decoded again first when the option or the scale
    // the cover size needs changed since.
    const TBitmap& Bitmap();

    // The message code of a file whose data ends before its last scan.
    static int TruncatedFileCode();

private:
    QByteArray data_;
    TBitmap bitmap_;
    QSize pictureSize_; // the whole picture's size, as its header declares
    int scale_ = 8;     // in eighths, of bitmap_
    QSize cover_;
    TJPEGPerformance performance_ = jpBestQuality;
    bool stale_ = false;
};

// The smallest scale, in eighths (1 to 8), at which a picture of the given size
// covers cover; 8 when none does or cover is invalid.
int JpegScaleToCover(const QSize& picture, const QSize& cover);

// Decodes JPEG bytes into bitmap, scaled to cover cover as above, or raises
// EInvalidGraphic "JPEG error #%d". Returns the whole picture's size.
QSize DecodeJpeg(const QByteArray& data, TJPEGPerformance performance, TBitmap& bitmap,
                 const QSize& cover = QSize());
