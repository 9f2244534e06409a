#pragma once
// How the game shows an error to the player: one message box titled with the
// application's title, from whichever command or event handler caught it, in
// the player's language.

#include <QString>

#include <string>

class QWidget;

namespace Platform {

// The application's title, and the title of every message box the game shows.
inline constexpr const char* ApplicationTitle = "VQ BlackJack";

// The errors are raised in English by code that knows no translations (a file
// name or a detail within); the sentence is translated here, where it is
// shown, from the patterns marked in ErrorMessage.cpp. One of no known
// pattern is shown as it is.
QString TranslatedMessage(const std::string& message);

void ShowErrorMessage(QWidget* parent, const std::string& message);

} // namespace Platform
