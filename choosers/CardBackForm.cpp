#include "choosers/CardBackForm.h"

#include "choosers/ChooserSupport.h"
#include "effects/AnimationEffect.h"
#include "platform/WindowPlacement.h"
#include "table/CardTable.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {
constexpr TColor Silver = 0xC0C0C0;
// The window's outer size is the table's plus 10 across and 20 down; a standard
// frame's title bar takes 10 of the height, which leaves the table an even
// margin of 5 on every side of the client area.
constexpr int TableMargin = 5;
// The frame lies this far around the framed card.
constexpr int FrameOutset = 3;

// The keyboard's frame around a back: drawn over the table and transparent
// to the mouse, so a click still lands on the card beneath.
class TBackFrame : public QWidget {
public:
    explicit TBackFrame(QWidget* parent) : QWidget(parent) {
        setObjectName("BackFrame");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Black outside and white inside: it shows on the silver around the
        // cards and on a back of any colour.
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
};
} // namespace

TCardBackForm::TCardBackForm(const std::string& cardsetsDir, QWidget* centreOn)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint),
      cardsetsDir_(cardsetsDir), centreOn_(centreOn) {
    setObjectName("CardBackForm");
    setWindowTitle(tr("Card Back Select"));
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);
    Animation = TAnimationEffect::CreateFor(this, etSpin);
}

TCardBackForm::~TCardBackForm() = default;

void TCardBackForm::LayOutBacks(const std::string& deckName, int currentBack) {
    TParentDirSwitch parentDir(cardsetsDir_);
    table_ = new TCardTable(this);
    table_->setObjectName("CardTable");
    table_->hide();
    TCardDeck* deck = table_->CardDeck();
    deck->SetDeckName(deckName); // a new deck is on "Standard"; now on the game's
    // Every back keeps its own pixels: a paint must not lay the cards again.
    table_->SetBufferFix(false);
    table_->SetColor(Silver);
    table_->OnCardClickEvent = [this](TCard* card, Qt::MouseButton button) {
        CardClicked(card, button);
    };

    const int width = 3 * deck->CardWidth + 10;
    const int height = ((deck->BackCount - 1) / 3 + 1) * deck->CardHeight + 24;
    table_->SetMinWidth(0);
    table_->SetMinHeight(0);
    table_->SetTableBounds(TableMargin, TableMargin, width, height);
    // The window manager's frame comes around this, on the silver background.
    setFixedSize(width + 2 * TableMargin, height + 2 * TableMargin);

    backCount_ = deck->BackCount;
    cardSize_ = QSize(deck->CardWidth, deck->CardHeight);

    // Backs 1 to BackCount in rows of three; the card showing back n has the
    // points n, so a click on it tells the number.
    int n = 1;
    for (int row = 0; row <= 2; ++row) {
        for (int column = 0; column <= 2; ++column) {
            TCard* card = deck->NextCard();
            card->Value = static_cast<TCardValue>(deck->DealtCount - 1);
            card->Suit = csClub;
            if (n == deck->CardBack())
                table_->PlaceCard(card, column * deck->CardWidth + 8, row * deck->CardHeight + 8);
            if (n != 9) {
                ++n;
                deck->SetCardBack(n); // above BackCount this loads nothing
            }
        }
    }
    frame_ = new TBackFrame(table_);
    FrameBack(currentBack >= 1 && currentBack <= backCount_ ? currentBack : 1);
}

void TCardBackForm::FrameBack(int back) {
    framed_ = back;
    if (!frame_ || backCount_ < 1)
        return;
    const int index = back - 1;
    const QRect card(index % 3 * cardSize_.width() + 8, index / 3 * cardSize_.height() + 8,
                     cardSize_.width(), cardSize_.height());
    frame_->setGeometry(card.adjusted(-FrameOutset, -FrameOutset, FrameOutset, FrameOutset));
    frame_->raise();
    const QString name = tr("Card back %1 of %2").arg(back).arg(backCount_);
    frame_->setAccessibleName(name);
    setAccessibleDescription(
        tr("%1: the arrows move, Enter takes it, Escape keeps the back", "%1 is the card back")
            .arg(name));
    frame_->update();
}

void TCardBackForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Platform::PrepareDialog(this, centreOn_);
    QDialog::showEvent(event);
    // Once the window is up, its table shows.
    QTimer::singleShot(0, this, &TCardBackForm::FormActivate);
}

void TCardBackForm::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        reject(); // no back: the one in use stays
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        if (table_ && backCount_ >= 1)
            done(framed_);
        return;
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -3;
        break;
    case Qt::Key_Down:
        step = 3;
        break;
    case Qt::Key_Home:
        step = 1 - framed_;
        break;
    case Qt::Key_End:
        step = backCount_ - framed_;
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    // Up and Down keep the column; a move off the backs stays where it is.
    const int target = framed_ + step;
    if (target >= 1 && target <= backCount_)
        FrameBack(target);
}

void TCardBackForm::FormActivate() {
    if (table_ && isVisible())
        table_->ShowTable();
}

void TCardBackForm::done(int result) {
    QDialog::done(result);
    FormClose();
}

void TCardBackForm::FormClose() {
    // The click that closes the window is still being handled by the table.
    if (table_)
        table_->deleteLater();
    table_ = nullptr;
    frame_ = nullptr; // the table's child
}

void TCardBackForm::CardClicked(TCard* card, Qt::MouseButton) {
    done(CardPoints(*card) + 10 * static_cast<int>(card->Suit));
}
