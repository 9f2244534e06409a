// A card theme of the desktop in the running game: stored as the deck, it is
// prepared while the game starts on its own deck and then taken, a round is
// dealt with its cards, a restart reads it from the cache; a theme that has
// gone leaves the game on Standard with the message of a deck that fails, one
// refused or killed on its limit leaves it there with the reason on the status
// bar, and closing the game kills an importer still at work.

#include "cards/CardDeck.h"
#include "cards/CardTheme.h"
#include "cards/ThemeImport.h"
#include "game/BlackjackRound.h"
#include "game/GameController.h"
#include "game/MainForm.h"
#include "game/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "table/CardTable.h"
#include "tests/mainform/FreshGame.h"
#include "tests/support/CardThemeFixture.h"
#include "tests/support/StandingGame.h"
#include "tests/support/TestSupport.h"
#include "windows/PlayerNameWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

namespace {

using TestSupport::DeleteGameWindows;
using TestSupport::MainForm;
using TestSupport::OpenGameWindows;

class ThemeDeckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        FreshProgramState();
        SetThemeImportProgram(VQ_PROGRAM_DIR "/vqblackjack-import-deck");
        SetThemeImportLimits({});
        TestSupport::WriteCardTheme(Path("data"), "test-theme", "Test Theme");
    }
    void TearDown() override { DeleteGameWindows(); }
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
        OpenGameWindows(
            {.StoreFile = Path("Settings.ini"), .ProgramDir = tmp.path().toStdString()});
        MainForm->Game().SetErrorReporter(
            [this](const std::string& message) { errors.push_back(message); });
        TestSupport::OnNextModal([](QWidget* modal) {
            if (auto* nameWindow = qobject_cast<TPlayerNameWindow*>(modal))
                nameWindow->OkButton->click();
        });
        MainForm->show();
        ASSERT_TRUE(TestSupport::WaitFor([] { return MainForm->StartupDone(); }));
    }

    // The game starts on its own deck and takes the stored theme once it is
    // prepared, on a thread, after the start-up.
    static bool ThemeDeckReady() {
        return TestSupport::WaitFor([] { return !MainForm->ThemeDeckPending(); });
    }
    QString StatusMessage() const { return MainForm->StatusBar->currentMessage(); }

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
    ASSERT_TRUE(ThemeDeckReady());
    const TCardDeck* deck = MainForm->CardTable->CardDeck();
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
    EXPECT_EQ(MainForm->CardTable->TableImage().Pixel(first->X + 15, first->Y + 49),
              colour.rgb() | 0xff000000u);
    MainForm->HoldBtn->click();
    DeleteGameWindows();

    const QString stamp =
        QString::fromStdString(Platform::PathJoin(ThemeCacheDir(), "test-theme/theme.txt"));
    const QDateTime converted = QFileInfo(stamp).lastModified();
    StartGame();
    ASSERT_TRUE(ThemeDeckReady());
    EXPECT_EQ(MainForm->CardTable->CardDeck()->DeckName(), "carddecks/test-theme");
    EXPECT_EQ(QFileInfo(stamp).lastModified(), converted) << "read from the cache";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ThemeDeckTest, AThemeThatHasGoneLeavesTheGameOnStandardWithTheMessage) {
    Store(Settings::Deck, "carddecks/svg-removed");
    StartGame();
    EXPECT_EQ(MainForm->CardTable->CardDeck()->DeckName(), "Standard");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "Cannot open file carddecks/svg-removed/index.desktop");
    // The game goes on with the deck it has.
    MainForm->DealBtn->click();
    EXPECT_GE(MainForm->Round().RoundCards.size(), 4u);
    EXPECT_EQ(MainForm->Round().RoundCards.front()->Deck, MainForm->CardTable->CardDeck());
}

TEST_F(ThemeDeckTest, AStoredThemeThatIsRefusedLeavesTheGameOnItsDeckAndTheStatusBarSaysWhy) {
    // A picture of the machine's that never ends: the toolkit would wait on it
    // for ever, and the game with it.
    const std::string fifo = Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    TestSupport::TThemeShape shape;
    shape.inBack = "<image width=\"100\" height=\"140\" xlink:href=\"" + fifo + "\"/>";
    TestSupport::WriteCardTheme(Path("data"), "fifo-theme", "Fifo Theme", shape);
    Store(Settings::Deck, "carddecks/fifo-theme");
    StartGame();
    ASSERT_TRUE(ThemeDeckReady());
    EXPECT_EQ(MainForm->CardTable->CardDeck()->DeckName(), "Standard");
    EXPECT_TRUE(StatusMessage().contains("Card theme Fifo Theme: refused: a reference to another "
                                         "file"))
        << StatusMessage().toStdString();
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(ThemeCacheDir() + "/fifo-theme")));
}

TEST_F(ThemeDeckTest, TheStartUpDoesNotWaitForAConversionAndOneThatHangsIsKilledOnItsLimit) {
    // An importer that never finishes, as a theme slow beyond reason would.
    const std::string importer = Path("slow-importer");
    TestSupport::WriteFile(importer, "#!/bin/sh\nexec sleep 60\n");
    ASSERT_EQ(::chmod(importer.c_str(), 0700), 0);
    SetThemeImportProgram(importer);
    SetThemeImportLimits({.wallMs = 1500});
    Store(Settings::Deck, "carddecks/test-theme");
    StartGame();
    // Started, on the game's own deck, and playing, while the theme waits.
    EXPECT_TRUE(MainForm->ThemeDeckPending());
    EXPECT_EQ(MainForm->CardTable->CardDeck()->DeckName(), "Standard");
    MainForm->DealBtn->click();
    EXPECT_GE(MainForm->Round().RoundCards.size(), 4u);

    ASSERT_TRUE(ThemeDeckReady());
    EXPECT_EQ(MainForm->CardTable->CardDeck()->DeckName(), "Standard");
    EXPECT_TRUE(StatusMessage().contains("refused: its conversion took longer than 1 seconds"))
        << StatusMessage().toStdString();
    EXPECT_TRUE(errors.empty());
}

TEST_F(ThemeDeckTest, AGameClosedWhileAThemeIsPreparedKillsTheImporterAndWaitsForNone) {
    const std::string importer = Path("slow-importer");
    TestSupport::WriteFile(importer, "#!/bin/sh\necho $$ > \"" + Path("importer.pid") +
                                         "\"\nexec sleep 60\n");
    ASSERT_EQ(::chmod(importer.c_str(), 0700), 0);
    SetThemeImportProgram(importer);
    Store(Settings::Deck, "carddecks/test-theme");
    StartGame();
    ASSERT_TRUE(MainForm->ThemeDeckPending());
    QByteArray pid;
    ASSERT_TRUE(TestSupport::WaitFor([&] {
        QFile file(QString::fromStdString(Path("importer.pid")));
        return file.open(QIODevice::ReadOnly) && !(pid = file.readAll().trimmed()).isEmpty();
    }));
    QElapsedTimer clock;
    clock.start();
    DeleteGameWindows();
    EXPECT_LT(clock.elapsed(), 10000) << "closing waited for the importer";
    EXPECT_NE(::kill(pid.toInt(), 0), 0) << "the importer is still running";
}

} // namespace
