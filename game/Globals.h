#pragma once
// Values that live for the whole run of the program.

#include <string>

// The player's name, set by the player-name window when it closes.
extern std::string PlayerName;
// 0: sounds on; anything else: off. Equals the sound combo box's item index.
extern int SoundMode;
// Rounds settled since start-up; not reset at bankruptcy.
extern int GamesPlayed;
// "True": the Hi Scores window submits the cash the next time it is shown,
// then empties this.
extern std::string SubmitScore;
// The hi-score file; the Hi Scores window puts the program folder in front.
extern std::string ScoreFileName;
