#pragma once
// Paints every picture of one deck folder from its style. Faces and backs are
// black outside the card's outline, exactly where the mask is white.

#include "cards/Card.h"
#include "cards/DeckStyle.h"

#include <QImage>
#include <QPainterPath>

class QPainter;

class DeckPainter {
public:
    explicit DeckPainter(const DeckStyle& style);

    QImage Mask() const;
    QImage Face(TCardSuit suit, TCardValue value) const;
    QImage Back(int number) const; // 1 .. backCount
    // The empty card places, 0 .. 5 (Bottom01, 02, 04, 05, 06, 07).
    QImage Bottom(int index) const;
    QImage Shade() const;
    QImage ShadowBottom() const;
    QImage ShadowRight() const;

private:
    bool Inside(int x, int y) const;
    QImage Blank(QColor color) const;
    // Blackens every pixel outside the card's outline.
    void ClipToCard(QImage& image) const;
    QPainterPath Outline() const;

    QPainterPath IndexRank(TCardValue value) const;
    double IndexColumn() const;
    double IndexRight() const; // x where the corner index ends
    void PaintIndex(QPainter& p, TCardSuit suit, TCardValue value) const;
    void PaintPips(QPainter& p, TCardSuit suit, TCardValue value) const;
    void PaintAce(QPainter& p, TCardSuit suit) const;
    void PaintCourt(QPainter& p, TCardSuit suit, TCardValue value) const;
    void PaintFigureHalf(QPainter& p, const QRectF& frame, TCardSuit suit, TCardValue value) const;
    void PaintMonogramHalf(QPainter& p, const QRectF& frame, TCardSuit suit,
                           TCardValue value) const;
    void PaintFlatCourt(QPainter& p, TCardSuit suit, TCardValue value) const;
    void PaintClassicBack(QPainter& p, int number) const;
    void PaintFlatBack(QPainter& p, int number) const;
    void PaintBottom(QImage& image, int index) const;

    QColor SuitColor(TCardSuit suit) const { return style_.suitColors[suit]; }

    DeckStyle style_;
    int w_;
    int h_;
};
