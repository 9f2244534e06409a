#pragma once
// The card speed window: a read-only field of 1 to 30 with a pop-up slider,
// captioned with what it is and which end is fast.
// Whenever it closes (the "Ok" button, Escape or the window manager) the speed
// chosen in this run goes to the card table, which ignores 0 (nothing chosen
// yet), the table repaints, and the field's value is stored as "CSpeed".
//
// The main window wires it as
//     CardSpeedWindow = new TCardSpeedWindow(&settingsAccess,
//                        [this](int speed) { CardTable->SetCardSpeed(speed); },
//                        [this] { CardTable->repaint(); }, this);
// and shows it with exec(). Its controls are built on the first showing.

#include "platform/DeferredDialog.h"

#include <functional>

class ISettingsAccess;
class QLabel;
class QPushButton;
class TAnimationEffect;
class TTrackEdit;

class TCardSpeedWindow : public TDeferredDialog {
    Q_OBJECT

public:
    TCardSpeedWindow(ISettingsAccess* settings, std::function<void(int)> setCardSpeed,
                     std::function<void()> repaintTable, QWidget* parent = nullptr);

    // The field's value as of its last change in this run; 0 before any.
    int ChosenSpeed = 0;

    void SpeedEditChange();
    void OkButtonClick();
    void FormClose();

    void done(int result) override;

protected:
    void BuildWidgets() override;
    void showEvent(QShowEvent* event) override;

    TTrackEdit* SpeedEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QLabel* SpeedCaption = nullptr; // "Card speed"
    QLabel* SpeedRange = nullptr;   // "1 = slowest, 30 = fastest"
    TAnimationEffect* Animation = nullptr;

private:
    ISettingsAccess* settings_;
    std::function<void(int)> setCardSpeed_;
    std::function<void()> repaintTable_;
};
