#pragma once
// Window show and hide hooks for the secondary windows' animations.
//
// A TFormAnimationEffect belongs to a window (its owner, a QWidget) and sees
// every event of that window before the window itself does: an event filter on
// the widget and on its native window (QWindow). From those events it makes two
// calls:
//   ShowEffect  just before the window appears on the screen (the native
//               window's show event, which comes after the widget has settled
//               its geometry, e.g. a dialog centred on its parent, and before
//               the window is mapped);
//   HideEffect  90 ms after the first event that finds the window hidden, so
//               that what lay under it has had time to be drawn again.
//
// Several effects may watch one window; each event passes through the effect
// attached last first, then the earlier ones, then the window.
//
// How the message hooks this design was made for map onto Qt:
//   window procedure chain          -> event filters (the one installed last runs first)
//   WM_SHOWWINDOW (showing)         -> non-spontaneous QEvent::Show of the QWindow
//                                      (of the widget itself for a child control)
//   IsWindowVisible                 -> QWidget::isVisible
//   WM_DESTROY of the native window -> QEvent::WinIdChange on the widget
//   utility window, WM_USER + 301   -> TAEHookList (a QObject), a posted event of
//                                      type TAEHookList::ReattachEvent
//   Application's exception handler -> TFormAnimationEffect::HandleException

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QWindow;

class TFormAnimationEffect : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    // owner must be a window (QWidget); anything else raises EInvalidOperation
    // "Owner must be TWinControl or its successor!" and nothing stays
    // registered. Attaching leaves the window without a native window until
    // it gets one (when first shown); the effect then watches that one.
    explicit TFormAnimationEffect(QObject* owner);
    ~TFormAnimationEffect() override;

    bool Hooked() const { return hooked_; }
    QWidget* Control() const { return control_; }
    // The native window that was attached; 0 while the window has none.
    WId WindowHandle() const { return windowHandle_; }
    bool WasVisible() const { return wasVisible_; }

    bool AnimateOnShow() const { return animateOnShow_; }
    void SetAnimateOnShow(bool value) { animateOnShow_ = value; }
    bool AnimateOnHide() const { return animateOnHide_; }
    void SetAnimateOnHide(bool value) { animateOnHide_ = value; }
    const TNotifyEvent& OnShowEffect() const { return onShowEffect_; }
    void SetOnShowEffect(TNotifyEvent handler) { onShowEffect_ = std::move(handler); }
    const TNotifyEvent& OnHideEffect() const { return onHideEffect_; }
    void SetOnHideEffect(TNotifyEvent handler) { onHideEffect_ = std::move(handler); }

    // Watches another window instead (detached and attached again, last).
    virtual void SetControl(QWidget* control);
    // Control when it is a top-level window, else null.
    virtual QWidget* GetForm() const;
    virtual void AssignControl(QWidget* control);
    // Sees every event of the watched widget and of its native window first;
    // setting handled stops the event there.
    virtual void WindowMessage(QObject* receiver, QEvent* event, bool& handled);
    // Called after the effect has followed its window to a new native window.
    virtual void Reattached();
    // Call OnShowEffect / OnHideEffect; the animations are drawn by overrides.
    virtual void ShowEffect();
    virtual void HideEffect();

    // An error raised while a window event is handled (the animations
    // included) stops that event and is reported here; by default in a message
    // box titled "VQ BlackJack".
    using TExceptionHandler = std::function<void(const std::string& message)>;
    static void SetExceptionHandler(TExceptionHandler handler);
    static void HandleException(const std::string& message);

    // The wait between the window's disappearance and its hide animation.
    static constexpr int HideWaitMs = 90;

private:
    friend class TAEHookList;
    friend class TAttachment;
    bool AttachmentProc(QObject* receiver, QEvent* event);
    bool IsShowing(QObject* receiver, QEvent* event) const;

    bool hooked_ = false;
    QPointer<QWidget> control_;
    WId windowHandle_ = 0;
    // The native window object whose events are watched besides the widget's.
    QPointer<QWindow> watchedWindow_;
    // This effect's event filter; made when attached, gone when released.
    std::unique_ptr<QObject> attachment_;
    bool animateOnShow_ = false;
    bool animateOnHide_ = false;
    TNotifyEvent onShowEffect_;
    TNotifyEvent onHideEffect_;
    bool wasVisible_ = false;
    bool destroying_ = false;
};

// The process-wide list of attached effects, in the order they were attached.
// It exists while at least one effect exists.
class TAEHookList : public QObject {
    Q_OBJECT
public:
    // The list, or null when there is no effect.
    static TAEHookList* HookList();

    const QList<TFormAnimationEffect*>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }

    void Attach(TFormAnimationEffect* effect);
    void Release(TFormAnimationEffect* effect);
    void AppendAndAttach(TFormAnimationEffect* effect);
    void Detach(TFormAnimationEffect* effect);
    // Puts the filters of the window's effects in list order, so the one
    // attached last sees each event first.
    void Chain(QWidget* window);
    // Whether effect comes first among the effects of its window.
    bool IsFirstOfChain(const TFormAnimationEffect* effect) const;

    // Posted to the list when a watched window has lost its native window.
    static constexpr int ReattachEvent = QEvent::User + 301;

protected:
    bool event(QEvent* event) override;

private:
    friend class TFormAnimationEffect;
    TAEHookList() = default;
    void ChainNativeWindow(QWidget* window);
    void PostReattach(QWidget* window, WId handle);
    void Reattach(QWidget* window, WId handle);

    QList<TFormAnimationEffect*> items_;
    bool busy_ = false;
};
