#pragma once
// The cash after each of the last rounds as a line chart, with its axes,
// their labels and a mark at each bankruptcy. It draws itself on a light
// sheet of its own, so it reads the same in every skin.

#include "game/GameStatistics.h"

#include <QString>
#include <QWidget>

#include <deque>
#include <vector>

class TCashChart : public QWidget {
    Q_OBJECT
public:
    explicit TCashChart(QWidget* parent = nullptr);

    void SetHistory(const std::deque<TCashPoint>& history);

    // Each text the last paint drew, in widget coordinates (for checking).
    struct TDrawnText {
        QRect Box;
        QString Text;
    };
    const std::vector<TDrawnText>& DrawnTexts() const { return drawnTexts_; }

    static constexpr QRgb Sheet = 0xfffbfbf5;
    static constexpr QRgb Ink = 0xff202020;
    static constexpr QRgb Line = 0xff1f4fbf;
    static constexpr QRgb Bankruptcy = 0xffb00000;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::deque<TCashPoint> history_;
    std::vector<TDrawnText> drawnTexts_;
};
