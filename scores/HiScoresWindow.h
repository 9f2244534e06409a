#pragma once
// The Hi Scores window: the five best results, one line per rank. It loads the
// hi-score file beside the executable when it is created; a showing while the
// game's submit flag is set first enters the player's cash into the list as
// the file now holds it (another copy of the game may have saved since), clears
// the flag, shows the new list and rewrites the file.
//
// The main window hands it the session's values it works with (the submit
// flag, the file's name, the cash and the player's name: THiScoresBindings)
// and shows it with exec(). The list box is built and filled on the first
// showing.

#include "platform/DeferredDialog.h"
#include "scores/ScoreList.h"

#include <functional>
#include <string>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class TAnimationEffect;

struct THiScoresBindings {
    // The flag that asks the next showing to enter the cash.
    bool* SubmitScore = nullptr;
    // The file's bare name; the window puts the program folder in front of it.
    std::string* ScoreFileName = nullptr;
    std::function<int()> Cash;
    std::function<std::string()> PlayerName;
    // Where the file lies; empty: the folder of the executable.
    std::string ProgramDir;
};

class THiScoresWindow : public TDeferredDialog {
    Q_OBJECT

public:
    explicit THiScoresWindow(THiScoresBindings bindings, QWidget* parent = nullptr);

    TScores& Scores() { return scores_; }

    // Submits when the flag is "True"; a failed save raises EFCreateError after
    // the list box already shows the new list.
    void FormShow();
    void OkButtonClick();

    // How an error of a showing reaches the player; a message box by default.
    void SetErrorReporter(std::function<void(const std::string&)> reporter);

    QLabel* TitleLabel = nullptr;
    QListWidget* ScoreListBox = nullptr;
    QPushButton* OkButton = nullptr;
    TAnimationEffect* Animation = nullptr;

protected:
    void BuildWidgets() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FillListBox();

    THiScoresBindings bindings_;
    TScores scores_;
    std::function<void(const std::string&)> reportError_;
};
