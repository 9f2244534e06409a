/*
 * Paints the background the charts share and writes their texts. A paint calls StartSheet first,
 * because it empties the record that DrawText fills and sets the font that DrawText both writes
 * and measures with.
 */
#include "game/ChartSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

TChartSheet::TChartSheet(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 160);
}

void TChartSheet::StartSheet(QPainter& painter) {
    drawnTexts_.clear();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("Arial");
    font.setPixelSize(11);
    painter.setFont(font);
    painter.fillRect(rect(), QColor::fromRgb(Sheet));
    painter.setPen(QColor::fromRgb(Ink));
    // An outline one pixel wide reaches one pixel past its rectangle on the right and bottom, so
    // it is shrunk to stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TChartSheet::DrawText(QPainter& painter, const QRect& box, int flags, const QString& text,
                           QRgb color) {
    painter.setPen(QColor::fromRgb(color));
    painter.drawText(box, flags, text);
    drawnTexts_.push_back({QFontMetrics(painter.font()).boundingRect(box, flags, text), text});
}
