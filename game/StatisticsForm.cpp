/*
 * Shows the statistics as a grid of labels beside a table of missed positions, with two charts
 * below. The constructor builds every label empty and Refresh fills them, finding each by its
 * place in the grid, so the grid's layout and the lookups Figure, PracticeFigure and MissedCell
 * must agree. RowNames and Column are matched by position alone. The window keeps no figures of
 * its own: it reads statistics_ and decisions_ again at each Refresh, so both must outlive it, and
 * a change in them appears only once Refresh is called.
 */
#include "game/StatisticsForm.h"

#include "game/AccuracyChart.h"
#include "game/CashChart.h"
#include "game/DecisionLog.h"
#include "game/GameStatistics.h"
#include "game/RoundText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>

#include <utility>

namespace {

// Figures in the player's language's digits and groups; the file keeps plain ones.
QString Count(long long value) {
    return QLocale().toString(value);
}

// The trainer's headings in the window, in one place.
QString PracticeHeading() {
    return TStatisticsForm::tr("Practice", "column: the figures of Practice Mode");
}
// Serves both the heading row and the names read aloud in Refresh, so the two can't drift apart.
QString MissedHeading(int column) {
    switch (column) {
    case 0:
        return TStatisticsForm::tr("Missed most", "column: the positions played wrong most");
    case 1:
        return TStatisticsForm::tr("Times", "column: how often a position was played wrong");
    default:
        return TStatisticsForm::tr("Cost (bets)", "column: what the wrong plays cost, in bets");
    }
}

// sign asks for a plus on gains only; a loss carries its minus either way, ahead of the dollar
// mark. With sign set, 250 gives "+$250", -250 gives "-$250" and 0 plain "$0" (in an English
// locale).
QString Dollars(std::int64_t value, bool sign) {
    // The magnitude unsigned: the most negative value has no positive twin.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : std::uint64_t(value);
    const QString amount = TStatisticsForm::tr("$%1", "an amount of money")
                               .arg(QLocale().toString(static_cast<qulonglong>(magnitude)));
    if (value < 0)
        return QLocale().negativeSign() + amount;
    return sign && value > 0 ? QLocale().positiveSign() + amount : amount;
}

// One column's texts from top to bottom, in the order of RowNames: an entry added, removed or
// moved here needs the same there, or figures end up beside the wrong names.
QStringList Column(const TFigures& f) {
    QString best = "-";
    // Without advised plays the dash stays, which also keeps the division below from a zero
    // divisor. Otherwise the share is rounded to a whole per cent: 2 of 3 gives 66.67, shown as
    // 67.
    if (f.AdvisedPlays > 0)
        best = TStatisticsForm::tr("%1 of %2 (%3%)", "best plays of the advised ones, in per cent")
                   .arg(Count(f.BestPlays), Count(f.AdvisedPlays),
                        Count(std::lround(100.0 * f.BestPlays / f.AdvisedPlays)));
    return {Count(f.Rounds),        Count(f.Won),
            Count(f.Lost),          Count(f.Pushed),
            Count(f.Blackjacks),    Count(f.Busts),
            Count(f.DoubleDowns),   Dollars(f.DoubleDownNet, true),
            Dollars(f.Net, true),   Dollars(f.BestCash, false),
            Count(f.LongestStreak), best};
}

} // namespace

// The length of this list sets how many rows the constructor builds, and Refresh relies on there
// being one for each text of Column.
QStringList TStatisticsForm::RowNames() {
    return {tr("Rounds played"),
            tr("Won", "rounds won"),
            tr("Lost", "rounds lost"),
            tr("Pushed", "rounds tied, the bet returned"),
            tr("Blackjacks"),
            tr("Busts", "hands over 21"),
            tr("Double downs"),
            tr("Double down net", "money won or lost by doubling down"),
            tr("Net result"),
            tr("Best cash"),
            tr("Longest winning streak"),
            tr("Best play when advised")};
}

// decisions may be null; the missed positions and the accuracy chart then show as they would with
// nothing recorded. onReset may be empty as well.
TStatisticsForm::TStatisticsForm(TGameStatistics& statistics, std::function<void()> onReset,
                                 QWidget* parent, const TDecisionLog* decisions)
    : QDialog(parent), statistics_(statistics), onReset_(std::move(onReset)),
      decisions_(decisions) {
    setObjectName("StatisticsForm");
    setWindowTitle(tr("Statistics"));
    // Not modal, so the game can be played on while the window is open.
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    RulesLabel = new QLabel(this);
    RulesLabel->setObjectName("RulesLabel");
    layout->addWidget(RulesLabel);
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(24);
    grid_->setVerticalSpacing(2);
    // Headings take grid row 0, which moves every figure one row down.
    const auto header = [&](const QString& text, int column) {
        auto* label = new QLabel(text, this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid_->addWidget(label, 0, column, Qt::AlignRight);
    };
    // Column 0 belongs to the row names. The numbers 1, 2 and 3 are repeated in Figure and
    // PracticeFigure, so a column that moves has to move there too.
    header(tr("This game", "column"), 1);
    header(tr("All time", "column"), 2);
    header(PracticeHeading(), 3);
    const QStringList names = RowNames();
    for (int row = 0; row < names.size(); ++row) {
        grid_->addWidget(new QLabel(names[row], this), row + 1, 0);
        for (int column = 1; column <= 3; ++column) {
            auto* figure = new QLabel(this);
            // The object name counts rows from 0 without the heading but columns from 1: the
            // all-time count of rounds is "Figure0_2", though it lies in grid row 1.
            figure->setObjectName(QString("Figure%1_%2").arg(row).arg(column));
            figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->addWidget(figure, row + 1, column);
        }
    }
    // The figures, and beside them the positions missed most.
    auto* top = new QHBoxLayout;
    top->addLayout(grid_);
    top->addSpacing(16);
    missedGrid_ = new QGridLayout;
    missedGrid_->setHorizontalSpacing(12);
    missedGrid_->setVerticalSpacing(2);
    // Up to and including MissedRows, since row 0 holds the headings: nine rows of labels for
    // eight positions.
    for (int row = 0; row <= MissedRows; ++row)
        for (int column = 0; column < 3; ++column) {
            auto* cell = new QLabel(this);
            cell->setObjectName(QString("Missed%1_%2").arg(row).arg(column));
            if (column > 0)
                cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (row == 0) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
                cell->setText(MissedHeading(column));
            }
            missedGrid_->addWidget(cell, row, column);
        }
    // The empty row after the last takes the spare height. This table has fewer rows than the
    // figures beside it and would otherwise be spread out to match them.
    missedGrid_->setRowStretch(MissedRows + 1, 1);
    top->addLayout(missedGrid_);
    layout->addLayout(top);

    auto* charts = new QHBoxLayout;
    CashChart1 = new TCashChart(this);
    CashChart1->setMinimumSize(400, 200);
    charts->addWidget(CashChart1, 1);
    AccuracyChart1 = new TAccuracyChart(this);
    AccuracyChart1->setMinimumSize(400, 200);
    charts->addWidget(AccuracyChart1, 1);
    layout->addLayout(charts, 1);

    auto* buttons = new QHBoxLayout;
    ResetButton = new QPushButton(tr("Reset All-Time..."), this);
    ResetButton->setObjectName("ResetButton");
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName("CloseButton");
    buttons->addWidget(ResetButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    // The window keeps the size its contents ask for: a larger one (or a
    // maximised one) would only spread the same rows over empty space. The
    // figure columns are wide enough for long figures from the start, so the
    // window does not grow under the player's eyes as the figures do.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Measured on the longest kind of figure, the best plays with five-digit counts and 100 %,
    // formatted just as Column does it, so translation and digit grouping are included.
    const int figureWidth = fontMetrics().horizontalAdvance(
        tr("%1 of %2 (%3%)", "best plays of the advised ones, in per cent")
            .arg(Count(99999), Count(99999), Count(100)));
    for (int column = 1; column <= 3; ++column)
        grid_->setColumnMinimumWidth(column, figureWidth);
    // Wide enough for a sample pair position from the start, for the same reason as the figure
    // columns.
    missedGrid_->setColumnMinimumWidth(
        0, fontMetrics().horizontalAdvance(QString::fromStdString(
               RoundText::PositionKey({Trainer::TPositionKey::pkPair, 1, 10}))));
    connect(ResetButton, &QPushButton::clicked, this, &TStatisticsForm::ResetButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    // Comes last because it writes to the labels and both charts without checking that they exist.
    Refresh();
}

// row counts from 0 without the heading, so Figure(0, true) is the cell at grid row 1, column 2. A
// row outside the grid gives null.
QLabel* TStatisticsForm::Figure(int row, bool allTime) const {
    QLayoutItem* item = grid_->itemAtPosition(row + 1, allTime ? 2 : 1);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// The label stays blank until this is first called; Refresh doesn't touch it, so a change of rules
// needs both calls.
void TStatisticsForm::SetRulesName(const std::string& name) {
    RulesLabel->setText(
        tr("Rules: %1", "the rule set the figures are for").arg(QString::fromStdString(name)));
}

QLabel* TStatisticsForm::PracticeFigure(int row) const {
    QLayoutItem* item = grid_->itemAtPosition(row + 1, 3);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// Takes the grid's row as it is, with no shift: row 0 is the heading and the first position is in
// row 1, unlike the rows of Figure.
QLabel* TStatisticsForm::MissedCell(int row, int column) const {
    QLayoutItem* item = missedGrid_->itemAtPosition(row, column);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// Can be called at any time after construction and as often as needed: it overwrites every figure
// and every missed cell, and creates no widgets.
void TStatisticsForm::Refresh() {
    const QStringList game = Column(statistics_.Game());
    const QStringList allTime = Column(statistics_.AllTime());
    const QStringList practice = Column(statistics_.Practice());
    const QStringList names = RowNames();
    for (int row = 0; row < game.size(); ++row) {
        // The lookups are used without a null check, which holds as long as Column gives no more
        // texts than RowNames has names.
        Figure(row, false)->setText(game[row]);
        Figure(row, true)->setText(allTime[row]);
        PracticeFigure(row)->setText(practice[row]);
        // A screen reader reads a figure with its row and column, not bare.
        const QString name = row < names.size() ? names[row] : QString();
        // Both texts go into a single arg call, which fills the places in one pass. Chained calls
        // would search the inserted text again, and a figure can itself contain a per cent sign,
        // as in "45 of 60 (75%)".
        Figure(row, false)
            ->setAccessibleName(
                tr("%1, this game: %2", "a figure read aloud: its row, then the figure")
                    .arg(name, game[row]));
        Figure(row, true)->setAccessibleName(
            tr("%1, all time: %2", "a figure read aloud: its row, then the figure")
                .arg(name, allTime[row]));
        PracticeFigure(row)->setAccessibleName(
            tr("%1, practice: %2", "a figure read aloud: its row, then the figure")
                .arg(name, practice[row]));
    }
    CashChart1->SetHistory(statistics_.History());

    // At most MissedRows entries are asked for, as many as the table has room for.
    const std::vector<TMissedPosition> missed =
        decisions_ ? decisions_->MostMissed(MissedRows) : std::vector<TMissedPosition>{};
    for (int row = 1; row <= MissedRows; ++row) {
        const std::size_t index = static_cast<std::size_t>(row - 1);
        // Rows start out blank so that a list shorter than last time leaves no old entries behind:
        // with three positions, rows 1 to 3 are filled and 4 to 8 cleared. With none, the first
        // row says so.
        QStringList cells = {QString(), QString(), QString()};
        if (index < missed.size())
            cells = {QString::fromStdString(RoundText::PositionKey(missed[index].Key)),
                     Count(missed[index].Times), QLocale().toString(missed[index].Cost, 'f', 2)};
        else if (index == 0)
            cells[0] = tr("No position missed yet");
        for (int column = 0; column < 3; ++column) {
            MissedCell(row, column)->setText(cells[column]);
            // A blank cell gets no name, or a screen reader would read out a heading with nothing
            // after it.
            MissedCell(row, column)
                ->setAccessibleName(cells[column].isEmpty()
                                        ? QString()
                                        : tr("%1: %2", "a missed position's cell read aloud: "
                                                       "its column, then the cell")
                                              .arg(MissedHeading(column), cells[column]));
        }
    }
    // An empty list is passed on too, so the chart drops points it showed earlier.
    AccuracyChart1->SetAccuracy(decisions_ ? decisions_->Accuracy()
                                           : std::vector<TAccuracyPoint>{});
}

// No is the default button, so pressing Enter at once doesn't reset anything, and any answer other
// than Yes leaves the figures alone. The decisions aren't touched by this method: the positions
// missed and the accuracy chart are drawn from them again as they are.
void TStatisticsForm::ResetButtonClick() {
    const auto answer = QMessageBox::question(
        this, tr("Statistics"),
        tr("Reset the all-time statistics and the cash chart? This cannot be undone."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    statistics_.ResetAllTime();
    // Runs after the reset, so that it finds the cleared figures to store. The check is needed
    // because calling an empty std::function throws.
    if (onReset_)
        onReset_();
    // The reset changes only the statistics object; the labels and the cash chart show it after
    // this.
    Refresh();
}
