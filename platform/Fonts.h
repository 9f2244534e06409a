#pragma once
// The fonts the game's windows ask for by name ("Arial", "MS Sans Serif") are
// Windows fonts; on this system they are drawn with their metric-compatible
// free equivalents.

#include <QFont>

namespace Platform {

// Maps Arial, MS Sans Serif and their relatives to Liberation Sans (and
// Times New Roman / Courier New to Liberation Serif / Mono) wherever the real
// family is not installed. Call once after the application object exists.
void InstallFontSubstitutes();

// The font a window's controls get unless they set one: MS Sans Serif,
// 11 pixels high, as on the desktop the game was made for.
QFont DefaultWindowFont();
// InstallFontSubstitutes and DefaultWindowFont as the application's font.
void InstallFonts();

} // namespace Platform
