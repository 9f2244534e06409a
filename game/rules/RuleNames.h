#pragma once
// What the player and the files call a rule set: the named tables' names and
// one-line descriptions, a stable id of any rule set (a named table's own, or a
// short code of the options of a custom one) and the files kept per rule set.
// Classic keeps the game's own file names, so a player who never changes the
// rules finds his hi scores and statistics where they always were.
//
// The ids go into file names and the settings store: once given, an id never
// changes meaning. They are ASCII letters, digits and '-' only.

#include "game/rules/Rules.h"

#include <optional>
#include <string>
#include <utility>

namespace Rules {

// "Classic", "Six-deck shoe", ...
std::string PresetName(TRulePreset preset);
// One line on what sets the table apart.
std::string PresetDescription(TRulePreset preset);
// "classic", "six-deck-shoe", ...
std::string PresetId(TRulePreset preset);

// The named table these rules are exactly, if any.
std::optional<TRulePreset> PresetOf(const TRules& rules);

// The preset's id, or for any other rules "custom-" and a token per option
// (decks and cut card "6d75", the dealer "own"/"s17"/"h17", "peek"/"nohole",
// "3to2"/"6to5"/"1to1", "any"/"9to11"/"10to11", "das", hands "1h".."4h", "rsa",
// "hsa", "ins", "ls"; a switch that is off leaves its token out).
std::string RulesId(const TRules& rules);

// "Topscores.scr" for Classic, "Topscores-<id>.scr" for any other rules.
std::string ScoreFileNameOf(const TRules& rules);
// "Statistics.txt" for Classic, "Statistics-<id>.txt" for any other rules.
std::string StatisticsFileNameOf(const TRules& rules);
// "Decisions.txt" for Classic, "Decisions-<id>.txt" for any other rules: a
// decision is judged by the values of the rules it was made under.
std::string DecisionsFileNameOf(const TRules& rules);

// The decks a table may hold, in the order the Rules window offers them.
inline constexpr int DeckCounts[] = {1, 2, 4, 6, 8};
bool IsDeckCount(int decks);
// Where the cut card goes in a shoe of that many decks (percent dealt); 0 for
// one deck, which is reshuffled when few cards are left, as Classic is.
int StandardPenetration(int decks);
// The cut cards a rule set may hold: 0 (the game's own reshuffle) or 50 to 90.
bool IsPenetration(int percent);
// The blackjack payouts a rule set may pay, as the bonus's share of the bet
// (numerator, denominator): 3:2, 6:5 and 1:1.
inline constexpr std::pair<int, int> BlackjackPayouts[] = {{1, 2}, {1, 5}, {0, 1}};
// Whether a round may be played on as many hands (after splits) at the most.
bool IsMaxHands(int hands);

// Whether every option holds a value the game plays: decks, cut card, payout
// and hands among those offered.
bool IsPlayable(const TRules& rules);

} // namespace Rules
