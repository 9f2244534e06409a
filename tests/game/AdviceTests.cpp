// The exact value of each play, checked on positions with so few unseen cards
// that every branch can be counted by hand, on the dealer's own drawing rule,
// and against the slower card-by-card count on a whole deck.

#include "game/advice/Advice.h"
#include "tests/game/PointHands.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Advice::TCounts;
using Advice::TPosition;

using PointHands::Cards;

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

TEST(AdviceTest, OtherRulesRejectPositionsAndRulesNoRoundReaches) {
    TPosition fine = Position({10, 5, 5, 8, 8, 2}, 16, false, 6);
    fine.Rules = Rules::RulesOf(Rules::TRulePreset::rpSixDeckShoe);
    ASSERT_TRUE(Advice::Evaluate(fine));
    TPosition eight = fine;
    eight.Unseen = Advice::FullShoe(8);
    EXPECT_TRUE(Advice::Evaluate(eight)) << "eight decks: 128 tens";
    const struct {
        const char* name;
        void (*change)(TPosition&);
    } cases[] = {
        {"129 tens", [](TPosition& p) { p.Unseen[9] = 129; }},
        {"33 aces", [](TPosition& p) { p.Unseen[0] = 33; }},
        {"a negative count", [](TPosition& p) { p.Unseen[4] = -1; }},
        {"a pair that is not one", [](TPosition& p) { p.PairPoints = 7; }},
        {"a pair of aces with no ace",
         [](TPosition& p) {
             p.PlayerTotal = 2;
             p.PairPoints = 1;
         }},
        {"more hands than the rules allow",
         [](TPosition& p) {
             p.Hands = 5;
             p.SplitHand = true;
         }},
        {"no hands", [](TPosition& p) { p.Hands = 0; }},
        {"a split hand alone", [](TPosition& p) { p.SplitHand = true; }},
        {"split aces with no ace",
         [](TPosition& p) {
             p.Hands = 2;
             p.SplitHand = true;
             p.SplitAces = true;
         }},
        {"five hands allowed", [](TPosition& p) { p.Rules.MaxHands = 5; }},
        {"no hand allowed", [](TPosition& p) { p.Rules.MaxHands = 0; }},
        {"a payout over nothing", [](TPosition& p) { p.Rules.BlackjackBonusDenominator = 0; }},
        {"a negative payout", [](TPosition& p) { p.Rules.BlackjackBonusNumerator = -1; }},
        {"no such dealer",
         [](TPosition& p) { p.Rules.Dealer = static_cast<Rules::TDealerRule>(7); }},
        {"no such hole card",
         [](TPosition& p) { p.Rules.HoleCard = static_cast<Rules::THoleCard>(-1); }},
        {"no such double",
         [](TPosition& p) { p.Rules.DoubleOn = static_cast<Rules::TDoubleOn>(3); }},
        {"a busted hand", [](TPosition& p) { p.PlayerTotal = 22; }},
    };
    for (const auto& c : cases) {
        TPosition p = fine;
        c.change(p);
        EXPECT_FALSE(Advice::Evaluate(p)) << c.name;
        EXPECT_FALSE(Advice::EvaluateCardByCard(p)) << c.name;
    }
    Rules::TRules broken = fine.Rules;
    broken.BlackjackBonusDenominator = 0;
    EXPECT_EQ(Advice::RoundValue(Advice::FullShoe(6), broken), 0);
    Advice::TCounts tooMany = Advice::FullShoe(8);
    tooMany[9] = 1000;
    EXPECT_EQ(Advice::RoundValue(tooMany, fine.Rules), 0);
    // Nothing to draw, no hole card: the dealer stands on the up card alone.
    TPosition empty = Position({}, 12, false, 5);
    empty.Rules.Dealer = Rules::TDealerRule::drStandsSoft17;
    empty.Rules.HoleCard = Rules::THoleCard::hcNoHole;
    const auto advice = Advice::Evaluate(empty);
    ASSERT_TRUE(advice);
    EXPECT_FALSE(advice->Hit);
    EXPECT_EQ(advice->Dealer[5], 1);
    EXPECT_EQ(advice->Hold, 1);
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

// Figures the engine gave before it followed the dealer by finishing sets on
// short stacks too (printed to 17 digits by the card-by-card engine it used
// below 40 unseen cards then): the two-deck positions that took it longest
// and a few of every kind. Sums taken in another order may differ in the last
// bit or two, no more.
struct TRecorded {
    const char* name;
    TCounts unseen;
    int total;
    bool ace;
    int up;
    bool canDouble;
    double hit, hold, doubleDown;
    int best;
    double bust, seventeen, twenty;
};

const TRecorded Recorded[] = {
    {"ace ace against 2, 36 unseen",
     {6, 3, 3, 4, 3, 2, 4, 8, 1, 2},
     2,
     true,
     2,
     true,
     0.32585040484143568,
     -0.54552771461576921,
     -0.18267654558293395,
     0,
     0.22723614269211537,
     0.1832484176381983,
     0.15202234392687797},
    {"ace ace against 3, 38 unseen",
     {3, 6, 5, 5, 4, 3, 4, 3, 4, 1},
     2,
     true,
     3,
     true,
     0.35865755243885056,
     -0.57708111430054143,
     -0.31244762266873177,
     0,
     0.21145944284972926,
     0.19121607104448157,
     0.13816168257254216},
    {"ace ace against 2, two full decks",
     {8, 8, 8, 8, 8, 8, 8, 8, 8, 32},
     2,
     true,
     2,
     true,
     0.10037194038205599,
     -0.26696796424075958,
     -0.028801194197375979,
     0,
     0.36651601787962018,
     0.13599294327713546,
     0.12232986867003202},
    {"16 against 10, a full deck",
     {4, 4, 4, 4, 4, 4, 4, 4, 4, 16},
     16,
     false,
     10,
     true,
     -0.54066196855965121,
     -0.53620336077693487,
     -1.0813239371193024,
     1,
     0.23189831961153251,
     0.12071795384820594,
     0.36943246802267005},
    {"12 against an ace, 39 unseen",
     {2, 4, 4, 3, 4, 4, 4, 4, 4, 6},
     12,
     false,
     1,
     true,
     -0.19552925755585757,
     -0.696011903083392,
     -0.61712076564359486,
     0,
     0.151994048458304,
     0.069871071813092656,
     0.2452437215946926},
    {"12 against 6, a short stack of small cards",
     {4, 4, 3, 2, 0, 0, 0, 0, 0, 1},
     12,
     false,
     6,
     true,
     0.16761452832881399,
     -0.76214499785928369,
     -1.5242899957185669,
     0,
     0.11892750107035821,
     0.26160506160506158,
     0.13168339596911025},
    {"soft 15 against an ace after a hit, 7 small cards",
     {3, 2, 1, 0, 1, 0, 0, 0, 0, 0},
     5,
     true,
     1,
     false,
     0.8761904761904763,
     -0.99999999999999978,
     0,
     0,
     0,
     0,
     0.1380952380952381},
    {"11 against 10, 22 unseen",
     {0, 1, 2, 2, 3, 2, 3, 2, 2, 5},
     11,
     false,
     10,
     true,
     0.089000911369332358,
     -0.54285714285714293,
     0.060082023239917959,
     0,
     0.22857142857142856,
     0.16666666666666666,
     0.27705627705627706},
    {"7 against 4, no card above 7",
     {5, 6, 6, 7, 6, 5, 4, 0, 0, 0},
     7,
     false,
     4,
     true,
     0.1631281816699891,
     -0.83844867383142629,
     -1.4955229056023021,
     0,
     0.080775663084286867,
     0.23960494792163622,
     0.16067902704649931},
    {"ace ace against 2, sixteen small cards the dealer can run out of",
     {6, 5, 4, 1, 0, 0, 0, 0, 0, 0},
     2,
     true,
     2,
     true,
     0.92040499183356317,
     -1,
     -2,
     0,
     0,
     0.32009795759795767,
     0.083802308802308795},
};

TEST(AdviceTest, GivesTheFiguresRecordedFromTheCardByCardEngine) {
    for (const TRecorded& r : Recorded) {
        TPosition position;
        position.Unseen = r.unseen;
        position.PlayerTotal = r.total;
        position.PlayerHasAce = r.ace;
        position.DealerUpPoints = r.up;
        position.CanDoubleDown = r.canDouble;
        const auto advice = Advice::Evaluate(position);
        ASSERT_TRUE(advice && advice->Hit) << r.name;
        constexpr double LastBits = 1e-14;
        EXPECT_NEAR(*advice->Hit, r.hit, LastBits) << r.name;
        EXPECT_NEAR(advice->Hold, r.hold, LastBits) << r.name;
        EXPECT_EQ(advice->DoubleDown.has_value(), r.canDouble) << r.name;
        if (advice->DoubleDown) {
            EXPECT_NEAR(*advice->DoubleDown, r.doubleDown, LastBits) << r.name;
        }
        EXPECT_EQ(advice->Best, r.best) << r.name;
        EXPECT_NEAR(advice->Dealer[0], r.bust, LastBits) << r.name;
        EXPECT_NEAR(advice->Dealer[17], r.seventeen, LastBits) << r.name;
        EXPECT_NEAR(advice->Dealer[20], r.twenty, LastBits) << r.name;
    }
}

TEST(AdviceTest, ShortStacksAgreeWithTheCardByCardCountEitherSideOfRunningOut) {
    // Every stack of up to two aces, twos, threes, fives and tens: the dealer
    // follows the finishing sets only where the stack cannot run out, so on
    // stacks just too small for that (20 against a 10 with an ace and a six
    // unseen: the dealer reaches 16 with nothing to draw) and on those just
    // large enough, both counts must agree.
    const int ranks[] = {0, 1, 2, 4, 9};
    int compared = 0;
    for (int n = 0; n < 243; ++n) {
        TCounts unseen{};
        for (int i = 0, code = n; i < 5; ++i, code /= 3)
            unseen[ranks[i]] = code % 3;
        for (const int total : {12, 16, 20})
            for (const int up : {1, 2, 6, 10}) {
                TPosition position;
                position.Unseen = unseen;
                position.PlayerTotal = total;
                position.DealerUpPoints = up;
                position.CanDoubleDown = true;
                const auto fast = Advice::Evaluate(position);
                const auto slow = Advice::EvaluateCardByCard(position);
                ASSERT_EQ(fast.has_value(), slow.has_value());
                if (!fast)
                    continue;
                ++compared;
                ASSERT_EQ(fast->Hit.has_value(), slow->Hit.has_value());
                EXPECT_NEAR(fast->Hold, slow->Hold, 1e-12) << n << " " << total << " " << up;
                if (fast->Hit) {
                    EXPECT_NEAR(*fast->Hit, *slow->Hit, 1e-12) << n << " " << total << " " << up;
                    EXPECT_NEAR(*fast->DoubleDown, *slow->DoubleDown, 1e-12);
                }
                for (int d = 0; d <= 21; ++d)
                    ASSERT_NEAR(fast->Dealer[d], slow->Dealer[d], 1e-12)
                        << n << " " << total << " " << up << ": " << d;
            }
    }
    EXPECT_GT(compared, 2000);
}

} // namespace
