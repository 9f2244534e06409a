#include "platform/JpegImage.h"

#include "platform/Exceptions.h"
#include "platform/FileSystem.h"

#include <QFile>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace {

// The decoder reports failures by calling error_exit, which must not return.
// The jump back lands in the C-style function that armed it, below; no C++
// object with a destructor lives between the setjmp and the libjpeg frames.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

struct Session {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    JSAMPARRAY rows;
    bool created;
    bool quantized;
};

// A file with more warnings than this is broken enough to stop (libjpeg can
// spend a long time on a file that is one long run of corrupt-data warnings).
constexpr long MaxWarnings = 100;
// Memory the decoder may take for whole-image buffers (progressive files).
constexpr long MaxDecoderMemory = 1024L * 1024 * 1024;
// Files larger than this are refused before they are read.
constexpr qint64 MaxFileSize = 512LL * 1024 * 1024;

void ErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0)
        return; // trace messages
    // A file that ends inside the picture data is damaged, not a grey picture.
    if (cinfo->err->msg_code == JWRN_JPEG_EOF || ++cinfo->err->num_warnings > MaxWarnings)
        ErrorExit(cinfo);
}

void OutputMessage(j_common_ptr) {}

std::uint8_t Scale(int a, int b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// Converts one decoded row (colour-mapped or not) into 0xffRRGGBB pixels.
void ConvertRow(const Session* s, const JSAMPLE* in, std::uint32_t* out) {
    const jpeg_decompress_struct& c = s->cinfo;
    const int comps = c.out_color_components;
    for (JDIMENSION x = 0; x < c.output_width; ++x) {
        int v[4] = {0, 0, 0, 0};
        if (s->quantized) {
            const int index = in[x];
            for (int k = 0; k < comps && k < 4; ++k)
                v[k] = c.colormap[k][index];
        } else {
            for (int k = 0; k < comps && k < 4; ++k)
                v[k] = in[x * comps + k];
        }
        int r, g, b;
        if (comps == 1) {
            r = g = b = v[0];
        } else if (comps == 4) {
            // Adobe CMYK is stored inverted: each value is the ink's absence.
            r = Scale(v[0], v[3]);
            g = Scale(v[1], v[3]);
            b = Scale(v[2], v[3]);
        } else {
            r = v[0];
            g = v[1];
            b = v[2];
        }
        out[x] = 0xff000000u | (static_cast<std::uint32_t>(r) << 16) |
                 (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
    }
}

// Reads the header and starts decompressing. Returns 0 or the message code.
int BeginDecode(Session* s, const unsigned char* data, unsigned long size, bool fast) {
    s->cinfo.err = jpeg_std_error(&s->err.pub);
    s->err.pub.error_exit = ErrorExit;
    s->err.pub.emit_message = EmitMessage;
    s->err.pub.output_message = OutputMessage;
    if (setjmp(s->err.jump))
        return s->err.pub.msg_code ? s->err.pub.msg_code : -1;
    jpeg_create_decompress(&s->cinfo);
    s->created = true;
    s->cinfo.mem->max_memory_to_use = MaxDecoderMemory;
    jpeg_mem_src(&s->cinfo, data, size);
    jpeg_read_header(&s->cinfo, TRUE);
    if (s->cinfo.image_width > TJPEGImage::MaxSide || s->cinfo.image_height > TJPEGImage::MaxSide)
        return JERR_IMAGE_TOO_BIG;
    switch (s->cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
        s->cinfo.out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        s->cinfo.out_color_space = JCS_CMYK;
        break;
    default:
        s->cinfo.out_color_space = JCS_RGB;
        break;
    }
    if (fast) {
        s->cinfo.dct_method = JDCT_IFAST;
        s->cinfo.quantize_colors = TRUE;
        s->cinfo.two_pass_quantize = FALSE;
        s->cinfo.dither_mode = JDITHER_ORDERED;
    } else {
        s->cinfo.dct_method = JDCT_FLOAT;
    }
    jpeg_start_decompress(&s->cinfo);
    if (s->cinfo.output_width == 0 || s->cinfo.output_height == 0 ||
        s->cinfo.output_width > TJPEGImage::MaxSide ||
        s->cinfo.output_height > TJPEGImage::MaxSide || s->cinfo.out_color_components < 1 ||
        s->cinfo.out_color_components > 4)
        return JERR_IMAGE_TOO_BIG;
    s->quantized = s->cinfo.quantize_colors != 0;
    if (s->quantized && (!s->cinfo.colormap || s->cinfo.actual_number_of_colors < 1))
        return JERR_QUANT_COMPONENTS;
    s->rows = (*s->cinfo.mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(&s->cinfo), JPOOL_IMAGE,
        s->cinfo.output_width * static_cast<JDIMENSION>(s->cinfo.output_components), 1);
    return 0;
}

// Decodes up to maxRows rows into out (rows of output_width pixels each).
int ReadRows(Session* s, std::uint32_t* out, int maxRows, int* rowsRead) {
    *rowsRead = 0;
    if (setjmp(s->err.jump))
        return s->err.pub.msg_code ? s->err.pub.msg_code : -1;
    int count = 0;
    while (count < maxRows && s->cinfo.output_scanline < s->cinfo.output_height) {
        if (jpeg_read_scanlines(&s->cinfo, s->rows, 1) != 1)
            break;
        ConvertRow(s, s->rows[0], out + static_cast<size_t>(count) * s->cinfo.output_width);
        ++count;
        *rowsRead = count;
    }
    return 0;
}

void EndDecode(Session* s) {
    if (s->created)
        jpeg_destroy_decompress(&s->cinfo);
    s->created = false;
}

[[noreturn]] void Fail(int code) {
    throw EInvalidGraphic(FormatMessage("JPEG error #%d", std::to_string(code)));
}

} // namespace

void DecodeJpeg(const QByteArray& data, TJPEGPerformance performance, TBitmap& bitmap) {
    auto session = std::make_unique<Session>(); // zero-initialised
    struct Closer {
        Session* s;
        ~Closer() { EndDecode(s); }
    } closer{session.get()};
    Session* s = session.get();
    int code = BeginDecode(s, reinterpret_cast<const unsigned char*>(data.constData()),
                           static_cast<unsigned long>(data.size()), performance == jpBestSpeed);
    if (code)
        Fail(code);
    const int width = static_cast<int>(s->cinfo.output_width);
    const int height = static_cast<int>(s->cinfo.output_height);
    // The picture grows with the rows actually decoded, so a file that declares
    // a huge size and then ends takes no more memory than its data fills.
    TBitmap decoded;
    int capacity = std::min(height, 256);
    decoded.SetSize(width, capacity);
    int done = 0;
    while (done < height) {
        if (done == capacity) {
            capacity = std::min(height, capacity * 2);
            decoded.SetSize(width, capacity);
        }
        int got = 0;
        code = ReadRows(s, decoded.Row(done), capacity - done, &got);
        if (code)
            Fail(code);
        if (got == 0)
            Fail(JWRN_JPEG_EOF);
        done += got;
    }
    bitmap = std::move(decoded);
}

int TJPEGImage::TruncatedFileCode() {
    return JWRN_JPEG_EOF;
}

void TJPEGImage::SetPerformance(TJPEGPerformance value) {
    if (value == performance_)
        return;
    performance_ = value;
    if (!Empty())
        stale_ = true;
}

void TJPEGImage::LoadFromFile(const std::string& fileName) {
    QByteArray data;
    const auto read = Platform::ReadRegularFile(fileName, MaxFileSize, data);
    if (read == Platform::TFileRead::frTooBig)
        Fail(JERR_IMAGE_TOO_BIG);
    if (read != Platform::TFileRead::frRead)
        throw EFOpenError(FormatMessage("Cannot open file %s", fileName));
    LoadFromData(data);
}

void TJPEGImage::LoadFromData(const QByteArray& data) {
    TBitmap decoded;
    DecodeJpeg(data, performance_, decoded);
    data_ = data;
    bitmap_ = std::move(decoded);
    stale_ = false;
}

const TBitmap& TJPEGImage::Bitmap() {
    if (stale_) {
        DecodeJpeg(data_, performance_, bitmap_);
        stale_ = false;
    }
    return bitmap_;
}
