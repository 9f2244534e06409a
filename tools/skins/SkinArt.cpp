#include "SkinArt.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdint>

namespace {

struct ArtStyle {
    QColor arrow;         // arrows of enabled controls
    QColor arrowDisabled; // and of disabled ones
    QColor arrowHighlight;
    QColor arrowSelected; // on a highlighted menu item, the item's text colour
    enum Texture { Brushed, Carbon, Leather } texture;
    QColor base; // the texture's middle tone
};

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A small solid triangle pointing up, rotated by angle, with a one-pixel
// highlight under it so it looks pressed into the control.
QImage Arrow(const QColor& colour, const QColor& highlight, int angle, int scale = 1) {
    QImage image(9 * scale, 9 * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale); // the same shape, at the picture's pixels
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(4.5, 4.5);
    p.rotate(angle);
    QPainterPath triangle;
    triangle.moveTo(-4, 2);
    triangle.lineTo(0, -2.2);
    triangle.lineTo(4, 2);
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    if (highlight.alpha() > 0) {
        p.setBrush(highlight);
        p.drawPath(triangle.translated(0, 1));
    }
    p.setBrush(colour);
    p.drawPath(triangle);
    return image;
}

class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    double Next() { // 0..1
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }

private:
    std::uint32_t state_;
};

int Clamp(double v) {
    return std::max(0, std::min(255, static_cast<int>(std::lround(v))));
}

QColor Shade(const QColor& base, double delta) {
    return QColor(Clamp(base.red() + delta), Clamp(base.green() + delta),
                  Clamp(base.blue() + delta));
}

// Brushed metal: long horizontal streaks of slightly different greys. The
// tile wraps around so it repeats without seams.
QImage Brushed(const QColor& base) {
    const int w = 256, h = 64;
    QImage image(w, h, QImage::Format_RGB32);
    Random random(1234);
    for (int y = 0; y < h; ++y) {
        const double rowTone = (random.Next() - 0.5) * 10;
        double streak = 0;
        std::vector<double> row(w);
        for (int x = 0; x < w; ++x) {
            streak = streak * 0.9 + (random.Next() - 0.5) * 6;
            row[x] = streak;
        }
        for (int x = 0; x < w; ++x) {
            // Blend the two ends of the streak into each other for the wrap.
            const double t = static_cast<double>(x) / w;
            const double v = row[x] * (1 - t) + row[(x + w / 2) % w] * t;
            image.setPixel(x, y, Shade(base, rowTone + v).rgb());
        }
    }
    return image;
}

// A fine woven carbon pattern (scale: pixels a pixel of the plain tile).
QImage Carbon(const QColor& base, int scale = 1) {
    const int s = 8 * scale;
    QImage image(s * 4, s * 4, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int cell = ((x / s) + (y / s)) % 2;
            const double along = cell ? (x % s) : (y % s);
            const double across = cell ? (y % s) : (x % s);
            const double v = (cell ? 3 : -1) +
                             3 * std::sin((along + 0.5 * (scale - 1)) / s * 3.14159) -
                             3 * std::abs(across - s / 2.0) / s;
            image.setPixel(x, y, Shade(base, v).rgb());
        }
    }
    return image;
}

// Grained leather: soft mottling with small dark pores.
QImage Leather(const QColor& base) {
    const int w = 96, h = 96;
    QImage image(w, h, QImage::Format_RGB32);
    Random random(777);
    std::vector<double> field(w * h);
    for (auto& v : field)
        v = random.Next() - 0.5;
    // Two passes of a wrapping box blur make the mottling.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<double> next(field.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        sum += field[((y + dy + h) % h) * w + (x + dx + w) % w];
                next[y * w + x] = sum / 25 * 2.2;
            }
        field.swap(next);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = field[y * w + x] * 40;
            if (random.Next() < 0.04)
                v -= 14;
            image.setPixel(x, y, Shade(base, v).rgb());
        }
    return image;
}

ArtStyle StyleOf(const std::string& skinName) {
    if (skinName == "Midnight")
        return {QColor(150, 190, 255), QColor(90, 98, 118), QColor(0, 0, 0, 0), Qt::white,
                ArtStyle::Carbon,      QColor(34, 38, 48)};
    // Yellow arrows on black; the disabled ones a light grey that still stands
    // out by 7:1, the one on a highlighted (yellow) menu item black.
    if (skinName == "HighContrast")
        return {QColor(255, 255, 0), QColor(176, 176, 176), QColor(0, 0, 0, 0),
                Qt::black,           ArtStyle::Carbon,      QColor(0, 0, 0)};
    if (skinName == "Casino")
        return {QColor(236, 200, 110), QColor(150, 110, 100), QColor(60, 0, 10, 160),
                QColor(58, 10, 20),    ArtStyle::Leather,     QColor(112, 22, 36)};
    // MetalGreen and any other skin: dark green arrows on brushed steel.
    return {QColor(24, 92, 36), QColor(150, 154, 150), QColor(255, 255, 255, 170),
            Qt::white,          ArtStyle::Brushed,     QColor(196, 200, 198)};
}

} // namespace

std::map<std::string, QByteArray> PaintSkinArt(const std::string& skinName) {
    const ArtStyle style = StyleOf(skinName);
    std::map<std::string, QByteArray> art;
    const struct {
        const char* name;
        int angle;
    } arrows[] = {{"up", 0}, {"right", 90}, {"down", 180}, {"left", 270}};
    for (const auto& a : arrows) {
        art[std::string("arrow-") + a.name + ".png"] =
            Png(Arrow(style.arrow, style.arrowHighlight, a.angle));
        art[std::string("arrow-") + a.name + "-off.png"] =
            Png(Arrow(style.arrowDisabled, QColor(0, 0, 0, 0), a.angle));
    }
    // A submenu's arrow stays visible on the highlighted item.
    art["arrow-right-on.png"] = Png(Arrow(style.arrowSelected, QColor(0, 0, 0, 0), 90));
    QImage texture;
    QImage texture2x;
    switch (style.texture) {
    case ArtStyle::Brushed:
        texture = Brushed(style.base);
        break;
    case ArtStyle::Carbon:
        texture = Carbon(style.base);
        texture2x = Carbon(style.base, 2);
        break;
    case ArtStyle::Leather:
        texture = Leather(style.base);
        break;
    }
    art["texture.png"] = Png(texture);
    // Each picture again at twice the pixels, "@2x" before the suffix, which
    // the toolkit takes on a screen of a higher pixel ratio: the arrows drawn
    // again; the noise of a texture scaled smoothly where it is not made at
    // its pixels.
    for (const auto& a : arrows) {
        art[std::string("arrow-") + a.name + "@2x.png"] =
            Png(Arrow(style.arrow, style.arrowHighlight, a.angle, 2));
        art[std::string("arrow-") + a.name + "-off@2x.png"] =
            Png(Arrow(style.arrowDisabled, QColor(0, 0, 0, 0), a.angle, 2));
    }
    art["arrow-right-on@2x.png"] = Png(Arrow(style.arrowSelected, QColor(0, 0, 0, 0), 90, 2));
    if (texture2x.isNull())
        texture2x =
            texture.scaled(texture.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    art["texture@2x.png"] = Png(texture2x);
    return art;
}
