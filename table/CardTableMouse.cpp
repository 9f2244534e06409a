// The card table's mouse: the card under a point, clicks, dragging a card
// with its shadow and the shaded drop points, and settling a dropped card.

#include "table/CardTable.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// Shade slots are addressed by a kind and a number within it; the drag shades
// its drop point with the card set's shade picture, kind 6, number 1.
constexpr int ShadeKindCount = 7;
// Each kind owns a run of consecutive slots, counted from 1, so a start here is the previous start
// plus the previous size: 1 + 20 = 21, 21 + 10 = 31. The two tables must be changed together, or
// two kinds would share a slot.
constexpr int FirstShadeSlot[ShadeKindCount] = {1, 21, 31, 33, 35, 37, 39};
constexpr int ShadeKindSize[ShadeKindCount] = {20, 10, 2, 2, 2, 2, 1};
constexpr int DragShadeKind = 6;

} // namespace

// --- Mouse and drag-and-drop --------------------------------------------------

TCard* TCardTable::CardAt(int x, int y) const {
    // A card covers both its edges: X .. X + width.
    auto contains = [x, y](const TCard* card) {
        return x >= card->X && x <= card->X + card->Deck->CardWidth && y >= card->Y &&
               y <= card->Y + card->Deck->CardHeight;
    };
    // The dragged card is taken out of tableCards_ and drawn over everything, so it needs a test
    // of its own, and the first one.
    if (draggedCard_ && draggedCard_->Drawn && contains(draggedCard_))
        return draggedCard_;
    // PaintCards draws from 1 upward, so the highest index that covers the point is the card the
    // player sees there.
    for (int i = tableCount_; i >= 1; --i)
        if (contains(tableCards_[i]))
            return tableCards_[i];
    // The stack from its bottom card upward; the second deck's answer wins.
    TCard* found = nullptr;
    ForEachDeck([&](TCardDeck* deck) {
        // The return below leaves only this deck's search; the next deck is still searched and may
        // replace the answer.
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

// A drag begins by taking the card out of the picture and the table cards and drawing it again
// with its shadow. The click event follows for any button, and also for a card that cannot be
// dragged, except for a dealt one that the list of draggable cards rules out.
void TCardTable::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    TCard* card = CardAt(x, y);
    if (!card)
        return;
    if (dragAndDrop_ && button == Qt::LeftButton && !dragging_) {
        TCardDeck* deck = card->Deck;
        // State is 1 for a dealt card and 0 for one still in the stack. Cards[1] to
        // Cards[DealtCount] are dealt, so with 5 of 52 dealt the stack's top is Cards[6] and its
        // bottom Cards[52].
        const bool dealt = card->State == 1 && (card->FaceUp || dragFaceDown_);
        // Only the placed stack's top card can come off it.
        const bool fromStack = card->State == 0 && dragFromDeck_ && card->Drawn &&
                               !IsTableCard(card) && deck->DealtCount < deck->CardCount &&
                               deck->Cards[deck->DealtCount + 1]->Drawn;
        // An empty list sets no limit, and a card from the stack is not checked against it.
        if (dealt && !draggableCards_.empty() &&
            std::find(draggableCards_.begin(), draggableCards_.end(), card) ==
                draggableCards_.end())
            return; // not one of the cards the player may drag
        if (dealt || fromStack) {
            // There is room for one dragged card only. The card pressed may be that dropped card
            // itself, which must be among the table cards before it is looked up there.
            SettlePendingDrop(); // the card dropped before joins the table cards
            if (fromStack) {
                // CardAt finds the stack by its bottom card, so the card to drag is fetched here
                // and replaces it, for the click event too.
                card = deck->NextCard();
                Lift(card);
                fromDeck_ = true;
                dragPosition_ = 0;
            } else {
                int counter = 0;
                const int position = LiftCardsAbove(card, deck, counter, true);
                Lift(card);
                if (position > 0) {
                    // Closes the gap the card leaves: with 5 cards and position 3, cards 4 and 5
                    // become 3 and 4. The redraw below can therefore start at the same position.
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
            // The start is where a returned card goes back to, and a drop point at exactly this
            // place is ignored. The offset keeps the card under the pointer: a card at 100 pressed
            // at 112 stands at 138 when the pointer is at 150.
            dragStart_ = QPoint(card->X, card->Y);
            grabOffset_ = QPoint(x - card->X, y - card->Y);
            hadCursor_ = testAttribute(Qt::WA_SetCursor);
            savedCursor_ = cursor();
            hitTop_ = -1;
            overlapped_.assign(dropPoints_.size(), false);
            shadedPoint_ = -1;
            shadeShown_ = false;
            // Paint leaves the cards alone when bufferFix_ is off, so the dragged card must be in
            // the picture before the picture is copied to the screen.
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
    // Tested after the handler, which may have ended the drag with CancelDrag.
    if (!dragging_ || !draggedCard_)
        return;
    TCard* card = draggedCard_;
    TCardDeck* deck = card->Deck;
    // Taken before X and Y change: the screen copy at the end must also cover the place the card
    // leaves.
    const QRect before = CardRect(card);
    LiftDragged();
    // The control has the mouse while the button is held, also outside it:
    // the card stays inside.
    int nx = x - grabOffset_.x(), ny = y - grabOffset_.y();
    if (nx < 0)
        nx = 0;
    if (ny < 0)
        ny = 0;
    // On a table 800 wide a card 71 wide stops at 729.
    if (nx > TableWidth() - deck->CardWidth)
        nx = TableWidth() - deck->CardWidth;
    if (ny > TableHeight() - deck->CardHeight)
        ny = TableHeight() - deck->CardHeight;
    card->X = nx;
    card->Y = ny;
    // The card is off the picture here, so a shade saves and restores a background without it, and
    // the card then goes on top.
    if (!dropPoints_.empty()) {
        if (autoShadeMode_ == 2)
            UpdateShadeByPointer(x, y);
        else
            UpdateShadeByOverlap();
    }
    DrawDragged();
    const int d = deck->ShadowRight.LogicalWidth();
    // One copy covers the old place, the new one and the shadow, which reaches d beyond the card
    // to the right and below. Two copies would let the card flicker.
    BlitRect((before | CardRect(card)).adjusted(0, 0, d, d));
}

// The card stays in draggedCard_ after the release, dropped but not settled, until
// SettleDroppedCard or CancelDrag is called or the next drag settles it.
void TCardTable::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    if (!dragging_ || button != Qt::LeftButton)
        return;
    dragging_ = false;
    RestoreCursor();
    int index = -1;
    // The index stays -1 unless a point is shaded at the release. The card lies over the shade by
    // now, so HideShade has to lift it and draw it again.
    if (shadeShown_ && !dropPoints_.empty()) {
        HideShade(DragShadeKind, 1, draggedCard_->Deck, true);
        if (hitTop_ >= 0)
            index = hitPoints_[hitTop_];
    }
    // The drag is already over at this point, so the handler may settle the card;
    // SettleDroppedCard does nothing while dragging_ is set.
    if (OnCardDropEvent)
        OnCardDropEvent(draggedCard_, x, y, grabOffset_.x(), grabOffset_.y(), index);
}

// The point the card reached last gets the shade, and leaving it gives the shade back to the one
// before. A card that comes onto point 2 and then 5 shades 5; when it leaves 5 while still on 2, 2
// is shaded again.
void TCardTable::UpdateShadeByOverlap() {
    const TCard* card = draggedCard_;
    TCardDeck* deck = card->Deck;
    const int w = card->FaceImage.LogicalWidth(), h = card->FaceImage.LogicalHeight();
    overlapped_.resize(dropPoints_.size(), false);
    for (size_t i = 0; i < dropPoints_.size(); ++i) {
        const QPoint p = dropPoints_[i];
        if (p == dragStart_)
            continue; // where the card came from is no place to drop it
        // Touching edges count: a card at 100 that is 71 wide overlaps a point at 171.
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
    // The old shade goes first, because both points use the same slot and ShowShade ignores a slot
    // already shown.
    if (shadeShown_ && top != shadedPoint_) {
        HideShade(DragShadeKind, 1, deck, false);
        shadeShown_ = false;
        shadedPoint_ = -1;
    }
    if (top >= 0 && top != shadedPoint_) {
        const QPoint p = dropPoints_[top];
        ShowShade(DragShadeKind, p.x(), p.y(), 1, deck, false);
        // Set here as well as in ShowShade, which returns early when the deck has no shade
        // picture; the point still counts as the drop target then.
        shadeShown_ = true;
        shadedPoint_ = top;
    }
}

// Only one point is held at a time: while it has the shade, other points under the pointer are
// passed over, so where points overlap the first one keeps it until the pointer leaves.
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
            // The stack is given this single entry because MouseUp reads the target from its top.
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

// hitTop_ is the index of the newest entry, -1 when there is none. If three entries were the
// limit, pushing 2 onto 4, 7, 9 would leave 7, 9, 2.
void TCardTable::PushHitPoint(int index) {
    if (hitTop_ == MaxHitPoints - 1) {
        // Full: the oldest entry gives way.
        std::copy(hitPoints_.begin() + 1, hitPoints_.end(), hitPoints_.begin());
        --hitTop_;
    }
    hitPoints_[++hitTop_] = index;
}

void TCardTable::RemoveHitPoint(int index) {
    // The search ends at hitTop_, since entries beyond it are leftovers. A point already pushed
    // out of a full stack is not found, and nothing changes.
    const auto end = hitPoints_.begin() + hitTop_ + 1;
    const auto it = std::find(hitPoints_.begin(), end, index);
    if (it == end)
        return;
    // The order of the rest is kept: removing 7 from 4, 7, 9 leaves 4, 9, with 9 still on top.
    std::copy(it + 1, end, it);
    --hitTop_;
}

std::vector<int> TCardTable::HitPoints() const {
    // Oldest first; a hitTop_ of -1 makes the range empty.
    return std::vector<int>(hitPoints_.begin(), hitPoints_.begin() + hitTop_ + 1);
}

// Kind 1, number 3 is slot 21 + 3 - 1 = 23. A slot without a picture gives nullptr like a number
// out of range, so callers need one test only.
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
    // Shading a shown slot again would save the shade itself as the background, and hiding it
    // could not bring the table back.
    if (!slot || slot->Shown)
        return;
    // Callers pass false when the dragged card is already off the picture; otherwise it must come
    // off first, or it would be saved into the shade's background.
    const bool lifted = touchDragged && LiftDragged();
    TBitmap& picture = Picture();
    slot->SavedBackground.Grab(picture, x, y, deck->CardWidth, deck->CardHeight);
    picture.And(x, y, *slot->Image);
    // HideShade puts the background back at this place, and RelayerCards lays the shade here again
    // on a new picture.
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
    Picture().Copy(slot->X, slot->Y, slot->SavedBackground);
    slot->Shown = false;
    if (lifted)
        DrawDragged();
    if (kind == DragShadeKind && draggedCard_ && draggedCard_->Deck == deck)
        shadeShown_ = false;
    BlitRect(slot->X, slot->Y, deck->CardWidth, deck->CardHeight);
}

// The card comes off before its shadow, the reverse of DrawDragged, because it was drawn over it.
// The result tells the caller whether there is a card to draw again.
bool TCardTable::LiftDragged() {
    if (!draggedCard_ || !draggedCard_->Drawn)
        return false;
    LiftCard(draggedCard_);
    EraseShadow(draggedCard_->Deck);
    draggedCard_->Drawn = false;
    return true;
}

// Needs a dragged card that is off the picture; there is no check for either.
void TCardTable::DrawDragged() {
    TCard* card = draggedCard_;
    DrawShadow(card->X, card->Y, card->Deck);
    DrawCard(card, card->X, card->Y, card->Deck, true);
    card->Drawn = true;
}

// A full table or a card already on it changes nothing. With 4 cards and position 2, cards 4, 3
// and 2 move up in that order, so none is overwritten, and the new card takes 2.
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
    const int d = deck->ShadowRight.LogicalWidth();
    // Worked out while the card still has its drop position, so that the place it leaves is copied
    // to the screen too.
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
    // The card can rejoin the stack only while it is still the last one dealt. If another was
    // dealt meanwhile, it goes back to its start as a table card, on top, since dragPosition_ is 0
    // for a stack card.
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

// Forgets the card without a drop event: it is left off the picture and is not added to the table
// cards or returned to the stack.
void TCardTable::CancelDrag() {
    if (!draggedCard_)
        return;
    // After a release the cursor has already been restored, so only a drag still under way does it
    // here.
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
    // Without a cursor of its own the widget shows its parent's; setting the saved one would end
    // that.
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
    // With the flags cleared, the next move counts each point under the card as newly entered. The
    // list also takes the size of the current drop points.
    overlapped_.assign(dropPoints_.size(), false);
}

void TCardTable::SetAutoShadeMode(int value) {
    // Values other than 1 and 2 are ignored and the mode stays as it was.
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
    // The table works in logical units: at a view scale of 1.5 a press at 300 is at 200 on the
    // table.
    const QPoint p = ToLogical(event->position());
    // Qt does not support exceptions leaving an event handler, so errors from the game's handlers
    // are reported instead.
    try {
        MouseDown(event->button(), event->modifiers(), p.x(), p.y());
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

void TCardTable::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = ToLogical(event->position());
    try {
        MouseMove(event->modifiers(), p.x(), p.y());
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

void TCardTable::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = ToLogical(event->position());
    // A click needs both the press and the release on the table, and is worked out before the flag
    // is cleared below.
    const bool click = event->button() == Qt::LeftButton && leftPressed_ && TableRect().contains(p);
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    try {
        // OnClick runs before MouseUp, so a drag is still under way while it does.
        if (click && OnClick)
            OnClick();
        MouseUp(event->button(), event->modifiers(), p.x(), p.y());
    } catch (const std::exception& error) {
        ReportError(error);
    }
}
