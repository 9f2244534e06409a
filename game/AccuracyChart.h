#pragma once
// The player's accuracy over time as a chart: the share of best plays in each
// block of 50 decisions (the left axis, in percent) and the expected value
// lost per decision in the same blocks (the right axis, in bets), oldest
// block on the left. Like the cash chart it draws itself on a light sheet of
// its own, so it reads the same in every skin.

#include "game/DecisionLog.h"

#include <QString>
#include <QWidget>

#include <vector>

class TAccuracyChart : public QWidget {
    Q_OBJECT
public:
    explicit TAccuracyChart(QWidget* parent = nullptr);

    void SetAccuracy(const std::vector<TAccuracyPoint>& points);
    const std::vector<TAccuracyPoint>& Accuracy() const { return points_; }

    // Each text the last paint drew, in widget coordinates (for checking).
    struct TDrawnText {
        QRect Box;
        QString Text;
    };
    const std::vector<TDrawnText>& DrawnTexts() const { return drawnTexts_; }

    static constexpr QRgb Sheet = 0xfffbfbf5;
    static constexpr QRgb Ink = 0xff202020;
    static constexpr QRgb ShareLine = 0xff1f4fbf;
    static constexpr QRgb CostLine = 0xffb00000;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TAccuracyPoint> points_;
    std::vector<TDrawnText> drawnTexts_;
};
