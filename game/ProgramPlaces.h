#pragma once
// Where the game keeps the player's files: beside the program when it runs from
// a program folder it may write (the portable way), else in the player's own
// folders (an installed game): Settings.ini under $XDG_CONFIG_HOME/vqblackjack,
// Topscores.scr under $XDG_DATA_HOME/vqblackjack.

#include <string>

// Empty fields mean the program's own places (the settings file and the
// hi-score file beside the executable).
struct TProgramPlaces {
    std::string StoreFile;
    std::string ProgramDir;
};

// Decided once at start-up: installed (the program in PREFIX/bin with its data
// in PREFIX/share/vqblackjack) or a program folder that cannot be written gives
// the player's folders, which are created here so the first save can land.
TProgramPlaces ChooseProgramPlaces();
