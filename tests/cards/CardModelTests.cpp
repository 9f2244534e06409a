// The card and deck model without pictures: fill order, dealing, shuffling,
// resetting, the face of undealt cards, the card count and copying.

#include "cards/CardDeck.h"
#include "platform/Exceptions.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

// Lists the cards by identity, in dealing order. Slots count from 1 and the result from 0, so slot
// 11 is at index 10. The pointers are borrowed: comparing two results asks whether the same card
// objects stand in the same places, and is meaningful only while the deck keeps those objects.
std::vector<const TCard*> Order(const TCardDeck& deck) {
    std::vector<const TCard*> out;
    for (int i = 1; i <= deck.CardCount; ++i)
        out.push_back(deck.Cards[i].get());
    return out;
}

TEST(CardDeck, NewDeckDealsInFillOrderUntilExhausted) {
    for (int count : {52, 104}) {
        TCardDeck deck(TCardDeck::WithoutPictures{}, count);
        ASSERT_EQ(deck.CardCount, count);
        EXPECT_EQ(deck.CardsLeft(), count);
        for (int i = 1; i <= count; ++i) {
            const TCard* card = deck.NextCard();
            ASSERT_NE(card, nullptr) << i;
            // The suit changes with each card and the value after each four. Card 6 gives 5 % 4 =
            // 1 and 5 / 4 = 1, the two of the second suit. In a 104-card deck card 53 gives 52 % 4
            // = 0 and (52 / 4) % 13 = 0, so the second pack begins with the first suit's ace
            // again.
            EXPECT_EQ(card->Suit, static_cast<TCardSuit>((i - 1) % 4)) << i;
            EXPECT_EQ(card->Value, static_cast<TCardValue>(((i - 1) / 4) % 13)) << i;
            EXPECT_EQ(card->State, 1);
            EXPECT_FALSE(card->FaceUp);
            EXPECT_EQ(card->Deck, &deck);
        }
        EXPECT_EQ(deck.NextCard(), nullptr);
        // Asking again after the end must not push the counter past the card count, which the
        // DealtCount check below would show.
        EXPECT_EQ(deck.NextCard(), nullptr);
        EXPECT_EQ(deck.DealtCount, count);
        EXPECT_EQ(deck.CardsLeft(), 0);
    }
    // Without a count the deck has 52 cards. The last slot gives 51 % 4 = 3 and 51 / 4 = 12, the
    // king of spades.
    TCardDeck deck(TCardDeck::WithoutPictures{});
    EXPECT_EQ(deck.Cards[52]->Suit, csSpade);
    EXPECT_EQ(deck.Cards[52]->Value, cvKing);
    EXPECT_EQ(deck.CardBack(), 1);
}

TEST(CardDeck, SetCardCountSwitchesBetween52And104Only) {
    TCardDeck deck(TCardDeck::WithoutPictures{});
    const auto before = Order(deck);
    // 60 and 0 are not deck sizes and are ignored, and 52 is the size already in force. Comparing
    // pointers also shows that none of the three calls replaced a card object.
    deck.SetCardCount(60);
    deck.SetCardCount(52);
    deck.SetCardCount(0);
    EXPECT_EQ(deck.CardCount, 52);
    EXPECT_EQ(Order(deck), before);

    // Some cards are dealt first, so that growing the deck has a counter to preserve.
    for (int i = 0; i < 7; ++i)
        deck.NextCard();
    deck.SetCardCount(104);
    ASSERT_EQ(deck.CardCount, 104);
    EXPECT_EQ(deck.DealtCount, 7);
    EXPECT_EQ(deck.Cards[53]->Suit, csClub);
    EXPECT_EQ(deck.Cards[53]->Value, cvAce);
    EXPECT_EQ(deck.Cards[104]->Value, cvKing);
    EXPECT_EQ(deck.Cards[104]->Suit, csSpade);

    // Back to 52 with more dealt than that: nothing left to deal, nothing broken.
    deck.DealtCount = 80;
    // The counter, set by hand to 80, is cut down to the new count of 52. Otherwise CardsLeft
    // would come out as 52 - 80, below zero.
    deck.SetCardCount(52);
    EXPECT_EQ(deck.CardsLeft(), 0);
    EXPECT_EQ(deck.NextCard(), nullptr);
    EXPECT_EQ(deck.DealtCount, 52);
    // Slots above the card count are empty pointers, so code that walks to MaxCards has to test
    // for null.
    for (int i = 53; i <= TCardDeck::MaxCards; ++i)
        EXPECT_EQ(deck.Cards[i], nullptr) << i;
}

TEST(CardDeck, NewCardsAfterSetCardCountAreFaceDown) {
    TCardDeck deck(TCardDeck::WithoutPictures{});
    deck.SetDeckFaceUp(true);
    deck.SetCardCount(104);
    // The first 52 cards were face up before the count changed, so starting at slot 1 requires
    // more than face-down additions: the whole deck is face down after the change.
    for (int i = 1; i <= 104; ++i)
        EXPECT_FALSE(deck.Cards[i]->FaceUp) << i;
    // The default face itself outlives the change of count, and a reset applies it to the whole
    // deck.
    deck.ResetDeck();
    EXPECT_TRUE(deck.Cards[104]->FaceUp);
}

TEST(CardDeck, ShuffleMakesEveryCardEquallyLikelyInEverySlot) {
    // 100,000 shuffles of a fresh 52-card deck. The card in each of the first
    // three slots must be uniform over the 52 cards: a chi-square above 117
    // (51 degrees of freedom) happens to a fair shuffle about once in three
    // million runs. The first card dealt is a ten-point card 4 times in 13.
    constexpr int runs = 100000;
    constexpr int slotsChecked = 3;
    // The fixed seed makes each run draw the same numbers, so the statistical limits below give
    // the same verdict every time.
    Platform::SetRandSeed(20261221);
    std::vector<std::array<int, 52>> seen(slotsChecked, std::array<int, 52>{});
    int tenFirst = 0;
    for (int run = 0; run < runs; ++run) {
        TCardDeck deck(TCardDeck::WithoutPictures{});
        // Each run builds new card objects, so their addresses mean nothing in the next run. The
        // map turns an address into the card's place in the fill order, 0 to 51, and has to be
        // filled before the shuffle moves the cards.
        std::map<const TCard*, int> fillIndex;
        for (int i = 1; i <= 52; ++i)
            fillIndex[deck.Cards[i].get()] = i - 1;
        deck.Shuffle();
        for (int slot = 0; slot < slotsChecked; ++slot)
            ++seen[slot][fillIndex[deck.Cards[slot + 1].get()]];
        // The slots are counted before this deal, which takes the card in slot 1. The comparison
        // adds 1 for a ten, jack, queen or king and 0 otherwise.
        tenFirst += CardPoints(*deck.NextCard()) == 10;
    }
    // Each card should turn up about 1923 times in each checked slot.
    const double expected = runs / 52.0;
    for (int slot = 0; slot < slotsChecked; ++slot) {
        double chiSquare = 0;
        for (int count : seen[slot])
            chiSquare += (count - expected) * (count - expected) / expected;
        EXPECT_LT(chiSquare, 117.0) << "slot " << slot + 1;
    }
    const double p = 4.0 / 13.0;
    // With p about 0.3077 the standard error is about 0.00146, so the share may differ from p by
    // about 0.0058: roughly 0.302 to 0.314 passes.
    const double standardError = std::sqrt(p * (1 - p) / runs);
    EXPECT_NEAR(static_cast<double>(tenFirst) / runs, p, 4 * standardError);
}

TEST(CardDeck, ShuffleOfAPartlyDealtDeckPermutesOnlyTheUndealtCards) {
    TCardDeck deck(TCardDeck::WithoutPictures{});
    for (int i = 0; i < 10; ++i)
        deck.NextCard();
    const auto before = Order(deck);
    Platform::SetRandSeed(5);
    deck.Shuffle();
    const auto after = Order(deck);
    // The first ten entries are the dealt slots 1 to 10 and must match one by one. The rest are
    // compared as sets below, where order does not count but a lost or doubled card does.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 10, after.begin()));
    EXPECT_NE(after, before);
    EXPECT_EQ(std::set<const TCard*>(after.begin() + 10, after.end()),
              std::set<const TCard*>(before.begin() + 10, before.end()));
    EXPECT_EQ(deck.DealtCount, 10);
    EXPECT_EQ(deck.Cards[1]->State, 1) << "a dealt card stays dealt";
    for (int i = 11; i <= 52; ++i)
        EXPECT_EQ(deck.Cards[i]->State, 0) << i;
}

TEST(CardDeck, ShufflePermutesAndPutsPlacedCardsBackFaceAsDefault) {
    TCardDeck deck(TCardDeck::WithoutPictures{});
    const auto before = Order(deck);
    for (int i = 0; i < 52; ++i) {
        TCard* c = deck.NextCard();
        c->FaceUp = true;
        c->Drawn = true;
    }
    deck.ResetDeck();
    // The reset has just cleared the flags set while dealing. Setting Drawn again leaves the
    // shuffle as the only step that can clear it.
    for (int i = 1; i <= 52; ++i)
        deck.Cards[i]->Drawn = true;
    deck.SetDeckFaceUp(true);
    // One card is turned against the deck's default, so the face check below fails if the shuffle
    // merely leaves faces alone.
    deck.Cards[52]->FaceUp = false;
    Platform::SetRandSeed(42);
    deck.Shuffle();
    auto after = Order(deck);
    EXPECT_NE(after, before);
    EXPECT_EQ(std::set<const TCard*>(after.begin(), after.end()),
              std::set<const TCard*>(before.begin(), before.end()));
    // Every card the shuffle places is back in the deck with the deck's face.
    for (int i = 1; i <= 52; ++i) {
        EXPECT_EQ(deck.Cards[i]->State, 0) << i;
        EXPECT_FALSE(deck.Cards[i]->Drawn) << i;
        EXPECT_TRUE(deck.Cards[i]->FaceUp) << i;
    }
    EXPECT_EQ(deck.DealtCount, 0);

    // The same seed gives the same deal.
    TCardDeck again(TCardDeck::WithoutPictures{});
    // Both decks were in fill order when shuffled, since dealing and resetting do not move cards.
    // Their card objects differ, so suit and value are compared instead of pointers.
    Platform::SetRandSeed(42);
    again.Shuffle();
    for (int i = 1; i <= 52; ++i) {
        EXPECT_EQ(again.Cards[i]->Suit, deck.Cards[i]->Suit);
        EXPECT_EQ(again.Cards[i]->Value, deck.Cards[i]->Value);
    }
}

TEST(CardDeck, ShuffleOfADealtOutDeckChangesNothing) {
    TCardDeck deck(TCardDeck::WithoutPictures{});
    while (deck.NextCard()) {
    }
    const auto before = Order(deck);
    // The draw counter shows that a shuffle with nothing to permute leaves the random sequence
    // where it was, so later seeded deals do not shift.
    const std::uint64_t draws = Platform::RandDraws();
    deck.Shuffle();
    EXPECT_EQ(Order(deck), before);
    EXPECT_EQ(Platform::RandDraws(), draws) << "no number drawn";
    EXPECT_EQ(deck.Cards[1]->State, 1);
}

TEST(CardDeck, SetDeckFaceUpTurnsOnlyUndealtCards) {
    TCardDeck deck(TCardDeck::WithoutPictures{});
    for (int i = 0; i < 5; ++i)
        deck.NextCard();
    deck.SetDeckFaceUp(true);
    EXPECT_TRUE(deck.DefaultFaceUp);
    for (int i = 1; i <= 52; ++i)
        EXPECT_EQ(deck.Cards[i]->FaceUp, i > 5) << i;

    // Unchanged value: nothing happens, not even to an undealt card turned by hand.
    deck.Cards[20]->FaceUp = false;
    // The default is already true, so this call returns without touching the cards. Setting the
    // same value is therefore no way to restore a card turned by hand.
    deck.SetDeckFaceUp(true);
    EXPECT_FALSE(deck.Cards[20]->FaceUp);

    deck.SetDeckFaceUp(false);
    EXPECT_FALSE(deck.Cards[30]->FaceUp);
    EXPECT_FALSE(deck.Cards[3]->FaceUp);
}

TEST(CardDeck, ResetDeckReturnsEveryCardAndKeepsTheOrder) {
    TCardDeck deck(TCardDeck::WithoutPictures{});
    Platform::SetRandSeed(7);
    // Shuffling first makes the kept order differ from the fill order, so a reset that refilled
    // the deck would be noticed.
    deck.Shuffle();
    const auto order = Order(deck);
    for (int i = 0; i < 9; ++i) {
        TCard* c = deck.NextCard();
        c->FaceUp = true;
        c->Drawn = true;
        // A state other than the 1 that dealing gives must also return to 0.
        c->State = 3;
    }
    deck.ResetDeck();
    EXPECT_EQ(deck.CardsLeft(), 52);
    EXPECT_EQ(deck.DealtCount, 0);
    EXPECT_EQ(Order(deck), order);
    for (int i = 1; i <= 52; ++i) {
        EXPECT_EQ(deck.Cards[i]->State, 0);
        EXPECT_FALSE(deck.Cards[i]->FaceUp);
        EXPECT_FALSE(deck.Cards[i]->Drawn);
    }
    EXPECT_EQ(deck.NextCard(), order[0]);
}

TEST(CardPoints, AceOneCourtTen) {
    const struct {
        TCardValue value;
        int points;
    } cases[] = {{cvAce, 1},  {cvTwo, 2},   {cvSeven, 7},  {cvNine, 9},
                 {cvTen, 10}, {cvJack, 10}, {cvQueen, 10}, {cvKing, 10}};
    // The card has no deck and its suit is never set, so only the value varies between the cases.
    TCard card(nullptr);
    for (const auto& c : cases) {
        card.Value = c.value;
        EXPECT_EQ(CardPoints(card), c.points) << static_cast<int>(c.value);
    }
}

TEST(CardAssign, CopiesEverythingButTheDeckAndOwnsItsPictures) {
    TCardDeck a(TCardDeck::WithoutPictures{}), b(TCardDeck::WithoutPictures{});
    // Slot 10 holds a three of the second suit and the target's slot 1 an ace of the first, so
    // both suit and value have to change in the copy.
    TCard& from = *a.Cards[10];
    from.FaceUp = true;
    from.X = -5;
    from.Y = 300;
    from.State = 2;
    from.Drawn = true;
    from.FaceImage.SetSize(3, 4);
    from.FaceImage.Fill(0x0000ff);
    from.SavedBackground.SetSize(2, 2);
    TCard& to = *b.Cards[1];
    to.Assign(from);
    EXPECT_TRUE(to.FaceUp);
    EXPECT_EQ(to.Suit, from.Suit);
    EXPECT_EQ(to.Value, from.Value);
    EXPECT_EQ(to.X, -5);
    EXPECT_EQ(to.Y, 300);
    EXPECT_EQ(to.State, 2);
    EXPECT_TRUE(to.Drawn);
    EXPECT_EQ(to.Deck, &b);
    EXPECT_EQ(to.FaceImage, from.FaceImage);
    EXPECT_EQ(to.SavedBackground.Width(), 2);
    from.FaceImage.Fill(0x00ff00);
    EXPECT_EQ(to.FaceImage.PixelColor(0, 0), 0x0000ffu) << "a copy, not a share";
}

TEST(DeckAssign, CopiesTheDeckStateIntoOwnPictures) {
    TCardDeck source(TCardDeck::WithoutPictures{}), target(TCardDeck::WithoutPictures{});
    Platform::SetRandSeed(3);
    source.Shuffle();
    source.NextCard();
    source.NextCard();
    source.BackImage.SetSize(4, 5);
    source.MaskImage.SetSize(4, 5);
    source.BottomImages[2].SetSize(4, 5);
    // The slot points at a picture inside the source deck. Copying that pointer as it stands would
    // tie the target to the source's lifetime, so the copy has to be redirected to the same
    // picture in the target.
    source.ShadeSlots[31].Image = &source.BottomImages[2];
    source.ShadeSlots[31].Shown = true;
    source.ShadeSlots[31].X = 12;
    source.ShadowRightPos = QPoint(3, 4);
    source.CardsetsDir = "/somewhere";
    source.DefaultFaceUp = true;
    target.Assign(&source);
    for (int i = 1; i <= 52; ++i) {
        EXPECT_EQ(target.Cards[i]->Suit, source.Cards[i]->Suit);
        EXPECT_EQ(target.Cards[i]->Value, source.Cards[i]->Value);
        EXPECT_EQ(target.Cards[i]->State, source.Cards[i]->State);
        EXPECT_EQ(target.Cards[i]->Deck, &target);
    }
    EXPECT_EQ(target.DealtCount, 2);
    EXPECT_EQ(target.BackImage.Width(), 4);
    EXPECT_EQ(target.CardsetsDir, "/somewhere");
    EXPECT_TRUE(target.DefaultFaceUp);
    EXPECT_EQ(target.ShadowRightPos, QPoint(3, 4));
    EXPECT_TRUE(target.ShadeSlots[31].Shown);
    EXPECT_EQ(target.ShadeSlots[31].X, 12);
    // The slot shows the target's own picture, so freeing the source leaves it valid.
    EXPECT_EQ(target.ShadeSlots[31].Image, &target.BottomImages[2]);
    EXPECT_EQ(target.ShadeSlots[31].Image->Width(), 4);
}

TEST(DeckAssign, RefusesNothingAndOtherSizesAndChangesNothing) {
    TCardDeck target(TCardDeck::WithoutPictures{});
    TCardDeck big(TCardDeck::WithoutPictures{}, 104);
    // One dealt card gives the larger deck a counter of 1, so a partial copy before the refusal
    // would show in the target's DealtCount.
    big.NextCard();
    EXPECT_THROW(target.Assign(nullptr), EAssignError);
    EXPECT_THROW(target.Assign(&big), EAssignError);
    EXPECT_EQ(target.DealtCount, 0);
    EXPECT_EQ(target.CardCount, 52);
}

} // namespace
