#pragma once
// The player-name window, shown at start-up: it proposes the name stored last
// time and, whenever it closes (the "Ok" button, Escape or the window manager),
// says the edit's text is the player's name (PlayerNameChosen) and stores it
// as "LastPlayer". Escape first puts back the name it proposed: what was typed
// is dropped.
//
// The main window makes it with a TSettingsAdapter over its settings store
// that lives as long as the window, takes the name from PlayerNameChosen and
// shows it with exec(). Its controls and banner are
// built on the first showing.

#include "platform/DeferredDialog.h"

#include <QString>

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
    explicit TPlayerNameWindow(ISettingsAccess* settings, QWidget* parent = nullptr);

    // Puts a stored non-empty "LastPlayer" into the edit; runs at every showing.
    void FormActivate();
    void OkButtonClick();
    // Says the edit's text as typed is the player's name, and stores it.
    void FormClose();

    void done(int result) override;

    QFrame* BannerPanel = nullptr;
    QLabel* Banner = nullptr;
    QFrame* NamePanel = nullptr;
    QLabel* Prompt = nullptr;
    QLineEdit* NameEdit = nullptr;
    QPushButton* OkButton = nullptr;
    TAnimationEffect* Animation = nullptr;

signals:
    // The window has closed with this name in its edit.
    void PlayerNameChosen(const std::string& name);

protected:
    void BuildWidgets() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ISettingsAccess* settings_;
    QString proposed_; // the name the window opened with, for Escape
};
