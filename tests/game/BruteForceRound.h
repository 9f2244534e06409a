#pragma once
// A round on a rule set played out over every card it can bring, the plain
// and slow way, to check the advice against: every hand of a split played in
// turn from the one stack, each decision the best for what the player has
// seen. The face-down card is followed as a weight on each value it may have,
// so what the player learns about it comes out of the counting itself; the
// rules core says when the dealer draws. Small stacks only (a dozen or two
// cards). From one opening, what the player has seen follows from the unseen
// cards, so values are remembered by the unseen cards and the hands.

#include "game/advice/Advice.h"
#include "game/rules/Rules.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace BruteForce {

using Advice::TCounts;
constexpr int Ace = 0;
constexpr int Ten = 9;

struct THand {
    int hard = 0;
    bool ace = false;
    int cards = 0;
    int stake = 1;
    bool done = false;
    bool fromSplit = false;
    bool splitAce = false;
    int pairRank = -1; // while the hand is two cards of one value

    bool Pair(int& rank) const {
        if (cards != 2 || pairRank < 0)
            return false;
        rank = pairRank;
        return true;
    }
};

// The values of the plays open at the first decision; nothing for a play not open.
struct TValues {
    std::optional<double> stand, hit, doubleDown, split, surrender;
};

class TRound {
public:
    TRound(const Rules::TRules& rules, int upPoints) : rules_(rules), up_(upPoints) {}

    // Whether some way of playing found the stack empty when a hand or the
    // dealer needed a card (the round then stops drawing).
    mutable bool RanOut = false;

    // The player's hand of these two cards against the up card, the dealer
    // having no blackjack when there is a hole card; unseen holds the stack and
    // the face-down card (the stack alone with no hole card).
    TValues Opening(const TCounts& unseen, int first, int second) {
        decided_.clear();
        TState state{unseen, {}};
        state.hands.push_back(Start(first, second));
        TWeights w = HolePrior(unseen, true);
        double mass = 0;
        for (double x : w)
            mass += x;
        TValues values;
        for (int play = 0; play < PlayCount; ++play) {
            TState copy = state;
            const auto v = Act(static_cast<TPlay>(play), copy, w);
            if (!v)
                continue;
            const double value = *v / mass;
            switch (static_cast<TPlay>(play)) {
            case pStand:
                values.stand = value;
                break;
            case pHit:
                values.hit = value;
                break;
            case pDouble:
                values.doubleDown = value;
                break;
            case pSplit:
                values.split = value;
                break;
            case pSurrender:
                values.surrender = value;
                break;
            case PlayCount:
                break;
            }
        }
        return values;
    }

    // A whole round dealt from these cards with the best play: the deal,
    // insurance or even money when worth it, the peek, then the player's turn.
    static double Round(const TCounts& deck, const Rules::TRules& rules) {
        TCounts left = deck;
        int cards = 0;
        for (int c : deck)
            cards += c;
        const bool peek = rules.HoleCard == Rules::THoleCard::hcPeek;
        const double paid = 1 + Rules::BlackjackBonusShare(rules);
        double value = 0;
        for (int a = 0; a < 10; ++a) {
            if (!left[a])
                continue;
            const double pa = double(left[a]) / cards;
            --left[a];
            for (int b = 0; b < 10; ++b) {
                if (!left[b])
                    continue;
                const double pb = double(left[b]) / (cards - 1);
                --left[b];
                for (int u = 0; u < 10; ++u) {
                    if (!left[u])
                        continue;
                    const double pu = double(left[u]) / (cards - 2);
                    --left[u];
                    TRound round(rules, u + 1);
                    const TWeights all = round.HolePrior(left, false);
                    const int bjHole = u == Ace ? Ten : u == Ten ? Ace : -1;
                    // The dealer's blackjack: the face-down card, or the second card
                    // after the player's turn, among the same cards.
                    const double d = bjHole < 0 ? 0.0 : double(left[bjHole]) / (cards - 3);
                    const bool playerBlackjack = (a == Ace && b == Ten) || (a == Ten && b == Ace);
                    double v;
                    if (playerBlackjack) {
                        v = paid * (1 - d);
                        if (peek && rules.Insurance && u == Ace)
                            v = std::max(v, 1.0);
                    } else if (peek) {
                        TWeights w = all;
                        if (bjHole >= 0)
                            w[bjHole] = 0;
                        TState state{left, {round.Start(a + 1, b + 1)}};
                        v = -d + round.Decide(state, w);
                        if (rules.Insurance && u == Ace)
                            v += std::max(0.0, 1.5 * d - 0.5);
                    } else {
                        TState state{left, {round.Start(a + 1, b + 1)}};
                        v = round.Decide(state, all);
                    }
                    value += pa * pb * pu * v;
                    ++left[u];
                }
                ++left[b];
            }
            ++left[a];
        }
        return value;
    }

private:
    using TWeights = std::array<double, 10>;
    enum TPlay { pStand, pHit, pDouble, pSplit, pSurrender, PlayCount };
    struct TState {
        TCounts unseen;
        std::vector<THand> hands;
    };

    bool Peek() const { return rules_.HoleCard == Rules::THoleCard::hcPeek; }

    THand Start(int first, int second) const {
        THand hand;
        hand.hard = first + second;
        hand.ace = first == 1 || second == 1;
        hand.cards = 2;
        hand.pairRank = first == second ? first - 1 : -1;
        return hand;
    }

    // The face-down card's chances (with a hole card, on the unseen cards,
    // none that would make a blackjack when conditioned); with no hole card
    // one weight, in slot 0.
    TWeights HolePrior(const TCounts& unseen, bool noBlackjack) const {
        TWeights w{};
        int n = 0;
        for (int c : unseen)
            n += c;
        if (!Peek()) {
            w[0] = 1;
            return w;
        }
        const int bj = up_ == 1 ? Ten : up_ == 10 ? Ace : -1;
        int allowed = 0;
        for (int r = 0; r < 10; ++r)
            if (!(noBlackjack && r == bj))
                allowed += unseen[r];
        for (int r = 0; r < 10; ++r)
            if (!(noBlackjack && r == bj) && allowed > 0)
                w[r] = double(unseen[r]) / (noBlackjack ? allowed : n);
        return w;
    }

    static int Count(const TCounts& c) {
        int n = 0;
        for (int x : c)
            n += x;
        return n;
    }
    bool CanDraw(const TState& s) const { return Count(s.unseen) >= (Peek() ? 2 : 1); }

    // The weights after the next card off the stack is r.
    TWeights AfterCard(const TState& s, const TWeights& w, int r) const {
        TWeights next{};
        const int n = Count(s.unseen);
        if (!Peek()) {
            next[0] = w[0] * s.unseen[r] / n;
            return next;
        }
        for (int h = 0; h < 10; ++h) {
            if (w[h] == 0)
                continue;
            const int inStack = s.unseen[r] - (h == r ? 1 : 0);
            next[h] = w[h] * inStack / (n - 1);
        }
        return next;
    }

    static void AddCard(THand& hand, int r) {
        hand.hard += r + 1;
        hand.ace = hand.ace || r == Ace;
        if (hand.cards == 1 && hand.pairRank == r)
            hand.pairRank = r;
        else
            hand.pairRank = -1;
        ++hand.cards;
        if (hand.hard > 21)
            hand.done = true;
    }

    bool DoubleOpen(const THand& hand) const {
        if (hand.cards != 2 || (hand.fromSplit && !rules_.DoubleAfterSplit))
            return false;
        if (hand.splitAce && !rules_.HitSplitAces)
            return false;
        const auto in = [&](int lo, int hi) {
            return (hand.hard >= lo && hand.hard <= hi) ||
                   (hand.ace && hand.hard + 10 >= lo && hand.hard + 10 <= hi);
        };
        switch (rules_.DoubleOn) {
        case Rules::TDoubleOn::doAnyTwo:
            return true;
        case Rules::TDoubleOn::doNineToEleven:
            return in(9, 11);
        case Rules::TDoubleOn::doTenToEleven:
            return in(10, 11);
        }
        return false;
    }

    static std::vector<int> Key(const TState& s) {
        std::vector<int> key(s.unseen.begin(), s.unseen.end());
        for (const THand& h : s.hands) {
            key.push_back(h.hard);
            key.push_back(h.ace | h.done << 1 | h.fromSplit << 2 | h.splitAce << 3 |
                          (h.pairRank + 1) << 4 | h.stake << 9);
            key.push_back(h.cards);
        }
        return key;
    }

    // The weighted value of the best play from here on.
    double Decide(TState& s, const TWeights& w) {
        const std::vector<int> key = Key(s);
        if (const auto known = decided_.find(key); known != decided_.end())
            return known->second;
        const double value = DecideNew(s, w);
        decided_.emplace(key, value);
        return value;
    }
    double DecideNew(TState& s, const TWeights& w) {
        int i = 0;
        while (i < static_cast<int>(s.hands.size()) && s.hands[i].done)
            ++i;
        if (i == static_cast<int>(s.hands.size()))
            return Finish(s, w);
        THand& hand = s.hands[i];
        if (hand.cards == 1) { // a split hand takes its second card
            if (!CanDraw(s)) {
                RanOut = true;
                hand.done = true;
                return Decide(s, w);
            }
            double value = 0;
            for (int r = 0; r < 10; ++r) {
                if (!s.unseen[r])
                    continue;
                const TWeights next = AfterCard(s, w, r);
                TState copy = s;
                --copy.unseen[r];
                THand& h = copy.hands[i];
                h.pairRank = h.hard - 1; // the one card
                AddCard(h, r);
                if (h.splitAce && !rules_.HitSplitAces) {
                    const bool again = h.pairRank == Ace && rules_.ResplitAces &&
                                       static_cast<int>(copy.hands.size()) < rules_.MaxHands;
                    if (!again)
                        h.done = true;
                }
                value += Decide(copy, next);
            }
            return value;
        }
        std::optional<double> best;
        for (int play = 0; play < PlayCount; ++play) {
            TState copy = s;
            const auto v = Act(static_cast<TPlay>(play), copy, w);
            if (v && (!best || *v > *best))
                best = v;
        }
        return *best;
    }

    std::optional<double> Act(TPlay play, TState& s, const TWeights& w) {
        int i = 0;
        while (s.hands[i].done)
            ++i;
        THand& hand = s.hands[i];
        const bool oneCardAce = hand.splitAce && !rules_.HitSplitAces;
        switch (play) {
        case pStand:
            hand.done = true;
            return Decide(s, w);
        case pHit:
        case pDouble: {
            if (!CanDraw(s) || oneCardAce || (play == pDouble && !DoubleOpen(hand)))
                return std::nullopt;
            double value = 0;
            for (int r = 0; r < 10; ++r) {
                if (!s.unseen[r])
                    continue;
                const TWeights next = AfterCard(s, w, r);
                TState copy = s;
                --copy.unseen[r];
                THand& h = copy.hands[i];
                AddCard(h, r);
                if (play == pDouble) {
                    h.stake = 2;
                    h.done = true;
                }
                value += Decide(copy, next);
            }
            return value;
        }
        case pSplit: {
            int rank;
            if (!hand.Pair(rank) || static_cast<int>(s.hands.size()) >= rules_.MaxHands ||
                !CanDraw(s) || (rank == Ace && hand.fromSplit && !rules_.ResplitAces))
                return std::nullopt;
            THand one;
            one.hard = rank + 1;
            one.ace = rank == Ace;
            one.cards = 1;
            one.fromSplit = true;
            one.splitAce = rank == Ace;
            s.hands[i] = one;
            s.hands.insert(s.hands.begin() + i + 1, one);
            return Decide(s, w);
        }
        case pSurrender: {
            if (!rules_.LateSurrender || s.hands.size() != 1 || hand.cards != 2 || hand.fromSplit)
                return std::nullopt;
            double mass = 0;
            for (double x : w)
                mass += x;
            return -0.5 * mass;
        }
        case PlayCount:
            break;
        }
        return std::nullopt;
    }

    double Settle(const TState& s, int dealerHard, bool dealerAce, bool dealerBlackjack) const {
        double value = 0;
        const int dealer = Rules::SettledTotal(dealerHard, dealerAce);
        for (const THand& hand : s.hands) {
            if (hand.hard > 21 || dealerBlackjack) {
                value -= hand.stake;
                continue;
            }
            const int player = Rules::SettledTotal(hand.hard, hand.ace);
            value += player > dealer ? hand.stake : player < dealer ? -hand.stake : 0;
        }
        return value;
    }

    // The dealer's draws from the stack, each finish settled.
    double DealerDraws(const TState& s, TCounts& stack, int hard, bool ace, int cards,
                       bool aceInOpening) const {
        const bool draws =
            Rules::DealerDraws(rules_, Rules::THandValue{hard, ace, cards}, aceInOpening);
        if (Count(stack) == 0 || !draws) {
            RanOut = RanOut || draws;
            return Settle(s, hard, ace, false);
        }
        const int n = Count(stack);
        double value = 0;
        for (int r = 0; r < 10; ++r) {
            if (!stack[r])
                continue;
            const double p = double(stack[r]) / n;
            --stack[r];
            value +=
                p * DealerDraws(s, stack, hard + r + 1, ace || r == Ace, cards + 1, aceInOpening);
            ++stack[r];
        }
        return value;
    }

    double Finish(TState& s, const TWeights& w) const {
        bool allBust = true;
        double lost = 0;
        for (const THand& hand : s.hands) {
            allBust = allBust && hand.hard > 21;
            lost -= hand.stake;
        }
        double mass = 0;
        for (double x : w)
            mass += x;
        if (allBust)
            return mass * lost;
        if (Peek()) {
            double value = 0;
            for (int h = 0; h < 10; ++h) {
                if (w[h] == 0)
                    continue;
                TCounts stack = s.unseen;
                --stack[h];
                const bool ace = up_ == 1 || h == Ace;
                value += w[h] * DealerDraws(s, stack, up_ + h + 1, ace, 2, ace);
            }
            return value;
        }
        // No hole card: the dealer's second card now, a blackjack taking every bet.
        const int n = Count(s.unseen);
        if (n == 0)
            return mass * DealerDraws(s, s.unseen, up_, up_ == 1, 1, up_ == 1);
        double value = 0;
        for (int r = 0; r < 10; ++r) {
            if (!s.unseen[r])
                continue;
            const double p = double(s.unseen[r]) / n;
            const bool ace = up_ == 1 || r == Ace;
            if (Rules::IsBlackjack(up_ + r + 1, ace)) {
                value += p * lost;
                continue;
            }
            TCounts stack = s.unseen;
            --stack[r];
            value += p * DealerDraws(s, stack, up_ + r + 1, ace, 2, ace);
        }
        return mass * value;
    }

    const Rules::TRules rules_;
    const int up_;
    std::map<std::vector<int>, double> decided_;
};

} // namespace BruteForce
