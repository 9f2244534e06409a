#pragma once
// What the card tests ask of pictures: one read from a deck folder, and how
// much of it looks enlarged by whole pixels.

#include "platform/Bitmap.h"
#include "platform/FileSystem.h"

#include <cstdint>
#include <string>

namespace PictureChecks {

inline TBitmap Load(const std::string& dir, const std::string& name,
                    const TPictureLimits& limits = TPictureLimits::Background) {
    TBitmap bitmap;
    bitmap.LoadFromFile(Platform::PathJoin(dir, name), limits);
    return bitmap;
}

// The share of the aligned 2 x 2 blocks of the rectangle (device pixels)
// whose four pixels are equal: every one of them in a picture enlarged by
// whole pixels from half its size.
inline double FlatBlockShare(const TBitmap& picture, int left, int top, int right, int bottom) {
    int flat = 0, blocks = 0;
    for (int y = top; y + 1 < bottom; y += 2)
        for (int x = left; x + 1 < right; x += 2) {
            const std::uint32_t p = picture.Pixel(x, y);
            flat += p == picture.Pixel(x + 1, y) && p == picture.Pixel(x, y + 1) &&
                    p == picture.Pixel(x + 1, y + 1);
            ++blocks;
        }
    return blocks ? static_cast<double>(flat) / blocks : 1.0;
}
inline double FlatBlockShare(const TBitmap& picture) {
    return FlatBlockShare(picture, 0, 0, picture.Width(), picture.Height());
}

} // namespace PictureChecks
