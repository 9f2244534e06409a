#include "scores/HiScoresWindow.h"

#include "effects/AnimationEffect.h"
#include "platform/ErrorMessage.h"
#include "platform/Exceptions.h"
#include "platform/FailedSaves.h"
#include "platform/FileSystem.h"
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

TForm2::TForm2(THiScoresBindings bindings, QWidget* parent)
    : TDeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bindings_(std::move(bindings)) {
    setObjectName("Form2");
    setWindowTitle("Hi Scores");
    setFixedSize(386, 224);

    AnimationEffect1 = TAnimationEffect::CreateFor(this, etSpin);

    reportError_ = [this](const std::string& message) {
        Platform::ShowErrorMessage(this, message);
    };

    FormCreate();
}

void TForm2::BuildWidgets() {
    spSkinLabel1 = new QLabel("Top 5 BlackJack Players", this);
    spSkinLabel1->setObjectName("spSkinLabel1");
    spSkinLabel1->setGeometry(64, 12, 257, 17);
    spSkinLabel1->setFrameShape(QFrame::Box);
    spSkinLabel1->setAlignment(Qt::AlignCenter);

    spSkinListBox1 = new QListWidget(this);
    spSkinListBox1->setObjectName("spSkinListBox1");
    spSkinListBox1->setGeometry(40, 37, 305, 129);
    spSkinListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    spSkinListBox1->setSortingEnabled(false);
    spSkinListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    spSkinListBox1->setIconSize(QSize(16, 16));
    spSkinListBox1->setItemDelegate(new TItemHeightDelegate(spSkinListBox1));

    spSkinButton1 = new QPushButton("Ok", this);
    spSkinButton1->setObjectName("spSkinButton1");
    spSkinButton1->setGeometry(0, height() - 33, width(), 33);
    connect(spSkinButton1, &QPushButton::clicked, this, &TForm2::spSkinButton1Click);

    FillListBox();
}

void TForm2::FormCreate() {
    std::string& fileName = *bindings_.ScoreFileName;
    if (fileName.empty() || fileName.front() != Platform::PathDelim) {
        const std::string dir =
            bindings_.ProgramDir.empty() ? Platform::ExecutableDir() : bindings_.ProgramDir;
        fileName = Platform::IncludeTrailingPathDelimiter(dir) + fileName;
    }
    scores_.LoadFromFile(fileName);
    FillListBox();
}

void TForm2::FillListBox() {
    // Not built yet: the building fills it from the list as it is then.
    if (!WidgetsBuilt())
        return;
    std::vector<std::string> lines;
    scores_.FillLines(lines);
    // A missing picture leaves the rows without one.
    const QIcon head(":/pictures/hiscores.png");
    spSkinListBox1->clear();
    for (const auto& line : lines)
        spSkinListBox1->addItem(new QListWidgetItem(head, QString::fromStdString(line)));
}

void TForm2::FormShow() {
    if (*bindings_.SubmitScore != "True")
        return;
    bindings_.SubmitScore->clear();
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

void TForm2::spSkinButton1Click() {
    close();
}

void TForm2::SetErrorReporter(std::function<void(const std::string&)> reporter) {
    reportError_ = std::move(reporter);
}

void TForm2::showEvent(QShowEvent* event) {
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
