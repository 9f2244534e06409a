#pragma once
// Finding the card-set directory: the current directory, "Config.txt", the
// executable search path, the decks of an installed game, and finally the
// player, asked in the deck-path window.

#include <string>

class QWidget;

// Returns the full path of the card-set directory or raises ECardTableError
// "Cardsets directory not found.". The deck-path window, when needed, is owned
// by owner (none: a window of its own).
std::string FindCardsetsDir(QWidget* owner);
