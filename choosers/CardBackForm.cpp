#include "choosers/CardBackForm.h"

#include "choosers/ChooserSupport.h"
#include "effects/AnimationEffect.h"
#include "platform/WindowPlacement.h"
#include "table/CardTable.h"

#include <QKeyEvent>
#include <QTimer>

namespace {
constexpr TColor Silver = 0xC0C0C0;
// The window's outer size is the table's plus 10 across and 20 down; a standard
// frame's title bar takes 10 of the height, which leaves the table an even
// margin of 5 on every side of the client area.
constexpr int TableMargin = 5;
} // namespace

TCardBackForm::TCardBackForm(const std::string& cardsetsDir, QWidget* centreOn)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint),
      cardsetsDir_(cardsetsDir), centreOn_(centreOn) {
    setObjectName("CardBackForm");
    setWindowTitle("Card Back Select");
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);
    Animation = TAnimationEffect::CreateFor(this, etSpin);
}

TCardBackForm::~TCardBackForm() = default;

void TCardBackForm::LayOutBacks(const std::string& deckName) {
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
}

void TCardBackForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Platform::PrepareDialog(this, centreOn_);
    QDialog::showEvent(event);
    // Once the window is up, its table shows.
    QTimer::singleShot(0, this, &TCardBackForm::FormActivate);
}

void TCardBackForm::keyPressEvent(QKeyEvent* event) {
    // Only a card closes this window; Escape does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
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
}

void TCardBackForm::CardClicked(TCard* card, Qt::MouseButton) {
    done(CardPoints(*card) + 10 * static_cast<int>(card->Suit));
}
