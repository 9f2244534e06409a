#pragma once
// The game's settings in the store: where they live, the names of the values
// and the store side of "Restore Defaults".

#include "game/rules/Rules.h"
#include "platform/Bitmap.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TmRegistry;

namespace Settings {

// The key every value lives under, below the local-machine root.
inline constexpr const char* StoreKey = "\\software\\VQBlackJack\\";

// Value names; every value is text, numbers in decimal.
inline constexpr const char* Skin = "Skin";           // full path of a .skn file; empty: built-in
inline constexpr const char* Deck = "Deck";           // deck name; empty: "Standard"
inline constexpr const char* DeckBack = "DeckBack";   // card back number; empty: 1
inline constexpr const char* BackColor = "BackColor"; // colour text; empty: backdrop's own
inline constexpr const char* BackImage = "BackImage"; // picture path; empty: none
inline constexpr const char* CSpeed = "CSpeed";       // card speed; empty: 1
inline constexpr const char* Sound = "Sound";         // "0" on, "1" off; empty: on
inline constexpr const char* LastPlayer = "LastPlayer";
inline constexpr const char* ShowAdvice = "Advice";     // "1": the advice panel is on; else off
inline constexpr const char* HandTotals = "HandTotals"; // "0": no totals beside the hands; else on
// The rule set: a named table's id (Rules::PresetId), "custom" for the options
// below; empty or anything else: Classic.
inline constexpr const char* RuleSet = "Rules";
inline constexpr const char* CustomRuleSet = "custom";
// The options of the custom rules, each read alone: a value that is not one
// of these gives that option's Classic value (the cut card: the standard one
// for the decks).
inline constexpr const char* RuleDecks = "RuleDecks";             // 1, 2, 4, 6, 8
inline constexpr const char* RulePenetration = "RulePenetration"; // 0 or 50..90 (percent)
inline constexpr const char* RuleDealer = "RuleDealer";           // "own", "S17", "H17"
inline constexpr const char* RuleHoleCard = "RuleHoleCard";       // "peek", "none"
inline constexpr const char* RuleBlackjack = "RuleBlackjack";     // "3:2", "6:5", "1:1"
inline constexpr const char* RuleDoubleOn = "RuleDoubleOn";       // "any", "9-11", "10-11"
inline constexpr const char* RuleMaxHands = "RuleMaxHands";       // 1 (no split) .. 4
// "1" on, "0" off:
inline constexpr const char* RuleDoubleAfterSplit = "RuleDoubleAfterSplit";
inline constexpr const char* RuleResplitAces = "RuleResplitAces";
inline constexpr const char* RuleHitSplitAces = "RuleHitSplitAces";
inline constexpr const char* RuleInsurance = "RuleInsurance";
inline constexpr const char* RuleLateSurrender = "RuleLateSurrender";
inline constexpr const char* Practice = "Practice";   // "1": Practice Mode is on; else off
inline constexpr const char* TableSize = "TableSize"; // per cent, game/TableSize.h; else 100

// The card speeds the card speed window offers; a stored speed is read into
// this range, so no value in the store can ask the table for more.
inline constexpr int MinCardSpeed = 1;
inline constexpr int MaxCardSpeed = 30;

// A whole number as the store keeps it: decimal with an optional sign, or
// hexadecimal after "$". False, leaving value alone, for anything else (also
// for numbers beyond a 32-bit integer).
bool TryStrToInt(const std::string& text, int& value);

// "CSpeed" as read: a whole number clamped into MinCardSpeed..MaxCardSpeed;
// empty or other text gives 1.
int StoredCardSpeed(const std::string& text);

// The rules as stored, read through read (a value's name to its text): a
// named table, the custom options, or Classic for anything else. Never raises.
Rules::TRules StoredRules(const std::function<std::string(const std::string&)>& read);
// What StoredRules reads back as rules: the rule set's id and, for custom
// rules, every option (a named table leaves the custom options as they are).
std::vector<std::pair<std::string, std::string>> RulesValues(const Rules::TRules& rules);

// The background colour "Restore Defaults" brings back: the table's green.
inline constexpr TColor DefaultBackColor = 0x408000;

// Sets up the main window's store: local-machine root, the game's key, the
// key created on the first save, and the file beside the executable
// (storeFile overrides the file, for tests).
void ConfigureStore(TmRegistry& store, const std::string& storeFile = {});

// Queues and saves what "Restore Defaults" stores: no skin, the default
// colour as "$00408000", no picture and card speed "1". Deck, card back,
// sound and player name are left as they are. Returns what the save returned.
bool StoreRestoredDefaults(TmRegistry& store);

} // namespace Settings
