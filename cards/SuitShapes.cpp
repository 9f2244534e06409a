/*
 * Builds suit marks, crowns and lettering as filled vector outlines that a caller can place and
 * paint at whatever size it needs. Suits are drawn once in unit coordinates and then scaled, while
 * a crown is computed directly in its final size. Text goes through a large font and is scaled
 * down from there. Overlapping parts are merged, so each suit or crown comes back as one
 * silhouette.
 */
#include "cards/SuitShapes.h"

#include <QTransform>

#include <cmath>

namespace {

// Outlines drawn in a unit box (-0.5 .. 0.5 both ways), y pointing down.
QPainterPath UnitHeart() {
    QPainterPath p;
    p.moveTo(0, 0.5);
    p.cubicTo(-0.18, 0.28, -0.5, 0.06, -0.5, -0.2);
    p.cubicTo(-0.5, -0.4, -0.36, -0.5, -0.24, -0.5);
    p.cubicTo(-0.1, -0.5, -0.02, -0.42, 0, -0.3);
    p.cubicTo(0.02, -0.42, 0.1, -0.5, 0.24, -0.5);
    p.cubicTo(0.36, -0.5, 0.5, -0.4, 0.5, -0.2);
    p.cubicTo(0.5, 0.06, 0.18, 0.28, 0, 0.5);
    p.closeSubpath();
    return p;
}

// Narrower than the unit box, reaching only 0.4 to each side. The control points lie inside the
// straight edges, so the sides curve inward.
QPainterPath UnitDiamond() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.16, -0.2, 0.4, 0);
    p.quadTo(0.16, 0.2, 0, 0.5);
    p.quadTo(-0.16, 0.2, -0.4, 0);
    p.quadTo(-0.16, -0.2, 0, -0.5);
    p.closeSubpath();
    return p;
}

// The top must lie inside the body it is united with, or the stem would come out detached.
QPainterPath Stem(double top) {
    QPainterPath p;
    p.moveTo(-0.045, top);
    p.cubicTo(-0.045, 0.36, -0.12, 0.45, -0.24, 0.5);
    p.lineTo(0.24, 0.5);
    p.cubicTo(0.12, 0.45, 0.045, 0.36, 0.045, top);
    p.closeSubpath();
    return p;
}

QPainterPath UnitSpade() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(0.18, -0.26, 0.5, -0.08, 0.5, 0.13);
    p.cubicTo(0.5, 0.3, 0.37, 0.37, 0.26, 0.37);
    p.cubicTo(0.13, 0.37, 0.04, 0.3, 0, 0.2);
    p.cubicTo(-0.04, 0.3, -0.13, 0.37, -0.26, 0.37);
    p.cubicTo(-0.37, 0.37, -0.5, 0.3, -0.5, 0.13);
    p.cubicTo(-0.5, -0.08, -0.18, -0.26, 0, -0.5);
    p.closeSubpath();
    // The lobes meet in a notch at y = 0.2, so a stem starting at 0.1 overlaps the body.
    return p.united(Stem(0.1));
}

QPainterPath UnitClub() {
    QPainterPath p;
    const double r = 0.215;
    p.addEllipse(QPointF(0, -0.5 + r), r, r);
    p.addEllipse(QPointF(-0.5 + r, 0.1), r, r);
    p.addEllipse(QPointF(0.5 - r, 0.1), r, r);
    // The three leaves do not touch each other; this small disc overlaps all of them and joins
    // them.
    p.addEllipse(QPointF(0, 0.02), 0.12, 0.12);
    p.setFillRule(Qt::WindingFill);
    return p.simplified().united(Stem(0.0));
}

} // namespace

QPainterPath SuitPath(TCardSuit suit, double size) {
    QPainterPath unit;
    switch (suit) {
    case csClub:
        unit = UnitClub();
        break;
    case csDiamond:
        unit = UnitDiamond();
        break;
    case csHeart:
        unit = UnitHeart();
        break;
    case csSpade:
        unit = UnitSpade();
        break;
    }
    return QTransform::fromScale(size, size).map(unit);
}

// Needs at least two points, because the width is divided by the gaps between them. The outer
// balls stick out past the width by their radius.
QPainterPath CrownPath(double width, double height, int points) {
    // A band at the bottom and points rising from it, each tipped with a ball.
    QPainterPath p;
    const double band = height * 0.28;
    const double left = -width / 2, right = width / 2;
    p.moveTo(left, 0);
    p.lineTo(right, 0);
    p.lineTo(right, -band);
    const int gaps = points - 1;
    // Runs right to left, continuing from the band's right edge. With width 30 and 3 points, the
    // tips are at 15, 0 and -15 and the valleys at 7.5 and -7.5.
    for (int i = gaps; i >= 0; --i) {
        const double x = left + width * i / gaps;
        p.lineTo(x, -height * 0.82);
        if (i > 0)
            p.lineTo(x - width / gaps / 2, -band - height * 0.12);
    }
    p.lineTo(left, -band);
    p.closeSubpath();
    const double ball = height * 0.12;
    for (int i = 0; i <= gaps; ++i)
        p.addEllipse(QPointF(left + width * i / gaps, -height * 0.86), ball, ball);
    // The default odd-even rule would cut holes where the balls overlap the tips.
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

QFont OutlineFont(const QString& family, bool bold) {
    QFont font(family);
    font.setPixelSize(200);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QPainterPath TextPath(const QString& text, const QFont& font, double inkHeight) {
    // Scaled by the cap height so "10", "7" and "Q" come out the same height,
    // and centred on the cap box so that a tail (Q) hangs below it.
    QPainterPath reference;
    reference.addText(0, 0, font, "H");
    const QRectF cap = reference.boundingRect();
    QPainterPath p;
    p.addText(0, 0, font, text);
    const QRectF ink = p.boundingRect();
    const double scale = inkHeight / cap.height();
    QTransform t;
    t.scale(scale, scale);
    // Qt applies this shift before the scaling above, so it is measured in unscaled font pixels.
    t.translate(-(ink.left() + ink.width() / 2), -(cap.top() + cap.height() / 2));
    return t.map(p);
}

QPainterPath RoundedRect(const QRectF& rect, double radius) {
    QPainterPath p;
    p.addRoundedRect(rect, radius, radius);
    return p;
}
