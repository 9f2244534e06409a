// The card table's cards: construction and properties, the primitives that
// draw and lift cards on the table picture, the pacing of animations, and the
// card operations (deal, place, move, turn, gather). Painting and the
// background are in CardTableBackground.cpp, the mouse in CardTableMouse.cpp.

#include "table/CardTable.h"

#include "table/CardTableAccessible.h"

#include "platform/ErrorMessage.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"

#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

bool animationPacing = true;

class TSystemClock : public TAnimationClock {
public:
    std::chrono::nanoseconds Now() override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
    void SleepUntil(std::chrono::nanoseconds time) override {
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(time)));
    }
};

TSystemClock systemClock;
TAnimationClock* animationClock = &systemClock;

} // namespace

// --- Construction -------------------------------------------------------------

TCardTable::TCardTable(QWidget* owner) : QWidget(owner) {
    // Before anything that may ask for the table's accessible interface.
    accessibility_ = std::make_unique<TCardTableAccessibility>(*this);
    TCardTableAccessibility::InstallFactory();
    setObjectName("CardTable");
    // The table paints every pixel itself; nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // Moves reach the control without a button held too (OnMouseMove).
    setMouseTracking(true);
    // At the screen's ratio from the start (the primary screen's until the
    // table is shown), so its pictures are painted once.
    cardDeck_ = std::make_unique<TCardDeck>(this, owner, PixelRatio());
    jpegImage_ = std::make_unique<TJPEGImage>();
    backDrop_ = std::make_unique<TBackdrop>();
    backDrop_->RefreshEvent = [this] { BackdropRefreshed(); };
    resize(500, 400);
    lower();
    HookWindows();
    SetBackgroundPicture(NoPicture);
}

TCardTable::~TCardTable() {
    StopThemeConversion();
    // The interfaces a screen reader may still hold go before the table does.
    accessibility_.reset();
    if (hookedWindow_)
        hookedWindow_->removeEventFilter(this);
    if (hookedParent_)
        hookedParent_->removeEventFilter(this);
}

void TCardTable::SetAnimationPacing(bool on) {
    animationPacing = on;
}

bool TCardTable::AnimationPacing() {
    return animationPacing;
}

void TCardTable::SetAnimationClock(TAnimationClock* clock) {
    animationClock = clock ? clock : &systemClock;
}

std::chrono::nanoseconds TCardTable::RefreshInterval() const {
    const QScreen* s = screen();
    const double rate = s ? s->refreshRate() : 0;
    // A rate outside what screens have is taken for "unknown".
    const double hz = rate >= 20 && rate <= 500 ? rate : 60;
    return std::chrono::nanoseconds(static_cast<std::int64_t>(1e9 / hz));
}

// --- Properties ---------------------------------------------------------------

void TCardTable::SetCardSpeed(int value) {
    if (value > 0)
        cardSpeed_ = value;
}

void TCardTable::SetTurnOverAnimationSpeed(int value) {
    if (value >= 0)
        turnOverSpeed_ = value;
}

void TCardTable::SetPlaceDeckOffset(int value) {
    if (value != 0)
        placeDeckOffset_ = value;
}

void TCardTable::SetCardDeck(const TCardDeck* deck) {
    if (!deck || deck == cardDeck_.get())
        return;
    Picture(); // an owed background is laid with the cards it was asked for under
    cardDeck_->Assign(deck);
    cardDeck_->SetPixelRatio(PixelRatio()); // a deck of another screen's pixels is loaded again
}

void TCardTable::SetSecondDeck(TCardDeck* deck) {
    if (deck)
        deck->SetPixelRatio(PixelRatio()); // its cards are laid on this table's picture
    secondDeck_ = deck;
}

void TCardTable::SetStretchBackground(bool value) {
    if (value == stretchBackground_)
        return;
    stretchBackground_ = value;
    if (backgroundPicture_ != NoPicture)
        SetBackgroundPicture(backgroundPicture_);
}

void TCardTable::SetJpegPerformance(TJPEGPerformance value) {
    jpegImage_->SetPerformance(value);
    jpegPerformance_ = value;
}

void TCardTable::SetMinWidth(int value) {
    minWidth_ = value;
    ApplyMinimumSize();
}

void TCardTable::SetMinHeight(int value) {
    minHeight_ = value;
    ApplyMinimumSize();
}

void TCardTable::SetAlign(TAlign value) {
    if (value == align_)
        return;
    align_ = value;
    if (align_ == alClient && parentWidget())
        SetTableBounds(0, 0, std::lround(parentWidget()->width() / viewScale_),
                       std::lround(parentWidget()->height() / viewScale_));
}

TCard* TCardTable::TableCard(int position) const {
    if (position < 1 || position > tableCount_)
        return nullptr;
    return tableCards_[position];
}

// --- Card primitives ----------------------------------------------------------

QRect TCardTable::CardRect(const TCard* card) const {
    return QRect(card->X, card->Y, card->Deck->CardWidth, card->Deck->CardHeight);
}

void TCardTable::DrawCard(TCard* card, int x, int y, TCardDeck* deck, bool save,
                          TStackSaves* stack) {
    if (save && card->Drawn)
        return;
    card->X = x;
    card->Y = y;
    TBitmap& picture = Picture();
    const int w = deck->CardWidth, h = deck->CardHeight;
    if (save && stack) {
        // A card laid at the place of the one below it, on that card drawn the
        // same way over the same pixels, covers what that card's save holds
        // (drawing a picture twice gives what drawing it once did): the two
        // saves are one bitmap. Compared, not assumed, so the pixels are
        // always those grabbed.
        if (stack->packed.Empty() || !stack->grabbed.Holds(picture, x, y, w, h)) {
            stack->grabbed.Grab(picture, x, y, w, h);
            stack->packed = stack->grabbed.Packed();
        }
        card->SavedBackground = stack->packed;
    } else if (save) {
        card->SavedBackground.Grab(picture, x, y, w, h);
    }
    picture.And(x, y, deck->MaskImage);
    picture.Or(x, y, card->FaceUp ? card->FaceImage : deck->BackImage);
}

void TCardTable::LiftCard(TCard* card) {
    Picture().Copy(card->X, card->Y, card->SavedBackground);
}

void TCardTable::Lift(TCard* card) {
    // A card that is not on the picture has nothing to give back; pasting its
    // stale saved pixels would damage the table.
    if (!card->Drawn)
        return;
    LiftCard(card);
    card->Drawn = false;
}

void TCardTable::BlitRect(int x, int y, int width, int height) {
    if (!isVisible() || !updatesEnabled_)
        return;
    QRect rect(x, y, width, height);
    // At a fractional pixel ratio a logical rectangle's pixels may reach one
    // beyond its rounded edge.
    const double ratio = tableImage_.Ratio();
    if (ratio != std::floor(ratio))
        rect.adjust(-1, -1, 1, 1);
    rect &= TableRect();
    if (rect.isEmpty())
        return;
    const QRect onWidget = ToWidget(rect);
    // The refresh interval counts from the start of a copy, so copies keep the
    // screen's cadence however long one takes.
    if (animationPacing) {
        lastCopy_ = animationClock->Now();
        lastCopyClock_ = animationClock;
    }
    // repaint() paints synchronously; the paint event sees blitting_ and only
    // copies the picture.
    blitting_ = true;
    blitRegion_ = onWidget;
    repaint(onWidget);
    blitting_ = false;
    if (copyObserver_)
        copyObserver_(rect);
}

// --- Pacing -------------------------------------------------------------------

void TCardTable::BeginAnimation(std::chrono::nanoseconds stepInterval) {
    paced_ = animationPacing;
    pendingBlit_ = QRect();
    if (!paced_)
        return;
    const std::chrono::nanoseconds now = animationClock->Now();
    refresh_ = RefreshInterval();
    if (lastCopyClock_ != animationClock) {
        lastCopy_ = now - refresh_; // nothing copied on this clock yet
        lastCopyClock_ = animationClock;
    }
    animationStart_ = now;
    stepInterval_ = stepInterval;
    stepIndex_ = 0;
    frameEnd_ = now;
    late_ = false;
}

void TCardTable::AwaitStep() {
    if (!paced_)
        return;
    // Step k is due k intervals after the start, however late the ones before
    // it were: a busy moment does not make the whole slide slower.
    const std::chrono::nanoseconds due = animationStart_ + stepInterval_ * ++stepIndex_;
    if (due <= frameEnd_)
        return; // it goes to the screen with the frame being drawn
    std::chrono::nanoseconds now = animationClock->Now();
    if (due <= now) {
        // Late: the steps that are due are drawn at once and shown together,
        // for as long as catching up takes less than a refresh.
        if (!late_) {
            late_ = true;
            lateSince_ = now;
        }
        if (now - lateSince_ < refresh_) {
            frameEnd_ = now;
            return;
        }
    }
    late_ = false;
    // The frame is drawn: show it, and start the next one when this step is
    // due, but not before the screen can show another frame.
    FlushBlit();
    const std::chrono::nanoseconds wake = std::max(due, lastCopy_ + refresh_);
    if (wake > now) {
        animationClock->SleepUntil(wake);
        now = animationClock->Now();
    }
    frameEnd_ = now;
}

void TCardTable::QueueBlit(const QRect& rect) {
    if (paced_)
        pendingBlit_ |= rect;
    else
        BlitRect(rect);
}

void TCardTable::FlushBlit() {
    if (pendingBlit_.isEmpty())
        return;
    const QRect rect = pendingBlit_;
    pendingBlit_ = QRect();
    BlitRect(rect);
}

void TCardTable::EndAnimation() {
    FlushBlit(); // the final picture is on the screen when the call returns
    paced_ = false;
}

void TCardTable::DrawShadow(int x, int y, TCardDeck* deck) {
    const int d = deck->ShadowRight.LogicalWidth();
    deck->ShadowBottomPos =
        QPoint(x + d, y + deck->CardHeight + d - deck->ShadowBottom.LogicalHeight());
    deck->ShadowRightPos = QPoint(x + deck->CardWidth, y + d);
    const QPoint b = deck->ShadowBottomPos, r = deck->ShadowRightPos;
    TBitmap& picture = Picture();
    deck->ShadowBottomSave.Grab(picture, b.x(), b.y(), deck->ShadowBottom.LogicalWidth(),
                                deck->ShadowBottom.LogicalHeight());
    picture.And(b.x(), b.y(), deck->ShadowBottom);
    deck->ShadowRightSave.Grab(picture, r.x(), r.y(), deck->ShadowRight.LogicalWidth(),
                               deck->ShadowRight.LogicalHeight());
    picture.And(r.x(), r.y(), deck->ShadowRight);
}

void TCardTable::EraseShadow(TCardDeck* deck) {
    TBitmap& picture = Picture();
    picture.Copy(deck->ShadowRightPos.x(), deck->ShadowRightPos.y(), deck->ShadowRightSave);
    picture.Copy(deck->ShadowBottomPos.x(), deck->ShadowBottomPos.y(), deck->ShadowBottomSave);
}

int TCardTable::LiftCardsAbove(TCard* card, TCardDeck* deck, int& counter, bool firstPass) {
    bool lifted = false;
    for (int i = tableCount_; i >= 1; --i) {
        TCard* other = tableCards_[i];
        if (other == card)
            return i;
        if (firstPass || other->State == 2) {
            const int w = std::max(deck->CardWidth, other->Deck->CardWidth);
            const int h = std::max(deck->CardHeight, other->Deck->CardHeight);
            const bool overlaps =
                std::abs(card->X - other->X) < w && std::abs(card->Y - other->Y) < h;
            if (overlaps) {
                Lift(other);
                lifted = true;
                if (firstPass) {
                    ++counter;
                    other->State = 2;
                }
            } else if (!firstPass) {
                other->State = 3;
                --counter;
                if (counter != 0) {
                    Lift(other);
                    lifted = true;
                } else if (lifted) {
                    Lift(other);
                    counter = -1;
                }
            }
        } else if (other->State == 3 && counter != 0) {
            Lift(other);
            lifted = true;
        }
    }
    return 0;
}

void TCardTable::RedrawLiftedFrom(int position) {
    for (int i = std::max(position, 1); i <= tableCount_; ++i) {
        TCard* card = tableCards_[i];
        if (!card->Drawn) {
            DrawCard(card, card->X, card->Y, card->Deck, true);
            card->Drawn = true;
        }
    }
}

bool TCardTable::ClearLiftMarks() {
    bool stillUnder = false;
    for (int i = 1; i <= tableCount_; ++i) {
        TCard* card = tableCards_[i];
        if (card->State == 2)
            stillUnder = true;
        if (card->State == 2 || card->State == 3)
            card->State = 1;
    }
    return stillUnder;
}

void TCardTable::LiftDeckStack(TCardDeck* deck) {
    for (int i = deck->DealtCount + 1; i <= deck->CardCount; ++i)
        Lift(deck->Cards[i].get());
    if (updatesEnabled_) {
        Invalidate();
        RepaintSiblingLabels();
    }
}

bool TCardTable::IsTableCard(const TCard* card) const {
    for (int i = 1; i <= tableCount_; ++i)
        if (tableCards_[i] == card)
            return true;
    return false;
}

void TCardTable::AppendTableCard(TCard* card) {
    if (tableCount_ >= MaxTableCards || IsTableCard(card))
        return;
    tableCards_[++tableCount_] = card;
}

// --- Card operations ----------------------------------------------------------

TCard* TCardTable::DealCard(TCardDeck* deck) {
    if (!deck)
        deck = cardDeck_.get();
    TCard* card = deck->NextCard();
    if (card && card->Drawn)
        AppendTableCard(card);
    return card;
}

void TCardTable::PlaceDeck(int x, int y, TCardDeck* deck) {
    SettlePendingDrop();
    if (!deck)
        deck = cardDeck_.get();
    if (deck->CardsLeft() <= 0)
        return;
    int offset = 0;
    TStackSaves stack;
    for (int i = deck->CardCount; i >= deck->DealtCount + 1; --i) {
        TCard* card = deck->Cards[i].get();
        DrawCard(card, x + offset, y + offset, deck, true, &stack);
        BlitRect(x + offset, y + offset, deck->CardWidth, deck->CardHeight);
        card->Drawn = true;
        if (i % placeDeckOffset_ == 0)
            --offset;
    }
}

void TCardTable::PlaceCard(TCard* card, int x, int y) {
    SettlePendingDrop();
    if (!card || card->Drawn)
        return;
    DrawCard(card, x, y, card->Deck, true);
    BlitRect(CardRect(card));
    card->Drawn = true;
    AppendTableCard(card);
}

namespace {

// One step of a coordinate towards its target. Computed wide: the step can be
// as large as CardSpeed allows, and a coordinate that does not reach the target
// lies between where it was and the target, so it fits again.
int StepToward(int from, int to, std::int64_t step) {
    std::int64_t n = from;
    if (n > to)
        n -= step;
    else if (n < to)
        n += step;
    const std::int64_t left = n > to ? n - to : to - n;
    return left < step ? to : static_cast<int>(n);
}

} // namespace

void TCardTable::MoveCard(TCard* card, int x, int y) {
    SettlePendingDrop();
    if (!card || !card->Drawn)
        return;
    TCardDeck* deck = card->Deck;
    const int d = deck->ShadowRight.LogicalWidth();
    std::int64_t step = cardSpeed_;
    int counter = 0;
    bool firstPass = true;
    bool shadowShown = false;
    QRect previous = CardRect(card);
    QRect lastBlit;
    int position = 0;
    BeginAnimation(SlideStep);
    do {
        AwaitStep();
        if (counter != -2)
            position = LiftCardsAbove(card, deck, counter, firstPass);
        firstPass = false;
        LiftCard(card);
        if (shadowShown)
            EraseShadow(deck);
        card->Drawn = false;

        // A 45-degree diagonal until one coordinate arrives, then straight on.
        const int nx = StepToward(card->X, x, step);
        const int ny = StepToward(card->Y, y, step);

        if (counter == 0 || counter == -2) {
            DrawShadow(nx, ny, deck);
            shadowShown = true;
        }
        DrawCard(card, nx, ny, deck, true);
        if (counter == -1 || counter > 0)
            RedrawLiftedFrom(position + 1);
        if (counter == 0 || counter == -1) {
            counter = -2;
            step = cardSpeed_;
        } else if (counter != -2) {
            // A card sliding out from under k cards moves k pixels faster.
            step = std::int64_t{cardSpeed_} + counter;
        }
        const QRect now = CardRect(card);
        lastBlit = previous | now;
        if (shadowShown)
            lastBlit.adjust(0, 0, d, d);
        QueueBlit(lastBlit);
        previous = now;
        if (observer_)
            observer_({card, card->X, card->Y, lastBlit, shadowShown, counter, 0});
    } while (card->X != x || card->Y != y);
    card->Drawn = true;

    // A card that ended under a card that lay over it keeps its place.
    if (!ClearLiftMarks()) {
        if (position > 0 && position != tableCount_) {
            for (int i = position; i < tableCount_; ++i)
                tableCards_[i] = tableCards_[i + 1];
            tableCards_[tableCount_] = card;
        }
        if (shadowShown) {
            LiftCard(card);
            EraseShadow(deck);
            card->Drawn = false;
            DrawCard(card, card->X, card->Y, deck, true);
            card->Drawn = true;
            QueueBlit(lastBlit);
        }
    }
    EndAnimation();
}

void TCardTable::TurnOverCard(TCard* card) {
    if (!card)
        return;
    SettlePendingDrop();
    card->FaceUp = !card->FaceUp;
    if (!card->Drawn)
        return;
    TCardDeck* deck = card->Deck;
    const int w = deck->CardWidth, h = deck->CardHeight;
    if (turnOverSpeed_ == 0) {
        int counter = 0;
        const int position = LiftCardsAbove(card, deck, counter, true);
        DrawCard(card, card->X, card->Y, deck, false);
        if (counter != 0) {
            RedrawLiftedFrom(position);
            ClearLiftMarks();
        }
        BlitRect(CardRect(card));
        return;
    }
    const bool newSide = card->FaceUp;
    const TBitmap& newPicture = newSide ? card->FaceImage : deck->BackImage;
    const TBitmap& oldPicture = newSide ? deck->BackImage : card->FaceImage;
    BeginAnimation(TurnFrame);
    int p = 0;
    do {
        AwaitStep();
        int counter = 0;
        const int position = LiftCardsAbove(card, deck, counter, true);
        LiftCard(card);
        card->Drawn = false;
        p = static_cast<int>(std::min<std::int64_t>(std::int64_t{p} + turnOverSpeed_, h));
        // Folding flat about the middle line, then opening with the other side.
        const bool firstHalf = 2 * p < h;
        const int e = firstHalf ? p - 1 : h - p;
        const int rows = h - 2 * e;
        if (rows > 0) {
            TBitmap& picture = Picture();
            picture.StretchAnd(card->X, card->Y + e, w, rows, deck->MaskImage);
            picture.StretchOr(card->X, card->Y + e, w, rows, firstHalf ? oldPicture : newPicture);
        }
        card->Drawn = true;
        if (counter != 0) {
            RedrawLiftedFrom(position);
            ClearLiftMarks();
        }
        QueueBlit(CardRect(card));
        if (observer_)
            observer_({card, card->X, card->Y, CardRect(card), false, counter, p});
    } while (p != h);
    EndAnimation();
}

void TCardTable::ClearTableCards() {
    CancelDrag(); // it lies over the table cards
    for (int i = tableCount_; i >= 1; --i)
        Lift(tableCards_[i]);
    tableCount_ = 0;
    if (updatesEnabled_) {
        Invalidate();
        RepaintSiblingLabels();
    }
    // The hands were made of the cards just lifted.
    if (!accessibleHands_.empty())
        SetAccessibleHands({});
}

void TCardTable::GatherDeck(TCardDeck* deck) {
    if (!deck)
        deck = cardDeck_.get();
    updatesEnabled_ = false;
    ClearTableCards();
    LiftDeckStack(deck);
    deck->ResetDeck();
    updatesEnabled_ = true;
    Invalidate();
    RepaintSiblingLabels();
}

void TCardTable::ResetTable() {
    GatherDeck(cardDeck_.get());
    if (secondDeck_)
        GatherDeck(secondDeck_);
    RefreshBackground();
}

void TCardTable::RefreshBackground() {
    RebuildBackground();
}

void TCardTable::ShowTable() {
    if (parentWidget() && !parentWidget()->isVisible())
        parentWidget()->show();
    show();
    Paint();
    RepaintSiblingLabels();
}
