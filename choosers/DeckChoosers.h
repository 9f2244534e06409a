#pragma once
// The deck's two choosers, run on the game's deck: the card back and the deck
// folder. Each opens its window centred on the window of the deck's table.

#include <string>
#include <vector>

class TCardDeck;

// The card-back window: the back clicked becomes the deck's CardBack (a window
// closed without a click changes nothing). Card-set errors propagate.
void ChooseCardBack(TCardDeck& deck);

// The deck window: the folder selected when it closes becomes the deck's
// DeckName. Returns the card themes the window found but could not list, one
// reason each, for the game to report.
std::vector<std::string> ChooseDeck(TCardDeck& deck);
