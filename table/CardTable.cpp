#include "table/CardTable.h"

#include "platform/Exceptions.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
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

} // namespace

// --- Construction -------------------------------------------------------------

TCardTable::TCardTable(QWidget* owner) : QWidget(owner) {
    setObjectName("CardTable");
    // The table paints every pixel itself; nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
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
    if (!card || card->Drawn)
        return;
    DrawCard(card, x, y, card->Deck, true);
    BlitRect(CardRect(card));
    card->Drawn = true;
    AppendTableCard(card);
}

void TCardTable::MoveCard(TCard* card, int x, int y) {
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
    Invalidate();
    // Let the paint (and whatever else waits) run before returning.
    QCoreApplication::processEvents();
}

void TCardTable::SetBackgroundPicture(const std::string& fileName) {
    if (fileName == NoPicture || !Platform::FileExists(fileName)) {
        SetColor(color_);
        return;
    }
    try {
        const bool jpeg = EndsWithJpg(fileName);
        if (jpeg && !(fileName == backgroundPicture_ && fileName == jpegName_)) {
            // Decode into a fresh picture, so a failure keeps the one we have.
            auto fresh = std::make_unique<TJPEGImage>();
            fresh->SetPerformance(jpegPerformance_);
            fresh->LoadFromFile(fileName);
            jpegImage_ = std::move(fresh);
            jpegName_ = fileName;
        }
        TBitmap picture;
        if (jpeg)
            picture = jpegImage_->Bitmap();
        else
            picture.LoadFromFile(fileName);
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
    Invalidate();
    QCoreApplication::processEvents();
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
            slot.SavedBackground.CopyRect(0, 0, tableImage_, slot.X, slot.Y, deck->CardWidth,
                                          deck->CardHeight);
            tableImage_.And(slot.X, slot.Y, *slot.Image);
        }
    });
    for (int i = 1; i <= tableCount_; ++i)
        tableCards_[i]->Drawn = false;
    if (dragging_ && draggedCard_)
        draggedCard_->Drawn = false;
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
    const bool drag = dragging_ && draggedCard_;
    if (drag && draggedCard_->Drawn) {
        LiftCard(draggedCard_);
        draggedCard_->Drawn = false;
        EraseShadow(draggedCard_->Deck);
    }
    for (int i = tableCount_; i >= 1; --i)
        Lift(tableCards_[i]);
    for (int i = 1; i <= tableCount_; ++i) {
        TCard* card = tableCards_[i];
        DrawCard(card, card->X, card->Y, card->Deck, true);
        card->Drawn = true;
    }
    if (drag) {
        DrawShadow(draggedCard_->X, draggedCard_->Y, draggedCard_->Deck);
        DrawCard(draggedCard_, draggedCard_->X, draggedCard_->Y, draggedCard_->Deck, true);
        draggedCard_->Drawn = true;
    }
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
        if (top != hookedWindow_.data())
            appliedMinimum_ = QSize();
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
    // A minimum the window had before, or set since (a fixed size, say), stays.
    if (!appliedMinimum_.isValid() || current != appliedMinimum_)
        wanted = wanted.expandedTo(current);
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

bool TCardTable::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == hookedWindow_.data() && (type == QEvent::Show || type == QEvent::Resize))
        ApplyMinimumSize();
    if (watched == hookedParent_.data() && type == QEvent::Resize) {
        // No error may leave through the event loop: the player is told instead.
        try {
            FollowParentSize();
        } catch (const Exception& error) {
            QPointer<QWidget> owner(window());
            const QString message = QString::fromLocal8Bit(error.what());
            QMetaObject::invokeMethod(
                this,
                [owner, message] {
                    QMessageBox::critical(owner, QStringLiteral("VQ BlackJack"), message);
                },
                Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TCardTable::SetTableBounds(int left, int top, int width, int height) {
    if (!updatesEnabled_)
        return;
    if (width == this->width() && height == this->height()) {
        move(left, top);
        return;
    }
    setGeometry(left, top, width, height);
    RebuildBackground();
}
