/*
 * Paints the pictures of a card deck with QPainter, in the sizes, colours and looks of one
 * DeckStyle, and returns each as a new RGB32 image. Faces and backs are painted antialiased on
 * black and then cut to the card by ClipToCard; Mask uses the same pixel test, so all of them
 * agree on the card's edge. Bottoms, shade and shadow strips are meant for AND and are white where
 * the table must stay as it is. The width of the corner index, through IndexRight, decides how
 * much room pips and courts have. No picture depends on another, so they can be made in any order.
 */
#include "cards/DeckPainter.h"

#include "cards/SuitShapes.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

const QColor Gold(222, 168, 40);
const QColor Skin(246, 212, 172);
const QColor Ink(30, 30, 30);

// Robe colours of the court figures: jack, queen, king.
QColor CourtColor(TCardValue value) {
    switch (value) {
    case cvJack:
        return QColor(32, 120, 72);
    case cvQueen:
        return QColor(38, 78, 160);
    default:
        return QColor(190, 32, 44);
    }
}

// Indexes by the enum's number, so the values must run from ace as 0 to king as 12, the same
// numbering TDeckPictures::Face relies on.
QString RankText(TCardValue value) {
    static const char* const Ranks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                        "8", "9", "10", "J", "Q", "K"};
    return Ranks[value];
}

// Rotates the painter by 180 degrees about the centre of a w x h picture, so
// that anything painted next lands in the opposite corner, upside down.
void TurnAround(QPainter& p, int w, int h) {
    // Qt applies the later call to a point first: the rotation sends (x, y) to (-x, -y) and the
    // translation then adds (w, h). On a 71 x 96 card (5, 8) lands at (66, 88). The change stays
    // on the painter, so callers wrap it in save and restore.
    p.translate(w, h);
    p.rotate(180);
}

// Moves the painter rather than the path, so one path can be filled at several places. The fill
// takes its colour from the argument and ignores the painter's pen and brush, which is why callers
// may leave those in any state.
void FillPath(QPainter& p, const QPainterPath& path, const QColor& color, QPointF at) {
    p.save();
    p.translate(at);
    p.fillPath(path, color);
    p.restore();
}

struct PipPlace {
    double x, y; // 0 .. 1 across the pip area, columns 0, 0.5, 1
};

// The traditional layouts of the number cards.
std::vector<PipPlace> PipLayout(TCardValue value) {
    // Rows are fractions of the pip area and PaintPips turns every pip with y above 0.5, so these
    // numbers decide the direction too: the seven's extra pip at 0.25 stands upright, the eight's
    // second one at 0.75 is upside down. Aces and courts get an empty list and so no pips.
    const double t = 1.0 / 3, tt = 2.0 / 3;
    switch (value) {
    case cvTwo:
        return {{0.5, 0}, {0.5, 1}};
    case cvThree:
        return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case cvFour:
        return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    case cvFive:
        return {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}};
    case cvSix:
        return {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case cvSeven:
        return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case cvEight:
        return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}};
    case cvNine:
        return {{0, 0}, {1, 0}, {0, t}, {1, t}, {0.5, 0.5}, {0, tt}, {1, tt}, {0, 1}, {1, 1}};
    case cvTen:
        return {{0, 0},  {1, 0},  {0.5, 1.0 / 6}, {0, t}, {1, t},
                {0, tt}, {1, tt}, {0.5, 5.0 / 6}, {0, 1}, {1, 1}};
    default:
        return {};
    }
}

} // namespace

DeckPainter::DeckPainter(const DeckStyle& style)
    : style_(style), w_(style.width), h_(style.height) {}

// Shared by Mask and ClipToCard, so that no pixel is card in one and table in the other. The
// radius must not exceed half the width or height, or the clamp bounds below would cross.
bool DeckPainter::Inside(int x, int y) const {
    // The pixel centre inside the rounded rectangle that is the card.
    const double r = style_.cornerRadius;
    const double px = x + 0.5, py = y + 0.5;
    // The nearest point of the card's rectangle shrunk by r on every side; a pixel belongs to the
    // card when it lies within r of it. With r = 4, pixel (0, 0) is 3.5 away both ways, 24.5
    // against 16, and falls outside; pixel (1, 1) gives 12.5 and is inside.
    const double cx = std::clamp(px, r, w_ - r), cy = std::clamp(py, r, h_ - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

QPainterPath DeckPainter::Outline() const {
    // The half-pixel inset puts a one-pixel pen exactly on the outermost row and column of pixels.
    // The radius shrinks by the same half, so that the outer edge of the stroke has the style's
    // corner radius.
    return RoundedRect(QRectF(0.5, 0.5, w_ - 1, h_ - 1), style_.cornerRadius - 0.5);
}

QImage DeckPainter::Blank(QColor color) const {
    // Four bytes a pixel, which is what lets ClipToCard and Mask treat a scan line as an array of
    // QRgb. Another format here would break both.
    QImage image(w_, h_, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Antialiasing leaves half-mixed pixels along the round corners; this turns whatever lies outside
// the card to pure black, so that the picture ends as sharply as the mask does.
void DeckPainter::ClipToCard(QImage& image) const {
    for (int y = 0; y < h_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w_; ++x)
            if (!Inside(x, y))
                line[x] = qRgb(0, 0, 0);
    }
}

// White around the card and black on it, the reverse of a clipped face, which is black around the
// card.
QImage DeckPainter::Mask() const {
    QImage image = Blank(Qt::white);
    for (int y = 0; y < h_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w_; ++x)
            if (Inside(x, y))
                line[x] = qRgb(0, 0, 0);
    }
    return image;
}

QImage DeckPainter::Face(TCardSuit suit, TCardValue value) const {
    // Black, so that the area outside the outline already has the value ClipToCard gives it.
    QImage image = Blank(Qt::black);
    {
        // The painter lives in its own block: it has to be finished with the image before
        // ClipToCard writes to the pixels directly.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(style_.border, 1));
        p.setBrush(style_.paper);
        p.drawPath(Outline());
        if (value == cvAce)
            PaintAce(p, suit);
        else if (value >= cvJack)
            PaintCourt(p, suit, value);
        else
            PaintPips(p, suit, value);
        // The indices come last and so lie over anything the middle of the card reaches into. The
        // second one is the same drawing after a half turn, which puts it in the bottom right
        // corner; the restore keeps the turn from leaking out.
        PaintIndex(p, suit, value);
        p.save();
        TurnAround(p, w_, h_);
        PaintIndex(p, suit, value);
        p.restore();
    }
    ClipToCard(image);
    return image;
}

// The rank's outline at index size, used both for painting it and, with the ten, for measuring the
// column. The squeeze has to happen here, before measuring, or the column would be reserved for
// the full-width ten.
QPainterPath DeckPainter::IndexRank(TCardValue value) const {
    const QFont font = OutlineFont(style_.indexFamily, style_.indexBold);
    QPainterPath rank = TextPath(RankText(value), font, style_.indexHeight);
    // The two digits of the ten are squeezed, as printers do, to keep the column narrow.
    if (value == cvTen)
        rank = QTransform::fromScale(0.72, 1).map(rank);
    return rank;
}

double DeckPainter::IndexColumn() const {
    // As wide as the widest rank, the ten, so that every index lines up.
    return std::max(IndexRank(cvTen).boundingRect().width(), style_.indexPip);
}

// The x where the left index ends. Pips, court frames and flat panels all start from it, so a
// wider index font or margin pushes them inwards without further changes.
double DeckPainter::IndexRight() const {
    return style_.indexMargin + IndexColumn();
}

void DeckPainter::PaintIndex(QPainter& p, TCardSuit suit, TCardValue value) const {
    const QPainterPath rank = IndexRank(value);
    const double column = IndexColumn();
    const double cx = style_.indexMargin + column / 2;
    // The rank and the pip are placed by their centres, hence the halves. With a margin of 3, a
    // rank height of 10 and a pip of 8, the rank sits at y = 8 and the pip at 18.5, its upper edge
    // 1.5 pixels below the rank.
    const double rankY = style_.indexMargin + style_.indexHeight / 2;
    FillPath(p, rank, SuitColor(suit), QPointF(cx, rankY));
    const double pipY = style_.indexMargin + style_.indexHeight + 1.5 + style_.indexPip / 2;
    FillPath(p, SuitPath(suit, style_.indexPip), SuitColor(suit), QPointF(cx, pipY));
}

// Scales the layout's fractions to an area given by the centres of the outermost pips, not their
// edges, so half a pip reaches beyond it on each side.
void DeckPainter::PaintPips(QPainter& p, TCardSuit suit, TCardValue value) const {
    const QPainterPath pip = SuitPath(suit, style_.pipSize);
    // The pip columns keep clear of the corner indices.
    const double left = std::max(w_ * style_.pipLeft, IndexRight() + style_.pipSize / 2 + 1.5);
    // Mirrors the left column, which keeps the layout centred: on a card 71 wide, 22 on the left
    // gives 49 on the right and 35.5 in the middle.
    const double right = w_ - left;
    const double top = h_ * style_.pipTop, bottom = h_ * (1 - style_.pipTop);
    for (const PipPlace& place : PipLayout(value)) {
        const double x = left + (right - left) * place.x;
        const double y = top + (bottom - top) * place.y;
        p.save();
        p.translate(x, y);
        if (place.y > 0.5) // the lower half of the card is upside down
            p.rotate(180);
        // The turn is made about the pip's own centre, because the painter was moved there first.
        // Save and restore around each pip keep the moves from adding up.
        p.fillPath(pip, SuitColor(suit));
        p.restore();
    }
}

// Leaves the pen and brush changed. That does no harm to the indices painted next, since they are
// filled through FillPath with a colour of their own.
void DeckPainter::PaintAce(QPainter& p, TCardSuit suit) const {
    const QPointF centre(w_ / 2.0, h_ / 2.0);
    if (style_.court == CourtLook::Flat) {
        // A disc of the suit colour with the suit cut out in paper.
        p.setPen(Qt::NoPen);
        // The disc reaches 0.72 of acePip from the centre while the suit is drawn at 0.8 of it in
        // full size, so colour remains all round: for 40 that is a radius of 28.8 around a pip of
        // 32.
        p.setBrush(SuitColor(suit));
        p.drawEllipse(centre, style_.acePip * 0.72, style_.acePip * 0.72);
        FillPath(p, SuitPath(suit, style_.acePip * 0.8), style_.paper, centre);
        return;
    }
    if (suit == csSpade) {
        // The ace of spades carries the deck's ornament: a ring around a big spade.
        p.setPen(QPen(SuitColor(suit), std::max(1.0, style_.acePip / 30)));
        // The ring is a thirtieth of the pip size thick but at least one pixel, so it does not
        // fade away on small cards. The gold ring inside it is made the same way.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, style_.acePip * 0.72, style_.acePip * 0.72);
        p.setPen(QPen(Gold, std::max(1.0, style_.acePip / 30)));
        p.drawEllipse(centre, style_.acePip * 0.64, style_.acePip * 0.64);
        FillPath(p, SuitPath(suit, style_.acePip * 0.95), SuitColor(suit), centre);
        return;
    }
    FillPath(p, SuitPath(suit, style_.acePip), SuitColor(suit), centre);
}

// Paints one half twice, the second time turned around, so the half painters know nothing of the
// lower half. They draw inside the frame they are given and may run over its middle, because the
// clip set here cuts them off.
void DeckPainter::PaintCourt(QPainter& p, TCardSuit suit, TCardValue value) const {
    if (style_.court == CourtLook::Flat) {
        PaintFlatCourt(p, suit, value);
        return;
    }
    // The frame sits inside the index columns and is drawn in two halves, the
    // lower one the upper one turned around, as on a double-ended card.
    const double mx = IndexRight() + 1.5;
    const double my = h_ * 0.095;
    // Whole margins plus a half put the one-pixel frame lines on pixel centres, and equal margins
    // on both sides make the frame map onto itself when turned. A card 71 wide with mx = 16.3 gets
    // a frame from 16.5 to 54.5, 16.5 from either edge.
    const QRectF frame(std::round(mx) + 0.5, std::round(my) + 0.5, w_ - 2 * std::round(mx) - 1,
                       h_ - 2 * std::round(my) - 1);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 246, 226));
    p.drawRect(frame);
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1)
            TurnAround(p, w_, h_);
        // Set after the turn, so the same rectangle means the upper half in the first pass and the
        // lower half in the second. Without it the second figure would paint over the first one's
        // end.
        p.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), frame.height() / 2));
        if (style_.court == CourtLook::Figure)
            PaintFigureHalf(p, frame, suit, value);
        else
            PaintMonogramHalf(p, frame, suit, value);
        p.restore();
    }
    // The dividing line and the frame on top of both halves.
    p.setPen(QPen(Gold, 1));
    // The slope passes through the frame's centre, so a half turn leaves the line as it is. It is
    // drawn after both halves and covers the seam between them.
    p.drawLine(QPointF(frame.left(), frame.center().y() + frame.height() * 0.04),
               QPointF(frame.right(), frame.center().y() - frame.height() * 0.04));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SuitColor(suit), 1));
    p.drawRect(frame);
    p.setPen(QPen(Gold, 1));
    p.drawRect(frame.adjusted(2, 2, -2, -2));
    p.restore();
}

// Paints from back to front: robe, band, collar, hair, face, headgear, the held object, then the
// letter and suit. Sizes are fractions of the frame's width and of half its height, so the figure
// keeps its build at most card sizes; a few pen widths and minimum sizes are in pixels.
void DeckPainter::PaintFigureHalf(QPainter& p, const QRectF& frame, TCardSuit suit,
                                  TCardValue value) const {
    const double fw = frame.width(), hh = frame.height() / 2;
    const double cx = frame.center().x();
    const QColor robe = CourtColor(value);
    const double headR = hh * 0.15;
    // The head stands 0.04 of the width right of centre, and the robe is built around that same
    // axis: its shoulders run from -0.26 to +0.34, whose middle is also +0.04. Moving one means
    // moving the other.
    const QPointF head(cx + fw * 0.04, frame.top() + hh * 0.42);

    // Robe: shoulders to the dividing line, with a gold band down the middle.
    QPainterPath body;
    const double shoulder = head.y() + headR * 0.9;
    body.moveTo(cx - fw * 0.26, shoulder + hh * 0.08);
    body.quadTo(cx - fw * 0.26, shoulder, cx - fw * 0.12, shoulder);
    body.lineTo(cx + fw * 0.2, shoulder);
    body.quadTo(cx + fw * 0.34, shoulder, cx + fw * 0.34, shoulder + hh * 0.08);
    // Two pixels beyond the half, so that the robe's bottom edge and its ink line fall outside the
    // clip and the robe seems to run on into the dividing line.
    body.lineTo(cx + fw * 0.44, frame.top() + hh + 2);
    body.lineTo(cx - fw * 0.36, frame.top() + hh + 2);
    body.closeSubpath();
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(robe);
    p.drawPath(body);
    p.setBrush(Gold);
    QPainterPath band;
    band.moveTo(cx - fw * 0.02, shoulder);
    band.lineTo(cx + fw * 0.1, shoulder);
    band.lineTo(cx + fw * 0.16, frame.top() + hh + 2);
    band.lineTo(cx - fw * 0.04, frame.top() + hh + 2);
    band.closeSubpath();
    p.drawPath(band);
    // Collar.
    p.setBrush(Qt::white);
    // Painted before the head, whose chin reaches a little below the shoulder line and so covers
    // the collar's upper middle.
    p.drawEllipse(QPointF(head.x(), shoulder + 0.5), headR * 1.15, headR * 0.45);

    // Head, hair and face.
    const QColor hair = value == cvQueen ? QColor(226, 170, 52) : QColor(96, 58, 30);
    p.setBrush(hair);
    // A larger ellipse set a little higher than the face painted over it: what remains visible is
    // a rim of hair at the top and sides.
    p.drawEllipse(head + QPointF(0, -headR * 0.15), headR * 1.2, headR * 1.1);
    p.setBrush(Skin);
    p.drawEllipse(head + QPointF(0, headR * 0.1), headR * 0.85, headR * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    // The lower limit keeps the eyes visible on small cards; it applies while headR is below about
    // 4.2.
    const double eye = std::max(0.55, headR * 0.13);
    p.drawEllipse(head + QPointF(-headR * 0.35, 0), eye, eye);
    p.drawEllipse(head + QPointF(headR * 0.35, 0), eye, eye);
    if (value == cvKing) { // beard
        p.setBrush(hair);
        // A crescent between two curves with the same ends. A quadratic curve goes only half the
        // way to its control point, so in the middle the beard runs from about 0.6 to 1.15 headR
        // below the head's centre, just past the chin. It takes the place of the mouth the others
        // get.
        QPainterPath beard;
        beard.moveTo(head.x() - headR * 0.8, head.y() + headR * 0.3);
        beard.quadTo(head.x(), head.y() + headR * 2.0, head.x() + headR * 0.8,
                     head.y() + headR * 0.3);
        beard.quadTo(head.x(), head.y() + headR * 0.9, head.x() - headR * 0.8,
                     head.y() + headR * 0.3);
        p.drawPath(beard);
    } else {
        p.setPen(QPen(QColor(200, 60, 60), std::max(0.6, headR * 0.12)));
        p.drawLine(head + QPointF(-headR * 0.25, headR * 0.5),
                   head + QPointF(headR * 0.25, headR * 0.5));
    }

    // Crown (king, queen) or cap (jack).
    p.setPen(QPen(Ink, 0.7));
    p.setBrush(Gold);
    // Lies below the top of the hair, which ends 1.25 headR above the head's centre, so the crown
    // or cap sits on the head with no gap.
    const QPointF crownBase(head.x(), head.y() - headR * 0.85);
    if (value == cvJack) {
        QPainterPath cap;
        cap.moveTo(crownBase + QPointF(-headR * 1.25, 0));
        cap.quadTo(crownBase + QPointF(-headR * 0.9, -headR * 1.3),
                   crownBase + QPointF(headR * 0.4, -headR * 1.0));
        cap.lineTo(crownBase + QPointF(headR * 1.3, -headR * 0.1));
        cap.lineTo(crownBase + QPointF(headR * 1.25, 0));
        cap.closeSubpath();
        p.setBrush(robe);
        p.drawPath(cap);
        p.setBrush(Gold);
        // The brim, painted after the cap so that it hides the cap's lower edge.
        p.drawRect(QRectF(crownBase + QPointF(-headR * 1.25, -headR * 0.3),
                          QSizeF(headR * 2.5, headR * 0.35)));
    } else {
        const int points = value == cvKing ? 5 : 3;
        // A larger crown in ink under a smaller one in gold leaves a dark rim, since FillPath
        // draws no outline. The gold one is raised a little so that the rim also shows below it.
        FillPath(p, CrownPath(headR * 2.4, headR * 1.5, points), Ink, crownBase);
        FillPath(p, CrownPath(headR * 2.1, headR * 1.3, points), Gold,
                 crownBase + QPointF(0, -headR * 0.12));
    }

    // What the figure holds, on its right: a sceptre (king), a flower (queen), a staff (jack).
    p.setPen(QPen(Ink, 0.8));
    const double handX = cx - fw * 0.3, handY = frame.top() + hh * 0.92;
    if (value == cvQueen) {
        p.setPen(QPen(QColor(40, 110, 50), 1));
        // The stem stops 0.45 of the half's height above the hand; the bloom centred at 0.5 is
        // large enough to cover its end.
        p.drawLine(QPointF(handX, handY), QPointF(handX - 1, handY - hh * 0.45));
        p.setPen(QPen(Ink, 0.5));
        p.setBrush(QColor(210, 40, 60));
        p.drawEllipse(QPointF(handX - 1, handY - hh * 0.5), headR * 0.45, headR * 0.45);
    } else {
        p.setPen(QPen(value == cvKing ? Gold : QColor(120, 80, 40), 1.4));
        p.drawLine(QPointF(handX, handY), QPointF(handX, frame.top() + hh * 0.16));
        p.setPen(QPen(Ink, 0.5));
        p.setBrush(Gold);
        p.drawEllipse(QPointF(handX, frame.top() + hh * 0.16), headR * 0.32, headR * 0.32);
    }

    // The big letter and the suit at the frame's inner corner.
    const QFont font = OutlineFont(style_.courtFamily, true);
    const double letterH = hh * 0.3;
    // The same x as the staff or sceptre, 0.2 of the width from the frame's left edge. The letter
    // is painted later and so lies over it.
    const QPointF letterAt(frame.left() + fw * 0.2, frame.top() + hh * 0.26);
    FillPath(p, TextPath(RankText(value), font, letterH), SuitColor(suit), letterAt);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF chest(cx + fw * 0.26, frame.top() + hh * 0.78);
    // A white disc under the suit mark, without which a red suit would be lost on the king's red
    // robe.
    p.drawEllipse(chest, hh * 0.12, hh * 0.12);
    FillPath(p, SuitPath(suit, hh * 0.17), SuitColor(suit), chest);
}

void DeckPainter::PaintMonogramHalf(QPainter& p, const QRectF& frame, TCardSuit suit,
                                    TCardValue value) const {
    const double fw = frame.width(), hh = frame.height() / 2;
    const double cx = frame.center().x();
    const QColor colour = SuitColor(suit);
    // A band of the suit colour across the top of the half, a crown, the big
    // letter, and the suit marks either side of it.
    const QFont font = OutlineFont(style_.courtFamily, true);
    const double letterH = hh * 0.46;
    const QPointF letterAt(cx, frame.top() + hh * 0.66);
    // One point means no crown at all: it selects the jack's cap in the branch below.
    const int points = value == cvKing ? 5 : value == cvQueen ? 3 : 1;
    const QPointF crownAt(cx, frame.top() + hh * 0.36);
    if (points > 1) {
        // The ink crown is larger and 0.8 pixels lower than the gold one, which gives the crown
        // its dark edge.
        FillPath(p, CrownPath(fw * 0.42, hh * 0.22, points), Ink, crownAt + QPointF(0, 0.8));
        FillPath(p, CrownPath(fw * 0.38, hh * 0.2, points), Gold, crownAt);
    } else {
        // The jack wears a plumed cap.
        QPainterPath cap;
        cap.moveTo(crownAt + QPointF(-fw * 0.2, 0));
        cap.quadTo(crownAt + QPointF(-fw * 0.12, -hh * 0.2),
                   crownAt + QPointF(fw * 0.06, -hh * 0.17));
        cap.lineTo(crownAt + QPointF(fw * 0.2, 0));
        cap.closeSubpath();
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(colour);
        p.drawPath(cap);
        p.setBrush(Gold);
        p.drawRect(QRectF(crownAt + QPointF(-fw * 0.2, -hh * 0.05), QSizeF(fw * 0.4, hh * 0.05)));
        p.setPen(QPen(Gold, 1.2));
        // The plume starts at the highest part of the cap and leans right, beyond the cap's own
        // edge.
        p.drawLine(crownAt + QPointF(fw * 0.04, -hh * 0.17),
                   crownAt + QPointF(fw * 0.24, -hh * 0.3));
    }
    FillPath(p, TextPath(RankText(value), font, letterH), colour, letterAt);
    const QPainterPath pip = SuitPath(suit, hh * 0.2);
    // Both marks take the letter's y and stand equally far from the frame's sides, so the row
    // stays centred whatever the letter's width.
    FillPath(p, pip, colour, QPointF(frame.left() + fw * 0.17, letterAt.y()));
    FillPath(p, pip, colour, QPointF(frame.right() - fw * 0.17, letterAt.y()));
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    for (int i = -2; i <= 2; ++i)
        p.drawEllipse(QPointF(cx + i * fw * 0.16, frame.top() + hh * 0.1), hh * 0.03, hh * 0.03);
}

// Drawn once and upright; unlike the other court looks it has no turned lower half.
void DeckPainter::PaintFlatCourt(QPainter& p, TCardSuit suit, TCardValue value) const {
    // A panel of the suit colour, the letter cut out in paper with the suit under it.
    const double mx = IndexRight() + 3;
    const QRectF panel(mx, h_ * 0.17, w_ - 2 * mx, h_ * 0.66);
    p.setPen(Qt::NoPen);
    p.setBrush(SuitColor(suit));
    p.drawRoundedRect(panel, 4, 4);
    const QFont font = OutlineFont("DejaVu Sans", true);
    const QPointF centre = panel.center();
    // From the panel's centre, in parts of its height, the letter spans about -0.21 to 0.09 and
    // the suit 0.21 to 0.39. The dots at -0.36 stay clear of both.
    FillPath(p, TextPath(RankText(value), font, panel.height() * 0.3), style_.paper,
             centre + QPointF(0, -panel.height() * 0.06));
    FillPath(p, SuitPath(suit, panel.height() * 0.18), style_.paper,
             centre + QPointF(0, panel.height() * 0.3));
    // A thin bar of paper above the letter: a crown reduced to its essentials.
    const int points = value == cvKing ? 3 : value == cvQueen ? 2 : 1;
    p.setBrush(style_.paper);
    const double barY = panel.top() + panel.height() * 0.14;
    for (int i = 0; i < points; ++i) {
        // Centres the row for any count: the king's three dots fall at -1, 0 and 1 spacings, the
        // queen's two at -0.5 and 0.5. The division must be by 2.0, as a whole-number one would
        // move the queen's to 0 and 1.
        const double x = centre.x() + (i - (points - 1) / 2.0) * panel.width() * 0.16;
        p.drawEllipse(QPointF(x, barY), panel.width() * 0.05, panel.width() * 0.05);
    }
}

// Backs are numbered from 1. Each look has a fixed set of designs and starts over after the last,
// so classic back 10 is painted as back 1, and flat back 7 as flat back 1. Zero or less would
// index before the colour tables.
QImage DeckPainter::Back(int number) const {
    QImage image = Blank(Qt::black);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (style_.backs == BackLook::Classic)
            PaintClassicBack(p, number);
        else
            PaintFlatBack(p, number);
    }
    ClipToCard(image);
    return image;
}

void DeckPainter::PaintClassicBack(QPainter& p, int number) const {
    struct Scheme {
        QColor ground, line, accent;
    };
    // A scheme and the case of the switch below are chosen by the same number, so an entry moved
    // here needs its case moved too, and a new one needs both remainders by 9 raised.
    static const Scheme Schemes[] = {
        {QColor(28, 64, 150), QColor(150, 180, 235), QColor(255, 255, 255)}, // blue lattice
        {QColor(170, 28, 36), QColor(240, 150, 150), QColor(255, 255, 255)}, // red lattice
        {QColor(24, 110, 60), QColor(120, 190, 130), QColor(238, 220, 150)}, // green argyle
        {QColor(20, 40, 110), QColor(90, 140, 220), QColor(230, 200, 90)},   // blue rings
        {QColor(120, 20, 40), QColor(230, 170, 120), QColor(250, 230, 200)}, // maroon dots
        {QColor(80, 36, 120), QColor(170, 130, 210), QColor(255, 255, 255)}, // purple stripes
        {QColor(0, 110, 120), QColor(120, 210, 210), QColor(255, 255, 255)}, // teal circles
        {QColor(30, 30, 40), QColor(200, 160, 60), QColor(230, 190, 80)},    // black and gold suits
        {QColor(170, 80, 20), QColor(245, 190, 110), QColor(255, 240, 210)}, // amber weave
    };
    const Scheme& s = Schemes[(number - 1) % 9];
    p.setPen(QPen(style_.border, 1));
    p.setBrush(style_.paper);
    p.drawPath(Outline());
    const double margin = std::max(3.0, w_ * 0.055);
    const QRectF inner(margin, margin, w_ - 2 * margin, h_ - 2 * margin);
    const QPainterPath innerPath = RoundedRect(inner, style_.cornerRadius * 0.6);
    p.save();
    // The patterns deliberately start and end outside the inner area, so that no edge is left
    // bare; this clip trims them to it and leaves the paper margin clean.
    p.setClipPath(innerPath);
    p.fillRect(inner, s.ground);
    const double step = std::max(5.0, w_ / 10.0);
    // Enough steps for the width and the height together, because a 45 degree line moves sideways
    // by the full height on its way down. A 71 x 96 card has steps of 7.1 and n = 25.
    const int n = static_cast<int>((w_ + h_) / step) + 2;
    switch ((number - 1) % 9) {
    case 0:
    case 1: // diagonal lattice with a dot at every crossing
        p.setPen(QPen(s.line, 1));
        for (int i = -n; i <= n; ++i) {
            p.drawLine(QPointF(i * step, 0), QPointF(i * step + h_, h_));
            p.drawLine(QPointF(i * step, 0), QPointF(i * step - h_, h_));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(s.accent);
        for (int i = -n; i <= n; ++i)
            for (int j = 0; j <= n; ++j)
                p.drawEllipse(QPointF(i * step + (j % 2) * step / 2, j * step / 2), 0.8, 0.8);
        break;
    case 2: { // argyle: diamonds of two shades with a thin crossing line
        const double dw = inner.width() / 3, dh = inner.height() / 4;
        for (int row = -1; row <= 4; ++row)
            for (int col = -1; col <= 3; ++col) {
                // Even rows are shifted by half a diamond and odd rows by a whole one, which
                // staggers neighbouring rows. Row 0 is centred on the top edge and row 4 on the
                // bottom edge, so both show as halves.
                const QPointF c(inner.left() + dw * (col + 0.5 * (1 + (row & 1))),
                                inner.top() + dh * row);
                QPolygonF d({c + QPointF(0, -dh / 2), c + QPointF(dw / 2, 0),
                             c + QPointF(0, dh / 2), c + QPointF(-dw / 2, 0)});
                p.setPen(Qt::NoPen);
                // Alternates the two shades along each row and from row to row; the test on the
                // lowest bit also holds for row and column -1.
                p.setBrush(((row + col) & 1) ? s.line : s.ground.darker(125));
                p.drawPolygon(d);
            }
        p.setPen(QPen(s.accent, 0.8));
        // The pattern is four dh high, so each line moves sideways by two dw from top to bottom.
        // Beginning three dw outside is what still fills the corner below the starting side.
        for (int i = -6; i <= 6; ++i) {
            p.drawLine(
                QPointF(inner.left() + i * dw / 2, inner.top()),
                QPointF(inner.left() + i * dw / 2 + inner.height() * dw / dh / 2, inner.bottom()));
            p.drawLine(
                QPointF(inner.right() - i * dw / 2, inner.top()),
                QPointF(inner.right() - i * dw / 2 - inner.height() * dw / dh / 2, inner.bottom()));
        }
        break;
    }
    case 3: { // concentric rounded rings around a gold medallion
        p.setBrush(Qt::NoBrush);
        const QPointF c = inner.center();
        // Far more rings than fit between the centre and the edge, so that the corners are filled
        // too; the clip drops the rest. Each ring is three quarters as wide as it is high.
        for (int i = 1; i < 30; ++i) {
            p.setPen(QPen(i % 3 == 0 ? s.accent : s.line, 1));
            const double r = i * step * 0.45;
            p.drawRoundedRect(QRectF(c.x() - r * 0.75, c.y() - r, r * 1.5, r * 2), r * 0.4,
                              r * 0.4);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(s.accent);
        FillPath(p, SuitPath(csSpade, inner.width() * 0.28), s.accent, c);
        break;
    }
    case 4: // polka dots in a half-drop
        p.setPen(Qt::NoPen);
        p.setBrush(s.line);
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i)
                p.drawEllipse(QPointF(inner.left() + i * step + (j % 2) * step / 2,
                                      inner.top() + j * step * 0.85),
                              step * 0.22, step * 0.22);
        break;
    case 5: // diagonal stripes, broad and fine
        for (int i = -n; i <= n; ++i) {
            p.setPen(QPen(s.line, step * 0.32));
            // Starts at -n because the stripes lean to the right: those beginning left of the card
            // are the ones that fill its lower left corner. The fine line runs midway between two
            // broad ones.
            p.drawLine(QPointF(i * step, 0), QPointF(i * step + h_, h_));
            p.setPen(QPen(s.accent, 0.6));
            p.drawLine(QPointF(i * step + step / 2, 0), QPointF(i * step + step / 2 + h_, h_));
        }
        break;
    case 6: // interlocking circles
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(s.line, 1));
        for (int j = -1; j <= n; ++j)
            for (int i = -1; i <= n; ++i)
                p.drawEllipse(QPointF(inner.left() + i * step, inner.top() + j * step), step * 0.7,
                              step * 0.7);
        break;
    case 7: { // the four suits in gold, tiled
        const double tile = std::max(9.0, w_ / 6.0);
        int k = 0;
        for (double y = inner.top() + tile / 2; y < inner.bottom() + tile; y += tile, ++k)
            for (double x = inner.left() + tile / 2 - (k % 2) * tile / 2; x < inner.right() + tile;
                 x += tile)
                FillPath(p, SuitPath(static_cast<TCardSuit>(((int)(x / tile) + k) & 3), tile * 0.5),
                         s.line, QPointF(x, y));
        break;
    }
    case 8: { // basket weave under a sun medallion
        const double cell = step;
        for (int j = 0; j * cell < h_; ++j)
            for (int i = 0; i * cell < w_; ++i) {
                const QRectF c(inner.left() + i * cell, inner.top() + j * cell, cell, cell);
                p.setPen(QPen(s.line, 1));
                for (int k = 1; k < 4; ++k) {
                    // Cells alternate between three upright and three level lines, at a quarter,
                    // half and three quarters of the cell. Ending one pixel short of the cell
                    // separates the strands.
                    if ((i + j) & 1)
                        p.drawLine(QPointF(c.left() + k * cell / 4, c.top() + 1),
                                   QPointF(c.left() + k * cell / 4, c.bottom() - 1));
                    else
                        p.drawLine(QPointF(c.left() + 1, c.top() + k * cell / 4),
                                   QPointF(c.right() - 1, c.top() + k * cell / 4));
                }
            }
        const QPointF c = inner.center();
        const double r = inner.width() * 0.3;
        p.setPen(Qt::NoPen);
        p.setBrush(s.ground);
        // Clears a disc of plain ground, slightly larger than the sun, so that the weave does not
        // touch its rays.
        p.drawEllipse(c, r * 1.1, r * 1.1);
        p.setBrush(s.accent);
        QPainterPath sun;
        for (int i = 0; i < 24; ++i) {
            // Steps of 15 degrees; even corners lie at r and odd ones at 0.6 r, which gives twelve
            // rays.
            const double a = i * M_PI / 12;
            const double rr = (i % 2) ? r * 0.6 : r;
            const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
            if (i == 0)
                sun.moveTo(pt);
            else
                sun.lineTo(pt);
        }
        sun.closeSubpath();
        p.drawPath(sun);
        p.setBrush(s.ground);
        p.drawEllipse(c, r * 0.38, r * 0.38);
        break;
    }
    }
    // Lifts the clip before the frame is drawn, so that the frame covers the pattern's trimmed
    // edge instead of being trimmed with it.
    p.restore();
    // A thin frame around the pattern.
    p.setPen(QPen(s.ground.darker(140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(RoundedRect(inner.adjusted(0.5, 0.5, -0.5, -0.5), style_.cornerRadius * 0.6));
}

void DeckPainter::PaintFlatBack(QPainter& p, int number) const {
    static const QColor Grounds[] = {QColor(43, 45, 66),   QColor(214, 69, 69),
                                     QColor(38, 130, 120), QColor(240, 170, 50),
                                     QColor(90, 70, 160),  QColor(60, 120, 200)};
    // As in the classic backs, the same remainder picks the colour and the case below, so table
    // and switch must keep one order.
    const QColor ground = Grounds[(number - 1) % 6];
    const QColor light = ground.lighter(135);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawPath(Outline());
    const QPointF c(w_ / 2.0, h_ / 2.0);
    const double unit = w_ / 8.0;
    // For the filled designs; those made of lines switch the brush off again and set a pen.
    // Nothing is clipped here: what runs over the round corners is removed by ClipToCard in Back.
    p.setBrush(light);
    switch ((number - 1) % 6) {
    case 0: // one big ring
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(light, unit * 0.7));
        p.drawEllipse(c, w_ * 0.3, w_ * 0.3);
        break;
    case 1: // chevrons
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(light, unit * 0.45, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        // Nine chevrons around the middle, 1.6 units apart. On a 71 x 96 card the outermost ones
        // are about 57 pixels from the centre, beyond the edge at 48.
        for (int i = -4; i <= 4; ++i) {
            const double y = c.y() + i * unit * 1.6;
            p.drawPolyline(
                QPolygonF({QPointF(0, y + unit), QPointF(c.x(), y - unit), QPointF(w_, y + unit)}));
        }
        break;
    case 2: // a grid of dots
        for (double y = unit; y < h_; y += unit * 1.5)
            for (double x = unit; x < w_; x += unit * 1.5)
                p.drawEllipse(QPointF(x, y), unit * 0.3, unit * 0.3);
        break;
    case 3: // two diagonal bands
        p.setPen(Qt::NoPen);
        // Both bands climb by 0.4 of the height from left to right and so are parallel; the darker
        // one is 0.08 high against 0.2.
        p.drawPolygon(QPolygonF({QPointF(0, h_ * 0.55), QPointF(w_, h_ * 0.15),
                                 QPointF(w_, h_ * 0.35), QPointF(0, h_ * 0.75)}));
        p.setBrush(ground.darker(120));
        p.drawPolygon(QPolygonF({QPointF(0, h_ * 0.8), QPointF(w_, h_ * 0.4),
                                 QPointF(w_, h_ * 0.48), QPointF(0, h_ * 0.88)}));
        break;
    case 4: // a diamond outline inside a diamond
        p.drawPolygon(QPolygonF({QPointF(c.x(), h_ * 0.15), QPointF(w_ * 0.85, c.y()),
                                 QPointF(c.x(), h_ * 0.85), QPointF(w_ * 0.15, c.y())}));
        // The inner diamond is filled with the ground colour, which turns the outer one into an
        // outline.
        p.setBrush(ground);
        p.drawPolygon(QPolygonF({QPointF(c.x(), h_ * 0.28), QPointF(w_ * 0.72, c.y()),
                                 QPointF(c.x(), h_ * 0.72), QPointF(w_ * 0.28, c.y())}));
        break;
    default: // waves
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(light, unit * 0.35));
        for (int i = -1; i < 12; ++i) {
            QPainterPath wave;
            const double y = i * unit * 1.4;
            wave.moveTo(0, y);
            for (int k = 0; k < 4; ++k)
                wave.quadTo(QPointF(w_ * (k + 0.5) / 4, y + ((k & 1) ? unit : -unit)),
                            QPointF(w_ * (k + 1) / 4.0, y));
            p.drawPath(wave);
        }
        break;
    }
    // A paper-coloured inner line keeps the card's edge visible on a dark table.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style_.paper, 1.5));
    p.drawPath(RoundedRect(QRectF(3.5, 3.5, w_ - 7, h_ - 7), style_.cornerRadius * 0.6));
}

// Not passed through ClipToCard: black corners would blacken the table when ANDed, while the white
// ones leave it untouched.
QImage DeckPainter::Bottom(int index) const {
    // Drawn for AND: white leaves the table alone, grey darkens it.
    QImage image = Blank(Qt::white);
    PaintBottom(image, index);
    return image;
}

void DeckPainter::PaintBottom(QImage& image, int index) const {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line(110, 110, 110);
    const double lw = std::max(1.5, w_ / 40.0);
    p.setPen(QPen(line, lw));
    p.setBrush(QColor(232, 232, 232));
    // Inset by half the line width, so that the whole stroke stays inside the picture. The light
    // grey within darkens the table slightly.
    p.drawPath(RoundedRect(QRectF(lw / 2, lw / 2, w_ - lw, h_ - lw), style_.cornerRadius));
    const QPointF c(w_ / 2.0, h_ / 2.0);
    const double s = std::min(w_, h_) * 0.28;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, lw * 1.6, Qt::SolidLine, Qt::RoundCap));
    switch (index) {
    case 0: // an empty place
        break;
    case 1: // X
        p.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
        p.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
        break;
    case 2: // O
        p.drawEllipse(c, s, s);
        break;
    case 3: // the four suits
        for (int k = 0; k < 4; ++k) {
            // The remainder gives the column and the quotient the row: 0 and 1 go to the upper
            // left and right, 2 and 3 to the lower ones.
            const QPointF at = c + QPointF((k % 2 ? 1 : -1) * s * 0.6, (k / 2 ? 1 : -1) * s * 0.6);
            FillPath(p, SuitPath(static_cast<TCardSuit>(k), s * 0.9), line, at);
        }
        break;
    case 4: // an ace's place
        FillPath(p, TextPath("A", OutlineFont("DejaVu Serif", true), s * 1.6), line, c);
        break;
    default: // a king's place
        FillPath(p, TextPath("K", OutlineFont("DejaVu Serif", true), s * 1.6), line, c);
        break;
    }
}

QImage DeckPainter::Shade() const {
    // A grey card: ANDed over a card it reads as a shadow over it.
    QImage image = Blank(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(QColor(165, 165, 165));
        // Leaves the corners outside the card white, so the shadow has the card's shape. Its edge
        // is antialiased and stays so, since no clipping follows.
        p.drawPath(Outline());
    }
    return image;
}

namespace {
// The grey of a shadow strip at distance d (0 = next to the card) from the card.
// Shadows are drawn by AND, so each grey is one of contiguous high bits (0xC0
// next to the card, then 0xF0, 0xFC, ... outwards): ANDed with the table it
// rounds every channel down to a coarser step, so the felt darkens and no
// channel overtakes another, where other greys would clear bits here and keep
// them there and shift the felt's hue.
int ShadowGrey(int d, int width, double along) {
    constexpr int DarkestBits = 6; // 0xC0
    // The distance is taken at the pixel's centre. For a strip 4 wide with along at 1, d = 0 to 3
    // gives about 0.84, 0.54, 0.28 and 0.07, and so 6, 4, 2 and 0 cleared bits: 0xC0, 0xF0, 0xFC
    // and 0xFF.
    const double fade = std::pow(1.0 - (d + 0.5) / width, 1.3) * along;
    // The limit matters for wide strips, where the first pixel would round to 7: at a width of 20
    // its fade is about 0.97.
    const int cleared = std::min(DarkestBits, static_cast<int>(std::lround(7 * fade)));
    // The mask drops the bits shifted out of the byte: 0xff moved by 4 is 0xff0, of which 0xf0
    // remains.
    return (0xff << cleared) & 0xff;
}
} // namespace

// As wide as the card and shadowOffset high, with row 0 next to the card. Darkness falls with y,
// while the ends are softened along x.
QImage DeckPainter::ShadowBottom() const {
    const int off = style_.shadowOffset;
    QImage image(w_, off, QImage::Format_RGB32);
    for (int y = 0; y < off; ++y)
        for (int x = 0; x < w_; ++x) {
            // The left end fades in where the card's rounded corner is.
            // Both ends fade: the left one under the card's rounded corner, the
            // right one where the strip meets the right-hand strip.
            const double along = std::min(
                {1.0, (x + 0.5) / (off + style_.cornerRadius), (w_ - x - 0.5) / (off + 1.0)});
            // With an offset and a corner radius of 4, along rises from 0.0625 at x = 0 to 1 after
            // eight pixels, and on the right it falls over the last five.
            const int g = ShadowGrey(y, off, along);
            image.setPixel(x, y, qRgb(g, g, g));
        }
    return image;
}

// The bottom strip turned on its side: column 0 is next to the card, the top end fades in by the
// corner and the bottom end fades out where the two strips meet. A change to the fading in one
// belongs in the other too, or the corner will show a step.
QImage DeckPainter::ShadowRight() const {
    const int off = style_.shadowOffset;
    QImage image(off, h_, QImage::Format_RGB32);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < off; ++x) {
            const double along = std::min(
                {1.0, (y + 0.5) / (off + style_.cornerRadius), (h_ - y - 0.5) / (off + 1.0)});
            const int g = ShadowGrey(x, off, along);
            image.setPixel(x, y, qRgb(g, g, g));
        }
    return image;
}
