/*
 * Draws two series over one row of blocks: the share of best plays on a fixed 0 to 100% left axis,
 * and the cost per decision on a right axis whose top is picked from the data. The setter only
 * stores the points and asks for a repaint; title, scales and pixel positions are worked out
 * afresh from them at each paint. Painting runs from the sheet through title, axes and legend to
 * the curves, so an empty chart can stop before the curves and still show its frame.
 */
#include "game/AccuracyChart.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The chart's words, in one place.
constexpr const char* EmptyTitle =
    QT_TRANSLATE_NOOP("TAccuracyChart", "Accuracy: no decisions judged yet");
// These strings are only marked here; tr() looks them up when painting, so the context named in
// the macro must stay the class's name. %1 takes the block size, %2 the decisions summed over the
// points.
constexpr const char* Title =
    QT_TRANSLATE_NOOP("TAccuracyChart", "Accuracy per %1 decisions (%2 in all)");
constexpr const char* ShareLegend = QT_TRANSLATE_NOOP("TAccuracyChart", "best plays");
constexpr const char* CostLegend = QT_TRANSLATE_NOOP("TAccuracyChart", "EV lost per decision");
constexpr const char* BlocksCaption =
    QT_TRANSLATE_NOOP("TAccuracyChart", "blocks of decisions (the latest on the right)");

// The cost axis runs to a step of 0.05, 0.1, 0.2 or 0.5 bets above the
// highest block.
double CostTop(double highest) {
    // The first step that holds the value wins: 0.12 gives 0.2, and 0 gives 0.05, so the result is
    // never zero and can be divided by.
    for (double top : {0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 4.0})
        if (highest <= top)
            return top;
    // Costs above 4 keep this top; the cost curve is clamped to it when drawn.
    return 4.0;
}

} // namespace

TAccuracyChart::TAccuracyChart(QWidget* parent) : TChartSheet(parent) {
    setObjectName("AccuracyChart");
}

// Replaces the whole series with a copy, so the caller's vector need not outlive the call.
void TAccuracyChart::SetAccuracy(const std::vector<TAccuracyPoint>& points) {
    points_ = points;
    update();
}

void TAccuracyChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    StartSheet(painter);
    const auto text = [&](const QRect& box, int flags, const QString& value) {
        DrawText(painter, box, flags, value);
    };

    // Starting from zero lets an empty series through: the sum stays 0 and the cost axis gets its
    // smallest top.
    int decisions = 0;
    double highestCost = 0;
    for (const TAccuracyPoint& point : points_) {
        decisions += point.Decisions;
        highestCost = std::max(highestCost, point.CostPerDecision);
    }
    const int count = static_cast<int>(points_.size());
    text(QRect(8, 4, width() - 16, 16), Qt::AlignLeft | Qt::AlignVCenter,
         count == 0 ? tr(EmptyTitle)
                    : tr(Title)
                          .arg(QLocale().toString(TDecisionLog::BlockSize))
                          .arg(QLocale().toString(decisions)));

    // The plot, with room for both axes' labels and the legend.
    const QRect plot(44, 26, width() - 44 - 48, height() - 26 - 50);
    const double costTop = CostTop(highestCost);
    // Pixel y grows downwards, so values are subtracted from the bottom edge: with costTop 0.2, a
    // cost of 0.05 lies a quarter of the way up.
    const auto yShare = [&](double share) { return plot.bottom() - share * plot.height(); };
    const auto yCost = [&](double cost) { return plot.bottom() - cost / costTop * plot.height(); };
    // At least two columns keep the divisor in xOf above zero. Three points fall at the left edge,
    // the middle and the right edge; a single one is centred.
    const int columns = std::max(count, 2);
    const auto xOf = [&](int index) {
        return count == 1 ? plot.center().x()
                          : plot.left() + index * static_cast<double>(plot.width()) / (columns - 1);
    };

    painter.setPen(QColor::fromRgb(Ink));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomRight(), plot.topRight());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (int tick = 0; tick <= 4; ++tick) {
        const double share = tick / 4.0;
        const int y = static_cast<int>(std::lround(yShare(share)));
        // Set again on each pass, because the grid line of the pass before leaves its dotted pen
        // behind.
        painter.setPen(QColor::fromRgb(Ink));
        painter.drawLine(plot.left() - 4, y, plot.left(), y);
        painter.drawLine(plot.right(), y, plot.right() + 4, y);
        // Tick 0 lies on the bottom axis, which is already drawn solid.
        if (tick > 0) {
            painter.setPen(QPen(QColor(0xd0, 0xd0, 0xc8), 1, Qt::DotLine));
            painter.drawLine(plot.left() + 1, y, plot.right() - 1, y);
        }
        text(QRect(2, y - 8, plot.left() - 8, 16), Qt::AlignRight | Qt::AlignVCenter,
             tr("%1%", "a share in per cent").arg(QLocale().toString(tick * 25)));
        // Both axes share the tick heights: with costTop 0.2, tick 2 reads 50% on the left and
        // 0.10 on the right.
        text(QRect(plot.right() + 6, y - 8, width() - plot.right() - 8, 16),
             Qt::AlignLeft | Qt::AlignVCenter, QLocale().toString(costTop * share, 'f', 2));
    }
    const int bottom = plot.bottom();
    text(QRect(plot.left(), bottom + 4, plot.width(), 14), Qt::AlignCenter, tr(BlocksCaption));

    // The legend: a short stroke of each line's colour before its name.
    const int legendY = bottom + 26;
    const auto legend = [&](int left, QRgb colour, const char* name) {
        painter.setPen(QPen(QColor::fromRgb(colour), 2));
        painter.drawLine(left, legendY + 7, left + 18, legendY + 7);
        text(QRect(left + 22, legendY, 150, 14), Qt::AlignLeft | Qt::AlignVCenter, tr(name));
    };
    legend(plot.left(), ShareLine, ShareLegend);
    legend(plot.left() + plot.width() / 2, CostLine, CostLegend);

    if (count == 0)
        return;
    const auto drawSeries = [&](QRgb colour, const auto& yOf) {
        QPainterPath path;
        for (int i = 0; i < count; ++i) {
            const QPointF point(xOf(i), yOf(points_[i]));
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        // Without this a brush would fill the area the open path encloses. The dots then need the
        // reverse, a brush and no pen; they also make a single point visible, since its path has
        // no line.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor::fromRgb(colour), 2));
        painter.drawPath(path);
        painter.setBrush(QColor::fromRgb(colour));
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < count; ++i)
            painter.drawEllipse(QPointF(xOf(i), yOf(points_[i])), 2.5, 2.5);
    };
    drawSeries(ShareLine, [&](const TAccuracyPoint& p) { return yShare(p.BestShare); });
    drawSeries(CostLine, [&](const TAccuracyPoint& p) {
        // Keeps a cost beyond the last axis step on the plot's top edge: 5 is drawn as 4.
        return yCost(std::min(p.CostPerDecision, costTop));
    });
}
