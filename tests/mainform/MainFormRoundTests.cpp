// The main window through whole rounds: a bankruptcy and the new game, commands
// queued while others run, the advice worked out beside the game, the
// statistics window and file, and a start-up that finds no card sets.

#include "tests/mainform/MainFormFixture.h"

namespace {

using namespace MainFormTesting;

TEST_F(MainFormTest, BankruptcyOffersTheCashRewritesTheListAndStartsANewGame) {
    // A list of losers: a result of 0 enters at the top.
    std::string file;
    for (int rank = 1; rank <= 5; ++rank)
        file += "[Rank " + std::to_string(rank) + "]\r\nScore=-50\r\nName=Old" +
                std::to_string(rank) + "\r\n";
    TestSupport::WriteFile(ScoreFile(), file);
    StartGame("Bo");
    sounds.clear();
    std::string cashShown, firstLine, fileWhileShown;
    int markedRank = 0;
    PlayToBankruptcy([&](THiScoresWindow* scores) {
        cashShown = MainForm->CashLabel->text().toStdString();
        const QTreeWidgetItem* first = scores->ScoreListBox->topLevelItem(0);
        firstLine = (first->text(THiScoresWindow::NameColumn) + "  " +
                     first->text(THiScoresWindow::CashColumn))
                        .toStdString();
        markedRank = scores->MarkedRank();
        fileWhileShown = ReadText(ScoreFile());
        scores->OkButton->click();
    });
    EXPECT_EQ(cashShown, "0");
    EXPECT_EQ(firstLine, "Bo  0");
    EXPECT_EQ(markedRank, 1);
    EXPECT_EQ(fileWhileShown.rfind("[Rank 1]\r\nScore=0\r\nName=Bo\r\n", 0), 0u) << fileWhileShown;
    EXPECT_NE(fileWhileShown.find("Name=Old4"), std::string::npos);
    EXPECT_EQ(fileWhileShown.find("Name=Old5"), std::string::npos);
    EXPECT_FALSE(MainForm->Game().Session().SubmitScore);

    // A new game on a fresh, shuffled deck.
    const TBlackjackRound& round = MainForm->Round();
    EXPECT_EQ(round.Cash, 100);
    EXPECT_EQ(round.Bet, 10);
    EXPECT_EQ(MainForm->CashLabel->text(), "100");
    EXPECT_EQ(MainForm->BetEdit->value(), 10);
    EXPECT_EQ(MainForm->LastHandLine->text(), "New Game");
    EXPECT_EQ(MainForm->EventLine->text(), "");
    EXPECT_EQ(MainForm->ResultLine->text(), "");
    EXPECT_TRUE(MainForm->UserPic->isHidden());
    EXPECT_TRUE(MainForm->DealerPic->isHidden());
    EXPECT_EQ(MainForm->Game().Session().GamesPlayed, 1);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "ShuffleSound");
    const TCardTable* table = MainForm->CardTable;
    EXPECT_EQ(table->TableCount(), 0);
    EXPECT_EQ(table->CardDeck()->CardsLeft(), 52);
    const TCard* bottom = table->CardDeck()->Cards[52].get();
    EXPECT_TRUE(bottom->Drawn);
    EXPECT_EQ(bottom->X, 500);
    EXPECT_EQ(bottom->Y, 250);
    for (int i = 1; i <= 52; ++i) {
        EXPECT_FALSE(table->CardDeck()->Cards[static_cast<size_t>(i)]->FaceUp) << i;
        EXPECT_EQ(table->CardDeck()->Cards[static_cast<size_t>(i)]->State, 0) << i;
    }
    EXPECT_TRUE(MainForm->DealBtn->isEnabled());
    EXPECT_FALSE(MainForm->HitBtn->isEnabled());
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainFormTest, DealQueuedWhileTheBankruptcysHiScoresCloseRunsAfterTheReset) {
    StartGame("Bo");
    PlayToBankruptcy([](THiScoresWindow* scores) {
        // The click arrives as the window goes away.
        PostClick(MainForm->DealBtn);
        scores->OkButton->click();
    });
    TBlackjackRound& round = MainForm->Round();
    const TCardDeck* deck = MainForm->CardTable->CardDeck();
    ASSERT_TRUE(WaitFor([&] { return deck->DealtCount > 0; }));
    QCoreApplication::processEvents();
    // One round on the new game's deck, dealt after the reset had gathered it.
    EXPECT_EQ(round.RoundCards.size(), 4u);
    ExpectTableMatchesRound();
    // It plays on to its end.
    if (round.Phase() == TBlackjackRound::phPlayerTurn) {
        EXPECT_EQ(round.Cash, 100);
        EXPECT_EQ(MainForm->LastHandLine->text(), "New Game");
        MainForm->HoldBtn->click();
        EXPECT_EQ(round.Phase(), TBlackjackRound::phBetweenRounds);
        ExpectTableMatchesRound();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainFormTest, DealClickedAgainDuringADealIsHandledAfterIt) {
    StartGame();
    TInputWatch watch(MainForm->DealBtn);
    bool posted = false;
    MainForm->CardTable->SetAnimationObserver([&](const TAnimationStep&) {
        if (!posted)
            PostClick(MainForm->DealBtn);
        posted = true;
    });
    MainForm->DealBtn->click();
    ASSERT_TRUE(posted);
    ASSERT_TRUE(WaitFor([&] { return watch.Arrived == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.ArrivedDuringCommand, 0);
    // By then the round is open and Deal is not available: the click is lost.
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    EXPECT_EQ(MainForm->Round().RoundCards.size(), 4u);
    EXPECT_EQ(MainForm->Game().Session().GamesPlayed, 0);
    ExpectTableMatchesRound();
}

TEST_F(MainFormTest, KeyPressedDuringASlideWaitsAndActsOnTheRoundItFinds) {
    StartGame();
    TInputWatch watch(MainForm->HitBtn);
    bool posted = false;
    MainForm->CardTable->SetAnimationObserver([&](const TAnimationStep&) {
        // Hit is not available while the cards are dealt.
        if (!posted)
            PostKey(MainForm->HitBtn, Qt::Key_Space);
        posted = true;
    });
    MainForm->DealBtn->click();
    ASSERT_TRUE(posted);
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    ASSERT_TRUE(WaitFor([&] { return watch.Arrived == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.ArrivedDuringCommand, 0);
    // It reached the open round: a Hit.
    EXPECT_EQ(MainForm->Round().RoundCards.size(), 5u);
    ExpectTableMatchesRound();
}

TEST_F(MainFormTest, AdviceItemShowsTheValuesDuringThePlayersTurnAndIsStored) {
    StartGame();
    EXPECT_TRUE(MainForm->AdviceItem->isCheckable());
    EXPECT_FALSE(MainForm->AdviceItem->isChecked()) << "off by default";
    DealOpenRound();
    EXPECT_FALSE(MainForm->AdvicePanel->isVisible());
    Trigger("AdviceItem");
    EXPECT_EQ(Stored(Settings::ShowAdvice), "1");
    WaitForAdvice();
    EXPECT_TRUE(MainForm->AdvicePanel->isVisible()) << "shown mid-round";

    const auto seen = SeenPosition(MainForm->Round(), *MainForm->CardTable->CardDeck());
    ASSERT_TRUE(seen);
    const auto advice = Advice::Evaluate(*seen);
    ASSERT_TRUE(advice);
    const QString hold = MainForm->AdvicePanel->HoldLabel->text();
    EXPECT_TRUE(hold.startsWith(QString::fromStdString("Hold: " + FormatAdviceValue(advice->Hold))))
        << hold.toStdString();
    int marked = 0;
    for (QLabel* play : {MainForm->AdvicePanel->HitLabel, MainForm->AdvicePanel->HoldLabel,
                         MainForm->AdvicePanel->DoubleDownLabel})
        marked += play->text().endsWith("(best)");
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(MainForm->AdvicePanel->DealerLabel->text().contains("bust "));
    EXPECT_TRUE(MainForm->AdvicePanel->toolTip().contains("face-down card is not used"));

    // A Hit closes Double Down: its value goes with it (below 12 nothing busts).
    if (MainForm->Round().PlayerTotal < 12) {
        MainForm->HitBtn->click();
        WaitForAdvice();
        EXPECT_TRUE(MainForm->AdvicePanel->isVisible());
        EXPECT_FALSE(MainForm->AdvicePanel->DoubleDownLabel->isVisible());
    }
    if (MainForm->Round().Phase() == TBlackjackRound::phPlayerTurn)
        MainForm->HoldBtn->click();
    EXPECT_FALSE(MainForm->AdvicePanel->isVisible()) << "only during the player's turn";

    CloseGame();
    DeleteGameWindows();
    StartGame();
    EXPECT_TRUE(MainForm->AdviceItem->isChecked()) << "the stored choice comes back";
    Trigger("AdviceItem");
    EXPECT_EQ(Stored(Settings::ShowAdvice), "0");
}

// Holds back each advice the main window's panel works out until the test
// lets it go, and marks it with its place in line as its Hold value (+1.00,
// +2.00 ...). Lets everything go when it ends, so the panel's thread can stop.
class TAdviceGate {
public:
    explicit TAdviceGate(TAdviceWorker& worker) : state_(std::make_shared<TState>()) {
        worker.SetEvaluator([state = state_](const Advice::TPosition& position) {
            std::unique_lock lock(state->mutex);
            const int place = ++state->started;
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return state->released >= place; });
            auto advice = Advice::Evaluate(position);
            if (advice)
                advice->Hold = place;
            return advice;
        });
    }
    ~TAdviceGate() { Release(1000); }
    void Release(int count = 1) {
        const std::lock_guard lock(state_->mutex);
        state_->released += count;
        state_->changed.notify_all();
    }
    int Started() const {
        const std::lock_guard lock(state_->mutex);
        return state_->started;
    }
    // Whether count positions have reached the gate within a few seconds.
    bool WaitStarted(int count) const {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, 10s, [&] { return state_->started >= count; });
    }

private:
    struct TState {
        std::mutex mutex;
        std::condition_variable changed;
        int started = 0;
        int released = 0;
    };
    std::shared_ptr<TState> state_;
};

TEST_F(MainFormTest, AdviceIsWorkedOutBesideTheCommandsAndAStaleOneIsDropped) {
    StartGame();
    Trigger("AdviceItem");
    TAdviceGate gate(MainForm->AdvicePanel->Worker());
    TAdvicePanel* panel = MainForm->AdvicePanel;

    // The deal's advice is held back: the deal is done all the same, and so is
    // the Hold that follows it, while the panel waits.
    DealOpenRound();
    ASSERT_TRUE(gate.WaitStarted(1));
    EXPECT_TRUE(panel->AdvicePending());
    EXPECT_FALSE(panel->isVisible()) << "nothing shown before the values are there";
    EXPECT_TRUE(MainForm->HoldBtn->isEnabled());
    const int before = MainForm->Game().Session().GamesPlayed;
    MainForm->HoldBtn->click();
    EXPECT_EQ(MainForm->Game().Session().GamesPlayed, before + 1)
        << "the Hold settled the round before the advice came";
    EXPECT_EQ(gate.Started(), 1) << "still the first advice, still held back";
    EXPECT_FALSE(panel->AdvicePending()) << "no advice between rounds";

    // The next round's advice is asked for; the first one comes back only then
    // (its result is handed over before the panel's thread starts on the next)
    // and belongs to a round gone by: dropped.
    DealOpenRound();
    gate.Release();
    ASSERT_TRUE(gate.WaitStarted(2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->AdvicePending());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->ShownBest());

    gate.Release();
    WaitForAdvice();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->HoldLabel->text().startsWith("Hold: +2.00")) << "the second advice";
    EXPECT_TRUE(panel->ShownBest());
}

TEST_F(MainFormTest, StatisticsWindowFollowsTheRoundsAndKeepsItsFile) {
    StartGame();
    Trigger("AdviceItem");
    DealOpenRound();
    WaitForAdvice();
    const int dealt =
        MainForm->Game().Session().GamesPlayed; // blackjacks may have settled rounds already
    const bool holdIsBest = MainForm->AdvicePanel->HoldLabel->text().endsWith("(best)");
    MainForm->HoldBtn->click();
    ASSERT_EQ(MainForm->Game().Session().GamesPlayed, dealt + 1);
    Trigger("StatisticsItem");
    QCoreApplication::processEvents();
    TStatisticsForm* window = MainForm->StatisticsWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal()) << "it stays up beside the game";
    EXPECT_EQ(window->windowTitle(), "Statistics");
    // Its size is what its rows and chart ask for, not to be stretched or
    // maximised into empty space.
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->Figure(0, false)->text(),
              QString::number(MainForm->Game().Session().GamesPlayed));
    EXPECT_EQ(window->Figure(0, true)->text(),
              QString::number(MainForm->Game().Session().GamesPlayed));
    EXPECT_EQ(window->Figure(11, false)->text(), holdIsBest ? "1 of 1 (100%)" : "0 of 1 (0%)")
        << "the Hold was made with the advice shown";

    // Each settled round reaches the file at once and the open window.
    const std::string file = Path("Statistics.txt");
    EXPECT_EQ(MainForm->Game().StatisticsFile(), file);
    EXPECT_NE(ReadText(file).find("rounds " +
                                  std::to_string(MainForm->Game().Session().GamesPlayed) + "\n"),
              std::string::npos);
    DealOpenRound();
    MainForm->HoldBtn->click();
    EXPECT_EQ(window->Figure(0, true)->text(),
              QString::number(MainForm->Game().Session().GamesPlayed));

    // Reset asks first: no keeps everything, yes clears the all-time figures.
    const auto answer = [](QMessageBox::StandardButton button) {
        TestSupport::OnNextModal([button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            box->button(button)->click();
        });
    };
    answer(QMessageBox::No);
    window->ResetButton->click();
    EXPECT_EQ(MainForm->Game().Statistics().AllTime().Rounds,
              MainForm->Game().Session().GamesPlayed);
    answer(QMessageBox::Yes);
    window->ResetButton->click();
    EXPECT_EQ(MainForm->Game().Statistics().AllTime().Rounds, 0);
    EXPECT_EQ(MainForm->Game().Statistics().Game().Rounds, MainForm->Game().Session().GamesPlayed)
        << "the game's stay";
    EXPECT_EQ(window->Figure(0, true)->text(), "0");
    EXPECT_NE(ReadText(file).find("rounds 0\n"), std::string::npos);
    window->CloseButton->click();
    EXPECT_FALSE(window->isVisible());
    CloseGame();
}

TEST_F(MainFormTest, DamagedStatisticsFileGivesFreshFiguresAndAStatusLine) {
    TestSupport::WriteFile(Path("Statistics.txt"), "VQBlackJack statistics 1\nrounds lots\n");
    StartGame();
    EXPECT_EQ(MainForm->MessagePanel->text(), "Statistics file damaged");
    EXPECT_EQ(MainForm->Game().Statistics().AllTime().Rounds, 0);
    CloseGame();
    DeleteGameWindows();

    // A FIFO under the file's name is no file: the start goes on at once.
    TestSupport::MakeFifo(Path("Statistics.txt"));
    {
        TestSupport::TWatchdog watchdog("a start with a FIFO for the statistics", 20);
        StartGame();
    }
    EXPECT_EQ(MainForm->MessagePanel->text(), "Statistics file damaged");
    DealOpenRound();
    MainForm->HoldBtn->click();
    EXPECT_NE(ReadText(Path("Statistics.txt"))
                  .find("rounds " + std::to_string(MainForm->Game().Session().GamesPlayed)),
              std::string::npos)
        << "the next round writes a good file";
    CloseGame();
}

TEST_F(MainFormTest, StartUpRemovesTheStatisticsTemporaryFilesOfADeadSave) {
    const std::string left = Path("Statistics.txt.tmp-Ab12Cd");
    TestSupport::WriteFile(left, "VQBlackJack statistics 1\nrounds");
    StartGame();
    EXPECT_FALSE(Platform::FileExists(left));
    CloseGame();
}

TEST(ProgramStart, MissingCardSetsEndTheStartWithTheirMessage) {
    QTemporaryDir empty;
    TestSupport::ScopedCurrentDir there(empty.path().toStdString());
    const std::string path = Platform::GetEnvironmentVariableNoCase("PATH");
    ::setenv("PATH", empty.path().toLocal8Bit().constData(), 1);
    // The player is asked for the card sets and gives up.
    TestSupport::OnNextModal([](QWidget* modal) {
        if (auto* cancel = modal->findChild<QPushButton*>("Button2"))
            cancel->click();
    });
    try {
        OpenGameWindows({.StoreFile = empty.filePath("s.ini").toStdString(),
                         .ProgramDir = empty.path().toStdString()});
        ADD_FAILURE() << "the windows were built without card sets";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Cardsets directory not found.");
    }
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(MainForm, nullptr) << "no window is left behind";
}

} // namespace
