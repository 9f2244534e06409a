#include "platform/JpegImage.h"

#include "platform/Exceptions.h"
#include "platform/FileSystem.h"

#include <QFile>

#include <algorithm>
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
    jpeg_progress_mgr progress;
    JSAMPARRAY rows;
    unsigned scannedComponents; // bit c: component c was in a scan
    bool created;
};

// A file with more warnings than this is broken enough to stop (libjpeg can
// spend a long time on a file that is one long run of corrupt-data warnings).
constexpr long MaxWarnings = 100;
// Memory the decoder may take for whole-image buffers (progressive files): a
// progressive picture of the largest size allowed needs 2 bytes a pixel for
// each of up to four components.
constexpr long MaxDecoderMemory = 640L * 1024 * 1024;
// Only backgrounds are JPEG pictures.
const TPictureLimits& Limits = TPictureLimits::Background;
// The file is kept while it is the background. Even at the best quality a
// JPEG takes less than two bytes a pixel; a larger file is refused unread.
const qint64 MaxFileSize = Limits.MaxPixels * 2;

void ErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

// Stops the decoder with msg_code as its error.
void Stop(j_common_ptr cinfo, int code) {
    cinfo->err->msg_code = code;
    ErrorExit(cinfo);
}

void EmitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0)
        return; // trace messages
    // Data that ends inside a scan (the file is cut, or an end marker comes
    // early) is a damaged file, not a picture the decoder may pad with grey.
    if (cinfo->err->msg_code == JWRN_JPEG_EOF || cinfo->err->msg_code == JWRN_HIT_MARKER)
        Stop(cinfo, JWRN_JPEG_EOF);
    if (++cinfo->err->num_warnings > MaxWarnings)
        ErrorExit(cinfo);
}

void OutputMessage(j_common_ptr) {}

// Notes which components the scan being read carries. The decoder calls this
// before each step of reading the scans of a multi-scan file.
void NoteScan(j_decompress_ptr cinfo) {
    auto* s = static_cast<Session*>(cinfo->client_data);
    for (int i = 0; i < cinfo->comps_in_scan && i < MAX_COMPS_IN_SCAN; ++i)
        s->scannedComponents |= 1u << (cinfo->cur_comp_info[i]->component_index & 15);
}
void ProgressMonitor(j_common_ptr cinfo) {
    NoteScan(reinterpret_cast<j_decompress_ptr>(cinfo));
}

// Whether every scan the picture needs was in the file: every component was
// scanned and, for a progressive picture, every coefficient refined to its
// last bit. A file may end after any scan, and the decoder then shows what it
// has without a warning.
bool AllScansRead(const Session* s) {
    const jpeg_decompress_struct& c = s->cinfo;
    for (int ci = 0; ci < c.num_components; ++ci) {
        if (!(s->scannedComponents & (1u << (ci & 15))))
            return false;
        if (c.progressive_mode && c.coef_bits) {
            for (int k = 0; k < DCTSIZE2; ++k)
                if (c.coef_bits[ci][k] != 0)
                    return false;
        }
    }
    return true;
}

std::uint8_t Scale(int a, int b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// Converts one decoded row into 0xffRRGGBB pixels.
void ConvertRow(const Session* s, const JSAMPLE* in, std::uint32_t* out) {
    const jpeg_decompress_struct& c = s->cinfo;
    const int comps = c.out_color_components;
    for (JDIMENSION x = 0; x < c.output_width; ++x) {
        const JSAMPLE* v = in + static_cast<size_t>(x) * comps;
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

// Reads the header and starts decompressing at the scale that covers the
// cover size (coverWidth < 0: whole). Returns 0 or the message code.
int BeginDecode(Session* s, const unsigned char* data, unsigned long size, bool fast,
                int coverWidth, int coverHeight) {
    s->cinfo.err = jpeg_std_error(&s->err.pub);
    s->err.pub.error_exit = ErrorExit;
    s->err.pub.emit_message = EmitMessage;
    s->err.pub.output_message = OutputMessage;
    if (setjmp(s->err.jump))
        return s->err.pub.msg_code ? s->err.pub.msg_code : -1;
    jpeg_create_decompress(&s->cinfo);
    s->created = true;
    s->cinfo.client_data = s;
    s->progress.progress_monitor = ProgressMonitor;
    s->cinfo.progress = &s->progress;
    s->cinfo.mem->max_memory_to_use = MaxDecoderMemory;
    jpeg_mem_src(&s->cinfo, data, size);
    jpeg_read_header(&s->cinfo, TRUE);
    // Refused before the decoder allocates anything of the picture's size.
    if (!Limits.Allow(s->cinfo.image_width, s->cinfo.image_height))
        return JERR_IMAGE_TOO_BIG;
    NoteScan(&s->cinfo); // the first scan, read with the header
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
    // The output is true colour in both modes: no colour quantising.
    s->cinfo.quantize_colors = FALSE;
    if (fast) {
        s->cinfo.dct_method = JDCT_IFAST;
        s->cinfo.two_pass_quantize = FALSE;
        s->cinfo.dither_mode = JDITHER_ORDERED;
    } else {
        s->cinfo.dct_method = JDCT_FLOAT;
    }
    const int scale = coverWidth < 0
                          ? 8
                          : JpegScaleToCover(QSize(static_cast<int>(s->cinfo.image_width),
                                                   static_cast<int>(s->cinfo.image_height)),
                                             QSize(coverWidth, coverHeight));
    s->cinfo.scale_num = static_cast<unsigned>(scale);
    s->cinfo.scale_denom = 8;
    // A multi-scan file is read whole here.
    jpeg_start_decompress(&s->cinfo);
    if (!AllScansRead(s))
        return JWRN_JPEG_EOF;
    if (!Limits.Allow(s->cinfo.output_width, s->cinfo.output_height) ||
        s->cinfo.out_color_components < 1 || s->cinfo.out_color_components > 4)
        return JERR_IMAGE_TOO_BIG;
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

int JpegScaleToCover(const QSize& picture, const QSize& cover) {
    if (!cover.isValid())
        return 8;
    for (int scale = 1; scale < 8; ++scale) {
        // The decoder rounds a scaled side up.
        const auto scaled = [scale](int side) {
            return (static_cast<std::int64_t>(side) * scale + 7) / 8;
        };
        if (scaled(picture.width()) >= cover.width() && scaled(picture.height()) >= cover.height())
            return scale;
    }
    return 8;
}

QSize DecodeJpeg(const QByteArray& data, TJPEGPerformance performance, TBitmap& bitmap,
                 const QSize& cover) {
    auto session = std::make_unique<Session>(); // zero-initialised
    struct Closer {
        Session* s;
        ~Closer() { EndDecode(s); }
    } closer{session.get()};
    Session* s = session.get();
    int code = BeginDecode(s, reinterpret_cast<const unsigned char*>(data.constData()),
                           static_cast<unsigned long>(data.size()), performance == jpBestSpeed,
                           cover.isValid() ? cover.width() : -1, cover.height());
    if (code)
        Fail(code);
    const int width = static_cast<int>(s->cinfo.output_width);
    const int height = static_cast<int>(s->cinfo.output_height);
    // The picture grows with the rows actually decoded, so a file that declares
    // a large size and then ends takes no more memory than its data fills.
    TBitmap decoded;
    int capacity = std::clamp((1 << 18) / std::max(width, 1), 1, height); // 1 MiB of rows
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
    return QSize(static_cast<int>(s->cinfo.image_width), static_cast<int>(s->cinfo.image_height));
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
    const QSize size = DecodeJpeg(data, performance_, decoded, cover_);
    data_ = data;
    bitmap_ = std::move(decoded);
    pictureSize_ = size;
    scale_ = JpegScaleToCover(size, cover_);
    stale_ = false;
}

const TBitmap& TJPEGImage::Bitmap() {
    const int scale = JpegScaleToCover(pictureSize_, cover_);
    if (!Empty() && (stale_ || scale != scale_)) {
        DecodeJpeg(data_, performance_, bitmap_, cover_);
        scale_ = scale;
        stale_ = false;
    }
    return bitmap_;
}
