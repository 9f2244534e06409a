#pragma once
// The game's globals as a fresh start of the program leaves them, and the
// table's animations unpaced, before each test of the whole main window.

#include "game/Globals.h"
#include "platform/FailedSaves.h"
#include "table/CardTable.h"

inline void ResetGameGlobals() {
    Platform::ForgetFailedSaves();
    PlayerName.clear();
    SoundMode = 0;
    GamesPlayed = 0;
    SubmitScore.clear();
    ScoreFileName = "Topscores.scr";
    TCardTable::SetAnimationPacing(false);
}
