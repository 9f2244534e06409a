// A card theme of the desktop in the running game: stored as the deck, it is
// converted at start-up, a round is dealt with its cards, a restart reads it
// from the cache, and a theme that has gone leaves the game on Standard with
// the message of a deck that fails.

#include "cards/CardDeck.h"
#include "cards/CardTheme.h"
#include "game/BlackjackRound.h"
#include "game/Globals.h"
#include "game/MainForm.h"
#include "game/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "table/CardTable.h"
#include "tests/mainform/FreshGame.h"
#include "tests/support/CardThemeFixture.h"
#include "tests/support/TestSupport.h"
#include "windows/PlayerNameWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ThemeDeckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ResetGameGlobals();
        TestSupport::WriteCardTheme(Path("data"), "test-theme", "Test Theme");
    }
    void TearDown() override { DestroyStandingWindows(); }
    std::string Path(const std::string& name) const {
        return Platform::PathJoin(tmp.path().toStdString(), name);
    }
    void Store(const std::string& name, const std::string& value) {
        TmRegistry store(nullptr, Path("Settings.ini"));
        Settings::ConfigureStore(store, Path("Settings.ini"));
        store.PutValue(name, value);
        ASSERT_TRUE(store.SaveValues());
    }
    void StartGame() {
        CreateStandingWindows(
            {.StoreFile = Path("Settings.ini"), .ProgramDir = tmp.path().toStdString()});
        MainForm->SetErrorReporter(
            [this](const std::string& message) { errors.push_back(message); });
        TestSupport::OnNextModal([](QWidget* modal) {
            if (auto* nameWindow = qobject_cast<TForm4*>(modal))
                nameWindow->spSkinButton1->click();
        });
        MainForm->show();
        ASSERT_TRUE(TestSupport::WaitFor([] { return MainForm->StartupDone(); }));
    }

    QTemporaryDir tmp;
    // The test's own data and cache folders: none of the machine's themes.
    TestSupport::ScopedEnv dataHome{"XDG_DATA_HOME", Path("data")};
    TestSupport::ScopedEnv dataDirs{"XDG_DATA_DIRS", Path("no-system-data")};
    TestSupport::ScopedEnv cacheHome{"XDG_CACHE_HOME", Path("cache")};
    TestSupport::ScopedCurrentDir inProgramDir{TestSupport::ProgramDir()};
    std::vector<std::string> errors;
};

TEST_F(ThemeDeckTest, AStoredThemeDealsItsCardsAndARestartReadsItFromTheCache) {
    Store(Settings::Deck, "carddecks/test-theme");
    StartGame();
    const TCardDeck* deck = MainForm->CardTable1->CardDeck();
    EXPECT_EQ(deck->DeckName(), "carddecks/test-theme");
    EXPECT_EQ(deck->CardWidth, 71);
    EXPECT_TRUE(errors.empty());

    for (int i = 0; i < 20 && MainForm->Round().Phase() != TBlackjackRound::phPlayerTurn; ++i)
        MainForm->DealBtn->click();
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    // The player's first card lies face up on the table in the theme's colours.
    const TCard* first = MainForm->Round().RoundCards.front();
    ASSERT_TRUE(first->FaceUp);
    const QColor colour = TestSupport::ThemeFaceColour(first->Suit, first->Value);
    // (its left part: the next card overlaps the rest)
    EXPECT_EQ(MainForm->CardTable1->TableImage().Pixel(first->X + 15, first->Y + 49),
              colour.rgb() | 0xff000000u);
    MainForm->HoldBtn->click();
    DestroyStandingWindows();

    const QString stamp =
        QString::fromStdString(Platform::PathJoin(ThemeCacheDir(), "test-theme/theme.txt"));
    const QDateTime converted = QFileInfo(stamp).lastModified();
    StartGame();
    EXPECT_EQ(MainForm->CardTable1->CardDeck()->DeckName(), "carddecks/test-theme");
    EXPECT_EQ(QFileInfo(stamp).lastModified(), converted) << "read from the cache";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ThemeDeckTest, AThemeThatHasGoneLeavesTheGameOnStandardWithTheMessage) {
    Store(Settings::Deck, "carddecks/svg-removed");
    StartGame();
    EXPECT_EQ(MainForm->CardTable1->CardDeck()->DeckName(), "Standard");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "Cannot open file carddecks/svg-removed/index.desktop");
    // The game goes on with the deck it has.
    MainForm->DealBtn->click();
    EXPECT_GE(MainForm->Round().RoundCards.size(), 4u);
    EXPECT_EQ(MainForm->Round().RoundCards.front()->Deck, MainForm->CardTable1->CardDeck());
}

} // namespace
