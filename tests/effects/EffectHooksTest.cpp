/*
 * Drives real Qt widgets with animation effects attached and compares the recorded order of calls
 * with the expected one. Probe windows and probe effects write to one log, so a single vector
 * shows the path of an event from the newest effect down to the window. The hook list and the
 * exception handler are static state that outlives a test body, so the tests rely on effects being
 * destroyed and the handler being reset before the next test starts. The last test swaps the
 * screen for a recording canvas and replays its batches to find the outline left standing.
 */
#include "effects/AnimationEffect.h"
#include "effects/EffectUtils.h"
#include "tests/effects/RecordingCanvas.h"
#include "tests/support/TestSupport.h"

#include "platform/Exceptions.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Both types lie in Qt's user range, so QWidget gives them no meaning of its own and they serve
// purely as markers. Ping travels the whole chain, while Swallowed is marked handled by the effect
// named "second".
const QEvent::Type Ping = static_cast<QEvent::Type>(QEvent::User + 7);
const QEvent::Type Swallowed = static_cast<QEvent::Type>(QEvent::User + 8);

using TLog = std::vector<std::string>;

class TProbeWindow : public QWidget {
public:
    // Keeps a reference, so the log has to be declared before the window and outlive it.
    explicit TProbeWindow(TLog& log) : log_(log) {}
    using QWidget::create;
    using QWidget::destroy;

protected:
    bool event(QEvent* e) override {
        if (e->type() == Ping || e->type() == Swallowed)
            log_.push_back("window");
        return QWidget::event(e);
    }

private:
    TLog& log_;
};

// Logs what it sees under its own name.
class TProbeEffect : public TFormAnimationEffect {
public:
    TProbeEffect(QObject* owner, TLog& log, std::string name)
        : TFormAnimationEffect(owner), log_(log), name_(std::move(name)) {}

    // The name is logged before the base class runs, so the log shows the order in which effects
    // receive an event. The handled flag is set before the base call too, so the base already sees
    // it.
    void WindowMessage(QObject* receiver, QEvent* e, bool& handled) override {
        if (e->type() == Ping || e->type() == Swallowed)
            log_.push_back(name_);
        if (e->type() == Swallowed && name_ == "second")
            handled = true;
        TFormAnimationEffect::WindowMessage(receiver, e, handled);
    }
    void Reattached() override { log_.push_back(name_ + " reattached"); }
    // Logging precedes the throw, so a failing effect still leaves its "show" entry behind.
    void ShowEffect() override {
        log_.push_back(name_ + " show");
        if (throwOnShow)
            throw EInvalidOperation("show failed");
    }
    void HideEffect() override { log_.push_back(name_ + " hide"); }

    bool throwOnShow = false;

private:
    TLog& log_;
    std::string name_;
};

// sendEvent delivers synchronously, so the log is complete when it returns. Earlier entries are
// dropped first, and the result is a copy that the next call cannot clear.
TLog Sent(QWidget* window, TLog& log, QEvent::Type type) {
    log.clear();
    QEvent e(type);
    QCoreApplication::sendEvent(window, &e);
    return log;
}

// Counts the times the window is left without a native window.
struct TNativeWindowLosses : QObject {
    explicit TNativeWindowLosses(QWidget* window) : window_(window) {
        window->installEventFilter(this);
    }
    // Qt sends WinIdChange both when the native window goes and when a new one arrives. Testing
    // for a zero id counts just the loss, so one destroy and create gives 1, not 2. Returning
    // false lets the event continue to its receiver.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WinIdChange && window_->internalWinId() == 0)
            ++count;
        return false;
    }
    int count = 0;

private:
    QWidget* window_;
};

// The handler is static and captures the vector by reference. The destructor removes it, so no
// later error writes to a vector that has gone; declare the vector before this object.
struct ScopedExceptionHandler {
    explicit ScopedExceptionHandler(std::vector<std::string>& messages) {
        TFormAnimationEffect::SetExceptionHandler(
            [&messages](const std::string& m) { messages.push_back(m); });
    }
    ~ScopedExceptionHandler() { TFormAnimationEffect::SetExceptionHandler(nullptr); }
};

} // namespace

TEST(EffectHooks, OwnerMustBeAWindow) {
    QObject plain;
    // Two owners are refused: none at all, and a QObject that is not a widget.
    for (QObject* owner : {static_cast<QObject*>(nullptr), &plain}) {
        try {
            TFormAnimationEffect effect(owner);
            ADD_FAILURE() << "created";
        } catch (const EInvalidOperation& e) {
            EXPECT_EQ(e.Message(), "Owner must be TWinControl or its successor!");
        }
        // A constructor that throws must leave nothing behind, neither a hook list nor a child of
        // the rejected owner.
        EXPECT_EQ(TAEHookList::HookList(), nullptr);
        EXPECT_TRUE(plain.children().isEmpty());
    }
}

TEST(EffectHooks, LaterEffectSeesEventsFirstAndEitherCanGo) {
    for (const char* removed : {"first", "second"}) {
        SCOPED_TRACE(removed);
        TLog log;
        TProbeWindow window(log);
        auto* first = new TProbeEffect(&window, log, "first");
        auto* second = new TProbeEffect(&window, log, "second");
        ASSERT_NE(TAEHookList::HookList(), nullptr);
        EXPECT_EQ(TAEHookList::HookList()->Count(), 2);
        EXPECT_TRUE(first->Hooked() && second->Hooked());
        // Attaching makes no native window; the effects take the one the
        // window gets later.
        EXPECT_EQ(window.internalWinId(), 0u);
        EXPECT_EQ(first->WindowHandle(), 0u);
        // winId() forces the native window into existence, whereas internalWinId() above merely
        // reads the current value.
        const WId made = window.winId();
        EXPECT_NE(made, 0u);
        EXPECT_EQ(first->WindowHandle(), made);
        EXPECT_EQ(second->WindowHandle(), made);

        EXPECT_EQ(Sent(&window, log, Ping), (TLog{"second", "first", "window"}));
        // An effect that handles an event stops it there.
        EXPECT_EQ(Sent(&window, log, Swallowed), (TLog{"second"}));

        const bool firstGoes = std::string(removed) == "first";
        delete (firstGoes ? static_cast<QObject*>(first) : second);
        const std::string left = firstGoes ? "second" : "first";
        EXPECT_EQ(Sent(&window, log, Ping), (TLog{left, "window"}));
        EXPECT_EQ(TAEHookList::HookList()->Count(), 1);

        // A third one joins in front of the one left.
        auto* third = new TProbeEffect(&window, log, "third");
        EXPECT_EQ(Sent(&window, log, Ping), (TLog{"third", left, "window"}));
        delete third;
        delete (firstGoes ? static_cast<QObject*>(second) : first);
        // The list goes away with its last effect, so HookList() is null again rather than an
        // empty list.
        EXPECT_EQ(TAEHookList::HookList(), nullptr);
        EXPECT_EQ(Sent(&window, log, Ping), (TLog{"window"}));
    }
}

TEST(EffectHooks, EffectsGoWithTheirWindow) {
    TLog log;
    auto* window = new TProbeWindow(log);
    new TProbeEffect(window, log, "first");
    new TProbeEffect(window, log, "second");
    // The effects are not deleted by hand: their owner's destruction must take them along and
    // empty the hook list.
    delete window;
    EXPECT_EQ(TAEHookList::HookList(), nullptr);
}

TEST(EffectHooks, HidingAndShowingAgainSignalOncePerChange) {
    for (bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "dialog" : "widget");
        std::unique_ptr<QWidget> window(dialog ? new QDialog : new QWidget);
        window->resize(200, 100);
        TFormAnimationEffect effect(window.get());
        effect.SetAnimateOnShow(true);
        effect.SetAnimateOnHide(true);
        int shows = 0;
        int hides = 0;
        QElapsedTimer sinceHide;
        // A failed ASSERT leaves just this lambda. The count then stays behind, so the check after
        // show() fails as well.
        effect.SetOnShowEffect([&](QObject* sender) {
            EXPECT_EQ(sender, &effect);
            // Before the window reaches the screen.
            ASSERT_NE(window->windowHandle(), nullptr);
            EXPECT_FALSE(window->windowHandle()->isExposed());
            ++shows;
        });
        effect.SetOnHideEffect([&](QObject*) {
            EXPECT_FALSE(window->isVisible());
            // The timer starts just before hide(), so the elapsed time covers the whole wait
            // between hiding and the signal.
            EXPECT_GE(sinceHide.elapsed(), TFormAnimationEffect::HideWaitMs);
            ++hides;
        });
        for (int round = 1; round <= 2; ++round) {
            window->show();
            QApplication::processEvents();
            EXPECT_EQ(shows, round);
            // Showing must not signal a hide: in round 2 this expects two shows but still one
            // hide.
            EXPECT_EQ(hides, round - 1);
            EXPECT_TRUE(effect.WasVisible());
            sinceHide.start();
            window->hide();
            QApplication::processEvents();
            EXPECT_EQ(hides, round);
            EXPECT_FALSE(effect.WasVisible());
            EXPECT_TRUE(effect.Hooked());
        }
        // Switched off, nothing is signalled.
        effect.SetAnimateOnShow(false);
        effect.SetAnimateOnHide(false);
        window->show();
        window->hide();
        QApplication::processEvents();
        EXPECT_EQ(shows, 2);
        EXPECT_EQ(hides, 2);
    }
}

TEST(EffectHooks, EffectsFollowARecreatedNativeWindow) {
    enum How { FlagsThenEvents, FlagsThenShowAtOnce, DestroyCreate };
    // The cases differ in when the replacement is noticed: with events processed before the show,
    // with the show coming first, or by destroying and creating directly.
    for (How how : {FlagsThenEvents, FlagsThenShowAtOnce, DestroyCreate}) {
        SCOPED_TRACE(int(how));
        TLog log;
        TProbeWindow window(log);
        window.resize(120, 80);
        TProbeEffect first(&window, log, "first");
        TProbeEffect second(&window, log, "second");
        first.SetAnimateOnShow(true);
        second.SetAnimateOnShow(true);
        // The native window that is then replaced.
        const WId before = window.winId();
        EXPECT_EQ(first.WindowHandle(), before);
        TNativeWindowLosses losses(&window);
        // Drops whatever was logged while the first native window was made, so only the
        // replacement is compared.
        log.clear();
        if (how == DestroyCreate) {
            window.destroy();
            window.create();
        } else {
            window.setWindowFlags(Qt::Tool);
        }
        if (how == FlagsThenShowAtOnce) {
            window.show();
            QApplication::processEvents();
            // Shown before events are processed, the effects animate first and report reattaching
            // afterwards. Shows run newest first, reattaching runs in order of attachment.
            EXPECT_EQ(log,
                      (TLog{"second show", "first show", "first reattached", "second reattached"}));
        } else {
            QApplication::processEvents();
            EXPECT_EQ(log, (TLog{"first reattached", "second reattached"}));
            log.clear();
            window.show();
            QApplication::processEvents();
            EXPECT_EQ(log, (TLog{"second show", "first show"}));
        }
        // The native window they watched really was replaced.
        EXPECT_EQ(losses.count, 1);
        EXPECT_EQ(first.WindowHandle(), window.internalWinId());
        EXPECT_EQ(second.WindowHandle(), window.internalWinId());
        EXPECT_EQ(Sent(&window, log, Ping), (TLog{"second", "first", "window"}));
        window.hide();
    }
}

TEST(EffectHooks, ErrorInAnEffectIsReportedAndStopsThatEvent) {
    std::vector<std::string> messages;
    ScopedExceptionHandler handler(messages);
    TLog log;
    TProbeWindow window(log);
    window.resize(100, 100);
    TProbeEffect first(&window, log, "first");
    TProbeEffect second(&window, log, "second");
    first.SetAnimateOnShow(true);
    second.SetAnimateOnShow(true);
    // "second" was attached last and so gets the show event first; its failure is what keeps
    // "first" from animating.
    second.throwOnShow = true;
    log.clear();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(messages, (std::vector<std::string>{"show failed"}));
    // The show event went no further than the effect that failed.
    EXPECT_EQ(log, (TLog{"second show"}));
    EXPECT_TRUE(window.isVisible());
    // The failure ends one event only: the next one passes through both effects again.
    EXPECT_EQ(Sent(&window, log, Ping), (TLog{"second", "first", "window"}));
}

TEST(EffectHooks, ModalDialogAnimatesOnItsPlaceOverItsParent) {
    QWidget parent;
    parent.setGeometry(100, 100, 600, 400);
    parent.show();
    QDialog dialog(&parent);
    dialog.resize(200, 100);
    auto* effect = TAnimationEffect::CreateFor(&dialog, etSpin);
    effect->SetSteps(4);
    effect->SetDelay(0);
    TRecordingCanvas canvas;
    effect->SetScreenCanvas(&canvas);
    // exec() blocks, so the checks on the open dialog run from this callback, which also has to
    // close it.
    TestSupport::OnNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal, &dialog);
        // The show animation ended on the dialog's outline, centred on its
        // parent: the one left on the screen before the last erasure.
        TScreenModel screen;
        // The last batch is left out because it erases the final outline. With 4 steps a show
        // flushes 2 * 4 + 2 = 10 batches, so the first nine are replayed. Writing i + 1 < size
        // also keeps an empty list from wrapping around.
        for (size_t i = 0; i + 1 < canvas.batches.size(); ++i)
            screen.Apply(canvas.batches[i]);
        const QRect r = dialog.frameGeometry();
        EXPECT_EQ(r.center(), parent.frameGeometry().center());
        // Must stop here on failure, since the next line indexes the first outline.
        ASSERT_EQ(screen.Visible(), 1);
        // Left plus width is used because QRect::right() is one less: left 300 and width 200 give
        // 500, not 499. The order of the corners matters too, as outlines are compared point by
        // point.
        EXPECT_EQ(screen.Outlines()[0],
                  (TOutline{r.topLeft(), QPoint(r.left(), r.top() + r.height()),
                            QPoint(r.left() + r.width(), r.top() + r.height()),
                            QPoint(r.left() + r.width(), r.top())}));
        // Forgets the show, so the counts after exec() belong to the hide alone.
        canvas.Clear();
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The hide animation ran as the dialog closed.
    EXPECT_EQ(canvas.begins, 1);
    // A hide has no separate closing erasure batch as the show does: 2 * 4 + 1 = 9.
    EXPECT_EQ(canvas.batches.size(), 9u);
}
