#pragma once
// Drawing straight onto the screen, over every window, for the outline
// animations of the secondary windows.
//
// Every line inverts what it covers, so drawing the same outline twice leaves
// the screen exactly as it was. Where the desktop is composited, lines drawn on
// the screen itself would be painted over at once; there the outlines go to a
// transparent, click-through window laid over the animated area instead, drawn
// in a light colour with a dark edge, and an outline drawn twice disappears
// from it again.
//
// Use:
//     auto canvas = Platform::OpenScreenCanvas();
//     canvas->Begin(area);              // the screen pixels the outlines will touch
//     canvas->Polygon(points); ...      // draw (or erase) outlines
//     canvas->Flush();                  // put them on the screen now
//
// Coordinates are screen pixels. Without an X11 display (the offscreen
// platform, Wayland) the canvas draws nothing.

#include <QPoint>
#include <QRect>

#include <memory>
#include <span>

namespace Platform {

class TScreenCanvas {
public:
    virtual ~TScreenCanvas() = default;

    // The area (screen pixels) the following outlines lie in; called once,
    // before the first outline.
    virtual void Begin(const QRect& area);
    // An open line through the points; its last point is not drawn.
    virtual void Polyline(std::span<const QPoint> points) = 0;
    // A closed outline: the points and a line back to the first.
    virtual void Polygon(std::span<const QPoint> points);
    // Sends everything drawn so far to the screen.
    virtual void Flush() = 0;
};

// A canvas that draws nothing.
class TNullScreenCanvas : public TScreenCanvas {
public:
    void Polyline(std::span<const QPoint>) override {}
    void Flush() override {}
};

enum class TScreenCanvasKind { scNull, scInverting, scOverlay };

// The whole screen of the display the application runs on; a TNullScreenCanvas
// when there is no X11 display.
std::unique_ptr<TScreenCanvas> OpenScreenCanvas();
// What OpenScreenCanvas() would give now.
TScreenCanvasKind ScreenCanvasKind();

// Sends the application's own pending window requests (hiding, showing) to the
// display server.
void FlushWindowSystem();

} // namespace Platform
