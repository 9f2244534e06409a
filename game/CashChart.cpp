#include "game/CashChart.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The chart counts in 64 bits: the cash spans the whole range of an int, and
// the axis runs a step beyond it either way.
using TAmount = std::int64_t;

// A step of 1, 2 or 5 times a power of ten giving at most about five ticks.
TAmount TickStep(TAmount span) {
    for (TAmount scale = 1;; scale *= 10)
        for (TAmount m : {1, 2, 5})
            if (span / (m * scale) <= 5)
                return m * scale;
}

// value rounded down and up to a multiple of step (step > 0).
TAmount FloorTo(TAmount value, TAmount step) {
    const TAmount quotient = value / step;
    return (value % step != 0 && value < 0 ? quotient - 1 : quotient) * step;
}

TAmount CeilTo(TAmount value, TAmount step) {
    const TAmount quotient = value / step;
    return (value % step != 0 && value > 0 ? quotient + 1 : quotient) * step;
}

} // namespace

TCashChart::TCashChart(QWidget* parent) : TChartSheet(parent) {
    setObjectName("CashChart");
}

void TCashChart::SetHistory(const std::deque<TCashPoint>& history) {
    history_ = history;
    // The repaint comes later from the event loop; until then drawnTexts_ still describes the
    // previous chart.
    update();
}

void TCashChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    StartSheet(painter);
    const auto text = [&](const QRect& box, int flags, const QString& value, QRgb color) {
        DrawText(painter, box, flags, value, color);
    };

    const int count = static_cast<int>(history_.size());
    text(QRect(8, 4, width() - 16, 16), Qt::AlignLeft | Qt::AlignVCenter,
         count == 0 ? tr("Cash: no rounds played yet")
                    : tr("Cash after each of the last %n rounds", "the chart's title", count),
         Ink);
    int bankruptcies = 0;
    for (const TCashPoint& point : history_)
        bankruptcies += point.Bankrupt;
    if (bankruptcies > 0)
        text(QRect(8, 4, width() - 16, 16), Qt::AlignRight | Qt::AlignVCenter,
             tr("red marks: bankruptcy"), Bankruptcy);

    // The plot area, with room for the axes' labels.
    const QRect plot(52, 26, width() - 52 - 14, height() - 26 - 34);
    TAmount low = 0, high = TGameStatistics::StartCash;
    for (const TCashPoint& point : history_) {
        low = std::min<TAmount>(low, point.Cash);
        high = std::max<TAmount>(high, point.Cash);
    }
    const TAmount step = TickStep(std::max<TAmount>(1, high - low));
    low = FloorTo(low, step);
    high = std::max(CeilTo(high, step), low + step);
    const auto yOf = [&](TAmount cash) {
        return plot.bottom() -
               static_cast<double>(cash - low) * plot.height() / static_cast<double>(high - low);
    };
    const int columns = std::max(count, 2);
    const auto xOf = [&](int index) {
        return plot.left() + index * static_cast<double>(plot.width()) / (columns - 1);
    };

    // The cash axis with a tick and a label at every step.
    painter.setPen(QColor::fromRgb(Ink));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (TAmount cash = low; cash <= high; cash += step) {
        const int y = static_cast<int>(std::lround(yOf(cash)));
        painter.setPen(QColor::fromRgb(Ink));
        painter.drawLine(plot.left() - 4, y, plot.left(), y);
        if (cash != low) {
            painter.setPen(
                QPen(QColor(0xd0, 0xd0, 0xc8), 1, cash == 0 ? Qt::SolidLine : Qt::DotLine));
            painter.drawLine(plot.left() + 1, y, plot.right(), y);
        }
        text(
            QRect(2, y - 8, plot.left() - 8, 16), Qt::AlignRight | Qt::AlignVCenter,
            tr("$%1", "the cash axis' label").arg(QLocale().toString(static_cast<qlonglong>(cash))),
            Ink);
    }
    // The rounds axis: the oldest round on the left, the latest on the right.
    const int bottom = plot.bottom();
    painter.setPen(QColor::fromRgb(Ink));
    painter.drawLine(plot.left(), bottom, plot.right(), bottom);
    if (count > 0) {
        const int roundStep = static_cast<int>(TickStep(std::max(1, count - 1)));
        for (int back = 0; back < count; back += roundStep) {
            const int x = static_cast<int>(std::lround(xOf(count - 1 - back)));
            painter.setPen(QColor::fromRgb(Ink));
            painter.drawLine(x, bottom, x, bottom + 4);
            text(QRect(x - 30, bottom + 4, 60, 14), Qt::AlignCenter,
                 back == 0
                     ? tr("last", "the rounds axis: the latest round")
                     : tr("-%1", "the rounds axis: so many rounds before the latest").arg(back),
                 Ink);
        }
    }
    text(QRect(plot.left(), bottom + 18, plot.width(), 14), Qt::AlignCenter,
         tr("rounds (the latest on the right)"), Ink);

    if (count == 0)
        return;
    // Bankruptcies first, so the line runs over their marks.
    for (int i = 0; i < count; ++i) {
        if (!history_[i].Bankrupt)
            continue;
        const double x = xOf(i);
        painter.setPen(QPen(QColor::fromRgb(Bankruptcy), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(Bankruptcy));
        painter.drawEllipse(QPointF(x, yOf(history_[i].Cash)), 3.5, 3.5);
    }
    QPainterPath path;
    for (int i = 0; i < count; ++i) {
        const QPointF point(count == 1 ? xOf(1) : xOf(i), yOf(history_[i].Cash));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
        // After a bankruptcy the next game starts apart from it.
        if (history_[i].Bankrupt && i + 1 < count)
            path.moveTo(QPointF(xOf(i + 1), yOf(history_[i + 1].Cash)));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgb(Line), 2));
    painter.drawPath(path);
    if (count == 1) {
        painter.setBrush(QColor::fromRgb(Line));
        painter.drawEllipse(QPointF(xOf(1), yOf(history_[0].Cash)), 3, 3);
    }
}
