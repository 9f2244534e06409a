// The main window on casino rules: the stored rules taken up at the start,
// Split and Surrender in the button row and the Play menu while the rules have
// them, each on only while the hand allows it, split hands labelled below
// them, and insurance asked on the table, answered by button or key.

#include "cards/Card.h"
#include "game/AdvicePanel.h"
#include "game/Settings.h"
#include "game/advice/Advice.h"
#include "game/rules/RuleNames.h"
#include "game/rules/Rules.h"
#include "tests/mainform/MainFormFixture.h"

#include <set>

namespace {

using namespace MainFormTesting;

class RulesCommandsTest : public MainFormTest {
protected:
    // Starts the game on a stored preset.
    void StartOn(Rules::TRulePreset preset) {
        Store(Settings::RuleSet, Rules::PresetId(preset));
        StartGame();
        ASSERT_TRUE(WaitFor([] { return !MainForm->Game().CommandRunning(); }));
    }
    static void Run(QPushButton* button) {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        button->click();
        ASSERT_TRUE(WaitFor([] { return !MainForm->Game().CommandRunning(); }));
        QCoreApplication::processEvents();
    }
    static void Press(Qt::Key key) {
        QTest::keyClick(MainForm->focusWidget() ? MainForm->focusWidget() : MainForm, key,
                        Qt::ControlModifier);
        ASSERT_TRUE(WaitFor([] { return !MainForm->Game().CommandRunning(); }));
        QCoreApplication::processEvents();
    }
    static QStringList PlayMenu() {
        QStringList texts;
        for (QAction* item : MainForm->PlayMenu->actions())
            texts << (item->isSeparator() ? "-" : item->text());
        return texts;
    }
    static bool Enabled(QPushButton* button, QAction* item) {
        EXPECT_EQ(button->isEnabled(), item->isEnabled()) << button->objectName().toStdString();
        return button->isEnabled();
    }
};

TEST_F(RulesCommandsTest, TheShoeLineHoldsItsLongestText) {
    StartOn(Rules::TRulePreset::rpEightDeckH17);
    // Eight decks dealt to the last card: the widest figures the line shows.
    MainForm->ShowShoe(8, 416, 416, 312);
    const QLabel* line = MainForm->ShoeLabel;
    ASSERT_TRUE(line->isVisible());
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
        << line->text().toStdString();
}

TEST_F(RulesCommandsTest, TheStoredRulesBringTheirShoeAndCommands) {
    StartOn(Rules::TRulePreset::rpSixDeckShoe);
    EXPECT_EQ(MainForm->Round().NextRules(), Rules::RulesOf(Rules::TRulePreset::rpSixDeckShoe));
    EXPECT_EQ(MainForm->CardTable->CardDeck()->CardCount, 6 * 52);
    EXPECT_EQ(MainForm->CardTable->CardDeck()->CardsLeft(), 6 * 52);
    // The shoe stands as high as a deck (a step for every 7 cards of one):
    // its top card clear of the hands' places and the information panel.
    const TCardDeck* shoe = MainForm->CardTable->CardDeck();
    EXPECT_GE(shoe->Cards[1]->X, TBlackjackRound::DeckX - 8);
    EXPECT_GE(shoe->Cards[1]->Y, TBlackjackRound::DeckY - 8);
    EXPECT_TRUE(MainForm->SplitBtn->isVisible());
    EXPECT_TRUE(MainForm->SurrenderBtn->isVisible());
    EXPECT_EQ(PlayMenu(), QStringList({"&Deal", "Hi&t", "H&old", "Double Dow&n", "Sp&lit",
                                       "Surrend&er", "Take &Insurance", "De&cline Insurance", "-",
                                       "New &Game", "&Practice Mode", "D&rill", "-", "E&xit"}));
    // Every item of the menu its own key.
    std::set<char16_t> keys;
    for (const QString& item : PlayMenu()) {
        if (const auto amp = item.indexOf('&'); amp >= 0) {
            EXPECT_TRUE(keys.insert(item.at(amp + 1).toLower().unicode()).second)
                << item.toStdString() << ": a key another item has";
        }
    }
    // Six buttons in a row, none over another.
    QList<QPushButton*> row{MainForm->DealBtn,  MainForm->HitBtn,       MainForm->DblBtn,
                            MainForm->SplitBtn, MainForm->SurrenderBtn, MainForm->HoldBtn};
    for (int i = 1; i < row.size(); ++i)
        EXPECT_LT(row[i - 1]->geometry().right(), row[i]->geometry().left());
    EXPECT_LE(row.back()->geometry().right(), MainForm->ButtonPanel->width());

    // Back to the game's own rules: the row and the menu of four.
    MainForm->SetRules(Rules::ClassicRules);
    EXPECT_FALSE(MainForm->SplitBtn->isVisible());
    EXPECT_FALSE(MainForm->SurrenderBtn->isVisible());
    EXPECT_EQ(PlayMenu(), QStringList({"&Deal", "Hi&t", "H&old", "Double Dow&n", "-", "New &Game",
                                       "&Practice Mode", "D&rill", "-", "E&xit"}));
    EXPECT_EQ(MainForm->HoldBtn->geometry(), QRect(520, 16, 97, 25));
}

TEST_F(RulesCommandsTest, StoredRulesNoTableHasGiveTheGamesOwn) {
    Store(Settings::RuleSet, "no-such-table");
    StartGame();
    EXPECT_EQ(MainForm->Round().NextRules(), Rules::ClassicRules);
    EXPECT_EQ(MainForm->CardTable->CardDeck()->CardCount, 52);
    EXPECT_FALSE(MainForm->SplitBtn->isVisible());
}

TEST_F(RulesCommandsTest, SplitAndSurrenderAreOnOnlyWhileTheHandAllowsThem) {
    StartOn(Rules::TRulePreset::rpSixDeckShoe);
    ArrangeNext({8, 10, 8, 7, 3, 10, 10});
    Run(MainForm->DealBtn);
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    EXPECT_TRUE(Enabled(MainForm->SplitBtn, MainForm->SplitItem));
    EXPECT_TRUE(Enabled(MainForm->SurrenderBtn, MainForm->SurrenderItem));
    Run(MainForm->SplitBtn);
    EXPECT_EQ(MainForm->Round().HandCount(), 2);
    EXPECT_FALSE(Enabled(MainForm->SurrenderBtn, MainForm->SurrenderItem));
    EXPECT_FALSE(Enabled(MainForm->SplitBtn, MainForm->SplitItem)); // 8 and 3
    EXPECT_TRUE(Enabled(MainForm->DblBtn, MainForm->DoubleDownItem));
    // Each hand's label below it, the hand played marked; none beside the row.
    QLabel* first = MainForm->SplitHandLabels[0];
    QLabel* second = MainForm->SplitHandLabels[1];
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(MainForm->SplitHandLabels[2]->isVisible());
    EXPECT_TRUE(MainForm->PlayerHandLabel->isHidden());
    EXPECT_EQ(first->text(), QString::fromUtf8("\u25b6 11 \u00b7 $10"));
    EXPECT_EQ(second->text(), QString::fromUtf8("8 \u00b7 $10"));
    EXPECT_LT(first->geometry().right(), second->geometry().left());
    Run(MainForm->DblBtn);
    EXPECT_EQ(first->text(), QString::fromUtf8("21 \u00b7 $20"));
    EXPECT_EQ(second->text(), QString::fromUtf8("\u25b6 18 \u00b7 $10"));
    Run(MainForm->HoldBtn);
    EXPECT_EQ(MainForm->Round().Phase(), TBlackjackRound::phBetweenRounds);
    EXPECT_EQ(MainForm->Round().Cash, 130);
    EXPECT_FALSE(Enabled(MainForm->SplitBtn, MainForm->SplitItem));
    // The next deal lays one hand again.
    ArrangeNext({10, 10, 6, 9});
    Run(MainForm->DealBtn);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(Enabled(MainForm->SplitBtn, MainForm->SplitItem));
    EXPECT_TRUE(Enabled(MainForm->SurrenderBtn, MainForm->SurrenderItem));
    Run(MainForm->SurrenderBtn);
    EXPECT_EQ(MainForm->Round().Cash, 125);
    EXPECT_EQ(MainForm->LastHandLine->text(), "Last Hand: Player surrendered");
}

TEST_F(RulesCommandsTest, InsuranceIsAskedOnTheTableAndAnsweredByKeys) {
    StartOn(Rules::TRulePreset::rpSixDeckShoe);
    ASSERT_TRUE(WaitFor([] {
        if (!MainForm->isActiveWindow())
            MainForm->activateWindow();
        return MainForm->isActiveWindow();
    }));
    ArrangeNext({10, 10, 8, 1});
    MainForm->DealBtn->setFocus();
    Press(Qt::Key_D);
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phInsurance);
    EXPECT_TRUE(MainForm->InsurancePanel->isVisible());
    EXPECT_EQ(MainForm->InsuranceQuestion->text(), "Dealer shows an ace. Insurance?");
    EXPECT_TRUE(Enabled(MainForm->InsureBtn, MainForm->InsureItem));
    EXPECT_TRUE(Enabled(MainForm->DeclineInsuranceBtn, MainForm->DeclineInsuranceItem));
    EXPECT_FALSE(MainForm->DealBtn->isEnabled());
    EXPECT_FALSE(MainForm->HitBtn->isEnabled());
    EXPECT_EQ(MainForm->focusWidget(), MainForm->InsureBtn) << "the keys go to the question";
    Press(Qt::Key_Y); // insured against the dealer's blackjack: even
    EXPECT_EQ(MainForm->Round().Phase(), TBlackjackRound::phBetweenRounds);
    EXPECT_FALSE(MainForm->InsurancePanel->isVisible());
    EXPECT_FALSE(MainForm->InsureItem->isEnabled());
    EXPECT_EQ(MainForm->Round().Cash, 100);

    // Even money, declined by Ctrl+K: the blackjack is paid 3 to 2.
    ArrangeNext({1, 9, 10, 1});
    Press(Qt::Key_D);
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phInsurance);
    EXPECT_EQ(MainForm->InsureBtn->text(), "Even &Money");
    Press(Qt::Key_K);
    EXPECT_EQ(MainForm->Round().Phase(), TBlackjackRound::phBetweenRounds);
    EXPECT_EQ(MainForm->Round().Cash, 115);
}

// The position built by hand: a shoe of the rules' decks less the cards seen.
Advice::TPosition ByHand(const Rules::TRules& rules, const std::vector<int>& seen, int total,
                         int up, int hands = 1, bool insurance = false) {
    Advice::TPosition position;
    position.Unseen = Advice::FullShoe(rules.Decks);
    for (int points : seen)
        --position.Unseen[points - 1];
    position.PlayerTotal = total;
    position.DealerUpPoints = up;
    position.CanDoubleDown = true;
    position.Rules = rules;
    position.Hands = hands;
    position.SplitHand = hands > 1;
    position.InsuranceOpen = insurance;
    return position;
}

TEST_F(RulesCommandsTest, TheAdviceShowsThePlaysOfTheRulesAsTheEngineValuesThem) {
    Store(Settings::ShowAdvice, "1");
    StartOn(Rules::TRulePreset::rpSixDeckShoe);
    const Rules::TRules shoe = Rules::RulesOf(Rules::TRulePreset::rpSixDeckShoe);
    TAdvicePanel& panel = *MainForm->AdvicePanel;
    const auto shows = [](QLabel* label, const char* play, const std::optional<double>& value) {
        ASSERT_TRUE(value) << play;
        EXPECT_TRUE(label->isVisible()) << play;
        EXPECT_TRUE(label->text().startsWith(QString(play) + ": " +
                                             QString::fromStdString(FormatAdviceValue(*value))))
            << label->text().toStdString();
    };

    // Hard 16 against a 9 from the shoe: surrender beside the rest.
    ArrangeNext({10, 5, 6, 9});
    Run(MainForm->DealBtn);
    WaitForAdvice();
    ASSERT_TRUE(panel.isVisible());
    auto advice = Advice::Evaluate(ByHand(shoe, {10, 6, 9}, 16, 9));
    ASSERT_TRUE(advice);
    shows(panel.HitLabel, "Hit", advice->Hit);
    shows(panel.HoldLabel, "Hold", advice->Hold);
    shows(panel.SurrenderLabel, "Surrender", advice->Surrender);
    EXPECT_EQ(panel.ShownBest(), advice->Best);
    EXPECT_FALSE(panel.SplitLabel->isVisible());
    Run(MainForm->HoldBtn);

    // The insurance question, before the hand: the insurance bet's value.
    ArrangeNext({10, 5, 9, 1});
    Run(MainForm->DealBtn);
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phInsurance);
    WaitForAdvice();
    ASSERT_TRUE(panel.isVisible());
    advice = Advice::Evaluate(ByHand(shoe, {10, 9, 1}, 19, 1, 1, true));
    ASSERT_TRUE(advice);
    shows(panel.InsuranceLabel, "Insurance", advice->Insurance);
    shows(panel.HoldLabel, "Hold", advice->Hold);
    Run(MainForm->DeclineInsuranceBtn);
    Run(MainForm->HoldBtn);

    // The second hand of a split, once the first is held.
    ArrangeNext({8, 5, 8, 6, 3, 3});
    Run(MainForm->DealBtn);
    Run(MainForm->SplitBtn);
    Run(MainForm->HoldBtn);
    ASSERT_EQ(MainForm->Round().ActiveHand(), 1);
    WaitForAdvice();
    ASSERT_TRUE(panel.isVisible());
    // ArrangeNext gathered the shoe: only this round's cards are seen.
    EXPECT_EQ(MainForm->CardTable->CardDeck()->DealtCount, 6);
    advice = Advice::Evaluate(ByHand(shoe, {8, 8, 6, 3, 3}, 11, 6, 2));
    ASSERT_TRUE(advice);
    shows(panel.HoldLabel, "Hold", advice->Hold);
    shows(panel.HitLabel, "Hit", advice->Hit);
    shows(panel.DoubleDownLabel, "Double Down", advice->DoubleDown);
    EXPECT_FALSE(panel.SurrenderLabel->isVisible()) << "no surrender after a split";
    // The panel lies over the table: it covers neither the split hands' lines
    // nor the shoe's.
    const QRect covered = panel.geometry();
    for (const QLabel* line : {MainForm->SplitHandLabels[0], MainForm->SplitHandLabels[1],
                               static_cast<QLabel*>(MainForm->ShoeLabel)}) {
        ASSERT_TRUE(line->isVisible()) << line->objectName().toStdString();
        EXPECT_FALSE(covered.intersects(line->geometry())) << line->objectName().toStdString();
    }
}

} // namespace
