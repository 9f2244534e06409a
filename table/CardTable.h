#pragma once
// The card table: the control on which every card of the game lies. It keeps
// one off-screen picture of the whole table (background plus cards) and
// changes the screen only by copying rectangles of that picture. Cards are
// dealt from a stack, slid across the table with a drop shadow, lifted and
// redrawn where they overlap, and turned over with a folding animation.

#include "cards/CardDeck.h"
#include "platform/Bitmap.h"
#include "platform/JpegImage.h"
#include "table/Backdrop.h"

#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

enum TAlign { alNone, alClient };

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

class TCardTable : public QWidget {
    Q_OBJECT

public:
    static constexpr int MaxTableCards = 104;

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
    void SetSecondDeck(TCardDeck* deck) { secondDeck_ = deck; } // not owned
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
    const TBitmap& TableImage() const { return tableImage_; }
    const TJPEGImage& JpegImage() const { return *jpegImage_; }

    // Moves and sizes the table; a new size rebuilds the background.
    void SetTableBounds(int left, int top, int width, int height);

    // --- Pacing and observation ------------------------------------------------
    // Slides take at least MoveStepInterval a step and turns TurnFrameInterval a
    // frame, waited for without handling events. Tests switch this off.
    static constexpr int MoveStepIntervalMicroseconds = 1000;
    static constexpr int TurnFrameIntervalMicroseconds = 6000;
    static void SetAnimationPacing(bool on);
    static bool AnimationPacing();
    // Called after each step of MoveCard and each frame of TurnOverCard.
    using AnimationObserver = std::function<void(const TAnimationStep&)>;
    void SetAnimationObserver(AnimationObserver observer) { observer_ = std::move(observer); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TCardTableState; // reads and restores the stored state

    // Card primitives on the table picture.
    void DrawCard(TCard* card, int x, int y, TCardDeck* deck, bool save);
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
    template <typename F> void ForEachDeck(F f) const;

    // Background.
    void FillBackground(); // backdrop or colour over a fresh image
    void RebuildBackground();
    void RelayerCards();
    void BackdropRefreshed();
    void PaintCards(); // Paint's BufferFix part
    void RepaintSiblingLabels();
    void Invalidate();
    void ApplyMinimumSize();
    void HookWindows();
    void FollowParentSize();

    std::unique_ptr<TCardDeck> cardDeck_;
    TCardDeck* secondDeck_ = nullptr;
    TBitmap tableImage_;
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

    // A dragged card lies over everything (mouse handling sets these).
    bool dragging_ = false;
    TCard* draggedCard_ = nullptr;

    // Screen copies: a blit repaints its rectangle synchronously and only copies
    // the picture; a paint that is still owed runs in the next real paint.
    bool blitting_ = false;
    QRegion blitRegion_;
    bool paintOwed_ = false;
    bool repostQueued_ = false;

    QPointer<QWidget> hookedWindow_;
    QPointer<QWidget> hookedParent_;
    QSize appliedMinimum_;
    AnimationObserver observer_;
};
