/*
 * Paints the cash history as a line chart. SetHistory stores the points and asks for a repaint;
 * paintEvent then works out the scale afresh from those points and the widget's size, so no layout
 * is kept between paints. It draws from back to front: sheet, title, grid and axes, bankruptcy
 * marks, and the cash line last. The labels go through one local function that also records them
 * in drawnTexts_.
 */
#include "game/CashChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A step of 1, 2 or 5 times a power of ten giving at most about five ticks.
int TickStep(int span) {
    // The division drops its remainder, so a span of 100 gives 20 (100 / 20 = 5), and so does 119;
    // 120 moves on to 50.
    int step = 1;
    for (int scale = 1;; scale *= 10)
        for (int m : {1, 2, 5}) {
            step = m * scale;
            if (span / step <= 5)
                return step;
        }
}

// Integer division would round towards zero and put a negative low end inside the chart: -30 with
// step 20 must become -40, not -20.
int FloorTo(int value, int step) {
    return static_cast<int>(std::floor(static_cast<double>(value) / step)) * step;
}

int CeilTo(int value, int step) {
    return static_cast<int>(std::ceil(static_cast<double>(value) / step)) * step;
}

} // namespace

TCashChart::TCashChart(QWidget* parent) : QWidget(parent) {
    setObjectName("CashChart");
    setMinimumSize(320, 160);
}

void TCashChart::SetHistory(const std::deque<TCashPoint>& history) {
    history_ = history;
    // The repaint comes later from the event loop; until then drawnTexts_ still describes the
    // previous chart.
    update();
}

void TCashChart::paintEvent(QPaintEvent*) {
    drawnTexts_.clear();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("Arial");
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const auto text = [&](const QRect& box, int flags, const QString& value, QRgb color) {
        painter.setPen(QColor::fromRgb(color));
        painter.drawText(box, flags, value);
        // Records the area the text itself takes up, not the larger box it was aligned in.
        drawnTexts_.push_back({metrics.boundingRect(box, flags, value), value});
    };

    painter.fillRect(rect(), QColor::fromRgb(Sheet));
    painter.setPen(QColor::fromRgb(Ink));
    // A one-pixel outline reaches one pixel past its rectangle on the right and bottom, so the
    // rectangle is shrunk to keep those edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const int count = static_cast<int>(history_.size());
    text(QRect(8, 4, width() - 16, 16), Qt::AlignLeft | Qt::AlignVCenter,
         count == 0 ? QString("Cash: no rounds played yet")
                    : QString("Cash after each of the last %1 rounds").arg(count),
         Ink);
    int bankruptcies = 0;
    for (const TCashPoint& point : history_)
        bankruptcies += point.Bankrupt;
    if (bankruptcies > 0)
        text(QRect(8, 4, width() - 16, 16), Qt::AlignRight | Qt::AlignVCenter,
             "red marks: bankruptcy", Bankruptcy);

    // The plot area, with room for the axes' labels.
    const QRect plot(52, 26, width() - 52 - 14, height() - 26 - 34);
    // Starting from 0 and the starting cash keeps both in view and gives a usable range even with
    // no history.
    int low = 0, high = TGameStatistics::StartCash;
    for (const TCashPoint& point : history_) {
        low = std::min(low, point.Cash);
        high = std::max(high, point.Cash);
    }
    const int step = TickStep(std::max(1, high - low));
    low = FloorTo(low, step);
    // Both ends land on a tick. Cash between -30 and 130 spans 160, so the step is 50 and the axis
    // runs from -50 to 150. The low + step bound keeps the divisor in yOf above zero.
    high = std::max(CeilTo(high, step), low + step);
    const auto yOf = [&](int cash) {
        return plot.bottom() - (cash - low) * static_cast<double>(plot.height()) / (high - low);
    };
    // At least two columns, or xOf would divide by zero for a single round.
    const int columns = std::max(count, 2);
    const auto xOf = [&](int index) {
        return plot.left() + index * static_cast<double>(plot.width()) / (columns - 1);
    };

    // The cash axis with a tick and a label at every step.
    painter.setPen(QColor::fromRgb(Ink));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int cash = low; cash <= high; cash += step) {
        const int y = static_cast<int>(std::lround(yOf(cash)));
        painter.setPen(QColor::fromRgb(Ink));
        painter.drawLine(plot.left() - 4, y, plot.left(), y);
        // The lowest tick gets no grid line, because the rounds axis runs there. The zero line is
        // solid, and so stands out once the cash has been negative.
        if (cash != low) {
            painter.setPen(
                QPen(QColor(0xd0, 0xd0, 0xc8), 1, cash == 0 ? Qt::SolidLine : Qt::DotLine));
            painter.drawLine(plot.left() + 1, y, plot.right(), y);
        }
        text(QRect(2, y - 8, plot.left() - 8, 16), Qt::AlignRight | Qt::AlignVCenter,
             QString("$%1").arg(cash), Ink);
    }
    // The rounds axis: the oldest round on the left, the latest on the right.
    const int bottom = plot.bottom();
    painter.setPen(QColor::fromRgb(Ink));
    painter.drawLine(plot.left(), bottom, plot.right(), bottom);
    if (count > 0) {
        // Labels count back from the latest round, so "last" is present whatever the count. With
        // 200 rounds the step is 50: last, -50, -100 and -150.
        const int roundStep = TickStep(std::max(1, count - 1));
        for (int back = 0; back < count; back += roundStep) {
            const int x = static_cast<int>(std::lround(xOf(count - 1 - back)));
            painter.setPen(QColor::fromRgb(Ink));
            painter.drawLine(x, bottom, x, bottom + 4);
            text(QRect(x - 30, bottom + 4, 60, 14), Qt::AlignCenter,
                 back == 0 ? QString("last") : QString("-%1").arg(back), Ink);
        }
    }
    text(QRect(plot.left(), bottom + 18, plot.width(), 14), Qt::AlignCenter,
         "rounds (the latest on the right)", Ink);

    // An empty history still shows the title and both axes; the drawing below needs at least one
    // point.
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
        // After a bankruptcy the path has already been moved to this point, so lineTo adds no
        // length and the line resumes towards the following round.
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
        // After a bankruptcy the next game starts apart from it.
        if (history_[i].Bankrupt && i + 1 < count)
            path.moveTo(QPointF(xOf(i + 1), yOf(history_[i + 1].Cash)));
    }
    // The bankruptcy marks leave a red brush set, and drawPath would fill the area under the line
    // with it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgb(Line), 2));
    painter.drawPath(path);
    // A path with one point has no segment to stroke, so a lone round is drawn as a dot.
    if (count == 1) {
        painter.setBrush(QColor::fromRgb(Line));
        painter.drawEllipse(QPointF(xOf(1), yOf(history_[0].Cash)), 3, 3);
    }
}
