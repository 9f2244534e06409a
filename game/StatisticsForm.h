#pragma once
// The "Statistics" window: the figures of the current game, of all time and
// of the practice rounds, the cash chart of the last rounds, the trainer's
// accuracy chart and the positions missed most (from the decisions file), and
// a button that resets the all-time figures once the player confirms. It
// stays open beside the game and follows every round. Each rule set keeps
// figures of its own: a line above them names the rules they are for.

#include <QDialog>

#include <functional>
#include <string>

class QGridLayout;
class QLabel;
class QPushButton;
class TAccuracyChart;
class TCashChart;
class TDecisionLog;
class TGameStatistics;

class TStatisticsForm : public QDialog {
    Q_OBJECT
public:
    // onReset runs after the all-time figures were reset (to store them).
    // decisions: the trainer's, for the accuracy chart and the missed positions.
    TStatisticsForm(TGameStatistics& statistics, std::function<void()> onReset,
                    QWidget* parent = nullptr, const TDecisionLog* decisions = nullptr);

    // Shows the figures as they are now.
    void Refresh();
    // "Rules: <name>" above the figures.
    void SetRulesName(const std::string& name);
    // Asks first; resets only on yes.
    void ResetButtonClick();

    // The figure shown in row `row` (from 0) of the game's or the all-time column.
    QLabel* Figure(int row, bool allTime) const;
    QLabel* PracticeFigure(int row) const;
    static QStringList RowNames();
    // The missed positions' table: row 0 the headings, then a row a position
    // (position, times missed, cost); columns 0 to 2.
    static constexpr int MissedRows = 8;
    QLabel* MissedCell(int row, int column) const;

    QLabel* RulesLabel = nullptr;
    TCashChart* CashChart1 = nullptr;
    TAccuracyChart* AccuracyChart1 = nullptr;
    QPushButton* ResetButton = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    TGameStatistics& statistics_;
    std::function<void()> onReset_;
    const TDecisionLog* decisions_;
    QGridLayout* grid_ = nullptr;
    QGridLayout* missedGrid_ = nullptr;
};
