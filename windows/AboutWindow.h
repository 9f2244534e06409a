#pragma once
// The About window: the game's name and version scrolling in a box beside the
// ace of diamonds, which opens the game's home page. Every showing starts the
// text from the bottom; "Ok" stops it and closes the window.
//
// The main window creates it right after itself, AboutWindow = new TAboutWindow(this), and
// shows it with exec(); its widgets are built on the first showing. The home
// page is the build setting VQ_HOME_PAGE: a URL, or a file name taken relative
// to the program folder.

#include "platform/DeferredDialog.h"

#include <QTimer>
#include <QUrl>

class QFrame;
class QLabel;
class QPushButton;
class TAnimationEffect;
class TLinkImage;
class TScrollText;

class TAboutWindow : public TDeferredDialog {
    Q_OBJECT

public:
    explicit TAboutWindow(QWidget* parent = nullptr);

    // The address the link opens, and the text the window shows for it.
    static QString HomePage();
    // A URL as it is; a file name relative to the program folder.
    static QUrl HomePageUrl(const QString& page = HomePage());

    void Timer1Timer();
    void FormShow();
    void OkButtonClick();
    // Hands the home page to the system's "open" action, without waiting.
    void HomePageLinkClick();

    void done(int result) override;

    TLinkImage* HomePageLink = nullptr;
    QLabel* HomePageLabel = nullptr;
    QFrame* CreditsPanel = nullptr;
    TScrollText* CreditsText = nullptr;
    QPushButton* OkButton = nullptr;
    TAnimationEffect* Animation = nullptr;
    QTimer Timer1;

protected:
    void BuildWidgets() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
};
