#pragma once
// The player's accuracy over time as a chart: the share of best plays in each
// block of 50 decisions (the left axis, in percent) and the expected value
// lost per decision in the same blocks (the right axis, in bets), oldest
// block on the left. Like the cash chart it draws itself on a light sheet of
// its own, so it reads the same in every skin.

#include "game/ChartSheet.h"
#include "game/DecisionLog.h"

#include <vector>

class TAccuracyChart : public TChartSheet {
    Q_OBJECT
public:
    explicit TAccuracyChart(QWidget* parent = nullptr);

    void SetAccuracy(const std::vector<TAccuracyPoint>& points);
    const std::vector<TAccuracyPoint>& Accuracy() const { return points_; }

    static constexpr QRgb ShareLine = 0xff1f4fbf;
    static constexpr QRgb CostLine = 0xffb00000;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TAccuracyPoint> points_;
};
