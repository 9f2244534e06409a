#pragma once
// The strategy trainer's judgement of a decision: a position, the plays open
// in it with their exact values (from the advice engine, game/advice), and
// the play made. A play the engine gives no value is not judged. The plays
// are a list (TPlayKind) and the values a map, so a play the game learns
// later (a split, a surrender) is judged as the others are without a change
// here beyond its name. Widget-free; the sentences a player reads are made
// here, in one place.

#include "game/advice/Advice.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Trainer {

// The plays a player makes, in the order they are shown. The file keeps each
// by its code, so new plays go at the end with a code of their own.
// pkInsurance takes insurance (or even money) and pkDeclineInsurance declines
// it: the insurance question's two answers.
enum class TPlayKind {
    pkHit,
    pkHold,
    pkDoubleDown,
    pkSplit,
    pkSurrender,
    pkInsurance,
    pkDeclineInsurance
};
inline constexpr std::array AllPlays{TPlayKind::pkHit,
                                     TPlayKind::pkHold,
                                     TPlayKind::pkDoubleDown,
                                     TPlayKind::pkSplit,
                                     TPlayKind::pkSurrender,
                                     TPlayKind::pkInsurance,
                                     TPlayKind::pkDeclineInsurance};

const char* PlayName(TPlayKind play);   // "Hit"
const char* PlayGerund(TPlayKind play); // "hitting"
char PlayCode(TPlayKind play);          // "H", as the decisions file keeps it
std::optional<TPlayKind> PlayOfCode(char code);

// The plays open in a position with their expected results in units of the
// bet; a play missing is not open or not valued.
using TPlayValues = std::map<TPlayKind, double>;
TPlayValues ValuesOf(const Advice::TAdvice& advice);
// The play of the highest value (the first of the list on a tie); nothing
// for no values.
std::optional<TPlayKind> BestOf(const TPlayValues& values);

// What a decision came to: the play made, the best one, and what the choice
// cost in expected value, in units of the bet (0 for the best play).
struct TVerdict {
    TPlayKind Made = TPlayKind::pkHold;
    TPlayKind Best = TPlayKind::pkHold;
    double Cost = 0;

    bool BestMade() const { return Made == Best; }
};
// Values that differ by less than this are the same play's worth: either is best.
inline constexpr double SameValue = 1e-9;
// Nothing when the play made has no value (a play the engine does not judge).
std::optional<TVerdict> Judge(const TPlayValues& values, TPlayKind made);

// The verdict in words, with the cost in the bet's money: "Hit was best:
// standing cost $0.42 on a $10 bet", or "Standing was the best play".
std::string VerdictText(const TVerdict& verdict, int bet);

// The insurance question as a decision, taken or declined: insurance is worth
// taking when its bet is worth more than nothing on its own (TAdvice::Insurance
// > 0); even money on a blackjack when its +1 beats holding the blackjack.
// Nothing when the advice has no insurance value (not offered).
std::optional<TVerdict> JudgeInsurance(const Advice::TAdvice& advice, bool taken);
// Its verdict in words: "Declining insurance was best: taking it cost $0.31 on
// a $10 bet", "Taking even money was the best play".
std::string InsuranceVerdictText(const TVerdict& verdict, bool evenMoney, int bet);

// A position as a player learns it: the player's total, hard or soft, or a
// pair by the points of its cards, against the dealer's up card.
struct TPositionKey {
    enum TKind { pkHard, pkSoft, pkPair };
    TKind Kind = pkHard;
    int Total = 0;    // the best total; for a pair the points of one card (1 an ace)
    int DealerUp = 0; // 1 for an ace, 2 to 10

    bool operator==(const TPositionKey&) const = default;
    auto operator<=>(const TPositionKey&) const = default;
};
// The key of the player's cards (by points, 1 an ace) against the up card;
// nothing for no cards or a card or up card outside 1 to 10.
std::optional<TPositionKey> KeyOf(const std::vector<int>& playerPoints, int dealerUp);
// "hard 16 against 10", "soft 18 against 9", "pair of 8s against an ace".
std::string KeyText(const TPositionKey& key);
// Whether the key is a total of a valid hand (hard 4 to 21, soft 12 to 21,
// a pair of 1 to 10; up card 1 to 10).
bool ValidKey(const TPositionKey& key);

// A drill position: the player's two cards and the dealer's up card, by points.
struct TDrillHand {
    int First = 0;
    int Second = 0;
    int Up = 0;

    bool operator==(const TDrillHand&) const = default;
};
// The two opening cards that make the key, if two cards can (hard 5 to 19
// without a pair, soft 13 to 20, any pair); nothing otherwise.
std::optional<TDrillHand> HandOf(const TPositionKey& key);
// The position of a drill hand dealt from a full stack of deckCards cards
// (whole decks of 52, a shoe of several), the two cards open to a double
// down, on the rules the drill plays by.
Advice::TPosition DrillPosition(const TDrillHand& hand, int deckCards,
                                const Rules::TRules& rules = Rules::ClassicRules);

// Every position a drill can deal, by the gap between its best play and the
// next best (smallest first, found with the engine on a full stack of
// deckCards cards under the rules); at most count of them. About 0.7 s
// under a six-deck shoe (bench_trainer): callers keep it off the UI thread.
std::vector<TPositionKey> ClosestPlays(int deckCards, std::size_t count,
                                       const Rules::TRules& rules = Rules::ClassicRules);

// Draws the drill's positions from a pool (the most missed and the closest),
// never the same twice in a row while the pool holds two or more.
class TDrillDeck {
public:
    TDrillDeck(std::vector<TPositionKey> pool, std::uint32_t seed);
    bool Empty() const { return pool_.empty(); }
    const std::vector<TPositionKey>& Pool() const { return pool_; }
    TPositionKey Next();

private:
    std::vector<TPositionKey> pool_; // dealable keys only, each once
    std::mt19937 random_;
    std::optional<std::size_t> last_;
};

} // namespace Trainer
