#pragma once
// Placing the game's windows and telling the window manager how to frame the
// small ones.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace Platform {

// Where a frame of this size goes to be centred on the rectangle on, kept
// inside available (the screen's area less its panels): when it does not fit,
// its top left corner stays on the screen first.
QPoint CentredFramePosition(const QRect& on, const QSize& frame, const QRect& available);

// What the window manager's frame adds around the window's client area; none
// without a window manager. Before a window's first showing the toolkit does
// not know it yet: the window manager is then asked (_NET_REQUEST_FRAME_EXTENTS).
QMargins FrameMargins(QWidget* window);
// Asks the window manager at once (making the window's native window for it),
// so that FrameMargins finds the answer waiting instead of waiting for it: for
// a window that is built for a while before it is first placed.
void AskFrameExtents(QWidget* window);
// The rectangle the window's frame takes (or will take, when shown next) on
// the screen.
QRect ExpectedFrameGeometry(QWidget* window);
// The same in the screen's device pixels: the client area at the window's
// pixel ratio and the window manager's frame as it reports it (a frame of an
// odd number of pixels at ratio 2 is no whole number of logical ones).
QMargins DeviceFrameMargins(QWidget* window);
QRect ExpectedDeviceFrameGeometry(QWidget* window);

// Centres a window's frame on another window's frame, or on the screen when
// there is none shown, inside the screen's available area.
void CentreWindowOn(QWidget* window, const QWidget* anchor);

// For the game's small windows, before each showing: a dialog that stays with
// owner's window (transient for it), framed with a title bar and a border only
// and offering no minimising or maximising (the Motif hints' decorations and
// functions); resizing only when sizeable. A window manager that minimises,
// maximises or makes it full-screen all the same is undone at once (with the
// main window minimised along with it). Then centred on owner as above.
void PrepareDialog(QWidget* window, QWidget* owner, bool sizeable = false);

} // namespace Platform
