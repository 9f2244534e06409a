#pragma once
// What the game knows of the player's session: the name, the rounds played,
// the sound switch, the rules the table plays by and whether the cash is due
// for the hi-score list. The game's controller holds one; the round, the
// windows and the tests reach it through their owner, never as loose globals.

#include "game/rules/Rules.h"

#include <string>

struct TGameSession {
    // The player's name, set by the player-name window when it closes.
    std::string PlayerName;
    // Rounds settled since start-up; not reset at bankruptcy.
    int GamesPlayed = 0;
    // The sound switch of the status bar.
    bool SoundOn = true;
    // The Hi Scores window enters the cash the next time it is shown, then
    // clears this.
    bool SubmitScore = false;
    // The rule set chosen in Options > Rules (stored in the settings), the one
    // place it lives: the round deals by it from the next deal, and the
    // hi-score list and the statistics are those of this rule set.
    Rules::TRules Rules = Rules::ClassicRules;
    // Play > Practice Mode: the rounds play on a practice bankroll, count in
    // the statistics apart and never reach the hi-score list.
    bool Practice = false;
    // The hi-score file of the rules (Rules::ScoreFileNameOf); the Hi Scores
    // window puts the program folder in front.
    std::string ScoreFileName = "Topscores.scr";
};
