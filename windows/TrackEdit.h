#pragma once
// A read-only numeric field with a pop-up slider. It shows one whole number in
// MinValue..MaxValue; the player changes it with the slider that the field's
// button opens just below the field (above it near the bottom of the screen),
// with the Up and Down keys and with the mouse wheel (a notch downwards raises
// the value). Every change of the shown value raises Changed; a value outside
// the range is brought to the nearer end.

#include <QLineEdit>

class QFrame;
class QSlider;
class QToolButton;

class TTrackEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TTrackEdit(QWidget* parent = nullptr);

    int Value() const { return value_; }
    void SetValue(int value);
    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    // Keeps the value within the new range.
    void SetRange(int minValue, int maxValue);
    int Increment = 1;
    bool SupportUpDownKeys = true;

    void OpenSlider();
    void CloseSlider();
    QToolButton* Button() const { return button_; }
    // The pop-up's slider, created on first use.
    QSlider* Slider();
    QFrame* Popup() const { return popup_; }

signals:
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // How far the slider's button keeps from the edit's edges: the widest
    // border a skin draws, that of a focused edit.
    static constexpr int FrameInset = 2;

    void EnsurePopup();

    int value_ = 0;
    int minValue_ = 0;
    int maxValue_ = 100;
    int wheelRest_ = 0;
    QToolButton* button_ = nullptr;
    QFrame* popup_ = nullptr;
    QSlider* slider_ = nullptr;
};
