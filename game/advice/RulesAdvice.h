#pragma once
// The engine of every rule set, its parts that the tests, the benchmark and
// the house-edge tool look at. Internal to game/advice and its checks.

#include "game/advice/Advice.h"

namespace Advice::Detail {

// EvaluateByRules following the dealer one card at a time.
std::optional<TAdvice> EvaluateByRulesCardByCard(const TPosition& position);

// Whether the rules let a hand of two cards with this total (aces as 1)
// double down, as an opening hand or after a split.
bool DoubleAllowed(const Rules::TRules& rules, int hardOfTwo, bool hasAce, bool splitHand);

} // namespace Advice::Detail
