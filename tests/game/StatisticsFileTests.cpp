// Damaged, truncated, oversized and inconsistent statistics files, figures
// beyond what any play gives, and things that are no file at all under the
// file's name: each gives fresh figures and a false load, never a crash or a
// wait. The window and the chart take the figures at their bounds.

#include "game/CashChart.h"
#include "game/GameStatistics.h"
#include "game/StatisticsForm.h"
#include "platform/FileSystem.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Two rounds: a win of 10 to a cash of 110, then a loss of all 110. The text then holds "rounds
// 2", "won 1" and "history 110 0!", the mark showing that the cash is gone. The tests below search
// for these very pieces, so changing the rounds here breaks their replacements.
std::string GoodText() {
    TGameStatistics statistics;
    statistics.RecordRound({TRoundRecord::rrWon, 10, 110});
    statistics.RecordRound({TRoundRecord::rrLost, -110, 0});
    return statistics.Format();
}

// text with the line of each figure named replaced by "name value".
std::string WithFigures(std::string text,
                        std::initializer_list<std::pair<const char*, std::string>> figures) {
    for (const auto& [name, value] : figures) {
        // The newline before and the space after keep a short name from matching inside a longer
        // one: "net" is also the end of "doubledownnet", and "streak" that of "longeststreak". A
        // figure on the very first line would not be found this way.
        const std::string start = std::string("\n") + name + ' ';
        const auto at = text.find(start);
        EXPECT_NE(at, std::string::npos) << name;
        // EXPECT_NE does not stop the function, and replacing at npos would throw, so a name not
        // found is reported and skipped.
        if (at == std::string::npos)
            continue;
        // The search starts one past the match, which itself begins with a newline.
        const auto end = text.find('\n', at + 1);
        text.replace(at, end - at, start + value);
    }
    return text;
}

// Replaces the first occurrence of any piece of text, not a whole figure; a piece that is missing
// is reported and the text comes back unchanged.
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
    // One cash value more than the 200 a file may hold.
    for (int i = 0; i < 201; ++i)
        history += " 100";
    const std::string max = std::to_string(MaxFigure);
    // The smallest count past the bound, so the check is tried right at its edge.
    const std::string beyond = std::to_string(MaxFigure + 1);
    const std::string int64Max = std::to_string(INT64_MAX);
    const struct {
        const char* name;
        // The binary case gives its length explicitly, because it begins with a zero byte that
        // would otherwise end the string at once. The case that is too big is the good text with
        // blanks after it, so its size is what gets it refused.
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
        {"something after a blank line", good + "\nextra 1\n"},
        // Figures no play gives, though each is a number.
        {"a negative count", WithFigures(good, {{"won", "-5"}, {"lost", "7"}})},
        {"a best cash below the start", WithFigures(good, {{"bestcash", "-7"}})},
        {"a best cash above any cash", WithFigures(good, {{"bestcash", "2147483648"}})},
        {"more best plays than advised",
         WithFigures(good, {{"advisedplays", "1"}, {"bestplays", "2"}})},
        {"a streak longer than the longest", WithFigures(good, {{"streak", "2"}})},
        {"a longest streak beyond the rounds won", WithFigures(good, {{"longeststreak", "2"}})},
        {"more blackjacks than rounds", WithFigures(good, {{"blackjacks", "3"}})},
        {"more busts than rounds", WithFigures(good, {{"busts", "3"}})},
        {"more double downs than rounds", WithFigures(good, {{"doubledowns", "3"}})},
        {"a bankruptcy mark on cash left", Replaced(good, " 0!", " 5!")},
        {"no bankruptcy mark on cash gone", Replaced(good, " 0!", " 0")},
        // Counts whose sum, or the next round, would overflow.
        {"counts at the 64-bit limit",
         WithFigures(good, {{"rounds", int64Max}, {"won", int64Max}, {"lost", "1"}})},
        {"rounds at the 64-bit limit",
         WithFigures(good, {{"rounds", int64Max}, {"won", int64Max}, {"lost", "0"}})},
        {"a count beyond the bound",
         WithFigures(good, {{"rounds", beyond}, {"won", beyond}, {"lost", "0"}})},
        {"a net beyond the bound", WithFigures(good, {{"net", beyond}})},
        {"the most negative net", WithFigures(good, {{"net", std::to_string(INT64_MIN)}})},
        {"a double-down net beyond the bound",
         WithFigures(good, {{"doubledownnet", "-" + beyond}})},
        {"binary", std::string("\0\xff\x01VQ", 5)},
        {"too big", good + std::string(TGameStatistics::MaxFileSize, ' ')},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = Platform::PathJoin(dir.path().toStdString(), "Statistics.txt");
    {
        // The undamaged text has to load first; otherwise the failures below could come from the
        // folder or the text and prove nothing about the damage.
        TestSupport::WriteFile(path, good);
        TGameStatistics statistics;
        ASSERT_TRUE(statistics.LoadFromFile(path)) << "the good file reads";
        ASSERT_EQ(statistics.AllTime().Rounds, 2);
    }
    for (const auto& c : cases) {
        TestSupport::WriteFile(path, c.text);
        TGameStatistics statistics;
        // Recorded before the load, so the object already has figures of its own. The failed load
        // must clear the all-time figures and the history, this round included, yet leave the
        // current game at one round.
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
    // Saving over a folder must report failure as well.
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
        // Four losses take the cash to 90, 80, 70 and 60; the three wins then give 100, 120 and
        // 140. That makes a net of -40 + 60 = 20, a best cash of 140 and a streak of three still
        // running.
        for (int i = 0; i < 4; ++i)
            before.RecordRound({TRoundRecord::rrLost, -10, 100 - 10 * (i + 1)});
        for (int i = 0; i < 3; ++i)
            before.RecordRound({TRoundRecord::rrWon, 20, 80 + 20 * (i + 1)});
        ASSERT_TRUE(before.SaveToFile(path));
        ASSERT_TRUE(first.LoadFromFile(path));
        // Loaded before either copy plays, so the first save by one leaves the other with outdated
        // figures.
        ASSERT_TRUE(second.LoadFromFile(path));
    }
    // Returns nothing because ASSERT_TRUE can be used only in a function without a return value.
    static void Play(TGameStatistics& copy, const std::string& file, TRoundRecord round) {
        copy.RecordRound(round);
        ASSERT_TRUE(copy.SaveToFile(file));
    }
    // Loads into a fresh object, so the tests see what is in the file and not what a copy
    // remembers.
    TGameStatistics Read() const {
        TGameStatistics read;
        EXPECT_TRUE(read.LoadFromFile(path));
        return read;
    }

    // Declared before path, which is built from it: members are initialised in the order of their
    // declaration. The folder and its files go when the fixture does.
    QTemporaryDir dir;
    const std::string path = Platform::PathJoin(dir.path().toStdString(), "Statistics.txt");
    TGameStatistics first, second;
};

TEST_F(TwoCopiesTest, SavingInTurnLosesNoRoundAndNoCash) {
    Play(first, path, {TRoundRecord::rrWon, 10, 110});
    // The flags after the cash are blackjack, bust and double down; those left out are false.
    Play(second, path, {TRoundRecord::rrWon, 15, 115, true});
    Play(first, path, {TRoundRecord::rrLost, -20, 90, false, true});
    Play(second, path, {TRoundRecord::rrPushed, 0, 115});
    // Stays in memory until the next save, which carries it to the file along with the round.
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
    // The file's 20 and the five new rounds: 10 + 15 - 20 + 0 + 10 = 15.
    EXPECT_EQ(figures.Net, 20 + 15);
    // Still from the earlier rounds; neither copy gets above 115.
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
    // A save also brings the other copy's rounds into the one that saves.
    EXPECT_EQ(first.AllTime(), figures) << "the copy that saved last shows the file's figures";
    EXPECT_EQ(first.History(), read.History());
    EXPECT_EQ(first.Game().Rounds, 3) << "each copy's own game stays its own";
    EXPECT_EQ(second.Game().Rounds, 2);
}

TEST_F(TwoCopiesTest, ResetInOneCopyIsNotUndoneByTheOther) {
    Play(first, path, {TRoundRecord::rrWon, 10, 110});
    // Takes effect in the file with the save that follows.
    first.ResetAllTime();
    ASSERT_TRUE(first.SaveToFile(path));
    EXPECT_EQ(Read().AllTime(), TGameStatistics().AllTime());
    // The other copy's next round is the first one counted since the reset.
    Play(second, path, {TRoundRecord::rrLost, -10, 90});
    EXPECT_EQ(Read().AllTime().Rounds, 1);
    EXPECT_EQ(Read().AllTime().Net, -10);
    // The 140 from before the reset is gone, and a cash of 90 does not beat the start.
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
    // A folder can be removed only while it is empty, so this also shows that the failed save left
    // nothing in it.
    ASSERT_TRUE(QDir().rmdir(QString::fromStdString(path)));
    ASSERT_TRUE(
        QDir().rename(QString::fromStdString(path + ".kept"), QString::fromStdString(path)));
    Play(second, path, {TRoundRecord::rrWon, 10, 110});
    Play(first, path, {TRoundRecord::rrWon, 10, 120});
    // The seven rounds before, one from the second copy, and two from the first, whose failed save
    // is made good here.
    EXPECT_EQ(Read().AllTime().Rounds, 10);
    // Three wins in the file and three more after them, with no loss between.
    EXPECT_EQ(Read().AllTime().LongestStreak, 6);
    EXPECT_EQ(Read().History().size(), 10u);
}

TEST_F(TwoCopiesTest, SavesAtTheSameTimeLoseNoRound) {
    // Each save reads, merges and writes under the file's lock; without it one
    // copy's write would go over the other's.
    constexpr int Rounds = 150;
    // Each thread works on a copy of its own; what they share is the file, so the lock on it is
    // what is tested.
    const auto play = [this](TGameStatistics& copy) {
        for (int i = 0; i < Rounds; ++i) {
            // Even turns lose and odd turns win, 75 of each per copy, hence the 150 wins expected
            // from both together.
            copy.RecordRound({i % 2 ? TRoundRecord::rrWon : TRoundRecord::rrLost, 0, 100});
            EXPECT_TRUE(copy.SaveToFile(path));
        }
    };
    // std::thread copies its arguments, so std::ref is needed to hand it the fixture's copy
    // itself.
    std::thread other(play, std::ref(second));
    play(first);
    // Both copies must have made their last save before the file is read.
    other.join();
    // Taken by value, since the object that Read returns is gone at the end of this line.
    const TFigures figures = Read().AllTime();
    EXPECT_EQ(figures.Rounds, 7 + 2 * Rounds);
    EXPECT_EQ(figures.Won, 3 + Rounds);
    EXPECT_EQ(Read().History().size(), TGameStatistics::HistoryLength);
}

TEST(StatisticsFileTest, AFifoOrALinkUnderItsNameIsRefusedUnopened) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = Platform::PathJoin(dir.path().toStdString(), "Statistics.txt");
    const std::string target = Platform::PathJoin(dir.path().toStdString(), "elsewhere.txt");
    TestSupport::WriteFile(target, GoodText());
    const struct {
        const char* what;
        // Puts something other than a plain file under the name. The loop removes the previous one
        // first, because a link cannot be made where something already exists.
        std::function<void()> make;
    } cases[] = {
        {"FIFO", [&] { TestSupport::MakeFifo(path); }},
        {"link to a good file", [&] { ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0); }},
    };
    for (const auto& c : cases) {
        ::unlink(path.c_str());
        c.make();
        // Opening a FIFO to read waits for a writer, and there is none here. The watchdog keeps a
        // load that does open it from hanging the whole run.
        TestSupport::TWatchdog watchdog(std::string("reading statistics from a ") + c.what, 10);
        TGameStatistics statistics;
        // The link leads to figures that would load well, so it is refused for being a link and
        // not for what it holds.
        EXPECT_FALSE(statistics.LoadFromFile(path)) << c.what;
        EXPECT_EQ(statistics.AllTime(), TGameStatistics().AllTime()) << c.what;
    }
}

TEST(StatisticsFileTest, FiguresAtTheirBoundsAreReadAndTheCountersStopThere) {
    const std::string max = std::to_string(MaxFigure);
    const std::string text =
        WithFigures(GoodText(), {{"rounds", std::to_string(MaxFigure - 1)},
                                 {"won", std::to_string(MaxFigure - 2)},
                                 {"lost", "1"},
                                 {"pushed", "0"},
                                 {"net", std::to_string(MaxFigure - 5)},
                                 {"doubledownnet", std::to_string(-MaxFigure + 1)},
                                 {"longeststreak", std::to_string(MaxFigure - 2)},
                                 {"streak", std::to_string(MaxFigure - 2)},
                                 {"advisedplays", max},
                                 {"bestplays", max},
                                 {"bestcash", std::to_string(INT_MAX)}});
    TGameStatistics statistics;
    // The text leaves room for one more round: the bound less 1, made up of the wins at the bound
    // less 2 and the one loss.
    ASSERT_TRUE(statistics.Parse(text));
    // A double down won from the top of the cash's range, then one lost: the
    // second finds the rounds full and is no longer counted.
    statistics.RecordRound({TRoundRecord::rrWon, 2LL * INT_MAX, INT_MAX, false, false, true});
    statistics.RecordRound({TRoundRecord::rrLost, 1 - INT_MAX, 1, false, false, true});
    statistics.RecordPlay(true);
    const TFigures& all = statistics.AllTime();
    EXPECT_EQ(all.Rounds, MaxFigure);
    EXPECT_EQ(all.Won, MaxFigure - 1);
    EXPECT_EQ(all.Lost, 1);
    EXPECT_EQ(all.Net, MaxFigure);
    // Holds the first double down only; the loss of the uncounted round is not in it.
    EXPECT_EQ(all.DoubleDownNet, -MaxFigure + 1 + 2LL * INT_MAX);
    EXPECT_EQ(all.LongestStreak, MaxFigure - 1);
    EXPECT_EQ(all.AdvisedPlays, MaxFigure);
    EXPECT_EQ(all.BestPlays, MaxFigure);
    EXPECT_TRUE(all.Consistent());
    EXPECT_EQ(statistics.Game().Rounds, 2) << "the game's own figures go on";
    // The game counts both rounds: 2 * INT_MAX won and INT_MAX - 1 lost leave INT_MAX + 1, which
    // needs 64 bits.
    EXPECT_EQ(statistics.Game().Net, INT_MAX + 1LL);
    // The history takes the cash of the round that the full counters left out.
    EXPECT_EQ(statistics.History().back(), (TCashPoint{1, false}));

    TGameStatistics back;
    // Stopping at a bound must not break the sums that loading checks, or the game would refuse
    // its own file at the next start.
    ASSERT_TRUE(back.Parse(statistics.Format())) << "figures that stopped at a bound read back";
    EXPECT_EQ(back.AllTime(), all);

    // A copy of the game saving its rounds onto a file this full adds none of
    // them, and leaves a file the next start reads.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = Platform::PathJoin(dir.path().toStdString(), "Statistics.txt");
    // The copy loads the text with room for one round, so its own figures still allow the round it
    // plays below. The file is full only by the time it saves.
    TestSupport::WriteFile(path, text);
    TGameStatistics copy;
    ASSERT_TRUE(copy.LoadFromFile(path));
    TestSupport::WriteFile(path, statistics.Format()); // another copy filled it meanwhile
    copy.RecordRound({TRoundRecord::rrWon, 10, 110});
    copy.RecordPlay(true);
    ASSERT_TRUE(copy.SaveToFile(path));
    TGameStatistics reread;
    ASSERT_TRUE(reread.LoadFromFile(path)) << "a merge beyond the bounds is no damage";
    EXPECT_EQ(reread.AllTime(), all);

    // The dollar sums stop at their bounds either way, whatever is added.
    EXPECT_EQ(SaturatingAdd(MaxFigure, 1), MaxFigure);
    // The true sum lies below the smallest 64-bit number, so the addition itself has to be guarded
    // and not just its result.
    EXPECT_EQ(SaturatingAdd(-MaxFigure, -INT64_MAX), -MaxFigure);
    EXPECT_EQ(SaturatingAdd(INT64_MAX, INT64_MAX), MaxFigure);
    EXPECT_EQ(SaturatingAdd(INT64_MIN, -1), -MaxFigure);
    // The sum is limited, not the two numbers going in: those cut to the bounds first would give 0
    // instead of -1.
    EXPECT_EQ(SaturatingAdd(INT64_MAX, INT64_MIN), -1);
}

TEST(StatisticsFileTest, TheWindowAndTheChartShowFiguresAtTheirBounds) {
    const std::string max = std::to_string(MaxFigure);
    TGameStatistics statistics;
    // The most negative 64-bit net, which the window cannot negate, never
    // reaches it.
    EXPECT_FALSE(statistics.Parse(WithFigures(GoodText(), {{"net", std::to_string(INT64_MIN)}})));
    // Parsed into the object that has just refused a text, which must not spoil it for a good one.
    // The cash runs from the largest int to the smallest, and the last value carries the mark
    // because no cash is left.
    ASSERT_TRUE(statistics.Parse(
        WithFigures(Replaced(GoodText(), "history 110 0!", "history 2147483647 -2147483648!"),
                    {{"net", "-" + max},
                     {"doubledownnet", max},
                     {"bestcash", std::to_string(INT_MAX)},
                     {"advisedplays", max},
                     {"bestplays", std::to_string(MaxFigure - 1)}})));
    TStatisticsForm window(statistics, {});
    EXPECT_EQ(window.Figure(7, true)->text(), "+$" + QString::fromStdString(max));
    // The minus goes before the dollar sign, so the amount is shown without its own sign; that is
    // why a net that cannot be negated must not get here.
    EXPECT_EQ(window.Figure(8, true)->text(), "-$" + QString::fromStdString(max));
    EXPECT_EQ(window.Figure(9, true)->text(), "$2147483647");
    // One short of all the plays still shows as 100%, since the share is rounded.
    EXPECT_EQ(window.Figure(11, true)->text(),
              QString::fromStdString(std::to_string(MaxFigure - 1) + " of " + max + " (100%)"));

    // The cash axis spans the whole range of the cash, in even steps.
    TCashChart& chart = *window.CashChart1;
    chart.resize(440, 200);
    // Paints the chart without showing it; the texts read next are those drawn in this painting.
    chart.grab();
    // Wider than int because the axis may reach past the cash at either end.
    std::vector<long long> labels;
    for (const TCashChart::TDrawnText& text : chart.DrawnTexts())
        if (text.Text.startsWith('$'))
            labels.push_back(text.Text.mid(1).toLongLong());
    // Needed by the lines below, which take the first two labels and compare the later steps with
    // theirs.
    ASSERT_GE(labels.size(), 3u);
    EXPECT_LE(labels.front(), INT_MIN);
    EXPECT_GE(labels.back(), INT_MAX);
    // Starts at the third label: each step is compared with the first one, between labels 0 and 1.
    for (std::size_t i = 2; i < labels.size(); ++i)
        EXPECT_EQ(labels[i] - labels[i - 1], labels[1] - labels[0]) << "label " << i;
    // With equal steps, one rising step proves that the whole axis rises.
    EXPECT_GT(labels[1], labels[0]);
}

} // namespace
