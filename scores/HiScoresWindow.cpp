#include "scores/HiScoresWindow.h"

#include "effects/AnimationEffect.h"
#include "platform/ErrorMessage.h"
#include "platform/Exceptions.h"
#include "platform/FailedSaves.h"
#include "platform/FileSystem.h"
#include "platform/SkinData.h"
#include "platform/WindowPlacement.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int DefaultItemHeight = 20;
constexpr int RankColumnWidth = 36;
constexpr int CashColumnWidth = 84;

// Rows keep the list box's item height, whatever the font would give.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the height is replaced: the width still follows the text and picture, so a long
        // name can bring up the horizontal scroll bar.
        size.setHeight(DefaultItemHeight);
        return size;
    }
};

} // namespace

THiScoresWindow::THiScoresWindow(THiScoresBindings bindings, QWidget* parent)
    : TDeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bindings_(std::move(bindings)) {
    setObjectName("HiScoresWindow");
    setWindowTitle(tr("Hi Scores"));
    setFixedSize(386, 244);

    Animation = TAnimationEffect::CreateFor(this, etSpin);

    reportError_ = [this](const std::string& message) {
        Platform::ShowErrorMessage(this, message);
    };

    FormCreate();
}

void THiScoresWindow::BuildWidgets() {
    TitleLabel =
        new QLabel(tr("Top %n BlackJack Players", "the title above the list", HiScoreCount), this);
    TitleLabel->setObjectName("TitleLabel");
    TspSkinData::SetSkinRole(TitleLabel, "framedLabel");
    TitleLabel->setGeometry(64, 12, 257, 17);
    TitleLabel->setFrameShape(QFrame::Box);
    TitleLabel->setAlignment(Qt::AlignCenter);

    // Five rows of 20 pixels and the headings fit the box without scrolling.
    ScoreListBox = new QTreeWidget(this);
    ScoreListBox->setObjectName("ScoreListBox");
    ScoreListBox->setAccessibleName(TitleLabel->text());
    ScoreListBox->setGeometry(40, 37, 305, 129);
    ScoreListBox->setColumnCount(3);
    ScoreListBox->setHeaderLabels({tr("#", "column: the rank"),
                                   tr("Name", "column: the player's name"),
                                   tr("Cash", "column: the result")});
    ScoreListBox->headerItem()->setTextAlignment(RankColumn, Qt::AlignCenter);
    ScoreListBox->headerItem()->setTextAlignment(CashColumn, Qt::AlignRight | Qt::AlignVCenter);
    ScoreListBox->setRootIsDecorated(false);
    ScoreListBox->setItemsExpandable(false);
    ScoreListBox->setUniformRowHeights(true);
    ScoreListBox->setAllColumnsShowFocus(true);
    ScoreListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ScoreListBox->setSortingEnabled(false);
    ScoreListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScoreListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScoreListBox->setTextElideMode(Qt::ElideRight);
    ScoreListBox->setIconSize(QSize(16, 16));
    ScoreListBox->setItemDelegate(new TItemHeightDelegate(ScoreListBox));
    QHeaderView* header = ScoreListBox->header();
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(RankColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(CashColumn, QHeaderView::Fixed);
    header->resizeSection(RankColumn, RankColumnWidth);
    header->resizeSection(CashColumn, CashColumnWidth);

    ResultLabel = new QLabel(this);
    ResultLabel->setObjectName("ResultLabel");
    TspSkinData::SetSkinRole(ResultLabel, "stdLabel");
    ResultLabel->setGeometry(40, 170, 305, 17);
    ResultLabel->setAlignment(Qt::AlignCenter);

    RulesLabel = new QLabel(this);
    RulesLabel->setObjectName("RulesLabel");
    TspSkinData::SetSkinRole(RulesLabel, "stdLabel");
    RulesLabel->setGeometry(40, 190, 305, 17);
    RulesLabel->setAlignment(Qt::AlignCenter);

    OkButton = new QPushButton(tr("Ok"), this);
    OkButton->setObjectName("OkButton");
    OkButton->setGeometry(0, height() - 33, width(), 33);
    connect(OkButton, &QPushButton::clicked, this, &THiScoresWindow::OkButtonClick);

    FillListBox();
}

void THiScoresWindow::FormCreate() {
    std::string& fileName = *bindings_.ScoreFileName;
    if (fileName.empty() || fileName.front() != Platform::PathDelim) {
        const std::string dir =
            bindings_.ProgramDir.empty() ? Platform::ExecutableDir() : bindings_.ProgramDir;
        fileName = Platform::IncludeTrailingPathDelimiter(dir) + fileName;
    }
    scores_.LoadFromFile(fileName);
    FillListBox();
}

void THiScoresWindow::UseScoreFile(const std::string& bareName) {
    *bindings_.ScoreFileName = bareName;
    markedRank_ = 0;
    result_.clear();
    FormCreate();
}

void THiScoresWindow::FillListBox() {
    // Not built yet: the building fills it from the list as it is then.
    if (!WidgetsBuilt())
        return;
    // A missing picture leaves the rows without one.
    const QIcon head(":/pictures/hiscores.png");
    ScoreListBox->clear();
    for (const TScoreRow& row : scores_.Rows(markedRank_)) {
        auto* item = new QTreeWidgetItem(ScoreListBox);
        // The result just entered: an arrow at its rank and bold type, not the
        // selection, which a click would move and which reads worse.
        item->setText(RankColumn, (row.Entered ? NewMark : QString()) + QString::number(row.Rank));
        item->setTextAlignment(RankColumn, Qt::AlignCenter);
        item->setTextAlignment(CashColumn, Qt::AlignRight | Qt::AlignVCenter);
        if (!row.Empty) {
            const QString name = QString::fromStdString(row.Name);
            item->setIcon(NameColumn, head);
            item->setText(NameColumn, name);
            item->setToolTip(NameColumn, name);
            // In the player's digits; the file keeps plain ones.
            bool number = false;
            const qlonglong cash = QString::fromStdString(row.Cash).toLongLong(&number);
            item->setText(CashColumn,
                          number ? QLocale().toString(cash) : QString::fromStdString(row.Cash));
        }
        if (row.Entered) {
            // The skin's font, made bold; the skin cannot change while the
            // mark is shown, as no other window takes input then.
            ScoreListBox->ensurePolished();
            QFont bold = ScoreListBox->font();
            bold.setBold(true);
            for (int column = 0; column < ScoreListBox->columnCount(); ++column)
                item->setFont(column, bold);
            item->setData(RankColumn, Qt::AccessibleTextRole,
                          tr("%1, new", "a rank the result has just entered").arg(row.Rank));
            // Keyboard and screen reader start on it.
            ScoreListBox->setCurrentItem(item, RankColumn, QItemSelectionModel::NoUpdate);
        }
    }
    ResultLabel->setText(QString::fromStdString(result_));
    const std::string rules = bindings_.RulesName ? bindings_.RulesName() : std::string();
    RulesLabel->setText(
        rules.empty()
            ? QString()
            : tr("Rules: %1", "the rule set the list is for").arg(QString::fromStdString(rules)));
    // The list box is read by the rules it is for.
    ScoreListBox->setAccessibleDescription(RulesLabel->text());
}

void THiScoresWindow::SetResult(int cash, int rank) {
    markedRank_ = rank;
    const QString figure = QLocale().toString(cash);
    result_ = (rank > 0 ? tr("Your %1 entered at rank %2.", "%1 is the cash").arg(figure).arg(rank)
                        : tr("Your %1 did not make the top %n.", "%1 is the cash", scores_.MaxCount)
                              .arg(figure))
                  .toStdString();
}

void THiScoresWindow::FormShow() {
    if (!*bindings_.SubmitScore) {
        // Only the showing that entered a result marks it.
        if (markedRank_ != 0 || !result_.empty()) {
            markedRank_ = 0;
            result_.clear();
            FillListBox();
        }
        return;
    }
    *bindings_.SubmitScore = false;
    // The list shown is the one saved: with the results another copy of the
    // game saved meanwhile, also when the saving fails.
    const std::string& file = *bindings_.ScoreFileName;
    const int cash = bindings_.Cash();
    try {
        SetResult(cash, scores_.SubmitToFile(cash, bindings_.PlayerName(), file));
    } catch (...) {
        // The list holds the result although the file does not.
        SetResult(cash, scores_.EnteredRank());
        FillListBox();
        Platform::NoteSave(file, false);
        throw;
    }
    FillListBox();
    Platform::NoteSave(file, true);
}

void THiScoresWindow::OkButtonClick() {
    close();
}

void THiScoresWindow::SetErrorReporter(std::function<void(const std::string&)> reporter) {
    reportError_ = std::move(reporter);
}

void THiScoresWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Platform::PrepareDialog(this, parentWidget());
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    try {
        FormShow();
    } catch (const Exception& error) {
        // Reported once the window is up, so the message stands over the new list.
        QTimer::singleShot(0, this, [this, message = error.Message()] { reportError_(message); });
    }
}
