#pragma once
// The value of each play open to the player, on any rule set (Rules::TRules).
//
// For this game's own rules (Classic), exact: the dealer's drawing rule with
// its opening-ace variant, totals that count aces as 1 until the settlement,
// a blackjack that pays 1.5 times the bet only when it wins, pushes, a double
// down of one card, and a round that simply stops drawing when the stack runs
// out. Cards come without replacement from those the player has not seen;
// the dealer's face-down card is one of them, and all the player knows of it
// is that it did not give the dealer a blackjack (the round would have been
// settled at the deal otherwise).
//
// On the other rule sets the same counting covers the dealer who stands or
// hits on a soft 17, the payout of a blackjack, the doubles a table allows,
// surrender, insurance and even money, and the table without a hole card,
// where the dealer's second card comes after the player's turn and a
// blackjack then takes every bet; all exact. A split is worked out by the
// usual approximation: each hand after the split is played with its own best
// play from the same unseen cards, as if the other hands had taken none, and
// how often a hand is split again counts the pair's cards as they go (see
// TSolver::Split in RulesAdvice.cpp, and the README for the error measured).
//
// Knows nothing of cards on a table: it takes counts of card values.

#include "game/rules/Rules.h"

#include <array>
#include <optional>

namespace Advice {

// Card values by points: [0] aces, [1] twos ... [8] nines, [9] tens and faces.
inline constexpr int RankCount = 10;
using TCounts = std::array<int, RankCount>;

// The counts of a whole deck of 52 or 104 cards.
TCounts FullDeck(int cardCount = 52);
// The counts of a shoe of this many full decks.
TCounts FullShoe(int decks);

// What the player sees during the turn.
struct TPosition {
    TCounts Unseen{};    // the stack and the dealer's face-down card, if there is one
    int PlayerTotal = 0; // aces as 1
    bool PlayerHasAce = false;
    int DealerUpPoints = 0; // 1 for an ace, 2 to 10
    // The hand has two cards and no Hit yet (after a split too); whether the
    // rules let it double is the advice's to say (DoubleOn, DoubleAfterSplit).
    bool CanDoubleDown = false;

    // The rules the round plays by; the other plays open with them.
    Rules::TRules Rules{};
    // The points of each card when the hand is two cards of one value (a
    // pair, which the rules may let the player split); 0 otherwise.
    int PairPoints = 0;
    // The hands the player holds now, this one included: 1 before a split.
    int Hands = 1;
    // This hand comes from a split (no surrender; doubles by DoubleAfterSplit).
    bool SplitHand = false;
    // This hand is a split ace: it takes its one card unless HitSplitAces.
    bool SplitAces = false;
    // The dealer shows an ace and insurance (or even money) is offered now,
    // before the dealer has looked at the face-down card.
    bool InsuranceOpen = false;

    bool operator==(const TPosition&) const = default;
};

// Hold is the game's word for standing. Insurance is named best only as even
// money on a blackjack; as a bet beside a hand it has its own sign.
enum TPlay { plHit, plHold, plDoubleDown, plSplit, plSurrender, plInsurance };

// The dealer's finishing total as the settlement counts it; [0] is a bust.
// Totals below 17 happen only when the stack runs out.
using TFinalOdds = std::array<double, 22>;

struct TAdvice {
    // Expected change of the cash in units of the bet, with the best play
    // afterwards. A play that is not open now has no value.
    std::optional<double> Hit;
    double Hold = 0;
    std::optional<double> DoubleDown;
    // Every hand of the split together, each one bet (and two when doubled).
    std::optional<double> Split;
    std::optional<double> Surrender; // -0.5: half the bet given up
    // While insurance is offered: what the insurance bet (half the bet, paying
    // 2 to 1 on the dealer's blackjack) is worth on its own, to add to the play
    // that follows, so it is worth taking when positive; with the player's
    // blackjack, even money's +1, to compare with Hold (declining it).
    std::optional<double> Insurance;
    TPlay Best = plHold;
    // The dealer's finishing totals if the player holds now (a blackjack, with
    // no hole card, apart).
    TFinalOdds Dealer{};
    double DealerBlackjack = 0;
};

// Nothing when the position cannot arise in a round: a total outside 2 to 21,
// an up card outside 1 to 10, negative counts, more than 31 of a value (127
// tens) on Classic or 32 (128 tens) on other rules, or no unseen card that
// could be the face-down one; a pair that is not one, hands outside 1 to the
// rules' MaxHands, rules outside their range. On Classic rules it is the
// engine this game always had, figure for figure.
std::optional<TAdvice> Evaluate(const TPosition& position);
// The engine of every rule set, also on Classic (where it agrees with
// Evaluate to the last bits or so). For checking.
std::optional<TAdvice> EvaluateByRules(const TPosition& position);
// The same found by following the dealer one card at a time, as with few
// cards; slower, but it needs no table of the dealer's finishes. For checking.
std::optional<TAdvice> EvaluateCardByCard(const TPosition& position);

// The player's expected result per unit of bet of a whole round dealt from
// these cards (a fresh deck: nothing seen yet), always making the best play;
// minus the house edge.
double RoundValue(const TCounts& deck);
// The same on a rule set: insurance and even money when they are worth it,
// surrender and splits by the advice's values (the splits' approximation
// included).
double RoundValue(const TCounts& deck, const Rules::TRules& rules);

} // namespace Advice
