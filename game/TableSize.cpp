// The main window's controls at a table size: their logical places kept on
// the widgets, placed again at a new scale with the font and the skin.

#include "game/TableSize.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace TableSize {

namespace {

constexpr const char* LogicalProperty = "vqLogicalGeometry";
constexpr const char* ScaleProperty = "vqTableScale";
constexpr const char* FitsTextProperty = "vqFitsText";
constexpr const char* LineWidthProperty = "vqLogicalLineWidth";

// A frame's lines grow with what lies inside them: a child placed one
// logical pixel in from its parent's border meets it at every size.
void ScaleFrameLines(QWidget* widget, double scale) {
    auto* frame = qobject_cast<QFrame*>(widget);
    if (!frame || frame->frameShape() == QFrame::NoFrame)
        return;
    QVariant logical = frame->property(LineWidthProperty);
    if (!logical.isValid()) {
        logical = frame->lineWidth();
        frame->setProperty(LineWidthProperty, logical);
    }
    frame->setLineWidth(std::max(1, Scaled(logical.toInt(), scale)));
}

} // namespace

int StoredTableSize(const std::string& text) {
    for (const int size : Sizes)
        if (text == std::to_string(size))
            return size;
    return DefaultSize;
}

int Scaled(int logical, double scale) {
    return static_cast<int>(std::lround(logical * scale));
}

double ScaleOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant scale = w->property(ScaleProperty);
        if (scale.isValid())
            return scale.toDouble();
    }
    return 1.0;
}

int Logical(const QWidget* widget, double pixels) {
    return static_cast<int>(std::ceil(pixels / ScaleOf(widget) - 0.01));
}

int CaptionWidth(const QWidget* widget, const QString& caption) {
    static const QRegularExpression mark(QStringLiteral("&(?!&)"));
    QString shown = caption;
    shown.remove(mark);
    return Logical(widget, widget->fontMetrics().horizontalAdvance(shown));
}

namespace {

QRect ScaledRect(const QRect& logical, double scale) {
    return QRect(Scaled(logical.x(), scale), Scaled(logical.y(), scale),
                 Scaled(logical.width(), scale), Scaled(logical.height(), scale));
}

void PlaceAtScale(QWidget* widget, const QRect& logical, double scale) {
    QRect place = ScaledRect(logical, scale);
    if (scale != 1.0 && widget->property(FitsTextProperty).toBool()) {
        widget->ensurePolished();
        place.setSize(place.size().expandedTo(widget->sizeHint()));
    }
    widget->setGeometry(place);
}

} // namespace

void Place(QWidget* widget, const QRect& logical, bool fitsText) {
    widget->setProperty(LogicalProperty, logical);
    if (fitsText)
        widget->setProperty(FitsTextProperty, true);
    PlaceAtScale(widget, logical, ScaleOf(widget->parentWidget()));
}

QRect LogicalGeometry(const QWidget* widget) {
    const QVariant logical = widget->property(LogicalProperty);
    if (logical.isValid())
        return logical.toRect();
    const double scale = ScaleOf(widget->parentWidget());
    const QRect g = widget->geometry();
    return QRect(Scaled(g.x(), 1 / scale), Scaled(g.y(), 1 / scale), Scaled(g.width(), 1 / scale),
                 Scaled(g.height(), 1 / scale));
}

QString ScaledStyleSheet(const QString& sheet, double scale) {
    if (scale == 1.0)
        return sheet;
    // A number right before px or pt, not part of a name or a colour.
    static const QRegularExpression length(
        QStringLiteral(R"((?<![\w#.-])(\d+(?:\.\d+)?)(px|pt)\b)"));
    QString scaled;
    qsizetype last = 0;
    for (auto it = length.globalMatch(sheet); it.hasNext();) {
        const auto match = it.next();
        const double value = match.captured(1).toDouble();
        double result = value * scale;
        if (match.captured(2) == QLatin1String("px"))
            result = value > 0 ? std::max(1.0, std::round(result)) : 0.0;
        scaled += sheet.mid(last, match.capturedStart() - last);
        scaled += QString::number(result) + match.captured(2);
        last = match.capturedEnd();
    }
    scaled += sheet.mid(last);
    return scaled;
}

void Apply(QWidget* root, double scale, int fontPixels, const QString& styleSheet) {
    root->setProperty(ScaleProperty, scale);
    // At 100 % the application's sheet applies alone. At another size the
    // fonts go by the part's own sheet too (a widget the sheet has polished
    // keeps the font it had then, whatever its parent's becomes; a font of a
    // sheet is given back when the sheet goes): the window's size first, so
    // that every rule of the skin's wins over it, and the menus' (windows of
    // their own, whose font is the application's) from theirs.
    QString sheet;
    if (scale != 1.0) {
        const QFont menuFont = QApplication::font("QMenu");
        const QString menuSize =
            menuFont.pointSizeF() > 0
                ? QString::number(menuFont.pointSizeF() * scale) + QStringLiteral("pt")
                : QString::number(std::max(1, Scaled(menuFont.pixelSize(), scale))) +
                      QStringLiteral("px");
        sheet = QStringLiteral("* { font-size: %1px; }\nQMenu { font-size: %2; }\n")
                    .arg(std::max(1, Scaled(fontPixels, scale)))
                    .arg(menuSize) +
                ScaledStyleSheet(styleSheet, scale);
    }
    if (root->styleSheet() != sheet)
        root->setStyleSheet(sheet);
    ScaleFrameLines(root, scale);
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        ScaleFrameLines(widget, scale);
        const QVariant logical = widget->property(LogicalProperty);
        if (logical.isValid())
            PlaceAtScale(widget, logical.toRect(), ScaleOf(widget->parentWidget()));
    }
}

} // namespace TableSize
