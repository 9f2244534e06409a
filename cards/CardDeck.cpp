#include "cards/CardDeck.h"

#include "cards/CardTheme.h"
#include "cards/CardsetSearch.h"
#include "cards/DeckPainter.h"
#include "cards/GeneratedDecks.h"
#include "cards/PictureLoad.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

const char* const BottomFileNames[TCardDeck::BottomImageCount] = {
    "Bottom01.bmp", "Bottom02.bmp", "Bottom04.bmp", "Bottom05.bmp",
    "Bottom06.bmp", "Bottom07.bmp", "Shade.bmp"};

// Which of the bottom pictures a shade slot shows.
int BottomImageOfSlot(int slot) {
    if (slot <= 20)
        return 0;
    if (slot <= 30)
        return 1;
    if (slot <= 38)
        return 2 + (slot - 31) / 2;
    return 6;
}

} // namespace

std::string FaceFileName(TCardSuit suit, TCardValue value) {
    static const char SuitLetters[] = "cdhs";
    const int rank = static_cast<int>(value) + 1;
    std::string name;
    name += static_cast<char>('0' + rank / 10);
    name += static_cast<char>('0' + rank % 10);
    name += SuitLetters[suit & 3];
    return name + ".bmp";
}

TCardDeck::TCardDeck(TCardTable* table, QWidget* pathWindowOwner, double pixelRatio)
    : Table(table), pixelRatio_(pixelRatio > 0 ? pixelRatio : 1.0) {
    CardsetsDir = FindCardsetsDir(pathWindowOwner);
    deckName_ = "Standard";
    BackCount = CountCardBacks();
    CardCount = 52;
    LoadImages();
    DealtCount = 0;
    SetDeckFaceUp(false);
}

TCardDeck::TCardDeck(WithoutPictures, int cardCount) : Table(nullptr) {
    CardCount = IsDeckSize(cardCount) ? cardCount : 52;
    BackCount = 1;
    cardBack_ = 1;
    CreateMissingCards();
}

TCardDeck::~TCardDeck() = default;

bool TCardDeck::IsDeckSize(int cardCount) {
    switch (cardCount) {
    case 52:
    case 104:
    case 4 * 52:
    case 6 * 52:
    case 8 * 52:
        return true;
    default:
        return false;
    }
}

void TCardDeck::CreateMissingCards() {
    for (int i = 1; i <= CardCount; ++i) {
        if (!Cards[i]) {
            Cards[i] = std::make_unique<TCard>(this);
            Cards[i]->Suit = static_cast<TCardSuit>((i - 1) % 4);
            Cards[i]->Value = static_cast<TCardValue>(((i - 1) / 4) % 13);
        }
    }
}

std::string TCardDeck::DeckDir() const {
    if (IsThemeDeckName(deckName_))
        return Platform::PathJoin(ThemeCacheDir(pixelRatio_), ThemeIdOf(deckName_));
    return Platform::PathJoin(CardsetsDir, deckName_);
}

void TCardDeck::LoadPicture(TBitmap& bitmap, const std::string& fileName) const {
    bitmap.LoadFromFile(Platform::PathJoin(DeckDir(), fileName), TPictureLimits::Card);
}

void TCardDeck::LoadBack(TBitmap& bitmap, int n) const {
    TBitmap picture;
    LoadPicture(picture, "Back" + std::to_string(n) + ".bmp"); // it must be there all the same
    if (pixelRatio_ == 1.0) {
        bitmap = std::move(picture);
    } else if (IsThemeDeckName(deckName_)) {
        // Rendered at the deck's ratio already.
        picture.SetRatio(pixelRatio_);
        bitmap = std::move(picture);
    } else if (paintedStyle_)
        bitmap = AtRatio(DeckPainter(*paintedStyle_).Back(n), pixelRatio_);
    else
        bitmap = Enlarged(picture, &MaskImage);
}

TBitmap TCardDeck::Enlarged(const TBitmap& picture, const TBitmap* outline) const {
    const double ratio = pixelRatio_;
    const int w = static_cast<int>(std::lround(picture.Width() * ratio));
    const int h = static_cast<int>(std::lround(picture.Height() * ratio));
    TBitmap out;
    if (ratio == std::floor(ratio)) {
        // Whole pixels: every picture stays as crisp as it was drawn.
        out.SetSize(w, h);
        out.StretchCopy(0, 0, w, h, picture);
    } else {
        out.Assign(picture.AsImage().scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    out.SetRatio(ratio);
    if (outline && outline->Width() == w && outline->Height() == h) {
        // Drawn by AND with the mask and OR of the picture: outside the
        // outline the picture must stay black, or it shows over the table.
        for (int y = 0; y < h; ++y) {
            std::uint32_t* row = out.Row(y);
            const std::uint32_t* mask = outline->Row(y);
            for (int x = 0; x < w; ++x)
                row[x] = (row[x] & ~mask[x]) | 0xff000000u;
        }
    }
    return out;
}

void TCardDeck::SetPixelRatio(double ratio) {
    if (ratio <= 0)
        ratio = 1.0;
    if (ratio == pixelRatio_)
        return;
    const double previous = pixelRatio_;
    pixelRatio_ = ratio;
    if (CardsetsDir.empty()) // a deck without pictures
        return;
    try {
        // The back in use stays.
        const TCardBack back = cardBack_;
        if (IsThemeDeckName(deckName_)) {
            // A theme's pictures at this ratio come from its cache of it.
            CachedThemeDeck(ThemeOfDeck(deckName_), ThemeCardWidth, TThemeCacheUse::tcReuse,
                            pixelRatio_);
        }
        LoadImages();
        if (back > 1) {
            LoadBack(BackImage, back);
            cardBack_ = back;
        }
    } catch (...) {
        pixelRatio_ = previous;
        throw;
    }
}

void TCardDeck::Shuffle() {
    // Fisher-Yates over the undealt slots, so every order of the undealt cards
    // is equally likely; the dealt ones stay where they are.
    const int first = std::max(DealtCount, 0) + 1;
    if (first > CardCount)
        return;
    for (int i = CardCount; i >= first; --i) {
        const int r = first + Platform::Random(i - first + 1);
        std::swap(Cards[i], Cards[r]);
        TCard& placed = *Cards[i];
        placed.State = 0;
        placed.FaceUp = DefaultFaceUp;
        placed.Drawn = false;
    }
}

TCard* TCardDeck::NextCard() {
    // A count above CardCount (left by a switch to fewer cards) counts as used up.
    if (DealtCount >= CardCount) {
        DealtCount = CardCount;
        return nullptr;
    }
    ++DealtCount;
    TCard* card = Cards[DealtCount].get();
    card->State = 1;
    return card;
}

int TCardDeck::CardsLeft() const {
    return std::max(CardCount - DealtCount, 0);
}

void TCardDeck::ResetDeck() {
    DealtCount = 0;
    for (int i = 1; i <= CardCount; ++i) {
        TCard& card = *Cards[i];
        card.FaceUp = DefaultFaceUp;
        card.State = 0;
        card.Drawn = false;
    }
}

void TCardDeck::SetDeckFaceUp(bool value) {
    if (value == DefaultFaceUp)
        return;
    DefaultFaceUp = value;
    for (int i = 1; i <= CardCount; ++i)
        if (Cards[i]->State == 0)
            Cards[i]->FaceUp = value;
}

void TCardDeck::SetCardCount(int value) {
    if (value == CardCount || !IsDeckSize(value))
        return;
    // The new cards get their pictures while the old ones are kept aside: a
    // card set that no longer loads leaves the deck as it was.
    std::array<std::unique_ptr<TCard>, MaxCards + 1> previous;
    previous.swap(Cards);
    const int previousCount = CardCount;
    CardCount = value;
    try {
        if (CardsetsDir.empty()) { // a deck without pictures
            CreateMissingCards();
            return;
        }
        // The back in use stays; its picture is read before anything changes.
        const TCardBack back = cardBack_;
        TBitmap backImage;
        if (back > 1)
            LoadBack(backImage, back);
        LoadImages();
        if (back > 1) {
            BackImage = std::move(backImage);
            cardBack_ = back;
        }
    } catch (...) {
        Cards.swap(previous);
        CardCount = previousCount;
        throw;
    }
}

void TCardDeck::Assign(const TCardDeck* source) {
    if (!source)
        throw EAssignError("Cannot assign a nil to a TCardDeck");
    if (source->CardCount != CardCount)
        throw EAssignError("Cannot assign a TCardDeck of another card count");
    for (int i = 1; i <= CardCount; ++i)
        Cards[i]->Assign(*source->Cards[i]);
    DealtCount = source->DealtCount;
    deckName_ = source->deckName_;
    BackCount = source->BackCount;
    cardBack_ = source->cardBack_;
    BackImage = source->BackImage;
    previousBack_ = 0;
    previousBackImage_ = TBitmap();
    MaskImage = source->MaskImage;
    CardHeight = source->CardHeight;
    CardWidth = source->CardWidth;
    CardsetsDir = source->CardsetsDir;
    DefaultFaceUp = source->DefaultFaceUp;
    pixelRatio_ = source->pixelRatio_;
    paintedStyle_ = source->paintedStyle_;
    ShadowBottom = source->ShadowBottom;
    ShadowRight = source->ShadowRight;
    ShadowBottomSave = source->ShadowBottomSave;
    ShadowRightSave = source->ShadowRightSave;
    ShadowBottomPos = source->ShadowBottomPos;
    ShadowRightPos = source->ShadowRightPos;
    // The bottom pictures are copied into this deck's own bitmaps, so every slot
    // keeps pointing at a picture this deck owns.
    BottomImages = source->BottomImages;
    for (int j = 1; j <= ShadeSlotCount; ++j) {
        const TShadeSlot& from = source->ShadeSlots[j];
        TShadeSlot& to = ShadeSlots[j];
        to.Image = &BottomImages[BottomImageOfSlot(j)];
        to.SavedBackground = from.SavedBackground;
        to.Shown = from.Shown;
        to.X = from.X;
        to.Y = from.Y;
    }
}

void TCardDeck::SetDeckName(const TDeckName& value) {
    if (value == deckName_)
        return;
    std::optional<TCardTheme> theme;
    if (IsThemeDeckName(value)) {
        // A card theme of the desktop: converted into the cache once, then a
        // folder like any other. One that is gone fails as a missing picture.
        theme = ThemeOfDeck(value);
        CachedThemeDeck(*theme, ThemeCardWidth, TThemeCacheUse::tcReuse, pixelRatio_);
    } else if (!Platform::DirectoryExists(Platform::PathJoin(CardsetsDir, value))) {
        return;
    }
    // A folder that cannot be loaded leaves the deck on the one it had, name
    // included, so that the name always says where the pictures came from.
    const TDeckName previousName = deckName_;
    const int previousBackCount = BackCount;
    const auto load = [&] {
        deckName_ = value;
        try {
            BackCount = CountCardBacks();
            LoadImages();
        } catch (...) {
            deckName_ = previousName;
            BackCount = previousBackCount;
            throw;
        }
    };
    if (!theme)
        return load();
    try {
        load();
    } catch (const Exception&) {
        // The cached pictures were damaged or removed since the theme was
        // converted (its stamp alone says nothing of them): converted once
        // more, and what fails then is the theme's own fault.
        CachedThemeDeck(*theme, ThemeCardWidth, TThemeCacheUse::tcConvertAgain, pixelRatio_);
        load();
    }
}

void TCardDeck::SetCardBack(TCardBack value) {
    if (value > BackCount || value == cardBack_)
        return;
    if (value != previousBack_) {
        TBitmap picture;
        LoadBack(picture, value);
        previousBackImage_ = std::move(picture);
        previousBack_ = value;
    }
    std::swap(BackImage, previousBackImage_);
    std::swap(cardBack_, previousBack_);
}

int TCardDeck::CountCardBacks() const {
    int n = 1;
    while (n < 10 &&
           Platform::FileExists(Platform::PathJoin(DeckDir(), "Back" + std::to_string(n) + ".bmp")))
        ++n;
    const int count = n - 1;
    if (count == 0)
        throw ECardTableError("No CardBacks Found.");
    return count;
}

void TCardDeck::LoadImages() {
    CreateMissingCards();
    // Every picture is read before any is replaced: a folder with a missing or
    // broken file leaves the deck showing the pictures it had, not a mixture.
    // The files are read in this order, and the first that fails in it is
    // the one reported.
    const std::string dir = DeckDir();
    // A face is read (and painted) once however many decks the stack holds;
    // faceOf[i - 1] is card i's picture among them.
    std::vector<std::string> files;
    std::vector<int> faceOf(CardCount);
    std::array<int, 52> faceIndex;
    faceIndex.fill(-1);
    std::vector<const TCard*> faceCards;
    for (int i = 1; i <= CardCount; ++i) {
        const TCard& card = *Cards[i];
        int& index = faceIndex[(card.Suit & 3) * 13 + card.Value % 13];
        if (index < 0) {
            index = static_cast<int>(files.size());
            files.push_back(Platform::PathJoin(dir, FaceFileName(card.Suit, card.Value)));
            faceCards.push_back(&card);
        }
        faceOf[i - 1] = index;
    }
    const int faceCount = static_cast<int>(faceCards.size());
    const size_t firstBottom = files.size();
    for (const char* name : BottomFileNames)
        files.push_back(Platform::PathJoin(dir, name));
    const size_t backFile = files.size();
    if (BackCount >= 1)
        files.push_back(Platform::PathJoin(dir, "Back1.bmp"));
    const size_t maskFile = files.size();
    for (const char* name : {"CardMask.bmp", "Shadow00.bmp", "Shadow01.bmp"})
        files.push_back(Platform::PathJoin(dir, name));
    std::vector<TBitmap> pictures = LoadPictures(files, TPictureLimits::Card);

    std::array<TBitmap, BottomImageCount> bottoms;
    for (int b = 0; b < BottomImageCount; ++b)
        bottoms[b] = std::move(pictures[firstBottom + b]);
    TBitmap back;
    if (BackCount >= 1)
        back = std::move(pictures[backFile]);
    TBitmap mask = std::move(pictures[maskFile]);
    TBitmap shadowBottom = std::move(pictures[maskFile + 1]);
    TBitmap shadowRight = std::move(pictures[maskFile + 2]);
    std::optional<DeckStyle> painted;
    if (pixelRatio_ != 1.0 && IsThemeDeckName(deckName_)) {
        // A theme's cache of this ratio holds its pictures at it already.
        for (TBitmap* picture : {&mask, &back, &shadowBottom, &shadowRight})
            picture->SetRatio(pixelRatio_);
        for (int f = 0; f < faceCount; ++f)
            pictures[f].SetRatio(pixelRatio_);
        for (TBitmap& bottom : bottoms)
            bottom.SetRatio(pixelRatio_);
    } else if (pixelRatio_ != 1.0) {
        // Every picture again at the screen's ratio; the files were read all
        // the same, so a broken folder fails here as it does at ratio 1.
        const TCard& first = *Cards[1];
        const std::optional<DeckStyle> style =
            PaintedStyleOf(deckName_, mask, pictures[0], first.Suit, first.Value);
        if (style) {
            painted = ScaledStyle(*style, pixelRatio_);
            // A deck's sixty pictures at twice the size are most of what a
            // start on such a screen costs, in time and in memory. What the
            // stack shows at once (its back, mask and shadows) is painted on
            // the loading threads, as the files were read; the faces and the
            // empty places are promised, painted when a card or a place is
            // first shown: most of a game's cards are not, for many rounds.
            const auto painter = std::make_shared<const DeckPainter>(*painted);
            const double ratio = pixelRatio_;
            const auto promised = [&](std::function<QImage(const DeckPainter&)> paint) {
                return TBitmap::Promised(
                    painted->width, painted->height, ratio,
                    [painter, paint = std::move(paint)] { return paint(*painter); });
            };
            for (int f = 0; f < faceCount; ++f)
                pictures[f] = promised([suit = faceCards[f]->Suit, value = faceCards[f]->Value](
                                           const DeckPainter& p) { return p.Face(suit, value); });
            for (int b = 0; b + 1 < BottomImageCount; ++b)
                bottoms[b] = promised([b](const DeckPainter& p) { return p.Bottom(b); });
            bottoms[BottomImageCount - 1] =
                promised([](const DeckPainter& p) { return p.Shade(); });
            std::vector<std::function<QImage()>> paints{
                [&] { return painter->Mask(); },
                [&] { return painter->ShadowBottom(); },
                [&] { return painter->ShadowRight(); },
            };
            if (BackCount >= 1)
                paints.push_back([&] { return painter->Back(1); });
            std::vector<TBitmap> made = MakePictures(static_cast<int>(paints.size()), [&](int i) {
                return AtRatio(paints[static_cast<size_t>(i)](), ratio);
            });
            mask = std::move(made[0]);
            shadowBottom = std::move(made[1]);
            shadowRight = std::move(made[2]);
            if (BackCount >= 1)
                back = std::move(made[3]);
        } else {
            // The mask by whole or nearest pixels: it must stay black and white.
            TBitmap sharpMask;
            sharpMask.SetSize(static_cast<int>(std::lround(mask.Width() * pixelRatio_)),
                              static_cast<int>(std::lround(mask.Height() * pixelRatio_)));
            sharpMask.StretchCopy(0, 0, sharpMask.Width(), sharpMask.Height(), mask);
            sharpMask.SetRatio(pixelRatio_);
            mask = std::move(sharpMask);
            for (int f = 0; f < faceCount; ++f)
                pictures[f] = Enlarged(pictures[f], &mask);
            for (TBitmap& bottom : bottoms)
                bottom = Enlarged(bottom, nullptr);
            if (BackCount >= 1)
                back = Enlarged(back, &mask);
            shadowBottom = Enlarged(shadowBottom, nullptr);
            shadowRight = Enlarged(shadowRight, nullptr);
        }
    }

    // The cards of every deck of a shoe share their face's pixels, and the
    // saves of new cards are one black picture until each is laid.
    TBitmap blank;
    for (int i = 1; i <= CardCount; ++i) {
        TCard& card = *Cards[i];
        card.FaceImage = pictures[faceOf[i - 1]];
        const int w = card.FaceImage.Width(), h = card.FaceImage.Height();
        if (card.SavedBackground.Empty() && card.SavedBackground.Ratio() == 1.0) {
            if (blank.Width() != w || blank.Height() != h)
                blank = TBitmap(w, h);
            card.SavedBackground = blank;
        } else {
            card.SavedBackground.SetSize(w, h);
        }
    }
    BottomImages = std::move(bottoms);
    for (int j = 1; j <= ShadeSlotCount; ++j) {
        TShadeSlot& slot = ShadeSlots[j];
        // Its saved background is made when the slot is first shown: most
        // slots of a game never are.
        slot.Image = &BottomImages[BottomImageOfSlot(j)];
    }
    // The back choice returns to 1.
    cardBack_ = 0;
    previousBack_ = 0;
    previousBackImage_ = TBitmap();
    if (BackCount >= 1) {
        BackImage = std::move(back);
        cardBack_ = 1;
    }
    MaskImage = std::move(mask);
    ShadowBottom = std::move(shadowBottom);
    ShadowRight = std::move(shadowRight);
    ShadowBottomSave.SetSize(ShadowBottom.Width(), ShadowBottom.Height());
    ShadowRightSave.SetSize(ShadowRight.Width(), ShadowRight.Height());
    CardWidth = BackImage.LogicalWidth();
    CardHeight = BackImage.LogicalHeight();
    paintedStyle_ = std::move(painted);
}

bool ArrangeByPoints(TCardDeck& deck, const std::vector<int>& places,
                     const std::vector<int>& points) {
    const auto placed = [&places](std::size_t count, int slot) {
        return std::find(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(count),
                         slot) != places.begin() + static_cast<std::ptrdiff_t>(count);
    };
    for (std::size_t i = 0; i < places.size() && i < points.size(); ++i) {
        int from = 1;
        while (from <= deck.CardCount &&
               (CardPoints(*deck.Cards[from]) != points[i] || placed(i, from)))
            ++from;
        if (from > deck.CardCount)
            return false;
        std::swap(deck.Cards[places[i]], deck.Cards[from]);
    }
    return true;
}
