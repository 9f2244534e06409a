// Where the game's windows go: centred on the main window's frame or on the
// screen, and kept inside the screen's available area.

#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct TPlacementCase {
    const char* what;
    QRect on;
    QSize frame;
    QRect available;
    QPoint expected;
};

} // namespace

TEST(WindowPlacement, CentresTheFrameAndKeepsItInsideTheAvailableArea) {
    const QRect screen(0, 0, 1024, 768);
    const QRect small(0, 0, 640, 480);
    const QRect panels(0, 30, 640, 420); // a panel above and one below
    const TPlacementCase cases[] = {
        {"on the main window", QRect(180, 109, 664, 550), QSize(387, 280), screen, {318, 244}},
        {"on the screen", screen, QSize(664, 550), screen, {180, 109}},
        // The main window does not fit a 640 x 480 screen: its top left first.
        {"too big for the screen", small, QSize(664, 550), small, {0, 0}},
        {"too big between panels", panels, QSize(664, 550), panels, {0, 30}},
        {"too wide only", small, QSize(700, 100), small, {0, 190}},
        // Centred on a main window that hangs over the edges, then pulled in.
        {"past the right edge", QRect(500, 300, 300, 300), QSize(200, 100), small, {440, 380}},
        {"past the top left", QRect(-100, -100, 200, 200), QSize(100, 100), panels, {0, 30}},
        {"no area known", QRect(0, 0, 100, 100), QSize(50, 50), QRect(), {25, 25}},
    };
    for (const TPlacementCase& c : cases)
        EXPECT_EQ(Platform::CentredFramePosition(c.on, c.frame, c.available), c.expected) << c.what;
}

TEST(WindowPlacement, CentringOnAWindowEveryShowingWithoutAWindowManager) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(available.x() + 50, available.y() + 40, 400, 300);
    main.show();
    QWidget dialog;
    dialog.resize(120, 80);
    Platform::CentreWindowOn(&dialog, &main);
    EXPECT_EQ(dialog.frameGeometry().center(), main.frameGeometry().center());
    EXPECT_EQ(Platform::ExpectedFrameGeometry(&dialog), dialog.frameGeometry());
    // Moved away meanwhile, it comes back to the middle.
    dialog.move(available.topLeft());
    Platform::CentreWindowOn(&dialog, &main);
    EXPECT_EQ(dialog.frameGeometry().center(), main.frameGeometry().center());
    // With no window shown to centre on, the screen's area is the anchor.
    main.hide();
    Platform::CentreWindowOn(&dialog, &main);
    EXPECT_EQ(dialog.pos(),
              Platform::CentredFramePosition(available, dialog.frameGeometry().size(), available));
}

TEST(WindowPlacement, DialogsComeBackFromEveryStateButNormal) {
    QWidget main;
    main.resize(400, 300);
    main.show();
    QWidget dialog(&main, Qt::Dialog);
    dialog.resize(120, 80);
    Platform::PrepareDialog(&dialog, &main);
    Platform::PrepareDialog(&dialog, &main); // prepared again on every showing
    dialog.show();
    for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowFullScreen}) {
        // The window manager minimises the main window along with the dialog.
        if (state == Qt::WindowMinimized)
            main.setWindowState(Qt::WindowMinimized);
        dialog.setWindowState(state);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog.windowState() == Qt::WindowNoState; }, 2000))
            << state;
        EXPECT_FALSE(main.isMinimized()) << state;
        EXPECT_EQ(dialog.frameGeometry().center(), main.frameGeometry().center()) << state;
    }
}
