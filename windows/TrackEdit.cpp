/*
 * Keeps one whole number in step between a read-only field, its arrow button and a slider in a
 * pop-up frame. Keys, wheel, slider moves and range changes all end in SetValue, which clamps the
 * number, shows it and raises Changed. The pop-up and its slider are built on first need, so code
 * that touches them either calls EnsurePopup first or checks the pointer.
 */
#include "windows/TrackEdit.h"

#include "platform/SkinData.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The thumb moves only by dragging: a click elsewhere on the track does nothing.
class TThumbOnlySlider : public QSlider {
public:
    using QSlider::QSlider;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const auto hit =
            style()->hitTestComplexControl(QStyle::CC_Slider, &option, event->pos(), this);
        // Without the base call no drag starts, and accepting the press keeps it from passing on
        // to the pop-up frame.
        if (hit != QStyle::SC_SliderHandle) {
            event->accept();
            return;
        }
        QSlider::mousePressEvent(event);
    }
};

} // namespace

TTrackEdit::TTrackEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    button_ = new QToolButton(this);
    button_->setObjectName("Button");
    button_->setArrowType(Qt::DownArrow);
    // The skin draws it as the down half of an up-down control: a bare arrow.
    TspSkinData::SetSkinRole(button_, "downArrow");
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    connect(button_, &QToolButton::clicked, this, &TTrackEdit::OpenSlider);
    setFocusPolicy(Qt::WheelFocus);
    setText(QString::number(value_));
}

void TTrackEdit::SetValue(int value) {
    value = std::clamp(value, minValue_, maxValue_);
    // With a slider present, this call comes back through valueChanged into a nested SetValue,
    // which finds the slider already equal, stores the number and raises Changed. The outer call
    // then stops at the check below, so one change gives one signal.
    if (slider_ && slider_->value() != value)
        slider_->setValue(value);
    if (value == value_ && text() == QString::number(value))
        return;
    value_ = value;
    setText(QString::number(value_));
    emit Changed();
}

void TTrackEdit::SetRange(int minValue, int maxValue) {
    // The limits are stored before the slider gets them, because its setRange may move its value
    // and so run SetValue, which clamps to these fields. Reversed limits collapse to the lower
    // argument: (5, 3) becomes 5..5.
    minValue_ = minValue;
    maxValue_ = std::max(minValue, maxValue);
    if (slider_)
        slider_->setRange(minValue_, maxValue_);
    SetValue(value_);
}

void TTrackEdit::EnsurePopup() {
    if (popup_)
        return;
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setObjectName("TrackPopup");
    popup_->setFrameStyle(QFrame::Box | QFrame::Plain);
    TspSkinData::SetSkinRole(popup_, "panel");
    auto* layout = new QHBoxLayout(popup_);
    layout->setContentsMargins(2, 2, 2, 2);
    slider_ = new TThumbOnlySlider(Qt::Horizontal, popup_);
    slider_->setObjectName("TrackSlider");
    // Range and value are set before the connection below, so building the pop-up raises no
    // Changed.
    slider_->setRange(minValue_, maxValue_);
    slider_->setSingleStep(Increment);
    slider_->setPageStep(0);
    slider_->setValue(value_);
    layout->addWidget(slider_);
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { SetValue(value); });
}

QSlider* TTrackEdit::Slider() {
    EnsurePopup();
    return slider_;
}

void TTrackEdit::OpenSlider() {
    EnsurePopup();
    slider_->setValue(value_);
    const int popupHeight = std::max(popup_->sizeHint().height(), 24);
    QPoint place = mapToGlobal(QPoint(0, height()));
    const QScreen* screen = this->screen();
    // Too low for the screen, the pop-up goes above instead, its bottom edge meeting the field's
    // top.
    if (screen && place.y() + popupHeight > screen->availableGeometry().bottom())
        place = mapToGlobal(QPoint(0, -popupHeight));
    popup_->setGeometry(place.x(), place.y(), width(), popupHeight);
    popup_->show();
    slider_->setFocus();
}

void TTrackEdit::CloseSlider() {
    if (popup_)
        popup_->hide();
}

void TTrackEdit::keyPressEvent(QKeyEvent* event) {
    if (SupportUpDownKeys && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        SetValue(value_ + (event->key() == Qt::Key_Up ? Increment : -Increment));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TTrackEdit::wheelEvent(QWheelEvent* event) {
    // One step per notch of 120; fine-grained wheels add up to whole notches.
    wheelRest_ += event->angleDelta().y();
    // Division truncates towards zero, so both directions keep their remainder: three turns of -40
    // give 0, 0, then -1 notch, which raises the value by Increment.
    const int notches = wheelRest_ / 120;
    wheelRest_ -= notches * 120;
    if (notches != 0)
        SetValue(value_ - notches * Increment);
    event->accept();
}

void TTrackEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // The button stays inside the edit's border, so that the border, and the
    // wider one the skins draw around a focused edit, show all round.
    const int inset = FrameInset;
    // At height 18 the side is 14, and the right text margin of 14 keeps digits from running under
    // the button.
    const int side = std::max(0, height() - 2 * inset);
    button_->setGeometry(width() - inset - side, inset, side, side);
    setTextMargins(0, 0, side, 0);
}
