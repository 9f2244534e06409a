#pragma once
// The rules of the game as one value and the functions every part of the game
// plays by: what a hand is worth, when the dealer draws, and how a round is
// settled. Plain values in, plain values out: the round, the advice engine,
// the statistics and the house-edge tool all count by these, so that what the
// table shows, what the advice assumes and what the settlement pays agree.
//
// Totals are kept as the round keeps them, every ace counted 1 ("hard"), with
// a note of whether the hand holds an ace; the settlement then counts one ace
// as 11 when that does not bust.

namespace Rules {

// How the dealer finishes a hand.
enum class TDealerRule {
    drClassic,      // this game's own dealer (see DealerDraws)
    drStandsSoft17, // draws to 17, stands on every 17
    drHitsSoft17,   // draws to 17 and on a soft 17
};

// Whether the dealer looks under an ace or a ten for a blackjack at the deal.
enum class THoleCard {
    hcPeek,   // a hole card, checked at the deal: a dealer's blackjack ends the round at once
    hcNoHole, // no hole card (European): the dealer's second card comes after the player's
              // turn, and a dealer's blackjack then takes every bet, doubles and splits too
};

// Which opening two-card totals (every ace as 1 or 11) may double down.
enum class TDoubleOn {
    doAnyTwo,
    doNineToEleven,
    doTenToEleven,
};

// The rule set a table plays by. The defaults are this game's own rules
// ("Classic"): a single deck reshuffled when few cards are left, no split,
// insurance or surrender, its own dealer, a double down on any two cards and
// a blackjack paying 3 to 2.
struct TRules {
    // Decks in the stack: 1, 2, 4, 6 or 8.
    int Decks = 1;
    // With a shoe, the share of it dealt before the cut card (in percent);
    // 0 keeps the game's own reshuffle, with few cards left (ReshuffleAt).
    int PenetrationPercent = 0;
    TDealerRule Dealer = TDealerRule::drClassic;
    THoleCard HoleCard = THoleCard::hcPeek;
    // A winning blackjack pays the stake and this share of the bet on top,
    // counted in whole dollars (rounded down): 1/2 is "3 to 2", 1/5 "6 to 5",
    // 0/1 "1 to 1".
    int BlackjackBonusNumerator = 1;
    int BlackjackBonusDenominator = 2;
    TDoubleOn DoubleOn = TDoubleOn::doAnyTwo;
    bool DoubleAfterSplit = false;
    // Hands a player may have after splitting pairs: 1 (no split), 2, 3 or 4.
    int MaxHands = 1;
    bool ResplitAces = false;
    // Split aces take one card each unless this is set.
    bool HitSplitAces = false;
    // Offered when the dealer shows an ace (with a peek): half the bet on the
    // dealer's blackjack, paying 2 to 1; with a player's blackjack, even money.
    bool Insurance = false;
    // Giving up half the bet on the two opening cards, after the dealer has
    // checked for blackjack.
    bool LateSurrender = false;

    bool operator==(const TRules&) const = default;
};

// The rules of this game.
inline constexpr TRules ClassicRules{};

// The named tables a player may choose (Options > Rules), in the order shown;
// Classic first. Custom rules are any other TRules.
enum class TRulePreset {
    rpClassic,
    rpSixDeckShoe,  // 6 decks, S17, DAS, split to 4, late surrender, 3:2, insurance
    rpEightDeckH17, // 8 decks, H17, DAS, split to 4, 3:2, insurance
    rpSingleDeck65, // 1 deck, H17, double on any two, no DAS, split to 2, 6:5
    rpEuropean,     // 6 decks, no hole card, S17, double on 9-11, DAS, split to 2, 3:2
};
inline constexpr int RulePresetCount = 5;

TRules RulesOf(TRulePreset preset);

// A hand as the round counts it.
struct THandValue {
    int Hard = 0; // every ace as 1
    bool HasAce = false;
    int Cards = 0;

    bool operator==(const THandValue&) const = default;
};

// The hand with one more card of points 1 (an ace) to 10.
THandValue AddCard(THandValue hand, int points);

// One ace counted as 11 when that does not take the hand over 21.
int BestTotal(int hard, bool hasAce);
inline int BestTotal(const THandValue& hand) {
    return BestTotal(hand.Hard, hand.HasAce);
}
// Whether an ace counts 11 in the best total ("soft 17").
bool IsSoft(int hard, bool hasAce);
inline bool IsSoft(const THandValue& hand) {
    return IsSoft(hand.Hard, hand.HasAce);
}
// Over 21 with every ace as 1.
inline bool IsBust(int hard) {
    return hard > 21;
}
// An ace and a ten-point card as the first two cards.
inline bool IsBlackjack(int hardOfTwoCards, bool hasAce) {
    return hardOfTwoCards == 11 && hasAce;
}
// The total the settlement compares: the best total, a bust as 0.
int SettledTotal(int hard, bool hasAce);

// What a hand shows on the table, counted as the settlement counts it, so
// that the total a player reads is the one the round is settled on.
struct THandTotal {
    int Hard = 0; // every ace as 1
    int Best = 0; // one ace as 11 when that does not bust
    bool Soft = false;
    bool Bust = false;
    bool Blackjack = false; // an ace and a ten-point card as the first two
    int Cards = 0;

    bool operator==(const THandTotal&) const = default;
};
THandTotal TotalOf(const THandValue& hand);

// This game's dealer, asked before each card with the hard total so far and
// whether an ace was among its two opening cards. With such an ace, 8 to 10
// stand (as 18 to 20) and so does anything from 17 up, but a soft 17 (7) and
// 11 (an ace and two fives, say) draw again; without one, every ace counts 1
// and the dealer draws to 17.
bool DealerDraws(int hard, bool aceInOpening);
// The dealer of a rule set, asked with the hand so far (every ace as 1, and
// whether an ace was among the two opening cards, which only this game's own
// dealer looks at): stands on 17 or on a hard 17, or draws by DealerDraws.
bool DealerDraws(const TRules& rules, const THandValue& hand, bool aceInOpening);

enum class TWinner { wPlayer, wDealer, wPush };

// Who wins a round from the settled totals (bust as 0).
TWinner WinnerOf(int playerSettled, int dealerSettled);

// What a settled round does to the cash.
struct TSettlement {
    TWinner Winner = TWinner::wPush;
    long long Stake = 0;      // the bet, twice it after a double down
    long long CashChange = 0; // won (positive) or lost (negative), bonus included

    bool operator==(const TSettlement&) const = default;
};

// Settles a round between the settled totals for a bet, after a double down
// or not, with the player's blackjack (which pays its bonus only when it wins).
TSettlement Settle(int playerSettled, int dealerSettled, int bet, bool doubledDown,
                   bool playerBlackjack, const TRules& rules = ClassicRules);

// The bonus a winning blackjack adds to a stake of one bet, as a share of the
// bet (for the advice, which counts in bets rather than dollars).
inline double BlackjackBonusShare(const TRules& rules = ClassicRules) {
    return static_cast<double>(rules.BlackjackBonusNumerator) / rules.BlackjackBonusDenominator;
}

} // namespace Rules
