// Hostile card themes: SVGs that would make the toolkit's reader open any file
// (a FIFO holds it for ever), expand into hours of drawing or decode gigabytes
// of pictures are refused by the check before the reader sees them, through
// the importer as the game runs it (a child under a memory limit); and the
// importer itself is killed on its wall-clock and processor-time limits, and
// its memory limit holds.

#include "tests/cards/CardsetFixture.h"
#include "tests/support/CardThemeFixture.h"
#include "tests/support/TestSupport.h"

#include "cards/CardTheme.h"
#include "cards/ThemeImport.h"
#include "cards/ThemeSvgCheck.h"
#include "platform/Exceptions.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <thread>

#include <sys/stat.h>

namespace {

// PNG stores its integers with the most significant byte first. Each cast keeps the low eight bits
// of its shift, so 20000 (0x4E20) becomes 00 00 4E 20.
std::string BigEndian(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A PNG's signature and header only: its size is all the check reads.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    // The length 13 covers the header's data: four bytes of width, four of height and the five
    // that follow. Those end in NULs, so the literal needs its explicit length or it would be cut
    // short.
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + "IHDR" + BigEndian(w) +
           BigEndian(h) + std::string("\x08\x06\0\0\0", 5) + "CRC!";
}

// A start marker, one JFIF segment and a frame header, without picture data. The frame header
// holds height before width in two bytes each, so 60000 (0xEA60) becomes EA 60 and a size above
// 65535 would lose its upper bits.
std::string JpegHeader(int w, int h) {
    std::string b = "\xff\xd8\xff\xe0";
    b += std::string("\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 16);
    b += "\xff\xc0";
    // The segment's length, 0x11 or 17, counts itself: two bytes of length, one of precision, four
    // of size and the ten added below. A change to any of these must change it too.
    b += std::string("\0\x11\x08", 3) + char(h >> 8) + char(h) + char(w >> 8) + char(w);
    return b + std::string("\x03\x01\x11\0\x02\x11\x01\x03\x11\x01", 10);
}

// The reference goes into the attribute unescaped, so it must not contain a double quote.
std::string Image(const std::string& href) {
    return "<image width=\"100\" height=\"140\" xlink:href=\"" + href + "\"/>";
}

// The type is only what the URI claims and is not compared with the bytes, which lets a case label
// GIF bytes as PNG. Base64 has no quotes, so the result fits into Image's attribute.
std::string DataUri(const std::string& type, const std::string& bytes) {
    return "data:" + type + ";base64," + QByteArray::fromStdString(bytes).toBase64().toStdString();
}

// Ten <use>s of the level below, levels deep, under one id.
std::string FanOut(int levels) {
    std::string defs = "<defs><rect id=\"l0\" width=\"1\" height=\"1\"/>";
    // Level l draws the rectangle ten to the power l times: FanOut(3) makes 1000 from 30 <use>s,
    // FanOut(9) a thousand million from 90. The text stays tiny while the drawing explodes.
    for (int l = 1; l <= levels; ++l) {
        defs += "<g id=\"l" + std::to_string(l) + "\">";
        for (int i = 0; i < 10; ++i)
            defs += "<use xlink:href=\"#l" + std::to_string(l - 1) + "\"/>";
        defs += "</g>";
    }
    return defs + "</defs>";
}

// Theme writes a theme and finds it again, and Imported converts it and turns the outcome into
// text to compare. The real importer is set before each test; FakeImporter replaces it with a
// script where a test needs a child that misbehaves.
class ThemeHostileTest : public CardsetTest {
protected:
    void SetUp() override {
        CardsetTest::SetUp();
        SetThemeImportProgram(VQ_PROGRAM_DIR "/vqblackjack-import-deck");
        SetThemeImportLimits({});
    }
    void TearDown() override {
        // The program and the limits are set through free functions and outlive the fixture
        // object, so without this reset a later test could run with a fake importer or a tiny
        // limit.
        SetThemeImportProgram({});
        SetThemeImportLimits({});
        CardsetTest::TearDown();
    }
    TCardTheme Theme(const std::string& id, const TestSupport::TThemeShape& shape) {
        TestSupport::WriteCardTheme(Dir("xdg-data"), id, id, shape);
        // A helper that returns a value cannot use ASSERT, so a theme that is not found is
        // recorded as a failure and an empty one is returned, instead of dereferencing nothing.
        const auto theme = FindCardTheme(id);
        EXPECT_TRUE(theme);
        return theme.value_or(TCardTheme{});
    }
    // The importer's refusal of the theme, or "converted".
    std::string Imported(const TCardTheme& theme) {
        try {
            // Only ECardTableError counts as a refusal; another type of exception leaves this
            // helper and fails the test.
            ImportCardTheme(theme, Dir("out") + "/" + theme.id, 71);
            return "converted";
        } catch (const ECardTableError& error) {
            return error.what();
        }
    }
    // The script sets its own PATH, so sleep, head and tr are found whatever environment the child
    // gets. The fake stays in force until another program is set or TearDown runs.
    std::string FakeImporter(const std::string& script) {
        const std::string path = Dir("bin") + "/fake-importer";
        TestSupport::WriteFile(path, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + script + "\n");
        EXPECT_EQ(::chmod(path.c_str(), 0700), 0);
        SetThemeImportProgram(path);
        return path;
    }
};

TEST_F(ThemeHostileTest, HostileSvgsAreRefusedByTheCheckBeforeTheReaderSeesThem) {
    const std::string fifo = Dir("pipes") + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string picture = Dir("pictures") + "/secret.png";
    // A file with a PNG header really exists at this path, so the refusal comes from the reference
    // and not from a missing picture.
    TestSupport::WriteFile(picture, PngHeader(4, 4));
    struct TCase {
        const char* what;
        std::string inBack, defs;
        const char* reason;
    };
    // 20000 x 20000 is the 400000000 pixels the expected reason names, yet the text holds only a
    // header.
    const std::string bigPng = DataUri("image/png", PngHeader(20000, 20000));
    // One of these has 9000000 pixels; the case uses four, 36000000 together, and expects the
    // refusal to speak of the total.
    const std::string manyPng = DataUri("image/png", PngHeader(3000, 3000));
    // Each reason is a fragment of the expected message. The JPEG's 60000 x 60000 = 3600000000
    // pixels is more than a signed 32-bit integer holds, so that case also shows the product is
    // not cut off.
    const TCase cases[] = {
        {"an image of a FIFO", Image(fifo), "", "a reference to another file"},
        {"an image of any picture", Image(picture), "", "a reference to another file"},
        {"an image of the environment", Image("/proc/self/environ"), "",
         "a reference to another file"},
        {"a file: URL", Image("file://" + picture), "", "a reference to another file"},
        {"a relative picture", Image("secret.png"), "", "a reference to another file"},
        {"a <use> of another file", "<use xlink:href=\"other.svg#back\"/>", "",
         "a reference to another file"},
        {"a fill from another file", "<rect width=\"9\" height=\"9\" fill=\"url(other.svg#g)\"/>",
         "", "a reference to another file"},
        {"a style from the web",
         "<rect width=\"9\" height=\"9\" style=\"fill: url( 'http://example.org/g' )\"/>", "",
         "a reference to another file"},
        {"a style sheet imported", "", "<style>@import 'other.css';</style>",
         "a style sheet of another file"},
        {"a style escape", "", "<style>rect { fill: u\\72l(x) }</style>", "an escape in a style"},
        {"a <use> fan-out nine levels deep", "<use xlink:href=\"#l9\"/>", FanOut(9),
         "expand to more than"},
        {"a <use> of itself", "", "<g id=\"loop\"><g><use xlink:href=\"#loop\"/></g></g>",
         "refers to itself"},
        {"a huge embedded PNG", Image(bigPng), "", "an embedded picture of 400000000 pixels"},
        {"many embedded PNGs", Image(manyPng) + Image(manyPng) + Image(manyPng) + Image(manyPng),
         "", "pixels in all"},
        {"a huge embedded JPEG", Image(DataUri("image/jpeg", JpegHeader(60000, 60000))), "",
         "an embedded picture of 3600000000 pixels"},
        {"an embedded GIF", Image(DataUri("image/gif", "GIF89a")), "", "not a PNG or JPEG"},
        {"an embedded SVG", Image(DataUri("image/svg+xml", "<svg/>")), "", "not a PNG or JPEG"},
        {"a GIF called a PNG", Image(DataUri("image/png", "GIF89a....")), "",
         "does not read as PNG"},
        {"a picture not in base64", Image("data:image/png,PNG"), "", "not a PNG or JPEG"},
        {"broken base64", Image("data:image/png;base64,iVBOR*w0KGgo="), "", "not plain base64"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TThemeShape shape;
        shape.inBack = c.inBack;
        shape.defs = c.defs;
        const std::string svg = TestSupport::ThemeSvg(shape);
        const auto why = CheckThemeSvg(QByteArray::fromStdString(svg));
        // The next lines dereference the reason, so the case must stop here if the check accepts
        // the file.
        ASSERT_TRUE(why);
        EXPECT_NE(why->find(c.reason), std::string::npos) << *why;
        // As the game converts it: the importer's refusal is the check's.
        const std::string refusal = Imported(Theme("hostile", shape));
        EXPECT_NE(refusal.find("Card theme hostile: refused: " + *why), std::string::npos)
            << refusal;
        // A refused theme must leave no output folder behind.
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Dir("out") + "/hostile")));
    }
}

TEST_F(ThemeHostileTest, DeclarationsAndStructureBeyondTheLimitsAreRefused) {
    const std::string svgStart = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
    std::string deep = svgStart, many = svgStart;
    // With the <svg> around them the groups are 301 deep, past 256, while the element count stays
    // far below its own limit. They are closed properly, so depth is the only ground for refusal.
    for (int i = 0; i < 300; ++i)
        deep += "<g>";
    for (int i = 0; i < 300; ++i)
        deep += "</g>";
    // Siblings, not nested, so the depth stays at two and only the count goes over.
    for (int i = 0; i < 400'001; ++i)
        many += "<g/>";
    // The entities would expand to just 80 characters, 8 x 10: declaring them is refused, whatever
    // their size. The last case is simply left unclosed.
    const std::pair<std::string, const char*> cases[] = {
        {"<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;\">]><svg>&b;</svg>",
         "DTD or entity declarations"},
        {"<!DOCTYPE svg SYSTEM \"/etc/passwd\" [<!ELEMENT svg ANY>]><svg/>",
         "DTD or entity declarations"},
        {"<?xml-stylesheet href=\"/etc/passwd\" type=\"text/css\"?><svg/>",
         "a style sheet of another file"},
        {deep + "</svg>", "nested more than 256 deep"},
        {many + "</svg>", "more than 400000 elements"},
        {"<svg><g>", "does not read"},
    };
    for (const auto& [svg, reason] : cases) {
        // The text of many is over 1.6 million characters, so the trace shows only its start.
        SCOPED_TRACE(svg.substr(0, 80));
        const auto why = CheckThemeSvg(QByteArray::fromStdString(svg));
        ASSERT_TRUE(why);
        EXPECT_NE(why->find(reason), std::string::npos) << *why;
    }
}

TEST_F(ThemeHostileTest, WhatThemesUseIsAccepted) {
    // References inside the file, a doctype naming the SVG DTD, a small PNG,
    // gradients, and a <use> fan-out of a thousand.
    TestSupport::TThemeShape shape;
    shape.defs = FanOut(3) + "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/>"
                             "</linearGradient><linearGradient id=\"g2\" xlink:href=\"#g\"/>"
                             "<style>rect.x { fill: url(#g) }</style>";
    shape.inBack = "<use xlink:href=\"#l3\" transform=\"scale(0.01)\"/>"
                   "<rect width=\"9\" height=\"9\" style=\"fill:url( '#g2' )\"/>" +
                   Image(DataUri("image/png", PngHeader(16, 16)));
    std::string svg = TestSupport::ThemeSvg(shape);
    svg = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
          "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n" +
          svg;
    const auto why = CheckThemeSvg(QByteArray::fromStdString(svg));
    // The message is evaluated only when the expectation fails, which is when there is a reason to
    // dereference.
    EXPECT_FALSE(why) << *why;
    const TCardTheme theme = Theme("friendly", shape);
    // Replaces the plain file Theme wrote with a compressed one that includes the doctype, so this
    // must come before the import.
    TestSupport::WriteFile(theme.svgFile, TestSupport::Gzip(svg));
    EXPECT_EQ(Imported(theme), "converted");
}

TEST_F(ThemeHostileTest, AnImporterThatHangsIsKilledOnTheWallClockAndReportedAsRefused) {
    // With exec, sleep takes the shell's place and is itself the process to kill. It uses hardly
    // any processor time, so the wall clock is the limit that ends it.
    FakeImporter("exec sleep 60");
    SetThemeImportLimits({.wallMs = 1000});
    const TCardTheme theme = Theme("slow", {});
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Imported(theme),
              "Card theme slow: refused: its conversion took longer than 1 seconds");
    // Generous for a slow machine, but well below the script's 60 seconds, so waiting for the
    // sleep to end cannot pass.
    EXPECT_LT(clock.elapsed(), 20000) << "not killed";
}

TEST_F(ThemeHostileTest, AnImporterThatSpinsIsStoppedOnItsProcessorTime) {
    FakeImporter("while :; do :; done");
    // The wall clock is set far beyond the one second of processor time, so the busy loop meets
    // the processor limit first.
    SetThemeImportLimits({.cpuSeconds = 1, .wallMs = 60000});
    EXPECT_EQ(Imported(Theme("spinning", {})),
              "Card theme spinning: refused: its conversion ran out of memory or time");
}

TEST_F(ThemeHostileTest, AnImporterIsHeldToItsMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' shadow memory leaves no room for an address-space limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizers' shadow memory leaves no room for an address-space limit";
#endif
#endif
    // The shell holds 200 MB in a variable: fine without the limit.
    FakeImporter("x=$(head -c 200000000 /dev/zero | tr '\\0' a) || exit 3; exit 0");
    // 100 << 20 is 104857600 bytes, about half of what the script has to hold. The shell may fail
    // in more than one way, so only the start of the refusal is compared.
    SetThemeImportLimits({.memoryBytes = 100 << 20});
    const std::string refusal = Imported(Theme("greedy", {}));
    EXPECT_NE(refusal.find("Card theme greedy: refused:"), std::string::npos) << refusal;
    // The control run: the same script succeeds under the default limits, so the refusal above
    // came from the memory limit.
    SetThemeImportLimits({});
    EXPECT_EQ(Imported(Theme("greedy", {})), "converted") << "the script itself works";
}

TEST_F(ThemeHostileTest, AMissingImporterAndAnAbandonedConversionAreRefusals) {
    const TCardTheme theme = Theme("any", {});
    SetThemeImportProgram(Dir("bin") + "/no-importer");
    EXPECT_EQ(Imported(theme), "Card theme any: the theme importer vqblackjack-import-deck "
                               "is missing");

    FakeImporter("exec sleep 60");
    std::atomic<bool> cancel{false};
    std::string refusal;
    std::thread worker([&] {
        // Registered on the thread that converts, and cleared before it ends, because the flag is
        // a local of this test.
        WatchThemeImportCancel(&cancel);
        refusal = Imported(theme);
        WatchThemeImportCancel(nullptr);
    });
    // Gives the worker time to get into the conversion, so the flag interrupts a running child.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    cancel = true;
    // The join orders the worker's write before the comparison below, so refusal needs no lock.
    worker.join();
    EXPECT_EQ(refusal, "Card theme any: the conversion was abandoned");
}

} // namespace
