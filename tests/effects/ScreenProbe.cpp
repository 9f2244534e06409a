// Runs window animations on a real X screen and checks what reaches it:
//   effects_screen_probe speed         prints how long a default show and hide keep
//                                      the program busy
//   effects_screen_probe screen        plain X screen: outlines invert the screen
//   effects_screen_probe composited    with a compositing manager: outlines on an overlay
//   effects_screen_probe framed        with a window manager: a dialog's first show
//                                      ends on the frame it appears with
// Exits 0 when every check passes; prints what failed otherwise.

#include "effects/AnimationEffect.h"
#include "platform/ScreenCanvas.h"
#include "platform/WindowPlacement.h"
#include "tests/effects/RecordingCanvas.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    if (!ok)
        ++failures;
}

Display* display = nullptr;
QRect screenRect;
Window picture = 0;

using TImage = std::vector<std::uint32_t>;

TImage Grab() {
    XSync(display, False);
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0,
                              static_cast<unsigned>(screenRect.width()),
                              static_cast<unsigned>(screenRect.height()), AllPlanes, ZPixmap);
    TImage pixels(static_cast<size_t>(screenRect.width()) * screenRect.height());
    for (int y = 0; y < screenRect.height(); ++y)
        for (int x = 0; x < screenRect.width(); ++x)
            pixels[static_cast<size_t>(y) * screenRect.width() + x] =
                static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xffffff;
    XDestroyImage(image);
    return pixels;
}

struct TDifference {
    int changed = 0;
    int inverted = 0;
};

TDifference Compare(const TImage& before, const TImage& now) {
    TDifference d;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != now[i]) {
            ++d.changed;
            if (now[i] == (~before[i] & 0xffffff))
                ++d.inverted;
        }
    return d;
}

// Waits (for the compositing manager) until the screen meets the condition.
bool WaitForScreen(const std::function<bool(const TImage&)>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    do {
        if (condition(Grab()))
            return true;
        QThread::msleep(20);
    } while (timer.elapsed() < timeoutMs);
    return false;
}

// A window of another client with a striped picture that the server itself
// paints whenever it is uncovered.
void ShowPicture(const QRect& r) {
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const Pixmap pattern = XCreatePixmap(display, root, static_cast<unsigned>(r.width()),
                                         static_cast<unsigned>(r.height()),
                                         static_cast<unsigned>(DefaultDepth(display, screen)));
    GC gc = XCreateGC(display, pattern, 0, nullptr);
    const unsigned long colours[] = {0x204080, 0xe0c020, 0x10a050, 0xf0f0f0, 0x802030, 0x000000};
    for (int x = 0; x < r.width(); x += 7) {
        XSetForeground(display, gc, colours[(x / 7) % 6]);
        XFillRectangle(display, pattern, gc, x, 0, 7, static_cast<unsigned>(r.height()));
    }
    XSetForeground(display, gc, 0x5070ff);
    for (int y = 0; y < r.height(); y += 23)
        XFillRectangle(display, pattern, gc, 0, y, static_cast<unsigned>(r.width()), 3);
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = pattern;
    attributes.override_redirect = True;
    attributes.event_mask = StructureNotifyMask;
    const Window window =
        XCreateWindow(display, root, r.x(), r.y(), static_cast<unsigned>(r.width()),
                      static_cast<unsigned>(r.height()), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWBackPixmap | CWOverrideRedirect | CWEventMask, &attributes);
    picture = window;
    XMapWindow(display, window);
    XEvent event;
    do
        XWindowEvent(display, window, StructureNotifyMask, &event);
    while (event.type != MapNotify);
    XFreeGC(display, gc);
    XSync(display, False);
}

// Passes everything on to the real screen and looks at the screen after
// chosen flushes.
class TSpyCanvas : public Platform::TScreenCanvas {
public:
    std::unique_ptr<Platform::TScreenCanvas> real;
    std::map<int, std::function<void()>> atFlush;
    int flushes = 0;
    // Under a compositing manager: the picture redraws itself after every
    // step, as any busy window below would, and the compositing manager
    // paints that part of the screen again.
    bool damage = false;

    void Begin(const QRect& area) override {
        real = Platform::OpenScreenCanvas();
        flushes = 0;
        real->Begin(area);
    }
    void Polyline(std::span<const QPoint> points) override { real->Polyline(points); }
    void Polygon(std::span<const QPoint> points) override { real->Polygon(points); }
    void Flush() override {
        real->Flush();
        ++flushes;
        if (damage) {
            XClearArea(display, picture, 0, 0, 0, 0, False);
            XSync(display, False);
        }
        if (auto it = atFlush.find(flushes); it != atFlush.end())
            it->second();
    }
};

void Settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

int RunScreen(bool composited) {
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::printf("FAILED: no display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    screenRect = QRect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
    const Platform::TScreenCanvasKind expected = composited
                                                     ? Platform::TScreenCanvasKind::scOverlay
                                                     : Platform::TScreenCanvasKind::scInverting;
    QElapsedTimer waited;
    waited.start();
    while (Platform::ScreenCanvasKind() != expected && waited.elapsed() < 5000)
        QThread::msleep(50);
    Check(Platform::ScreenCanvasKind() == expected,
          composited ? "compositing manager detected" : "plain screen detected");

    ShowPicture(QRect(60, 40, 420, 300));
    // Waiting ends as soon as the screen matches; a busy machine may need a
    // moment to unmap or repaint, while an outline left behind never goes away.
    const int settleMs = composited ? 2000 : 1000;
    TImage before = Grab();
    if (composited) {
        // The compositing manager draws the picture window in its own time.
        WaitForScreen(
            [&](const TImage& now) {
                const bool same = now == before;
                before = now;
                return same;
            },
            3000);
    }

    QDialog dialog;
    dialog.setGeometry(120, 90, 200, 120);
    dialog.setStyleSheet("background: #ff00ff");
    auto* effect = TAnimationEffect::CreateFor(&dialog, etSpin);
    const int steps = 10;
    effect->SetSteps(steps);
    effect->SetFrames(3);
    effect->SetDelay(10);
    TSpyCanvas spy;
    spy.damage = composited;
    effect->SetScreenCanvas(&spy);

    auto outlineShows = [&](const std::string& what) {
        auto visible = [&](const TImage& now) {
            const TDifference d = Compare(before, now);
            return composited ? d.changed > 100 : d.changed > 100 && d.inverted == d.changed;
        };
        // The compositing manager first has to paint the damaged picture
        // again; outlines that are not on top of it would vanish then.
        if (composited)
            QThread::msleep(300);
        Check(composited ? WaitForScreen(visible, 2000) : visible(Grab()),
              what + ": outlines visible" + (composited ? "" : " and inverting"));
    };
    auto screenAsBefore = [&](const std::string& what) {
        Check(WaitForScreen([&](const TImage& now) { return now == before; }, settleMs + 100),
              what + ": screen exactly as before");
    };
    auto corner = [&](int flush) {
        // The outline of the window itself is up: its top-left pixel differs.
        spy.atFlush[flush] = [&] {
            auto cornerChanged = [&](const TImage& now) {
                const size_t i = static_cast<size_t>(90) * screenRect.width() + 120;
                return now[i] != before[i];
            };
            if (composited)
                QThread::msleep(300);
            Check(composited ? WaitForScreen(cornerChanged, 2000) : cornerChanged(Grab()),
                  "show: the window's own outline is drawn");
        };
    };

    // Show: 2S + 1 flushes with pauses and one for the last erasure.
    spy.atFlush[6] = [&] { outlineShows("show, step 6"); };
    corner(2 * steps + 1);
    spy.atFlush[2 * steps + 2] = [&] {
        screenAsBefore("show, after the last erasure");
        XWindowAttributes a{};
        XGetWindowAttributes(display, static_cast<Window>(dialog.winId()), &a);
        Check(a.map_state != IsViewable, "show: the window is not on the screen yet");
    };
    dialog.show();
    Check(spy.flushes == 2 * steps + 2, "show: every step flushed");
    spy.real.reset();
    Settle(400);
    const TDifference shown = Compare(before, Grab());
    Check(shown.changed >= 200 * 120 / 2, "the window is on the screen after its animation");

    spy.atFlush.clear();
    spy.atFlush[8] = [&] { outlineShows("hide, step 8"); };
    spy.atFlush[2 * steps + 1] = [&] { screenAsBefore("hide, after the last erasure"); };
    dialog.hide();
    Check(spy.flushes == 2 * steps + 1, "hide: every step flushed");
    spy.real.reset();
    Settle(200);
    screenAsBefore("after show and hide");

    // The same without a spy: the screen the effect opens itself.
    effect->SetScreenCanvas(nullptr);
    dialog.show();
    Settle(300);
    dialog.hide();
    Settle(200);
    screenAsBefore("after an unobserved show and hide");

    XCloseDisplay(display);
    return failures == 0 ? 0 : 1;
}

// A window's frame as the X server has it: its client area on the screen
// grown by the frame extents the window manager published.
QRect XFrame(WId id) {
    Display* x = XOpenDisplay(nullptr);
    if (!x)
        return {};
    const auto window = static_cast<Window>(id);
    int cx = 0, cy = 0;
    Window child = 0;
    XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &cx, &cy, &child);
    XWindowAttributes attributes{};
    XGetWindowAttributes(x, window, &attributes);
    long extents[4] = {0, 0, 0, 0};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, window, XInternAtom(x, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        count == 4)
        std::memcpy(extents, data, sizeof extents);
    if (data)
        XFree(data);
    XCloseDisplay(x);
    return QRect(cx, cy, attributes.width, attributes.height)
        .adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                  static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

// The show animation's last outline is the window's frame, already on the
// first showing, before the toolkit has learnt the frame from the window
// manager.
int RunFramed() {
    QWidget main;
    main.setWindowTitle("main");
    main.setGeometry(100, 100, 400, 300);
    // A window mapped while the window manager is still starting may stay
    // unmanaged: shown again until it is framed.
    QElapsedTimer wait;
    for (int attempt = 0; attempt == 0 || (attempt < 4 && XFrame(main.winId()) == main.geometry());
         ++attempt) {
        main.hide();
        main.show();
        wait.start();
        while (
            (XFrame(main.winId()) == main.geometry() || main.frameGeometry() == main.geometry()) &&
            wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    Check(XFrame(main.winId()) != main.geometry(), "the window manager frames the main window");

    QDialog dialog(&main);
    dialog.setWindowTitle("dialog");
    dialog.resize(200, 120);
    TRecordingCanvas canvas;
    TAnimationEffect effect(&dialog);
    effect.SetEffectType(etSpin);
    effect.SetAnimateOnShow(true);
    effect.SetDelay(0);
    effect.SetScreenCanvas(&canvas);
    Platform::CentreWindowOn(&dialog, &main);
    dialog.show();
    // Until the window manager has placed the frame.
    wait.restart();
    while (wait.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QRect frame = XFrame(dialog.winId());
    Check(frame.isValid() && frame != dialog.geometry(), "the window manager frames the dialog");
    Check(!canvas.batches.empty() && !canvas.batches.back().empty(), "the show drew outlines");
    if (canvas.batches.empty() || canvas.batches.back().empty())
        return 1;
    QRect last;
    for (const QPoint& p : canvas.batches.back().front())
        last |= QRect(p, QSize(1, 1));
    // The spin's last outline runs from the frame's left and top edges to one
    // past its right and bottom ones.
    Check(last == frame.adjusted(0, 0, 1, 1),
          "the last outline is the frame: " + std::to_string(last.x()) + "," +
              std::to_string(last.y()) + " " + std::to_string(last.width()) + "x" +
              std::to_string(last.height()) + " for " + std::to_string(frame.x()) + "," +
              std::to_string(frame.y()) + " " + std::to_string(frame.width()) + "x" +
              std::to_string(frame.height()));
    Check((frame.center() - XFrame(main.winId()).center()).manhattanLength() <= 1,
          "the dialog's frame is centred on the main window's");
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "speed") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        TAnimationEffect effect(&window); // the defaults; draws nothing offscreen
        effect.SetEffectType(etSpin);
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            effect.ShowEffect();
            const qint64 show = timer.nsecsElapsed();
            timer.restart();
            effect.HideEffect();
            std::printf("default show %.1f ms, hide %.1f ms\n", show / 1e6,
                        timer.nsecsElapsed() / 1e6);
        }
        return 0;
    }
    if (mode != "screen" && mode != "composited" && mode != "framed") {
        std::fprintf(stderr, "usage: %s speed|screen|composited|framed\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    if (mode == "framed")
        return RunFramed();
    return RunScreen(mode == "composited");
}
