#pragma once
// How the game shows an error to the player: one message box titled with the
// application's title, from whichever command or event handler caught it.

#include <string>

class QWidget;

namespace Platform {

// The application's title, and the title of every message box the game shows.
inline constexpr const char* ApplicationTitle = "VQ BlackJack";

void ShowErrorMessage(QWidget* parent, const std::string& message);

} // namespace Platform
