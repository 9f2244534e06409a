#pragma once
// The player-name window, shown at start-up: it proposes the name stored last
// time and, whenever it closes (the "Ok" button, Escape or the window manager),
// makes the edit's text the player's name and stores it as "LastPlayer".
//
// The main window wires it as
//     PlayerNameWindow = new TPlayerNameWindow(&settingsAccess, [](const std::string& name) {
//     PlayerName = name; },
//                        this);
// where settingsAccess is a TSettingsAdapter over its settings store that lives
// as long as the window, and shows it with exec(). Its controls and banner are
// built on the first showing.

#include "platform/DeferredDialog.h"

#include <functional>
#include <string>

class ISettingsAccess;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TAnimationEffect;

class TPlayerNameWindow : public TDeferredDialog {
    Q_OBJECT

public:
    TPlayerNameWindow(ISettingsAccess* settings,
                      std::function<void(const std::string&)> setPlayerName,
                      QWidget* parent = nullptr);

    // Puts a stored non-empty "LastPlayer" into the edit; runs at every showing.
    void FormActivate();
    void OkButtonClick();
    // Sets the player's name to the edit's text as typed and stores it.
    void FormClose();

    void done(int result) override;

    QFrame* BannerPanel = nullptr;
    QLabel* Banner = nullptr;
    QFrame* NamePanel = nullptr;
    QLabel* Prompt = nullptr;
    QLineEdit* NameEdit = nullptr;
    QPushButton* OkButton = nullptr;
    TAnimationEffect* Animation = nullptr;

protected:
    void BuildWidgets() override;
    void showEvent(QShowEvent* event) override;

private:
    ISettingsAccess* settings_;
    std::function<void(const std::string&)> setPlayerName_;
};
