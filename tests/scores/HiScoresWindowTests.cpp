// The Hi Scores window: loading beside the program, the submission of a
// showing with the submit flag set, showings that add nothing, and a failed save;
// the columns, empty ranks and the mark of the result just entered.

#include "effects/AnimationEffect.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "scores/HiScoresWindow.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Drives a THiScoresWindow against a score file in a temporary folder and checks what it shows,
// writes and reports. The fixture owns the variables that the window reads and changes through its
// bindings, so a test sets them, shows the window and then looks at the rows, the flag, the file
// and the collected errors. A file the window should start with has to be written before the
// window is created, because the list is loaded during construction. Files are read back in binary
// mode, so the CRLF line ends are compared byte for byte.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Windows hold pointers to these members and lambdas that capture this, so a window must not
// outlive the fixture. The tests keep theirs in local variables, which are destroyed when the test
// body ends.
class HiScoresTest : public ::testing::Test {
protected:
    std::string FilePath() const { return dir.path().toStdString() + "/Topscores.scr"; }

    // Ranks are written in the order given, without sorting or filling up to five. {{300, "Ann"}}
    // gives one section, and an empty vector gives an empty file, not a missing one.
    void WriteRanks(const std::vector<std::pair<int, std::string>>& ranks) {
        std::string text;
        for (size_t i = 0; i < ranks.size(); ++i)
            text += "[Rank " + std::to_string(i + 1) +
                    "]\r\nScore=" + std::to_string(ranks[i].first) + "\r\nName=" + ranks[i].second +
                    "\r\n";
        TestSupport::WriteFile(FilePath(), text);
    }

    // An empty programDir means the fixture's temporary folder here, so a test that needs an empty
    // ProgramDir has to spell out its own bindings.
    std::unique_ptr<THiScoresWindow> Create(std::string programDir = {}) {
        // The flag and the file name are passed as pointers because the window writes to them: it
        // clears the flag and replaces the bare name by the full path. The callbacks return the
        // members' present values, so a test can change cash or rulesName after creation.
        auto form = std::make_unique<THiScoresWindow>(THiScoresBindings{
            .SubmitScore = &submitScore,
            .ScoreFileName = &scoreFileName,
            .Cash = [this] { return cash; },
            .PlayerName = [this] { return playerName; },
            .ProgramDir = programDir.empty() ? dir.path().toStdString() : programDir,
            .RulesName = [this] { return rulesName; }});
        form->SetErrorReporter([this](const std::string& message) { errors.push_back(message); });
        return form;
    }

    // Each row as "rank|name|cash", with "|*" after the row marked as new
    // (bold, with the mark before its rank). Nothing is selected.
    static QStringList RowsOf(QTreeWidget* box) {
        QStringList rows;
        // A null box gives no rows, so a list that was not found fails the caller's comparison
        // instead of crashing here.
        for (int i = 0; box && i < box->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = box->topLevelItem(i);
            QString rank = item->text(THiScoresWindow::RankColumn);
            // The mark is recognised by the rank's text and then cut off, so a marked third row
            // reads "3|Pat|300|*". The checks below require the other signs of a new row to agree
            // with it.
            const bool marked = rank.startsWith(THiScoresWindow::NewMark);
            if (marked)
                rank.remove(0, THiScoresWindow::NewMark.size());
            QString row = rank + "|" + item->text(THiScoresWindow::NameColumn) + "|" +
                          item->text(THiScoresWindow::CashColumn);
            // Bold has to cover the whole row or none of it, so each column is compared with the
            // mark.
            for (int column = 0; column < box->columnCount(); ++column)
                EXPECT_EQ(item->font(column).bold(), marked) << row.toStdString() << column;
            EXPECT_FALSE(item->isSelected()) << row.toStdString();
            // A marked third row must be announced as "3, new", without the characters of the
            // mark. Other rows carry no accessible text of their own.
            EXPECT_EQ(item->data(THiScoresWindow::RankColumn, Qt::AccessibleTextRole).toString(),
                      marked ? rank + ", new" : QString())
                << row.toStdString();
            if (marked)
                row += "|*";
            rows << row;
        }
        return rows;
    }
    // A form that was never shown may have no widgets, so they are built first. A test that wants
    // to see the unbuilt state has to check it before calling this.
    static QStringList Lines(THiScoresWindow& form) {
        form.EnsureWidgets();
        return RowsOf(form.findChild<QTreeWidget*>("ScoreListBox"));
    }

    // One modal showing, closed with its "Ok" button.
    static void ShowAndOk(THiScoresWindow& form) {
        // exec does not return until the window closes, so the click has to be arranged
        // beforehand; otherwise the test would hang.
        TestSupport::OnNextModal([](QWidget* modal) {
            QTest::mouseClick(modal->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
        });
        form.exec();
    }

    // Made anew for each test and removed with its contents afterwards, so no score file carries
    // over from one test to the next.
    QTemporaryDir dir;
    // Raised by a test before a showing, and lowered by the window when it takes the result.
    bool submitScore = false;
    // Creating a window turns this into a full path, so a second Create in the same test passes
    // that path and no longer the bare name.
    std::string scoreFileName = "Topscores.scr";
    int cash = 100;
    std::string playerName = "Pat";
    std::string rulesName; // none: the window shows no rules line
    std::vector<std::string> errors;
};

const QStringList FiveEmptyRanks{"1||", "2||", "3||", "4||", "5||"};

TEST_F(HiScoresTest, WithoutAFileShowsFiveEmptyRanksAndWritesNothing) {
    auto form = Create();
    // The folder is already in front of the bare name before the window is shown.
    EXPECT_EQ(scoreFileName, FilePath());
    EXPECT_EQ(Lines(*form), FiveEmptyRanks);
    ShowAndOk(*form);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(Platform::FileExists(FilePath()));
}

TEST_F(HiScoresTest, FirstShowingListsTheFileLoadedAtCreation) {
    WriteRanks({{90, "Ann"}, {80, "Bob"}, {70, "Cy"}, {60, "Dee"}, {50, "Ed"}});
    auto form = Create();
    // Loaded now, whatever happens to the file before the window is shown.
    QFile::remove(QString::fromStdString(FilePath()));
    EXPECT_FALSE(form->WidgetsBuilt());
    QStringList shown;
    // The rows are taken while the window is open. Lines would call EnsureWidgets itself, and
    // could so hide a showing that does not build or fill its list.
    TestSupport::OnNextModal([&shown](QWidget* modal) {
        shown = RowsOf(modal->findChild<QTreeWidget*>("ScoreListBox"));
        QTest::mouseClick(modal->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
    });
    form->exec();
    EXPECT_EQ(shown, (QStringList{"1|Ann|90", "2|Bob|80", "3|Cy|70", "4|Dee|60", "5|Ed|50"}));
}

TEST_F(HiScoresTest, SubmissionBeforeTheWidgetsAreBuiltIsListedWhenTheyAre) {
    auto form = Create();
    submitScore = true;
    cash = 40;
    // The handler is called without showing the window, so the result is entered while there are
    // no widgets to update. It has to be kept with its mark until Lines builds them.
    form->FormShow();
    EXPECT_FALSE(form->WidgetsBuilt());
    EXPECT_EQ(Lines(*form), (QStringList{"1|Pat|40|*", "2||", "3||", "4||", "5||"}));
    EXPECT_TRUE(Platform::FileExists(FilePath()));
}

TEST_F(HiScoresTest, LayoutAndTexts) {
    auto form = Create();
    EXPECT_EQ(form->windowTitle(), "Hi Scores");
    EXPECT_EQ(form->size(), QSize(386, 244));
    form->EnsureWidgets();
    // The button fills the bottom of the window: it is 386 wide, and its top at 211 plus its
    // height of 33 gives the window's height of 244.
    const std::pair<const char*, QRect> places[] = {
        {"TitleLabel", QRect(64, 12, 257, 17)},   {"ScoreListBox", QRect(40, 37, 305, 129)},
        {"ResultLabel", QRect(40, 170, 305, 17)}, {"RulesLabel", QRect(40, 190, 305, 17)},
        {"OkButton", QRect(0, 211, 386, 33)},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(form->findChild<QWidget*>(name)->geometry(), place) << name;
    EXPECT_EQ(form->findChild<QLabel*>("TitleLabel")->text(), "Top 5 BlackJack Players");
    EXPECT_EQ(form->findChild<QPushButton*>("OkButton")->text(), "Ok");
    auto* effect = form->findChild<TAnimationEffect*>("Animation");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->EffectType(), etSpin);
    EXPECT_TRUE(effect->AnimateOnShow());
    EXPECT_TRUE(effect->AnimateOnHide());
}

TEST_F(HiScoresTest, ColumnsHaveHeadingsAndEveryRankShowsWithoutScrolling) {
    WriteRanks({{1234567, "A name long enough to be cut short at the edge of its column"},
                {-123456, "Low"}});
    auto form = Create();
    // Column widths and row positions are measured on the shown window, once its layout has been
    // applied.
    form->show();
    QTreeWidget* box = form->ScoreListBox;
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isHeaderHidden());
    const QTreeWidgetItem* heading = box->headerItem();
    EXPECT_EQ(heading->text(THiScoresWindow::RankColumn), "#");
    EXPECT_EQ(heading->text(THiScoresWindow::NameColumn), "Name");
    EXPECT_EQ(heading->text(THiScoresWindow::CashColumn), "Cash");
    EXPECT_EQ(Lines(*form).first(),
              "1|A name long enough to be cut short at the edge of its column|1234567");
    // The cash reads in full and every rank is in sight.
    EXPECT_GE(box->columnWidth(THiScoresWindow::CashColumn),
              box->fontMetrics().horizontalAdvance("-1234567") + 8);
    ASSERT_EQ(box->topLevelItemCount(), 5);
    for (int i = 0; i < 5; ++i) {
        // The rectangle is relative to the viewport. Five rows of 20 take 100 of the list's 129
        // pixels, which leaves 29 for the header and the frame.
        const QRect place = box->visualItemRect(box->topLevelItem(i));
        EXPECT_EQ(place.height(), 20) << i;
        EXPECT_TRUE(box->viewport()->rect().contains(place)) << i;
    }
    // Columns that together are no wider than the viewport need no sideways scrolling.
    EXPECT_LE(box->columnWidth(0) + box->columnWidth(1) + box->columnWidth(2),
              box->viewport()->width());
    form->hide();
}

TEST_F(HiScoresTest, TheResultJustEnteredIsMarkedAtItsRankAndSaidUnderTheList) {
    // The rank counts from 1, and 0 stands for a result that did not enter.
    struct Case {
        std::vector<std::pair<int, std::string>> file;
        int cash;
        int rank;
        QStringList rows;
        QString said;
    };
    const std::vector<std::pair<int, std::string>> five{
        {400, "Ann"}, {300, "Bob"}, {200, "Cy"}, {150, "Dee"}, {100, "Ed"}};
    // A result has to be higher than the lowest of the five scores. The empty file counts as five
    // zeros, so 0 stays out there, while in the last case 0 beats -90, takes rank 1 and pushes E
    // off the list.
    const Case cases[] = {
        {five,
         1000,
         1,
         {"1|Pat|1000|*", "2|Ann|400", "3|Bob|300", "4|Cy|200", "5|Dee|150"},
         "Your 1000 entered at rank 1."},
        // Equal to an entry: the new one goes below it, and that row is marked.
        {five,
         300,
         3,
         {"1|Ann|400", "2|Bob|300", "3|Pat|300|*", "4|Cy|200", "5|Dee|150"},
         "Your 300 entered at rank 3."},
        // Equal to the lowest: it does not enter.
        {five,
         100,
         0,
         {"1|Ann|400", "2|Bob|300", "3|Cy|200", "4|Dee|150", "5|Ed|100"},
         "Your 100 did not make the top 5."},
        // Going broke with an empty list.
        {{}, 0, 0, FiveEmptyRanks, "Your 0 did not make the top 5."},
        {{}, -20, 0, FiveEmptyRanks, "Your -20 did not make the top 5."},
        // A list of losers: a result of 0 enters, shown with its 0.
        {{{-50, "A"}, {-60, "B"}, {-70, "C"}, {-80, "D"}, {-90, "E"}},
         0,
         1,
         {"1|Pat|0|*", "2|A|-50", "3|B|-60", "4|C|-70", "5|D|-80"},
         "Your 0 entered at rank 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        WriteRanks(c.file);
        // Each case needs a new window, because the file just written is read during creation.
        auto form = Create();
        // The showing in the round before cleared the flag, so it has to be raised each time.
        submitScore = true;
        cash = c.cash;
        form->show();
        EXPECT_EQ(form->MarkedRank(), c.rank);
        EXPECT_EQ(Lines(*form), c.rows);
        EXPECT_EQ(form->ResultLabel->text(), c.said);
        // The keyboard starts on the new row.
        if (c.rank > 0) {
            // Ranks count from 1 and rows from 0, so rank 3 is item 2.
            EXPECT_EQ(form->ScoreListBox->currentItem(),
                      form->ScoreListBox->topLevelItem(c.rank - 1));
        }
        form->hide();
    }
}

TEST_F(HiScoresTest, FileLiesBesideTheExecutableWhateverTheWorkingDirectory) {
    TestSupport::ScopedCurrentDir inside(dir.path().toStdString());
    // ProgramDir is left empty, which makes the window use the executable's folder. The current
    // directory is a different folder, so a name resolved against it would fail the check below.
    auto form = std::make_unique<THiScoresWindow>(THiScoresBindings{.SubmitScore = &submitScore,
                                                                    .ScoreFileName = &scoreFileName,
                                                                    .Cash = [] { return 0; },
                                                                    .PlayerName = [] { return ""; },
                                                                    .ProgramDir = {},
                                                                    .RulesName = {}});
    EXPECT_EQ(scoreFileName, Platform::ExecutableDir() + "/Topscores.scr");
}

TEST_F(HiScoresTest, SubmittingShowingEntersTheCashClearsTheFlagAndRewritesTheFile) {
    WriteRanks({{400, "Ann"}, {300, "Bob"}, {200, "Cy"}, {150, "Dee"}, {100, "Ed"}});
    auto form = Create();
    submitScore = true;
    // This equals the fourth score, so Pat goes below it to rank 5 and Ed's 100 drops out.
    cash = 150;
    ShowAndOk(*form);
    EXPECT_FALSE(submitScore);
    EXPECT_EQ(Lines(*form),
              (QStringList{"1|Ann|400", "2|Bob|300", "3|Cy|200", "4|Dee|150", "5|Pat|150|*"}));
    EXPECT_EQ(ReadAll(FilePath()), "[Rank 1]\r\nScore=400\r\nName=Ann\r\n"
                                   "[Rank 2]\r\nScore=300\r\nName=Bob\r\n"
                                   "[Rank 3]\r\nScore=200\r\nName=Cy\r\n"
                                   "[Rank 4]\r\nScore=150\r\nName=Dee\r\n"
                                   "[Rank 5]\r\nScore=150\r\nName=Pat\r\n");

    // A later showing from the menu adds nothing and leaves the file alone.
    QFile::remove(QString::fromStdString(FilePath()));
    // 1000 would take rank 1 if it were submitted, and a save would bring the removed file back,
    // so neither could go unnoticed.
    cash = 1000;
    ShowAndOk(*form);
    EXPECT_EQ(Lines(*form),
              (QStringList{"1|Ann|400", "2|Bob|300", "3|Cy|200", "4|Dee|150", "5|Pat|150"}))
        << "only the showing that entered the result marks it";
    EXPECT_EQ(form->MarkedRank(), 0);
    EXPECT_EQ(form->ResultLabel->text(), "");
    EXPECT_FALSE(Platform::FileExists(FilePath()));
    EXPECT_TRUE(errors.empty());
}

TEST_F(HiScoresTest, ShowingsWithoutTheFlagSubmitNothing) {
    auto form = Create();
    cash = 500;
    // Two rounds cover the first showing and a repeated one. If it were submitted, 500 would enter
    // the empty list at rank 1.
    for (int showing = 0; showing < 2; ++showing) {
        submitScore = false;
        form->show();
        form->hide();
        EXPECT_FALSE(submitScore);
        EXPECT_EQ(Lines(*form), FiveEmptyRanks);
        EXPECT_FALSE(Platform::FileExists(FilePath()));
    }
}

TEST_F(HiScoresTest, BankruptcyThatEntersNothingStillRewritesTheFile) {
    // The lowest score is 0, so a cash of 0 only equals it and stays out.
    WriteRanks({{50, "A"}, {40, "B"}, {30, "C"}, {20, "D"}, {0, "E"}});
    auto form = Create();
    const QStringList before = Lines(*form);
    // The same list by hand, with bare line feeds: the save reads it again and
    // writes it back in the game's own form.
    TestSupport::WriteFile(FilePath(), "[Rank 1]\nScore=50\nName=A\n[Rank 2]\nScore=40\nName=B\n"
                                       "[Rank 3]\nScore=30\nName=C\n[Rank 4]\nScore=20\nName=D\n"
                                       "[Rank 5]\nScore=0\nName=E\n");
    submitScore = true;
    cash = 0;
    form->show();
    form->hide();
    EXPECT_EQ(Lines(*form), before);
    EXPECT_EQ(form->MarkedRank(), 0);
    EXPECT_EQ(form->ResultLabel->text(), "Your 0 did not make the top 5.");
    // The prefix is 28 bytes long: 10 for the section line, 10 for the score and 8 for the name,
    // each counted with its CR and LF.
    EXPECT_EQ(ReadAll(FilePath()).substr(0, 28), "[Rank 1]\r\nScore=50\r\nName=A\r\n");
}

TEST_F(HiScoresTest, TwoCopiesOfTheGameClosingInTurnShowAndKeepBothResults) {
    WriteRanks({{300, "Ann"}, {200, "Bob"}, {150, "Cy"}});
    auto first = Create();
    std::string secondFileName = "Topscores.scr";
    bool secondSubmit = false;
    // This window has its own flag, file name and cash but the same folder. Both windows are
    // created before either saves, so both start from the same three results.
    auto second = std::make_unique<THiScoresWindow>(
        THiScoresBindings{.SubmitScore = &secondSubmit,
                          .ScoreFileName = &secondFileName,
                          .Cash = [] { return 120; },
                          .PlayerName = [] { return std::string("Bravo"); },
                          .ProgramDir = dir.path().toStdString(),
                          .RulesName = {}});

    submitScore = true;
    cash = 250;
    playerName = "Alpha";
    ShowAndOk(*first);
    secondSubmit = true;
    // This window was loaded before Alpha's 250 was saved. It has to read the file again before it
    // writes, or that result would be lost.
    ShowAndOk(*second);
    const QStringList both{"1|Ann|300", "2|Alpha|250", "3|Bob|200", "4|Cy|150", "5|Bravo|120|*"};
    EXPECT_EQ(Lines(*second), both) << "the window shows the list it saved";
    EXPECT_EQ(ReadAll(FilePath()), "[Rank 1]\r\nScore=300\r\nName=Ann\r\n"
                                   "[Rank 2]\r\nScore=250\r\nName=Alpha\r\n"
                                   "[Rank 3]\r\nScore=200\r\nName=Bob\r\n"
                                   "[Rank 4]\r\nScore=150\r\nName=Cy\r\n"
                                   "[Rank 5]\r\nScore=120\r\nName=Bravo\r\n");
    EXPECT_TRUE(errors.empty());
}

TEST_F(HiScoresTest, FailedSaveIsReportedAfterTheListShowsTheNewResult) {
    // This folder is never created, so loading finds no file and gives empty ranks, and saving
    // cannot create one.
    const std::string missing = dir.path().toStdString() + "/gone";
    auto form = Create(missing);
    submitScore = true;
    cash = 70;
    form->show();
    // The failed save does not take the result back: 70 stays at rank 1 with its mark, and the
    // flag is cleared as after a good save.
    EXPECT_EQ(Lines(*form).first(), "1|Pat|70|*");
    EXPECT_EQ(form->ResultLabel->text(), "Your 70 entered at rank 1.");
    EXPECT_FALSE(submitScore);
    // The report may arrive only through the event loop, after show has returned, so the check
    // waits for it.
    QTRY_COMPARE(errors.size(), size_t(1));
    EXPECT_EQ(errors[0], "Unable to write to " + missing + "/Topscores.scr");
    form->hide();

    // Called directly, the handler lets the error out.
    submitScore = true;
    // Without a showing around it the error is not turned into a report. The flag had to be raised
    // again because the failed showing cleared it.
    EXPECT_THROW(form->FormShow(), EFCreateError);
}

// Each rule set keeps a list of its own, and the window says whose it shows.
TEST_F(HiScoresTest, NamesTheRulesOfItsListAndSwitchesToAnotherRuleSetsFile) {
    WriteRanks({{300, "Ann"}});
    const std::string classic = ReadAll(FilePath());
    auto form = Create();
    form->EnsureWidgets();
    EXPECT_TRUE(form->RulesLabel->text().isEmpty()) << "no rules named, no line";
    rulesName = "Classic";
    // The rules' name is fetched through its callback during this call, so rulesName has to be set
    // before it.
    form->UseScoreFile("Topscores.scr");
    EXPECT_EQ(form->RulesLabel->text(), "Rules: Classic");
    EXPECT_EQ(form->ScoreListBox->accessibleDescription(), "Rules: Classic");
    EXPECT_EQ(Lines(*form).first(), "1|Ann|300");

    rulesName = "Six-deck shoe";
    form->UseScoreFile("Topscores-six-deck-shoe.scr");
    const std::string own = dir.path().toStdString() + "/Topscores-six-deck-shoe.scr";
    EXPECT_EQ(scoreFileName, own) << "beside the program, as the first file";
    EXPECT_EQ(form->RulesLabel->text(), "Rules: Six-deck shoe");
    // The second file does not exist yet. Five empty ranks show that nothing of the first list was
    // carried over.
    EXPECT_EQ(Lines(*form), (QStringList{"1||", "2||", "3||", "4||", "5||"}));
    submitScore = true;
    cash = 90;
    ShowAndOk(*form);
    EXPECT_EQ(Lines(*form).first(), "1|Pat|90|*");
    EXPECT_NE(ReadAll(own).find("Score=90\r\nName=Pat"), std::string::npos);
    EXPECT_EQ(ReadAll(FilePath()), classic) << "the other rules' list stays as it was";

    // Back on the first list, nothing of the other showing stays marked.
    rulesName = "Classic";
    // The mark and the result line belong to the last submission, so switching lists has to clear
    // both.
    form->UseScoreFile("Topscores.scr");
    EXPECT_EQ(Lines(*form).first(), "1|Ann|300");
    EXPECT_EQ(form->MarkedRank(), 0);
    EXPECT_TRUE(form->ResultLabel->text().isEmpty());
}

} // namespace
