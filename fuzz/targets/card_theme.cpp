// A desktop card theme as the game reads it before any conversion: its
// index.desktop and the check of its SVG. The input is the index, a NUL, and
// the SVG (cards.svg in the theme's folder). The index gives a theme only
// when it names an SVG of its own folder; the check gives the same answer
// twice, and an SVG it lets through is read by the toolkit's SVG reader
// without opening anything or running away (the fuzzer's time and memory
// limits watch that).

#include "fuzz/FuzzSupport.h"

#include "cards/CardTheme.h"
#include "cards/ThemeSvgCheck.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QSvgRenderer>

namespace {

const std::string& ThemeDir() {
    static const std::string dir = [] {
        Fuzz::EnsureApplication();
        const std::string d = Fuzz::ScratchDir() + "/carddecks/fuzz-theme";
        QDir().mkpath(QString::fromStdString(d));
        return d;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = ThemeDir();
    const QByteArray bytes = Fuzz::Bytes(data, size);
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray index = nul < 0 ? bytes : bytes.left(nul);
    const QByteArray svg = nul < 0 ? QByteArray() : bytes.mid(nul + 1);
    Fuzz::WriteFile(dir + "/index.desktop", index);
    Fuzz::WriteFile(dir + "/cards.svg", svg);

    std::string why;
    if (const auto theme = ReadCardTheme(dir, &why)) {
        FUZZ_CHECK(theme->svgFile == dir + "/cards.svg", theme->svgFile);
        FUZZ_CHECK(!theme->name.empty() && theme->id == "fuzz-theme", theme->name);
    } else {
        FUZZ_CHECK(why.rfind("Card theme " + dir + ": ", 0) == 0, why);
    }

    const auto refusal = CheckThemeSvg(svg);
    FUZZ_CHECK(CheckThemeSvg(svg) == refusal, "the check changed its mind");
    if (!refusal) {
        QSvgRenderer renderer;
        renderer.load(svg);
    }
    return 0;
}
