#pragma once
// The main window at a table size (View > Table Size, 75 % to 200 %): every
// control is placed through Place at its logical rectangle times the size,
// and the window's font and the skin's lengths are scaled alike, so the
// window, its controls and the card table grow and shrink together while
// every coordinate the game deals in stays logical. Apply changes the size of
// a window part that is built.

#include <QRect>
#include <QString>

#include <string>

class QWidget;

namespace TableSize {

// The sizes offered, in per cent, and the one a window starts at.
inline constexpr int Sizes[] = {75, 100, 125, 150, 200};
inline constexpr int DefaultSize = 100;

// "TableSize" as stored: one of Sizes, else DefaultSize.
int StoredTableSize(const std::string& text);

// A logical length at a scale, rounded to whole pixels.
int Scaled(int logical, double scale);

// Places the widget at a logical rectangle of its parent, at the scale of
// the part it lies in (set by Apply on an ancestor; 1 without one), and
// keeps the rectangle so a new scale places it again.
// A control that fits its text (a label sized to it) grows at a scale by
// what its text needs beyond the scaled size: the glyphs of a font do not
// grow exactly with its size.
void Place(QWidget* widget, const QRect& logical, bool fitsText = false);
inline void Place(QWidget* widget, int left, int top, int width, int height) {
    Place(widget, QRect(left, top, width, height));
}
// Its logical rectangle: the one given to Place, or its geometry over the scale.
QRect LogicalGeometry(const QWidget* widget);
// The scale of the part the widget lies in.
double ScaleOf(const QWidget* widget);
// A length measured on the widget (in its font, its frame: at its part's
// scale) in logical pixels, rounded up: what it needs when placed.
int Logical(const QWidget* widget, double pixels);
// A caption's width in the widget's font without its mnemonic marks ("&";
// "&&" shows one), in logical pixels.
int CaptionWidth(const QWidget* widget, const QString& caption);

// Scales a part: every placed widget under root, and, but at scale 1, on
// root a style sheet of the fonts (the part's of fontPixels logical pixels,
// the menus' from the application's) and the application's sheet (the skin),
// its lengths scaled; the owner applies it again when the skin changes.
void Apply(QWidget* root, double scale, int fontPixels, const QString& styleSheet);

// A style sheet with every length in px or pt times the scale (a length of
// at least 1 stays at least 1), the rest as it was.
QString ScaledStyleSheet(const QString& sheet, double scale);

} // namespace TableSize
