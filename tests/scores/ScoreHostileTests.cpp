// Hostile hi-score files: what reading one costs is counted in name
// comparisons, which grow with its sections times their logarithm at most.

#include "platform/NoCaseIndex.h"
#include "scores/ScoreList.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(ScoreHostile, ThousandsOfSectionsCostLogLinearComparisons) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.path().toStdString() + "/Topscores.scr";
    // As many sections as the largest file read holds, the real ranks last.
    std::string text;
    std::size_t sections = 0;
    while (text.size() + 256 < TScores::MaxFileSize)
        text += "[s" + std::to_string(sections++) + "]\r\n";
    for (int rank = 1; rank <= HiScoreCount; ++rank)
        text += "[Rank " + std::to_string(rank) + "]\r\nScore=" + std::to_string(rank) +
                "\r\nName=N\r\n";
    TestSupport::WriteFile(file, text);
    ASSERT_GT(sections, 50000u);

    const std::size_t before = Platform::TNoCaseIndex::Comparisons();
    TScores list;
    list.LoadFromFile(file);
    const std::size_t cost = Platform::TNoCaseIndex::Comparisons() - before;
    EXPECT_EQ(list.Items(0).Score, 5);
    EXPECT_EQ(list.Items(4).Score, 1);
    const auto logLinear =
        4 * sections * static_cast<std::size_t>(std::ceil(std::log2(double(sections)) + 1));
    EXPECT_LE(cost, logLinear) << sections << " sections";
}

} // namespace
