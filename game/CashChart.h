#pragma once
// The cash after each of the last rounds as a line chart, with its axes,
// their labels and a mark at each bankruptcy. It draws itself on a light
// sheet of its own, so it reads the same in every skin.

#include "game/ChartSheet.h"
#include "game/GameStatistics.h"

#include <deque>
#include <vector>

class TCashChart : public TChartSheet {
    Q_OBJECT
public:
    explicit TCashChart(QWidget* parent = nullptr);

    void SetHistory(const std::deque<TCashPoint>& history);

    static constexpr QRgb Line = 0xff1f4fbf;
    static constexpr QRgb Bankruptcy = 0xffb00000;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::deque<TCashPoint> history_;
};
