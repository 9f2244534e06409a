// Loading a deck folder: which file fills which picture, counting the backs,
// switching decks and backs, and the errors of broken folders.

#include "cards/CardDeck.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "tests/cards/CardsetFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Builds small deck folders on disk and checks what TCardDeck makes of them: pictures, back
// counts, deck names and error messages. SetUp writes a Standard folder of 4 by 5 pixel cards with
// five backs before a test constructs its deck; many tests add further folders beside it and
// switch the deck to them by name. Pictures are told apart by their pixel at 0,0, which is
// compared with the value FacePixel or BackPixel gives for the card or back expected there. Some
// tests overwrite files after loading, so an old pixel shows that a picture was kept and a new one
// that it was read again.
class CardsetLoad : public CardsetTest {
protected:
    void SetUp() override {
        CardsetTest::SetUp();
        cardsets = work + "/Cardsets";
        // The braces hold card width, card height and the number of backs, then extra back numbers
        // and the files to leave out.
        MakeDeck(cardsets, "Standard", {4, 5, 5, {}, {}});
    }
    std::string cardsets;
};

TEST_F(CardsetLoad, EveryPictureComesFromItsFile) {
    TCardDeck deck;
    EXPECT_EQ(deck.CardCount, 52);
    EXPECT_EQ(deck.BackCount, 5);
    EXPECT_EQ(deck.CardBack(), 1);
    EXPECT_EQ(deck.CardWidth, 4);
    EXPECT_EQ(deck.CardHeight, 5);
    // Cards is counted from 1, so the slots of one pack are 1 to 52.
    for (int i = 1; i <= 52; ++i) {
        const TCard& card = *deck.Cards[i];
        EXPECT_EQ(card.FaceImage.Pixel(0, 0), FacePixel(card.Suit, card.Value)) << i;
        EXPECT_EQ(card.SavedBackground.Width(), 4);
        EXPECT_EQ(card.SavedBackground.Height(), 5);
        EXPECT_FALSE(card.FaceUp);
    }
    EXPECT_EQ(deck.BackImage.Pixel(0, 0), BackPixel(1));
    // Bottom picture b carries 0xff404000 plus b, so the last one, index 6, must read 0xff404006.
    for (int b = 0; b < 7; ++b)
        EXPECT_EQ(deck.BottomImages[b].Pixel(0, 0), 0xff404000u + static_cast<std::uint32_t>(b));
    // Slot groups: 1-20, 21-30, then pairs, and the shade last.
    const struct {
        int slot, picture;
    } groups[] = {{1, 0},  {20, 0}, {21, 1}, {30, 1}, {31, 2}, {32, 2}, {33, 3},
                  {34, 3}, {35, 4}, {36, 4}, {37, 5}, {38, 5}, {39, 6}};
    // The table holds the first and last slot of each group, so a border moved by one slot, such
    // as 20 to 21, fails here.
    for (const auto& g : groups) {
        // Addresses are compared, not pixels: slots of a group share one picture, and copies of it
        // would fail.
        EXPECT_EQ(deck.ShadeSlots[g.slot].Image, &deck.BottomImages[g.picture]) << g.slot;
        // Nothing is kept for a slot before it is first shown.
        EXPECT_TRUE(deck.ShadeSlots[g.slot].SavedBackground.Empty());
        EXPECT_FALSE(deck.ShadeSlots[g.slot].Shown);
    }
    // A shadow strip is 2 pixels thick in this set. Its save area takes the long side from the
    // card: 4 wide below it, 5 high beside it.
    EXPECT_EQ(deck.ShadowBottom.Height(), 2);
    EXPECT_EQ(deck.ShadowRight.Width(), 2);
    EXPECT_EQ(deck.ShadowBottomSave.Width(), 4);
    EXPECT_EQ(deck.ShadowRightSave.Height(), 5);
}

TEST_F(CardsetLoad, FaceFileNamesHaveTwoDigitsAndASuitLetter) {
    EXPECT_EQ(FaceFileName(csDiamond, cvSeven), "07d.bmp");
    EXPECT_EQ(FaceFileName(csHeart, cvJack), "11h.bmp");
    EXPECT_EQ(FaceFileName(csClub, cvAce), "01c.bmp");
    EXPECT_EQ(FaceFileName(csSpade, cvKing), "13s.bmp");
    EXPECT_EQ(FaceFileName(csHeart, cvTen), "10h.bmp");
    // Slot 26 is the seven of diamonds, slot 43 the jack of hearts.
    TCardDeck deck;
    // Slots run through club, diamond, heart and spade of one value before the next value begins.
    // So 26 = 6 * 4 + 2 is the second suit of the seventh value, and 43 = 10 * 4 + 3 the third
    // suit of the eleventh.
    EXPECT_EQ(deck.Cards[26]->FaceImage.Pixel(0, 0), FacePixel(csDiamond, cvSeven));
    EXPECT_EQ(deck.Cards[43]->FaceImage.Pixel(0, 0), FacePixel(csHeart, cvJack));
}

TEST_F(CardsetLoad, BackCountStopsAtTheFirstGapAndAtNine) {
    // Backs 1 to 3 and 5 exist. Counting ends at the missing 4, so back 5 is not counted.
    MakeDeck(cardsets, "Gap", {4, 5, 3, {5}, {}});
    MakeDeck(cardsets, "Many", {4, 5, 12, {}, {}});
    TCardDeck deck;
    deck.SetDeckName("Gap");
    EXPECT_EQ(deck.BackCount, 3);
    deck.SetDeckName("Many");
    EXPECT_EQ(deck.BackCount, 9);
    // The folder was made with twelve backs, but 10 is above the count of 9. The call is ignored
    // and back 1, set by the switch, stays.
    deck.SetCardBack(10);
    EXPECT_EQ(deck.CardBack(), 1);
    deck.SetCardBack(9);
    EXPECT_EQ(deck.BackImage.Pixel(0, 0), BackPixel(9));
}

TEST_F(CardsetLoad, NoBack1IsAnError) {
    // Backs 2 and 3 exist without a first one, so the count ends at 0 and the folder is refused.
    MakeDeck(cardsets, "NoBacks", {4, 5, 0, {2, 3}, {}});
    TCardDeck deck;
    // A back other than 1 is chosen so that a reset by the failed switch would be noticed.
    deck.SetCardBack(3);
    const TBitmap back = deck.BackImage;
    try {
        deck.SetDeckName("NoBacks");
        FAIL() << "switched to a deck without backs";
    } catch (const ECardTableError& e) {
        EXPECT_STREQ(e.what(), "No CardBacks Found.");
    }
    // The failed switch leaves the deck as it was, name included.
    EXPECT_EQ(deck.DeckName(), "Standard");
    EXPECT_EQ(deck.BackCount, 5);
    EXPECT_EQ(deck.CardBack(), 3);
    EXPECT_EQ(deck.BackImage, back);

    // And the constructor raises it for a Standard folder without backs.
    const std::string bare = Dir("bare");
    MakeDeck(bare + "/Cardsets", "Standard", {4, 5, 0, {}, {}});
    // The search for the card sets starts in the current directory, so the constructor meets the
    // bare folder instead of the one from SetUp.
    TestSupport::ScopedCurrentDir inBare(bare);
    try {
        TCardDeck none;
        FAIL() << "created a deck without backs";
    } catch (const ECardTableError& e) {
        EXPECT_STREQ(e.what(), "No CardBacks Found.");
    }
}

TEST_F(CardsetLoad, SetDeckNameSwitchesOnlyToAnotherExistingFolder) {
    MakeDeck(cardsets, "Big", {6, 8, 2, {}, {}});
    TCardDeck deck;
    deck.SetCardBack(4);
    // A card in play has a place and a state. Both must survive the change of pictures below.
    TCard* first = deck.NextCard();
    first->X = 17;

    deck.SetDeckName("Standard");
    deck.SetDeckName("standard"); // names are compared exactly
    // A name without a folder is passed over silently, while a folder that exists but lacks
    // pictures raises an error.
    deck.SetDeckName("Missing");
    EXPECT_EQ(deck.DeckName(), "Standard");
    EXPECT_EQ(deck.CardBack(), 4);

    deck.SetDeckName("Big");
    EXPECT_EQ(deck.DeckName(), "Big");
    EXPECT_EQ(deck.BackCount, 2);
    EXPECT_EQ(deck.CardBack(), 1);
    EXPECT_EQ(deck.CardWidth, 6);
    EXPECT_EQ(deck.CardHeight, 8);
    // The same TCard object must still sit in slot 1, because callers hold plain pointers to cards
    // across a deck switch.
    EXPECT_EQ(deck.Cards[1].get(), first) << "cards keep their places";
    EXPECT_EQ(first->X, 17);
    EXPECT_EQ(first->State, 1);
    EXPECT_EQ(first->FaceImage.Width(), 6);
    EXPECT_EQ(first->SavedBackground.Width(), 6);
}

TEST_F(CardsetLoad, SetDeckNameWithTheCurrentNameReloadsNothing) {
    TCardDeck deck;
    // Change a file on disk: a reload would show it.
    TBitmap other(4, 5);
    other.Fill(0x00ffffff);
    other.SaveToFile(cardsets + "/Standard/01c.bmp");
    other.SaveToFile(cardsets + "/Standard/Back1.bmp");
    deck.SetDeckName("Standard");
    EXPECT_EQ(deck.Cards[1]->FaceImage.Pixel(0, 0), FacePixel(csClub, cvAce));
    deck.SetCardBack(1);
    EXPECT_EQ(deck.BackImage.Pixel(0, 0), BackPixel(1));
}

TEST_F(CardsetLoad, SetCardBackLoadsOneBackAndKeepsTheCardSize) {
    TCardDeck deck;
    // The 9 by 9 back differs from the 4 by 5 cards, which shows that CardWidth is not taken from
    // a newly chosen back.
    TBitmap odd(9, 9);
    odd.Fill(0x00000001);
    odd.SaveToFile(cardsets + "/Standard/Back2.bmp");
    deck.SetCardBack(2);
    EXPECT_EQ(deck.CardBack(), 2);
    EXPECT_EQ(deck.BackImage.Width(), 9);
    EXPECT_EQ(deck.CardWidth, 4);
    deck.SetCardBack(6); // above BackCount
    EXPECT_EQ(deck.CardBack(), 2);
    try {
        // Only numbers above BackCount are ignored. Zero reaches the loader, whose error names the
        // file and leaves back 2 in use.
        deck.SetCardBack(0);
        FAIL() << "loaded Back0.bmp";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file " + cardsets + "/Standard/Back0.bmp");
    }
    EXPECT_EQ(deck.CardBack(), 2);
}

TEST_F(CardsetLoad, GoingBackToThePreviousBackReadsNoFile) {
    TCardDeck deck;
    // The deck holds the back in use and the one before it. From here these are 4 and 1, and the
    // next two calls only swap them.
    deck.SetCardBack(4);
    // The files change on disk: only a back read again would show it.
    TBitmap other(4, 5);
    other.Fill(0x00ffffff);
    other.SaveToFile(cardsets + "/Standard/Back1.bmp");
    other.SaveToFile(cardsets + "/Standard/Back4.bmp");
    deck.SetCardBack(1);
    EXPECT_EQ(deck.CardBack(), 1);
    EXPECT_EQ(deck.BackImage.Pixel(0, 0), BackPixel(1));
    deck.SetCardBack(4);
    EXPECT_EQ(deck.BackImage.Pixel(0, 0), BackPixel(4));
    // Another back is read; the one it replaces is then the one kept.
    deck.SetCardBack(2);
    EXPECT_EQ(deck.BackImage.Pixel(0, 0), BackPixel(2));
    // Loading back 2 kept 4 and dropped 1, so back 1 now comes from disk and shows the white
    // picture.
    deck.SetCardBack(1);
    EXPECT_EQ(deck.BackImage.Pixel(0, 0), other.Pixel(0, 0));
    deck.SetCardBack(2);
    EXPECT_EQ(deck.BackImage.Pixel(0, 0), BackPixel(2));
    // A reload of the pictures forgets it.
    deck.SetCardCount(104);
    deck.SetCardBack(1);
    EXPECT_EQ(deck.BackImage.Pixel(0, 0), other.Pixel(0, 0));
}

TEST_F(CardsetLoad, SetCardCountKeepsTheBackAndLoadsEveryCard) {
    TCardDeck deck;
    deck.SetCardBack(4);
    deck.SetCardCount(104);
    EXPECT_EQ(deck.CardBack(), 4);
    EXPECT_EQ(deck.BackImage.Pixel(0, 0), BackPixel(4));
    // The second pack starts at slot 53 = 52 + 1 with the ace of clubs and ends at 104 with the
    // king of spades.
    EXPECT_EQ(deck.Cards[53]->FaceImage.Pixel(0, 0), FacePixel(csClub, cvAce));
    EXPECT_EQ(deck.Cards[104]->FaceImage.Pixel(0, 0), FacePixel(csSpade, cvKing));
}

TEST_F(CardsetLoad, BrokenPicturesFailWithTheLoaderMessageAndChangeNothing) {
    // The faulty folders use 6 by 8 cards, so a switch that was applied halfway would show in
    // CardWidth, which must stay 4.
    MakeDeck(cardsets, "NoFace", {6, 8, 2, {}, {"13s.bmp"}});
    MakeDeck(cardsets, "NoMask", {6, 8, 2, {}, {"CardMask.bmp"}});
    MakeDeck(cardsets, "BadShade", {6, 8, 2, {}, {}});
    // The file is overwritten after MakeDeck, which would otherwise put a good picture there.
    TestSupport::WriteFile(cardsets + "/BadShade/Shade.bmp", "BM not really");
    // Two bad files: the one read first in the deck's order (faces club to
    // spade, ace up, then bottoms, back, mask, shadows) is the one reported,
    // however the reading is shared out.
    MakeDeck(cardsets, "TwoFaces", {6, 8, 2, {}, {"13s.bmp", "02c.bmp"}});
    MakeDeck(cardsets, "BrokenThenMissing", {6, 8, 2, {}, {"01d.bmp"}});
    TestSupport::WriteFile(cardsets + "/BrokenThenMissing/01c.bmp", "BM not really");
    MakeDeck(cardsets, "MissingThenBroken", {6, 8, 2, {}, {"01c.bmp"}});
    TestSupport::WriteFile(cardsets + "/MissingThenBroken/01d.bmp", "BM not really");
    // The shadow is missing and a face is broken. Faces are read before shadows, so the broken
    // face must be the one reported.
    MakeDeck(cardsets, "ShadowAndFace", {6, 8, 2, {}, {"Shadow00.bmp"}});
    TestSupport::WriteFile(cardsets + "/ShadowAndFace/12h.bmp", "BM not really");
    TCardDeck deck;
    const TBitmap face = deck.Cards[1]->FaceImage;
    const struct {
        const char* deck;
        std::string message;
    } cases[] = {
        {"NoFace", "Cannot open file " + cardsets + "/NoFace/13s.bmp"},
        {"NoMask", "Cannot open file " + cardsets + "/NoMask/CardMask.bmp"},
        {"BadShade", "Bitmap image is not valid"},
        {"TwoFaces", "Cannot open file " + cardsets + "/TwoFaces/02c.bmp"},
        {"BrokenThenMissing", "Bitmap image is not valid"},
        {"MissingThenBroken", "Cannot open file " + cardsets + "/MissingThenBroken/01c.bmp"},
        {"ShadowAndFace", "Bitmap image is not valid"},
    };
    // One deck goes through all the cases, so anything left behind by a failed switch would also
    // show in the next round.
    for (const auto& c : cases) {
        try {
            deck.SetDeckName(c.deck);
            ADD_FAILURE() << c.deck << " loaded";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(deck.DeckName(), "Standard") << c.deck;
        EXPECT_EQ(deck.CardWidth, 4) << c.deck;
        EXPECT_EQ(deck.Cards[1]->FaceImage, face) << c.deck;
        EXPECT_EQ(deck.BackCount, 5) << c.deck;
    }

    // A Standard folder that lacks a picture ends the construction.
    const std::string broken = Dir("broken");
    MakeDeck(broken + "/Cardsets", "Standard", {4, 5, 1, {}, {"Shadow01.bmp"}});
    TestSupport::ScopedCurrentDir inBroken(broken);
    EXPECT_THROW(TCardDeck none, EFOpenError);
}

} // namespace
