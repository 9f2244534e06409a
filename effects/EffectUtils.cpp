#include "effects/EffectUtils.h"

#include "platform/ErrorMessage.h"
#include "platform/Exceptions.h"
#include "platform/ScreenCanvas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <chrono>
#include <iostream>
#include <thread>

namespace {

TAEHookList* hookList = nullptr;
TFormAnimationEffect::TExceptionHandler exceptionHandler;

QObject* CheckedOwner(QObject* owner) {
    if (!qobject_cast<QWidget*>(owner))
        throw EInvalidOperation("Owner must be TWinControl or its successor!");
    return owner;
}

class TReattachEvent : public QEvent {
public:
    TReattachEvent(QWidget* window, WId handle)
        : QEvent(static_cast<QEvent::Type>(TAEHookList::ReattachEvent)), window(window),
          handle(handle) {}
    QPointer<QWidget> window;
    WId handle;
};

} // namespace

// One effect's event filter: the stand-in for the window procedure that
// hooking a window installs.
class TAttachment : public QObject {
public:
    explicit TAttachment(TFormAnimationEffect* effect) : effect_(effect) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFormAnimationEffect* effect_;
};

// ---------------------------------------------------------------------------
// TFormAnimationEffect

TFormAnimationEffect::TFormAnimationEffect(QObject* owner) : QObject(CheckedOwner(owner)) {
    control_ = static_cast<QWidget*>(owner);
    if (!hookList)
        hookList = new TAEHookList;
    hookList->AppendAndAttach(this);
}

TFormAnimationEffect::~TFormAnimationEffect() {
    destroying_ = true;
    if (hookList) {
        hookList->Detach(this);
        if (hookList->Count() == 0) {
            // Not from inside the list's own event: it goes when that returns.
            if (hookList->busy_)
                hookList->deleteLater();
            else
                delete hookList;
            hookList = nullptr;
        }
    }
}

void TFormAnimationEffect::SetControl(QWidget* control) {
    if (control == control_)
        return;
    if (!control)
        throw EInvalidOperation("Owner must be TWinControl or its successor!");
    hookList->Detach(this);
    control_ = control;
    hookList->AppendAndAttach(this);
}

QWidget* TFormAnimationEffect::GetForm() const {
    return control_ && control_->isWindow() ? control_.data() : nullptr;
}

void TFormAnimationEffect::AssignControl(QWidget* control) {
    SetControl(control);
}

bool TFormAnimationEffect::IsShowing(QObject* receiver, QEvent* event) const {
    if (event->type() != QEvent::Show || event->spontaneous() || !control_)
        return false;
    // A top-level window appears when its native window is shown; that show
    // event comes last before the window is mapped.
    if (control_->isWindow())
        return receiver == control_->windowHandle();
    return receiver == control_;
}

void TFormAnimationEffect::WindowMessage(QObject* receiver, QEvent* event, bool& handled) {
    (void)handled;
    if (animateOnShow_ && IsShowing(receiver, event))
        ShowEffect();
    if (!animateOnHide_)
        return;
    const bool visible = control_ && control_->isVisible();
    if (!wasVisible_) {
        if (visible)
            wasVisible_ = true;
        return;
    }
    if (visible)
        return;
    wasVisible_ = false;
    if (control_ && control_->isWindow()) {
        // Let the display take the window away and the windows under it be
        // drawn again before outlines are drawn over that place.
        Platform::FlushWindowSystem();
        std::this_thread::sleep_for(std::chrono::milliseconds(HideWaitMs));
    }
    HideEffect();
}

void TFormAnimationEffect::Reattached() {}

void TFormAnimationEffect::ShowEffect() {
    if (onShowEffect_)
        onShowEffect_(this);
}

void TFormAnimationEffect::HideEffect() {
    if (onHideEffect_)
        onHideEffect_(this);
}

void TFormAnimationEffect::SetExceptionHandler(TExceptionHandler handler) {
    exceptionHandler = std::move(handler);
}

void TFormAnimationEffect::HandleException(const std::string& message) {
    if (exceptionHandler) {
        exceptionHandler(message);
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        Platform::ShowErrorMessage(nullptr, message);
    else
        std::cerr << message << '\n';
}

bool TFormAnimationEffect::AttachmentProc(QObject* receiver, QEvent* event) {
    try {
        if (control_ && receiver == control_ && hookList) {
            if (event->type() == QEvent::WinIdChange && !destroying_ &&
                control_->internalWinId() != windowHandle_) {
                if (windowHandle_ == 0) {
                    // The window's first native window (made when it is first
                    // shown): watch it from now on.
                    windowHandle_ = control_->internalWinId();
                    hookList->ChainNativeWindow(control_);
                } else if (hookList->IsFirstOfChain(this)) {
                    // The native window went away (WM_DESTROY): the first
                    // effect of the window asks for all of them to follow it
                    // to the next one.
                    hookList->PostReattach(control_, windowHandle_);
                }
            }
            // Shown again before that request came round: watch the new
            // native window at once, so its show event is not missed.
            if (event->type() == QEvent::Show && control_->isWindow() &&
                control_->windowHandle() != watchedWindow_)
                hookList->ChainNativeWindow(control_);
        }
        bool handled = false;
        WindowMessage(receiver, event, handled);
        return handled;
    } catch (const std::exception& error) {
        HandleException(error.what());
    } catch (...) {
        HandleException("Unknown error while a window event was handled.");
    }
    return true;
}

bool TAttachment::eventFilter(QObject* watched, QEvent* event) {
    return effect_->AttachmentProc(watched, event);
}

// ---------------------------------------------------------------------------
// TAEHookList

TAEHookList* TAEHookList::HookList() {
    return hookList;
}

void TAEHookList::Attach(TFormAnimationEffect* effect) {
    if (!effect->attachment_)
        effect->attachment_ = std::make_unique<TAttachment>(effect);
    QWidget* window = effect->control_;
    // No native window is made for the effect: a window that has none yet is
    // watched from the moment it gets one (when it is first shown), so hidden
    // windows cost nothing at start-up.
    effect->windowHandle_ = window->internalWinId();
    effect->hooked_ = true;
    Chain(window);
}

void TAEHookList::Release(TFormAnimationEffect* effect) {
    // Destroying the filter takes it off the widget and the native window.
    effect->attachment_.reset();
    effect->watchedWindow_ = nullptr;
    effect->hooked_ = false;
}

void TAEHookList::AppendAndAttach(TFormAnimationEffect* effect) {
    items_.append(effect);
    Attach(effect);
}

void TAEHookList::Detach(TFormAnimationEffect* effect) {
    const bool hooked = effect->hooked_;
    items_.removeAll(effect);
    // The filters of the window's other effects keep their order.
    if (hooked)
        Release(effect);
}

void TAEHookList::Chain(QWidget* window) {
    for (TFormAnimationEffect* item : std::as_const(items_))
        if (item->hooked_ && item->control_ == window)
            window->installEventFilter(item->attachment_.get());
    ChainNativeWindow(window);
}

void TAEHookList::ChainNativeWindow(QWidget* window) {
    QWindow* native = window->isWindow() ? window->windowHandle() : nullptr;
    for (TFormAnimationEffect* item : std::as_const(items_)) {
        if (!item->hooked_ || item->control_ != window)
            continue;
        if (native)
            native->installEventFilter(item->attachment_.get());
        item->watchedWindow_ = native;
    }
}

bool TAEHookList::IsFirstOfChain(const TFormAnimationEffect* effect) const {
    for (const TFormAnimationEffect* item : items_)
        if (item->hooked_ && item->control_ == effect->control_)
            return item == effect;
    return false;
}

void TAEHookList::PostReattach(QWidget* window, WId handle) {
    QCoreApplication::postEvent(this, new TReattachEvent(window, handle));
}

void TAEHookList::Reattach(QWidget* window, WId handle) {
    QList<QPointer<TFormAnimationEffect>> effects;
    for (TFormAnimationEffect* item : std::as_const(items_))
        if (item->control_ == window && item->windowHandle_ == handle)
            effects.append(item);
    // The old native window is gone; nothing is restored on it.
    for (auto it = effects.crbegin(); it != effects.crend(); ++it)
        if (*it)
            Release(*it);
    for (const QPointer<TFormAnimationEffect>& effect : effects) {
        if (!effect || !items_.contains(effect.data()) || !window)
            continue;
        Attach(effect);
        effect->Reattached();
    }
}

bool TAEHookList::event(QEvent* event) {
    if (event->type() != static_cast<QEvent::Type>(ReattachEvent))
        return QObject::event(event);
    busy_ = true;
    try {
        auto* reattach = static_cast<TReattachEvent*>(event);
        if (reattach->window)
            Reattach(reattach->window, reattach->handle);
    } catch (const std::exception& error) {
        TFormAnimationEffect::HandleException(error.what());
    } catch (...) {
        TFormAnimationEffect::HandleException("Unknown error while a window was attached.");
    }
    busy_ = false;
    return true;
}
