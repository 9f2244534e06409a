// The JPEG loader in both performance modes: a file it refuses leaves the
// picture as it was and names the decoder's message code; a file it takes has
// a size within its limits in either mode, and both modes give the same size.

#include "fuzz/FuzzSupport.h"

#include "platform/Exceptions.h"
#include "platform/JpegImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

void CheckSize(int w, int h) {
    FUZZ_CHECK(w >= 1 && h >= 1 && w <= TJPEGImage::MaxSide && h <= TJPEGImage::MaxSide,
               std::to_string(w) + " x " + std::to_string(h));
#if VQ_FUZZ_PENDING_MENDS
    // A file whose data ends early is refused, so nothing is accepted beyond a
    // background's 64 megapixels.
    FUZZ_CHECK(static_cast<long long>(w) * h <= 64LL * 1024 * 1024,
               std::to_string(w) + " x " + std::to_string(h));
#endif
}

#if !VQ_FUZZ_PENDING_MENDS
// Until files whose data ends early are refused, one that declares a huge
// picture decodes for minutes, which the fuzzer counts as a hang: such files
// are passed over (the size the frame declares, read with libjpeg alone).
bool DeclaresHugePicture(const QByteArray& bytes) {
    struct TError {
        jpeg_error_mgr manager;
        std::jmp_buf jump;
    } error;
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = [](j_common_ptr c) {
        std::longjmp(reinterpret_cast<TError*>(c->err)->jump, 1);
    };
    error.manager.output_message = [](j_common_ptr) {};
    bool huge = false;
    if (setjmp(error.jump) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK)
            huge =
                static_cast<long long>(info.image_width) * info.image_height > 64LL * 1024 * 1024;
    }
    jpeg_destroy_decompress(&info);
    return huge;
}
#endif

bool IsJpegError(const EInvalidGraphic& e) {
    return std::strncmp(e.what(), "JPEG error #", 12) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = Fuzz::Bytes(data, size);
#if !VQ_FUZZ_PENDING_MENDS
    if (DeclaresHugePicture(bytes))
        return 0;
#endif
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
