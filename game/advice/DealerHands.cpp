#include "game/advice/DealerHands.h"

#include <unordered_map>

namespace Advice::Detail {
namespace {

using Rules::SettledTotal;
using Rules::TRules;

constexpr int Ace = 0;

bool DealerDraws(const TRules& rules, int hard, bool hasAce, bool aceInOpening) {
    return Rules::DealerDraws(rules, Rules::THandValue{hard, hasAce, 0}, aceInOpening);
}

// The sets in sorted order, each followed by those that extend it (the order
// the sums of the odds keep). Only sets the dealer finishes on and their
// prefixes are kept: a prefix of a finishing set is at most 16, as it lies
// within the set less its last card, which the dealer drew to.
class TDealerHandsFinder {
public:
    TDealerHandsFinder(const TRules& rules, int upPoints, int holeRank)
        : rules_(rules), aceInOpening_(upPoints == 1 || holeRank == Ace),
          opening_(upPoints + holeRank + 1) {}

    TDealerHands Find() {
        counts_.fill(0);
        Visit(-1, 0, opening_);
        return std::move(hands_);
    }

private:
    // Sets of at most 26 points: five bits a value.
    static std::uint64_t Key(const TCounts& counts) {
        std::uint64_t key = 0;
        for (int r = 0; r < RankCount; ++r)
            key |= static_cast<std::uint64_t>(counts[r]) << (5 * r);
        return key;
    }
    int Total(const TCounts& counts) const {
        int total = opening_;
        for (int r = 0; r < RankCount; ++r)
            total += counts[r] * (r + 1);
        return total;
    }
    bool Draws(int total, const TCounts& counts) const {
        return DealerDraws(rules_, total, aceInOpening_ || counts[Ace] > 0, aceInOpening_);
    }
    // The drawing orders of these cards in which the dealer draws before each.
    double Orders(TCounts& counts) {
        const std::uint64_t key = Key(counts);
        if (key == 0)
            return 1;
        if (const auto known = orders_.find(key); known != orders_.end())
            return known->second;
        double orders = 0;
        for (int r = 0; r < RankCount; ++r) {
            if (counts[r] == 0)
                continue;
            --counts[r];
            if (Draws(Total(counts), counts))
                orders += Orders(counts);
            ++counts[r];
        }
        orders_.emplace(key, orders);
        return orders;
    }
    void Visit(int parent, int lowest, int total) {
        const int at = static_cast<int>(hands_.sets.size());
        int drawn = 0;
        for (int count : counts_)
            drawn += count;
        TDealerSet set{parent, 0, 0, 0, static_cast<std::uint8_t>(drawn)};
        if (parent >= 0) {
            set.rank = static_cast<std::uint8_t>(lowest);
            set.nth = static_cast<std::uint8_t>(counts_[lowest]);
        }
        if (!Draws(total, counts_)) {
            const double orders = Orders(counts_);
            if (orders > 0) {
                set.settled = static_cast<std::int8_t>(
                    SettledTotal(total, aceInOpening_ || counts_[Ace] > 0));
                set.orders = orders;
                hands_.finishes[set.settled] = true;
            }
        }
        hands_.sets.push_back(set);
        if (total <= 16) // every dealer draws on a hard 16 or less only
            for (int r = parent >= 0 ? lowest : 0; r < RankCount; ++r) {
                ++counts_[r];
                Visit(at, r, total + r + 1);
                --counts_[r];
            }
        if (set.settled < 0 && static_cast<int>(hands_.sets.size()) == at + 1)
            hands_.sets.pop_back(); // neither a finish nor a prefix of one
        else
            hands_.sets[at].end = static_cast<int>(hands_.sets.size());
    }

    const TRules rules_;
    const bool aceInOpening_;
    const int opening_;
    TCounts counts_{};
    std::unordered_map<std::uint64_t, double> orders_;
    TDealerHands hands_;
};

TDealerTable FindDealerHands(Rules::TDealerRule rule) {
    TRules rules;
    rules.Dealer = rule;
    TDealerTable hands;
    for (int up = 0; up < RankCount; ++up)
        for (int hole = 0; hole < RankCount; ++hole)
            hands[up][hole] = TDealerHandsFinder(rules, up + 1, hole).Find();
    return hands;
}

} // namespace

const TDealerTable& DealerHands(Rules::TDealerRule rule) {
    switch (rule) {
    case Rules::TDealerRule::drStandsSoft17: {
        static const TDealerTable hands = FindDealerHands(rule);
        return hands;
    }
    case Rules::TDealerRule::drHitsSoft17: {
        static const TDealerTable hands = FindDealerHands(rule);
        return hands;
    }
    case Rules::TDealerRule::drClassic:
        break;
    }
    static const TDealerTable hands = FindDealerHands(Rules::TDealerRule::drClassic);
    return hands;
}

} // namespace Advice::Detail
