#pragma once
// A small SVG card theme written by the tests in the desktop's format: an
// index.desktop naming a (gzip-compressed) SVG whose cards are 100 x 140
// rounded rectangles (or as tall as asked) of one colour each, so a picture tells which card it is.

#include <QColor>

#include <string>

namespace TestSupport {

// The colour of the face of suit (0 club .. 3 spade) and value (0 ace .. 12 king).
QColor ThemeFaceColour(int suit, int value);

struct TThemeShape {
    bool withBack = true;
    int extraBacks = 1;   // back2 ..
    std::string without;  // an element left out
    int cardHeight = 140; // every card is 100 wide
    std::string inBack;   // more SVG drawn in the back, after its rectangle
    std::string inFaces;  // more SVG drawn in every face, after its rectangle
    std::string defs;     // elements put before the cards
};

std::string ThemeSvg(const TThemeShape& shape = {});
// Upright stripes of the given colour, width wide and period apart, across a
// card of the theme: detail finer than a pixel of 71-pixel cards.
std::string ThemeStripes(double width, double period, const std::string& colour);
std::string Gzip(const std::string& text);
// Writes <dataHome>/carddecks/<id> and returns the theme's folder.
std::string WriteCardTheme(const std::string& dataHome, const std::string& id,
                           const std::string& name, const TThemeShape& shape = {},
                           bool compressed = true);

} // namespace TestSupport
