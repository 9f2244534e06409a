#pragma once
// Every way the dealer can finish after a given up card and face-down card,
// when the stack cannot run out: the sets of cards drawn, each with the number
// of drawing orders that end exactly there. All orders of one set are equally
// likely, so a set's chance for any unseen cards is that number times one
// product of falling counts; sorted sets share their prefixes, so walking them
// in order costs one multiplication per set, and a set whose cards are not
// all among the unseen ones rules out every set that extends it. Both advice
// engines count the dealer so. Internal to game/advice.

#include "game/advice/Advice.h"
#include "game/rules/Rules.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Advice::Detail {

struct TDealerSet {
    int parent;               // the set less its last card; -1 for none drawn
    int end;                  // the index after the sets that extend this one
    std::uint8_t rank;        // the last card
    std::uint8_t nth;         // how many of that rank the set holds
    std::uint8_t drawn;       // how many cards the set holds
    std::int8_t settled = -1; // the settled total when the dealer finishes on the set
    double orders = 0;        // drawing orders that end on the set
};
struct TDealerHands {
    std::vector<TDealerSet> sets;    // sorted, so a set comes after its prefixes
    std::array<bool, 22> finishes{}; // the settled totals some set finishes on
};
// By up card (points less one) and face-down card (rank).
using TDealerTable = std::array<std::array<TDealerHands, RankCount>, RankCount>;

// The sets of a dealer who draws by the rule, found on first use.
const TDealerTable& DealerHands(Rules::TDealerRule rule);

} // namespace Advice::Detail
