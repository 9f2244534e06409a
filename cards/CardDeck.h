#pragma once
// A deck of 52 or 104 cards, or a shoe of 4, 6 or 8 decks, with the pictures
// of its card set, and the dealing counter with the operations that shuffle,
// deal and reset it.

#include "cards/Card.h"
#include "cards/DeckStyle.h"
#include "cards/ShadeSlot.h"

#include <QPoint>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class TCardTable;

using TDeckName = std::string;
using TCardBack = int;

class TCardDeck {
public:
    static constexpr int MaxCards = 8 * 52;
    // Whether a deck or shoe holds this many cards: 52 times 1, 2, 4, 6 or 8.
    static bool IsDeckSize(int cardCount);
    static constexpr int ShadeSlotCount = 39;
    static constexpr int BottomImageCount = 7;

    // Finds the card-set directory (asking the player through the installed
    // asker when it must, in a window owned by pathWindowOwner) and loads the
    // deck "Standard" at pixelRatio (see SetPixelRatio), so a deck made for a
    // screen is painted once, at that screen's pixels. Raises
    // ECardTableError and the picture errors when no card set can be loaded.
    explicit TCardDeck(TCardTable* table = nullptr, QWidget* pathWindowOwner = nullptr,
                       double pixelRatio = 1.0);
    // A deck of cards in the fill order without any pictures or card-set
    // directory: the card model on its own.
    struct WithoutPictures {};
    explicit TCardDeck(WithoutPictures, int cardCount = 52);
    virtual ~TCardDeck();
    TCardDeck(const TCardDeck&) = delete;
    TCardDeck& operator=(const TCardDeck&) = delete;

    void Shuffle();
    // The next undealt card, or nullptr when none is left.
    TCard* NextCard();
    int CardsLeft() const;
    void ResetDeck();
    void SetDeckFaceUp(bool value);
    void SetCardCount(int value);
    // Copies another deck of the same card count; raises EAssignError for none
    // or for a deck of another size, and changes nothing then.
    virtual void Assign(const TCardDeck* source);

    const TDeckName& DeckName() const { return deckName_; }
    // Switches to another deck folder of the card-set directory; a name that is
    // no folder there, or the current one, is ignored. A theme's deck in the
    // cache that does not load is converted once more.
    void SetDeckName(const TDeckName& value);
    TCardBack CardBack() const { return cardBack_; }
    // Loads another back picture; numbers above BackCount and the current one are ignored.
    void SetCardBack(TCardBack value);
    int CountCardBacks() const;
    void LoadImages();

    // The folder of the current deck (for a theme, its folder in the cache
    // of the deck's ratio).
    std::string DeckDir() const;

    // Device pixels a logical pixel of the screen the deck is shown on (1 at
    // first). Another ratio loads the pictures again at it: a deck the game
    // paints itself is painted at the card size x ratio (on the loading
    // threads), a card theme is taken from its cache of that ratio (rendered
    // there at the card size x ratio first when it is not yet), a deck of
    // bitmaps is enlarged by whole pixels where the ratio is whole, else
    // smoothly. CardWidth, CardHeight and every position stay logical.
    double PixelRatio() const { return pixelRatio_; }
    void SetPixelRatio(double ratio);

    std::array<std::unique_ptr<TCard>, MaxCards + 1> Cards; // slots 1..CardCount
    int DealtCount = 0;
    int BackCount = 0;
    TBitmap BackImage;
    TBitmap MaskImage;
    int CardHeight = 0;
    int CardWidth = 0;
    TCardTable* Table;                                     // not owned
    std::array<TShadeSlot, ShadeSlotCount + 1> ShadeSlots; // slots 1..39
    std::array<TBitmap, BottomImageCount> BottomImages;
    std::string CardsetsDir;
    TBitmap ShadowBottom;
    TBitmap ShadowRight;
    TBitmap ShadowBottomSave;
    TBitmap ShadowRightSave;
    QPoint ShadowBottomPos;
    QPoint ShadowRightPos;
    bool DefaultFaceUp = false;
    int CardCount = 0;

private:
    void CreateMissingCards();
    void LoadPicture(TBitmap& bitmap, const std::string& fileName) const;
    // Back picture n at the deck's ratio.
    void LoadBack(TBitmap& bitmap, int n) const;
    // A picture of a deck of bitmaps at the deck's ratio; outline: the mask
    // at that ratio, outside which a face or back stays black.
    TBitmap Enlarged(const TBitmap& picture, const TBitmap* outline) const;

    TDeckName deckName_;
    TCardBack cardBack_ = 0;
    // The back shown before the present one: going back to it (as the game's
    // start does, from the window's first back to the stored one) reads no
    // file again. Forgotten when the deck's pictures are reloaded.
    TCardBack previousBack_ = 0;
    TBitmap previousBackImage_;
    double pixelRatio_ = 1.0;
    // The deck's style at pixelRatio_ when it is one the game paints and the
    // ratio is not 1.
    std::optional<DeckStyle> paintedStyle_;
};

// The file name of a card's face picture: rank digits, suit letter, ".bmp" (07d.bmp).
std::string FaceFileName(TCardSuit suit, TCardValue value);

// Arranged deals (the drill, the seeded build's first deal, tests): puts at
// each slot of places a card of the points at the same index (1 an ace), taken
// from the slots not placed before it. False when the deck holds no such card
// left; the slots placed so far keep their cards.
bool ArrangeByPoints(TCardDeck& deck, const std::vector<int>& places,
                     const std::vector<int>& points);
