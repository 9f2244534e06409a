#include "scores/HiScoresWindow.h"

#include "effects/AnimationEffect.h"
#include "platform/ErrorMessage.h"
#include "platform/Exceptions.h"
#include "platform/FailedSaves.h"
#include "platform/FileSystem.h"
#include "platform/SkinData.h"
#include "platform/WindowPlacement.h"

#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

constexpr int DefaultItemHeight = 20;

// Rows keep the list box's item height, whatever the font would give.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(DefaultItemHeight);
        return size;
    }
};

} // namespace

THiScoresWindow::THiScoresWindow(THiScoresBindings bindings, QWidget* parent)
    : TDeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bindings_(std::move(bindings)) {
    setObjectName("HiScoresWindow");
    setWindowTitle("Hi Scores");
    setFixedSize(386, 224);

    Animation = TAnimationEffect::CreateFor(this, etSpin);

    reportError_ = [this](const std::string& message) {
        Platform::ShowErrorMessage(this, message);
    };

    FormCreate();
}

void THiScoresWindow::BuildWidgets() {
    TitleLabel = new QLabel("Top 5 BlackJack Players", this);
    TitleLabel->setObjectName("TitleLabel");
    TspSkinData::SetSkinRole(TitleLabel, "framedLabel");
    TitleLabel->setGeometry(64, 12, 257, 17);
    TitleLabel->setFrameShape(QFrame::Box);
    TitleLabel->setAlignment(Qt::AlignCenter);

    ScoreListBox = new QListWidget(this);
    ScoreListBox->setObjectName("ScoreListBox");
    ScoreListBox->setAccessibleName(TitleLabel->text());
    ScoreListBox->setGeometry(40, 37, 305, 129);
    ScoreListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ScoreListBox->setSortingEnabled(false);
    ScoreListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScoreListBox->setIconSize(QSize(16, 16));
    ScoreListBox->setItemDelegate(new TItemHeightDelegate(ScoreListBox));

    OkButton = new QPushButton("Ok", this);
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

void THiScoresWindow::FillListBox() {
    // Not built yet: the building fills it from the list as it is then.
    if (!WidgetsBuilt())
        return;
    std::vector<std::string> lines;
    scores_.FillLines(lines);
    // A missing picture leaves the rows without one.
    const QIcon head(":/pictures/hiscores.png");
    ScoreListBox->clear();
    for (const auto& line : lines)
        ScoreListBox->addItem(new QListWidgetItem(head, QString::fromStdString(line)));
}

void THiScoresWindow::FormShow() {
    if (!*bindings_.SubmitScore)
        return;
    *bindings_.SubmitScore = false;
    // The list shown is the one saved: with the results another copy of the
    // game saved meanwhile, also when the saving fails.
    const std::string& file = *bindings_.ScoreFileName;
    try {
        scores_.SubmitToFile(bindings_.Cash(), bindings_.PlayerName(), file);
    } catch (...) {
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
