#pragma once
// The card table: the control on which every card of the game lies. It keeps
// one off-screen picture of the whole table (background plus cards) and
// changes the screen only by copying rectangles of that picture. Cards are
// dealt from a stack, slid across the table with a drop shadow, lifted and
// redrawn where they overlap, and turned over with a folding animation.

#include "cards/CardDeck.h"
#include "cards/ThemeConversion.h"
#include "platform/Bitmap.h"
#include "platform/JpegImage.h"
#include "table/Backdrop.h"

#include <QCursor>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum TAlign { alNone, alClient };

// A mouse button went down on a card (any button).
using TCardClickEvent = std::function<void(TCard* card, Qt::MouseButton button)>;
// A dragged card was released at (X, Y); (RelX, RelY) is where inside the card
// it was grabbed, Index the shaded drop point or -1.
using TCardDropEvent =
    std::function<void(TCard* card, int X, int Y, int RelX, int RelY, int Index)>;
using TCardList = std::vector<TCard*>;
using TDropPoints = std::vector<QPoint>; // top-left corners where a card may land

// What becomes of a card that was dragged and released.
enum TDropSettle {
    dsPlaceHere,    // stays where it was dropped, without its shadow, on top of the table cards
    dsReturnToStart // goes back where the drag began: its place among the table cards, or the stack
};

// One step of a card slide or one frame of a turn, as a test sees it.
struct TAnimationStep {
    const TCard* Card = nullptr;
    int X = 0; // the card's position after the step
    int Y = 0;
    QRect Blit; // the rectangle copied to the screen
    bool ShadowShown = false;
    int Counter = 0;  // slides: cards still lying over the moving card (or -1, -2)
    int Progress = 0; // turns: rows folded so far (p)
};

// One hand as a screen reader reads it on the table (see
// TCardTable::SetAccessibleHands). The table knows cards and places only; the
// game, which knows whose card is where, says which cards make each hand and
// what the hand counts.
struct TAccessibleHand {
    std::string Label;    // whose hand: "You", "Dealer"
    std::string Total;    // what it counts as shown: "18"; empty before it counts anything
    bool Partial = false; // some of it lies face down: read "Dealer shows 6", not "Dealer: 6"
    TCardList Cards;      // in the order they are read; cards not on the table are left out

    bool operator==(const TAccessibleHand&) const = default;
};

class QAccessibleEvent;
class TCardTableAccessibility;

// The time animations are paced by: the system's steady clock, or a test's.
class TAnimationClock {
public:
    virtual ~TAnimationClock() = default;
    // Time since some fixed moment.
    virtual std::chrono::nanoseconds Now() = 0;
    // Returns once Now() has reached the given time.
    virtual void SleepUntil(std::chrono::nanoseconds time) = 0;
};

class TCardTable : public QWidget {
    Q_OBJECT

public:
    static constexpr int MaxTableCards = 104;
    // The largest width or height a table takes: its picture is one bitmap,
    // and no screen is wider than this.
    static constexpr int MaxSide = 16384;

    // owner becomes the parent. Creates the deck (card-set errors propagate),
    // sizes the table 500 x 400 and builds the first background.
    explicit TCardTable(QWidget* owner);
    ~TCardTable() override;

    // --- Cards -----------------------------------------------------------------
    // The next card of the deck (default CardDeck); it becomes a table card when
    // it lay on the placed stack. nullptr when the deck is used up.
    TCard* DealCard(TCardDeck* deck = nullptr);
    // Lays the undealt cards as a stack whose bottom card lies at (x, y).
    void PlaceDeck(int x, int y, TCardDeck* deck = nullptr);
    // Draws a card that is not on the table at (x, y) on top of every card.
    void PlaceCard(TCard* card, int x, int y);
    // Slides a drawn card to (x, y), CardSpeed pixels a step.
    void MoveCard(TCard* card, int x, int y);
    // Shows the card's other side, folding it when it is drawn.
    void TurnOverCard(TCard* card);
    // Lifts every table card off the table; the stack stays.
    void ClearTableCards();
    // Clears the table cards, lifts the deck's stack and resets the deck.
    void GatherDeck(TCardDeck* deck = nullptr);
    void ResetTable();
    // Rebuilds the background with the current colour or picture.
    void RefreshBackground();
    void ShowTable();
    // Lays the table cards again (BufferFix) and copies the whole table to the
    // screen at once.
    void Paint();

    // --- Mouse -----------------------------------------------------------------
    // The card under a point: a dragged or dropped card first (it lies on top),
    // then the table cards from the top down, then each deck's placed stack from
    // its bottom card upward. nullptr when there is none.
    TCard* CardAt(int x, int y) const;
    // The control's mouse handlers, in control coordinates (Qt's press, move and
    // release events call them).
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // Shows (hides) shade slot n of a kind 0..6 of the deck (default CardDeck) at
    // (x, y). touchDragged: lift a dragged card off and lay it on top again.
    void ShowShade(int kind, int x, int y, int n, TCardDeck* deck = nullptr,
                   bool touchDragged = true);
    void HideShade(int kind, int n, TCardDeck* deck = nullptr, bool touchDragged = true);
    // The card released last, until it is settled: it lies on top with its
    // shadow, outside the table cards. A drop handler (or anybody later) settles
    // it; pressing, moving, turning or placing cards settles it dsPlaceHere.
    TCard* DroppedCard() const { return dragging_ ? nullptr : draggedCard_; }
    void SettleDroppedCard(TDropSettle mode);

    bool DragAndDrop() const { return dragAndDrop_; }
    void SetDragAndDrop(bool value) { dragAndDrop_ = value; }
    bool DragFromDeck() const { return dragFromDeck_; }
    void SetDragFromDeck(bool value) { dragFromDeck_ = value; }
    bool DragFaceDown() const { return dragFaceDown_; }
    void SetDragFaceDown(bool value) { dragFaceDown_ = value; }
    // 1: shade the drop point the card overlaps; 2: the one under the pointer.
    int AutoShadeMode() const { return autoShadeMode_; }
    void SetAutoShadeMode(int value);
    // When not empty, only the dealt cards in it can be dragged.
    const TCardList& DraggableCards() const { return draggableCards_; }
    void SetDraggableCards(TCardList cards) { draggableCards_ = std::move(cards); }
    // Changing the drop points during a drag removes the shade.
    const TDropPoints& DropPoints() const { return dropPoints_; }
    void SetDropPoints(TDropPoints points);

    TCardClickEvent OnCardClickEvent;
    TCardDropEvent OnCardDropEvent;
    std::function<void(Qt::KeyboardModifiers shift, int x, int y)> OnMouseMove;
    std::function<void()> OnClick; // left button pressed and released over the control

    // Drag state, for the control's user and the tests.
    bool Dragging() const { return dragging_; }
    QPoint DragStart() const { return dragStart_; }
    QPoint GrabOffset() const { return grabOffset_; }
    bool ShadeShown() const { return shadeShown_; }
    int ShadedPoint() const { return shadedPoint_; }
    // The drop points the dragged card overlaps, the most recent last.
    std::vector<int> HitPoints() const;
    static constexpr int MaxHitPoints = 10;

    // --- Properties ------------------------------------------------------------
    int CardSpeed() const { return cardSpeed_; }
    void SetCardSpeed(int value); // > 0
    int TurnOverAnimationSpeed() const { return turnOverSpeed_; }
    void SetTurnOverAnimationSpeed(int value); // >= 0; 0 turns in one copy
    int PlaceDeckOffset() const { return placeDeckOffset_; }
    void SetPlaceDeckOffset(int value); // not 0
    TCardDeck* CardDeck() const { return cardDeck_.get(); }
    // Copies the given deck into the table's own deck; nullptr is ignored.
    void SetCardDeck(const TCardDeck* deck);
    TCardDeck* SecondDeck() const { return secondDeck_; }
    // Not owned; taken to the table's pixel ratio first (the picture errors
    // of a deck that no longer loads propagate, and the second deck stays).
    void SetSecondDeck(TCardDeck* deck);
    // Whether the table's stream carries the game in progress (off at creation).
    bool SaveTableState() const { return saveTableState_; }
    void SetSaveTableState(bool value) { saveTableState_ = value; }

    TColor Color() const { return color_; }
    // Rebuilds the background as a colour (or the backdrop when it is enabled).
    void SetColor(TColor value);
    const std::string& BackgroundPicture() const { return backgroundPicture_; }
    // "None", an empty or a vanished name gives the colour background; ".jpg"
    // names are JPEG, others BMP. Picture errors propagate.
    void SetBackgroundPicture(const std::string& fileName);
    bool StretchBackground() const { return stretchBackground_; }
    void SetStretchBackground(bool value);
    TJPEGPerformance JpegPerformance() const { return jpegPerformance_; }
    void SetJpegPerformance(TJPEGPerformance value);
    bool BufferFix() const { return bufferFix_; }
    void SetBufferFix(bool value) { bufferFix_ = value; }
    bool RepaintLabels() const { return repaintLabels_; }
    void SetRepaintLabels(bool value) { repaintLabels_ = value; }
    bool AutoResize() const { return autoResize_; }
    void SetAutoResize(bool value) { autoResize_ = value; }
    // The smallest outer size of the owner window.
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int value);
    int MinHeight() const { return minHeight_; }
    void SetMinHeight(int value);
    // alClient: the table follows its parent's client size.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign value);
    TBackdrop* BackDrop() const { return backDrop_.get(); }

    bool UpdatesEnabled() const { return updatesEnabled_; }
    int TableCount() const { return tableCount_; }
    // Table card at a position 1..TableCount (1 is the bottom of the z-order).
    TCard* TableCard(int position) const;
    // The table picture as it is painted: the table's size in the screen's
    // pixels (PixelRatio), every position on it logical.
    const TBitmap& TableImage() const;
    // Device pixels a logical pixel: the screen's ratio times the view scale.
    double PixelRatio() const;
    // The table shown larger or smaller (View > Table Size): the widget is
    // laid out at its logical size times the scale and its picture drawn at
    // the screen's ratio times the scale, while every position, size and
    // mouse coordinate the table deals in stays logical. A change draws the
    // picture and the decks again at the new ratio.
    double ViewScale() const { return viewScale_; }
    void SetViewScale(double scale);
    // The table's logical size: the widget's at scale 1, else the one given
    // to SetTableBounds (or held when the scale changed).
    QSize TableSize() const { return viewScale_ == 1.0 ? size() : logicalSize_; }
    int TableWidth() const { return TableSize().width(); }
    int TableHeight() const { return TableSize().height(); }
    QRect TableRect() const { return QRect(QPoint(0, 0), TableSize()); }
    // A logical rectangle or point in the widget's own coordinates, and back.
    QRect ToWidget(const QRect& logical) const;
    QPoint ToLogical(const QPointF& widget) const;
    const TJPEGImage& JpegImage() const { return *jpegImage_; }

    // Moves and sizes the table (at most MaxSide a side), logical place and
    // size; a new size rebuilds the background.
    void SetTableBounds(int left, int top, int width, int height);

    // --- Accessibility (table/CardTableAccessible.cpp) ----------------------------
    // The table paints its cards itself, so it tells the desktop's accessibility
    // bus (AT-SPI, what a screen reader reads) what lies on it: one group a hand,
    // named by AccessibleHandName ("You: 18", "Dealer shows 6"), whose children
    // are its cards that lie on the table, each named by CardSpokenName ("8 of
    // Hearts", "face-down card"); and a notification that carries the last
    // thing announced. A hidden table shows neither.
    //
    // The owner sets the hands after every card it deals, moves or turns. A new
    // call tells the bus what changed (a group made or gone, a card shown or
    // gone, a card turned, a new name) and announces each hand that changed, as
    // "You: 8 of Hearts, Jack of Clubs, 18". Clearing the table's cards
    // (ClearTableCards, GatherDeck, ResetTable) ends the hands.
    void SetAccessibleHands(std::vector<TAccessibleHand> hands);
    const std::vector<TAccessibleHand>& AccessibleHands() const { return accessibleHands_; }
    // The hand's cards a reader is shown: those lying on the table.
    TCardList ShownCards(const TAccessibleHand& hand) const;
    static std::string AccessibleHandName(const TAccessibleHand& hand);
    // Announces a sentence ("You win $10"): a new notification named by it is
    // shown on the table, which a screen reader speaks wherever the focus is
    // (the toolkit this game is built on has no announcement event of its
    // own). Empty text is ignored.
    void Announce(const std::string& text);
    const std::string& LastAnnouncement() const { return announcement_; }
    // Called with each accessibility event the table raises, also when no
    // screen reader listens (the toolkit then drops them): for the tests.
    using AccessibleEventObserver = std::function<void(QAccessibleEvent&)>;
    void SetAccessibleEventObserver(AccessibleEventObserver observer) {
        accessibleObserver_ = std::move(observer);
    }

    // --- Pacing and observation ------------------------------------------------
    // Animations are paced by time: each step of a slide is due SlideStep after
    // the one before (so a slide covers CardSpeed x 3 pixels a millisecond) and
    // each frame of a turn TurnFrame after the one before. Steps that fall due
    // between two screen refreshes are all drawn into the table picture and
    // copied to the screen together, at most once a refresh and once more at
    // the end of the move or turn; steps that are late (a busy machine) catch
    // up at once. Nothing is handled while waiting. Tests switch pacing off.
    static constexpr std::chrono::nanoseconds SlideStep{1'000'000 / 3};
    static constexpr std::chrono::nanoseconds TurnFrame{3'000'000};
    static void SetAnimationPacing(bool on);
    static bool AnimationPacing();
    // The clock the pacing reads and waits on; nullptr for the system's.
    static void SetAnimationClock(TAnimationClock* clock);
    // The screen's refresh interval (60 Hz when the screen does not say).
    std::chrono::nanoseconds RefreshInterval() const;
    // Called after each step of MoveCard and each frame of TurnOverCard.
    using AnimationObserver = std::function<void(const TAnimationStep&)>;
    void SetAnimationObserver(AnimationObserver observer) { observer_ = std::move(observer); }
    // Called with each rectangle actually copied to the screen.
    using ScreenCopyObserver = std::function<void(const QRect&)>;
    void SetScreenCopyObserver(ScreenCopyObserver observer) { copyObserver_ = std::move(observer); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The picture name of a table without a background picture.
    static constexpr const char* NoPicture = "None";

    friend class TCardTableState; // reads and restores the stored state

    // The saves of a stack being laid: the last one grabbed, to compare the
    // next card's place with, and its packing, which the cards keep. A save
    // is read only when its card is lifted off the stack, the top one at a
    // time; a card whose place holds what the one below it covers (most of a
    // stack's) shares that card's save.
    struct TStackSaves {
        TBitmap grabbed;
        TBitmap packed;
    };

    // Card primitives on the table picture. stack: the saves of the stack
    // this card is laid on, when it is one of a stack's.
    void DrawCard(TCard* card, int x, int y, TCardDeck* deck, bool save,
                  TStackSaves* stack = nullptr);
    void LiftCard(TCard* card);
    void Lift(TCard* card); // LiftCard and clear Drawn, for a drawn card
    void BlitRect(int x, int y, int width, int height);
    void BlitRect(const QRect& rect) { BlitRect(rect.x(), rect.y(), rect.width(), rect.height()); }
    void DrawShadow(int x, int y, TCardDeck* deck);
    void EraseShadow(TCardDeck* deck);
    int LiftCardsAbove(TCard* card, TCardDeck* deck, int& counter, bool firstPass);
    void RedrawLiftedFrom(int position);
    bool ClearLiftMarks();
    void LiftDeckStack(TCardDeck* deck);
    void AppendTableCard(TCard* card);
    bool IsTableCard(const TCard* card) const;
    QRect CardRect(const TCard* card) const;
    // The table's deck, then the second deck a stored state brought, if any.
    template <typename F> void ForEachDeck(F f) const {
        f(cardDeck_.get());
        if (secondDeck_)
            f(secondDeck_);
    }

    // Pacing of one move or turn: Begin, then AwaitStep before every step and
    // QueueBlit instead of BlitRect for what it changed, then End (the last copy).
    void BeginAnimation(std::chrono::nanoseconds stepInterval);
    void AwaitStep();
    void QueueBlit(const QRect& rect);
    void EndAnimation();
    void FlushBlit();

    // Background.
    void FillBackground();      // backdrop or colour over a fresh image
    QSize PictureSize() const;  // the table's size in the screen's pixels
    TBitmap NewPicture() const; // a black picture of that size at the screen's ratio
    // Draws the picture and the decks again when the screen's ratio changed.
    // A deck of a card theme not yet in the cache of the new ratio keeps its
    // pictures (drawn scaled) while the theme is converted on a thread; it
    // takes the new ratio when that is done (ThemesConverted).
    void FollowPixelRatio();
    void ThemesConverted(double ratio, const std::string& error);
    // Abandons a conversion for a ratio change still running, and waits for it.
    void StopThemeConversion();
    // A new background (and the cards relaid on it) is owed: drawn at once on
    // a table that is shown or holds a stack or shade, else when the picture
    // is next used.
    void RebuildPictureLater();
    bool HoldsStackOrShade() const; // a placed stack or a shown shade on the picture
    // The table picture, the owed background drawn first. Everything that
    // reads or draws on the picture goes through here.
    TBitmap& Picture();
    void RebuildBackground();
    void RelayerCards();
    void BackdropRefreshed();
    void PaintCards(); // Paint's BufferFix part
    void RepaintSiblingLabels();
    void Invalidate();
    void PaintNow(); // a background rebuild shows on the screen before it returns
    void ApplyMinimumSize();
    void HookWindows();
    void FollowParentSize();

    std::unique_ptr<TCardDeck> cardDeck_;
    TCardDeck* secondDeck_ = nullptr;
    TThemeConversion themeConversion_{this}; // the decks' themes for a new ratio
    TBitmap tableImage_;                     // read and drawn on through Picture()
    double viewScale_ = 1.0;
    QSize logicalSize_; // the logical size while the view scale is not 1
    bool pictureOwed_ = false;
    std::unique_ptr<TJPEGImage> jpegImage_;
    std::string jpegName_; // the file the decoded JPEG came from
    std::unique_ptr<TBackdrop> backDrop_;
    std::array<TCard*, MaxTableCards + 1> tableCards_{}; // positions 1..tableCount_
    int tableCount_ = 0;
    bool saveTableState_ = false;

    int cardSpeed_ = 10;
    int turnOverSpeed_ = 3;
    int placeDeckOffset_ = 53;
    bool updatesEnabled_ = true;
    TColor color_ = 0xC0C0C0;
    std::string backgroundPicture_ = "None";
    bool stretchBackground_ = false;
    TJPEGPerformance jpegPerformance_ = jpBestQuality;
    bool bufferFix_ = true;
    bool repaintLabels_ = false;
    bool autoResize_ = false;
    int minWidth_ = 500;
    int minHeight_ = 400;
    TAlign align_ = alNone;

    // Mouse and drag-and-drop.
    TShadeSlot* ShadeSlot(int kind, int n, TCardDeck* deck) const;
    void UpdateShadeByOverlap();
    void UpdateShadeByPointer(int x, int y);
    bool LiftDragged(); // the dragged card and its shadow off the picture
    void DrawDragged(); // and on again, on top
    void PushHitPoint(int index);
    void RemoveHitPoint(int index);
    void SettlePendingDrop();
    void CancelDrag(); // the dragged or dropped card leaves the picture
    void RestoreCursor();
    void ResetShade(); // drop points or shade mode changed during a drag
    void InsertTableCard(TCard* card, int position);
    // Errors of the mouse and size handlers are shown, never thrown into Qt.
    void ReportError(const std::exception& error);

    bool dragAndDrop_ = false;
    bool dragFromDeck_ = false;
    bool dragFaceDown_ = false;
    int autoShadeMode_ = 1;
    TCardList draggableCards_;
    TDropPoints dropPoints_;
    // A dragged card lies over everything; after its release it stays there
    // (draggedCard_ set, dragging_ off) until it is settled.
    bool dragging_ = false;
    TCard* draggedCard_ = nullptr;
    QPoint dragStart_;
    QPoint grabOffset_;
    bool fromDeck_ = false;
    int dragPosition_ = 0; // its place among the table cards before the drag
    bool hadCursor_ = false;
    QCursor savedCursor_;
    bool shadeShown_ = false;
    std::array<int, MaxHitPoints> hitPoints_{};
    int hitTop_ = -1;
    std::vector<bool> overlapped_; // per drop point, at the last move (shade mode 1)
    int shadedPoint_ = -1;
    bool leftPressed_ = false; // for OnClick

    // Screen copies: a blit repaints its rectangle synchronously and only copies
    // the picture; a paint that is still owed runs in the next real paint.
    bool blitting_ = false;
    QRegion blitRegion_;
    bool paintOwed_ = false;
    bool repostQueued_ = false;

    QPointer<QWidget> hookedWindow_;
    QPointer<QWidget> hookedParent_;
    QSize appliedMinimum_;
    QSize windowMinimum_{0, 0}; // the window's own minimum, kept under the table's
    AnimationObserver observer_;
    ScreenCopyObserver copyObserver_;

    // Pacing state (clock times). The last copy is kept across animations, so
    // the first copy of the next one keeps the refresh interval too.
    bool paced_ = false; // the animation running now is paced
    std::chrono::nanoseconds animationStart_{};
    std::chrono::nanoseconds stepInterval_{};
    std::int64_t stepIndex_ = 0;
    std::chrono::nanoseconds frameEnd_{};  // steps due by then belong to this frame
    std::chrono::nanoseconds lateSince_{}; // catching up since then
    bool late_ = false;
    std::chrono::nanoseconds refresh_{};
    QRect pendingBlit_;
    std::chrono::nanoseconds lastCopy_{};
    const TAnimationClock* lastCopyClock_ = nullptr; // the clock lastCopy_ was read on

    // Accessibility: the hands as last set, the last announcement, and the
    // interfaces handed to the toolkit for the groups, cards and notification.
    friend class TCardTableAccessibility;
    std::vector<TAccessibleHand> accessibleHands_;
    std::string announcement_;
    AccessibleEventObserver accessibleObserver_;
    std::unique_ptr<TCardTableAccessibility> accessibility_;
};
