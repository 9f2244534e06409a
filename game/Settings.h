#pragma once
// The game's settings in the store: where they live, the names of the values
// and the store side of "Restore Defaults".

#include "platform/Bitmap.h"

#include <string>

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
inline constexpr const char* TableSize = "TableSize";   // per cent, game/TableSize.h; else 100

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
