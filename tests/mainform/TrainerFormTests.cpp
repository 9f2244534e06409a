// The strategy trainer through the main window on arranged decks: Practice
// Mode's verdict after each decision (shown, spoken and recorded, and what the
// advice engine's values make it), the practice bankroll that stays out of the
// hi-score list, and the drill that deals only the positions of its pool.

#include "cards/Card.h"
#include "game/DecisionLog.h"
#include "game/Trainer.h"
#include "game/advice/Advice.h"
#include "tests/mainform/MainFormFixture.h"

namespace {

using namespace MainFormTesting;
using Trainer::TPlayKind;

class TrainerFormTest : public MainFormTest {
protected:
    // The next cards of the stack get these points (1 an ace), in the dealing
    // order: player, hole card, player, up card, then each card drawn.
    void ArrangeNext(const std::vector<int>& points) {
        TCardTable* table = MainForm->CardTable;
        TCardDeck& deck = *table->CardDeck();
        table->ResetTable();
        int slot = 1;
        for (const int wanted : points) {
            int from = slot;
            while (from <= deck.CardCount && CardPoints(*deck.Cards[from]) != wanted)
                ++from;
            ASSERT_LE(from, deck.CardCount) << "no card of " << wanted << " points left";
            std::swap(deck.Cards[slot], deck.Cards[from]);
            ++slot;
        }
        table->PlaceDeck(TBlackjackRound::DeckX, TBlackjackRound::DeckY);
    }

    void SwitchPractice(bool on) {
        ASSERT_NE(MainForm->PracticeItem->isChecked(), on);
        Trigger("PracticeItem");
        ASSERT_TRUE(WaitFor([on] { return MainForm->Round().Practising() == on; }));
    }

    // What the trainer must say of this play in the position on the table,
    // worked out here from the engine's values.
    std::string ExpectedVerdict(TPlayKind play) {
        const auto position = SeenPosition(MainForm->Round(), *MainForm->CardTable->CardDeck());
        EXPECT_TRUE(position);
        const auto advice = Advice::Evaluate(*position);
        EXPECT_TRUE(advice);
        std::map<TPlayKind, std::optional<double>> values = {
            {TPlayKind::pkHit, advice->Hit},
            {TPlayKind::pkHold, advice->Hold},
            {TPlayKind::pkDoubleDown, advice->DoubleDown}};
        double best = advice->Hold;
        TPlayKind bestPlay = TPlayKind::pkHold;
        for (const auto& [kind, value] : values)
            if (value && *value > best + 1e-9) {
                best = *value;
                bestPlay = kind;
            }
        const double cost = best - *values[play];
        if (cost < 1e-9)
            return Trainer::VerdictText({play, play, 0}, MainForm->Round().Bet);
        char money[32];
        std::snprintf(money, sizeof money, "$%.2f", cost * MainForm->Round().Bet);
        return std::string(Trainer::PlayName(bestPlay)) +
               " was best: " + Trainer::PlayGerund(play) + " cost " + money + " on a $" +
               std::to_string(MainForm->Round().Bet) + " bet";
    }

    std::string Verdict() const { return MainForm->VerdictLine->text().toStdString(); }
};

TEST_F(TrainerFormTest, PracticeTellsEachVerdictAfterTheDecisionAsTheEngineValuesIt) {
    StartGame("Ann");
    MainForm->Round().Cash = 345;
    SwitchPractice(true);
    EXPECT_EQ(Stored(Settings::Practice), "1");
    EXPECT_EQ(MainForm->Round().Cash, 100);
    EXPECT_EQ(MainForm->CashLabel->text(), "100");
    EXPECT_EQ(MainForm->InfoTitle->text(), "Practice Bankroll");
    MainForm->Round().Bet = 20;
    // Hard 12 against a 6, a hit (a 2) to 14, then holding: a bust-free dealer.
    ArrangeNext({10, 10, 2, 6, 2, 9});
    MainForm->DealBtn->click();
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    EXPECT_TRUE(MainForm->VerdictLine->isHidden()); // never before the decision
    const std::string hitVerdict = ExpectedVerdict(TPlayKind::pkHit);
    MainForm->HitBtn->click();
    EXPECT_EQ(Verdict(), hitVerdict);
    EXPECT_TRUE(MainForm->VerdictLine->isVisible());
    EXPECT_EQ(MainForm->CardTable->LastAnnouncement(), hitVerdict);
    EXPECT_NE(hitVerdict.find(" was best: hitting cost $"), std::string::npos) << hitVerdict;
    const std::string holdVerdict = ExpectedVerdict(TPlayKind::pkHold);
    MainForm->HoldBtn->click();
    EXPECT_EQ(Verdict(), holdVerdict);
    EXPECT_EQ(MainForm->Round().Phase(), TBlackjackRound::phBetweenRounds);

    // Both decisions are recorded with their positions, and saved with the round.
    const std::deque<TDecision>& decisions = MainForm->Game().Decisions().Decisions();
    ASSERT_EQ(decisions.size(), 2u);
    EXPECT_EQ(decisions[0].Key, (Trainer::TPositionKey{Trainer::TPositionKey::pkHard, 12, 6}));
    EXPECT_EQ(decisions[0].Made, TPlayKind::pkHit);
    EXPECT_FALSE(decisions[0].BestMade());
    EXPECT_EQ(decisions[1].Key, (Trainer::TPositionKey{Trainer::TPositionKey::pkHard, 14, 6}));
    TDecisionLog file;
    EXPECT_FALSE(file.LoadFromFile(MainForm->Game().DecisionsFile()).Refused);
    EXPECT_EQ(file.Decisions(), decisions);
    // The practice round counts apart, with its judged plays.
    const TGameStatistics& statistics = MainForm->Game().Statistics();
    EXPECT_EQ(statistics.Practice().Rounds, 1);
    EXPECT_EQ(statistics.Practice().AdvisedPlays, 2);
    EXPECT_EQ(statistics.AllTime().Rounds, 0);
    EXPECT_TRUE(statistics.History().empty());

    // Out of practice the game's cash is back; decisions are still recorded,
    // but no verdict is shown.
    SwitchPractice(false);
    EXPECT_EQ(MainForm->Round().Cash, 345);
    EXPECT_EQ(MainForm->CashLabel->text(), "345");
    EXPECT_EQ(MainForm->InfoTitle->text(), "Game Information");
    ArrangeNext({10, 10, 2, 6, 9});
    MainForm->DealBtn->click();
    MainForm->HoldBtn->click();
    EXPECT_TRUE(MainForm->VerdictLine->isHidden());
    EXPECT_EQ(MainForm->Game().Decisions().Decisions().size(), 3u);
    EXPECT_EQ(MainForm->Game().Statistics().AllTime().Rounds, 1);
}

TEST_F(TrainerFormTest, StoredPracticeAndDamagedDecisionsAtTheStart) {
    Store(Settings::Practice, "1");
    TestSupport::WriteFile(Path("Decisions.txt"),
                           "VQBlackJack decisions 1\nH16 10 S H 423\nH99 10 S H 1\nboo\n");
    StartGame("Di");
    EXPECT_TRUE(MainForm->PracticeItem->isChecked());
    EXPECT_TRUE(MainForm->Round().Practising());
    EXPECT_EQ(MainForm->MessagePanel->text(), "Decisions file: damaged lines skipped: 2");
    EXPECT_EQ(MainForm->Game().Decisions().Decisions().size(), 1u);
}

TEST_F(TrainerFormTest, PracticeRoundsStayOutOfTheHiScoreList) {
    StartGame("Bo");
    MainForm->Round().Cash = 345;
    SwitchPractice(true);
    // Every window shown meanwhile is noted (New Game's question answered Yes).
    std::vector<std::string> shown;
    QTimer modals;
    QObject::connect(&modals, &QTimer::timeout, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        shown.push_back(modal->objectName().toStdString());
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    modals.start(5);
    // A practice bankruptcy: no notice, no list, a fresh practice bankroll.
    MainForm->Round().Cash = 10;
    MainForm->Round().Bet = 10;
    ArrangeNext({10, 10, 9, 10});
    MainForm->DealBtn->click();
    MainForm->HoldBtn->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(MainForm->Round().Cash, 100);
    EXPECT_FALSE(MainForm->Game().Session().SubmitScore);
    // New Game while practising starts the practice bankroll again, offering
    // nothing: its question, and no list.
    MainForm->Round().Cash = 700;
    Trigger("NewGameItem");
    ASSERT_TRUE(WaitFor([] { return MainForm->Round().Cash == 100; }));
    EXPECT_EQ(shown, std::vector<std::string>{"NewGameQuestion"});
    EXPECT_TRUE(MainForm->Round().Practising());
    modals.stop();
    // Closing offers the game's own cash, never the practice bankroll.
    MainForm->Round().Cash = 900;
    CloseGame();
    const std::string scores = ReadText(ScoreFile());
    EXPECT_NE(scores.find("Score=345\r\nName=Bo"), std::string::npos) << scores;
    EXPECT_EQ(scores.find("Score=900"), std::string::npos) << scores;
    EXPECT_EQ(scores.find("Score=10\r"), std::string::npos) << scores;
}

TEST_F(TrainerFormTest, DrillDealsOnlyItsPoolJudgesEachAnswerAndLeavesToNormalPlay) {
    // Hard 13 against a 2 missed three times: the drill deals it among the closest calls.
    std::string decisions = "VQBlackJack decisions 1\n";
    for (int i = 0; i < 3; ++i)
        decisions += "H13 2 H S 500\n";
    TestSupport::WriteFile(Path("Decisions.txt"), decisions);
    StartGame("Cy");
    const int cash = MainForm->Round().Cash;
    Trigger("DrillItem");
    ASSERT_TRUE(WaitFor([] { return MainForm->Drilling(); }));
    ASSERT_NE(MainForm->Drill(), nullptr);
    const std::vector<Trainer::TPositionKey>& pool = MainForm->Drill()->Pool();
    const Trainer::TPositionKey missed{Trainer::TPositionKey::pkHard, 13, 2};
    EXPECT_NE(std::find(pool.begin(), pool.end(), missed), pool.end());
    EXPECT_GT(pool.size(), 1u);
    EXPECT_FALSE(MainForm->PracticeItem->isEnabled());
    EXPECT_TRUE(MainForm->DrillItem->isEnabled());
    const std::size_t before = MainForm->Game().Decisions().Decisions().size();
    for (int answer = 0; answer < 12; ++answer) {
        const TBlackjackRound& round = MainForm->Round();
        ASSERT_EQ(round.Phase(), TBlackjackRound::phPlayerTurn) << answer;
        ASSERT_EQ(round.RoundCards.size(), 4u);
        const auto key =
            Trainer::KeyOf({CardPoints(*round.RoundCards[0]), CardPoints(*round.RoundCards[2])},
                           CardPoints(*round.RoundCards[3]));
        ASSERT_TRUE(key);
        EXPECT_NE(std::find(pool.begin(), pool.end(), *key), pool.end()) << Trainer::KeyText(*key);
        const TPlayKind play = answer % 3 == 0   ? TPlayKind::pkHit
                               : answer % 3 == 1 ? TPlayKind::pkHold
                                                 : TPlayKind::pkDoubleDown;
        const std::string expected = ExpectedVerdict(play);
        (play == TPlayKind::pkHit    ? MainForm->HitBtn
         : play == TPlayKind::pkHold ? MainForm->HoldBtn
                                     : MainForm->DblBtn)
            ->click();
        // Scored at once, recorded, and the next position is dealt.
        EXPECT_EQ(Verdict(), expected);
        EXPECT_EQ(MainForm->CardTable->LastAnnouncement(), expected);
        const std::deque<TDecision>& recorded = MainForm->Game().Decisions().Decisions();
        ASSERT_EQ(recorded.size(), before + answer + 1);
        EXPECT_EQ(recorded.back().Key, *key);
        EXPECT_EQ(recorded.back().Made, play);
    }
    // No money moved and no round counted.
    EXPECT_EQ(MainForm->Round().Cash, cash);
    EXPECT_EQ(MainForm->Game().Session().GamesPlayed, 0);
    EXPECT_EQ(MainForm->Game().Statistics().AllTime().Rounds, 0);
    TDecisionLog file;
    file.LoadFromFile(MainForm->Game().DecisionsFile());
    EXPECT_EQ(file.Decisions().size(), before + 12);

    // Leaving the drill gives the hand up: normal play goes on.
    Trigger("DrillItem");
    ASSERT_TRUE(WaitFor([] { return !MainForm->Drilling(); }));
    EXPECT_EQ(MainForm->Round().Phase(), TBlackjackRound::phBetweenRounds);
    EXPECT_TRUE(MainForm->DealBtn->isEnabled());
    EXPECT_TRUE(MainForm->PracticeItem->isEnabled());
    DealOpenRound();
    EXPECT_EQ(MainForm->Round().RoundCards.size(), 4u);
}

} // namespace
