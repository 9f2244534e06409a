#include "game/advice/Advice.h"

#include "game/advice/DealerHands.h"
#include "game/advice/Memo.h"
#include "game/advice/RulesAdvice.h"
#include "game/rules/Rules.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Advice {
namespace {

constexpr int Ace = 0;
constexpr int Ten = 9;
constexpr int NoRank = -1;

// The unseen counts packed into one word: five bits for each value below ten,
// seven for the tens. Totals and flags go above them in the memo keys.
constexpr int CountBits = 5;
constexpr int TenBits = 7;
constexpr int KeyBits = CountBits * (RankCount - 1) + TenBits; // 52

constexpr int Shift(int rank) {
    return CountBits * rank;
}

using Detail::TMemo;

// The dealer's rule and the settlement's count are the rules core's.
using Rules::DealerDraws;
using Rules::SettledTotal;

using Detail::DealerHands;
using Detail::TDealerHands;
using Detail::TDealerSet;

// The dealer's finishing odds as the solver keeps them. When the stack cannot
// run out before the dealer is done, the dealer finishes on 17 to 21 or busts
// and six slots do; else every total can happen.
template <int Slots> struct TLayout {
    using TOdds = std::array<double, Slots>;
    static constexpr bool StackLasts = Slots == 6;
    static int Slot(int settled) { return Slots == 6 && settled > 0 ? settled - 16 : settled; }
    static int Total(int slot) { return Slots == 6 && slot > 0 ? slot + 16 : slot; }
};
using TFewCards = TLayout<22>;
using TManyCards = TLayout<6>;

// Whether the dealer can never be left to draw with no card in the stack. By
// then the player would have drawn at most 21 less the total now (more is a
// bust, and the dealer does not play), and the dealer at most 16 less the up
// card (the dealer draws on 16 or less): the unseen cards hold more points
// than that. The player's draws keep it true, as they add to the total what
// they take from the unseen points. It holds for 40 cards or more.
bool StackLasts(const TPosition& position) {
    int points = 0;
    for (int r = 0; r < RankCount; ++r)
        points += position.Unseen[r] * (r + 1);
    return points > (21 - position.PlayerTotal) + (16 - position.DealerUpPoints);
}

// One position's whole tree. The unseen counts change as cards are drawn in
// the recursion and are put back on the way out.
template <class TLay> class TSolver {
public:
    using TOdds = typename TLay::TOdds;

    TSolver(const TCounts& unseen, int upPoints) : unseen_(unseen), up_(upPoints) {
        for (int r = 0; r < RankCount; ++r) {
            left_ += unseen_[r];
            key_ += static_cast<std::uint64_t>(unseen_[r]) << Shift(r);
        }
        // The face-down card cannot be the one that would have made a blackjack.
        hidden_ = up_ == 1 ? Ten : up_ == 10 ? Ace : NoRank;
        inverses_.resize(left_ + 1);
        for (int n = 1; n <= left_; ++n)
            inverses_[n] = 1.0 / n;
    }

    // Whether some unseen card can be the dealer's face-down card.
    bool HoleCardPossible() const { return left_ > Forbidden(); }
    bool CanDraw() const { return left_ >= 2; } // one card besides the face-down one

    // The dealer's finishing totals if the player stands now.
    TOdds Dealer() {
        const std::uint64_t key = key_ | 1ull << 63;
        if (const TOdds* known = dealerMemo_.Find(key))
            return *known;
        TOdds odds{};
        const double holes = left_ - Forbidden();
        for (int r = 0; r < RankCount; ++r) {
            if (unseen_[r] == 0 || r == hidden_)
                continue;
            const double weight = unseen_[r] / holes;
            const bool ace = up_ == 1 || r == Ace;
            Take(r);
            if constexpr (TLay::StackLasts)
                AddDealerHands(odds, weight,
                               DealerHands(Rules::TDealerRule::drClassic)[up_ - 1][r]);
            else
                AddDealerDraws(odds, weight, up_ + r + 1, ace, ace);
            PutBack(r);
        }
        dealerMemo_.Store(key, odds);
        return odds;
    }

    double Hold(int total, bool hasAce) {
        const std::uint64_t key = key_ | static_cast<std::uint64_t>(total) << KeyBits;
        if (const double* known = holdMemo_.Find(key))
            return *known;
        const int settled = SettledTotal(total, hasAce);
        const TOdds dealer = Dealer();
        double value = 0;
        for (int slot = 0; slot < static_cast<int>(dealer.size()); ++slot) {
            const int d = TLay::Total(slot);
            value += d < settled ? dealer[slot] : d > settled ? -dealer[slot] : 0.0;
        }
        holdMemo_.Store(key, value);
        return value;
    }

    // The best of Hit and Hold from here on.
    double Best(int total, bool hasAce) {
        const double hold = Hold(total, hasAce);
        if (!CanDraw())
            return hold;
        const std::uint64_t key = key_ | static_cast<std::uint64_t>(total) << KeyBits;
        if (const double* known = bestMemo_.Find(key))
            return *known;
        const double hit = Hit(total, hasAce);
        const double best = hit > hold ? hit : hold;
        bestMemo_.Store(key, best);
        return best;
    }

    // One card, then the best play.
    double Hit(int total, bool hasAce) {
        return AfterCard(total, hasAce, [this](int t, bool a) { return Best(t, a); });
    }
    // One card at twice the stake, then the dealer plays.
    double DoubleDown(int total, bool hasAce) {
        return 2 * AfterCard(total, hasAce, [this](int t, bool a) { return Hold(t, a); });
    }

private:
    int Forbidden() const { return hidden_ == NoRank ? 0 : unseen_[hidden_]; }

    void Take(int rank) {
        --unseen_[rank];
        --left_;
        key_ -= 1ull << Shift(rank);
    }
    void PutBack(int rank) {
        ++unseen_[rank];
        ++left_;
        key_ += 1ull << Shift(rank);
    }

    // The next card off the stack goes to the player. Every unseen card but
    // the face-down one is equally likely, and the face-down card is any of
    // those that could be it, so a value's chance is its count less its share
    // of the face-down card. What the player learns keeps the face-down card
    // uniform over the unseen cards that could be it.
    template <class TThen> double AfterCard(int total, bool hasAce, TThen then) {
        const double holes = left_ - Forbidden();
        const double stack = left_ - 1;
        double value = 0;
        for (int r = 0; r < RankCount; ++r) {
            if (unseen_[r] == 0)
                continue;
            const double holeShare = r == hidden_ ? 0.0 : unseen_[r] / holes;
            const double chance = (unseen_[r] - holeShare) / stack;
            if (chance <= 0)
                continue;
            const int next = total + r + 1;
            if (next > 21) {
                value -= chance;
                continue;
            }
            Take(r);
            value += chance * then(next, hasAce || r == Ace);
            PutBack(r);
        }
        return value;
    }

    // Adds weight times the chance of each of the dealer's finishing sets.
    void AddDealerHands(TOdds& odds, double weight, const TDealerHands& hands) {
        chances_.resize(hands.sets.size());
        std::array<double, 22> sums{}; // by settled total, each summed in the sets' order
        for (std::size_t i = 0; i < hands.sets.size();) {
            const TDealerSet& set = hands.sets[i];
            const double chance =
                set.parent < 0 ? weight
                               : chances_[set.parent] * ((unseen_[set.rank] - (set.nth - 1)) *
                                                         inverses_[left_ - (set.drawn - 1)]);
            if (chance == 0) {
                i = set.end; // the cards are not there: nor for any set that extends it
                continue;
            }
            chances_[i] = chance;
            if (set.settled >= 0)
                sums[set.settled] += set.orders * chance;
            ++i;
        }
        for (int settled = 0; settled < static_cast<int>(sums.size()); ++settled)
            if (hands.finishes[settled]) // a total the dealer finishes on when the stack lasts
                odds[TLay::Slot(settled)] += sums[settled];
    }

    // Adds weight times the dealer's finishing odds from this total on,
    // following every draw.
    void AddDealerDraws(TOdds& odds, double weight, int total, bool aceInOpening, bool hasAce) {
        if (left_ == 0 || !DealerDraws(total, aceInOpening)) {
            odds[TLay::Slot(SettledTotal(total, hasAce))] += weight;
            return;
        }
        const std::uint64_t key = key_ | static_cast<std::uint64_t>(total) << KeyBits |
                                  static_cast<std::uint64_t>(aceInOpening) << (KeyBits + 5) |
                                  static_cast<std::uint64_t>(hasAce) << (KeyBits + 6);
        TOdds from;
        if (const TOdds* known = drawMemo_.Find(key)) {
            from = *known;
        } else {
            from = TOdds{};
            for (int r = 0; r < RankCount; ++r) {
                if (unseen_[r] == 0)
                    continue;
                const double chance = static_cast<double>(unseen_[r]) / left_;
                Take(r);
                AddDealerDraws(from, chance, total + r + 1, aceInOpening, hasAce || r == Ace);
                PutBack(r);
            }
            drawMemo_.Store(key, from);
        }
        for (std::size_t slot = 0; slot < odds.size(); ++slot)
            odds[slot] += weight * from[slot];
    }

    TCounts unseen_;
    int left_ = 0;
    std::uint64_t key_ = 0;
    int up_;
    int hidden_;
    TMemo<TOdds> dealerMemo_;
    TMemo<TOdds> drawMemo_;
    TMemo<double> holdMemo_;
    TMemo<double> bestMemo_;
    std::vector<double> chances_;
    std::vector<double> inverses_;
};

template <class TLay> std::optional<TAdvice> Solve(const TPosition& position) {
    TSolver<TLay> solver(position.Unseen, position.DealerUpPoints);
    if (!solver.HoleCardPossible())
        return std::nullopt;
    TAdvice advice;
    const int total = position.PlayerTotal;
    const bool ace = position.PlayerHasAce;
    const auto dealer = solver.Dealer();
    for (int slot = 0; slot < static_cast<int>(dealer.size()); ++slot)
        advice.Dealer[TLay::Total(slot)] = dealer[slot];
    advice.Hold = solver.Hold(total, ace);
    double best = advice.Hold;
    if (solver.CanDraw()) {
        advice.Hit = solver.Hit(total, ace);
        if (*advice.Hit > best) {
            best = *advice.Hit;
            advice.Best = plHit;
        }
        if (position.CanDoubleDown) {
            advice.DoubleDown = solver.DoubleDown(total, ace);
            if (*advice.DoubleDown > best)
                advice.Best = plDoubleDown;
        }
    }
    return advice;
}

bool CountsFit(const TCounts& counts) {
    for (int r = 0; r < RankCount; ++r)
        if (counts[r] < 0 || counts[r] >= (1 << (r == Ten ? TenBits : CountBits)))
            return false;
    return true;
}

bool Plausible(const TPosition& position) {
    return position.PlayerTotal >= 2 && position.PlayerTotal <= 21 &&
           position.DealerUpPoints >= 1 && position.DealerUpPoints <= 10 &&
           CountsFit(position.Unseen);
}

} // namespace

TCounts FullDeck(int cardCount) {
    const int decks = cardCount == 104 ? 2 : 1;
    TCounts counts;
    counts.fill(4 * decks);
    counts[Ten] = 16 * decks;
    return counts;
}

std::optional<TAdvice> Evaluate(const TPosition& position) {
    if (!(position.Rules == Rules::ClassicRules))
        return EvaluateByRules(position);
    if (!Plausible(position))
        return std::nullopt;
    return StackLasts(position) ? Solve<TManyCards>(position) : Solve<TFewCards>(position);
}

std::optional<TAdvice> EvaluateCardByCard(const TPosition& position) {
    if (!(position.Rules == Rules::ClassicRules))
        return Detail::EvaluateByRulesCardByCard(position);
    if (!Plausible(position))
        return std::nullopt;
    return Solve<TFewCards>(position);
}

double RoundValue(const TCounts& deck) {
    if (!CountsFit(deck))
        return 0;
    TCounts left = deck;
    int cards = 0;
    for (int c : deck)
        cards += c;
    if (cards < 4)
        return 0;
    // The deal: player, face-down card, player, up card. The face-down card is
    // dealt second, but as nobody sees it, it may be drawn last here.
    double value = 0;
    for (int a = 0; a < RankCount; ++a) {
        if (left[a] == 0)
            continue;
        const double pa = static_cast<double>(left[a]) / cards;
        --left[a];
        for (int b = 0; b < RankCount; ++b) {
            if (left[b] == 0)
                continue;
            const double pb = static_cast<double>(left[b]) / (cards - 1);
            --left[b];
            for (int u = 0; u < RankCount; ++u) {
                if (left[u] == 0)
                    continue;
                const double pu = static_cast<double>(left[u]) / (cards - 2);
                --left[u];
                const double chance = pa * pb * pu;
                const bool playerBlackjack = (a == Ace && b == Ten) || (a == Ten && b == Ace);
                const int blackjackHole = u == Ace ? Ten : u == Ten ? Ace : NoRank;
                const double dealerBlackjack =
                    blackjackHole == NoRank
                        ? 0.0
                        : static_cast<double>(left[blackjackHole]) / (cards - 3);
                // Both blackjacks push; the dealer's alone loses the bet.
                if (!playerBlackjack)
                    value -= chance * dealerBlackjack;
                if (dealerBlackjack < 1) {
                    double rest = 1 + Rules::BlackjackBonusShare();
                    if (!playerBlackjack) {
                        TPosition position;
                        position.Unseen = left;
                        position.PlayerTotal = a + b + 2;
                        position.PlayerHasAce = a == Ace || b == Ace;
                        position.DealerUpPoints = u + 1;
                        position.CanDoubleDown = true;
                        const auto advice = Evaluate(position);
                        if (advice) {
                            rest = advice->Hold;
                            if (advice->Hit && *advice->Hit > rest)
                                rest = *advice->Hit;
                            if (advice->DoubleDown && *advice->DoubleDown > rest)
                                rest = *advice->DoubleDown;
                        }
                    }
                    value += chance * (1 - dealerBlackjack) * rest;
                }
                ++left[u];
            }
            ++left[b];
        }
        ++left[a];
    }
    return value;
}

} // namespace Advice
