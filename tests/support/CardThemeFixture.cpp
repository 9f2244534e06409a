/*
 * Draws a card deck as SVG text and writes it to disk as a theme folder. WriteCardTheme makes the
 * folder, writes the index, then takes the picture from ThemeSvg and passes it through Gzip when
 * compression is asked for. The fills of the faces come from ThemeFaceColour, so a test can
 * compute the colour it expects instead of storing it.
 */
#include "tests/support/CardThemeFixture.h"

#include "tests/support/TestSupport.h"

#include <QDir>

#include <zlib.h>

namespace TestSupport {
namespace {
const char* const Suits[] = {"club", "diamond", "heart", "spade"};
const char* const Ranks[] = {"1", "2", "3",  "4",    "5",     "6",   "7",
                             "8", "9", "10", "jack", "queen", "king"};
} // namespace

// Red runs from 10 to 226 and green from 30 to 210, so no two faces share a colour: suit 1, value
// 10 gives (190, 90, 200).
QColor ThemeFaceColour(int suit, int value) {
    return QColor(10 + value * 18, 30 + suit * 60, 200);
}

std::string ThemeSvg(const TThemeShape& shape) {
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"1400\" height=\"900\">\n";
    auto card = [&](const std::string& id, QColor colour, int x, int y) {
        if (id == shape.without)
            return;
        // The underscore tells faces from backs: "jack_club" gets inFaces, "back" gets inBack, and
        // "back2" gets neither.
        svg += "<g id=\"" + id + "\" transform=\"translate(" + std::to_string(x) + "," +
               std::to_string(y) + ")\"><rect width=\"100\" height=\"" +
               std::to_string(shape.cardHeight) + "\" rx=\"14\" fill=\"" +
               colour.name().toStdString() + "\"/>" + (id == "back" ? shape.inBack : "") +
               (id.find('_') != std::string::npos ? shape.inFaces : "") + "</g>\n";
    };
    svg += shape.defs;
    // Steps of 105 and 145 leave gaps of 5 between cards of 100 x 140; a cardHeight above 145
    // makes the rows overlap.
    for (int s = 0; s < 4; ++s)
        for (int v = 0; v < 13; ++v)
            card(std::string(Ranks[v]) + "_" + Suits[s], ThemeFaceColour(s, v), v * 105, s * 145);
    if (shape.withBack)
        card("back", QColor(0, 0, 255), 0, 600);
    for (int b = 2; b <= 1 + shape.extraBacks; ++b)
        card("back" + std::to_string(b), QColor(255, 0, 255), b * 105, 600);
    return svg + "</svg>\n";
}

std::string ThemeStripes(double width, double period, const std::string& colour) {
    std::string svg;
    // Only whole stripes are drawn: width 10 and period 25 give x = 0, 25, 50 and 75. The period
    // must be positive for the loop to end.
    for (double x = 0; x + width <= 100; x += period)
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"20\" width=\"" + std::to_string(width) +
               "\" height=\"60\" fill=\"" + colour + "\"/>";
    return svg;
}

std::string Gzip(const std::string& text) {
    // Room for the worst case, so that one deflate call can finish the stream.
    std::string out(compressBound(static_cast<uLong>(text.size())) + 64, '\0');
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string WriteCardTheme(const std::string& dataHome, const std::string& id,
                           const std::string& name, const TThemeShape& shape, bool compressed) {
    const std::string dir = dataHome + "/carddecks/" + id;
    QDir().mkpath(QString::fromStdString(dir));
    const std::string svgName = compressed ? "cards.svgz" : "cards.svg";
    WriteFile(dir + "/index.desktop",
              "[KDE Backdeck]\nName=" + name + "\nName[de]=Anders\nSVG=" + svgName + "\n");
    const std::string svg = ThemeSvg(shape);
    WriteFile(dir + "/" + svgName, compressed ? Gzip(svg) : svg);
    return dir;
}

} // namespace TestSupport
