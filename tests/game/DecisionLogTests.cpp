// The decisions file and the practice figures of the statistics file: what a
// save writes reads back, damaged lines are skipped and a file that is not
// one is refused (unopened when it is no regular file), the file stays within
// its bounds, two copies saving in turn lose nothing, and a statistics file
// reads with and without its practice section.

#include "game/DecisionLog.h"
#include "game/GameStatistics.h"
#include "platform/FileSystem.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

using Trainer::TPlayKind;
using Trainer::TPositionKey;

TDecision Decision(TPositionKey::TKind kind, int total, int up, TPlayKind made, TPlayKind best,
                   int cost) {
    return {{kind, total, up}, made, best, cost};
}

const TDecision Missed16 =
    Decision(TPositionKey::pkHard, 16, 10, TPlayKind::pkHold, TPlayKind::pkHit, 423);
const TDecision Right18 =
    Decision(TPositionKey::pkSoft, 18, 9, TPlayKind::pkHit, TPlayKind::pkHit, 0);
const TDecision MissedPair =
    Decision(TPositionKey::pkPair, 1, 1, TPlayKind::pkDoubleDown, TPlayKind::pkHit, 40000);

class DecisionFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string File() const {
        return Platform::PathJoin(dir_.path().toStdString(), "Decisions.txt");
    }
    QTemporaryDir dir_;
};

TEST_F(DecisionFileTest, WrittenAndReadBack) {
    TDecisionLog log;
    for (const TDecision& d : {Missed16, Right18, MissedPair})
        log.Record(d);
    EXPECT_EQ(log.Format(),
              "VQBlackJack decisions 1\nH16 10 S H 423\nS18 9 H H 0\nP1 1 D H 40000\n");
    ASSERT_TRUE(log.SaveToFile(File()));
    EXPECT_TRUE(log.Unsaved().empty());
    TDecisionLog back;
    const TDecisionLog::TLoaded loaded = back.LoadFromFile(File());
    EXPECT_FALSE(loaded.Refused);
    EXPECT_EQ(loaded.Skipped, 0);
    EXPECT_EQ(back.Decisions(), log.Decisions());
    // No file: no decisions, and nothing refused.
    TDecisionLog none;
    ::unlink(File().c_str());
    EXPECT_FALSE(none.LoadFromFile(File()).Refused);
    EXPECT_TRUE(none.Decisions().empty());
}

TEST_F(DecisionFileTest, DamagedLinesAreSkippedAndTheRestRead) {
    const char* damaged[] = {
        "H16 10 S H",                      // a field short
        "H16 10 S H 423 9",                // one too many
        "X16 10 S H 423",                  // no such kind
        "H3 10 S H 423",                   // no hand totals 3
        "S22 10 S H 423",                  // nor soft 22
        "P11 10 S H 423",                  // no card of 11 points
        "H16 0 S H 423",                   // no up card of 0
        "H16 11 S H 423",                  // nor 11
        "H16 10 Q H 423",                  // no such play
        "H16 10 SS H 423",                 // a play is one letter
        "H16 10 S H -1",                   // no play gains on the best one
        "H16 10 S H 40001",                // nor costs more than four bets
        "H16 10 H H 5",                    // the best play costs nothing
        "H16 10 S H 99999999999999999999", // beyond any number
        "H+16 10 S H 423",
        "H16 10 S H 4.5",
        "H16\t10 S H 423 \x01",
        "\xff\xfe",
    };
    std::string text = "VQBlackJack decisions 1\nH16 10 S H 423\n";
    for (const char* line : damaged)
        text += std::string(line) + "\n";
    text += "\nS18 9 H H 0\n";
    TestSupport::WriteFile(File(), text);
    TDecisionLog log;
    const TDecisionLog::TLoaded loaded = log.LoadFromFile(File());
    EXPECT_FALSE(loaded.Refused);
    EXPECT_EQ(loaded.Skipped, static_cast<int>(std::size(damaged)));
    EXPECT_EQ(log.Decisions(), (std::deque<TDecision>{Missed16, Right18}));
}

TEST_F(DecisionFileTest, AFileThatIsNotOneIsRefusedAndWrittenOver) {
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"another header",
         [&] { TestSupport::WriteFile(File(), "VQBlackJack decisions 2\nH16 10 S H 4\n"); }},
        {"empty", [&] { TestSupport::WriteFile(File(), ""); }},
        {"too big",
         [&] {
             std::string big = "VQBlackJack decisions 1\n";
             while (big.size() <= TDecisionLog::MaxFileSize)
                 big += "H16 10 S H 423\n";
             TestSupport::WriteFile(File(), big);
         }},
        {"FIFO", [&] { TestSupport::MakeFifo(File()); }},
        {"link to a good file",
         [&] {
             const std::string target = File() + ".elsewhere";
             TestSupport::WriteFile(target, "VQBlackJack decisions 1\nH16 10 S H 423\n");
             ASSERT_EQ(::symlink(target.c_str(), File().c_str()), 0);
         }},
    };
    for (const auto& c : cases) {
        ::unlink(File().c_str());
        c.make();
        TestSupport::TWatchdog watchdog(std::string("reading decisions from ") + c.what, 10);
        TDecisionLog log;
        EXPECT_TRUE(log.LoadFromFile(File()).Refused) << c.what;
        EXPECT_TRUE(log.Decisions().empty()) << c.what;
        // The next save writes the player's decisions over it, as a file of its own.
        log.Record(Right18);
        ASSERT_TRUE(log.SaveToFile(File())) << c.what;
        TDecisionLog back;
        EXPECT_FALSE(back.LoadFromFile(File()).Refused) << c.what;
        EXPECT_EQ(back.Decisions(), std::deque<TDecision>{Right18}) << c.what;
    }
}

TEST_F(DecisionFileTest, OnlyTheLastDecisionsAreKept) {
    std::string text = "VQBlackJack decisions 1\n";
    for (std::size_t i = 0; i < TDecisionLog::MaxDecisions + 10; ++i)
        text += i < 10 ? "P8 6 S H 100\n" : "H12 2 S S 0\n";
    TestSupport::WriteFile(File(), text);
    TDecisionLog log;
    log.LoadFromFile(File());
    ASSERT_EQ(log.Decisions().size(), TDecisionLog::MaxDecisions);
    EXPECT_TRUE(log.MostMissed(5).empty()); // the ten oldest, missed, have gone
    log.Record(Missed16);
    ASSERT_TRUE(log.SaveToFile(File()));
    TDecisionLog back;
    back.LoadFromFile(File());
    ASSERT_EQ(back.Decisions().size(), TDecisionLog::MaxDecisions);
    EXPECT_EQ(back.Decisions().back(), Missed16);
    EXPECT_LE(static_cast<std::int64_t>(back.Format().size()), TDecisionLog::MaxFileSize);
}

TEST_F(DecisionFileTest, TwoCopiesSavingInTurnLoseNothing) {
    TDecisionLog first, second;
    first.LoadFromFile(File());
    second.LoadFromFile(File());
    first.Record(Missed16);
    ASSERT_TRUE(first.SaveToFile(File()));
    second.Record(Right18);
    second.Record(MissedPair);
    ASSERT_TRUE(second.SaveToFile(File()));
    first.Record(Missed16);
    ASSERT_TRUE(first.SaveToFile(File()));
    TDecisionLog back;
    back.LoadFromFile(File());
    EXPECT_EQ(back.Decisions(), (std::deque<TDecision>{Missed16, Right18, MissedPair, Missed16}));
    // A save with nothing new leaves the file as it is.
    ASSERT_TRUE(second.SaveToFile(File()));
    TDecisionLog again;
    again.LoadFromFile(File());
    EXPECT_EQ(again.Decisions().size(), 4u);
}

TEST(DecisionLogTest, AccuracyPerBlockAndTheMostMissed) {
    TDecisionLog log;
    for (int i = 0; i < TDecisionLog::BlockSize; ++i)
        log.Record(i < 10 ? Missed16 : Right18);
    for (int i = 0; i < 4; ++i)
        log.Record(i == 0 ? MissedPair : Right18);
    const std::vector<TAccuracyPoint> accuracy = log.Accuracy();
    ASSERT_EQ(accuracy.size(), 2u);
    EXPECT_EQ(accuracy[0].Decisions, TDecisionLog::BlockSize);
    EXPECT_DOUBLE_EQ(accuracy[0].BestShare, 0.8);
    EXPECT_DOUBLE_EQ(accuracy[0].CostPerDecision, 10 * 0.0423 / TDecisionLog::BlockSize);
    EXPECT_EQ(accuracy[1].Decisions, 4);
    EXPECT_DOUBLE_EQ(accuracy[1].BestShare, 0.75);
    EXPECT_DOUBLE_EQ(accuracy[1].CostPerDecision, 1.0);
    const std::vector<TMissedPosition> missed = log.MostMissed(5);
    ASSERT_EQ(missed.size(), 2u);
    EXPECT_EQ(missed[0].Key, Missed16.Key);
    EXPECT_EQ(missed[0].Times, 10);
    EXPECT_NEAR(missed[0].Cost, 0.423, 1e-12);
    EXPECT_EQ(missed[1].Key, MissedPair.Key);
    EXPECT_EQ(log.MostMissed(1).size(), 1u);
    // A verdict's cost is kept in basis points of the bet, within the file's bounds.
    EXPECT_EQ(
        DecisionOf(Missed16.Key, {TPlayKind::pkHold, TPlayKind::pkHit, 0.04234}).CostBasisPoints,
        423);
    EXPECT_EQ(DecisionOf(Missed16.Key, {TPlayKind::pkHold, TPlayKind::pkHit, 9.0}).CostBasisPoints,
              TDecision::MaxCost);
}

// The statistics file with the practice figures after the history.
const char* const OldLayout = "VQBlackJack statistics 1\n"
                              "rounds 3\nwon 2\nlost 1\npushed 0\nblackjacks 1\nbusts 0\n"
                              "doubledowns 1\ndoubledownnet 20\nnet 15\nbestcash 125\n"
                              "longeststreak 2\nstreak 0\nadvisedplays 4\nbestplays 3\n"
                              "history 110 125 115\n";
const char* const PracticeSection = "practice\n"
                                    "rounds 2\nwon 1\nlost 0\npushed 1\nblackjacks 0\nbusts 0\n"
                                    "doubledowns 0\ndoubledownnet 0\nnet 10\nbestcash 110\n"
                                    "longeststreak 1\nstreak 0\nadvisedplays 5\nbestplays 2\n";

TEST(PracticeStatisticsTest, ReadWithAndWithoutThePracticeSection) {
    TGameStatistics old;
    ASSERT_TRUE(old.Parse(OldLayout));
    EXPECT_EQ(old.Practice(), TGameStatistics().Practice());
    // A player who never practised keeps the first layout, byte for byte.
    EXPECT_EQ(old.Format(), OldLayout);

    TGameStatistics withPractice;
    ASSERT_TRUE(withPractice.Parse(std::string(OldLayout) + PracticeSection + "\n"));
    EXPECT_EQ(withPractice.AllTime(), old.AllTime()); // the first layout's fields as they were
    EXPECT_EQ(withPractice.History(), old.History());
    EXPECT_EQ(withPractice.Practice().Rounds, 2);
    EXPECT_EQ(withPractice.Practice().BestPlays, 2);
    EXPECT_EQ(withPractice.Format(), std::string(OldLayout) + PracticeSection);

    // The section is checked as the first figures are, once, and last.
    const std::string refused[] = {
        std::string(OldLayout) + PracticeSection + PracticeSection,
        std::string(OldLayout) + "practice\nrounds 2\n",
        std::string(OldLayout) + "practice\n" + std::string(PracticeSection).substr(9, 40),
        std::string(OldLayout) + std::string(PracticeSection).replace(9, 8, "rounds 9"),
        std::string(OldLayout) + PracticeSection + "history 5\n",
        std::string(OldLayout) + "Practice\n",
    };
    for (const std::string& text : refused) {
        TGameStatistics statistics;
        EXPECT_FALSE(statistics.Parse(text)) << text;
    }
}

TEST(PracticeStatisticsTest, PracticeRoundsCountApartAndMergeAcrossCopies) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = Platform::PathJoin(dir.path().toStdString(), "Statistics.txt");
    TestSupport::WriteFile(file, std::string(OldLayout) + PracticeSection);
    TGameStatistics first, second;
    ASSERT_TRUE(first.LoadFromFile(file));
    ASSERT_TRUE(second.LoadFromFile(file));
    const TFigures allTime = first.AllTime();
    first.RecordPracticeRound({TRoundRecord::rrWon, 10, 110});
    first.RecordPracticePlay(true);
    EXPECT_EQ(first.AllTime(), allTime);
    EXPECT_EQ(first.Game(), TGameStatistics().Game());
    EXPECT_EQ(first.History().size(), 3u);
    EXPECT_EQ(first.PracticeCash(), 110);
    ASSERT_TRUE(first.SaveToFile(file));
    second.RecordPracticeRound({TRoundRecord::rrLost, -110, 0});
    EXPECT_EQ(second.PracticeCash(), TGameStatistics::StartCash); // broke: afresh
    second.RecordRound({TRoundRecord::rrWon, 10, 125});
    ASSERT_TRUE(second.SaveToFile(file));
    TGameStatistics back;
    ASSERT_TRUE(back.LoadFromFile(file));
    EXPECT_EQ(back.Practice().Rounds, 4);
    EXPECT_EQ(back.Practice().Won, 2);
    EXPECT_EQ(back.Practice().Lost, 1);
    EXPECT_EQ(back.Practice().AdvisedPlays, 6);
    EXPECT_EQ(back.Practice().BestPlays, 3);
    EXPECT_EQ(back.AllTime().Rounds, 4);
    EXPECT_EQ(back.History().size(), 4u);
    // Reset All-Time starts the practice figures afresh too.
    back.ResetAllTime();
    EXPECT_EQ(back.Practice(), TGameStatistics().Practice());
}

} // namespace
