// The Rules window on its own: built on its first showing, every control
// named and in its place; the named tables and Custom shown and chosen, with
// the keys alone; Escape keeps the rules; the house edge shown only with its
// figures.

#include "effects/AnimationEffect.h"
#include "game/RulesWindow.h"
#include "game/rules/RuleNames.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Rules::TRulePreset;
using Rules::TRules;

// One modal showing of the window, run by action while it is up.
int ShowWindow(TRulesWindow& form, std::function<void(TRulesWindow&)> action) {
    // Set up before exec, which blocks until the window closes. The action therefore has to close
    // the window itself, by a key, a button or reject, or exec does not return.
    TestSupport::OnNextModal([&form, action](QWidget*) { action(form); });
    const int result = form.exec();
    EXPECT_FALSE(form.isVisible());
    return result;
}

void Press(QWidget* target, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(target, key);
    // Lets whatever the keys have queued run before the caller looks at the window.
    QCoreApplication::processEvents();
}

// The order matters: the key test expects Tab to visit the options just as they are listed here,
// so a new option belongs at its place in the window, not simply at the end.
std::vector<QComboBox*> Options(TRulesWindow& f) {
    return {f.DecksCombo,        f.DealerCombo,    f.HoleCardCombo,         f.BlackjackCombo,
            f.DoubleOnCombo,     f.SplitCombo,     f.DoubleAfterSplitCombo, f.ResplitAcesCombo,
            f.HitSplitAcesCombo, f.InsuranceCombo, f.SurrenderCombo};
}

TEST(RulesWindowTest, BuiltOnTheFirstShowingWithEveryControlNamedAndInItsPlace) {
    TRulesWindow form;
    EXPECT_EQ(form.objectName(), "RulesWindow");
    EXPECT_EQ(form.windowTitle(), "Rules");
    EXPECT_FALSE(form.WidgetsBuilt());
    // The effect found next is a child too, but no widget, so it can exist before the first
    // showing while this list is still empty.
    EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty());
    auto* effect = form.findChild<TAnimationEffect*>("Animation");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->AnimateOnShow());
    EXPECT_TRUE(effect->AnimateOnHide());

    form.show();
    // An ASSERT, because the code below goes through PresetList and the other controls, which do
    // not exist until the widgets are built.
    ASSERT_TRUE(form.WidgetsBuilt());
    // One row for each named table and one more for Custom.
    ASSERT_EQ(form.PresetList->count(), Rules::RulePresetCount + 1);
    EXPECT_EQ(form.PresetList->item(0)->text().toStdString(),
              "Classic \u2014 " + Rules::PresetDescription(TRulePreset::rpClassic));
    EXPECT_TRUE(form.PresetList->item(TRulesWindow::CustomRow)->text().startsWith("Custom"));
    // Every row shows without scrolling.
    const QRect rows = form.PresetList->viewport()->rect();
    // visualItemRect gives its answer in the viewport's coordinates, hence the comparison with the
    // viewport's rectangle and not the list's own.
    for (int i = 0; i < form.PresetList->count(); ++i)
        EXPECT_TRUE(rows.contains(form.PresetList->visualItemRect(form.PresetList->item(i)))) << i;

    // Direct children only: their geometry is in the window's coordinates, so it can be compared
    // with the window's rectangle and with one another. A deeper child's would be relative to its
    // own parent.
    const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(form.rect().contains(control->geometry()));
        // Hidden controls may share a place with others, so only visible pairs are compared. The
        // house edge label, for one, is hidden while it has no figures.
        for (QWidget* other : controls)
            if (other != control && other->isVisible() && control->isVisible()) {
                EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                    << "over " << other->objectName().toStdString();
            }
        // What Tab can reach must have a name to be read out; plain labels are left alone.
        if (control->focusPolicy() & Qt::TabFocus) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty());
        }
    }
    // Each option is named by its caption, which leads to it.
    for (QComboBox* combo : Options(form)) {
        // The names go in pairs, DecksCombo with DecksCaption. Renaming one without the other
        // makes this lookup fail.
        auto* caption = form.findChild<QLabel*>(combo->objectName().replace("Combo", "Caption"));
        ASSERT_NE(caption, nullptr) << combo->objectName().toStdString();
        EXPECT_EQ(caption->buddy(), combo);
        EXPECT_EQ(combo->accessibleName(), caption->text());
    }
    form.hide();
}

TEST(RulesWindowTest, ShowsEachTableWithItsOptionsAndOpensThemOnlyForCustom) {
    TRulesWindow form;
    for (int i = 0; i < Rules::RulePresetCount; ++i) {
        // The preset's number doubles as its row in the list, so the enumerators and the rows have
        // to keep the same order.
        const auto preset = static_cast<TRulePreset>(i);
        // On the first pass the widgets are not built yet, so the rules set here must be kept
        // until the showing builds them.
        form.SetRules(Rules::RulesOf(preset));
        ShowWindow(form, [&](TRulesWindow& f) {
            SCOPED_TRACE(Rules::PresetName(preset));
            EXPECT_EQ(f.PresetList->currentRow(), i);
            // A named table shows its options but does not let them be changed.
            for (QComboBox* combo : Options(f))
                EXPECT_FALSE(combo->isEnabled()) << combo->objectName().toStdString();
            EXPECT_EQ(f.ChosenRules(), Rules::RulesOf(preset));
            f.reject();
        });
    }
    const TRules six = Rules::RulesOf(TRulePreset::rpSixDeckShoe);
    form.SetRules(six);
    ShowWindow(form, [](TRulesWindow& f) {
        EXPECT_EQ(f.DecksCombo->currentText(), "6");
        EXPECT_EQ(f.PenetrationLabel->text(), "Cut card at 75% of the shoe");
        EXPECT_EQ(f.DealerCombo->currentText(), "Stands on soft 17");
        EXPECT_EQ(f.SplitCombo->currentText(), "Up to 4 hands");
        EXPECT_EQ(f.SurrenderCombo->currentText(), "Yes");
        EXPECT_EQ(f.ResplitAcesCombo->currentText(), "No");
        f.reject();
    });

    // Custom rules open on Custom with their options, which the player may change.
    TRules custom = six;
    custom.Decks = 2;
    // 65 is the cut the window itself gives two decks, as the key test shows, so ChosenRules can
    // return exactly these rules.
    custom.PenetrationPercent = 65;
    custom.BlackjackBonusNumerator = 0;
    custom.BlackjackBonusDenominator = 1;
    custom.HitSplitAces = true;
    form.SetRules(custom);
    // Already true before the showing: SetRules recognises the rules of a named table, and these
    // match none.
    EXPECT_TRUE(form.CustomChosen());
    ShowWindow(form, [&](TRulesWindow& f) {
        EXPECT_EQ(f.PresetList->currentRow(), TRulesWindow::CustomRow);
        for (QComboBox* combo : Options(f))
            EXPECT_TRUE(combo->isEnabled()) << combo->objectName().toStdString();
        EXPECT_EQ(f.DecksCombo->currentText(), "2");
        EXPECT_EQ(f.BlackjackCombo->currentText(), "1 to 1");
        EXPECT_EQ(f.HitSplitAcesCombo->currentText(), "Yes");
        EXPECT_EQ(f.ChosenRules(), custom);
        f.reject();
    });
}

TEST(RulesWindowTest, TheKeysChooseATableOrEveryOptionOfCustom) {
    TRulesWindow form;
    // Classic is the first row, so a single Down reaches the six-deck shoe.
    form.SetRules(Rules::ClassicRules);
    // Down the list to the six-deck shoe, Enter accepts it.
    EXPECT_EQ(ShowWindow(form,
                         [](TRulesWindow& f) {
                             EXPECT_EQ(f.focusWidget(), f.PresetList);
                             Press(f.PresetList, Qt::Key_Down);
                             Press(f.PresetList, Qt::Key_Return);
                         }),
              QDialog::Accepted);
    EXPECT_EQ(form.ChosenRules(), Rules::RulesOf(TRulePreset::rpSixDeckShoe));

    // Custom starts from the table shown; Tab goes down the options in order.
    TRules expected = Rules::RulesOf(TRulePreset::rpSixDeckShoe);
    EXPECT_EQ(ShowWindow(form,
                         [](TRulesWindow& f) {
                             Press(f.PresetList, Qt::Key_End);
                             ASSERT_TRUE(f.CustomChosen());
                             std::vector<QWidget*> order;
                             // The eleven options, then OK and Cancel.
                             for (int i = 0; i < 13; ++i) {
                                 // Each Tab goes to the control that has the focus now, so the
                                 // walk follows the window's own order.
                                 Press(f.focusWidget(), Qt::Key_Tab);
                                 order.push_back(f.focusWidget());
                             }
                             // A list of widgets, not the rules of the same name outside, which
                             // this lambda does not capture.
                             std::vector<QWidget*> expected;
                             for (QComboBox* combo : Options(f))
                                 expected.push_back(combo);
                             expected.push_back(f.OkButton);
                             expected.push_back(f.CancelButton);
                             EXPECT_EQ(order, expected);
                             // Eight decks (its cut card with them), hits soft 17, 6 to 5.
                             Press(f.DecksCombo, Qt::Key_Down);
                             EXPECT_EQ(f.PenetrationLabel->text(), "Cut card at 75% of the shoe");
                             Press(f.DealerCombo, Qt::Key_Down);
                             Press(f.BlackjackCombo, Qt::Key_Down);
                             // From up to four hands, three steps up lead to a single hand, the
                             // MaxHands of 1 expected below.
                             Press(f.SplitCombo, Qt::Key_Up, 3); // no split
                             Press(f.ResplitAcesCombo, Qt::Key_Down);
                             // Three steps up from eight decks end at two, and the cut card moves
                             // to 65% with them.
                             Press(f.DecksCombo, Qt::Key_Up, 3);
                             EXPECT_EQ(f.PenetrationLabel->text(), "Cut card at 65% of the shoe");
                             Press(f.OkButton, Qt::Key_Space);
                         }),
              QDialog::Accepted);
    expected.Decks = 2;
    expected.PenetrationPercent = 65;
    expected.Dealer = Rules::TDealerRule::drHitsSoft17;
    expected.BlackjackBonusDenominator = 5;
    expected.MaxHands = 1;
    // Kept although no split is allowed: the options are stored independently of one another.
    expected.ResplitAces = true;
    EXPECT_EQ(form.ChosenRules(), expected);

    // One deck: the game's own reshuffle.
    ShowWindow(form, [](TRulesWindow& f) {
        // Home goes to the first entry, one deck, where a percentage of 0 stands for no cut card.
        Press(f.DecksCombo, Qt::Key_Home);
        EXPECT_EQ(f.PenetrationLabel->text(), "Reshuffled when few cards are left");
        EXPECT_EQ(f.ChosenRules().PenetrationPercent, 0);
        f.reject();
    });
}

TEST(RulesWindowTest, EscapeAndTheCloseButtonChooseNothing) {
    TRulesWindow form;
    form.SetRules(Rules::ClassicRules);
    EXPECT_EQ(ShowWindow(form,
                         [](TRulesWindow& f) {
                             // The selection is moved first, so the window is left with a
                             // different row chosen and must still report a rejection.
                             Press(f.PresetList, Qt::Key_Down, 2);
                             Press(f.PresetList, Qt::Key_Escape);
                         }),
              QDialog::Rejected);
    EXPECT_EQ(ShowWindow(form,
                         [](TRulesWindow& f) {
                             Press(f.PresetList, Qt::Key_Down);
                             // Closing the window has to end exec just as Escape does, with
                             // Rejected and not with the row last selected.
                             f.close();
                         }),
              QDialog::Rejected);
}

TEST(RulesWindowTest, TheHouseEdgeShowsOnlyWhereItsFigureIsKnown) {
    TRulesWindow form;
    form.SetRules(Rules::RulesOf(TRulePreset::rpSixDeckShoe));
    // Shown without exec, so the test itself can go on and change the figures while the window is
    // up.
    form.show();
    EXPECT_TRUE(form.HouseEdgeLabel->isHidden()) << "no figures at all";
    // The function is asked by table and gives a percentage, not a fraction: 0.4567 is shown as
    // 0.46%. An empty answer hides the label. Setting it updates the window already on screen.
    form.SetHouseEdges([](TRulePreset preset) -> std::optional<double> {
        if (preset == TRulePreset::rpSixDeckShoe)
            return 0.4567;
        return std::nullopt;
    });
    EXPECT_FALSE(form.HouseEdgeLabel->isHidden());
    EXPECT_EQ(form.HouseEdgeLabel->text(), "House edge of Six-deck shoe: 0.46% of the bet");
    Press(form.PresetList, Qt::Key_Up);
    EXPECT_TRUE(form.HouseEdgeLabel->isHidden()) << "Classic has no figure here";
    EXPECT_TRUE(form.HouseEdgeLabel->text().isEmpty());
    // Custom is no preset, so there is no table to ask a figure for.
    Press(form.PresetList, Qt::Key_End);
    EXPECT_TRUE(form.HouseEdgeLabel->isHidden()) << "nor has Custom";
    form.hide();
}

} // namespace
