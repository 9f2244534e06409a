#include "table/CardTable.h"

#include "platform/ErrorMessage.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

const char* const NoPicture = "None";

bool animationPacing = true;

// Waits, without handling events, until at least interval has passed since the
// previous step. The first step goes at once.
class TStepPacer {
public:
    explicit TStepPacer(int intervalMicroseconds) : interval_(intervalMicroseconds) {}
    void Wait() {
        if (!animationPacing)
            return;
        const auto now = Clock::now();
        if (started_ && now < next_) {
            // Sleep most of the way, then spin: a sleep can overshoot by far more
            // than a step lasts.
            const auto spinFrom = next_ - std::chrono::microseconds(300);
            if (now < spinFrom)
                std::this_thread::sleep_until(spinFrom);
            while (Clock::now() < next_) {
            }
        }
        started_ = true;
        // Keep the cadence when on time; a late step starts a new one.
        next_ = std::max(next_, Clock::now()) + interval_;
    }

private:
    using Clock = std::chrono::steady_clock;
    std::chrono::microseconds interval_;
    Clock::time_point next_{};
    bool started_ = false;
};

bool EndsWithJpg(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".jpg";
}

// Shade slots are addressed by a kind and a number within it; the drag shades
// its drop point with the card set's shade picture, kind 6, number 1.
constexpr int ShadeKindCount = 7;
constexpr int FirstShadeSlot[ShadeKindCount] = {1, 21, 31, 33, 35, 37, 39};
constexpr int ShadeKindSize[ShadeKindCount] = {20, 10, 2, 2, 2, 2, 1};
constexpr int DragShadeKind = 6;

} // namespace

// --- Construction -------------------------------------------------------------

TCardTable::TCardTable(QWidget* owner) : QWidget(owner) {
    setObjectName("CardTable");
    // The table paints every pixel itself; nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // Moves reach the control without a button held too (OnMouseMove).
    setMouseTracking(true);
    cardDeck_ = std::make_unique<TCardDeck>(this, owner);
    jpegImage_ = std::make_unique<TJPEGImage>();
    backDrop_ = std::make_unique<TBackdrop>();
    backDrop_->RefreshEvent = [this] { BackdropRefreshed(); };
    resize(500, 400);
    lower();
    HookWindows();
    SetBackgroundPicture(NoPicture);
}

TCardTable::~TCardTable() {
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
    if (deck && deck != cardDeck_.get())
        cardDeck_->Assign(deck);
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
        SetTableBounds(0, 0, parentWidget()->width(), parentWidget()->height());
}

TCard* TCardTable::TableCard(int position) const {
    if (position < 1 || position > tableCount_)
        return nullptr;
    return tableCards_[position];
}

// --- Card primitives ----------------------------------------------------------

template <typename F> void TCardTable::ForEachDeck(F f) const {
    f(cardDeck_.get());
    if (secondDeck_)
        f(secondDeck_);
}

QRect TCardTable::CardRect(const TCard* card) const {
    return QRect(card->X, card->Y, card->Deck->CardWidth, card->Deck->CardHeight);
}

void TCardTable::DrawCard(TCard* card, int x, int y, TCardDeck* deck, bool save) {
    if (save && card->Drawn)
        return;
    card->X = x;
    card->Y = y;
    if (save)
        card->SavedBackground.CopyRect(0, 0, tableImage_, x, y, deck->CardWidth, deck->CardHeight);
    tableImage_.And(x, y, deck->MaskImage);
    tableImage_.Or(x, y, card->FaceUp ? card->FaceImage : deck->BackImage);
}

void TCardTable::LiftCard(TCard* card) {
    tableImage_.Copy(card->X, card->Y, card->SavedBackground);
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
    const QRect rect = QRect(x, y, width, height) & this->rect();
    if (rect.isEmpty())
        return;
    // repaint() paints synchronously; the paint event sees blitting_ and only
    // copies the picture.
    blitting_ = true;
    blitRegion_ = rect;
    repaint(rect);
    blitting_ = false;
}

void TCardTable::DrawShadow(int x, int y, TCardDeck* deck) {
    const int d = deck->ShadowRight.Width();
    deck->ShadowBottomPos = QPoint(x + d, y + deck->CardHeight + d - deck->ShadowBottom.Height());
    deck->ShadowRightPos = QPoint(x + deck->CardWidth, y + d);
    const QPoint b = deck->ShadowBottomPos, r = deck->ShadowRightPos;
    deck->ShadowBottomSave.CopyRect(0, 0, tableImage_, b.x(), b.y(), deck->ShadowBottom.Width(),
                                    deck->ShadowBottom.Height());
    tableImage_.And(b.x(), b.y(), deck->ShadowBottom);
    deck->ShadowRightSave.CopyRect(0, 0, tableImage_, r.x(), r.y(), deck->ShadowRight.Width(),
                                   deck->ShadowRight.Height());
    tableImage_.And(r.x(), r.y(), deck->ShadowRight);
}

void TCardTable::EraseShadow(TCardDeck* deck) {
    tableImage_.Copy(deck->ShadowRightPos.x(), deck->ShadowRightPos.y(), deck->ShadowRightSave);
    tableImage_.Copy(deck->ShadowBottomPos.x(), deck->ShadowBottomPos.y(), deck->ShadowBottomSave);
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
    for (int i = deck->CardCount; i >= deck->DealtCount + 1; --i) {
        TCard* card = deck->Cards[i].get();
        DrawCard(card, x + offset, y + offset, deck, true);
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

void TCardTable::MoveCard(TCard* card, int x, int y) {
    SettlePendingDrop();
    if (!card || !card->Drawn)
        return;
    TCardDeck* deck = card->Deck;
    const int d = deck->ShadowRight.Width();
    int step = cardSpeed_;
    int counter = 0;
    bool firstPass = true;
    bool shadowShown = false;
    QRect previous = CardRect(card);
    QRect lastBlit;
    int position = 0;
    TStepPacer pacer(MoveStepIntervalMicroseconds);
    do {
        pacer.Wait();
        if (counter != -2)
            position = LiftCardsAbove(card, deck, counter, firstPass);
        firstPass = false;
        LiftCard(card);
        if (shadowShown)
            EraseShadow(deck);
        card->Drawn = false;

        // A 45-degree diagonal until one coordinate arrives, then straight on.
        int nx = card->X, ny = card->Y;
        if (nx > x)
            nx -= step;
        else if (nx < x)
            nx += step;
        if (std::abs(nx - x) < step)
            nx = x;
        if (ny > y)
            ny -= step;
        else if (ny < y)
            ny += step;
        if (std::abs(ny - y) < step)
            ny = y;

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
            step = cardSpeed_ + counter;
        }
        const QRect now = CardRect(card);
        lastBlit = previous | now;
        if (shadowShown)
            lastBlit.adjust(0, 0, d, d);
        BlitRect(lastBlit);
        previous = now;
        if (observer_)
            observer_({card, card->X, card->Y, lastBlit, shadowShown, counter, 0});
    } while (card->X != x || card->Y != y);
    card->Drawn = true;

    if (ClearLiftMarks())
        return; // it ended under a card that lay over it: it keeps its place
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
        BlitRect(lastBlit);
    }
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
    TStepPacer pacer(TurnFrameIntervalMicroseconds);
    int p = 0;
    do {
        pacer.Wait();
        int counter = 0;
        const int position = LiftCardsAbove(card, deck, counter, true);
        LiftCard(card);
        card->Drawn = false;
        p = std::min(p + turnOverSpeed_, h);
        // Folding flat about the middle line, then opening with the other side.
        const bool firstHalf = 2 * p < h;
        const int e = firstHalf ? p - 1 : h - p;
        const int rows = h - 2 * e;
        if (rows > 0) {
            tableImage_.StretchAnd(card->X, card->Y + e, w, rows, deck->MaskImage);
            tableImage_.StretchOr(card->X, card->Y + e, w, rows,
                                  firstHalf ? oldPicture : newPicture);
        }
        card->Drawn = true;
        if (counter != 0) {
            RedrawLiftedFrom(position);
            ClearLiftMarks();
        }
        BlitRect(CardRect(card));
        if (observer_)
            observer_({card, card->X, card->Y, CardRect(card), false, counter, p});
    } while (p != h);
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

// --- Background ---------------------------------------------------------------

void TCardTable::FillBackground() {
    tableImage_ = TBitmap(width(), height());
    if (backDrop_->Enabled())
        backDrop_->PaintTo(tableImage_);
    else
        tableImage_.Fill(color_);
}

void TCardTable::RebuildBackground() {
    if (backgroundPicture_ != NoPicture)
        SetBackgroundPicture(backgroundPicture_);
    else
        SetColor(color_);
}

void TCardTable::SetColor(TColor value) {
    color_ = value;
    FillBackground();
    if (backgroundPicture_ != NoPicture)
        backgroundPicture_ = NoPicture;
    RelayerCards();
    PaintNow();
}

void TCardTable::SetBackgroundPicture(const std::string& fileName) {
    if (fileName == NoPicture || !Platform::FileExists(fileName)) {
        SetColor(color_);
        return;
    }
    try {
        const bool jpeg = EndsWithJpg(fileName);
        // A stretched picture needs no more pixels than the table has.
        const QSize cover = stretchBackground_ ? size() : QSize();
        if (jpeg && !(fileName == backgroundPicture_ && fileName == jpegName_)) {
            // Decode into a fresh picture, so a failure keeps the one we have.
            auto fresh = std::make_unique<TJPEGImage>();
            fresh->SetPerformance(jpegPerformance_);
            fresh->SetCoverSize(cover);
            fresh->LoadFromFile(fileName);
            jpegImage_ = std::move(fresh);
            jpegName_ = fileName;
        }
        // The decoded JPEG is drawn from where it is kept, not copied.
        TBitmap bmp;
        if (jpeg)
            jpegImage_->SetCoverSize(cover);
        else
            bmp.LoadFromFile(fileName, TPictureLimits::Background);
        const TBitmap& picture = jpeg ? jpegImage_->Bitmap() : bmp;
        // A picture without pixels cannot be tiled.
        if (picture.Empty())
            throw EInvalidGraphic("Bitmap image is not valid");
        TBitmap image(width(), height());
        if (stretchBackground_) {
            image.StretchCopy(0, 0, width(), height(), picture);
        } else {
            for (int y = 0; y < height(); y += picture.Height())
                for (int x = 0; x < width(); x += picture.Width())
                    image.CopyRect(x, y, picture, 0, 0, std::min(picture.Width(), width() - x),
                                   std::min(picture.Height(), height() - y));
        }
        tableImage_ = std::move(image);
    } catch (const Exception&) {
        // The table shows the colour (or gradient) instead and keeps the old
        // picture name; the caller gets the error.
        FillBackground();
        RelayerCards();
        Invalidate();
        throw;
    }
    backgroundPicture_ = fileName;
    if (backDrop_->Enabled())
        backDrop_->SetEnabled(false); // silent: it fires only when turned on
    RelayerCards();
    PaintNow();
}

void TCardTable::BackdropRefreshed() {
    if (!backDrop_->Enabled())
        return;
    if (backgroundPicture_ != NoPicture)
        backgroundPicture_ = NoPicture;
    if (tableImage_.Empty())
        tableImage_ = TBitmap(width(), height());
    backDrop_->PaintTo(tableImage_);
    RelayerCards();
    Invalidate();
}

void TCardTable::RelayerCards() {
    ForEachDeck([this](TCardDeck* deck) {
        for (int j = 1; j <= TCardDeck::ShadeSlotCount; ++j) {
            TShadeSlot& slot = deck->ShadeSlots[j];
            if (!slot.Shown || !slot.Image)
                continue;
            slot.SavedBackground.SetSize(slot.Image->Width(), slot.Image->Height());
            slot.SavedBackground.CopyRect(0, 0, tableImage_, slot.X, slot.Y, deck->CardWidth,
                                          deck->CardHeight);
            tableImage_.And(slot.X, slot.Y, *slot.Image);
        }
    });
    for (int i = 1; i <= tableCount_; ++i)
        tableCards_[i]->Drawn = false;
    if (draggedCard_)
        draggedCard_->Drawn = false; // and its shadow is gone too
    ForEachDeck([this](TCardDeck* deck) {
        if (deck->CardCount < 1)
            return;
        const TCard* bottom = deck->Cards[deck->CardCount].get();
        if (bottom->State != 0 || !bottom->Drawn)
            return;
        for (int i = deck->CardCount; i >= deck->DealtCount + 1; --i) {
            TCard* card = deck->Cards[i].get();
            card->Drawn = false; // the fresh background does not hold it
            DrawCard(card, card->X, card->Y, deck, true);
            card->Drawn = true;
        }
    });
}

// --- Painting -----------------------------------------------------------------

void TCardTable::PaintCards() {
    if (!bufferFix_)
        return;
    // A dragged card, or one dropped and not yet settled, stays on top.
    const bool drag = draggedCard_ != nullptr;
    LiftDragged();
    for (int i = tableCount_; i >= 1; --i)
        Lift(tableCards_[i]);
    for (int i = 1; i <= tableCount_; ++i) {
        TCard* card = tableCards_[i];
        DrawCard(card, card->X, card->Y, card->Deck, true);
        card->Drawn = true;
    }
    if (drag)
        DrawDragged();
}

void TCardTable::Paint() {
    PaintCards();
    if (updatesEnabled_ && isVisible()) {
        BlitRect(rect());
        paintOwed_ = false;
    }
}

void TCardTable::Invalidate() {
    paintOwed_ = true;
    update();
}

void TCardTable::PaintNow() {
    // Painted here and now rather than by handing control to the event loop:
    // input waiting there must not run inside the operation that called us.
    Invalidate();
    if (isVisible())
        repaint();
}

void TCardTable::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (blitting_) {
        // A screen copy. The same paint may carry regions an earlier update left
        // dirty; they get the picture now and the real paint afterwards.
        if (!(event->region() - blitRegion_).isEmpty())
            paintOwed_ = true;
        const QImage image = tableImage_.AsImage();
        for (const QRect& r : event->region())
            painter.drawImage(r.topLeft(), image, r);
        if (paintOwed_ && !repostQueued_) {
            repostQueued_ = true;
            QPointer<TCardTable> self(this);
            QMetaObject::invokeMethod(
                this,
                [self] {
                    if (!self)
                        return;
                    self->repostQueued_ = false;
                    if (self->paintOwed_)
                        self->update();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    paintOwed_ = false;
    PaintCards();
    if (updatesEnabled_)
        painter.drawImage(0, 0, tableImage_.AsImage());
}

bool TCardTable::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        paintOwed_ = true; // the platform paints us next
        break;
    case QEvent::ParentChange:
        HookWindows();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TCardTable::RepaintSiblingLabels() {
    if (!updatesEnabled_ || !repaintLabels_ || !parentWidget())
        return;
    const QObjectList& siblings = parentWidget()->children();
    for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        if (!widget || widget == this || qobject_cast<TCardTable*>(widget) || !widget->isVisible())
            continue;
        // Labels and other controls that mark themselves as drawn on their parent.
        if (qobject_cast<QLabel*>(widget) || widget->property("vqGraphicControl").toBool())
            widget->repaint();
    }
}

// --- Following the window's size ----------------------------------------------

void TCardTable::HookWindows() {
    QWidget* parent = parentWidget();
    QWidget* top = parent ? window() : nullptr;
    if (parent != hookedParent_.data() || top != hookedWindow_.data()) {
        if (hookedParent_)
            hookedParent_->removeEventFilter(this);
        if (hookedWindow_)
            hookedWindow_->removeEventFilter(this);
        if (top != hookedWindow_.data()) {
            appliedMinimum_ = QSize();
            windowMinimum_ = QSize(0, 0);
        }
        hookedParent_ = parent;
        hookedWindow_ = top;
        if (parent)
            parent->installEventFilter(this);
        if (top && top != parent)
            top->installEventFilter(this);
    }
    ApplyMinimumSize();
}

void TCardTable::ApplyMinimumSize() {
    QWidget* top = hookedWindow_;
    if (!top)
        return;
    // The limits are on the outer size; Qt's minimum is on the client size.
    const QSize frame = top->frameGeometry().size() - top->size();
    QSize wanted(std::max(minWidth_ - frame.width(), 0), std::max(minHeight_ - frame.height(), 0));
    const QSize current = top->minimumSize();
    // A minimum the window had before, or set since (a fixed size, say), stays,
    // however often the table's own limits change.
    if (!appliedMinimum_.isValid() || current != appliedMinimum_)
        windowMinimum_ = current;
    wanted = wanted.expandedTo(windowMinimum_);
    if (wanted != current)
        top->setMinimumSize(wanted);
    appliedMinimum_ = wanted;
}

void TCardTable::FollowParentSize() {
    QWidget* parent = parentWidget();
    if (!parent || (align_ != alClient && !autoResize_))
        return;
    SetTableBounds(x(), y(), parent->width() - x(), parent->height() - y());
}

void TCardTable::ReportError(const std::exception& error) {
    QPointer<QWidget> owner(window());
    const std::string message = error.what();
    QMetaObject::invokeMethod(
        this, [owner, message] { Platform::ShowErrorMessage(owner, message); },
        Qt::QueuedConnection);
}

bool TCardTable::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == hookedWindow_.data() && (type == QEvent::Show || type == QEvent::Resize))
        ApplyMinimumSize();
    if (watched == hookedParent_.data() && type == QEvent::Resize) {
        // No error may leave through the event loop: the player is told instead.
        try {
            FollowParentSize();
        } catch (const Exception& error) {
            ReportError(error);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TCardTable::SetTableBounds(int left, int top, int width, int height) {
    if (!updatesEnabled_)
        return;
    width = std::min(width, MaxSide);
    height = std::min(height, MaxSide);
    if (width == this->width() && height == this->height()) {
        move(left, top);
        return;
    }
    setGeometry(left, top, width, height);
    RebuildBackground();
}

// --- Mouse and drag-and-drop --------------------------------------------------

TCard* TCardTable::CardAt(int x, int y) const {
    // A card covers both its edges: X .. X + width.
    auto contains = [x, y](const TCard* card) {
        return x >= card->X && x <= card->X + card->Deck->CardWidth && y >= card->Y &&
               y <= card->Y + card->Deck->CardHeight;
    };
    if (draggedCard_ && draggedCard_->Drawn && contains(draggedCard_))
        return draggedCard_;
    for (int i = tableCount_; i >= 1; --i)
        if (contains(tableCards_[i]))
            return tableCards_[i];
    // The stack from its bottom card upward; the second deck's answer wins.
    TCard* found = nullptr;
    ForEachDeck([&](TCardDeck* deck) {
        for (int i = deck->CardCount; i >= 1; --i) {
            TCard* card = deck->Cards[i].get();
            if (card && card->Drawn && card->State == 0 && contains(card)) {
                found = card;
                return;
            }
        }
    });
    return found;
}

void TCardTable::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    TCard* card = CardAt(x, y);
    if (!card)
        return;
    if (dragAndDrop_ && button == Qt::LeftButton && !dragging_) {
        TCardDeck* deck = card->Deck;
        const bool dealt = card->State == 1 && (card->FaceUp || dragFaceDown_);
        // Only the placed stack's top card can come off it.
        const bool fromStack = card->State == 0 && dragFromDeck_ && card->Drawn &&
                               !IsTableCard(card) && deck->DealtCount < deck->CardCount &&
                               deck->Cards[deck->DealtCount + 1]->Drawn;
        if (dealt && !draggableCards_.empty() &&
            std::find(draggableCards_.begin(), draggableCards_.end(), card) ==
                draggableCards_.end())
            return; // not one of the cards the player may drag
        if (dealt || fromStack) {
            SettlePendingDrop(); // the card dropped before joins the table cards
            if (fromStack) {
                card = deck->NextCard();
                Lift(card);
                fromDeck_ = true;
                dragPosition_ = 0;
            } else {
                int counter = 0;
                const int position = LiftCardsAbove(card, deck, counter, true);
                Lift(card);
                if (position > 0) {
                    for (int i = position; i < tableCount_; ++i)
                        tableCards_[i] = tableCards_[i + 1];
                    --tableCount_;
                }
                if (counter != 0) {
                    RedrawLiftedFrom(position);
                    ClearLiftMarks();
                }
                fromDeck_ = false;
                dragPosition_ = position;
            }
            dragging_ = true;
            draggedCard_ = card;
            dragStart_ = QPoint(card->X, card->Y);
            grabOffset_ = QPoint(x - card->X, y - card->Y);
            hadCursor_ = testAttribute(Qt::WA_SetCursor);
            savedCursor_ = cursor();
            hitTop_ = -1;
            overlapped_.assign(dropPoints_.size(), false);
            shadedPoint_ = -1;
            shadeShown_ = false;
            DrawDragged();
            Paint();
            RepaintSiblingLabels();
            setCursor(Qt::ClosedHandCursor);
        }
    }
    if (OnCardClickEvent)
        OnCardClickEvent(card, button);
}

void TCardTable::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(shift, x, y);
    if (!dragging_ || !draggedCard_)
        return;
    TCard* card = draggedCard_;
    TCardDeck* deck = card->Deck;
    const QRect before = CardRect(card);
    LiftDragged();
    // The control has the mouse while the button is held, also outside it:
    // the card stays inside.
    int nx = x - grabOffset_.x(), ny = y - grabOffset_.y();
    if (nx < 0)
        nx = 0;
    if (ny < 0)
        ny = 0;
    if (nx > width() - deck->CardWidth)
        nx = width() - deck->CardWidth;
    if (ny > height() - deck->CardHeight)
        ny = height() - deck->CardHeight;
    card->X = nx;
    card->Y = ny;
    if (!dropPoints_.empty()) {
        if (autoShadeMode_ == 2)
            UpdateShadeByPointer(x, y);
        else
            UpdateShadeByOverlap();
    }
    DrawDragged();
    const int d = deck->ShadowRight.Width();
    BlitRect((before | CardRect(card)).adjusted(0, 0, d, d));
}

void TCardTable::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    if (!dragging_ || button != Qt::LeftButton)
        return;
    dragging_ = false;
    RestoreCursor();
    int index = -1;
    if (shadeShown_ && !dropPoints_.empty()) {
        HideShade(DragShadeKind, 1, draggedCard_->Deck, true);
        if (hitTop_ >= 0)
            index = hitPoints_[hitTop_];
    }
    if (OnCardDropEvent)
        OnCardDropEvent(draggedCard_, x, y, grabOffset_.x(), grabOffset_.y(), index);
}

void TCardTable::UpdateShadeByOverlap() {
    const TCard* card = draggedCard_;
    TCardDeck* deck = card->Deck;
    const int w = card->FaceImage.Width(), h = card->FaceImage.Height();
    overlapped_.resize(dropPoints_.size(), false);
    for (size_t i = 0; i < dropPoints_.size(); ++i) {
        const QPoint p = dropPoints_[i];
        if (p == dragStart_)
            continue; // where the card came from is no place to drop it
        const bool overlaps = card->X + w >= p.x() && p.x() + deck->CardWidth >= card->X &&
                              card->Y + h >= p.y() && p.y() + deck->CardHeight >= card->Y;
        // A point enters the stack when the card comes onto it and leaves when
        // the card leaves it; one pushed out of a full stack comes back only
        // when the card enters it again.
        if (overlaps && !overlapped_[i])
            PushHitPoint(static_cast<int>(i));
        else if (!overlaps && overlapped_[i])
            RemoveHitPoint(static_cast<int>(i));
        overlapped_[i] = overlaps;
    }
    const int top = hitTop_ >= 0 ? hitPoints_[hitTop_] : -1;
    if (shadeShown_ && top != shadedPoint_) {
        HideShade(DragShadeKind, 1, deck, false);
        shadeShown_ = false;
        shadedPoint_ = -1;
    }
    if (top >= 0 && top != shadedPoint_) {
        const QPoint p = dropPoints_[top];
        ShowShade(DragShadeKind, p.x(), p.y(), 1, deck, false);
        shadeShown_ = true;
        shadedPoint_ = top;
    }
}

void TCardTable::UpdateShadeByPointer(int x, int y) {
    TCardDeck* deck = draggedCard_->Deck;
    for (size_t i = 0; i < dropPoints_.size(); ++i) {
        const QPoint p = dropPoints_[i];
        if (p == dragStart_)
            continue;
        const int index = static_cast<int>(i);
        const bool under = x >= p.x() && x <= p.x() + deck->CardWidth && y >= p.y() &&
                           y <= p.y() + deck->CardHeight;
        if (under) {
            if (shadeShown_)
                continue;
            ShowShade(DragShadeKind, p.x(), p.y(), 1, deck, false);
            shadeShown_ = true;
            shadedPoint_ = index;
            hitTop_ = 0;
            hitPoints_[0] = index;
            return;
        }
        if (shadeShown_ && index == shadedPoint_) {
            HideShade(DragShadeKind, 1, deck, false);
            shadeShown_ = false;
            shadedPoint_ = -1;
        }
    }
}

void TCardTable::PushHitPoint(int index) {
    if (hitTop_ == MaxHitPoints - 1) {
        // Full: the oldest entry gives way.
        std::copy(hitPoints_.begin() + 1, hitPoints_.end(), hitPoints_.begin());
        --hitTop_;
    }
    hitPoints_[++hitTop_] = index;
}

void TCardTable::RemoveHitPoint(int index) {
    const auto end = hitPoints_.begin() + hitTop_ + 1;
    const auto it = std::find(hitPoints_.begin(), end, index);
    if (it == end)
        return;
    std::copy(it + 1, end, it);
    --hitTop_;
}

std::vector<int> TCardTable::HitPoints() const {
    return std::vector<int>(hitPoints_.begin(), hitPoints_.begin() + hitTop_ + 1);
}

TShadeSlot* TCardTable::ShadeSlot(int kind, int n, TCardDeck* deck) const {
    if (kind < 0 || kind >= ShadeKindCount || n < 1 || n > ShadeKindSize[kind])
        return nullptr;
    TShadeSlot* slot = &deck->ShadeSlots[FirstShadeSlot[kind] + n - 1];
    return slot->Image ? slot : nullptr;
}

void TCardTable::ShowShade(int kind, int x, int y, int n, TCardDeck* deck, bool touchDragged) {
    if (!deck)
        deck = cardDeck_.get();
    TShadeSlot* slot = ShadeSlot(kind, n, deck);
    if (!slot || slot->Shown)
        return;
    const bool lifted = touchDragged && LiftDragged();
    slot->SavedBackground.SetSize(slot->Image->Width(), slot->Image->Height());
    slot->SavedBackground.CopyRect(0, 0, tableImage_, x, y, deck->CardWidth, deck->CardHeight);
    tableImage_.And(x, y, *slot->Image);
    slot->X = x;
    slot->Y = y;
    slot->Shown = true;
    if (lifted)
        DrawDragged();
    if (kind == DragShadeKind && draggedCard_ && draggedCard_->Deck == deck)
        shadeShown_ = true;
    BlitRect(x, y, deck->CardWidth, deck->CardHeight);
}

void TCardTable::HideShade(int kind, int n, TCardDeck* deck, bool touchDragged) {
    if (!deck)
        deck = cardDeck_.get();
    TShadeSlot* slot = ShadeSlot(kind, n, deck);
    if (!slot || !slot->Shown)
        return;
    const bool lifted = touchDragged && LiftDragged();
    tableImage_.Copy(slot->X, slot->Y, slot->SavedBackground);
    slot->Shown = false;
    if (lifted)
        DrawDragged();
    if (kind == DragShadeKind && draggedCard_ && draggedCard_->Deck == deck)
        shadeShown_ = false;
    BlitRect(slot->X, slot->Y, deck->CardWidth, deck->CardHeight);
}

bool TCardTable::LiftDragged() {
    if (!draggedCard_ || !draggedCard_->Drawn)
        return false;
    LiftCard(draggedCard_);
    EraseShadow(draggedCard_->Deck);
    draggedCard_->Drawn = false;
    return true;
}

void TCardTable::DrawDragged() {
    TCard* card = draggedCard_;
    DrawShadow(card->X, card->Y, card->Deck);
    DrawCard(card, card->X, card->Y, card->Deck, true);
    card->Drawn = true;
}

void TCardTable::InsertTableCard(TCard* card, int position) {
    if (tableCount_ >= MaxTableCards || IsTableCard(card))
        return;
    position = std::clamp(position, 1, tableCount_ + 1);
    for (int i = tableCount_; i >= position; --i)
        tableCards_[i + 1] = tableCards_[i];
    tableCards_[position] = card;
    ++tableCount_;
}

void TCardTable::SettleDroppedCard(TDropSettle mode) {
    if (dragging_ || !draggedCard_)
        return;
    TCard* card = draggedCard_;
    TCardDeck* deck = card->Deck;
    const int d = deck->ShadowRight.Width();
    const QRect dropped = CardRect(card).adjusted(0, 0, d, d);
    LiftDragged();
    draggedCard_ = nullptr;
    if (mode == dsPlaceHere) {
        DrawCard(card, card->X, card->Y, deck, true);
        card->Drawn = true;
        AppendTableCard(card);
        BlitRect(dropped);
        return;
    }
    // Back under whatever lay over it there: every table card comes off, the
    // card goes back into its place, and they all go on again in order.
    for (int i = tableCount_; i >= 1; --i)
        Lift(tableCards_[i]);
    if (fromDeck_ && deck->DealtCount >= 1 && deck->Cards[deck->DealtCount].get() == card) {
        --deck->DealtCount; // the top of the stack again
        card->State = 0;
        DrawCard(card, dragStart_.x(), dragStart_.y(), deck, true);
        card->Drawn = true;
    } else {
        card->X = dragStart_.x();
        card->Y = dragStart_.y();
        InsertTableCard(card, dragPosition_ > 0 ? dragPosition_ : tableCount_ + 1);
    }
    RedrawLiftedFrom(1);
    BlitRect(dropped | CardRect(card));
}

void TCardTable::SettlePendingDrop() {
    if (!dragging_ && draggedCard_)
        SettleDroppedCard(dsPlaceHere);
}

void TCardTable::CancelDrag() {
    if (!draggedCard_)
        return;
    if (dragging_) {
        dragging_ = false;
        RestoreCursor();
    }
    TCardDeck* deck = draggedCard_->Deck;
    LiftDragged();
    if (shadeShown_)
        HideShade(DragShadeKind, 1, deck, false);
    shadeShown_ = false;
    shadedPoint_ = -1;
    hitTop_ = -1;
    draggedCard_ = nullptr;
}

void TCardTable::RestoreCursor() {
    if (hadCursor_)
        setCursor(savedCursor_);
    else
        unsetCursor();
}

void TCardTable::ResetShade() {
    if (shadeShown_)
        HideShade(DragShadeKind, 1, draggedCard_ ? draggedCard_->Deck : cardDeck_.get(), true);
    shadeShown_ = false;
    shadedPoint_ = -1;
    hitTop_ = -1;
    overlapped_.assign(dropPoints_.size(), false);
}

void TCardTable::SetAutoShadeMode(int value) {
    if ((value != 1 && value != 2) || value == autoShadeMode_)
        return;
    autoShadeMode_ = value;
    ResetShade();
}

void TCardTable::SetDropPoints(TDropPoints points) {
    dropPoints_ = std::move(points);
    ResetShade(); // the indices of the shade referred to the old list
}

void TCardTable::mousePressEvent(QMouseEvent* event) {
    event->accept(); // the control keeps the mouse while the button is held
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    const QPoint p = event->position().toPoint();
    try {
        MouseDown(event->button(), event->modifiers(), p.x(), p.y());
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

void TCardTable::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = event->position().toPoint();
    try {
        MouseMove(event->modifiers(), p.x(), p.y());
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

void TCardTable::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = event->position().toPoint();
    const bool click = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(p);
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    try {
        if (click && OnClick)
            OnClick();
        MouseUp(event->button(), event->modifiers(), p.x(), p.y());
    } catch (const std::exception& error) {
        ReportError(error);
    }
}
