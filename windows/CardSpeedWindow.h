#pragma once
// The card speed window: a read-only field of 1 to 30 with a pop-up slider,
// captioned with what it is and which end is fast.
// Whenever it closes (the "Ok" button or the window manager) it says
// which speed was chosen in this run (CardSpeedChosen: 0 when none was, which
// the card table ignores) and stores the field's value as "CSpeed" - except
// by Escape, which puts back the speed the window opened with and closes it
// without a word or a store.
//
// The main window connects CardSpeedChosen to the table (setting the speed
// and repainting) and shows it with exec(). Its controls are built on the
// first showing.

#include "platform/DeferredDialog.h"

class ISettingsAccess;
class QLabel;
class QPushButton;
class TAnimationEffect;
class TTrackEdit;

class TCardSpeedWindow : public TDeferredDialog {
    Q_OBJECT

public:
    // The window's width in English; a longer language widens it.
    static constexpr int MinWidth = 216;
    explicit TCardSpeedWindow(ISettingsAccess* settings, QWidget* parent = nullptr);

    // The field's value as of its last change in this run; 0 before any.
    int ChosenSpeed = 0;

    void SpeedEditChange();
    void OkButtonClick();
    void FormClose();

    void done(int result) override;

signals:
    // The window has closed with this speed chosen in the run (0: none).
    void CardSpeedChosen(int speed);

protected:
    void BuildWidgets() override;
    void showEvent(QShowEvent* event) override;
    // Widens the window for a longer language's captions.
    void FitToTexts();
    void keyPressEvent(QKeyEvent* event) override;

    TTrackEdit* SpeedEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QLabel* SpeedCaption = nullptr; // "Card speed"
    QLabel* SpeedRange = nullptr;   // "1 = slowest, 30 = fastest"
    TAnimationEffect* Animation = nullptr;

private:
    ISettingsAccess* settings_;
    // What the window opened with, for Escape.
    int shownSpeed_ = 1;
    int shownChosen_ = 0;
    bool escaped_ = false;
};
