#pragma once
// The exact value of each play open to the player, for this game's own rules:
// the dealer's drawing rule with its opening-ace variant, totals that count aces
// as 1 until the settlement, a blackjack that pays 1.5 times the bet only when
// it wins, pushes, a double down of one card, and a round that simply stops
// drawing when the stack runs out. Cards come without replacement from those
// the player has not seen; the dealer's face-down card is one of them, and all
// the player knows of it is that it did not give the dealer a blackjack (the
// round would have been settled at the deal otherwise).
//
// Knows nothing of cards on a table: it takes counts of card values.

#include <array>
#include <optional>

namespace Advice {

// Card values by points: [0] aces, [1] twos ... [8] nines, [9] tens and faces.
inline constexpr int RankCount = 10;
using TCounts = std::array<int, RankCount>;

// The counts of a whole deck of 52 or 104 cards.
TCounts FullDeck(int cardCount = 52);

// What the player sees during the turn.
struct TPosition {
    TCounts Unseen{};    // the stack and the dealer's face-down card
    int PlayerTotal = 0; // aces as 1
    bool PlayerHasAce = false;
    int DealerUpPoints = 0;     // 1 for an ace, 2 to 10
    bool CanDoubleDown = false; // the two opening cards, no Hit yet

    bool operator==(const TPosition&) const = default;
};

enum TPlay { plHit, plHold, plDoubleDown };

// The dealer's finishing total as the settlement counts it; [0] is a bust.
// Totals below 17 happen only when the stack runs out.
using TFinalOdds = std::array<double, 22>;

struct TAdvice {
    // Expected change of the cash in units of the bet, with the best play
    // afterwards. A play that is not open now has no value.
    std::optional<double> Hit;
    double Hold = 0;
    std::optional<double> DoubleDown;
    TPlay Best = plHold;
    // The dealer's finishing totals if the player holds now.
    TFinalOdds Dealer{};
};

// Nothing when the position cannot arise in a round: a total outside 2 to 21,
// an up card outside 1 to 10, negative counts, more than 31 of a value (127
// tens), or no unseen card that could be the face-down one.
std::optional<TAdvice> Evaluate(const TPosition& position);
// The same found by following the dealer one card at a time, as with few
// cards; slower, but it needs no table of the dealer's finishes. For checking.
std::optional<TAdvice> EvaluateCardByCard(const TPosition& position);

// The player's expected result per unit of bet of a whole round dealt from
// these cards (a fresh deck: nothing seen yet), always making the best play;
// minus the house edge.
double RoundValue(const TCounts& deck);

} // namespace Advice
