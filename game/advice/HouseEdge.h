#pragma once
// The house edge of each named table, worked out now: a round from a freshly
// shuffled shoe of the table's decks, the best play throughout (RoundValue).
// vq_house_edge prints it, and writes the table the game carries
// (PresetHouseEdge.h) from it, so the two cannot drift apart unseen.

#include "game/rules/Rules.h"

namespace Advice {

// In percent of the bet; negative when the player has the edge.
double PresetHouseEdgeNow(Rules::TRulePreset preset);

// The generated header's text around its figures, one figure a line between.
extern const char* const PresetHouseEdgeHeaderTop;
extern const char* const PresetHouseEdgeHeaderBottom;

} // namespace Advice
