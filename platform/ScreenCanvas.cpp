/*
 * Draws outlines that vanish when drawn a second time, in one of two ways, over a single Xlib
 * connection kept for the whole run. OpenScreenCanvas looks for a compositing manager. Without
 * one, polylines go to the root window at once with an inverting pen, so the screen itself holds
 * the state. With one, polylines only toggle entries in a map, and Flush repaints the overlay
 * window from that map.
 */
#include "platform/ScreenCanvas.h"

#include "platform/SessionEnd.h"

#include <QGuiApplication>

#include <map>
#include <string>
#include <vector>

// X11 headers last: their macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>

namespace Platform {

void TScreenCanvas::Begin(const QRect&) {}

// Closes the outline by repeating its first point: A, B, C goes to Polyline as A, B, C, A. The
// empty check comes first because front() needs a point.
void TScreenCanvas::Polygon(std::span<const QPoint> points) {
    if (points.empty())
        return;
    std::vector<QPoint> closed(points.begin(), points.end());
    closed.push_back(points.front());
    Polyline(closed);
}

namespace {

Display* QtDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// A connection of our own, so that drawing on the screen never mixes with the
// toolkit's requests and the overlay's map event is ours to wait for. Opened
// at the first animation and kept: setting up a connection takes longer than
// a short animation's first steps.
Display* OwnDisplay() {
    static Display* own = nullptr;
    // A failure is not remembered, so the next call tries again. The connection is guarded as soon
    // as it opens, so that an I/O error on it runs the display-lost handler instead of Xlib's
    // plain exit().
    if (!own)
        if (Display* qt = QtDisplay())
            if ((own = XOpenDisplay(XDisplayString(qt))))
                Platform::GuardDisplayConnection(own);
    return own;
}

// A compositing manager owns the selection _NET_WM_CM_Sn of its screen n, so no owner means none
// is running. The answer is not kept, as a compositor can start or stop between two animations.
bool HasCompositingManager(Display* display) {
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.c_str(), False);
    return XGetSelectionOwner(display, selection) != 0;
}

// Makes the points relative to origin and limits them to the 16 bits of an XPoint: 40000 becomes
// 32767, where a bare cast would wrap it to -25536.
std::vector<XPoint> ToXPoints(std::span<const QPoint> points, const QPoint& origin) {
    auto clamp = [](int v) {
        return static_cast<short>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
    };
    std::vector<XPoint> result;
    result.reserve(points.size());
    for (const QPoint& p : points)
        result.push_back(XPoint{clamp(p.x() - origin.x()), clamp(p.y() - origin.y())});
    return result;
}

// Inverts the pixels under every line, on the root window and through every
// window on it.
class TInvertingCanvas : public TScreenCanvas {
public:
    explicit TInvertingCanvas(Display* display) : display_(display) {
        root_ = DefaultRootWindow(display_);
        XGCValues values{};
        values.function = GXinvert;
        // Without IncludeInferiors the windows on the root would clip the lines away.
        values.subwindow_mode = IncludeInferiors;
        values.line_width = 0;
        // Like the screen drawing this game was designed with: a line leaves
        // out its last pixel, so a closed outline inverts every pixel once.
        values.cap_style = CapNotLast;
        values.plane_mask = AllPlanes;
        gc_ = XCreateGC(display_, root_,
                        GCFunction | GCSubwindowMode | GCLineWidth | GCCapStyle | GCPlaneMask,
                        &values);
    }
    ~TInvertingCanvas() override {
        XFreeGC(display_, gc_);
        // The connection outlives the canvas, so this waits until the server has carried out the
        // last lines; False keeps queued events.
        XSync(display_, False);
    }

    void Polyline(std::span<const QPoint> points) override {
        if (points.size() < 2)
            return;
        std::vector<XPoint> xpoints = ToXPoints(points, QPoint());
        XDrawLines(display_, root_, gc_, xpoints.data(), static_cast<int>(xpoints.size()),
                   CoordModeOrigin);
    }
    void Flush() override { XFlush(display_); }

private:
    Display* display_;
    Window root_ = 0;
    GC gc_ = nullptr;
};

// A transparent window over the animated area that lets every click through;
// the outlines that are "on" (drawn an odd number of times) are painted on it
// after every step.
class TOverlayCanvas : public TScreenCanvas {
public:
    TOverlayCanvas(Display* display, const XVisualInfo& visual)
        : display_(display), visual_(visual) {}
    ~TOverlayCanvas() override {
        if (gc_)
            XFreeGC(display_, gc_);
        if (pixmap_)
            XFreePixmap(display_, pixmap_);
        if (window_)
            XDestroyWindow(display_, window_);
        if (colormap_)
            XFreeColormap(display_, colormap_);
        // The window's remaining events go with it.
        XSync(display_, True);
    }

    void Begin(const QRect& area) override {
        const int screen = DefaultScreen(display_);
        const QRect whole(0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen));
        // Room for the dark edge on either side of a line.
        area_ = area.adjusted(-2, -2, 2, 2).intersected(whole);
        // An area of 200 by 80 at (100, 50) is now 204 by 84 at (98, 48), if the screen has room.
        // One wholly off the screen gets no window, as X refuses a size of zero.
        if (area_.isEmpty() || window_)
            return;
        const Window root = RootWindow(display_, screen);
        colormap_ = XCreateColormap(display_, root, visual_.visual, AllocNone);
        // A window whose depth differs from its parent's needs its own colormap and border pixel,
        // or creating it fails with BadMatch. override_redirect keeps the window manager from
        // placing or framing it, and the event mask is what lets the wait below see MapNotify.
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = 0;
        attributes.border_pixel = 0;
        attributes.colormap = colormap_;
        attributes.event_mask = StructureNotifyMask;
        window_ = XCreateWindow(
            display_, root, area_.x(), area_.y(), static_cast<unsigned>(area_.width()),
            static_cast<unsigned>(area_.height()), 0, 32, InputOutput, visual_.visual,
            CWOverrideRedirect | CWBackPixel | CWBorderPixel | CWColormap | CWEventMask,
            &attributes);
        int eventBase = 0, errorBase = 0;
        if (XFixesQueryExtension(display_, &eventBase, &errorBase)) {
            XserverRegion empty = XFixesCreateRegion(display_, nullptr, 0);
            XFixesSetWindowShapeRegion(display_, window_, ShapeInput, 0, 0, empty);
            XFixesDestroyRegion(display_, empty);
        }
        pixmap_ = XCreatePixmap(display_, window_, static_cast<unsigned>(area_.width()),
                                static_cast<unsigned>(area_.height()), 32);
        XGCValues values{};
        values.line_width = 0;
        values.join_style = JoinMiter;
        gc_ = XCreateGC(display_, pixmap_, GCLineWidth | GCJoinStyle, &values);
        XMapRaised(display_, window_);
        // Whatever is copied to a window before it is mapped is lost, so wait for the server's
        // word.
        XEvent event;
        do
            XWindowEvent(display_, window_, StructureNotifyMask, &event);
        while (event.type != MapNotify);
    }

    void Polyline(std::span<const QPoint> points) override {
        if (points.size() < 2)
            return;
        // With no window yet, take the whole screen: the rectangle runs from -16384 to 16383 both
        // ways and Begin cuts it down.
        if (!window_)
            Begin(QRect(-0x4000, -0x4000, 0x8000, 0x8000));
        std::vector<long long> key;
        key.reserve(points.size() * 2);
        for (const QPoint& p : points) {
            key.push_back(p.x());
            key.push_back(p.y());
        }
        // The first drawing inserts the outline, the second finds its key and erases it, the third
        // inserts it again. The key is the coordinates in order, so an outline must be erased with
        // the same points in the same order.
        auto [it, inserted] = shown_.emplace(std::move(key), std::vector<QPoint>());
        if (inserted)
            it->second.assign(points.begin(), points.end());
        else
            shown_.erase(it);
    }

    void Flush() override {
        if (!window_)
            return;
        // The frame is rebuilt off screen from fully transparent, which is how erased outlines
        // disappear, and reaches the window in one copy.
        XSetForeground(display_, gc_, 0);
        XFillRectangle(display_, pixmap_, gc_, 0, 0, static_cast<unsigned>(area_.width()),
                       static_cast<unsigned>(area_.height()));
        for (const auto& [key, points] : shown_) {
            std::vector<XPoint> xpoints = ToXPoints(points, area_.topLeft());
            const int n = static_cast<int>(xpoints.size());
            // The wide black line goes first; drawn second, it would bury the thin white one.
            XSetLineAttributes(display_, gc_, 3, LineSolid, CapRound, JoinRound);
            XSetForeground(display_, gc_, 0xff000000ul);
            XDrawLines(display_, pixmap_, gc_, xpoints.data(), n, CoordModeOrigin);
            XSetLineAttributes(display_, gc_, 0, LineSolid, CapButt, JoinMiter);
            XSetForeground(display_, gc_, 0xfffffffful);
            XDrawLines(display_, pixmap_, gc_, xpoints.data(), n, CoordModeOrigin);
        }
        XCopyArea(display_, pixmap_, window_, gc_, 0, 0, static_cast<unsigned>(area_.width()),
                  static_cast<unsigned>(area_.height()), 0, 0);
        XFlush(display_);
    }

private:
    Display* display_;
    XVisualInfo visual_;
    Colormap colormap_ = 0;
    Window window_ = 0;
    Pixmap pixmap_ = 0;
    GC gc_ = nullptr;
    QRect area_;
    std::map<std::vector<long long>, std::vector<QPoint>> shown_;
};

} // namespace

TScreenCanvasKind ScreenCanvasKind() {
    Display* display = OwnDisplay();
    if (!display)
        return TScreenCanvasKind::scNull;
    return HasCompositingManager(display) ? TScreenCanvasKind::scOverlay
                                          : TScreenCanvasKind::scInverting;
}

std::unique_ptr<TScreenCanvas> OpenScreenCanvas() {
    Display* display = OwnDisplay();
    if (!display)
        return std::make_unique<TNullScreenCanvas>();
    if (HasCompositingManager(display)) {
        XVisualInfo visual{};
        // Only a 32-bit visual gives the window an alpha channel; without one the inverting canvas
        // is used after all.
        if (XMatchVisualInfo(display, DefaultScreen(display), 32, TrueColor, &visual))
            return std::make_unique<TOverlayCanvas>(display, visual);
    }
    return std::make_unique<TInvertingCanvas>(display);
}

// Works on the toolkit's connection, not the canvas's. The server keeps requests in order only
// within one connection, so a window's hiding has to be sent before outlines are drawn over the
// other. XFlush does not wait for it to be carried out.
void FlushWindowSystem() {
    if (Display* display = QtDisplay())
        XFlush(display);
}

} // namespace Platform
