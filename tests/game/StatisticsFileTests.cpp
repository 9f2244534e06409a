// Damaged, truncated, oversized and inconsistent statistics files: each gives
// fresh figures and a false load, never a crash.

#include "game/GameStatistics.h"
#include "platform/FileSystem.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string GoodText() {
    TGameStatistics statistics;
    statistics.RecordRound({TRoundRecord::rrWon, 10, 110});
    statistics.RecordRound({TRoundRecord::rrLost, -110, 0});
    return statistics.Format();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(StatisticsFileTest, DamagedFilesGiveFreshFigures) {
    const std::string good = GoodText();
    std::string history = "history";
    for (int i = 0; i < 201; ++i)
        history += " 100";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another file", "[Scores]\nName1=Ann\n"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"a figure that is no number", Replaced(good, "rounds 2", "rounds two")},
        {"a number too big", Replaced(good, "rounds 2", "rounds 99999999999999999999999")},
        {"a figure missing", Replaced(good, "won 1\n", "")},
        {"counts that do not add up", Replaced(good, "won 1", "won 5")},
        {"a bad cash value", Replaced(good, " 0!", " x!")},
        {"more than 200 cash values", Replaced(good, "history 110 0!", history)},
        {"something after the history", good + "extra 1\n"},
        {"binary", std::string("\0\xff\x01VQ", 5)},
        {"too big", good + std::string(TGameStatistics::MaxFileSize, ' ')},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = Platform::PathJoin(dir.path().toStdString(), "Statistics.txt");
    {
        TestSupport::WriteFile(path, good);
        TGameStatistics statistics;
        ASSERT_TRUE(statistics.LoadFromFile(path)) << "the good file reads";
        ASSERT_EQ(statistics.AllTime().Rounds, 2);
    }
    for (const auto& c : cases) {
        TestSupport::WriteFile(path, c.text);
        TGameStatistics statistics;
        statistics.RecordRound({TRoundRecord::rrWon, 10, 110}); // the game so far stays
        EXPECT_FALSE(statistics.LoadFromFile(path)) << c.name;
        EXPECT_EQ(statistics.AllTime(), TGameStatistics().AllTime()) << c.name;
        EXPECT_TRUE(statistics.History().empty()) << c.name;
        EXPECT_EQ(statistics.Game().Rounds, 1) << c.name;
    }
    // A folder where the file should be cannot be read either.
    const std::string folder = Platform::PathJoin(dir.path().toStdString(), "folder");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    TGameStatistics statistics;
    EXPECT_FALSE(statistics.LoadFromFile(folder));
    EXPECT_FALSE(statistics.SaveToFile(folder)) << "nor written";
}

// Two copies of the game on one file: each loads it at start-up and saves
// after every round.
class TwoCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Seven rounds before: the last three won, the cash at 130.
        TGameStatistics before;
        for (int i = 0; i < 4; ++i)
            before.RecordRound({TRoundRecord::rrLost, -10, 100 - 10 * (i + 1)});
        for (int i = 0; i < 3; ++i)
            before.RecordRound({TRoundRecord::rrWon, 20, 80 + 20 * (i + 1)});
        ASSERT_TRUE(before.SaveToFile(path));
        ASSERT_TRUE(first.LoadFromFile(path));
        ASSERT_TRUE(second.LoadFromFile(path));
    }
    static void Play(TGameStatistics& copy, const std::string& file, TRoundRecord round) {
        copy.RecordRound(round);
        ASSERT_TRUE(copy.SaveToFile(file));
    }
    TGameStatistics Read() const {
        TGameStatistics read;
        EXPECT_TRUE(read.LoadFromFile(path));
        return read;
    }

    QTemporaryDir dir;
    const std::string path = Platform::PathJoin(dir.path().toStdString(), "Statistics.txt");
    TGameStatistics first, second;
};

TEST_F(TwoCopiesTest, SavingInTurnLosesNoRoundAndNoCash) {
    Play(first, path, {TRoundRecord::rrWon, 10, 110});
    Play(second, path, {TRoundRecord::rrWon, 15, 115, true});
    Play(first, path, {TRoundRecord::rrLost, -20, 90, false, true});
    Play(second, path, {TRoundRecord::rrPushed, 0, 115});
    first.RecordPlay(true);
    Play(first, path, {TRoundRecord::rrWon, 10, 100});

    const TGameStatistics read = Read();
    const TFigures& figures = read.AllTime();
    EXPECT_EQ(figures.Rounds, 12);
    EXPECT_EQ(figures.Won, 3 + 3);
    EXPECT_EQ(figures.Lost, 4 + 1);
    EXPECT_EQ(figures.Pushed, 1);
    EXPECT_EQ(figures.Blackjacks, 1);
    EXPECT_EQ(figures.Busts, 1);
    EXPECT_EQ(figures.Net, 20 + 15);
    EXPECT_EQ(figures.BestCash, 140);
    EXPECT_EQ(figures.AdvisedPlays, 1);
    // The file's three wins go on through the first copy's win and the
    // second's: five in a row; then a loss and a push, and one win since.
    EXPECT_EQ(figures.LongestStreak, 5);
    EXPECT_EQ(figures.Streak, 1);
    std::vector<int> cash;
    for (const TCashPoint& point : read.History())
        cash.push_back(point.Cash);
    EXPECT_EQ(cash, (std::vector<int>{90, 80, 70, 60, 100, 120, 140, 110, 115, 90, 115, 100}))
        << "each round's cash in the order the rounds were saved";
    EXPECT_EQ(first.AllTime(), figures) << "the copy that saved last shows the file's figures";
    EXPECT_EQ(first.History(), read.History());
    EXPECT_EQ(first.Game().Rounds, 3) << "each copy's own game stays its own";
    EXPECT_EQ(second.Game().Rounds, 2);
}

TEST_F(TwoCopiesTest, ResetInOneCopyIsNotUndoneByTheOther) {
    Play(first, path, {TRoundRecord::rrWon, 10, 110});
    first.ResetAllTime();
    ASSERT_TRUE(first.SaveToFile(path));
    EXPECT_EQ(Read().AllTime(), TGameStatistics().AllTime());
    // The other copy's next round is the first one counted since the reset.
    Play(second, path, {TRoundRecord::rrLost, -10, 90});
    EXPECT_EQ(Read().AllTime().Rounds, 1);
    EXPECT_EQ(Read().AllTime().Net, -10);
    EXPECT_EQ(Read().AllTime().BestCash, TGameStatistics::StartCash);
    EXPECT_EQ(Read().History().size(), 1u);
}

TEST_F(TwoCopiesTest, RoundsOfAFailedSaveGoWithTheNextOne) {
    // A folder in the file's place for a moment: the save fails and keeps its
    // rounds for the next.
    ASSERT_TRUE(
        QDir().rename(QString::fromStdString(path), QString::fromStdString(path + ".kept")));
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path)));
    first.RecordRound({TRoundRecord::rrWon, 10, 110});
    EXPECT_FALSE(first.SaveToFile(path));
    ASSERT_TRUE(QDir().rmdir(QString::fromStdString(path)));
    ASSERT_TRUE(
        QDir().rename(QString::fromStdString(path + ".kept"), QString::fromStdString(path)));
    Play(second, path, {TRoundRecord::rrWon, 10, 110});
    Play(first, path, {TRoundRecord::rrWon, 10, 120});
    EXPECT_EQ(Read().AllTime().Rounds, 10);
    EXPECT_EQ(Read().AllTime().LongestStreak, 6);
    EXPECT_EQ(Read().History().size(), 10u);
}

TEST_F(TwoCopiesTest, SavesAtTheSameTimeLoseNoRound) {
    // Each save reads, merges and writes under the file's lock; without it one
    // copy's write would go over the other's.
    constexpr int Rounds = 150;
    const auto play = [this](TGameStatistics& copy) {
        for (int i = 0; i < Rounds; ++i) {
            copy.RecordRound({i % 2 ? TRoundRecord::rrWon : TRoundRecord::rrLost, 0, 100});
            EXPECT_TRUE(copy.SaveToFile(path));
        }
    };
    std::thread other(play, std::ref(second));
    play(first);
    other.join();
    const TFigures figures = Read().AllTime();
    EXPECT_EQ(figures.Rounds, 7 + 2 * Rounds);
    EXPECT_EQ(figures.Won, 3 + Rounds);
    EXPECT_EQ(Read().History().size(), TGameStatistics::HistoryLength);
}

} // namespace
