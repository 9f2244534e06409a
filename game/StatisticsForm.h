#pragma once
// The "Statistics" window: the figures of the current game and of all time,
// the cash chart of the last rounds, and a button that resets the all-time
// figures once the player confirms. It stays open beside the game and follows
// every round. Each rule set keeps figures of its own: a line above them names
// the rules they are for.

#include <QDialog>

#include <functional>
#include <string>

class QGridLayout;
class QLabel;
class QPushButton;
class TCashChart;
class TGameStatistics;

class TStatisticsForm : public QDialog {
    Q_OBJECT
public:
    // onReset runs after the all-time figures were reset (to store them).
    TStatisticsForm(TGameStatistics& statistics, std::function<void()> onReset,
                    QWidget* parent = nullptr);

    // Shows the figures as they are now.
    void Refresh();
    // "Rules: <name>" above the figures.
    void SetRulesName(const std::string& name);
    // Asks first; resets only on yes.
    void ResetButtonClick();

    // The figure shown in row `row` (from 0) of the game's or the all-time column.
    QLabel* Figure(int row, bool allTime) const;
    static QStringList RowNames();

    QLabel* RulesLabel = nullptr;
    TCashChart* CashChart1 = nullptr;
    QPushButton* ResetButton = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    TGameStatistics& statistics_;
    std::function<void()> onReset_;
    QGridLayout* grid_ = nullptr;
};
