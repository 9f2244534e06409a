/*
 * Defines the program-wide values as they stand at start-up, with sounds on.
 */
#include "game/Globals.h"

std::string PlayerName;
int SoundMode = 0;
int GamesPlayed = 0;
std::string SubmitScore;
std::string ScoreFileName = "Topscores.scr";
