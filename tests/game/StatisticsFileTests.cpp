// Damaged, truncated, oversized and inconsistent statistics files: each gives
// fresh figures and a false load, never a crash.

#include "game/GameStatistics.h"
#include "platform/FileSystem.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks that a failed load leaves TGameStatistics with empty all-time figures and history but
// keeps the current game. One sound text, formatted from a won and a lost round, is the source of
// most damaged ones: Replaced swaps a single piece of it, and other cases cut or extend it. The
// cases go one after another through the same path, each into a new object. The good file is
// loaded first, so that a later false comes from the damage and not from the path or the format.
std::string GoodText() {
    TGameStatistics statistics;
    statistics.RecordRound({TRoundRecord::rrWon, 10, 110});
    statistics.RecordRound({TRoundRecord::rrLost, -110, 0});
    return statistics.Format();
}

// Replaces the first match only. A piece that is not found fails the test, since the text would
// otherwise go on undamaged.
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
    // The binary text is built with its length, 5, because it begins with a NUL that would
    // otherwise end it. "won 5" is a well-formed figure, but more than the 2 rounds played.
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
        // This round also enters the all-time figures and the history, so the failed load has
        // something there to clear.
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

} // namespace
