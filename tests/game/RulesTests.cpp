// The rules core: hand values, the dealer's rule at every total, and the
// settlement's payouts.

#include "game/rules/Rules.h"
#include "tests/game/PointHands.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using namespace Rules;

using PointHands::HandOf;

TEST(RulesTest, HandsAreValuedAsTheSettlementCountsThem) {
    const struct {
        std::initializer_list<int> cards;
        int hard;
        // Ten more than the hard total when an ace is held and the sum stays within 21: {1, 6}
        // goes from 7 to 17, but {1, 6, 10} stays at 17 because 27 would bust.
        int best;
        bool soft;
        bool blackjack;
        // The best total, or 0 for a bust. No other row settles at 0, so this column also tells
        // which hands are bust.
        int settled;
    } cases[] = {
        {{10, 2}, 12, 12, false, false, 12},     {{1, 6}, 7, 17, true, false, 17}, // soft 17
        {{1, 10}, 11, 21, true, true, 21},                                         // blackjack
        {{1, 5, 5}, 11, 21, true, false, 21},   // 21 of three cards is no blackjack
        {{1, 1}, 2, 12, true, false, 12},       // only one ace counts 11
        {{1, 6, 10}, 17, 17, false, false, 17}, // the ace back to 1
        {{10, 6, 8}, 24, 24, false, false, 0},  // bust settles as 0
        {{1, 10, 10}, 21, 21, false, false, 21}, {{1, 1, 10, 10}, 22, 22, false, false, 0},
    };
    for (const auto& c : cases) {
        const THandValue hand = HandOf(c.cards);
        SCOPED_TRACE(::testing::Message() << "hard " << c.hard);
        EXPECT_EQ(hand.Hard, c.hard);
        EXPECT_EQ(hand.Cards, static_cast<int>(c.cards.size()));
        EXPECT_EQ(BestTotal(hand), c.best);
        EXPECT_EQ(IsSoft(hand), c.soft);
        EXPECT_EQ(IsBust(hand.Hard), c.settled == 0);
        // IsBlackjack gets no card count, so {1, 10} and {1, 5, 5} reach it as the same 11 with an
        // ace. The caller has to check for two cards first, or a 21 of three cards would pass as a
        // blackjack.
        EXPECT_EQ(hand.Cards == 2 && IsBlackjack(hand.Hard, hand.HasAce), c.blackjack);
        EXPECT_EQ(SettledTotal(hand.Hard, hand.HasAce), c.settled);
        // What the table shows is counted by the same rules.
        const THandTotal shown = TotalOf(hand);
        EXPECT_EQ(shown, (THandTotal{.Hard = c.hard,
                                     .Best = c.best,
                                     .Soft = c.soft,
                                     .Bust = c.settled == 0,
                                     .Blackjack = c.blackjack,
                                     .Cards = hand.Cards}));
    }
}

TEST(RulesTest, TheDealersOfTheCasinoRulesStandOrHitOnSoft17) {
    struct Case {
        // Written out as hard total, ace held and number of cards, so {7, true, 2} is an ace and a
        // six.
        THandValue hand;
        // Whether the dealer draws under each rule. The two answers differ in one row, the soft 17
        // {7, true, 2}.
        bool stands17Draws, hits17Draws;
    };
    const Case cases[] = {
        {{16, false, 2}, true, true}, {{17, false, 3}, false, false}, // hard 16, 17
        {{7, true, 2}, false, true},  {{6, true, 2}, true, true},     // soft 17, soft 16
        {{8, true, 3}, false, false}, {{17, true, 4}, false, false}, // soft 18, hard 17 with an ace
        {{12, true, 3}, true, true},  {{22, false, 3}, false, false}, // 12 with an ace is hard
    };
    TRules stands = ClassicRules, hits = ClassicRules;
    stands.Dealer = TDealerRule::drStandsSoft17;
    hits.Dealer = TDealerRule::drHitsSoft17;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hand.Hard << (c.hand.HasAce ? " with an ace" : ""));
        // The last argument is the opening ace. It is false even for hands that hold an ace: these
        // two rules go by the hand itself, and {8, true, 3} still stands as soft 18.
        EXPECT_EQ(DealerDraws(stands, c.hand, false), c.stands17Draws);
        EXPECT_EQ(DealerDraws(hits, c.hand, false), c.hits17Draws);
    }
    // Classic is the game's own dealer, opening ace and all.
    EXPECT_EQ(DealerDraws(ClassicRules, {7, true, 2}, true), DealerDraws(7, true));
    EXPECT_EQ(DealerDraws(ClassicRules, {11, true, 3}, true), DealerDraws(11, true));
}

TEST(RulesTest, TheDealerDrawsByItsOwnRuleAtEveryTotal) {
    // 2 is two aces; 26 is the most a dealer can reach, a ten drawn to 16.
    for (int hard = 2; hard <= 26; ++hard) {
        SCOPED_TRACE(::testing::Message() << "hard " << hard);
        // Without an opening ace every ace counts 1: draw to 17.
        EXPECT_EQ(DealerDraws(hard, false), hard <= 16);
        // With one: soft totals up to 17 draw, 18 to 20 (8 to 10) stand,
        // 11 to 16 draw again, 17 and up stand.
        const bool draws = hard <= 7 || (hard >= 11 && hard <= 16);
        // Set beside the check above, the opening ace changes the answer at 8, 9 and 10 alone,
        // where the dealer stands instead of drawing.
        EXPECT_EQ(DealerDraws(hard, true), draws);
    }
}

TEST(RulesTest, TheSettlementPaysTheStakeAndABlackjackItsBonus) {
    const struct {
        int player, dealer, bet;
        bool doubled, blackjack;
        TWinner winner;
        // 64 bits wide because a doubled bet of 2147483647 comes to 4294967294, more than a 32-bit
        // int holds.
        long long change;
    } cases[] = {
        {20, 19, 10, false, false, TWinner::wPlayer, 10},
        {19, 20, 10, false, false, TWinner::wDealer, -10},
        {18, 18, 10, false, false, TWinner::wPush, 0},
        {0, 0, 10, false, false, TWinner::wPush, 0}, // both bust: the round's rule
        {21, 0, 10, true, false, TWinner::wPlayer, 20},
        {0, 17, 10, true, false, TWinner::wDealer, -20},
        {21, 20, 10, false, true, TWinner::wPlayer, 15},
        {21, 20, 15, false, true, TWinner::wPlayer, 22}, // the bonus in whole dollars
        {21, 21, 10, false, true, TWinner::wPush, 0},    // a pushed blackjack pays nothing
        {21, 20, 2147483647, true, false, TWinner::wPlayer, 4294967294LL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.player << " against " << c.dealer);
        // No rules are passed, so the default payout applies. A blackjack adds half the bet: 10 +
        // 5 = 15, and for a bet of 15 the bonus of 7.5 drops to 7, giving 22.
        const TSettlement s = Settle(c.player, c.dealer, c.bet, c.doubled, c.blackjack);
        EXPECT_EQ(s.Winner, c.winner);
        // A blackjack's bonus is no part of the stake. The 2LL makes the product 64 bits wide;
        // with a plain 2 the last row would overflow int.
        EXPECT_EQ(s.Stake, c.doubled ? 2LL * c.bet : c.bet);
        EXPECT_EQ(s.CashChange, c.change);
    }
    // Another payout is a value of the rules, not another code path.
    TRules evenMoney;
    evenMoney.BlackjackBonusNumerator = 0;
    EXPECT_EQ(Settle(21, 20, 10, false, true, evenMoney).CashChange, 10);
    EXPECT_DOUBLE_EQ(BlackjackBonusShare(), 0.5);
}

} // namespace

namespace {

// SettleHand judges one hand by its flags and the dealer's blackjack, where Settle goes by two
// totals. The closing loop passes doubled hands without rules and expects equal settlements from
// both functions for sixteen pairs of totals, busts on either side included.
TEST(RulesTest, EachHandSettlesAgainstTheDealerByItsOwnPath) {
    TRules sixToFive;
    // The numerator keeps its default of 1, so the bonus is a fifth of the bet: 10 + 2 = 12 and 15
    // + 3 = 18.
    sixToFive.BlackjackBonusDenominator = 5;
    TRules oneToOne;
    oneToOne.BlackjackBonusNumerator = 0;
    const struct {
        const char* what;
        // The total, then whether the hand is a blackjack, doubled or surrendered. The blackjack
        // flag stands apart from the total because a split ace and ten also makes 21 but is paid
        // as an ordinary win.
        TPlayerHandResult hand;
        int dealer;
        // Also apart from the total: with it set, the dealer's 21 beats a plain 21, while a
        // blackjack pushes.
        bool dealerBlackjack;
        int bet;
        TRules rules;
        TWinner winner;
        long long change;
    } cases[] = {
        {"a split ace and ten is 21, no blackjack",
         {21, false, false, false},
         20,
         false,
         10,
         ClassicRules,
         TWinner::wPlayer,
         10},
        {"a split 21 loses to the dealer's blackjack",
         {21, false, false, false},
         21,
         true,
         10,
         ClassicRules,
         TWinner::wDealer,
         -10},
        {"the dealer's blackjack takes a double whole",
         {20, false, true, false},
         21,
         true,
         10,
         ClassicRules,
         TWinner::wDealer,
         -20},
        {"blackjack against blackjack",
         {21, true, false, false},
         21,
         true,
         10,
         ClassicRules,
         TWinner::wPush,
         0},
        {"surrender gives half back",
         {16, false, false, true},
         20,
         false,
         10,
         ClassicRules,
         TWinner::wDealer,
         -5},
        {"half of an odd bet, rounded down, comes back",
         {16, false, false, true},
         20,
         false,
         15,
         ClassicRules,
         TWinner::wDealer,
         -8},
        {"surrender against a later blackjack",
         {16, false, false, true},
         21,
         true,
         10,
         ClassicRules,
         TWinner::wDealer,
         -5},
        {"6 to 5", {21, true, false, false}, 20, false, 10, sixToFive, TWinner::wPlayer, 12},
        {"6 to 5 in whole dollars",
         {21, true, false, false},
         20,
         false,
         15,
         sixToFive,
         TWinner::wPlayer,
         18},
        {"1 to 1", {21, true, false, false}, 17, false, 10, oneToOne, TWinner::wPlayer, 10},
        {"a doubled split hand wins twice",
         {19, false, true, false},
         0,
         false,
         10,
         ClassicRules,
         TWinner::wPlayer,
         20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TSettlement s = SettleHand(c.hand, c.dealer, c.dealerBlackjack, c.bet, c.rules);
        EXPECT_EQ(s.Winner, c.winner);
        EXPECT_EQ(s.CashChange, c.change);
    }
    // Without a split or surrender it is the round's own settlement.
    for (int player : {0, 17, 20, 21})
        for (int dealer : {0, 17, 20, 21})
            EXPECT_EQ(SettleHand({player, false, true, false}, dealer, false, 10),
                      Settle(player, dealer, 10, true, false));
}

// Both outcomes take the main bet and work out the insurance from it: a bet of 10 insures for 5,
// which wins 10 or loses 5.
TEST(RulesTest, InsuranceCostsHalfTheBetAndPaysTwoToOne) {
    EXPECT_EQ(InsuranceChange(10, true), 10);
    EXPECT_EQ(InsuranceChange(10, false), -5);
    EXPECT_EQ(InsuranceChange(15, true), 14); // half of 15 is 7 in whole dollars
    EXPECT_EQ(InsuranceChange(15, false), -7);
    // Even money pays the whole bet with no halving. Insuring a blackjack on the same 15 would
    // bring 14: the hand pushes and the insurance wins 2 * 7.
    EXPECT_EQ(EvenMoneyChange(15), 15);
    TRules rules = RulesOf(TRulePreset::rpSixDeckShoe);
    EXPECT_TRUE(OffersInsurance(rules, 1));
    EXPECT_FALSE(OffersInsurance(rules, 10));
    EXPECT_FALSE(OffersInsurance(ClassicRules, 1));
    rules.HoleCard = THoleCard::hcNoHole; // nobody peeks, nothing to insure against yet
    EXPECT_FALSE(OffersInsurance(rules, 1));
}

TEST(RulesTest, DoublesSplitsAndSurrenderAreOpenWhereTheRulesSay) {
    TRules nineToEleven;
    nineToEleven.DoubleOn = TDoubleOn::doNineToEleven;
    TRules tenToEleven;
    tenToEleven.DoubleOn = TDoubleOn::doTenToEleven;
    const struct {
        THandValue hand;
        // The answers under Classic, nine to eleven and ten to eleven. The hard total decides, and
        // a third card closes the double under all three, as {5, 3, 2} shows with its 10.
        bool any, nine, ten;
    } doubles[] = {
        {HandOf({5, 4}), true, true, false},   {HandOf({6, 4}), true, true, true},
        {HandOf({1, 9}), true, true, true},  // 10 with the ace as 1: also soft 20
        {HandOf({1, 8}), true, true, false}, // an ace and an eight: 9 as the ace counts 1
        {HandOf({10, 2}), true, false, false}, {HandOf({5, 3, 2}), false, false, false},
    };
    for (const auto& d : doubles) {
        SCOPED_TRACE(::testing::Message() << d.hand.Hard << " of " << d.hand.Cards);
        EXPECT_EQ(CanDouble(ClassicRules, d.hand, false), d.any);
        EXPECT_EQ(CanDouble(nineToEleven, d.hand, false), d.nine);
        EXPECT_EQ(CanDouble(tenToEleven, d.hand, false), d.ten);
    }
    TRules split = RulesOf(TRulePreset::rpSixDeckShoe);
    EXPECT_FALSE(CanDouble(ClassicRules, HandOf({6, 4}), true)) << "no double after a split";
    EXPECT_TRUE(CanDouble(split, HandOf({6, 4}), true));

    // The arguments are the two card values, the hands held so far and whether this hand comes
    // from split aces.
    EXPECT_FALSE(CanSplit(ClassicRules, 8, 8, 1, false));
    EXPECT_TRUE(CanSplit(split, 8, 8, 1, false));
    EXPECT_TRUE(CanSplit(split, 10, 10, 3, false)); // a king and a ten split as ten points each
    // The limit counts the hands already held: at three a further split makes the fourth, at four
    // there is no room.
    EXPECT_FALSE(CanSplit(split, 8, 8, 4, false));  // four hands at most
    EXPECT_FALSE(CanSplit(split, 8, 9, 1, false));
    EXPECT_TRUE(CanSplit(split, 1, 1, 1, false));
    EXPECT_FALSE(CanSplit(split, 1, 1, 2, true)); // split aces again only with ResplitAces
    split.ResplitAces = true;
    EXPECT_TRUE(CanSplit(split, 1, 1, 2, true));

    // The last argument is the number of hands. Surrender is open on two cards of an unsplit hand,
    // so a second hand or a third card closes it.
    EXPECT_TRUE(CanSurrender(split, HandOf({10, 6}), 1));
    EXPECT_FALSE(CanSurrender(split, HandOf({10, 6}), 2));
    EXPECT_FALSE(CanSurrender(split, HandOf({10, 3, 3}), 1));
    EXPECT_FALSE(CanSurrender(ClassicRules, HandOf({10, 6}), 1));
}

TEST(RulesTest, TheCutCardReshufflesAtThePenetration) {
    TRules shoe;
    shoe.Decks = 6;
    shoe.PenetrationPercent = 75;
    const struct {
        TRules rules;
        int cards, left;
        bool reshuffle;
    } cases[] = {
        {ClassicRules, 52, 11, false}, {ClassicRules, 52, 10, true}, // the game's own rule
        {ClassicRules, 52, 0, true},   {shoe, 312, 79, false},       // 233 dealt, the cut at 234
        {shoe, 312, 78, true},         {shoe, 312, 80, false},       {shoe, 312, 312, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << " of " << c.cards << " left");
        // The 10 is the game's own limit: under Classic 11 cards left still deal and 10 are
        // reshuffled. The shoe's cut comes long before that, once 312 - 78 = 234 cards are dealt.
        EXPECT_EQ(ReshuffleBeforeDeal(c.rules, c.cards, c.left, 10), c.reshuffle);
    }
    EXPECT_EQ(CutCardAt(shoe, 312), 234);
    EXPECT_EQ(CutCardAt(ClassicRules, 52), 52);
    TRules deep;
    deep.PenetrationPercent = 95; // the cut card too deep: the game's own limit still holds
    // With 9 of 52 left, 43 are dealt, short of a cut at about 49, so the answer comes from the
    // limit of 10.
    EXPECT_TRUE(ReshuffleBeforeDeal(deep, 52, 9, 10));
}

} // namespace
