#pragma once
// The sentences a player reads about a round, made in this one place from the
// values the round reports (game/RoundDisplay.h) and the player's name.

#include "game/RoundDisplay.h"

#include <string>

namespace RoundText {

// The status bar: "Dealing...", "Place Your Bet" ...
std::string Status(TRoundStatus status);
// "Games Played: 3".
std::string GamesPlayed(int count);
// The outcome panel's first line: "BLACKJACK!", "Ann Busted!" ...
std::string Event(TRoundEvent event, const std::string& playerName);
// The outcome panel's second line: "Ann wins!", "Dealer wins!", "Push - No Wins!".
std::string Result(const TRoundOutcome& outcome, const std::string& playerName);
// The line under the panel: "Last Hand: Ann won!", "Last Hand: " after a push.
std::string LastHand(const TRoundOutcome& outcome, const std::string& playerName);
// The settlement as a screen reader says it (TCardTable::Announce): "You win
// $10", "Dealer busts. You win $10", "You bust. You lose $10", "Push, no money
// changes hands".
std::string Spoken(const TRoundOutcome& outcome);
// The line under the panel once a bankruptcy has started a new game.
std::string NewGame();

} // namespace RoundText
