// Hostile settings files: what reading them costs is counted in file reads and
// name comparisons, which grow with the file's size times its logarithm at
// most, however its names are arranged.

#include "game/Settings.h"
#include "platform/FileSystem.h"
#include "platform/NoCaseIndex.h"
#include "platform/Registry.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string OurKey = "[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\n";

// A generous bound for n names: a few times n log n.
std::size_t LogLinear(std::size_t n) {
    return 4 * n * static_cast<std::size_t>(std::ceil(std::log2(static_cast<double>(n)) + 1));
}

class StoreHostileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string Path() const {
        return Platform::PathJoin(dir_.path().toStdString(), "Settings.ini");
    }
    QTemporaryDir dir_;
};

TEST_F(StoreHostileTest, AMegabyteOfNamesIsParsedOnceAndInLogLinearComparisons) {
    // As many short distinct names as fit in the largest file the store reads,
    // all in our key, the game's own values last.
    std::string text = OurKey;
    std::size_t names = 0;
    const std::string tail = "Deck=Fancy\nCSpeed=7\nLastPlayer=Ann\n";
    while (text.size() + 16 + tail.size() < TmRegistry::MaxFileSize) {
        text += "n" + std::to_string(names++) + "=1\n";
    }
    text += tail;
    ASSERT_GT(names, 100000u);
    TestSupport::WriteFile(Path(), text);

    TmRegistry store;
    Settings::ConfigureStore(store, Path());
    const std::size_t before = Platform::TNoCaseIndex::Comparisons();
    // The start-up's reads, the player-name window's, and a save.
    for (const char* name :
         {Settings::Skin, Settings::DeckBack, Settings::Deck, Settings::BackColor,
          Settings::BackImage, Settings::CSpeed, Settings::Sound, Settings::LastPlayer})
        store.ReadValue(name);
    EXPECT_EQ(store.ReadValue(Settings::Deck), "Fancy");
    EXPECT_EQ(store.ReadValue("n12345"), "1");
    store.PutValue(Settings::LastPlayer, "Bob");
    ASSERT_TRUE(store.SaveValues());
    const std::size_t cost = Platform::TNoCaseIndex::Comparisons() - before;

    EXPECT_EQ(store.FileReads(), 1u);
    EXPECT_LE(cost, LogLinear(names)) << names << " names";
    TmRegistry next;
    Settings::ConfigureStore(next, Path());
    EXPECT_EQ(next.ReadValue(Settings::LastPlayer), "Bob");
    EXPECT_EQ(next.ReadValue("N99999"), "1");
}

TEST_F(StoreHostileTest, ManyKeysCostLogLinearComparisons) {
    // Every name its own key (section), ours among them at the end.
    std::string text;
    std::size_t keys = 0;
    while (text.size() + 64 < TmRegistry::MaxFileSize - OurKey.size() - 16)
        text += "[HKEY_LOCAL_MACHINE\\k" + std::to_string(keys++) + "]\n";
    text += OurKey + "Deck=Fancy\n";
    TestSupport::WriteFile(Path(), text);

    TmRegistry store;
    Settings::ConfigureStore(store, Path());
    const std::size_t before = Platform::TNoCaseIndex::Comparisons();
    EXPECT_EQ(store.ReadValue(Settings::Deck), "Fancy");
    store.PutValue(Settings::Sound, "1");
    ASSERT_TRUE(store.SaveValues());
    EXPECT_LE(Platform::TNoCaseIndex::Comparisons() - before, LogLinear(keys)) << keys << " keys";
}

} // namespace
