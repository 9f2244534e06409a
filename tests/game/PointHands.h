#pragma once
// The tests' hands and card counts written as card points (1 for an ace, 10
// for tens and faces).

#include "game/advice/Advice.h"
#include "game/rules/Rules.h"

#include <vector>

namespace PointHands {

// How many cards of each value the points hold.
inline Advice::TCounts Cards(const std::vector<int>& points) {
    Advice::TCounts counts{};
    for (int p : points)
        ++counts[p - 1];
    return counts;
}

// A hand of these points, as the round counts it.
inline Rules::THandValue HandOf(const std::vector<int>& points) {
    Rules::THandValue hand;
    for (int p : points)
        hand = Rules::AddCard(hand, p);
    return hand;
}

} // namespace PointHands
