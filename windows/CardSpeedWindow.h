#pragma once
// The card speed window: a read-only field of 1 to 30 with a pop-up slider,
// captioned with what it is and which end is fast.
// Whenever it closes (the "Ok" button, Escape or the window manager) the speed
// chosen in this run goes to the card table, which ignores 0 (nothing chosen
// yet), the table repaints, and the field's value is stored as "CSpeed".
//
// The main window wires it as
//     Form3 = new TForm3(&settingsAccess,
//                        [this](int speed) { CardTable1->SetCardSpeed(speed); },
//                        [this] { CardTable1->repaint(); }, this);
// and shows it with exec(). Its controls are built on the first showing.

#include "platform/DeferredDialog.h"

#include <functional>

class ISettingsAccess;
class QLabel;
class QPushButton;
class TAnimationEffect;
class TTrackEdit;

class TForm3 : public TDeferredDialog {
    Q_OBJECT

public:
    TForm3(ISettingsAccess* settings, std::function<void(int)> setCardSpeed,
           std::function<void()> repaintTable, QWidget* parent = nullptr);

    // The field's value as of its last change in this run; 0 before any.
    int ChosenSpeed = 0;

    void spSkinTrackEdit1Change();
    void spSkinButton1Click();
    void FormClose();

    void done(int result) override;

protected:
    void BuildWidgets() override;
    void showEvent(QShowEvent* event) override;

    TTrackEdit* spSkinTrackEdit1 = nullptr;
    QPushButton* spSkinButton1 = nullptr;
    QLabel* spSkinStdLabel1 = nullptr; // "Card speed"
    QLabel* spSkinStdLabel2 = nullptr; // "1 = slowest, 30 = fastest"
    TAnimationEffect* AnimationEffect1 = nullptr;

private:
    ISettingsAccess* settings_;
    std::function<void(int)> setCardSpeed_;
    std::function<void()> repaintTable_;
};
