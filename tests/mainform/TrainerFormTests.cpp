// The strategy trainer through the main window on arranged decks: Practice
// Mode's verdict after each decision (shown, spoken and recorded, and what the
// advice engine's values make it), the practice bankroll that stays out of the
// hi-score list, and the drill that deals only the positions of its pool.

#include "cards/Card.h"
#include "game/DecisionLog.h"
#include "game/Trainer.h"
#include "game/advice/Advice.h"
#include "game/rules/RuleNames.h"
#include "tests/mainform/MainFormFixture.h"

namespace {

using namespace MainFormTesting;
using Trainer::TPlayKind;

// The drill's closest calls are worked out on a thread: a generous bound on
// them, for a build without optimisation or with the sanitizers.
constexpr std::chrono::seconds DrillPoolWait{180};

class TrainerFormTest : public MainFormTest {
protected:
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
        return position ? ExpectedVerdict(play, *position) : std::string();
    }
    // The same for a position built by hand.
    std::string ExpectedVerdict(TPlayKind play, const Advice::TPosition& position) {
        const auto advice = Advice::Evaluate(position);
        EXPECT_TRUE(advice);
        if (!advice)
            return {};
        std::map<TPlayKind, std::optional<double>> values = {
            {TPlayKind::pkHit, advice->Hit},
            {TPlayKind::pkHold, advice->Hold},
            {TPlayKind::pkDoubleDown, advice->DoubleDown},
            {TPlayKind::pkSplit, advice->Split},
            {TPlayKind::pkSurrender, advice->Surrender}};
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

// A position of the six-deck shoe built by hand from the cards seen.
Advice::TPosition OnTheShoe(const std::vector<int>& seen, int total, bool ace, int up, int pair,
                            bool insurance = false) {
    Advice::TPosition position;
    position.Rules = Rules::RulesOf(Rules::TRulePreset::rpSixDeckShoe);
    position.Unseen = Advice::FullShoe(6);
    for (int points : seen)
        --position.Unseen[points - 1];
    position.PlayerTotal = total;
    position.PlayerHasAce = ace;
    position.DealerUpPoints = up;
    position.CanDoubleDown = true;
    position.PairPoints = pair;
    position.InsuranceOpen = insurance;
    return position;
}

std::string Dollars(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", amount);
    return text;
}

TEST_F(TrainerFormTest, PracticeOnAShoeJudgesSplitsSurrenderAndTheInsuranceQuestion) {
    Store(Settings::RuleSet, Rules::PresetId(Rules::TRulePreset::rpSixDeckShoe));
    StartGame("Ann");
    SwitchPractice(true);
    const auto click = [](QPushButton* button) {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        button->click();
    };

    // A pair of tens split against a 6: holding the 20 was best.
    ArrangeNext({10, 5, 10, 6, 9, 9});
    MainForm->DealBtn->click();
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    const std::string split =
        ExpectedVerdict(TPlayKind::pkSplit, OnTheShoe({10, 10, 6}, 20, false, 6, 10));
    EXPECT_NE(split.find("Hold was best: splitting cost $"), std::string::npos) << split;
    click(MainForm->SplitBtn);
    EXPECT_EQ(Verdict(), split);
    EXPECT_EQ(MainForm->CardTable->LastAnnouncement(), split);
    EXPECT_EQ(MainForm->Round().HandCount(), 2);
    // The split hands are judged too, each as the hand it is.
    click(MainForm->HoldBtn);
    EXPECT_EQ(MainForm->Round().ActiveHand(), 1);
    click(MainForm->HoldBtn);
    EXPECT_EQ(MainForm->Round().Phase(), TBlackjackRound::phBetweenRounds);

    // Eights split against a 6: the best play.
    ArrangeNext({8, 5, 8, 6, 3, 3});
    MainForm->DealBtn->click();
    const std::string eights =
        ExpectedVerdict(TPlayKind::pkSplit, OnTheShoe({8, 8, 6}, 16, false, 6, 8));
    EXPECT_EQ(eights, "Splitting was the best play");
    click(MainForm->SplitBtn);
    EXPECT_EQ(Verdict(), eights);
    click(MainForm->HoldBtn);
    click(MainForm->HoldBtn);

    // Hard 16 against a 10, surrendered.
    ArrangeNext({10, 5, 6, 10});
    MainForm->DealBtn->click();
    const std::string surrender =
        ExpectedVerdict(TPlayKind::pkSurrender, OnTheShoe({10, 6, 10}, 16, false, 10, 0));
    click(MainForm->SurrenderBtn);
    EXPECT_EQ(Verdict(), surrender);
    EXPECT_EQ(MainForm->Round().Phase(), TBlackjackRound::phBetweenRounds);

    // Insurance taken on a 19: the bet is worth less than nothing.
    ArrangeNext({10, 5, 9, 1});
    MainForm->DealBtn->click();
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phInsurance);
    const auto insured = Advice::Evaluate(OnTheShoe({10, 9, 1}, 19, false, 1, 0, true));
    ASSERT_TRUE(insured && insured->Insurance);
    ASSERT_LT(*insured->Insurance, 0);
    click(MainForm->InsureBtn);
    EXPECT_EQ(Verdict(), "Declining insurance was best: taking it cost " +
                             Dollars(-*insured->Insurance * 10) + " on a $10 bet");
    EXPECT_EQ(MainForm->CardTable->LastAnnouncement(), Verdict());
    const TDecision& taken = MainForm->Game().Decisions().Decisions().back();
    EXPECT_EQ(taken.Made, TPlayKind::pkInsurance);
    EXPECT_EQ(taken.Best, TPlayKind::pkDeclineInsurance);
    EXPECT_EQ(taken.Key, (Trainer::TPositionKey{Trainer::TPositionKey::pkHard, 19, 1}));
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn) << "the hand follows";
    click(MainForm->HoldBtn);

    // Declined the next time: the best answer.
    ArrangeNext({10, 5, 9, 1});
    MainForm->DealBtn->click();
    click(MainForm->DeclineInsuranceBtn);
    EXPECT_EQ(Verdict(), "Declining insurance was the best play");
    click(MainForm->HoldBtn);

    // Even money on a blackjack: holding it is worth more than the sure +1.
    ArrangeNext({1, 5, 10, 1});
    MainForm->DealBtn->click();
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phInsurance);
    const auto blackjack = Advice::Evaluate(OnTheShoe({1, 10, 1}, 11, true, 1, 0, true));
    ASSERT_TRUE(blackjack && blackjack->Insurance);
    ASSERT_GT(blackjack->Hold, *blackjack->Insurance);
    click(MainForm->InsureBtn);
    EXPECT_EQ(Verdict(), "Declining even money was best: taking it cost " +
                             Dollars((blackjack->Hold - 1) * 10) + " on a $10 bet");
    EXPECT_EQ(MainForm->Round().Phase(), TBlackjackRound::phBetweenRounds);
    // Kept in the shoe's own decisions file, not the game's.
    EXPECT_EQ(MainForm->Game().DecisionsFile(), Path("Decisions-six-deck-shoe.txt"));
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
    ASSERT_TRUE(WaitFor([] { return MainForm->Drilling(); }, DrillPoolWait));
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

TEST_F(TrainerFormTest, ADrillOnTheShoeDealsOnlyItsPoolOfTheShoesClosestCalls) {
    const Rules::TRules shoe = Rules::RulesOf(Rules::TRulePreset::rpSixDeckShoe);
    Store(Settings::RuleSet, Rules::PresetId(Rules::TRulePreset::rpSixDeckShoe));
    StartGame("Cy");
    Trigger("DrillItem");
    // Worked out on a thread: the drill starts when its pool is ready.
    ASSERT_TRUE(WaitFor([] { return MainForm->Drilling(); }, DrillPoolWait));
    const std::vector<Trainer::TPositionKey>& pool = MainForm->Drill()->Pool();
    EXPECT_EQ(pool, Trainer::ClosestPlays(6 * 52, 10, shoe)) << "no decisions yet: the closest";
    for (int answer = 0; answer < 10; ++answer) {
        const TBlackjackRound& round = MainForm->Round();
        if (round.Phase() == TBlackjackRound::phInsurance) {
            const std::string expected = Trainer::InsuranceVerdictText(
                *Trainer::JudgeInsurance(
                    *Advice::Evaluate(*SeenPosition(round, *MainForm->CardTable->CardDeck())),
                    false),
                false, round.Bet);
            MainForm->DeclineInsuranceBtn->click();
            EXPECT_EQ(Verdict(), expected);
        }
        ASSERT_EQ(round.Phase(), TBlackjackRound::phPlayerTurn) << answer;
        ASSERT_EQ(round.ActiveHandCards().size(), 2u);
        const auto key = Trainer::KeyOf(
            {CardPoints(*round.ActiveHandCards()[0]), CardPoints(*round.ActiveHandCards()[1])},
            CardPoints(*round.DealerCards()[1]));
        ASSERT_TRUE(key);
        EXPECT_NE(std::find(pool.begin(), pool.end(), *key), pool.end()) << Trainer::KeyText(*key);
        QPushButton* button = MainForm->SplitBtn->isEnabled()       ? MainForm->SplitBtn
                              : MainForm->SurrenderBtn->isEnabled() ? MainForm->SurrenderBtn
                                                                    : MainForm->HoldBtn;
        const TPlayKind play = button == MainForm->SplitBtn       ? TPlayKind::pkSplit
                               : button == MainForm->SurrenderBtn ? TPlayKind::pkSurrender
                                                                  : TPlayKind::pkHold;
        const std::string expected = ExpectedVerdict(play);
        button->click();
        EXPECT_EQ(Verdict(), expected);
        EXPECT_EQ(MainForm->Game().Decisions().Decisions().back().Made, play);
    }
    Trigger("DrillItem");
    ASSERT_TRUE(WaitFor([] { return !MainForm->Drilling(); }));
}

} // namespace
