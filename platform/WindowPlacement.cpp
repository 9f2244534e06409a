#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

// X11 headers last: their macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace Platform {

namespace {

// The toolkit's own connection to the X server, for the few questions to the
// window manager. Opening a connection of our own would cost a connection set
// up (some 10 ms) for every window placed, before the first frame among them;
// these requests are all synchronous and take no events, so they mix safely
// with the toolkit's.
class TServerLink {
public:
    TServerLink() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11)
            display_ = x11->display();
    }
    Display* operator*() const { return display_; }
    explicit operator bool() const { return display_ != nullptr; }

private:
    Display* display_ = nullptr;
};

// Whether a window manager runs that answers frame extents requests.
bool AnswersFrameRequests(Display* display) {
    const Window root = DefaultRootWindow(display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool managed =
        XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False),
                           0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    data = nullptr;
    if (!managed)
        return false;
    bool answers = false;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), 0, 4096,
                           False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        type == XA_ATOM && format == 32 && data) {
        // Format 32 items come as longs, whatever their size on the wire.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        answers = std::find(atoms, atoms + count, request) != atoms + count;
    }
    if (data)
        XFree(data);
    return answers;
}

// _NET_FRAME_EXTENTS of a window (left, right, top, bottom), when it is set.
bool ReadFrameExtents(Display* display, Window window, QMargins& margins) {
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 4) {
        const auto* v = reinterpret_cast<const long*>(data);
        auto side = [](long x) { return static_cast<int>(std::clamp<long>(x, 0, 1000)); };
        margins = QMargins(side(v[0]), side(v[2]), side(v[1]), side(v[3]));
        found = true;
    }
    if (data)
        XFree(data);
    return found;
}

// Asks the window manager what frame it would give a window not yet mapped;
// it answers by setting _NET_FRAME_EXTENTS. A window manager that does not
// answer within a moment leaves the margins unknown (none).
void SendFrameExtentsRequest(Display* display, Window window) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
}

// asked: the request went out before (AskFrameExtents), only the answer is
// awaited.
QMargins RequestFrameExtents(WId id, bool asked) {
    TServerLink display;
    // Asked before means a window manager that answers was found then.
    if (!display || (!asked && !AnswersFrameRequests(*display)))
        return {};
    const auto window = static_cast<Window>(id);
    QMargins margins;
    if (ReadFrameExtents(*display, window, margins))
        return margins;
    if (!asked)
        SendFrameExtentsRequest(*display, window);
    // The window manager answers within a millisecond or two; the main
    // window's first frame waits for it, so it is asked again often.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) {
        if (ReadFrameExtents(*display, window, margins))
            return margins;
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    return {};
}

// The Motif window manager hints: which decorations and functions a window
// asks for.
struct TMotifHints {
    long flags, functions, decorations, inputMode, status;
};
constexpr long MwmHintsFunctions = 1L << 0;
constexpr long MwmHintsDecorations = 1L << 1;
constexpr long MwmFuncResize = 1L << 1;
constexpr long MwmFuncMove = 1L << 2;
constexpr long MwmFuncClose = 1L << 5;
constexpr long MwmDecorBorder = 1L << 1;
constexpr long MwmDecorResizeH = 1L << 2;
constexpr long MwmDecorTitle = 1L << 3;

void SetMotifHints(WId id, bool sizeable) {
    TServerLink display;
    if (!display)
        return;
    // The close function stays: closing by the window manager does what "Ok" does.
    TMotifHints hints{MwmHintsFunctions | MwmHintsDecorations, MwmFuncMove | MwmFuncClose,
                      MwmDecorBorder | MwmDecorTitle, 0, 0};
    if (sizeable) {
        hints.functions |= MwmFuncResize;
        hints.decorations |= MwmDecorResizeH;
    }
    const Atom atom = XInternAtom(*display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(*display, static_cast<Window>(id), atom, atom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&hints), 5);
    // On the toolkit's connection, so it reaches the server before the
    // window is mapped.
    XFlush(*display);
}

// Some window managers (openbox among them) offer to minimise and to make
// full-screen every dialog whatever its hints say, and minimise the main
// window with it, which leaves the game without a window while a modal one
// waits. Such a change is undone at once.
constexpr Qt::WindowStates NotNormal =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

class TKeepNormalState : public QObject {
public:
    TKeepNormalState(QWidget* window, QWidget* main)
        : QObject(window), window_(window), main_(main) {
        setObjectName(QStringLiteral("vqKeepNormalState"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            (window_->windowState() & NotNormal))
            QTimer::singleShot(0, this, [this] { Restore(); });
        return false;
    }

private:
    void Restore() {
        if (main_ && main_->isMinimized())
            main_->setWindowState(main_->windowState() & ~Qt::WindowMinimized);
        if (window_->windowState() & NotNormal) {
            window_->setWindowState(window_->windowState() & ~NotNormal);
            window_->raise();
            window_->activateWindow();
        }
    }

    QWidget* window_;
    QPointer<QWidget> main_;
};

QRect AvailableArea(const QRect& near) {
    QScreen* screen = QGuiApplication::screenAt(near.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QPoint CentredFramePosition(const QRect& on, const QSize& frame, const QRect& available) {
    int x = on.x() + (on.width() - frame.width()) / 2;
    int y = on.y() + (on.height() - frame.height()) / 2;
    if (available.isValid()) {
        x = std::max(std::min(x, available.x() + available.width() - frame.width()), available.x());
        y = std::max(std::min(y, available.y() + available.height() - frame.height()),
                     available.y());
    }
    return {x, y};
}

namespace {

int Scaled(int value, qreal ratio) {
    return static_cast<int>(std::lround(value * ratio));
}

// The frame extents the window manager last answered (device pixels), asked
// for and kept when the window has not been shown yet.
QMargins CachedFrameExtents(QWidget* window) {
    const QVariant known = window->property("vqFrameExtents");
    if (known.isValid())
        return known.value<QMargins>();
    const QMargins margins =
        RequestFrameExtents(window->winId(), window->property("vqFrameExtentsAsked").toBool());
    window->setProperty("vqFrameExtents", QVariant::fromValue(margins));
    return margins;
}

} // namespace

QMargins FrameMargins(QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!window->isWindow())
        return {};
    // Not shown yet: the window manager's answer, in the window's logical pixels.
    const QMargins device = CachedFrameExtents(window);
    const qreal ratio = window->devicePixelRatioF();
    if (ratio == 1.0)
        return device;
    return QMargins(Scaled(device.left(), 1 / ratio), Scaled(device.top(), 1 / ratio),
                    Scaled(device.right(), 1 / ratio), Scaled(device.bottom(), 1 / ratio));
}

QMargins DeviceFrameMargins(QWidget* window) {
    if (!window->isWindow())
        return {};
    // The window manager's own figures, which a fractional logical frame
    // would round.
    if (window->testAttribute(Qt::WA_WState_Created)) {
        TServerLink display;
        QMargins margins;
        if (display && ReadFrameExtents(*display, static_cast<Window>(window->winId()), margins))
            return margins;
    }
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const qreal ratio = window->devicePixelRatioF();
    if (frame != client)
        return QMargins(Scaled(client.left() - frame.left(), ratio),
                        Scaled(client.top() - frame.top(), ratio),
                        Scaled(frame.right() - client.right(), ratio),
                        Scaled(frame.bottom() - client.bottom(), ratio));
    return CachedFrameExtents(window);
}

void AskFrameExtents(QWidget* window) {
    if (!window->isWindow() || window->property("vqFrameExtents").isValid())
        return;
    TServerLink display;
    if (!display || !AnswersFrameRequests(*display))
        return;
    SendFrameExtentsRequest(*display, static_cast<Window>(window->winId()));
    window->setProperty("vqFrameExtentsAsked", true);
}

QRect ExpectedFrameGeometry(QWidget* window) {
    return window->geometry().marginsAdded(FrameMargins(window));
}

QRect ExpectedDeviceFrameGeometry(QWidget* window) {
    const QRect client = window->geometry();
    const qreal ratio = window->devicePixelRatioF();
    const QRect device(Scaled(client.x(), ratio), Scaled(client.y(), ratio),
                       Scaled(client.width(), ratio), Scaled(client.height(), ratio));
    return device.marginsAdded(DeviceFrameMargins(window));
}

void CentreWindowOn(QWidget* window, const QWidget* anchor) {
    QRect on;
    if (anchor && anchor->isVisible())
        on = anchor->frameGeometry();
    const QMargins m = FrameMargins(window);
    const QSize frame = window->size().grownBy(m);
    const QRect available = AvailableArea(on.isValid() ? on : window->frameGeometry());
    if (!on.isValid())
        on = available;
    if (!on.isValid())
        return;
    // The client area is placed, not the frame: before a window's first
    // showing the toolkit would put the client where the frame was meant to go.
    const QPoint corner = CentredFramePosition(on, frame, available);
    window->setGeometry(QRect(corner + QPoint(m.left(), m.top()), window->size()));
}

void PrepareDialog(QWidget* window, QWidget* owner, bool sizeable) {
    QWidget* main = owner ? owner->window() : nullptr;
    window->winId(); // the native window, so that its hints can be set
    if (main && main != window && main->windowHandle() && window->windowHandle())
        window->windowHandle()->setTransientParent(main->windowHandle());
    SetMotifHints(window->winId(), sizeable);
    if (!window->findChild<QObject*>(QStringLiteral("vqKeepNormalState"),
                                     Qt::FindDirectChildrenOnly))
        new TKeepNormalState(window, main);
    CentreWindowOn(window, main);
}

} // namespace Platform
