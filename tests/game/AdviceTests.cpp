// The exact value of each play, checked on positions with so few unseen cards
// that every branch can be counted by hand, on the dealer's own drawing rule,
// and against the slower card-by-card count on a whole deck.

#include "game/advice/Advice.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Advice::TCounts;
using Advice::TPosition;

// Counts from card points (1 for an ace, 10 for tens and faces).
TCounts Cards(std::initializer_list<int> points) {
    TCounts counts{};
    for (int p : points)
        ++counts[p - 1];
    return counts;
}

TPosition Position(std::initializer_list<int> unseen, int total, bool ace, int up,
                   bool canDouble = true) {
    TPosition position;
    position.Unseen = Cards(unseen);
    position.PlayerTotal = total;
    position.PlayerHasAce = ace;
    position.DealerUpPoints = up;
    position.CanDoubleDown = canDouble;
    return position;
}

constexpr double Exact = 1e-12;

TEST(AdviceTest, SixteenAgainstSixCountedByHand) {
    // Unseen 10, 5, 5. Holding: a face-down 10 makes 16, which draws a 5 to
    // 21; a face-down 5 makes 11, which draws the 10 to 21 or the other 5 to
    // 16 and then busts on the 10. Hold = 1/3 * -1 + 2/3 * 0.
    // Hitting: the player's card is the 10 with chance 1/3 (bust) or a 5 (21,
    // and the dealer makes 21 whatever lies face down: a push).
    const auto advice = Advice::Evaluate(Position({10, 5, 5}, 16, false, 6));
    ASSERT_TRUE(advice);
    EXPECT_NEAR(advice->Hold, -1.0 / 3, Exact);
    ASSERT_TRUE(advice->Hit);
    EXPECT_NEAR(*advice->Hit, -1.0 / 3, Exact);
    ASSERT_TRUE(advice->DoubleDown);
    EXPECT_NEAR(*advice->DoubleDown, -2.0 / 3, Exact);
    EXPECT_EQ(advice->Best, Advice::plHold) << "a tie goes to holding";
    EXPECT_NEAR(advice->Dealer[21], 2.0 / 3, Exact);
    EXPECT_NEAR(advice->Dealer[0], 1.0 / 3, Exact);
}

TEST(AdviceTest, AceUpKnowsTheFaceDownCardIsNoTen) {
    // Up ace, unseen 10, 10, 7, 2: the round was not settled, so the
    // face-down card is the 7 (ace and seven stand as 18) or the 2 (3, draws:
    // a 10 makes 13 and draws again, busting or making 20; the 7 makes 10,
    // which stands as 20).
    const auto advice = Advice::Evaluate(Position({10, 10, 7, 2}, 19, false, 1));
    ASSERT_TRUE(advice);
    EXPECT_NEAR(advice->Dealer[18], 1.0 / 2, Exact);
    EXPECT_NEAR(advice->Dealer[20], 1.0 / 3, Exact);
    EXPECT_NEAR(advice->Dealer[0], 1.0 / 6, Exact);
    EXPECT_NEAR(advice->Hold, 1.0 / 3, Exact);
    // The player's card is a 10 with chance 2/3, the 7 or the 2 with 1/6 each;
    // only the 2 does not bust, and then the face-down card must be the 7.
    EXPECT_NEAR(*advice->Hit, -2.0 / 3, Exact);
    EXPECT_NEAR(*advice->DoubleDown, -4.0 / 3, Exact);
    EXPECT_EQ(advice->Best, Advice::plHold);
}

TEST(AdviceTest, TheStackRunningOutStopsBothSides) {
    // Unseen 2 and 3 under a 10: the dealer reaches 15 with no card left and
    // stands there; the player's one possible card busts 20.
    const auto advice = Advice::Evaluate(Position({2, 3}, 20, false, 10));
    ASSERT_TRUE(advice);
    EXPECT_NEAR(advice->Dealer[15], 1.0, Exact);
    EXPECT_NEAR(advice->Hold, 1.0, Exact);
    EXPECT_NEAR(*advice->Hit, -1.0, Exact);
    // With only the face-down card unseen there is nothing to draw.
    const auto last = Advice::Evaluate(Position({3}, 20, false, 10));
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->Hit);
    EXPECT_FALSE(last->DoubleDown);
    EXPECT_NEAR(last->Dealer[13], 1.0, Exact);
}

TEST(AdviceTest, SoftTotalsCountOnlyAtTheSettlement) {
    // Ace and seven in the player's hand hold as 18; double down is not
    // offered after a Hit.
    const auto advice = Advice::Evaluate(Position({7, 2}, 8, true, 1, false));
    ASSERT_TRUE(advice);
    EXPECT_FALSE(advice->DoubleDown);
    // Face-down 7: dealer 18, a push. Face-down 2: 3 draws the 7 to 10 = 20.
    EXPECT_NEAR(advice->Hold, -0.5, Exact);
}

// The dealer's rule with an ace among the opening cards, where it differs from
// the casino's soft 17.
struct TDealerCase {
    const char* name;
    std::initializer_list<int> unseen;
    int up;
    int total; // the dealer's settled total, certain in each case
};

TEST(AdviceTest, DealerRuleWithAnOpeningAce) {
    const TDealerCase cases[] = {
        // Ace and six (7) draws: with a 6 and a 3 unseen under an ace, either
        // order ends on 10, which stands as 20; standing on 17 would not.
        {"ace and six draws", {6, 3}, 1, 20},
        // Ace and seven stands at 18 (10s cannot lie face down under an ace).
        {"ace and seven stands", {7, 10, 10}, 1, 18},
        // Ace, five, five (11) draws again: the 9 makes 20 in every order, where
        // standing on the soft 21 would have given 21 a third of the time.
        {"ace five five draws again", {5, 5, 9}, 1, 20},
    };
    for (const TDealerCase& c : cases) {
        const auto advice = Advice::Evaluate(Position(c.unseen, 12, false, c.up));
        ASSERT_TRUE(advice) << c.name;
        EXPECT_NEAR(advice->Dealer[c.total], 1.0, Exact) << c.name;
    }
}

TEST(AdviceTest, RejectsPositionsNoRoundReaches) {
    TPosition fine = Position({10, 5, 5}, 16, false, 6);
    ASSERT_TRUE(Advice::Evaluate(fine));
    TPosition p = fine;
    p.PlayerTotal = 22;
    EXPECT_FALSE(Advice::Evaluate(p)) << "a busted hand";
    p = fine;
    p.PlayerTotal = 1;
    EXPECT_FALSE(Advice::Evaluate(p));
    p = fine;
    p.DealerUpPoints = 11;
    EXPECT_FALSE(Advice::Evaluate(p));
    p = fine;
    p.Unseen[3] = -1;
    EXPECT_FALSE(Advice::Evaluate(p)) << "a negative count";
    p = fine;
    p.Unseen[9] = 128;
    EXPECT_FALSE(Advice::Evaluate(p)) << "more tens than the key holds";
    // Only tens unseen under an ace: the face-down card would be a blackjack.
    EXPECT_FALSE(Advice::Evaluate(Position({10, 10}, 12, false, 1)));
    EXPECT_FALSE(Advice::Evaluate(Position({}, 12, false, 5))) << "no card at all";
}

TEST(AdviceTest, RoundValueCountsEveryDealOfATinyDeck) {
    // Ace, ten, nine, nine: twelve deals (player, face-down, player, up), no
    // card left to draw after them. Blackjacks against 18 win 1.5 twice; a
    // dealer's blackjack beats 18 twice; soft 20 beats 19 four times; 19 loses
    // to an ace and a nine standing as 20 four times: (3 + 4 - 2 - 4) / 12.
    EXPECT_NEAR(Advice::RoundValue(Cards({1, 10, 9, 9})), 1.0 / 12, Exact);
}

TEST(AdviceTest, FinishingSetsAgreeWithTheCardByCardCount) {
    struct THand {
        int total;
        bool ace;
        int up;
    };
    for (const THand& h :
         {THand{12, false, 2}, THand{7, true, 1}, THand{16, false, 10}, THand{4, false, 6}}) {
        TPosition position;
        position.Unseen = Advice::FullDeck(52);
        position.PlayerTotal = h.total;
        position.PlayerHasAce = h.ace;
        position.DealerUpPoints = h.up;
        position.CanDoubleDown = true;
        const auto fast = Advice::Evaluate(position);
        const auto slow = Advice::EvaluateCardByCard(position);
        ASSERT_TRUE(fast && slow);
        EXPECT_NEAR(fast->Hold, slow->Hold, 1e-12);
        EXPECT_NEAR(*fast->Hit, *slow->Hit, 1e-12);
        EXPECT_NEAR(*fast->DoubleDown, *slow->DoubleDown, 1e-12);
        EXPECT_EQ(fast->Best, slow->Best);
        for (int d = 0; d <= 21; ++d)
            EXPECT_NEAR(fast->Dealer[d], slow->Dealer[d], 1e-12) << d;
        double sum = 0;
        for (double p : fast->Dealer)
            sum += p;
        EXPECT_NEAR(sum, 1.0, 1e-12);
    }
}

} // namespace
