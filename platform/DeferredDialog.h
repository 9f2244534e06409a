#pragma once
// A standing window whose widgets are built the first time it is shown, not
// when it is created. The game creates its small windows before the main
// window's first frame, and under the skin's style sheet every widget costs
// its polish; a window the player has not opened yet needs none of them.
//
// A window derives from it, keeps in its constructor what must hold from the
// start (its name, title, size, the data it loads) and makes its children in
// BuildWidgets. show(), exec() and setVisible(true) build them first, once.
// Code that works on the widgets of a window not shown yet asks for them with
// EnsureWidgets().

#include <QDialog>

class TDeferredDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    // Builds the widgets now unless they are built already.
    void EnsureWidgets();
    bool WidgetsBuilt() const { return built_; }

    void setVisible(bool visible) override;

protected:
    // Makes the window's children; runs once, before the window first shows.
    virtual void BuildWidgets() = 0;

private:
    bool built_ = false;
};
