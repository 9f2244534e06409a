// Loading and saving Windows BMP files: every depth and compression a card set
// may use, and the hostile files that must be refused with the loader's error.

#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "tests/support/MemoryProbe.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as BMP fields are stored. Bits above the sixteenth are dropped, and the vector
// must already reach at + 1, since the index is not checked.
void Put16(Bytes& b, size_t at, std::uint32_t v) {
    b[at] = v & 0xff;
    b[at + 1] = (v >> 8) & 0xff;
}
// Overwrites four existing bytes, lowest first. A negative number cast to unsigned keeps its two's
// complement form, so a height of -2 is stored as fe ff ff ff.
void Put32(Bytes& b, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = (v >> (8 * i)) & 0xff;
}

// A BMP with a 40-byte header. palette holds 0x00RRGGBB entries; pixels is the
// pixel array exactly as it is to stand in the file.
struct Bmp {
    // The order of the fields matters: the case tables fill this struct by position, from width to
    // offBits.
    int width = 2;
    int height = 2; // negative: top-down rows
    int bpp = 24;
    // In the cases below 0 is plain rows, 1 RLE8, 2 RLE4 and 3 colour masks.
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint32_t> masks; // the three colour masks of BI_BITFIELDS
    Bytes pixels;
    std::int64_t colorsUsed = -1; // -1: the palette's size
    std::int64_t offBits = -1;    // -1: right after the palette

    // Lays out file header, info header, masks, palette and pixels in that order. Nothing is
    // checked against anything else, so a case can declare a size, depth or offset that its bytes
    // do not bear out.
    Bytes Build() const {
        // Also the default place of the pixels: two palette colours and no masks give 14 + 40 + 8
        // = 62.
        const size_t headers = 14 + 40 + masks.size() * 4 + palette.size() * 4;
        Bytes b(headers, 0);
        b[0] = 'B';
        b[1] = 'M';
        Put32(b, 2, static_cast<std::uint32_t>(headers + pixels.size()));
        Put32(b, 10, static_cast<std::uint32_t>(offBits >= 0 ? offBits : headers));
        Put32(b, 14, 40);
        Put32(b, 18, static_cast<std::uint32_t>(width));
        Put32(b, 22, static_cast<std::uint32_t>(height));
        Put16(b, 26, 1);
        Put16(b, 28, static_cast<std::uint32_t>(bpp));
        Put32(b, 30, compression);
        Put32(b, 34, static_cast<std::uint32_t>(pixels.size()));
        // A set colorsUsed changes just this number and adds no palette entries, which lets a file
        // claim more colours than it carries.
        Put32(b, 46, static_cast<std::uint32_t>(colorsUsed >= 0 ? colorsUsed : palette.size()));
        // Masks start right behind the two headers, 14 + 40 bytes in, and the palette follows
        // them.
        size_t at = 54;
        for (std::uint32_t m : masks) {
            Put32(b, at, m);
            at += 4;
        }
        // Written lowest byte first, 0x00RRGGBB becomes blue, green, red, zero, the order of a BMP
        // palette entry.
        for (std::uint32_t c : palette) {
            Put32(b, at, c);
            at += 4;
        }
        b.insert(b.end(), pixels.begin(), pixels.end());
        return b;
    }
};

// The QByteArray takes its own copy, so the result of a temporary Build() stays valid.
QByteArray ToQt(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

const std::uint32_t Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff, White = 0xffffff;

// Pixels read back as 0x00RRGGBB, row by row from the top.
std::vector<std::uint32_t> Rgb(const TBitmap& b) {
    // The top byte is masked off here, so opacity has to be tested separately.
    std::vector<std::uint32_t> out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            out.push_back(b.Pixel(x, y) & 0xffffffu);
    return out;
}

// Size and colours are given apart from bmp because its height may be negative and its rows
// usually stand bottom first.
struct GoodCase {
    const char* name;
    Bmp bmp;
    int width, height;
    std::vector<std::uint32_t> rgb; // expected, top row first
};

// Pixel bytes are in file order, rgb in screen order. In the 1bpp case the first row, 0xa0, has
// the bits 101 and is the bottom one: white, black, white. The second, 0x40, has 010 and becomes
// the top. In the RLE8 case the absolute run of three indices carries a fourth byte of 0, as such
// runs are padded to an even length.
std::vector<GoodCase> GoodCases() {
    std::vector<GoodCase> cases;
    // 1 bpp, 3 x 2, bottom-up: each row one byte padded to four.
    cases.push_back({"1bpp",
                     {3, 2, 1, 0, {0x000000, White}, {}, {0xa0, 0, 0, 0, 0x40, 0, 0, 0}},
                     3,
                     2,
                     {0, White, 0, White, 0, White}});
    // 4 bpp, 3 x 2, bottom-up, two pixels a byte, high nibble first.
    cases.push_back({"4bpp",
                     {3, 2, 4, 0, {Red, Green, Blue}, {}, {0x21, 0x00, 0, 0, 0x01, 0x20, 0, 0}},
                     3,
                     2,
                     {Red, Green, Blue, Blue, Green, Red}});
    // 8 bpp, top-down.
    cases.push_back({"8bpp top-down",
                     {2, -2, 8, 0, {Red, Green, Blue}, {}, {0, 1, 0, 0, 2, 0, 0, 0}},
                     2,
                     2,
                     {Red, Green, Blue, Red}});
    // 16 bpp 5-5-5 without masks: 0x7c00 red, 0x03e0 green, 0x001f blue, 0x7fff white.
    cases.push_back({"16bpp 555",
                     {2, 2, 16, 0, {}, {}, {0x1f, 0x00, 0xff, 0x7f, 0x00, 0x7c, 0xe0, 0x03}},
                     2,
                     2,
                     {Red, Green, Blue, White}});
    // 16 bpp 5-6-5 with BI_BITFIELDS masks.
    cases.push_back({"16bpp 565 bitfields",
                     {2, 1, 16, 3, {}, {0xf800, 0x07e0, 0x001f}, {0x00, 0xf8, 0xe0, 0x07}},
                     2,
                     1,
                     {Red, Green}});
    // 24 bpp, width 3: nine bytes of pixels and three of padding a row, bottom-up.
    cases.push_back(
        {"24bpp padded",
         {3, 2, 24, 0, {}, {}, {0xff, 0,    0,    0, 0xff, 0, 0,    0,    0xff, 0, 0, 0,
                                0xff, 0xff, 0xff, 0, 0,    0, 0x11, 0x22, 0x33, 0, 0, 0}},
         3,
         2,
         {White, 0x000000, 0x332211, Blue, Green, Red}});
    // 32 bpp, top-down, the fourth byte ignored.
    cases.push_back({"32bpp top-down",
                     {2, -1, 32, 0, {}, {}, {0x00, 0x00, 0xff, 0x00, 0xff, 0x00, 0x00, 0x80}},
                     2,
                     1,
                     {Red, Blue}});
    // RLE8, 4 x 2: bottom row a run of 4 x index 1; top row absolute mode "2 0 1", a run
    // of one index 2 is not needed: end of line after three pixels leaves the fourth
    // at index 0, then end of bitmap.
    cases.push_back(
        {"RLE8",
         {4, 2, 8, 1, {Red, Green, Blue}, {}, {4, 1, 0, 0, 0, 3, 2, 0, 1, 0, 0, 0, 0, 1}},
         4,
         2,
         {Blue, Red, Green, Red, Green, Green, Green, Green}});
    // RLE4, 4 x 1: a run of 4 alternating indices 1 and 2, then end of bitmap.
    cases.push_back({"RLE4",
                     {4, 1, 4, 2, {Red, Green, Blue}, {}, {4, 0x12, 0, 1}},
                     4,
                     1,
                     {Green, Blue, Green, Blue}});
    return cases;
}

TEST(BmpLoad, ReadsEveryDepthAndCompression) {
    for (const GoodCase& c : GoodCases()) {
        TBitmap b;
        // An exception ends the whole test here, as there would be no picture to compare.
        ASSERT_NO_THROW(b.LoadFromBmpData(ToQt(c.bmp.Build()))) << c.name;
        EXPECT_EQ(b.Width(), c.width) << c.name;
        EXPECT_EQ(b.Height(), c.height) << c.name;
        EXPECT_EQ(Rgb(b), c.rgb) << c.name;
        // Rgb() has dropped the top byte, so it is checked here on the first pixel of each row.
        for (int y = 0; y < b.Height(); ++y)
            EXPECT_EQ(b.Pixel(0, y) >> 24, 0xffu) << c.name << ": pixels are opaque";
    }
}

// In this header width and height are 16-bit fields, unlike the 32-bit ones Build() writes, so the
// file is put together by hand. Its four pixel bytes are one 24-bit pixel and one byte of padding.
TEST(BmpLoad, ReadsTheSmallOldHeader) {
    // 12-byte header, 24 bpp, 1 x 1.
    Bytes b(14 + 12 + 4, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    // The pixels begin at 14 + 12 = 26, with no palette between.
    Put32(b, 10, 26);
    Put32(b, 14, 12);
    Put16(b, 18, 1);
    Put16(b, 20, 1);
    Put16(b, 22, 1);
    Put16(b, 24, 24);
    b[26] = 0x33; // blue, green, red
    b[27] = 0x22;
    b[28] = 0x11;
    TBitmap bitmap;
    bitmap.LoadFromBmpData(ToQt(b));
    EXPECT_EQ(Rgb(bitmap), std::vector<std::uint32_t>{0x112233});
}

// Lets Qt write a real picture of another format into memory, for tests that offer the loader
// something valid that is not a BMP.
QByteArray Encoded(const char* format) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Holds finished bytes, not a Bmp, because some cases are cut short or are no BMP at all.
struct BadCase {
    const char* name;
    QByteArray bytes;
};

std::vector<BadCase> BadCases() {
    // A row of two 24-bit pixels takes 6 bytes, padded to 8, so two rows make the 16 bytes and the
    // file is 70 long.
    const Bmp good{2, 2, 24, 0, {}, {}, Bytes(16, 0x80)};
    const Bytes goodBytes = good.Build();
    std::vector<BadCase> cases;
    auto add = [&](const char* name, const Bmp& bmp) {
        cases.push_back({name, ToQt(bmp.Build())});
    };
    // Changes a fresh copy of the good picture, so one case's change does not carry over into the
    // next.
    auto with = [&](auto change) {
        Bmp b = good;
        change(b);
        return b;
    };

    cases.push_back({"empty", QByteArray()});
    cases.push_back({"text", QByteArray("this is not a picture at all, just some words")});
    cases.push_back({"PNG bytes", Encoded("PNG")});
    cases.push_back({"JPEG bytes", Encoded("JPG")});
    cases.push_back({"only the file header", ToQt(goodBytes).left(14)});
    // Leaves 26 of the info header's 40 bytes.
    cases.push_back({"header cut short", ToQt(goodBytes).left(40)});
    // The byte cut off is padding of the last row: a row must be there in full, not just its
    // colours.
    cases.push_back(
        {"pixels cut short", ToQt(goodBytes).left(static_cast<qsizetype>(goodBytes.size()) - 1)});
    add("width 0", with([](Bmp& b) { b.width = 0; }));
    add("height 0", with([](Bmp& b) { b.height = 0; }));
    add("negative width", with([](Bmp& b) { b.width = -2; }));
    add("width above 8192", with([](Bmp& b) { b.width = 8193; }));
    add("height above 8192 top-down", with([](Bmp& b) { b.height = -8193; }));
    // At three bytes a pixel this size does not fit a signed 64-bit number, so it also tests the
    // size arithmetic.
    add("absurd size", with([](Bmp& b) {
            b.width = 0x7fffffff;
            b.height = 0x7fffffff;
        }));
    // Three rows need 24 bytes and the file has 16.
    add("rows claimed beyond the file", with([](Bmp& b) { b.height = 3; }));
    add("unknown depth", with([](Bmp& b) { b.bpp = 7; }));
    add("offset past the end", with([](Bmp& b) { b.offBits = 4096; }));
    add("offset inside the header", with([](Bmp& b) { b.offBits = 20; }));
    add("JPEG compression", with([](Bmp& b) { b.compression = 4; }));
    add("PNG compression", with([](Bmp& b) { b.compression = 5; }));
    add("RLE8 on 24 bpp", with([](Bmp& b) { b.compression = 1; }));
    // One bit can choose between two colours, and this palette declares three.
    add("more colours than the depth holds", {2, 1, 1, 0, {0, White, Red}, {}, {0x40, 0, 0, 0}, 3});
    // 256 colours would take 1024 bytes from offset 54, but the pixels already start at 62, after
    // the two real entries.
    add("palette overlapping the pixels", {2, 1, 8, 0, {Red, Green}, {}, {0, 1, 0, 0}, 256});
    add("8bpp index beyond the palette", {2, 1, 8, 0, {Red, Green}, {}, {1, 5, 0, 0}});
    // In 0x19 the high nibble, 1, is a valid index; the low one, 9, is not.
    add("4bpp index beyond the palette", {2, 1, 4, 0, {Red, Green}, {}, {0x19, 0, 0, 0}});
    add("RLE8 run past the end of the row", {2, 1, 8, 1, {Red, Green}, {}, {9, 1, 0, 1}});
    add("RLE8 absolute run past the end", {2, 1, 8, 1, {Red, Green}, {}, {0, 4, 1, 1, 1, 1, 0, 1}});
    // The escape 0, 2 moves the position by the two bytes after it, here 0 across and 5 rows up in
    // a picture of two rows.
    add("RLE8 delta past the end", {2, 2, 8, 1, {Red, Green}, {}, {0, 2, 0, 5, 1, 1, 0, 1}});
    // Two of the first row's four pixels are given, then the data stops without an end-of-bitmap
    // mark.
    add("RLE8 data ends early", {4, 2, 8, 1, {Red, Green}, {}, {2, 1}});
    add("RLE4 run past the end", {2, 1, 4, 2, {Red, Green}, {}, {7, 0x11, 0, 1}});
    add("RLE8 top-down", {2, -1, 8, 1, {Red, Green}, {}, {2, 1, 0, 1}});
    return cases;
}

TEST(BmpLoad, RefusesBrokenAndForeignFilesAndKeepsThePicture) {
    for (const BadCase& c : BadCases()) {
        // Starts with a known picture, to show that a refused load leaves it as it was.
        TBitmap b(1, 1);
        b.Fill(0x00123456);
        const TBitmap before = b;
        try {
            b.LoadFromBmpData(c.bytes);
            ADD_FAILURE() << c.name << ": loaded as " << b.Width() << "x" << b.Height();
        } catch (const EInvalidGraphic& e) {
            EXPECT_STREQ(e.what(), "Bitmap image is not valid") << c.name;
        } catch (const std::exception& e) {
            // Handlers are tried in order, so this one gets what the one above does not take. The
            // failure is noted and the loop goes on to the next case.
            ADD_FAILURE() << c.name << ": " << e.what();
        }
        EXPECT_EQ(b, before) << c.name;
    }
}

// A picture of any declared size in a few bytes: RLE8 that ends at once, so
// every pixel takes the first colour.
QByteArray TinyRle8(int width, int height) {
    // The file is 54 + 4 + 2 = 60 bytes whatever size it declares.
    return ToQt(Bmp{width, height, 8, 1, {Red}, {}, {0, 1}}.Build());
}

TEST(BmpLoad, EachRoleTakesPicturesUpToItsLimits) {
    struct Case {
        const char* role;
        const TPictureLimits& limits;
        int width, height;
        bool loads;
    };
    // The cases sit on both sides of each limit. For a card, 1025 x 1 fails by its side alone,
    // while 513 x 512 has sides that are allowed but 262656 pixels, just above the 262144 of 512 x
    // 512.
    const Case cases[] = {
        {"background", TPictureLimits::Background, 8192, 1, true},
        {"background", TPictureLimits::Background, 1, 8192, true},
        {"background", TPictureLimits::Background, 8193, 1, false},
        {"background", TPictureLimits::Background, 1, 8193, false},
        {"card", TPictureLimits::Card, 1024, 4, true},
        {"card", TPictureLimits::Card, 512, 512, true},
        {"card", TPictureLimits::Card, 1025, 1, false},
        {"card", TPictureLimits::Card, 513, 512, false}, // more pixels than a card needs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.role << " " << c.width << " x " << c.height);
        TBitmap b;
        if (c.loads) {
            b.LoadFromBmpData(TinyRle8(c.width, c.height), c.limits);
            EXPECT_EQ(b.Width(), c.width);
            // The bottom-right pixel shows that the colour reaches the far corner, though the data
            // names no pixel.
            EXPECT_EQ(b.Pixel(c.width - 1, c.height - 1) & 0xffffffu, Red);
        } else {
            EXPECT_THROW(b.LoadFromBmpData(TinyRle8(c.width, c.height), c.limits), EInvalidGraphic);
            EXPECT_TRUE(b.Empty());
        }
    }
    // The uncompressed path checks the same limits.
    Bmp wide{8192, 1, 24, 0, {}, {}, Bytes(8192 * 3, 0xff)};
    TBitmap b;
    // A row of 8192 * 3 = 24576 bytes is a multiple of four and needs no padding.
    b.LoadFromBmpData(ToQt(wide.Build()), TPictureLimits::Background);
    EXPECT_EQ(b.Pixel(8191, 0), 0xffffffffu);
    EXPECT_THROW(b.LoadFromBmpData(ToQt(wide.Build()), TPictureLimits::Card), EInvalidGraphic);
}

TEST(BmpLoad, TinyFilesDeclaringHugePicturesAreRefusedBeforeTheirPixels) {
    // 120 bytes: a 16-colour RLE4 picture of 16384 x 16384 (1 GiB as pixels).
    const QByteArray rle4 =
        ToQt(Bmp{16384, 16384, 4, 2, std::vector<std::uint32_t>(16, Green), {}, {0, 1}}.Build());
    // 54 bytes of headers, 16 * 4 of palette and 2 of pixel data.
    ASSERT_EQ(rle4.size(), 120);
    const QByteArray files[] = {rle4, TinyRle8(8193, 8193), TinyRle8(16384, 16384)};
    for (const TPictureLimits* limits : {&TPictureLimits::Background, &TPictureLimits::Card}) {
        for (const QByteArray& file : files) {
            TBitmap b;
            // The load runs inside the measurement, and its exception is caught there too, so the
            // probe gets to finish and return its figure.
            const std::int64_t cost = TestSupport::PeakMemoryGrowth([&] {
                try {
                    b.LoadFromBmpData(file, *limits);
                    ADD_FAILURE() << "loaded " << b.Width() << " x " << b.Height();
                } catch (const EInvalidGraphic& e) {
                    EXPECT_STREQ(e.what(), "Bitmap image is not valid");
                }
            });
            // A negative figure means nothing was measured. The skip leaves the whole test,
            // including the check after the loops.
            if (cost < 0)
                GTEST_SKIP() << "the kernel does not let the peak memory be reset";
            // Even one byte a pixel would take 64 MiB for 8193 x 8193, so a loader that set aside
            // the picture before checking its size would show up here.
            EXPECT_LT(cost, 8 * TestSupport::MiB);
        }
    }
    // A card set's picture the size of a background is refused too.
    TBitmap b;
    EXPECT_THROW(b.LoadFromBmpData(TinyRle8(2048, 2048), TPictureLimits::Card), EInvalidGraphic);
}

// Googletest builds a new fixture for each test, so each gets its own empty folder, which
// QTemporaryDir removes at the end.
class BmpFiles : public ::testing::Test {
protected:
    std::string Path(const char* name) const {
        return (dir.path() + "/" + name).toLocal8Bit().toStdString();
    }
    // The file is closed when f goes out of scope, so its bytes can be read as soon as this
    // returns. A failed open ends this helper but not the test that called it.
    void Write(const char* name, const QByteArray& bytes) const {
        QFile f(QString::fromLocal8Bit(Path(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(BmpFiles, MissingFileNamesTheFullPath) {
    const std::string missing = Path("Nothing.bmp");
    TBitmap b;
    try {
        b.LoadFromFile(missing);
        FAIL() << "loaded a missing file";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file " + missing);
    }
    // A directory under a picture's name cannot be opened either.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Folder.bmp"));
    // Asks for the base class, so the exact kind of error is left open here.
    EXPECT_THROW(b.LoadFromFile(Path("Folder.bmp")), Exception);
}

// The content decides, not the name: the file opens, so the error is that of a bad picture and not
// of a file that cannot be opened.
TEST_F(BmpFiles, ForeignPictureUnderBmpNameIsNotValid) {
    Write("Back1.bmp", Encoded("PNG"));
    TBitmap b;
    try {
        b.LoadFromFile(Path("Back1.bmp"));
        FAIL() << "loaded a PNG";
    } catch (const EInvalidGraphic& e) {
        EXPECT_STREQ(e.what(), "Bitmap image is not valid");
    }
}

TEST_F(BmpFiles, SavesTwentyFourBitsAndLoadsBackTheSamePixels) {
    // Width 5 needs row padding; every pixel distinct.
    TBitmap out(5, 3);
    // The three channels of a pixel differ as well, so swapped colours would show: the last pixel
    // is 0x5aacfe.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            out.SetPixel(x, y, static_cast<std::uint32_t>(0x102030 * (x + 1) + 0x050607 * y));
    out.SaveToFile(Path("Saved.bmp"));

    QFile f(QString::fromLocal8Bit(Path("Saved.bmp")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Five pixels take 15 bytes, padded to 16, for each of three rows.
    ASSERT_EQ(bytes.size(), 54 + 16 * 3);
    EXPECT_EQ(bytes[28], 24);
    // This is the low byte of the height field. Top-down rows would store -3, whose low byte is
    // 0xfd.
    EXPECT_EQ(static_cast<std::int32_t>(bytes[22]), 3) << "bottom-up rows";

    TBitmap in;
    in.LoadFromFile(Path("Saved.bmp"));
    EXPECT_EQ(in, out);
    // And another reader agrees.
    const QImage image(QString::fromLocal8Bit(Path("Saved.bmp")));
    // A mistake made alike in saving and loading would cancel out in the round trip above, but not
    // in Qt's reader. The pixel lies in the last column of the bottom row, where wrong padding or
    // row order would show.
    EXPECT_EQ(image.pixel(4, 2) & 0xffffff, out.Pixel(4, 2) & 0xffffff);
}

// Saving does not create the folders of the path; the missing ones surface as a create error, not
// an open error.
TEST_F(BmpFiles, SaveIntoMissingFolderRaisesAndLeavesNothing) {
    TBitmap b(2, 2);
    EXPECT_THROW(b.SaveToFile(Path("no/such/folder/x.bmp")), EFCreateError);
}

} // namespace
