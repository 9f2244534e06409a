#pragma once
// Finding the card-set directory: the current directory, "Config.txt", the
// executable search path, the decks of an installed game, and finally the
// player, asked through the asker the game installs (the deck-path window).

#include <functional>
#include <string>

class QWidget;

// Asks the player for the card-set directory in a window owned by owner (none:
// a window of its own); returns what was entered, or "" when the player gave up.
using TCardsetsDirAsker = std::function<std::string(QWidget* owner)>;

// Installs the asker for the whole process, before any deck is made; an empty
// one asks nobody, so a search that finds nothing fails at once.
void SetCardsetsDirAsker(TCardsetsDirAsker asker);

// Returns the full path of the card-set directory or raises ECardTableError
// "Cardsets directory not found.". The asker's window, when needed, is owned
// by owner.
std::string FindCardsetsDir(QWidget* owner);
