#include "choosers/CardDeckForm.h"
#include "cards/CardTheme.h"

#include "choosers/ChooserSupport.h"
#include "effects/AnimationEffect.h"
#include "platform/ErrorMessage.h"
#include "platform/WindowPlacement.h"
#include "table/CardTable.h"

#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {
// What the window says while a theme is converted (%1 the theme's name; %p
// the share done, as QProgressBar writes it).
const char* const ConvertingFormat = QT_TRANSLATE_NOOP("TCardDeckForm", "Converting %1: %p%");
const char* const ConvertingDescription =
    QT_TRANSLATE_NOOP("TCardDeckForm", "Progress of the card theme's conversion");
} // namespace

TCardDeckForm::TCardDeckForm(const std::string& cardsetsDir, const std::string& deckName,
                             QWidget* centreOn)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      cardsetsDir_(cardsetsDir), deckName_(deckName), centreOn_(centreOn) {
    setObjectName("CardDeckForm");
    setWindowTitle(tr("Select a card deck"));
    resize(290, 244);

    DeckList = new QListWidget(this);
    DeckList->setObjectName("DeckList");
    DeckList->setGeometry(32, 16, 225, 161);
    DeckList->setSelectionMode(QAbstractItemView::SingleSelection);
    DeckList->installEventFilter(this);
    DeckList->setAccessibleName(tr("Card decks"));
    DeckList->setAccessibleDescription(
        tr("Up and Down pick a deck, Enter or Space takes it, Escape keeps the deck in use"));
    OkButton = new QPushButton(tr("Ok"), this);
    OkButton->setObjectName("OkButton");
    OkButton->setGeometry(112, 200, 65, 25);
    // Enter in the list closes the window through ListBox1KeyPress, not as a
    // default button.
    OkButton->setAutoDefault(false);
    connect(OkButton, &QPushButton::clicked, this, &TCardDeckForm::OkButtonClick);
    ConversionProgress = new QProgressBar(this);
    ConversionProgress->setObjectName("ConversionProgress");
    ConversionProgress->setGeometry(32, 180, 225, 16);
    ConversionProgress->setAccessibleName(tr(ConvertingDescription));
    ConversionProgress->setTextVisible(true);
    ConversionProgress->hide();

    Animation = TAnimationEffect::CreateFor(this, etSpin);

    FormCreate();
    // The keys start in the list.
    DeckList->setFocus();
    // A selection moved with the mouse or the keys shows its deck.
    connect(DeckList, &QListWidget::itemSelectionChanged, this, &TCardDeckForm::DeckListClick);
}

TCardDeckForm::~TCardDeckForm() {
    StopConversion();
}

QStringList TCardDeckForm::ListDeckFolders(const std::string& path) {
    // Without QDir::Hidden, hidden entries are not enumerated.
    const QDir dir(QString::fromLocal8Bit(path));
    QStringList names;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!name.startsWith('.'))
            names << name;
    // Regardless of case; names that differ only in case are two folders here,
    // both listed, in a fixed order.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

std::string TCardDeckForm::SelectedDeck() const {
    const QList<QListWidgetItem*> selected = DeckList->selectedItems();
    if (selected.isEmpty())
        return {};
    return DeckNameOf(selected.first());
}

std::string TCardDeckForm::DeckNameOf(const QListWidgetItem* item) {
    // A card theme shows its own name and carries its deck name.
    const QVariant theme = item->data(Qt::UserRole);
    return (theme.isValid() ? theme.toString() : item->text()).toLocal8Bit().toStdString();
}

void TCardDeckForm::FormCreate() {
    DeckList->addItems(ListDeckFolders(cardsetsDir_));
    // After the folders, the desktop's card themes under their own names.
    for (const TCardTheme& theme : ListCardThemes(&skippedThemes_)) {
        auto* item = new QListWidgetItem(QString::fromStdString(theme.name), DeckList);
        item->setData(Qt::UserRole, QString::fromStdString(ThemeDeckName(theme)));
        item->setToolTip(QString::fromLocal8Bit(theme.dir));
    }
    const QString wanted = QString::fromLocal8Bit(deckName_);
    for (int i = 0; i < DeckList->count(); ++i) {
        const QString name = QString::fromLocal8Bit(DeckNameOf(DeckList->item(i)));
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            DeckList->setCurrentRow(i);
            break;
        }
    }
    // A new table holds its window to the game's minimum size until told
    // otherwise; the window then goes back to its own size.
    const QSize created = size();
    try {
        TParentDirSwitch parentDir(cardsetsDir_);
        preview_ = new TCardTable(this);
        preview_->setObjectName("CardTable");
        preview_->move(300, 0);
        preview_->SetMinWidth(0);
        preview_->SetMinHeight(0);
        setFixedSize(created);
        ShowPreview();
    } catch (const std::exception& error) {
        setFixedSize(created);
        Platform::ShowErrorMessage(this, error.what());
    }
}

void TCardDeckForm::ShowPreview() {
    const std::string name = SelectedDeck();
    if (name.empty() || !preview_)
        return;
    TCardDeck* deck = preview_->CardDeck();
    // A theme still to be converted is shown when it is.
    if (name != deck->DeckName() && ConvertUnlessCached(name))
        return;
    if (name != deck->DeckName())
        deck->SetDeckName(name);
    preview_->GatherDeck();
    const int width = 2 * deck->CardWidth + 10;
    preview_->SetTableBounds(300, 0, width, deck->CardHeight + 24);
    // Fixed at the size of what it shows: a larger window would only add
    // empty space beside the list and the preview.
    setFixedSize(width + 320, height());

    // In the fill order the 24th card is the six of spades, the 52nd the king.
    TCard* card = nullptr;
    for (int i = 0; i < 24; ++i)
        card = deck->NextCard();
    preview_->TurnOverCard(card);
    preview_->PlaceCard(card, 8, 8);
    for (int i = 0; i < 28; ++i)
        card = deck->NextCard();
    preview_->TurnOverCard(card);
    preview_->PlaceCard(card, deck->CardWidth + 8, 8);
}

double TCardDeckForm::PreviewRatio() const {
    return preview_ ? preview_->CardDeck()->PixelRatio() : 1.0;
}

bool TCardDeckForm::ConvertUnlessCached(const std::string& deckName) {
    if (!IsThemeDeckName(deckName))
        return false;
    if (Converting() && convertingDeck_ == deckName)
        return true;
    const auto theme = FindCardTheme(ThemeIdOf(deckName));
    const double ratio = PreviewRatio();
    if (!theme || ThemeDeckCached(*theme, ThemeCardWidth, ratio))
        return false;
    // One conversion at a time: the one the player has moved on from goes.
    StopConversion();
    convertingDeck_ = deckName;
    ConversionProgress->setFormat(tr(ConvertingFormat).arg(QString::fromStdString(theme->name)));
    ConversionProgress->setRange(0, 0); // busy until the importer's first picture
    ConversionProgress->show();
    conversion_.Start(
        {*theme}, ratio, [this](int done, int total) { ConversionProgressed(done, total); },
        [this](const std::string& error) { ConversionFinished(error); });
    return true;
}

void TCardDeckForm::ConversionProgressed(int done, int total) {
    ConversionProgress->setRange(0, total);
    ConversionProgress->setValue(done);
}

void TCardDeckForm::ConversionFinished(const std::string& error) {
    const std::string converted = convertingDeck_;
    convertingDeck_.clear();
    ConversionProgress->hide();
    const bool accepting = acceptWhenConverted_;
    acceptWhenConverted_ = false;
    if (!error.empty()) {
        Platform::ShowErrorMessage(this, error);
        return;
    }
    if (SelectedDeck() != converted)
        return;
    if (accepting) {
        accept();
        return;
    }
    DeckListClick();
}

void TCardDeckForm::StopConversion() {
    if (!conversion_.Running())
        return;
    conversion_.Stop();
    convertingDeck_.clear();
    acceptWhenConverted_ = false;
    if (ConversionProgress)
        ConversionProgress->hide();
}

void TCardDeckForm::DeckListClick() {
    try {
        ShowPreview();
    } catch (const std::exception& error) {
        Platform::ShowErrorMessage(this, error.what());
    }
}

void TCardDeckForm::OkButtonClick() {
    accept();
}

bool TCardDeckForm::eventFilter(QObject* watched, QEvent* event) {
    // Enter or Space in the list closes the window with OK; other keys go on.
    if (watched == DeckList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TCardDeckForm::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window and the game keeps its deck, whatever is selected.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        cancelled_ = true;
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TCardDeckForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Platform::PrepareDialog(this, centreOn_);
    QDialog::showEvent(event);
}

void TCardDeckForm::done(int result) {
    // A theme taken before it is converted is taken when it is, so the game
    // never waits for its conversion.
    if (result == Accepted && !cancelled_ && ConvertUnlessCached(SelectedDeck())) {
        acceptWhenConverted_ = true;
        return;
    }
    StopConversion();
    QDialog::done(result);
    FormClose();
}

void TCardDeckForm::FormClose() {
    if (preview_)
        preview_->deleteLater();
    preview_ = nullptr;
}
