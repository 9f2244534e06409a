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
// showing. It has a heading per column (rank, name, cash); a rank without an
// entry shows its number alone, and the result a showing has just entered is
// bold with NewMark before its rank, with a line under the list that says
// where it went or that it did not make the list. Each rule set keeps a list
// of its own: a line above the button names the rules the list is for, and
// UseScoreFile switches the window to another rule set's file.

#include "platform/DeferredDialog.h"
#include "scores/ScoreList.h"

#include <QString>

#include <functional>
#include <string>

class QFrame;
class QLabel;
class QTreeWidget;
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
    // The name of the rules the list is kept for ("Six-deck shoe"); unset:
    // no rules line.
    std::function<std::string()> RulesName;
};

class THiScoresWindow : public TDeferredDialog {
    Q_OBJECT

public:
    explicit THiScoresWindow(THiScoresBindings bindings, QWidget* parent = nullptr);

    TScores& Scores() { return scores_; }

    // Makes bareName (beside the program, as at creation) the session's
    // hi-score file and loads the list from it; nothing of the last showing
    // stays marked.
    void UseScoreFile(const std::string& bareName);

    // Submits when the flag is "True"; a failed save raises EFCreateError after
    // the list box already shows the new list.
    void FormShow();
    void OkButtonClick();

    // How an error of a showing reaches the player; a message box by default.
    void SetErrorReporter(std::function<void(const std::string&)> reporter);

    // The rank the last showing's result entered at, 0 when none entered or
    // the last showing submitted nothing: the row marked as new.
    int MarkedRank() const { return markedRank_; }

    // The columns of the list box.
    enum { RankColumn, NameColumn, CashColumn };
    // In front of the rank of the result just entered.
    static inline const QString NewMark = QStringLiteral("\u25B6 ");

    QLabel* TitleLabel = nullptr;
    QTreeWidget* ScoreListBox = nullptr;
    // What the last submission did; empty when the showing submitted nothing.
    QLabel* ResultLabel = nullptr;
    // "Rules: <name>", the rule set the list is kept for.
    QLabel* RulesLabel = nullptr;
    QPushButton* OkButton = nullptr;
    TAnimationEffect* Animation = nullptr;

protected:
    void BuildWidgets() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FillListBox();
    void SetResult(int cash, int rank);

    THiScoresBindings bindings_;
    TScores scores_;
    std::function<void(const std::string&)> reportError_;
    int markedRank_ = 0;
    std::string result_;
};
