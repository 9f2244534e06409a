#pragma once
// Placing the game's windows.

class QWidget;

namespace Platform {

// Centres a window on another one, or on the screen when there is none shown.
void CentreWindowOn(QWidget* window, const QWidget* anchor);

} // namespace Platform
