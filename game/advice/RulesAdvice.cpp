#include "game/advice/RulesAdvice.h"

#include "game/advice/DealerHands.h"
#include "game/advice/Memo.h"
#include "game/rules/Rules.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The engine of every rule set. It counts as the Classic engine in Advice.cpp
// does (the dealer by the sets of cards it can finish on when the stack cannot
// run out, else card by card; the player card by card; the face-down card
// uniform over the unseen cards that could be it), with the rule set's dealer,
// payouts and plays, and a dealer's blackjack of its own when there is no hole
// card. Its memo keys count the cards gone since the position rather than the
// cards left, so that eight decks (128 tens) fit in one word.

namespace Advice {
namespace {

using Detail::TMemo;
using Rules::SettledTotal;
using Rules::THandValue;
using Rules::TRules;

constexpr int Ace = 0;
constexpr int Ten = 9;
constexpr int NoRank = -1;

// Cards gone since the position: six bits for the aces (the player and the
// dealer together draw at most 30 of them), five for each other value.
constexpr int Shift(int rank) {
    return rank == Ace ? 0 : 6 + 5 * (rank - 1);
}
constexpr int KeyBits = 6 + 5 * (RankCount - 1); // 51

// Eight decks of each value at most.
constexpr int MaxCount = 32;
constexpr int MaxTens = 128;

using Detail::DealerHands;
using Detail::TDealerHands;
using Detail::TDealerSet;

// The dealer's finishing odds: as in Advice.cpp, with one more slot, last,
// for a blackjack (only without a hole card).
template <int Slots> struct TLayout {
    using TOdds = std::array<double, Slots>;
    static constexpr bool StackLasts = Slots == 7;
    static constexpr int Blackjack = Slots - 1;
    static int Slot(int settled) { return StackLasts && settled > 0 ? settled - 16 : settled; }
    static int Total(int slot) { return StackLasts && slot > 0 ? slot + 16 : slot; }
};
using TFewCards = TLayout<23>;
using TManyCards = TLayout<7>;

bool IsBlackjackPair(int firstPoints, int secondPoints) {
    return Rules::IsBlackjack(firstPoints + secondPoints, firstPoints == 1 || secondPoints == 1);
}

template <class TLay> class TSolver {
public:
    using TOdds = typename TLay::TOdds;

    explicit TSolver(const TPosition& position)
        : rules_(position.Rules), unseen_(position.Unseen), up_(position.DealerUpPoints),
          noHole_(position.Rules.HoleCard == Rules::THoleCard::hcNoHole),
          dealerHands_(DealerHands(position.Rules.Dealer)[up_ - 1]) {
        for (int r = 0; r < RankCount; ++r)
            left_ += unseen_[r];
        // Under a peek the face-down card is not the one that would have made
        // a blackjack; with no hole card the dealer's second card is any.
        hidden_ = noHole_ ? NoRank : up_ == 1 ? Ten : up_ == 10 ? Ace : NoRank;
        inverses_.resize(left_ + 1);
        for (int n = 1; n <= left_; ++n)
            inverses_[n] = 1.0 / n;
    }

    bool HoleCardPossible() const { return noHole_ || left_ > Forbidden(); }
    // One card to draw besides the face-down one, if any.
    bool CanDraw() const { return left_ >= (noHole_ ? 1 : 2); }
    int Left() const { return left_; }
    int Unseen(int rank) const { return unseen_[rank]; }

    TOdds Dealer() {
        const std::uint64_t key = key_ | 1ull << 63;
        if (const TOdds* known = dealerMemo_.Find(key))
            return *known;
        TOdds odds{};
        if (left_ == 0) { // no hole card, and the player took the last card
            odds[TLay::Slot(SettledTotal(up_, up_ == 1))] = 1;
            dealerMemo_.Store(key, odds);
            return odds;
        }
        const double holes = left_ - Forbidden();
        for (int r = 0; r < RankCount; ++r) {
            if (unseen_[r] == 0 || r == hidden_)
                continue;
            const double weight = unseen_[r] / holes;
            if (IsBlackjackPair(up_, r + 1)) {
                odds[TLay::Blackjack] += weight;
                continue;
            }
            const bool ace = up_ == 1 || r == Ace;
            Take(r);
            if constexpr (TLay::StackLasts)
                AddDealerHands(odds, weight, dealerHands_[r]);
            else
                AddDealerDraws(odds, weight, up_ + r + 1, ace, ace);
            PutBack(r);
        }
        dealerMemo_.Store(key, odds);
        return odds;
    }

    double Hold(int total, bool hasAce) {
        const std::uint64_t key = HandKey(total, hasAce);
        if (const double* known = holdMemo_.Find(key))
            return *known;
        const int settled = SettledTotal(total, hasAce);
        const TOdds dealer = Dealer();
        double value = -dealer[TLay::Blackjack]; // it beats every hand in play
        for (int slot = 0; slot < TLay::Blackjack; ++slot) {
            const int d = TLay::Total(slot);
            value += d < settled ? dealer[slot] : d > settled ? -dealer[slot] : 0.0;
        }
        holdMemo_.Store(key, value);
        return value;
    }

    double Best(int total, bool hasAce) {
        const double hold = Hold(total, hasAce);
        if (!CanDraw())
            return hold;
        const std::uint64_t key = HandKey(total, hasAce);
        if (const double* known = bestMemo_.Find(key))
            return *known;
        const double hit = Hit(total, hasAce);
        const double best = hit > hold ? hit : hold;
        bestMemo_.Store(key, best);
        return best;
    }

    double Hit(int total, bool hasAce) {
        return AfterCard(total, hasAce, [this](int t, bool a) { return Best(t, a); });
    }
    double DoubleDown(int total, bool hasAce) {
        return 2 * AfterCard(total, hasAce, [this](int t, bool a) { return Hold(t, a); });
    }

    // The chance that the next card off the stack is of this value.
    double Chance(int rank) const {
        if (unseen_[rank] == 0)
            return 0;
        if (noHole_)
            return static_cast<double>(unseen_[rank]) / left_;
        const double holes = left_ - Forbidden();
        const double holeShare = rank == hidden_ ? 0.0 : unseen_[rank] / holes;
        return (unseen_[rank] - holeShare) / (left_ - 1);
    }

    // Splitting a pair of this value with this many hands held: every hand
    // the split makes, together. Each hand is the pair's card and the next
    // card, then its own best play (a double when the rules allow it after a
    // split, one card only on split aces unless they may be hit), worked out
    // exactly from these unseen cards as if the other hands had taken none.
    // A hand dealt the pair's value again is split again while the rules
    // allow it; its chance counts the pair's cards taken by the splits
    // before it, nothing else.
    double Split(int pairRank, int hands) {
        const int pairPoints = pairRank + 1;
        const bool aces = pairRank == Ace;
        const bool oneCard = aces && !rules_.HitSplitAces;
        const bool again = !aces || rules_.ResplitAces;
        double paired = 0, other = 0, otherChance = 0;
        for (int r = 0; r < RankCount; ++r) {
            const double chance = Chance(r);
            if (chance <= 0)
                continue;
            const int total = pairPoints + r + 1;
            const bool ace = aces || r == Ace;
            Take(r);
            double value = Hold(total, ace);
            if (!oneCard && CanDraw()) {
                value = std::max(value, Hit(total, ace));
                if (Detail::DoubleAllowed(rules_, total, ace, true))
                    value = std::max(value, DoubleDown(total, ace));
            }
            PutBack(r);
            if (r == pairRank) {
                paired = value;
            } else {
                other += chance * value;
                otherChance += chance;
            }
        }
        const double notPaired = otherChance > 0 ? other / otherChance : 0.0;
        const int first = hands + 1;
        // The pair's chance after j more of its cards went to splits.
        const auto pairChance = [&](int j) {
            if (unseen_[pairRank] < j)
                return 0.0;
            for (int k = 0; k < j; ++k)
                Take(pairRank);
            const double chance = Chance(pairRank);
            for (int k = 0; k < j; ++k)
                PutBack(pairRank);
            return chance;
        };
        // Hands still to take their second card, and hands held.
        const auto value = [&](const auto& self, int waiting, int held) -> double {
            if (waiting == 0)
                return 0;
            const double q = pairChance(held - first);
            if (again && held < rules_.MaxHands)
                return q * self(self, waiting + 1, held + 1) +
                       (1 - q) * (notPaired + self(self, waiting - 1, held));
            return q * paired + (1 - q) * notPaired + self(self, waiting - 1, held);
        };
        return value(value, 2, first);
    }

private:
    int Forbidden() const { return hidden_ == NoRank ? 0 : unseen_[hidden_]; }

    std::uint64_t HandKey(int total, bool hasAce) const {
        return key_ | static_cast<std::uint64_t>(total) << KeyBits |
               static_cast<std::uint64_t>(hasAce) << (KeyBits + 5);
    }

    void Take(int rank) {
        --unseen_[rank];
        --left_;
        key_ += 1ull << Shift(rank);
    }
    void PutBack(int rank) {
        ++unseen_[rank];
        ++left_;
        key_ -= 1ull << Shift(rank);
    }

    template <class TThen> double AfterCard(int total, bool hasAce, TThen then) {
        double value = 0;
        for (int r = 0; r < RankCount; ++r) {
            const double chance = Chance(r);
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

    void AddDealerHands(TOdds& odds, double weight, const TDealerHands& hands) {
        chances_.resize(hands.sets.size());
        std::array<double, 22> sums{};
        for (std::size_t i = 0; i < hands.sets.size();) {
            const TDealerSet& set = hands.sets[i];
            const double chance =
                set.parent < 0 ? weight
                               : chances_[set.parent] * ((unseen_[set.rank] - (set.nth - 1)) *
                                                         inverses_[left_ - (set.drawn - 1)]);
            if (chance == 0) {
                i = set.end;
                continue;
            }
            chances_[i] = chance;
            if (set.settled >= 0)
                sums[set.settled] += set.orders * chance;
            ++i;
        }
        for (int settled = 0; settled < static_cast<int>(sums.size()); ++settled)
            if (hands.finishes[settled])
                odds[TLay::Slot(settled)] += sums[settled];
    }

    void AddDealerDraws(TOdds& odds, double weight, int total, bool aceInOpening, bool hasAce) {
        if (left_ == 0 || !Rules::DealerDraws(rules_, THandValue{total, hasAce, 0}, aceInOpening)) {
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

    const TRules rules_;
    TCounts unseen_;
    int left_ = 0;
    std::uint64_t key_ = 0;
    const int up_;
    const bool noHole_;
    int hidden_;
    const std::array<TDealerHands, RankCount>& dealerHands_;
    TMemo<TOdds> dealerMemo_;
    TMemo<TOdds> drawMemo_;
    TMemo<double> holdMemo_;
    TMemo<double> bestMemo_;
    std::vector<double> chances_;
    std::vector<double> inverses_;
};

bool RulesPlausible(const TRules& rules) {
    using Rules::TDealerRule;
    using Rules::TDoubleOn;
    using Rules::THoleCard;
    const auto dealer = static_cast<int>(rules.Dealer);
    const auto hole = static_cast<int>(rules.HoleCard);
    const auto doubleOn = static_cast<int>(rules.DoubleOn);
    return dealer >= static_cast<int>(TDealerRule::drClassic) &&
           dealer <= static_cast<int>(TDealerRule::drHitsSoft17) &&
           hole >= static_cast<int>(THoleCard::hcPeek) &&
           hole <= static_cast<int>(THoleCard::hcNoHole) &&
           doubleOn >= static_cast<int>(TDoubleOn::doAnyTwo) &&
           doubleOn <= static_cast<int>(TDoubleOn::doTenToEleven) && rules.MaxHands >= 1 &&
           rules.MaxHands <= 4 && rules.BlackjackBonusDenominator >= 1 &&
           rules.BlackjackBonusNumerator >= 0 &&
           rules.BlackjackBonusNumerator <= 10 * rules.BlackjackBonusDenominator;
}

bool Plausible(const TPosition& p) {
    if (!RulesPlausible(p.Rules))
        return false;
    if (p.PlayerTotal < 2 || p.PlayerTotal > 21 || p.DealerUpPoints < 1 || p.DealerUpPoints > 10)
        return false;
    for (int r = 0; r < RankCount; ++r)
        if (p.Unseen[r] < 0 || p.Unseen[r] > (r == Ten ? MaxTens : MaxCount))
            return false;
    if (p.PairPoints != 0 &&
        (p.PairPoints < 1 || p.PairPoints > 10 || 2 * p.PairPoints != p.PlayerTotal ||
         p.PlayerHasAce != (p.PairPoints == 1)))
        return false;
    if (p.Hands < 1 || p.Hands > p.Rules.MaxHands || p.SplitHand != (p.Hands > 1))
        return false;
    return !p.SplitAces || (p.SplitHand && p.PlayerHasAce);
}

// Whether the stack cannot run out before the dealer is done (as in
// Advice.cpp), for the hand now and for the hands a split would start from
// the pair's one card.
bool StackLasts(const TPosition& position) {
    int points = 0;
    for (int r = 0; r < RankCount; ++r)
        points += position.Unseen[r] * (r + 1);
    const int start = position.PairPoints > 0 ? position.PairPoints : position.PlayerTotal;
    return points > (21 - start) + (16 - position.DealerUpPoints);
}

template <class TLay> std::optional<TAdvice> Solve(const TPosition& position) {
    TSolver<TLay> solver(position);
    if (!solver.HoleCardPossible())
        return std::nullopt;
    const TRules& rules = position.Rules;
    const bool peek = rules.HoleCard == Rules::THoleCard::hcPeek;
    TAdvice advice;
    const int total = position.PlayerTotal;
    const bool ace = position.PlayerHasAce;
    const auto dealer = solver.Dealer();
    for (int slot = 0; slot < TLay::Blackjack; ++slot)
        advice.Dealer[TLay::Total(slot)] = dealer[slot];
    advice.DealerBlackjack = dealer[TLay::Blackjack];
    const bool insurance = position.InsuranceOpen && rules.Insurance && peek &&
                           position.DealerUpPoints == 1 && solver.Left() > 0;
    // The insurance bet is settled on the face-down card before the peek:
    // any unseen card may be it.
    const double dealerTen =
        solver.Left() > 0 ? static_cast<double>(solver.Unseen(Ten)) / solver.Left() : 0.0;

    const bool opening = position.CanDoubleDown && !position.SplitHand;
    if (opening && Rules::IsBlackjack(total, ace)) {
        // Nothing to play: paid at once, or pushed by the dealer's blackjack.
        const double paid = 1 + Rules::BlackjackBonusShare(rules);
        if (insurance) {
            advice.Hold = paid * (1 - dealerTen);
            advice.Insurance = 1;
            advice.Best = 1 > advice.Hold ? plInsurance : plHold;
        } else {
            advice.Hold = paid * (1 - advice.DealerBlackjack);
        }
        return advice;
    }

    advice.Hold = solver.Hold(total, ace);
    double best = advice.Hold;
    const auto consider = [&](TPlay play, const std::optional<double>& value) {
        if (value && *value > best) {
            best = *value;
            advice.Best = play;
        }
    };
    const bool complete = position.SplitAces && !rules.HitSplitAces; // its one card dealt
    if (solver.CanDraw() && !complete) {
        advice.Hit = solver.Hit(total, ace);
        consider(plHit, advice.Hit);
        if (position.CanDoubleDown &&
            Detail::DoubleAllowed(rules, total, ace, position.SplitHand)) {
            advice.DoubleDown = solver.DoubleDown(total, ace);
            consider(plDoubleDown, advice.DoubleDown);
        }
    }
    if (position.PairPoints > 0 && position.CanDoubleDown && position.Hands < rules.MaxHands &&
        solver.CanDraw() &&
        (position.PairPoints != 1 || !position.SplitHand || rules.ResplitAces)) {
        advice.Split = solver.Split(position.PairPoints - 1, position.Hands);
        consider(plSplit, advice.Split);
    }
    if (rules.LateSurrender && opening && position.Hands == 1) {
        advice.Surrender = -0.5;
        consider(plSurrender, advice.Surrender);
    }
    if (insurance)
        advice.Insurance = 1.5 * dealerTen - 0.5;
    return advice;
}

} // namespace

namespace Detail {

bool DoubleAllowed(const Rules::TRules& rules, int hardOfTwo, bool hasAce, bool splitHand) {
    if (splitHand && !rules.DoubleAfterSplit)
        return false;
    const auto within = [&](int low, int high) {
        const auto in = [&](int total) { return total >= low && total <= high; };
        return in(hardOfTwo) || (hasAce && in(hardOfTwo + 10));
    };
    switch (rules.DoubleOn) {
    case Rules::TDoubleOn::doAnyTwo:
        return true;
    case Rules::TDoubleOn::doNineToEleven:
        return within(9, 11);
    case Rules::TDoubleOn::doTenToEleven:
        return within(10, 11);
    }
    return false;
}

std::optional<TAdvice> EvaluateByRulesCardByCard(const TPosition& position) {
    if (!Plausible(position))
        return std::nullopt;
    return Solve<TFewCards>(position);
}

} // namespace Detail

std::optional<TAdvice> EvaluateByRules(const TPosition& position) {
    if (!Plausible(position))
        return std::nullopt;
    return StackLasts(position) ? Solve<TManyCards>(position) : Solve<TFewCards>(position);
}

TCounts FullShoe(int decks) {
    decks = std::clamp(decks, 1, 8);
    TCounts counts;
    counts.fill(4 * decks);
    counts[Ten] = 16 * decks;
    return counts;
}

double RoundValue(const TCounts& deck, const Rules::TRules& rules) {
    if (rules == Rules::ClassicRules)
        return RoundValue(deck);
    if (!RulesPlausible(rules))
        return 0;
    for (int r = 0; r < RankCount; ++r)
        if (deck[r] < 0 || deck[r] > (r == Ten ? MaxTens : MaxCount))
            return 0;
    TCounts left = deck;
    int cards = 0;
    for (int c : deck)
        cards += c;
    if (cards < 4)
        return 0;
    const bool peek = rules.HoleCard == Rules::THoleCard::hcPeek;
    const double paid = 1 + Rules::BlackjackBonusShare(rules);
    // The deal: two cards to the player and the up card; the face-down card,
    // which nobody sees, may be drawn last. The player's two cards in either
    // order make one position.
    double value = 0;
    for (int a = 0; a < RankCount; ++a) {
        if (left[a] == 0)
            continue;
        const double pa = static_cast<double>(left[a]) / cards;
        --left[a];
        for (int b = a; b < RankCount; ++b) {
            if (left[b] == 0)
                continue;
            const double pb = (a == b ? 1.0 : 2.0) * left[b] / (cards - 1);
            --left[b];
            for (int u = 0; u < RankCount; ++u) {
                if (left[u] == 0)
                    continue;
                const double pu = static_cast<double>(left[u]) / (cards - 2);
                --left[u];
                const double chance = pa * pb * pu;
                const bool playerBlackjack = IsBlackjackPair(a + 1, b + 1);
                const int blackjackHole = u == Ace ? Ten : u == Ten ? Ace : NoRank;
                const double dealerBlackjack =
                    blackjackHole == NoRank
                        ? 0.0
                        : static_cast<double>(left[blackjackHole]) / (cards - 3);
                const bool insured = peek && rules.Insurance && u == Ace;
                double round = 0;
                if (playerBlackjack) {
                    round = paid * (1 - dealerBlackjack);
                    if (insured)
                        round = std::max(round, 1.0); // even money
                } else {
                    TPosition position;
                    position.Unseen = left;
                    position.PlayerTotal = a + b + 2;
                    position.PlayerHasAce = a == Ace;
                    position.DealerUpPoints = u + 1;
                    position.CanDoubleDown = true;
                    position.Rules = rules;
                    position.PairPoints = a == b ? a + 1 : 0;
                    const auto advice =
                        peek && dealerBlackjack >= 1 ? std::nullopt : EvaluateByRules(position);
                    double play = 0;
                    if (advice) {
                        play = advice->Hold;
                        for (const auto& v :
                             {advice->Hit, advice->DoubleDown, advice->Split, advice->Surrender})
                            if (v)
                                play = std::max(play, *v);
                    }
                    if (peek) {
                        round = -dealerBlackjack + (1 - dealerBlackjack) * play;
                        if (insured)
                            round += std::max(0.0, 1.5 * dealerBlackjack - 0.5);
                    } else {
                        round = play; // the dealer's blackjack is in the values
                    }
                }
                value += chance * round;
                ++left[u];
            }
            ++left[b];
        }
        ++left[a];
    }
    return value;
}

} // namespace Advice
