// Paints the small pictures of the game into the folder named on the command
// line: cash.png, player.png and dealer.png (48 x 48, transparent), the
// player-name window's banner.jpg (380 x 161), the About window's
// aceofdiamonds.bmp (79 x 123, 256 colours; its corner colour is the
// transparent one) and the Hi Scores figure hiscores.png (16 x 16); and each
// again at twice the pixels, for screens of a higher pixel ratio, named with
// "@2x" before the suffix (cash@2x.png, 96 x 96), painted from the same
// shapes rather than enlarged.

#include "Palette8.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// The colour of the ace's corners, which the About window draws transparent.
const QColor TransparentKey(255, 0, 255);

const QColor CardRed(200, 24, 40);
const QColor CardBlack(24, 24, 28);

// Four curves from the top point clockwise. Each control point lies close to the centre, so the
// sides bend inwards: in a 100 x 100 box the first side runs from (50, 0) to (100, 50) by way of
// (60, 40), where a straight side would pass (75, 25).
QPainterPath Diamond(const QRectF& r) {
    QPainterPath p;
    const QPointF c = r.center();
    const double bow = 0.1;
    p.moveTo(c.x(), r.top());
    p.quadTo(c.x() + r.width() * bow, c.y() - r.height() * bow, r.right(), c.y());
    p.quadTo(c.x() + r.width() * bow, c.y() + r.height() * bow, c.x(), r.bottom());
    p.quadTo(c.x() - r.width() * bow, c.y() + r.height() * bow, r.left(), c.y());
    p.quadTo(c.x() - r.width() * bow, c.y() - r.height() * bow, c.x(), r.top());
    return p;
}

// Starts at the bottom tip, goes up the left side and over the left lobe to the notch at 24% of
// the height, then mirrors that on the right. Some control points lie a little outside the box,
// but the outline stays within it.
QPainterPath Heart(const QRectF& r) {
    QPainterPath p;
    const double w = r.width(), h = r.height();
    const double x = r.left(), y = r.top();
    p.moveTo(x + w / 2, y + h);
    p.cubicTo(x + w * 0.1, y + h * 0.62, x - w * 0.05, y + h * 0.3, x + w * 0.18, y + h * 0.08);
    p.cubicTo(x + w * 0.33, y - h * 0.04, x + w * 0.48, y + h * 0.08, x + w / 2, y + h * 0.24);
    p.cubicTo(x + w * 0.52, y + h * 0.08, x + w * 0.67, y - h * 0.04, x + w * 0.82, y + h * 0.08);
    p.cubicTo(x + w * 1.05, y + h * 0.3, x + w * 0.9, y + h * 0.62, x + w / 2, y + h);
    return p;
}

// A heart turned upside down on a flared stem. The heart takes the upper 78% of the box and the
// stem reaches its bottom edge.
QPainterPath Spade(const QRectF& r) {
    const double w = r.width(), h = r.height();
    QTransform flip;
    // The flip is applied to a point before the move, so y becomes top + 0.78 h - y. The heart is
    // therefore built at the origin: its tip, at 0.78 h, lands on the top edge and its lobes hang
    // below.
    flip.translate(r.left(), r.top() + h * 0.78);
    flip.scale(1, -1);
    QPainterPath leaf = flip.map(Heart(QRectF(0, 0, w, h * 0.78)));
    QPainterPath stem;
    // The stem starts at 0.55 h, above the flipped notch at about 0.59 h, so that it overlaps the
    // leaf and no gap shows between them.
    stem.moveTo(r.left() + w * 0.5, r.top() + h * 0.55);
    stem.quadTo(r.left() + w * 0.47, r.top() + h * 0.9, r.left() + w * 0.28, r.bottom());
    stem.lineTo(r.left() + w * 0.72, r.bottom());
    stem.quadTo(r.left() + w * 0.53, r.top() + h * 0.9, r.left() + w * 0.5, r.top() + h * 0.55);
    // Uniting the two outlines matters because a path is filled by the odd-even rule by default:
    // merely added together, their overlap would stay empty.
    return leaf.united(stem);
}

// Three leaves and a flared stem.
QPainterPath Club(const QRectF& r) {
    const double w = r.width(), h = r.height();
    const double leaf = w * 0.48;
    const auto ball = [leaf](double left, double top) {
        QPainterPath ball;
        ball.addEllipse(QRectF(left, top, leaf, leaf));
        return ball;
    };
    // United one by one: three ellipses in one path would leave their
    // overlaps unfilled.
    QPainterPath p = ball(r.left() + (w - leaf) / 2, r.top())
                         .united(ball(r.left(), r.top() + h * 0.36))
                         .united(ball(r.right() - leaf, r.top() + h * 0.36));
    // The knot where the leaves meet, so no gap shows between them.
    QPainterPath knot;
    knot.addEllipse(QPointF(r.left() + w / 2, r.top() + h * 0.5), leaf * 0.35, leaf * 0.35);
    p = p.united(knot);
    QPainterPath stem;
    stem.moveTo(r.left() + w * 0.5, r.top() + h * 0.45);
    stem.quadTo(r.left() + w * 0.47, r.top() + h * 0.9, r.left() + w * 0.28, r.bottom());
    stem.lineTo(r.left() + w * 0.72, r.bottom());
    stem.quadTo(r.left() + w * 0.53, r.top() + h * 0.9, r.left() + w * 0.5, r.top() + h * 0.45);
    return p.united(stem).simplified();
}

// A playing card face: rounded white card, corner indices, a large centre pip.
void PaintCard(QPainter& p, const QRectF& r, const QString& rank, bool red,
               QPainterPath (*pip)(const QRectF&)) {
    const double radius = r.width() * 0.08;
    p.setPen(QPen(QColor(120, 120, 126), 1));
    QLinearGradient face(r.topLeft(), r.bottomRight());
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(236, 236, 230));
    p.setBrush(face);
    // Moved in by half a pixel so that the one-pixel outline falls inside the rectangle and is not
    // cut off at the picture's edge.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const QColor ink = red ? CardRed : CardBlack;
    QFont font("Liberation Serif");
    font.setBold(true);
    font.setPixelSize(qRound(r.width() * 0.2));
    p.setFont(font);
    // Both sides come from the card's width, which makes the index box square. On the 79-pixel ace
    // it is 15.8 pixels, with a 16-pixel font.
    const double iw = r.width() * 0.2, ih = r.width() * 0.2;
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        // The second pass turns the painter half a circle about the card's centre, so the same
        // top-left coordinates draw the bottom-right index upside down. The save and restore
        // around each pass keep the turn away from the centre pip.
        if (corner == 1) {
            p.translate(r.center());
            p.rotate(180);
            p.translate(-r.center());
        }
        const QRectF index(r.left() + r.width() * 0.04, r.top() + r.height() * 0.03, iw, ih);
        p.setPen(ink);
        p.drawText(index, Qt::AlignCenter, rank);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        const double ps = iw * 0.62;
        p.drawPath(pip(QRectF(index.center().x() - ps / 2, index.bottom() + 1, ps, ps * 1.15)));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const double cw = r.width() * 0.42;
    // The pip is 1.24 times as high as wide, so going up 0.62 of its width centres it. On a
    // 79-pixel card it is about 33 x 41 pixels.
    p.drawPath(pip(QRectF(r.center().x() - cw / 2, r.center().y() - cw * 0.62, cw, cw * 1.24)));
}

// Device pixels a pixel of the pictures being painted (1, or 2 for "@2x").
// The pictures are painted in their own pixels; a painter on a picture of a
// higher ratio draws every shape at its pixels.
int pictureScale = 1;

QImage NewPicture(int w, int h, QImage::Format format) {
    QImage image(w * pictureScale, h * pictureScale, format);
    image.setDevicePixelRatio(pictureScale);
    return image;
}

QImage NewTransparent(int w, int h) {
    QImage image = NewPicture(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Cash() {
    QImage image = NewTransparent(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The note is centred on the origin, so that the rotation below turns it about its own middle.
    const QRectF note(-21, -11.5, 42, 23);
    for (int i = 0; i < 2; ++i) {
        p.save();
        // The first note lies lower right at (26, 29), nearly level; the second is drawn over it
        // at (23, 21) with a steeper tilt, and its shadow falls on the first.
        p.translate(24 + (i == 0 ? 2 : -1), 24 + (i == 0 ? 5 : -3));
        p.rotate(i == 0 ? -4 : -16);
        // A soft shadow under each note.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawRoundedRect(note.translated(1.2, 1.6), 2, 2);
        QLinearGradient paper(note.topLeft(), note.bottomRight());
        paper.setColorAt(0, QColor(142, 204, 128));
        paper.setColorAt(1, QColor(70, 150, 72));
        p.setBrush(paper);
        p.setPen(QPen(QColor(28, 92, 36), 1));
        p.drawRoundedRect(note, 2, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(230, 245, 220, 170), 0.8));
        p.drawRoundedRect(note.adjusted(2.5, 2.5, -2.5, -2.5), 1.5, 1.5);
        // The portrait oval with the dollar sign.
        p.setPen(QPen(QColor(28, 92, 36), 0.9));
        p.setBrush(QColor(206, 236, 190));
        p.drawEllipse(QPointF(0, 0), 7.5, 7.5);
        QFont font("Liberation Sans");
        font.setBold(true);
        font.setPixelSize(12);
        p.setFont(font);
        p.setPen(QColor(24, 90, 32));
        p.drawText(QRectF(-8, -8, 16, 16), Qt::AlignCenter, "$");
        font.setPixelSize(6);
        p.setFont(font);
        p.setPen(QColor(20, 76, 28));
        // The two numbers sit in opposite corners with the same margins: x runs from -18 to -8
        // here and from 8 to 18 in the next line, 3 pixels from the note's sides.
        p.drawText(QRectF(note.left() + 3, note.top() + 2.5, 10, 7), Qt::AlignCenter, "100");
        p.drawText(QRectF(note.right() - 13, note.bottom() - 9.5, 10, 7), Qt::AlignCenter, "100");
        p.restore();
    }
    return image;
}

// A person from the chest up: a round head over rounded shoulders in the
// given colours.
QImage Person(const QColor& light, const QColor& dark, bool dealer) {
    // The parts are painted from back to front, each covering the joins of those before it: body,
    // neck, collar, tie, head, hair, visor and face. Changing the order would expose the neck's
    // ends or hide the features.
    QImage image = NewTransparent(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath body;
    body.moveTo(4, 47);
    body.cubicTo(4, 35, 11, 29.5, 24, 29.5);
    body.cubicTo(37, 29.5, 44, 35, 44, 47);
    body.closeSubpath();
    QLinearGradient cloth(0, 29, 0, 47);
    cloth.setColorAt(0, light);
    cloth.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(150), 1.2));
    p.setBrush(cloth);
    p.drawPath(body);

    // Neck and collar.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 170, 130));
    // The neck runs from y = 24 to 31, overlapping both the chin, which ends at 25, and the
    // shoulders, which begin at 29.5, so no gap opens at either end.
    p.drawRect(QRectF(20.5, 24, 7, 7));
    QPainterPath collar;
    collar.moveTo(18, 29.8);
    collar.lineTo(24, 37);
    collar.lineTo(30, 29.8);
    collar.closeSubpath();
    p.setBrush(QColor(250, 250, 250));
    p.drawPath(collar);
    if (dealer) {
        // The dealer's black bow tie.
        QPainterPath bow;
        // Two triangles meet in one point at (24, 32.5), and the small ellipse drawn after them
        // covers that point as the knot.
        bow.moveTo(24, 32.5);
        bow.lineTo(19.5, 30);
        bow.lineTo(19.5, 35);
        bow.closeSubpath();
        bow.moveTo(24, 32.5);
        bow.lineTo(28.5, 30);
        bow.lineTo(28.5, 35);
        bow.closeSubpath();
        p.setBrush(QColor(20, 20, 20));
        p.drawPath(bow);
        p.drawEllipse(QPointF(24, 32.5), 1.4, 1.4);
    } else {
        p.setBrush(dark.darker(130));
        QPainterPath tie;
        tie.moveTo(23, 31);
        tie.lineTo(25, 31);
        tie.lineTo(26, 40);
        tie.lineTo(24, 42);
        tie.lineTo(22, 40);
        tie.closeSubpath();
        p.drawPath(tie);
    }

    // Head.
    QRadialGradient skin(QPointF(21.5, 12), 12);
    skin.setColorAt(0, QColor(255, 222, 190));
    skin.setColorAt(1, QColor(222, 164, 122));
    p.setPen(QPen(QColor(160, 104, 70), 1));
    p.setBrush(skin);
    p.drawEllipse(QPointF(24, 15), 9, 10);
    // Hair.
    QPainterPath hair;
    // Goes over the crown from left to right and comes back along the hairline to its starting
    // point, so the outline is closed already.
    hair.moveTo(15, 14);
    hair.cubicTo(14.5, 5, 20, 3.8, 24, 4.2);
    hair.cubicTo(29, 3.8, 34, 6, 33, 14);
    hair.cubicTo(31, 9.5, 27, 9, 24, 9.6);
    hair.cubicTo(20, 9, 17, 10, 15, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(dealer ? QColor(40, 30, 24) : QColor(120, 78, 36));
    p.drawPath(hair);
    if (dealer) {
        // A dealer's visor over the eyes.
        QPainterPath visor;
        visor.moveTo(14, 12.2);
        visor.cubicTo(18, 9.5, 30, 9.5, 34, 12.2);
        visor.lineTo(33, 14);
        visor.cubicTo(29, 12, 19, 12, 15, 14);
        visor.closeSubpath();
        // Slightly see-through, so the hair and forehead painted before it still show.
        p.setBrush(QColor(40, 150, 70, 220));
        p.drawPath(visor);
    }
    // Eyes and smile.
    p.setBrush(QColor(50, 40, 40));
    p.drawEllipse(QPointF(20.8, 15.5), 1.1, 1.3);
    p.drawEllipse(QPointF(27.2, 15.5), 1.1, 1.3);
    p.setPen(QPen(QColor(150, 70, 60), 1));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. From 200
    // degrees over 140 to 340 is the lower part of the ellipse, hence a smile.
    p.drawArc(QRectF(20.5, 16.5, 7, 4.5), 200 * 16, 140 * 16);
    return image;
}

QImage HiScoresFigure() {
    QImage image = NewTransparent(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(24, 58, 110);
    // The gradient spans the whole picture and not each shape, so the head comes out lighter than
    // the shoulders.
    QLinearGradient fill(0, 0, 0, 16);
    fill.setColorAt(0, QColor(120, 170, 236));
    fill.setColorAt(1, QColor(44, 96, 180));
    p.setPen(QPen(outline, 1));
    p.setBrush(fill);
    QPainterPath shoulders;
    shoulders.moveTo(1.5, 15.5);
    shoulders.cubicTo(1.5, 11, 4.5, 9.5, 8, 9.5);
    shoulders.cubicTo(11.5, 9.5, 14.5, 11, 14.5, 15.5);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    // The head ends at 5 + 3.6 = 8.6 and the shoulders peak at 9.5; with half a pixel of outline
    // on each side the two just about touch.
    p.drawEllipse(QPointF(8, 5), 3.4, 3.6);
    return image;
}

QImage Banner() {
    QImage image = NewPicture(380, 161, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Green baize with a spotlight.
    QRadialGradient baize(QPointF(150, 70), 260);
    baize.setColorAt(0, QColor(46, 142, 60));
    baize.setColorAt(0.6, QColor(22, 96, 36));
    baize.setColorAt(1, QColor(8, 52, 18));
    p.fillRect(QRect(0, 0, 380, 161), baize);
    // A fine gold rail at top and bottom.
    p.setPen(QPen(QColor(214, 176, 80), 2));
    p.drawLine(0, 3, 380, 3);
    p.drawLine(0, 157, 380, 157);
    p.setPen(QPen(QColor(120, 90, 30), 1));
    p.drawLine(0, 6, 380, 6);
    p.drawLine(0, 154, 380, 154);

    // A fan of cards on the right: the blackjack of ace and king and friends,
    // the whole fan inside the banner and clear of the title.
    struct Fanned {
        const char* rank;
        bool red;
        QPainterPath (*pip)(const QRectF&);
        double angle;
    };
    const Fanned fan[] = {{"10", true, Heart, -15},
                          {"K", false, Spade, -5},
                          {"A", true, Diamond, 5},
                          {"A", false, Spade, 15}};
    const double pivot = 312;
    for (const auto& card : fan) {
        p.save();
        p.translate(pivot, 180);
        p.rotate(card.angle);
        p.translate(-pivot, -180);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(pivot - 24, 46, 56, 82), 5, 5);
        PaintCard(p, QRectF(pivot - 28, 43, 56, 82), card.rank, card.red, card.pip);
        p.restore();
    }

    // The title in gold with a dark shadow.
    QFont title("Liberation Serif");
    title.setBold(true);
    title.setItalic(true);
    title.setPixelSize(38);
    QPainterPath text;
    text.addText(18, 70, title, "VQ BlackJack");
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(text.translated(2.5, 3));
    QLinearGradient gold(0, 38, 0, 72);
    gold.setColorAt(0, QColor(255, 240, 170));
    gold.setColorAt(0.5, QColor(232, 190, 74));
    gold.setColorAt(1, QColor(160, 112, 30));
    p.setBrush(gold);
    p.setPen(QPen(QColor(90, 60, 10), 1));
    p.drawPath(text);

    QFont subtitle("Liberation Sans");
    subtitle.setPixelSize(19);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(subtitle);
    p.setPen(QColor(0, 0, 0, 130));
    p.drawText(QPointF(23, 106), "Velquarro BlackJack");
    p.setPen(QColor(236, 236, 220));
    p.drawText(QPointF(22, 105), "Velquarro BlackJack");

    // The four suits under the subtitle.
    const QRectF pipBox(22, 120, 14, 16);
    QPainterPath (*pips[])(const QRectF&) = {Spade, Heart, Diamond, Club};
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i == 1 || i == 2 ? QColor(220, 40, 50) : QColor(16, 16, 16));
        p.drawPath(pips[i](pipBox.translated(i * 22, 0)));
    }
    return image;
}

QImage AceOfDiamonds() {
    // The card is painted on a transparent picture first, so that the alpha of each pixel tells
    // how much of it the card covers. The inner block ends the painter before the pixels are read.
    QImage card = NewTransparent(79, 123);
    {
        QPainter p(&card);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        PaintCard(p, QRectF(0, 0, 79, 123), "A", true, Diamond);
    }
    // Opaque where the card is, the key colour where it is not: the edge is
    // laid over white so no key colour bleeds into it.
    QImage out(card.size(), QImage::Format_RGB32);
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            const QColor c = QColor::fromRgba(card.pixel(x, y));
            // Edge pixels covered less than about 43% (110 of 255) count as outside, which leaves
            // a hard edge as a single transparent colour requires.
            if (c.alpha() < 110) {
                out.setPixel(x, y, TransparentKey.rgb());
                continue;
            }
            const double a = c.alphaF();
            // Mixes the colour with white by its alpha: a channel of 200 at alpha 128 gives 200 x
            // 0.502 + 255 x 0.498, rounded to 227.
            auto over = [a](int v) { return qRound(v * a + 255 * (1 - a)); };
            out.setPixel(x, y, qRgb(over(c.red()), over(c.green()), over(c.blue())));
        }
    }
    // The key colour has to be among the 256 most frequent to keep its exact value, so the corners
    // need enough pixels of it.
    return ToIndexed8(out);
}

// A quality of -1 leaves the choice to the format's own default.
bool Save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    return image.save(path, format, quality);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    bool ok = true;
    for (const int scale : {1, 2}) {
        pictureScale = scale;
        const QString at = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        ok = ok && Save(Cash(), dir + "/cash" + at + ".png", "PNG") &&
             Save(Person(QColor(86, 140, 236), QColor(24, 60, 150), false),
                  dir + "/player" + at + ".png", "PNG") &&
             Save(Person(QColor(232, 80, 72), QColor(140, 20, 24), true),
                  dir + "/dealer" + at + ".png", "PNG") &&
             Save(HiScoresFigure(), dir + "/hiscores" + at + ".png", "PNG") &&
             Save(Banner(), dir + "/banner" + at + ".jpg", "JPEG", 92) &&
             Save(AceOfDiamonds(), dir + "/aceofdiamonds" + at + ".bmp", "BMP");
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
