// The BMP decoder: a picture it refuses leaves the bitmap as it was; a picture
// it takes has a size within its limits, the decoded pixels are opaque, and it
// writes and reads back the same.

#include "fuzz/FuzzSupport.h"

#include "platform/Bitmap.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBitmap bitmap(3, 2);
    bitmap.Fill(0x123456);
    const TBitmap before = bitmap;
    try {
        bitmap.LoadFromBmpData(Fuzz::Bytes(data, size));
    } catch (const EInvalidGraphic&) {
        FUZZ_CHECK(bitmap == before, "a refused picture changed the bitmap");
        return 0;
    }
    const int w = bitmap.Width(), h = bitmap.Height();
    // Nothing is taken beyond the limits of the picture's role (a background's).
    FUZZ_CHECK(TPictureLimits::Background.Allow(w, h),
               std::to_string(w) + " x " + std::to_string(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            FUZZ_CHECK((bitmap.Pixel(x, y) >> 24) == 0xff, "a pixel is not opaque");
    // What it writes it reads back, pixel for pixel (small pictures only, to keep
    // the run fast).
    if (static_cast<long long>(w) * h <= 256 * 256) {
        const std::string path = Fuzz::ScratchDir() + "/round.bmp";
        bitmap.SaveToFile(path);
        TBitmap again;
        again.LoadFromFile(path);
        FUZZ_CHECK(again == bitmap, "a written picture reads back otherwise");
    }
    return 0;
}
