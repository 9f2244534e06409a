#pragma once
// A JPEG picture decoded with libjpeg. The compressed bytes are kept, so a
// change of the decoding option decodes again without reading the file.

#include "platform/Bitmap.h"

#include <QByteArray>

#include <string>

enum TJPEGPerformance { jpBestQuality, jpBestSpeed };

class TJPEGImage {
public:
    TJPEGImage() = default;

    // jpBestQuality: floating-point inverse DCT, full colour. jpBestSpeed: fast
    // integer inverse DCT with single-pass colour quantising and ordered dither.
    TJPEGPerformance Performance() const { return performance_; }
    void SetPerformance(TJPEGPerformance value);

    // Reads and decodes a file. Raises EFOpenError "Cannot open file %s" and
    // EInvalidGraphic "JPEG error #%d" (the decoder's message code); the picture
    // is unchanged then.
    void LoadFromFile(const std::string& fileName);
    void LoadFromData(const QByteArray& data);

    bool Empty() const { return data_.isEmpty(); }
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    // The decoded pixels, decoded again first when the option changed since.
    const TBitmap& Bitmap();

    // The largest width or height accepted.
    static constexpr int MaxSide = TBitmap::MaxSide;
    // The message code the decoder gives a file that ends too early.
    static int TruncatedFileCode();

private:
    QByteArray data_;
    TBitmap bitmap_;
    TJPEGPerformance performance_ = jpBestQuality;
    bool stale_ = false;
};

// Decodes JPEG bytes into bitmap, or raises EInvalidGraphic "JPEG error #%d".
void DecodeJpeg(const QByteArray& data, TJPEGPerformance performance, TBitmap& bitmap);
