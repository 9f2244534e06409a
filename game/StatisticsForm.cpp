#include "game/StatisticsForm.h"

#include "game/CashChart.h"
#include "game/GameStatistics.h"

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

QStringList Column(const TFigures& f) {
    QString best = "-";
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

TStatisticsForm::TStatisticsForm(TGameStatistics& statistics, std::function<void()> onReset,
                                 QWidget* parent)
    : QDialog(parent), statistics_(statistics), onReset_(std::move(onReset)) {
    setObjectName("StatisticsForm");
    setWindowTitle(tr("Statistics"));
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(24);
    grid_->setVerticalSpacing(2);
    const auto header = [&](const QString& text, int column) {
        auto* label = new QLabel(text, this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid_->addWidget(label, 0, column, Qt::AlignRight);
    };
    header(tr("This game", "column"), 1);
    header(tr("All time", "column"), 2);
    const QStringList names = RowNames();
    for (int row = 0; row < names.size(); ++row) {
        grid_->addWidget(new QLabel(names[row], this), row + 1, 0);
        for (int column = 1; column <= 2; ++column) {
            auto* figure = new QLabel(this);
            figure->setObjectName(QString("Figure%1_%2").arg(row).arg(column));
            figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->addWidget(figure, row + 1, column);
        }
    }
    layout->addLayout(grid_);

    CashChart1 = new TCashChart(this);
    CashChart1->setMinimumSize(440, 200);
    layout->addWidget(CashChart1, 1);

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
    const int figureWidth = fontMetrics().horizontalAdvance(
        tr("%1 of %2 (%3%)", "best plays of the advised ones, in per cent")
            .arg(Count(99999), Count(99999), Count(100)));
    for (int column = 1; column <= 2; ++column)
        grid_->setColumnMinimumWidth(column, figureWidth);
    connect(ResetButton, &QPushButton::clicked, this, &TStatisticsForm::ResetButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    Refresh();
}

QLabel* TStatisticsForm::Figure(int row, bool allTime) const {
    QLayoutItem* item = grid_->itemAtPosition(row + 1, allTime ? 2 : 1);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

void TStatisticsForm::Refresh() {
    const QStringList game = Column(statistics_.Game());
    const QStringList allTime = Column(statistics_.AllTime());
    const QStringList names = RowNames();
    for (int row = 0; row < game.size(); ++row) {
        Figure(row, false)->setText(game[row]);
        Figure(row, true)->setText(allTime[row]);
        // A screen reader reads a figure with its row and column, not bare.
        const QString name = row < names.size() ? names[row] : QString();
        Figure(row, false)
            ->setAccessibleName(
                tr("%1, this game: %2", "a figure read aloud: its row, then the figure")
                    .arg(name, game[row]));
        Figure(row, true)->setAccessibleName(
            tr("%1, all time: %2", "a figure read aloud: its row, then the figure")
                .arg(name, allTime[row]));
    }
    CashChart1->SetHistory(statistics_.History());
}

void TStatisticsForm::ResetButtonClick() {
    const auto answer = QMessageBox::question(
        this, tr("Statistics"),
        tr("Reset the all-time statistics and the cash chart? This cannot be undone."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    statistics_.ResetAllTime();
    if (onReset_)
        onReset_();
    Refresh();
}
