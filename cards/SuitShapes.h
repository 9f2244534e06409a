#pragma once
// The four suit marks as vector outlines, and text turned into outlines so that
// every letter is placed by its real ink box.

#include "cards/Card.h"

#include <QFont>
#include <QPainterPath>
#include <QRectF>

// The suit mark fitted into a box of size x size centred on the origin.
QPainterPath SuitPath(TCardSuit suit, double size);
// A crown of the given width, its base line at y = 0, pointing up.
QPainterPath CrownPath(double width, double height, int points);
// The outline of text scaled so that its ink is inkHeight high, centred on the origin.
QPainterPath TextPath(const QString& text, const QFont& font, double inkHeight);
// A font by family, bold or not, at a large pixel size for outlines.
QFont OutlineFont(const QString& family, bool bold);
// A rounded rectangle.
QPainterPath RoundedRect(const QRectF& rect, double radius);
