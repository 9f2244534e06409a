// The main window through arranged rounds: the totals beside the hands and
// their setting, the cheat panel's figures and what a screen reader finds of
// them, the bankruptcy notice, the last hand's line after a push and Play >
// New Game.

#include "cards/Card.h"
#include "game/RoundText.h"
#include "tests/mainform/MainFormFixture.h"

#include <QAccessible>

namespace {

using namespace MainFormTesting;

class HandTotalsTest : public MainFormTest {
protected:
    std::string Dealer() const { return MainForm->DealerHandLabel->text().toStdString(); }
    std::string Player() const { return MainForm->PlayerHandLabel->text().toStdString(); }

    // No total lies over a card of the round.
    void ExpectTotalsBesideTheCards() const {
        // A card carries its position, the deck the size shared by all cards. The comparison holds
        // only while the labels' geometry and the cards' X and Y are measured from the same
        // origin.
        const TCardDeck* deck = MainForm->CardTable->CardDeck();
        for (const QLabel* label : {MainForm->DealerHandLabel, MainForm->PlayerHandLabel})
            for (const TCard* card : MainForm->Round().RoundCards)
                EXPECT_FALSE(label->geometry().intersects(
                    QRect(card->X, card->Y, deck->CardWidth, deck->CardHeight)))
                    << label->objectName().toStdString() << " over a card at " << card->X;
    }

    // Every name and value the accessibility tree of the window holds.
    static void CollectAccessibleTexts(QAccessibleInterface* node, QStringList& texts) {
        // Ends the walk at a child without an interface.
        if (!node)
            return;
        texts << node->text(QAccessible::Name) << node->text(QAccessible::Value);
        for (int i = 0; i < node->childCount(); ++i)
            CollectAccessibleTexts(node->child(i), texts);
    }
    static QStringList AccessibleTexts() {
        QStringList texts;
        CollectAccessibleTexts(QAccessible::queryAccessibleInterface(MainForm), texts);
        // An empty QString equals a null one, so this removes the blank names and values and
        // leaves only text that could be read out.
        texts.removeAll(QString());
        return texts;
    }
};

TEST_F(HandTotalsTest, TotalsFollowEachCardAndMatchTheSettlement) {
    StartGame("Ann");
    // The points are in dealing order: player, hole card, player, up card, then the draws. In the
    // first round the player has 10 + 2 = 12 and hits a 5 for 17, while the dealer turns 6 + 9 =
    // 15 and draws a 10 for 25. In the last one 10 + 6 + 10 = 26 busts the player, so the dealer
    // stays at 7 + 9 = 16 without drawing.
    const struct {
        const char* name;
        std::vector<int> cards; // points, 1 an ace
        bool hit;               // once, then hold
        const char* playerDealt;
        const char* dealerDealt;
        const char* playerSettled;
        const char* dealerSettled;
        const char* lastHand;
    } rounds[] = {
        {"hard hand, dealer busts",
         {10, 6, 2, 9, 5, 10},
         true,
         "12",
         "Dealer shows 9",
         "17",
         "Dealer Bust 25",
         "Last Hand: Ann won!"},
        {"soft hand pushes at 17",
         {1, 7, 6, 10},
         false,
         "soft 17",
         "Dealer shows 10",
         "soft 17",
         "Dealer 17",
         "Last Hand: Push at 17"},
        {"blackjack turns the hole card at once",
         {1, 9, 10, 7},
         false,
         "Blackjack",
         "Dealer 16",
         "Blackjack",
         "Dealer 16",
         "Last Hand: Ann won!"},
        {"player busts",
         {10, 7, 6, 9, 10},
         true,
         "16",
         "Dealer shows 9",
         "Bust 26",
         "Dealer 16",
         "Last Hand: Dealer won!"},
    };
    // All rounds are played in the same window, so each must be settled before the next deck is
    // arranged; the totals of one round must not linger in the next.
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.name);
        ArrangeNext(round.cards);
        MainForm->DealBtn->click();
        EXPECT_EQ(Player(), round.playerDealt);
        EXPECT_EQ(Dealer(), round.dealerDealt);
        EXPECT_TRUE(MainForm->PlayerHandLabel->isVisible());
        EXPECT_TRUE(MainForm->DealerHandLabel->isVisible());
        ExpectTotalsBesideTheCards();
        if (round.hit && MainForm->HitBtn->isEnabled()) {
            MainForm->HitBtn->click();
            // The hole card stays out of the dealer's total until it turns.
            if (MainForm->Round().HoleCardDown()) {
                EXPECT_EQ(Dealer(), round.dealerDealt);
            }
        }
        // A blackjack is settled at the deal and a bust at the hit, so Hold is clicked only where
        // the hand is still open.
        if (MainForm->HoldBtn->isEnabled())
            MainForm->HoldBtn->click();
        ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phBetweenRounds);
        EXPECT_EQ(Player(), round.playerSettled);
        EXPECT_EQ(Dealer(), round.dealerSettled);
        EXPECT_EQ(MainForm->LastHandLine->text().toStdString(), round.lastHand);
        ExpectTotalsBesideTheCards();
    }
    EXPECT_TRUE(errors.empty());
}

// Switches the totals off in the middle of a round, starts the window again to prove that the
// choice was stored, then switches them on, again in the middle of a round.
TEST_F(HandTotalsTest, TheSettingHidesAndRestoresTheTotalsAndIsStored) {
    StartGame("Ann");
    EXPECT_TRUE(MainForm->HandTotalsItem->isCheckable());
    EXPECT_TRUE(MainForm->HandTotalsItem->isChecked());
    ArrangeNext({10, 6, 2, 9});
    MainForm->DealBtn->click();
    ASSERT_EQ(Player(), "12");

    Trigger("HandTotalsItem");
    QCoreApplication::processEvents();
    EXPECT_TRUE(MainForm->PlayerHandLabel->isHidden());
    EXPECT_TRUE(MainForm->DealerHandLabel->isHidden());
    // The text is emptied as well as hidden, so the total cannot be read from the label either.
    EXPECT_EQ(Player(), "");
    EXPECT_EQ(Stored(Settings::HandTotals), "0");
    // Hidden, they stay hidden as the round goes on.
    MainForm->HoldBtn->click();
    EXPECT_TRUE(MainForm->DealerHandLabel->isHidden());

    // The old windows are deleted before the new start, so the unchecked item can come only from
    // the stored setting and not from a window still alive.
    CloseGame();
    DeleteGameWindows();
    StartGame("Ann");
    EXPECT_FALSE(MainForm->HandTotalsItem->isChecked());
    ArrangeNext({10, 6, 2, 9});
    MainForm->DealBtn->click();
    EXPECT_TRUE(MainForm->PlayerHandLabel->isHidden());
    // The totals have to come back from the cards already on the table: 10 + 2 for the player and
    // the up card of 9, with no new card dealt to trigger them.
    Trigger("HandTotalsItem");
    QCoreApplication::processEvents();
    EXPECT_EQ(Player(), "12");
    EXPECT_EQ(Dealer(), "Dealer shows 9");
    EXPECT_TRUE(MainForm->PlayerHandLabel->isVisible());
    EXPECT_EQ(Stored(Settings::HandTotals), "1");
}

TEST_F(HandTotalsTest, TheHiddenCheatPanelHoldsNothingAScreenReaderFinds) {
    StartGame("Ann");
    // A hole card of seven: hard 8 / soft 18 only the cheat panel tells.
    ArrangeNext({1, 7, 6, 1});
    MainForm->DealBtn->click();
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    ASSERT_EQ(Dealer(), "Dealer shows an ace");
    EXPECT_EQ(MainForm->DealLbl->text(), "");
    EXPECT_EQ(MainForm->PlayLbl->text(), "");
    // The whole window is searched, not just the two labels, because a hidden label can still
    // report its text to a screen reader. That is why the labels have to be empty and not merely
    // out of sight.
    const QStringList hidden = AccessibleTexts();
    EXPECT_FALSE(hidden.contains("8 / 18")) << hidden.join(", ").toStdString();
    EXPECT_FALSE(hidden.contains("7 / 17")) << hidden.join(", ").toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(MainForm->DealLbl)->text(QAccessible::Name),
              "");

    Trigger("CheatItem");
    EXPECT_TRUE(MainForm->CheatPanel->isVisible());
    EXPECT_EQ(MainForm->DealLbl->text(), "8 / 18");
    EXPECT_EQ(MainForm->PlayLbl->text(), "7 / 17");
    EXPECT_TRUE(AccessibleTexts().contains("8 / 18"));

    // Closing the panel during the round must clear the figures again, not just hide them.
    Trigger("CheatItem");
    EXPECT_EQ(MainForm->DealLbl->text(), "");
    EXPECT_FALSE(AccessibleTexts().contains("8 / 18"));
}

TEST_F(HandTotalsTest, BankruptcyIsToldAndLeavesTheCheatPanelAndTotalsEmpty) {
    StartGame("Ann");
    // The panel is opened first, so that its labels are in use during the round and their being
    // empty afterwards means something.
    Trigger("CheatItem");
    PlayToBankruptcy([](THiScoresWindow* scores) { scores->OkButton->click(); });
    EXPECT_EQ(BankruptcyNotice, "Out of money \u2014 your result goes to the hi-score list and a "
                                "new game starts with $100");
    EXPECT_EQ(MainForm->DealLbl->text(), "");
    EXPECT_EQ(MainForm->PlayLbl->text(), "");
    EXPECT_TRUE(MainForm->PlayerHandLabel->isHidden());
    EXPECT_TRUE(MainForm->DealerHandLabel->isHidden());
    EXPECT_EQ(MainForm->LastHandLine->text(), "New Game");
}

TEST_F(HandTotalsTest, NewGameAsksOnceARoundIsPlayedSubmitsTheCashAndStartsAgain) {
    StartGame("Bo");
    // Before any round: no question, the list at once.
    std::string seen;
    // The name is noted before anything is clicked, so an unexpected question would show up in the
    // check below. OK closes the list so that the program can go on.
    TriggerWithModal("NewGameItem", [&seen](QWidget* modal) {
        seen = modal->objectName().toStdString();
        if (auto* scores = qobject_cast<THiScoresWindow*>(modal))
            scores->OkButton->click();
    });
    EXPECT_EQ(seen, "HiScoresWindow");

    // One round is settled and a second left open, so New Game is asked for in the middle of a
    // round with a game already played.
    DealOpenRound();
    MainForm->HoldBtn->click();
    DealOpenRound();
    TBlackjackRound& round = MainForm->Round();
    // Set by hand, so the cash expected on the list does not depend on how the first round ended.
    round.Cash = 250;
    // Answered No: the round goes on.
    TriggerWithModal("NewGameItem", [](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->objectName().toStdString();
        EXPECT_EQ(box->text(), "Start a new game?");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(round.Phase(), TBlackjackRound::phPlayerTurn);
    EXPECT_EQ(round.Cash, 250);

    // Answered Yes: the cash goes to the list, then a new game with $100.
    std::string firstLine;
    bool listShown = false;
    TriggerWithModal("NewGameItem", [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        // The list opens in answer to Yes, so its handler has to be in place before that button is
        // clicked.
        TestSupport::OnNextModal([&](QWidget* list) {
            auto* scores = qobject_cast<THiScoresWindow*>(list);
            ASSERT_NE(scores, nullptr);
            const QTreeWidgetItem* first = scores->ScoreListBox->topLevelItem(0);
            firstLine = (first->text(THiScoresWindow::NameColumn) + "  " +
                         first->text(THiScoresWindow::CashColumn))
                            .toStdString();
            listShown = true;
            scores->OkButton->click();
        });
        box->button(QMessageBox::Yes)->click();
    });
    // Waits until the list has been seen and no modal window is left; before that the new game may
    // not have begun, and the checks below would read the old one.
    ASSERT_TRUE(WaitFor([&] { return listShown && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(firstLine, "Bo  250");
    EXPECT_NE(ReadText(ScoreFile()).find("Score=250\r\nName=Bo"), std::string::npos);
    // The request to submit is withdrawn once the score is entered, so the new game does not start
    // with it pending.
    EXPECT_FALSE(MainForm->Game().Session().SubmitScore);
    EXPECT_EQ(round.Phase(), TBlackjackRound::phBetweenRounds);
    EXPECT_EQ(round.Cash, 100);
    EXPECT_EQ(round.Bet, 10);
    EXPECT_EQ(MainForm->CashLabel->text(), "100");
    EXPECT_EQ(MainForm->LastHandLine->text(), "New Game");
    // The cards of the round broken off are back in the deck: none on the table and all 52 left to
    // deal.
    EXPECT_EQ(MainForm->CardTable->TableCount(), 0);
    EXPECT_EQ(MainForm->CardTable->CardDeck()->CardsLeft(), 52);
    EXPECT_TRUE(MainForm->DealBtn->isEnabled());
    EXPECT_FALSE(MainForm->HitBtn->isEnabled());
    EXPECT_TRUE(MainForm->PlayerHandLabel->isHidden());
    // The game's figures start again with it; the all-time ones stay.
    const TGameStatistics& statistics = MainForm->Game().Statistics();
    EXPECT_EQ(statistics.Cash(), 100);
    EXPECT_EQ(statistics.Game().Rounds, 0);
    // The first round was settled and has to stay in the all-time count; the minimum leaves open
    // whether the one broken off counts too.
    EXPECT_GE(statistics.AllTime().Rounds, 1);
    // And it plays on, counted from the new game's cash.
    DealOpenRound();
    EXPECT_EQ(round.RoundCards.size(), 4u);
    MainForm->HoldBtn->click();
    // The net is measured from the new game's $100, not from the 250 handed in: a lost bet of $10
    // leaves 90 and a net of -10.
    EXPECT_EQ(statistics.Game().Net, round.Cash - 100);
    EXPECT_TRUE(errors.empty());
}

} // namespace
