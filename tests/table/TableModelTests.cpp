// The card layer of the table: dealing, the stack, slides with their shadow
// and the cards lifted over them, turns, and gathering.

#include "tests/table/TableFixture.h"

#include <QPoint>

using FixtureCardset::CardHeight;
using FixtureCardset::CardWidth;
using FixtureCardset::ShadowPixel;
using FixtureCardset::ShadowSize;

namespace {

// Keeps the order of the steps, so a comparison checks the whole path and not just its end.
std::vector<QPoint> Positions(const std::vector<TAnimationStep>& steps) {
    std::vector<QPoint> out;
    for (const TAnimationStep& s : steps)
        out.emplace_back(s.X, s.Y);
    return out;
}

} // namespace

// Both axes advance by 5 until one arrives. From x = 15 a step to 20 would leave only 3 pixels,
// less than a step, so x goes straight to 23 while y goes to 20. In y exactly 5 pixels remain at
// 35, which is a full step of its own.
TEST_F(TableTest, SlideTakesTheDiagonalThenTheStraightRun) {
    table_->SetCardSpeed(5);
    TCard* card = Lay(1, 10, 10);
    auto& steps = Record();
    table_->MoveCard(card, 23, 40);

    const std::vector<QPoint> expected = {{15, 15}, {23, 20}, {23, 25},
                                          {23, 30}, {23, 35}, {23, 40}};
    EXPECT_EQ(Positions(steps), expected);
    // Nothing lay over it: every step has the shadow and copies only the
    // rectangle covering the card before and after, widened by the shadow.
    QRect before(10, 10, CardWidth, CardHeight);
    // The rectangle of the previous step has to be carried along, since each copy must also erase
    // the place the card has just left.
    for (const TAnimationStep& s : steps) {
        EXPECT_TRUE(s.ShadowShown);
        const QRect now(s.X, s.Y, CardWidth, CardHeight);
        EXPECT_EQ(s.Blit, (before | now).adjusted(0, 0, ShadowSize, ShadowSize));
        before = now;
    }
    // The card ends at the target without its shadow, the old place is clear.
    EXPECT_EQ(Px(23 + 35, 40 + 48), Shows(card));
    // One pixel past the right and lower edges lies inside the 4-pixel shadow strips, so a shadow
    // left behind would show here.
    EXPECT_EQ(Px(23 + CardWidth + 1, 40 + 48), BackgroundPixel);
    EXPECT_EQ(Px(23 + 35, 40 + CardHeight + 1), BackgroundPixel);
    EXPECT_EQ(Px(12, 12), BackgroundPixel);
    EXPECT_TRUE(card->Drawn);
}

TEST_F(TableTest, SlideDrawsTheShadowBesideTheCardWhileItMoves) {
    TCard* card = Lay(1, 10, 10);
    std::vector<std::uint32_t> right, below, corner;
    // The observer runs during the slide, so it reads the table image while the shadow is still
    // drawn; after MoveCard returns it is gone.
    table_->SetAnimationObserver([&](const TAnimationStep& s) {
        right.push_back(Px(s.X + CardWidth + 1, s.Y + 50));
        below.push_back(Px(s.X + 30, s.Y + CardHeight + 1));
        corner.push_back(Px(s.X + CardWidth + 1, s.Y + 1)); // above the right strip
    });
    table_->MoveCard(card, 200, 10);
    ASSERT_FALSE(right.empty());
    // The shadow is combined with what lies below it by a bitwise AND: background 0xff008040 with
    // 0xff808080 gives 0xff008000, so only the blue part is lost.
    const std::uint32_t shaded = BackgroundPixel & ShadowPixel;
    for (size_t i = 0; i < right.size(); ++i) {
        EXPECT_EQ(right[i], shaded);
        EXPECT_EQ(below[i], shaded);
        EXPECT_EQ(corner[i], BackgroundPixel);
    }
}

// TableCard counts from 1 at the bottom, so moved passes from place 1 to place 2, above other,
// although its coordinates do not change.
TEST_F(TableTest, SlideToItsOwnPlaceRunsOneStepAndComesOnTop) {
    TCard* moved = Lay(1, 100, 100);
    TCard* other = Lay(2, 300, 100);
    auto& steps = Record();
    table_->MoveCard(moved, 100, 100);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0].ShadowShown);
    EXPECT_EQ(table_->TableCard(1), other);
    EXPECT_EQ(table_->TableCard(2), moved);
    EXPECT_EQ(Px(100 + CardWidth + 1, 150), BackgroundPixel); // shadow gone
    EXPECT_EQ(Px(135, 150), Shows(moved));
}

TEST_F(TableTest, CardSlidesOutFromUnderTwoCardsThenGoesOnTop) {
    table_->SetCardSpeed(5);
    TCard* moved = Lay(1, 100, 100);
    TCard* a = Lay(2, 110, 100);
    TCard* b = Lay(3, 120, 100);
    auto& steps = Record();
    table_->MoveCard(moved, 400, 100);

    // Step sizes: the first at CardSpeed, then +2 while both lie over it, +1
    // once the lower one is clear; from the step after it is clear of both
    // (at 195) it has its shadow and moves at CardSpeed.
    std::vector<int> sizes;
    int x = 100;
    for (const TAnimationStep& s : steps) {
        sizes.push_back(s.X - x);
        x = s.X;
    }
    // The sizes change one step late. The first step is 5 although both cards already lie over the
    // moved one, and the step to 201 is still 6 although it has the shadow; 5 returns with the
    // step to 206.
    std::vector<int> expected = {5};
    expected.insert(expected.end(), 12, 7);  // 105 .. 189
    expected.insert(expected.end(), {6, 6}); // 195, 201
    expected.insert(expected.end(), 38, 5);  // 206 .. 391
    expected.push_back(9);                   // from 391: 396 lies less than a step from 400
    EXPECT_EQ(sizes, expected);
    for (const TAnimationStep& s : steps)
        EXPECT_EQ(s.ShadowShown, s.X >= 201) << "at x " << s.X;

    EXPECT_EQ(table_->TableCount(), 3);
    EXPECT_EQ(table_->TableCard(1), a);
    EXPECT_EQ(table_->TableCard(2), b);
    EXPECT_EQ(table_->TableCard(3), moved);
    // The marks of the slide are gone; the moved card was never marked.
    EXPECT_EQ(a->State, 1);
    EXPECT_EQ(b->State, 1);
    EXPECT_EQ(moved->State, 0);
    // The two cards are whole again, the moved one lies alone at its target.
    EXPECT_EQ(Px(104, 150), BackgroundPixel);
    // Each probe picks a column where only one card can show: 115 is left of b, which starts at
    // 120, and 188 is right of a, which ends at 180. Column 104 was covered by the moved card
    // alone, and 192 is just past the end of b at 190.
    EXPECT_EQ(Px(115, 150), Shows(a));
    EXPECT_EQ(Px(150, 150), Shows(b));
    EXPECT_EQ(Px(188, 150), Shows(b));
    EXPECT_EQ(Px(192, 150), BackgroundPixel);
    EXPECT_EQ(Px(435, 150), Shows(moved));
    EXPECT_EQ(Px(400 + CardWidth + 1, 150), BackgroundPixel);
}

// The card over it covers x from 130 to 200, and the moved card still reaches 180 at its target.
// As it never gets clear, it gets no shadow and is not raised to the top.
TEST_F(TableTest, SlideThatEndsUnderACardKeepsItsPlace) {
    table_->SetCardSpeed(5);
    TCard* moved = Lay(1, 100, 100);
    TCard* over = Lay(2, 130, 100);
    auto& steps = Record();
    table_->MoveCard(moved, 110, 100);

    ASSERT_EQ(Positions(steps), (std::vector<QPoint>{{105, 100}, {110, 100}}));
    for (const TAnimationStep& s : steps)
        EXPECT_FALSE(s.ShadowShown);
    EXPECT_EQ(table_->TableCard(1), moved);
    EXPECT_EQ(table_->TableCard(2), over);
    EXPECT_EQ(over->State, 1);
    EXPECT_EQ(Px(105, 150), BackgroundPixel);
    EXPECT_EQ(Px(115, 150), Shows(moved));
    EXPECT_EQ(Px(150, 150), Shows(over)); // still over it
    EXPECT_EQ(Px(150, 100 + CardHeight + 1), BackgroundPixel);
}

// Progress grows by the default speed of 3 up to the card height, 96 / 3 = 32 frames. The closing
// half shows 98 - 2p rows of the back, 92 at p = 3 and 8 at p = 45. The opening half shows 2(p -
// 48) rows of the face, 6 at p = 51 and all 96 at the end.
TEST_F(TableTest, TurnFoldsTheCardInThirtyTwoFrames) {
    TCard* card = Card(5);
    table_->PlaceCard(card, 50, 50); // face down
    // Both colours are taken before the turn, because Shows follows FaceUp and would give the face
    // afterwards.
    const std::uint32_t back = Shows(card);
    const std::uint32_t face = FixtureCardset::FacePixel(card->Suit, card->Value);
    // The middle column of the card, row by row, for every frame.
    std::vector<std::vector<std::uint32_t>> columns;
    auto& steps = Record();
    // This observer replaces the one set by Record, so it has to store the steps itself.
    table_->SetAnimationObserver([&](const TAnimationStep& s) {
        steps.push_back(s);
        std::vector<std::uint32_t> column;
        for (int y = 0; y < CardHeight; ++y)
            column.push_back(Px(50 + 35, 50 + y));
        columns.push_back(column);
    });
    table_->TurnOverCard(card);

    ASSERT_EQ(steps.size(), 32u);
    auto rowsShowing = [&](int frame, std::uint32_t pixel) {
        std::vector<int> rows;
        for (int y = 0; y < CardHeight; ++y)
            if (columns[frame][y] == pixel)
                rows.push_back(y);
        return rows;
    };
    auto range = [](int from, int to) {
        std::vector<int> r;
        for (int y = from; y <= to; ++y)
            r.push_back(y);
        return r;
    };
    EXPECT_EQ(steps[0].Progress, 3);
    EXPECT_EQ(rowsShowing(0, back), range(2, 93));
    EXPECT_EQ(rowsShowing(0, BackgroundPixel), (std::vector<int>{0, 1, 94, 95}));
    EXPECT_EQ(steps[14].Progress, 45);
    EXPECT_EQ(rowsShowing(14, back), range(44, 51));
    EXPECT_EQ(steps[15].Progress, 48);
    EXPECT_EQ(rowsShowing(15, BackgroundPixel).size(), 96u); // flat: nothing shows
    EXPECT_EQ(steps[16].Progress, 51);
    EXPECT_EQ(rowsShowing(16, face), range(45, 50));
    EXPECT_EQ(steps[31].Progress, 96);
    EXPECT_EQ(rowsShowing(31, face), range(0, 95));
    EXPECT_TRUE(card->FaceUp);
    EXPECT_TRUE(card->Drawn);
}

TEST_F(TableTest, TurnKeepsTheCardsThatLieOverIt) {
    struct Case {
        int speed;
        size_t frames;
    };
    // Speed 0 turns the card without any frame, while 200 exceeds the card height of 96 and
    // finishes in a single one.
    for (const Case c : {Case{0, 0}, Case{3, 32}, Case{200, 1}}) {
        SCOPED_TRACE(c.speed);
        // Gathering takes back the cards of the previous case and turns them face down, so every
        // case starts from the same table.
        table_->GatherDeck();
        table_->SetTurnOverAnimationSpeed(c.speed);
        TCard* turned = Card(1);
        table_->PlaceCard(turned, 100, 100);
        TCard* over = Lay(2, 130, 100);
        // Record only appends, so the steps of the previous case must go before the frames are
        // counted.
        steps_.clear();
        Record();
        table_->TurnOverCard(turned);
        EXPECT_EQ(steps_.size(), c.frames);
        EXPECT_EQ(Px(110, 150), Shows(turned));
        EXPECT_EQ(Px(150, 150), Shows(over));
        EXPECT_EQ(Px(199, 150), Shows(over));
        EXPECT_EQ(table_->TableCard(2), over);
        EXPECT_EQ(over->State, 1);
    }
}

TEST_F(TableTest, TurnOfACardNotOnTheTableOnlyChangesItsSide) {
    auto& steps = Record();
    TCard* card = Card(3);
    table_->TurnOverCard(card);
    EXPECT_TRUE(card->FaceUp);
    EXPECT_FALSE(card->Drawn);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(Px(0, 0), BackgroundPixel);
}

// In whole-number division the rise of card i is cards / offset - i / offset. With 52 cards and
// offset 7, card 49 gives 7 - 7 = 0, card 48 gives 7 - 6 = 1 and card 1 gives 7 - 0 = 7. Card 1 is
// the top of the stack and so lies furthest up and left.
TEST_F(TableTest, PlaceDeckRisesOnePixelPerOffsetCards) {
    struct Case {
        int cards;
        int offset;
        std::vector<std::pair<int, int>> cardAndRise;
    };
    const Case cases[] = {
        {52, 7, {{52, 0}, {49, 0}, {48, 1}, {42, 1}, {41, 2}, {7, 6}, {6, 7}, {1, 7}}},
        {104, 53, {{104, 0}, {53, 0}, {52, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        // A deck that is already placed ignores PlaceDeck, so the stack of the previous case must
        // be gathered first.
        table_->GatherDeck();
        Deck().SetCardCount(c.cards);
        table_->SetPlaceDeckOffset(c.offset);
        table_->PlaceDeck(200, 150);
        for (auto [i, rise] : c.cardAndRise) {
            EXPECT_EQ(Card(i)->X, 200 - rise) << "card " << i;
            EXPECT_EQ(Card(i)->Y, 150 - rise) << "card " << i;
            EXPECT_TRUE(Card(i)->Drawn);
        }
        EXPECT_EQ(table_->TableCount(), 0); // the stack is background
        // Relies on each case listing card 1 last, since its rise is where the visible top card
        // lies.
        const int top = c.cardAndRise.back().second;
        // In the top row the first three pixels belong to the transparent corner, so x + 3 is the
        // first one that shows the card.
        EXPECT_EQ(Px(200 - top + 3, 150 - top), Shows(Card(1)));
        // A second placing leaves every card where it lies.
        table_->PlaceDeck(10, 10);
        EXPECT_EQ(Card(1)->X, 200 - top);
        EXPECT_EQ(Px(20, 20), BackgroundPixel);
    }
}

// Dealing still hands out the card and sets its State, but without a placed deck it never joins
// the table's cards, and MoveCard then leaves both the card and the image alone.
TEST_F(TableTest, DealingFromAnUnplacedDeckMakesNoTableCard) {
    TCard* card = table_->DealCard();
    ASSERT_EQ(card, Card(1));
    EXPECT_EQ(card->State, 1);
    EXPECT_EQ(table_->TableCount(), 0);
    const TBitmap before = table_->TableImage();
    table_->MoveCard(card, 200, 200);
    EXPECT_EQ(card->X, 0);
    EXPECT_FALSE(card->Drawn);
    EXPECT_EQ(table_->TableImage(), before);
}

TEST_F(TableTest, DealingFromTheStackTakesItsTopCardUntilNoneIsLeft) {
    table_->PlaceDeck(300, 200);
    TCard* first = table_->DealCard();
    EXPECT_EQ(first, Card(1));
    EXPECT_EQ(table_->TableCount(), 1);
    EXPECT_EQ(table_->TableCard(1), first);
    table_->MoveCard(first, 10, 10);
    EXPECT_EQ(Px(45, 50), Shows(first));
    // With the default offset of 53 a stack of 52 cards does not rise at all, so card 2 lies at
    // exactly (300, 200) and this is near its middle.
    EXPECT_EQ(Px(335, 250), Shows(Card(2))); // the stack under it stays
    // One card is already dealt, so these 51 empty the deck and the next call has to return null.
    for (int i = 2; i <= 52; ++i)
        ASSERT_NE(table_->DealCard(), nullptr);
    EXPECT_EQ(table_->DealCard(), nullptr);
    EXPECT_EQ(table_->TableCount(), 52);
}

TEST_F(TableTest, GatheringLeavesOnlyTheBackgroundAndAnUnshuffledDeck) {
    table_->SetCardSpeed(40);
    table_->PlaceDeck(300, 200);
    for (int i = 0; i < 4; ++i) {
        TCard* card = table_->DealCard();
        table_->MoveCard(card, 20 + i * 30, 20);
        table_->TurnOverCard(card);
    }
    // Clearing removes only the dealt cards and keeps the placed stack, whose top is now card 5;
    // GatherDeck below takes the stack away as well.
    table_->ClearTableCards();
    EXPECT_EQ(table_->TableCount(), 0);
    EXPECT_EQ(Px(50, 60), BackgroundPixel);
    EXPECT_EQ(Px(335, 250), Shows(Card(5))); // the stack is untouched

    table_->GatherDeck();
    TBitmap plain(500, 400);
    plain.Fill(Background);
    EXPECT_EQ(table_->TableImage(), plain);
    EXPECT_EQ(Deck().DealtCount, 0);
    for (int i = 1; i <= 52; ++i) {
        // An unshuffled deck runs through the four suits before the value rises: card 1 is suit 0
        // value 0, card 5 is suit 0 value 1, card 52 is suit 3 value 12.
        EXPECT_EQ(Card(i)->Suit, (i - 1) % 4);
        EXPECT_EQ(Card(i)->Value, (i - 1) / 4);
        EXPECT_FALSE(Card(i)->Drawn);
        EXPECT_FALSE(Card(i)->FaceUp);
        EXPECT_EQ(Card(i)->State, 0);
    }
    // Screen updates must be on again once gathering is done, or later drawing would stay hidden.
    EXPECT_TRUE(table_->UpdatesEnabled());
}

// The limits differ by setter. Card speed must be positive, turn speed may be zero, and the deck
// offset may be negative but not zero. A refused value leaves the earlier one in force, here 7, 3
// and 53.
TEST_F(TableTest, SettersIgnoreInvalidValues) {
    table_->SetCardSpeed(7);
    table_->SetCardSpeed(0);
    table_->SetCardSpeed(-3);
    EXPECT_EQ(table_->CardSpeed(), 7);
    table_->SetTurnOverAnimationSpeed(-1);
    EXPECT_EQ(table_->TurnOverAnimationSpeed(), 3);
    table_->SetTurnOverAnimationSpeed(0);
    EXPECT_EQ(table_->TurnOverAnimationSpeed(), 0);
    table_->SetPlaceDeckOffset(0);
    EXPECT_EQ(table_->PlaceDeckOffset(), 53);
    table_->SetPlaceDeckOffset(-4);
    EXPECT_EQ(table_->PlaceDeckOffset(), -4);
    TCardDeck* own = table_->CardDeck();
    table_->SetCardDeck(nullptr);
    EXPECT_EQ(table_->CardDeck(), own);
}

TEST_F(TableTest, WritingADeckCopiesItIntoTheTablesOwn) {
    TCardDeck other(TCardDeck::WithoutPictures{});
    // Shuffling and drawing one card make this deck differ from a fresh one in both order and
    // DealtCount, so the checks below could not pass on an untouched deck.
    other.Shuffle();
    other.NextCard();
    TCardDeck* own = table_->CardDeck();
    table_->SetCardDeck(&other);
    // The table keeps its own object and takes over only the contents. The other deck is a local
    // that is destroyed before the table, so the table must not hold on to it.
    EXPECT_EQ(table_->CardDeck(), own);
    EXPECT_EQ(own->DealtCount, 1);
    for (int i = 1; i <= 52; ++i) {
        EXPECT_EQ(own->Cards[i]->Suit, other.Cards[i]->Suit);
        EXPECT_EQ(own->Cards[i]->Value, other.Cards[i]->Value);
    }
}
