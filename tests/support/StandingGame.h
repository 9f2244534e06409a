#pragma once
// The game's windows in a test, made as the program makes them: one main
// window at a time, with its small windows, reached through MainForm while it
// lives. For tests that link the game library.

#include "game/MainForm.h"

namespace TestSupport {

// The main window of the game now open, or nullptr.
inline TMainForm* MainForm = nullptr;

// Closes the game open (if any) and opens a new one; raises what making it raises.
inline void OpenGameWindows(const TProgramPlaces& places = {}) {
    delete MainForm;
    MainForm = nullptr;
    MainForm = CreateStandingWindows(places);
}

// Closes the game: its windows go with the main window.
inline void DeleteGameWindows() {
    delete MainForm;
    MainForm = nullptr;
}

} // namespace TestSupport
