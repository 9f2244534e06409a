// The rules core: hand values, the dealer's rule at every total, and the
// settlement's payouts.

#include "game/rules/Rules.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using namespace Rules;

THandValue HandOf(std::initializer_list<int> points) {
    THandValue hand;
    for (int p : points)
        hand = AddCard(hand, p);
    return hand;
}

TEST(RulesTest, HandsAreValuedAsTheSettlementCountsThem) {
    const struct {
        std::initializer_list<int> cards;
        int hard;
        int best;
        bool soft;
        bool blackjack;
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
        THandValue hand;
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
        EXPECT_EQ(DealerDraws(stands, c.hand, false), c.stands17Draws);
        EXPECT_EQ(DealerDraws(hits, c.hand, false), c.hits17Draws);
    }
    // Classic is the game's own dealer, opening ace and all.
    EXPECT_EQ(DealerDraws(ClassicRules, {7, true, 2}, true), DealerDraws(7, true));
    EXPECT_EQ(DealerDraws(ClassicRules, {11, true, 3}, true), DealerDraws(11, true));
}

TEST(RulesTest, TheDealerDrawsByItsOwnRuleAtEveryTotal) {
    for (int hard = 2; hard <= 26; ++hard) {
        SCOPED_TRACE(::testing::Message() << "hard " << hard);
        // Without an opening ace every ace counts 1: draw to 17.
        EXPECT_EQ(DealerDraws(hard, false), hard <= 16);
        // With one: soft totals up to 17 draw, 18 to 20 (8 to 10) stand,
        // 11 to 16 draw again, 17 and up stand.
        const bool draws = hard <= 7 || (hard >= 11 && hard <= 16);
        EXPECT_EQ(DealerDraws(hard, true), draws);
    }
}

TEST(RulesTest, TheSettlementPaysTheStakeAndABlackjackItsBonus) {
    const struct {
        int player, dealer, bet;
        bool doubled, blackjack;
        TWinner winner;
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
        const TSettlement s = Settle(c.player, c.dealer, c.bet, c.doubled, c.blackjack);
        EXPECT_EQ(s.Winner, c.winner);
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
