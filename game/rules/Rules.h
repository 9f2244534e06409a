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

// One of the player's hands at the settlement. A hand made by a split never
// counts as a blackjack (an ace and a ten after a split is 21).
struct TPlayerHandResult {
    int Settled = 0; // the settled total, a bust as 0
    bool Blackjack = false;
    bool Doubled = false;
    bool Surrendered = false;
};

// Settles one hand against the dealer. A surrendered hand loses half its bet
// (the half given back rounded down in whole dollars). A dealer's blackjack
// takes the whole stake of every other hand, a double's too (which only
// happens without a hole card) and pushes a player's blackjack; otherwise as
// Settle, by the totals.
TSettlement SettleHand(const TPlayerHandResult& hand, int dealerSettled, bool dealerBlackjack,
                       int bet, const TRules& rules = ClassicRules);

// What the surrender of a bet gives back: half of it, in whole dollars.
inline long long SurrenderRefund(int bet) {
    return bet / 2;
}
// Insurance costs half the bet (whole dollars) and pays 2 to 1 on the
// dealer's blackjack: what it does to the cash.
inline long long InsuranceStake(int bet) {
    return bet / 2;
}
inline long long InsuranceChange(int bet, bool dealerBlackjack) {
    return dealerBlackjack ? 2 * InsuranceStake(bet) : -InsuranceStake(bet);
}
// Even money on a player's blackjack against an ace: the bet won at once,
// whatever the dealer holds.
inline long long EvenMoneyChange(int bet) {
    return bet;
}

// Whether the rules offer insurance (or even money) on this up card: with a
// hole card the dealer peeks at, when the dealer shows an ace.
inline bool OffersInsurance(const TRules& rules, int dealerUpPoints) {
    return rules.Insurance && rules.HoleCard == THoleCard::hcPeek && dealerUpPoints == 1;
}
// Whether a hand of two cards may double down: its total (an ace as 1 or 11)
// among those the rules allow, and after a split only with DoubleAfterSplit.
bool CanDouble(const TRules& rules, const THandValue& hand, bool fromSplit);
// Whether a hand of two cards of these points may be split, with this many
// hands already on the table; splitAces: the hand was itself made by
// splitting aces.
bool CanSplit(const TRules& rules, int firstPoints, int secondPoints, int hands, bool splitAces);
// Whether the opening hand may be surrendered: two cards, no split yet.
bool CanSurrender(const TRules& rules, const THandValue& hand, int hands);

// The shoe's cut card: whether the next deal reshuffles first. Without a
// penetration the game's own rule holds (reshuffleAt cards left or fewer);
// with one, once that share of the cards has been dealt, and always when
// no more than reshuffleAt cards are left.
bool ReshuffleBeforeDeal(const TRules& rules, int cardCount, int cardsLeft, int reshuffleAt);
// Cards dealt before the cut card comes out (cardCount without a penetration).
int CutCardAt(const TRules& rules, int cardCount);

// The bonus a winning blackjack adds to a stake of one bet, as a share of the
// bet (for the advice, which counts in bets rather than dollars).
inline double BlackjackBonusShare(const TRules& rules = ClassicRules) {
    return static_cast<double>(rules.BlackjackBonusNumerator) / rules.BlackjackBonusDenominator;
}

} // namespace Rules
