// The statistics counted from rounds played through the real round on
// arranged decks, and their file written and read back.

#include "game/GameStatistics.h"
#include "platform/FileSystem.h"
#include "tests/game/TinyTable.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Plays rounds on stacked decks and compares the figures that come out of them. DealRound and the
// commands lead to the settlement, where the display's OnSettled callback turns the round into a
// record and adds it to statistics_. Cash carries over from one round to the next, so the expected
// values depend on the order of the rounds. The GameStatisticsTest cases skip the table and feed
// records straight in, to check the history limit, the reset and the file.
class StatisticsTest : public TinyTableTest {
protected:
    void SetUp() override {
        TinyTableTest::SetUp();
        display_.OnSettled = [this] {
            // Cash() is read before RecordRound runs, so it is still the cash from before the
            // round being recorded.
            statistics_.RecordRound(RecordOfSettledRound(*round_, statistics_.Cash()));
        };
    }

    // One round from a stacked deck: the deal, then the player's commands.
    void PlayRound(const std::vector<int>& cards, const std::string& moves, int bet = 10) {
        Stack(cards);
        round_->Bet = bet;
        round_->DealRound();
        for (char move : moves) {
            if (move == 'h')
                round_->DealPlayerCard();
            else if (move == 's')
                round_->Hold();
            else if (move == 'd')
                round_->DoubleDown();
        }
        // A fatal failure here leaves only PlayRound; the calling test goes on with its next line.
        ASSERT_EQ(round_->Phase(), TBlackjackRound::phBetweenRounds) << "the round settled";
    }

    TGameStatistics statistics_;
};

TEST_F(StatisticsTest, RoundsThroughTheRealRoundAreCounted) {
    // Deal order: player, face-down card, player, up card, then cards drawn.
    PlayRound({1, 9, 10, 7}, "");      // blackjack against 16: +15
    PlayRound({6, 10, 5, 7, 10}, "d"); // 11 doubled to 21 against 17: +20
    PlayRound({10, 10, 8, 8}, "s");    // 18 against 18: a push
    PlayRound({10, 9, 6, 7, 10}, "h"); // 16 hit to 26: a bust, -10
    // From 100: 15 + 20 + 0 - 10 gives 125, hence the Net of 25 below. The peak of 135 came before
    // the bust.
    EXPECT_EQ(round_->Cash, 125);
    TFigures expected;
    expected.Rounds = 4;
    expected.Won = 2;
    expected.Lost = 1;
    expected.Pushed = 1;
    expected.Blackjacks = 1;
    expected.Busts = 1;
    expected.DoubleDowns = 1;
    expected.DoubleDownNet = 20;
    expected.Net = 25;
    expected.BestCash = 135;
    expected.LongestStreak = 2;
    expected.Streak = 0;
    EXPECT_EQ(statistics_.Game(), expected);
    EXPECT_EQ(statistics_.AllTime(), expected);

    // All the cash on 16 against 20: bankrupt. The game's figures start
    // afresh, the all-time ones go on, the history marks the bankruptcy.
    PlayRound({10, 10, 6, 10}, "s", 125);
    EXPECT_EQ(round_->Cash, 100);
    EXPECT_EQ(statistics_.Game(), TGameStatistics().Game());
    EXPECT_EQ(statistics_.Cash(), 100);
    expected.Rounds = 5;
    expected.Lost = 2;
    // The 25 won in the first four rounds less the 125 lost here.
    expected.Net = -100;
    EXPECT_EQ(statistics_.AllTime(), expected);
    // Cash after each round, the push repeating 135. The bankrupt round keeps its 0, not the 100
    // the new game starts with.
    const std::deque<TCashPoint> history{
        {115, false}, {135, false}, {135, false}, {125, false}, {0, true}};
    EXPECT_EQ(statistics_.History(), history);

    PlayRound({10, 10, 10, 8}, "s"); // the new game: 20 against 18
    EXPECT_EQ(statistics_.Game().Rounds, 1);
    // Counted from the fresh 100, so a win of 10 makes the game's best 110 while the all-time best
    // stays at 135.
    EXPECT_EQ(statistics_.Game().Net, 10);
    EXPECT_EQ(statistics_.Game().BestCash, 110);
    EXPECT_EQ(statistics_.AllTime().BestCash, 135);
}

TEST_F(StatisticsTest, ADoubleDownLostFromTheTopOfTheCashIsCountedWhole) {
    // All the cash there is, bet and doubled: the round loses twice the most
    // an int holds, which the figures count in full.
    statistics_.RecordRound({TRoundRecord::rrWon, INT_MAX - 100LL, INT_MAX});
    round_->Cash = INT_MAX;
    PlayRound({5, 10, 6, 7, 2}, "d", INT_MAX); // 11 doubled to 13 against 17
    EXPECT_EQ(round_->Cash, 100) << "bankrupt: a new game";
    EXPECT_EQ(statistics_.History().back(), (TCashPoint{-INT_MAX, true}));
    EXPECT_EQ(statistics_.AllTime().DoubleDownNet, -2LL * INT_MAX);
    EXPECT_EQ(statistics_.AllTime().Net, -INT_MAX - 100LL);
    EXPECT_EQ(statistics_.AllTime().Lost, 1);
}

TEST(GameStatisticsTest, PlaysWithTheAdviceAndTheHistoryLength) {
    TGameStatistics statistics;
    statistics.RecordPlay(true);
    statistics.RecordPlay(false);
    statistics.RecordPlay(true);
    EXPECT_EQ(statistics.Game().AdvisedPlays, 3);
    EXPECT_EQ(statistics.AllTime().BestPlays, 2);
    for (int i = 1; i <= 250; ++i)
        statistics.RecordRound({TRoundRecord::rrWon, 1, 100 + i});
    ASSERT_EQ(statistics.History().size(), TGameStatistics::HistoryLength);
    // Cash runs from 101 to 350; dropping the oldest 50 rounds leaves 151 in front.
    EXPECT_EQ(statistics.History().front().Cash, 151) << "the last 200 rounds";
    EXPECT_EQ(statistics.History().back().Cash, 350);
    // The streak does not depend on the rounds still held in the history, so it can pass 200.
    EXPECT_EQ(statistics.AllTime().LongestStreak, 250);

    statistics.ResetAllTime();
    EXPECT_EQ(statistics.AllTime(), TGameStatistics().AllTime());
    EXPECT_TRUE(statistics.History().empty());
    EXPECT_EQ(statistics.Game().Rounds, 250) << "the game goes on";
}

TEST(GameStatisticsTest, TheFileIsWrittenWholeAndReadBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = Platform::PathJoin(dir.path().toStdString(), "Statistics.txt");
    TGameStatistics written;
    written.RecordRound({TRoundRecord::rrLost, -20, 80, false, false, true});
    written.RecordRound({TRoundRecord::rrWon, 15, 95, true});
    written.RecordRound({TRoundRecord::rrLost, -95, 0});
    written.RecordPlay(true);
    ASSERT_TRUE(written.SaveToFile(path));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"Statistics.txt", "Statistics.txt.lock"}))
        << "no temporary file left behind, only the lock file the saves share";

    TGameStatistics read;
    ASSERT_TRUE(read.LoadFromFile(path));
    EXPECT_EQ(read.AllTime(), written.AllTime());
    EXPECT_EQ(read.History(), written.History());
    EXPECT_EQ(read.Game(), TGameStatistics().Game()) << "a run starts a new game";

    TGameStatistics none;
    EXPECT_TRUE(none.LoadFromFile(path + ".missing")) << "no file yet: fresh figures";
    EXPECT_EQ(none.AllTime(), TGameStatistics().AllTime());
}

} // namespace
