// Options > Rules in the game: the choice stored and found again at the next
// start, damaged stored rules giving Classic, a change offering the cash to
// the list of the rules played and starting a new game, and the hi-score list
// and statistics of every rule set in files of their own (Classic's the
// game's files of always, untouched by play under other rules), shared by two
// copies of the game as Classic's are.

#include "game/RulesWindow.h"
#include "game/rules/RuleNames.h"
#include "scores/ScoreList.h"
#include "tests/mainform/MainFormFixture.h"

namespace {

using namespace MainFormTesting;
using Rules::TRulePreset;
using Rules::TRules;

class RuleSetTest : public MainFormTest {
protected:
    // Options > Rules, the window answered by choose and Ok; when the rules
    // change, the Hi Scores window that comes next is read and closed.
    void ChooseRules(std::function<void(TRulesWindow&)> choose) {
        hiScoresShown = false;
        TriggerWithModal("RulesItem", [this, choose](QWidget* modal) {
            auto* window = qobject_cast<TRulesWindow*>(modal);
            ASSERT_NE(window, nullptr) << modal->objectName().toStdString();
            choose(*window);
            if (window->ChosenRules() == SessionRules()) {
                window->OkButton->click();
                return;
            }
            TestSupport::OnNextModal([this](QWidget* next) {
                auto* scores = qobject_cast<THiScoresWindow*>(next);
                ASSERT_NE(scores, nullptr) << next->objectName().toStdString();
                hiScoresShown = true;
                rulesLine = scores->RulesLabel->text().toStdString();
                const QTreeWidgetItem* first = scores->ScoreListBox->topLevelItem(0);
                firstLine = (first->text(THiScoresWindow::NameColumn) + "  " +
                             first->text(THiScoresWindow::CashColumn))
                                .toStdString();
                scores->OkButton->click();
            });
            window->OkButton->click();
        });
        ASSERT_TRUE(WaitFor([] { return !QApplication::activeModalWidget(); }));
        QCoreApplication::processEvents();
    }
    void ChoosePreset(TRulePreset preset) {
        ChooseRules([preset](TRulesWindow& window) {
            window.PresetList->setCurrentRow(static_cast<int>(preset));
        });
    }

    const TRules& SessionRules() const { return MainForm->Game().Session().Rules; }
    std::string ShownRules() const {
        MainForm->HiScoresWindow->EnsureWidgets();
        return MainForm->HiScoresWindow->RulesLabel->text().toStdString();
    }

    bool hiScoresShown = false;
    std::string rulesLine; // the Hi Scores window's, when the change showed it
    std::string firstLine; // its first rank, "name  cash"
};

TEST_F(RuleSetTest, TheChosenRulesAreStoredAndComeBackAtTheNextStart) {
    StartGame("Ann");
    EXPECT_EQ(SessionRules(), Rules::ClassicRules);
    EXPECT_EQ(ShownRules(), "Rules: Classic");
    ChoosePreset(TRulePreset::rpEuropean);
    EXPECT_EQ(SessionRules(), Rules::RulesOf(TRulePreset::rpEuropean));
    EXPECT_EQ(Stored(Settings::RuleSet), "european");
    CloseGame();
    DeleteGameWindows();

    StartGame("Ann");
    EXPECT_EQ(SessionRules(), Rules::RulesOf(TRulePreset::rpEuropean));
    EXPECT_EQ(ShownRules(), "Rules: European");
    EXPECT_EQ(MainForm->Game().Session().ScoreFileName, Path("Topscores-european.scr"));
    // Custom: the table shown, with eight decks and insurance.
    ChooseRules([](TRulesWindow& window) {
        EXPECT_EQ(window.PresetList->currentRow(), static_cast<int>(TRulePreset::rpEuropean));
        window.PresetList->setCurrentRow(TRulesWindow::CustomRow);
        window.DecksCombo->setCurrentIndex(4);
        window.InsuranceCombo->setCurrentIndex(1);
    });
    TRules custom = Rules::RulesOf(TRulePreset::rpEuropean);
    custom.Decks = 8;
    custom.Insurance = true;
    EXPECT_EQ(SessionRules(), custom);
    EXPECT_EQ(Stored(Settings::RuleSet), "custom");
    EXPECT_EQ(Stored(Settings::RuleDecks), "8");
    CloseGame();
    DeleteGameWindows();

    StartGame("Ann");
    EXPECT_EQ(SessionRules(), custom);
    EXPECT_EQ(ShownRules(), "Rules: Custom (8 decks, S17, 3:2)");
    // The window opens on them.
    TriggerWithModal("RulesItem", [&custom](QWidget* modal) {
        auto* window = qobject_cast<TRulesWindow*>(modal);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->CustomChosen());
        EXPECT_EQ(window->ChosenRules(), custom);
        window->CancelButton->click();
    });
    CloseGame();
}

TEST_F(RuleSetTest, DamagedStoredRulesStartClassic) {
    const struct {
        const char* set;
        const char* decks;
        int expectedDecks;
        bool classic;
    } cases[] = {
        {"european\x7f", "6", 1, true},
        {"Six-Deck Shoe", "6", 1, true},
        // Every option damaged or missing: their Classic values, which are Classic.
        {"custom", "12", 1, true},
        {"custom", "8", 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.set) + ", decks " + c.decks);
        Store(Settings::RuleSet, c.set);
        Store(Settings::RuleDecks, c.decks);
        Store(Settings::RuleMaxHands, "-1");
        StartGame();
        EXPECT_EQ(SessionRules() == Rules::ClassicRules, c.classic);
        EXPECT_EQ(SessionRules().Decks, c.expectedDecks);
        EXPECT_EQ(SessionRules().MaxHands, 1);
        EXPECT_TRUE(Rules::IsPlayable(SessionRules()));
        EXPECT_EQ(MainForm->Game().Session().ScoreFileName,
                  Path(Rules::ScoreFileNameOf(SessionRules())));
        EXPECT_TRUE(errors.empty());
        CloseGame();
        DeleteGameWindows();
    }
}

TEST_F(RuleSetTest, AChangeOffersTheCashToTheListOfTheRulesPlayedAndStartsANewGame) {
    StartGame("Ann");
    DealOpenRound();
    MainForm->HoldBtn->click();
    TBlackjackRound& round = MainForm->Round();
    round.Cash = 250;
    // The same rules again, or Cancel: nothing happens.
    ChoosePreset(TRulePreset::rpClassic);
    EXPECT_FALSE(hiScoresShown);
    TriggerWithModal("RulesItem", [](QWidget* modal) {
        auto* window = qobject_cast<TRulesWindow*>(modal);
        ASSERT_NE(window, nullptr);
        window->PresetList->setCurrentRow(1);
        window->CancelButton->click();
    });
    EXPECT_EQ(round.Cash, 250);
    EXPECT_EQ(SessionRules(), Rules::ClassicRules);

    MainForm->StatisticsItem->trigger();
    ASSERT_TRUE(WaitFor(
        [] { return MainForm->StatisticsWindow && MainForm->StatisticsWindow->isVisible(); }));
    EXPECT_EQ(MainForm->StatisticsWindow->RulesLabel->text(), "Rules: Classic");
    EXPECT_EQ(MainForm->StatisticsWindow->Figure(0, true)->text(),
              QString::number(MainForm->Game().Session().GamesPlayed));

    ChoosePreset(TRulePreset::rpSixDeckShoe);
    EXPECT_TRUE(hiScoresShown);
    EXPECT_EQ(rulesLine, "Rules: Classic") << "the list of the rules the cash was won by";
    EXPECT_EQ(firstLine, "Ann  250");
    EXPECT_NE(ReadText(ScoreFile()).find("Score=250\r\nName=Ann"), std::string::npos);
    EXPECT_FALSE(MainForm->Game().Session().SubmitScore);
    // A new game on the new rules, with their own list and statistics.
    EXPECT_EQ(SessionRules(), Rules::RulesOf(TRulePreset::rpSixDeckShoe));
    EXPECT_EQ(round.Phase(), TBlackjackRound::phBetweenRounds);
    EXPECT_EQ(round.Cash, 100);
    EXPECT_EQ(MainForm->CashLabel->text(), "100");
    EXPECT_EQ(MainForm->LastHandLine->text(), "New Game");
    EXPECT_EQ(ShownRules(), "Rules: Six-deck shoe");
    EXPECT_EQ(MainForm->HiScoresWindow->Scores().Items(0).Score, 0) << "a list of its own";
    EXPECT_EQ(MainForm->Game().StatisticsFile(), Path("Statistics-six-deck-shoe.txt"));
    const TGameStatistics& statistics = MainForm->Game().Statistics();
    EXPECT_EQ(statistics.Cash(), 100);
    EXPECT_EQ(statistics.Game().Rounds, 0);
    EXPECT_EQ(statistics.AllTime().Rounds, 0) << "the six-deck shoe has not been played yet";
    // The statistics window, open beside the game, follows.
    EXPECT_EQ(MainForm->StatisticsWindow->RulesLabel->text(), "Rules: Six-deck shoe");
    EXPECT_EQ(MainForm->StatisticsWindow->Figure(0, true)->text(), "0");

    // Play under them leaves Classic's files as they are, byte for byte.
    const std::string classicScores = ReadText(ScoreFile());
    const std::string classicStatistics = ReadText(Path("Statistics.txt"));
    ASSERT_FALSE(classicStatistics.empty());
    DealOpenRound();
    MainForm->HoldBtn->click();
    EXPECT_EQ(statistics.AllTime().Rounds, 1);
    EXPECT_NE(ReadText(Path("Statistics-six-deck-shoe.txt")).find("rounds 1\n"), std::string::npos);
    round.Cash = 180;
    CloseGame();
    EXPECT_EQ(ReadText(ScoreFile()), classicScores);
    EXPECT_EQ(ReadText(Path("Statistics.txt")), classicStatistics);
    EXPECT_NE(ReadText(Path("Topscores-six-deck-shoe.scr")).find("Score=180\r\nName=Ann"),
              std::string::npos);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RuleSetTest, TwoCopiesOfTheGameShareACustomRuleSetsListAndStatistics) {
    TRules custom = Rules::RulesOf(TRulePreset::rpSingleDeck65);
    custom.LateSurrender = true;
    for (const auto& [name, value] : Settings::RulesValues(custom))
        Store(name, value);
    const std::string scores = Path(Rules::ScoreFileNameOf(custom));
    const std::string figures = Path(Rules::StatisticsFileNameOf(custom));
    EXPECT_EQ(scores, Path("Topscores-custom-1d60-h17-peek-6to5-any-2h-ins-ls.scr"));
    StartGame("Ann");
    ASSERT_EQ(SessionRules(), custom);
    DealOpenRound();
    MainForm->HoldBtn->click();

    // Meanwhile another copy on the same rules enters a result and saves two
    // rounds of its own.
    TScores other;
    other.LoadFromFile(scores);
    other.SubmitToFile(500, "Bob", scores);
    TGameStatistics otherFigures;
    ASSERT_TRUE(otherFigures.LoadFromFile(figures));
    otherFigures.RecordRound({.Result = TRoundRecord::rrWon, .CashChange = 10, .CashAfter = 110});
    otherFigures.RecordRound({.Result = TRoundRecord::rrLost, .CashChange = -10, .CashAfter = 100});
    ASSERT_TRUE(otherFigures.SaveToFile(figures));

    // This copy's next round and its close add to both, keeping the other's.
    DealOpenRound();
    MainForm->HoldBtn->click();
    MainForm->Round().Cash = 300;
    CloseGame();
    const std::string list = ReadText(scores);
    EXPECT_NE(list.find("Score=500\r\nName=Bob"), std::string::npos) << list;
    EXPECT_NE(list.find("Score=300\r\nName=Ann"), std::string::npos) << list;
    EXPECT_NE(ReadText(figures).find("rounds 4\n"), std::string::npos) << ReadText(figures);
    EXPECT_FALSE(Platform::FileExists(ScoreFile()));
    EXPECT_FALSE(Platform::FileExists(Path("Statistics.txt")));
}

} // namespace
