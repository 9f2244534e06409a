// The game's icon: two cards, a heart and a spade, on a square of felt. One
// scene of filled outlines is written twice, as the scalable SVG and as a PNG
// at each size the desktop asks for, so every size shows the same picture.
//
// Usage: vq_icon_generator OUTDIR NAME
// writes OUTDIR/scalable/apps/NAME.svg and OUTDIR/<N>x<N>/apps/NAME.png, the
// layout of an icon theme.

#include "cards/SuitShapes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QTransform>

#include <cstdio>
#include <vector>

namespace {

constexpr double Side = 256; // the scene's own units

struct TShape {
    QPainterPath path;
    QColor fill;
};

// A card of the scene: a dark edge, the white face and a suit mark, turned by
// angle degrees about its centre.
void AddCard(std::vector<TShape>& scene, QPointF centre, double angle, TCardSuit suit, QColor ink) {
    const QRectF card(-55, -77, 110, 154);
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(angle);
    scene.push_back({place.map(RoundedRect(card, 12)), QColor(0x30, 0x30, 0x30)});
    scene.push_back({place.map(RoundedRect(card.adjusted(4, 4, -4, -4), 9)), Qt::white});
    scene.push_back({place.map(SuitPath(suit, 66)), ink});
}

std::vector<TShape> Scene() {
    std::vector<TShape> scene;
    scene.push_back({RoundedRect(QRectF(12, 12, 232, 232), 44), QColor(0x0d, 0x4a, 0x27)});
    scene.push_back({RoundedRect(QRectF(22, 22, 212, 212), 36), QColor(0x23, 0x86, 0x4f)});
    AddCard(scene, {104, 126}, -14, csHeart, QColor(0xc8, 0x10, 0x2e));
    AddCard(scene, {154, 134}, 10, csSpade, QColor(0x10, 0x10, 0x10));
    return scene;
}

QString Number(double v) {
    return QString::number(v, 'f', 2);
}

QString SvgPathData(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += "M" + Number(e.x) + " " + Number(e.y);
            break;
        case QPainterPath::LineToElement:
            d += "L" + Number(e.x) + " " + Number(e.y);
            break;
        case QPainterPath::CurveToElement:
            d += "C" + Number(e.x) + " " + Number(e.y);
            break;
        case QPainterPath::CurveToDataElement:
            d += " " + Number(e.x) + " " + Number(e.y);
            break;
        }
    }
    return d + "Z";
}

bool WriteSvg(const QString& fileName, const std::vector<TShape>& scene) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\""
        << " viewBox=\"0 0 256 256\">\n";
    for (const TShape& shape : scene) {
        const char* rule = shape.path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
        out << "  <path fill=\"" << shape.fill.name() << "\" fill-rule=\"" << rule << "\" d=\""
            << SvgPathData(shape.path) << "\"/>\n";
    }
    out << "</svg>\n";
    out.flush();
    return file.error() == QFile::NoError;
}

QImage Render(const std::vector<TShape>& scene, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / Side, size / Side);
    p.setPen(Qt::NoPen);
    for (const TShape& shape : scene)
        p.fillPath(shape.path, shape.fill);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR NAME\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    const std::vector<TShape> scene = Scene();
    if (!out.mkpath("scalable/apps") ||
        !WriteSvg(out.filePath("scalable/apps/" + name + ".svg"), scene)) {
        std::fprintf(stderr, "cannot write the scalable icon into %s\n", argv[1]);
        return 1;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QString("%1x%1/apps").arg(size);
        if (!out.mkpath(folder) ||
            !Render(scene, size).save(out.filePath(folder + "/" + name + ".png"), "PNG")) {
            std::fprintf(stderr, "cannot write the %d pixel icon into %s\n", size, argv[1]);
            return 1;
        }
    }
    return 0;
}
