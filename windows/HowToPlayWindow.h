#pragma once
// The How to Play window: the rules as this game plays them, its keys, what
// the advice and the statistics show and the game's odds, in a read-only text
// that scrolls. The text is the program's resource ":/help/how-to-play.md"
// (data/help/, the README's "How to play" and "The odds" too), shown as
// Markdown; a build without it shows a line saying so.
//
// The main window creates it with the other small windows and shows it with
// exec() (Help → How to Play, F1). Its widgets are built on the first showing;
// every showing starts at the top of the text. "Close", Escape and the window
// manager close it.

#include "platform/DeferredDialog.h"

#include <QString>

#include <string>

class QFrame;
class QPushButton;
class QTextBrowser;
class TAnimationEffect;

class THowToPlayWindow : public TDeferredDialog {
    Q_OBJECT

public:
    explicit THowToPlayWindow(QWidget* parent = nullptr);

    // Where the text comes from.
    static constexpr const char* HelpResource = ":/help/how-to-play.md";
    // The text as Markdown: the resource, or the line that stands for it.
    // The help text of a language: how-to-play.de.md; "" is English's.
    static std::string HelpResourceFor(const QString& language);
    // The help text in the language of the game's translation, else English.
    static QString HelpMarkdown();

    QFrame* HelpPanel = nullptr;
    QTextBrowser* HelpText = nullptr;
    QPushButton* CloseButton = nullptr;
    TAnimationEffect* Animation = nullptr;

protected:
    void BuildWidgets() override;
    void showEvent(QShowEvent* event) override;
};
