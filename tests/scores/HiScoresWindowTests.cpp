// The Hi Scores window: loading beside the program, the submission of a
// showing with the submit flag set, showings that add nothing, and a failed save.

#include "effects/AnimationEffect.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "scores/HiScoresWindow.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HiScoresTest : public ::testing::Test {
protected:
    std::string FilePath() const { return dir.path().toStdString() + "/Topscores.scr"; }

    void WriteRanks(const std::vector<std::pair<int, std::string>>& ranks) {
        std::string text;
        for (size_t i = 0; i < ranks.size(); ++i)
            text += "[Rank " + std::to_string(i + 1) +
                    "]\r\nScore=" + std::to_string(ranks[i].first) + "\r\nName=" + ranks[i].second +
                    "\r\n";
        TestSupport::WriteFile(FilePath(), text);
    }

    std::unique_ptr<THiScoresWindow> Create(std::string programDir = {}) {
        auto form = std::make_unique<THiScoresWindow>(THiScoresBindings{
            .SubmitScore = &submitScore,
            .ScoreFileName = &scoreFileName,
            .Cash = [this] { return cash; },
            .PlayerName = [this] { return playerName; },
            .ProgramDir = programDir.empty() ? dir.path().toStdString() : programDir});
        form->SetErrorReporter([this](const std::string& message) { errors.push_back(message); });
        return form;
    }

    static QStringList Lines(THiScoresWindow& form) {
        form.EnsureWidgets();
        auto* box = form.findChild<QListWidget*>("ScoreListBox");
        QStringList lines;
        for (int i = 0; i < box->count(); ++i)
            lines << box->item(i)->text();
        return lines;
    }

    // One modal showing, closed with its "Ok" button.
    static void ShowAndOk(THiScoresWindow& form) {
        TestSupport::OnNextModal([](QWidget* modal) {
            QTest::mouseClick(modal->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
        });
        form.exec();
    }

    QTemporaryDir dir;
    bool submitScore = false;
    std::string scoreFileName = "Topscores.scr";
    int cash = 100;
    std::string playerName = "Pat";
    std::vector<std::string> errors;
};

TEST_F(HiScoresTest, WithoutAFileShowsFiveZeroLinesAndWritesNothing) {
    auto form = Create();
    EXPECT_EQ(scoreFileName, FilePath());
    EXPECT_EQ(Lines(*form), QStringList(5, "     0  "));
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
    TestSupport::OnNextModal([&shown](QWidget* modal) {
        auto* box = modal->findChild<QListWidget*>("ScoreListBox");
        for (int i = 0; box && i < box->count(); ++i)
            shown << box->item(i)->text();
        QTest::mouseClick(modal->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
    });
    form->exec();
    EXPECT_EQ(shown, (QStringList{"    90  Ann", "    80  Bob", "    70  Cy", "    60  Dee",
                                  "    50  Ed"}));
}

TEST_F(HiScoresTest, SubmissionBeforeTheWidgetsAreBuiltIsListedWhenTheyAre) {
    auto form = Create();
    submitScore = true;
    cash = 40;
    form->FormShow();
    EXPECT_FALSE(form->WidgetsBuilt());
    EXPECT_EQ(Lines(*form).first(), "    40  Pat");
    EXPECT_EQ(Lines(*form).size(), 5);
    EXPECT_TRUE(Platform::FileExists(FilePath()));
}

TEST_F(HiScoresTest, LayoutAndTexts) {
    auto form = Create();
    EXPECT_EQ(form->windowTitle(), "Hi Scores");
    EXPECT_EQ(form->size(), QSize(386, 224));
    form->EnsureWidgets();
    const std::pair<const char*, QRect> places[] = {
        {"TitleLabel", QRect(64, 12, 257, 17)},
        {"ScoreListBox", QRect(40, 37, 305, 129)},
        {"OkButton", QRect(0, 191, 386, 33)},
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

TEST_F(HiScoresTest, FileLiesBesideTheExecutableWhateverTheWorkingDirectory) {
    TestSupport::ScopedCurrentDir inside(dir.path().toStdString());
    auto form = std::make_unique<THiScoresWindow>(THiScoresBindings{.SubmitScore = &submitScore,
                                                                    .ScoreFileName = &scoreFileName,
                                                                    .Cash = [] { return 0; },
                                                                    .PlayerName = [] { return ""; },
                                                                    .ProgramDir = {}});
    EXPECT_EQ(scoreFileName, Platform::ExecutableDir() + "/Topscores.scr");
}

TEST_F(HiScoresTest, SubmittingShowingEntersTheCashClearsTheFlagAndRewritesTheFile) {
    WriteRanks({{400, "Ann"}, {300, "Bob"}, {200, "Cy"}, {150, "Dee"}, {100, "Ed"}});
    auto form = Create();
    submitScore = true;
    cash = 150;
    ShowAndOk(*form);
    EXPECT_FALSE(submitScore);
    EXPECT_EQ(Lines(*form), (QStringList{"   400  Ann", "   300  Bob", "   200  Cy", "   150  Dee",
                                         "   150  Pat"}));
    EXPECT_EQ(ReadAll(FilePath()), "[Rank 1]\r\nScore=400\r\nName=Ann\r\n"
                                   "[Rank 2]\r\nScore=300\r\nName=Bob\r\n"
                                   "[Rank 3]\r\nScore=200\r\nName=Cy\r\n"
                                   "[Rank 4]\r\nScore=150\r\nName=Dee\r\n"
                                   "[Rank 5]\r\nScore=150\r\nName=Pat\r\n");

    // A later showing from the menu adds nothing and leaves the file alone.
    QFile::remove(QString::fromStdString(FilePath()));
    cash = 1000;
    ShowAndOk(*form);
    EXPECT_EQ(Lines(*form).first(), "   400  Ann");
    EXPECT_FALSE(Platform::FileExists(FilePath()));
    EXPECT_TRUE(errors.empty());
}

TEST_F(HiScoresTest, ShowingsWithoutTheFlagSubmitNothing) {
    auto form = Create();
    cash = 500;
    for (int showing = 0; showing < 2; ++showing) {
        submitScore = false;
        form->show();
        form->hide();
        EXPECT_FALSE(submitScore);
        EXPECT_EQ(Lines(*form).first(), "     0  ");
        EXPECT_FALSE(Platform::FileExists(FilePath()));
    }
}

TEST_F(HiScoresTest, BankruptcyThatEntersNothingStillRewritesTheFile) {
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
    EXPECT_EQ(ReadAll(FilePath()).substr(0, 28), "[Rank 1]\r\nScore=50\r\nName=A\r\n");
}

TEST_F(HiScoresTest, TwoCopiesOfTheGameClosingInTurnShowAndKeepBothResults) {
    WriteRanks({{300, "Ann"}, {200, "Bob"}, {150, "Cy"}});
    auto first = Create();
    std::string secondFileName = "Topscores.scr";
    bool secondSubmit = false;
    auto second = std::make_unique<THiScoresWindow>(
        THiScoresBindings{.SubmitScore = &secondSubmit,
                          .ScoreFileName = &secondFileName,
                          .Cash = [] { return 120; },
                          .PlayerName = [] { return std::string("Bravo"); },
                          .ProgramDir = dir.path().toStdString()});

    submitScore = true;
    cash = 250;
    playerName = "Alpha";
    ShowAndOk(*first);
    secondSubmit = true;
    ShowAndOk(*second);
    const QStringList both{"   300  Ann", "   250  Alpha", "   200  Bob", "   150  Cy",
                           "   120  Bravo"};
    EXPECT_EQ(Lines(*second), both) << "the window shows the list it saved";
    EXPECT_EQ(ReadAll(FilePath()), "[Rank 1]\r\nScore=300\r\nName=Ann\r\n"
                                   "[Rank 2]\r\nScore=250\r\nName=Alpha\r\n"
                                   "[Rank 3]\r\nScore=200\r\nName=Bob\r\n"
                                   "[Rank 4]\r\nScore=150\r\nName=Cy\r\n"
                                   "[Rank 5]\r\nScore=120\r\nName=Bravo\r\n");
    EXPECT_TRUE(errors.empty());
}

TEST_F(HiScoresTest, FailedSaveIsReportedAfterTheListShowsTheNewResult) {
    const std::string missing = dir.path().toStdString() + "/gone";
    auto form = Create(missing);
    submitScore = true;
    cash = 70;
    form->show();
    EXPECT_EQ(Lines(*form).first(), "    70  Pat");
    EXPECT_FALSE(submitScore);
    QTRY_COMPARE(errors.size(), size_t(1));
    EXPECT_EQ(errors[0], "Unable to write to " + missing + "/Topscores.scr");
    form->hide();

    // Called directly, the handler lets the error out.
    submitScore = true;
    EXPECT_THROW(form->FormShow(), EFCreateError);
}

} // namespace
