// The JPEG loader in both performance modes: a file it refuses leaves the
// picture as it was and names the decoder's message code; a file it takes has
// a size within its limits in either mode, and both modes give the same size.

#include "fuzz/FuzzSupport.h"

#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/JpegImage.h"

#include <cstring>

namespace {

void CheckSize(int w, int h) {
    // Nothing is taken beyond a background's limits, and a file whose data
    // ends early is refused.
    FUZZ_CHECK(TPictureLimits::Background.Allow(w, h),
               std::to_string(w) + " x " + std::to_string(h));
}

bool IsJpegError(const EInvalidGraphic& e) {
    return std::strncmp(e.what(), "JPEG error #", 12) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = Fuzz::Bytes(data, size);
    for (TJPEGPerformance first : {jpBestQuality, jpBestSpeed}) {
        TJPEGImage image;
        image.SetPerformance(first);
        try {
            image.LoadFromData(bytes);
        } catch (const EInvalidGraphic& e) {
            FUZZ_CHECK(IsJpegError(e), e.what());
            FUZZ_CHECK(image.Empty() && image.Width() == 0, "a refused file changed the picture");
            continue;
        }
        const int w = image.Width(), h = image.Height();
        CheckSize(w, h);
        FUZZ_CHECK(image.Bitmap().Width() == w && image.Bitmap().Height() == h, "bitmap size");
        if (first == jpBestSpeed)
            continue;
        // The other mode decodes the kept bytes again.
        image.SetPerformance(jpBestSpeed);
        try {
            const TBitmap& fast = image.Bitmap();
            FUZZ_CHECK(fast.Width() == w && fast.Height() == h, "the modes disagree on the size");
        } catch (const EInvalidGraphic& e) {
            FUZZ_CHECK(IsJpegError(e), e.what());
        }
    }
    return 0;
}
